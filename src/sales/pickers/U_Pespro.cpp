/*
 * Searches products and service groups and, on closing, prices the chosen item and hands it to the
 * caller. shell::PesproModo selects the caller: FormShow asks its ItemLineOpener for the facts,
 * sets the price column, the enabled boxes and the cursor from them, and keeps them for Edit1Exit.
 * FormClose reads the facts afresh, has the pricing functions turn product, group and facts into
 * an ItemLineFill, and passes that to fill. Codes other than "1" and "3" get no opener, so nothing
 * is written back for them. The orders panel works apart from this path.
 */
#include "sales/pickers/U_Pespro.h"

#include "ui_U_Pespro.h"

#include "sales/form/SalesState.h"
#include "sales/load/SoldKind.h"

#include "shell/CallerCodes.h"
#include "shell/Switches.h"

#include "kit/db/DataSetModel.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QMenu>

namespace sales::pickers {

using kit::db::GridColumn;
using kit::ui::guarded;

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The product grid paints each row by the item's kind, in every column but
// the brand.
class PesproProductModel : public kit::db::DataSetModel {
public:
    using kit::db::DataSetModel::DataSetModel;
    // An empty QVariant for the two colour roles leaves the MARCA cell to the view's default
    // colours; its text and other roles still come from the base model. value() gives a default
    // column for an index out of range, where at() would assert.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) &&
            columns().value(index.column()).field == QStringLiteral("MARCA"))
            return {};
        return kit::db::DataSetModel::data(index, role);
    }
};

// LINHA is trimmed before the comparison, so "2 " gives the same colour as "2". Another kind, or a
// blank one, yields nullopt, meaning no colour of its own.
std::optional<QColor> pesproRowBackground(const kit::db::DataSet& ds, int row)
{
    const QString linha = ds.fieldAt(row, QStringLiteral("LINHA")).asString().trimmed();
    if (linha == QStringLiteral("1"))
        return QColor(Qt::white);
    if (linha == QStringLiteral("2"))
        return QColor(255, 236, 217);
    if (linha == QStringLiteral("3"))
        return QColor(188, 222, 222);
    if (linha == QStringLiteral("4"))
        return QColor(238, 238, 223);
    return std::nullopt;
}

// Keep the kinds in step with pesproRowBackground, or a row would get a painted background without
// a matching text colour.
std::optional<QColor> pesproRowForeground(const kit::db::DataSet& ds, int row)
{
    const QString linha = ds.fieldAt(row, QStringLiteral("LINHA")).asString().trimmed();
    if (linha == QStringLiteral("1") || linha == QStringLiteral("3"))
        return QColor(Qt::black);
    if (linha == QStringLiteral("2") || linha == QStringLiteral("4"))
        return QColor(Qt::darkBlue);
    return std::nullopt;
}

}  // namespace

