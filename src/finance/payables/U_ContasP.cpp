/*
 * Keeps the payable titles: lists them, shows the one under the cursor in the boxes, and adds,
 * changes, deletes and searches them. Reads go through the lists and queries of one transaction,
 * while writes are handed to the entry object, whose outcome decides whether the window goes on or
 * stays as it was. The mode set by setMode governs the rest: in Browsing each cursor move fills
 * the boxes, in Including or Changing the list is held and the boxes belong to the user. A change
 * must be begun on the title before its mode is entered and written before its mode is left,
 * because leaving drops it. The settlement windows open from here, and the list is read again when
 * they close.
 */
#include "finance/payables/U_ContasP.h"

#include "finance/charts/ChartSearches.h"
#include "finance/ledger/EditedRow.h"
#include "finance/payables/U_Bpagar.h"
#include "finance/payables/U_Bpagar01.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/pattern/SearchDialog.h"
#include "registers/suppliers/U_Pesqfor.h"
#include "shell/CallerCodes.h"
#include "ui_U_ContasP.h"

#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>

namespace finance::payables {

using kit::db::DataSet;
using kit::ui::prompts;

namespace {

const QString kContasPDate = QStringLiteral("dd/MM/yyyy");
const QString kContasPAmount = QStringLiteral("###,###,##0.00");

// The code boxes drop typed printable characters other than digits, blank,
// ",", ".", "?" and "\"; accented letters and control keys pass.
QValidator* payablesCodeValidator(QObject* parent)
{
    // Four backslashes in the source reach the pattern as one literal backslash; the two after
    // them belong to the escape that starts the range at 0080. The validator limits typing only:
    // setText from code is not checked by it.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ,.?\\\\\\x{0080}-\\x{FFFF}]*")),
                                           parent);
}

// Esc empties the payment form list.
class EscEmptiesPayForm : public QObject {
public:
    using QObject::QObject;
    // Install it on a combo box only, since the cast is unchecked. Index 0 is the blank entry
    // loadPayForms puts first. Returning true ends the key here, so the dialog does not take Esc
    // as its own reject and close.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            static_cast<QComboBox*>(o)->setCurrentIndex(0);
            return true;
        }
        return false;
    }
};

}  // namespace

registers::SearchSpec pespag()
{
    // The supplier register's own search, under the payables entry's name.
    registers::SearchSpec s = registers::pesqforSpec();
    s.formName = QStringLiteral("TF_Pespag");
    return s;
}

