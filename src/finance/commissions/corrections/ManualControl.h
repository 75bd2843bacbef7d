// Master users' hand on the earned rows (TIPO "2" rows carry a due date;
// payments and credits have none and are never listed): the rows of a
// period released ("baixadas") as if their instalment were settled, or
// deleted, one or all of the list. Each action is one transaction over
// exactly the rows listed; a row released meanwhile is not released again.
#pragma once

#include "finance/commissions/PayeeAccounts.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QList>
#include <QVariantMap>

namespace kit::db {
class Transaction;
}

namespace finance::commissions {

inline const QString kConfirmaBaixaLancamento = QStringLiteral("Confirma Baixa Deste Lançamento?");
inline const QString kConfirmaBaixaRelacao = QStringLiteral("Confirma Baixa dos Lançamentos Desta Relação?");
inline const QString kConfirmaExclusaoLancamento = QStringLiteral("Confirma a Exclusão Deste Lançamento?");
inline const QString kConfirmaExclusaoRelacao = QStringLiteral("Confirma a Exclusão dos Lançamentos Desta Relação?");

enum class RowState { Open, Released, All };  // "Abertas", "Baixadas", "Todas"

struct ControlFilter {
    Payee payee = Payee::Seller;
    QDate from;
    QDate to;
    RowState state = RowState::Open;
};

// The list: due in the window (both days), an amount above 0, the state;
// ordered by order and due date.
QString controlListSql(const ControlFilter& f);
QVariantMap controlListParams(const ControlFilter& f);

// Release by hand: HIST_PGTO "1", VALOR_PGTO = the row's own amount,
// DATA_PGTO = its due date; rows already released are left as they are.
// Returns the rows released.
int releaseRows(kit::db::Transaction& tr, Payee p, const QList<int>& codes);
// Deletes the rows, released or not.
int deleteRows(kit::db::Transaction& tr, Payee p, const QList<int>& codes);

}  // namespace finance::commissions
