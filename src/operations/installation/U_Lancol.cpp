/*
 * Runs the window that credits, corrects and reverses installations on the items of an order or
 * service order. Loading a number sets order_ and fills Qy_Movimento1; choosing an item ties item_
 * to its key and fills the boxes, which the confirming handlers check and write before reading the
 * lists again. Qy_Comicolo feeds two grids and holds either the whole document's credits or,
 * during a reversal, one item's. The marks for posting are stored in ID_COL, while the item chosen
 * for reversal is held only in reversalMark_. source_ picks the tables and queries, so both kinds
 * of document share the handlers.
 */
#include "operations/installation/U_Lancol.h"

#include "ui_U_Lancol.h"

#include "operations/installation/U_Ctrcolo.h"

#include "shell/FormRegistry.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

namespace operations::installation {

using kit::ui::kSaveFailed;
using kit::ui::prompts;

namespace {

// Gives a grid its own model over a data set. Several grids may share one data set, as the two
// credit lists do, each with its own columns.
void lancolGrid(kit::ui::DbGrid* g, kit::db::DataSet* ds, const QVector<kit::db::GridColumn>& cols)
{
    auto* m = new kit::db::DataSetModel(ds, g);
    m->setColumns(cols);
    g->setDataSetModel(m);
}

// Titles are read as UTF-8 because they carry accents. Field names and formats are read as
// Latin-1, so they have to stay plain ASCII.
kit::db::GridColumn lcol(const char* field, const char* title, int width = 80, const char* format = "")
{
    return {QLatin1String(field), QString::fromUtf8(title), width, QLatin1String(format)};
}

// Paints the item list's cells by the installed quantity of their row.
class LancolItemDelegate : public QStyledItemDelegate {
public:
    LancolItemDelegate(kit::db::DataSet& items, QObject* parent) : QStyledItemDelegate(parent), items_(items) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A repaint can come while the list is closed or has fewer rows than the view knew. The
        // cell then keeps its default look instead of reading a row that is not there.
        if (!items_.isActive() || index.row() >= items_.recordCount())
            return;
        // The quantity is read by row number, not from the current record, so painting leaves the
        // cursor where the user put it.
        const std::optional<ItemCellColours> c =
            lancolItemColours(items_.fieldAt(index.row(), QStringLiteral("METRAGEM")).asDouble(), index.column(),
                              option->state & QStyle::State_Selected);
        if (!c)
            return;
        // The highlight colours are set as well, because a selected cell is painted with the
        // palette's highlight and would otherwise not show these colours.
        option->backgroundBrush = c->background;
        option->palette.setColor(QPalette::Text, c->text);
        option->palette.setColor(QPalette::Highlight, c->background);
        option->palette.setColor(QPalette::HighlightedText, c->text);
    }

private:
    // Not owned, and read at each repaint, so the colours follow a reload without being set again.
    kit::db::DataSet& items_;
};

}  // namespace

// Picks the colours of one cell, or none for the default look. The order of the tests matters:
// nothing installed comes first, then the selection, then the column. With 2,00 installed, column
// 0 stays plain while unselected, but turns blue with the rest of the row once selected.
std::optional<ItemCellColours> lancolItemColours(double metragem, int column, bool selected)
{
    if (metragem <= 0)
        return std::nullopt;
    if (selected)
        return ItemCellColours{QColor(0, 128, 255), Qt::white};
    // Column 0 shows the mark of ID_COL and stays plain, so that a marked row can be told from an
    // installed one.
    if (column == 0)
        return std::nullopt;
    return ItemCellColours{QColor(231, 207, 207), Qt::black};
}

TF_Lancol::TF_Lancol(QWidget* parent, const registers::Context& ctx) : TF_Lancol(parent, ctx, ItemSource::Order) {}

