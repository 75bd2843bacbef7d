#include "sales/tools/QuickEntryPricing.h"

#include "sales/form/ItemPricing.h"
#include "sales/load/SoldKind.h"
#include "sales/pickers/PickerPricing.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"

#include <cmath>

namespace sales {

using kit::text::kCents;
using kit::text::Money;

QString quickItemDescription(const QString& group, const QString& product)
{
    if (group == QLatin1String("."))
        return product;
    const int bracket = group.left(41).lastIndexOf(u'[');
    if (bracket == 0)
        return product;
    if (bracket > 0)
        return group.left(bracket) + QStringLiteral(", ") + product;
    return group + QStringLiteral(", ") + product;
}

Money quickUnitPrice(const QuickEntryInput& in, Money p, Money loc)
{
    const SalesParams& s = in.params;
    const double idx = in.group.index;
    Money u;
    if (soldKind(in.product.kind) != QLatin1String("1")) {
        u = p;
    } else if (s.indSer != QLatin1String("1")) {
        u = p + loc;
    } else if (idx > 0 && in.group.unit.trimmed() == QLatin1String("ML")) {
        u = s.off1(17) ? p + loc : (p + loc).percent(idx);
    } else if (!s.on1(21)) {
        u = p + p.percent(idx);
    } else if (in.specialTable) {
        u = (p + loc) + (p + loc).percent(idx);
    } else if (!s.off1(17)) {
        u = (p + loc) + p.percent(idx);
    } else {
        u = p + p.percent(idx);
    }
    return u.rounded(kCents);
}

namespace {

bool heightRefused(const QuickEntryInput& in, bool needs17Off)
{
    const SalesParams& s = in.params;
    if (!s.on(43) || (needs17Off && !s.off1(17)) || !(in.group.qMax > 0))
        return false;
    return in.width < in.group.qMin || in.width > in.group.qMax;
}

// The R.T. grossed up on a raw material's total, added unless PARAM.CL "1".
void grossUp(QuickEntryResult& r, const QuickEntryInput& in)
{
    const double f = (100.0 - in.rtPercent) / 100.0;
    r.rt = f > 0 ? (r.total.dividedBy(f, kCents) - r.total) : Money();
    if (in.params.cl != QLatin1String("1"))
        r.total += r.rt;
}

}  // namespace

QuickEntryResult quickEntryPrice(const QuickEntryInput& in)
{
    const SalesParams& s = in.params;
    QuickEntryResult r;
    r.quantity = in.quantity;
    if (s.on1(21))
        r.locality = (in.localityIndex - in.localityIndex.percent(in.group.freightDiscount)).rounded(kCents);
    // The sale prices with the group's IFP x BCFP / 100, as the picker adds it.
    pickers::ProductRow product;
    product.vlVenda = in.product.vlVenda;
    product.prVendaE = in.product.prVendaE;
    product.bcfp = in.product.bcfp;
    pickers::GroupRow group;
    group.ifp = in.group.ifp;
    const pickers::BasePrices prices = pickers::basePrices(product, group, false);
    const Money p = in.specialTable ? prices.special : prices.normal;
    r.description = quickItemDescription(in.group.description, in.product.description);
    r.unitPrice = quickUnitPrice(in, p, r.locality);
    r.rt = in.product.rt;
    // A product picked out of use ("Listar Produtos Inativos", "5") is a
    // stone, measured and priced by its area as the item line prices it.
    const QString kind = soldKind(in.product.kind);
    if (kind != QLatin1String("1")) {
        // No quantity, no total: the item line then refuses the item.
        if (in.quantity == 0) {
            r.message = kInformarQuantidade;
            return r;
        }
        if (kind != QLatin1String("2") && kind != QLatin1String("3") && kind != QLatin1String("4"))
            return r;
        // Boxes: the quantity goes up to whole boxes, and the total with it.
        if (!s.on1(12) && in.product.unm2 > 0) {
            double boxes = std::floor(in.quantity / in.product.unm2);
            if (in.quantity / in.product.unm2 - boxes > 1e-9)
                boxes += 1;
            r.quantity = kit::text::roundHalfUp(boxes * in.product.unm2, 2);
            r.note = QStringLiteral("TOTAL DE ") + kit::text::formatFloat(QStringLiteral("######,0"), boxes) +
                     (in.boxUnit.isEmpty() ? QStringLiteral(" CAIXAS") : u' ' + in.boxUnit);
        }
        if (s.on1(12) && kind == QLatin1String("2"))
            r.note = QStringLiteral("TOTAL DE ") +
                     kit::text::formatFloat(QStringLiteral("########,0"), in.quantity * in.product.weight) +
                     QStringLiteral(" PEÇAS");
        // Priced as the item line prices an item sold by count, and as the
        // save stores it: the architect's RT where the item takes part in it
        // (never the product's own R.T. added as money, nor a percentage of
        // a total that the save grosses up). The increment typed goes through
        // the line's own exit afterwards.
        ItemLine line;
        line.quantity = r.quantity;
        line.unitPrice = r.unitPrice;
        line.rtPercent = in.rtPercent;
        ProductFacts facts;
        facts.kind = kind;
        PricingContext pricing;
        pricing.params = s;
        ItemPricing::countRule(line, facts, pricing);
        r.total = line.total;
        r.rt = line.rtValue;
        r.priced = true;
        return r;
    }
    r.percentIncrement = s.on1(28);
    if (in.product.unit.trimmed() != QLatin1String("M2"))
        return r;
    const double q = in.quantity, c = in.length, w = in.width;
    // The area at the decimals of the shop's area box (two with CONTROLE 9,
    // else three), as the item line and the save price it.
    r.area = kit::text::roundHalfUp(q * w * c, s.on(9) ? 2 : 3);
    if (s.indSer != QLatin1String("1")) {
        r.total = r.unitPrice.times(r.area, kCents);
    } else if (in.group.unit.trimmed() != QLatin1String("ML")) {
        if (heightRefused(in, true)) {
            r.refusal = kAlturaForaDaEspecificacao;
            return r;
        }
        r.total = r.area > 0 ? r.unitPrice.times(r.area, kCents) : r.unitPrice.times(0.01, kCents);
    } else {
        if (heightRefused(in, false)) {
            r.refusal = kAlturaForaDaEspecificacao;
            return r;
        }
        // A piece priced by the linear metre takes its width into the price,
        // for every item the panel adds.
        const Money u = s.on1(17) ? r.unitPrice.times(w, kCents) : r.unitPrice;
        r.byWidth = s.on1(17);
        r.piecePrice = u;
        // By length x quantity to the centimetre where the group has an
        // index, else by the area: as the save prices the piece.
        r.total = in.group.index > 0 ? u.times(kit::text::roundHalfUp(c * q, 2), kCents) : u.times(r.area, kCents);
    }
    grossUp(r, in);
    r.priced = true;
    return r;
}

namespace {

// What the panel reads of a group and of a product: never their pictures,
// which would be read for every row of every keystroke.
const QString kQuickGroupColumns =
    QStringLiteral("CODIGO, DESCRICAO, OP, UM, INDICE, Q_MIN, Q_MAX, ATIVO, DESC_FRETE, CODEMP, PERDA, IFP");
const QString kQuickProductColumns = QStringLiteral(
    "CODIGO, DESCRICAO, UN, LINHA, SALDO_M2, VL_VENDA, PR_VENDA_E, C_FABRICANTE, BCFP, DESCONTO, UNM2, PESO");

QString selectGroups(const QString& rest)
{
    return QStringLiteral("select ") + kQuickGroupColumns + QStringLiteral(" from SERVICO ") + rest;
}

QString selectProducts(const QString& rest)
{
    return QStringLiteral("select ") + kQuickProductColumns + QStringLiteral(" from PRODUTOS ") + rest;
}

}  // namespace

QString quickGroupSearchSql(bool separateTables, bool specialUser)
{
    if (!separateTables)
        return selectGroups(QStringLiteral("where ATIVO is null and upper(DESCRICAO) like :N"));
    if (!specialUser)
        return selectGroups(QStringLiteral("where OP is null and ATIVO is null and upper(DESCRICAO) like :N"));
    return selectGroups(QStringLiteral("where ATIVO is null and upper(DESCRICAO) like :N and OP = 'X'"));
}

QString quickProductSearchSql(bool inactive, bool separateTables, bool specialUser)
{
    QString where;
    if (inactive)
        where = QStringLiteral("upper(DESCRICAO) like :N and LINHA = '5'");
    else if (!separateTables)
        where = QStringLiteral("upper(DESCRICAO) like :N and LINHA < '5'");
    else if (!specialUser)
        where = QStringLiteral(
            "upper(DESCRICAO) like :N and (C_FABRICANTE <> '999999' or C_FABRICANTE is null) and LINHA < '5'");
    else
        where = QStringLiteral("upper(DESCRICAO) like :N and C_FABRICANTE = '999999' and LINHA < '5'");
    return selectProducts(QStringLiteral("where ")) + where + QStringLiteral(" order by DESCRICAO");
}

QString quickGroupListSql(bool separateTables, bool specialUser)
{
    if (!separateTables)
        return selectGroups(QStringLiteral("order by DESCRICAO"));
    if (!specialUser)
        return selectGroups(QStringLiteral("where OP <> 'X' or OP is null order by DESCRICAO"));
    return selectGroups(QStringLiteral("where OP = 'X' order by DESCRICAO"));
}

QString quickProductListSql(bool separateTables, bool specialUser)
{
    if (!separateTables)
        return selectProducts(QStringLiteral("where LINHA < '5' order by DESCRICAO"));
    if (!specialUser)
        return selectProducts(QStringLiteral(
            "where LINHA < '5' and (C_FABRICANTE <> '999999' or C_FABRICANTE is null) order by DESCRICAO"));
    return selectProducts(QStringLiteral("where C_FABRICANTE = '999999' and LINHA < '5' order by DESCRICAO"));
}

void runQuickSearch(kit::db::DataSet& list, const QString& sql, const QString& typed)
{
    list.close();
    list.setSql(sql);
    list.bind(QStringLiteral("N"), QString(u'%' + typed.toUpper() + u'%'));
    list.open();
}

}  // namespace sales
