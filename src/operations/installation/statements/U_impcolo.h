// The statement of one sales order across its installers (A4 portrait): one
// block per installer, his movements on the order with a running balance
// that starts at 0 for each installer.
#pragma once

#include "operations/installation/statements/InstallerStatements.h"

#include "kit/report/Report.h"

namespace operations::installation {

class TF_impcolo : public kit::report::Report {
public:
    TF_impcolo(OrderStatement statement, const QString& companyName, const QByteArray& logo);

private:
    void groupBeforePrint(kit::report::Band& band, bool& print);
    void detailBeforePrint(kit::report::Band& band, bool& print);

    OrderStatement s_;
    kit::report::VariantRows rows_;
    Money balance_;
    kit::report::Label* installer_ = nullptr;
    kit::report::Label *historico_ = nullptr, *compl_ = nullptr, *metragem_ = nullptr, *credito_ = nullptr,
                       *debito_ = nullptr, *saldo_ = nullptr;
};

}  // namespace operations::installation
