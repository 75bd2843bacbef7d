// What other windows wrote on a stored order item, and the rows that name it
// by its key, kept through a save. The save writes every item again under a
// new key (the keys give the items their order, rooms first); an item the
// installers were credited for keeps what their entries wrote on it (value,
// quantity, installer, date, mark), and the installers' credits, the
// production orders' items and the service and delivery orders' items that
// name the stored item name the item written in its place, so a credit can
// still be reversed and is not given a second time.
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
    // Reads the stored items of order `code` that carry an installer's entry
    // or are named by another row; read before the save deletes them.
    static StoredItemLinks read(kit::db::Transaction& tr, int code);

    // The refusal for the first stored item with installation credits that
    // no item of the save comes from (`kept`: the stored keys the save's
    // items come from), if any.
    static std::optional<QString> creditedItemLeftOut(kit::db::Transaction& tr, int code, const QSet<qint64>& kept);

    // The item written under `newKey` in place of stored item `storedKey`:
    // it takes what the entries wrote and every row naming the stored item
    // names it. Only the first item that comes from a stored one takes it.
    void follow(kit::db::Transaction& tr, qint64 storedKey, qint64 newKey);

private:
    struct Carried {
        QVariant maoDeObra, metragem, nomCol, dtCol, idCol;
        bool entries = false;
    };
    int code_ = 0;
    QHash<qint64, Carried> items_;
    bool credits_ = false, production_ = false, workOrders_ = false;
    QSet<qint64> taken_;
};

}  // namespace sales::save
