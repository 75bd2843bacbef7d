/*
 * Compares the width of each shown grid column with what the grid's own style asks for its title
 * and for the widest value of its kind. cutGridColumns walks the window's tables; widestOfKind
 * picks a sample text from the column's format or database type, and headerNeeds and cellNeeds
 * have the style measure it. Asking the style counts its margins as well as the text.
 */
#include "support/GridFit.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/text/Format.h"

#include <QDateTime>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace testsupport {

namespace {

// The widest text of a column's kind: dates, and amounts (two decimals).
QString widestOfKind(const kit::db::GridColumn& col, const kit::db::DataSet* ds)
{
    // Two-digit day, month and hour, so no part of the pattern comes out shorter than it can be.
    const QDateTime latest(QDate(2028, 12, 28), QTime(23, 58, 58));
    const QString& f = col.format;
    const bool number = f.contains(u'0') || f.contains(u'#');
    if (!f.isEmpty() && !number)
        return latest.toString(f);
    // Only patterns ending in ".00" have a sample; for other numbers the empty text means that no
    // value is checked.
    if (number)
        return f.endsWith(QLatin1String(".00")) ? kit::text::formatFloat(f, 999999999.99) : QString();
    const kit::db::ColumnInfo* info = ds ? ds->columnInfo(col.field) : nullptr;
    // The lowest bit only marks a nullable column, so 571 counts as 570 and 511 as 510.
    const int type = info ? info->sqlType & ~1 : 0;
    return type == 570 || type == 510 ? QStringLiteral("28/12/2028") : QString();  // date, timestamp
}

// The option is built fresh, without the state of a selected section, so the title is measured in
// normal weight.
int headerNeeds(const QHeaderView& header, const QString& title)
{
    QStyleOptionHeader opt;
    opt.initFrom(&header);
    opt.orientation = Qt::Horizontal;
    opt.text = title;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &header).width();
}

int cellNeeds(const QTableView& grid, const QString& text)
{
    QStyleOptionViewItem opt;
    opt.initFrom(grid.viewport());
    opt.font = grid.font();
    opt.fontMetrics = grid.fontMetrics();
    // Without this flag the style leaves the text out of the size.
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = text;
    return grid.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &grid).width();
}

}  // namespace

QStringList cutGridColumns(const QWidget& window)
{
    QStringList cut;
    for (const QTableView* grid : window.findChildren<QTableView*>()) {
        const QAbstractItemModel* model = grid->model();
        // Qt's own tables (a calendar's days) are no grid of the program, and
        // a grid kept hidden shows nothing
        if (!model || grid->objectName().startsWith(QLatin1String("qt_")) || !grid->isVisibleTo(&window))
            continue;
        // Null for any other model; such a grid has only its titles checked.
        const auto* rows = qobject_cast<const kit::db::DataSetModel*>(model);
        const QString name = grid->objectName();
        if (grid->horizontalHeader()->highlightSections())
            cut << name + QStringLiteral(": titles turn bold on the selected row");
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            const int has = grid->columnWidth(c);
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            if (const int needs = headerNeeds(*grid->horizontalHeader(), title); needs > has)
                cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(name, title).arg(needs).arg(has);
            // the kind of a column is known where the grid reads a data set
            const QString widest = rows ? widestOfKind(rows->columns()[c], rows->dataSet()) : QString();
            // An empty sample needs 0 px and is never reported. A value that needs exactly the
            // column's width fits.
            if (const int value = widest.isEmpty() ? 0 : cellNeeds(*grid, widest); value > has)
                cut << QStringLiteral("%1 \"%2\" value \"%3\": needs %4 px, has %5")
                           .arg(name, title, widest)
                           .arg(value)
                           .arg(has);
        }
    }
    return cut;
}

}  // namespace testsupport
