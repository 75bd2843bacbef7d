// Each test gets a fresh copy of a template database made once per test
// binary from the schema, so tests never see each other's rows.
#pragma once

#include "kit/db/Database.h"
#include "kit/db/Transaction.h"

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// Path of the template database of this test binary (created on first call).
QString templateDatabase();

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    kit::db::Database& db() { return *db_; }
    QString databasePath() const { return path_; }
    // A second attachment to the same database (another seat).
    std::unique_ptr<kit::db::Database> openAnother() const;

    // Reads one value (first column, first row) in its own transaction.
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    // Runs a statement in its own committed transaction.
    void exec(const QString& sql, const QVariantMap& params = {});

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    std::unique_ptr<kit::db::Database> db_;
};

}  // namespace testsupport
