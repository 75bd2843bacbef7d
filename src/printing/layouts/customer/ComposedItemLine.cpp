#include "printing/layouts/customer/ComposedItemLine.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Design.h"
#include "printing/layouts/customer/ItemColumns.h"
#include "printing/layouts/customer/StoneSummary.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"

#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using V = ComposedVariant;

namespace {

const QString kMaskQtde = QStringLiteral("######,0.00");
const QString kMaskMeasure = QStringLiteral("#######,0.000");
const QString kMaskBase = QStringLiteral("#######,0.00");
const QString kMaskTwo = QStringLiteral("#########,0.00");
const QString kMaskThree = QStringLiteral("#########,0.000");

// How a variant prints an item sold by the linear metre ("ML") or, under
// the models "3" and "4", by the square metre ("M2"); C the length, Q the
// quantity, T the total. A metre item without a length (a profile sold by
// the metre) is counted by its quantity in every rule: never a run of 0,00,
// nor a quantity without its price, beside its total.
enum class RunRule {
    RunIfLength,        // quantity C x Q, price T / (C x Q) when C > 0; else quantity Q, price T / Q
    RunIfLengthOrKeep,  // as RunIfLength when C > 0; else both cells as they were
    RunGuardedPrice,    // quantity C x Q, price T / (C x Q); without C both by Q
    KeepGuardedPrice,   // quantity Q, price as RunGuardedPrice
};

struct VariantRules {
    bool numbering;         // room.item before the description
    bool byKind;            // QTDE MAT., PRV., SER., MOB. of the room
    bool pictureCell;       // the "Mod." column
    bool basePriceEntered;  // the base unit price is PRECO_UNIT
    RunRule model2Ml, model34Ml, model34M2, noModelMl;
};

// clang-format off
VariantRules rulesOf(V v)
{
    switch (v) {
    case V::Ma:     return {false, true,  true,  false, RunRule::RunIfLength,      RunRule::RunIfLength,      RunRule::RunGuardedPrice,  RunRule::RunIfLengthOrKeep};
    case V::Brenol: return {false, true,  true,  false, RunRule::RunIfLength,      RunRule::RunGuardedPrice,  RunRule::RunGuardedPrice,  RunRule::RunIfLength};
    case V::Vsn:    return {false, true,  true,  false, RunRule::RunIfLength,      RunRule::RunGuardedPrice,  RunRule::RunGuardedPrice,  RunRule::RunIfLength};
    case V::Qrt:    return {true,  false, false, true,  RunRule::KeepGuardedPrice, RunRule::RunGuardedPrice,  RunRule::KeepGuardedPrice, RunRule::KeepGuardedPrice};
    }
    return {};
}
// clang-format on

// `length`: the length the line prints (with the M.M., the lengthened one),
// so the run and its price go with the length beside them.
void applyRunRule(RunRule rule, const ItemRow& r, double length, const QString& priceMask, ItemCells& c)
{
    const double run = length * r.qtde;
    const QString runQty = fmt(kMaskTwo, run);
    const QString runPrice = quotient(priceMask, r.total, run);
    const QString piecePrice = quotient(priceMask, r.total, r.qtde);
    const QString guardedPrice = length > 0 ? runPrice : piecePrice;
    const bool hasLength = length > 0;
    switch (rule) {
    case RunRule::RunIfLength:
        c.qtde.text = hasLength ? runQty : fmt(kMaskTwo, r.qtde);
        c.unitario.text = hasLength ? runPrice : piecePrice;
        break;
    case RunRule::RunIfLengthOrKeep:
        if (hasLength) {
            c.qtde.text = runQty;
            c.unitario.text = runPrice;
        }
        break;
    case RunRule::RunGuardedPrice:
        // A metre item without a length is counted by its quantity, as its
        // price is: never a quantity of 0,00 beside a price per piece.
        c.qtde.text = hasLength ? runQty : fmt(kMaskTwo, r.qtde);
        c.unitario.text = guardedPrice;
        break;
    case RunRule::KeepGuardedPrice:
        c.qtde.text = fmt(kMaskTwo, r.qtde);
        c.unitario.text = guardedPrice;
        break;
    }
}

void showMeasures(ItemCells& c, bool on)
{
    c.comp.enabled = c.x.enabled = c.larg.enabled = on;
}

}  // namespace

