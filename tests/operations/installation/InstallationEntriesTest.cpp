#include "operations/installation/InstallationEntries.h"

#include "operations/MeasureFixture.h"
#include "support/RecordedCuts.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"

#include <gtest/gtest.h>

using namespace operations::installation;
using kit::text::Money;

namespace {

class InstallationEntriesTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 500}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE"}});
    }
    void item(int i, double qtde, double prCusto, const QVariant& maodeobra = {}, const QVariant& metragem = {})
    {
        insertRow("MOVIMENTO1", {{"I_VENDAS", i},
                                 {"N_VENDAS", 500},
                                 {"TIPO_ITEM", "4"},
                                 {"DESCRICAO", QStringLiteral("COLOCAÇÃO %1").arg(i)},
                                 {"AMBIENTE", "COZINHA"},
                                 {"QTDE", qtde},
                                 {"PR_CUSTO", prCusto},
                                 {"MAODEOBRA", maodeobra},
                                 {"METRAGEM", metragem}});
    }
    InstallItem read(int i)
    {
        kit::db::Transaction tr(db());
        return readItem(tr, i);
    }
    Entry entry(int i, const char* quantity)
    {
        Entry e;
        e.iVendas = i;
        e.date = QDate(2026, 12, 10);
        e.quantity = *Money::parse(QString::fromLatin1(quantity));
        e.installer = {3, QStringLiteral("JOÃO COLOCADOR")};
        return e;
    }
};

// The item keeps its last installer in the forty its papers give it: a
// longer register name is cut there on purpose, and the cut is told to the
// kit's recorder as every cut is; the installer's account keeps it whole.
TEST_F(InstallationEntriesTest, ALongInstallersNameIsCutOnPurposeOnTheItemAndKeptWholeInTheAccount)
{
    item(1, 10, 25);
    Entry e = entry(1, "1");
    e.installer.name = QStringLiteral("JOSE CARLOS DA SILVA PEREIRA DOS SANTOS NETO");  // 44
    const qsizetype from = testsupport::recordedCuts().size();
    postEntry(db(), ctx, e);
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 1").toString(), e.installer.name.left(40));
    EXPECT_EQ(scalar("select COLOCADOR from COMICOLO").toString(), e.installer.name);
    const QList<kit::db::Cut> cuts = testsupport::recordedCuts().mid(from);
    ASSERT_EQ(cuts.size(), 1);
    EXPECT_EQ(cuts[0].table + u'.' + cuts[0].column, QStringLiteral("MOVIMENTO1.NOMCOL"));
    EXPECT_EQ(cuts[0].given, 44);
    EXPECT_EQ(cuts[0].width, 40);
}

TEST_F(InstallationEntriesTest, ChecksBeforeTheQuestion)
{
    item(1, 10, 25, 200, 8);  // 250 contracted, 200 credited
    const InstallItem it = read(1);
    EXPECT_EQ(it.remainingValue(), Money(50));
    EXPECT_EQ(it.remainingQuantity(), Money(2));
    EXPECT_EQ(checkEntry(it, Money(0)), kZeroValue);
    EXPECT_EQ(checkEntry(it, Money(-1)), kNegative);
    // The value is the quantity's: 11 would credit 275 of the 250 contracted.
    EXPECT_EQ(it.entryValue(Money(11)), Money(275));
    EXPECT_EQ(checkEntry(it, Money(11)), kOverContract);
    EXPECT_EQ(checkEntry(it, Money(1)), QString());
    EXPECT_EQ(checkEntry(it, Money(2)), QString());
}

