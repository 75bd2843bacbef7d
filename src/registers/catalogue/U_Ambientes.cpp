/*
 * Builds the AMBIENTES register from its spec and hands the code box, description box, grid and
 * navigator to the base form's common setup.
 */
#include "registers/catalogue/U_Ambientes.h"

#include "ui_U_Ambientes.h"

namespace registers {

RegisterSpec TF_Ambientes::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("AMBIENTES");
    s.listSql = QStringLiteral("select * from Ambientes Order By Descricao");
    s.generator = QStringLiteral("GEN_AMBIENTES_ID");
    s.rights = {29, 30, 31};
    return s;
}

TF_Ambientes::TF_Ambientes(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Ambientes>())
{
    // Must come first, since it creates the widgets passed on below.
    ui->setupUi(this);
    setupCodeAndDescription(ui->DBEdit1, ui->DBEdit2, ui->DBGrid1, ui->DBNavigator1);
    // This window leaves the keys to its boxes: Enter does nothing here.
    setEnterNavigation(false);
}

// Defined here because deleting ui needs the full Ui class, which the header only declares.
TF_Ambientes::~TF_Ambientes() = default;

}  // namespace registers
