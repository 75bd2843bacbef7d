/*
 * Runs the quality-control window, where a search fills a list of service orders and a grid of
 * their items, and the inspector's verdicts and comments are written back. The searches by text,
 * period and status each build a query and pass it to apply(), which posts the item being edited
 * before the list changes. A typed cell travels from the delegate through the item model to
 * writeItem(), which puts the item in edit and sets the value. Posting the item then triggers the
 * commit of the window's one transaction. Closing the window posts whatever is still in edit.
 */
#include "operations/osside/U_Consped_cq.h"

#include "operations/osside/QualityColours.h"
#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/OsFormBits.h"
#include "ui_U_Consped_cq.h"

#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"

#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QStyledItemDelegate>

namespace operations::osside {

using kit::db::GridColumn;
using serviceorders::OsSearchKey;

namespace {

// Position of MARCA in the item columns set by the constructor, counted from 0; QUALICOME follows
// at 10. Inserting a column before them means changing this value, the 10 given to
// setEditableColumns() and the column limit in qualityCellStyle().
constexpr int kQualityVerdictColumn = 9;

// "CONT. QUALIDADE" is chosen from its pick list; the other cells are typed,
// no longer than their columns hold (a comment of 50 characters).
class QualityVerdictDelegate : public kit::ui::DbGridDelegate {
public:
    using kit::ui::DbGridDelegate::DbGridDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != kQualityVerdictColumn)
            return kit::ui::DbGridDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        // The blank first entry lets the inspector take a verdict back.
        box->addItems({QString(), kAprovado, kNaoAprovado});
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Editors of both kinds pass through here; the cast tells the pick list from the text
        // editors of the other cells.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

}  // namespace

// Answers only the background, text and font roles of a cell with a verdict style; everything else
// goes to the base model, including rows beyond the data.
QVariant QualityItemModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole) || !index.isValid() ||
        index.row() >= rowCount() || !dataSet())
        return kit::db::DataSetModel::data(index, role);
    // The verdict is trimmed because qualityCellStyle() compares exactly: "APROVADO" padded with
    // blanks would otherwise count as an unknown marking.
    const auto style =
        qualityCellStyle(dataSet()->fieldAt(index.row(), QStringLiteral("MARCA")).asString().trimmed(), index.column());
    if (!style)
        return kit::db::DataSetModel::data(index, role);
    if (role == Qt::FontRole) {
        // Only the weight is set on a default font; the view's delegate fills in family and size
        // from the grid's font.
        QFont f;
        f.setBold(true);
        return f;
    }
    return QBrush(role == Qt::BackgroundRole ? style->background : style->text);
}