ComposedVariant composedVariant(Member m)
{
    switch (m) {
    case Member::Ma: return V::Ma;
    case Member::BrenolBudget: return V::Brenol;
    case Member::VsnBudget: return V::Vsn;
    default: return V::Qrt;
    }
}

double lengthWithMarkup(const ItemRow& r, const ItemOptions& o)
{
    if (o.markup <= 0 || (o.lengthened && r.linha == QLatin1String("1")))
        return r.comprimento;
    return r.comprimento * o.markup / 100 + r.comprimento;
}

double areaWithMarkup(const ItemRow& r, const ItemOptions& o)
{
    // A line with no measures of its own (a set of several stones) grows as
    // its stones' lengths would: by the percentage, over its square metres.
    if (r.comprimento <= 0 && r.largura <= 0) {
        const bool grows = o.markup > 0 && !(o.lengthened && r.linha == QLatin1String("1"));
        return grows ? r.qtdeM2 + r.qtdeM2 * o.markup / 100 : r.qtdeM2;
    }
    return lengthWithMarkup(r, o) * r.largura * r.qtde;
}

void addItemToRoom(const ItemRow& r, const ItemOptions& o, bool byKind, RunningValues& sums)
{
    sums.roomTotal += kit::text::Money::fromDouble(r.total);
    if (!byKind)
        return;
    const bool marked = o.markup > 0;
    if (r.linha == QLatin1String("1"))
        sums.qtdeMat += marked ? areaWithMarkup(r, o) : r.qtdeM2;
    else if (r.linha == QLatin1String("3"))
        sums.qtdeSer += marked ? r.qtde + r.qtde * o.markup / 100 : r.qtde;
    else
        sums.addByKind(r.linha, r.qtde, r.qtdeM2);
}

