/*
 * Reads parameter columns by name, giving an empty string or 0 when the set has no row or lacks
 * the column, so the flag and selector readers need no checks.
 */
#include "access/ParamRecord.h"

#include "kit/text/Format.h"

namespace admin {

QString ParamRecord::text(const QString& column) const
{
    return hasRow() && ds_.hasField(column) ? ds_.field(column).asString() : QString();
}

int ParamRecord::intValue(const QString& column) const
{
    return hasRow() && ds_.hasField(column) ? ds_.field(column).asInt() : 0;
}

QChar ParamRecord::purchaseCodeChoice() const
{
    return kit::text::charAt(text(QStringLiteral("CONTROLE")), 1);
}

bool ParamRecord::flag(const QString& column) const
{
    // The name is compared without regard to case, so "rt" too is tested against "X".
    return shell::flagOn(text(column), column.compare(QLatin1String("RT"), Qt::CaseInsensitive) == 0
                                           ? QStringLiteral("X")
                                           : QStringLiteral("1"));
}

}  // namespace admin
