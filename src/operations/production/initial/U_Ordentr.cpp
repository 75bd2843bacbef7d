/*
 * Runs the delivery of production orders from one window. A state choice or a search goes through
 * loadList; moving through the order list reloads the items, and moving through the items proposes
 * the quantity still to deliver. Confirmed items are gathered into a delivery order, and a panel
 * lists the delivery orders of one production order, to be dated, concluded, printed or deleted.
 * The lists are read through the window's own transaction tr_, whereas writes go to functions
 * working on ctx_.database(), after which the lists are read again. The panel's list is chosen by
 * panelProduction_ and panelSale_, set when it is opened.
 */
#include "operations/production/initial/U_Ordentr.h"

#include "ui_U_Ordentr.h"

#include "operations/production/FormBits.h"
#include "operations/production/initial/FormHelpers.h"
#include "operations/production/initial/InitialModelPrints.h"
#include "operations/production/initial/ProductionOrders.h"
#include "operations/production/initial/U_Improd.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace operations::production {

using forms::col;
using forms::dayStart;
using forms::likeText;
using forms::typedDate;
using kit::ui::kDeleteFailed;
using kit::ui::kSaveFailed;
using kit::ui::prompts;

// The signals are connected before the closing stateClick, which loads the first list and, through
// it, the items and the proposal. Two orders matter inside: the widget members can be set only
// after setupUi, and the data sets need tr_ to exist.
TF_Ordentr::TF_Ordentr(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Ordentr>()),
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
    RadioButton9 = ui->RadioButton9;
    CheckBox1 = ui->CheckBox1;
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    MaskEdit3 = ui->MaskEdit3;
    MaskEdit4 = ui->MaskEdit4;
    MaskEdit5 = ui->MaskEdit5;
    RealEdit1 = ui->RealEdit1;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    DBGrid2 = ui->DBGrid2;
    EvDBGrid3D2 = ui->EvDBGrid3D2;
    DBGrid1 = ui->DBGrid1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    BitBtn5 = ui->BitBtn5;
    BitBtn6 = ui->BitBtn6;
    BitBtn7 = ui->BitBtn7;
    BitBtn8 = ui->BitBtn8;
    BitBtn9 = ui->BitBtn9;
    Imprimir1 = ui->Imprimir1;
    Panel1 = ui->Panel1;
    Panel2 = ui->Panel2;

    auto ds = [this] { return new kit::db::DataSet(*tr_, this); };
    Qy_Movimento = ds();
    Qy_Movimento1 = ds();
    Qy_Movpro = ds();
    Qy_Movpro1 = ds();
    bits::showIn(EvDBGrid3D1, Qy_Movimento,
                 {col("N_VENDA", "PEDIDO", 60), col("SEQUENCIA", "SEQ", 40), col("DESCRICAO", "DESCRICAO", 280),
                  col("DATA", "DATA", 80, "dd/MM/yyyy"), col("DATA_PRODUCAO", "DATA_PRODUCAO", 115, "dd/MM/yyyy"),
                  col("DATA_PREVISAO", "DATA_PREVISAO", 115, "dd/MM/yyyy")});
    bits::showIn(DBGrid2, Qy_Movimento1,
                 {col("OE", "OE", 30), col("DESCRICAO", "DESCRIÇÃO", 300), col("QTDE", "QTDE", 60, "#,##0.00"),
                  col("COMPRIMENTO", "COMP.", 60, "#,##0.00"), col("LARGURA", "LARG.", 60, "#,##0.00"),
                  col("M2_SALDO", "SALDO", 70, "#,##0.00"), col("AMBIENTE", "AMBIENTE", 140)});
    bits::showIn(
        EvDBGrid3D2, Qy_Movpro,
        {col("N_VENDA", "N. Vda", 60), col("SEQUENCIA", "SEQ", 40), col("DESCRICAO", "DESCRIÇÃO", 260),
         col("DATA", "DATA", 80, "dd/MM/yyyy"), col("DATA_REMESSA", "DT. PRODUÇÃO", 90, "dd/MM/yyyy"),
         col("DATA_ENTREGA", "DT. ENTREGA", 90, "dd/MM/yyyy"), col("DATA_TERMINO", "DT. TERMINO", 90, "dd/MM/yyyy")});
    bits::showIn(DBGrid1, Qy_Movpro1,
                 {col("DESCRICAO", "DESCRIÇÃO", 340), col("QTDE", "QTDE", 70, "#,##0.00"),
                  col("DATA", "DATA", 80, "dd/MM/yyyy")});

    // The search choice and the unit choice are two groups of one parent.
    auto* searchGroup = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        searchGroup->addButton(r);
    auto* unitGroup = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6})
        unitGroup->addButton(r);
    RealEdit1->setDecimals(2);
    MaskEdit3->setDate(QDate::currentDate());
    RadioButton1->setChecked(true);
    RadioButton4->setChecked(true);
    RadioButton7->setChecked(true);
    Edit2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    MaskEdit2->setEnabled(false);
    Panel2->hide();

    // The search choice enables and focuses its own edits.
    const std::pair<QRadioButton*, QWidget*> searches[] = {
        {RadioButton1, Edit1}, {RadioButton2, Edit2}, {RadioButton3, MaskEdit1}};
    // A structured binding cannot be captured by name in C++17, so w is copied with an
    // initialiser. A click sets all four edits from the buttons' state, which keeps just one
    // search open at a time.
    for (const auto& [r, w] : searches)
        kit::ui::onClicked(r, this, [this, w = w] {
            Edit1->setEnabled(RadioButton1->isChecked());
            Edit2->setEnabled(RadioButton2->isChecked());
            MaskEdit1->setEnabled(RadioButton3->isChecked());
            MaskEdit2->setEnabled(RadioButton3->isChecked());
            w->setFocus();
        });
    for (QRadioButton* r : {RadioButton7, RadioButton8, RadioButton9})
        kit::ui::onClicked(r, this, &TF_Ordentr::stateClick);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6})
        kit::ui::onClicked(r, this, &TF_Ordentr::propose);
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, &TF_Ordentr::Edit1Change);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, &TF_Ordentr::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &TF_Ordentr::MaskEdit2Exit);
    kit::ui::onEvent(Qy_Movimento, &kit::db::DataSet::scrolled, this, &TF_Ordentr::productionOrderChanged);
    kit::ui::onEvent(Qy_Movimento1, &kit::db::DataSet::scrolled, this, &TF_Ordentr::propose);
    // A click or a key in either item list proposes again what is left of the
    // current item, over what was typed; so does a change of column in the
    // item list while pieces are chosen.
    for (kit::ui::DbGrid* grid : {DBGrid2, DBGrid1}) {
        kit::ui::onEvent(grid, &QAbstractItemView::clicked, this, &TF_Ordentr::propose);
        kit::ui::onEvent(grid, &kit::ui::DbGrid::keyReleased, this, &TF_Ordentr::propose);
    }
    // A view gets a new selection model when its model is set, so this has to follow the call that
    // shows Qy_Movimento1 in DBGrid2; connected earlier, it would miss the changes of column.
    kit::ui::onEvent(DBGrid2->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, [this] {
        if (RadioButton4->isChecked())
            propose();
    });
    kit::ui::onEvent(Qy_Movpro, &kit::db::DataSet::scrolled, this, [this] { deliveryOrderChanged(); });
    // Entering the delivery-order list shows the stored dates; a click or a
    // key in it proposes today for the ones still empty.
    kit::ui::onEvent(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == EvDBGrid3D2)
            deliveryOrderChanged();
    });
    kit::ui::onEvent(EvDBGrid3D2, &QAbstractItemView::clicked, this,
                     [this] { deliveryOrderChanged(EmptyDate::Today); });
    kit::ui::onEvent(EvDBGrid3D2, &kit::ui::DbGrid::keyReleased, this,
                     [this] { deliveryOrderChanged(EmptyDate::Today); });
    kit::ui::onEvent(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { itemDoubleClick(); });
    kit::ui::onEvent(EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { deleteDeliveryClick(); });
    kit::ui::onClicked(BitBtn2, this, &TF_Ordentr::ConfirmaClick);
    kit::ui::onClicked(BitBtn3, this, &TF_Ordentr::GerarClick);
    kit::ui::onClicked(BitBtn4, this, &TF_Ordentr::VisualizarClick);
    kit::ui::onClicked(BitBtn7, this, &TF_Ordentr::ObsClick);
    kit::ui::onClicked(BitBtn6, this, &TF_Ordentr::DataEntregaClick);
    kit::ui::onClicked(BitBtn5, this, &TF_Ordentr::ConclusaoClick);
    kit::ui::onClicked(BitBtn8, this, &TF_Ordentr::ImprimirClick);
    kit::ui::onClicked(BitBtn9, this, [this] { Panel2->hide(); });
    kit::ui::onClicked(Imprimir1, this, &TF_Ordentr::ImprimirListaClick);
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);

    stateClick();
}

