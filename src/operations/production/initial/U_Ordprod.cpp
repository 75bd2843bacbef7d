/*
 * Turns the items of a sales order into production orders and follows those through forecast,
 * production, printing and delivery. Control runs down a chain: loading the sales orders ends in
 * orderChanged, which reads the items, which resets the pick boxes; the panel of production orders
 * and the list panel have chains of the same shape. The six datasets read through one shared
 * transaction, while writes are made by rule functions given the database and wrapped in
 * written(), after which the datasets concerned are read again. Zero stands for "no current row"
 * in the codes passed between methods. The panel works on the order remembered in panelOrder_, and
 * the list on the query remembered in listSql_ and listParams_.
 */
#include "operations/production/initial/U_Ordprod.h"

#include "sales/load/SoldKind.h"

#include "ui_U_Ordprod.h"

#include "operations/installation/scheduling/U_Agencol.h"
#include "operations/production/FormBits.h"
#include "operations/production/initial/FormHelpers.h"
#include "operations/production/initial/InitialModelPrints.h"
#include "operations/production/initial/U_Improd.h"
#include "operations/serviceorders/OsFormBits.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace operations::production {

using forms::col;
using forms::dayStart;
using forms::likeText;
using forms::typedDate;
using kit::ui::prompts;

// Builds the window in an order that matters: the widgets exist only after setupUi, the grids need
// their datasets, and the starting states are set before the handlers are connected. The first
// load comes last, when everything orderChanged touches is in place.
TF_Ordprod::TF_Ordprod(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Ordprod>()),
      ctx_(ctx),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    RadioButton4 = ui->RadioButton4;
    RadioButton5 = ui->RadioButton5;
    RadioButton6 = ui->RadioButton6;
    RadioButton7 = ui->RadioButton7;
    RadioButton8 = ui->RadioButton8;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    MaskEdit3 = ui->MaskEdit3;
    MaskEdit4 = ui->MaskEdit4;
    MaskEdit5 = ui->MaskEdit5;
    MaskEdit6 = ui->MaskEdit6;
    MaskEdit7 = ui->MaskEdit7;
    RealEdit1 = ui->RealEdit1;
    RealEdit2 = ui->RealEdit2;
    RealEdit3 = ui->RealEdit3;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    DBGrid2 = ui->DBGrid2;
    EvDBGrid3D2 = ui->EvDBGrid3D2;
    DBGrid1 = ui->DBGrid1;
    EvDBGrid3D3 = ui->EvDBGrid3D3;
    DBGrid3 = ui->DBGrid3;
    Label5 = ui->Label5;
    Label6 = ui->Label6;
    Label7 = ui->Label7;
    Label8 = ui->Label8;
    Label9 = ui->Label9;
    Label10 = ui->Label10;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    BitBtn5 = ui->BitBtn5;
    BitBtn6 = ui->BitBtn6;
    BitBtn7 = ui->BitBtn7;
    BitBtn8 = ui->BitBtn8;
    BitBtn9 = ui->BitBtn9;
    BitBtn10 = ui->BitBtn10;
    BitBtn11 = ui->BitBtn11;
    BitBtn12 = ui->BitBtn12;
    BitBtn16 = ui->BitBtn16;
    BitBtn17 = ui->BitBtn17;
    DBLookupComboBox3 = ui->DBLookupComboBox3;
    CheckBox2 = ui->CheckBox2;
    Panel1 = ui->Panel1;
    Panel2 = ui->Panel2;
    Panel3 = ui->Panel3;

    // Every dataset made here reads through tr_ and has the dialog as its parent.
    auto ds = [this] { return new kit::db::DataSet(*tr_, this); };
    Qy_Movimento = ds();
    Qy_Movimento1 = ds();
    Qy_Movpro = ds();
    Qy_Movpro1 = ds();
    Qy_Lista = ds();
    Qy_Lista1 = ds();
    bits::showIn(EvDBGrid3D1, Qy_Movimento,
                 {col("CODIGO", "NÚMERO", 70), col("NOMCLI", "CLIENTE", 300), col("DATA", "DATA", 80, "dd/MM/yyyy"),
                  col("VENDEDOR", "VENDEDOR", 150), col("VALOR", "VALOR", 90, "#,##0.00")});
    bits::showIn(DBGrid2, Qy_Movimento1,
                 {col("OS", "OS", 30), col("COD_PRODUTO", "CÓDIGO", 70), col("DESCRICAO", "DESCRIÇÃO", 260),
                  col("QTDE", "QTDE", 55, "#,##0.00"), col("COMPRIMENTO", "COMP.", 55, "#,##0.00"),
                  col("LARGURA", "LARG.", 55, "#,##0.00"), col("QTDE_M2", "M2", 60, "#,##0.00"),
                  col("QTDE_E", "QTDE_L", 55, "#,##0.00"), col("COMPRIMENTO_E", "COMP_L", 55, "#,##0.00"),
                  col("LARGURA_E", "LARG. L", 55, "#,##0.00"), col("QTDE_M2_E", "M2 LAN", 60, "#,##0.00"),
                  col("AMBIENTE", "AMBIENTE", 120)});
    // These columns serve both the production orders of one sales order and the list panel; the
    // list puts the sales order's number in front, so each row tells which order it belongs to.
    const QList<kit::db::GridColumn> heads{col("SEQUENCIA", "SEQ", 40), col("DESCRICAO", "DESCRIÇÃO", 260),
                                           col("DATA", "DATA", 80, "dd/MM/yyyy"),
                                           col("DATA_PRODUCAO", "DT. PRODUÇÃO", 90, "dd/MM/yyyy"),
                                           col("DATA_PREVISAO", "DATA_PREVISAO", 90, "dd/MM/yyyy")};
    const QList<kit::db::GridColumn> lines{col("QTDE", "QTDE", 55, "#,##0.00"), col("DESCRICAO", "DESCRIÇÃO", 300),
                                           col("COMPRIMENTO", "COMPRIMENTO", 80, "########,0.00"),
                                           col("LARGURA", "LARGURA", 80, "########,0.00"),
                                           col("M2_LANC", "M2_LANC", 80, "########,0.00")};
    bits::showIn(EvDBGrid3D2, Qy_Movpro, heads);
    bits::showIn(DBGrid1, Qy_Movpro1, lines);
    QList<kit::db::GridColumn> listHeads = heads;
    listHeads.prepend(col("N_VENDA", "PEDIDO", 60));
    bits::showIn(EvDBGrid3D3, Qy_Lista, listHeads);
    bits::showIn(DBGrid3, Qy_Lista1, lines);

    for (kit::ui::RealEdit* e : {RealEdit1, RealEdit2, RealEdit3})
        e->setDecimals(2);
    // GerarClick dates new production orders with this edit. It is filled here, nothing else in
    // the class sets it, and being read-only it can't be typed over.
    MaskEdit3->setDate(QDate::currentDate());
    MaskEdit3->setReadOnly(true);
    // Read-only because productionOrderChanged fills it, with the stored production date or with
    // today, and EnviarProducaoClick sends what it shows.
    MaskEdit4->setReadOnly(true);
    MaskEdit6->setEnabled(false);
    MaskEdit7->setEnabled(false);
    // The toggled handlers are connected further down, so this check does not run them; the edits
    // of the other two searches are therefore disabled by hand here.
    RadioButton1->setChecked(true);
    Edit2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    MaskEdit2->setEnabled(false);
    Panel2->hide();
    Panel3->hide();

    {
        // The combo offers these names as plain text, and its text is what GravarClick stores.
        // They are read once, so a name added to the table while the window is open is not
        // offered.
        kit::db::Query m(*tr_, QStringLiteral("Select * from Funcionarios where setor = '6' Order By Nome"));
        for (m.open(); !m.eof(); m.next())
            DBLookupComboBox3->addItem(m.field(QStringLiteral("NOME")).asString());
    }

    // The search choice enables its own edits.
    auto choose = [this] {
        Edit1->setEnabled(RadioButton1->isChecked());
        Edit2->setEnabled(RadioButton2->isChecked());
        MaskEdit1->setEnabled(RadioButton3->isChecked());
        MaskEdit2->setEnabled(RadioButton3->isChecked());
    };
    // Changing the choice toggles two buttons, so the lambda runs twice. It reads all three states
    // each time, and the last run leaves the right edits enabled whichever button reports first.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, choose);
    // textEdited comes from typing only, not from a setText in code, so the search runs on each
    // change the user makes to the text.
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, &TF_Ordprod::Edit1Change);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, &TF_Ordprod::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Ordprod::MaskEdit2Exit);
    kit::ui::onEvent(Qy_Movimento, &kit::db::DataSet::scrolled, this, &TF_Ordprod::orderChanged);
    // The quantities typed go to the item under the cursor, however it got
    // there.
    kit::ui::onEvent(Qy_Movimento1, &kit::db::DataSet::scrolled, this, [this] {
        // Unlike itemChanged, this keeps what was typed, except that rawBoxes zeroes length and
        // width when the row is not raw material. It only moves a hold already begun; beginning
        // one is left to itemChanged.
        rawBoxes();
        if (item_.active() && !Qy_Movimento1->isEmpty())
            item_.retarget(Qy_Movimento1->value(QStringLiteral("I_VENDAS")));
    });
    // A click on an item clears the pick boxes; a key (the arrows) clears
    // length and width and keeps the quantity typed, to be picked on the
    // item the key reached.
    // The production items' grids share these, over the current order item.
    for (kit::ui::DbGrid* g : {DBGrid2, DBGrid1, DBGrid3}) {
        kit::ui::onEvent(g, &kit::ui::DbGrid::clicked, this, [this] { itemChanged(); });
        kit::ui::onEvent(g, &kit::ui::DbGrid::keyReleased, this, [this] { itemChanged(true); });
    }
    // A click or a key on the order, or on the listed production order,
    // already current reads its items again.
    kit::ui::onEvent(EvDBGrid3D1, &kit::ui::DbGrid::clicked, this, &TF_Ordprod::orderChanged);
    kit::ui::onEvent(EvDBGrid3D1, &kit::ui::DbGrid::keyReleased, this, &TF_Ordprod::orderChanged);
    kit::ui::onEvent(EvDBGrid3D3, &kit::ui::DbGrid::clicked, this, &TF_Ordprod::listChanged);
    kit::ui::onEvent(EvDBGrid3D3, &kit::ui::DbGrid::keyReleased, this, &TF_Ordprod::listChanged);
    kit::ui::onEvent(Qy_Movpro, &kit::db::DataSet::scrolled, this, &TF_Ordprod::productionOrderChanged);
    // A click or a key on the production order already current reads it again.
    kit::ui::onEvent(EvDBGrid3D2, &kit::ui::DbGrid::clicked, this, [this] { productionOrderChanged(); });
    kit::ui::onEvent(EvDBGrid3D2, &kit::ui::DbGrid::keyReleased, this, [this] { productionOrderChanged(); });
    kit::ui::onEvent(Qy_Lista, &kit::db::DataSet::scrolled, this, &TF_Ordprod::listChanged);
    // Tells of a negative value as soon as the edit is finished. ConfirmaClick tests the same
    // three edits again before it writes.
    for (kit::ui::RealEdit* e : {RealEdit1, RealEdit2, RealEdit3})
        kit::ui::onEvent(e, &QLineEdit::editingFinished, this, [this, e] { negativeRefused(e); });
    kit::ui::onEvent(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { itemDoubleClick(); });
    // Both grids of production items share one handler, and each passes its own dataset, so the
    // deletion acts on the grid that was double-clicked.
    kit::ui::onEvent(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { deleteItemClick(*Qy_Movpro1); });
    kit::ui::onEvent(DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { deleteItemClick(*Qy_Lista1); });
    kit::ui::onEvent(EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { deleteOrderClick(); });
    kit::ui::onClicked(BitBtn2, this, &TF_Ordprod::ConfirmaClick);
    kit::ui::onClicked(BitBtn3, this, &TF_Ordprod::GerarClick);
    kit::ui::onClicked(BitBtn4, this, &TF_Ordprod::VisualizarClick);
    kit::ui::onClicked(BitBtn11, this, &TF_Ordprod::ObsClick);
    kit::ui::onClicked(BitBtn7, this, &TF_Ordprod::PrevisaoClick);
    kit::ui::onClicked(BitBtn5, this, &TF_Ordprod::EnviarProducaoClick);
    kit::ui::onClicked(BitBtn6, this, &TF_Ordprod::EnviarEntregaClick);
    kit::ui::onClicked(BitBtn8, this, &TF_Ordprod::ImprimirClick);
    kit::ui::onClicked(BitBtn10, this, &TF_Ordprod::GravarClick);
    kit::ui::onClicked(BitBtn12, this, &TF_Ordprod::AgendarClick);
    kit::ui::onClicked(BitBtn9, this, [this] { Panel2->hide(); });
    kit::ui::onClicked(BitBtn16, this, &TF_Ordprod::ImprimirListaClick);
    kit::ui::onClicked(BitBtn17, this, &TF_Ordprod::SairListaClick);
    kit::ui::onClicked(BitBtn1, this, &TF_Ordprod::SairClick);
    // Ties each radio button to the list it opens. The buttons answer to clicks, so when
    // SairListaClick unchecks them in code no list is opened.
    const std::pair<QRadioButton*, ProductionList> lists[] = {{RadioButton4, ProductionList::NotForwarded},
                                                              {RadioButton5, ProductionList::InProgress},
                                                              {RadioButton6, ProductionList::Closed},
                                                              {RadioButton7, ProductionList::OnlySelected},
                                                              {RadioButton8, ProductionList::All}};
    // The choice is copied into the lambda by an init capture, since a name from a structured
    // binding can't be captured directly in C++17.
    for (const auto& [r, l] : lists)
        kit::ui::onClicked(r, this, [this, l = l] { showList(l); });
    // Turning the period on proposes today for both dates but searches nothing yet: the query runs
    // when the second date is left. Turning it off empties both dates and leaves the list as it
    // is.
    kit::ui::onEvent(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        MaskEdit6->setEnabled(on);
        MaskEdit7->setEnabled(on);
        if (on) {
            MaskEdit6->setDate(QDate::currentDate());
            MaskEdit7->setDate(QDate::currentDate());
            MaskEdit6->setFocus();
        } else {
            MaskEdit6->clear();
            MaskEdit7->clear();
        }
    });
    kit::ui::onExit(MaskEdit7, this, &TF_Ordprod::MaskEdit7Exit);
    kit::ui::installEnterNavigation(this);

    // With no parameters, loadOrders goes to the last row, which by this ordering is the open
    // order with the highest CODIGO.
    loadOrders(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and FINAL is null order by CODIGO"), {});
}