TF_Lancol::TF_Lancol(QWidget* parent, const registers::Context& ctx, ItemSource source)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Lancol>()),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database())),
      source_(source)
{
    // The five lists read through the window's transaction tr_, so it has to exist before them.
    // The marking handlers open a transaction of their own for each write.
    Qy_Movimento1 = new kit::db::DataSet(*tr_, this);
    Qy_Terc = new kit::db::DataSet(*tr_, this);
    Qy_Comicolo = new kit::db::DataSet(*tr_, this);
    Qy_Estcolo = new kit::db::DataSet(*tr_, this);
    Qy_Estorno = new kit::db::DataSet(*tr_, this);

    ui->setupUi(this);
    // The controls keep the names the handlers and the tests know them by.
    auto& u = *ui;
    Edit1 = u.Edit1;
    Label2 = u.Label2;
    EvDBGrid3D2 = u.EvDBGrid3D2;
    Edit2 = u.Edit2;
    EvDBGrid3D1 = u.EvDBGrid3D1;
    MaskEdit1 = u.MaskEdit1;
    RealEdit2 = u.RealEdit2;
    RealEdit1 = u.RealEdit1;
    RadioButton1 = u.RadioButton1;
    RadioButton2 = u.RadioButton2;
    RadioButton3 = u.RadioButton3;
    RadioButton4 = u.RadioButton4;
    LabelComplemento = u.LabelComplemento;
    DBLookupComboBox1 = u.DBLookupComboBox1;
    RealEdit4 = u.RealEdit4;
    RealEdit3 = u.RealEdit3;
    BitBtnAlterar = u.BitBtnAlterar;
    CheckBox1 = u.CheckBox1;
    BitBtn1 = u.BitBtn1;
    BitBtn2 = u.BitBtn2;
    BitBtn3 = u.BitBtn3;
    BitBtn4 = u.BitBtn4;
    BitBtn5 = u.BitBtn5;
    BitBtn6 = u.BitBtn6;
    BitBtn7 = u.BitBtn7;
    BitBtn8 = u.BitBtn8;
    BitBtn9 = u.BitBtn9;
    BitBtn10 = u.BitBtn10;
    BitBtn11 = u.BitBtn11;
    SpeedButton1 = u.SpeedButton1;
    SpeedButton2 = u.SpeedButton2;
    PanelEstorno = u.PanelEstorno;
    DBGridEstorno = u.DBGridEstorno;
    DBGridCreditos = u.DBGridCreditos;
    BitBtnConfirmaEstorno = u.BitBtnConfirmaEstorno;
    BitBtnCancelaEstorno = u.BitBtnCancelaEstorno;
    PanelEstornos = u.PanelEstornos;
    PanelColocacoes = u.PanelColocacoes;
    BitBtnCancelaEstornos = u.BitBtnCancelaEstornos;
    BitBtnCancelaColocacoes = u.BitBtnCancelaColocacoes;

    lancolGrid(EvDBGrid3D2, Qy_Movimento1,
               {lcol("ID_COL", "S", 25), lcol("N_VENDAS", "VENDA", 60), lcol("DATA", "DATA", 80, "dd/MM/yyyy"),
                lcol("DESCRICAO", "DESCRIÇÃO", 220), lcol("QTDE", "QTDE", 60, "#,##0.00"),
                lcol("METRAGEM", "QTDE_L", 60, "#,##0.00"), lcol("UM", "UN", 35),
                lcol("PR_CUSTO", "VL.COLOC.", 80, "#,##0.00"), lcol("MAODEOBRA", "VL.LANÇ", 80, "#,##0.00"),
                lcol("AMBIENTE", "AMBIENTE", 120), lcol("COPINS", "COMPL.", 80), lcol("DESCRICAO1", "SERVIÇO", 150)});
    // The grid is the delegate's parent because setItemDelegate does not take ownership.
    EvDBGrid3D2->setItemDelegate(new LancolItemDelegate(*Qy_Movimento1, EvDBGrid3D2));
    lancolGrid(EvDBGrid3D1, Qy_Terc,
               {lcol("CODIGO", "CÓDIGO", 60), lcol("NOME", "NOME", 200), lcol("CELULAR", "CELULAR", 100)});
    // "SEL" shows the item chosen for the reversal (kept on screen until the
    // reversal writes).
    Qy_Estorno->addCalcField(QStringLiteral("SEL"), [this](const kit::db::DataSet& ds, int row) {
        // Zero stands for no item chosen and is tested first, so no row shows a mark until one is
        // double-clicked.
        return QVariant(reversalMark_ != 0 && ds.fieldAt(row, QStringLiteral("I_VENDAS")).asInt() == reversalMark_
                            ? QStringLiteral("X")
                            : QString());
    });
    QVector<kit::db::GridColumn> reversalColumns{lcol("SEL", "SEL", 30),
                                                 lcol("N_VENDAS", "N_VENDAS", 60),
                                                 lcol("CODCLI", "CODCLI", 60),
                                                 lcol("DESCRICAO", "DESCRICAO", 220),
                                                 lcol("QTDE", "QTDE", 60, "#,##0.00"),
                                                 lcol("AMBIENTE", "AMBIENTE", 120),
                                                 lcol("COMPRIMENTO", "COMP", 60, "#,##0.000"),
                                                 lcol("LARGURA", "LARG", 60, "#,##0.000"),
                                                 lcol("QTDE_M2", "QTDE_M2", 60, "#,##0.000")};
    // By work order the reversal list tells the item's date after its O.S.
    if (source_ == ItemSource::WorkOrder)
        reversalColumns.insert(2, lcol("DATA", "DATA", 80, "dd/MM/yyyy"));
    lancolGrid(DBGridEstorno, Qy_Estorno, reversalColumns);
    lancolGrid(
        DBGridCreditos, Qy_Comicolo,
        {lcol("VENDA", "VENDA", 60), lcol("HISTORICO", "HISTORICO", 200), lcol("COPINS", "COMPL", 80),
         lcol("METRAGEM", "METRAGEM", 70, "#,##0.00"), lcol("CREDI", "CREDI", 80, "#,##0.00"),
         lcol("CODCOL", "CODCOL", 50), lcol("COLOCADOR", "COLOCADOR", 150), lcol("DATA", "DATA", 80, "dd/MM/yyyy")});
    // The order's reversal log and its credits, each on a panel of its own.
    lancolGrid(u.DBGridEstornos, Qy_Estcolo,
               {lcol("VENDA", "VENDA", 60), lcol("CLIENTE", "DESC. ESTORNO", 220), lcol("HISTORICO", "HISTORICO", 200),
                lcol("DATA", "DATA", 80, "dd/MM/yyyy"), lcol("METRAGEM", "METRAGEM", 70, "#,##0.00"),
                lcol("DEBIT", "DEBIT", 70, "#,##0.00"), lcol("CREDI", "CREDI", 70, "#,##0.00"),
                lcol("CODCOL", "CODCOL", 50), lcol("COLOCADOR", "COLOCADOR", 150)});
    // The second grid over Qy_Comicolo: it shows whatever openCredits or openCreditsOf loaded
    // last. While a reversal is open that is one item's credits, and CancelaExtornoClick brings
    // the whole document's back.
    lancolGrid(
        u.DBGridColocacoes, Qy_Comicolo,
        {lcol("VENDA", "VENDA", 60), lcol("CLIENTE", "AMBIENTE", 120), lcol("HISTORICO", "HISTORICO", 200),
         lcol("COPINS", "COMPL.", 80), lcol("DATA", "DATA", 80, "dd/MM/yyyy"), lcol("DEBIT", "DEBIT", 70, "#,##0.00"),
         lcol("CREDI", "CREDI", 70, "#,##0.00"), lcol("METRAGEM", "METRAGEM", 70, "#,##0.00"),
         lcol("CODCOL", "CODCOL", 50), lcol("COLOCADOR", "COLOCADOR", 150)});

    // Paired by position with the radio buttons in the loop below.
    const int pct[] = {25, 50, 75, 100};
    int k = 0;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        // Copied for the handler, since k has moved on by the time a button is pressed.
        const int p = pct[k++];
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this, p](bool on) {
            // The signal also comes from the button being switched off. Going from 25 to 50 sends
            // two, and only the one switched on may set the quantity.
            if (on)
                percentChosen(p);
        });
    }

    // The cursor of this list is the choice of installer: ConfirmaClick and LancarMarcadosClick
    // credit the row it stands on.
    Qy_Terc->setSql(QStringLiteral("Select * from TERCERIZADO where ATIVO IS NULL Order By Nome"));
    Qy_Terc->open();

    kit::ui::onExit(Edit1, this, &TF_Lancol::Edit1Exit);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, &TF_Lancol::Edit2Change);
    // An item is chosen by a click or a key in the list; loading an order or
    // marking an item moves the cursor without choosing (the date stays).
    // The item the user chooses (either button, a press and a release, a
    // letter, the keys) fills the boxes the confirm writes; any key let go
    // in the list, one that moves nothing too, chooses its item again.
    chosen_ = &kit::ui::followChosenRow(*EvDBGrid3D2, this, [this] { itemSelected(); });
    kit::ui::onEvent(EvDBGrid3D2, &kit::ui::DbGrid::keyReleased, this, [this] { itemSelected(); });
    kit::ui::onEvent(EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { itemDoubleClick(); });
    kit::ui::onExit(RealEdit2, this, &TF_Lancol::RealEdit2Exit);
    kit::ui::onClicked(BitBtn1, this, &TF_Lancol::ConfirmaClick);
    kit::ui::onClicked(BitBtn2, this, &TF_Lancol::ExtornoClick);
    kit::ui::onClicked(BitBtn3, this, &TF_Lancol::printControl);
    // The comments of the order (or O.S.) and of the current item; by work
    // order the same forms go by the names TF_Coloca3 and TF_Coloca4.
    const bool byOs = source_ == ItemSource::WorkOrder;
    const QString general = byOs ? QStringLiteral("TF_Coloca3") : QStringLiteral("TF_Coloca1");
    const QString itemNotes = byOs ? QStringLiteral("TF_Coloca4") : QStringLiteral("TF_Coloca2");
    // The form's name is captured by value because the handler runs long after the constructor's
    // locals are gone. The buttons are looked at again afterwards, as the form may have changed
    // the comments.
    kit::ui::onClicked(BitBtn4, this, [this, general] {
        shell::openForm(general, this);
        refreshCommentButtons();
    });
    kit::ui::onClicked(BitBtn5, this, [this, itemNotes] {
        shell::openForm(itemNotes, this);
        refreshCommentButtons();
    });
    // These two open the same forms as BitBtn4 and BitBtn5, but refreshCommentButtons shows them
    // only where comments exist.
    kit::ui::onClicked(SpeedButton1, this, [this, general] { shell::openForm(general, this); });
    kit::ui::onClicked(SpeedButton2, this, [this, itemNotes] { shell::openForm(itemNotes, this); });
    kit::ui::onClicked(BitBtn6, this, &TF_Lancol::LancarMarcadosClick);
    kit::ui::onClicked(BitBtn7, this, [this] { MarcarTodosClick(true); });
    kit::ui::onClicked(BitBtn8, this, [this] { MarcarTodosClick(false); });
    // The panels are only shown and hidden. Their lists are filled by openReversalLog and
    // openCredits, so opening a panel runs no query.
    kit::ui::onClicked(BitBtn9, this, [this] { PanelEstornos->show(); });
    kit::ui::onClicked(BitBtn10, this, [this] { PanelColocacoes->show(); });
    kit::ui::onClicked(BitBtnCancelaEstornos, this, [this] { PanelEstornos->hide(); });
    kit::ui::onClicked(BitBtnCancelaColocacoes, this, [this] { PanelColocacoes->hide(); });
    kit::ui::onClicked(BitBtn11, this, [this] { close(); });
    kit::ui::onClicked(BitBtnAlterar, this, &TF_Lancol::AlterarClick);
    kit::ui::onClicked(BitBtnConfirmaEstorno, this, &TF_Lancol::ConfirmaExtornoClick);
    kit::ui::onClicked(BitBtnCancelaEstorno, this, &TF_Lancol::CancelaExtornoClick);
    // Moving through the reversal list brings in the credits of the item reached, so the credit
    // list beside it belongs to the current row. An empty list has no item to read.
    kit::ui::onEvent(Qy_Estorno, &kit::db::DataSet::scrolled, this, [this] {
        if (!Qy_Estorno->isEmpty())
            openCreditsOf(Qy_Estorno->field(QStringLiteral("I_VENDAS")).asInt(),
                          Qy_Estorno->field(QStringLiteral("DESCRICAO")).asString());
    });
    kit::ui::onEvent(DBGridEstorno, &QAbstractItemView::doubleClicked, this, [this] { reversalItemDoubleClick(); });
    DBLookupComboBox1->installEventFilter(this);
    kit::ui::installEnterNavigation(this);
}

