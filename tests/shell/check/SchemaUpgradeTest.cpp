// The start brings a database made by an earlier version to what the schema
// scripts make now: every table, column (at its width), index and seat's own
// table, with no row lost; a seat's own table gains a column while another
// seat works in it; a second start, or a new database, changes nothing; a
// change the database refuses is logged and the start goes on.
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Shape.h"
#include "shell/check/DatabaseCheck.h"
#include "shell/check/SchemaUpgrade.h"
#include "support/EarlierDatabase.h"
#include "support/ScriptedPromptsGuard.h"

#include <QMap>
#include <QSet>
#include <QThread>
#include <thread>
#include <utility>

using namespace shell;

namespace {

class SchemaUpgradeTest : public testsupport::DbTest {
protected:
    QStringList whatChanged()
    {
        QStringList what;
        for (const SchemaUpgradeStep& step : upgradeSchema(db())) {
            EXPECT_TRUE(step.applied) << step.what.toStdString() << ": " << step.refusal.toStdString();
            what << step.what;
        }
        return what;
    }
};

// Each case starts from the database the previous one left, which the
// start has brought up to date again.
TEST_F(SchemaUpgradeTest, OnlyWhatTheScriptsMakeAndTheDatabaseLacksIsChanged)
{
    EXPECT_TRUE(whatChanged().isEmpty());  // a new database

    struct Case {
        const char* what;
        QStringList before;
        QStringList changed;
    } cases[] = {
        {"an index of another name on the same columns holds them",
         {"drop index CAIXA_DTLAN", "create index CAIXA_DIA on CAIXA (DTLAN)"},
         {}},
        {"a descending index does not hold an ascending one",
         {"drop index CAIXA_CONTA_DTLAN", "create descending index CAIXA_CONTA_DIA on CAIXA (CONTA, DTLAN)"},
         {"index CAIXA_CONTA_DTLAN"}},
        {"nor the columns in another order",
         {"drop index CAIXA_PLCON_DTLAN", "create index CAIXA_DTLAN_PLCON on CAIXA (DTLAN, PLCON)"},
         {"index CAIXA_PLCON_DTLAN"}},
        {"a plain index does not hold a unique one",
         {"drop index UQ_CA_CAIXA_DTABE", "create index CA_CAIXA_DIA on CA_CAIXA (DTABE)"},
         {"index UQ_CA_CAIXA_DTABE"}},
        {"an inactive index of the same name is left to the shop", {"alter index CONTASR_DTVEN inactive"}, {}},
        {"an inactive one of another name holds nothing",
         {"drop index CONTASP_PRED", "create index CONTASP_PREDIO on CONTASP (PRED)",
          "alter index CONTASP_PREDIO inactive"},
         {"index CONTASP_PRED"}},
        {"a wider text column stays as it is", {"alter table HISTORICO alter HISLOCAL type varchar(900)"}, {}},
        {"a narrower one is widened",
         {"alter table CONTUSU drop NOME", "alter table CONTUSU add NOME varchar(20)"},
         {"CONTUSU.NOME"}},
        {"a column of another type is not retyped",
         {"alter table CONTUSU drop STATUS", "alter table CONTUSU add STATUS integer"},
         {}},
        {"a number with fewer digits is widened, its values whole",
         {"alter table MOVIMENTO1_M drop QTDE_M2", "alter table MOVIMENTO1_M add QTDE_M2 numeric(9,3)",
          "insert into MOVIMENTO1_M (CODG, QTDE_M2) values (1, 2147483.647)"},
         {"MOVIMENTO1_M.QTDE_M2"}},
        {"one with more digits stays as it is",
         {"alter table MOVIMENTO1_M drop LARGURA", "alter table MOVIMENTO1_M add LARGURA numeric(18,3)"},
         {}},
        {"nor is one whose decimals would be lost",
         {"alter table MOVIMENTO1_M drop COMPRIMENTO", "alter table MOVIMENTO1_M add COMPRIMENTO numeric(9,4)"},
         {}},
        {"a column the scripts do not make stays", {"alter table CONTUSU add OBS_LOJA varchar(10)"}, {}},
        {"a missing column is added, and nullable",
         {"alter table HISTORICO drop USUCODIGO", "alter table HISTORICO drop HISTEXTO"},
         {"HISTORICO.HISTEXTO", "HISTORICO.USUCODIGO"}},
        {"a missing table is made with its generator and its trigger",
         {"drop trigger QUEGAL_BI", "drop table QUEGAL", "drop generator GEN_QUEGAL_ID"},
         {"QUEGAL"}},
        {"a seat's own table made plain is made again",
         {"drop table X_EXCELS", "create table X_EXCELS (CODIGO integer)"},
         {"X_EXCELS"}},
        {"a seat's own table lacking a column gets it, and its narrower text widened, in place",
         {"drop table X_EXCEL",
          "create global temporary table X_EXCEL (MATERIAL varchar(10), VALOR varchar(15)) on commit preserve rows"},
         {"X_EXCEL.LINHA", "X_EXCEL.MATERIAL"}},
        {"one that loses its rows at every commit is made again",
         {"drop table X_EXCEL",
          "create global temporary table X_EXCEL (MATERIAL varchar(30), VALOR varchar(15), LINHA integer) "
          "on commit delete rows"},
         {"X_EXCEL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& statement : c.before)
            exec(statement);
        QStringList changed = whatChanged();
        changed.sort();
        EXPECT_EQ(changed, c.changed);
        EXPECT_TRUE(whatChanged().isEmpty());  // the next start
    }

    // What the cases changed works as the scripts made it.
    exec(QStringLiteral("insert into QUEGAL (DESCRICAO) values ('ANA')"));  // key from the trigger
    EXPECT_EQ(scalar(QStringLiteral("select gen_id(GEN_QUEGAL_ID, 0) from RDB$DATABASE")).toInt(), 1);
    exec(QStringLiteral("insert into HISTORICO (HISCODIGO) values (1)"));  // USUCODIGO left empty
    exec(QStringLiteral("insert into CONTUSU (CODIGO, NOME) values (1, :n)"), {{"n", QString(60, u'N')}});
    EXPECT_EQ(scalar(QStringLiteral("select f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                                    "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                    "where rf.RDB$RELATION_NAME = 'CONTUSU' and rf.RDB$FIELD_NAME = 'STATUS'"))
                  .toInt(),
              8);  // still an integer
    // The widened number takes the live item's area, and kept its value.
    EXPECT_EQ(scalar(QStringLiteral("select cast(QTDE_M2 as varchar(30)) from MOVIMENTO1_M where CODG = 1")).toString(),
              QStringLiteral("2147483.647"));
    exec(QStringLiteral("update MOVIMENTO1_M set QTDE_M2 = 3000000.125 where CODG = 1"));
    exec(QStringLiteral("insert into X_EXCEL (MATERIAL, VALOR, LINHA) values (:m, '9', 2)"),
         {{"m", QString(30, u'M')}});
    for (const char* table : {"X_EXCELS", "X_EXCEL"})
        EXPECT_EQ(scalar(QStringLiteral("select RDB$RELATION_TYPE from RDB$RELATIONS where RDB$RELATION_NAME = :t"),
                         {{"t", QString::fromLatin1(table)}})
                      .toInt(),
                  4)
            << table;
}

class SchemaUpgradeTwoSeats : public SchemaUpgradeTest {};

// A later version adds a column to a seat's own table and widens another
// while a seat is at work with rows in it: Firebird refuses to drop a table
// another attachment has used, so the start alters it in place, and both
// seats name the new column at once.
TEST_F(SchemaUpgradeTwoSeats, AColumnALaterVersionGivesASeatsOwnTableIsAddedWhileAnotherSeatHasRowsInIt)
{
    const schema::Shapes later = schema::shapesOf(
        {QStringLiteral("create global temporary table X_EXCEL (MATERIAL varchar(40), VALOR varchar(15), "
                        "LINHA integer, OBS varchar(20)) on commit preserve rows")});
    auto seat = openAnother();
    {
        kit::db::Transaction theirs(*seat);
        kit::db::execute(theirs,
                         QStringLiteral("insert into X_EXCEL (MATERIAL, VALOR, LINHA) values ('GRANITO', '9', 1)"));
        theirs.commit();
    }

    QStringList changed;
    for (const SchemaUpgradeStep& step : upgradeSchema(db(), later)) {
        EXPECT_TRUE(step.applied) << step.what.toStdString() << ": " << step.refusal.toStdString();
        changed << step.what;
    }
    changed.sort();
    EXPECT_EQ(changed, QStringList({QStringLiteral("X_EXCEL.MATERIAL"), QStringLiteral("X_EXCEL.OBS")}));
    EXPECT_TRUE(upgradeSchema(db(), later).isEmpty());  // the next start

    exec(QStringLiteral("insert into X_EXCEL (MATERIAL, OBS) values (:m, 'NOVA')"), {{"m", QString(40, u'M')}});
    kit::db::Transaction theirs(*seat);
    kit::db::execute(theirs, QStringLiteral("update X_EXCEL set OBS = 'LIDA'"));
    EXPECT_EQ(kit::db::scalar(theirs, QStringLiteral("select list(MATERIAL || ':' || OBS) from X_EXCEL")).toString(),
              QStringLiteral("GRANITO:LIDA"));
    theirs.commit();
}

// The seat's log: what the program writes through Qt's messages.
class SeatLog {
public:
    SeatLog() : previous_(qInstallMessageHandler(&SeatLog::take)) { lines().clear(); }
    ~SeatLog() { qInstallMessageHandler(previous_); }
    SeatLog(const SeatLog&) = delete;
    SeatLog& operator=(const SeatLog&) = delete;
    static QStringList& lines()
    {
        static QStringList taken;
        return taken;
    }

private:
    static void take(QtMsgType, const QMessageLogContext&, const QString& line) { lines() << line; }
    QtMessageHandler previous_;
};

class EarlierDatabase : public testsupport::EarlierDbTest {
protected:
    CheckOutcome start()
    {
        log.clear();
        progress.clear();
        CheckDisplay d;
        d.log = [this](const QString& line) { log << line; };
        d.progress = [this](int v) { progress << v; };
        return runDatabaseCheck(db(), d);
    }
    QStringList refusals() const { return log.filter(QStringLiteral("Atualização do banco não aplicada")); }

    // Every table the earlier scripts made and the start keeps, with the
    // values of its earlier columns.
    QMap<QString, QList<QVariantList>> earlierRows()
    {
        QMap<QString, QList<QVariantList>> rows;
        const schema::Shapes earlier = schema::shapesOf(testsupport::earlierStatements(GetParam()));
        kit::db::Transaction tr(db());
        for (const schema::TableShape& t : earlier.tables) {
            const schema::TableShape* today = schema::shapes().table(t.name);
            if (!today || today->perSeat)
                continue;  // a seat's rows live only while a form works on them
            QStringList kept;
            for (const schema::ColumnShape& c : t.columns)
                if (t.name != QLatin1String("PARAM") || c.name != QLatin1String("SENHAMASTER"))  // hashed at start
                    kept << c.name;
            kit::db::Query q(tr, QStringLiteral("select %1 from %2 order by 1").arg(kept.join(u','), t.name));
            for (q.open(); !q.eof(); q.next()) {
                QVariantList row;
                for (int i = 0; i < q.fieldCount(); ++i)
                    row << q.field(i).value();
                rows[t.name] << row;
            }
        }
        return rows;
    }

    // table -> column -> width of the text columns (0 for others), and the
    // kind of each table.
    QMap<QString, QMap<QString, int>> columns;
    // table -> column -> digits and decimals of the exact numbers (0 for others)
    QMap<QString, QMap<QString, std::pair<int, int>>> digits;
    QMap<QString, int> kinds;
    QSet<QString> indexes;
    void readCatalogue()
    {
        columns.clear();
        digits.clear();
        kinds.clear();
        indexes.clear();
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select trim(r.RDB$RELATION_NAME), coalesce(r.RDB$RELATION_TYPE, 0), "
                                            "trim(rf.RDB$FIELD_NAME), coalesce(f.RDB$CHARACTER_LENGTH, 0), "
                                            "coalesce(f.RDB$FIELD_PRECISION, 0), -coalesce(f.RDB$FIELD_SCALE, 0) "
                                            "from RDB$RELATIONS r join RDB$RELATION_FIELDS rf "
                                            "on rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME "
                                            "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                            "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0"));
        for (q.open(); !q.eof(); q.next()) {
            kinds[q.field(0).asString()] = q.field(1).asInt();
            columns[q.field(0).asString()][q.field(2).asString()] = q.field(3).asInt();
            digits[q.field(0).asString()][q.field(2).asString()] = {q.field(4).asInt(), q.field(5).asInt()};
        }
        kit::db::Query i(tr, QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES "
                                            "where coalesce(RDB$INDEX_INACTIVE, 0) = 0"));
        for (i.open(); !i.eof(); i.next())
            indexes << i.field(0).asString();
    }

    QStringList log;
    QList<int> progress;
};

TEST_P(EarlierDatabase, TheStartMakesEveryTableColumnAndIndexOfTodayAndKeepsTheRows)
{
    const auto rowsBefore = earlierRows();
    ASSERT_EQ(rowsBefore.value(QStringLiteral("MOVIMENTO1")).size(), 2);
    const CheckOutcome out = start();
    EXPECT_FALSE(out.outdated);
    EXPECT_TRUE(refusals().isEmpty()) << refusals().join(u'\n').toStdString();
    EXPECT_EQ(progress.last(), 100);

    readCatalogue();
    for (const schema::TableShape& t : schema::shapes().tables) {
        SCOPED_TRACE(t.name.toStdString());
        ASSERT_TRUE(kinds.contains(t.name));
        EXPECT_EQ(kinds.value(t.name), t.perSeat ? 4 : 0);
        const QMap<QString, int> live = columns.value(t.name);
        for (const schema::ColumnShape& c : t.columns) {
            EXPECT_TRUE(live.contains(c.name)) << c.name.toStdString();
            EXPECT_EQ(live.value(c.name), c.width) << c.name.toStdString();
            if (c.precision > 0) {
                EXPECT_EQ(digits.value(t.name).value(c.name), std::make_pair(c.precision, c.scale))
                    << c.name.toStdString();
            }
        }
        if (t.perSeat) {
            EXPECT_EQ(live.size(), t.columns.size());
        }
    }
    for (const schema::IndexShape& index : schema::shapes().indexes)
        EXPECT_TRUE(indexes.contains(index.name)) << index.name.toStdString();

    const auto rowsAfter = earlierRows();
    for (auto it = rowsBefore.begin(); it != rowsBefore.end(); ++it)
        EXPECT_EQ(rowsAfter.value(it.key()), it.value()) << it.key().toStdString();
    // The work tables every seat shared are each seat's own now.
    for (const char* table : {"X_MOVITEMP", "X_PARCETEMP", "X_AMBIENTE", "X_ORCAMENTO", "X_QRT", "X_MESFAT"})
        EXPECT_EQ(kinds.value(QString::fromLatin1(table)), 4) << table;
    // A long text now fits where it was cut before.
    exec(QStringLiteral("insert into X_MOVPRAZO1 (COD1, USUARIO, AMBIENTE) values (2, 1, :a)"),
         {{"a", QString(50, u'A')}});
    exec(QStringLiteral("insert into X_AMX_ENTRADA1 (CODIGO, USUARIO, PLCON_D) values (2, 1, :p)"),
         {{"p", QString(60, u'P')}});
    // A product group of 40 in a seat's item row, as the register keeps it.
    exec(QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, GRUPO) values (1, 1, :g)"), {{"g", QString(40, u'G')}});
    // The units, descriptions and names the work tables take whole.
    exec(QStringLiteral("insert into X_ORCAMENTO (COD1, USUARIO, UN, UM) values (1, 1, 'METRO', 'PECAS')"));
    exec(QStringLiteral("insert into X_PRODUCAO (CODIGO, USUARIO, UN, DESCRI) values (1, 1, 'METRO', :d)"),
         {{"d", QString(120, u'D')}});
    exec(QStringLiteral("insert into X_QRT (COD1, USUARIO, DESCRICAO) values (1, 1, :d)"), {{"d", QString(120, u'D')}});
    exec(QStringLiteral("insert into X_MOVITEMP1 (COD1, USUARIO, DESCRICAO) values (1, 1, :d)"),
         {{"d", QString(181, u'D')}});
    exec(QStringLiteral("insert into X_MOVARQ (COD1, USUARIO, MARKETING) values (1, 1, :m)"),
         {{"m", QString(50, u'M')}});
    exec(QStringLiteral("insert into X_MOV_ESTOQUE2 (CODIGO, USUARIO, CLI_FOR) values (1, 1, :c)"),
         {{"c", QString(120, u'C')}});
    // A work site takes the client's telephone, complement and reference whole, and the
    // billing street the client's street, number and complement.
    exec(QStringLiteral("insert into END_OBRA (CODIGO, TELEFONE, COMPLEMENTO, REFERENCIA) values (9999, :t, :c, :r)"),
         {{"t", QString(30, u'T')}, {"c", QString(60, u'C')}, {"r", QString(100, u'R')}});
    // The document, its dead archive and its O.S. take the site's telephone
    // and complement whole.
    exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TELEFONE, COMPLEMENTO) values (9999, :t, :c)"),
         {{"t", QString(30, u'T')}, {"c", QString(60, u'C')}});
    exec(QStringLiteral("insert into MOVIMENTO_M (CODG, CODIGO, TELEFONE, COMPLEMENTO) values (9999, 9999, :t, :c)"),
         {{"t", QString(30, u'T')}, {"c", QString(60, u'C')}});
    exec(QStringLiteral("insert into MOVENTREGA (CODIGO, TELEFONE) values (9999, :t)"), {{"t", QString(30, u'T')}});
    exec(QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, "
                        "CLI_END_COB) values (9999, 1, '2024-01-10', 'ANA', '1', :e)"),
         {{"e", QString(124, u'E')}});
    // The payables report's spreadsheet heading and "Contínuo" lines.
    exec(QStringLiteral("insert into X_RELCTAP (CODIGO, USUARIO, TITULO) values (1, 1, :t)"),
         {{"t", QString(119, u'T')}});
}

