// TF_Consped_rmd "Pesquisa de Ordens de Entrega" of model D.A.: the model
// B/C search without its status actions, whose list lets the production
// coordinator type the schedule dates of an O.S. (planned cutting,
// production and dispatch, cutting and installation conclusion). A date is
// written, alone, when the cursor leaves its row.
#pragma once

#include "operations/serviceorders/U_Consped_rm.h"

namespace operations::serviceorders {

class TF_Consped_rmd;
inline kit::ui::FormGlobal<TF_Consped_rmd> F_Consped_rmd;

class TF_Consped_rmd : public TF_Consped_rm {
    Q_OBJECT
public:
    explicit TF_Consped_rmd(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());

private:
    kit::ui::FormGlobalBinding<TF_Consped_rmd> globalDA_{F_Consped_rmd, this};
};

// The columns of the model D.A. list a date is typed into, by name.
const QStringList& scheduleDateColumns();

}  // namespace operations::serviceorders
