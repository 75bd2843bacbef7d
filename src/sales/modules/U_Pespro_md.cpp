/*
 * Runs the product picker in its module variant, between the module editor's item line and the
 * lists of the base class. The constructor describes the layout and has the base build it; showing
 * the window opens the lists and moves them to the editor's current item. Closing it reads the
 * rows they stand on and passes them to the editor through the opener registered under
 * kModuleEditorLine.
 */
#include "sales/modules/U_Pespro_md.h"

#include "ui_U_Pespro_md.h"

#include "sales/pickers/PickerPricing.h"

#include "shell/CallerCodes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"

namespace sales::modules {

using pickers::GroupRow;
using pickers::ProductRow;

namespace {

constexpr Qt::Alignment kMdRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TF_Pespro_md::TF_Pespro_md(QWidget* parent, const registers::Context& ctx)
    : ProductPicker(parent, ctx, pickers::PickerLists::Variant::Module), ui(std::make_unique<Ui::TF_Pespro_md>())
{
    ui->setupUi(this);
    const QString three = QStringLiteral("#########,0.000");
    Layout l = layoutOf(*ui, ui->EvDBGrid3D2);
    l.menuOn = this;
    l.menuItemName = QStringLiteral("RelaodePedidosDesteProutos1");
    l.menuItemCaption = QStringLiteral("Relação de Pedidos Deste Proutos");
    l.groupColumns = {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60, {}, kMdRight},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 320, {}},
                      {QStringLiteral("Q_MIN"), QStringLiteral("ALT. MIN."), 70, three, kMdRight},
                      {QStringLiteral("Q_MAX"), QStringLiteral("ALT. MAX."), 70, three, kMdRight},
                      {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
                      {QStringLiteral("INDICE"), QStringLiteral("INDICE"), 70, {}, kMdRight}};
    l.productColumns = pickers::plainProductColumns();
    build(l);

    kit::ui::onToggled(ui->CheckBox2, this, [this](bool) { CheckBox2Click(); });
    kit::ui::onEvent(ui->EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D2DblClick(); });
    kit::ui::onTriggered(ordersItem_, this, [this] { RelaodePedidosDesteProutos1Click(); });
}

TF_Pespro_md::~TF_Pespro_md() = default;

void TF_Pespro_md::FormShow()
{
    // Called directly because no toggle has fired yet: the panel must match the box from the
    // start.
    CheckBox2Click();
    lists_->open();
    // Standing on the editor's current item.
    if (pickers::ItemLineOpener* opener = pickers::openerFor(kModuleEditorLine)) {
        const pickers::OpenerFacts facts = opener->facts();
        // Comes after open(), since there are no rows to stand on before it. The editor leaves
        // either code unset when it has no current row for it.
        lists_->standOn(facts.currentProduct, facts.currentGroup);
    }
    browse_->applyUser();
    browse_->showPicture();
}

void TF_Pespro_md::CheckBox2Click()
{
    ui->Panel2->setVisible(!ui->CheckBox2->isChecked());
}

void TF_Pespro_md::FormClose()
{
    // Both shell codes must agree: PesproConsulta "0" with PesproModo "1" goes on, while "1" with
    // "1" writes nothing.
    if (shell::PesproConsulta == QStringLiteral("1") || shell::PesproModo != QStringLiteral("1"))
        return;
    pickers::ItemLineOpener* opener = pickers::openerFor(kModuleEditorLine);
    if (!opener)
        return;
    const bool noMaterial = ui->CheckBox2->isChecked();
    std::optional<ProductRow> product = lists_->product();
    // Without material the item is the group alone: no product is needed.
    if (!product && !noMaterial) {
        // Returning here leaves the item line untouched. After an addition, cmdNovoClick then
        // finds the description still blank and ends the entry.
        kit::ui::prompts().information(pickers::kProdutoNaoEncontrado);
        return;
    }
    // A missing product reaches this point only with the box ticked, and goes on as a blank row. A
    // missing group is marked found = false.
    opener->fill(pickers::moduleWriteBack(product.value_or(ProductRow{}),
                                          lists_->group().value_or(GroupRow{.found = false}), opener->facts(),
                                          noMaterial));
}

}  // namespace sales::modules
