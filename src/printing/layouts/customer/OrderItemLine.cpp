/*
 * Turns an item of the room into the texts and the visible or hidden state of one printed line.
 * The form's boxes become an ItemOptions, the item's fields an ItemRow, and itemLine works out the
 * cells from the two without touching a control. OrderItemLines builds the band and, before each
 * line prints, loads the cells from its controls, runs itemLine and then hideAbsentMeasures, and
 * stores the outcome. Steps inside itemLine overwrite what earlier ones set, so their order is
 * part of the result. It also adds to the frame's running sums, so it has to run exactly once per
 * printed item.
 */
#include "printing/layouts/customer/OrderItemLine.h"

#include "printing/dispatch/PrintedLines.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Design.h"
#include "printing/layouts/customer/ItemColumns.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"

#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using K = ItemLineKind;

namespace {

const QString kItemMaskQtde = QStringLiteral("######,0.00");
const QString kItemMaskMeasure = QStringLiteral("#######,0.000");
const QString kItemMaskM2 = QStringLiteral("#########,0.00");
// Serves the totals, the quantities recomputed in metres or square metres, and the unit prices of
// step 11 that need only two decimals.
const QString kItemMaskTwo = QStringLiteral("#########,0.00");

// Length, "X" and width switch together so that the "X" is not left without its numbers. The
// square-metre cell is not included; callers set it separately.
void itemMeasures(ItemCells& c, bool on)
{
    c.comp.enabled = c.x.enabled = c.larg.enabled = on;
}

}  // namespace

ItemOptions itemOptions(Member m, const SalesPrintContext& c)
{
    ItemOptions o;
    o.picture = c.CheckBox1;
    o.largePicture = m == Member::ImBudget && c.CheckBox23;
    o.hideUnit = c.CheckBox12;
    o.hideQtdes = c.CheckBox11;
    o.hideUnitPrice = c.CheckBox10;
    o.hideTotal = c.CheckBox19;
    o.hideMeasures = c.CheckBox9;
    o.hideM2 = c.CheckBox20;
    o.model2 = c.CheckBox13;
    o.model3 = c.CheckBox14;
    o.model4 = c.CheckBox16;
    // ImOrder is tested first, so its unit price in step 8 keeps three decimals whatever the
    // switches say.
    if (m == Member::ImOrder)
        o.twoDecimals = false;
    else if (isCustomerOrder(m))
        o.twoDecimals = c.on1(24);
    else
        o.twoDecimals = c.on(9);
    o.markup = c.RealEdit59;
    // The printed lines of the plain mode (neither "5" nor "6") were written
    // with the materials' lengths and square metres already lengthened.
    o.lengthened = readsPrintedLines(c) && printedLinesLengthen(c.CheckBox28, c.CheckBox17, c.RealEdit59);
    o.shading = c.on1(23);
    return o;
}

namespace {

// Shared by both ItemRow factories, which differ only in how a field is fetched by name. A null
// field becomes an empty string or 0, so the rules below can compare and multiply without checking
// for null.
template <class Get>
ItemRow itemRowBy(Get get)
{
    const auto text = [&get](const char* f) {
        const QVariant v = get(QString::fromLatin1(f));
        return v.isNull() ? QString() : v.toString();
    };
    const auto number = [&get](const char* f) {
        const QVariant v = get(QString::fromLatin1(f));
        return v.isNull() ? 0.0 : v.toDouble();
    };
    ItemRow r;
    r.codProduto = text("COD_PRODUTO");
    r.linha = text("LINHA");
    r.um = text("UM");
    r.un = text("UN");
    r.descricao = text("DESCRICAO");
    r.descricao1 = text("DESCRICAO1");
    r.histMod3 = memoText(get(QStringLiteral("HIST_MOD3")));
    r.qtde = number("QTDE");
    r.qtdeM2 = number("QTDE_M2");
    r.comprimento = number("COMPRIMENTO");
    r.largura = number("LARGURA");
    r.total = number("TOTAL_VISTA");
    r.precoUnit = number("PRECO_UNIT");
    // Keeps apart a price entered as 0 and a price that is null, since precoUnit is 0 in both
    // cases.
    r.hasPrecoUnit = !get(QStringLiteral("PRECO_UNIT")).isNull();
    return r;
}

}  // namespace

// A key missing from the map yields an invalid QVariant, which counts as null, so a partial row is
// accepted and its other fields stay empty or 0.
ItemRow ItemRow::fromRow(const QVariantMap& i)
{
    return itemRowBy([&i](const QString& f) { return i.value(f); });
}

ItemRow ItemRow::of(CustomerFrame& f)
{
    return itemRowBy([&f](const QString& field) { return f.items().value(field); });
}

