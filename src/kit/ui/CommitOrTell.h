// The shop's rule after a post: commit at once; when the database refuses,
// undo the transaction's work and tell the user "Houve erro na gravação!"
// (or the form's own text), followed by the database's reason in the shop's
// words (another seat holds the row, the connection is gone...). The server's
// own text goes to the seat's log.
#pragma once

#include <QString>
#include <functional>

namespace kit::db {
class DbError;
class Transaction;
}  // namespace kit::db

namespace kit::ui {

inline const QString kSaveFailed = QStringLiteral("Houve erro na gravação!");
inline const QString kDeleteFailed = QStringLiteral("Houve erro na exclusão!");
// The same failure as some screens write it, with a capital.
inline const QString kSaveFailedCapital = QStringLiteral("Houve erro na Gravação!");

enum class KeepOpen { No, Yes };

// What the user reads after a refused write: `failed`, then the reason.
QString failureText(const QString& failed, const kit::db::DbError& e);

// Commits `tr` (KeepOpen::Yes: commit retaining, the transaction stays open
// for the form's datasets). On failure rolls it back the same way, shows
// `failed` with the reason and returns false.
bool commitOrTell(kit::db::Transaction& tr, KeepOpen keep = KeepOpen::No, const QString& failed = kSaveFailed);

// One user action written in `tr`: runs `write`, then commitOrTell. A
// database failure while writing rolls back what was written the same way,
// shows `failed` with the reason and returns false; any other failure rolls
// back and goes on up to the action's guard.
bool writeOrTell(kit::db::Transaction& tr, const std::function<void()>& write, KeepOpen keep = KeepOpen::No,
                 const QString& failed = kSaveFailed);

// One user action written by a rule that opens and commits its own
// transaction: runs `write`; a database failure (its transaction rolled back
// as the failure left it) shows `failed` with the reason and returns false.
// Any other failure goes on up to the action's guard.
bool writeOrTell(const std::function<void()>& write, const QString& failed = kSaveFailed);

}  // namespace kit::ui
