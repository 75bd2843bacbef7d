#include "purchasing/stock/StockModel.h"

#include "PurchasingFixture.h"

using namespace purchasing::stock;

namespace {

class StockTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        product(1, "1", "GRANITO PRETO", 10, "1", 0);
        // 10 m² received, and an item ordered but not received
        received(1, 1, 10, QDate(2024, 3, 1));
        received(2, 1, 0, QDate(2024, 3, 1));
        sold(1, 100, "2", 1, "1", 1, 3.5, QDate(2024, 3, 2));
        sold(2, 100, "2", 1, "1", 1, 1.25, QDate(2024, 3, 3));
        sold(3, 101, "1", 1, "1", 1, 2, QDate(2024, 3, 3));  // a budget
        sold(4, 102, "C", 1, "1", 1, 2, QDate(2024, 3, 3));  // a cancelled order
    }
    void received(int codigo, int pro, double qtde, const QDate& d)
    {
        exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                            "DATA_ENTRADA) values (:c, 1, :p, 10, :q, '2', :e, :d)"),
             {{"c", codigo}, {"p", pro}, {"q", qtde}, {"e", qtde > 0 ? "OK" : "X"}, {"d", d}});
    }
};

TEST_F(StockTest, RecomputeCountsReceivedLessSoldOrders)
{
    recomputeAvailable(db(), {1}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(1), 5.25);
    // before a day: the sales of that day are not counted yet
    recomputeAvailable(db(), {1}, QDate(2024, 3, 3));
    EXPECT_DOUBLE_EQ(saldo(1), 6.5);
}

TEST_F(StockTest, CardEndEqualsPositionAndRecompute)
{
    recomputeAvailable(db(), {1}, std::nullopt);
    const Card card =
        buildCard(db(), 7, 1, true, QDate(2024, 3, 1), QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries);
    EXPECT_DOUBLE_EQ(card.end.available, 5.25);
    EXPECT_DOUBLE_EQ(card.end.physical, 10);
    buildPosition(db(), 7, {{1, QStringLiteral("GRANITO PRETO"), true, 100}}, QDate(2024, 3, 31),
                  DeliveredRule::DeliveredDeliveries);
    kit::db::Transaction tr(db());
    const QVector<QVariantMap> rows = positionRows(tr, 7, PositionFilter{});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("EST_DISPO")).toDouble(), 5.25);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("EST_FISICO")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(saldo(1), card.end.available);
}

TEST_F(StockTest, AdjustmentWritesTheDifferenceAsAnExit)
{
    Adjustment a;
    a.product = 1;
    a.nome = QStringLiteral("GRANITO PRETO");
    a.data = QDate(2024, 3, 5);
    a.historico = QStringLiteral("INVENTARIO");
    a.available = std::pair{12.5, 20.0};
    adjust(db(), a);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from MOVESTOQUE")).toDouble(), -7.5);
    EXPECT_EQ(scalar(QStringLiteral("select IE from MOVESTOQUE")).toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(saldo(1), 20);
}

}  // namespace
