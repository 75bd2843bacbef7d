// The account of one payee of the commission tables over a period: the
// balance carried in, every movement with a running balance and, when the
// shop works by release date, the amounts still to come. Sellers' rows are
// in COMISSOES, architects' RT in COMIARQ; a row of TIPO "0" is a payment
// (a debit), any other kind (earned, credit, even an empty kind) a credit.
// Also the "Relação de RT a pagar": every architect's balance at a date.
// Everything is read in one go and worked out in memory: nothing is written.
#pragma once

#include "finance/commissions/PayeeAccounts.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace finance::commissions::statements {

using kit::text::Money;

using commissions::Payee;

inline const QString kVendedorNaoLocalizado = QStringLiteral("Vendedor Não Localizado...");
inline const QString kArquitetoNaoLocalizado = QStringLiteral("Arquiteto Não Localizado...");

struct PayeeInfo {
    QString code;  // as CODVEN holds it
    QString name;
    QString cpf, email, banco, agencia, conta;  // architects
};

// A seller among all employees, an architect among the active ones; none
// when the code is no whole number or nobody has it.
std::optional<PayeeInfo> findPayee(kit::db::Transaction& tr, Payee payee, const QString& typed);

// PARAM.CM_VENDEDOR / CM_ARQUITETO = "1": the statement goes by release and
// payment date (DATA_PGTO) and shows the two future sections; otherwise by
// order and entry date (DATA) without them.
bool byReleaseDate(kit::db::Transaction& tr, Payee payee);

struct StatementLine {
    QDate date;
    QVariant pedido;  // C_VENDA (null on payments and credits)
    QString cliente;  // NOMCLI
    Money amount;
    bool debit = false;  // TIPO "0"
    Money balance;       // running balance (or the section's running sum)
    QVariant indice;     // the order's IND_COMARQ (architects)
};

struct Statement {
    Payee payee = Payee::Seller;
    bool byRelease = false;
    QDate from, to;
    Money opening;  // architects: rounded to the cent
    QVector<StatementLine> lines;
    Money available;  // "Saldo Disponível": the balance after the period
    Money debitTotal;
    QVector<StatementLine> awaiting;       // "Lançamentos Futuros, Vinculados ao Recebimento"
    QVector<StatementLine> releasedAfter;  // "Lançamentos Futuros, Não Liberados"
    Money awaitingSum, releasedSum;
    Money total() const { return available + awaitingSum + releasedSum; }  // "Saldo Total"
};

Statement buildStatement(kit::db::Transaction& tr, Payee payee, const QString& code, const QDate& from,
                         const QDate& to);

// "Relação de RT a pagar".
enum class RtFilter { Todos, Positivos, Negativos };

struct RtBalance {
    QString code;  // CODVEN
    QString name;  // VENDEDOR of the RT rows
    QString email, cpf, banco, agencia, conta;
    Money balance;
};

// Every architect with RT rows up to `to` (from 01/01/1900; rows of amount 0
// left out), earned and credits less payments (rows of other kinds left
// out), filtered and ordered by name. An architect no longer active keeps
// the line with empty contact and bank columns.
QVector<RtBalance> rtPayable(kit::db::Transaction& tr, const QDate& to, RtFilter filter, bool byRelease);

}  // namespace finance::commissions::statements
