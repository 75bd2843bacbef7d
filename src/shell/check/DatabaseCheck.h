// The check of the database made at every start, before the login: the
// schema version against the one this program expects, the support-mode
// password column and its value, the payables key generator and the key
// generators of the tables once numbered as largest plus one (TableKeys.h),
// and the tables, columns and indexes of a database made by an earlier
// version brought to what the schema makes now (SchemaUpgrade.h).
// Each statement commits by itself. The check dialog shows its steps; a failing
// statement throws kit::db::DbError and ends the check at that step. A column
// the start could not add or widen refuses the start: the program writes
// whole values into columns the database would refuse them in.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kit::db {
class Database;
}

namespace shell {

// What the dialog shows while the check runs.
struct CheckDisplay {
    std::function<void(int)> progress;           // 0..100
    std::function<void(const QString&)> status;  // the status line
    std::function<void(const QString&)> log;     // a line added to the log box
};

// What the check found and changed.
struct CheckOutcome {
    int installedVersion = 0;         // PARAM.TABDEF (null reads as 0)
    bool outdated = false;            // older than the program expects: warned
    bool columnAdded = false;         // PARAM.SENHAMASTER was missing
    bool passwordSet = false;         // the default support-mode password was written
    bool generatorRealigned = false;  // GEN_ContasP_ID was raised to the largest key
    QStringList columnsNotChanged;    // "TABLE.COLUMN" the start could not add or widen: it stops
};

CheckOutcome runDatabaseCheck(kit::db::Database& db, const CheckDisplay& display);

}  // namespace shell
