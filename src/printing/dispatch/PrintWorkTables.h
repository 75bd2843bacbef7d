// The user's print work tables, filled from the document of the sales form
// before its layouts open: the rooms (X_AMBIENTE), the printed lines
// (X_MOVITEMP2), the instalment plan of an order (X_PARCETEMP, from its
// receivables) and, for the summary, one line per product (X_MOVITEMP1) under
// the item kinds that occur (X_AMBIENTE again).
//
// Every statement names the user's code as a bound value: a fill deletes and
// writes only that user's rows, so seats printing at once never meet. All
// fills run in the transaction given; the caller commits it before a layout
// reads the rows, and a failure rolls back what the fill had written.
//
//   PrintWorkTables tables(tr, user);
//   Money freight = tables.buildRooms(items);
//   tables.writeLines(buildPrintedLines(items, options));
//   tr.commit();
#pragma once

#include "printing/dispatch/PrintedLines.h"

#include "sales/summaries/ProductLines.h"

#include "kit/text/Money.h"

#include <QString>
#include <QVariantMap>
#include <QVector>
#include <optional>
#include <vector>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace printing {

struct InstalmentPlan {
    // The down payment (receivable 0), or the entry the caller already had
    // when the order has none.
    kit::text::Money entry;
    bool entryFound = false;
    int instalments = 0;  // rows written
};

class PrintWorkTables {
public:
    PrintWorkTables(kit::db::Transaction& tr, int user) : tr_(tr), user_(user) {}

    // The user's items (X_MOVITEMP): by room and position (the sales form's
    // order), by room and set (the delivery slip), or by room, set, kind and
    // position (the Corvale print).
    enum class ItemOrder { ByRoom, ByRoomSet, ByRoomSetKind };
    QVector<QVariantMap> items(ItemOrder order = ItemOrder::ByRoom) const;
    // The same columns of the items a form holds open, in the set's order.
    static QVector<QVariantMap> itemsOf(const kit::db::DataSet& form);

    // Phase 1: one X_AMBIENTE row per distinct room name, matched exactly
    // ("Cozinha" and "cozinha" are two rooms); returns the items' freight.
    kit::text::Money buildRooms(const QVector<QVariantMap>& items);

    // The user's X_MOVITEMP2 emptied, then the lines written.
    void clearLines();
    void writeLines(const std::vector<PrintedLine>& lines);

    // The order's instalments from its receivables: receivable 0 is the down
    // payment (no row), 99 is never copied, the others become "01", "02" ...
    // with their payment form's name (empty when the form is missing). A
    // document code that is no order number reads no receivable.
    InstalmentPlan buildInstalments(std::optional<int> order, kit::text::Money entrySoFar);

    // Phase 2: X_MOVITEMP1 with one line per product (quantities and totals
    // summed, the catalogue's description) and X_AMBIENTE with the kinds
    // "1".."4" that have lines.
    void buildProducts();
    // The same from the items already read (any order), with the lines of
    // a summary's kind (`sales::summaryLineOptions`).
    void buildProducts(QVector<QVariantMap> items, sales::ProductLineOptions options = {});

private:
    kit::db::Transaction& tr_;
    int user_;
};

// Edit1's text as an order number: digits only, above zero.
std::optional<int> orderNumber(const QString& text);

}  // namespace printing