TF_ContasP::TF_ContasP(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_ContasP>()), ctx_(ctx), entry_(ctx)
{
    ui->setupUi(this);
    // Only selects run on this transaction here, for both lists and the small lookups, so there is
    // nothing of it to commit. It must exist before the two data sets, which are built on it.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Query1_ = std::make_unique<DataSet>(*tr_);
    items_ = std::make_unique<DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Query1_.get(), this);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns({{QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, kContasPDate},
                       {QStringLiteral("NUMD"), QStringLiteral("DOC."), 80},
                       {QStringLiteral("PARC"), QStringLiteral("PARC"), 50},
                       {QStringLiteral("DEBIT"), QStringLiteral("VALOR"), 90, kContasPAmount, right},
                       {QStringLiteral("PRED"), QStringLiteral("VCTO"), 80, kContasPDate},
                       {QStringLiteral("NOMFOR"), QStringLiteral("FORNCEDOR"), 220},
                       {QStringLiteral("HIST1"), QStringLiteral("HISTORICO"), 220},
                       {QStringLiteral("DTPAG"), QStringLiteral("DT_PGTO"), 80, kContasPDate}});
    ui->DBGrid1->setDataSetModel(model);
    ui->DBNavigator1->setDataSet(Query1_.get());

    // The unpaid items of a supplier: value, due date, label and document
    // are typed in their cells, each change saved at once.
    auto* itemsModel = new kit::db::DataSetModel(items_.get(), this);
    itemsModel->setColumns({{QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, kContasPDate},
                            {QStringLiteral("CODFOR"), QStringLiteral("CODFOR"), 60},
                            {QStringLiteral("NOMFOR"), QStringLiteral("NOMFOR"), 200},
                            {QStringLiteral("RECUR"), QStringLiteral("RECUR"), 100},
                            {QStringLiteral("HIST"), QStringLiteral("HIST"), 180},
                            {QStringLiteral("DEBIT"), QStringLiteral("VALOR"), 90, kContasPAmount, right},
                            {QStringLiteral("PRED"), QStringLiteral("VCTO"), 80, kContasPDate},
                            {QStringLiteral("PARC"), QStringLiteral("PARC"), 60},
                            {QStringLiteral("NUMD"), QStringLiteral("DOC."), 80}});
    // VALOR, VCTO, PARC and DOC. are typed in place; the rule checks the title is still unpaid.
    itemsModel->setEditableColumns({5, 6, 7, 8}, [this](int row, int gridColumn, const QString& typed) {
        // The numbers are positions in the column list above, counted from 0: 5 is VALOR, 6 VCTO,
        // 7 PARC and 8 DOC. Adding or moving a column there means changing them here and in the
        // editable set.
        const ItemColumn column = gridColumn == 5   ? ItemColumn::Debit
                                  : gridColumn == 6 ? ItemColumn::Pred
                                  : gridColumn == 7 ? ItemColumn::Parc
                                                    : ItemColumn::Numd;
        QVariant value = typed.trimmed();
        if (column == ItemColumn::Debit) {
            // A value that does not parse is refused with a message before anything is written;
            // returning false reports the edit as not done.
            const std::optional<Money> m = Money::parseStrict(typed.trimmed());
            if (!m) {
                prompts().information(QStringLiteral("'%1' não é um valor numérico válido").arg(typed));
                return false;
            }
            value = *m;
        } else if (column == ItemColumn::Pred) {
            const std::optional<QDate> d = kit::text::parseDate(typed.trimmed());
            if (!d) {
                prompts().information(kit::text::notADate(typed));
                return false;
            }
            value = *d;
        }
        // The title's code is taken from the edited row before the refresh. The list is ordered by
        // PRED, so a new due date can move the title and leave another one at this row number.
        const int codigo = items_->fieldAt(row, QStringLiteral("CODIGO")).asInt();
        const bool done = entry_.changeItem(codigo, column, value);
        // The refresh runs after a refused change too, so that the cells come from the stored rows
        // and not from what was typed.
        items_->refresh();
        return done;
    });
    ui->DBGrid2->setDataSetModel(itemsModel);
    ui->DBGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);

    ui->Edit4->setValidator(payablesCodeValidator(this));
    ui->Edit5->setValidator(payablesCodeValidator(this));
    ui->Edit6->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    ui->Edit7->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    ui->ComboBox1->installEventFilter(new EscEmptiesPayForm(this));
    // The option only shows or hides the box. MaskEdit4 is filled and read either way, so with it
    // hidden a new title still carries today's date there.
    const bool competencia = ctx_.controle1On(78);
    ui->Label14->setVisible(competencia);
    ui->MaskEdit4->setVisible(competencia);
    ui->Edit7->setText(QStringLiteral("1"));

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    onClicked(ui->bt_inclui, this, [this] { bt_incluiClick(); });
    onClicked(ui->bt_alterar, this, [this] { bt_alterarClick(); });
    onClicked(ui->bt_excluir, this, [this] { bt_excluirClick(); });
    onClicked(ui->bt_grava, this, [this] { bt_gravaClick(); });
    onClicked(ui->bt_cancela, this, [this] { bt_cancelaClick(); });
    onClicked(ui->bt_sair, this, [this] { close(); });
    onClicked(ui->SpeedButton1, this, [this] { SpeedButton1Click(); });
    onClicked(ui->SpeedButton2, this, [this] { SpeedButton2Click(); });
    onClicked(ui->BitBtn1, this, [this] { searchButtonClick(1); });
    onClicked(ui->BitBtn2, this, [this] { searchButtonClick(2); });
    onClicked(ui->BitBtn3, this, [this] { searchButtonClick(3); });
    onClicked(ui->BitBtn5, this, [this] { BitBtn5Click(); });
    onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    kit::ui::onExit(ui->Edit4, this, [this] { Edit4Exit(); });
    kit::ui::onExit(ui->Edit5, this, [this] { Edit5Exit(); });
    // textEdited answers to the user's typing only. Edit1Change itself clears this box when
    // nothing matches; a signal that also fired on changes made by code would start a second
    // search from there.
    onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    // "TOTAL" follows each time "VALOR" or "N.PARC." is left, changed or not.
    kit::ui::onExit(ui->RealEdit1, this, [this] { recomputeTotal(); });
    kit::ui::onExit(ui->Edit7, this, [this] { recomputeTotal(); });
    // Grid and navigator move the same data set, so this one signal fills the boxes for both.
    // showTitle ignores it while a title is being typed.
    onEvent(Query1_.get(), &DataSet::scrolled, this, [this] { showTitle(); });
    onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    auto* popup = new QMenu(this);
    QAction* baixa = popup->addAction(QStringLiteral("Baixa de Contas a Pagar"));
    baixa->setObjectName(QStringLiteral("BaixadeContasaPagar1"));
    kit::ui::onTriggered(baixa, this, [this] { BaixadeContasaPagar1Click(); });
    ui->DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal's point is in viewport coordinates, so the viewport, not the
    // grid, maps it to the screen.
    onEvent(ui->DBGrid1, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(ui->DBGrid1->viewport()->mapToGlobal(p)); });
    kit::ui::installEnterNavigation(this);

    // The payment forms come first: listing shows a title, and showRow looks its form up in that
    // combo box. setMode comes last and sets which buttons and boxes are open.
    loadPayForms();
    listAll();
    setMode(Mode::Browsing);
}

