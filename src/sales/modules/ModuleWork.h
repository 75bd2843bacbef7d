// The module picker's work ("Pesquisa de Modulos", opened by "S. Comp." of
// the sales form): the user's copy of one module's items in X_MODULO1, in
// which the seller confirms each item with the product or raw material that
// takes its place, the quantity and, for raw material, the sizes. Only
// confirmed items ("X" in MARCA) reach the sale. Each change of a work item
// is committed at once; the rows stay until the user's next opening of the
// picker, "Seleciona" or "Remove Seleção".
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace sales::modules {

// The product chosen in the material list for a work item.
struct WorkProduct {
    QVariant code;  // PRODUTOS.CODIGO
    QString description;
    QString un;
    QString linha;  // its kind
};

// The raw material written into a module item's text: from position 1 to
// 40, a "," marks where the material goes; the text up to it is kept, then
// ", " and the material (whatever followed the comma is dropped; a comma
// first of all gives the material alone). Each position is tested on the text
// as changed so far, so a comma of the material within the first 40
// positions is filled too. The result is cut to the 60 characters the item
// text holds.
QString fillPlaceholders(const QString& text, const QString& material);

class ModuleWork {
public:
    ModuleWork(kit::db::Transaction& tr, int user);
    ~ModuleWork();

    kit::db::DataSet& items() { return *items_; }  // tModulo1, by COD1
    const kit::db::DataSet& items() const { return *items_; }

    // The opening and "Remove Seleção": the user's work rows deleted.
    void clear();
    // "Seleciona": the items of module `code` copied in, standing on the first.
    void select(int code);

    // "Confirma" on the item `item` (COD1; none: the current one) with the
    // product chosen and the boxes' quantity and sizes; the next item becomes
    // current (the last one stays, so a second "Confirma" rewrites it). An
    // item is confirmed from the module's item as "Seleciona" copied it, never
    // from what an earlier confirmation of it wrote. False when it could not
    // be written (told).
    bool confirm(const WorkProduct& product, double quantity, double length, double width, const QVariant& item = {});
    // The current item's key (COD1; null with no items).
    QVariant currentItem() const;
    // A double click on a confirmed item: open again, the module's item as
    // "Seleciona" copied it (product, text, unit, kind, quantities).
    bool undo();
    // "Totaliza M2": the m² of every item, confirmed or not; the cursor ends
    // on the last item.
    double totalM2();

    bool isEmpty() const;
    // The current item's kind as the module keeps it (TIPO_ITEM), read as
    // sold: "5" is a stone.
    QString currentKind() const;
    // The current item is the last one.
    bool atLast() const;

private:
    bool change(const std::function<void(kit::db::DataSet&)>& write);
    void reopen();
    // The current item's columns a confirmation writes, as "Seleciona"
    // copied them.
    QVariantMap asSelected() const;

    kit::db::Transaction& tr_;
    int user_;
    std::unique_ptr<kit::db::DataSet> items_;
    QHash<qint64, QVariantMap> selected_;  // by COD1
};

}  // namespace sales::modules
