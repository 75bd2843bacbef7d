// What identifies a stored O.S. for a write from the editor's copy. The
// editor copies the O.S. into the user's scratch rows at the load, and two
// actions write from that copy: "Gravar" of an alteration (the header boxes,
// the open items updated by key, the open items the copy lacks deleted) and
// "Gerar - P C P" (the plan built from the copy's items), as does "Gravar" of
// a new delivery or installation order (its items copied from the copy's
// rows). Another seat that
// saved the O.S. meanwhile (a quantity changed, an item added or removed)
// would be silently undone, or left out of the plan. So the load keeps the
// stored version, and each write, under the lock it takes on the O.S.,
// refuses when the stored O.S. is no longer what was copied.
//
// Each version covers only what its write reads or writes: the alteration
// the header columns it writes and its open items' written columns (what
// production or delivery record on items, such as conclusions, comments or
// delivered items, never refuses it: a delivered item has its own answer);
// the plan the items' kinds, groups, codes, measures and totals; the copy
// every item's written columns but the delivered measures (another seat's
// delivery has its own answer).
//
//   kit::db::Transaction tr(db);
//   auto h = readOsHeader(tr, codigo);
//   loadOsItems(tr, *h, user);
//   OsVersion kept = keepOsVersion(tr, *h);      // kept by the editor
//   ...
//   refuseAlterationIfChangedSince(tr, kept, codigo);   // in the save, under its lock
#pragma once

#include "operations/serviceorders/OsDocument.h"

#include <QString>

namespace kit::db {
class Transaction;
}

namespace operations::serviceorders {

struct OsVersion {
    QString alteration;  // header boxes and open items as "Gravar" writes them
    QString plan;        // the items as "Gerar - P C P" reads them
    // Every item as a new delivery or installation order copies it, what
    // delivery records on the items aside.
    QString copied;
    // Both, less what quality control writes and the editor reads back
    // (verdict, product code, delivery state).
    QString apartFromInspection;
    bool delivery = false;  // a delivery order: its items carry delivered measures

    bool isEmpty() const { return alteration.isEmpty(); }
};

OsVersion keepOsVersion(kit::db::Transaction& tr, const OsHeader& h);

// Throw kit::db::RowChangedError ("Este registro foi alterado por outro
// usuário. Cancele e consulte novamente.") when the stored O.S. changed since
// `kept` in what the write depends on.
void refuseAlterationIfChangedSince(kit::db::Transaction& tr, const OsVersion& kept, int codigo);
void refusePlanIfChangedSince(kit::db::Transaction& tr, const OsVersion& kept, int codigo);
void refuseCopyIfChangedSince(kit::db::Transaction& tr, const OsVersion& kept, int codigo);

// This seat's quality control wrote verdicts, codes or delivery states on
// the stored items, and the editor reads them back into its rows: the kept
// version takes them in, so they refuse neither write. Only when nothing
// else changed since `kept`: another seat's save still refuses. Call in the
// transaction of the read-back, before it.
void takeInInspection(kit::db::Transaction& tr, OsVersion& kept, int codigo);

}  // namespace operations::serviceorders