TF_Ordprod::~TF_Ordprod() = default;

// Gives the CODIGO of the sales order under the cursor, or 0 when the list is closed or empty.
// Callers test for 0, and bound to a query it stands for no order.
int TF_Ordprod::currentOrder() const
{
    return Qy_Movimento->isActive() && !Qy_Movimento->isEmpty() ? Qy_Movimento->field(QStringLiteral("CODIGO")).asInt()
                                                                : 0;
}

// The same convention for the panel: the CODIGO of the current MOVIPRO row, or 0 when there is
// none.
int TF_Ordprod::currentProductionOrder() const
{
    return Qy_Movpro->isActive() && !Qy_Movpro->isEmpty() ? Qy_Movpro->field(QStringLiteral("CODIGO")).asInt() : 0;
}

// Runs any of the order searches. An empty parameter map marks the opening list, which starts on
// its last row; a search stays where opening the query puts the cursor. orderChanged is called
// outright, so a search that finds nothing also clears the items and the labels.
void TF_Ordprod::loadOrders(const QString& sql, const QVariantMap& params)
{
    Qy_Movimento->close();
    Qy_Movimento->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        Qy_Movimento->bind(it.key(), it.value());
    Qy_Movimento->open();
    if (params.isEmpty() && !Qy_Movimento->isEmpty())
        Qy_Movimento->last();
    orderChanged();
}

