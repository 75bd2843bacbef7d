// What other windows wrote on a stored order item, and the rows that name it
// by its key, kept through a save. The save writes every item again under a
// new key (the keys give the items their order, rooms first); the item
// written in place of a stored one keeps what the installers' entries, the
// installation schedule and the production wrote on it (value, quantity,
// installer, date, marks, what was picked and went out), and the
// installers' credits, the production orders' items and the service and
// delivery orders' items that name the stored item name the item written in
// its place, so a credit can still be reversed and is not given a second
// time, and a production item gives back to the item it came from.
#pragma once

#include "kit/db/Transaction.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace sales::save {

// The refusal of an alteration that leaves out an item with installation
// credits: the credits are reversed first, in "Lançamento de Colocação".
QString creditedItemLeftOutText(const QString& description, const QString& room);

class StoredItemLinks {
public:
    // Takes the order's own installation credits, then its stored
    // installation items,
    // before the save reads them: an entry posted or reversed meanwhile by
    // another seat waits for this save (or this save for it), so no credit
    // is left naming an item the save deleted. Credits before items, as a
    // reversal takes them.
    static void holdCreditsAndItems(kit::db::Transaction& tr, int code);

    // Reads the stored items of order `code` once, after they are held and
    // before the save deletes them: what the other windows wrote on them,
    // which are credited to the installers or in production, the products
    // they name, and whether other rows name them.
    static StoredItemLinks read(kit::db::Transaction& tr, int code);

    // The refusal for the first stored item with installation credits that
    // no installation item of the save comes from (`kept`: the stored keys
    // the save's installation items come from), if any: an item made
    // another product would carry credits no reversal lists.
    std::optional<QString> creditedItemLeftOut(const QSet<qint64>& kept) const;

    // The stored item is in a production order ("G").
    bool inProduction(qint64 storedKey) const { return inProduction_.contains(storedKey); }

    // A stored item names product `code` (COD_PRODUTO as its code): the
    // product is sold, and its register's delete refused, until this save
    // commits items that name it too.
    bool namesProduct(qint64 code) const { return products_.contains(QString::number(code)); }

    // The item written under `newKey` in place of stored item `storedKey`:
    // it takes what the other windows wrote and every row naming the stored
    // item names it. The caller names one item per stored key (a room copy
    // carries no stored key; the row loaded from the store is the one).
    void follow(kit::db::Transaction& tr, qint64 storedKey, qint64 newKey);

private:
    struct Credited {
        qint64 key = 0;
        QString description, room;
    };
    int code_ = 0;
    QHash<qint64, QVariantList> items_;
    std::vector<Credited> credited_;  // by key
    QSet<qint64> inProduction_;
    QSet<QString> products_;
    bool credits_ = false, production_ = false, workOrders_ = false;
    QSet<qint64> taken_;
};

}  // namespace sales::save