// Defined here because ui_U_ContasP.h makes the Ui type complete, which its unique_ptr needs in
// order to delete it.
TF_ContasP::~TF_ContasP() = default;

// ---- the list -------------------------------------------------------------------

void TF_ContasP::relist(const QString& sql, const QVariantMap& params, bool toLast)
{
    // The old result is closed before the SQL is replaced, and the parameters are bound to the new
    // text before it opens. With toLast the cursor goes to the final row in the query's own order:
    // the highest code for listAll, the last by PRED for a search.
    Query1_->close();
    Query1_->setSql(sql);
    Query1_->bindAll(params);
    Query1_->open();
    if (toLast && !Query1_->isEmpty())
        Query1_->last();
    showTitle();
}

void TF_ContasP::listAll()
{
    relist(QStringLiteral("select * from CONTASP Order By Codigo"), {}, true);
}

// A title another seat deleted (told by the refusal) leaves the list, as a
// fresh look would show it.
void TF_ContasP::relistIfGone(int codigo)
{
    // A refusal can have other reasons than a deleted title. When the title still stands, the
    // list, its search and its cursor are left alone.
    if (!entry_.titleStands(codigo))
        listAll();
}

void TF_ContasP::showTitle()
{
    // Outside Browsing the boxes hold what the user is typing, and a cursor signal must not
    // overwrite it. An empty list leaves the boxes as they were, so a caller that wants them blank
    // has to clear them.
    if (mode_ != Mode::Browsing || !Query1_->isActive() || Query1_->isEmpty())
        return;
    showRow(*Query1_);
}

// Serves both the row under the cursor and the row read for a change, so it depends on neither the
// list nor the mode. The payment forms must be loaded before it runs.
void TF_ContasP::showRow(const DataSet& row)
{
    auto s = [&](const char* f) { return row.field(QLatin1String(f)).asString(); };
    auto d = [&](const char* f) { return row.field(QLatin1String(f)).asDate(); };
    ui->Edit4->setText(s("PLCON"));
    ui->Label10->setText(s("HIST"));
    ui->Edit5->setText(s("CODFOR"));
    ui->Label11->setText(s("NOMFOR"));
    ui->ComboBox1->setCurrentIndex(payFormShown(row.field(QStringLiteral("COD_FPGTO")).value(), s("FORPGTO")));
    ui->MaskEdit1->setDate(d("DTLAN"));
    ui->MaskEdit4->setDate(d("DATACH"));
    ui->MaskEdit2->setDate(d("PRED"));
    ui->Edit2->setText(s("NUMD"));
    ui->Edit3->setText(s("HIST1"));
    ui->Edit6->setText(s("PEDIDO"));
    ui->RealEdit1->setMoney(row.field(QStringLiteral("DEBIT")).money());
    // A classification that is not among the entries falls back to the first one, as findText then
    // gives -1.
    const int cls = ui->ComboBox2->findText(s("PLCONH"));
    ui->ComboBox2->setCurrentIndex(cls < 0 ? 0 : cls);
    ui->Memo1->setPlainText(s("HISTORICO"));
    recomputeTotal();
}