// Brings everything that hangs on the sales order up to date: the panel, the items, and the labels
// of client and architect. It runs on cursor moves, on clicks and keys in the grid, and after each
// load, so it must bear being repeated for the same order.
void TF_Ordprod::orderChanged()
{
    // The panel stays open when the same order is merely clicked again and closes when another
    // becomes current, since its production orders belong to panelOrder_. isHidden looks at the
    // panel's own state, where isVisible would also depend on the dialog being shown.
    if (!Panel2->isHidden() && currentOrder() != panelOrder_)
        Panel2->hide();
    reloadItems(0);
    // Cleared before the lookups, so a client or architect that is not found leaves blanks and not
    // the data of the order shown before.
    for (QLabel* l : {Label5, Label6, Label7, Label8, Label9, Label10})
        l->clear();
    if (!currentOrder())
        return;
    // CODCLI is read as text and searched as a number: " 37 " is trimmed and looks up 37, while
    // text that gives no number looks up -1.
    const QVector<QVariantMap> cli = kit::report::queryRows(
        *tr_, QStringLiteral("select CLI_NOME, CLI_TELEFONE, CLI_CELULAR from CLIENTES where CLI_NUMERO = :c"),
        {{QStringLiteral("c"),
          kit::text::parseInt(Qy_Movimento->field(QStringLiteral("CODCLI")).asString().trimmed()).value_or(-1)}});
    if (!cli.isEmpty()) {
        Label5->setText(cli.first().value(QStringLiteral("CLI_NOME")).toString());
        Label6->setText(cli.first().value(QStringLiteral("CLI_TELEFONE")).toString());
        Label7->setText(cli.first().value(QStringLiteral("CLI_CELULAR")).toString());
    }
    // The order keeps the architect by name, not by code, so the lookup needs DESCRICAO to equal
    // the stored text. When no row matches, the three labels stay blank.
    const QVector<QVariantMap> arq = kit::report::queryRows(
        *tr_, QStringLiteral("select DESCRICAO, TELEFONE, CELULAR from ARQUITETO where DESCRICAO = :a"),
        {{QStringLiteral("a"), Qy_Movimento->field(QStringLiteral("ARQUITETO")).asString()}});
    if (!arq.isEmpty()) {
        Label8->setText(arq.first().value(QStringLiteral("DESCRICAO")).toString());
        Label9->setText(arq.first().value(QStringLiteral("TELEFONE")).toString());
        Label10->setText(arq.first().value(QStringLiteral("CELULAR")).toString());
    }
}