TF_Ordentr::~TF_Ordentr() = default;

DeliveryState TF_Ordentr::state() const
{
    if (RadioButton8->isChecked())
        return DeliveryState::Delivered;
    if (RadioButton9->isChecked())
        return DeliveryState::All;
    return DeliveryState::ToDeliver;
}

DeliveryUnit TF_Ordentr::unit() const
{
    if (RadioButton5->isChecked())
        return DeliveryUnit::SquareMetres;
    if (RadioButton6->isChecked())
        return DeliveryUnit::LinearMetres;
    return DeliveryUnit::Pieces;
}

// 0 stands for no order, whether the list is closed or empty, and callers test for it before they
// act. The field is read only after both checks.
int TF_Ordentr::currentProductionOrder() const
{
    return Qy_Movimento->isActive() && !Qy_Movimento->isEmpty() ? Qy_Movimento->field(QStringLiteral("CODIGO")).asInt()
                                                                : 0;
}

int TF_Ordentr::currentDeliveryOrder() const
{
    return Qy_Movpro->isActive() && !Qy_Movpro->isEmpty() ? Qy_Movpro->field(QStringLiteral("CODIGO")).asInt() : 0;
}

// The single way into the production order list. The statement and its parameters are kept because
// ImprimirListaClick prints from them, so the paper has the list last loaded. With last the cursor
// goes to the last row; keepItemsWhenEmpty lets a search without a hit leave the items alone.
void TF_Ordentr::loadList(const QString& sql, const QVariantMap& params, bool last, bool keepItemsWhenEmpty)
{
    listSql_ = sql;
    listParams_ = params;
    keepItems_ = keepItemsWhenEmpty;
    // The flag holds for this one load. The guard clears it on every way out, an exception from
    // open() included; left set, a later empty list would keep the items of another order on show.
    const auto reset = qScopeGuard([this] { keepItems_ = false; });
    Qy_Movimento->close();
    Qy_Movimento->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        Qy_Movimento->bind(it.key(), it.value());
    Qy_Movimento->open();
    if (last && !Qy_Movimento->isEmpty())
        Qy_Movimento->last();
    productionOrderChanged();
}