std::optional<QColor> composedItemLine(V v, const ItemRow& r, const ItemOptions& o, ComposedCells& out,
                                       RunningValues& sums)
{
    const VariantRules rules = rulesOf(v);
    ItemCells& c = out.cells;
    const bool marked = o.markup > 0;
    // 1.
    if (rules.numbering) {
        ++sums.itemNumber;
        out.number = QString::number(sums.roomNumber) + u'.' + QString::number(sums.itemNumber) + QStringLiteral(" - ");
    }
    // 2, 12. The room's sums.
    addItemToRoom(r, o, rules.byKind, sums);
    // 3.
    c.qtde.text = fmt(kMaskQtde, r.qtde);
    // 4. A line starting with "." is a sub-line: one blank, without its mark.
    c.descricaoPoints = 8;
    if (!r.descricao.startsWith(u'.'))
        c.descricao.text = o.model4 ? r.histMod3 : r.descricao + QStringLiteral(" - ") + r.descricao1;
    else
        c.descricao.text =
            u' ' + (o.model4 ? r.histMod3.mid(2, 60) : r.descricao.mid(2, 60) + QStringLiteral(" - ") + r.descricao1);
    // 5, 6.
    if (rules.pictureCell)
        c.picture = o.picture;
    c.unidade.enabled = !o.hideUnit;
    // 8, 9.
    c.unidade.text = r.um;
    c.comp.text = fmt(kMaskMeasure, lengthWithMarkup(r, o));
    c.larg.text = fmt(kMaskMeasure, r.largura);
    // 10. With the percentage the square metres have two decimals whatever
    // CONTROLE 9 says.
    if (r.qtdeM2 <= 0)
        c.m2.text.clear();
    else if (marked)
        c.m2.text = fmt(kMaskTwo, areaWithMarkup(r, o));
    else
        c.m2.text = fmt(o.twoDecimals ? kMaskTwo : kMaskThree, r.qtdeM2);
    // 11. A divisor of 0 (no quantity, no square metres) prints an empty cell.
    // The qrt layouts print the price as entered where the line is one item
    // as entered; a printed line that merges items (or one the M.M. made
    // longer) has none, and prints its total over its quantity.
    const bool lengthenedHere = marked && r.linha == QLatin1String("1") && r.comprimento > 0 && !o.lengthened;
    if (rules.basePriceEntered && r.hasPrecoUnit && !lengthenedHere)
        c.unitario.text = fmt(kMaskTwo, r.precoUnit);
    else if (r.linha == QLatin1String("1"))
        c.unitario.text = quotient(kMaskBase, r.total, marked ? areaWithMarkup(r, o) : r.qtdeM2);
    else
        c.unitario.text = quotient(kMaskBase, r.total, r.qtde);
    // 12.
    c.total.text = fmt(kMaskTwo, r.total);
    // 13. The unit rules by the model boxes ("3" beside "2" runs after it).
    const QString shown = r.un.isEmpty() ? r.um : r.un;
    const bool pcOrUn = r.un == QLatin1String("PC") || r.un == QLatin1String("UN");
    const QString pieceMask = o.twoDecimals ? kMaskTwo : kMaskThree;
    // The run of a metre item is by the length the line prints.
    const double runLength = r.linha == QLatin1String("1") ? lengthWithMarkup(r, o) : r.comprimento;
    if (o.model2 && r.linha == QLatin1String("1")) {
        c.unidade.text = shown;
        if (pcOrUn)
            c.unitario.text = quotient(kMaskTwo, r.total, r.qtde);
        else if (r.un == QLatin1String("ML"))
            applyRunRule(rules.model2Ml, r, runLength, kMaskTwo, c);
    }
    if (o.model3 || o.model4) {
        c.unidade.text = shown;
        if (pcOrUn)
            c.unitario.text = quotient(pieceMask, r.total, r.qtde);
        else if (r.un == QLatin1String("ML"))
            applyRunRule(rules.model34Ml, r, runLength, kMaskTwo, c);
        else if (r.un == QLatin1String("M2") && r.qtdeM2 > 0) {
            // Sold by the square metre: the price of its square metres (the
            // qrt layouts keep the pieces in the quantity cell).
            const double area = marked ? areaWithMarkup(r, o) : r.qtdeM2;
            if (rules.model34M2 != RunRule::KeepGuardedPrice)
                c.qtde.text = fmt(kMaskTwo, area);
            else
                c.qtde.text = fmt(kMaskTwo, r.qtde);
            c.unitario.text = quotient(kMaskTwo, r.total, area);
        } else if (r.un == QLatin1String("M2"))
            applyRunRule(rules.model34M2, r, runLength, kMaskTwo, c);
    }
    if (!o.model2 && !o.model3 && !o.model4) {
        c.unidade.text = shown;
        if (pcOrUn)
            c.unitario.text = quotient(pieceMask, r.total, r.qtde);
        else if (r.un == QLatin1String("ML"))
            applyRunRule(rules.noModelMl, r, runLength, pieceMask, c);
    }
    // 14.
    const bool oneByOne = r.comprimento == 1 && r.largura == 1;
    if (o.hideMeasures)
        showMeasures(c, false);
    else if (o.model3 || o.model4)
        showMeasures(c, (r.un == QLatin1String("M2") || r.um == QLatin1String("M2")) && !oneByOne);
    else
        showMeasures(c, !(r.linha > QLatin1String("1")) && !oneByOne);
    // 15.
    c.unitario.enabled = !o.hideUnitPrice;
    c.qtde.enabled = !(o.hideQtdes || r.um == QLatin1String("SE"));
    c.m2.enabled = !o.hideM2;
    c.total.enabled = !o.hideTotal;
    // 16. The zebra runs on across the rooms.
    if (!o.shading)
        return std::nullopt;
    const QColor colour = sums.shading == QLatin1String("0") ? kZebra : QColor(Qt::white);
    sums.shading = sums.shading == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    return colour;
}

// ---- the band ---------------------------------------------------------------------

