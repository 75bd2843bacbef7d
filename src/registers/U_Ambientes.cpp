/*
 * Sets up the window over the AMBIENTES table: registerSpec() gives the base form its table, list
 * and rights, and the constructor then ties boxes, grid and navigator to it.
 */
#include "registers/U_Ambientes.h"

#include "ui_U_Ambientes.h"

#include "kit/ui/DataLink.h"

namespace registers {

RegisterSpec TF_Ambientes::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("AMBIENTES");
    s.listSql = QStringLiteral("select * from Ambientes Order By Descricao");
    s.generator = QStringLiteral("GEN_AMBIENTES_ID");
    // The positions stand in the order insert, alter, delete.
    s.rights = {29, 30, 31};
    return s;
}

TF_Ambientes::TF_Ambientes(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Ambientes>())
{
    // Creates the boxes, so it has to run before anything is bound to them.
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRICAO"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 380}});
    useNavigator(ui->DBNavigator1);
    // The code is blanked with the description but is not among the editable boxes.
    setupPattern({.code = ui->DBEdit1,
                  .first = ui->DBEdit2,
                  .editable = {ui->DBEdit2},
                  .blank = {ui->DBEdit1, ui->DBEdit2}});
}

TF_Ambientes::~TF_Ambientes() = default;

}  // namespace registers
