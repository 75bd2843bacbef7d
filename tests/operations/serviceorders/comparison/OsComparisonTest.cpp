// The comparison of order 1532 with its two service orders, the status
// letters, the totals the extra stores and the extra itself.
#include "../OsFixture.h"

#include "operations/serviceorders/comparison/ClassSummary.h"
#include "operations/serviceorders/comparison/ComparisonExtra.h"
#include "operations/serviceorders/comparison/ComparisonGrid.h"
#include "operations/serviceorders/comparison/OsComparison.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"

#include <QThread>
#include <thread>

using namespace operations::serviceorders;
using kit::text::Money;

namespace {

// Stores one order and its two service orders, then checks what is worked out from them against
// sums done by hand. A test changes the stored rows where it needs other amounts, runs the
// comparison with the shared options and looks its lines up by their text, since their positions
// depend on the rooms. The comparison also leaves its rows in work tables keyed by user, which are
// counted. The class summary tests fill their own input table instead, and the extra's tests pass
// the values to save directly. The two-seat tests open a second connection whose transaction holds
// rows while this one saves.
class OsComparisonTest : public ostest::OsTest {
protected:
    // The amounts are chosen so that each total differs: sold 400 + 150 + 100 = 650, done 240 + 50
    // + 150 + 0 + 80 = 520. Changing one amount here moves the expected totals and room balances
    // in several tests.
    void SetUp() override
    {
        OsTest::SetUp();
        insert("MOVIMENTO",
               {{"CODIGO", 1532}, {"TIPO", "2"}, {"VALOR", 1000.0}, {"DESCONTO", 0.0}, {"VALOR_PGTO", 10.0}});
        // "Cozinha": a granite sold 400,00 done in two O.S. rows; a sink
        // never sent. "Banho": a resale sent at value 0.
        sold(1, "Cozinha", "100", "GRANITO", 2, 3.2, 400);
        sold(2, "Cozinha", "200", "CUBA", 1, 0, 150);
        sold(3, "Banho", "300", "TORNEIRA", 1, 0, 100);
        storeOs(40, 1532, 1, {{"AUTORIZA", "1"}});
        storeOs(41, 1532, 2, {{"AUTORIZA", "1"}});
        // COD_ITEM ties an O.S. item to the sold row with that I_VENDAS. Items 501 and 503 both
        // name sold row 1, one in each O.S., so their 240 and 150 must be added before they are
        // set against its 400.
        storeItem(501, 40, "1", 1,
                  {{"COD_ITEM", 1},
                   {"AMBIENTE", "Cozinha"},
                   {"COD_PRODUTO", "100"},
                   {"QTDE_M2", 1.9},
                   {"TOTAL_VISTA", 240.0}});
        // COD_ITEM 0 is the I_VENDAS of no sold row, so this item has no counterpart although its
        // room, "Cozinha", is one of the order's.
        storeItem(502, 40, "1", 1,
                  {{"COD_ITEM", 0},
                   {"AMBIENTE", "Cozinha"},
                   {"COD_PRODUTO", "99999100"},
                   {"DESCRICAO", "ACABAMENTO EXTRA"},
                   {"TOTAL_VISTA", 50.0}});
        storeItem(503, 41, "1", 1,
                  {{"COD_ITEM", 1},
                   {"AMBIENTE", "Cozinha"},
                   {"COD_PRODUTO", "100"},
                   {"QTDE_M2", 1.3},
                   {"TOTAL_VISTA", 150.0},
                   {"LIQUIDACAO", "E"}});
        // Matched to sold row 3 but worth 0: being present in an O.S. is not enough, and the 100
        // sold still counts as not sent.
        storeItem(504, 41, "2", 1,
                  {{"COD_ITEM", 3}, {"AMBIENTE", "Banho"}, {"COD_PRODUTO", "300"}, {"TOTAL_VISTA", 0.0}});
        // Neither COD_ITEM 77 nor the room "Área" is in the order, which is what brings out a room
        // of the O.S. alone, listed with "(*)" after its name.
        storeItem(505, 41, "1", 1,
                  {{"COD_ITEM", 77}, {"AMBIENTE", "Área"}, {"COD_PRODUTO", "400"}, {"TOTAL_VISTA", 80.0}});
    }
    // The key becomes I_VENDAS, the number the O.S. items give in COD_ITEM, so it must agree with
    // the storeItem calls above for a match.
    void sold(int key, const char* room, const char* code, const char* descr, double qtde, double m2, double total)
    {
        insert("MOVIMENTO1", {{"I_VENDAS", key},
                              {"N_VENDAS", 1532},
                              {"AMBIENTE", room},
                              {"COD_PRODUTO", code},
                              {"DESCRICAO", descr},
                              {"QTDE", qtde},
                              {"QTDE_M2", m2},
                              {"TOTAL_VISTA", total},
                              {"TIPO_ITEM", "1"}});
    }
    // Options not set here keep their defaults, under which the room balances show their m² and
    // the discount percentage is printed. Tests switch single options on a copy.
    ComparisonOptions options() const
    {
        ComparisonOptions o;
        o.order = 1532;
        o.user = kUser;
        return o;
    }
    // Gives the first match at or after `from`, ignoring spaces around either text. The start
    // matters for a text that repeats, such as the balance line of each room. The pointer leads
    // into r.lines, so it must not be used once r is assigned a new result.
    static const ComparisonLine* find(const ComparisonResult& r, const QString& historico, int from = 0)
    {
        for (int i = from; i < r.lines.size(); ++i)
            if (r.lines[i].historico.trimmed() == historico.trimmed())
                return &r.lines[i];
        return nullptr;
    }
    // Compares the text exactly, spaces included, unlike find, and gives a position so that the
    // order of the rooms can be checked; -1 when absent.
    static int indexOf(const ComparisonResult& r, const QString& historico)
    {
        for (int i = 0; i < r.lines.size(); ++i)
            if (r.lines[i].historico == historico)
                return i;
        return -1;
    }
};

TEST_F(OsComparisonTest, TheOrderBesideItsServiceOrders)
{
    const ComparisonResult r = OsComparison(db()).run(options());

    // The granite done in two rows is one line with their sums and the
    // letter of the last row read.
    const ComparisonLine* granito = find(r, QStringLiteral("100 - GRANITO"));
    // The ASSERT leaves the test here when the line is missing; an EXPECT would go on and
    // dereference a null pointer.
    ASSERT_NE(granito, nullptr);
    EXPECT_EQ(granito->cp[2], QStringLiteral("400,00"));
    EXPECT_EQ(granito->cp[4], QStringLiteral("3,20"));
    // 240 from item 501 and 150 from item 503 make 390, which leaves 400 - 390 = 10 in the next
    // cell.
    EXPECT_EQ(granito->cp[5], QStringLiteral("390,00"));
    EXPECT_EQ(granito->cp[6], QStringLiteral("10,00"));
    EXPECT_EQ(granito->cp[7], QStringLiteral("E"));
    const ComparisonLine* cuba = find(r, QStringLiteral("200 - CUBA"));
    ASSERT_NE(cuba, nullptr);
    // Nothing was done for the sink, so its executed cell is blank rather than "0,00", and the
    // difference is the whole 150 sold.
    EXPECT_TRUE(cuba->cp[5].isEmpty());
    EXPECT_EQ(cuba->cp[6], QStringLiteral("150,00"));
    // An item added in the O.S. never matches a sold one.
    const ComparisonLine* extra = find(r, QStringLiteral("99999100 - ACABAMENTO EXTRA"));
    ASSERT_NE(extra, nullptr);
    // With nothing sold against it the difference is 0 - 50, so work added in the O.S. shows as
    // negative.
    EXPECT_EQ(extra->cp[6], QStringLiteral("-50,00"));
    EXPECT_TRUE(extra->cp[2].isEmpty());

    EXPECT_EQ(r.totals.notSent, Money(250));  // the sink and the resale sent at value 0
    EXPECT_EQ(r.totals.notSold, Money(130));  // the added item and the "Área(*)" one
    EXPECT_EQ(r.totals.sold, Money(650));
    // The totals agree with each other: 650 - 520 = 130, which is also the 250 not sent, plus the
    // granite's 10, less the 130 not sold.
    EXPECT_EQ(r.totals.executed, Money(520));

    // Rooms of the order in name order, then those only in the O.S.
    const int banho = indexOf(r, QStringLiteral("Banho"));
    const int cozinha = indexOf(r, QStringLiteral("Cozinha"));
    const int area = indexOf(r, QStringLiteral("Área(*)"));
    // indexOf gives -1 for a missing room, which would pass as "comes first". Once "Banho" is
    // known to be found, the two comparisons below can hold only if the other rooms are found too.
    ASSERT_GE(banho, 0);
    EXPECT_LT(banho, cozinha);
    EXPECT_LT(cozinha, area);
    EXPECT_EQ(r.lines[area].cd1, QStringLiteral("7"));
    // The balance text is the same in each room, so the search starts at the room's own heading to
    // get the balance that follows it.
    const ComparisonLine* cozinhaBalance = find(r, kRoomBalance, cozinha);
    ASSERT_NE(cozinhaBalance, nullptr);
    // Sold in the room 400 + 150 = 550, done 240 + 150 + 50 = 440, balance 110. The m² agree on
    // both sides: 3,20 sold and 1,9 + 1,3 done.
    EXPECT_EQ(cozinhaBalance->cp[6], QStringLiteral("110,00"));
    EXPECT_EQ(cozinhaBalance->cp[1], QStringLiteral("3,20"));
    EXPECT_EQ(cozinhaBalance->cp[4], QStringLiteral("3,20"));
    const ComparisonLine* areaBalance = find(r, kRoomBalance, area);
    ASSERT_NE(areaBalance, nullptr);
    EXPECT_EQ(areaBalance->cp[6], QStringLiteral("-80,00"));

    // The rows as the grid and the print read them back.
    EXPECT_EQ(count("X_MOVDIA", "where USUARIO = :u", {{"u", kUser}}), r.lines.size());
    EXPECT_EQ(count("X_MOVCOMPARA", "where USUARIO = :u", {{"u", kUser}}), 5);
    EXPECT_EQ(count("X_MOVCOMPARA", "where USUARIO = :u and PEDIDO = 0", {{"u", kUser}}), 1);
    EXPECT_EQ(scalar("select CODSERV from X_AMBIENTE where USUARIO = :u and NOME = 'Área'", {{"u", kUser}}).toInt(), 2);
    EXPECT_EQ(scalar("select HISTORICO from X_MOVDIA where USUARIO = :u order by CODIGO rows 1", {{"u", kUser}}),
              QVariant());
}

TEST_F(OsComparisonTest, ModelDABalancesCarryTheBalanceOnly)
{
    ComparisonOptions o = options();
    // Blanks the two m² cells of each room balance; the money in cp[6] must stay.
    o.roomBalanceM2 = false;
    const ComparisonResult r = OsComparison(db()).run(o);
    for (const ComparisonLine& l : r.lines)
        if (l.historico == kRoomBalance) {
            EXPECT_TRUE(l.cp[1].isEmpty());
            EXPECT_TRUE(l.cp[4].isEmpty());
            EXPECT_FALSE(l.cp[6].isEmpty());
        }
}

TEST_F(OsComparisonTest, TheTotalsTheExtraStores)
{
    exec("update MOVIMENTO set VALOR = 1000, VALOR_PGTO = 10 where CODIGO = 1532");
    // R11 1.000,00 at 10 %: the executed value stored is 900,00.
    exec("update MOVENTREGA1 set TOTAL_VISTA = 1000 where I_VENDAS = 501");
    // With item 504 already at 0, item 501 is left as the one with a value, so the executed total
    // is exactly its 1000.
    exec("update MOVENTREGA1 set TOTAL_VISTA = 0 where I_VENDAS in (502, 503, 505)");
    ComparisonOptions o = options();
    o.considerInstallation = true;
    ComparisonResult r = OsComparison(db()).run(o);
    EXPECT_EQ(r.totals.executed, Money(1000));
    // VALOR_PGTO is the discount percentage: 1000 less 10 % is 900, and the difference below is
    // the order's 1000 less this net value, not less the gross one.
    EXPECT_EQ(r.totals.executedNet, Money(900));
    EXPECT_EQ(r.totals.orderValue, Money(1000));
    EXPECT_EQ(r.totals.difference, Money(100));
    EXPECT_EQ(find(r, QStringLiteral("VLR. DO PEDIDO SEM MÃO DE OBRA DE INSTALAÇÃO:")), nullptr);

    // Without installation the order is worth its compared items, less the
    // discount; the line shows unless CONTROLE1 63 keeps installation out.
    o.considerInstallation = false;
    r = OsComparison(db()).run(o);
    // The three sold items make 650, and 10 % off gives 585. The order's own VALOR of 1000 is not
    // used in this case.
    EXPECT_EQ(r.totals.orderValue, Money::parse(QStringLiteral("585")).value());
    const ComparisonLine* semMao = find(r, QStringLiteral("VLR. DO PEDIDO SEM MÃO DE OBRA DE INSTALAÇÃO:"));
    ASSERT_NE(semMao, nullptr);
    EXPECT_EQ(semMao->cp[0], QStringLiteral("650,00"));
    EXPECT_EQ(semMao->cp[1], QStringLiteral("10,00%"));
    EXPECT_EQ(semMao->cp[2], QStringLiteral("585,00"));
    o.noInstallationData = true;
    r = OsComparison(db()).run(o);
    EXPECT_EQ(find(r, QStringLiteral("VLR. DO PEDIDO SEM MÃO DE OBRA DE INSTALAÇÃO:")), nullptr);
    // With installation kept out, the order is worth its stored VALOR again even though
    // considerInstallation is still false.
    EXPECT_EQ(r.totals.orderValue, Money(1000));

    // The boxes hide lines; what is stored is worked out all the same.
    o.hideTotals = true;
    // Stays off for the rest of the test, which is why the total line, once shown again, has an
    // empty first cell.
    o.discountIndex = false;
    r = OsComparison(db()).run(o);
    EXPECT_EQ(find(r, QStringLiteral("VALOR TOTAL DO PEDIDO")), nullptr);
    EXPECT_EQ(r.totals.executedNet, Money(900));
    o.hideTotals = false;
    r = OsComparison(db()).run(o);
    const ComparisonLine* total = find(r, QStringLiteral("VALOR TOTAL DO PEDIDO"));
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->cp[0].isEmpty());
}

