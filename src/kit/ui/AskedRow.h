// An action that asks first ("Confirma a exclusão?", "Desativar", "Baixar")
// acts on the row it asked about or on none. While the question waits, a
// timer's refresh or another window's re-list may read the list again; when
// another seat deleted that row meanwhile, the list then stands on its
// neighbour, and an action that took "the current row" after the answer
// would delete, deactivate or settle a row the user never saw named.
//
// So the key of the row the window shows is kept before the question, and
// after the answer the list is put back on that key; when it is no longer
// there the action refuses with "Este registro foi excluído por outro
// usuário." and writes nothing. The act's own writes go through
// kit::db::updateOne (or the data set's remove), so a row deleted in the
// database but still in an unrefreshed list is refused by the write itself.
//
//   kit::ui::actOnAskedRow(*ds, "Confirma a exclusão?", [&](const kit::ui::AskedRow& row) {
//       kit::ui::writeOrTell(tr, [&] { kit::db::updateOne(tr, "delete from T where CODIGO = :c",
//                                                         {{"c", row.key("CODIGO")}}); });
//   });
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace kit::db {
class DataSet;
}

namespace kit::ui {

class AskedRow {
public:
    // The row `ds` stands on now, by its key fields (keyFieldNames()); an
    // empty set keeps no row.
    explicit AskedRow(kit::db::DataSet& ds);
    // A row the window shows by a key of its own (boxes that are not bound
    // to `ds`, a booking shown apart from the day's list): `fields` of `ds`
    // holding `key`.
    AskedRow(kit::db::DataSet& ds, const QStringList& fields, const QVariantList& key);

    bool isEmpty() const { return key_.isEmpty(); }
    const QStringList& fields() const { return fields_; }
    const QVariantList& key() const { return key_; }
    QVariant key(const QString& field) const;

    // After the answer: puts the list back on the kept row and returns true.
    // When the row is no longer in the list (or none was kept), tells
    // kRowGoneText and returns false; nothing is written.
    bool standOn() const;

private:
    QPointer<kit::db::DataSet> ds_;
    QStringList fields_;
    QVariantList key_;
};

// Keeps the row `ds` stands on, asks `question` ("Sim"/"Não"), and on "Sim"
// stands `ds` on that row again and runs `act` with it. False when the
// answer was "Não", or the row is gone (told, nothing run).
bool actOnAskedRow(kit::db::DataSet& ds, const QString& question, const std::function<void(const AskedRow&)>& act);

// The same for a row the window names by its own key.
bool actOnAskedRow(const AskedRow& row, const QString& question, const std::function<void(const AskedRow&)>& act);

}  // namespace kit::ui
