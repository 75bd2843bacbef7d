// A row another seat erases while this seat's write waits for it: once that
// seat commits, the write took no row, and each caller's own road runs (a
// refusal in the shop's words, "not held"), never a database error.
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/TakeRows.h"
#include "kit/db/UpdateOne.h"
#include "support/DbFixture.h"

#include <QThread>
#include <functional>
#include <thread>

using namespace kit::db;

namespace {

class ErasedRowTwoSeats : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table PECA_T (CODIGO integer not null primary key, DOC integer, OBS varchar(40))"));
        exec(QStringLiteral("insert into PECA_T values (1, 7, 'COZINHA')"));
        exec(QStringLiteral("insert into PECA_T values (2, 7, 'BANHEIRO')"));
    }

    // This seat holds the rows `held` selects, another seat's write waits on
    // them in a thread of its own, and this seat erases `erased` and commits.
    // What the waiting write answered: its rows, or the message it threw.
    QString whileErased(const QString& held, const QString& erased, const std::function<int(Transaction&)>& write)
    {
        auto other = openAnother();
        Transaction first(db(), EndAction::Rollback);
        EXPECT_GT(takeRows(first, QStringLiteral("update PECA_T set OBS = OBS where ") + held), 0);
        QString answer;
        std::thread seat([&] {
            try {
                Transaction tr(*other, EndAction::Rollback);
                answer = QString::number(write(tr));
                tr.commit();
            } catch (const DbError& e) {
                answer = e.message();
            }
        });
        QThread::msleep(300);  // the other seat is waiting for the row
        execute(first, QStringLiteral("delete from PECA_T where ") + erased);
        first.commit();
        seat.join();
        return answer;
    }
};

TEST_F(ErasedRowTwoSeats, AWriteWaitingOnARowErasedMeanwhileTakesNoRow)
{
    const QString take = QStringLiteral("update PECA_T set OBS = OBS where CODIGO = 1");
    EXPECT_EQ(whileErased(QStringLiteral("CODIGO = 1"), QStringLiteral("CODIGO = 1"),
                          [&](Transaction& tr) { return takeRows(tr, take); }),
              QStringLiteral("0"));
    exec(QStringLiteral("insert into PECA_T values (1, 7, 'COZINHA')"));
    EXPECT_EQ(whileErased(QStringLiteral("CODIGO = 1"), QStringLiteral("CODIGO = 1"),
                          [&](Transaction& tr) {
                              return updateOne(tr, QStringLiteral("update PECA_T set OBS = 'PIA' where CODIGO = 1"));
                          }),
              kRowDeletedText);
    exec(QStringLiteral("insert into PECA_T values (1, 7, 'COZINHA')"));
    EXPECT_EQ(whileErased(QStringLiteral("CODIGO = 1"), QStringLiteral("CODIGO = 1"),
                          [&](Transaction& tr) {
                              return updateOne(tr, QStringLiteral("update PECA_T set OBS = 'PIA' where CODIGO = 1"), {},
                                               kRowChangedText);
                          }),
              kRowChangedText);
    exec(QStringLiteral("insert into PECA_T values (1, 7, 'COZINHA')"));
    EXPECT_EQ(whileErased(QStringLiteral("CODIGO = 1"), QStringLiteral("CODIGO = 1"),
                          [&](Transaction& tr) {
                              return updateOne(tr, QStringLiteral("delete from PECA_T where CODIGO = 1"));
                          }),
              kRowGoneText);
    exec(QStringLiteral("insert into PECA_T values (1, 7, 'COZINHA')"));
    EXPECT_EQ(whileErased(QStringLiteral("CODIGO = 1"), QStringLiteral("CODIGO = 1"),
                          [&](Transaction& tr) {
                              tr.start();  // a lock is taken in the read-write part
                              Query q(tr, QStringLiteral("select CODIGO from PECA_T where CODIGO = 1 with lock"));
                              q.open();
                              return q.eof() ? 0 : 1;
                          }),
              QStringLiteral("0"));
    // the document's other piece is still there, and taken
    exec(QStringLiteral("insert into PECA_T values (1, 7, 'COZINHA')"));
    EXPECT_EQ(whileErased(QStringLiteral("DOC = 7"), QStringLiteral("CODIGO = 1"),
                          [&](Transaction& tr) {
                              return takeRows(tr, QStringLiteral("update PECA_T set OBS = OBS where DOC = 7"));
                          }),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select list(CODIGO || OBS) from PECA_T")).toString(), QStringLiteral("2BANHEIRO"));
}

}  // namespace
