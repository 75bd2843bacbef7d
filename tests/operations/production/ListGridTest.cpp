/*
 * Checks how the production list grids are drawn: the background and text colour a cell gets, and
 * the kind of line a row counts as. The colours run from one table through productionCellStyle,
 * where an empty answer means the grid draws the cell itself. The line kind is checked apart,
 * through productionLineKind, whose answers are the same kinds the table takes as input.
 */
#include "operations/production/ListGrid.h"

#include <gtest/gtest.h>

using namespace operations::production;

namespace {

// One row of the table: the first four members are the arguments of productionCellStyle in its own
// order, the last two what it must answer.
struct ListGridColourCase {
    ProductionLineKind kind;
    const char* field;
    bool sent;
    bool salesList;
    std::optional<QColor> background;  // none: the grid's own drawing
    QColor text;
};

// The expected shades are written out here instead of being taken from the grid's code, so a shade
// changed there fails the test.
const QColor kListGridCream(255, 255, 217);
const QColor kListGridTeal(64, 128, 128);
const QColor kListGridHeader(209, 209, 165);
const QColor kListGridSent(255, 255, 91);

TEST(ProductionListGrid, ColoursEachCellByLineKindAndColumn)
{
    using K = ProductionLineKind;
    const ListGridColourCase cases[] = {
        // the analysis: every column coloured, subtotals split by column
        {K::OrderHeader, "CLIENTE", false, false, kListGridHeader, Qt::darkBlue},
        {K::OrderHeader, "VALOR_T", false, false, kListGridHeader, Qt::darkBlue},
        {K::Item, "QTDE", false, false, kListGridCream, Qt::black},
        {K::KindSubtotal, "CLIENTE", false, false, kListGridCream, Qt::black},
        {K::KindSubtotal, "CODPRO", false, false, kListGridCream, Qt::black},
        {K::KindSubtotal, "DESCRI", false, false, kListGridTeal, Qt::white},
        {K::KindSubtotal, "UN", false, false, kListGridTeal, Qt::white},
        {K::KindSubtotal, "QTDE", false, false, kListGridTeal, Qt::white},
        {K::KindSubtotal, "VALOR_T", false, false, kListGridTeal, Qt::white},
        // the sales list: QTDE and VALOR_T left alone, sent lines yellow
        {K::KindSubtotal, "CODPRO", false, true, kListGridCream, Qt::black},
        // ... and its "OS" column reads red on the line's colour
        {K::KindSubtotal, "GERADO", false, true, kListGridTeal, Qt::red},
        {K::Item, "GERADO", false, true, kListGridCream, Qt::red},
        {K::Item, "GERADO", true, true, kListGridSent, Qt::red},
        {K::Item, "GERADO", false, false, kListGridCream, Qt::black},
        {K::KindSubtotal, "VALOR_U", false, true, kListGridTeal, Qt::white},
        {K::KindSubtotal, "QTDE", false, true, std::nullopt, {}},
        {K::Item, "VALOR_T", true, true, std::nullopt, {}},
        {K::Item, "DESCRI", true, true, kListGridSent, Qt::darkBlue},
        {K::OrderHeader, "UN", false, true, kListGridHeader, Qt::darkBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << ' ' << c.field << " sent=" << c.sent
                                        << " salesList=" << c.salesList);
        const auto style = productionCellStyle(c.kind, QString::fromLatin1(c.field), c.sent, c.salesList);
        // Past this line the style and the expected background are both there or both empty, which
        // the dereferences below need; an empty case ends at the continue, its text colour unused.
        ASSERT_EQ(style.has_value(), c.background.has_value());
        if (!style)
            continue;
        EXPECT_EQ(style->background, *c.background);
        EXPECT_EQ(style->text, c.text);
        EXPECT_TRUE(style->bold);
    }
}

TEST(ProductionListGrid, TellsTheLineKindFromClientAndValueNotSent)
{
    // A client text makes the line a header even with the flag true. Without one the flag decides:
    // true gives an item, false a subtotal.
    EXPECT_EQ(productionLineKind(QStringLiteral("1520/2 - 05/03/2024 - JOSE"), true), ProductionLineKind::OrderHeader);
    EXPECT_EQ(productionLineKind(QString(), true), ProductionLineKind::Item);
    EXPECT_EQ(productionLineKind(QString(), false), ProductionLineKind::KindSubtotal);
}

}  // namespace
