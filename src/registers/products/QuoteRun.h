// A price run from a currency quote ("&Calc.Vlr." of the dollar and of the
// euro quotes) prices every raw material bought in that currency at the quote
// under the list's cursor. With no quote, or one of 0,00 or less, every such
// stone would come out at its freight alone (or at nothing): the run is
// refused before its question is asked.
#pragma once

#include <QString>
#include <optional>

namespace registers {

// Why the run cannot start at `quote` (none: the table holds no quote);
// empty when it can. `currency` as the shop writes it: "dólar", "euro".
QString quoteRunRefusal(const std::optional<double>& quote, const QString& currency);

}  // namespace registers
