// Two seats edit the same row: a save writes the row only as it was read,
// and is refused when the other seat changed or deleted it meanwhile. No
// lock is held while a row is edited.
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "support/DbFixture.h"
#include "support/OpenTransactions.h"

#include <QDateTime>

using namespace kit::db;

namespace {

struct ColumnChange {
    const char* column;
    QVariant mine;    // what this seat types
    QVariant theirs;  // what the other seat saves meanwhile
};

std::vector<ColumnChange> columnChanges()
{
    return {
        {"NOME", QStringLiteral("MARMORE"), QStringLiteral("QUARTZO")},
        {"PRECO", 11.5, 12.25},   // numeric(18,4), read as a double
        {"MEDIDA", 3.0, 4.125},   // double precision
        {"DESCONTO", 5.5, 1.25},  // NULL when read
        {"OBS", QStringLiteral("nova observação"), QStringLiteral("observação deles")},
        {"FOTO", QByteArray("\x01\x02mine", 6), QByteArray("\x03theirs", 7)},
        {"DATA", QDateTime(QDate(2024, 8, 1), QTime(9, 0)), QDateTime(QDate(2024, 9, 1), QTime(10, 0))},
    };
}

class SaveTwoSeats : public testsupport::DbTest, public ::testing::WithParamInterface<ColumnChange> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral(
            "create table PECAS_T (CODIGO integer not null primary key, NOME varchar(20), PRECO numeric(18,4), "
            "MEDIDA double precision, DESCONTO numeric(9,2), OBS blob sub_type text, FOTO blob sub_type binary, "
            "DATA timestamp)"));
        exec(QStringLiteral("insert into PECAS_T values (1, 'GRANITO', 10.1235, 2.75, null, :obs, :foto, "
                            "'2024-07-25 13:45:07.1234')"),
             {{QStringLiteral("obs"), QString(QString(40000, QLatin1Char('o')) + QStringLiteral(" ação"))},
              {QStringLiteral("foto"), QByteArray(50000, '\x7f')}});
        other_ = openAnother();
        other_->setLockTimeout(1);  // a lock held by this seat would fail the other one at once
        tr_ = std::make_unique<Transaction>(db());
        ds_ = std::make_unique<DataSet>(*tr_);
        ds_->setSql(QStringLiteral("select * from PECAS_T"));
        ds_->setUpdateTable(QStringLiteral("PECAS_T"), {QStringLiteral("CODIGO")});
        ds_->open();
    }
    void TearDown() override
    {
        ds_.reset();
        tr_.reset();
        other_.reset();
        DbTest::TearDown();
    }
    // The other seat saves a column of the row, committed.
    void otherSaves(const QString& column, const QVariant& v)
    {
        Transaction theirs(*other_);
        execute(theirs, QStringLiteral("update PECAS_T set %1 = :v where CODIGO = 1").arg(column),
                {{QStringLiteral("v"), v}});
        theirs.commit();
    }
    QString stored(const QString& column)
    {
        return scalar(QStringLiteral("select %1 from PECAS_T where CODIGO = 1").arg(column)).toString();
    }

    std::unique_ptr<Transaction> tr_;
    std::unique_ptr<Database> other_;
    std::unique_ptr<DataSet> ds_;
};

}  // namespace

// Nobody else changed what this seat changes: the save goes through, also
// when the other seat saved another column of the row meanwhile (both stand).
TEST_P(SaveTwoSeats, ASaveOfTheRowAsItWasReadGoesThrough)
{
    const ColumnChange& c = GetParam();
    const QString column = QLatin1String(c.column);
    const QString elsewhere = column == QLatin1String("NOME") ? QStringLiteral("MEDIDA") : QStringLiteral("NOME");
    ds_->edit();
    ds_->setValue(column, c.mine);
    otherSaves(elsewhere, column == QLatin1String("NOME") ? QVariant(9.5) : QVariant(QStringLiteral("ONIX")));
    ds_->post();
    tr_->commit();
    EXPECT_EQ(stored(column), c.mine.toString());
    EXPECT_EQ(stored(elsewhere), column == QLatin1String("NOME") ? QStringLiteral("9.5") : QStringLiteral("ONIX"));
}

