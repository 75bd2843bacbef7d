// Received cheques handed over as a means of payment (a payable, a seller's
// commission, a transfer between accounts). A cheque is used only while it
// is still in hand: BX and PRED both empty, read again, locked, in the
// transaction of the payment that uses it. The picks of a window live in
// that window (they are shown under BX, never written as "X"), so no seat
// clears or takes over another seat's picks, and two windows or two seats
// never hand the same cheque over twice: the second payment is refused
// whole, with nothing written.
//
//   ChequePicks picks;                       // the window's
//   picks.toggle(codigo, valor);             // a double click on the list
//   ... in the payment's transaction:
//   useCheques(tr, picks.codes(), {.destino = supplierName});
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace kit::db {
class Transaction;
}

namespace finance::cheques {

// The condition of a cheque in hand, for every list that offers cheques.
inline const QString kChequeInHand = QStringLiteral("BX is null and PRED is null");

// "Cheque nº 000123 já foi utilizado em outro lançamento."
QString chequeAlreadyUsed(const QString& documento);

// The cheques handed over are worth more than the payment pays with them.
inline const QString kChequesMaiorQuePagamento =
    QStringLiteral("O Valor dos Cheques Marcados é Maior do que o Valor desse Pagamento");

// The picks of one window: cheque keys with their values, in the order they
// were picked.
class ChequePicks {
public:
    // Picks the cheque, or drops it when picked already; true when picked now.
    bool toggle(int codigo, const kit::text::Money& valor);
    bool contains(int codigo) const { return values_.contains(codigo); }
    kit::text::Money total() const;
    QList<int> codes() const { return order_; }
    bool isEmpty() const { return order_.isEmpty(); }
    void clear();

private:
    QMap<int, kit::text::Money> values_;
    QList<int> order_;
};

// What a payment writes on the cheques it hands over: BX "1" always, with
// the destination text; PRED "1" too for the older payables window and the
// transfer; the date of the write-off for the transfer. A payment of an
// amount (`paying`) hands over cheques worth no more than it: the supplier
// or the payee would get more than the payment is written for.
struct ChequeUse {
    QString destino;
    bool markPred = false;
    std::optional<QDate> dtbx;
    std::optional<kit::text::Money> paying;
};

// A cheque as it was read, under its lock, before it was handed over.
struct UsedCheque {
    int codigo = 0;
    kit::text::Money valor;
    QString destino;  // what it said before the payment
};

// In the payment's transaction: locks and reads each cheque again and marks
// it used. A cheque no longer in hand (used, written off or transferred
// meanwhile, or deleted) refuses the whole payment (ledger::Refused with
// chequeAlreadyUsed), and so do cheques worth more than the amount paid, or
// an amount of 0 or less, when the payment gives one (kChequesMaiorQuePagamento):
// the values are those read under the locks, not those the window showed.
// The caller's transaction then rolls everything back.
std::vector<UsedCheque> useCheques(kit::db::Transaction& tr, const QList<int>& codes, const ChequeUse& use);

}  // namespace finance::cheques
