// "Ordem de Colocação": the installation order the installer takes to the
// work, one block per scheduled item with the boxes in which the installed
// share is ticked, the signature lines and the shop's installation terms.
#pragma once

#include "operations/installation/scheduling/InstallationSchedule.h"

#include "kit/report/Report.h"

namespace operations::installation {

class TF_Impordcol : public kit::report::Report {
public:
    explicit TF_Impordcol(InstallationOrderData data);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    InstallationOrderData data_;
    kit::report::VariantRows rows_;
    kit::report::Label *descricao_ = nullptr, *qtde_ = nullptr, *comp_ = nullptr, *x_ = nullptr, *larg_ = nullptr,
                       *compCap_ = nullptr, *largCap_ = nullptr;
};

}  // namespace operations::installation