// The value of an entry is never typed: it is the quantity times the unit
// installation value, and the entry that completes the item takes what
// remains, so the item's value ends on its contract to the cent.
TEST_F(InstallationEntriesTest, TheValueIsTheQuantitysAndEndsOnTheContract)
{
    item(1, 2.5, 33.33);  // 83,33 contracted
    postEntry(db(), ctx, entry(1, "1,25"));
    EXPECT_EQ(read(1).maodeobra, *Money::parse("41,66"));
    EXPECT_EQ(read(1).entryValue(*Money::parse("1,25")), *Money::parse("41,67"));
    postEntry(db(), ctx, entry(1, "1,25"));
    EXPECT_EQ(read(1).maodeobra, *Money::parse("83,33"));
    EXPECT_EQ(scalar("select sum(CREDI) from COMICOLO").toDouble(), 83.33);

    // Nothing installed, nothing credited.
    item(2, 10, 50);
    EXPECT_THROW(postEntry(db(), ctx, entry(2, "0")), EntryRefused);
    // An item whose value already stands on its contract with its quantity
    // still open (credited before the value was computed) takes no more.
    item(3, 10, 50, 500, 0);
    try {
        postEntry(db(), ctx, entry(3, "2"));
        ADD_FAILURE() << "credited past the contract";
    } catch (const EntryRefused& r) {
        EXPECT_EQ(r.text(), kOverContract);
    }
    EXPECT_EQ(countRows("COMICOLO", "I_VENDA in (2, 3)"), 0);
    EXPECT_EQ(read(3).maodeobra, Money(500));
}

TEST_F(InstallationEntriesTest, ExactRemainingPassesAHundredthMoreIsRefused)
{
    item(1, 10, 25, 100, 4);
    EXPECT_THROW(
        {
            try {
                postEntry(db(), ctx, entry(1, "6,01"));
            } catch (const EntryRefused& e) {
                EXPECT_EQ(e.text(), kNoBalance);
                throw;
            }
        },
        EntryRefused);
    EXPECT_EQ(countRows("COMICOLO"), 0);
    const int code = postEntry(db(), ctx, entry(1, "6"));
    EXPECT_EQ(scalar("select VENDA from COMICOLO").toInt(), 500);
    EXPECT_EQ(scalar("select CLIENTE from COMICOLO").toString(), "COZINHA");
    EXPECT_EQ(scalar("select HISTORICO from COMICOLO").toString(), QStringLiteral("COLOCAÇÃO 1"));
    EXPECT_EQ(scalar("select CREDI from COMICOLO").toDouble(), 150.0);
    EXPECT_EQ(scalar("select METRAGEM from COMICOLO").toDouble(), 6.0);
    EXPECT_EQ(scalar("select CODCOL from COMICOLO").toInt(), 3);
    EXPECT_EQ(scalar("select CODFUN from COMICOLO").toInt(), 7);
    EXPECT_EQ(scalar("select NOMFUN from COMICOLO").toString(), "MARIA");
    EXPECT_EQ(scalar("select CODIGO from COMICOLO").toInt(), code);
    const InstallItem it = read(1);
    EXPECT_EQ(it.maodeobra, Money(250));
    EXPECT_EQ(it.metragem, Money(10));
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 1").toString(), QStringLiteral("JOÃO COLOCADOR"));
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Lançamento de colocação - Venda: 500 - Cliente: COZINHA - Histórico: COLOCAÇÃO 1"));
}

TEST_F(InstallationEntriesTest, AnErrorAtTheItemLeavesNoCredit)
{
    item(1, 10, 25);
    exec("create exception E_ITEM_TRAVADO 'item travado'");
    exec("create trigger T_ITEM_TRAVADO for MOVIMENTO1 before update as begin exception E_ITEM_TRAVADO; end");
    EXPECT_THROW(postEntry(db(), ctx, entry(1, "1")), kit::db::DbError);
    EXPECT_EQ(countRows("COMICOLO"), 0);
    EXPECT_EQ(countRows("HISTORICO"), 0);
}

TEST_F(InstallationEntriesTest, MarkedItemsSkipInstalledOnes)
{
    item(1, 10, 25);
    item(2, 4, 10, 10, 1);  // partly installed
    item(3, 2, 0);          // nothing left to pay: a zero credit
    item(4, 5, 5);          // not marked
    exec("update MOVIMENTO1 set ID_COL = 'X' where I_VENDAS in (1, 2, 3)");
    EXPECT_EQ(postMarked(db(), ctx, 500, {1, 2, 3}, {3, "JOÃO"}), 2);
    EXPECT_EQ(scalar("select CREDI from COMICOLO where I_VENDA = 1").toDouble(), 250.0);
    EXPECT_EQ(scalar("select CREDI from COMICOLO where I_VENDA = 3").toDouble(), 0.0);
    EXPECT_TRUE(scalar("select CODFUN from COMICOLO where I_VENDA = 1").isNull());
    EXPECT_EQ(countRows("COMICOLO", "I_VENDA = 2"), 0);
    EXPECT_EQ(countRows("MOVIMENTO1", "ID_COL is not null"), 0);
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Lançamento de todas as instalações para JOÃO - Pedido: 500"));
}

