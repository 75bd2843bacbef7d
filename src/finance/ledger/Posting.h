// The one way money moves: a cash-book row (CAIXA) on one account, its
// journal row (LANCRE for a receipt, LANDEB for a payment) and the account's
// running balance, all written in the caller's transaction so that a failure
// anywhere leaves none of them. The caller commits when its whole action is
// written (a settlement also marks the instalment and releases commissions in
// the same transaction).
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>

namespace kit::db {
class Transaction;
}

namespace finance::ledger {

// A refusal of a rule, in the shop's own words ("Não possui Caixa Aberto para
// esta Data"): nothing was written; the form shows the text as a message.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

inline const QString kNoOpenCashDay = QStringLiteral("Não possui Caixa Aberto para esta Data");
// Receipts of order instalments, client advances and registered cheques.
inline const QString kPlconReceipts = QStringLiteral("1010");
// Transfers between accounts: listings leave them out of income and expense.
inline const QString kPlconTransfer = QStringLiteral("0000");

enum class Direction { Receipt, Payment };

// The credit journal's own columns (a receipt of an order instalment: the
// client, the order and its seller; 0 and empty on a manual credit).
struct CreditJournal {
    int codfor = 0;
    QString nomfor;
    std::optional<int> pedido;
    std::optional<int> codven;
    QString vendedor;
};

// The debit journal's own columns (the supplier of a settled payable; 0 on
// manual debits, commission and installer payments).
struct DebitJournal {
    int codfor = 0;
    QString nomfor;
};

enum class Journal { None, Credit, Debit };

struct Posting {
    QString conta;  // CONTAS.CONTA; BANCO (and TITUL/RECUR) are read from it
    QDate date;     // DTLAN, and the day the cash-day guard looks for
    kit::text::Money amount;
    Direction direction = Direction::Receipt;
    QString plcon;
    QString hist;
    QString hist1;
    QString numd;
    QString nCheque;  // N_CHEQUE: the own cheque of a payment
    QString parc;     // PARC: the instalment of a settled payable
    // The receivables, advance and installer postings copy the account's
    // holder and group into the cash-book row; the others leave them empty.
    bool copyHolder = false;
    // A client advance and the reversal of a cleared own post-dated cheque
    // write their cash-book row without moving the balance.
    bool moveBalance = true;
    // Only the journal: the use of a client advance (the money is already in
    // the account) and the titles of a batch of payables, whose one cash-book
    // row for the total is a posting of its own. No cash-book row, no balance.
    bool writeCashBook = true;
    // The guard runs for every posting but the journal of an advance's use,
    // whose money came in (and was guarded) with the advance.
    bool guardCashDay = true;
    Journal journal = Journal::None;
    CreditJournal credit;  // when journal is Credit
    // The credit journal's amount when it differs from the cash book's: a
    // reversal of a receipt is a cash-book debit kept in the credit journal
    // as a negative credit (its DEBIT then stays empty).
    std::optional<kit::text::Money> journalCredit;
    // The journal's history lines when they differ from the cash book's (a
    // cheque's receipt names the drawer in one and the client in the other; a
    // settled payable names the supplier in the journal and the title's own
    // histories in the cash book).
    std::optional<QString> journalHist;
    std::optional<QString> journalHist1;
    // The debit journal's amount when it differs from the cash book's: the
    // reversal of a payment is a cash-book credit kept in the debit journal
    // as a negative debit (its CREDI then stays empty).
    std::optional<kit::text::Money> journalDebit;
    // The journal's RECUR: a settled payable keeps its instalment label
    // (CONTASP.PARC) there.
    std::optional<QString> journalRecur;
    // The journal's cheque column when it differs from the cash book's: an
    // installer payment keeps its document number in the debit journal only
    // (an empty text leaves the journal's column empty).
    std::optional<QString> journalCheque;
    DebitJournal debit;  // when journal is Debit
};

struct PostingKeys {
    int caixa = 0;    // 0 without a cash-book row
    int journal = 0;  // 0 without a journal row
};

// Refuses (Refused with kNoOpenCashDay) a posting dated on a day without an
// open cash day, when the installation works with cash days (CONTROLE1
// position 44). Runs in `tr` and holds the open day's row until `tr` ends,
// so the day cannot be closed on another seat under the posting.
void checkCashDay(kit::db::Transaction& tr, const QDate& date);
// Locks the open cash day of `date` in `tr` (whatever the switch says); false
// when that day is not open.
bool holdOpenCashDay(kit::db::Transaction& tr, const QDate& date);
// Takes the turn of opening a cash day in `tr` until it ends: an opening on
// another seat waits, and then sees the day this one opened.
void holdCashDayOpenings(kit::db::Transaction& tr);
// Whether the installation works with cash days (CONTROLE1 position 44).
bool cashDayInUse(kit::db::Transaction& tr);

// Runs the guard, writes the cash-book row, the journal row and moves the
// account's balance, in `tr`, without committing. An unknown account is
// refused ("Conta não encontrada!") before anything is written.
PostingKeys post(kit::db::Transaction& tr, const Posting& posting);

// A transfer between accounts: `leg` out of `from` and the same into `to`,
// both with the transfer code "0000" and no journal row.
void postTransfer(kit::db::Transaction& tr, Posting leg, const QString& from, const QString& to);

// Adds `delta` to the account's balance inside the database (a null balance
// counting as 0), so two seats posting to one account never overwrite each
// other's change.
void moveBalance(kit::db::Transaction& tr, const QString& conta, const kit::text::Money& delta);

}  // namespace finance::ledger
