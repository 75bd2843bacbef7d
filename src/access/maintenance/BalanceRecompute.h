// "Utilitário Para Correção de Saldo das Contas.": the balance of every bank
// or cash account (CONTAS.SALDO) worked out again from its movements in the
// cash book (CAIXA): credits less debits, every movement of the account
// whatever its date, bank or kind.
//
// One run is one transaction, committed at the end: every balance or none.
// Each account's row is locked before its movements are read, so a payment
// posted meanwhile by another seat is counted once, either in the movements
// read or in the balance it raises after the run.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <QVector>
#include <functional>

namespace kit::db {
class Database;
}

namespace admin::maintenance {

struct AccountBalance {
    QString conta;
    kit::text::Money saldo;
    int movements = 0;
};

struct BalanceProgress {
    std::function<void(int done, int accounts)> account;    // after each account
    std::function<void(int done, int movements)> movement;  // after each movement of it
};

// Throws (nothing written) when an account cannot be written.
QVector<AccountBalance> recomputeBalances(kit::db::Database& db, const BalanceProgress& progress = {});

}  // namespace admin::maintenance