// Reads the current order's items again. A keepItem other than 0 is an I_VENDAS to put the cursor
// back on, used after a change to that one item; 0 asks for no particular row. Without a current
// order the items stay closed.
void TF_Ordprod::reloadItems(int keepItem)
{
    Qy_Movimento1->close();
    if (!currentOrder())
        return;
    // Installation labour (kind "4") is never produced here; an item picked
    // while its product was out of use (kind "5") is, as a stone.
    Qy_Movimento1->setSql(QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :o and (TIPO_ITEM < '4' or %1) "
                                         "order by I_VENDAS")
                              .arg(sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"))));
    Qy_Movimento1->bind(QStringLiteral("o"), currentOrder());
    Qy_Movimento1->open();
    if (keepItem)
        Qy_Movimento1->locate(QStringLiteral("I_VENDAS"), keepItem);
    // Called outright, not left to the cursor signal, so the boxes are cleared and the hold
    // follows the row even when the reload ends on the same item.
    itemChanged();
}

// Length and width are picked for raw material only: whatever way an item
// becomes current, a finished product or a service leaves them off and
// empty, so a length typed for the slab before is never picked for it.
void TF_Ordprod::rawBoxes()
{
    // The tests run left to right, so the field is read only when there is a row. A closed or
    // empty list counts as not raw, which disables both boxes and sets them to zero.
    const bool raw =
        Qy_Movimento1->isActive() && !Qy_Movimento1->isEmpty() &&
        sales::soldKind(Qy_Movimento1->field(QStringLiteral("TIPO_ITEM")).asString()) == QLatin1String("1");
    RealEdit2->setEnabled(raw);
    RealEdit3->setEnabled(raw);
    if (!raw) {
        RealEdit2->setValue(0);
        RealEdit3->setValue(0);
    }
}

void TF_Ordprod::itemChanged(bool keepQuantity)
{
    for (kit::ui::RealEdit* e : {RealEdit1, RealEdit2, RealEdit3})
        if (e != RealEdit1 || !keepQuantity)
            e->setValue(0);
    rawBoxes();
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty()) {
        // With no item left the hold is ended, so it can't go on naming a row that is no longer
        // listed.
        item_.end();
        return;
    }
    // A hold already begun is moved to the new item and otherwise a new one is begun, so after
    // this the hold names the row under the cursor.
    const QVariant key = Qy_Movimento1->value(QStringLiteral("I_VENDAS"));
    if (item_.active())
        item_.retarget(key);
    else
        item_.begin(key);
}