TEST_F(OsComparisonTest, AnOrderWorthNothingHasNoPercentages)
{
    // Both the order's value and its items go to 0, so there is nothing to divide by. The labels
    // must still be printed, with the percentage cells beside them left empty.
    exec("update MOVIMENTO set VALOR = 0, DESCONTO = 0 where CODIGO = 1532");
    exec("update MOVIMENTO1 set TOTAL_VISTA = 0");
    const ComparisonResult r = OsComparison(db()).run(options());
    const ComparisonLine* saldo =
        find(r, QStringLiteral("SALDO ENTRE VALOR DO PEDIDO E VALOR DAS ORDENS DE SERVIÇOS:"));
    ASSERT_NE(saldo, nullptr);
    EXPECT_EQ(saldo->cp[3], QStringLiteral("Ind. Desc.:"));
    EXPECT_TRUE(saldo->cp[4].isEmpty());
    const ComparisonLine* res = find(r, QStringLiteral("RESULTADO ORDEM DE SERVIÇOS & PEDIDO:"));
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->cp[4], QStringLiteral(" Dif. "));
    EXPECT_TRUE(res->cp[6].isEmpty());
}

// One row of the letter table: the three column values in the order comparisonLetter takes them,
// then the letter expected.
struct LetterCase {
    QVariant autoriza, liquidacao, parcial;
    const char* letter;
};

