// One-time data fix-ups run at login: each brings rows written by older
// versions into their current form, runs only while its marker column of
// PARAM (V_01 ... V_09, V_05 unused) is empty, and writes "E" into it when it
// has finished. A database whose markers are all set passes without touching
// a row. Running a fix-up again over rows it already changed leaves them as
// they are, so one that failed half way simply runs again at the next login.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace shell {

// The main window's progress panels while a fix-up runs.
struct FixUpDisplay {
    std::function<void(const QString& text)> showPanel;  // red text, progress bar at 0
    std::function<void(int count)> setRange;             // 0 .. number of header rows
    std::function<void()> step;                          // one header done
};

// Runs the pending fix-ups in order on `tr`, the login row's transaction
// (the login commits it), each with its marker. Returns the markers it set.
// A failing statement throws kit::db::DbError; the markers of the fix-ups not
// finished stay empty.
QStringList runLoginFixUps(kit::db::Database& db, kit::db::Transaction& tr, const FixUpDisplay& display = {});

}  // namespace shell
