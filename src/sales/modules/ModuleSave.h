// "&Gravar" of the module editor: the module being edited turned into its
// header (MODULO) and one stored item (MODULO1) per scratch item of the
// user, in the order of the scratch rows. A new module takes its number from
// Gen_MODULO_ID; an altered one keeps its number, its picture and the
// measures no window edits, and all of its items are replaced. Header, old
// items, new items and the emptying of the user's scratch rows are one
// transaction: a failure anywhere shows "Houve erro na gravação!" and leaves
// the module and the scratch rows as they were.
//
// An alteration is written from the seat's copy of the module: the load
// keeps the module's stored version (storedModuleVersion), and the save,
// under the module's lock, refuses when another seat saved or changed the
// module since ("Este registro foi alterado por outro usuário..."): the
// seat's items and boxes stay as typed, and only a new load reads it again.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace sales::modules {

struct ModuleSaveInput {
    bool newModule = true;  // ModuloModo "1"; otherwise the alteration of `code`
    QVariant code;          // the module under alteration
    QString titleCode;      // Edit5: the title's number (CODTIT, and CODCLI of every item)
    QString name;           // Edit2
    QString remarks;        // Memo1, kept in OBS
    QString seller;         // VENDEDOR of every item: the first seller by name
    int user = 0;           // whose scratch items are saved
    QString loadedVersion;  // an alteration: the module's version kept at its load
};

// The stored module `code` as one text: its items' count and last key (every
// save writes them under new keys) and the header columns the save writes.
QString storedModuleVersion(kit::db::Transaction& tr, const QVariant& code);

class ModuleSave {
public:
    explicit ModuleSave(kit::db::Database& db) : db_(db) {}

    // After each item is written, with the count so far and the total.
    std::function<void(int done, int total)> progress;

    // The module's number once saved and committed; nothing when it failed
    // (told to the user).
    std::optional<int> save(const ModuleSaveInput& in);

private:
    kit::db::Database& db_;
};

}  // namespace sales::modules
