// The special-client mark of the instalments of a period, refreshed from the
// client register before the receivables report selects by kind of client.
#pragma once

#include "reports/receivables/ReceivablesOptions.h"

namespace kit::db {
class Transaction;
}

namespace reports::receivables {

// Sets CONTASR.T_ESP of every instalment whose period column lies in the
// period to what the register says of its client now: "X" for a special
// client, null for any other (a client turned standard loses the mark).
// One statement; only rows whose mark changes are written. Returns them.
int refreshSpecialMarks(kit::db::Transaction& tr, const ReceivablesOptions& o);

}  // namespace reports::receivables
