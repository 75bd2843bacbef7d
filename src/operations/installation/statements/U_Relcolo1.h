// "Extrato de Movimento" of one installer over a period (A4 landscape): the
// balance brought from before the period, one line per movement with its
// running balance, the totals and the observation typed on the form.
#pragma once

#include "operations/installation/statements/InstallerStatements.h"

#include "kit/report/Report.h"

namespace operations::installation {

class TF_Relcolo1 : public kit::report::Report {
public:
    TF_Relcolo1(InstallerStatement statement, const QString& companyName, const QString& observation);

private:
    void start();
    void detailBeforePrint(kit::report::Band& band, bool& print);
    void summaryBeforePrint(kit::report::Band& band, bool& print);

    InstallerStatement s_;
    kit::report::VariantRows rows_;
    Money balance_, credits_, debits_;
    kit::report::Label *data_ = nullptr, *pedido_ = nullptr, *os_ = nullptr, *cliente_ = nullptr, *historico_ = nullptr,
                       *ambiente_ = nullptr, *met_ = nullptr, *unit_ = nullptr, *credito_ = nullptr, *debito_ = nullptr,
                       *saldo_ = nullptr, *digitador_ = nullptr;
    kit::report::Label *totalCredito_ = nullptr, *totalDebito_ = nullptr, *totalSaldo_ = nullptr;
};

}  // namespace operations::installation
