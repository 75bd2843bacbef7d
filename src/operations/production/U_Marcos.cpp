#include "operations/production/U_Marcos.h"

#include "operations/production/FormBits.h"
#include "operations/production/OrderItemLinks.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace operations::production {

using namespace bits;

TF_Marcos::TF_Marcos(QWidget* parent, const registers::Context& ctx) : QDialog(parent), ctx_(ctx), tr_(ctx.database())
{
    setObjectName(QStringLiteral("TF_Marcos"));
    setWindowTitle(QStringLiteral("Codificar Ordens de Serviços e Entrega para poder relacionar com o Pedido."));
    order_ = std::make_unique<kit::db::DataSet>(tr_);
    items_ = std::make_unique<kit::db::DataSet>(tr_);
    work_ = std::make_unique<kit::db::DataSet>(tr_);
    workItems_ = std::make_unique<kit::db::DataSet>(tr_);
    order_->setSql(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and CODIGO = :c"));
    items_->setSql(QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :c order by I_VENDAS"));
    work_->setSql(QStringLiteral("select * from MOVENTREGA where N_VENDA = :c and TIPO = :t Order By CODIGO"));
    workItems_->setSql(
        QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :c order by N_VENDAS, COD_ITEM, DESCRICAO"));

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Edit1 = named(new QLineEdit, "Edit1");
    Button1 = button(this, "Button1", QStringLiteral("OK"));
    labeled(top, QStringLiteral("N. DO PEDIDO:"), Edit1);
    top->addWidget(Button1);
    CheckBox2 = named(new QCheckBox(QStringLiteral("A Entregar ou Entregues")), "CheckBox2");
    top->addWidget(CheckBox2);
    top->addStretch();
    root->addLayout(top);
    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(QStringLiteral("PEDIDOS:")), 0, 0);
    DBGrid1 = grid(this, "DBGrid1", order_.get(),
                   {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                    {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 35},
                    {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60},
                    {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 220},
                    {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                    {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("########,0.00")}});
    DBGrid1->setMaximumHeight(70);
    grids->addWidget(DBGrid1, 1, 0, 1, 2);
    grids->addWidget(new QLabel(QStringLiteral("ITENS DO PEDIDO")), 2, 0);
    DBGrid2 = grid(this, "DBGrid2", items_.get(),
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
    grids->addWidget(DBGrid2, 3, 0, 1, 2);
    grids->addWidget(new QLabel(QStringLiteral("ORDENS DE SERVIÇO:")), 4, 0);
    grids->addWidget(new QLabel(QStringLiteral("ITENS DA ORDEM DE SERVIÇO")), 4, 1);
    DBGrid3 = grid(this, "DBGrid3", work_.get(),
                   {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                    {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                    {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 160}});
    grids->addWidget(DBGrid3, 5, 0);
    EdGrid1 = grid(this, "EdGrid1", workItems_.get(),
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
    EdGrid1->setAlternatingRowColors(true);
    grids->addWidget(EdGrid1, 5, 1);
    root->addLayout(grids, 1);
    auto* acts = new QHBoxLayout;
    Button2 = button(this, "Button2", QStringLiteral("Marcar Todos"));
    Button3 = button(this, "Button3", QStringLiteral("Marcar Somente do Ambiente"));
    Edit2 = named(new QLineEdit, "Edit2");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Substituir os Códigos")), "CheckBox1");
    CheckBox3 = named(new QCheckBox(QStringLiteral("Voltar Valores de Origem na O.S.")), "CheckBox3");
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("Recodificar Tudo"));
    CheckBox4 = named(new QCheckBox(QStringLiteral("Por Período")), "CheckBox4");
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button2, Button3, Edit2, CheckBox1, CheckBox3, BitBtn1, CheckBox4})
        acts->addWidget(w);
    root->addLayout(acts);
    Panel3 = named(new QWidget(this), "Panel3");
    auto* prow = new QHBoxLayout(Panel3);
    MaskEdit1 = named(new kit::ui::DateEdit, "MaskEdit1");
    MaskEdit2 = named(new kit::ui::DateEdit, "MaskEdit2");
    Button4 = button(Panel3, "Button4", QStringLiteral("OK"));
    ProgressBar5 = named(new QProgressBar, "ProgressBar5");
    prow->addWidget(MaskEdit1);
    labeled(prow, QStringLiteral("Até"), MaskEdit2);
    prow->addWidget(Button4);
    prow->addWidget(ProgressBar5);
    Panel3->setVisible(false);
    root->addWidget(Panel3);
    ProgressBar1 = named(new QProgressBar, "ProgressBar1");
    ProgressBar2 = named(new QProgressBar, "ProgressBar2");
    ProgressBar3 = named(new QProgressBar, "ProgressBar3");
    auto* bars = new QHBoxLayout;
    for (auto* b : {ProgressBar1, ProgressBar2, ProgressBar3})
        bars->addWidget(b);
    root->addLayout(bars);

    kit::ui::onClicked(Button1, this, &TF_Marcos::Button1Click);
    kit::ui::onEvent(Edit1, &QLineEdit::returnPressed, this, &TF_Marcos::Button1Click);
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
    kit::ui::onEvent(EdGrid1, &kit::ui::DbGrid::clicked, this, [this] {
        if (workItems_->isEmpty() || !items_->isActive() || workItems_->field(QStringLiteral("COD_ITEM")).isNull())
            return;
        items_->locate(QStringLiteral("I_VENDAS"), workItems_->value(QStringLiteral("COD_ITEM")));
    });
    kit::ui::onEvent(DBGrid2, &kit::ui::DbGrid::doubleClicked, this, &TF_Marcos::DBGrid2DblClick);
    kit::ui::onEvent(EdGrid1, &kit::ui::DbGrid::doubleClicked, this, &TF_Marcos::EdGrid1DblClick);
    EdGrid1->installEventFilter(this);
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
    resize(1100, 720);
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
    items_->close();
    items_->bind(QStringLiteral("c"), n);
    items_->open();
    if (order_->isEmpty())
        return;  // the work-order grids keep what they showed
    work_->close();
    work_->bind(QStringLiteral("c"), n);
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

void TF_Marcos::reloadAll()
{
    items_->refresh();
    items_->first();
    if (work_->isActive())
        reloadWorkItems();
}

void TF_Marcos::BitBtn1Click()
{
    const int order = loadedOrder();
    if (!order)
        return;
    OrderItemLinks links(ctx_);
    if (CheckBox3->isChecked())
        links.restoreValues(order, CheckBox2->isChecked());
    else
        links.recodifyAll(order, CheckBox2->isChecked());
    ProgressBar1->setValue(ProgressBar1->maximum());
    reloadAll();
    if (work_->isActive())
        work_->first();
}

void TF_Marcos::Button4Click()
{
    if (!MaskEdit1->date().isValid() || !MaskEdit2->date().isValid()) {
        kit::ui::prompts().information(QStringLiteral("Informe o período."));
        return;
    }
    OrderItemLinks(ctx_).runPeriod(MaskEdit1->date(), MaskEdit2->date(), CheckBox2->isChecked(),
                                   CheckBox3->isChecked());
    ProgressBar5->setValue(ProgressBar5->maximum());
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
    // Typing a number on a work-order item links it by hand to that order item.
    if (watched == EdGrid1 && e->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(e)->text();
        if (typed.size() == 1 && typed[0].isDigit()) {
            kit::ui::guarded([&] { typeCodItem(typed); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TF_Marcos::typeCodItem(const QString& first)
{
    if (!workItems_->isActive() || workItems_->isEmpty())
        return;
    QString value = first;
    if (!kit::ui::prompts().inputQuery(QStringLiteral("COD_ITEM"), QStringLiteral("COD_ITEM:"), value))
        return;
    bool ok = false;
    const int key = value.trimmed().toInt(&ok);
    if (!ok) {
        kit::ui::prompts().information(QStringLiteral("Informe o número do item do pedido."));
        return;
    }
    const int row = workItems_->recNo();
    OrderItemLinks(ctx_).linkByHand(workItems_->field(QStringLiteral("I_VENDAS")).asInt(), key);
    workItems_->refresh();
    workItems_->moveTo(row);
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
