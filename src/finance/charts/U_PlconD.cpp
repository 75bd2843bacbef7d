/*
 * Maintains the expense chart (TABDES) on top of the register pattern, which does the editing and
 * saving. Hooks set in the constructor number a new account inside its save and write audit
 * entries after saves and deletions. Two side panels work on the same accounts: one flips their
 * cost and tax marks, the other links them to a group. The panels read through a transaction of
 * their own, apart from the register's, and a flipped mark is written in a third, short one.
 */
#include "finance/charts/U_PlconD.h"

#include "finance/charts/ChartForms.h"
#include "finance/charts/U_Relplano.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Prompts.h"
#include "shell/TableKeys.h"
#include "shell/audit/AuditHeaders.h"
#include "ui_U_PlconD.h"

namespace finance::charts {

using kit::ui::prompts;

namespace {
// Endings that listByChoice puts after its select; the space before them is added there.
const QString kSortedByCode = QStringLiteral("Order By PLCON");
const QString kSortedByName = QStringLiteral("Order By Descri");
}  // namespace

registers::RegisterSpec TF_PlconD::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("TABDES");
    s.listSql = QStringLiteral("select * from TABDES Order By Descri");
    s.alterByState = true;
    return s;
}

TF_PlconD::TF_PlconD(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_PlconD>())
{
    // Creates the widgets; the bindings, grids and signal handlers below all need them.
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("PLCON"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRI"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("PLCON"), QStringLiteral("CÓDIGO"), 70},
                             {QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 300},
                             {QStringLiteral("CL"), QStringLiteral("C.OP."), 50},
                             {QStringLiteral("COD_GRU"), QStringLiteral("COD_GRU"), 70},
                             {QStringLiteral("DES_GRU"), QStringLiteral("DES_GRU"), 250}});
    useNavigator(ui->DBNavigator1);

    // Shared by the datasets of both panels, so it has to be created before them. Their reading
    // stays out of the transaction in which the register saves.
    panelTr_ = std::make_unique<kit::db::Transaction>(ctx.database());
    marks_ = std::make_unique<kit::db::DataSet>(*panelTr_);
    groups_ = std::make_unique<kit::db::DataSet>(*panelTr_);
    auto* marksModel = new kit::db::DataSetModel(marks_.get(), this);
    marksModel->setColumns({{QStringLiteral("PLCON"), QStringLiteral("CÓDIGO"), 70},
                            {QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 300},
                            {QStringLiteral("CL"), QStringLiteral("C.OP."), 50},
                            {QStringLiteral("RT"), QStringLiteral("IMP"), 50},
                            {QStringLiteral("EADRE"), QStringLiteral("EADRE"), 60}});
    ui->DBGrid2->setDataSetModel(marksModel);
    auto* groupsModel = new kit::db::DataSetModel(groups_.get(), this);
    groupsModel->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 300}});
    ui->DBGrid3->setDataSetModel(groupsModel);

    // Runs inside the save, before the row is posted. Only a new account takes a key and a code;
    // an altered one keeps those it has. The answer is kept in including_ because afterSave needs
    // it too.
    core().fillBeforePost = [this](kit::db::DataSet& row) {
        including_ = core().cadastroModo == QLatin1String("1");
        if (including_)
            numberNewAccount(core().transaction(), row, shell::kPlanoContasKey, Chart::Expense);
    };
    // Reads the flag fillBeforePost left for this same save: a save that numbered a new account
    // leaves an entry, an alteration leaves none.
    core().afterSave = [this] {
        if (including_)
            chartAudit(context(), shell::audit::kPlanoContasDespesa,
                       QStringLiteral(" - INCLUSÃO/ALTERAÇÃO NO CADASTRO DE PLANO DE CONTAS DE DESPESA - DATA = "));
    };
    core().afterDelete = [this] {
        chartAudit(context(), shell::audit::kPlanoContasDespesa,
                   QStringLiteral(" - EXCLUSÃO NO CADASTRO DE PLANO DE CONTAS DE DESPESA - DATA = "));
    };

    using kit::ui::onClicked;
    onClicked(ui->BT_Imprimir, this, [this] { BT_ImprimirClick(); });
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3})
        kit::ui::onToggled(r, this, [this](bool on) {
            // Changing the choice toggles two buttons, the one going off and the one going on;
            // reacting only to the second loads the list once.
            if (on)
                listByChoice();
        });
    kit::ui::onToggled(ui->CheckBox1, this, [this] { listByChoice(); });
    // textEdited comes only from the user's typing, so text set by code starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    onClicked(ui->BitBtn4, this, [this] {
        groups_->close();
        ui->Panel3->hide();
    });
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    kit::ui::onEvent(ui->DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { DBGrid3DblClick(); });

    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = {ui->DBEdit2}, .blank = {}},
                 {.sair = ui->Bt_Sair});
    setArrowNavigation(true);
}

TF_PlconD::~TF_PlconD() = default;

void TF_PlconD::applyToolBar(const registers::ToolBarState& s)
{
    RegisterForm::applyToolBar(s);
    // The report prints from the register's own dataset, so printing waits until the edit is over.
    ui->BT_Imprimir->setEnabled(!s.editing);
}

std::vector<QWidget*> TF_PlconD::editMovers() const
{
    std::vector<QWidget*> out = RegisterForm::editMovers();
    // Added to the base form's movers: the controls that reload the list, open a panel, or write a
    // mark or a group. BitBtn4 is left out, as it only closes the group panel.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->CheckBox1, ui->Edit1,
                                         ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->DBGrid2, ui->DBGrid3})
        out.push_back(w);
    return out;
}