// The members are built in the order of their declaration: the transaction, then the search that
// works in it, then the models that point at the search's data sets. Reordering them in the class
// would hand out references to objects not yet built.
TF_Consped_cq::TF_Consped_cq(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consped_cq>()),
      ctx_(ctx),
      IBTransaction1(ctx.database()),
      search_(IBTransaction1),
      listModel_(&search_.list()),
      itemModel_(&search_.items())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Consped_cq"));
    const QString date = QStringLiteral("dd/MM/yyyy");
    QVector<GridColumn> list{serviceorders::osColumn("CODIGO", "CODIGO", 60),
                             serviceorders::osColumn("ORC_ORIGEM", "NÚMERO", 80),
                             serviceorders::osColumn("NOMCLI", "CLIENTE", 220),
                             serviceorders::osColumn("CIDADE", "CIDADE", 110),
                             serviceorders::osColumn("DTLIBERA", "DT. CONFER.", 80, date),
                             serviceorders::osColumn("DTAUTORIZA", "DT. AUTORIZ.", 80, date),
                             serviceorders::osColumn("DT_ENTREGA", "DT. ENTREGA", 80, date),
                             serviceorders::osColumn("ENTREGA", "PREV. ENTR.", 80, date),
                             serviceorders::osColumn("PCP", "PCP", 40),
                             serviceorders::osColumn("OBS", "OBS", 160),
                             serviceorders::osColumn("ARQUITETO", "ARQUITETO", 120),
                             serviceorders::osColumn("TIPO_ATEND", "TIPO_ATEND", 80),
                             serviceorders::osColumn("DESCONTO", "DESCONTO", 70, QStringLiteral("#,##0.00")),
                             serviceorders::osColumn("TIPO", "ENT", 30, {}, Qt::AlignCenter),
                             serviceorders::osColumn("DATA", "DATA", 80, date),
                             serviceorders::osColumn("COMISSAO_ARQ", "COMISSAO_ARQ", 80, QStringLiteral("#,##0.00")),
                             serviceorders::osColumn("COMISSAO_VEN", "COMISSAO_VEN", 80, QStringLiteral("#,##0.00")),
                             serviceorders::osColumn("DATA_PGTO", "DATA_PGTO", 80, date),
                             serviceorders::osColumn("VALOR_PGTO", "VALOR_PGTO", 80, QStringLiteral("#,##0.00")),
                             serviceorders::osColumn("HIST_PGTO", "HIST_PGTO", 60)};
    // The firm that approves projects sees the approval date first.
    if (ctx_.companyIs(serviceorders::kProjectFirm))
        serviceorders::projectFirmColumns(list);
    // The columns are handed over only now because the project firm's variant rearranges the local
    // vector first.
    listModel_.setColumns(list);
    listModel_.setStatusColours(ctx_.controle1On(1));
    ui->DBGrid1->setDataSetModel(&listModel_);
    ui->DBGrid1->setAlternatingRowColors(true);

    const QString m3 = QStringLiteral("#,##0.000");
    itemModel_.setColumns(
        {serviceorders::osColumn("PARCIAL", "P", 25, {}, Qt::AlignLeft | Qt::AlignVCenter),
         serviceorders::osColumn("LIQUIDACAO", "EN", 30, {}, Qt::AlignCenter),
         serviceorders::osColumn("COD_PRODUTO", "CÓD.", 70), serviceorders::osColumn("DESCRICAO", "DESCRIÇÃO", 240),
         serviceorders::osColumn("QTDE", "QTDE", 60, QStringLiteral("#,##0.00")),
         serviceorders::osColumn("COMPRIMENTO", "COMP.", 60, m3), serviceorders::osColumn("LARGURA", "LARG.", 60, m3),
         serviceorders::osColumn("QTDE_M2", "M2", 60, m3), serviceorders::osColumn("AMBIENTE", "AMBIENTE", 120),
         serviceorders::osColumn("MARCA", "CONT. QUALIDADE", 130),
         serviceorders::osColumn("QUALICOME", "COMENTÁRIO", 220),
         serviceorders::osColumn("DT_CONCLUSAO", "CONCLUSAO", 80, date), serviceorders::osColumn("UM", "UM", 40),
         serviceorders::osColumn("N_VENDAS", "NUMERO", 60), serviceorders::osColumn("DATA", "DATA", 80, date),
         serviceorders::osColumn("N_FABRICANTE", "N_FABRICANTE", 90),
         serviceorders::osColumn("VENDEDOR", "VENDEDOR", 120)});
    // The inspector writes the verdict and the comment. The partial mark,
    // the delivery state and the product code are shown only: delivery
    // orders, production and the O.S. editor keep them in step with the
    // delivered quantities and the stock an authorised O.S. holds.
    itemModel_.setEditableColumns({kQualityVerdictColumn, 10},
                                  [this](int row, int column, const QString& t) { return writeItem(row, column, t); });
    ui->DBGrid2->setDataSetModel(&itemModel_);
    ui->DBGrid2->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->DBGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // setItemDelegate() takes no ownership, so the grid is made the delegate's parent and deletes
    // it.
    ui->DBGrid2->setItemDelegate(new QualityVerdictDelegate(ui->DBGrid2));
    // The cell under the cursor: orange-blue with white text; in the list
    // only while it shows the conference colours.
    QPalette pal = ui->DBGrid2->palette();
    pal.setColor(QPalette::Highlight, QColor(0, 128, 255));
    pal.setColor(QPalette::HighlightedText, QColor(Qt::white));
    ui->DBGrid2->setPalette(pal);
    if (ctx_.controle1On(1))
        ui->DBGrid1->setPalette(pal);
    // A verdict is written alone, over the item as it was read, and
    // committed at once. A refusal tells the shop's words and why.
    search_.items().setUpdateTable(QStringLiteral("MOVENTREGA1"), {QStringLiteral("I_VENDAS")});
    search_.items().refusedText = kit::ui::kSaveFailed;
    // Every post of an item ends here, so writing and committing form one step wherever the post
    // came from. The transaction is asked to stay open, as the search behind both grids works in
    // it.
    search_.items().afterPost = [this](kit::db::DataSet&) {
        kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::Yes);
    };

    // Edit1 alone is left enabled at the start; the handlers below switch the boxes when another
    // search key is chosen.
    ui->Edit2->setEnabled(false);
    ui->MaskEdit1->setEnabled(false);
    ui->MaskEdit2->setEnabled(false);
    using kit::ui::onToggled;
    // The search key and the status are two choices; the status buttons sit
    // inside the window of the search buttons.
    kit::ui::choiceGroup(this, {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton10});
    kit::ui::choiceGroup(this, {ui->RadioButton4, ui->RadioButton8, ui->RadioButton9});
    // Client and city share key 1 because both are typed into Edit1; Edit1Change() tells them
    // apart by RadioButton10.
    const std::pair<QRadioButton*, int> keys[] = {
        {ui->RadioButton1, 1}, {ui->RadioButton10, 1}, {ui->RadioButton2, 2}, {ui->RadioButton3, 3}};
    // A change of choice toggles two buttons, one off and one on, so only the one switched on
    // acts. The copy k = k is there because a structured binding cannot be captured directly
    // before C++20.
    for (const auto& [button, k] : keys)
        onToggled(button, this, [this, k = k](bool on) {
            if (on)
                serviceorders::enableSearchKey(k, ui->Edit1, ui->Edit2, ui->MaskEdit1, ui->MaskEdit2);
        });
    // textEdited reports typing only, not text set by the program, so each keystroke searches and
    // a setText() does not.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, &TF_Consped_cq::Edit1Change);
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, &TF_Consped_cq::Edit2Change);
    kit::ui::onExit(ui->MaskEdit2, this, &TF_Consped_cq::MaskEdit2Exit);
    // Enter moves on from box to box: the first date to the second, the
    // second on to the search it runs when left.
    kit::ui::installEnterNavigation(this);
    const std::pair<QRadioButton*, serviceorders::OsStatus> statuses[] = {
        {ui->RadioButton4, serviceorders::OsStatus::EmProducao},
        {ui->RadioButton8, serviceorders::OsStatus::Concluidas},
        {ui->RadioButton9, serviceorders::OsStatus::ProdConcl}};
    // Clicking the status already chosen toggles nothing and so runs no search.
    for (const auto& [button, s] : statuses)
        onToggled(button, this, [this, s = s](bool on) {
            if (on)
                statusClicked(s);
        });
    // close() on a visible dialog leads through reject() to done(), so an item in edit is posted
    // on this way out too.
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TF_Consped_cq::~TF_Consped_cq() = default;