// A line takes the register's name of its product whole (120).
TEST_F(OsComparisonTest, TheClassSummaryKeepsTheProductsWholeName)
{
    // 119 letters and a final Z make 120, so a name cut by even one character loses the Z and
    // fails the comparison. The item itself says "PECA", which shows that the register's name
    // wins.
    const QString name = QString(119, u'G') + QStringLiteral("Z");
    insert("PRODUTOS", {{"CODIGO", 100}, {"DESCRICAO", name}, {"LINHA", "1"}});
    insert("X_MOVITEMP2", {{"COD1", 1},
                           {"USUARIO", kUser},
                           {"LINHA", "1"},
                           {"AMBIENTE", "Cozinha"},
                           {"COD_PRODUTO", "100"},
                           {"DESCRICAO", "PECA"},
                           {"QTDE", 1.0},
                           {"TOTAL_VISTA", 10.0}});
    EXPECT_EQ(buildClassSummary(db(), kUser, true), 1);
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVITEMP1 where USUARIO = :u", {{"u", kUser}}).toString(), name);
}

// A product the register lacks (or no longer has) keeps its printed line:
// the item's description and its whole complement, as the print copy holds
// them (181), never a summary stopped by a database error.
TEST_F(OsComparisonTest, TheClassSummaryKeepsThePrintedLineOfAProductTheRegisterLacks)
{
    // 60 + 1 + 119 + 1 = 181 characters, again ending in Z to reveal a cut. No PRODUTOS row is
    // inserted, so the text has to come from the item.
    const QString line = QString(60, u'G') + u' ' + QString(119, u'C') + QStringLiteral("Z");
    insert("X_MOVITEMP2", {{"COD1", 1},
                           {"USUARIO", kUser},
                           {"LINHA", "1"},
                           {"AMBIENTE", "Cozinha"},
                           {"COD_PRODUTO", "100"},
                           {"DESCRICAO", line},
                           {"QTDE", 1.0},
                           {"TOTAL_VISTA", 10.0}});
    EXPECT_EQ(buildClassSummary(db(), kUser, true), 1);
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVITEMP1 where USUARIO = :u", {{"u", kUser}}).toString(), line);
}

