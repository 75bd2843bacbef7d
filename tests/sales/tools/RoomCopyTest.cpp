// Copying a room's items into another room, and renaming a room.
#include "sales/tools/RoomCopy.h"

#include "ItemToolsFixture.h"

namespace {

using itemtoolstest::kOther;
using itemtoolstest::kSeller;
using sales::RoomCopy;

// Each test starts with a room of two items and a text, plus rows that must stay untouched:
// another room of the same seller, and a room of the same name that belongs to another user. The
// tests copy or rename through confirm, whose flag chooses between the two, and then count items
// and texts per user and room to see what moved.
class RoomCopyTest : public itemtoolstest::ItemToolsTest {
protected:
    void SetUp() override
    {
        ItemToolsTest::SetUp();
        // The columns are filled so that the copy can be judged one by one: those that must come
        // out empty have a value here, and PEDIDO 40 differs from the number later given to
        // confirm.
        first = item(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("12"),
                     {{"COD2", 1},
                      {"DESCRICAO", "BANCADA"},
                      {"QTDE", 2.0},
                      {"PRECO_UNIT", 300.0},
                      {"TOTAL_VISTA", 600.0},
                      {"COMISSAO_VISTA", 18.0},
                      {"COMISSAO_PRAZO", 21.0},
                      {"IDS", 5.0},
                      {"FATOR", 2.0},
                      {"VALOR_I", 1.0},
                      {"ITEM_SERV", 3},
                      {"PEDIDO", 40}});
        second = item(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("13"),
                      {{"COD2", 2}, {"DESCRICAO", "RODAPE"}, {"QTDE", 4.0}});
        item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("12"), {{"COD2", 1}});
        item(kOther, QStringLiteral("BANHEIRO"), QStringLiteral("12"), {{"COD2", 1}});
        roomText(kSeller, QStringLiteral("BANHEIRO"), QStringLiteral("Granito polido"));
        roomText(kOther, QStringLiteral("BANHEIRO"), QStringLiteral("Outro"));
    }
    void roomText(int user, const QString& room, const QString& text)
    {
        // Takes the next key from the generator. RDB$DATABASE has exactly one row, so the
        // generator advances once per call.
        const int codigo = scalar(QStringLiteral("select gen_id(GEN_X_HIST_AMBIENTE_ID, 1) from RDB$DATABASE")).toInt();
        insert(QStringLiteral("X_HIST_AMBIENTE"),
               {{"CODIGO", codigo}, {"AMBIENTE", room}, {"TEXTO", text}, {"USUARIO", user}});
    }
    int texts(int user, const QString& room)
    {
        return scalar(QStringLiteral("select count(*) from X_HIST_AMBIENTE where USUARIO = :u and AMBIENTE = :a"),
                      {{"u", user}, {"a", room}})
            .toInt();
    }
    int items(int user, const QString& room)
    {
        return count(QStringLiteral("USUARIO = :u and AMBIENTE = :a"), {{"u", user}, {"a", room}});
    }
    int first = 0, second = 0;
};