// CheckBox1 counts only here; the searches by name, number and period go by the state alone.
void TF_Ordentr::stateClick()
{
    loadList(deliveryListSql(state(), CheckBox1->isChecked()), {}, true, false);
}

// Runs at each edit of the text. The statement stops inside its where clause, so
// deliveryStateCondition has to return a piece that continues it, or nothing. The typed text is
// bound as a parameter, not joined to the SQL.
void TF_Ordentr::Edit1Change(const QString& text)
{
    loadList(QStringLiteral("select * from MOVIPRO where FINAL = '1'") + deliveryStateCondition(state()) +
                 QStringLiteral(" and upper(DESCRICAO) like :n"),
             {{QStringLiteral("n"), likeText(text)}}, false, true);
}

// The cast lets like work on part of a number, compared as text. A number not found empties the
// items too, unlike the search by name.
void TF_Ordentr::Edit2Change(const QString& text)
{
    loadList(QStringLiteral("select * from MOVIPRO where FINAL = '1'") + deliveryStateCondition(state()) +
                 QStringLiteral(" and cast(N_VENDA as varchar(20)) like :n"),
             {{QStringLiteral("n"), likeText(text.trimmed())}}, false, false);
}

void TF_Ordentr::MaskEdit2Exit()
{
    const std::optional<QDate> from = typedDate(MaskEdit1);
    if (!from)
        return;
    const std::optional<QDate> to = typedDate(MaskEdit2);
    if (!to)
        return;
    // The end is the start of the day after the second date, and excluded: from 10/03 to 12/03
    // takes in all of 12/03, whatever the time stored, and stops short of 13/03 00:00. Equal dates
    // give one whole day.
    loadList(QStringLiteral("select * from MOVIPRO where DATA_PREVISAO >= :s and DATA_PREVISAO < :e") +
                 deliveryStateCondition(state()) + QStringLiteral(" order by DATA_PREVISAO"),
             {{QStringLiteral("s"), dayStart(*from)}, {QStringLiteral("e"), dayStart(to->addDays(1))}}, false, true);
}

