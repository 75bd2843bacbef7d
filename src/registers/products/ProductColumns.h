// The catalogue's lists read every column but the picture: pictures are large
// and shown one at a time, so each is read by its key when its row is shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace kit::db {
class Transaction;
}

namespace registers {

// "CODIGO, LINHA, DESCRICAO, …" : the columns of PRODUTOS without IMAGEM, in
// the table's order.
QString productColumnsWithoutPicture(kit::db::Transaction& tr);

// The picture of one item (empty when it has none or the item is gone).
QByteArray productPicture(kit::db::Transaction& tr, const QVariant& code);
// The same of a row of another table keeping its picture in IMAGEM by its
// key CODIGO (the modules of the composed services).
QByteArray pictureOf(kit::db::Transaction& tr, const QString& table, const QVariant& code);

}  // namespace registers
