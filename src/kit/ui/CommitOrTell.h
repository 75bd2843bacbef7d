// The shop's rule after a post: commit at once; when the database refuses,
// undo the transaction's work and tell the user "Houve erro na gravação!"
// (or the caller's own text). The database's reason goes to the seat's log.
#pragma once

#include <QString>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace kit::ui {

inline const QString kSaveFailed = QStringLiteral("Houve erro na gravação!");

enum class KeepOpen { No, Yes };

// Commits `tr` (KeepOpen::Yes: commit retaining, the transaction stays open
// for the form's datasets). On failure rolls it back the same way, shows
// `failed` and returns false.
bool commitOrTell(kit::db::Transaction& tr, KeepOpen keep = KeepOpen::No, const QString& failed = kSaveFailed);

// One user action written in `tr`: runs `write`, then commitOrTell. A
// database failure while writing rolls back what was written the same way,
// shows `failed` and returns false; any other failure rolls back and goes on
// up to the action's guard.
bool writeOrTell(kit::db::Transaction& tr, const std::function<void()>& write, KeepOpen keep = KeepOpen::No,
                 const QString& failed = kSaveFailed);

}  // namespace kit::ui