// The title's payment form is told by its code: the name it keeps is cut
// to 20 characters, which a longer name, or two alike, do not match. Only a
// title stored without a code is shown by the name it keeps, and only when
// one form alone bears it. Otherwise no form is shown, so a change that
// leaves the list alone keeps the title's form as stored rather than filing
// it under a form nobody chose (a code whose form was deleted included).
int TF_ContasP::payFormShown(const QVariant& code, const QString& kept) const
{
    // findData gives -1 for a code not in the list, and 0 is the blank entry, so both end as "no
    // form shown". With the entries blank, code 4 and code 9, a title with code 9 gives 2 and one
    // with code 7 gives 0. The kept name is not tried in that case.
    if (!code.isNull()) {
        const int at = ui->ComboBox1->findData(code.toInt());
        return at > 0 ? at : 0;
    }
    if (kept.trimmed().isEmpty())
        return 0;
    int found = 0;
    // Each listed name is cut the way a stored one is before comparing. "CARTAO DE CREDITO LOJA 1"
    // and "CARTAO DE CREDITO LOJA 2" both keep "CARTAO DE CREDITO LO", so the second match returns
    // 0 instead of picking either.
    for (int at = 1; at < ui->ComboBox1->count(); ++at)
        if (payFormKept(ui->ComboBox1->itemText(at)) == kept) {
            if (found)
                return 0;
            found = at;
        }
    return found;
}

void TF_ContasP::loadPayForms()
{
    // The blank entry must stay first: payFormShown, typed and the Esc filter all take index 0 as
    // "no form". Clearing also loses the selection, so a caller that shows a title has to fill the
    // boxes after this, not before.
    ui->ComboBox1->clear();
    ui->ComboBox1->addItem(QString(), QVariant());
    kit::db::Query q(*tr_, QStringLiteral("Select CODIGO, DESCRI from TABDESH order by Descri"));
    for (q.open(); !q.eof(); q.next())
        ui->ComboBox1->addItem(q.field(QStringLiteral("DESCRI")).asString(), q.field(QStringLiteral("CODIGO")).asInt());
}

void TF_ContasP::setMode(Mode m, const QVariant& key)
{
    // The mode is set first because showTitle, called at the end, tests it.
    mode_ = m;
    // The change begun by "&Alterar" lives only as long as its mode. bt_alterarClick therefore
    // fills changing_ before coming here, and bt_gravaClick writes it before going back to
    // Browsing.
    if (m != Mode::Changing)
        changing_.reset();
    const bool browsing = m == Mode::Browsing;
    ui->bt_inclui->setEnabled(browsing);
    ui->bt_alterar->setEnabled(browsing);
    ui->bt_excluir->setEnabled(browsing);
    ui->bt_grava->setEnabled(!browsing);
    ui->bt_cancela->setEnabled(!browsing);
    // While a title is typed nothing moves or re-lists the list: the grid,
    // the navigator, the three searches with their box and the supplier's
    // items wait for "&Grava" or "&Cancela", so a keystroke in the search
    // can neither make another title current nor empty the codes typed.
    if (browsing)
        hold_.end();
    else
        hold_.begin(key, {ui->DBGrid1, ui->DBNavigator1, ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->Edit1, ui->BitBtn5,
                          ui->BitBtn6});
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Edit6, ui->MaskEdit1, ui->MaskEdit4, ui->MaskEdit2, ui->ComboBox2,
                                         ui->Edit2, ui->ComboBox1, ui->RealEdit1, ui->Edit3, ui->Edit7})
        w->setEnabled(!browsing);
    ui->Memo1->setReadOnly(browsing);
    // The supplier can be typed only on a new title, while the chart code is open in a change as
    // well. Enabling the code boxes here also undoes the lock checkCode puts on a box whose code
    // was found.
    const bool codes = m == Mode::Including;
    ui->Edit4->setEnabled(!browsing);
    ui->SpeedButton1->setEnabled(!browsing);
    ui->Edit5->setEnabled(codes);
    ui->SpeedButton2->setEnabled(codes);
    // The count goes back to 1 before the title is shown, because showing it recomputes the total:
    // with 3 left in the box, a title of 100.00 would show 300.00. On an empty list showTitle does
    // nothing, and these two resets still hold.
    if (browsing) {
        ui->Edit7->setText(QStringLiteral("1"));
        ui->ComboBox2->setCurrentIndex(0);
        showTitle();
    }
}

// ---- the tool bar ---------------------------------------------------------------------