// Defined here, where the ui type is complete, as unique_ptr needs it to delete the object.
TF_Lancol::~TF_Lancol() = default;

// Runs at each edit by the user and lists the names that contain the text, whatever its case. The
// list's first match becomes the installer an entry would credit, unless another row is chosen.
void TF_Lancol::Edit2Change(const QString& text)
{
    Qy_Terc->close();
    Qy_Terc->setSql(QStringLiteral("SELECT * FROM TERCERIZADO WHERE UPPER(NOME) LIKE :N Order By Nome"));
    // Typing "sil" binds "%SIL%". An emptied box binds "%%", which matches every name that is not
    // null.
    Qy_Terc->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Qy_Terc->open();
    if (Qy_Terc->isEmpty())
        prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

// Leaving an empty box keeps the order shown. Leaving it with the same number reads the order
// again but keeps its marks, because loadOrder clears them only when the number changes.
void TF_Lancol::Edit1Exit()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    // A number that is no number stops with the conversion message.
    loadOrder(kit::text::strToInt(text));
}

// Fills the log and ties its button to it. loadOrder calls this before it knows whether the order
// exists, so the button does not stay from the order before.
void TF_Lancol::openReversalLog(int venda)
{
    Qy_Estcolo->close();
    Qy_Estcolo->setSql(QStringLiteral("select * from ESTCOLO where VENDA = :v order by CODIGO"));
    Qy_Estcolo->bind(QStringLiteral("v"), venda);
    Qy_Estcolo->open();
    BitBtn9->setVisible(!Qy_Estcolo->isEmpty());
}

