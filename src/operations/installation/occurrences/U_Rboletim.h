// The occurrence report as printed for the client to sign (A4 portrait):
// the fields of the report on the form, the occurrence, the firm's
// statement, the installer and inspector and the signature lines.
#pragma once

#include "operations/installation/occurrences/OccurrenceReports.h"

#include "kit/report/Report.h"

#include <QVariantMap>

namespace operations::installation {

class TF_Rboletim : public kit::report::Report {
public:
    // `company`: the EMPRESA row (NOME, ENDERECO, BAIRRO, CIDADE, ESTADO,
    // TELEFONE).
    TF_Rboletim(const OccurrenceReport& r, const QString& clientCode, const QVariantMap& company);
};

}  // namespace operations::installation
