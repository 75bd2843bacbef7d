/*
 * Builds the romaneio's product picker and carries its choice to the form that openerFor finds
 * under code "3". The constructor hands the grid layout to the shared base, which supplies the
 * lists, the browsing and the orders view. FormShow opens the lists and moves them to the opener's
 * current item. FormClose asks that opener for its facts again and fills its item line from the
 * rows then current.
 */
#include "sales/pickers/U_Pespro_and.h"

#include "ui_U_Pespro_and.h"

#include "sales/form/SalesState.h"

#include "shell/CallerCodes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"

namespace sales::pickers {

namespace {

constexpr Qt::Alignment kAndRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TF_Pespro_and::TF_Pespro_and(QWidget* parent, const registers::Context& ctx)
    : ProductPicker(parent, ctx, PickerLists::Variant::Romaneio), ui(std::make_unique<Ui::TF_Pespro_and>())
{
    // setupUi has to come first: layoutOf and the grid pointer read widgets that it creates.
    ui->setupUi(this);
    Layout l = layoutOf(*ui, ui->EvDBGrid3D2);
    l.groupColumns = {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60, {}, kAndRight},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 320, {}},
                      {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
                      {QStringLiteral("INDICE"), QStringLiteral("INDICE"), 70, {}, kAndRight}};
    l.productColumns = plainProductColumns();
    build(l);
    kit::ui::onEvent(ui->EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, [this] { EvDBGrid3D2DblClick(); });
    kit::ui::onTriggered(ordersItem_, this, [this] { Pedidos1Click(); });
}

TF_Pespro_and::~TF_Pespro_and() = default;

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

void TF_Pespro_and::FormClose()
{
    if (shell::PesproConsulta == QStringLiteral("1") || shell::PesproModo != QStringLiteral("3"))
        return;
    ItemLineOpener* opener = openerFor(QStringLiteral("3"));
    if (!opener)
        return;
    // Without a product row the user gets a message and the opener's line stays untouched. A
    // missing group does not stop the write: it goes in as a row with found false.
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
