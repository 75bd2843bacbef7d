// The user's work copies that the summaries and sheets of the sales form
// print from, built from the document's scratch items:
//
//   - the simple summaries: one X_MOVITEMP1 line per product (equal product
//     codes in a row are merged, their quantities, areas and totals added)
//     grouped under X_AMBIENTE rows whose NOME is an item kind "1" … "4";
//   - the measurement sheet: one X_AMBIENTE row per room of the document and
//     an empty X_MOVITEMP2.
//
// Every statement names the user's code as a bound value, so two sellers who
// print at the same time each get only their own rows; each build is one
// transaction, so a failure leaves the previous copies as they were.
//
//   SummaryCopies copies(db, 7);
//   ToolOutcome r = copies.buildSimpleSummary(SimpleSummary::WithoutSaleValues);
#pragma once

#include "sales/summaries/ProductLines.h"
#include "sales/tools/ToolOutcome.h"

#include <QString>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace sales {

inline const QString kSemOrcamentoParaResumo =
    QStringLiteral("Não possui orçamento ou pedido para impressão do resumo...");

enum class SimpleSummary {
    Simple,                    // "2": every item, by kind
    MaterialsWithLoss,         // "3": the raw materials, each total with its product's loss
    WithoutSaleValues,         // "4": every item, by kind
    InstallationWithDiscount,  // "5": the installation items, less the document's discount
};

// The summary kind the layout reads in ResumoModo.
QString resumoModoOf(SimpleSummary kind);

// The product lines a summary of kind `resumoModo` prints: the materials with
// their loss ("3"), the installation less `discountPercent` ("5"), every kind
// as sold otherwise. The summary command and the print's own summary build
// their lines alike.
ProductLineOptions summaryLineOptions(const QString& resumoModo, double discountPercent);

class SummaryCopies {
public:
    SummaryCopies(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Refused, with nothing deleted, when the user has no scratch item.
    // Otherwise rebuilds the user's X_MOVITEMP1 lines and kind rows; `rows`
    // is the number of lines written. `discountPercent` is the document's
    // ("Desconto (%)"), taken off each installation item's total.
    ToolOutcome buildSimpleSummary(SimpleSummary kind, double discountPercent = 0) const;

    // The rooms of the measurement sheet (X_AMBIENTE, one row per room of
    // the user's items) and its empty X_MOVITEMP2; `rows` is the number of
    // rooms.
    ToolOutcome buildMeasurementRooms() const;

    // The room list alone, in a transaction of the caller: the user's
    // X_AMBIENTE rows replaced by one row per room of the items. Rooms are
    // compared exactly as typed. Returns the number of rooms.
    static int rebuildRoomList(kit::db::Transaction& tr, int user);

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