void TF_Ordentr::productionOrderChanged()
{
    // isHidden tells whether the panel itself was hidden, where isVisible would also be false
    // while the window is not yet shown. An empty list gives 0 as the current order, which closes
    // the panel as well.
    if (!Panel2->isHidden() && currentProductionOrder() != panelProduction_)
        Panel2->hide();
    // A client or period search that finds nothing leaves the items shown.
    if (keepItems_ && Qy_Movimento->isEmpty())
        return;
    reloadItems(0);
}

// keepItem is the CODIGO to stand on again after the reload, 0 for no preference. With no current
// order the data set stays closed, and propose then clears the quantity.
void TF_Ordentr::reloadItems(int keepItem)
{
    Qy_Movimento1->close();
    if (currentProductionOrder()) {
        // Services (kind "3") are never delivered here.
        Qy_Movimento1->setSql(
            QStringLiteral("select * from MOVIPRO1 where N_VENDA = :p and JUNTA < '3' order by N_VENDA, CODIGO"));
        Qy_Movimento1->bind(QStringLiteral("p"), currentProductionOrder());
        Qy_Movimento1->open();
        if (keepItem)
            Qy_Movimento1->locate(QStringLiteral("CODIGO"), keepItem);
    }
    propose();
}

// Writes the quantity left in the chosen unit over whatever was typed, and records in item_ which
// item that figure is for; ConfirmaClick goes by that record.
void TF_Ordentr::propose()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty()) {
        item_.end();
        RealEdit1->setValue(0);
        return;
    }
    auto f = [this](const char* name) { return Qy_Movimento1->field(QLatin1String(name)).asDouble(); };
    RealEdit1->setValue(proposal(unit(), f("QTDE"), f("COMPRIMENTO"), f("LARGURA"), f("M2_SAIDA")));
    const QVariant key = Qy_Movimento1->value(QStringLiteral("CODIGO"));
    if (item_.active())
        item_.retarget(key);
    else
        item_.begin(key);
}

// The recorded item must still be in the list, then the unit must not be refused, then the
// quantity, and only after that comes the question. The first refusal ends it with its own
// message, so one message at most is shown before the question.
void TF_Ordentr::ConfirmaClick()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty() || !item_.active() ||
        !Qy_Movimento1->locate(QStringLiteral("CODIGO"), item_.key()))
        return;
    auto f = [this](const char* name) { return Qy_Movimento1->field(QLatin1String(name)).asDouble(); };
    // Read once, so the quantity checked is the one written, even if the edit changes while the
    // question is open.
    const double q = RealEdit1->value();
    QString refusal = pendingUnitRefusal(Qy_Movimento1->field(QStringLiteral("OE")).asString(),
                                         Qy_Movimento1->field(QStringLiteral("PR")).asString(), f("M2_SAIDA"), unit());
    if (refusal.isEmpty())
        refusal = confirmationRefusal(unit(), q, f("QTDE"), f("COMPRIMENTO"), f("LARGURA"), f("M2_SAIDA"));
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    // The item the question is about is the one confirmed.
    bool confirmed = false;
    kit::ui::actOnAskedRow(kit::ui::AskedRow(*Qy_Movimento1, {QStringLiteral("CODIGO")}, {item_.key()}),
                           QStringLiteral("Confirma a gravação?"), [&](const kit::ui::AskedRow& asked) {
                               const int item = asked.key(QStringLiteral("CODIGO")).toInt();
                               try {
                                   confirmed = kit::ui::writeOrTell(
                                       [&] { confirmDelivery(ctx_.database(), item, unit(), q); }, kSaveFailed);
                               } catch (const Refused& r) {
                                   prompts().information(r.text());
                               }
                           });
    if (!confirmed)
        return;
    // The position is taken before the refresh and the list then steps to the next item, never
    // past the last: of 4 items, row 1 goes to 2, and row 3 to min(4, 3) = 3, where it stays.
    const int row = Qy_Movimento1->recNo();
    Qy_Movimento1->refresh();
    Qy_Movimento1->moveTo(std::min(row + 1, Qy_Movimento1->recordCount() - 1));
    // Needed on the last row, where no move takes place and the old figure would otherwise remain.
    propose();
    RealEdit1->setFocus();
}

