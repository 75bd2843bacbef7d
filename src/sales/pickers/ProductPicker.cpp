/*
 * Connects the widgets that a derived picker passes in a Layout to the group, product and order
 * lists, with one DataSetModel for each grid. The constructor creates the lists; the derived form
 * then calls build after its setupUi, and build creates the menu and the PickerBrowse that the
 * exit handlers and afterShow dereference. The menu asks PickerLists for the current product each
 * time it opens. Closing the orders panel closes its list but leaves the other two open.
 */
#include "sales/pickers/ProductPicker.h"

#include "shell/CallerCodes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"

#include <QAbstractButton>
#include <QMenu>

namespace sales::pickers {

// orders_ is built on the transaction of lists_, so lists_ must stay declared before orders_ in
// the class: members are initialised in declaration order.
ProductPicker::ProductPicker(QWidget* parent, const registers::Context& ctx, PickerLists::Variant variant)
    : ChoosingDialog(parent),
      lists_(std::make_unique<PickerLists>(ctx, variant)),
      orders_(std::make_unique<ProductOrders>(lists_->transaction()))
{}

ProductPicker::~ProductPicker() = default;

void ProductPicker::build(const Layout& l)
{
    groupModel_ = new kit::db::DataSetModel(&lists_->groups(), this);
    groupModel_->setColumns(l.groupColumns);
    l.controls.groupGrid->setDataSetModel(groupModel_);

    // A model given in the Layout is kept, so a picker can paint its rows its own way. Empty
    // productColumns leave its columns alone, and TF_Pespro sets them itself after build.
    productModel_ = l.productModel ? l.productModel : new kit::db::DataSetModel(&lists_->products(), this);
    if (!l.productColumns.isEmpty())
        productModel_->setColumns(l.productColumns);
    l.controls.productGrid->setDataSetModel(productModel_);

    ordersModel_ = new kit::db::DataSetModel(&orders_->list(), this);
    ordersModel_->setColumns(l.orderColumns);
    l.ordersGrid->setDataSetModel(ordersModel_);
    ordersPanel_ = l.ordersPanel;
    ordersPanel_->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ordersItem_ = PopupMenu1->addAction(l.menuItemCaption);
    ordersItem_->setObjectName(l.menuItemName);
    l.menuOn->setContextMenuPolicy(Qt::CustomContextMenu);
    // A grid reports the point in its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(l.menuOn);
    QWidget* at = area ? area->viewport() : l.menuOn;
    // The caption is renewed before the menu pops up, because the current row may have changed
    // since the last time.
    kit::ui::onEvent(l.menuOn, &QWidget::customContextMenuRequested, this, [this, at](const QPoint& p) {
        captionOrdersItem();
        PopupMenu1->popup(at->mapToGlobal(p));
    });

    kit::ui::installEnterNavigation(this);
    browse_ = new PickerBrowse(this, *lists_, l.controls);

    kit::ui::onClicked(l.closeOrders, this, [this] { BitBtn1Click(); });
    kit::ui::onEvent(l.ordersGrid, &QAbstractItemView::doubleClicked, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(l.back, this, [this] { close(); });
}

void ProductPicker::captionOrdersItem()
{
    const auto p = lists_->product();
    ordersItem_->setText(QStringLiteral("Relação de Pedidos do Produto n. ") + (p ? p->code.toString() : QString()));
}

void ProductPicker::showAllOrders()
{
    ordersPanel_->show();
    const auto p = lists_->product();
    orders_->listAll(p ? p->code : QVariant());
}

void ProductPicker::BitBtn1Click()
{
    orders_->close();
    ordersPanel_->hide();
}

void ProductPicker::closeWhenChoosing()
{
    // Any other code leaves the dialog open.
    static const QStringList choosing{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4")};
    if (choosing.contains(shell::PesproModo))
        close();
}

void ProductPicker::Edit2Exit()
{
    browse_->productCodeExit();
}

void ProductPicker::Edit5Exit()
{
    browse_->groupCodeExit();
}

void ProductPicker::afterShow()
{
    browse_->start();
}

void ProductPicker::closeLists()
{
    orders_->close();
    lists_->close();
}

}  // namespace sales::pickers
