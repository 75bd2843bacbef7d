// The database of a busy shop, for measuring the running program: 50,000
// clients, 100,000 sales documents of two items each (budgets mostly, orders,
// cancelled ones, over two years), a receivable per order, payables, a
// catalogue of 5,000 products, suppliers, employees, architects, and the
// newest document an order of 100 items in five rooms with 13 instalments.
// Twenty users: nineteen clerks, each with a password of its own, and last by
// code the manager "GERENTE" (kManagerCode), a master holding every right but
// the restricting ones, the summary after login among them, who logs in with
// kShopPassword: the login checks every other user's hash before his.
#pragma once

#include "BenchSize.h"

#include <QString>

namespace benchshop {

// A thousand of each when the set-ups are small (BenchSize.h).
inline const int kClients = benchrun::sized(50000, 1000);
inline const int kDocuments = benchrun::sized(100000, 1000);
// The order of 100 items: the newest document.
inline const int kBigOrder = kDocuments + 1;
inline constexpr int kBigOrderItems = 100;
inline const char* const kShopPassword = "PEDRA1";
inline constexpr int kUsers = 20;
inline const char* const kManagerCode = "00020";

// Makes the database at `path` from the schema and fills it (about a minute).
// Made under another name first, so a run stopped half way leaves nothing
// that looks whole.
void makeShopDatabase(const QString& path);

}  // namespace benchshop
