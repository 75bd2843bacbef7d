// The goods receipt of a purchase order: each item's received quantity is
// confirmed ("X", waiting in VLR_LANC), then posted to the product's
// available stock ("OK"), the supplier's invoice data kept on the header, and
// the order settled. Each action is one transaction.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace purchasing::purchases {

inline const QString kConfirmaLiquidacao = QStringLiteral("Confirma a Liquidação Pedido?");
inline const QString kAjusteDiferenca =
    QStringLiteral("Valor orçado esta diferente do valor de compra, Deseja fazer o ajuste da diferença?");
inline const QString kPedidoInvalido = QStringLiteral("Informe um número de pedido válido.");

// What the entry line proposes for an item: the quantity and unit value still
// missing, and its sales order.
struct EntryProposal {
    double qtde = 0;
    double valor = 0;
    QString nPedido;
};
EntryProposal proposeEntry(kit::db::Transaction& tr, int item);

// A confirmation of one item. A quantity of 0 changes no receipt column; a
// sales order number given (not empty, not "0") is stored. While the item
// still waits to be posted ("X"), a second confirmation adds to what waits.
// On a settled order (the window stays open after its settlement) the
// quantity is posted to stock in the same transaction, under the order's
// lock: a settled order never opens again, so nothing may wait on it.
struct Confirmation {
    int item = 0;
    double qtde = 0;
    double valor = 0;
    QDate data;
    QString nPedido;
};
// Throws std::runtime_error(kPedidoInvalido) for an order number that is no
// whole number above 0, before writing anything.
void confirmItem(kit::db::Database& db, const Confirmation& c);

// Posts every item still "X" of document `codigo` to its product's stock
// (SALDO_M2 + VLR_LANC on the server), marks it "OK" and stores the invoice
// number when one is given (an empty one keeps the number stored); an item
// whose product is gone is marked all the same. An item
// posts only while it is still "X", so a second run, or another seat's, posts
// nothing again. Returns how many items were posted.
int postEntries(kit::db::Database& db, int codigo, const QString& nNota);

struct Sums {
    double ordered = 0;
    double received = 0;
};
Sums orderedAndReceived(kit::db::Transaction& tr, int codigo);

// Settles the order, in one transaction: first every item still "X" is
// posted to stock as postEntries posts it, invoice number included; then
// `adjust` sets each item's QTDE to what was received. Returns how many
// items were posted.
int settle(kit::db::Database& db, int codigo, const QDate& data, bool adjust, const QString& nNota);

// The invoice fields of the header ("Dados da Nota"), by column. A column
// also in `asRead` is written only while it still holds that value: another
// seat's change to it meanwhile refuses the save (kit::db::kRowChangedText).
void saveInvoice(kit::db::Database& db, int codigo, const QVariantMap& fields, const QVariantMap& asRead = {});

}  // namespace purchasing::purchases
