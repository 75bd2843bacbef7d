#include "registers/people/U_Transporte.h"

#include "ui_U_Transporte.h"

#include "kit/ui/DataLink.h"

namespace registers {

RegisterSpec TF_Transporte::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("NFE_TRANSPORTE");
    s.listSql = QStringLiteral("select * from Nfe_Transporte");
    s.generator = QStringLiteral("GEN_NFE_TRANSPORTE_ID");
    // Carriers have no rights of their own: the menu item opens the
    // register to everybody and its buttons test nothing.
    s.rights = {0, 0, 0};
    // One carrier at a time, the navigator through all of them: Alterar and
    // Excluir act on the one shown.
    s.alterByState = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Transporte::TF_Transporte(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Transporte>())
{
    ui->setupUi(this);
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ui->DBEdit1, "CODIGO"}, {ui->DBEdit2, "NOME"},      {ui->DBEdit3, "CNPJ"},     {ui->DBEdit4, "ENDER"},
        {ui->DBEdit5, "CPF"},    {ui->DBEdit6, "MUNIC"},     {ui->DBEdit7, "IE"},       {ui->DBEdit8, "UF"},
        {ui->DBEdit9, "PLACA"},  {ui->DBEdit10, "UF_PLACA"}, {ui->DBEdit11, "EMITDEST"}};
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));
    useNavigator(ui->DBNavigator1);
    setArrowNavigation(true);
    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = {ui->DBEdit2}, .blank = {}});
}

TF_Transporte::~TF_Transporte() = default;

}  // namespace registers
