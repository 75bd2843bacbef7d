#include "operations/production/U_Marcos.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Marcos.h"

#include "operations/production/FormBits.h"
#include "operations/production/OrderItemLinks.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>

namespace operations::production {

using namespace bits;

TF_Marcos::TF_Marcos(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Marcos>()), ctx_(ctx), tr_(ctx.database())
{
    order_ = std::make_unique<kit::db::DataSet>(tr_);
    items_ = std::make_unique<kit::db::DataSet>(tr_);
    work_ = std::make_unique<kit::db::DataSet>(tr_);
    workItems_ = std::make_unique<kit::db::DataSet>(tr_);
    order_->setSql(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and CODIGO = :c"));
    items_->setSql(QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :c order by I_VENDAS"));
    work_->setSql(QStringLiteral("select * from MOVENTREGA where N_VENDA = :c and TIPO = :t Order By CODIGO"));
    workItems_->setSql(
        QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :c order by N_VENDAS, COD_ITEM, DESCRICAO"));

    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Button1 = ui->Button1;
    Button2 = ui->Button2;
    Button3 = ui->Button3;
    Button4 = ui->Button4;
    BitBtn1 = ui->BitBtn1;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    CheckBox3 = ui->CheckBox3;
    CheckBox4 = ui->CheckBox4;
    Panel3 = ui->Panel3;
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    ProgressBar1 = ui->ProgressBar1;
    ProgressBar2 = ui->ProgressBar2;
    ProgressBar3 = ui->ProgressBar3;
    ProgressBar5 = ui->ProgressBar5;
    DBGrid1 = showIn(ui->DBGrid1, order_.get(),
                     {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                      {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 35},
                      {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60},
                      {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 220},
                      {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                      {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("########,0.00")}});
    DBGrid2 = showIn(ui->DBGrid2, items_.get(),
                     {{QStringLiteral("OS"), QStringLiteral("OS"), 30},
                      {QStringLiteral("COND_PGTO"), QString(), 20},
                      {QStringLiteral("I_VENDAS"), QStringLiteral("I_VENDAS"), 75},
                      {QStringLiteral("N_VENDAS"), QStringLiteral("N_VENDAS"), 75},
                      {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                      {QStringLiteral("COD_PRODUTO"), QStringLiteral("COD_PRODUTO"), 95},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200},
                      {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 50},
                      {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 70},
                      {QStringLiteral("UM"), QStringLiteral("UM"), 30},
                      {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 95},
                      {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 60},
                      {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 140}});
    DBGrid3 = showIn(ui->DBGrid3, work_.get(),
                     {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                      {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                      {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 160}});
    EdGrid1 = showIn(ui->EdGrid1, workItems_.get(),
                     {{QStringLiteral("COD_ITEM"), QStringLiteral("COD_ITEM"), 75},
                      {QStringLiteral("COD_PRODUTO"), QStringLiteral("PROD"), 50},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200},
                      {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 50},
                      {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60},
                      {QStringLiteral("UM"), QStringLiteral("UM"), 30},
                      {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP"), 60},
                      {QStringLiteral("LARGURA"), QStringLiteral("LARG"), 60},
                      {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 140},
                      {QStringLiteral("NUMERO"), QStringLiteral("NUMERO"), 60},
                      {QStringLiteral("SEQUENCIA"), QStringLiteral("SEQUENCIA"), 50}});

    kit::ui::onClicked(Button1, this, &TF_Marcos::Button1Click);
    kit::ui::onEvent(work_.get(), &kit::db::DataSet::scrolled, this, &TF_Marcos::reloadWorkItems);
    kit::ui::onEvent(items_.get(), &kit::db::DataSet::scrolled, this, [this] {
        if (items_->isActive() && !items_->isEmpty())
            Edit2->setText(items_->field(QStringLiteral("AMBIENTE")).asString());
    });
    // A click on an order item shows its first namesake among the work-order items.
    kit::ui::onEvent(DBGrid2, &kit::ui::DbGrid::clicked, this, [this] {
        if (items_->isEmpty() || !workItems_->isActive())
            return;
        workItems_->locate(QStringLiteral("DESCRICAO"), items_->value(QStringLiteral("DESCRICAO")));
    });
    // A work-order item the user chooses (either button, a press and a
    // release, a letter, the keys) shows the order item it is linked to, and
    // so its room to mark.
    auto showLinkedItem = [this] {
        if (workItems_->isEmpty() || !items_->isActive() || workItems_->field(QStringLiteral("COD_ITEM")).isNull())
            return;
        items_->locate(QStringLiteral("I_VENDAS"), workItems_->value(QStringLiteral("COD_ITEM")));
    };
    chosenWorkItem_ = &kit::ui::followChosenRow(*EdGrid1, this, showLinkedItem);
    kit::ui::onEvent(EdGrid1, &kit::ui::DbGrid::keyReleased, this, showLinkedItem);
    kit::ui::onEvent(DBGrid2, &kit::ui::DbGrid::doubleClicked, this, &TF_Marcos::DBGrid2DblClick);
    kit::ui::onEvent(EdGrid1, &kit::ui::DbGrid::doubleClicked, this, &TF_Marcos::EdGrid1DblClick);
    EdGrid1->installEventFilter(this);
    // COD_ITEM is typed in its cell: a key starts the editor (a double click
    // links to the order item under the cursor instead).
    EdGrid1->dataSetModel()->setEditableColumn(
        0, [this](int row, const QString& typed) { return typeCodItem(row, typed); });
    EdGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    kit::ui::onClicked(Button2, this, [this] {
        if (const int order = loadedOrder()) {
            OrderItemLinks(ctx_).markAll(order);
            reloadAll();
        }
    });
    kit::ui::onClicked(Button3, this, [this] {
        if (const int order = loadedOrder()) {
            OrderItemLinks(ctx_).markRoom(order, Edit2->text());
            reloadAll();
        }
    });
    kit::ui::onEvent(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        BitBtn1->setText(on ? QStringLiteral("Voltar Valor de Origem") : QStringLiteral("Recodificar Tudo"));
    });
    kit::ui::onClicked(BitBtn1, this, &TF_Marcos::BitBtn1Click);
    // The kind turned after a load lists that kind's work orders at once:
    // "Recodificar Tudo" and "Voltar Valor de Origem" act on those shown.
    kit::ui::onEvent(CheckBox2, &QCheckBox::toggled, this, [this] {
        if (work_->isActive())
            chosenWorkItem_->moveByCode([this] { listWorkOrders(); });
    });
    kit::ui::onEvent(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            CheckBox1->setChecked(false);
            CheckBox3->setChecked(true);
            MaskEdit1->setDate(QDate::currentDate());
            MaskEdit2->setDate(QDate::currentDate());
        }
        BitBtn1->setEnabled(!on);
        Panel3->setVisible(on);
    });
    kit::ui::onClicked(Button4, this, &TF_Marcos::Button4Click);
}

TF_Marcos::~TF_Marcos() = default;

int TF_Marcos::loadedOrder() const
{
    return order_->isActive() && !order_->isEmpty() ? order_->field(QStringLiteral("CODIGO")).asInt() : 0;
}

void TF_Marcos::Button1Click()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) {
        kit::ui::prompts().information(QStringLiteral("Informe o número do pedido."));
        return;
    }
    order_->close();
    order_->bind(QStringLiteral("c"), n);
    order_->open();
    // A number that finds no order (a budget, a cancelled order, none) shows
    // nothing: no items of its own to mark, and no work order of the order
    // loaded before to link them to.
    listed_ = order_->isEmpty() ? 0 : n;
    items_->close();
    items_->bind(QStringLiteral("c"), listed_);
    items_->open();
    listWorkOrders();
}

// The work orders of the listed order of the kind "A Entregar ou Entregues"
// asks for: the actions work on the items of these.
void TF_Marcos::listWorkOrders()
{
    work_->close();
    work_->bind(QStringLiteral("c"), listed_);
    work_->bind(QStringLiteral("t"), CheckBox2->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
    work_->open();
    reloadWorkItems();
}

void TF_Marcos::reloadWorkItems()
{
    workItems_->close();
    workItems_->bind(QStringLiteral("c"),
                     work_->isActive() && !work_->isEmpty() ? work_->value(QStringLiteral("CODIGO")) : QVariant(0));
    workItems_->open();
}

// The order's items and the work order's items read again after an action
// on them: the work-order item the list then stands on shows the order item
// it is linked to, as the user's choice of it shows it (the room to mark
// stands for that item, never for the one the list showed before).
void TF_Marcos::reloadAll()
{
    chosenWorkItem_->moveByCode([this] {
        items_->refresh();
        items_->first();
        if (work_->isActive())
            reloadWorkItems();
    });
}

LinkProgress TF_Marcos::barsOfAction() const
{
    return {bits::progressOn(ProgressBar1), bits::progressOn(ProgressBar2), bits::progressOn(ProgressBar3), {}};
}

void TF_Marcos::BitBtn1Click()
{
    const int order = loadedOrder();
    if (!order)
        return;
    OrderItemLinks links(ctx_, barsOfAction());
    if (CheckBox3->isChecked())
        links.restoreValues(order, CheckBox2->isChecked());
    else
        links.recodifyAll(order, CheckBox2->isChecked());
    chosenWorkItem_->moveByCode([this] {
        reloadAll();
        if (work_->isActive())
            work_->first();
    });
}

void TF_Marcos::Button4Click()
{
    if (!MaskEdit1->date().isValid() || !MaskEdit2->date().isValid()) {
        kit::ui::prompts().information(QStringLiteral("Informe o período."));
        return;
    }
    LinkProgress bars = barsOfAction();
    bars.orders = bits::progressOn(ProgressBar5);
    OrderItemLinks(ctx_, bars)
        .runPeriod(MaskEdit1->date(), MaskEdit2->date(), CheckBox2->isChecked(), CheckBox3->isChecked());
    // The order listed may be one of the period: its marks and links are
    // shown as the run stored them, so a double click acts on what it shows.
    if (items_->isActive())
        reloadAll();
    Panel3->setVisible(false);
    CheckBox4->setChecked(false);
    CheckBox3->setChecked(false);
    kit::ui::prompts().information(QStringLiteral("Processo concluido com sucesso"));
}

void TF_Marcos::DBGrid2DblClick()
{
    if (!items_->isActive() || items_->isEmpty())
        return;
    std::optional<int> substitute;
    if (CheckBox1->isChecked() && work_->isActive() && !work_->isEmpty())
        substitute = work_->field(QStringLiteral("CODIGO")).asInt();
    const int row = items_->recNo();
    OrderItemLinks(ctx_).toggleMark(items_->field(QStringLiteral("I_VENDAS")).asInt(), substitute);
    items_->refresh();
    items_->moveTo(row);
    if (work_->isActive())
        reloadWorkItems();
}

bool TF_Marcos::eventFilter(QObject* watched, QEvent* e)
{
    // A number typed anywhere on a work-order item goes into its COD_ITEM
    // cell, the only one the grid edits.
    if (watched == EdGrid1 && e->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(e)->text();
        const QModelIndex at = EdGrid1->currentIndex();
        if (typed.size() == 1 && typed[0].isDigit() && at.isValid() && at.column() != 0)
            EdGrid1->setCurrentIndex(at.siblingAtColumn(0));
    }
    return QDialog::eventFilter(watched, e);
}

bool TF_Marcos::typeCodItem(int row, const QString& typed)
{
    if (!workItems_->isActive() || row < 0 || row >= workItems_->recordCount())
        return false;
    bool ok = false;
    const int key = typed.trimmed().toInt(&ok);
    if (!ok) {
        kit::ui::prompts().information(QStringLiteral("Informe o número do item do pedido."));
        return false;
    }
    return kit::ui::guarded([&] {
        workItems_->moveTo(row);
        OrderItemLinks(ctx_).linkByHand(workItems_->field(QStringLiteral("I_VENDAS")).asInt(), key);
        // The grid is re-read once its editor has closed.
        QMetaObject::invokeMethod(
            this,
            [this, row] {
                kit::ui::guarded([&] {
                    workItems_->refresh();
                    workItems_->moveTo(row);
                });
            },
            Qt::QueuedConnection);
    });
}

void TF_Marcos::EdGrid1DblClick()
{
    if (!workItems_->isActive() || workItems_->isEmpty() || !items_->isActive() || items_->isEmpty())
        return;
    const int row = workItems_->recNo();
    OrderItemLinks(ctx_).linkByHand(workItems_->field(QStringLiteral("I_VENDAS")).asInt(),
                                    items_->field(QStringLiteral("I_VENDAS")).asInt());
    workItems_->refresh();
    workItems_->moveTo(row);
}

}  // namespace operations::production
