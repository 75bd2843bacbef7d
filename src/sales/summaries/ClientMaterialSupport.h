// What the sales form lends the client-material panel ("Inclusão de Materiais
// do Cliente:") and its labels: the room of the item the seller points at in
// the panel's item grid goes into the panel's room box, and each label of a
// client-supplied material carries the client, the room, the order and the
// material's description of the current MAT_CLI row.
//
//   followItemRoom(*ui->DBGrid15, *ui->Edit50);     // when the panel is built
//   const ClientMaterialLabel l = clientMaterialLabelOf(F_Vendas->Qy_MatCli);
#pragma once

#include <QString>
#include <QVariantMap>

class QLineEdit;

namespace kit::db {
class DataSet;
}
namespace kit::ui {
class DbGrid;
}

namespace sales {

// The room of the items' current row ("" on an empty or closed set).
QString currentItemRoom(const kit::db::DataSet& items);

// A click on the grid, or a key released in it (moving with the arrows),
// copies the room of the row it stands on into `roomBox`; a move of the
// items by code (a print) does not. The grid shows a DataSetModel over the
// items.
void followItemRoom(kit::ui::DbGrid& grid, QLineEdit& roomBox);

// The texts of one client-material label.
struct ClientMaterialLabel {
    QString cliente;    // "CLIENTE: " + code + " - " + name
    QString ambiente;   // "AMBIENTE: " + room
    QString pedido;     // "PED. " + order
    QString descricao;  // the material, as typed
};

// From the current row of a data set over MAT_CLI; empty texts on an empty
// or closed set.
ClientMaterialLabel clientMaterialLabelOf(const kit::db::DataSet& matCli);
// From a MAT_CLI row read elsewhere (a label report's copy).
ClientMaterialLabel clientMaterialLabelOf(const QVariantMap& matCli);

}  // namespace sales
