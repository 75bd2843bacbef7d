// The item line of the module editor and what its "&Confirma" writes: the
// editor keeps a full item behind a reduced face, in boxes the user never
// sees, which carry an item from the picker or from the grid to the
// confirmation. Every value read back from a box keeps the box's decimals:
// quantity 2, sizes 3, amounts 2, the m² quantity 2 or 6 (CONTROLE 9).
#pragma once

#include "sales/form/ItemPricing.h"

#include "kit/text/Money.h"

#include <QString>
#include <QVariantMap>

namespace kit::db {
class DataSet;
}

namespace sales::modules {

using kit::text::Money;

struct ModuleLine {
    double quantity = 0;  // RealEdit1 "Qtde"
    double length = 0;    // RealEdit2 "Comprimento"
    double width = 0;     // RealEdit3 "Largura"
    QString unit;         // Edit4 "Und.": the product's unit
    Money surcharge;      // RealEdit4 "Acres.Serviço"
    Money unitPrice;      // RealEdit5 "Preço Unit. "
    double rt = 0;        // RealEdit6 "R.T.": percent taken off the item total
    Money total;          // RealEdit7 "Total do Item"
    // The surcharge a click on an item sold by area or length put into the
    // total shown: the item's own total is the total less it.
    Money surchargeInTotal;
    Money discount;       // RealEdit13
    QString description;  // Edit3
    QString note;         // Edit6 "Historico......"
    QString groupUnit;    // Edit17: the unit of the item's service group
    QString groupCode;    // Label69 / Edit34: the item's service group

    // The values as the boxes keep them.
    ModuleLine rounded() const;
};

// The scratch row's columns for `line`, with the product its list stands on
// and the description of the chosen service group ("." makes a free-text
// item, kind "0"). A new item also takes the product's commission into ICMS.
QVariantMap moduleItemColumns(const ModuleLine& line, const sales::ProductFacts& product,
                              const QString& groupDescription, bool newItem, int m2Decimals, int user);

// The line's total at its own quantity and price: the square metres
// (quantity x length x width) of an item sold by "M2", the quantity of any
// other, at the unit price.
Money measuredTotal(const ModuleLine& line);

// A click on the grid (`click`) or a key released in it puts the current
// scratch row into the line; the click also works out the total with the
// surcharge of an item sold by area or length (kept in `surchargeInTotal`,
// so a confirmation stores the item's own total again), and the R.T. as
// what the total has beyond price x measures.
void loadItemInto(ModuleLine& line, const kit::db::DataSet& items, bool click);

}  // namespace sales::modules
