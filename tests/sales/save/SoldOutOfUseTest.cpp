// A stone picked while out of use ("Listar Produtos Inativos" leaves "5" as
// its item's kind) is saved as the stone it is: its area, its share of the
// freight and IPI base and its stock, stored the same at its first save and
// after a load and a save again.
#include "SalesSaveFixture.h"

#include "sales/consult/ConsultActions.h"
#include "sales/load/StoredItems.h"

#include "purchasing/stock/StockModel.h"

#include "kit/db/Transaction.h"

using namespace sales;
using namespace salessavetest;

namespace {

class SoldOutOfUseTest : public SalesSaveTest {
protected:
    // `qtde` of product `product` received and posted ("Acerto do Estoque"
    // counts it).
    void received(int product, double qtde)
    {
        exec(
            "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, DATA_ENTRADA) "
            "values (gen_id(GEN_ENTRADA1_ID, 1), 1, :p, :q, :q, '2', 'OK', current_date)",
            {{"p", product}, {"q", qtde}});
    }
};

// A slab of 2,00 × 0,60, one piece, with the m² kept to two decimals
// (CONTROLE 9): stored with 1,20 m² in the budget and in the order saved
// from it once loaded, the order lowering 1,20 m² of stock, whether the
// stone was in use ("1") or out of it ("5").
TEST_F(SoldOutOfUseTest, AStonePickedOutOfUseKeepsItsAreaAndMovesStock)
{
    for (const char* kind : {"1", "5"}) {
        SCOPED_TRACE(kind);
        exec("delete from X_MOVITEMP");
        switches({9, 30}, {61});
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 0, LINHA = :k where CODIGO = 10", {{"k", kind}});
        exec(
            "insert into X_MOVITEMP (COD1, USUARIO, AMBIENTE, COD_PRODUTO, LINHA, QTDE, QTDE_M2, COMPRIMENTO, "
            "LARGURA, PRECO_UNIT, TOTAL_VISTA, TOTAL_PRAZO, DESCRICAO, COD2) values "
            "(gen_id(GEN_X_MOVITEMP_ID, 1), 7, 'COZINHA', '10', :k, 1, 0, 2, 0.6, 500, 600, 0, 'GRANITO', 1)",
            {{"k", kind}});
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome b = save(budget());
        ASSERT_TRUE(b.saved);
        EXPECT_DOUBLE_EQ(money("select QTDE_M2 from MOVIMENTO1 where N_VENDAS = :c", {{"c", b.code}}), 1.2);
        EXPECT_EQ(scalar("select TIPO_ITEM from MOVIMENTO1 where N_VENDAS = :c", {{"c", b.code}}).toString(),
                  QString::fromLatin1(kind));

        // The budget loaded and saved as the order: one document stored one
        // way, and the stone lowered by its area.
        exec("delete from X_MOVITEMP");
        {
            kit::db::Transaction tr(db());
            copyStoredItems(tr, 7, b.code, 1, StoredItemsCopy::Load);
            tr.commit();
        }
        U_Vendas.VendaModo = QStringLiteral("2");
        const SaveOutcome o = save(asOrder(budget(), b.code, true, b.grand));
        ASSERT_TRUE(o.saved);
        EXPECT_DOUBLE_EQ(money("select QTDE_M2 from MOVIMENTO1 where N_VENDAS = :c", {{"c", b.code}}), 1.2);
        EXPECT_EQ(o.grand, b.grand);
        EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = 10"), 8.8);
    }
}

// A resale sink put out of use and picked from the inactive list, two
// pieces of 0,50 × 0,40: its save takes 0,40 as a stone's area, and once put
// back in use as a resale "Acerto do Estoque" counts the 0,40 its save took.
TEST_F(SoldOutOfUseTest, ASinkPickedOutOfUseCountsAsItsSaveTookItOnceBackInUse)
{
    switches({30}, {61});
    ctx.controle = scalar("select CONTROLE from PARAM").toString();
    ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    received(kCuba, 10);
    exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 0, LINHA = '5' where CODIGO = :p", {{"p", kCuba}});
    item("COZINHA", kCuba, "5", 2, 0.4, 100, 200);
    U_Vendas.VendaModo = QStringLiteral("1");
    const SaveOutcome o = budgetThenOrder(budget(), true);
    ASSERT_TRUE(o.saved);
    const double afterSave = money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", kCuba}});
    EXPECT_DOUBLE_EQ(afterSave, 9.6);
    exec("update PRODUTOS set LINHA = '2' where CODIGO = :p", {{"p", kCuba}});
    purchasing::stock::recomputeAvailable(db(), {kCuba}, std::nullopt);
    EXPECT_DOUBLE_EQ(money("select SALDO_M2 from PRODUTOS where CODIGO = :p", {{"p", kCuba}}), afterSave);
}

// Orders stored by the earlier program with a stone picked out of use ("5"):
// its save took no stock for it, so nothing is given back for it, and an
// item that kept 0 for it says nothing of where the stock leaves.
TEST_F(SoldOutOfUseTest, AnOlderItemPickedOutOfUseTookNoStock)
{
    auto stone = [this](int code) { return money("select SALDO_M2 from PRODUTOS where CODIGO = :c", {{"c", code}}); };
    // An order of the out-of-use white granite (3,50 m²) saved with the stock
    // leaving at the save, then made as the earlier program left it: the
    // item keeping `kept` and the stone untouched.
    auto olderOrder = [&](const QVariant& kept) {
        exec("delete from X_MOVITEMP");
        exec("delete from CONTASR");
        switches({30}, {61});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
        exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 0, LINHA = '5' where CODIGO = 10");
        item("COZINHA", kGranito, "5", 1, 3.5, 100, 350);
        U_Vendas.VendaModo = QStringLiteral("1");
        const SaveOutcome o = budgetThenOrder(budget(), true);
        EXPECT_TRUE(o.saved);
        exec("update MOVIMENTO1 set QTDE_BAIXA = :q where N_VENDAS = :c", {{"q", kept}, {"c", o.code}});
        exec("update PRODUTOS set SALDO_M2 = 10 where CODIGO = 10");
        return o.code;
    };
    {
        SCOPED_TRACE("item sem baixa guardada, cancelado com o estoque");
        const int order = olderOrder(QVariant());
        sales::consult::ConsultActions(ctx).cancelOrder(order, false, true);
        EXPECT_DOUBLE_EQ(stone(10), 10.0);
    }
    {
        // "Acerto do Estoque" counts for it what the cancel gives back: a
        // second one, with nothing moved since the cancel, changes nothing.
        SCOPED_TRACE("item sem baixa guardada, acerto, cancelamento e acerto");
        received(10, 10);
        const int order = olderOrder(QVariant());
        purchasing::stock::recomputeAvailable(db(), {10}, std::nullopt);
        const double counted = stone(10);
        EXPECT_DOUBLE_EQ(counted, 10.0);
        sales::consult::ConsultActions(ctx).cancelOrder(order, false, true);
        EXPECT_DOUBLE_EQ(stone(10), counted);
        purchasing::stock::recomputeAvailable(db(), {10}, std::nullopt);
        EXPECT_DOUBLE_EQ(stone(10), counted);
        exec("delete from ENTRADA1");
    }
    {
        SCOPED_TRACE("item que guardou 0, trocado por uma pedra em uso");
        product(11, "1", "GRANITO PRETO", "M2", 400, 3, {{"SALDO_M2", 20}, {"PERDA", 0}});
        const int order = olderOrder(0);
        const int item = scalar("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :c", {{"c", order}}).toInt();
        sales::consult::ConsultActions(ctx).exchangeItem(order, {item, QStringLiteral("11"), QStringLiteral("PRETO")});
        EXPECT_DOUBLE_EQ(stone(10), 10.0);
        EXPECT_DOUBLE_EQ(stone(11), 16.5);
        sales::consult::ConsultActions(ctx).cancelOrder(order, false, true);
        EXPECT_DOUBLE_EQ(stone(10), 10.0);
        EXPECT_DOUBLE_EQ(stone(11), 20.0);
    }
}

}  // namespace
