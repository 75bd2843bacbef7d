#include "sales/modules/U_Pespro_md.h"

#include "ui_U_Pespro_md.h"

#include "sales/pickers/PickerPricing.h"

#include "shell/CallerCodes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QMenu>

namespace sales::modules {

using kit::ui::guarded;
using pickers::GroupRow;
using pickers::ProductRow;

namespace {

constexpr Qt::Alignment kMdRight = Qt::AlignRight | Qt::AlignVCenter;
const QString kOrdersCaption = QStringLiteral("Relação de Pedidos do Produto n. ");

}  // namespace

TF_Pespro_md::TF_Pespro_md(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pespro_md>())
{
    ui->setupUi(this);
    lists_ = std::make_unique<pickers::PickerLists>(ctx, pickers::PickerLists::Variant::Module);
    orders_ = std::make_unique<pickers::ProductOrders>(lists_->transaction());

    const QString three = QStringLiteral("#########,0.000");
    groupModel_ = new kit::db::DataSetModel(&lists_->groups(), this);
    groupModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60, {}, kMdRight},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 320, {}},
                             {QStringLiteral("Q_MIN"), QStringLiteral("ALT. MIN."), 70, three, kMdRight},
                             {QStringLiteral("Q_MAX"), QStringLiteral("ALT. MAX."), 70, three, kMdRight},
                             {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
                             {QStringLiteral("INDICE"), QStringLiteral("INDICE"), 70, {}, kMdRight}});
    ui->EvDBGrid3D1->setDataSetModel(groupModel_);

    productModel_ = new kit::db::DataSetModel(&lists_->products(), this);
    productModel_->setColumns(pickers::plainProductColumns());
    ui->EvDBGrid3D2->setDataSetModel(productModel_);

    ordersModel_ = new kit::db::DataSetModel(&orders_->list(), this);
    ordersModel_->setColumns(pickers::productOrderColumns());
    ui->EvDBGrid3D3->setDataSetModel(ordersModel_);
    ui->Panel5->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    RelaodePedidosDesteProutos1 = PopupMenu1->addAction(QStringLiteral("Relação de Pedidos Deste Proutos"));
    RelaodePedidosDesteProutos1->setObjectName(QStringLiteral("RelaodePedidosDesteProutos1"));
    setContextMenuPolicy(Qt::CustomContextMenu);

    kit::ui::installEnterNavigation(this);
    browse_ = new pickers::PickerBrowse(
        this, *lists_,
        {ui->Edit1, ui->Edit5, ui->Edit3, ui->Edit6, ui->Edit2, ui->RadioButton1, ui->RadioButton2, ui->RadioButton3,
         ui->RadioButton5, ui->RadioButton4, ui->CheckBox1, ui->EvDBGrid3D1, ui->EvDBGrid3D2, ui->Image1});

    kit::ui::onToggled(ui->CheckBox2, this, [this](bool) { CheckBox2Click(); });
    kit::ui::onEvent(ui->EvDBGrid3D2, &kit::ui::DbGrid::rowActivated, this, [this] { EvDBGrid3D2DblClick(); });
    kit::ui::onEvent(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const auto p = lists_->product();
        RelaodePedidosDesteProutos1->setText(kOrdersCaption + (p ? p->code.toString() : QString()));
        PopupMenu1->popup(mapToGlobal(at));
    });
    kit::ui::onTriggered(RelaodePedidosDesteProutos1, this, [this] { RelaodePedidosDesteProutos1Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onEvent(ui->EvDBGrid3D3, &kit::ui::DbGrid::rowActivated, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->cmdVoltar, this, [this] { close(); });
}

TF_Pespro_md::~TF_Pespro_md() = default;

void TF_Pespro_md::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    guarded([this] { FormShow(); });
    shown_ = true;
    browse_->start();
}

void TF_Pespro_md::FormShow()
{
    CheckBox2Click();
    lists_->open();
    // Standing on the editor's current item.
    if (pickers::ItemLineOpener* opener = pickers::openerFor(kModuleEditorLine)) {
        const pickers::OpenerFacts facts = opener->facts();
        lists_->standOn(facts.currentProduct, facts.currentGroup);
    }
    browse_->applyUser();
    browse_->showPicture();
}

void TF_Pespro_md::CheckBox2Click()
{
    ui->Panel2->setVisible(!ui->CheckBox2->isChecked());
}

void TF_Pespro_md::Edit2Exit()
{
    browse_->productCodeExit();
}

void TF_Pespro_md::Edit5Exit()
{
    browse_->groupCodeExit();
}

void TF_Pespro_md::EvDBGrid3D2DblClick()
{
    close();
}

void TF_Pespro_md::RelaodePedidosDesteProutos1Click()
{
    browse_->showOrders(*orders_, ui->Panel5);
}

void TF_Pespro_md::BitBtn1Click()
{
    browse_->hideOrders(*orders_, ui->Panel5);
}

void TF_Pespro_md::done(int result)
{
    browse_->closeOnce(
        shown_, [this] { FormClose(); }, *orders_);
    QDialog::done(result);
}

void TF_Pespro_md::FormClose()
{
    if (shell::PesproConsulta == QStringLiteral("1") || shell::PesproModo != QStringLiteral("1"))
        return;
    pickers::ItemLineOpener* opener = pickers::openerFor(kModuleEditorLine);
    if (!opener)
        return;
    const bool noMaterial = ui->CheckBox2->isChecked();
    std::optional<ProductRow> product = lists_->product();
    // Without material the item is the group alone: no product is needed.
    if (!product && !noMaterial) {
        kit::ui::prompts().information(pickers::kProdutoNaoEncontrado);
        return;
    }
    opener->fill(pickers::moduleWriteBack(product.value_or(ProductRow{}),
                                          lists_->group().value_or(GroupRow{.found = false}), opener->facts(),
                                          noMaterial));
}

}  // namespace sales::modules