// Searches by client name, with the pattern built by likeText. The column is put in upper case, so
// the pattern must be upper case to match. Orders with FINAL filled in are found too, unlike in
// the opening list and the search by period.
void TF_Ordprod::Edit1Change(const QString& text)
{
    loadOrders(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and upper(NOMCLI) like :n"),
               {{QStringLiteral("n"), likeText(text)}});
}

// Searches by order number. The number is cast to text so that it can be matched by pattern as it
// is typed, without waiting for a complete code.
void TF_Ordprod::Edit2Change(const QString& text)
{
    loadOrders(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and cast(CODIGO as varchar(20)) like :n"),
               {{QStringLiteral("n"), likeText(text.trimmed())}});
}

// Searches by period when the second date is left; if either date can't be read, the list stays as
// it was. The end is the start of the following day, not included: from 01/03 to 05/03 means
// before 06/03, so an order entered at 17:30 on 05/03 is found.
void TF_Ordprod::MaskEdit2Exit()
{
    const std::optional<QDate> from = typedDate(MaskEdit1);
    if (!from)
        return;
    const std::optional<QDate> to = typedDate(MaskEdit2);
    if (!to)
        return;
    loadOrders(QStringLiteral("select * from MOVIMENTO where DATA >= :s and DATA < :e and TIPO = '2' and FINAL is "
                              "null order by CODIGO"),
               {{QStringLiteral("s"), dayStart(*from)}, {QStringLiteral("e"), dayStart(to->addDays(1))}});
}

// Returns true when the value is negative, after telling the user and putting the cursor back in
// that edit. Zero is accepted here; ConfirmaClick deals with it.
bool TF_Ordprod::negativeRefused(kit::ui::RealEdit* edit)
{
    if (edit->value() >= 0)
        return false;
    prompts().information(kNegativeValue);
    edit->setFocus();
    return true;
}

// Every write of the window: refused by the database (another seat holds the
// order or its items), it says "Houve erro na gravação!" and then why, and
// nothing of it is kept.
bool TF_Ordprod::written(const std::function<void()>& write)
{
    // True means the write went through. The rules' own Refused is caught by the callers, around
    // this call, because its text is shown in place of the general message.
    return kit::ui::writeOrTell(write, kit::ui::kSaveFailed);
}

// Picks the current item with the quantity and measures typed. The tests go from the cheapest to
// the question: negatives, a zero quantity, an item already picked, and only then the
// confirmation. Nothing is written until that is answered.
void TF_Ordprod::ConfirmaClick()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    for (kit::ui::RealEdit* e : {RealEdit1, RealEdit2, RealEdit3})
        if (negativeRefused(e))
            return;
    // Read once, before any question, so the values written are the ones just tested.
    const double q = RealEdit1->value(), c = RealEdit2->value(), l = RealEdit3->value();
    // A zero quantity is a case of its own: it needs an extra confirmation and is refused once the
    // order has production orders. That is looked up in a transaction opened at this moment, not
    // in the window's own.
    if (q == 0) {
        if (!prompts().confirm(kZeroQuestion))
            return;
        kit::db::Transaction tr(ctx_.database());
        if (hasProductionOrders(tr, currentOrder())) {
            prompts().information(kZeroRefused);
            return;
        }
    }
    // An "X" in OS marks an item already picked. It has to be undone by double-click before it can
    // be picked again.
    if (Qy_Movimento1->field(QStringLiteral("OS")).asString().trimmed() == QLatin1String("X")) {
        prompts().information(kAlreadyPicked);
        return;
    }
    // The item shown when the question is asked is the one picked.
    const QVariant shown = item_.active() ? item_.key() : Qy_Movimento1->value(QStringLiteral("I_VENDAS"));
    bool picked = false;
    kit::ui::actOnAskedRow(kit::ui::AskedRow(*Qy_Movimento1, {QStringLiteral("I_VENDAS")}, {shown}),
                           QStringLiteral("Confirma a gravação?"), [&](const kit::ui::AskedRow& asked) {
                               // The key comes from the row the question was about, not from the
                               // cursor.
                               const int item = asked.key(QStringLiteral("I_VENDAS")).toInt();
                               try {
                                   // Stays false when the database refuses the write or a rule
                                   // raises Refused, and then the grid, the boxes and the values
                                   // typed are left alone for another try.
                                   picked = written([&] { pickItem(ctx_.database(), item, q, c, l); });
                               } catch (const Refused& r) {
                                   prompts().information(r.text());
                               }
                           });
    if (!picked)
        return;
    // The position is noted before the refresh and the cursor then goes one row further, never
    // past the end. Of 5 rows counted from 0, row 2 leads to 3, and row 4 gives min(5, 4) and
    // stays on 4. The next item is then ready for its quantity.
    const int row = Qy_Movimento1->recNo();
    Qy_Movimento1->refresh();
    Qy_Movimento1->moveTo(std::min(row + 1, Qy_Movimento1->recordCount() - 1));
    itemChanged();
    RealEdit1->setFocus();
}

