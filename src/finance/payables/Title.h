// One payable title (CONTASP, one row per instalment) as the settlement and
// the entry work on it. An action reads the title again in its own
// transaction, locked, and writes it only as the window read it: a title
// another seat paid, reversed or changed in the meantime is refused
// ("PARCELA BAIXADA" or the kit's row-changed message), never paid twice.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::payables {

using kit::text::Money;

inline const QString kParcelaBaixada = QStringLiteral("PARCELA BAIXADA");

// How a payables action ended: written and committed; answered "Não";
// refused by a rule (its message shown); failed and rolled back.
enum class Outcome { Done, NotConfirmed, Refused, Failed };

struct Title {
    int codigo = 0;
    QString conta;
    QString codfor;
    QString nomfor;
    QString titul;
    QString recur;
    Money debit;
    Money credi;
    QDate dtlan;
    QDate dtpag;
    QString hist;
    QString hist1;
    QString plcon;
    QString numd;
    QDate pred;  // due date
    QString pc;
    QString parc;

    bool paid() const { return pc == QLatin1String("1"); }
    Money open() const { return debit - credi; }
};

// What a window holds of a title when the user acts on it: a settlement
// writes the title only while it still stands so.
struct TitleAsRead {
    int codigo = 0;
    Money debit;
    Money credi;
    QString pc;
};

TitleAsRead asRead(const Title& t);
// The current row of a window's title list.
TitleAsRead asRead(const kit::db::DataSet& list);
Title titleOf(const kit::db::DataSet& list);

// Reads the title in `tr`; with `lock`, holds it until `tr` ends. Nothing
// when the title is gone.
std::optional<Title> readTitle(kit::db::Transaction& tr, int codigo, bool lock);

// Locks and reads the title, and refuses it unless it still stands as the
// window read it: gone, or its amounts or mark changed, the kit's
// row-changed refusal. A payment (`refusePaid`) refuses a paid title with
// "PARCELA BAIXADA" first.
Title lockAsRead(kit::db::Transaction& tr, const TitleAsRead& seen, bool refusePaid = true);

// Whether the title as stored now still stands as the window read it: its
// amounts and its mark.
bool standsAsRead(const Title& now, const TitleAsRead& seen);
// The titles of `seen` another seat paid, changed or deleted since the
// window read them, as `tr` reads them now (no lock): a refusal over such a
// title calls for the list read again, any other leaves the window as typed.
QList<int> changedSinceRead(kit::db::Transaction& tr, const QList<TitleAsRead>& seen);

// The supplier code as the debit journal keeps it (an integer); a code that
// is no number fails the action (rolled back, "Houve erro na gravação!").
int supplierNumber(const Title& t);

}  // namespace finance::payables
