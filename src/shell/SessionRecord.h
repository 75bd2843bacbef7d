// The session record CONTUSU: one row per user and day, STATUS "1" while the
// user works at some seat, "2" once the last session of that day was closed
// normally. The login opens (or reuses) the day's row; the closing of the
// main window closes the very row the login opened, kept by its key, so a
// session that runs past midnight closes its own row.
#pragma once

#include "kit/db/DataSet.h"

#include <QDate>
#include <optional>

namespace shell {

class SessionRecord {
public:
    // `Qy_Contusu` runs on the session record's own transaction.
    explicit SessionRecord(kit::db::DataSet& Qy_Contusu) : ds_(Qy_Contusu) {}

    enum class Opened { Yes, Declined };
    // Login: the user's row of `day`. None: one is appended with STATUS "1".
    // One not at "1": set to "1". One at "1" (the user works at another seat,
    // or a seat stopped without closing): asks the take-over question; No
    // declines. Two seats of one user logging in at once must not both find
    // no row, so the row is read and written with the user's register row
    // taken (`userCode` is its CODIGO, `userNumber` the same as a number)
    // and committed at once, before the login's long steps: a seat logging
    // in a moment later finds it at "1" and asks. The question is asked with
    // nothing taken; the row is read again under the guard to write it.
    Opened open(const QString& userCode, int userNumber, const QString& userName, const QDate& day);
    // A login that failed after open(): the row goes back as the login found
    // it (a row it appended is removed, one it set from "2" is "2" again),
    // so the next login is not asked about a session that never began.
    void undo();
    // The key of the row the login opened.
    std::optional<qint64> key() const { return key_; }

    struct Closing {
        bool found = false;       // the row still exists
        int userCode = 0;         // its CODUSU
        bool wasWorking = false;  // it was at "1" and is now "2"
    };
    // Closing of the main window: the row the login opened, found by its key;
    // STATUS "1" becomes "2". Nothing is committed here.
    Closing close();

private:
    enum class Found { None, Closed, Working };
    Found read(const QString& userCode, int userNumber, const QDate& day);

    kit::db::DataSet& ds_;
    std::optional<qint64> key_;
    Found before_ = Found::None;  // the row as the login found it
};

}  // namespace shell
