// The Corvale firm's print ("btCorvale", the hidden button the dispatch
// clicks for the firm "90.000.002/0001-02", always with box "6" ticked): its
// budgets and orders print as budgets by sets in its own layout
// TF_Impedido_cvl, with its set texts and each set's quantity summed over
// the set's items (box "5"), then the check report, the summary and the
// companion sheets as the standard print shows them.
//
// The work rows are written in the form's work transaction, uncommitted
// while the firm's sheets read them there, and committed when the print
// ends; the dot-matrix order layout reads committed rows only, so for it
// they are committed first.
#pragma once

#include <QHash>
#include <QString>

namespace kit::db {
class Transaction;
}
namespace sales {
class TF_Vendas;
}

namespace printing {

inline const QString kFirmCorvaleCommand = QStringLiteral("btCorvale");

// SERVICO's names by code, for the firm's set texts.
QHash<int, QString> serviceGroupNames(kit::db::Transaction& tr);

void btCorvaleClick(sales::TF_Vendas& f);

}  // namespace printing