void TF_ContasP::bt_incluiClick()
{
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{ui->Edit4, ui->Edit5, ui->Edit2, ui->Edit3, ui->Edit6})
        e->clear();
    ui->Label10->clear();
    ui->Label11->clear();
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->MaskEdit4->setDate(QDate::currentDate());
    // The due date starts empty, unlike the other two dates, which start at today.
    ui->MaskEdit2->setDate({});
    ui->RealEdit1->setMoney(Money());
    ui->RealEdit2->setMoney(Money());
    ui->Memo1->clear();
    // Read again so that forms registered since the last load can be chosen; it also leaves the
    // list on its blank entry.
    loadPayForms();
    setMode(Mode::Including);
    ui->Edit7->setText(QStringLiteral("1"));
    ui->ComboBox2->setCurrentIndex(0);
    ui->Edit4->setFocus();
}

void TF_ContasP::bt_alterarClick()
{
    if (!Query1_->isActive() || Query1_->isEmpty())
        return;
    const int codigo = Query1_->field(QStringLiteral("CODIGO")).asInt();
    // Nothing comes back when the change may not begin. The window then stays in Browsing with its
    // boxes untouched, apart from a fresh list if the title is gone.
    changing_ = entry_.beginAlter(codigo);
    if (!changing_) {
        relistIfGone(codigo);
        return;
    }
    // The boxes start from the title as the change read it: what "&Grava"
    // writes is only what the user changes in them. The payment forms are
    // read again, as "&Incluir" does: a form registered or deleted on
    // another seat since the window opened decides which one the title's
    // kept name shows, and one shown is stored at "&Grava".
    loadPayForms();
    // The row shown is the one the change holds, not the list's, which may be older than what is
    // stored.
    showRow(changing_->row());
    // This comes before the focus call, since Edit4 is disabled while browsing and a disabled box
    // does not take the focus.
    setMode(Mode::Changing, codigo);
    ui->Edit4->setFocus();
}

void TF_ContasP::bt_excluirClick()
{
    if (!Query1_->isActive() || Query1_->isEmpty())
        return;
    const int codigo = Query1_->field(QStringLiteral("CODIGO")).asInt();
    if (entry_.remove(codigo) != Outcome::Done) {
        relistIfGone(codigo);
        return;
    }
    // The list is read before the boxes are emptied: listAll ends by showing a title, which would
    // fill the codes and names again.
    listAll();
    for (QLineEdit* e : {ui->Edit4, ui->Edit5})
        e->clear();
    ui->Label10->clear();
    ui->Label11->clear();
}

// Gathers the boxes without judging them. A blank order number and a blank payment form leave
// their fields unset instead of passing a zero.
TitleEntry TF_ContasP::typed() const
{
    TitleEntry e;
    e.plcon = ui->Edit4->text().trimmed();
    e.codfor = ui->Edit5->text().trimmed();
    if (const QString p = ui->Edit6->text().trimmed(); !p.isEmpty())
        e.pedido = p.toInt();
    e.dtlan = ui->MaskEdit1->date();
    e.competencia = ui->MaskEdit4->date();
    e.vencimento = ui->MaskEdit2->date();
    e.vencimentoTyped = ui->MaskEdit2->text();
    e.classificacao = ui->ComboBox2->currentText();
    e.numd = ui->Edit2->text().trimmed();
    if (ui->ComboBox1->currentIndex() > 0)
        e.payForm = PayForm{ui->ComboBox1->currentData().toInt(), ui->ComboBox1->currentText()};
    // Asks payFormShown again about the row as read. The forms are not reloaded during a change,
    // so the answer matches what the user was first shown. With a blank list, true means the user
    // emptied a form that was shown, and false that none was shown to begin with.
    if (changing_) {
        const DataSet& read = changing_->row();
        e.payFormWasShown = payFormShown(read.field(QStringLiteral("COD_FPGTO")).value(),
                                         read.field(QStringLiteral("FORPGTO")).asString()) > 0;
    }
    e.valor = ui->RealEdit1->money();
    e.hist1 = ui->Edit3->text();
    e.comentarios = ui->Memo1->toPlainText();
    e.parcelas = ui->Edit7->text().toInt();
    return e;
}

