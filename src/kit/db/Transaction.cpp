#include "kit/db/Transaction.h"

#include "kit/db/Client.h"

#include <QDebug>

using namespace Firebird;

namespace kit::db {

Transaction::Transaction(Database& db, EndAction end) : db_(db), end_(end) {}

Transaction::~Transaction()
{
    if (!tra_)
        return;
    try {
        if (end_ == EndAction::Commit)
            commit();
        else
            rollback();
    } catch (const DbError& e) {
        // Nobody is left to tell: the owner is gone. Undo what we can.
        qWarning("Transação encerrada com erro: %s", qPrintable(e.message()));
        try {
            rollback();
        } catch (...) {}
    }
}

void Transaction::start()
{
    if (tra_)
        return;
    client::Status st;
    tra_ = client::guarded([&] {
        // Read committed, record version: a reader never waits for a writer.
        // A writer waits for a row another seat holds at most lockTimeout()
        // seconds, then fails with a lock conflict instead of freezing the
        // window.
        IXpbBuilder* tpb = client::util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
        tpb->insertTag(&st, isc_tpb_write);
        if (db_.lockTimeout() > 0) {
            tpb->insertTag(&st, isc_tpb_wait);
            tpb->insertInt(&st, isc_tpb_lock_timeout, db_.lockTimeout());
        } else {
            tpb->insertTag(&st, isc_tpb_nowait);
        }
        ITransaction* t = db_.attachment()->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
        return t;
    });
}

ITransaction* Transaction::handle()
{
    start();
    return tra_;
}

void Transaction::commit()
{
    if (!tra_)
        return;
    client::Status st;
    client::guarded([&] { tra_->commit(&st); });
    tra_ = nullptr;
}

void Transaction::commitRetaining()
{
    if (!tra_)
        return;
    client::Status st;
    client::guarded([&] { tra_->commitRetaining(&st); });
}

void Transaction::rollback()
{
    if (!tra_)
        return;
    client::Status st;
    ITransaction* t = tra_;
    tra_ = nullptr;
    try {
        t->rollback(&st);
    } catch (const FbException& e) {
        t->release();
        client::rethrow(e);
    }
}

void Transaction::rollbackRetaining()
{
    if (!tra_)
        return;
    client::Status st;
    client::guarded([&] { tra_->rollbackRetaining(&st); });
}

}  // namespace kit::db
