#include "registers/catalogue/U_Grupos.h"

#include "ui_U_Grupos.h"

namespace registers {

RegisterSpec TF_Grupos::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("GRUPOS");
    s.listSql = QStringLiteral("select * from Grupos Order By Descricao");
    s.generator = QStringLiteral("GEN_GRUPOS_ID");
    s.rights = {8, 14, 20};
    return s;
}

TF_Grupos::TF_Grupos(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Grupos>())
{
    ui->setupUi(this);
    setupCodeAndDescription(ui->DBEdit1, ui->DBEdit2, ui->DBGrid1, ui->DBNavigator1);
    // This window leaves the keys to its boxes: Enter does nothing here.
    setEnterNavigation(false);
}

TF_Grupos::~TF_Grupos() = default;

}  // namespace registers