// Later steps win: step 8 gives a general unit price, step 11 may replace the unit, quantity and
// price according to the unit sold, and step 12 settles visibility for the two matrix kinds.
// Moving a step changes the printed line.
void itemLine(ItemLineKind kind, const ItemRow& r, const ItemOptions& o, ItemCells& c, RunningValues& sums)
{
    const bool matrix = kind != K::CustomerOrder;
    // 1.
    c.qtde.text = fmt(kItemMaskQtde, r.qtde);
    // 2.
    if (kind == K::CustomerOrder)
        sums.addByKind(r.linha, r.qtde, r.qtdeM2);
    // 3. Model "4" prints the composed description; a line starting with "."
    // is a sub-line, indented, without its mark.
    if (!r.descricao.startsWith(u'.')) {
        c.descricao.text = o.model4 ? r.histMod3 : r.descricao + QStringLiteral(" - ") + r.descricao1;
        c.descricaoPoints = 8;
    } else {
        // The dot is looked for in descricao even when model4 prints histMod3, and mid(2, 60)
        // drops the first two characters of whichever is used. With ". Cuba" and "Inox", a
        // customer order prints five spaces and "Cuba - Inox" at 6 points, the ImBudget layout one
        // space and the same text at 8 points. The limit of 60 does not cut descricao1.
        const bool im = kind == K::ImBudget;
        const QString sub =
            o.model4 ? r.histMod3.mid(2, 60) : r.descricao.mid(2, 60) + QStringLiteral(" - ") + r.descricao1;
        c.descricao.text = (im ? QStringLiteral(" ") : QStringLiteral("     ")) + sub;
        c.descricaoPoints = im ? 8 : 6;
    }
    // 4.
    c.picture = o.picture;
    if (kind == K::ImBudget && o.largePicture) {
        c.picture = true;
        c.largePicture = true;
    }
    // 5.
    if (matrix) {
        // The quantity's visibility set here is provisional, because step 12 sets it again for
        // both matrix kinds. For ImOrder, hideUnitPrice takes the total away along with the unit
        // price; hideTotal is read only for ImBudget.
        c.unidade.enabled = !o.hideUnit;
        if (o.hideQtdes)
            c.qtde.enabled = false;
        else if (kind == K::ImBudget || r.um != QLatin1String("SE"))
            c.qtde.enabled = true;
        if (kind == K::ImOrder)
            c.unitario.enabled = c.total.enabled = !o.hideUnitPrice;
    }
    // 7.
    c.unidade.text = r.um;
    c.comp.text = fmt(kItemMaskMeasure, r.comprimento);
    c.larg.text = fmt(kItemMaskMeasure, r.largura);
    // An item without square metres gets a blank cell, not a printed zero.
    c.m2.text = r.qtdeM2 > 0 ? fmt(kItemMaskM2, r.qtdeM2) : QString();
    // 8. Material by its square metres, the rest by quantity; no quantity,
    // no unit price (an empty cell, and the print goes on).
    const QString maskUnit =
        o.twoDecimals && kind != K::ImOrder ? QStringLiteral("#######,0.00") : QStringLiteral("#######,0.000");
    // For linha "1", a total of 500 over 2.5 square metres gives 200, even if the quantity is 1.
    // This price stands unless step 11 finds a unit it recalculates.
    c.unitario.text = quotient(maskUnit, r.total, r.linha == QLatin1String("1") ? r.qtdeM2 : r.qtde);
    // 9.
    c.total.text = fmt(kItemMaskTwo, r.total);
    // The item counts in the room's sum even when its total cell is hidden, because hiding changes
    // only the enabled flag.
    sums.roomTotal += kit::text::Money::fromDouble(r.total);
    // 10. Kinds compare as text: "2", "3", "4" come after "1".
    const bool kindLater = r.linha > QLatin1String("1");
    // A length and width of exactly 1 hide the measures but leave the square-metre cell untouched.
    // The branches are exclusive, so hideMeasures on a matrix layout and a later kind both take
    // precedence over this case.
    const bool oneByOne = r.comprimento == 1 && r.largura == 1;
    if (matrix && o.hideMeasures) {
        itemMeasures(c, false);
        c.m2.enabled = false;
    } else if (kindLater) {
        itemMeasures(c, false);
        c.m2.enabled = false;
    } else if (oneByOne) {
        itemMeasures(c, false);
    } else if (matrix) {
        itemMeasures(c, true);
        if (kind == K::ImOrder)
            c.m2.enabled = true;
    } else if (!o.hideMeasures) {
        itemMeasures(c, true);
        if (!o.hideM2 && !o.hideQtdes)
            c.m2.enabled = true;
    }
    // 11. The unit rules by the model boxes.
    const QString shown = r.un.isEmpty() ? r.um : r.un;
    // Three decimals remain only for ImBudget without twoDecimals. An ImOrder item in "PC"
    // therefore has its three-decimal price from step 8 replaced by a two-decimal one.
    const QString maskA = kind == K::ImBudget && !o.twoDecimals ? QStringLiteral("#########,0.000") : kItemMaskTwo;
    const QString& maskB = maskA;
    const bool pcOrUn = r.un == QLatin1String("PC") || r.un == QLatin1String("UN");
    // A metre item without a length counts its quantity.
    const double linear = r.comprimento > 0 ? r.comprimento * r.qtde : r.qtde;
    // With model2, an item of another linha keeps um as its unit and the price of step 8, since
    // the block for no model at all is skipped as well.
    if (o.model2 && r.linha == QLatin1String("1")) {
        c.unidade.text = shown;
        if (pcOrUn) {
            c.unitario.text = quotient(maskA, r.total, r.qtde);
        } else if (r.un == QLatin1String("ML")) {
            // Quantity and price must use the same divisor to agree with the total: 2 pieces of
            // 2.5 long print 5, and a total of 400 gives 80 per metre.
            c.qtde.text = fmt(kItemMaskTwo, linear);
            c.unitario.text = quotient(kItemMaskTwo, r.total, linear);
        }
    }
    // Unlike model2, this applies to every linha. It runs after that block, so its values stand
    // when both boxes are ticked.
    if (o.model3 || o.model4) {
        c.unidade.text = shown;
        if (pcOrUn) {
            c.unitario.text = quotient(maskA, r.total, r.qtde);
        } else if (r.un == QLatin1String("ML") || r.un == QLatin1String("M2")) {
            // Sold by the square metre: its square metres, and their price.
            const double q = r.un == QLatin1String("M2") && r.qtdeM2 > 0 ? r.qtdeM2 : linear;
            c.qtde.text = fmt(kItemMaskTwo, q);
            c.unitario.text = quotient(maskB, r.total, q);
        }
        // Either un or um being "M2" keeps the length and width, but the square-metre cell needs
        // un itself to be "M2", or um when un is empty. An item with un "ML" and um "M2" thus
        // shows its measures without square metres.
        const bool m2Item = r.un == QLatin1String("M2") || r.um == QLatin1String("M2");
        if (!m2Item) {
            itemMeasures(c, false);
            c.m2.enabled = false;
        } else {
            if (matrix || !o.hideMeasures)
                itemMeasures(c, true);
            if (matrix || (!o.hideM2 && !o.hideQtdes))
                c.m2.enabled = r.un == QLatin1String("M2") || (r.un.isEmpty() && r.um == QLatin1String("M2"));
            // Repeats the 1 x 1 rule because the measures may just have been switched on again;
            // the square-metre cell keeps the state given above.
            if (oneByOne)
                itemMeasures(c, false);
        }
    }
    // An item sold in "M2" matches neither branch here and keeps the quantity and price of the
    // earlier steps.
    if (!o.model2 && !o.model3 && !o.model4) {
        c.unidade.text = shown;
        if (pcOrUn) {
            c.unitario.text = quotient(maskA, r.total, r.qtde);
        } else if (r.un == QLatin1String("ML")) {
            c.qtde.text = fmt(kItemMaskTwo, linear);
            c.unitario.text = quotient(maskB, r.total, linear);
        }
    }
    // 12. What the dot-matrix layouts show in the end.
    if (kind == K::ImBudget) {
        if (o.hideMeasures)
            itemMeasures(c, false);
        c.unitario.enabled = !o.hideUnitPrice;
        c.qtde.enabled = !(o.hideQtdes || r.um == QLatin1String("SE"));
        c.m2.enabled = !o.hideM2;
        c.total.enabled = !o.hideTotal;
    } else if (kind == K::ImOrder) {
        if (o.hideMeasures)
            itemMeasures(c, false);
        // The square metres stand in the quantity column.
        const bool m2Unit = c.unidade.text == QLatin1String("M2");
        // Reads the unit as printed, so it must follow step 11. With un "M2", um "PC" and no model
        // box, the unit has become "M2": the square metres show and the quantity is hidden.
        // hideQtdes then removes both.
        c.m2.enabled = m2Unit;
        c.qtde.enabled = !m2Unit;
        if (o.hideQtdes)
            c.m2.enabled = c.qtde.enabled = false;
    }
}

