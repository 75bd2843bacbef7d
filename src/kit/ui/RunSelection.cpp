/*
 * Keeps the period and the named choices of one run. start() empties what the last run left, the
 * setters then fill the record, and the text methods read it.
 */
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

namespace {
const QString kTypedDate = QStringLiteral("dd/MM/yyyy");
}

QString RunSelection::periodText(const QString& pattern) const
{
    // One valid end is enough: with only 31/03/2026 as the end, the default pattern gives " a
    // 31/03/2026".
    if (!hasPeriod())
        return {};
    return pattern.arg(fromText(), toText());
}

QString RunSelection::fromText() const
{
    return from_.isValid() ? from_.toString(kTypedDate) : QString();
}

QString RunSelection::toText() const
{
    return to_.isValid() ? to_.toString(kTypedDate) : QString();
}

void RunSelection::set(const QString& what, const QVariant& value)
{
    set_ = true;
    values_.insert(what, value);
}

}  // namespace kit::ui
