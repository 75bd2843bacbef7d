#include "kit/ui/RunSelection.h"

namespace kit::ui {

void RunSelection::start()
{
    clear();
    set_ = true;
}

void RunSelection::clear()
{
    set_ = false;
    from_ = QDate();
    to_ = QDate();
    values_.clear();
}

void RunSelection::setPeriod(const QDate& from, const QDate& to)
{
    set_ = true;
    from_ = from;
    to_ = to;
}

QString RunSelection::periodText(const QString& pattern) const
{
    if (!hasPeriod())
        return {};
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    return pattern.arg(from_.toString(fmt), to_.toString(fmt));
}

void RunSelection::set(const QString& what, const QVariant& value)
{
    set_ = true;
    values_.insert(what, value);
}

}  // namespace kit::ui
