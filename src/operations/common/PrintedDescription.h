// How the shop's prints show a description written as a sub-line of the one
// above it: the sales items mark such a line with " - .," (after the
// separator the prints put between description and service) or ".,", and
// the prints drop the mark.
#pragma once

#include <QString>
#include <optional>

namespace operations {

// A description that begins with " - .,": eight blanks and its characters
// 6 to 65, printed in small type. Any other: nothing (printed as it is).
std::optional<QString> subLineDescription(const QString& description);

// A description that begins with ".,": from its third character, cut to 58
// characters; any other whole.
QString withoutSubLineMark(const QString& description);

}  // namespace operations
