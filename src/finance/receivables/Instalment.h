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
};

enum class Lock { No, Yes };

// Nothing when the row is gone (deleted by another seat).
std::optional<Instalment> readInstalment(kit::db::Transaction& tr, int codigo, Lock lock = Lock::No);

// Holds the row for the rest of the transaction (an update of nothing).
void lockRow(kit::db::Transaction& tr, const QString& table, int codigo);

}  // namespace finance::receivables
