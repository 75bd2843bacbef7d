// The money moved in a period on each expense code, read in one grouped
// pass over the movement table the statement is based on.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace kit::db {
class Transaction;
}

namespace reports::finance::dre {

using kit::text::Money;

enum class Movements {
    CashBook,  // CAIXA
    Payables,  // CONTASP
    Journal,   // LANDEB
};

struct CodeSums {
    Money debit;    // ΣDEBIT
    Money credit;   // ΣCREDI
    Money balance;  // each row: −CREDI when CREDI > 0, else +DEBIT
};

class AccountSums {
public:
    AccountSums(kit::db::Transaction& tr, Movements table, const QDate& from, const QDate& to);
    // The sums of a code; nothing moved: zeros. Codes compare without their
    // trailing blanks, as the database compares them.
    CodeSums of(const QString& plcon) const { return sums_.value(key(plcon)); }

    static QString key(const QString& plcon);

private:
    QHash<QString, CodeSums> sums_;
};

// The deductions and costs-of-sales sections count an account's movements
// only when its code sorts after "5000" as text.
bool above5000(const QString& plcon);

}  // namespace reports::finance::dre
