// One receivable instalment (CONTASR) as the cash desk works on it, read in
// the action's transaction; with `lock`, the row is held until that
// transaction ends, so a second seat acting on the same instalment waits
// and then reads what the first one wrote (or gets the lock message).
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace finance::receivables {

using kit::text::Money;

struct Instalment {
    int codigo = 0;
    int cVenda = 0;
    int cCliente = 0;
    QString cliente;
    QDate dtlan;
    QDate dtven;
    QDate dtpgto;
    Money valorPa;
    Money valorPg;
    Money juros;
    Money multa;
    Money tarifa;
    Money cartorio;
    // What "Quitar" counted as received without money (part of valorPg).
    Money quitado;
    // What was received after that quit, while it stands (part of valorPg):
    // the newest receipts, given back first.
    Money aposQuitado;
    int sequ = 0;
    QString tipo;
    QString histPgto;
    QString ieB;
    QString ieD;
    QString conta;
    QString fpgto;
    QString historico;
    QString comentario;

    bool settled() const { return histPgto == QLatin1String("1"); }
    bool protested() const { return histPgto == QLatin1String("3"); }
    // What is still owed: the amount less what was received and the discount.
    Money balance() const { return valorPa - (valorPg + cartorio); }
    // Closed by a discount with nothing received: a reversal of 0 opens it.
    bool settledWithNothing() const { return settled() && valorPg.isZero(); }
    // "Estorno" has something to give back: money, or such a closing.
    bool reversible() const { return valorPg > Money(0) || settledWithNothing(); }
};

enum class Lock { No, Yes };

// Nothing when the row is gone (deleted by another seat).
std::optional<Instalment> readInstalment(kit::db::Transaction& tr, int codigo, Lock lock = Lock::No);

// Everything of the row an action's checks and questions read: a receipt, a
// reversal, a protest or a quit on another seat changes one of them.
bool sameState(const Instalment& a, const Instalment& b);

// Everything else the cash desk's panel shows or proposes from the row: the
// due date (its interest), the payment form, the fine, the fee, the interest
// stored and the account; "Alterar Dados" on another seat changes them.
bool sameOnPanel(const Instalment& a, const Instalment& b);

// Holds the row for the rest of the transaction (an update of nothing).
void lockRow(kit::db::Transaction& tr, const QString& table, int codigo);

}  // namespace finance::receivables
