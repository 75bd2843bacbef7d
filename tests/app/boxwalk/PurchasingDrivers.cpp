#include "Walker.h"

namespace boxsavewalk {

std::vector<Driver> purchasingDrivers()
{
    return {};
}

}  // namespace boxsavewalk
