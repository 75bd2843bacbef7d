// The grid of a production list: the user's X_PRODUCAO lines, coloured by
// line kind (order header, item or product, kind subtotal, item sent) and,
// on a subtotal line, by column.
#pragma once

#include "kit/db/DataSet.h"

#include <QColor>
#include <QString>
#include <optional>

class QTableView;

namespace operations::production {

enum class ProductionLineKind { OrderHeader, Item, KindSubtotal };

// An order header carries the client; a subtotal carries VALOR_U (0 or the
// value not sent), which item and product lines leave null.
ProductionLineKind productionLineKind(const QString& cliente, bool valorUIsNull);
ProductionLineKind productionLineKind(const kit::db::DataSet& ds, int row);

struct CellStyle {
    QColor background;
    QColor text;
    bool bold = true;
};

// What the sales list (`salesList`) and the analysis draw in a cell of `field`
// on a line of `kind`; `sent` = the line's GERADO is "G". No value: the
// grid's default drawing. The sales list colours only CLIENTE to VALOR_U and
// paints the lines already sent to production.
std::optional<CellStyle> productionCellStyle(ProductionLineKind kind, const QString& field, bool sent, bool salesList);

// Colours `view`'s cells (its model a DataSetModel over X_PRODUCAO lines);
// the selection is drawn blue with white text.
void colourProductionLines(QTableView& view, bool salesList);

}  // namespace operations::production
