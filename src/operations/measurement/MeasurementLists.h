// The measurement order lists (TF_Impmed over ORDMED, TF_Impmedr over
// ORDMEDR): which bookings a list selects, which sheet layouts print them,
// and the printed mark IE ("X") set after a print run and cleared by hand.
#pragma once

#include "operations/measurement/BookingRules.h"

#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

namespace kit::db {
class DataSet;
class Database;
}  // namespace kit::db

namespace operations::measurement {

enum class PrintedFilter { NotPrinted, Printed, All };

struct ListFilter {
    QDate from, to;               // booked dates, both included
    std::optional<int> measurer;  // CODMED
    std::optional<int> seller;    // CODVEN
    PrintedFilter printed = PrintedFilter::NotPrinted;
};

// Gives `ds` the selection (ordered by the booked date) and opens it.
void selectBookings(kit::db::DataSet& ds, Agenda a, const ListFilter& f);

// The sheet layouts "Impresso em folhas separadas" previews, in order:
// TF_Impmed3 (CONTROLE 40), TF_Impmed4 (CONTROLE 42), TF_Impmed6
// (CONTROLE1 39), TF_Impmed1 when none; the street list always TF_Impmedr1.
QStringList sheetLayouts(const registers::Context& ctx, Agenda a);

// Every listed booking marked printed, in one transaction.
void markPrinted(kit::db::Database& db, Agenda a, const QList<int>& codes);
// One booking back to not printed.
void unmarkPrinted(kit::db::Database& db, Agenda a, int code);

inline const QString kNothingToPrint = QStringLiteral("Não possui dados a serem impressos...");

}  // namespace operations::measurement
