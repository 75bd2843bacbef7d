/*
 * Builds one template database from the schema scripts, then hands each DbTest a private copy to
 * open. SetUp first lets checkTestServer stop the test, then copies the template into a fresh
 * folder and connects to the copy; TearDown undoes this in reverse. The optional server_ decides
 * where the folder lies and which location and password the connections use, so it must be set
 * before databaseLocation() or databasePassword() is called. The helpers scalar, exec and
 * insertRow work on that connection, each call in its own transaction.
 */
#include "support/DbFixture.h"
#include "support/BuildPaths.h"

#include "kit/db/Query.h"
#include "schema/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <mutex>

namespace testsupport {

namespace {

// The hash takes names and texts in script order, so an edited, renamed or moved script changes
// it. The literal is hashed too: changing it forces a new template when only the way of creating
// the file has changed.
QByteArray schemaStamp()
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& name : schema::scriptNames()) {
        h.addData(QByteArrayLiteral("async-writes"));
        h.addData(name.toUtf8());
        h.addData(schema::scriptText(name).toUtf8());
    }
    return h.result().toHex();
}

// A missing file reads as empty, which never equals a stamp of 64 hex digits, so the template is
// then made again.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The template is made once for the whole build and shared by every test
// process (ctest runs each test alone): a stamp of the schema scripts tells
// when it must be made again, and a lock file keeps parallel tests from
// making it twice.
QString templateDatabase()
{
    static std::once_flag once;
    static QString path;
    // If the creation throws, call_once leaves the flag unset and the next call tries again.
    std::call_once(once, [] {
        const QString dir = QString::fromUtf8(testsupport::testDataDir());
        QDir().mkpath(dir);
        path = dir + QStringLiteral("/template.fdb");
        const QString stampPath = path + QStringLiteral(".stamp");
        const QByteArray stamp = schemaStamp();
        QLockFile lock(dir + QStringLiteral("/template.lock"));
        // With 0 no lock counts as stale because of its age, so a slow build keeps it. The stamp
        // is compared only after locking, so a process that waited finds the finished template.
        lock.setStaleLockTime(0);
        lock.lock();
        if (QFile::exists(path) && readAll(stampPath) == stamp)
            return;
        // Built under another name, so an interrupted creation never leaves half a database at the
        // final path.
        const QString tmp = path + QStringLiteral(".new");
        QFile::remove(tmp);
        // Test databases are thrown away: no forced writes, or every commit
        // would wait for the disk.
        schema::createDatabase(tmp, QString(), false);
        // QFile::rename does not overwrite, so the old template has to go first. The stamp is
        // written last: a stop before it leaves a stamp that does not match.
        QFile::remove(path);
        QFile::rename(tmp, path);
        QFile s(stampPath);
        if (s.open(QIODevice::WriteOnly | QIODevice::Truncate))
            s.write(stamp);
    });
    return path;
}

std::optional<TestServer> testServer()
{
    const QString file = qEnvironmentVariable("MARMORARIA_TEST_SERVER");
    if (file.isEmpty())
        return std::nullopt;
    TestServer s;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            // The first '=' splits the line, so a value may hold more of them: "password=a=b"
            // gives "a=b".
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString key = line.left(eq), value = line.mid(eq + 1);
            if (key == QLatin1String("location"))
                s.host = value;
            else if (key == QLatin1String("password"))
                s.password = value;
            else if (key == QLatin1String("data"))
                s.dataDir = value;
        }
    }
    return s;
}

void checkTestServer()
{
    const std::optional<TestServer> s = testServer();
    if (!s || (!s->host.isEmpty() && QFileInfo(s->dataDir).isDir()))
        return;
    const char* why = "no test server is running (scripts/test-server.sh start; scripts/test.sh starts one)";
    if (qEnvironmentVariableIsSet("MARMORARIA_TEST_SERVER_REQUIRED"))
        GTEST_FAIL() << why;
    else
        GTEST_SKIP() << why;
}

void DbTest::SetUp()
{
    checkTestServer();
    // The GTEST macros return only from checkTestServer, so SetUp has to look at the outcome
    // itself.
    if (IsSkipped() || HasFatalFailure())
        return;
    server_ = testServer();
    const QString tpl = templatePath();
    // on a server, under the one folder it may open databases in
    const QString base = server_ ? server_->dataDir : QDir::tempPath();
    dir_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/marmoraria-test-XXXXXX"));
    path_ = dir_->filePath(QStringLiteral("test.fdb"));
    ASSERT_TRUE(QFile::copy(tpl, path_)) << "copy of the template database failed";
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    db_ = std::make_unique<kit::db::Database>();
    db_->open(databaseLocation(), databasePassword());
}

QString DbTest::databaseLocation() const
{
    return server_ ? server_->location(path_) : path_;
}

QString DbTest::databasePassword() const
{
    return server_ ? server_->password : QString();
}

// The connection closes before its folder is deleted. Both pointers are still null when SetUp
// stopped early, and reset() accepts that.
void DbTest::TearDown()
{
    db_.reset();
    dir_.reset();
}

std::unique_ptr<kit::db::Database> DbTest::openAnother() const
{
    auto other = std::make_unique<kit::db::Database>();
    other->open(databaseLocation(), databasePassword());
    return other;
}

// Sees committed rows only: what another transaction of the test still holds open does not show
// here.
QVariant DbTest::scalar(const QString& sql, const QVariantMap& params)
{
    kit::db::Transaction tr(*db_);
    return kit::db::scalar(tr, sql, params);
}

void DbTest::exec(const QString& sql, const QVariantMap& params)
{
    kit::db::Transaction tr(*db_);
    kit::db::execute(tr, sql, params);
    tr.commit();
}

void DbTest::insertRow(const QString& table, const QVariantMap& row)
{
    QStringList cols, names;
    QVariantMap bound;
    for (auto it = row.begin(); it != row.end(); ++it) {
        // Numbered by the values bound so far: CODIGO and TIPO give "(CODIGO,TIPO) values
        // (:p0,:p1)". Table and column names go into the text as they are.
        const QString name = QStringLiteral("p%1").arg(bound.size());
        cols << it.key();
        names << u':' + name;
        bound.insert(name, it.value());
    }
    exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), names.join(u',')), bound);
}

}  // namespace testsupport
