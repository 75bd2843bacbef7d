// Small rules of the sales form around its item grid and totals: the text
// that runs while the save works.
#pragma once

#include <QString>
#include <optional>

namespace sales {

// The waiting text of step 0 … 6 (none outside).
std::optional<QString> waitingText(int step);

}  // namespace sales
