// Each test gets a fresh copy of a template database made once per test
// binary from the schema, so tests never see each other's rows.
//
// Embedded by default: the copy is opened in-process. The test command also
// runs the suites named `...TwoSeats` (those that use openAnother()) a
// second time against a Firebird server on loopback (scripts/test-server.sh):
// there the copy is put where the server opens it and every connection of
// the test, both seats, goes through the server as a shop's seats do. Suites
// named `...OnServer` run only in that second run (what only a server
// shows); testServer() gives them the server.
#pragma once

#include "kit/db/Database.h"
#include "kit/db/Transaction.h"

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace testsupport {

// Path of the template database of this test binary (created on first call).
QString templateDatabase();

// The server of the test command's second run: its location prefix
// ("127.0.0.1/port"), the SYSDBA password and the folder under which it
// opens databases.
struct TestServer {
    QString host;
    QString password;
    QString dataDir;
    // "host/port:path" of a database file under dataDir.
    QString location(const QString& path) const { return host + QLatin1Char(':') + path; }
};
// The server this run is pointed at (the environment variable
// MARMORARIA_TEST_SERVER names the file scripts/test-server.sh writes), or
// nothing in the embedded run. Its fields are empty when that file is not
// there (no server running).
std::optional<TestServer> testServer();
// When the run is pointed at a server that is not running: fails the current
// test if MARMORARIA_TEST_SERVER_REQUIRED is set (the test command), skips it
// otherwise (a suite run by hand without the server). The caller returns
// when the test was skipped or failed (IsSkipped(), HasFatalFailure()).
void checkTestServer();

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The database each test gets a copy of (templateDatabase() unless a
    // suite starts from another).
    virtual QString templatePath() const { return templateDatabase(); }

    kit::db::Database& db() { return *db_; }
    // The database file on this machine.
    QString databasePath() const { return path_; }
    // Where a seat opens it (CONFIG.INI's first line): the file, or
    // "host/port:file" on the server; and the password it needs.
    QString databaseLocation() const;
    QString databasePassword() const;
    // A second attachment to the same database (another seat).
    std::unique_ptr<kit::db::Database> openAnother() const;

    // Reads one value (first column, first row) in its own transaction.
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    // Runs a statement in its own committed transaction.
    void exec(const QString& sql, const QVariantMap& params = {});
    // Inserts one row, column -> value, every value bound.
    void insertRow(const QString& table, const QVariantMap& row);

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::optional<TestServer> server_;
    QString path_;
    std::unique_ptr<kit::db::Database> db_;
};

}  // namespace testsupport
