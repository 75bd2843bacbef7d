// The client's materials of an order: the list by room and code under the
// sales document's client, and one label per material with the row's own
// client; each description whole.
#include "printing/layouts/customer/ClientMaterialPrints.h"

#include "../SheetFixture.h"

#include <QDate>

namespace {

class ClientMaterialsTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        ctx.faces.numero = QStringLiteral("88");
        ctx.faces.header = {{"CODIGO", 88}, {"CODCLI", 5}, {"NOMCLI", "ANA SOUZA"}};
    }
    void material(int code, const char* room, const QString& text, int pedido = 88)
    {
        insert("MAT_CLI", {{"CODIGO", code},
                           {"DATA", QDate(2026, 3, 2)},
                           {"PEDIDO", pedido},
                           {"CODCLI", 9},
                           {"NOMCLI", "CONSTRUTORA LIMA"},
                           {"AMBIENTE", room},
                           {"DESCRICAO", text}});
    }
};

TEST_F(ClientMaterialsTest, TheListByRoomThenCodeUnderTheDocumentsClient)
{
    material(3, "Cozinha", "CUBA INOX DUPLA");
    material(1, "Banho", "CUBA DE LOUCA");
    material(2, "Cozinha", "TORNEIRA");
    material(4, "Sala", "OUTRO PEDIDO", 89);
    const kit::report::Document doc = print<printing::TF_RelMatCli>();

    EXPECT_EQ(textsNamed(doc, "lbAmbiente"),
              (QStringList{"AMBIENTE:-  Banho", "AMBIENTE:-  Cozinha", "AMBIENTE:-  Cozinha"}));
    EXPECT_EQ(textsNamed(doc, "QRDBMemo1"), (QStringList{"CUBA DE LOUCA", "TORNEIRA", "CUBA INOX DUPLA"}));
    EXPECT_EQ(textsNamed(doc, "lbData").first(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(textsNamed(doc, "lbPedido"), QStringList{"PEDIDO N.: 88  CLIENTE: 5 - ANA SOUZA"});
    const QStringList texts = doc.pages[0].texts();
    for (const char* t : {"RELAÇÃO DE MATERIAIS ENTREGUES PELO CLIENTE", "Ass.:", "Nome:", "Doc.:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

TEST_F(ClientMaterialsTest, OneLabelPerMaterialWithTheRowsClient)
{
    material(1, "Banho", "CUBA DE LOUCA");
    material(2, "Cozinha", QStringLiteral("PLACA ").repeated(40));
    const kit::report::Document doc = print<printing::TF_RelMat_Dkt>();

    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(textsNamed(doc, "lbCliente"), QStringList(2, QStringLiteral("9 - CONSTRUTORA LIMA")));
    EXPECT_EQ(textsNamed(doc, "lbAmbiente"), (QStringList{"AMBIENTE: Banho", "AMBIENTE: Cozinha"}));
    EXPECT_EQ(textsNamed(doc, "lbPedido"), QStringList(2, QStringLiteral("PED. 88")));
    // The long description goes on over the label's free paper, whole, and
    // the label keeps to its sheet.
    ASSERT_EQ(doc.pages[1].itemsNamed("QRDBMemo1").size(), 1);
    EXPECT_FALSE(doc.pages[0].itemsNamed("QRDBMemo1").first()->clip);
    const kit::report::Item* placa = doc.pages[1].itemsNamed("QRDBMemo1").first();
    EXPECT_FALSE(placa->clip);
    EXPECT_EQ(placa->text.simplified(), QStringLiteral("PLACA ").repeated(40).simplified());
}

// A description longer than its box prints whole: its line grows with it,
// and the next material starts under it, the line's rule under the text.
TEST_F(ClientMaterialsTest, ALongDescriptionPrintsWholeInTheListAndItsLineGrows)
{
    const QString longText = QStringLiteral("GRANITO PRETO ABSOLUTO ").repeated(30).trimmed();
    material(1, "Banho", longText);
    material(2, "Cozinha", QStringLiteral("CUBA"));
    material(3, "Sala", QStringLiteral("SOLEIRA"));
    const kit::report::Document doc = print<printing::TF_RelMatCli>();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto memos = doc.pages[0].itemsNamed("QRDBMemo1");
    ASSERT_EQ(memos.size(), 3);
    EXPECT_FALSE(memos[0]->clip);
    EXPECT_EQ(memos[0]->text.simplified(), longText);
    EXPECT_FALSE(memos[1]->clip);
    const auto rooms = doc.pages[0].itemsNamed("lbAmbiente");
    ASSERT_EQ(rooms.size(), 3);
    EXPECT_GT(rooms[1]->rect.top(), memos[0]->rect.bottom());
    EXPECT_GT(rooms[1]->rect.top() - rooms[0]->rect.top(), rooms[2]->rect.top() - rooms[1]->rect.top() + 10);
}

}  // namespace
