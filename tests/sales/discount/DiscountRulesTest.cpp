// The discount of the document: the band rule of the sales form, the exits
// of "Valor do Desc.:" (within the limit, above it waiting for a release,
// the release answered), and the release passwords checked as the login
// checks them.
#include "sales/discount/DiscountBands.h"
#include "sales/discount/DocumentDiscount.h"
#include "sales/discount/ItemPercent.h"
#include "sales/discount/ReleasePassword.h"

#include "shell/Passwords.h"

#include "kit/db/Query.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace sales;
using kit::text::Money;

namespace {

// LIMITE_C 20; bands 5, 10, 15, 15, 15; reductions 10, 20, 30, 40, 50.
DiscountBands discountShopBands()
{
    DiscountBands b;
    b.limit = 20;
    // The last three limits are equal on purpose of the cases below: at 15 % more than one rule
    // matches, which shows which of them wins.
    b.limits = {5, 10, 15, 15, 15};
    b.reductions = {10, 20, 30, 40, 50};
    return b;
}

// The amounts are text with a decimal comma, so cents reach Money exactly, without passing through
// a double.
struct DiscountBandCase {
    const char* name;
    const char* discount;  // of a sales total of 1000
    const char* commission;
};

TEST(DiscountBandRule, TheFormsBandsOnABaseOf100)
{
    const DiscountBandCase cases[] = {
        {"no discount", "0", "100"},
        // Below the first limit the form keeps the full commission; the
        // save's per-item rule reduces it by REDUTOR_1 already there.
        {"3 % is below the first limit", "30", "100"},
        {"a cent below the first limit", "49,99", "100"},
        {"exactly the first limit", "50", "90"},
        {"a cent above it: the second band", "50,01", "80"},
        {"7 %", "70", "80"},
        {"exactly the second limit", "100", "80"},
        {"12 %: the third band", "120", "70"},
        {"exactly the fifth limit: the last rule wins", "150", "50"},
        {"beyond every limit", "400", "50"},
    };
    // On a base of 100 the result reads as the percentage kept. Exactly 5 % takes the first
    // reduction, above 5 up to 10 the second, above 10 up to 15 the third. At 15 % the third band
    // would give 70, but the fifth rule matches as well and gives 50.
    for (const DiscountBandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // parse() gives an optional that is dereferenced unchecked, so a text in the table has to
        // be a valid amount.
        const DiscountShare d(*Money::parse(QString::fromLatin1(c.discount)), 1000);
        EXPECT_EQ(bandCommission(100, d, discountShopBands()), *Money::parse(QString::fromLatin1(c.commission)));
    }
}

TEST(DiscountBandRule, EachReductionIsTakenFromTheBaseAndTheLastMatchWins)
{
    DiscountBands b = discountShopBands();
    // Limits out of order: 8 % is above the first (5) and within the third
    // band (3, 9], and the later test wins.
    b.limits = {5, 3, 9, 9, 20};
    // The third reduction alone is taken: 100 less 30 % is 70. The second band, above 5 and up to
    // 3, is empty, and the fifth limit of 20 is not reached.
    EXPECT_EQ(bandCommission(100, DiscountShare(80, 1000), b), Money(70));
    // 33,333 % of a base of 99,99 reduced by 50 %.
    EXPECT_EQ(bandCommission(*Money::parse("99,99"), DiscountShare(100, 300), discountShopBands()),
              *Money::parse("49,995"));
}

TEST(DiscountBandRule, TheShareMeetsALimitExactly)
{
    // 100 of 1000 and 0,03 of 0,30 are 10 % exactly, though their
    // quotients in binary floating point are not.
    EXPECT_EQ(DiscountShare(100, 1000).compare(10), 0);
    EXPECT_EQ(DiscountShare(*Money::parse("0,03"), *Money::parse("0,3")).compare(10), 0);
    // One cent less is 9,999 % and has to compare as below. Equality matters to the bands: a
    // discount of exactly 50 on 1000 leaves 90, and 50,01 leaves 80.
    EXPECT_EQ(DiscountShare(*Money::parse("99,99"), 1000).compare(10), -1);
    // percent() hands out a double, hence the tolerant check, unlike the exact answers of
    // compare().
    EXPECT_DOUBLE_EQ(DiscountShare(70, 1000).percent(), 7.0);
}

DocumentTotals discountPanel(const char* sales, const char* discount, const char* commission,
                             const char* installation = "0")
{
    DocumentTotals t;
    t.sales = *Money::parse(QString::fromLatin1(sales));
    t.discount = *Money::parse(QString::fromLatin1(discount));
    t.installation = *Money::parse(QString::fromLatin1(installation));
    t.commission = *Money::parse(QString::fromLatin1(commission));
    // The grand total starts without the discount taken off; lowering it is the work of leave(),
    // which the tests check.
    t.grand = t.sales + t.installation;
    return t;
}

struct DiscountLeaveCase {
    const char* name;
    const char* discount;
    bool cash;
    bool osi;
    const char* commission;  // afterwards; the base is 1000 less the discount at 10 %
};

TEST(DocumentDiscountLeave, WithinTheLimitTheTotalsFollowAndTheBandsApplyOnTerms)
{
    // A commission of 100 on sales of 1000 sets the rate of 10 %. For 7 % on terms the base is 930
    // at 10 %, 93, and the second band takes 20 % of it: 74,4. In cash or with OSI the bands are
    // skipped, but the base still follows the discount down to 93.
    const DiscountLeaveCase cases[] = {
        {"3 % on terms keeps the base", "30", false, false, "97"},
        {"5 % on terms: REDUTOR_1", "50", false, false, "85,5"},
        {"7 % on terms: REDUTOR_2", "70", false, false, "74,4"},
        {"7 % in cash keeps the base", "70", true, false, "93"},
        {"7 % with OSI keeps the base", "70", false, true, "93"},
        {"exactly LIMITE_C needs no password", "200", false, false, "40"},
        {"no discount keeps the commission", "0", false, false, "100"},
    };
    for (const DiscountLeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        DiscountBands b = discountShopBands();
        // The flag keeps the full base on terms too, as the OSI row shows with cash false.
        b.fullWhenCash = c.osi;
        // A new object for each case, because it remembers the items' commission from one leave()
        // to the next.
        DocumentDiscount discount;
        const DiscountStep s =
            discount.leave(discountPanel("1000", c.discount, "100", "50"), b, c.cash, QStringLiteral("2"));
        EXPECT_TRUE(s.messages.isEmpty());
        EXPECT_FALSE(s.askPassword);
        // gravar is an optional with three answers: true, false, or empty when the step decides
        // nothing, as after a refusal that keeps the discount.
        EXPECT_EQ(s.gravar, true);
        const Money d = *Money::parse(QString::fromLatin1(c.discount));
        // The discount comes off sales and installation together: 1000 + 50 less 70 is 980. Its
        // percentage is of the sales alone, so 70 is 7 %.
        EXPECT_EQ(s.totals.grand, Money(1050) - d);
        EXPECT_DOUBLE_EQ(s.totals.discountPercent, d.toDouble() / 10.0);
        EXPECT_EQ(s.totals.commission, *Money::parse(QString::fromLatin1(c.commission)));
        EXPECT_EQ(s.base, (Money(1000) - d).percent(10));
    }
}

TEST(DocumentDiscountLeave, ANegativeDiscountIsZeroedAndANewDocumentWithoutSalesRefusesOne)
{
    DocumentDiscount discount;
    DiscountStep s =
        discount.leave(discountPanel("1000", "-5", "100"), discountShopBands(), false, QStringLiteral("3"));
    EXPECT_EQ(s.messages, QStringList{kDescontoNegativo});
    EXPECT_TRUE(s.totals.discount.isZero());
    EXPECT_EQ(s.totals.commission, Money(100));
    EXPECT_EQ(s.gravar, false);  // not a document in edit

    // With sales of zero there is nothing to take a share of. The discount is refused before any
    // password is asked for, and the percentage is 0 instead of a division by zero.
    s = discount.leave(discountPanel("0", "10", "0"), discountShopBands(), false, QStringLiteral("1"));
    EXPECT_EQ(s.messages, QStringList{kDescontoSemVendas});
    EXPECT_TRUE(s.totals.discount.isZero());
    EXPECT_EQ(s.totals.discountPercent, 0);
    EXPECT_FALSE(s.askPassword);
}

TEST(DocumentDiscountLeave, LeavingAgainNeverReducesAReducedCommission)
{
    // One object through the whole test: what is checked is its memory of the commission the items
    // gave, while the totals handed back carry the reduced one.
    DocumentDiscount discount;
    DiscountStep s =
        discount.leave(discountPanel("1000", "70", "100"), discountShopBands(), false, QStringLiteral("2"));
    EXPECT_EQ(s.totals.commission, *Money::parse("74,4"));
    // Left again as it stands, and then with another discount: the items'
    // commission of 100 is the base each time.
    s = discount.leave(s.totals, discountShopBands(), false, QStringLiteral("2"));
    // Were 74,4 taken as the new base, the rate would fall to 7,44 % and the result to about
    // 55,35. The object has to recognise its own figure in the box and start from 100 again.
    EXPECT_EQ(s.totals.commission, *Money::parse("74,4"));
    s.totals.discount = 30;
    s = discount.leave(s.totals, discountShopBands(), false, QStringLiteral("2"));
    EXPECT_EQ(s.totals.commission, Money(97));
    s.totals.discount = 0;
    s = discount.leave(s.totals, discountShopBands(), false, QStringLiteral("2"));
    EXPECT_EQ(s.totals.commission, Money(100));
    // A new item's commission changes the box: that is the items' commission now.
    s.totals.commission = 130;
    // The sales grow along with the commission, so the rate stays at 10 %: 1300 less 70 is 1230,
    // whose 10 % is the 123 that the second band reduces by 20 %.
    s.totals.sales = 1300;
    s.totals.discount = 70;
    s = discount.leave(s.totals, discountShopBands(), false, QStringLiteral("2"));
    EXPECT_EQ(s.totals.commission, *Money::parse("98,4"));  // 5,38 %: the second band on 123
}

// A row without a message holds a null pointer, which the check turns into an empty list. The
// texts have accents and are therefore read as UTF-8.
struct DiscountReleaseCase {
    const char* name;
    Release who;
    bool continueSale;
    bool restored;
    const char* message;
};

TEST(DocumentDiscountRelease, AboveTheLimitWaitsForThePasswordAndItsAnswer)
{
    const DiscountReleaseCase cases[] = {
        {"nobody's password restores the totals", Release::Unknown, false, true, "Usuario Não Localizado"},
        {"refused, continuing without the discount", Release::Refused, true, true, nullptr},
        {"refused, not continuing keeps the discount", Release::Refused, false, false, nullptr},
        {"granted keeps the discount with its band", Release::Granted, false, false, nullptr},
    };
    for (const DiscountReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentDiscount discount;
        DocumentTotals before = discountPanel("1000", "0", "100", "50");
        before.discount = 250;  // 25 %: above LIMITE_C 20
        const DiscountStep held = discount.leave(before, discountShopBands(), false, QStringLiteral("2"));
        // Ends the test if no password is asked for, since released() answers a discount that is
        // pending.
        ASSERT_TRUE(held.askPassword);
        EXPECT_TRUE(discount.pending());
        EXPECT_EQ(held.gravar, false);
        EXPECT_EQ(held.totals.grand, Money(1050));  // not yet lowered
        EXPECT_DOUBLE_EQ(held.totals.discountPercent, 25);
        // The commission is lowered while the answer is awaited, unlike the grand total: 750 at 10
        // % is 75, and the fifth band leaves 37,5.
        EXPECT_EQ(held.totals.commission, Money(75) - Money(75).percent(50));

        // The totals passed in already carry the reduced 37,5, so the 100 expected after a restore
        // has to come from what the object kept at leave().
        const DiscountStep s = discount.released(c.who, c.continueSale, held.totals, discountShopBands());
        EXPECT_TRUE(s.closePanel);
        EXPECT_EQ(s.messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        if (c.restored) {
            EXPECT_EQ(s.totals.grand, Money(1050));
            EXPECT_EQ(s.totals.commission, Money(100));
            EXPECT_TRUE(s.totals.discount.isZero());
            EXPECT_EQ(s.totals.discountPercent, 0);
            EXPECT_EQ(s.gravar, true);
        } else if (c.who == Release::Refused) {
            // Refused without going on: the discount and the lowered commission stay as they were
            // while waiting, and gravar stays undecided.
            EXPECT_EQ(s.totals.discount, Money(250));
            EXPECT_EQ(s.totals.commission, held.totals.commission);
            EXPECT_FALSE(s.gravar.has_value());
        } else {
            // The grand total keeps its installation value.
            EXPECT_EQ(s.totals.grand, Money(800));
            // Still 37,5, the figure from the wait: granting must not run the band a second time
            // over a reduced commission.
            EXPECT_EQ(s.totals.commission, Money(75) - Money(75).percent(50));
            EXPECT_EQ(s.gravar, true);
        }
    }
}

// ---- with the database --------------------------------------------------------

class ReleasePasswordTest : public testsupport::DbTest {
protected:
    // The password is normalised before it is hashed, so "chefe" and "CHEFE" find the same user
    // below. The code serves as the name as well.
    void user(const char* code, const char* master, const QString& libera, const char* password)
    {
        exec(QStringLiteral(
                 "insert into USUARIOS (CODIGO, NOME, MASTER, LIBERA, SENHA_HASH) values (:c, :n, :m, :l, :h)"),
             {{"c", code},
              {"n", code},
              {"m", master},
              {"l", libera},
              {"h", shell::hashPassword(shell::normalisePassword(QString::fromLatin1(password)))}});
    }
    static QString holding(int position)
    {
        // One letter per right, 198 in all. Positions count from 1, so right n is letter n - 1; 0
        // gives a user without any right.
        QString s(198, u'N');
        if (position > 0)
            s[position - 1] = u'S';
        return s;
    }
};

TEST_F(ReleasePasswordTest, TheTypedPasswordFindsAUserWhoReleasesByMasterOrRight)
{
    // The master holds no right at all, so what is granted comes from MASTER alone. The next two
    // hold one right each, which opens neither the other's nor kSomenteMaster, and the last holds
    // none.
    user("00001", "S", holding(0), "chefe");
    user("00002", "N", holding(kDescontoAcimaDoLimite), "gerent");
    user("00003", "N", holding(kModificarPagamento), "caixa");
    user("00004", "N", holding(0), "vended");
    struct Case {
        const char* password;
        int right;
        Release expected;
    } cases[] = {
        {"chefe", kDescontoAcimaDoLimite, Release::Granted},  {"CHEFE", kSomenteMaster, Release::Granted},
        {"gerent", kDescontoAcimaDoLimite, Release::Granted}, {"gerent", kModificarPagamento, Release::Refused},
        {"gerent", kSomenteMaster, Release::Refused},         {"caixa", kModificarPagamento, Release::Granted},
        {"vended", kDescontoAcimaDoLimite, Release::Refused}, {"ninguem", kDescontoAcimaDoLimite, Release::Unknown},
        {"", kModificarPagamento, Release::Unknown},
    };
    kit::db::Transaction tr(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + std::to_string(c.right));
        // No user is named: the password alone finds one. Refused means somebody was found who may
        // not release this; Unknown means nobody was found, which is also the answer to an empty
        // password.
        EXPECT_EQ(checkRelease(tr, QString::fromLatin1(c.password), c.right), c.expected);
    }
}

class ItemPercentTest : public testsupport::DbTest {
protected:
    // kind goes to LINHA and pending to TOTAL_PRAZO. The brand is the same on every row, so a test
    // can see whether a change of price touched it.
    void item(int key, int user, const char* kind, const char* code, double unit, double total, double pending)
    {
        exec(
            QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, LINHA, COD_PRODUTO, MARCA, PRECO_UNIT, TOTAL_VISTA, "
                           "TOTAL_PRAZO) values (:k, :u, :l, :c, 'CASA', :pu, :tv, :tp)"),
            {{"k", key}, {"u", user}, {"l", kind}, {"c", code}, {"pu", unit}, {"tv", total}, {"tp", pending}});
    }
    QVariant at(int key, const char* column)
    {
        // A column name cannot be a bound parameter, so it is put into the text of the statement;
        // the key is bound.
        return scalar(QStringLiteral("select %1 from X_MOVITEMP where COD1 = :k").arg(QString::fromLatin1(column)),
                      {{"k", key}});
    }
};

