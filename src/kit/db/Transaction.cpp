#include "kit/db/Transaction.h"

#include "kit/db/Client.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Statement.h"

#include <QDebug>
#include <exception>
#include <functional>
#include <utility>

using namespace Firebird;

namespace kit::db {

namespace {

ITransaction* startTransaction(Database& db, bool readOnly)
{
    client::Status st;
    return client::guarded([&] {
        client::Ref<IXpbBuilder> tpb(client::util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0));
        // Read committed, record version: a reader never waits for a writer.
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
        if (readOnly) {
            // Read-only read committed: the server counts it committed from
            // its start, so it holds back no garbage collection.
            tpb->insertTag(&st, isc_tpb_read);
            tpb->insertTag(&st, isc_tpb_nowait);
        } else {
            // A writer waits for a row another seat holds at most
            // lockTimeout() seconds, then fails with a lock conflict instead
            // of freezing the window.
            tpb->insertTag(&st, isc_tpb_write);
            if (db.lockTimeout() > 0) {
                tpb->insertTag(&st, isc_tpb_wait);
                tpb->insertInt(&st, isc_tpb_lock_timeout, db.lockTimeout());
            } else {
                tpb->insertTag(&st, isc_tpb_nowait);
            }
        }
        return db.attachment()->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
    });
}

}  // namespace

Transaction::Transaction(Database& db, EndAction end) : db_(db), end_(end), uncaught_(std::uncaught_exceptions()) {}

Transaction::~Transaction()
{
    // Let go by an exception unwinding: the action failed, nothing of it is
    // kept, whatever the end action says.
    const bool unwinding = std::uncaught_exceptions() > uncaught_;
    // The owner goes with its data sets: none is read again.
    writers_.clear();
    commitRefused_ = false;
    for (Statement* s : std::exchange(statements_, {}))
        s->transactionGone();
    if (rw_) {
        try {
            if (end_ == EndAction::Commit && !unwinding)
                commit();
            else
                rollback();
        } catch (const DbError& e) {
            // Nobody is left to tell: the owner is gone. Undo what we can.
            qWarning("Transação encerrada com erro: %s", qPrintable(e.message()));
            dropWritePart();
        } catch (...) {
            dropWritePart();
        }
    }
    readers_ = 0;
    endReadPart();
}

void Transaction::start()
{
    writeHandle();
}

ITransaction* Transaction::writeHandle()
{
    if (!rw_) {
        rw_ = startTransaction(db_, false);
        ++generation_;
        writeCursors_ = 0;
        wrote_ = false;
        writers_.clear();
        commitRefused_ = false;
    }
    return rw_;
}

ITransaction* Transaction::beginRead()
{
    if (rw_)
        return rw_;
    if (!ro_)
        ro_ = startTransaction(db_, true);
    ++readers_;
    return ro_;
}

void Transaction::endRead(ITransaction* t) noexcept
{
    if (!t || t != ro_ || readers_ == 0)
        return;
    if (--readers_ == 0)
        endReadPart();
}

void Transaction::endReadPart() noexcept
{
    if (!ro_ || readers_ > 0)
        return;
    ITransaction* t = ro_;
    ro_ = nullptr;
    client::Status st;
    try {
        t->commit(&st);
    } catch (const FbException&) {
        t->release();
    }
}

std::uint64_t Transaction::cursorOpened(ITransaction* t) noexcept
{
    if (!t || t != rw_)
        return 0;
    ++writeCursors_;
    return generation_;
}

void Transaction::cursorClosed(std::uint64_t token) noexcept
{
    if (token != 0 && rw_ && token == generation_ && writeCursors_ > 0)
        --writeCursors_;
}

void Transaction::wroteThrough(DataSet* ds)
{
    if (!rw_ || !ds)
        return;
    for (const QPointer<DataSet>& w : writers_)
        if (w == ds)
            return;
    writers_.emplace_back(ds);
}

void Transaction::readWrittenAgain(std::vector<QPointer<DataSet>> writers) noexcept
{
    // A set closed meanwhile is the window's own to open. One in editing
    // holds rows it posted earlier in the part, rolled back too: its edit is
    // set aside, its rows read again, and the edit put back as typed over
    // the row as now stored.
    const auto step = [](const std::function<void()>& fn) noexcept {
        try {
            fn();
        } catch (const DbError& e) {
            // the connection is gone: the failure was told already
            qWarning("Releitura após gravação recusada: %s", qPrintable(e.message()));
        } catch (const std::exception& e) {
            qWarning("Releitura após gravação recusada: %s", e.what());
        }
    };
    std::vector<std::pair<QPointer<DataSet>, DataSet::TypedEdit>> typing;
    for (const QPointer<DataSet>& ds : writers) {
        if (ds && ds->isActive() && ds->isEditing()) {
            typing.emplace_back(ds, ds->typedEdit());
            step([&] { ds->cancel(); });
        }
    }
    for (const QPointer<DataSet>& ds : writers)
        if (ds && ds->isActive() && !ds->isEditing())
            step([&] { ds->readAgainAfterRefusedCommit(); });
    for (auto& [ds, typed] : typing)
        if (ds)
            step([&] { ds->reopenEdit(typed); });
}

void Transaction::commit()
{
    if (!rw_)
        return;
    client::Status st;
    try {
        client::guarded([&] { rw_->commit(&st); });
    } catch (...) {
        commitRefused_ = true;
        throw;
    }
    rw_ = nullptr;
    writeCursors_ = 0;
    writers_.clear();
    commitRefused_ = false;
}

void Transaction::commitRetaining()
{
    if (!rw_)
        return;
    if (writeCursors_ == 0) {
        commit();
        return;
    }
    client::Status st;
    try {
        client::guarded([&] { rw_->commitRetaining(&st); });
    } catch (...) {
        commitRefused_ = true;
        throw;
    }
    writers_.clear();
    commitRefused_ = false;
}

void Transaction::commitOrUndo(bool retaining)
{
    try {
        if (retaining)
            commitRetaining();
        else
            commit();
    } catch (...) {
        try {
            if (retaining)
                rollbackRetaining();
            else
                rollback();
        } catch (const DbError&) {
            // the connection is gone: nothing is left to undo
        }
        throw;
    }
}

void Transaction::rollback()
{
    if (!rw_)
        return;
    client::Status st;
    ITransaction* t = rw_;
    rw_ = nullptr;
    writeCursors_ = 0;
    auto writers = std::exchange(writers_, {});
    const bool refused = std::exchange(commitRefused_, false);
    try {
        t->rollback(&st);
    } catch (const FbException& e) {
        t->release();
        client::rethrow(e);
    }
    if (refused)
        readWrittenAgain(std::move(writers));
}

void Transaction::rollbackRetaining()
{
    if (!rw_)
        return;
    if (writeCursors_ == 0) {
        rollback();
        return;
    }
    client::Status st;
    client::guarded([&] { rw_->rollbackRetaining(&st); });
    auto writers = std::exchange(writers_, {});
    if (std::exchange(commitRefused_, false))
        readWrittenAgain(std::move(writers));
}

void Transaction::dropWritePart() noexcept
{
    if (!rw_)
        return;
    ITransaction* t = rw_;
    rw_ = nullptr;
    writeCursors_ = 0;
    writers_.clear();
    commitRefused_ = false;
    client::Status st;
    try {
        t->rollback(&st);
    } catch (const FbException&) {
        t->release();
    }
}

}  // namespace kit::db