// A show event comes again whenever the window is hidden and shown, so shown_ limits FormShow() to
// the first.
void TF_Consped_cq::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the call, so a show event arriving while FormShow() runs does not start it again.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

// Without either right initialList() may give no query, and the window then opens with no search
// run.
void TF_Consped_cq::FormShow()
{
    // Holders of right 118 or 135 start with every O.S. in production.
    if (const auto q = serviceorders::initialList(ctx_.granted(serviceorders::kRightProducao) ||
                                                  ctx_.granted(serviceorders::kRightSomenteConsulta)))
        apply(*q);
}

// Reads the buttons afresh on each call instead of keeping a copy; with neither RadioButton8 nor
// RadioButton9 checked the answer is EmProducao.
serviceorders::OsStatus TF_Consped_cq::status() const
{
    if (ui->RadioButton8->isChecked())
        return serviceorders::OsStatus::Concluidas;
    if (ui->RadioButton9->isChecked())
        return serviceorders::OsStatus::ProdConcl;
    return serviceorders::OsStatus::EmProducao;
}

// The post must come first: the search replaces the items, and the edit belongs to one of the old
// ones.
void TF_Consped_cq::apply(const serviceorders::OsSearchQuery& q)
{
    postItem();
    search_.apply(q);
}

void TF_Consped_cq::Edit1Change()
{
    // The text is searched within the status chosen at that moment, as a city when RadioButton10
    // is checked and as a client otherwise.
    apply(serviceorders::textSearch(
        status(), ui->RadioButton10->isChecked() ? OsSearchKey::Cidade : OsSearchKey::Cliente, ui->Edit1->text()));
}

