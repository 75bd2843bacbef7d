// What the panels of the bulk item tools need of the sales form that hosts
// them: the seat's database and user, and a few of the document's values
// read at the moment a tool runs.
#pragma once

#include "sales/tools/MaterialSubstitution.h"
#include "sales/tools/UnitPriceChange.h"

#include <QString>
#include <functional>

class QWidget;

namespace kit::db {
class Database;
class DataSet;
}  // namespace kit::db

namespace sales {

struct ItemToolsContext {
    kit::db::Database* db = nullptr;
    int user = 0;         // USUARIO of the scratch rows
    bool master = false;  // the session user is a master
    // The form's items (tMovitemp), shown by the panels' grids.
    kit::db::DataSet* items = nullptr;
    // The form's item grid (DBGrid1): a row chosen there refills a panel's
    // boxes.
    QWidget* itemGrid = nullptr;

    // CONTROLE1 position 64 of the form's parameters.
    std::function<bool()> priceEditSwitch = [] { return false; };
    // The document's settings for the price change ("Somente do Ambiente"
    // is the panel's own).
    std::function<UnitPriceSettings()> priceSettings = [] { return UnitPriceSettings{}; };
    // An item is in the line ("Inc&luir" or "&Alterar" not yet confirmed):
    // says so and returns true, and the tool writes nothing.
    std::function<bool()> itemLineRefuses = [] { return false; };
    // A document is being edited (VendaModo "1" or "2").
    std::function<bool()> inEdit = [] { return false; };
    // The header's number (Edit1) and client name (Edit2).
    std::function<QString()> documentNumber = [] { return QString(); };
    std::function<QString()> clientName = [] { return QString(); };
    // Reads the form's items again after the price change, in the tools'
    // order (room, joint, key) and on the first row: the user's rows, or
    // only those of `materialCode` when it is not empty.
    std::function<void(const QString& materialCode)> reopenItems = [](const QString&) {};
    // Reads the form's items again as they were shown, after the multiplier
    // or a room copy wrote them.
    std::function<void()> refreshItems = [] {};
    // Reads the form's room texts again after room `from` was renamed `to`;
    // the room text panel follows its room to the new name.
    std::function<void(const QString& from, const QString& to)> roomRenamed = [](const QString&, const QString&) {};
    // The document's settings for the substitution of a material.
    std::function<SubstitutionSettings()> substitutionSettings = [] { return SubstitutionSettings{}; };
    // The substitution clears the header's discount ("Valor do Desc.") and
    // shows the grand total as the sales total.
    std::function<void()> clearDiscount = [] {};
    // The totals on screen follow the items' values after a tool changed
    // them: a plan made afterwards is for the document as it is.
    std::function<void()> totalsFollowItems = [] {};
    // The document's majoration in force: given or undone in this edit, else
    // the stored one (0: none).
    std::function<double()> majoration = [] { return 0.0; };
    // Writes what the form's scratch transaction holds before a tool writes
    // in a transaction of its own.
    std::function<void()> settle = [] {};
    // Opens a window of the form registry by name, owned by the form.
    std::function<void(const QString& name)> openForm = [](const QString&) {};
};

}  // namespace sales
