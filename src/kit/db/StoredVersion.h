// A document written from a seat's copy (its work rows, or the rows it read
// at the load) is written over what is stored: a save that deletes and writes
// the items again, or updates them by key and deletes the ones the copy
// lacks, would silently undo what another seat saved in between (a quantity
// changed, an item added). The load keeps what identifies the stored version;
// the save, under the lock it already takes on the document, reads it again
// and refuses when it differs, keeping what was typed.
//
// A version is read by a few statements of the caller's choosing over the
// document's rows: the item count and highest key where a save gives the
// items new keys, the columns the save itself writes where items keep their
// keys (never columns other windows write meanwhile, such as what production
// or delivery record on an item: those must not refuse the save).
//
//   const QStringList parts{"select count(*), max(I_VENDAS) from MOVIMENTO1 where N_VENDAS = :c",
//                           "select OBS, OBRA from MOVIMENTO where CODIGO = :c"};
//   kept = kit::db::storedVersion(tr, parts, {{"c", code}});          // at the load
//   ...
//   kit::db::refuseIfChangedSince(tr, kept, parts, {{"c", code}});    // in the save, after its lock
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kit::db {

class Transaction;

// The version of what `queries` read with `params`: every row and column of
// each, in order (NULL told from an empty text), as one short text.
QString storedVersion(Transaction& tr, const QStringList& queries, const QVariantMap& params);

// Throws RowChangedError (kRowChangedText: "Este registro foi alterado por
// outro usuário. Cancele e consulte novamente.") when the stored version now
// differs from `kept`.
void refuseIfChangedSince(Transaction& tr, const QString& kept, const QStringList& queries, const QVariantMap& params);

}  // namespace kit::db
