#include "sales/form/U_Vendas.h"

#include "ui_U_Vendas.h"

#include "sales/form/VendasMenus.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace sales {

TF_Vendas::TF_Vendas(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      SalesData(ctx.database(), ctx.userCode.toInt()),
      ui(std::make_unique<Ui::TF_Vendas>()),
      ctx_(ctx),
      items_(std::make_unique<ItemEntry>(*this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Vendas"));
    buildMenus();
    buildGrids();
    kit::ui::installEnterNavigation(this);
    Timer1.setInterval(1000);
}

TF_Vendas::~TF_Vendas()
{
    Timer1.stop();
    // The grids let go of their models before the data sets end.
    ui->DBGrid1->setDataSetModel(nullptr);
    ui->DBGrid16->setDataSetModel(nullptr);
    ui->DBGrid17->setDataSetModel(nullptr);
    ui->DBGridObras->setDataSetModel(nullptr);
    ui->DBGrid10->setDataSetModel(nullptr);
}

QAction* TF_Vendas::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

void TF_Vendas::buildMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setGeometry(0, 0, width(), 22);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMap<QString, QMenu*> bar;
    for (const VendasMenuItem& m : vendasMenuItems()) {
        const QString menuName = QString::fromUtf8(m.menu);
        QMenu* menu = PopupMenu1;
        if (menuName != QLatin1String("PopupMenu1")) {
            menu = bar.value(menuName);
            if (!menu) {
                menu = MainMenu1->addMenu(menuName);
                bar.insert(menuName, menu);
            }
        }
        if (m.separatorAbove && !menu->isEmpty())
            menu->addSeparator()->setObjectName(QString::fromUtf8(m.name) + QStringLiteral("_sep"));
        QAction* a = menu->addAction(QString::fromUtf8(m.caption));
        a->setObjectName(QString::fromUtf8(m.name));
        // A command of later work answers nothing until its owner connects it.
        a->setEnabled(false);
    }
    ui->DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    kit::ui::onEvent(ui->DBGrid1, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& p) { PopupMenu1->popup(ui->DBGrid1->viewport()->mapToGlobal(p)); });
}

void TF_Vendas::buildGrids()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString two = QStringLiteral("#########,0.00");
    const QString three = QStringLiteral("#######,0.000");
    itemsModel_ = std::make_unique<kit::db::DataSetModel>(&tMovitemp);
    itemsModel_->setColumns({{QStringLiteral("AMBIENTE"), QStringLiteral("Ambiente"), 120},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260},
                             {QStringLiteral("QTDE"), QStringLiteral("Qtde"), 55, two, right},
                             {QStringLiteral("COMPRIMENTO"), QStringLiteral("Comp."), 60, three, right},
                             {QStringLiteral("LARGURA"), QStringLiteral("Larg."), 60, three, right},
                             {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 65, three, right},
                             {QStringLiteral("UM"), QStringLiteral("Und."), 40},
                             {QStringLiteral("PRECO_UNIT"), QStringLiteral("Preço Unit."), 80, two, right},
                             {QStringLiteral("TOTAL_PRAZO"), QStringLiteral("Acres."), 65, two, right},
                             {QStringLiteral("TOTAL_VISTA"), QStringLiteral("Total"), 85, two, right},
                             {QStringLiteral("DESCRICAO1"), QStringLiteral("Hist."), 160}});
    ui->DBGrid1->setDataSetModel(itemsModel_.get());

    rtModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_RtPed);
    rtModel_->setColumns({{QStringLiteral("CODARQ"), QStringLiteral("Cod.Arq."), 60},
                          {QStringLiteral("ARQUITETO"), QStringLiteral("Arquiteto(RT)"), 320},
                          {QStringLiteral("INDICE"), QStringLiteral("Indice"), 70, two, right}});
    ui->DBGrid16->setDataSetModel(rtModel_.get());

    arqModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_Arq);
    arqModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("Arquiteto"), 320}});
    ui->DBGrid17->setDataSetModel(arqModel_.get());

    obraModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_Obra);
    obraModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Cod."), 50},
                            {QStringLiteral("OBRA"), QStringLiteral("Obra"), 200},
                            {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 240},
                            {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 120}});
    ui->DBGridObras->setDataSetModel(obraModel_.get());

    planModel_ = std::make_unique<kit::db::DataSetModel>(&tMpgto);
    planModel_->setColumns({{QStringLiteral("PARCELA"), QStringLiteral("PARC"), 50},
                            {QStringLiteral("VENCIMENTO"), QStringLiteral("VCTO"), 90, QStringLiteral("dd/MM/yyyy")},
                            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, two, right},
                            {QStringLiteral("FPGTO"), QStringLiteral("FORM. PGTO"), 180}});
    ui->DBGrid10->setDataSetModel(planModel_.get());
}

void TF_Vendas::FormShow()
{
    openLists();
}

void TF_Vendas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        kit::ui::guarded([this] { FormShow(); });
    }
}

void TF_Vendas::closeEvent(QCloseEvent* e)
{
    kit::ui::guarded([this] {
        scratch.clearOnClose();
        Transtemp.commit();
        closeAll();
    });
    QDialog::closeEvent(e);
}

void TF_Vendas::keyPressEvent(QKeyEvent* e)
{
    QDialog::keyPressEvent(e);
}

bool TF_Vendas::eventFilter(QObject* watched, QEvent* e)
{
    return QDialog::eventFilter(watched, e);
}

}  // namespace sales
