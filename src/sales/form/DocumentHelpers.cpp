/*
 * Draws key values from database generators and fits typed digits to a mask; the two jobs share no
 * state.
 */
#include "sales/form/DocumentHelpers.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace sales {

std::int64_t AutoIncremento(kit::db::Transaction& tr, const QString& generator)
{
    return kit::db::nextValue(tr, generator);
}

std::int64_t AutoIncremento(kit::db::Database& db, const QString& generator)
{
    // A generator moves outside any transaction: a short one of its own.
    kit::db::Transaction tr(db);
    const std::int64_t value = kit::db::nextValue(tr, generator);
    tr.commit();
    return value;
}

QString Mascara(const QString& value, const QString& mask)
{
    QString out = value;
    int i = 0;
    while (i < out.size() && i < mask.size()) {
        const bool digit = out.at(i).isDigit();
        if (mask.at(i) == u'9') {
            if (!digit && out.size() == mask.size() + 1) {
                out.remove(i, 1);
                // The index stays put, because the next character has moved into this position and
                // still needs its own check.
                continue;
            }
        } else if (digit) {
            // 01022024 over 99/99/9999 becomes 01/022024 at index 2; the pushed digit is then
            // checked at index 3.
            out.insert(i, mask.at(i));
        }
        ++i;
    }
    return out;
}

}  // namespace sales