// A stone picked out of use ("5") is a stone: it takes its share as well.
TEST_F(ItemPercentTest, SpreadingTheDiscountLowersEveryItemOfTheUserAStonePickedOutOfUseToo)
{
    item(1, 7, "1", "10", 99.99, 199.98, 20);
    item(2, 7, "5", "10", 50, 50, 0);
    item(3, 8, "1", "10", 99.99, 99.99, 0);
    kit::db::Transaction tr(db());
    // The count is of rows changed: both items of user 7, whatever their kind. The row of user 8
    // has the same product and price and must keep its 99,99.
    EXPECT_EQ(spreadDiscount(tr, 7, 10), 2);
    // Committed first, because at() reads outside this transaction.
    tr.commit();
    EXPECT_DOUBLE_EQ(at(1, "PRECO_UNIT").toDouble(), 89.99);
    // The total is lowered by itself, not worked out again from the unit price: 199,98 less 10 %
    // is 179,982, while twice the unit price held to cents, 89,99, would be 179,98.
    EXPECT_DOUBLE_EQ(at(1, "TOTAL_VISTA").toDouble(), 179.982);
    EXPECT_DOUBLE_EQ(at(1, "TOTAL_PRAZO").toDouble(), 18);
    EXPECT_DOUBLE_EQ(at(2, "PRECO_UNIT").toDouble(), 45);
    EXPECT_DOUBLE_EQ(at(3, "PRECO_UNIT").toDouble(), 99.99);
}

TEST_F(ItemPercentTest, ANegativePercentageRaisesOneMaterialAndKeepsItsBrand)
{
    item(1, 7, "1", "10", 100, 250, 10);
    item(2, 7, "1", "11", 100, 100, 0);
    kit::db::Transaction tr(db());
    // The percentage is a discount, so -10 raises: 100 to 110, 250 to 275 and 10 to 11. The
    // product code narrows the change to one of the user's two items.
    EXPECT_EQ(materialPercent(tr, 7, QStringLiteral("10"), -10), 1);
    tr.commit();
    EXPECT_DOUBLE_EQ(at(1, "PRECO_UNIT").toDouble(), 110);
    EXPECT_DOUBLE_EQ(at(1, "TOTAL_VISTA").toDouble(), 275);
    EXPECT_DOUBLE_EQ(at(1, "TOTAL_PRAZO").toDouble(), 11);
    // the brand stays on the changed row and on the other material's
    EXPECT_EQ(at(1, "MARCA").toString(), QStringLiteral("CASA"));
    EXPECT_EQ(at(2, "MARCA").toString(), QStringLiteral("CASA"));
    EXPECT_DOUBLE_EQ(at(2, "PRECO_UNIT").toDouble(), 100);
}

}  // namespace
