// The item row of budget models 2 to 6, cell by cell: the model boxes, the
// units, the measures, model 4's M.M. percentage and the empty cell of a
// zero divisor.
#include "printing/layouts/budgets/BudgetItemRows.h"

#include <gtest/gtest.h>

using namespace printing::layouts;

namespace {

BudgetItem material(double qtde, double comp, double larg, double m2, double total)
{
    BudgetItem i;
    i.linha = QStringLiteral("1");
    i.um = QStringLiteral("M2");
    i.un = QStringLiteral("M2");
    i.descricao = QStringLiteral("GRANITO PRETO");
    i.qtde = qtde;
    i.comprimento = comp;
    i.largura = larg;
    i.qtdeM2 = m2;
    i.total = total;
    return i;
}

struct RowCase {
    const char* what;
    int model;
    BudgetItem item;
    BudgetBoxes boxes;
    const char* quantity;  // nullptr: not checked
    bool quantityShown;
    const char* m2;
    bool m2Shown;
    const char* unit;
    const char* unitPrice;
};

BudgetBoxes box(bool op2, bool op3 = false)
{
    BudgetBoxes b;
    b.op2 = op2;
    b.op3 = op3;
    return b;
}

TEST(BudgetItemRows, UnitsAndPricesByModelAndBox)
{
    BudgetItem resale;
    resale.linha = QStringLiteral("2");
    resale.um = QStringLiteral("UN");
    resale.un = QStringLiteral("PC");
    resale.qtde = 4;
    resale.total = 100;
    BudgetItem service;
    service.linha = QStringLiteral("3");
    service.um = QStringLiteral("SE");
    service.un = QStringLiteral("M2");
    service.comprimento = 2;
    service.qtde = 3;
    service.total = 600;
    BudgetItem priced = resale;
    priced.precoUnit = 27.5;

    const RowCase cases[] = {
        // Box "2" leaves a resale item on its own unit and a two-decimal price.
        {"model 2, box 2, resale", 2, resale, box(true), "4,00", true, nullptr, false, "UN", "25,00"},
        {"model 2, no box, resale", 2, resale, box(false), "4,00", true, nullptr, false, "PC", "25,000"},
        // Box "3" on a service sold by m²: the linear quantity and its price.
        {"model 2, box 3, service in M2", 2, service, box(false, true), "6,00", true, nullptr, false, "M2", "100,000"},
        // (model 4 keeps the quantity of a "SE" item off the row)
        {"model 4, box 3, service in M2", 4, service, box(false, true), "6,00", false, nullptr, true, "M2", "100,00"},
        {"model 5, box 3, service in M2", 5, service, box(false, true), nullptr, false, "3,00", true, "M2", "100,000"},
        {"model 6, box 3, service in M2", 6, service, box(false, true), nullptr, false, "3,00", true, "M2", "100,000"},
        // Model 3 shows the m² cell for "M2" and "PC" and hides the quantity.
        {"model 3, box 3, service in M2", 3, service, box(false, true), "6,00", false, "0,00", true, "M2", "100,00"},
        {"model 3, box 3, resale in PC", 3, resale, box(false, true), "4,00", false, "4,00", true, "PC", "25,00"},
        // Model 3 without a box: the item's own unit price and unit.
        {"model 3, no box", 3, priced, box(false), "4,00", true, "4,00", false, "UN", "27,50"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BudgetRowCells cells = budgetRowCells(c.model, c.item, c.boxes);
        if (c.quantity) {
            EXPECT_EQ(cells.quantity.text, QString::fromUtf8(c.quantity));
            EXPECT_EQ(cells.quantity.shown, c.quantityShown);
        }
        if (c.m2) {
            EXPECT_EQ(cells.m2.text, QString::fromUtf8(c.m2));
            EXPECT_EQ(cells.m2.shown, c.m2Shown);
        } else if (c.model != 4) {
            EXPECT_FALSE(cells.m2.shown);
        }
        EXPECT_EQ(cells.unit.text, QString::fromUtf8(c.unit));
        EXPECT_EQ(cells.unitPrice.text, QString::fromUtf8(c.unitPrice));
    }
}

TEST(BudgetItemRows, MeasuresPrintOnlyForCutPieces)
{
    const BudgetItem square = material(1, 1, 1, 1, 500);
    const BudgetItem cut = material(2, 1.5, 0.6, 1.8, 900);
    for (int model : {2, 3, 4, 5}) {
        SCOPED_TRACE(model);
        EXPECT_FALSE(budgetRowCells(model, square, {}).length.shown);
        const BudgetRowCells c = budgetRowCells(model, cut, {});
        EXPECT_TRUE(c.length.shown);
        EXPECT_EQ(c.length.text, QStringLiteral("1,500"));
        EXPECT_EQ(c.width.text, QStringLiteral("0,600"));
        BudgetBoxes medidas;
        medidas.medidas = true;
        EXPECT_FALSE(budgetRowCells(model, cut, medidas).length.shown);
    }
    // Model 6 has no measures at all.
    EXPECT_FALSE(budgetRowCells(6, cut, {}).length.shown);
    // Model 2's m² cell takes the quantity's place for an item in "M2".
    const BudgetRowCells m2 = budgetRowCells(2, cut, {});
    EXPECT_EQ(m2.m2.text, QStringLiteral("1,800"));
    EXPECT_TRUE(m2.m2.shown);
    EXPECT_FALSE(m2.quantity.shown);
    EXPECT_EQ(m2.unitPrice.text, QStringLiteral("500,00"));
}

// Under the boxes "3" and "4" a stone sold by the square metre prints its
// square metres and the price of the square metre, beside them in every
// model: 2 pieces of 1,50 x 0,60 = 1,80 m² for 900,00 are 500,00 the m²,
// never the run of 3,00 metres at 300,00.
TEST(BudgetItemRows, ASquareMetreStoneUnderBoxThreeIsPricedByItsSquareMetres)
{
    const BudgetItem cut = material(2, 1.5, 0.6, 1.8, 900);
    for (int model : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(model);
        const BudgetRowCells c = budgetRowCells(model, cut, box(false, true));
        EXPECT_TRUE(c.unitPrice.text.startsWith(QStringLiteral("500,00"))) << c.unitPrice.text.toStdString();
        if (c.quantity.shown && model != 5 && model != 6) {
            EXPECT_EQ(c.quantity.text, QStringLiteral("1,80"));
        }
    }
}

TEST(BudgetItemRows, LinearItemsOfModels5And6)
{
    BudgetItem rodape = material(3, 2.5, 0.1, 0, 150);
    rodape.un = QStringLiteral("ML");
    // Model 5: quantity times length; model 6 (and model 5 under box "2")
    // the length alone, as the shop's layouts print it.
    EXPECT_EQ(budgetRowCells(5, rodape, {}).m2.text, QStringLiteral("7,50"));
    EXPECT_EQ(budgetRowCells(6, rodape, {}).m2.text, QStringLiteral("2,50"));
    EXPECT_EQ(budgetRowCells(5, rodape, box(true)).m2.text, QStringLiteral("2,50"));
    EXPECT_EQ(budgetRowCells(6, rodape, {}).unitPrice.text, QStringLiteral("20,000"));
    // Services and labour print no pieces.
    BudgetItem labour = rodape;
    labour.linha = QStringLiteral("4");
    EXPECT_FALSE(budgetRowCells(5, labour, {}).quantity.shown);
    EXPECT_TRUE(budgetRowCells(5, rodape, {}).quantity.shown);
}

// The installation labour of a service group sold by the metre carries no
// length: 1,8 at 120,00 makes 216,00, and the row counts 1,8 and prices it at
// 120,00, never 0,00 with no price.
TEST(BudgetItemRows, LabourSoldByTheMetreWithoutALengthCountsItsQuantity)
{
    BudgetItem labour;
    labour.linha = QStringLiteral("4");
    labour.um = QStringLiteral("ML");
    labour.un = QStringLiteral("ML");
    labour.descricao = QStringLiteral("MAO DE OBRA DE INSTALACAO");
    labour.qtde = 1.8;
    labour.total = 216;
    // The cell that counts it: "Qtde.:" (models 2 to 4) or "Qtde" (5, 6).
    const struct {
        const char* what;
        int model;
        BudgetBoxes boxes;
        const char* quantity;
        const char* unitPrice;
    } cases[] = {
        {"model 2", 2, box(false), "1,800", "120,000"},
        {"model 2, box 3", 2, box(false, true), "1,80", "120,000"},
        {"model 3, box 3", 3, box(false, true), "1,80", "120,00"},
        {"model 4", 4, box(false), "1,80", "120,000"},
        {"model 4, box 3", 4, box(false, true), "1,80", "120,00"},
        {"model 5", 5, box(false), "1,80", "120,000"},
        {"model 6", 6, box(false), "1,80", "120,000"},
        {"model 6, box 3", 6, box(false, true), "1,80", "120,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BudgetRowCells cells = budgetRowCells(c.model, labour, c.boxes);
        const BudgetCell& counted = c.model >= 5 ? cells.m2 : cells.quantity;
        EXPECT_EQ(counted.text, QString::fromUtf8(c.quantity));
        EXPECT_EQ(cells.unitPrice.text, QString::fromUtf8(c.unitPrice));
        EXPECT_EQ(cells.unit.text, QStringLiteral("ML"));
    }
    // With a length the metres are still its length times its pieces.
    BudgetItem rodape = labour;
    rodape.comprimento = 2.5;
    rodape.qtde = 3;
    rodape.total = 150;
    EXPECT_EQ(budgetRowCells(2, rodape, box(false)).quantity.text, QStringLiteral("7,500"));
    EXPECT_EQ(budgetRowCells(2, rodape, box(false)).unitPrice.text, QStringLiteral("20,000"));
}

TEST(BudgetItemRows, Model4MarkupLengthensThePieceOnce)
{
    BudgetBoxes b;
    b.markup = 10;
    const BudgetItem piece = material(2, 2, 0.5, 2, 440);
    const BudgetRowCells c = budgetRowCells(4, piece, b);
    EXPECT_EQ(c.length.text, QStringLiteral("2,200"));
    EXPECT_EQ(c.m2.text, QStringLiteral("2,20"));
    EXPECT_EQ(c.unitPrice.text, QStringLiteral("200,00"));
    EXPECT_DOUBLE_EQ(budgetRoomShare(4, piece, b).material, 2.2);
    // A printed line of the plain mode already carries the percentage.
    BudgetBoxes lines = b;
    lines.lengthened = true;
    BudgetItem line = piece;
    line.comprimento = 2.2;
    EXPECT_EQ(budgetRowCells(4, line, lines).length.text, QStringLiteral("2,200"));
    EXPECT_DOUBLE_EQ(budgetRoomShare(4, line, lines).material, 2.2);
    // A service's quantity grows by the percentage in the room's sum only.
    BudgetItem service;
    service.linha = QStringLiteral("3");
    service.um = QStringLiteral("SE");
    service.qtde = 3;
    EXPECT_NEAR(budgetRoomShare(4, service, b).service, 3.3, 1e-9);
    EXPECT_EQ(budgetRowCells(4, service, b).quantity.text, QStringLiteral("3,00"));
    // The other models add the plain quantities.
    EXPECT_DOUBLE_EQ(budgetRoomShare(5, piece, b).material, 2);
    EXPECT_DOUBLE_EQ(budgetRoomShare(4, service, {}).service, 3);
}

TEST(BudgetItemRows, ZeroDivisorsPrintEmptyCellsAndTheConsultOnlyUserNoValues)
{
    BudgetItem noQty = material(0, 0, 0, 0, 80);
    noQty.linha = QStringLiteral("2");
    noQty.un = QStringLiteral("UN");
    for (int model : {2, 4, 5, 6}) {
        SCOPED_TRACE(model);
        EXPECT_EQ(budgetRowCells(model, noQty, {}).unitPrice.text, QString());
    }
    BudgetBoxes consult;
    consult.noValues = true;
    const BudgetRowCells c = budgetRowCells(4, material(1, 2, 1, 2, 300), consult);
    EXPECT_FALSE(c.unitPrice.shown);
    EXPECT_FALSE(c.total.shown);
}

TEST(BudgetItemRows, SubLinesLoseTheirMark)
{
    BudgetItem sub = material(1, 1, 1, 1, 10);
    sub.descricao = QStringLiteral(". ACABAMENTO BOLEADO");
    sub.descricao1 = QStringLiteral("FRONTAL");
    EXPECT_EQ(budgetRowCells(2, sub, {}).description, QStringLiteral(" ACABAMENTO BOLEADO - FRONTAL"));
    // Model 3 prints the description as it is.
    EXPECT_EQ(budgetRowCells(3, sub, {}).description, QStringLiteral(". ACABAMENTO BOLEADO - FRONTAL"));
    BudgetBoxes op4;
    op4.op4 = true;
    sub.histMod3 = QStringLiteral("TEXTO DO MODELO");
    EXPECT_EQ(budgetRowCells(5, sub, op4).description, QStringLiteral(" XTO DO MODELO"));
}

}  // namespace