// Undoes the pick of an item marked "X"; a double-click on any other item does nothing.
void TF_Ordprod::itemDoubleClick()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty() ||
        Qy_Movimento1->field(QStringLiteral("OS")).asString().trimmed() != QLatin1String("X"))
        return;
    int item = 0;
    const bool undone =
        kit::ui::actOnAskedRow(kit::ui::AskedRow(*Qy_Movimento1, {QStringLiteral("I_VENDAS")},
                                                 {Qy_Movimento1->value(QStringLiteral("I_VENDAS"))}),
                               QStringLiteral("Confirma extorno?"), [&](const kit::ui::AskedRow& asked) {
                                   item = asked.key(QStringLiteral("I_VENDAS")).toInt();
                                   // A failed write sets the item back to 0, which the test below
                                   // takes as nothing undone, so the list is not read again.
                                   if (!written([&] { undoPick(ctx_.database(), item); }))
                                       item = 0;
                               });
    if (!undone || !item)
        return;
    reloadItems(item);
}

// Generates a production order from the current sales order, dated by MaskEdit3. The items are
// read again only after a successful write; a refusal by a rule or by the database leaves the grid
// as it was.
void TF_Ordprod::GerarClick()
{
    if (!currentOrder())
        return;
    try {
        if (!written([&] { generateProductionOrder(ctx_.database(), currentOrder(), MaskEdit3->date()); }))
            return;
    } catch (const Refused& r) {
        prompts().information(r.text());
        return;
    }
    reloadItems(0);
}

void TF_Ordprod::ObsClick()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    // Taken before the write, so the same item is saved and then found again after the reload.
    const int item = Qy_Movimento1->field(QStringLiteral("I_VENDAS")).asInt();
    if (!written([&] { saveItemNote(ctx_.database(), item, Edit3->text()); }))
        return;
    reloadItems(item);
}

// Reads the production orders of panelOrder_, not of the order under the cursor, so panelOrder_
// must be set first. The cursor returns to the one given in keep; with 0, or when that one is
// gone, it goes to the last, which has the highest SEQUENCIA.
void TF_Ordprod::loadProductionOrders(int keep)
{
    Qy_Movpro->close();
    Qy_Movpro->setSql(QStringLiteral("select * from MOVIPRO where N_VENDA = :o order by N_VENDA, SEQUENCIA"));
    Qy_Movpro->bind(QStringLiteral("o"), panelOrder_);
    Qy_Movpro->open();
    if (keep == 0 || !Qy_Movpro->locate(QStringLiteral("CODIGO"), keep))
        Qy_Movpro->last();
    productionOrderChanged();
}

void TF_Ordprod::VisualizarClick()
{
    if (!currentOrder())
        return;
    panelOrder_ = currentOrder();
    // This ends in productionOrderChanged, which puts the production order's measurer in the
    // combo. The sales order's measurer is set further down, after this call, or it would be
    // overwritten.
    loadProductionOrders(0);
    if (Qy_Movpro->isEmpty()) {
        prompts().information(kNoProductionOrder);
        return;
    }
    // The panel opens on the sales order's measurer; a click on a production
    // order shows that one's. Each shows as stored, listed or not (a measurer
    // who left the sector, none at all), so "Gravar" never writes the
    // measurer of the production order shown before.
    serviceorders::showStoredName(DBLookupComboBox3, Qy_Movimento->field(QStringLiteral("MEDIDOR")).asString());
    Panel2->show();
}

// Shows the production order under the cursor and decides which steps are still open to it. The
// three buttons first follow whether there is a row at all; then delivery is closed by a FINAL of
// "1", sending to production by a stored production date, and the forecast by one already given.
void TF_Ordprod::productionOrderChanged()
{
    Qy_Movpro1->close();
    const int code = currentProductionOrder();
    for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn7})
        b->setEnabled(code != 0);
    if (!code)
        return;
    // N_VENDA means different things in the two tables: in MOVIPRO it is the sales order's number,
    // in MOVIPRO1 the CODIGO of the production order. Binding the sales order here would bring the
    // wrong items.
    Qy_Movpro1->setSql(QStringLiteral("select * from MOVIPRO1 where N_VENDA = :p order by SEQUENCIA"));
    Qy_Movpro1->bind(QStringLiteral("p"), code);
    Qy_Movpro1->open();
    BitBtn6->setEnabled(Qy_Movpro->field(QStringLiteral("FINAL")).asString().trimmed() != QLatin1String("1"));
    const QVariant produced = Qy_Movpro->value(QStringLiteral("DATA_PRODUCAO"));
    // Without a stored date this proposes today, and EnviarProducaoClick writes what is shown. A
    // stored date is only displayed, since the next line disables the button.
    MaskEdit4->setDate(produced.isNull() ? QDate::currentDate() : produced.toDate());
    BitBtn5->setEnabled(produced.isNull());
    const QDateTime forecast = Qy_Movpro->field(QStringLiteral("DATA_PREVISAO")).asDateTime();
    // A forecast before 1999 counts as none: it can still be given.
    if (forecastGiven(forecast)) {
        MaskEdit5->setDate(forecast.date());
        BitBtn7->setEnabled(false);
    } else {
        MaskEdit5->clear();
        BitBtn7->setEnabled(true);
    }
    serviceorders::showStoredName(DBLookupComboBox3, Qy_Movpro->field(QStringLiteral("MEDIDOR")).asString());
}

