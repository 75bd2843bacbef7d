// The label rows of the service-order prints in the user's X_MOVITEMP2: the
// user's rows emptied, then one row per piece (the document print, and
// "Imprimir Etiquetas" where labels go only on authorised orders) or one per
// item (the other label commands). Written in the caller's transaction, bound
// to the user's code; the caller commits before a layout reads them.
#pragma once

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace printing::serviceorders {

// The user's items (X_MOVITEMP) in the editor's order: room, position.
QVector<QVariantMap> documentItems(kit::db::Transaction& tr, int user);
// Only raw material and resale products (LINHA below "3").
QVector<QVariantMap> productItems(const QVector<QVariantMap>& items);

// As many rows per item as it has pieces, a fraction counting as one more
// piece (2.5 gives three); ITEM_SERV numbers the items 1, 2, 3 ...
void fillLabelsPerPiece(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& items);
// The same, each item's pieces under the number given beside it.
struct NumberedItem {
    QVariantMap item;
    int number = 0;
};
void fillLabelsPerPiece(kit::db::Transaction& tr, int user, const QVector<NumberedItem>& items);
// One row per item, ITEM_SERV the sold item's key.
void fillLabelsPerItem(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& items);

// The user's label rows in the order they were written.
QVector<QVariantMap> labelRows(kit::db::Transaction& tr, int user);

}  // namespace printing::serviceorders