TEST_F(OsComparisonTest, TheClassSummaryAddsItsAmountsExactly)
{
    // Ten pieces of one granite at 0,10 each, and a resale the materials'
    // summary leaves out.
    for (int k = 1; k <= 10; ++k)
        insert("X_MOVITEMP2", {{"COD1", k},
                               {"USUARIO", kUser},
                               {"LINHA", "1"},
                               {"AMBIENTE", "Cozinha"},
                               {"COD_PRODUTO", "100"},
                               {"QTDE", 1.0},
                               {"GL", 0.1},
                               {"TOTAL_VISTA", 0.1}});
    // If this row were taken in, the total below would be 6,00 and not 1,00.
    insert("X_MOVITEMP2", {{"COD1", 11},
                           {"USUARIO", kUser},
                           {"LINHA", "2"},
                           {"AMBIENTE", "Cozinha"},
                           {"COD_PRODUTO", "200"},
                           {"TOTAL_VISTA", 5.0}});
    EXPECT_EQ(buildClassSummary(db(), kUser, true), 1);
    // Compared exactly on purpose: adding 0.1 ten times in binary floating point gives slightly
    // less than 1, and EXPECT_DOUBLE_EQ would tolerate that. The quantities are whole numbers,
    // which add up exactly anyway.
    EXPECT_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP1 where USUARIO = :u", {{"u", kUser}}).toDouble(), 1.0);
    EXPECT_EQ(scalar("select GL from X_MOVITEMP1 where USUARIO = :u", {{"u", kUser}}).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(scalar("select QTDE from X_MOVITEMP1 where USUARIO = :u", {{"u", kUser}}).toDouble(), 10.0);
    // LIST joins the names with commas, so a plain "1" also proves that the summary left a single
    // row for this user.
    EXPECT_EQ(scalar("select list(NOME) from X_AMBIENTE where USUARIO = :u", {{"u", kUser}}).toString(), "1");
}

TEST(ComparisonLetter, ByAuthorisationDeliveryAndConclusion)
{
    const QVariant null;
    const QVariant one(QStringLiteral("1")), empty(QString(QLatin1String(""))), e(QStringLiteral("E")),
        p(QStringLiteral("P")), c(QStringLiteral("C"));
    // Null and a stored value are told apart: a null authorisation gives N where a stored one
    // gives A. With an authorisation, delivery E wins over conclusion C, while a delivery of P
    // with C still gives C.
    const LetterCase cases[] = {
        {null, null, null, "N"}, {one, null, null, "A"}, {empty, null, null, "A"}, {one, p, c, "C"},
        {one, null, c, "C"},     {one, e, null, "E"},    {one, e, c, "E"},         {null, e, null, ""},
        {one, p, null, ""},      {one, empty, null, ""}, {null, null, empty, ""},  {one, null, empty, ""},
    };
    for (const LetterCase& k : cases)
        EXPECT_EQ(comparisonLetter(k.autoriza, k.liquidacao, k.parcial), QString::fromLatin1(k.letter))
            << k.autoriza.toString().toStdString() << "/" << k.liquidacao.toString().toStdString() << "/"
            << k.parcial.toString().toStdString();
}

TEST(ComparisonColours, ByLineClass)
{
    struct Case {
        const char* cd1;
        int column;
        std::optional<QColor> background;
    };
    // Class 6 is coloured in part of its columns: 3 and 6 are, while their neighbours 2 and 7 are
    // not, which fixes both edges of the range. Class 7 is the one the comparison gives a room
    // found in the O.S. alone.
    const Case cases[] = {
        {"1", 0, QColor(64, 128, 128)},  {"2", 5, QColor(182, 218, 218)}, {"3", 1, QColor(228, 241, 241)},
        {"4", 8, QColor(214, 214, 171)}, {"5", 0, QColor(0, 0, 128)},     {"6", 2, std::nullopt},
        {"6", 3, QColor(234, 213, 213)}, {"6", 6, QColor(234, 213, 213)}, {"6", 7, std::nullopt},
        {"7", 0, QColor(0, 138, 0)},     {"8", 4, QColor(Qt::yellow)},    {"", 0, std::nullopt}};
    for (const Case& k : cases) {
        const auto s = comparisonCellStyle(QString::fromLatin1(k.cd1), k.column);
        EXPECT_EQ(s.has_value(), k.background.has_value()) << k.cd1 << " " << k.column;
        // A failed EXPECT does not stop the loop, so both optionals are tested before they are
        // read.
        if (s && k.background) {
            EXPECT_EQ(s->background, *k.background) << k.cd1 << " " << k.column;
        }
    }
    EXPECT_EQ(comparisonCellStyle(QStringLiteral("5"), 0)->text, QColor(Qt::white));
    EXPECT_EQ(comparisonCellStyle(QStringLiteral("8"), 0)->text, QColor(Qt::black));
}

TEST_F(OsComparisonTest, SavingTheResultTwiceKeepsOneExtraAndWhatWasPosted)
{
    insert("CONTASR", {{"CODIGO", 1}, {"C_VENDA", 1532}, {"VALOR_PA", 300.0}});
    insert("CONTASR", {{"CODIGO", 2}, {"C_VENDA", 1532}, {"VALOR_PA", 250.5}});
    ComparisonExtra extra(db());
    EXPECT_FALSE(extra.find(1532));
    // 300 + 250,50 over the two CONTASR rows of the order; an order without such rows gives zero
    // instead of failing.
    EXPECT_EQ(extra.financed(1532), Money::parse(QStringLiteral("550,5")).value());
    EXPECT_EQ(extra.financed(9999), Money());

    ExtraSave s{1532, QStringLiteral("ANA"), Money(1000), Money(1100), extra.financed(1532), false, QDate(2025, 3, 1)};
    extra.save(s);
    // The extras list posts 60,00 of the difference.
    exec("update EXTRA set VLR_EXTRA = 60, ATIVO = 'D' where PEDIDO = 1532");
    // The difference becomes 1000 - 1150 = -150 in place of the first save's -100, so the checks
    // below can tell an updated row from an untouched one.
    s.executed = Money(1150);
    s.today = QDate(2025, 3, 9);
    extra.save(s);

    EXPECT_EQ(count("EXTRA", "where PEDIDO = 1532"), 1);
    const auto row = extra.find(1532);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->data, QDate(2025, 3, 9));
    EXPECT_EQ(row->diferenca, Money(-150));
    EXPECT_EQ(row->financ, Money::parse(QStringLiteral("550,5")).value());
    EXPECT_EQ(row->status, kExtraProvisorio);
    // What was posted stays, so the posting's prefill (−VLR_DIFERE −
    // VLR_EXTRA) offers only what is still open.
    EXPECT_EQ(row->extra, Money(60));
    // 150 - 60 = 90. Had the second save put VLR_EXTRA back to 0, the whole 150 would be offered
    // for posting again.
    EXPECT_EQ(-row->diferenca - row->extra, Money(90));
    EXPECT_EQ(scalar("select ATIVO from EXTRA where PEDIDO = 1532").toString(), QStringLiteral("D"));

    s.definitive = true;
    extra.save(s);
    EXPECT_EQ(extra.find(1532)->status, kExtraDefinitivo);
}

