// "Relatorio de Contas a Receber Totalizado por Cliente": the open amount
// per client of the receivables report.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace reports::receivables {

class TF_Ctarec3 : public kit::report::Report {
public:
    // `lines`: C_VENDA (the client's number), CLIENTE, ABERTO.
    TF_Ctarec3(const QString& fromText, const QString& toText, QVector<QVariantMap> lines);

private:
    kit::report::VariantRows rows_;
};

}  // namespace reports::receivables