void TF_Lancol::showComplements(int order)
{
    kit::db::Transaction tr(ctx_.database());
    kit::db::Query comp(tr, QStringLiteral("select DESCRI from CPINST where PEDIDO = :p order by DESCRI"));
    comp.bind(QStringLiteral("p"), order);
    QStringList complements;
    for (comp.open(); !comp.eof(); comp.next())
        complements << comp.field(QStringLiteral("DESCRI")).asString();
    // The list holds this order's complements only, none chosen: an order
    // without any must not credit the complement chosen on the order before.
    // Once shown, the list stays on screen while the window is open.
    DBLookupComboBox1->clear();
    DBLookupComboBox1->addItems(complements);
    // Qt makes the first entry current when items are added to an empty box, so the choice has to
    // be cleared after the filling, not before.
    DBLookupComboBox1->setCurrentIndex(-1);
    // Being visible also counts in ConfirmaClick, which takes a complement only from a box on
    // screen.
    if (!complements.isEmpty()) {
        LabelComplemento->show();
        DBLookupComboBox1->show();
    }
}

// Loads the credits of the whole document, replacing the single item's credits that openCreditsOf
// may have left in the same data set.
void TF_Lancol::openCredits(int order)
{
    Qy_Comicolo->close();
    Qy_Comicolo->setSql(documentCreditsSql(source_));
    Qy_Comicolo->bind(QStringLiteral("v"), order);
    Qy_Comicolo->open();
    BitBtn10->setVisible(!Qy_Comicolo->isEmpty());
}

void TF_Lancol::loadOrder(int order)
{
    // This has to come while order_ still holds the old number, since clearMarks works on order_.
    // Going from 100 to 200 clears the marks of 100; reading 100 again keeps them.
    if (order != order_) {
        clearMarks();
        closeReversal();
    }
    kit::db::Transaction tr(ctx_.database());
    kit::db::Query head(tr, QStringLiteral("select NOMCLI from MOVIMENTO where CODIGO = :c and TIPO = '2'"));
    head.bind(QStringLiteral("c"), order);
    head.open();
    openReversalLog(order);
    showComplements(order);
    if (head.eof()) {
        // Another number clears the order shown before.
        order_ = 0;
        // With order_ at 0 the marking and posting of marked items return at once, and with the
        // list closed currentItem gives nothing, so no handler writes to the order before.
        Qy_Movimento1->close();
        clearOrderShown();
        prompts().information(kNoInstallation);
        return;
    }
    const QString client = head.field(QStringLiteral("NOMCLI")).asString();
    // Set before the reads below, because reloadItems binds order_ and not a parameter.
    order_ = order;
    openCredits(order);
    reloadItems(0);
    showOrderItems(client, true);
}

// Last step of a load: turns the window on for the items read, or back to its empty state.
// tellWhenEmpty lets a caller leave out the message.
void TF_Lancol::showOrderItems(const QString& client, bool tellWhenEmpty)
{
    if (Qy_Movimento1->isEmpty()) {
        clearOrderShown();
        if (tellWhenEmpty)
            prompts().information(kNoInstallation);
        return;
    }
    EvDBGrid3D2->setFocus();
    Label2->setText(client);
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
    BitBtnAlterar->setEnabled(true);
    // The date is left alone on a load. It is itemSelected, on a choice by the user, that puts
    // today's date in and opens the box.
    fillFromItem(false);
}