TF_Pespro::TF_Pespro(QWidget* parent, const registers::Context& ctx)
    : ProductPicker(parent, ctx, PickerLists::Variant::Sales), ui(std::make_unique<Ui::TF_Pespro>())
{
    ui->setupUi(this);
    // Made before build, which takes the model from the Layout and would otherwise create a plain
    // one without row colours.
    auto* productModel = new PesproProductModel(&lists_->products(), this);
    productModel->setRowBackground(pesproRowBackground);
    productModel->setRowForeground(pesproRowForeground);
    Layout l = layoutOf(*ui, ui->EdDBGrid1);
    l.groupColumns = {
        {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60, {}, kRight},
        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 280, {}},
        {QStringLiteral("Q_MIN"), QStringLiteral("ALT. MIN."), 80, QStringLiteral("#########,0.000"), kRight},
        {QStringLiteral("Q_MAX"), QStringLiteral("ALT. MAX."), 80, QStringLiteral("#########,0.000"), kRight},
        {QStringLiteral("UM"), QStringLiteral("UM"), 40, {}},
        {QStringLiteral("INDICE"), QStringLiteral("INDICE"), 70, {}, kRight},
        {QStringLiteral("BNTO"), QStringLiteral("BNTO"), 70, QStringLiteral("######,0.00"), kRight},
        {QStringLiteral("IFP"), QStringLiteral("IFP"), 70, QStringLiteral("###########,0.00"), kRight},
        {QStringLiteral("DESC_FRETE"), QStringLiteral("D_F"), 60, {}, kRight}};
    l.orderColumns.append(
        {QStringLiteral("PRECO_VISTA"), QStringLiteral("VALOR"), 90, QStringLiteral("#########,0.00"), kRight});
    l.productModel = productModel;
    build(l);
    // Has to follow build, since it works through productModel_, which is null until then.
    setProductColumns(false);

    ui->EvDBGrid3D1->setAlternatingRowColors(true);
    QPalette groupPalette = ui->EvDBGrid3D1->palette();
    groupPalette.setColor(QPalette::AlternateBase, QColor(237, 220, 220));
    ui->EvDBGrid3D1->setPalette(groupPalette);
    ui->EvDBGrid3D1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(189, 184, 172); }"));
    QPalette productPalette = ui->EdDBGrid1->palette();
    productPalette.setColor(QPalette::Highlight, QColor(0, 128, 255));
    productPalette.setColor(QPalette::HighlightedText, Qt::white);
    ui->EdDBGrid1->setPalette(productPalette);

    ui->Edit1->installEventFilter(this);
    kit::ui::onEvent(ui->EdDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { EdDBGrid1DblClick(); });
    kit::ui::onTriggered(ordersItem_, this, [this] { Pedidos1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
}

TF_Pespro::~TF_Pespro() = default;

// Both price columns carry the caption VL_VENDA, so the header looks the same whichever price is
// shown. The full list is set again on each call.
void TF_Pespro::setProductColumns(bool specialPrice)
{
    const QString price = specialPrice ? QStringLiteral("PR_VENDA_E") : QStringLiteral("VL_VENDA");
    productModel_->setColumns(
        {{QStringLiteral("CODIGO"), QStringLiteral("CÓD."), 60, {}, kRight},
         {QStringLiteral("C_FABRICANTE"), QStringLiteral("COD. FABRIC."), 90, {}},
         {QStringLiteral("DTALT"), QStringLiteral("DT.ULT.ALTER."), 105, QStringLiteral("dd/MM/yyyy")},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300, {}},
         {QStringLiteral("UN"), QStringLiteral("UN"), 40, {}},
         {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO"), 80, QStringLiteral("#########,0.00"), kRight},
         {price, QStringLiteral("VL_VENDA"), 90, QStringLiteral("#########,0.00"), kRight},
         {QStringLiteral("UNM2"), QStringLiteral("M2/UN"), 60, {}, kRight},
         {QStringLiteral("PESO"), QStringLiteral("PESO/CX"), 60, {}, kRight},
         {QStringLiteral("PC_CX"), QStringLiteral("PC/CX"), 50, {}, kRight},
         {QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), 120, {}},
         {QStringLiteral("MARCA"), QStringLiteral("MARCA"), 120, {}}});
}

bool TF_Pespro::writesInto(const QString& modo) const
{
    return modo == QStringLiteral("1") || modo == QStringLiteral("3");
}

void TF_Pespro::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->MaskEdit1->setDate(today);
    ui->MaskEdit2->setDate(today);
    ui->Vl_Venda->setValue(0);
    ui->Vl_Venda_es->setValue(0);

    // modo_ and facts_ are kept for Edit1Exit. Without an opener facts_ goes back to its defaults,
    // so nothing from an earlier showing survives.
    modo_ = shell::PesproModo;
    ItemLineOpener* opener = writesInto(modo_) ? openerFor(modo_) : nullptr;
    facts_ = opener ? opener->facts() : OpenerFacts{};
    // The quantity typed before the search comes back with a raw material.
    const bool salesSide = modo_ != QStringLiteral("2") && modo_ != QStringLiteral("3");
    // A quantity of 12.5 is carried over; 1 or less leaves the box as it is.
    if (salesSide && facts_.quantity > 1)
        ui->RealEdit5->setValue(facts_.quantity);

    lists_->open();
    setProductColumns(opener && facts_.specialTableBox);

    const bool byDescriptionOnly = opener && shell::switchOn(facts_.controle1, 73);
    // The codes are compared as strings. byDescriptionOnly also requires an opener, so of the
    // codes only "1" gets through and has the three boxes disabled.
    if (salesSide && modo_ < QStringLiteral("3") && byDescriptionOnly) {
        ui->Edit5->setEnabled(false);
        ui->Edit2->setEnabled(false);
        ui->Edit6->setEnabled(false);
    }
    if (modo_ != QStringLiteral("2") && opener)
        lists_->standOn(facts_.currentProduct, facts_.currentGroup);
    browse_->applyUser();
    // The group code takes the focus where the user's rights leave it
    // enabled; a code box disabled under the focus would hand it to the list.
    if (salesSide && modo_ < QStringLiteral("3") && !byDescriptionOnly && ui->Edit5->isEnabled())
        ui->Edit5->setFocus();
    browse_->showPicture();
}

