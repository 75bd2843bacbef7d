// A stone picked while out of use ("Listar Produtos Inativos" leaves "5" as
// its item's kind) is saved as the stone it is: its area, its share of the
// freight and IPI base and its stock, stored the same at its first save and
// after a load and a save again.
#include "SalesSaveFixture.h"

#include "sales/load/StoredItems.h"

#include "kit/db/Transaction.h"

using namespace sales;
using namespace salessavetest;

namespace {

using SoldOutOfUseTest = SalesSaveTest;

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

}  // namespace
