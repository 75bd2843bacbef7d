/*
 * Builds the forms' context from the registers' one plus the seat's day, and turns typed dates
 * into checked ones.
 */
#include "purchasing/common/PurchasingContext.h"

#include "shell/Session.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace purchasing {

Context currentContext()
{
    Context c;
    static_cast<registers::Context&>(c) = registers::currentContext();
    c.today = shell::seatToday();
    return c;
}

std::optional<QDate> typedDate(const QString& text)
{
    const std::optional<QDate> d = kit::text::parseDate(text);
    // Two failures are told apart: no result means the text is no date, an invalid QDate that none
    // was given; each gets its own message.
    if (!d || !d->isValid()) {
        kit::ui::prompts().warning(d ? QStringLiteral("Informe a data.") : kit::text::notADate(text.trimmed()));
        return std::nullopt;
    }
    return d;
}

}  // namespace purchasing
