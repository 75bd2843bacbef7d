// What the production and delivery windows of the initial model share: their
// grid columns and the reading of a typed date.
#pragma once

#include "kit/db/DataSetModel.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <optional>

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

}  // namespace operations::production::forms
