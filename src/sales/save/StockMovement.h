// The stock an order moves: the save lowers it, the cancel, the return to
// budget and the item exchange of the consultation give it back, all by one
// rule. A raw material (the product's LINHA "1") moves by the item's area,
// grown by the product's loss when CONTROLE 49 is on; a resale product
// ("2") by the item's quantity; other kinds leave the stock alone.
//
//   StockLines lines; lines.add(product, kind, loss, area, qty);
//   moveStock(tr, lines, StockDirection::GiveBack, params.on(49));
#pragma once

#include <QString>

#include <map>

namespace kit::db {
class Query;
class Transaction;
}  // namespace kit::db

namespace sales {

enum class StockDirection { Lower, GiveBack };

class StockLines {
public:
    // One item of product `product` whose LINHA is `kind` and loss `loss` %.
    void add(int product, const QString& kind, double loss, double area, double qty, bool withLoss);
    bool isEmpty() const { return moved_.empty(); }
    // What each product moves, summed (positive: the quantity taken out).
    const std::map<int, double>& byProduct() const { return moved_; }

private:
    std::map<int, double> moved_;
};

// Moves the summed quantities on the server, one statement per product, in
// the caller's transaction: two seats moving the same stone lose nothing.
void moveStock(kit::db::Transaction& tr, const StockLines& lines, StockDirection dir);

// The kind a stored item's product moves stock by: the product's own kind
// (LINHA), or, for a product put out of use since ("Desativar" writes "5"
// over its kind), the kind the item was sold as (MOVIMENTO1.TIPO_ITEM), so
// that what the save took comes back whole.
QString stockKind(const QString& productKind, const QString& soldKind);

// The items of stored document `codigo` as stock lines: each item's product
// (COD_PRODUTO compared with PRODUTOS.CODIGO) with its kind (stockKind) and
// loss. Items whose product is gone move nothing.
StockLines storedDocumentStock(kit::db::Transaction& tr, int codigo, bool withLoss);

// The "99999" prefix of items added in the service-order editor.
inline const QString kAddedItemPrefix = QStringLiteral("99999");

// The product code a service-order item stands for: an added item's code
// after the prefix.
QString productCodeOf(const QString& codProduto, int maxLength = 8);

// The stock that service-order items take at the O.S. authorisation
// (CONTROLE1 11): `items` is a prepared query of COD_PRODUTO, QTDE and
// QTDE_M2; each item's quantity passes through four decimals.
StockLines serviceOrderStock(kit::db::Transaction& tr, kit::db::Query& items, bool withLoss);

// What service order `serviceOrder` lowered when it was authorised: its
// stored items, with the measures the O.S. editor loads (the delivered ones
// for a delivery order).
StockLines authorisedServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, bool withLoss);

// One item's product as a stock line (for the item exchange), by its
// stockKind with the item's own kind `soldKind`.
void addProductLine(kit::db::Transaction& tr, StockLines& lines, const QString& productCode, double area, double qty,
                    bool withLoss, const QString& soldKind);

}  // namespace sales
