/*
 * Sets up a register window for a two-column table: registerSpec hands the base form its table,
 * list query, key generator and rights, and the constructor ties INDICE and INDRT to the edit
 * boxes and the grid.
 */
#include "registers/catalogue/U_Tabrt.h"

#include "ui_U_Tabrt.h"

#include "kit/ui/DataLink.h"

namespace registers {

RegisterSpec TF_Tabrt::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("TAB_RT");
    s.listSql = QStringLiteral("select * from Tab_rt");
    s.generator = QStringLiteral("GEN_TAB_RT_ID");
    s.rights = {33, 34, 35};
    s.alterByState = true;
    return s;
}

TF_Tabrt::TF_Tabrt(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Tabrt>())
{
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("INDICE"));
    link().bind(ui->DBEdit2, QStringLiteral("INDRT"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("INDICE"), QStringLiteral("% RT"), 90, QString(), Qt::AlignCenter},
                             {QStringLiteral("INDRT"), QStringLiteral("IND. CALC."), 120}});
    // No box is given for the key, hence the null code; setupUi must already have created the two
    // boxes named here.
    setupPattern({.code = nullptr, .first = ui->DBEdit1, .editable = {ui->DBEdit1, ui->DBEdit2}, .blank = {}});
}

TF_Tabrt::~TF_Tabrt() = default;

}  // namespace registers