void TF_Lancol::clearOrderShown()
{
    // Nothing of the order (or O.S.) before stays on screen, and nothing
    // acts on it: the boxes and buttons are as the window opens.
    if (item_.active())
        item_.end();
    Label2->clear();
    MaskEdit1->setDate({});
    MaskEdit1->setEnabled(false);
    for (kit::ui::RealEdit* box : {RealEdit1, RealEdit2, RealEdit3, RealEdit4})
        box->setValue(0);
    kit::ui::clearChoice(*ui->percentGroup);
    // These act on the loaded item; showOrderItems enables them again with the next order that has
    // items.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtnAlterar})
        b->setEnabled(false);
}

// Reads the items of order_ again and puts the cursor back on keepItem. With 0 there is no item to
// look for, and the cursor stays where the opening leaves it. The table name comes from itemTable
// because a name cannot be a bound parameter.
void TF_Lancol::reloadItems(int keepItem)
{
    Qy_Movimento1->close();
    Qy_Movimento1->setSql(QStringLiteral("select * from ") + itemTable(source_) +
                          QStringLiteral(" where N_VENDAS = :n and TIPO_ITEM = '4' order by I_VENDAS"));
    Qy_Movimento1->bind(QStringLiteral("n"), order_);
    Qy_Movimento1->open();
    // ConfirmaClick works out its next row from the record count, so the whole list is fetched
    // first.
    Qy_Movimento1->fetchAll();
    if (keepItem)
        Qy_Movimento1->locate(QStringLiteral("I_VENDAS"), keepItem);
}

// Gives the item the boxes show, read from the database and not from the list, or nothing when no
// items are loaded. The handlers that compute or write start from it, so they work on current
// figures.
std::optional<InstallItem> TF_Lancol::currentItem() const
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return std::nullopt;
    // Once the boxes show an item, that item is the one written.
    const int key = item_.active() ? item_.key().toInt() : Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
    // A new transaction sees what other seats have committed since the list was read.
    kit::db::Transaction tr(ctx_.database());
    return readItem(tr, key, source_);
}

// The key under the list's cursor, which may differ from the item held in item_. Its 0 for an
// empty list is what reloadItems takes as no item to keep.
int TF_Lancol::currentItemKey() const
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return 0;
    return Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
}

// Makes the row under the cursor the item being worked on and shows its figures. item_ is moved
// before currentItem is called, because currentItem reads the key held there; the other way round
// the boxes would show the item before.
void TF_Lancol::fillFromItem(bool withDate)
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    const QVariant key = Qy_Movimento1->value(QStringLiteral("I_VENDAS"));
    if (item_.active())
        item_.retarget(key);
    else
        item_.begin(key);
    const std::optional<InstallItem> it = currentItem();
    if (!it)
        return;
    // Each choice puts today's date back, replacing one typed for another item. Loads and
    // corrections pass false and leave the date as it is.
    if (withDate) {
        MaskEdit1->setDate(QDate::currentDate());
        MaskEdit1->setEnabled(true);
    }
    // "METRAGEM" shows the item's whole remaining quantity: no share of it
    // is chosen any more (a load, "Alterar", a reversal, a new item).
    kit::ui::clearChoice(*ui->percentGroup);
    RealEdit1->setMoney(it->remainingValue());
    RealEdit2->setEnabled(true);
    RealEdit2->setMoney(it->remainingQuantity());
    // "Vlr." and "Qtde" always show the current item, so "Alterar" corrects
    // the item on screen.
    RealEdit3->setMoney(it->prCusto);
    RealEdit4->setMoney(it->qtde);
}

// Runs when the user chooses an item and after ConfirmaClick moves to the next one. It sets the
// buttons for that item, fills the boxes with today's date, and looks for comments.
void TF_Lancol::itemSelected()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    BitBtn1->setEnabled(true);
    // An item with a credit can be reversed, one of 0,00 that installed a
    // quantity ("Lançar Marcados" on an item of no value yet) included.
    BitBtn2->setEnabled(Qy_Movimento1->field(QStringLiteral("MAODEOBRA")).asDouble() != 0 ||
                        Qy_Movimento1->field(QStringLiteral("METRAGEM")).asDouble() != 0);
    fillFromItem(true);
    refreshCommentButtons();
}

void TF_Lancol::refreshCommentButtons()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    kit::db::Transaction tr(ctx_.database());
    SpeedButton1->setVisible(
        kit::db::scalar(tr, QStringLiteral("select count(*) from AC_COLOCA where PEDIDO = :p"),
                        {{QStringLiteral("p"), Qy_Movimento1->field(QStringLiteral("N_VENDAS")).value()}})
            .toInt() > 0);
    // PEDIDO is matched with the item's key here, while the query above matches a column of the
    // same name with the order's number.
    SpeedButton2->setVisible(
        kit::db::scalar(tr, QStringLiteral("select count(*) from OS_COMC where PEDIDO = :p"),
                        {{QStringLiteral("p"), Qy_Movimento1->field(QStringLiteral("I_VENDAS")).value()}})
            .toInt() > 0);
}

