/*
 * Copies a stored module's items into a user's scratch rows inside the caller's transaction: all
 * of them are read first, then each is reshaped and inserted. Nothing is deleted here, so scratch
 * rows the user already has stay beside the new ones.
 */
#include "sales/modules/ModuleLoad.h"

#include "sales/modules/ModuleRows.h"
#include "sales/modules/ModuleTexts.h"

#include "kit/db/Query.h"

namespace sales::modules {

int loadModuleItems(kit::db::Transaction& tr, int code, int user,
                    const std::function<void(int done, int total)>& progress)
{
    const QVector<Row> items = readRows(tr, QStringLiteral("select * from MODULO1 where N_VENDAS = :c order by COD1"),
                                        {{QStringLiteral("c"), code}});
    int done = 0;
    for (const Row& item : items) {
        Row row = copied(item, loadedItemColumns());
        // The scratch table keeps the day only.
        const QVariant data = item.value(QStringLiteral("DATA"));
        row.insert(QStringLiteral("DATA"), data.isNull() ? QVariant() : QVariant(data.toDateTime().date()));
        row.insert(QStringLiteral("LINHA"), item.value(QStringLiteral("TIPO_ITEM")));
        row.insert(QStringLiteral("USUARIO"), user);
        // The stored key is not carried over: new keys are drawn in reading order, so that sorting
        // the scratch rows by COD1 keeps the module's order.
        row.insert(QStringLiteral("COD1"), qint64(kit::db::nextValue(tr, kGenXMovitemp)));
        insertRow(tr, QStringLiteral("X_MOVITEMP"), row);
        ++done;
        if (progress)
            progress(done, int(items.size()));
    }
    return done;
}

}  // namespace sales::modules
