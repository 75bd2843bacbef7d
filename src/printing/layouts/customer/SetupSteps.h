// The report set-up of the customer layouts: the options of the shop and of
// the document turned into the starting state of a layout (which captions,
// values, rules and pictures print, some captions, heights and places).
//
// Each option step is a function; each layout runs its own list of steps, in
// its own order (data below), and a later step decides where two set one
// control. The steps address the controls by the names the layouts carry.
#pragma once

#include "printing/layouts/customer/CustomerMembers.h"

#include <span>

namespace printing::layouts {
class CustomerFrame;
}

namespace printing::layouts::customer {

// The option steps a member runs, in its order (1 to 25).
std::span<const int> setupSteps(Member m);
// Runs them on the frame.
void runSetup(CustomerFrame& frame);
// One step by its number (tests and the frame).
void runSetupStep(CustomerFrame& frame, int step);

}  // namespace printing::layouts::customer