// Shows the value for the quantity typed, through the same entryValue that ConfirmaClick uses.
// Nothing is written.
void TF_Lancol::RealEdit2Exit()
{
    const std::optional<InstallItem> it = currentItem();
    if (it)
        RealEdit1->setMoney(it->entryValue(RealEdit2->money()));
}

// Turns the chosen share of the remaining quantity into an entry. With 10,25 remaining, 25 per
// cent is 2,5625 and the box gets 2,56. The value is then computed from the box, so it matches the
// rounded quantity.
void TF_Lancol::percentChosen(int p)
{
    const std::optional<InstallItem> it = currentItem();
    if (!it)
        return;
    RealEdit2->setMoney(it->remainingQuantity().percent(p, kit::text::kCents));
    RealEdit1->setMoney(it->entryValue(RealEdit2->money()));
}

// Posts one credit for the item in the boxes. Quantity, installer and date are checked before the
// question, so the user is asked only about an entry that passed them; postEntry can still refuse
// it.
void TF_Lancol::ConfirmaClick()
{
    const std::optional<InstallItem> it = currentItem();
    if (!it)
        return;
    // "VALOR" is the quantity's, whether or not "METRAGEM" was left since it
    // was typed: the question is asked over what the entry credits.
    const Money quantity = RealEdit2->money();
    RealEdit1->setMoney(it->entryValue(quantity));
    const QString refusal = checkEntry(*it, quantity);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    if (Qy_Terc->isEmpty()) {
        prompts().information(QStringLiteral("Nenhum colocador selecionado."));
        return;
    }
    // The text is parsed, not the box's date, so that a wrong entry can be told back as it was
    // typed.
    const std::optional<QDate> date = kit::text::parseDate(MaskEdit1->text());
    if (!date || !date->isValid()) {
        prompts().error(kit::text::notADate(MaskEdit1->text()));
        return;
    }
    if (!prompts().confirm(QStringLiteral("Confirma a gravação?")))
        return;
    Entry e;
    e.iVendas = it->iVendas;
    e.date = *date;
    e.quantity = quantity;
    e.installer = {Qy_Terc->field(QStringLiteral("CODIGO")).asInt(), Qy_Terc->field(QStringLiteral("NOME")).asString()};
    // The box stays hidden until an order with complements has been loaded, and an empty text is
    // then passed. A visible box with nothing chosen gives an empty text too.
    e.complement = DBLookupComboBox1->isVisible() ? DBLookupComboBox1->currentText() : QString();
    e.source = source_;
    try {
        // There are two ways to fail: a write that did not go through gives false, and a broken
        // rule throws EntryRefused with its own text. Both return before the reload, so what was
        // typed stays for another try.
        if (!kit::ui::writeOrTell([&] { postEntry(ctx_.database(), ctx_, e); }, kSaveFailed))
            return;
    } catch (const EntryRefused& r) {
        prompts().information(r.text());
        return;
    }
    // Kept before the reload, which loses the cursor's place.
    const int row = Qy_Movimento1->recNo();
    reloadItems(0);
    Qy_Comicolo->refresh();
    // Shown without a look at the list, as a credit was just posted.
    BitBtn10->setVisible(true);
    // Goes on to the next item and stops at the last. With five items, row 1 leads to row 2, while
    // row 4 gives min(5, 4) and stays at 4.
    Qy_Movimento1->moveTo(std::min(row + 1, Qy_Movimento1->recordCount() - 1));
    // A move made by code does not count as a choice, so the boxes are filled by hand here.
    itemSelected();
    // The entry just posted may be reversed at once, whichever item is now
    // current.
    BitBtn2->setEnabled(true);
}

// Credits the marked items to the current installer in one call, after one question. The boxes for
// quantity, value and date are not used.
void TF_Lancol::LancarMarcadosClick()
{
    if (!order_ || Qy_Terc->isEmpty())
        return;
    const Installer inst{Qy_Terc->field(QStringLiteral("CODIGO")).asInt(),
                         Qy_Terc->field(QStringLiteral("NOME")).asString()};
    if (!prompts().confirm(QStringLiteral("Confirma o lançamento de todas as instalações para ") + inst.name +
                           QStringLiteral("?")))
        return;
    // What this seat's list shows marked is what it credits.
    QList<int> shown;
    // Walks the rows by number, leaving the cursor on the user's item, which the reload after a
    // failed write returns to.
    for (int row = 0; Qy_Movimento1->hasRow(row); ++row)
        if (Qy_Movimento1->fieldAt(row, QStringLiteral("ID_COL")).asString() == QLatin1String("X"))
            shown << Qy_Movimento1->fieldAt(row, QStringLiteral("I_VENDAS")).asInt();
    try {
        if (!kit::ui::writeOrTell([&] { postMarked(ctx_.database(), ctx_, order_, shown, inst, source_); },
                                  kSaveFailed)) {
            // The marks stored now are shown, for the user to mark again.
            reloadItems(currentItemKey());
            return;
        }
    } catch (const EntryRefused& r) {
        prompts().information(r.text());
        return;
    }
    // The list read again stands on its first item, and the boxes show it:
    // never the figures of the item chosen before over another.
    chosen_->moveByCode([this] {
        reloadItems(0);
        Qy_Comicolo->refresh();
        Qy_Movimento1->first();
    });
}

