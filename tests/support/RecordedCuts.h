// The cuts the kit made in this test run (kit/db/Cuts.h): every test binary
// records them from its start, and a test reads those made since it began.
//
//   const qsizetype from = testsupport::recordedCuts().size();
//   ... drive a copy ...
//   for (const kit::db::Cut& c : testsupport::recordedCuts().mid(from)) ...
#pragma once

#include "kit/db/Cuts.h"

#include <QList>

namespace testsupport {

// Sets the kit's recorder (done once by the tests' entry).
void recordCuts();
// Every cut recorded so far, oldest first.
QList<kit::db::Cut> recordedCuts();

}  // namespace testsupport
