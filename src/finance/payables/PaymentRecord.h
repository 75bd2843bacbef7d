// Each payment of a payable, kept while it stands (BAIXAPAGAR): what it paid,
// whether it lowered the account's balance or an own cheque left it, the
// cash-book and journal rows and the own cheque it wrote, and the received
// cheques it handed over with the destination they had before
// (BAIXAPAGARCHEQUE). A reversal gives back exactly these payments, in
// whichever window either was made: the payment whose own cheque has the
// reversal's value, else the newest ones first.
//
// A payment given back whole leaves no record: its rows are marked given
// back ("E"), its own cheque taken away and its received cheques are in
// hand again. A reversal that would leave a payment holding received cheques
// worth more than what stays paid of it is refused, and so is one that would
// give back an own cheque together with another payment (the cash book
// cannot tell which part moved the balance), or reach past the recorded
// payments into those made before the record.
//
// Payments made before the record keep the older reading (PaymentTrace.h).
#pragma once

#include "finance/cheques/ChequePicks.h"
#include "finance/ledger/Posting.h"
#include "finance/payables/Title.h"

#include <vector>

namespace kit::db {
class Transaction;
}

namespace finance::payables {

inline const QString kChequesDoPagamento = QStringLiteral(
    "Esse pagamento entregou cheques de terceiros de valor maior do que ficaria pago: estorne o pagamento "
    "inteiro para os cheques voltarem. Nada foi gravado.");

struct PaymentMade {
    int titulo = 0;
    Money valor;
    bool balanceMoved = true;
    QString conta;
    QDate data;
    // Its own cash-book and journal rows (a batch's one cash-book row for
    // every title is no title's own).
    ledger::PostingKeys rows;
    int pred = 0;  // the own cheque it issued
    // The title's document before this payment wrote the cheque number over
    // it (a batch of the older window); null when it left the document.
    QVariant numdBefore;
};

// Records the payment in the caller's transaction with the received cheques
// it handed over; its key.
int recordPayment(kit::db::Transaction& tr, const PaymentMade& p, const std::vector<cheques::UsedCheque>& handed = {});

// Gives back `reversal.amount` of the recorded payments of `t` (the title as
// it stood before the reversal, locked by the caller, who has written its
// new CREDI): the posting the reversal writes when everything it gives back
// had lowered the balance (cash-book credit, negative journal debit, balance
// raised), filled with the account, date, amount, histories and supplier.
// While part stays paid, the title takes the date and account of the newest
// payment standing. `toOwnAccounts` (the older window, which gives a
// reversal back to the account that paid): each payment reached takes its
// part back to the account it came from, whatever `reversal.conta` names.
// False, with nothing written, when the title has no recorded payment
// standing; a refusal throws ledger::Refused.
bool undoRecordedPayments(kit::db::Transaction& tr, const Title& t, ledger::Posting reversal,
                          bool toOwnAccounts = false);

// The account the newest recorded payment of title `titulo` still standing
// stands on now: its own cash-book row's, which a master may have moved to
// another account with its money, the one recorded where it has none.
// Empty when the title has no recorded payment standing.
QString standingAccount(kit::db::Transaction& tr, int titulo);

// The account a reversal of title `titulo` proposes, in every window that
// reverses a payable: where its newest recorded payment still standing
// stands now (standingAccount), else `recorded`, the account the title
// names (a payment made before the record).
QString reversalAccount(kit::db::Transaction& tr, int titulo, const QString& recorded);

}  // namespace finance::payables
