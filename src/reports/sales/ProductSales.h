// Quantities sold per product ("Relação de Vendas Por Produtos") with the
// maintenance that carries each product's current group into its sold
// items, and the materials sold per period, product by product, order by
// order and room by room ("Relação de Materias\Produtos\Serviços\Instalações
// Vendidos Por Período").
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::sales {

enum class ProductOrder { Quantidade, Descricao, Codigo };

// One line per product: COD_PRODUTO, N_FABRICANTE, GRUPO, DESCRICAO (the
// catalogue's, or the item's own for a product no longer there), QTDE (the
// area when there is one, else the pieces). `kind` "" = every kind.
// progress(done, total) after each sold item read.
QVector<QVariantMap> productQuantities(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                       const QString& group, const QString& kind, ProductOrder order,
                                       const std::function<void(int, int)>& progress = {});

// "Atualização": every sold item of a product still in the catalogue takes
// the product's group; the items of a deleted product keep theirs. One
// transaction, progress(done, total) after each sold item; returns the
// items changed.
int updateSoldItemGroups(kit::db::Database& db, const std::function<void(int, int)>& progress = {});

// The title of the print by group and kind ("1" to "4", "" for all).
QString productSalesTitle(const QString& group, const QString& kind, const QString& fromText, const QString& toText);

// The three bars of the materials report, each called (done, total) after
// each item it counts: the items of the kind, a product's sold items (order
// by order), an order's items of the product.
struct MaterialProgress {
    std::function<void(int, int)> items;
    std::function<void(int, int)> orders;
    std::function<void(int, int)> orderItems;
};

// The lines of the materials report for kind "1" to "4": ID "1" product,
// "2" order, "3" room, "5" order total, "4" product total, "0" separator;
// DESCRI, DATA, QTDE, QTDE_P, QTDET (3 decimals), VL_VENDA (net of the
// order's discount).
QVector<QVariantMap> materialLines(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& kind,
                                   const MaterialProgress& progress = {});

}  // namespace reports::sales
