// A read-committed transaction with a lock time-out. Several may run on one
// Database. It starts on first use. What is still open when the owner lets it
// go is ended by its end action: many forms rely on "what is still open is
// committed when the form is released".
#pragma once

#include "kit/db/Database.h"

namespace Firebird {
class ITransaction;
}

namespace kit::db {

enum class EndAction { Commit, Rollback };

class Transaction {
public:
    explicit Transaction(Database& db, EndAction end = EndAction::Commit);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void start();  // no-op when already active
    bool isActive() const { return tra_ != nullptr; }
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    EndAction endAction() const { return end_; }
    void setEndAction(EndAction a) { end_ = a; }
    Database& database() const { return db_; }

    // The client handle, starting the transaction when needed.
    Firebird::ITransaction* handle();

private:
    Database& db_;
    EndAction end_;
    Firebird::ITransaction* tra_ = nullptr;
};

}  // namespace kit::db