// Two seats save the same order's result at once: seat B's save holds the
// order and has added its extra, not yet committed. Seat A's save waits and is
// refused rather than add a second extra beside it; pressed again after B's
// commit, it updates B's row.
using OsComparisonTwoSeats = OsComparisonTest;

TEST_F(OsComparisonTwoSeats, TheResultIsSavedAsOneExtraPerOrder)
{
    // Both seats run on one thread here, so B cannot commit while A waits. The short timeout turns
    // A's wait into an error instead of a test that hangs.
    db().setLockTimeout(1);
    ExtraSave s{1532, QStringLiteral("ANA"), Money(1000), Money(1100), Money(), false, QDate(2025, 3, 1)};
    auto other = openAnother();
    kit::db::Transaction b(*other);
    // Setting a column to itself changes no data but makes the transaction hold the order's O.S.
    // rows until it ends.
    kit::db::execute(b, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where N_VENDA = 1532"));
    kit::db::execute(b, QStringLiteral("insert into EXTRA (CODIGO, PEDIDO, DESCRI, VLR_PEDIDO, VLR_EXECUC, "
                                       "VLR_DIFERE, VLR_EXTRA, VLR_ABONO, STATUS) values "
                                       "(gen_id(GEN_EXTRA_ID, 1), 1532, 'ANA', 1000, 1080, -80, 0, 0, 'Provisório')"));
    EXPECT_ANY_THROW(ComparisonExtra(db()).save(s));
    b.commit();
    EXPECT_EQ(count("EXTRA", "where PEDIDO = 1532"), 1);
    ComparisonExtra(db()).save(s);
    EXPECT_EQ(count("EXTRA", "where PEDIDO = 1532"), 1);
    // 1100 is this seat's executed value; B had stored 1080, so the row was updated and not merely
    // left alone.
    EXPECT_EQ(ComparisonExtra(db()).find(1532)->execucao, Money(1100));
}

// Another seat saving O.S. 40 (the order taken first, then the O.S.) while
// this seat saves the order's result: the result waits for that save and is
// then stored (it failed when the save committed).
TEST_F(OsComparisonTwoSeats, TheResultWaitsForASaveOfTheOrdersServiceOrder)
{
    ExtraSave s{1532, QStringLiteral("ANA"), Money(1000), Money(1100), Money(), false, QDate(2025, 3, 1)};
    auto other = openAnother();
    kit::db::Transaction b(*other, kit::db::EndAction::Rollback);
    b.start();
    // B takes the order before its O.S., and the save under test has to wait at the order. Two
    // savers taking these rows in opposite orders could each hold what the other needs.
    kit::db::takeRows(b, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = 1532"));
    kit::db::execute(b, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = 40"));
    QString failure;
    // The save needs a thread of its own because it blocks until B commits below. It works on db()
    // while this thread uses just the other connection. The error is caught and kept as text,
    // since an exception leaving a std::thread ends the whole program.
    std::thread seat([&] {
        try {
            ComparisonExtra(db()).save(s);
        } catch (const kit::db::DbError& e) {
            failure = e.message();
        }
    });
    QThread::msleep(300);  // this seat waits for the order
    b.commit();
    // The join must come before failure is read: until then the other thread may still be writing
    // it, and the extra may not be stored yet.
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(count("EXTRA", "where PEDIDO = 1532"), 1);
}

}  // namespace
