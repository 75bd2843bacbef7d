// The schema changes of the start wait for nobody: a seat that has the table
// in use makes the change fail at once instead of holding up this seat's
// start, and the next start tries again.
#pragma once

#include "kit/db/Database.h"

namespace shell {

class NoWait {
public:
    explicit NoWait(kit::db::Database& db) : db_(db), saved_(db.lockTimeout()) { db_.setLockTimeout(0); }
    ~NoWait() { db_.setLockTimeout(saved_); }
    NoWait(const NoWait&) = delete;
    NoWait& operator=(const NoWait&) = delete;

private:
    kit::db::Database& db_;
    int saved_;
};

}  // namespace shell
