/*
 * Wires the expense group register onto the shared register pattern: the constructor binds the
 * fields, the grid and the save and delete hooks, and the base form runs the editing cycle through
 * them. The mode text in core().cadastroModo decides when D.A. may change, both for the check box
 * and for the grid's double click. The search and the order box each hand the list a whole select
 * of their own, so the one used last decides what is shown.
 */
#include "finance/charts/U_PlconDG.h"

#include "finance/charts/ChartForms.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/AuditHeaders.h"
#include "ui_U_PlconDG.h"

namespace finance::charts {

using kit::ui::prompts;

registers::RegisterSpec TF_PlconDG::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("TABDES_GRU");
    s.listSql = QStringLiteral("select * from TABDES_GRU Order By Descricao");
    s.generator = QStringLiteral("GEN_TABDES_GRU_ID");
    s.alterByState = true;
    return s;
}

TF_PlconDG::TF_PlconDG(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_PlconDG>())
{
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CODIGO"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRICAO"));
    // D.A. is typed with the group: the list is held while a group is
    // altered, so its double click cannot reach the row; the box can.
    link().bindCheck(ui->CheckBoxDA, QStringLiteral("DA"), QStringLiteral("X"), QStringLiteral("0"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 380},
                             {QStringLiteral("DA"), QStringLiteral("D.A."), 50}});
    useNavigator(ui->DBNavigator1);

    // The box is closed during an inclusion, so the new row gets its D.A. here, with the same "0"
    // that the box is bound to as its unchecked value.
    core().onAppend = [](kit::db::DataSet& ds) { ds.setValue(QStringLiteral("DA"), QStringLiteral("0")); };
    core().afterSave = [this] {
        chartAudit(context(), shell::audit::kGrupoPlanoContasDespesa,
                   QStringLiteral(" - INCLUSÃO/ALTERAÇÃO NO GRUPO DO PLANO DE CONTAS DE DESPESA - DATA = "));
    };
    core().afterDelete = [this] {
        chartAudit(context(), shell::audit::kGrupoPlanoContasDespesa,
                   QStringLiteral(" - EXCLUSÃO NO GRUPO DO PLANO DE CONTAS DE DESPESA - DATA = "));
    };

    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    // Qt emits textEdited for typing only, not for setText, so filling or emptying Edit1 from code
    // starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    kit::ui::onToggled(ui->CheckBox1, this, [this] { CheckBox1Click(); });

    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = {ui->DBEdit2, ui->CheckBoxDA}, .blank = {}},
                 {.sair = ui->Bt_Sair});
    setArrowNavigation(true);
}

TF_PlconDG::~TF_PlconDG() = default;

bool TF_PlconDG::bt_excluirClick()
{
    // Read before the deletion starts and captured by value, so the check does not depend on the
    // list's current row later on. An empty list gives 0 instead of reading a field of no row.
    const int codigo = query().isEmpty() ? 0 : query().field(QStringLiteral("CODIGO")).asInt();
    return refreshed(
        core().excluiUnlessUsed([codigo](kit::db::Transaction& tr) { return groupUsed(tr, codigo); }, kGrupoUsado));
}

void TF_PlconDG::DBGrid1DblClick()
{
    if (core().cadastroModo != QLatin1String("2")) {
        prompts().information(kNaoEmEdicao);
        return;
    }
    // The flip is part of the alteration: saved with the description by
    // "&Grava", after its question and with its audit line, or dropped by
    // "&Cancela".
    ui->CheckBoxDA->setChecked(!ui->CheckBoxDA->isChecked());
}

void TF_PlconDG::applyToolBar(const registers::ToolBarState& s)
{
    // The base goes first so that the next line has the last word on the box, which setupPattern
    // was also given among the editable controls.
    RegisterForm::applyToolBar(s);
    ui->CheckBoxDA->setEnabled(s.editing && core().cadastroModo == QLatin1String("2"));
}

std::vector<QWidget*> TF_PlconDG::editMovers() const
{
    std::vector<QWidget*> out = RegisterForm::editMovers();
    out.push_back(ui->Edit1);
    out.push_back(ui->CheckBox1);
    return out;
}

void TF_PlconDG::Edit1Change()
{
    // The column is upper-cased for the comparison, so :N has to arrive in capitals to match. The
    // result is ordered by description even while CheckBox1 asks for the order by code.
    searchList(query(), QStringLiteral("SELECT * FROM TABDES_GRU WHERE UPPER(DESCRICAO) LIKE :N Order By DESCRICAO"),
               ui->Edit1->text());
}

void TF_PlconDG::CheckBox1Click()
{
    // Unchecked, this is the select of registerSpec(), so clearing the box brings back the opening
    // list. Neither select has a condition, so a search in force is dropped.
    relist(query(), ui->CheckBox1->isChecked() ? QStringLiteral("select * from TABDES_GRU Order By CODIGO")
                                               : QStringLiteral("select * from TABDES_GRU Order By Descricao"));
}

}  // namespace finance::charts