void TF_Lancol::itemDoubleClick()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    const int item = Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
    // The new mark is the opposite of the one on screen, so a double click does what the user sees
    // even if another seat changed the stored mark.
    const bool marked = Qy_Movimento1->field(QStringLiteral("ID_COL")).asString() == QLatin1String("X");
    kit::db::Transaction tr(ctx_.database());
    // An item another seat deleted meanwhile is refused, not reported marked.
    const bool written = kit::ui::writeOrTell(tr, [&] {
        kit::db::updateOne(
            tr, QStringLiteral("update ") + itemTable(source_) + QStringLiteral(" set ID_COL = :m where I_VENDAS = :i"),
            {{QStringLiteral("m"), marked ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QStringLiteral("X"))},
             {QStringLiteral("i"), item}});
    });
    if (written)
        reloadItems(item);
}

// Marks or unmarks all installation items of the document in one statement. It uses execute where
// itemDoubleClick uses updateOne, because the number of rows varies with the order.
void TF_Lancol::MarcarTodosClick(bool mark)
{
    if (!order_)
        return;
    kit::db::Transaction tr(ctx_.database());
    const bool written = kit::ui::writeOrTell(tr, [&] {
        kit::db::execute(
            tr,
            QStringLiteral("update ") + itemTable(source_) +
                QStringLiteral(" set ID_COL = :m where N_VENDAS = :o and TIPO_ITEM = '4'"),
            {{QStringLiteral("m"), mark ? QVariant(QStringLiteral("X")) : QVariant(QMetaType(QMetaType::QString))},
             {QStringLiteral("o"), order_}});
    });
    if (!written)
        return;
    // The cursor goes back to the item it was on, so the list does not jump to the top.
    reloadItems(Qy_Movimento1->isEmpty() ? 0 : Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt());
}

// Narrows Qy_Comicolo to one item and looks for the credit whose HISTORICO equals its description.
// The cursor matters, as ConfirmaExtornoClick reverses the credit it stands on and asks first when
// the two texts differ.
void TF_Lancol::openCreditsOf(int iVendas, const QString& descricao)
{
    Qy_Comicolo->close();
    Qy_Comicolo->setSql(itemCreditsSql(source_));
    Qy_Comicolo->bind(QStringLiteral("i"), iVendas);
    Qy_Comicolo->open();
    Qy_Comicolo->locate(QStringLiteral("HISTORICO"), descricao);
}

// Opens the reversal panel for the loaded order. A master user needs no grant; others need 170.
// The panel is shown only once there is an item with a credit to list, so the steps below can end
// with nothing on screen.
void TF_Lancol::ExtornoClick()
{
    if (!ctx_.master && !ctx_.granted(170)) {
        prompts().information(kNotAuthorised);
        return;
    }
    // A choice left from an earlier opening must not show up in the new list.
    reversalMark_ = 0;
    Qy_Estorno->close();
    // The items holding a credit of this window, one of 0,00 that installed
    // a quantity included (its reversal gives the quantity back).
    Qy_Estorno->setSql(creditedItemsSql(source_));
    Qy_Estorno->bind(QStringLiteral("n"), order_);
    Qy_Estorno->open();
    if (Qy_Estorno->isEmpty())
        return;
    openCreditsOf(Qy_Estorno->field(QStringLiteral("I_VENDAS")).asInt(),
                  Qy_Estorno->field(QStringLiteral("DESCRICAO")).asString());
    if (Qy_Comicolo->isEmpty())
        return;
    DBGridEstorno->show();
    BitBtnConfirmaEstorno->show();
    PanelEstorno->show();
}

void TF_Lancol::reversalItemDoubleClick()
{
    // The item chosen for the reversal is kept on screen: nothing is written
    // until the reversal itself.
    if (Qy_Estorno->isEmpty())
        return;
    const int item = Qy_Estorno->field(QStringLiteral("I_VENDAS")).asInt();
    // At most one item is chosen. With item 7 chosen, a double click on 7 clears it, while one on
    // 9 goes back to 7 and asks for it to be unmarked first.
    if (reversalMark_ == item)
        reversalMark_ = 0;
    else if (reversalMark_ != 0) {
        Qy_Estorno->locate(QStringLiteral("I_VENDAS"), reversalMark_);
        prompts().information(QStringLiteral("Desmarque a opão Marcada"));
    } else
        reversalMark_ = item;
    // SEL is calculated from reversalMark_, so a repaint shows the change without another query.
    DBGridEstorno->viewport()->update();
}

bool TF_Lancol::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == DBLookupComboBox1 && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Opening the box's own list and switching to another window also take the focus away, but
        // the user has not left the box, so the check waits.
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            kit::ui::guarded([this] { DBLookupComboBox1Exit(); });
    }
    return QDialog::eventFilter(watched, e);
}

// Warns when the chosen complement was already used on the item. It is only a warning: the choice
// stays and the entry can still be confirmed.
void TF_Lancol::DBLookupComboBox1Exit()
{
    const QString chosen = DBLookupComboBox1->currentText();
    if (chosen.isEmpty() || Qy_Movimento1->isEmpty())
        return;
    // The item the entry credits: the one the boxes show.
    const int item = item_.active() ? item_.key().toInt() : Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
    if (complementUsed(*tr_, item, chosen, source_))
        prompts().warning(kComplementoUtilizado);
}

