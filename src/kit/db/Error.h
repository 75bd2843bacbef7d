// The one exception type of the database layer. It keeps Firebird's own text,
// so the message the user sees names the real cause (a lock, a missing column).
#pragma once

#include <QString>
#include <stdexcept>

namespace kit::db {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, long gdsCode = 0, int sqlCode = 0);
    QString message() const { return message_; }
    long gdsCode() const { return gdsCode_; }
    int sqlCode() const { return sqlCode_; }
    // Another seat holds the row (lock conflict, update conflict, dead-lock or
    // the lock time-out ran out).
    bool isLockConflict() const;
    // Primary key / unique index violated.
    bool isKeyViolation() const;

private:
    QString message_;
    long gdsCode_;
    int sqlCode_;
};

}  // namespace kit::db
