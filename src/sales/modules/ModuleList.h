// The stored modules as the module windows list them (the module picker of
// the sales form, the module search of the editor, the deletion): the list
// by number standing on the newest module, its two searches, the items of
// the module under the cursor, and its picture.
//
//   ModuleList list(tr);
//   list.open();                        // every module, on the last one
//   list.searchDescription("pia");      // Edit1
//   list.searchNumber("12");            // Edit2: 12, 112, 120 ...
//   list.items();                       // MODULO1 of the current module
#pragma once

#include "kit/db/DataSet.h"

#include <QByteArray>
#include <QVariant>
#include <memory>

namespace kit::db {
class Transaction;
}

namespace sales::modules {

class ModuleList {
public:
    explicit ModuleList(kit::db::Transaction& tr);
    ~ModuleList();

    kit::db::DataSet& modules() { return *modules_; }  // Qy_Movimento
    kit::db::DataSet& items() { return *items_; }      // tMovimento1
    const kit::db::DataSet& modules() const { return *modules_; }

    // Every module by number, standing on the last (the highest number),
    // with its items.
    void open();
    void close();

    // Modules whose description contains the text; modules whose number,
    // read as text, contains the typed digits. The list stands on the first
    // found; an empty result is an empty list.
    void searchDescription(const QString& text);
    void searchNumber(const QString& text);

    bool isEmpty() const;
    // The current module's CODIGO (invalid when the list is empty).
    QVariant currentCode() const;
    // The current module's picture (empty when it has none).
    QByteArray picture() const;

private:
    void list(const QString& condition, const QString& text);

    kit::db::Transaction& tr_;
    std::unique_ptr<kit::db::DataSet> modules_;
    std::unique_ptr<kit::db::DataSet> items_;
};

// "%" + the typed text in capitals + "%": what the module windows search.
QString likeText(const QString& typed);

}  // namespace sales::modules