void TF_Ordentr::itemDoubleClick()
{
    // An item marked "X" is confirmed and waiting for its delivery order; only then is there
    // something to take back, so a double click on another item does nothing. No question is
    // asked, and the reload returns to the same item.
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty() ||
        Qy_Movimento1->field(QStringLiteral("OE")).asString().trimmed() != QLatin1String("X"))
        return;
    const int item = Qy_Movimento1->field(QStringLiteral("CODIGO")).asInt();
    if (kit::ui::writeOrTell([&] { undoDelivery(ctx_.database(), item); }, kSaveFailed))
        reloadItems(item);
}

void TF_Ordentr::ObsClick()
{
    if (!Qy_Movimento1->isActive() || Qy_Movimento1->isEmpty())
        return;
    const int item = Qy_Movimento1->field(QStringLiteral("CODIGO")).asInt();
    if (kit::ui::writeOrTell([&] { saveProductionItemNote(ctx_.database(), item, Edit3->text()); }, kSaveFailed))
        reloadItems(item);
}

void TF_Ordentr::GerarClick()
{
    const int code = currentProductionOrder();
    if (!code)
        return;
    const std::optional<QDate> date = typedDate(MaskEdit3);
    if (!date)
        return;
    try {
        if (!kit::ui::writeOrTell([&] { generateDeliveryOrder(ctx_.database(), code, *date); }, kSaveFailed))
            return;
    } catch (const Refused& r) {
        prompts().information(r.text());
        return;
    }
    reloadItems(0);
}

void TF_Ordentr::loadDeliveryOrders(int keep)
{
    Qy_Movpro->close();
    // The delivery orders of the panel's own production order: one made from
    // another production order of the same sale carries that one's goods,
    // and its dates and romaneio are that one's. (A delivery order whose
    // items name no production item is listed as before.)
    Qy_Movpro->setSql(QStringLiteral(
        "select * from MOVIENTR where N_VENDA = :o and not exists (select 1 from MOVIENTR1 e1 join MOVIPRO1 p1 "
        "on p1.CODIGO = e1.COD_PRODUTO where e1.N_VENDA = MOVIENTR.CODIGO and p1.N_VENDA <> :p) "
        "order by N_VENDA, SEQUENCIA"));
    // N_VENDA changes meaning from table to table in this query: in MOVIENTR it is the sale, in
    // MOVIENTR1 the delivery order's code, in MOVIPRO1 the production order's. Say one sale has
    // production orders 57 and 58: with :p = 57, a delivery order holding an item of 58 is left
    // out.
    Qy_Movpro->bind(QStringLiteral("o"), panelSale_).bind(QStringLiteral("p"), panelProduction_);
    Qy_Movpro->open();
    // keep is the delivery order to return to. With 0, or when it is no longer listed, the last
    // row is taken, which has the highest SEQUENCIA since the sale is the same for all.
    if (keep == 0 || !Qy_Movpro->locate(QStringLiteral("CODIGO"), keep))
        Qy_Movpro->last();
    deliveryOrderChanged();
}

void TF_Ordentr::VisualizarClick()
{
    if (!currentProductionOrder())
        return;
    // Set before the load, which binds both. From here on productionOrderChanged compares the
    // list's current order with panelProduction_ and closes the panel when they part.
    panelProduction_ = currentProductionOrder();
    panelSale_ = Qy_Movimento->field(QStringLiteral("N_VENDA")).asInt();
    loadDeliveryOrders(0);
    if (Qy_Movpro->isEmpty()) {
        prompts().information(kNoProductionOrder);
        return;
    }
    Panel2->show();
}

void TF_Ordentr::deliveryOrderChanged(EmptyDate empty)
{
    Qy_Movpro1->close();
    const int code = currentDeliveryOrder();
    BitBtn6->setEnabled(code != 0);
    if (!code)
        return;
    Qy_Movpro1->setSql(QStringLiteral("select * from MOVIENTR1 where N_VENDA = :e order by SEQUENCIA"));
    Qy_Movpro1->bind(QStringLiteral("e"), code);
    Qy_Movpro1->open();
    const QDate whenEmpty = empty == EmptyDate::Today ? QDate::currentDate() : QDate();
    const QVariant delivered = Qy_Movpro->value(QStringLiteral("DATA_ENTREGA"));
    // A stored date is shown as it is; the argument decides only what stands in for a missing one,
    // today or a blank date.
    MaskEdit4->setDate(delivered.isNull() ? whenEmpty : delivered.toDate());
    // The end date is the production order's: the conclusion writes it there
    // too, and a delivery order not yet concluded has today proposed.
    const QVariant productionEnd =
        currentProductionOrder() ? Qy_Movimento->value(QStringLiteral("DATA_TERMINO")) : QVariant();
    const bool concluded = !Qy_Movpro->value(QStringLiteral("DATA_TERMINO")).isNull();
    // Say neither the delivery order nor its production order has an end date: a click or a key
    // shows today, while entering the list shows none. Once the delivery order is concluded, the
    // production order's date shows in both cases.
    if (empty == EmptyDate::Today && !concluded)
        MaskEdit5->setDate(QDate::currentDate());
    else
        MaskEdit5->setDate(productionEnd.isNull() ? QDate() : productionEnd.toDate());
    // The delivery date is given once.
    BitBtn6->setEnabled(delivered.isNull());
}

