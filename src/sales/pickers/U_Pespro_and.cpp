#include "sales/pickers/U_Pespro_and.h"

#include "ui_U_Pespro_and.h"

#include "sales/form/SalesState.h"

#include "shell/CallerCodes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QMenu>

namespace sales::pickers {

using kit::ui::guarded;

namespace {

constexpr Qt::Alignment kAndRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TF_Pespro_and::TF_Pespro_and(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pespro_and>())
{
    ui->setupUi(this);
    lists_ = std::make_unique<PickerLists>(ctx, PickerLists::Variant::Romaneio);
    orders_ = std::make_unique<ProductOrders>(lists_->transaction());

    groupModel_ = new kit::db::DataSetModel(&lists_->groups(), this);
    groupModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60, {}, kAndRight},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 320, {}},
                             {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
                             {QStringLiteral("INDICE"), QStringLiteral("INDICE"), 70, {}, kAndRight}});
    ui->EvDBGrid3D1->setDataSetModel(groupModel_);

    productModel_ = new kit::db::DataSetModel(&lists_->products(), this);
    productModel_->setColumns(plainProductColumns());
    ui->EvDBGrid3D2->setDataSetModel(productModel_);

    ordersModel_ = new kit::db::DataSetModel(&orders_->list(), this);
    ordersModel_->setColumns(productOrderColumns());
    ui->EvDBGrid3D3->setDataSetModel(ordersModel_);
    ui->Panel5->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pedidos1 = PopupMenu1->addAction(QStringLiteral("Relação de Pedidos do Produto n. "));
    Pedidos1->setObjectName(QStringLiteral("Pedidos1"));
    ui->EvDBGrid3D2->setContextMenuPolicy(Qt::CustomContextMenu);

    kit::ui::installEnterNavigation(this);
    browse_ = new PickerBrowse(
        this, *lists_,
        {ui->Edit1, ui->Edit5, ui->Edit3, ui->Edit6, ui->Edit2, ui->RadioButton1, ui->RadioButton2, ui->RadioButton3,
         ui->RadioButton5, ui->RadioButton4, ui->CheckBox1, ui->EvDBGrid3D1, ui->EvDBGrid3D2, ui->Image1});

    kit::ui::onEvent(ui->EvDBGrid3D2, &kit::ui::DbGrid::rowActivated, this, [this] { EvDBGrid3D2DblClick(); });
    kit::ui::onEvent(ui->EvDBGrid3D2, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const auto p = lists_->product();
        Pedidos1->setText(QStringLiteral("Relação de Pedidos do Produto n. ") + (p ? p->code.toString() : QString()));
        PopupMenu1->popup(ui->EvDBGrid3D2->viewport()->mapToGlobal(at));
    });
    kit::ui::onTriggered(Pedidos1, this, [this] { Pedidos1Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onEvent(ui->EvDBGrid3D3, &kit::ui::DbGrid::rowActivated, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->cmdVoltar, this, [this] { close(); });
}

TF_Pespro_and::~TF_Pespro_and() = default;

void TF_Pespro_and::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    guarded([this] { FormShow(); });
    shown_ = true;
    browse_->start();
}

void TF_Pespro_and::FormShow()
{
    lists_->open();
    // Standing on the romaneio's current item.
    if (ItemLineOpener* opener = openerFor(QStringLiteral("3"))) {
        const OpenerFacts facts = opener->facts();
        lists_->standOn(facts.currentProduct, facts.currentGroup);
    }
    browse_->applyUser();
    browse_->showPicture();
}

void TF_Pespro_and::Edit2Exit()
{
    browse_->productCodeExit();
}

void TF_Pespro_and::Edit5Exit()
{
    browse_->groupCodeExit();
}

void TF_Pespro_and::EvDBGrid3D2DblClick()
{
    static const QStringList choosing{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4")};
    if (choosing.contains(shell::PesproModo))
        close();
}

void TF_Pespro_and::Pedidos1Click()
{
    browse_->showOrders(*orders_, ui->Panel5);
}

void TF_Pespro_and::BitBtn1Click()
{
    browse_->hideOrders(*orders_, ui->Panel5);
}

void TF_Pespro_and::done(int result)
{
    browse_->closeOnce(
        shown_, [this] { FormClose(); }, *orders_);
    QDialog::done(result);
}

void TF_Pespro_and::FormClose()
{
    if (shell::PesproConsulta == QStringLiteral("1") || shell::PesproModo != QStringLiteral("3"))
        return;
    ItemLineOpener* opener = openerFor(QStringLiteral("3"));
    if (!opener)
        return;
    const std::optional<ProductRow> product = lists_->product();
    if (!product) {
        kit::ui::prompts().information(kProdutoNaoEncontrado);
        return;
    }
    OpenerFacts facts = opener->facts();
    // The item being altered is the sales form's, whoever opened the dialog.
    facts.itemModo = U_Vendas.ItemModo;
    opener->fill(romaneioWriteBack(*product, lists_->group().value_or(GroupRow{.found = false}), facts));
}

}  // namespace sales::pickers