void TF_Consped_cq::Edit2Change()
{
    apply(serviceorders::textSearch(status(), OsSearchKey::Numero, ui->Edit2->text()));
}

void TF_Consped_cq::MaskEdit2Exit()
{
    // The verdict being typed is written first; then a period that is no
    // period is told, and the list of the filter before is closed rather
    // than left on show as the period's.
    postItem();
    if (!serviceorders::periodGiven(ui->MaskEdit1, ui->MaskEdit2, search_))
        return;
    // apply() calls postItem() once more, which does nothing when the item has already been
    // posted.
    apply(serviceorders::periodSearch(status(), ui->MaskEdit1->date(), ui->MaskEdit2->date(), false));
}

// The query is built from the status and the user's facts alone, so text or dates in the search
// boxes play no part. When statusList() gives no query, the list on show stays.
void TF_Consped_cq::statusClicked(serviceorders::OsStatus s)
{
    serviceorders::OsSearchFacts f{ctx_.granted(76), ctx_.userName, false};
    if (const auto q = serviceorders::statusList(s, f))
        apply(*q);
}

// Takes a typed cell into the item's edit buffer. True means the value was accepted there; the
// database is written later, when the item is posted.
bool TF_Consped_cq::writeItem(int row, int column, const QString& typed)
{
    kit::db::DataSet& items = search_.items();
    // Refuses a row that the current items no longer have, such as one beyond the end after a
    // shorter list was loaded.
    if (!items.isActive() || row >= items.recordCount())
        return false;
    // The cursor moves only when the row differs, since leaving an item is what writes it. A
    // verdict and then a comment typed in row 3 share one edit; typing in row 4 next moves off row
    // 3 and so writes both together.
    if (items.recNo() != row)
        items.moveTo(row);
    if (!items.isEditing())
        items.edit();
    // The field is found by column position: 9 gives MARCA and 10 gives QUALICOME.
    const QString field = itemModel_.columns().at(column).field;
    // A cleared cell is passed on as a null QString, whichever kind of empty text came in.
    items.setValue(field, typed.isEmpty() ? QVariant(QString()) : QVariant(typed));
    return true;
}

// Does nothing without an open item list or an edit in progress, so callers need not check before
// calling it.
void TF_Consped_cq::postItem()
{
    if (search_.items().isActive() && search_.items().isEditing())
        search_.items().post();
}

// Closing by button, by Escape or by the window frame ends here, which makes it the place for the
// last post.
void TF_Consped_cq::done(int r)
{
    if (!closed_) {
        // Set before posting, so a second call to done() during or after the post does not post
        // again.
        closed_ = true;
        kit::ui::guarded([this] { postItem(); });
    }
    QDialog::done(r);
}

}  // namespace operations::osside
