#include "finance/ledger/EditedRow.h"

#include "../FinanceFixture.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

namespace financetest {

using finance::ledger::ActionEnd;
using finance::ledger::EditedRow;

class EditedRowTwoSeats : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("CONTASP", {{"CODIGO", 1},
                           {"CODFOR", "10"},
                           {"DEBIT", 120.5},
                           {"HIST1", "ALUGUEL"},
                           {"PRED", QDate(2026, 3, 10)},
                           {"PARC", "1/1"}});
    }
    void elsewhere(const QString& sql)
    {
        auto other = openAnother();
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, sql);
        seat.commit();
    }
};

// A box the user left as the window showed it is no change, whatever form
// its value takes on the way (an amount against the stored number, an empty
// box against NULL): another seat's change to that column stays while the
// column typed over is written.
TEST_F(EditedRowTwoSeats, ABoxLeftAsShownKeepsAnotherSeatsChange)
{
    struct Case {
        const char* column;
        QVariant shown;
        const char* elsewhere;
        const char* stored;  // how the column is read back
        const char* kept;    // the column after the save, as text
    };
    const Case cases[] = {
        {"DEBIT", QVariant(Money::parse("120,50").value()), "update CONTASP set DEBIT = 99", "cast(DEBIT as integer)",
         "99"},
        {"NUMD", QVariant(QString()), "update CONTASP set NUMD = 'NF B'", "NUMD", "NF B"},
        {"DATAD", QVariant(QDate()), "update CONTASP set DATAD = '2026-01-05'", "DATAD", "2026-01-05"},
        {"HIST1", QVariant(QStringLiteral("ALUGUEL")), "update CONTASP set HIST1 = 'OUTRO'", "HIST1", "OUTRO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        exec("update CONTASP set DEBIT = 120.5, NUMD = null, DATAD = null, HIST1 = 'ALUGUEL', PARC = '1/1'");
        EditedRow row(db(), QStringLiteral("CONTASP"), QStringLiteral("CODIGO"), 1);
        elsewhere(QString::fromLatin1(c.elsewhere));
        EXPECT_EQ(row.run([&](kit::db::Transaction&) {
            row.write({{QString::fromLatin1(c.column), c.shown}, {QStringLiteral("PARC"), QStringLiteral("2/2")}});
        }),
                  ActionEnd::Committed);
        EXPECT_EQ(scalar(QStringLiteral("select cast(%1 as varchar(20)) || '/' || PARC from CONTASP")
                             .arg(QString::fromLatin1(c.stored)))
                      .toString(),
                  QString::fromLatin1(c.kept) + QStringLiteral("/2/2"));
    }
}

// A write undone with the rest of its action is not taken for stored: the
// next save of the same record is refused until the window reads it again.
TEST_F(EditedRowTwoSeats, AWriteUndoneWithItsActionRefusesTheNextSave)
{
    EditedRow row(db(), QStringLiteral("CONTASP"), QStringLiteral("CODIGO"), 1);
    prompts->expectInformation(QStringLiteral("RECUSADO"));
    EXPECT_EQ(row.run([&](kit::db::Transaction&) {
        row.write({{QStringLiteral("PARC"), QStringLiteral("2/2")}});
        throw finance::ledger::Refused(QStringLiteral("RECUSADO"));
    }),
              ActionEnd::Refused);
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    EXPECT_EQ(row.run([&](kit::db::Transaction&) {
        row.write({{QStringLiteral("PARC"), QStringLiteral("2/2")}});
    }),
              ActionEnd::Failed);
    EXPECT_EQ(scalar("select PARC from CONTASP").toString(), "1/1");
}

}  // namespace financetest
