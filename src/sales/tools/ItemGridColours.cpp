/*
 * Picks a cell's colours in two passes: first by the sign of the quantity, the selection and the
 * kind, then again for an item with a composition text, which can replace background and text but
 * leaves bold as it was. A selected cell of positive quantity thus turns from white text to black
 * when it has a composition.
 */
#include "sales/tools/ItemGridColours.h"

namespace sales {

ItemCellColours itemCellColours(double quantity, const QString& kind, const QString& soma, int column, bool selected)
{
    static const QColor chosen(0x00, 0x80, 0xFF);
    static const QColor navy(0x00, 0x00, 0x80);
    ItemCellColours c{Qt::white, Qt::black, false};
    if (quantity >= 0) {
        if (selected) {
            c = {chosen, Qt::white, false};
        } else {
            // Blanks around the code are dropped, so "2 " still matches; a kind outside "1" to "4"
            // shows in bold.
            const QString k = kind.trimmed();
            if (k == QLatin1String("1"))
                c = {Qt::white, Qt::black, false};
            else if (k == QLatin1String("2"))
                c = {QColor(0xFF, 0xEC, 0xD9), navy, false};
            else if (k == QLatin1String("3"))
                c = {QColor(0xBC, 0xDE, 0xDE), Qt::black, false};
            else if (k == QLatin1String("4"))
                c = {QColor(0xEE, 0xEE, 0xDF), navy, false};
            else
                c = {Qt::white, Qt::black, true};
        }
    } else {
        c = selected ? ItemCellColours{chosen, Qt::black, false} : ItemCellColours{Qt::black, QColor(0xFF, 0xFF, 0x00)};
    }
    if (!soma.isEmpty()) {
        if (selected) {
            c.background = chosen;
            c.text = Qt::black;
        } else if (column == 0 && QString::compare(soma, QStringLiteral(" ")) > 0) {
            // A composition begun without a room starts with a line break,
            // which sorts below a blank: no mark.
            c.background = QColor(0xCD, 0x9B, 0xFF);
            // Black also replaces the yellow of a negative entry and the navy of kinds "2" and
            // "4", in this column alone.
            c.text = Qt::black;
        }
    }
    return c;
}

}  // namespace sales
