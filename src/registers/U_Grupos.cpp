/*
 * Sets up the window over the GRUPOS table: the base form is built from registerSpec(), and the
 * constructor then hands it the boxes, grid and navigator to work with.
 */
#include "registers/U_Grupos.h"

#include "ui_U_Grupos.h"

#include "kit/ui/DataLink.h"

namespace registers {

RegisterSpec TF_Grupos::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("GRUPOS");
    s.listSql = QStringLiteral("select * from Grupos Order By Descricao");
    s.generator = QStringLiteral("GEN_GRUPOS_ID");
    // Rights to insert, alter and delete, in that order.
    s.rights = {8, 14, 20};
    return s;
}

TF_Grupos::TF_Grupos(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Grupos>())
{
    // The ui pointers used below are set here, so this call comes first.
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRICAO"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 380}});
    useNavigator(ui->DBNavigator1);
    // Only the description is listed as editable; the code is there to be shown and blanked.
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = {ui->DBEdit2},
                  .blank = {ui->DBEdit1, ui->DBEdit2}});
}

TF_Grupos::~TF_Grupos() = default;

}  // namespace registers
