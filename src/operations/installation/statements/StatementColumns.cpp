/*
 * Places captions and cells from one shared list of columns, so that a heading and the figures
 * under it keep the same x, width and alignment.
 */
#include "operations/installation/statements/StatementColumns.h"

#include "kit/report/Units.h"

namespace operations::installation {

using namespace kit::report;

void addColumnCaptions(Band* band, std::span<const StatementColumn> cols, double top)
{
    for (const StatementColumn& c : cols) {
        Label* l =
            band->addLabel(QRectF(mm(c.x), mm(top), mm(c.w), mm(5)), QString::fromUtf8(c.title), reportFont(8, true));
        l->autoSize = false;
        if (c.right)
            l->alignment = Qt::AlignRight;
    }
}

// Labels are paired with `cells` by position, so both lists must follow the same order. If `cells`
// is shorter, the remaining columns still get their labels but no pointer is handed out.
void addColumnCells(Band* band, std::span<const StatementColumn> cols, std::initializer_list<Label**> cells,
                    const QFont& font)
{
    auto cell = cells.begin();
    for (const StatementColumn& c : cols) {
        Label* l = band->addLabel(QRectF(mm(c.x), mm(0.3), mm(c.w), mm(4.5)), {}, font);
        l->name = QString::fromUtf8(c.title);
        l->autoSize = false;
        if (c.right)
            l->alignment = Qt::AlignRight;
        if (cell != cells.end())
            **cell++ = l;
    }
}

}  // namespace operations::installation