// The launch date is the one check made here; the rest of the answer comes from the entry object.
// changing_ can be dereferenced in the change branch because Changing is entered only with it
// filled.
void TF_ContasP::bt_gravaClick()
{
    if (mode_ == Mode::Browsing)
        return;
    if (ui->MaskEdit1->date().isNull()) {
        prompts().information(kit::text::notADate(ui->MaskEdit1->text()));
        return;
    }
    const TitleEntry e = typed();
    // A change writes the title it began on.
    const Outcome out = mode_ == Mode::Including ? entry_.include(e) : entry_.alter(*changing_, e);
    // The mode and the boxes stay as they are, so the user can correct the title and save again
    // without retyping it.
    if (out == Outcome::Refused || out == Outcome::Failed)
        return;
    // Browsing comes first, or showTitle would ignore the new list. listAll drops an active search
    // and stands on the highest code, which after a change need not be the title just changed.
    setMode(Mode::Browsing);
    listAll();
}

void TF_ContasP::bt_cancelaClick()
{
    // Confirmation is asked only when something is being typed. Going back to Browsing drops a
    // begun change unwritten and fills the boxes from the list's current title.
    if (mode_ == Mode::Browsing || !prompts().confirm(registers::kConfirmCancel))
        return;
    setMode(Mode::Browsing);
}

// ---- codes and searches -------------------------------------------------------------------

bool TF_ContasP::checkCode(QLineEdit* edit, bool chart)
{
    const QString code = edit->text().trimmed();
    // True here means "nothing to object to", not "found": a blank code, browsing, and an exit
    // that happens while the message below is open all pass without a query.
    if (checking_ || mode_ == Mode::Browsing || code.isEmpty())
        return true;
    QString found;
    bool exists = false;
    if (chart) {
        kit::db::Query q(*tr_, QStringLiteral("select first 1 DESCRI from TABDES where PLCON = :p"));
        q.bind(QStringLiteral("p"), code);
        q.open();
        exists = !q.eof();
        if (exists)
            found = q.field(0).asString();
    } else {
        bool ok = false;
        const int n = code.toInt(&ok);
        kit::db::Query q(*tr_, QStringLiteral("select RAZAO from FORNECEDORES where CODIGO = :c"));
        // The box accepts signs such as "," and "?", so the text may not be a number: "12,5" fails
        // toInt and binds -1. The test of ok below keeps even a supplier stored under -1 from
        // counting as found.
        q.bind(QStringLiteral("c"), ok ? n : -1);
        q.open();
        exists = ok && !q.eof();
        if (exists)
            found = q.field(0).asString();
    }
    if (!exists) {
        // The message takes the focus, and an exit raised by that would check the same code again
        // and open another message. The flag makes such a nested call return at once.
        checking_ = true;
        prompts().information(chart ? kPlanoNaoLocalizado : kFornecedorNaoLocalizado);
        checking_ = false;
        edit->setFocus();
        return false;
    }
    (chart ? ui->Label10 : ui->Label11)->setText(found);
    // A found code locks its box, so it stays in step with the name beside it. The search button
    // or the next setMode opens it again.
    edit->setEnabled(false);
    return true;
}

void TF_ContasP::Edit4Exit()
{
    checkCode(ui->Edit4, true);
}

void TF_ContasP::Edit5Exit()
{
    checkCode(ui->Edit5, false);
}

void TF_ContasP::SpeedButton1Click()
{
    // Leaving the search without a choice keeps the code and name already there. The box is
    // unlocked and focused either way, so leaving it runs the chart check on whatever it holds.
    if (const auto chosen = charts::runPesplan(ctx_, this)) {
        ui->Edit4->setText(chosen->plcon);
        ui->Label10->setText(chosen->descri);
    }
    ui->Edit4->setEnabled(true);
    ui->Edit4->setFocus();
}

void TF_ContasP::SpeedButton2Click()
{
    const auto dlg = registers::runSearch(pespag(), ctx_, this);
    // The search always hands back the row under its cursor: "0" and no
    // name when its list was empty, which the supplier check then refuses.
    const QVariantMap row = dlg->chosenRow();
    ui->Edit5->setText(dlg->hasChoice() ? row.value(QStringLiteral("CODIGO")).toString() : QStringLiteral("0"));
    ui->Label11->setText(row.value(QStringLiteral("RAZAO")).toString());
    ui->Edit5->setEnabled(true);
    ui->Edit5->setFocus();
}

