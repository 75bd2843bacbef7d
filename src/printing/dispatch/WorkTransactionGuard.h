// The sales form's work transaction while a print command writes its work
// rows there and leaves them uncommitted for its sheets: when the command
// fails halfway, what it began is rolled back, so no half-built set of work
// rows stays behind; what the form held before the command is left alone.
#pragma once

#include "kit/db/Transaction.h"

namespace printing {

class WorkTransactionGuard {
public:
    explicit WorkTransactionGuard(kit::db::Transaction& tr) : tr_(tr), wasActive_(tr.isActive()) {}
    WorkTransactionGuard(const WorkTransactionGuard&) = delete;
    WorkTransactionGuard& operator=(const WorkTransactionGuard&) = delete;
    ~WorkTransactionGuard()
    {
        if (done_ || wasActive_ || !tr_.isActive())
            return;
        try {
            tr_.rollbackRetaining();
        } catch (...) {
            // a lost connection ends the transaction anyway; the command's
            // own failure is the one the user reads
        }
    }
    // The rows are written: they stay in the open transaction.
    void done() { done_ = true; }

private:
    kit::db::Transaction& tr_;
    bool wasActive_;
    bool done_ = false;
};

}  // namespace printing