TEST_F(RoomCopyTest, CopiesTheItemsWithoutTheRoomText)
{
    EXPECT_EQ(RoomCopy(db(), kSeller)
                  .confirm(QStringLiteral("BANHEIRO"), QStringLiteral("BANHEIRO SUITE"), false, QStringLiteral("1520"))
                  .rows,
              2);

    EXPECT_EQ(items(kSeller, QStringLiteral("BANHEIRO")), 2);
    EXPECT_EQ(items(kSeller, QStringLiteral("BANHEIRO SUITE")), 2);
    EXPECT_EQ(items(kOther, QStringLiteral("BANHEIRO SUITE")), 0);
    // COD2 is carried over to the copy, which is how the copy of the first item is told from that
    // of the second.
    const int copy =
        scalar(QStringLiteral("select COD1 from X_MOVITEMP where AMBIENTE = 'BANHEIRO SUITE' and COD2 = 1")).toInt();
    // The copy gets a key of its own, above those of the originals.
    EXPECT_GT(copy, second);
    EXPECT_EQ(column(copy, "DESCRICAO").toString(), QStringLiteral("BANCADA"));
    EXPECT_EQ(column(copy, "COD_PRODUTO").toString(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(column(copy, "TOTAL_VISTA").toDouble(), 600);
    EXPECT_DOUBLE_EQ(column(copy, "COMISSAO_PRAZO").toDouble(), 21);
    EXPECT_EQ(column(copy, "ITEM_SERV").toInt(), 3);
    EXPECT_EQ(column(copy, "USUARIO").toInt(), kSeller);
    // The copy takes the number passed to confirm, not the 40 of the item it came from.
    EXPECT_EQ(column(copy, "PEDIDO").toInt(), 1520);
    // All four have a value in the original, so NULL here means they were left out of the copy,
    // while COMISSAO_PRAZO above was kept.
    for (const char* empty : {"COMISSAO_VISTA", "IDS", "FATOR", "VALOR_I"})
        EXPECT_TRUE(column(copy, empty).isNull()) << empty;
    EXPECT_EQ(texts(kSeller, QStringLiteral("BANHEIRO SUITE")), 0);

    // A document not yet saved leaves the copies without a number.
    RoomCopy(db(), kSeller).confirm(QStringLiteral("COZINHA"), QStringLiteral("COPA"), false, QString());
    EXPECT_TRUE(scalar(QStringLiteral("select PEDIDO from X_MOVITEMP where AMBIENTE = 'COPA'")).isNull());
}

TEST_F(RoomCopyTest, RenamesTheItemsAndTheRoomText)
{
    // The count of 2 covers the items only; the room text that moves along with them is not added.
    EXPECT_EQ(RoomCopy(db(), kSeller).confirm(QStringLiteral("BANHEIRO"), QStringLiteral("LAVABO"), true, {}).rows, 2);

    // The original keys now show the new name, so the rows were changed in place and not copied
    // and deleted.
    EXPECT_EQ(column(first, "AMBIENTE").toString(), QStringLiteral("LAVABO"));
    EXPECT_EQ(column(second, "AMBIENTE").toString(), QStringLiteral("LAVABO"));
    EXPECT_EQ(texts(kSeller, QStringLiteral("LAVABO")), 1);
    EXPECT_EQ(texts(kSeller, QStringLiteral("BANHEIRO")), 0);
    // The other user's room of the same name keeps both its item and its text.
    EXPECT_EQ(items(kOther, QStringLiteral("BANHEIRO")), 1);
    EXPECT_EQ(texts(kOther, QStringLiteral("BANHEIRO")), 1);
}

TEST_F(RoomCopyTest, RefusesWithNothingWritten)
{
    struct Refused {
        const char* from;
        const char* to;
        QString refusal;
    };
    // Blanks alone count as no target name, and a source without items is refused before anything
    // is written.
    const Refused cases[] = {
        {"SALA", "LAVABO", sales::kSemItensParaCopiar},
        {"banheiro", "LAVABO", sales::kSemItensParaCopiar},  // rooms are found as typed
        {"BANHEIRO", "BANHEIRO", sales::kAmbientesIguais},
        {"BANHEIRO", "  ", sales::kInformarAmbiente},
    };
    // Copying and renaming refuse for the same reasons, so each case runs with both values of the
    // flag.
    for (const Refused& c : cases)
        for (bool rename : {false, true})
            EXPECT_EQ(RoomCopy(db(), kSeller).confirm(QLatin1String(c.from), QLatin1String(c.to), rename, {}).refusal,
                      c.refusal)
                << c.from << " -> " << c.to;
    // The four items are those of SetUp: two in the seller's BANHEIRO, one in COZINHA and one of
    // the other user.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 4);
    EXPECT_EQ(items(kSeller, QStringLiteral("BANHEIRO")), 2);
}

}  // namespace