TEST_F(InstallationEntriesTest, ReversalRestoresTheItemAndSignsTheLog)
{
    item(1, 10, 25, 50, 2);
    EXPECT_THROW(reverseCredit(db(), ctx, 1), EntryRefused);  // right 170
    grant(170);
    const int code = postEntry(db(), ctx, entry(1, "3"));
    reverseCredit(db(), ctx, code);
    const InstallItem it = read(1);
    EXPECT_EQ(it.maodeobra, Money(50));
    EXPECT_EQ(it.metragem, Money(2));
    EXPECT_TRUE(scalar("select NOMCOL from MOVIMENTO1").isNull());
    EXPECT_EQ(countRows("COMICOLO"), 0);
    EXPECT_EQ(scalar("select CREDI from ESTCOLO").toDouble(), 75.0);
    EXPECT_EQ(scalar("select cast(DATA as date) from ESTCOLO").toDate(), QDate(2026, 12, 10));
    EXPECT_TRUE(scalar("select CLIENTE from ESTCOLO").toString().endsWith(" - Est. por: MARIA"));
    EXPECT_EQ(reversalSignature(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)), "ANA"),
              "14/12/2026 - 09:05:07 - Est. por: ANA");
}

// The undo's signature names the user whole, however long the name the
// users' register keeps (30).
TEST_F(InstallationEntriesTest, TheReversalSignsWithTheWholeUserName)
{
    item(1, 10, 25);
    grant(170);
    ctx.userName = QString(29, u'U') + u'Z';
    const int code = postEntry(db(), ctx, entry(1, "3"));
    reverseCredit(db(), ctx, code);
    const QString signature = scalar("select CLIENTE from ESTCOLO").toString();
    EXPECT_EQ(signature.size(), 64);
    EXPECT_TRUE(signature.endsWith(QStringLiteral(" - Est. por: ") + ctx.userName)) << signature.toStdString();
}

// The item keeps as its last installer and date those of the last entry
// left: a reversal of the last one gives back the one before it, and only
// the reversal of every entry leaves none.
TEST_F(InstallationEntriesTest, ReversalGivesBackTheLastEntryLeft)
{
    grant(170);
    item(1, 10, 25);
    const int first = postEntry(db(), ctx, entry(1, "4"));
    Entry later = entry(1, "3");
    later.date = QDate(2026, 12, 12);
    later.installer = {4, QStringLiteral("PEDRO INSTALADOR")};
    const int second = postEntry(db(), ctx, later);
    ASSERT_EQ(scalar("select NOMCOL from MOVIMENTO1").toString(), QStringLiteral("PEDRO INSTALADOR"));
    reverseCredit(db(), ctx, second);
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1").toString(), QStringLiteral("JOÃO COLOCADOR"));
    EXPECT_EQ(scalar("select cast(DTCOL as date) from MOVIMENTO1").toDate(), QDate(2026, 12, 10));
    reverseCredit(db(), ctx, first);
    EXPECT_TRUE(scalar("select NOMCOL from MOVIMENTO1").isNull());
    EXPECT_TRUE(scalar("select DTCOL from MOVIMENTO1").isNull());
}

TEST_F(InstallationEntriesTest, AlterNeedsRight137)
{
    item(1, 10, 25);
    EXPECT_THROW(alterItem(db(), ctx, 1, Money(30), Money(12)), EntryRefused);
    grant(137);
    alterItem(db(), ctx, 1, Money(30), Money(12));
    EXPECT_EQ(read(1).contracted(), Money(360));
}

}  // namespace
