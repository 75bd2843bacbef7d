// An alteration measured from the row as the window showed it from the
// store: what was given while the row was only shown is written, a column
// left as shown never puts back what another seat wrote, and a column both
// changed, or a row gone, refuses the save.
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/ShownRow.h"
#include "support/DbFixture.h"

using namespace kit::db;

namespace {

class ShownRowTwoSeats : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            QStringLiteral("create table BOOK_T (CODIGO integer not null primary key, PEDIDO varchar(10), "
                           "OBS varchar(40), QUEM integer)"));
        exec(QStringLiteral("insert into BOOK_T values (1, null, 'VISITA', 3)"));
        other_ = openAnother();
        // the row as the window shows it: an empty order number as an empty box
        shown_.take(1, {{"PEDIDO", QString()}, {"OBS", "VISITA"}},
                    {{"PEDIDO", QVariant(QMetaType(QMetaType::QString))}, {"OBS", "VISITA"}});
    }
    void TearDown() override
    {
        other_.reset();
        DbTest::TearDown();
    }
    void elsewhere(const QString& sql)
    {
        Transaction t(*other_);
        execute(t, sql);
        t.commit();
    }
    QString row() { return scalar("select coalesce(PEDIDO, '-') || '/' || OBS || '/' || QUEM from BOOK_T").toString(); }
    void write(const QVariantMap& typed)
    {
        Transaction tr(db());
        shown_.write(tr, QStringLiteral("BOOK_T"), QStringLiteral("CODIGO"), typed, {{"QUEM", 7}});
        tr.commit();
    }
    std::unique_ptr<Database> other_;
    ShownRow shown_;
};

TEST_F(ShownRowTwoSeats, WritesWhatChangedFromTheRowShown)
{
    // "1520" typed while browsing, then "Alterar", "Gravar": a change
    EXPECT_EQ(shown_.changed({{"PEDIDO", "1520"}, {"OBS", "VISITA"}}), QStringList{"PEDIDO"});
    elsewhere(QStringLiteral("update BOOK_T set OBS = 'LIGAR ANTES'"));
    write({{"PEDIDO", "1520"}, {"OBS", "VISITA"}});
    EXPECT_EQ(row(), QStringLiteral("1520/LIGAR ANTES/7"));
}

TEST_F(ShownRowTwoSeats, AColumnBothChangedOrARowGoneIsRefused)
{
    const struct {
        const char* meanwhile;
        QString refusal;
    } cases[] = {
        {"update BOOK_T set PEDIDO = '77'", kRowChangedText},
        {"delete from BOOK_T", kRowDeletedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        exec(QStringLiteral("delete from BOOK_T"));
        exec(QStringLiteral("insert into BOOK_T values (1, null, 'VISITA', 3)"));
        elsewhere(QString::fromLatin1(c.meanwhile));
        const QString before = scalar("select count(*) || coalesce(max(PEDIDO), '-') from BOOK_T").toString();
        try {
            write({{"PEDIDO", "1520"}, {"OBS", "VISITA"}});
            ADD_FAILURE() << "written";
        } catch (const RowChangedError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        EXPECT_EQ(scalar("select count(*) || coalesce(max(PEDIDO), '-') from BOOK_T").toString(), before);
    }
}

}  // namespace
