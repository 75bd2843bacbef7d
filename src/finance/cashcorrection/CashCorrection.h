// "Alterar Lançamentos do Caixa": a master corrects a cash-book posting of a
// period (account, date, chart code, the two histories; never the amount),
// together with the journal row it was posted with (LANDEB for an expense,
// LANCRE for a receipt). Each correction first keeps the posting as it was
// in MOD_CAIXA. Leaving works every account's balance out again from the
// cash book.
//
// One correction is one transaction (the copy, the posting, its journal
// row and, for a posting moved to another account, both accounts' SALDO),
// written only over the rows as the window read them.
#pragma once

#include "finance/ledger/OneAction.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace kit::db {
class Database;
class DataSet;
}  // namespace kit::db

namespace finance::cashcorrection {

inline const QString kSemLancamentos = QStringLiteral("Não possui lançamentos para este período");
inline const QString kConfirmaAlterar = QStringLiteral("Confirma Alterar este Lançamento?)");
inline const QString kErroGravacao = QStringLiteral("Houve erro na Gravação!");
inline const QString kReceita = QStringLiteral("1010");

// The postings of the period (:d1, :d2), transfers ("0000") left out.
QString periodSql();

// Which journal a posting was written to: an expense code above "5000" in
// the debits, a code below it in the credits; "5000" itself in neither
// (codes compared as text).
enum class Journal { None, Debit, Credit };
Journal journalOf(const QString& plcon);

// A cash-book posting as the window read it.
struct CashRow {
    int codigo = 0;
    QVariant banco, conta, dtlan, plcon, hist, hist1, debit, credi;
    QString plconText() const { return plcon.toString(); }
};
CashRow cashRow(const kit::db::DataSet& caixa);

// The journal rows of the posting's account, amount and history (:c, :v,
// :h), and with `ownDateAndCode` its date and code too (:d, :p), oldest
// first; empty for Journal::None.
QString journalSql(Journal j, bool ownDateAndCode);
QVariantMap journalParams(const CashRow& r, Journal j, bool ownDateAndCode);
// The chart code the plan list shows: an expense posting's own code (a
// reversal's credit included); for any other posting the code "Gravar"
// keeps (its own, "1010" when it carries none).
QString planShown(const CashRow& r);
// Whether the plan list chooses the posting's code: only an expense's.
bool planChosen(const CashRow& r);

struct Correction {
    QString banco, conta;  // the chosen account's
    QDate dtlan;
    QString plan;  // the chosen expense code (the posting's own when none)
    QString hist, hist1;
};
// "DATA" as typed, converted before anything is written; nullopt with the
// refusal in `refusal`.
std::optional<QDate> typedDate(const QString& text, QString& refusal);

struct Who {
    int code = 0;
    QString name;
    QDate today;
};

// "Gravar" after "Confirma Alterar este Lançamento?)": the MOD_CAIXA copy,
// the posting and the journal row found at loading (`journal`, its CODIGO),
// both under one code (an expense the chosen one; any other
// posting its own, "1010" when it has none), and, when the account changes, the
// posting's CREDI - DEBIT taken from the old account's SALDO to the new one's.
ledger::ActionEnd correct(kit::db::Database& db, const CashRow& asRead, Journal j, std::optional<int> journal,
                          const Correction& c, const Who& who);

// "Sair": every account's SALDO = its credits less its debits in the cash
// book, in one transaction. False (told "Houve erro na Gravação!") when it
// could not be written.
bool recomputeBalancesOnLeaving(kit::db::Database& db);

}  // namespace finance::cashcorrection
