// The figures of the payables and receivables summary shown after login:
// how many titles are overdue or due today and how much of them is still
// open, for payables and for receivables.
#pragma once

#include "kit/text/Money.h"

#include <QDate>

namespace kit::db {
class Database;
}

namespace finance::lists {

struct TitleCount {
    int count = 0;
    kit::text::Money open;  // value less what was already paid or received
};

struct ContasResumo {
    TitleCount pagarVencidos;
    TitleCount pagarVencer;
    TitleCount receberVencidos;
    TitleCount receberVencer;
};

// Reads the four figures for `today`. A payable counts while PC is not "1";
// a receivable while HIST_PGTO is not "1" (a protested one counts, one with no
// state at all does not).
ContasResumo readContasResumo(kit::db::Database& db, const QDate& today);

// "R$ 1.234,56", as the summary shows an amount.
QString resumoAmount(const kit::text::Money& m);

}  // namespace finance::lists
