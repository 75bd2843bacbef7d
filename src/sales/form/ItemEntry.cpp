#include "sales/form/ItemEntry.h"

#include "sales/form/SalesData.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Error.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"

namespace sales {

using kit::text::kCents;

namespace {

// A majorated item keeps its values from before the majoration in the *_M
// copies, which the majoration's "Desfazer" brings back. A price or an
// increment the seller confirms over the majorated one goes with its copy,
// as the zero commands' do, or the undo would put back what the seller typed
// over; the total's copy goes with either, the save pricing the item again.
void dropOverwrittenMajoration(const kit::db::DataSet& row, QVariantMap& cols)
{
    auto changed = [&](const char* column) {
        const QString c = QLatin1String(column);
        return row.field(c).money().rounded(kCents) != Money::fromVariant(cols.value(c)).rounded(kCents);
    };
    const bool price = changed("PRECO_UNIT");
    const bool increment = changed("TOTAL_PRAZO");
    if (price)
        cols.insert(QStringLiteral("PRECO_UNIT_M"), Money());
    if (increment)
        cols.insert(QStringLiteral("TOTAL_PRAZO_M"), Money());
    if (price || increment)
        cols.insert(QStringLiteral("TOTAL_VISTA_M"), Money());
}

}  // namespace

void DocumentTotals::recomputeGrand()
{
    grand = installationDeducted ? sales - installation - discount : installation + sales - discount;
}

QString ItemEntry::refusal(const ItemLine& l, const ItemHeader& h, const ProductFacts& p, const PricingContext& c,
                           bool* disableConfirm)
{
    auto disabling = [&](const QString& why) {
        if (disableConfirm)
            *disableConfirm = true;
        return why;
    };
    // A stone picked while out of use ("5") is priced by its area as any
    // stone: without measures it is refused as one, never added at 0,00.
    if (soldKind(p.kind) == QLatin1String("1") && l.length * l.width <= 0.0005)
        return disabling(kComprimentoLarguraErrados);
    // No product chosen (or none found for the line): nothing to sell.
    if (h.description.trimmed().isEmpty() || p.code.trimmed().isEmpty())
        return disabling(kNecessarioProduto);
    if (h.room.trimmed().isEmpty())
        return kInformarAmbiente;
    if (!c.params.on1(15) && l.total <= 0)
        return kVendaInvalida;
    if (!h.budget)
        return kLancamentoZero;
    return {};
}

Money ItemEntry::commission(Money total, double comissao1, const ItemHeader& h)
{
    if (!h.cash && !h.instalments)
        return 0;
    return total.percent(comissao1, kCents);
}

QVariantMap ItemEntry::columns(const ItemLine& l, const ItemHeader& h, const ProductFacts& p, const PricingContext& c,
                               int user, int lineNumber, bool newItem)
{
    const double lwq = l.length * l.width * l.quantity;
    const double m2 = c.params.on(9) ? kit::text::roundHalfUp(lwq, 2) : lwq;
    // The item's net gain: the product's gain by area or by quantity, a
    // service's whole total.
    Money gl;
    if (p.kind == QLatin1String("1") || p.kind == QLatin1String("5"))
        gl = Money::fromDouble(p.ganhoLiq).times(lwq);
    else if (p.kind == QLatin1String("2") || p.kind == QLatin1String("4"))
        gl = Money::fromDouble(p.ganhoLiq).times(l.quantity);
    else if (p.kind == QLatin1String("3"))
        gl = l.total;

    QVariantMap m;
    m.insert(QStringLiteral("USUARIO"), user);
    // A new item takes the next line number; an altered one keeps its key,
    // which for a loaded item names the stored item it is (a production
    // order, the mark "G" the save keeps).
    if (newItem)
        m.insert(QStringLiteral("I_VENDAS"), lineNumber);
    m.insert(QStringLiteral("DATA"), h.date.isValid() ? QVariant(h.date) : QVariant());
    m.insert(QStringLiteral("COD_PRODUTO"), p.code);
    m.insert(QStringLiteral("N_FABRICANTE"), p.fabricante);
    m.insert(QStringLiteral("MARCA"), p.marca);
    m.insert(QStringLiteral("GRUPO"), p.grupo);
    m.insert(QStringLiteral("LINHA"), p.kind);
    m.insert(QStringLiteral("UN"), l.serviceUnit);
    m.insert(QStringLiteral("GL"), gl);
    m.insert(QStringLiteral("DESCRICAO"), h.description);
    m.insert(QStringLiteral("DESCRICAO1"), h.note);
    m.insert(QStringLiteral("AMBIENTE"), h.room);
    m.insert(QStringLiteral("QTDE"), l.quantity);
    m.insert(QStringLiteral("QTDE_M2"), m2);
    m.insert(QStringLiteral("UM"), l.unit);
    m.insert(QStringLiteral("COMPRIMENTO"), l.length);
    m.insert(QStringLiteral("LARGURA"), l.width);
    m.insert(QStringLiteral("PRECO_UNIT"), l.unitPrice);
    m.insert(QStringLiteral("DESCONTO"), h.discount);
    m.insert(QStringLiteral("TOTAL_PRAZO"), c.params.on1(28) ? Money() : l.surcharge);
    m.insert(QStringLiteral("IDS"), l.surcharge);
    m.insert(QStringLiteral("PRECO_VISTA"), l.total - l.total.percent(l.rtValue.toDouble(), kCents));
    m.insert(QStringLiteral("TOTAL_VISTA"), l.total);
    p.putComposition(m);
    bool groupOk = false;
    const int group = h.groupCode.trimmed().toInt(&groupOk);
    m.insert(QStringLiteral("ITEM_SERV"), groupOk ? QVariant(group) : QVariant());
    m.insert(QStringLiteral("ID_FRETE"), h.freightPerArea.times(m2));
    // The summed measures are kept when the panel holds at least four lines.
    m.insert(QStringLiteral("SOMA"), h.soma.split(u'\n').value(3).isEmpty() ? QVariant() : QVariant(h.soma));
    bool numbered = false;
    const int document = h.document.trimmed().toInt(&numbered);
    m.insert(QStringLiteral("PEDIDO"), numbered ? QVariant(document) : QVariant());
    if (newItem)
        m.insert(QStringLiteral("ICMS"), p.comissao1);
    const Money comm = commission(l.total, p.comissao1, h);
    if (h.cash)
        m.insert(QStringLiteral("COMISSAO_VISTA"), comm);
    if (h.instalments)
        m.insert(QStringLiteral("COMISSAO_PRAZO"), comm);
    return m;
}

void ItemEntry::commitItems()
{
    data_.Transtemp.commitRetaining();
}

void ItemEntry::reopen()
{
    data_.scratch.openItems(data_.tMovitemp, ItemOrder::ByRoom);
}

ConfirmResult ItemEntry::confirm(ItemLine l, const ItemHeader& h, const ProductFacts& p, const PricingContext& c,
                                 DocumentTotals& t, const QVariant& alteredRow)
{
    ConfirmResult r;
    // No RT is paid on installation labour where the shop says so.
    if (c.params.on1(19) && p.kind == QLatin1String("4"))
        l.rtValue = 0;
    r.refusal = refusal(l, h, p, c, &r.disableConfirm);
    if (!r.refusal.isEmpty())
        return r;

    const bool altering = state_.ItemModo == QLatin1String("3");
    kit::db::DataSet& ds = data_.tMovitemp;
    // An alteration writes the row it began on, never the one the list
    // happens to stand on.
    if (altering && !ds.isEmpty() && alteredRow.isValid() && !alteredRow.isNull() &&
        !ds.locate(QStringLiteral("COD1"), alteredRow)) {
        r.refusal = kItemAlteradoNaoExiste;
        return r;
    }
    const int lineNumber = state_.ItemContador + 1;
    try {
        if (altering && !ds.isEmpty()) {
            ds.edit();
        } else {
            const int cod2 = ds.isEmpty() ? 0 : ds.field(QStringLiteral("COD2")).asInt();
            ds.append();
            ds.setValue(QStringLiteral("COD2"), cod2 + 1);
        }
        QVariantMap cols = columns(l, h, p, c, data_.user(), lineNumber, !altering);
        if (altering)
            dropOverwrittenMajoration(ds, cols);
        for (auto it = cols.begin(); it != cols.end(); ++it)
            ds.setValue(it.key(), it.value());
        ds.post();
        r.cod1 = ds.field(QStringLiteral("COD1")).asInt64();
        commitItems();
    } catch (...) {
        // Nothing of this confirmation stays: the line is still there to
        // confirm again.
        if (ds.isEditing())
            ds.cancel();
        data_.Transtemp.rollbackRetaining();
        reopen();
        throw;
    }
    state_.ItemContador = lineNumber;

    const Money comm = commission(l.total, p.comissao1, h);
    if (altering) {
        t.commission = t.commission - state_.ComissaoItemAnterior + comm;
        state_.ComissaoAcumulada = state_.ComissaoAcumulada - state_.ComissaoItemAnterior + comm;
        state_.RTAcumulada = state_.RTAcumulada - state_.RTItemAnterior + l.rtValue;
        t.sales = t.sales - state_.ValorItemAnterior + l.total;
    } else {
        t.commission += comm;
        state_.ComissaoAcumulada += comm;
        state_.RTAcumulada += l.rtValue;
        t.sales += l.total;
    }
    t.recomputeGrand();

    // The grid's rows in the order a reopening would give them, the newest
    // first within its place, standing on the confirmed row; the rows are
    // the ones this confirmation just wrote, so they are not read again.
    ds.sortBy(QList<QPair<QString, bool>>{
        {QStringLiteral("AMBIENTE"), true}, {QStringLiteral("COD2"), true}, {QStringLiteral("COD1"), false}});
    ds.locate(QStringLiteral("COD1"), QVariant::fromValue<qint64>(r.cod1));
    state_.ItemModo.clear();
    state_.ItemEmEdicao.clear();
    return r;
}

SelectedItem ItemEntry::selected(double rtPercent, Money currentRt, const PricingContext& c)
{
    SelectedItem s;
    const kit::db::DataSet& ds = data_.tMovitemp;
    if (!ds.isActive() || ds.isEmpty())
        return s;
    auto text = [&](const char* f) { return ds.field(QLatin1String(f)).asString(); };
    ItemLine& l = s.line;
    l.quantity = ds.field(QStringLiteral("QTDE")).asDouble();
    l.length = ds.field(QStringLiteral("COMPRIMENTO")).asDouble();
    l.width = ds.field(QStringLiteral("LARGURA")).asDouble();
    l.unit = text("UM");
    l.serviceUnit = text("UN");
    l.unitPrice = ds.field(QStringLiteral("PRECO_UNIT")).money().rounded(kCents);
    l.total = ds.field(QStringLiteral("TOTAL_VISTA")).money().rounded(kCents);
    l.rtPercent = rtPercent;
    if (c.params.on1(31)) {
        l.surcharge = ds.field(QStringLiteral("IDS")).money().rounded(kCents);
        l.percent = true;
    } else {
        l.surcharge = ds.field(QStringLiteral("TOTAL_PRAZO")).money().rounded(kCents);
    }
    l.rtValue = currentRt;
    if (state_.GravandoModo != QLatin1String("1") && rtPercent > 0) {
        if (l.unit == QLatin1String("M2"))
            l.rtValue = l.total - l.unitPrice.times(l.width * l.length * l.quantity, kCents);
        else
            l.rtValue = l.total - l.unitPrice.times(l.quantity, kCents);
    }
    state_.RTItemAnterior = l.rtValue;

    s.description = text("DESCRICAO");
    s.note = text("DESCRICAO1");
    s.room = text("AMBIENTE");
    s.groupCode = text("ITEM_SERV");
    s.soma = text("SOMA");
    s.productCode = text("COD_PRODUTO");
    s.kind = text("LINHA");
    kit::db::DataSet& texts = data_.Qy_X_Hamb;
    if (texts.isActive() && texts.locate(QStringLiteral("AMBIENTE"), s.room))
        s.roomText = texts.field(QStringLiteral("TEXTO")).asString();
    return s;
}

std::optional<ProductFacts> ItemEntry::catalogueProduct(const QString& code) const
{
    kit::db::DataSet& products = data_.Qy_Produtos;
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    if (!ok || !products.isActive() || !products.locate(QStringLiteral("CODIGO"), n))
        return std::nullopt;
    return ProductFacts::fromProduct(products);
}

ProductFacts ItemEntry::currentProduct() const
{
    const kit::db::DataSet& ds = data_.tMovitemp;
    // A product that left the catalogue keeps pricing with what the row
    // kept of it, never with whatever product the list stood on.
    ProductFacts p =
        catalogueProduct(ds.field(QStringLiteral("COD_PRODUTO")).asString()).value_or(ProductFacts::fromItem(ds));
    // A product put out of use since ("5" in the register, which keeps no
    // record of its kind) is still what the item was sold as: a stone stays
    // a stone, priced and stored by its area.
    if (p.kind == QLatin1String("5"))
        p.kind = soldKind(ds.field(QStringLiteral("LINHA")).asString());
    return p;
}

ProductFacts ItemEntry::alter(Money lineTotal, const ItemHeader& h, DocumentTotals& t)
{
    const ProductFacts p = currentProduct();
    state_.ComissaoItemAnterior = commission(lineTotal, p.comissao1, h);
    t.discount = 0;
    t.discountPercent = 0;
    t.grand = t.sales;
    state_.ComissaoAcumulada = t.commission;
    state_.ItemModo = QStringLiteral("3");
    state_.ItemEmEdicao = QStringLiteral("1");
    state_.ValorItemAnterior = lineTotal;
    return p;
}

bool ItemEntry::remove(Money lineRt, const ItemHeader& h, DocumentTotals& t)
{
    kit::db::DataSet& ds = data_.tMovitemp;
    state_.ItemEmEdicao.clear();
    if (!ds.isActive() || ds.isEmpty())
        return false;
    const Money total = ds.field(QStringLiteral("TOTAL_VISTA")).money();
    const ProductFacts p = currentProduct();
    const Money comm = commission(total, p.comissao1, h);
    // Refused, the row is back as it was and the totals stay.
    bool removed = false;
    try {
        removed = kit::ui::writeOrTell(
            data_.Transtemp, [&] { ds.remove(); }, kit::ui::KeepOpen::Yes, kErroGravacaoVenda);
    } catch (...) {
        reopen();
        throw;
    }
    if (!removed) {
        reopen();
        return false;
    }
    t.commission -= comm;
    state_.ComissaoAcumulada -= comm;
    state_.RTAcumulada -= lineRt;
    t.sales -= total;
    t.discount = 0;
    t.recomputeGrand();
    return true;
}

}  // namespace sales
