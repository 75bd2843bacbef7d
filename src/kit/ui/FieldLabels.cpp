#include "kit/ui/FieldLabels.h"

#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <limits>

namespace kit::ui {

namespace {

const char* const kBoundColumn = "kit_boundColumn";
const char* const kBoundRows = "kit_boundRows";

// The box's rectangle on its window.
QRect onWindow(const QWidget& w)
{
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}

QString shownText(const QLabel& label)
{
    QString text = label.text();
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The table `box`'s column is read from; empty when its rows do not say (an
// expression, a box no data set binds).
QString tableOfBox(const QWidget& box, const QString& column)
{
    const auto rows = box.property(kBoundRows).value<QPointer<QObject>>();
    if (const auto* set = qobject_cast<const kit::db::DataSet*>(rows.data()))
        if (const kit::db::ColumnInfo* info = set->columnInfo(column))
            return info->relation;
    return {};
}

// `label` and `box` are shown together: nothing between them and the widget
// holding both is hidden, but the box itself (a tab page not shown hides the
// box and its label alike, and the label of the page shown in its place
// never names it).
bool shownTogether(const QWidget& label, const QWidget& box)
{
    const QWidget* page = box.parentWidget();
    const QWidget* common = page;
    while (common && !common->isAncestorOf(&label))
        common = common->parentWidget();
    return common && label.isVisibleTo(common) && (page == common || page->isVisibleTo(common));
}

// The windows the user may be working in, the active one first.
QList<QWidget*> windowsOnScreen()
{
    QList<QWidget*> out;
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow(),
                       QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr})
        if (w && !out.contains(w))
            out << w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !out.contains(w))
            out << w;
    return out;
}

}  // namespace

void markBoundColumn(QWidget* box, const QString& column, kit::db::DataSet* rows)
{
    if (!box)
        return;
    box->setProperty(kBoundColumn, column.toUpper());
    box->setProperty(kBoundRows, QVariant::fromValue(QPointer<QObject>(rows)));
}

QWidget* boxOfColumn(QWidget& window, const QString& table, const QString& column)
{
    const QString wanted = column.toUpper();
    QWidget* hidden = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->property(kBoundColumn).toString() != wanted)
            continue;
        if (const QString of = tableOfBox(*w, wanted);
            !table.isEmpty() && !of.isEmpty() && of.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        if (w->isVisibleTo(&window))
            return w;
        hidden = hidden ? hidden : w;
    }
    if (hidden)
        return hidden;
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        const QString name = formName(*dialog);
        for (const BoxColumn* c = boxColumnsBegin(); c != boxColumnsEnd(); ++c)
            if (name == QLatin1String(c->window) && wanted == QLatin1String(c->column) &&
                (table.isEmpty() || table.compare(QLatin1String(c->table), Qt::CaseInsensitive) == 0))
                if (auto* box = window.findChild<QWidget*>(QLatin1String(c->box)))
                    return box;
    }
    return nullptr;
}

QString labelOfBox(const QWidget& box)
{
    QWidget* window = box.window();
    const QRect at = onWindow(box);
    const QLabel* left = nullptr;
    const QLabel* above = nullptr;
    int leftGap = std::numeric_limits<int>::max();
    int aboveGap = std::numeric_limits<int>::max();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (shownText(*label).isEmpty() || !shownTogether(*label, box))
            continue;
        if (label->buddy() == &box)
            return shownText(*label);
        const QRect l = onWindow(*label);
        // beside it on its left: on the box's line, ending before it
        if (l.right() <= at.left() + 2 && l.top() <= at.center().y() && l.bottom() >= at.center().y()) {
            const int gap = at.left() - l.right();
            if (gap < leftGap) {
                leftGap = gap;
                left = label;
            }
            continue;
        }
        // just above it, over its first part
        if (l.bottom() <= at.top() + 2 && l.left() >= at.left() - 4 && l.left() < at.right()) {
            const int gap = at.top() - l.bottom();
            if (gap < aboveGap && gap <= at.height() * 2) {
                aboveGap = gap;
                above = label;
            }
        }
    }
    if (left && leftGap <= std::max(40, at.height() * 4))
        return shownText(*left);
    if (above)
        return shownText(*above);
    return left ? shownText(*left) : QString();
}

kit::db::DbError namedAsShown(const kit::db::DbError& e)
{
    const QString column = e.missingColumn();
    if (column.isEmpty() || !qApp)
        return e;
    for (QWidget* window : windowsOnScreen())
        if (QWidget* box = boxOfColumn(*window, e.missingTable(), column))
            return e.namingMissingAs(labelOfBox(*box));
    return e;
}

}  // namespace kit::ui
