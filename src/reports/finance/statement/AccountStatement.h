// "Extratos de Contas Correntes": the cash-book movements of one account or
// of every account ("Caixa Geral") over a period, with the opening balance,
// the running balance, the open own post-dated cheques, the account lines
// and the summary of receivables, payables and sales. Everything is read in
// one short read and kept in memory: the statement writes no rows.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db
namespace kit::xport {
struct Table;
}

namespace reports::statement {

using kit::text::Money;

// The figures every run works out first (the statement's summary and the
// cash flow's closing lines).
struct StatementFigures {
    Money vendasPeriodo;    // orders ("2") dated in the period
    Money receberAVencer;   // open receivables due from the first day on
    Money receberVencidas;  // open receivables due before the first day
    Money receberAntes;     // the same, less their CARTORIO
    Money pagarAVencer;     // open payables due from the first day on
    Money pagarVencidas;    // open payables due before the first day
};

StatementFigures statementFigures(kit::db::Transaction& tr, const QDate& from, const QDate& to);

// Sum of SALDO of every account, active or not.
Money saldoDasContas(kit::db::Transaction& tr);

// One cash-book row as the statements print it; `saldo` is the running
// balance after the row.
struct Movement {
    QDate dtlan;
    QString conta;
    QString plcon;
    QString numd;
    QString nCheque;
    QString parc;
    QString historico;  // HIST, or HIST + " - " + HIST1 when the two differ
    QString plconNome;  // the expense chart's name of PLCON (grouped statement only)
    Money credi;
    Money debit;
    Money saldo;
};

// HIST and HIST1 as one history line.
QString historyLine(const QString& hist, const QString& hist1);

// An account line of "Caixa Geral": the current balance, or with CONTROLE
// position 28 the balance at the last day and the period's sums.
struct AccountLine {
    QString conta;
    Money saldo;
    Money debit;
    Money credi;
};

// An open own post-dated cheque.
struct PreCheque {
    QString conta;
    QDate dtven;
    QDate data;
    QString documento;
    Money valor;
};

struct StatementOptions {
    QDate from;
    QDate to;
    bool caixaGeral = true;
    QString conta;              // the account of a single-account statement
    bool semContabeis = false;  // "Não Considerar as Contas Contábeis"
    bool saldoNaData = false;   // PARAM.CONTROLE position 28
};

struct StatementData {
    StatementFigures figures;
    Money saldoAnterior;
    QVector<Movement> movements;
    Money totalCredi;
    Money totalDebit;
    Money saldoFinal;
    Money limite;                   // single account: CONTAS.LIMITE
    QVector<AccountLine> accounts;  // "Caixa Geral" only
    Money saldoDasContas;           // sum of the account lines' balances
    QVector<PreCheque> cheques;     // the open ones, of the account or of all

    Money chequesTotal() const;
    // receber a vencer + receber vencidas - pagar a vencer - pagar vencidas + saldo das contas
    Money resultado() const;
};

inline const QString kInformeConta = QStringLiteral("É necessario informar a conta...");

StatementData runStatement(kit::db::Database& db, const StatementOptions& o);

// "Agrupado Por Conta": every account (active or not) with its rows of the
// period, each with its opening balance and its balance at the end.
struct AccountMovements {
    QString conta;
    QString descri;
    Money saldoAnterior;
    QVector<Movement> movements;
    Money saldoAtual;
};

QVector<AccountMovements> groupedStatement(kit::db::Database& db, const QDate& from, const QDate& to);

// "Gerar Em Excel": the title line, the opening balance, the movements with
// the running balance in "SALDO", and the closing balance. `title` is the
// first line's history.
kit::xport::Table statementTable(const StatementData& data, const QString& title);

}  // namespace reports::statement
