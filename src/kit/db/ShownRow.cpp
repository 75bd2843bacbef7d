/*
 * Compares typed values with the copy taken when the row was shown, and writes the differences as
 * one guarded UPDATE. take fills the key and both maps, changed measures against the shown map,
 * and write builds SET from those differences and WHERE from the stored map. Before that, write
 * touches the row by its key alone, so a row that is gone and a column that changed end in
 * different messages.
 */
#include "kit/db/ShownRow.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/UpdateOne.h"

namespace kit::db {

namespace {

// A box shows no value, or the same value, as before.
bool same(const QVariant& a, const QVariant& b)
{
    // An empty text counts as no value, so a NULL column shown in an empty box does not read as
    // changed.
    const bool noneA = a.isNull() || (a.typeId() == QMetaType::QString && a.toString().isEmpty());
    const bool noneB = b.isNull() || (b.typeId() == QMetaType::QString && b.toString().isEmpty());
    if (noneA || noneB)
        return noneA && noneB;
    return a == b;
}

}  // namespace

void ShownRow::take(const QVariant& key, const QVariantMap& shown, const QVariantMap& stored)
{
    key_ = key;
    shown_ = shown;
    stored_ = stored;
}

void ShownRow::forget()
{
    key_ = QVariant();
    shown_.clear();
    stored_.clear();
}

QStringList ShownRow::changed(const QVariantMap& typed) const
{
    QStringList out;
    // A typed column missing from shown_ is compared with an invalid QVariant, so it counts as
    // changed only when it holds something.
    for (auto it = typed.begin(); it != typed.end(); ++it)
        if (!same(it.value(), shown_.value(it.key())))
            out << it.key();
    return out;
}

QStringList ShownRow::write(Transaction& tr, const QString& table, const QString& keyColumn, const QVariantMap& typed,
                            const QVariantMap& always) const
{
    const QString t = checkedIdentifier(table);
    const QString k = checkedIdentifier(keyColumn);
    // Deleted by another seat since it was shown: nothing is written.
    updateOne(tr, QStringLiteral("update %1 set %2 = %2 where %2 = :KEY").arg(t, k), {{QStringLiteral("KEY"), key_}});
    const QStringList columns = changed(typed);
    QStringList sets, asStored;
    QVariantMap p{{QStringLiteral("KEY"), key_}};
    int i = 0;
    const auto set = [&](const QString& column, const QVariant& value) {
        // The counter is shared with the guards below and already raised when they are named: the
        // first changed column gets N0 and O1, the second N1 and O2.
        const QString param = QStringLiteral("N%1").arg(i++);
        sets << checkedIdentifier(column) + QStringLiteral(" = :") + param;
        p.insert(param, value);
    };
    for (const QString& c : columns) {
        set(c, typed.value(c));
        if (!stored_.contains(c))
            continue;
        // each column written only over what it held when shown
        const QString param = QStringLiteral("O%1").arg(i);
        asStored << QStringLiteral("%1 is not distinct from :%2").arg(checkedIdentifier(c), param);
        p.insert(param, stored_.value(c));
    }
    for (auto it = always.begin(); it != always.end(); ++it)
        set(it.key(), it.value());
    if (sets.isEmpty())
        return columns;
    asStored.prepend(k + QStringLiteral(" = :KEY"));
    updateOne(tr,
              QStringLiteral("update %1 set %2 where %3")
                  .arg(t, sets.join(QStringLiteral(", ")), asStored.join(QStringLiteral(" and "))),
              p, kRowChangedText);
    return columns;
}

}  // namespace kit::db
