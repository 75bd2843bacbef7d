// Brings a saved budget or order back into a user's scratch copy: the items
// (MOVIMENTO1 → X_MOVITEMP), the room texts (HIST_AMBIENTE →
// X_HIST_AMBIENTE) and, for the sales form, the payment plan rebuilt from the
// order's receivables (CONTASR → X_PARCETEMP). No widgets: the sales form's
// "C&onsultar" and the consultation window call it, tests drive it.
//
//   DocumentLoader loader(form.Transtemp, form.user());
//   if (loader.load(1520)) { ... }  // the user's scratch rows hold document 1520
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kit::db {
class Transaction;
}

namespace sales {

// The payment plan as the receivables gave it back.
struct LoadedPlan {
    kit::text::Money downPayment;  // SEQU 0 ("Entrada:")
    int instalments = 0;           // rows written to X_PARCETEMP
    QDate firstDue;                // the first instalment's due date (invalid: none)
};

// An instalment's number as the plan keeps it: two digits at least ("01" …
// "09", "10" …), wider when the plan is, so the rows read back in order.
QString instalmentNumber(int sequ, int width = 2);

// Writes the user's instalments from the receivables of `codigo` in `tr`,
// which it leaves open (the save's own transaction commits them with the
// rest). The payment form is written by its name.
LoadedPlan writePlanFromReceivables(kit::db::Transaction& tr, int user, int codigo);

// What identifies the stored version of a document (":codigo"): its items'
// count and last key (every save writes them under new keys) and the
// remarks, job site and date that the consultation changes on the stored
// header.
const QStringList& storedDocumentParts();
// The stored document `codigo` as one text (kit::db::storedVersion over
// those parts). Read at a load and again, under the header's lock, by what
// writes the document from the seat's copy (the save of an alteration, the
// production order), it differs whenever another seat saved the document,
// or changed those, in between.
QString storedDocumentVersion(kit::db::Transaction& tr, int codigo);
// Throws RowChangedError ("Este registro foi alterado por outro
// usuário...") when document `codigo` is no longer the version `kept`.
void refuseIfDocumentChangedSince(kit::db::Transaction& tr, int codigo, const QString& kept);

class DocumentLoader {
public:
    DocumentLoader(kit::db::Transaction& tr, int user) : tr_(tr), user_(user) {}

    // Replaces the user's scratch items, room texts and instalments with the
    // stored document `codigo`, in one transaction that it commits. false
    // (nothing changed) when there is no such document.
    bool load(int codigo);
    // The version of the document that load() copied, read in its
    // transaction (see storedDocumentVersion).
    const QString& version() const { return version_; }
    // The architect its header named then (MOVIMENTO.ARQUITETO).
    const QString& architect() const { return architect_; }

    // Rebuilds the user's instalments from the receivables of `codigo`
    // (every one but the cash order's SEQU 99) and commits. The payment form
    // is written by its name.
    LoadedPlan rebuildPlan(int codigo);

private:
    kit::db::Transaction& tr_;
    int user_;
    QString version_;
    QString architect_;
};

}  // namespace sales