void TF_Ordprod::PrevisaoClick()
{
    const int code = currentProductionOrder();
    if (!code || MaskEdit5->isEmpty())
        return;
    const std::optional<QDate> d = typedDate(MaskEdit5);
    if (!d)
        return;
    // Written or refused, the panel shows the production order as stored.
    written([&] { setForecast(ctx_.database(), code, *d); });
    loadProductionOrders(code);
}

// Sends the production order with the date shown in MaskEdit4. After a failure in the database the
// panel is still read again, so it shows what is stored; a Refused tells its reason and leaves the
// panel as it is.
void TF_Ordprod::EnviarProducaoClick()
{
    const int code = currentProductionOrder();
    if (!code)
        return;
    try {
        written([&] { sendToProduction(ctx_.database(), code, MaskEdit4->date()); });
    } catch (const Refused& r) {
        prompts().information(r.text());
        return;
    }
    loadProductionOrders(code);
}

void TF_Ordprod::EnviarEntregaClick()
{
    const int code = currentProductionOrder();
    if (!code)
        return;
    {
        // The inner block ends this transaction before the question is asked, so it is not held
        // open while the user decides. An empty text means that nothing stands in the way of the
        // delivery.
        kit::db::Transaction tr(ctx_.database());
        const QString refusal = deliveryRefusal(tr, code);
        if (!refusal.isEmpty()) {
            prompts().information(refusal);
            return;
        }
    }
    if (!prompts().confirm(QStringLiteral("Confirma a gravação?")))
        return;
    if (!written([&] { sendToDelivery(ctx_.database(), code); }))
        return;
    // Reading the row again also brings its new FINAL, by which productionOrderChanged sets the
    // delivery button.
    loadProductionOrders(code);
    prompts().information(kSentToDelivery);
}

// Prints the production order under the cursor, which must already have a production date.
// Answering no to the measurer question moves to the combo, where another can be chosen and stored
// with "Gravar" before printing again.
void TF_Ordprod::ImprimirClick()
{
    const int code = currentProductionOrder();
    if (!code)
        return;
    if (Qy_Movpro->field(QStringLiteral("DATA_PRODUCAO")).isNull()) {
        prompts().information(kNoProductionDate);
        return;
    }
    if (!prompts().confirm(QStringLiteral("Confirma este medidor?"))) {
        DBLookupComboBox3->setFocus();
        return;
    }
    // Off while the print is prepared and shown, so a second click can't start another. Both the
    // failed stamp and the normal end turn it on again.
    BitBtn8->setEnabled(false);
    // Stamped before the print is read, so the data printed already includes it. If the stamp
    // fails, nothing is printed.
    if (!written([&] { stampFirstPrint(ctx_.database(), code); })) {
        BitBtn8->setEnabled(true);
        return;
    }
    {
        kit::db::Transaction tr(ctx_.database());
        TF_Improd layout(readProductionOrderPrint(tr, code, ctx_.userName));
        kit::report::preview(layout, this);
    }
    BitBtn8->setEnabled(true);
    loadProductionOrders(code);
}

// Stores the combo's text as the measurer of the current production order, then reads again both
// places that show it: the sales order's row and the panel.
void TF_Ordprod::GravarClick()
{
    const int code = currentProductionOrder();
    if (!code)
        return;
    if (!written([&] { saveMeasurer(ctx_.database(), code, DBLookupComboBox3->currentText()); }))
        return;
    // The sales order's row read again: the next "Visualizar" opens on the
    // measurer just written, never on the one read before.
    kit::ui::moveByCode(*Qy_Movimento, [this] {
        Qy_Movimento->reloadRow(QStringLiteral("select * from MOVIMENTO where CODIGO = :CODIGO"));
    });
    loadProductionOrders(code);
}

void TF_Ordprod::AgendarClick()
{
    kit::db::Transaction tr(ctx_.database());
    // Asks the database and not the item grid, because reloadItems leaves installation labour out
    // of what is listed.
    if (!hasInstallationItems(tr, currentOrder())) {
        prompts().information(kNothingToInstall);
        return;
    }
    // The scheduling starts empty: the order is typed there.
    installation::TF_Agencol form(this, ctx_);
    kit::ui::execModal(form);
}

