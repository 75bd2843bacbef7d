// "Ordem de Medição": one booking of an agenda on one page, for the
// measurer (the agenda's "Imprimir"). It marks nothing: the booking stays
// "not printed" for the measurement order lists.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/report/Report.h"

#include <QVariantMap>

namespace operations::measurement {

// The company's logo (EMPRESA.LOGO), empty when there is none.
QByteArray companyLogo(kit::db::Database& db);

class TF_Medicao1 : public kit::report::Report {
public:
    TF_Medicao1(const QVariantMap& booking, const registers::Context& ctx);
    TF_Medicao1(const QVariantMap& booking, const QByteArray& logo);

private:
    QVariantMap booking_;
};

}  // namespace operations::measurement