// ---- the band ---------------------------------------------------------------------

namespace {

// The control names are the link to the OrderItemLines constructor, which looks them up again. The
// square-metre and unit-price names depend on the member, and both places must choose them by the
// same test.
std::vector<Spec> itemLineDesign(Member m)
{
    const ItemColumns col = itemColumns(m);
    const auto cell = [](const char* name, ItemColumn cc, bool right = true) {
        return Spec{Spec::Text, name, cc.x, 3, cc.w, 13, nullptr, 8, right ? unsigned(kRight) : 0u};
    };
    return {
        cell("QRLabel40", col.qtde),
        {Spec::Memo, "QRLabel41", col.descricao.x, 3, col.descricao.w, 13, nullptr, 8, kStretch},
        {Spec::Image, "QRImage1", col.modelo.x, 1, col.modelo.w, 38},
        cell(m == Member::ImBudget ? "QRLabel84" : "QRLabel70", col.m2),
        cell("QRLabel43", col.comp),
        {Spec::Text, "QRLabel75", col.x.x, 3, col.x.w, 13, "X", 8, kCenter},
        cell("QRLabel44", col.larg),
        cell("QRLabel42", col.unidade, false),
        cell(m == Member::ImBudget ? "QRLabel52" : "QRLabel61", col.unitario),
        cell("QRLabel45", col.total),
    };
}

}  // namespace