void TF_Ordentr::DataEntregaClick()
{
    const int code = currentDeliveryOrder();
    if (!code)
        return;
    const std::optional<QDate> d = typedDate(MaskEdit4);
    if (!d)
        return;
    // The production order is the panel's, not the list's current row, so the pair passed on
    // belongs together.
    const int production = panelProduction_;
    kit::ui::writeOrTell([&] { confirmDeliveryDate(ctx_.database(), production, code, *d); }, kSaveFailed);
    // Written or refused, the panel shows the delivery order as stored.
    loadDeliveryOrders(code);
}

void TF_Ordentr::ConclusaoClick()
{
    const int code = currentDeliveryOrder();
    if (!code)
        return;
    const std::optional<QDate> d = typedDate(MaskEdit5);
    if (!d)
        return;
    {
        // The check has a transaction of its own that ends with this block, so it does not stay
        // open while the question waits for an answer.
        kit::db::Transaction tr(ctx_.database());
        const QString refusal = conclusionRefusal(tr, code, *d);
        if (!refusal.isEmpty()) {
            prompts().information(refusal);
            return;
        }
    }
    if (!prompts().confirm(QStringLiteral("Confirma a gravação?")))
        return;
    const int production = panelProduction_;
    if (!kit::ui::writeOrTell([&] { concludeDelivery(ctx_.database(), production, code, *d); }, kSaveFailed)) {
        // Refused: the panel shows the delivery order as stored.
        loadDeliveryOrders(code);
        return;
    }
    // The order may have left the chosen state by being concluded, so the list is loaded again by
    // state, which also replaces a search made before.
    Panel2->hide();
    stateClick();
}

void TF_Ordentr::ImprimirClick()
{
    const int code = currentDeliveryOrder();
    if (!code)
        return;
    // The print carries the delivery date, so it is not made before one is stored. The test reads
    // the row and not MaskEdit4, where today may merely be proposed.
    if (Qy_Movpro->field(QStringLiteral("DATA_ENTREGA")).isNull()) {
        prompts().information(kNoDeliveryDateToPrint);
        return;
    }
    BitBtn8->setEnabled(false);
    {
        kit::db::Transaction tr(ctx_.database());
        TF_Impentr layout(readDeliveryOrderPrint(tr, panelProduction_, code));
        kit::report::preview(layout, this);
    }
    BitBtn8->setEnabled(true);
}

void TF_Ordentr::deleteDeliveryClick()
{
    const int code = currentDeliveryOrder();
    if (!code)
        return;
    if (!ctx_.granted(132)) {
        prompts().information(kDeliveryDeleteRefused);
        return;
    }
    bool deleted = false;
    kit::ui::actOnAskedRow(
        kit::ui::AskedRow(*Qy_Movpro, {QStringLiteral("CODIGO")}, {code}),
        QStringLiteral("Esta exclusão é irreversível, confirma assim mesmo?"), [&](const kit::ui::AskedRow&) {
            try {
                deleted =
                    kit::ui::writeOrTell([&] { deleteDeliveryOrder(ctx_.database(), ctx_, code); }, kDeleteFailed);
            } catch (const Refused& r) {
                prompts().information(r.text());
            }
        });
    if (!deleted)
        return;
    // The panel still lists the deleted delivery order, and the items may have been changed by the
    // deletion, so the one is closed and the other read again.
    Panel2->hide();
    reloadItems(0);
}

void TF_Ordentr::ImprimirListaClick()
{
    // The title comes from the state chosen now, the rows from the statement of the last load.
    forms::previewList(*Qy_Movimento, ctx_, {listSql_, listParams_, deliveryListTitle(state()), true}, this);
}

}  // namespace operations::production
