// The chart-code adjustment of the payables ("Ajuste de Contas a Pagar com
// Plano de Contas"): the payables and cash-book rows of one expense code
// move to another, and the cash-book rows whose expense code is no longer in
// the expense chart are found. A re-coding writes every row of the old code
// in one transaction, so an interrupted one leaves them all as they were.
#pragma once

#include "finance/ledger/OneAction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace finance::maintenance {

// The payables list when the form opens, while the old code is being
// typed, and once an old code (:c) has been chosen; the cash-book rows of
// that code.
inline const QString kPayablesAtOpeningSql = QStringLiteral("Select * from CONTASP");
inline const QString kAllPayablesSql = QStringLiteral("Select * from CONTASP Order By Pred, Codigo");
inline const QString kPayablesOfCodeSql =
    QStringLiteral("Select * from CONTASP where PLCON = :c Order By Pred, Codigo");

inline const QString kCodigoInexistente = QStringLiteral("Codigo inexistente");
inline const QString kInformeContaAntiga = QStringLiteral("Informe a conta da despesa a ser substituída.");

// The description of an expense code; nothing when the expense chart lacks it.
std::optional<QString> expenseDescription(kit::db::Transaction& tr, const QString& plcon);

// "PLCON = 5120 - ALUGUEL" for every cash-book row of the code, by key.
QStringList cashBookLinesOf(kit::db::Transaction& tr, const QString& plcon);

enum class RecodeScope {
    AllOfCode,        // "Todas as Contas": every payable and cash-book row of the old code
    SelectedPayable,  // "Somente a Selecionada": one payable, no cash-book row
};

struct Recode {
    QString oldCode;
    QString newCode;
    RecodeScope scope = RecodeScope::AllOfCode;
    int payable = 0;  // CODIGO of the payable for SelectedPayable
};

// Why the re-coding cannot run: no old code chosen, or a new code the
// expense chart lacks ("Codigo inexistente"). An old code missing from the
// chart can still be re-coded: that is how orphaned rows are mended.
std::optional<QString> recodeRefusal(kit::db::Transaction& tr, const Recode& r);

struct RecodeEnd {
    ledger::ActionEnd end = ledger::ActionEnd::Failed;
    QStringList cashBookLines;  // "PLCON ATUAL: 5130 - ALUGUEL", one per cash-book row re-coded
};

// Re-codes in one transaction; refusals and failures are shown through the
// kit's prompts and leave every row as it was.
RecodeEnd recode(kit::db::Database& db, const Recode& r);

// "Localizar Inconsistência no Plano de Contas": a "PLCON = … - …" line for
// every cash-book row with an expense code (above "5000" as text) that the
// expense chart lacks, by code. `progress` gets the rows examined and their
// number as the reading goes.
using Progress = std::function<void(int done, int total)>;
QStringList inconsistentCashBook(kit::db::Transaction& tr, const Progress& progress = {});

}  // namespace finance::maintenance