// Must run after itemLine, which may switch the measures on. One positive measure is enough to
// keep all three cells: 2.4 by 0 still prints.
void hideAbsentMeasures(const ItemRow& r, ItemCells& c)
{
    if (r.comprimento <= 0 && r.largura <= 0)
        c.comp.enabled = c.x.enabled = c.larg.enabled = false;
}

ItemCell readCell(const Label* l)
{
    return {l->caption, l->enabled};
}

void writeCell(Label* l, const ItemCell& c)
{
    l->caption = c.text;
    l->enabled = c.enabled;
}

OrderItemLines::OrderItemLines(CustomerFrame& frame) : f_(frame)
{
    const Member m = f_.member();
    kind_ = m == Member::ImBudget ? K::ImBudget : m == Member::ImOrder ? K::ImOrder : K::CustomerOrder;
    Band* b = f_.addSubDetail(&f_.items(), 20, QStringLiteral("QRSubDetail1")).detail;
    f_.QRSubDetail1 = b;
    buildDesign(*b, itemLineDesign(m), f_.face());
    // The cast is unchecked, so each name has to belong to a control of the expected type in
    // itemLineDesign.
    const auto label = [b](const char* n) { return static_cast<Label*>(b->control(QString::fromLatin1(n))); };
    qtde_ = label("QRLabel40");
    descricao_ = static_cast<Memo*>(b->control(QStringLiteral("QRLabel41")));
    picture_ = static_cast<Image*>(b->control(QStringLiteral("QRImage1")));
    m2_ = label(m == Member::ImBudget ? "QRLabel84" : "QRLabel70");
    comp_ = label("QRLabel43");
    x_ = label("QRLabel75");
    larg_ = label("QRLabel44");
    unidade_ = label("QRLabel42");
    unitario_ = label(m == Member::ImBudget ? "QRLabel52" : "QRLabel61");
    total_ = label("QRLabel45");
    // The callback captures this object, so it must live for as long as the band can print.
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

void OrderItemLines::beforePrint()
{
    const Member m = f_.member();
    const ItemRow r = ItemRow::of(f_);

    // The values are positional and must follow the field order of ItemCells. The point size and
    // largePicture are not listed, so they start from their defaults on each line instead of
    // carrying over.
    ItemCells cells{readCell(qtde_),    {descricao_->lines.join(u'\n'), descricao_->enabled},
                    readCell(comp_),    readCell(x_),
                    readCell(larg_),    readCell(m2_),
                    readCell(unidade_), readCell(unitario_),
                    readCell(total_),   picture_->enabled};
    itemLine(kind_, r, itemOptions(m, f_.context()), cells, f_.running);
    hideAbsentMeasures(r, cells);

    writeCell(qtde_, cells.qtde);
    descricao_->setText(cells.descricao.text);
    descricao_->font.setPointSizeF(cells.descricaoPoints);
    writeCell(comp_, cells.comp);
    // Only the visibility goes back, because itemLine does not change the "X" text.
    x_->enabled = cells.x.enabled;
    writeCell(larg_, cells.larg);
    writeCell(m2_, cells.m2);
    writeCell(unidade_, cells.unidade);
    writeCell(unitario_, cells.unitario);
    writeCell(total_, cells.total);
    picture_->enabled = cells.picture;
    if (cells.largePicture) {
        picture_->rect = QRectF(250, picture_->rect.top(), 180, 120);
        descricao_->rect.setWidth(210);
    }
    // 6. The product's picture, by its code; none for a product not found.
    if (info(m).productPictures && cells.picture)
        picture_->picture = f_.productPicture(r.codProduto);
}

}  // namespace printing::layouts::customer
