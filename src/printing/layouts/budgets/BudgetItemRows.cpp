#include "printing/layouts/budgets/BudgetItemRows.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/report/RowSource.h"

namespace printing::layouts {

namespace budgetrows {

const QString kMaskQtde = QStringLiteral("######,0.00");
const QString kMaskMedida = QStringLiteral("#######,0.000");
const QString kMaskUnit2 = QStringLiteral("#######,0.00");
const QString kMaskDois = QStringLiteral("#########,0.00");
const QString kMaskTres = QStringLiteral("#########,0.000");

bool isKind(const BudgetItem& i, const char* k)
{
    return i.linha == QLatin1String(k);
}
// Kinds compare as text: "2", "3", "4" come after "1".
bool afterMaterial(const BudgetItem& i)
{
    return i.linha > QLatin1String("1");
}
bool pieceUnit(const QString& u)
{
    return u == QLatin1String("PC") || u == QLatin1String("UN");
}

// The description of models 2, 4, 5 and 6: a description opened by "."
// is a sub-line, printed without its mark.
QString subLineDescription(const BudgetItem& i, bool fromModelText)
{
    if (!i.descricao.startsWith(u'.'))
        return fromModelText ? i.histMod3 : i.descricao + QStringLiteral(" - ") + i.descricao1;
    if (fromModelText)
        return u' ' + i.histMod3.mid(2, 60);
    return u' ' + i.descricao.mid(2, 60) + QStringLiteral(" - ") + i.descricao1;
}

void setMeasures(BudgetRowCells& c, bool shown)
{
    c.length.shown = c.width.shown = shown;
}

// The masks of a model's unit rules: a price by the piece, a linear
// quantity, a price by the linear or square metre.
struct UnitMasks {
    QString piece;
    QString linearQuantity;  // empty: the rule leaves the quantity cell alone
    QString linearPrice;
};

// Boxes "3" and "4": the sale unit; a piece priced by its quantity, a linear
// or square unit by length times quantity (by quantity without a length);
// then the measures only for a unit in m² (and not for a 1 x 1 piece).
// Models 2 to 4: "Medidas" ticked, or an item after the material, shows
// neither the measures nor the m²; else the m², and the measures but for an
// item sold by the m².
void measuresAndArea(BudgetRowCells& c, const BudgetItem& i, const BudgetBoxes& b)
{
    if (b.medidas || afterMaterial(i)) {
        setMeasures(c, false);
        c.m2.shown = false;
    } else {
        setMeasures(c, !i.unitSquare());
        c.m2.shown = true;
    }
}

void saleUnitRule(BudgetRowCells& c, const BudgetItem& i, const UnitMasks& m, bool measures)
{
    // An item sold by the square metre counts its square metres (its length
    // times its pieces where it has none), never its run: the square metres
    // the row prints beside the price of the square metre.
    const double metres =
        i.un == QLatin1String("M2") && i.qtdeM2 > 0 ? i.qtdeM2 : linearQuantity(i.comprimento, i.qtde);
    c.unit.text = i.saleUnit();
    if (pieceUnit(i.un)) {
        c.unitPrice.text = quotient(m.piece, i.total, i.qtde);
    } else if (i.un == QLatin1String("ML") || i.un == QLatin1String("M2")) {
        if (!m.linearQuantity.isEmpty())
            c.quantity.text = fmt(m.linearQuantity, metres);
        c.unitPrice.text = quotient(m.linearPrice, i.total, metres);
    }
    if (measures) {
        const bool square = i.un == QLatin1String("M2") || i.um == QLatin1String("M2");
        setMeasures(c, square && !i.unitSquare());
    }
}

// No model box: the sale unit; a piece priced by its quantity, a linear
// metre by length times quantity.
void plainUnitRule(BudgetRowCells& c, const BudgetItem& i, const UnitMasks& m)
{
    const double linear = linearQuantity(i.comprimento, i.qtde);
    c.unit.text = i.saleUnit();
    if (pieceUnit(i.un)) {
        c.unitPrice.text = quotient(m.piece, i.total, i.qtde);
    } else if (i.un == QLatin1String("ML")) {
        if (!m.linearQuantity.isEmpty())
            c.quantity.text = fmt(m.linearQuantity, linear);
        c.unitPrice.text = quotient(m.linearPrice, i.total, linear);
    }
}

BudgetRowCells model2(const BudgetItem& i, const BudgetBoxes& b)
{
    BudgetRowCells c;
    const double linear = linearQuantity(i.comprimento, i.qtde);
    // 2.
    c.quantity.text = fmt(kMaskQtde, i.qtde);
    // 3.
    c.description = subLineDescription(i, b.op4);
    // 4, 5.
    c.picture = b.imagem;
    c.unit = {i.um, !b.un};
    c.quantity.shown = !b.qtdes;
    // 6, 7.
    c.length.text = fmt(kMaskMedida, i.comprimento);
    c.width.text = fmt(kMaskMedida, i.largura);
    c.m2.text = i.qtdeM2 > 0 ? fmt(kMaskTres, i.qtdeM2) : QString();
    // 8, 9.
    c.unitPrice.text = quotient(kMaskUnit2, i.total, isKind(i, "1") ? i.qtdeM2 : i.qtde);
    c.total.text = fmt(kMaskDois, i.total);
    // 10.
    measuresAndArea(c, i, b);
    const QString un = i.un;
    // 11.
    if (b.op2 && isKind(i, "1")) {
        c.unit.text = i.saleUnit();
        if (pieceUnit(un)) {
            c.unitPrice.text = quotient(kMaskTres, i.total, i.qtde);
        } else if (un == QLatin1String("ML")) {
            c.quantity.text = fmt(kMaskTres, linear);
            c.unitPrice.text = quotient(kMaskTres, i.total, linear);
        }
    }
    // 12.
    if (b.op3 || b.op4)
        saleUnitRule(c, i, {kMaskTres, kMaskDois, kMaskTres}, true);
    // 13.
    if (!b.op2 && !b.op3 && !b.op4)
        plainUnitRule(c, i, {kMaskTres, kMaskTres, kMaskTres});
    // 14.
    if (b.medidas)
        setMeasures(c, false);
    // 15.
    if (c.unit.text != QLatin1String("M2")) {
        c.m2.shown = false;
        c.quantity.shown = true;
    } else if (i.qtdeM2 > 0) {
        c.m2.shown = true;
        c.quantity.shown = false;
    } else {
        c.quantity.shown = true;
        c.m2.shown = false;
    }
    // 16.
    if (b.qtdes)
        c.quantity.shown = c.m2.shown = false;
    // 17.
    c.unitPrice.shown = !b.vUnit;
    c.total.shown = !b.totItem;
    return c;
}

BudgetRowCells model3(const BudgetItem& i, const BudgetBoxes& b)
{
    BudgetRowCells c;
    const double linear = linearQuantity(i.comprimento, i.qtde);
    const QString un = i.un;
    const bool byPiece = !un.isEmpty() && un != QLatin1String("M2");
    // 2, 3.
    c.quantity.text = fmt(kMaskDois, i.qtde);
    c.description = b.op3 ? i.histMod3 : i.descricao + QStringLiteral(" - ") + i.descricao1;
    // 4.
    c.picture = b.imagem || b.ocultarNumero;
    // 5, 6, 7.
    c.unit = {i.um, !b.un};
    c.length.text = fmt(kMaskMedida, i.comprimento);
    c.width.text = fmt(kMaskMedida, i.largura);
    c.m2.text = fmt(kMaskDois, byPiece ? i.qtde : i.qtdeM2);
    // 8, 9.
    c.unitPrice.text = quotient(kMaskUnit2, i.total, !isKind(i, "1") || byPiece ? i.qtde : i.qtdeM2);
    c.total.text = fmt(kMaskDois, i.total);
    // 10.
    measuresAndArea(c, i, b);
    const auto linearRule = [&] {
        c.quantity.text = fmt(kMaskDois, linear);
        c.unitPrice.text = quotient(kMaskDois, i.total, linear);
    };
    // 11.
    if (b.op2 && isKind(i, "1")) {
        c.unit.text = i.saleUnit();
        if (pieceUnit(un))
            c.unitPrice.text = quotient(kMaskDois, i.total, i.qtde);
        else if (un == QLatin1String("ML"))
            linearRule();
        if (pieceUnit(un)) {
            c.quantity.text = fmt(kMaskDois, i.qtde);
            c.unit.text = QStringLiteral("PC");
        }
    }
    // 12.
    if (b.op3) {
        c.unit.text = i.saleUnit();
        if (pieceUnit(un)) {
            c.unitPrice.text = quotient(kMaskDois, i.total, i.qtde);
            c.quantity.text = fmt(kMaskDois, i.qtde);
            c.unit.text = QStringLiteral("PC");
        } else if (un == QLatin1String("M2") && i.qtdeM2 > 0) {
            // Sold by the square metre: its square metres, and their price.
            c.quantity.text = fmt(kMaskDois, i.qtdeM2);
            c.unitPrice.text = quotient(kMaskDois, i.total, i.qtdeM2);
        } else if (un == QLatin1String("ML") || un == QLatin1String("M2")) {
            linearRule();
        }
    }
    // 13. Without "2" or "3" the item's own unit price prints.
    if (!b.op2 && !b.op3) {
        c.unit.text = i.um;
        c.unitPrice.text = fmt(kMaskDois, i.precoUnit);
    }
    // 14.
    c.unitPrice.shown = !b.vUnit;
    c.total.shown = !b.totItem;
    // 15. The m² cell for square metres and pieces, the quantity otherwise.
    const bool m2Cell = c.unit.text == QLatin1String("M2") || c.unit.text == QLatin1String("PC");
    c.m2.shown = m2Cell;
    c.quantity.shown = !m2Cell;
    // The large slot of "Ocultar N° Ped/Orç" reaches under the length, the
    // "X" and the width: a row that prints them leaves the slot empty, so
    // the measures stay readable.
    if (b.ocultarNumero && c.length.shown)
        c.picture = false;
    return c;
}

BudgetRowCells model4(const BudgetItem& i, const BudgetBoxes& b)
{
    BudgetRowCells c;
    const bool marked = b.markup > 0;
    const double linear = linearQuantity(i.comprimento, i.qtde);
    const QString unitMask = b.m2TwoDecimals ? kMaskDois : kMaskTres;
    const QString un = i.un;
    // 2, 3.
    c.quantity.text = fmt(kMaskQtde, i.qtde);
    c.description = subLineDescription(i, b.op4);
    // 4, 6.
    c.picture = b.imagem;
    c.unit = {i.um, !b.un};
    // 7.
    c.length.text = fmt(kMaskMedida, marked ? markedLength(i, b) : i.comprimento);
    c.width.text = fmt(kMaskMedida, i.largura);
    // 8.
    if (i.qtdeM2 > 0)
        c.m2.text = marked ? fmt(kMaskDois, markedArea(i, b)) : fmt(unitMask, i.qtdeM2);
    // 9, 10.
    if (!isKind(i, "1"))
        c.unitPrice.text = quotient(kMaskUnit2, i.total, i.qtde);
    else
        c.unitPrice.text = quotient(kMaskUnit2, i.total, marked ? markedArea(i, b) : i.qtdeM2);
    c.total.text = fmt(kMaskDois, i.total);
    // 11.
    measuresAndArea(c, i, b);
    // 12.
    if (b.op2 && isKind(i, "1")) {
        c.unit.text = i.saleUnit();
        if (pieceUnit(un)) {
            c.unitPrice.text = quotient(kMaskDois, i.total, i.qtde);
        } else if (un == QLatin1String("ML")) {
            c.quantity.text = fmt(kMaskDois, linear);
            c.unitPrice.text = quotient(kMaskDois, i.total, linear);
        }
    }
    // 13.
    if (b.op3 || b.op4)
        saleUnitRule(c, i, {unitMask, kMaskDois, kMaskDois}, true);
    // 14.
    if (!b.op2 && !b.op3 && !b.op4)
        plainUnitRule(c, i, {unitMask, kMaskDois, unitMask});
    // 15 to 19.
    if (b.medidas)
        setMeasures(c, false);
    c.unitPrice.shown = !b.vUnit;
    c.quantity.shown = !b.qtdes && i.um != QLatin1String("SE");
    c.m2.shown = !b.m2;
    c.total.shown = !b.totItem;
    // The consult-only user sees no values on paper either.
    if (b.noValues)
        c.unitPrice.shown = c.total.shown = false;
    return c;
}

// Models 5 and 6: "Peças" (quantity) and "Qtde" (m2).
BudgetRowCells model56(int model, const BudgetItem& i, const BudgetBoxes& b)
{
    const bool measures = model == 5;
    BudgetRowCells c;
    const double linear = linearQuantity(i.comprimento, i.qtde);
    // Model 6 counts a linear item by its length alone (by its quantity when
    // it has none).
    const double length = i.comprimento > 0 ? i.comprimento : i.qtde;
    const QString un = i.un;
    // 2, 3, 4, 5.
    c.quantity.text = fmt(kMaskQtde, i.qtde);
    c.description = subLineDescription(i, b.op4);
    c.picture = b.imagem;
    c.unit = {i.um, !b.un};
    // 6.
    if (measures) {
        c.length.text = fmt(kMaskMedida, i.comprimento);
        c.width.text = fmt(kMaskMedida, i.largura);
    } else {
        setMeasures(c, false);
    }
    // 7. Model 6 prints a linear item's length alone as its quantity, as
    // the shop's model always did.
    double qtde = i.qtdeM2 > 0 ? i.qtdeM2 : i.qtde;
    if (un == QLatin1String("ML"))
        qtde = measures ? linear : length;
    c.m2.text = fmt(kMaskDois, qtde);
    // 8, 9.
    c.unitPrice.text = quotient(kMaskUnit2, i.total, isKind(i, "1") ? i.qtdeM2 : i.qtde);
    c.total.text = fmt(kMaskDois, i.total);
    // 10.
    if (measures) {
        if (b.medidas) {
            setMeasures(c, false);
            c.m2.shown = false;
        } else {
            setMeasures(c, !afterMaterial(i) && !i.unitSquare());
        }
    }
    // 11. Box "2" also prints the length alone as a linear quantity.
    if (b.op2 && isKind(i, "1")) {
        c.unit.text = i.saleUnit();
        if (pieceUnit(un)) {
            c.unitPrice.text = quotient(kMaskTres, i.total, i.qtde);
        } else if (un == QLatin1String("ML")) {
            c.m2.text = fmt(kMaskDois, length);
            c.unitPrice.text = quotient(kMaskDois, i.total, linear);
        }
    }
    // 12.
    if (b.op3 || b.op4)
        saleUnitRule(c, i, {kMaskTres, {}, kMaskTres}, measures);
    // 13.
    if (!b.op2 && !b.op3 && !b.op4)
        plainUnitRule(c, i, {kMaskTres, {}, kMaskTres});
    // 14.
    if (b.medidas || !measures)
        setMeasures(c, false);
    // 15. Services and labour print no pieces.
    c.unitPrice.shown = !b.vUnit;
    c.quantity.shown = !b.qtdes && !(i.linha > QLatin1String("2"));
    c.m2.shown = !b.m2;
    c.total.shown = !b.totItem;
    return c;
}

}  // namespace budgetrows

namespace budgetrows {

template <class Value>
BudgetItem readItem(Value value)
{
    const auto text = [&value](const char* c) {
        const QVariant v = value(QString::fromLatin1(c));
        return v.isNull() ? QString() : v.toString();
    };
    const auto number = [&value](const char* c) { return value(QString::fromLatin1(c)).toDouble(); };
    BudgetItem i;
    i.linha = text("LINHA");
    i.um = text("UM");
    i.un = text("UN");
    i.descricao = text("DESCRICAO");
    i.descricao1 = text("DESCRICAO1");
    i.histMod3 = memoText(value(QStringLiteral("HIST_MOD3")));
    i.qtde = number("QTDE");
    i.qtdeM2 = number("QTDE_M2");
    i.comprimento = number("COMPRIMENTO");
    i.largura = number("LARGURA");
    i.total = number("TOTAL_VISTA");
    i.precoUnit = number("PRECO_UNIT");
    return i;
}

}  // namespace budgetrows

BudgetItem BudgetItem::fromRow(const QVariantMap& row)
{
    return budgetrows::readItem([&row](const QString& f) { return row.value(f); });
}

BudgetItem BudgetItem::fromSource(const kit::report::RowSource& rows)
{
    return budgetrows::readItem([&rows](const QString& f) { return rows.value(f); });
}

void BudgetRoomSums::add(const BudgetRoomSums& o)
{
    material += o.material;
    resale += o.resale;
    service += o.service;
    labour += o.labour;
}

double markedLength(const BudgetItem& item, const BudgetBoxes& boxes)
{
    if (boxes.markup <= 0 || boxes.lengthened)
        return item.comprimento;
    return item.comprimento + item.comprimento * boxes.markup / 100;
}

double markedArea(const BudgetItem& item, const BudgetBoxes& boxes)
{
    return item.qtde * item.largura * markedLength(item, boxes);
}

BudgetRowCells budgetRowCells(int model, const BudgetItem& item, const BudgetBoxes& boxes)
{
    BudgetRowCells c;
    switch (model) {
    case 2: c = budgetrows::model2(item, boxes); break;
    case 3: c = budgetrows::model3(item, boxes); break;
    case 4: c = budgetrows::model4(item, boxes); break;
    default: c = budgetrows::model56(model, item, boxes); break;
    }
    // A line with no measures (a set of several stones) prints none.
    if (item.comprimento <= 0 && item.largura <= 0)
        budgetrows::setMeasures(c, false);
    return c;
}

BudgetRoomSums budgetRoomShare(int model, const BudgetItem& item, const BudgetBoxes& boxes)
{
    BudgetRoomSums s;
    const bool marked = model == 4 && boxes.markup > 0;
    if (budgetrows::isKind(item, "1"))
        s.material = marked ? markedArea(item, boxes) : item.qtdeM2;
    else if (budgetrows::isKind(item, "2"))
        s.resale = item.qtde;
    else if (budgetrows::isKind(item, "3"))
        s.service = marked ? item.qtde + item.qtde * boxes.markup / 100 : item.qtde;
    else if (budgetrows::isKind(item, "4"))
        s.labour = item.qtde;
    return s;
}

}  // namespace printing::layouts
