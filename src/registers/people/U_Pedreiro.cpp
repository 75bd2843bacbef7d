/*
 * Sets up the PEDREIRO register on the shared RegisterForm: the spec goes to the base constructor,
 * then nine boxes are bound to their columns. The one piece of behaviour added here is stamping
 * DTLAN on a new row.
 */
#include "registers/people/U_Pedreiro.h"

#include "ui_U_Pedreiro.h"

#include "kit/ui/DataLink.h"

#include <QDate>

namespace registers {

// Static, since the constructor calls it to feed the base class, before the form's own members
// exist.
RegisterSpec TF_Pedreiro::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("PEDREIRO");
    s.listSql = QStringLiteral("select * from Pedreiro");
    s.counterColumn = QStringLiteral("PEDREIRO");
    s.rights = {91, 92, 93, false, QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...")};
    s.listOpenAtStart = false;
    s.closeListAfterDelete = true;
    s.closeListAfterCancel = true;
    return s;
}

TF_Pedreiro::TF_Pedreiro(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Pedreiro>())
{
    ui->setupUi(this);
    const std::pair<QWidget*, const char*> boxes[] = {
        {ui->DBEdit1, "CODIGO"}, {ui->DBEdit2, "NOME"},  {ui->DBEdit3, "ENDERECO"},
        {ui->DBEdit4, "CIDADE"}, {ui->DBEdit5, "UF"},    {ui->DBEdit6, "TELEFONE"},
        {ui->DBEdit7, "DTNAS"},  {ui->DBEdit8, "DTLAN"}, {ui->DBEdit9, "FUNCAO"}};
    for (const auto& [box, field] : boxes)
        link().bind(box, QLatin1String(field));
    // The day a mason is entered is the day of the Incluir.
    core().onAppend = [](kit::db::DataSet& ds) { ds.setValue(QStringLiteral("DTLAN"), QDate::currentDate()); };
    // DTLAN comes from the hook above, so its box is disabled here and left out of the editable
    // list below.
    ui->DBEdit8->setEnabled(false);
    setArrowNavigation(true);
    setupPattern(
        {.code = ui->DBEdit1,
         .first = ui->DBEdit2,
         .editable = {ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DBEdit7, ui->DBEdit9},
         .blank = {}});
}

// Defined where Ui::TF_Pedreiro is complete, which the unique_ptr needs to delete it.
TF_Pedreiro::~TF_Pedreiro() = default;

}  // namespace registers
