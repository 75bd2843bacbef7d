#include "registers/catalogue/U_Tmodulo.h"

#include "ui_U_Tmodulo.h"

#include "registers/catalogue/ServiceRules.h"

#include "kit/ui/DataLink.h"
#include "kit/ui/Prompts.h"

namespace registers {

RegisterSpec TF_Tmodulo::registerSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("MODULO_TIT");
    s.listSql = QStringLiteral("select * from MODULO_TIT Order By DESCRICAO");
    s.generator = QStringLiteral("GEN_MODULO_TIT_ID");
    // The rights of the service groups: include, alter, delete.
    s.rights = {9, 15, 21};
    s.alterByState = true;
    return s;
}

TF_Tmodulo::TF_Tmodulo(QWidget* parent, const Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Tmodulo>())
{
    ui->setupUi(this);
    bindCodeAndDescription(ui->DBEdit1, ui->DBEdit2, ui->DBGrid1);
    // The columns no window edits ride along in their hidden boxes.
    link().bind(ui->DBEdit3, QStringLiteral("UM"));
    link().bind(ui->DBEdit4, QStringLiteral("INDICE"));
    link().bind(ui->DBEdit5, QStringLiteral("OP"));
    link().bind(ui->DBEdit6, QStringLiteral("Q_MIN"));
    link().bind(ui->DBEdit7, QStringLiteral("Q_MAX"));
    for (QWidget* hidden :
         {static_cast<QWidget*>(ui->DBEdit3), static_cast<QWidget*>(ui->DBEdit4), static_cast<QWidget*>(ui->DBEdit5),
          static_cast<QWidget*>(ui->DBEdit6), static_cast<QWidget*>(ui->DBEdit7)})
        hidden->hide();
    useNavigator(ui->DBNavigator1);

    RegisterCore& reg = core();
    reg.checkBeforeSave = [&reg] {
        const kit::db::DataSet& q = reg.query();
        // The name is required: a title nobody can tell apart from the others
        // is never stored.
        if (q.field(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
            kit::ui::prompts().information(kTituloSemNome);
            return false;
        }
        // A title sold by the linear metre is priced through its index.
        if (!linearUnitIndexAccepted(q.field(QStringLiteral("UM")).asString(),
                                     q.field(QStringLiteral("INDICE")).asDouble())) {
            kit::ui::prompts().information(kIndiceML);
            return false;
        }
        return true;
    };
    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = {ui->DBEdit2}});
}

TF_Tmodulo::~TF_Tmodulo() = default;

}  // namespace registers
