// The sales form's work transaction while a print command writes its work
// rows there for sheets that read them in that transaction: the rows stand
// uncommitted while the sheets show, and the command commits them when it
// ends, so the form holds no read-write transaction while the seller works
// on. A command that fails halfway rolls back what it began, so no half-built
// set of work rows stays behind.
#pragma once

#include "kit/db/Transaction.h"

namespace printing {

class WorkTransactionGuard {
public:
    explicit WorkTransactionGuard(kit::db::Transaction& tr) : tr_(tr) {}
    WorkTransactionGuard(const WorkTransactionGuard&) = delete;
    WorkTransactionGuard& operator=(const WorkTransactionGuard&) = delete;
    ~WorkTransactionGuard()
    {
        if (done_ || !tr_.isActive())
            return;
        try {
            tr_.rollbackRetaining();
        } catch (...) {
            // a lost connection ends the transaction anyway; the command's
            // own failure is the one the user reads
        }
    }
    // The command is over: its rows are committed.
    void commit()
    {
        if (tr_.isActive())
            tr_.commitRetaining();
        done_ = true;
    }

private:
    kit::db::Transaction& tr_;
    bool done_ = false;
};

}  // namespace printing
