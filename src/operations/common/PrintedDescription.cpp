/*
 * Recognises the two sub-line marks and cuts them off for printing.
 */
#include "operations/common/PrintedDescription.h"

namespace operations {

std::optional<QString> subLineDescription(const QString& description)
{
    if (!description.startsWith(QStringLiteral(" - .,")))
        return std::nullopt;
    // The mark is five characters long, so " - .,Vidro" gives eight blanks and "Vidro".
    return QString(8, QLatin1Char(' ')) + description.mid(5, 60);
}

QString withoutSubLineMark(const QString& description)
{
    if (description.startsWith(QStringLiteral(".,")))
        return description.mid(2, 58);
    return description;
}

}  // namespace operations
