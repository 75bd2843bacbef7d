// Loading a document into the user's scratch rows: the columns mapped as the
// editor reads them, a delivery order with its delivered measures.
#include "OsFixture.h"

#include "operations/serviceorders/OsDocument.h"

using namespace operations::serviceorders;

namespace {

// Stores an O.S. and its items, loads them into the scratch table X_MOVITEMP and checks column by
// column what arrived. Each test stores its rows first, then calls load, which commits, and only
// then reads back through scratchValue. That reader filters on the literal user 7, so it finds
// rows only while kUser has that value. COD2 picks the item, the first one by default.
class OsLoad : public ostest::OsTest {
protected:
    QVariant scratchValue(const char* column, int cod2 = 1)
    {
        return scalar(
            QStringLiteral("select %1 from X_MOVITEMP where USUARIO = 7 and COD2 = :n").arg(QLatin1String(column)),
            {{"n", cod2}});
    }
    int load(int codigo)
    {
        // Header and items are read in one transaction; the commit makes the scratch rows visible
        // to the later scalar reads.
        kit::db::Transaction tr(db());
        const auto h = readOsHeader(tr, codigo);
        EXPECT_TRUE(h);
        const int n = loadOsItems(tr, *h, kUser);
        tr.commit();
        return n;
    }
};

TEST_F(OsLoad, MapsTheItemColumns)
{
    storeOs(40, 1532, 1);
    storeItem(501, 40, "1", 5,
              {{"COD_ITEM", 77},
               {"ITEM_SERV", 12},
               {"LIQUIDACAO", "P"},
               {"QTDE_M2", 2.5},
               {"COMPRIMENTO", 1.0},
               {"LARGURA", 0.5},
               {"QTDE_E", 2},
               {"LIB", "X"},
               {"QUALICOME", "OK"}});
    storeItem(502, 40, "3", 1);
    EXPECT_EQ(load(40), 2);
    EXPECT_EQ(scratchValue("LINHA").toString(), QStringLiteral("1"));
    // The names shift between the tables: the stored COD_ITEM (77) arrives as ITEM_SERV, while the
    // stored ITEM_SERV (12) arrives as N_SERV.
    EXPECT_EQ(scratchValue("ITEM_SERV").toInt(), 77);
    EXPECT_EQ(scratchValue("N_SERV").toInt(), 12);
    EXPECT_EQ(scratchValue("TIPO_ITEM").toString(), QStringLiteral("P"));
    EXPECT_EQ(scratchValue("ITEM_IND").toInt(), 501);
    EXPECT_DOUBLE_EQ(scratchValue("QTDE").toDouble(), 5);
    EXPECT_DOUBLE_EQ(scratchValue("QTDE_M2").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(scratchValue("QTDE_E").toDouble(), 2);
    EXPECT_EQ(scratchValue("LIB").toString(), QStringLiteral("X"));
    EXPECT_EQ(scratchValue("QUALICOME").toString(), QStringLiteral("OK"));
    EXPECT_EQ(scratchValue("ITEM_IND", 2).toInt(), 502);
}

TEST_F(OsLoad, ADeliveryOrderLoadsWhatItDelivered)
{
    storeOs(41, 1532, 1, {{"TIPO", "2"}});
    storeItem(601, 41, "1", 5,
              {{"QTDE_E", 3}, {"QTDE_M2_E", 1.2}, {"COMPRIMENTO_E", 0.8}, {"LARGURA_E", 0.5}, {"QTDE_M2", 2}});
    load(41);
    // With the header's TIPO "2", the delivered figure replaces the ordered one: 3 from QTDE_E,
    // not 5 from QTDE.
    EXPECT_DOUBLE_EQ(scratchValue("QTDE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(scratchValue("QTDE_M2").toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(scratchValue("COMPRIMENTO").toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(scratchValue("LARGURA").toDouble(), 0.5);
}

TEST(OsProductCode, AddedItemsStandForTheirProduct)
{
    // The prefix "99999" is dropped, leaving "12"; a code without it comes back unchanged.
    EXPECT_EQ(productCodeOf(QStringLiteral("9999912")), QStringLiteral("12"));
    EXPECT_EQ(productCodeOf(QStringLiteral("12")), QStringLiteral("12"));
}

}  // namespace
