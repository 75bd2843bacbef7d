// How a payable's payment moved the money, kept on the rows it wrote, so
// that a reversal in either settlement window undoes exactly that payment.
//
// The two windows pay differently: the older ones ("Baixa de Contas a
// Pagar") always lower the account's balance, with or without an own cheque
// number; the newer dialog leaves the balance alone when an own cheque pays
// (the cheque goes through PRED or straight through the cash book) and may
// issue that cheque itself. A cheque number alone does not tell them apart,
// so each payment marks its cash-book and journal rows (column PC): "S" when
// it lowered the balance, "N" when an own cheque left it as it was; the own
// cheque the newer dialog issues for the payment carries "P" in PRED.PRED,
// while a cheque issued apart ("Cheque Pré:") carries none, and it names
// its title (PRED.CODCONTASP), so that its reversal finds it by title and
// value, never another title's cheque to the same supplier that day.
//
// A reversal that gives back all that is left of a marked payment marks its
// rows "E", so that a later payment on the same day and account is never
// read as that one. Rows from before the marks carry none: their reversals
// keep the rules each window always had. Rows given back before the "E"
// still read "S" or "N": where an own cheque of a payment lies beside them,
// or two such cheques of the reversal's value, the rows cannot tell which
// payment is reversed, and the reversal is refused with nothing written.
#pragma once

#include "finance/ledger/Posting.h"
#include "finance/payables/Title.h"

#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::payables {

inline const QString kBalanceMoved = QStringLiteral("S");
inline const QString kBalanceKept = QStringLiteral("N");
inline const QString kPaymentCheque = QStringLiteral("P");
inline const QString kPaymentReversed = QStringLiteral("E");

inline const QString kChequeCompensado = QStringLiteral("Cheque já compensado: estorne a baixa do cheque antes.");
inline const QString kEstornoCheque =
    QStringLiteral("O estorno de pagamento com cheque próprio deve ser do valor do cheque.");
inline const QString kPagamentoIncerto = QStringLiteral(
    "Não é possível saber qual pagamento desse título estornar: confira o caixa e os cheques "
    "emitidos. Nada foi gravado.");

// The reversal of a payment whose own cheque, taken away now, had its
// clearing undone: the undo credited the cash book with the cheque's value
// against the payment's own debit there. A payment that wrote none (own
// cheques followed only in PRED) leaves that credit standing against
// nothing: it is taken back with a debit of the cheque's value on its
// account, the balance untouched as the undo left it. `reversal` gives the
// date and histories.
void takeBackUndoneClearing(kit::db::Transaction& tr, ledger::Posting reversal, const QString& conta,
                            const Money& valor, const QString& documento);

// Marks the rows a payment posted (either may be 0: not written).
void markPayment(kit::db::Transaction& tr, const ledger::PostingKeys& keys, bool balanceMoved);

// Undoes the marked payment of the title being reversed by `reversal`: the
// posting the reversal writes when it gives everything back (cash-book
// credit, negative journal debit, balance raised), already filled with the
// account, date, amount, histories and supplier. A payment that lowered the
// balance gets all three; one paid by an own cheque gets back only the rows
// it wrote, its balance untouched, and its own issued cheque taken away
// (refused when already cleared or of another amount). False, with nothing
// written, when the payment carries no mark and issued no cheque.
bool undoMarkedPayment(kit::db::Transaction& tr, const Title& t, ledger::Posting reversal);

}  // namespace finance::payables