// Reverses the credit under the cursor of the credit list. The chosen item must also be the
// current row of the reversal list, so the credits on screen are that item's and not those of a
// row passed over later.
void TF_Lancol::ConfirmaExtornoClick()
{
    if (Qy_Estorno->isEmpty() || reversalMark_ == 0 ||
        Qy_Estorno->field(QStringLiteral("I_VENDAS")).asInt() != reversalMark_ || Qy_Comicolo->isEmpty()) {
        prompts().information(kNoCreditChosen);
        return;
    }
    // The entry shown when asked is the one reversed, and only a credit of
    // the item chosen.
    if (Qy_Comicolo->field(QStringLiteral("I_VENDA")).asInt() != reversalMark_) {
        prompts().information(kNoCreditChosen);
        return;
    }
    // Taken before any question, so the reversal uses the credit that was shown even if the list
    // moves meanwhile.
    const int credit = Qy_Comicolo->field(QStringLiteral("CODIGO")).asInt();
    // Stays false when the write fails, when the reversal is refused and when the question keeps
    // it from running, so one test below covers these cases.
    bool reversed = false;
    const auto reverse = [&] {
        try {
            reversed = kit::ui::writeOrTell(
                [&] { reverseCredit(ctx_.database(), ctx_, credit, source_, reversalMark_); }, kSaveFailed);
        } catch (const EntryRefused& r) {
            prompts().information(r.text());
        }
    };
    // A credit whose text differs from the item's description is still reversed, but only after
    // the user agrees.
    if (Qy_Comicolo->field(QStringLiteral("HISTORICO")).asString() !=
        Qy_Estorno->field(QStringLiteral("DESCRICAO")).asString())
        kit::ui::actOnAskedRow(
            kit::ui::AskedRow(*Qy_Comicolo, {QStringLiteral("CODIGO")}, {credit}),
            QStringLiteral("Não Confere o Item do Pedido com o Item do Estorno, VAI FAZER ASSIM MESMO?"),
            [&](const kit::ui::AskedRow&) { reverse(); });
    else
        reverse();
    if (!reversed)
        return;
    prompts().information(kReversed);
    // With the date emptied, the next entry starts from a new choice of item, which puts today's
    // date back.
    MaskEdit1->setDate({});
    RealEdit1->setValue(0);
    CancelaExtornoClick();
    reloadAfterReversal();
}

void TF_Lancol::CancelaExtornoClick()
{
    // The reversal's choice lives on screen only (reversalMark_): the marks
    // stored in the items are the ones "Lançar Marcados" posts, shown in the
    // list, and closing the panel leaves them as they are.
    closeReversal();
    // The credit list holds one item's credits during a reversal, so the whole document's are
    // loaded again.
    if (order_)
        openCredits(order_);
}

// Drops the choice together with the list. loadOrder calls this when the number changes, so an
// item chosen on one order cannot be confirmed on the next.
void TF_Lancol::closeReversal()
{
    reversalMark_ = 0;
    Qy_Estorno->close();
    PanelEstorno->hide();
}

// Stores the unit value and the contracted quantity from the boxes, both in one call even if only
// one was changed.
void TF_Lancol::AlterarClick()
{
    const std::optional<InstallItem> it = currentItem();
    if (!it)
        return;
    try {
        const auto alter = [&] {
            alterItem(ctx_.database(), ctx_, it->iVendas, RealEdit3->money(), RealEdit4->money(), source_);
        };
        if (!kit::ui::writeOrTell(alter, kSaveFailed))
            return;
    } catch (const EntryRefused& r) {
        prompts().information(r.text());
        return;
    }
    // The list is read again on the same item before the boxes are filled, because fillFromItem
    // takes its key from the list's cursor. The date typed so far is kept.
    reloadItems(it->iVendas);
    fillFromItem(false);
}

// Removes the marks of order_ from the database, so it has to run before order_ changes. Rows
// without a mark are left out of the update. It does not go through writeOrTell, and commits by
// itself.
void TF_Lancol::clearMarks()
{
    if (!order_)
        return;
    kit::db::Transaction tr(ctx_.database());
    kit::db::execute(tr,
                     QStringLiteral("update ") + itemTable(source_) +
                         QStringLiteral(" set ID_COL = null where N_VENDAS = :o and ID_COL is not null"),
                     {{QStringLiteral("o"), order_}});
    tr.commit();
}

// Prints the items as the list holds them, together with the OBRA read from the head table of the
// document's kind.
void TF_Lancol::printControl()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty()) {
        prompts().information(QStringLiteral("Não possui dados para serem impressos..."));
        return;
    }
    kit::db::Transaction tr(ctx_.database());
    const QString headTable =
        source_ == ItemSource::WorkOrder ? QStringLiteral("MOVENTREGA") : QStringLiteral("MOVIMENTO");
    const QString obra =
        kit::db::scalar(tr, QStringLiteral("select OBRA from ") + headTable + QStringLiteral(" where CODIGO = :c"),
                        {{QStringLiteral("c"), order_}})
            .toString();
    // TF_Ctrcolo for an order's items, TF_Ctrcolo1 for a service order's.
    TF_Ctrcolo layout(kit::report::rowsOf(*Qy_Movimento1), obra, ctx_.companyName, CheckBox1->isChecked(), source_);
    // The layout is a local, so the preview has to be done with it before this returns.
    kit::report::preview(layout, this);
}

// The marks last no longer than the window: they are cleared here as on a change of order, so the
// next opening does not find them set.
void TF_Lancol::closeEvent(QCloseEvent* e)
{
    kit::ui::guarded([this] { clearMarks(); });
    QDialog::closeEvent(e);
}

}  // namespace operations::installation
