// "Relação de Tercerizados": every installer, active or not, one framed
// block each.
#pragma once

#include "kit/report/Report.h"

namespace operations::installation {

class TF_Relter1 : public kit::report::Report {
public:
    TF_Relter1(QVector<QVariantMap> installers, const QString& companyName);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    kit::report::Label *nome_ = nullptr, *endereco_ = nullptr, *fones_ = nullptr;
};

}  // namespace operations::installation