bool TF_Pespro::eventFilter(QObject* watched, QEvent* e)
{
    // Leaving the box for another control of the dialog, not the dialog itself.
    if (watched == ui->Edit1 && e->type() == QEvent::FocusOut && !closed()) {
        // Switching to another window or opening a menu also takes the focus away, but the user
        // has not moved on to another control then, so those reasons skip the check.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            guarded([this] { Edit1Exit(); });
    }
    return QDialog::eventFilter(watched, e);
}

void TF_Pespro::Edit1Exit()
{
    // From the sales form the group may stay unchosen unless the search is
    // by description only; the other callers always need one.
    const bool check = modo_ == QStringLiteral("1") ? shell::switchOn(facts_.controle1, 73)
                                                    : modo_ == QStringLiteral("2") || modo_ == QStringLiteral("3");
    // The message appears just for an open list with no rows. From "1" with switch 73 off, check
    // is false and an empty list passes; "2" and "3" are checked every time, and a code such as
    // "4" is not.
    if (!check || !lists_->groups().isActive() || !lists_->groups().isEmpty())
        return;
    kit::ui::prompts().information(kGrupoObrigatorio);
    ui->Edit1->clear();
    ui->Edit1->setFocus();
}

void TF_Pespro::Pedidos1Click()
{
    // The panel opens blank: the dates FormShow set to today are cleared, and so are the name and
    // totals of the product listed before. The listing waits for BitBtn2Click.
    ui->Panel5->show();
    ui->MaskEdit1->setText({});
    ui->MaskEdit2->setText({});
    ui->Label29->clear();
    ui->RealEdit1->setValue(0);
    ui->RealEdit2->setValue(0);
}

void TF_Pespro::BitBtn2Click()
{
    const auto p = lists_->product();
    ui->Label29->setText(p ? p->description : QString());
    // The totals below are read after this call, since they belong to the lines it lists. With no
    // current product it gets a null code.
    orders_->listPeriod(p ? p->code : QVariant(), ui->MaskEdit1->text(), ui->MaskEdit2->text());
    ui->RealEdit1->setValue(orders_->totalM2());
    ui->RealEdit2->setMoney(orders_->totalValue());
}

void TF_Pespro::FormClose()
{
    const QString modo = shell::PesproModo;
    ItemLineOpener* opener = writesInto(modo) ? openerFor(modo) : nullptr;
    if (!opener)
        return;
    // Read again instead of using facts_, so the calculation works with the form as it stands at
    // closing.
    OpenerFacts facts = opener->facts();
    // Whoever opened the dialog, the item being altered is the sales form's.
    facts.itemModo = U_Vendas.ItemModo;
    const bool consultation = shell::PesproConsulta == QStringLiteral("1");
    const std::optional<GroupRow> chosenGroup = lists_->group();
    // No group (an empty list): no index, unit or addition, never the
    // previous item's.
    const GroupRow group = chosenGroup.value_or(GroupRow{.found = false});

    if (modo == QStringLiteral("1")) {
        const Money locality = salesLocality(group, facts);
        ui->RealEdit3->setMoney(locality);
        // In a consultation the fill carries the locality amount alone, and SalesItemLine::fill
        // stops after writing it when hasItem is false.
        if (consultation) {
            opener->fill(ItemLineFill{.localityAmount = locality});
            return;
        }
        const std::optional<ProductRow> product = lists_->product();
        // The locality amount comes from the group and the facts, not from a product, so it is
        // written even when no product is chosen.
        if (!product) {
            opener->fill(ItemLineFill{.localityAmount = locality});
            kit::ui::prompts().information(kProdutoNaoEncontrado);
            return;
        }
        const BasePrices base = basePrices(*product, group, true);
        ui->Vl_Venda->setMoney(base.normal);
        ui->Vl_Venda_es->setMoney(base.special);
        const ItemLineFill fill = salesWriteBack(*product, group, facts, ui->RealEdit5->value());
        if (shell::switchOn(facts.controle1, 28) && soldKind(product->linha) == QLatin1String("1"))
            ui->RealEdit4->setMoney(fill.unitPrice);
        opener->fill(fill);
        return;
    }
    // From here on the code is "3". No locality amount is given back for it, so a consultation
    // ends here, ahead of the product lookup and its message.
    if (consultation)
        return;
    const std::optional<ProductRow> product = lists_->product();
    if (!product) {
        kit::ui::prompts().information(kProdutoNaoEncontrado);
        return;
    }
    const BasePrices base = basePrices(*product, group, false);
    ui->Vl_Venda->setMoney(base.normal);
    ui->Vl_Venda_es->setMoney(base.special);
    opener->fill(serviceOrderWriteBack(*product, group, facts));
}

}  // namespace sales::pickers
