// Databases made by earlier versions of the program, as a shop that installs
// a newer one keeps them: the schema scripts of those versions are kept under
// tests/shell/check/earlier/<version>/, and a database made by them holds a
// few rows in its real tables (a client, an order with its items, an
// archived order, a payable, a work row with a long text).
//
//   class Upgrade : public testsupport::EarlierDbTest {};
//   TEST_P(Upgrade, Something) { ... db() is a fresh copy of GetParam()'s database ... }
//   INSTANTIATE_TEST_SUITE_P(Earlier, Upgrade, ::testing::ValuesIn(testsupport::earlierVersions()));
#pragma once

#include "support/DbFixture.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// The versions kept: "first" (the first committed scripts, nearest a shop's
// own database) and "before-excel-line" (the last without X_EXCEL.LINHA).
std::vector<QString> earlierVersions();

// The statements of that version's scripts, in the order they were applied.
QStringList earlierStatements(const QString& version);

// The database that version made, with its rows (made once per test binary).
QString earlierDatabase(const QString& version);

class EarlierDbTest : public DbTest, public ::testing::WithParamInterface<QString> {
protected:
    QString templatePath() const override { return earlierDatabase(GetParam()); }
};

}  // namespace testsupport
