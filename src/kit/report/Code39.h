// Code 39 as the shop's loose labels print it: no check character, a narrow
// gap between characters, wide elements twice the narrow ones.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kit::report {

// The symbol's modules from the left, one narrow width each (true: bar),
// start and stop characters included. Letters are read as capitals. nullopt
// (with the reason in `error`) when the value has a character Code 39 cannot
// carry.
std::optional<std::vector<bool>> code39Modules(const QString& value, QString* error = nullptr);

// The same symbol drawn from the kit's own table (used when the build has no
// libzint; also keeps the two honest in the tests).
std::optional<std::vector<bool>> code39ModulesBuiltIn(const QString& value, QString* error = nullptr);

}  // namespace kit::report
