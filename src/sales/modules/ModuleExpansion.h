// The module picker's close: every confirmed work item becomes a new item of
// the sale being edited (the sales form's X_MOVITEMP rows), in the room the
// seller typed, priced for the document's client. Nothing else of the sale
// changes here: its save works its totals out of the items.
//
// Pricing, with B the product's price (PR_VENDA_E for a client of the
// special table, else VL_VENDA), I and U the service group's index and unit
// and IND_SER of the parameters:
//   - not raw material: B, the total B x quantity;
//   - raw material without IND_SER "1", or a group without an index: B,
//     the total B x m²;
//   - IND_SER "1", index, "ML": B x I / 100, the total quantity x length x
//     unit price;
//   - IND_SER "1", index, any other unit: B + B x I / 100, the total unit
//     price x m², as the sales form prices the same item.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kit::db {
class DataSet;
}

namespace sales {
class SalesData;
}

namespace sales::modules {

using kit::text::Money;

struct ExpandedPrice {
    Money unitPrice;  // PRECO_UNIT
    Money total;      // PRECO_VISTA and TOTAL_VISTA
};

struct PricingInput {
    QString linha;          // the product's kind
    Money base;             // B
    bool hasIndex = false;  // the group was found with INDICE > 0
    double indice = 0;      // I
    QString um;             // U
    bool indSer = false;    // PARAM.IND_SER "1"
    double quantity = 0;    // QTDE
    double m2 = 0;          // QTDE_M2
    double length = 0;      // COMPRIMENTO
};

ExpandedPrice priceExpandedItem(const PricingInput& in);

// What the expansion reads and writes of the sale.
struct SaleItems {
    kit::db::DataSet* items = nullptr;  // tMovitemp: the sale's scratch items, writable
    // The sale's catalogue (Qy_Produtos) and service groups (Qy_Servico),
    // put on each item's codes.
    SalesData* catalogue = nullptr;
    bool specialClient = false;  // the document's client buys at PR_VENDA_E (T_ESP "X")
    bool indSer = false;         // PARAM.IND_SER "1"
    int user = 0;
};

struct ExpansionResult {
    bool written = false;  // the items were committed (also when none was confirmed)
    int added = 0;
    QStringList missing;  // "code - text" of confirmed items whose product is gone
};

// Appends the confirmed rows of `work` (X_MODULO1, in COD1 order) to the
// sale's items in one transaction, in `room`. A product or group registered
// after the sale read its catalogue is found by reading it again (once for
// the whole expansion); a confirmed item whose product is no longer in the
// catalogue is left out and named in `missing`.
ExpansionResult expandIntoSale(const kit::db::DataSet& work, SaleItems& sale, const QString& room,
                               const std::function<void(int done, int total)>& progress = {});

// The message naming the products left out.
QString missingProductsText(const QStringList& missing);

}  // namespace sales::modules
