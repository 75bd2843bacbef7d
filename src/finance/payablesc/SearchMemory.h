// The supplier and chart-of-accounts searches of the payable entry, through
// the data module's searches: a search closed without a choice gives nothing,
// so the boxes keep what they had.
#pragma once

#include "shell/routines/SearchChoices.h"

#include <optional>

namespace finance::payablesc {

std::optional<shell::SupplierChoice> chooseSupplier();
std::optional<shell::AccountChoice> chooseAccount();

}  // namespace finance::payablesc
