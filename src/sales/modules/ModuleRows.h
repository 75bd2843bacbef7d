// Module rows copied between the tables of the composed services: the stored
// items (MODULO1), the user's item scratch rows (X_MOVITEMP) and the module
// picker's work rows (X_MODULO1). Each copy names its columns once here.
#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace sales::modules {

using Row = QVariantMap;

// Every row a statement reads, by column name (values as read).
QVector<Row> readRows(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params = {});
// One bound insert of `row` into `table`.
void insertRow(kit::db::Transaction& tr, const QString& table, const Row& row);
// The columns named, as `from` holds them.
Row copied(const Row& from, const QStringList& names);

// The save: scratch items into MODULO1 (the kind then goes from LINHA to TIPO_ITEM).
const QStringList& savedItemColumns();
// The module search: MODULO1 into the editor's scratch items (TIPO_ITEM back to LINHA).
const QStringList& loadedItemColumns();
// "Seleciona": MODULO1 into the picker's work rows, one to one.
const QStringList& workItemColumns();
// The expansion: the picker's confirmed work rows into the sale's scratch items.
const QStringList& expandedItemColumns();

}  // namespace sales::modules
