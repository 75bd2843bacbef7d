// One unit of work of a form or an action on a Database.
//
// Reads run in short read-only read-committed transactions, each ended when
// its statement has read what it reads: the server counts them committed
// from their start, so a list left on the screen all day holds back nothing.
// The first statement that writes begins the read-write part: from then on
// until commit() or rollback() every statement of this object runs in that
// one read-write transaction, reads included, so they see what it wrote.
// Nothing is held between the end of a save and the next one; a form's write
// part begins with the first row it posts and ends with its save or cancel.
//
// The read-write part is read committed, record version, and waits for a row
// another seat holds at most Database::lockTimeout() seconds, then fails with
// DbError::isLockConflict(). Several Transactions may run on one Database.
//
// What is still open when the owner lets the object go is ended by its end
// action (many forms rely on "what is still open is committed when the form
// is released"), but only on a normal release: let go while an exception
// unwinds, it rolls back, so an action that failed half way leaves nothing
// half written.
//
// A commit the database refuses after the rows were posted (a lost
// connection, a rule checked at the commit) leaves the data sets that posted
// or deleted them holding rows that are not stored. When that work is then
// rolled back, each of them reads its rows again: the window shows what is
// stored, and the next save finds the typed values changed again and writes
// them, instead of comparing them with a copy that was never stored.
#pragma once

#include "kit/db/Database.h"

#include <QPointer>
#include <cstdint>
#include <vector>

namespace Firebird {
class ITransaction;
}

namespace kit::db {

class DataSet;
class Statement;

enum class EndAction { Commit, Rollback };

class Transaction {
public:
    explicit Transaction(Database& db, EndAction end = EndAction::Commit);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Begins the read-write part now (no-op when it is open). Rarely needed:
    // the first statement that writes begins it.
    void start();
    // The read-write part is open: something was written (or start() was
    // called) and is not yet committed or rolled back.
    bool isActive() const { return rw_ != nullptr; }
    // End the read-write part. Queries that read in a read-only part go on.
    void commit();
    void rollback();
    // The same, for callers that keep reading afterwards: the data sets stay
    // open (they hold their rows). Only while a query still reads rows in the
    // read-write part does it stay open (the server's retaining commit), so
    // that query can go on.
    void commitRetaining();
    void rollbackRetaining();
    // The commit of a hook that keeps each row at once (a data set's
    // afterPost or afterDelete): refused, the work is rolled back (the data
    // sets that wrote read what is stored) and the failure goes on to the
    // command, which stops there. A plain commit() would leave the refused
    // row in the part still open, for the next commit to store.
    void commitOrUndo(bool retaining = true);

    // Keeps one read-only part for the reads made while it lives, when a
    // piece of work reads several tables in a row (a layout's work rows):
    // one short transaction for all of them instead of one per statement.
    class ReadTogether {
    public:
        explicit ReadTogether(Transaction& tr) : tr_(tr), handle_(tr.beginRead()) {}
        ~ReadTogether() { tr_.endRead(handle_); }
        ReadTogether(const ReadTogether&) = delete;
        ReadTogether& operator=(const ReadTogether&) = delete;

    private:
        Transaction& tr_;
        Firebird::ITransaction* handle_;
    };

    EndAction endAction() const { return end_; }
    void setEndAction(EndAction a) { end_ = a; }
    Database& database() const { return db_; }

private:
    friend class Statement;
    friend class Database;
    friend class DataSet;

    // A data set posted or deleted a row in the read-write part now open.
    void wroteThrough(DataSet* ds);
    // After the rollback of a part whose commit was refused: the data sets
    // that wrote in it read their rows again.
    void readWrittenAgain(std::vector<QPointer<DataSet>> writers) noexcept;

    // The handle a statement that only reads runs in: the read-write part
    // when open, else a read-only part (started when needed). Each use is
    // given back with endRead(), which ends the read-only part after its last
    // user.
    Firebird::ITransaction* beginRead();
    void endRead(Firebird::ITransaction* t) noexcept;
    // The read-write part's handle, beginning it when needed.
    Firebird::ITransaction* writeHandle();
    // Bookkeeping of cursors left open in the read-write part (see
    // commitRetaining). Returns a token for cursorClosed.
    std::uint64_t cursorOpened(Firebird::ITransaction* t) noexcept;
    void cursorClosed(std::uint64_t token) noexcept;

    void endReadPart() noexcept;
    void dropWritePart() noexcept;

    Database& db_;
    EndAction end_;
    int uncaught_;  // exceptions in flight when the owner made it
    Firebird::ITransaction* rw_ = nullptr;
    Firebird::ITransaction* ro_ = nullptr;
    int readers_ = 0;               // statements using ro_
    bool wrote_ = false;            // a statement ran in the read-write part
    std::uint64_t generation_ = 0;  // counts read-write parts begun
    int writeCursors_ = 0;          // cursors open in rw_
    // Statements prepared on this object and still alive (a data set still
    // reading its rows, a query left open): let go before the object, they
    // are told when it goes and touch it no more.
    std::vector<Statement*> statements_;
    // The data sets that posted or deleted rows in the open read-write part,
    // and whether its commit was refused.
    std::vector<QPointer<DataSet>> writers_;
    bool commitRefused_ = false;
};

}  // namespace kit::db
