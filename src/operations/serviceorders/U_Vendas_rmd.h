// TF_Vendas_rmd "Ordem de Serviço - Mod. D.A.": the service-order editor of
// the installation of the firm 90.000.031/0001-31. It is the model B/C
// editor with the differences of its model (OsEditorModel.h): its own
// search with the schedule dates, its own prints, the result of the
// comparison chosen provisional or definitive.
#pragma once

#include "operations/serviceorders/U_Vendas_rm.h"

namespace operations::serviceorders {

class TF_Vendas_rmd;
inline kit::ui::FormGlobal<TF_Vendas_rmd> F_Vendas_rmd;

class TF_Vendas_rmd : public TF_Vendas_rm {
    Q_OBJECT
public:
    explicit TF_Vendas_rmd(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext())
        : TF_Vendas_rm(parent, ctx, osModelDA())
    {}

private:
    kit::ui::FormGlobalBinding<TF_Vendas_rmd> globalDA_{F_Vendas_rmd, this};
};

}  // namespace operations::serviceorders
