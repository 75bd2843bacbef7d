#include "registers/catalogue/U_Grupos.h"

#include "ui_U_Grupos.h"

#include "kit/db/Query.h"
#include "registers/people/RenameCascade.h"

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

    // A renamed group takes its products and sold items with it, from the
    // name stored before this post to the one stored after it, both read in
    // the save's transaction: a list read before another seat renamed the
    // group never carries its stale name back.
    RegisterCore& reg = core();
    const auto storedName = [&reg](kit::db::Transaction& tr) {
        return kit::db::scalar(tr, QStringLiteral("select DESCRICAO from GRUPOS where CODIGO = :c"),
                               {{QStringLiteral("c"), reg.query().field(QStringLiteral("CODIGO")).value()}})
            .toString();
    };
    reg.readBeforePost = [this, &reg, storedName](kit::db::Transaction& tr) {
        oldName_ = reg.cadastroModo == QLatin1String("2") ? storedName(tr) : QString();
    };
    reg.withinSave = [this, &reg, storedName](kit::db::Transaction& tr) {
        if (reg.cadastroModo == QLatin1String("2"))
            renameProductGroup(tr, oldName_, storedName(tr));
    };
    reg.afterSave = [this] { oldName_.clear(); };
}

TF_Grupos::~TF_Grupos() = default;

}  // namespace registers
