// The registers' navigator is the kit's (the forms' designer files name it
// registers::DbNavigator).
#pragma once

#include "kit/ui/DbNavigator.h"

namespace registers {
using DbNavigator = kit::ui::DbNavigator;
}