// The other seat saved the same column while this one typed: the save is
// refused with the message, nothing is overwritten, nothing is left open.
TEST_P(SaveTwoSeats, ASaveOverAnotherSeatsChangeIsRefusedAndOverwritesNothing)
{
    const ColumnChange& c = GetParam();
    const QString column = QLatin1String(c.column);
    ds_->edit();
    ds_->setValue(column, c.mine);
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("OUTRO"));
    otherSaves(column, c.theirs);
    try {
        ds_->post();
        FAIL() << "the save should be refused";
    } catch (const RowChangedError& e) {
        EXPECT_EQ(e.message(), kRowChangedText);
    }
    EXPECT_TRUE(ds_->isEditing());
    EXPECT_FALSE(tr_->isActive());
    EXPECT_EQ(testsupport::readWriteTransactions(db()), 0);
    EXPECT_EQ(stored(column), c.theirs.toString());
    if (column != QLatin1String("NOME")) {
        EXPECT_EQ(stored(QStringLiteral("NOME")), QStringLiteral("GRANITO"));
    }

    // Cancelled, the row shows what is stored now, and a new edit saves.
    ds_->cancel();
    EXPECT_EQ(ds_->value(column).toString(), c.theirs.toString());
    ds_->edit();
    ds_->setValue(column, c.mine);
    ds_->post();
    tr_->commit();
    EXPECT_EQ(stored(column), c.mine.toString());
}

INSTANTIATE_TEST_SUITE_P(Columns, SaveTwoSeats, ::testing::ValuesIn(columnChanges()),
                         [](const auto& tc) { return std::string(tc.param.column); });

// A window whose boxes show the row: after its save the set holds the row as
// stored, the columns the other seat saved meanwhile included.
TEST_F(SaveTwoSeats, ARowReadBackShowsWhatAnotherSeatSavedInTheOtherColumns)
{
    ds_->setReadsBackItsRow(true);
    ds_->edit();
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("MARMORE"));
    otherSaves(QStringLiteral("MEDIDA"), 9.5);
    otherSaves(QStringLiteral("OBS"), QStringLiteral("observação deles"));
    ds_->post();
    tr_->commit();
    EXPECT_EQ(ds_->value(QStringLiteral("NOME")).toString(), QStringLiteral("MARMORE"));
    EXPECT_EQ(ds_->value(QStringLiteral("MEDIDA")).toDouble(), 9.5);
    EXPECT_EQ(ds_->value(QStringLiteral("OBS")).toString(), QStringLiteral("observação deles"));
    EXPECT_EQ(ds_->value(QStringLiteral("FOTO")).toByteArray(), QByteArray(50000, '\x7f'));

    // and the next edit starts from it: a save of the other seat's column
    // over what is stored goes through
    ds_->edit();
    ds_->setValue(QStringLiteral("MEDIDA"), 1.5);
    ds_->post();
    tr_->commit();
    EXPECT_EQ(stored(QStringLiteral("MEDIDA")), QStringLiteral("1.5"));
}

TEST_F(SaveTwoSeats, ARowDeletedByAnotherSeatIsRefusedWithItsOwnText)
{
    ds_->edit();
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("MARMORE"));
    {
        Transaction theirs(*other_);
        execute(theirs, QStringLiteral("delete from PECAS_T where CODIGO = 1"));
        theirs.commit();
    }
    try {
        ds_->post();
        FAIL() << "the save should be refused";
    } catch (const RowChangedError& e) {
        EXPECT_EQ(e.message(), kRowDeletedText);
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PECAS_T")).toInt(), 0);
}
