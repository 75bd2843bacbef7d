// Amounts through NUMERIC and DOUBLE columns, bound and read back exactly.
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "support/DbFixture.h"

using namespace kit::db;
using kit::text::Money;

namespace {

// Sends Money amounts through NUMERIC and DOUBLE PRECISION columns and checks the value that comes
// back, by way of Query and then of DataSet with a grid model on it. The fixture creates T_VALORES
// for each test; insert commits its row and read opens a transaction of its own, so what is
// compared is what the server stored. Expected amounts are written as text with dots for thousands
// and a comma for decimals, and moneyText takes the parsed value straight away, so each literal
// must be a valid amount.
Money moneyText(const char* text)
{
    return Money::parse(QString::fromUtf8(text)).value();
}

class MoneyColumnsTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            QStringLiteral("create table T_VALORES (CODIGO integer not null primary key, VALOR numeric(15,2), "
                           "PRECO double precision, TAXA numeric(15,4))"));
    }

    // The statement names no columns, so the parameters must follow the order of the create table.
    // A rate left out is bound as an invalid QVariant and stored as NULL.
    void insert(int code, const QVariant& value, const QVariant& price, const QVariant& rate = {})
    {
        Transaction tr(db());
        Query q(tr, QStringLiteral("insert into T_VALORES values (:c, :v, :p, :t)"));
        q.bind(QStringLiteral("c"), code)
            .bind(QStringLiteral("v"), value)
            .bind(QStringLiteral("p"), price)
            .bind(QStringLiteral("t"), rate);
        q.exec();
        tr.commit();
    }

    // A parameter cannot stand for a column name, so the name is put into the text itself. The row
    // must exist, as eof is not checked.
    Money read(int code, const QString& column)
    {
        Transaction tr(db());
        Query q(tr, QStringLiteral("select %1 from T_VALORES where CODIGO = :c").arg(column));
        q.bind(QStringLiteral("c"), code);
        q.open();
        return q.field(column).money();
    }
};

TEST_F(MoneyColumnsTest, AmountsRoundTripThroughNumericAndDoubleColumns)
{
    const struct {
        const char* amount;
        const char* numeric2;  // what NUMERIC(15,2) keeps
    } cases[] = {
        {"1.234.567.890.123,45", "1.234.567.890.123,45"},  // fifteen digits
        {"0,1", "0,1"},
        {"2,675", "2,68"},  // the server rounds to the column's scale, halves away from zero
        {"-333,335", "-333,34"},
        {"333,3333", "333,33"},
        {"99.999.999,9999", "100.000.000"},
        {"0", "0"},
    };
    int code = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const Money m = moneyText(c.amount);
        insert(++code, m, m, m);
        EXPECT_EQ(read(code, QStringLiteral("VALOR")), moneyText(c.numeric2));
        EXPECT_EQ(read(code, QStringLiteral("TAXA")), m);
        EXPECT_EQ(read(code, QStringLiteral("PRECO")), m);
    }
    // Amounts the server sums come back exact too.
    Transaction tr(db());
    // Row 1, the fifteen-digit amount, is left out. The rest add up as 0,1 + 2,675 - 333,335 +
    // 333,3333 + 99.999.999,9999 + 0 = 100.000.002,7732.
    Query q(tr, QStringLiteral("select sum(TAXA) as S from T_VALORES where CODIGO > 1"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("S")).money(), moneyText("100.000.002,7732"));
}

TEST_F(MoneyColumnsTest, ValuesWrittenAsDoublesReadAsTheUserSawThem)
{
    // In binary 0.1 + 0.2 gives 0.30000000000000004; the stray digits must not reach the amount.
    insert(1, 0.1 + 0.2, 0.1 + 0.2);
    insert(2, QVariant(), 1.0 / 3.0);
    EXPECT_EQ(read(1, QStringLiteral("VALOR")), moneyText("0,3"));
    EXPECT_EQ(read(1, QStringLiteral("PRECO")), moneyText("0,3"));
    EXPECT_EQ(read(2, QStringLiteral("VALOR")), Money());  // NULL
    EXPECT_EQ(read(2, QStringLiteral("PRECO")), moneyText("0,3333"));
}

TEST_F(MoneyColumnsTest, ADataSetWritesAndShowsAnAmountItWasGiven)
{
    insert(1, 10, 10.0);
    Transaction tr(db());
    DataSet ds(tr);
    ds.setSql(QStringLiteral("select CODIGO, VALOR, PRECO from T_VALORES order by CODIGO"));
    ds.setUpdateTable(QStringLiteral("T_VALORES"), {QStringLiteral("CODIGO")});
    ds.open();
    DataSetModel grid(&ds);
    grid.setColumns({{QStringLiteral("VALOR"), QStringLiteral("Valor"), 0, QStringLiteral("#,##0.00")},
                     {QStringLiteral("PRECO"), QStringLiteral("Preço")}});

    ds.edit();
    // Three decimals, one more than VALOR keeps, tell apart the rounded text in the grid, the
    // rounded amount in NUMERIC and the full amount in DOUBLE PRECISION.
    const Money m = moneyText("1.234.567,125");
    ds.setValue(QStringLiteral("VALOR"), m);
    ds.setValue(QStringLiteral("PRECO"), m);
    EXPECT_EQ(grid.displayText(0, 0), QStringLiteral("1.234.567,13"));
    EXPECT_EQ(grid.displayText(0, 1), QStringLiteral("1234567,13"));
    EXPECT_EQ(ds.field(QStringLiteral("PRECO")).money(), m);
    // The fraction .125 is one eighth, which a double holds exactly.
    EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("PRECO")).asDouble(), 1234567.125);
    ds.post();
    tr.commit();

    EXPECT_EQ(read(1, QStringLiteral("VALOR")), moneyText("1.234.567,13"));
    EXPECT_EQ(read(1, QStringLiteral("PRECO")), m);
}

}  // namespace