void TF_PlconD::listByChoice()
{
    QString where;
    // A mark is either 'X' or null, as DBGrid2DblClick writes it, so unmarked accounts are found
    // with IS NULL. RadioButton2 with CheckBox1 ticked gives "select * from TABDES where CL = 'X'
    // Order By PLCON"; RadioButton1 adds no condition.
    if (ui->RadioButton2->isChecked())
        where = QStringLiteral(" where CL = 'X'");
    else if (ui->RadioButton3->isChecked())
        where = QStringLiteral(" where CL IS NULL");
    charts::relist(query(), QStringLiteral("select * from TABDES") + where + u' ' +
                                (ui->CheckBox1->isChecked() ? kSortedByCode : kSortedByName));
}

void TF_PlconD::Edit1Change()
{
    // Searches the whole chart by description: the radio buttons and the sort box have no part in
    // it until one of them is changed and listByChoice loads the list again.
    searchList(query(), QStringLiteral("SELECT * FROM TABDES WHERE UPPER(DESCRI) LIKE :N Order By DESCRI"),
               ui->Edit1->text());
}

bool TF_PlconD::bt_excluirClick()
{
    // The code is read from the current row first and captured by value; the check then looks for
    // it in the cash book with the transaction it is handed. An empty list gives an empty code.
    const QString plcon = query().isEmpty() ? QString() : query().field(QStringLiteral("PLCON")).asString();
    return refreshed(core().excluiUnlessUsed([plcon](kit::db::Transaction& tr) { return expenseCodeUsed(tr, plcon); },
                                             kDespesaUsada));
}

void TF_PlconD::BT_ImprimirClick()
{
    TF_Relplano layout(query(), context().preprintedHeader());
    kit::report::preview(layout, this);
}

void TF_PlconD::BitBtn1Click()
{
    // One button opens and closes the panel: whether the panel is visible decides which, and the
    // caption is changed to name the next click.
    if (ui->Panel2->isVisible()) {
        ui->BitBtn1->setText(QStringLiteral("Marcar p/ Custos - Impostos"));
        ui->Panel2->hide();
        marks_->close();
        return;
    }
    ui->BitBtn1->setText(QStringLiteral("Fechar Custos - Impostos"));
    marks_->close();
    // The order is chosen as the panel opens; ticking CheckBox1 later reloads only the register's
    // list.
    marks_->setSql(ui->CheckBox1->isChecked() ? QStringLiteral("Select * from TABDES order by CODIGO")
                                              : QStringLiteral("Select * from TABDES order by DESCRI"));
    marks_->open();
    ui->Panel2->show();
}

void TF_PlconD::DBGrid2DblClick()
{
    if (!marks_->isActive() || marks_->isEmpty())
        return;
    // The radio buttons pick the column to flip, CL when neither of the two is checked. A column
    // name cannot be a bound parameter, so it goes in through arg, and only these three fixed
    // names can reach the statement.
    const QString mark = ui->RadioButton5->isChecked()   ? QStringLiteral("RT")
                         : ui->RadioButton6->isChecked() ? QStringLiteral("EADRE")
                                                         : QStringLiteral("CL");
    const int codigo = marks_->field(QStringLiteral("CODIGO")).asInt();
    // Flipped in one statement on what is stored, so two seats never undo
    // each other's flip unseen; an account another seat deleted meanwhile is
    // told, never reported flipped.
    kit::db::Transaction tr(context().database());
    // When the write fails the user has been told, and neither the reloads nor the audit entry
    // below take place.
    if (!kit::ui::writeOrTell(tr, [&] {
            kit::db::updateOne(tr,
                               QStringLiteral("update TABDES set %1 = case when %1 = 'X' then null else 'X' end "
                                              "where CODIGO = :c")
                                   .arg(mark),
                               {{QStringLiteral("c"), codigo}});
        }))
        return;
    // Both grids list TABDES, so both are read again to show the new mark.
    marks_->refresh();
    query().refresh();
    chartAudit(context(), shell::audit::kPlanoContas,
               QStringLiteral(" - MARCAR/DESMARCAR OPÇÃO PARA CUSTOS - DATA = "));
}

void TF_PlconD::BitBtn2Click()
{
    // Closed first because the panel may already be open; the groups are read afresh on each
    // click.
    groups_->close();
    groups_->setSql(QStringLiteral("Select * from TABDES_GRU"));
    groups_->open();
    ui->Panel3->show();
}

void TF_PlconD::DBGrid3DblClick()
{
    if (!groups_->isActive() || groups_->isEmpty())
        return;
    // Code and name are both copied into the account, so the register's list can show the group's
    // name without reading TABDES_GRU.
    const QVariant code = groups_->value(QStringLiteral("CODIGO"));
    const QVariant name = groups_->value(QStringLiteral("DESCRICAO"));
    const bool done = core().quickChange(registers::TagNone, [&](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("COD_GRU"), code);
        ds.setValue(QStringLiteral("DES_GRU"), name);
    });
    // Steps to the next account only after a successful change, so repeated double clicks give the
    // same group to one account after another.
    if (done)
        query().next();
}

void TF_PlconD::BitBtn3Click()
{
    // Clears both group columns together so that no name is left without its code. With COD_GRU
    // null the account no longer counts in groupUsed, whose comparison never matches a null.
    core().quickChange(registers::TagNone, [](kit::db::DataSet& ds) {
        ds.setValue(QStringLiteral("COD_GRU"), QVariant());
        ds.setValue(QStringLiteral("DES_GRU"), QVariant());
    });
}

}  // namespace finance::charts