namespace {

std::vector<Spec> composedItemDesign(Member m)
{
    const ItemColumns col = itemColumns(m);
    const bool qrt = m == Member::QrtBudget || m == Member::QrtOrder;
    const auto cell = [](const char* name, ItemColumn cc, bool right = true) {
        return Spec{Spec::Text, name, cc.x, 3, cc.w, 13, nullptr, 8, right ? unsigned(kRight) : 0u};
    };
    std::vector<Spec> s;
    if (qrt)
        s.push_back(cell("QRLabel12", col.number, false));
    s.push_back(cell("QRLabel40", col.qtde));
    s.push_back({Spec::Memo, "QRLabel41", col.descricao.x, 3, col.descricao.w, 13, nullptr, 8, kWrap | kStretch});
    if (!qrt)
        s.push_back({Spec::Image, "QRImage1", col.modelo.x, 1, col.modelo.w, 38});
    s.push_back(cell("QRLabel43", col.comp));
    s.push_back({Spec::Text, "QRLabel75", col.x.x, 3, col.x.w, 13, "X", 8, kCenter});
    s.push_back(cell("QRLabel44", col.larg));
    s.push_back(cell("QRLabel84", col.m2));
    s.push_back(cell("QRLabel42", col.unidade, false));
    s.push_back(cell("QRLabel52", col.unitario));
    s.push_back(cell("QRLabel45", col.total));
    return s;
}

}  // namespace

ComposedItemLines::ComposedItemLines(CustomerFrame& frame) : f_(frame), variant_(composedVariant(frame.member()))
{
    Band* b = f_.addSubDetail(&f_.items(), 20, QStringLiteral("QRSubDetail1")).detail;
    f_.QRSubDetail1 = b;
    buildDesign(*b, composedItemDesign(f_.member()), f_.face());
    const auto label = [b](const char* n) { return static_cast<Label*>(b->control(QString::fromLatin1(n))); };
    if (variant_ == V::Qrt)
        number_ = label("QRLabel12");
    qtde_ = label("QRLabel40");
    descricao_ = static_cast<Memo*>(b->control(QStringLiteral("QRLabel41")));
    picture_ = static_cast<Image*>(b->control(QStringLiteral("QRImage1")));
    comp_ = label("QRLabel43");
    x_ = label("QRLabel75");
    larg_ = label("QRLabel44");
    m2_ = label("QRLabel84");
    unidade_ = label("QRLabel42");
    unitario_ = label("QRLabel52");
    total_ = label("QRLabel45");
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

void ComposedItemLines::beforePrint()
{
    const ItemRow r = ItemRow::of(f_);
    ComposedCells out;
    out.cells = ItemCells{readCell(qtde_),    {descricao_->lines.join(u'\n'), descricao_->enabled},
                          readCell(comp_),    readCell(x_),
                          readCell(larg_),    readCell(m2_),
                          readCell(unidade_), readCell(unitario_),
                          readCell(total_),   picture_ && picture_->enabled};
    const std::optional<QColor> colour =
        composedItemLine(variant_, r, itemOptions(f_.member(), f_.context()), out, f_.running);
    hideAbsentMeasures(r, out.cells);
    const ItemCells& c = out.cells;
    if (number_)
        number_->caption = out.number;
    writeCell(qtde_, c.qtde);
    descricao_->setText(c.descricao.text);
    descricao_->font.setPointSizeF(c.descricaoPoints);
    writeCell(comp_, c.comp);
    x_->enabled = c.x.enabled;
    writeCell(larg_, c.larg);
    writeCell(m2_, c.m2);
    writeCell(unidade_, c.unidade);
    writeCell(unitario_, c.unitario);
    writeCell(total_, c.total);
    if (colour)
        f_.QRSubDetail1->color = *colour;
    // 5, 7. The product's picture (brenol, vsn), by its code: none for a
    // product not found; model 7 shows an empty cell.
    if (picture_) {
        picture_->enabled = c.picture;
        if (c.picture)
            picture_->picture = info(f_.member()).productPictures ? f_.productPicture(r.codProduto) : QImage();
    }
}

}  // namespace printing::layouts::customer
