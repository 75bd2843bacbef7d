// The delivered-quantity panel's marks on a row's values.
#include "operations/serviceorders/DeliveryMarks.h"

#include <gtest/gtest.h>

using namespace operations::serviceorders;

namespace {

// Checks the marking functions on plain MarkRow values, with no form or database behind them. A
// test builds a row, passes it with a DeliveredSoFar (what was delivered before the mark) to
// markWithAmounts, toggleWhole or markAllRow, and checks both the answer and what the call left in
// tipoItem and qtdeE. In tipoItem "X" is the new mark, while "P" and "E" are the partial and full
// deliveries already on the row. One row is often carried through several calls, so the order of
// the expectations matters.
MarkRow resale(double qtde, double delivered, const char* state = "")
{
    MarkRow r;
    r.linha = QStringLiteral("2");
    r.tipoItem = QString::fromLatin1(state);
    r.qtde = qtde;
    r.qtdeE = delivered;
    return r;
}

TEST(OsDeliveryMarks, FivePiecesTwoDeliveredAcceptThreeRefuseFour)
{
    MarkRow r = resale(5, 2, "P");
    const DeliveredSoFar before{2, 0, QStringLiteral("P")};
    // 5 pieces less 2 delivered leave 3, so 4 is refused. The refusal comes first so that the next
    // line can show the row untouched by it.
    EXPECT_EQ(markWithAmounts(r, 4, 0, 0, before), kMaiorQueProduzida);
    EXPECT_EQ(r.tipoItem, QStringLiteral("P"));
    EXPECT_EQ(markWithAmounts(r, 3, 0, 0, before), std::nullopt);
    EXPECT_EQ(r.tipoItem, QStringLiteral("X"));
    // A marked row carries the quantity of this delivery, 3, not the running total of 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(r.qtdeE, 3);
    // "OK" again takes the mark off and gives back what was delivered before,
    // and the partial state: the row is not marked whole afterwards.
    EXPECT_EQ(markWithAmounts(r, 0, 0, 0, before), std::nullopt);
    EXPECT_EQ(r.tipoItem, QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(r.qtdeE, 2);
    EXPECT_EQ(toggleWhole(r, before), kEntregueTotalOuParcial);
    EXPECT_FALSE(markAllRow(r, before));
    EXPECT_EQ(r.tipoItem, QStringLiteral("P"));
}

// Marking takes a quantity above 0, on every kind of open row; the row is
// left as it was.
TEST(OsDeliveryMarks, NothingOrLessIsNoDelivery)
{
    MarkRow raw;
    raw.linha = QStringLiteral("1");
    raw.qtde = 2;
    raw.comprimento = 2;
    raw.largura = 0.6;
    // 2 pieces of 2 x 0.6 make 2.4, so the area agrees with the measures.
    raw.qtdeM2 = 2.4;
    struct Case {
        const char* what;
        MarkRow row;
        DeliveredSoFar before;
    };
    const Case cases[] = {
        {"resale, nothing delivered", resale(5, 0), {}},
        {"resale, partly delivered", resale(5, 2, "P"), {2, 0}},
        {"raw material", raw, {}},
    };
    for (const Case& c : cases)
        for (const double typed : {0.0, -1.0}) {
            MarkRow r = c.row;
            // On a row without the mark "X" a typed 0 is refused; on a marked one it takes the
            // mark off. The row's own measures are passed so that only the quantity can be at
            // fault.
            EXPECT_EQ(markWithAmounts(r, typed, r.comprimento, r.largura, c.before), kQtdeEntregaInvalida)
                << c.what << " " << typed;
            EXPECT_EQ(r.tipoItem, c.row.tipoItem) << c.what;
            EXPECT_DOUBLE_EQ(r.qtdeE, c.row.qtdeE) << c.what;
        }
}

TEST(OsDeliveryMarks, RawMaterialCarriesItsMeasures)
{
    MarkRow r;
    r.linha = QStringLiteral("1");
    r.qtde = 2;
    r.comprimento = 2;
    r.largura = 0.6;
    r.qtdeM2 = 2.4;
    // One measure at a time goes over the row's own: 2.1 against 2, then 0.7 against 0.6.
    EXPECT_EQ(markWithAmounts(r, 1, 2.1, 0.6, {}), kComprimentoMaior);
    EXPECT_EQ(markWithAmounts(r, 1, 2, 0.7, {}), kLarguraMaior);
    EXPECT_EQ(markWithAmounts(r, 1, 2, 0.6, {}), std::nullopt);
    // 1 piece x 2 x 0.6 = 1.2, half of the row's 2.4, so the mark is not a whole one.
    EXPECT_DOUBLE_EQ(r.qtdeM2E, 1.2);
    EXPECT_FALSE(r.carriesWhole());
    // A partly marked row keeps its mark on a double click and "Marcar Todos".
    EXPECT_EQ(toggleWhole(r, {}), std::nullopt);
    EXPECT_EQ(r.tipoItem, QStringLiteral("X"));
    EXPECT_FALSE(markAllRow(r, {}));
}

TEST(OsDeliveryMarks, DeliveredRowsAreLeftAlone)
{
    MarkRow e = resale(5, 5, "E");
    // The delivered state is answered before the quantity: 0 gives kItemEntregue, not
    // kQtdeEntregaInvalida.
    EXPECT_EQ(markWithAmounts(e, 0, 0, 0, {}), kItemEntregue);
    EXPECT_EQ(toggleWhole(e, {}), kEntregueTotalOuParcial);
    MarkRow p = resale(5, 2, "P");
    // The row's own "P" is enough to leave it out, although nothing is passed as delivered before.
    EXPECT_FALSE(markAllRow(p, {}));
    EXPECT_FALSE(boxesFor(e).enabled);
}

TEST(OsDeliveryMarks, WholeMarksComeAndGo)
{
    MarkRow r = resale(4, 0);
    EXPECT_TRUE(markAllRow(r, {}));
    EXPECT_DOUBLE_EQ(r.qtdeE, 4);
    // A second call takes the whole mark off again; true means the row changed, not that it is
    // marked.
    EXPECT_TRUE(markAllRow(r, {}));
    EXPECT_EQ(r.tipoItem, QString());
    EXPECT_EQ(toggleWhole(r, {}), std::nullopt);
    EXPECT_EQ(r.tipoItem, QStringLiteral("X"));
    EXPECT_EQ(toggleWhole(r, {}), std::nullopt);
    EXPECT_EQ(r.tipoItem, QString());
}

TEST(OsDeliveryMarks, OverDeliveryOffersTheCorrection)
{
    const MarkBoxes b = boxesFor(resale(2, 3, "P"));
    EXPECT_TRUE(b.enabled);
    // 2 ordered less 3 delivered offers -1, and the negative rest is what turns corrigir on. With
    // 1 delivered the rest is 1 and corrigir stays off.
    EXPECT_DOUBLE_EQ(b.qtde, -1);
    EXPECT_TRUE(b.corrigir);
    EXPECT_FALSE(boxesFor(resale(2, 1, "P")).corrigir);
}

}  // namespace