// Deletes one production item from whichever of the two grids was double-clicked. The right is
// checked before the question, so a user without it is never asked to confirm.
void TF_Ordprod::deleteItemClick(kit::db::DataSet& items)
{
    if (!items.isActive() || items.isEmpty())
        return;
    if (!ctx_.granted(124)) {
        prompts().information(kDeleteRefused);
        return;
    }
    bool deleted = false;
    kit::ui::actOnAskedRow(
        kit::ui::AskedRow(items, {QStringLiteral("CODIGO")}, {items.value(QStringLiteral("CODIGO"))}),
        QStringLiteral("Confirma a exclusão deste item da ordem de serviço?"), [&](const kit::ui::AskedRow& asked) {
            try {
                deleted = written(
                    [&] { deleteProductionItem(ctx_.database(), ctx_, asked.key(QStringLiteral("CODIGO")).toInt()); });
            } catch (const Refused& r) {
                prompts().information(r.text());
            }
        });
    if (!deleted)
        return;
    // The grid clicked is refreshed in place, and the sales order's items are read again as well,
    // so both sides show what is stored after the deletion.
    items.refresh();
    reloadItems(0);
}

// Deletes the whole production order under the cursor, under the same right as a single item. The
// code is taken once at the start, and the question and the deletion both use it.
void TF_Ordprod::deleteOrderClick()
{
    const int code = currentProductionOrder();
    if (!code)
        return;
    if (!ctx_.granted(124)) {
        prompts().information(kDeleteRefused);
        return;
    }
    bool deleted = false;
    kit::ui::actOnAskedRow(kit::ui::AskedRow(*Qy_Movpro, {QStringLiteral("CODIGO")}, {code}),
                           QStringLiteral("Confirma a exclusão desta ordem de serviço?"),
                           [&](const kit::ui::AskedRow&) {
                               try {
                                   deleted = written([&] { deleteProductionOrder(ctx_.database(), ctx_, code); });
                               } catch (const Refused& r) {
                                   prompts().information(r.text());
                               }
                           });
    if (!deleted)
        return;
    // The deleted row can't be returned to, so 0 goes to the last one left. When none is left,
    // productionOrderChanged disables the three step buttons.
    loadProductionOrders(0);
    reloadItems(0);
}

// Opens the query of the list panel and remembers it with its parameters, so that
// ImprimirListaClick prints the list on screen, period included. The call to listChanged at the
// end also empties the item grid when nothing is found.
void TF_Ordprod::openList(const QString& sql, const QVariantMap& params)
{
    listSql_ = sql;
    listParams_ = params;
    Qy_Lista->close();
    Qy_Lista->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        Qy_Lista->bind(it.key(), it.value());
    Qy_Lista->open();
    if (!Qy_Lista->isEmpty())
        Qy_Lista->last();
    listChanged();
}

void TF_Ordprod::showList(ProductionList l)
{
    // Kept for later: leaving the period's second date uses it to decide whether and what to
    // search, and the printed list takes its title from it.
    listChoice_ = l;
    QVariantMap params;
    // Only this list is tied to the sales order under the cursor, so it alone gets the parameter;
    // the others are opened with none.
    if (l == ProductionList::OnlySelected)
        params.insert(QStringLiteral("o"), currentOrder());
    openList(productionListSql(l), params);
    Panel3->show();
}

// Reads the items of the production order under the list's cursor. Closing first means an empty
// list shows no items left over from the one before. As in the panel, N_VENDA in MOVIPRO1 is
// matched with the production order's CODIGO.
void TF_Ordprod::listChanged()
{
    Qy_Lista1->close();
    if (!Qy_Lista->isActive() || Qy_Lista->isEmpty())
        return;
    Qy_Lista1->setSql(QStringLiteral("select * from MOVIPRO1 where N_VENDA = :p order by SEQUENCIA"));
    Qy_Lista1->bind(QStringLiteral("p"), Qy_Lista->field(QStringLiteral("CODIGO")).asInt());
    Qy_Lista1->open();
}

// Narrows the list to a period, for the lists in progress and closed only, and only while the
// check box is on. As with the sales orders, the end date is included by searching up to the start
// of the next day: 10/03 to 10/03 covers that whole day.
void TF_Ordprod::MaskEdit7Exit()
{
    if (listChoice_ != ProductionList::InProgress && listChoice_ != ProductionList::Closed)
        return;
    if (!CheckBox2->isChecked())
        return;
    const std::optional<QDate> from = typedDate(MaskEdit6);
    if (!from)
        return;
    const std::optional<QDate> to = typedDate(MaskEdit7);
    if (!to)
        return;
    openList(productionPeriodSql(listChoice_),
             {{QStringLiteral("s"), dayStart(*from)}, {QStringLiteral("e"), dayStart(to->addDays(1))}});
}

void TF_Ordprod::ImprimirListaClick()
{
    forms::previewList(*Qy_Lista, ctx_, {listSql_, listParams_, productionListTitle(listChoice_), false}, this);
}

void TF_Ordprod::SairListaClick()
{
    Panel3->hide();
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8}) {
        // An auto-exclusive button can't be unchecked while it is the checked one of its group, so
        // the exclusion is lifted for a moment. The panel then opens next time with no list marked
        // as chosen.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

void TF_Ordprod::SairClick()
{
    // An empty order list, as after a search that finds nothing, gives the message and keeps the
    // window open.
    if (!Qy_Movimento->isActive() || Qy_Movimento->isEmpty()) {
        prompts().information(QStringLiteral("É Necessario Ter Pelo Menos um Item Selecionado..."));
        return;
    }
    close();
}

}  // namespace operations::production
