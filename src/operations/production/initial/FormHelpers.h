// What the production and delivery windows of the initial model share: their
// grid columns, the reading of a typed date and the print of their lists.
#pragma once

#include "kit/db/DataSetModel.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class QWidget;

namespace kit::db {
class DataSet;
}
namespace registers {
struct Context;
}

namespace operations::production::forms {

inline kit::db::GridColumn col(const char* field, const char* title, int width, const char* format = "")
{
    return kit::db::GridColumn{QLatin1String(field), QString::fromUtf8(title), width, QLatin1String(format)};
}

// The first moment of a day, as the date columns are compared.
inline QVariant dayStart(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// A name or number searched anywhere in the text.
inline QString likeText(const QString& text)
{
    return QLatin1Char('%') + text.toUpper() + QLatin1Char('%');
}

// A date edit's date, or its refusal shown and the focus put back (nothing is
// done then).
inline std::optional<QDate> typedDate(kit::ui::DateEdit* e)
{
    const QDate d = e->date();
    if (d.isValid())
        return d;
    kit::ui::prompts().error(e->refusal());
    e->setFocus();
    return std::nullopt;
}

// The list the window shows (`shown`), printed with each order's items: its
// rows read again through the statement that listed them, so the print never
// walks the window's grid. An empty list prints nothing.
struct ListPrint {
    QString sql;
    QVariantMap params;
    QString title;
    bool deliveryList = false;  // only raw material and resale items
};
void previewList(const kit::db::DataSet& shown, const registers::Context& ctx, const ListPrint& list, QWidget* parent);

}  // namespace operations::production::forms