TEST_P(EarlierDatabase, ASecondStartChangesNothing)
{
    start();
    readCatalogue();
    const auto before = columns;
    const auto indexesBefore = indexes;
    EXPECT_TRUE(upgradeSchema(db()).isEmpty());
    start();
    EXPECT_TRUE(refusals().isEmpty());
    readCatalogue();
    EXPECT_EQ(columns, before);
    EXPECT_EQ(indexes, indexesBefore);
}

// A shop that opened the cash book twice on one day: the unique index of its
// opening dates cannot be made. The start says so and does the rest; once
// the day is mended, the next start makes it.
TEST_P(EarlierDatabase, AChangeTheDatabaseRefusesIsLoggedAndTheStartGoesOn)
{
    if (!scalar(QStringLiteral("select 1 from RDB$INDICES where RDB$INDEX_NAME = 'UQ_CA_CAIXA_DTABE'")).isNull())
        exec(QStringLiteral("drop index UQ_CA_CAIXA_DTABE"));  // a version that made it: as before it
    exec(QStringLiteral("insert into CA_CAIXA (CODIGO, DTABE) values (2, '2024-03-04')"));
    {
        const SeatLog seatLog;
        start();
        // the check window closes a second later: the seat's log keeps it
        EXPECT_EQ(seatLog.lines().filter(QStringLiteral("Atualização do banco não aplicada")), refusals());
    }
    ASSERT_EQ(refusals().size(), 1);
    EXPECT_TRUE(refusals().first().startsWith(
        QStringLiteral("- Atualização do banco não aplicada (index UQ_CA_CAIXA_DTABE): ")))
        << refusals().first().toStdString();
    EXPECT_EQ(progress.last(), 100);
    readCatalogue();
    EXPECT_FALSE(indexes.contains(QStringLiteral("UQ_CA_CAIXA_DTABE")));
    EXPECT_TRUE(indexes.contains(QStringLiteral("CAIXA_DTLAN")));
    EXPECT_TRUE(columns.value(QStringLiteral("MOVIMENTO_M")).contains(QStringLiteral("IND_MJ")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CA_CAIXA")).toInt(), 2);

    exec(QStringLiteral("update CA_CAIXA set DTABE = '2024-03-05' where CODIGO = 2"));
    start();
    EXPECT_TRUE(refusals().isEmpty());
    readCatalogue();
    EXPECT_TRUE(indexes.contains(QStringLiteral("UQ_CA_CAIXA_DTABE")));
}

// Another seat writing in a table: the index the table lacks waits for a
// later start instead of holding this one up; the rest is done.
TEST_P(EarlierDatabase, ATableAnotherSeatHasInUseWaitsForTheNextStart)
{
    auto seat = openAnother();
    {
        kit::db::Transaction theirs(*seat);
        kit::db::execute(theirs, QStringLiteral("insert into CAIXA (CODIGO, DTLAN) values (1, '2024-03-04')"));
        start();
        readCatalogue();
        EXPECT_FALSE(indexes.contains(QStringLiteral("CAIXA_DTLAN")));
        EXPECT_FALSE(refusals().filter(QStringLiteral("(index CAIXA_DTLAN)")).isEmpty());
        EXPECT_TRUE(indexes.contains(QStringLiteral("CONTASR_DTVEN")));
        EXPECT_TRUE(columns.value(QStringLiteral("MOVIMENTO_M")).contains(QStringLiteral("IND_MJ")));
        theirs.commit();
    }
    start();
    EXPECT_TRUE(refusals().isEmpty());
    readCatalogue();
    EXPECT_TRUE(indexes.contains(QStringLiteral("CAIXA_DTLAN")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CAIXA")).toInt(), 1);
}

// Two seats of this version opened together on the database an earlier one
// made walk the same changes in the same order.
class EarlierDatabaseTwoSeats : public EarlierDatabase {
protected:
    int roomWidth()
    {
        readCatalogue();
        return columns.value(QStringLiteral("MEDICAO")).value(QStringLiteral("AMBIENTE"));
    }
};

// The other seat's widening, not yet committed, holds this seat's up: a
// moment later it is committed, the column is as wide as the scripts make
// it, and the start goes on.
TEST_P(EarlierDatabaseTwoSeats, AColumnTheOtherSeatIsWideningIsTakenOnceItCommits)
{
    ASSERT_EQ(roomWidth(), 40);
    auto seat = openAnother();
    kit::db::Transaction theirs(*seat);
    kit::db::execute(theirs, QStringLiteral("alter table MEDICAO alter AMBIENTE type varchar(50)"));
    std::thread committing([&theirs] {
        QThread::msleep(1500);
        theirs.commit();
    });
    const CheckOutcome out = start();
    committing.join();
    EXPECT_EQ(out.columnsNotChanged, QStringList{});
    EXPECT_TRUE(refusals().isEmpty()) << refusals().join(u'\n').toStdString();
    EXPECT_EQ(progress.last(), 100);
    EXPECT_EQ(roomWidth(), 50);
}

// A database kept with no master password column, or with one too narrow
// for a hash: the other seat's change of it, not yet committed, holds this
// seat's up; once committed this seat's own change is refused (an addition
// over the name the other seat's column took, a widening over its lock),
// and the start reads the column again and goes on, its password hashed.
TEST_P(EarlierDatabaseTwoSeats, APasswordColumnTheOtherSeatIsChangingIsTakenOnceItCommits)
{
    constexpr int hashWidth = 128;  // what the start gives the column
    const struct {
        const char* kept;    // the column as the database keeps it
        const char* theirs;  // the other seat's change
    } cases[] = {
        {nullptr, "alter table PARAM add SENHAMASTER varchar(%1)"},
        {"alter table PARAM add SENHAMASTER varchar(50)", "alter table PARAM alter SENHAMASTER type varchar(%1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theirs);
        exec(QStringLiteral("alter table PARAM drop SENHAMASTER"));
        if (c.kept)
            exec(QString::fromLatin1(c.kept));
        auto seat = openAnother();
        kit::db::Transaction theirs(*seat);
        kit::db::execute(theirs, QString::fromLatin1(c.theirs).arg(hashWidth));
        std::thread committing([&theirs] {
            QThread::msleep(1500);
            theirs.commit();
        });
        CheckOutcome out;
        QString error;
        try {
            out = start();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        committing.join();
        EXPECT_EQ(error, QString());
        EXPECT_FALSE(out.columnAdded);
        EXPECT_TRUE(out.passwordSet);
        EXPECT_EQ(out.columnsNotChanged, QStringList{});
        EXPECT_TRUE(refusals().isEmpty()) << refusals().join(u'\n').toStdString();
        EXPECT_EQ(progress.last(), 100);
        readCatalogue();
        EXPECT_EQ(columns.value(QStringLiteral("PARAM")).value(QStringLiteral("SENHAMASTER")), hashWidth);
        EXPECT_TRUE(scalar(QStringLiteral("select SENHAMASTER from PARAM")).toString().startsWith(u"$argon2"));
    }
}

// Both seats started at the same moment come up, and the database is as the
// scripts make it, its password hashed once.
TEST_P(EarlierDatabaseTwoSeats, BothSeatsStartingTogetherComeUp)
{
    auto seat = openAnother();
    CheckOutcome theirs;
    QString theirError;
    std::thread other([&] {
        try {
            theirs = runDatabaseCheck(*seat, {});
        } catch (const std::exception& e) {
            theirError = QString::fromUtf8(e.what());
        }
    });
    const CheckOutcome ours = start();
    other.join();
    EXPECT_EQ(theirError, QString());
    EXPECT_EQ(theirs.columnsNotChanged, QStringList{});
    EXPECT_EQ(ours.columnsNotChanged, QStringList{});
    EXPECT_EQ(progress.last(), 100);
    EXPECT_EQ(roomWidth(), 50);
    // Every column of the shop's tables is as the scripts make it.
    readCatalogue();
    for (const schema::TableShape& t : schema::shapes().tables) {
        if (t.perSeat)
            continue;
        for (const schema::ColumnShape& c : t.columns)
            EXPECT_EQ(columns.value(t.name).value(c.name, -1), c.width)
                << QString(t.name + u'.' + c.name).toStdString();
    }
    // (A seat's own table still to be made again, or an index, that both
    // seats had in use waits for a start with no other seat.)
    EXPECT_TRUE(scalar(QStringLiteral("select SENHAMASTER from PARAM")).toString().startsWith(u"$argon2"));
}

INSTANTIATE_TEST_SUITE_P(Versions, EarlierDatabaseTwoSeats, ::testing::ValuesIn(testsupport::earlierVersions()),
                         [](const ::testing::TestParamInfo<QString>& named) {
                             return QString(named.param).replace(u'-', u'_').toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(Versions, EarlierDatabase, ::testing::ValuesIn(testsupport::earlierVersions()),
                         [](const ::testing::TestParamInfo<QString>& named) {
                             return QString(named.param).replace(u'-', u'_').toStdString();
                         });

}  // namespace