void TF_ContasP::searchButtonClick(int which)
{
    // Only picks the column for Edit1Change; the search runs when the user types. Setting a
    // shorter limit cuts the text already there, so "FORNECEDOR" becomes "FORNECED" when the
    // document search is chosen.
    searchKind_ = which;
    ui->Edit1->setMaxLength(which == 2 ? 8 : 50);
    ui->Edit1->setEnabled(true);
    ui->Edit1->setFocus();
}

void TF_ContasP::Edit1Change()
{
    // A column name cannot be a bound parameter, so it is put into the SQL from these three
    // literals, while the typed text is bound. Typing 12a with kind 2 looks for NUMD like %12A%.
    // An emptied box looks for %%, which matches each title whose column is not null.
    const QString column = searchKind_ == 2   ? QStringLiteral("NUMD")
                           : searchKind_ == 3 ? QStringLiteral("NOMFOR")
                                              : QStringLiteral("HIST1");
    relist(QStringLiteral("SELECT * FROM CONTASP WHERE UPPER(%1) LIKE :N Order By PRED").arg(column),
           {{QStringLiteral("N"), QVariant(u'%' + ui->Edit1->text().toUpper() + u'%')}}, true);
    // showTitle leaves the boxes alone on an empty list, so the codes and names of the title shown
    // before are cleared here.
    if (Query1_->isEmpty()) {
        prompts().information(registers::kNoMatch);
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{ui->Edit4, ui->Edit5, ui->Edit1})
            e->clear();
        ui->Label10->clear();
        ui->Label11->clear();
    }
}

void TF_ContasP::recomputeTotal()
{
    // 100.00 with 3 instalments shows 300.00. A blank count reads as 0 and gives a total of zero.
    ui->RealEdit2->setMoney(ui->RealEdit1->money() * std::max(0, ui->Edit7->text().toInt()));
}

// ---- items in place -------------------------------------------------------------------------

void TF_ContasP::BitBtn5Click()
{
    const QString code = ui->Edit5->text().trimmed();
    if (code.isEmpty()) {
        prompts().information(kSemFornecedorItens);
        return;
    }
    items_->close();
    // A title whose CREDI is null is not listed either, because comparing null with 0 is not true
    // in SQL. The items have their own data set, so the main list keeps its rows and cursor
    // meanwhile.
    items_->setSql(QStringLiteral("Select * from CONTASP where CODFOR = :c and CREDI <= 0 Order By PRED"));
    items_->bind(QStringLiteral("c"), code);
    items_->open();
    ui->Panel4->show();
}

void TF_ContasP::BitBtn6Click()
{
    ui->Panel4->hide();
    items_->close();
    // Reading again brings the values changed in the cells into the main list. It stays narrowed
    // to this supplier, cursor not sent to the end, until another search or a full listing
    // replaces it.
    relist(QStringLiteral("Select * from CONTASP Where CODFOR = :c Order By CODIGO"),
           {{QStringLiteral("c"), QVariant(ui->Edit5->text().trimmed())}}, false);
}

// ---- into the settlement ----------------------------------------------------------------------

void TF_ContasP::openSettlement(bool older)
{
    // The right is asked before either window is built, so the double click and the popup entry
    // are refused alike.
    if (!ctx_.granted(3)) {
        prompts().information(registers::kRefusal);
        return;
    }
    // A search of the settlement left its caller code at "1": it then lists
    // the document of the title under the cursor here.
    std::optional<EntryTitle> entry;
    if (shell::BpagarModo == QLatin1String("1") && Query1_->isActive() && !Query1_->isEmpty())
        entry = EntryTitle{Query1_->field(QStringLiteral("HIST1")).asString(),
                           Query1_->field(QStringLiteral("NUMD")).asString()};
    // The popup entry opens the older window and the double click the newer one. Both run modally,
    // so the lines below wait until the cashier has closed it.
    if (older) {
        TF_Bpagar f(this, ctx_, entry);
        kit::ui::execModal(f);
    } else {
        TF_Bpagar01 f(this, ctx_, entry);
        kit::ui::execModal(f);
    }
    // Payments and reversals made there may have changed the titles listed here, so the rows are
    // read again before the current one is shown.
    Query1_->refresh();
    showTitle();
}

void TF_ContasP::DBGrid1DblClick()
{
    openSettlement(false);
}

void TF_ContasP::BaixadeContasaPagar1Click()
{
    openSettlement(true);
}

}  // namespace finance::payables
