// How large a benchmark's set-ups are and how long it runs: in full, for its
// figures; or once, as a test of the test command (see BenchRun.h).
#pragma once

#include <QtGlobal>

namespace benchrun {

// One short iteration of each benchmark, no time asserted: the tests' run.
inline bool once()
{
    static const bool on = qEnvironmentVariableIsSet("MARMORARIA_BENCH_ONCE");
    return on;
}

// The set-ups at a small size (a run once always has them small).
inline bool small()
{
    static const bool on = once() || qEnvironmentVariableIsSet("MARMORARIA_BENCH_SMALL");
    return on;
}

// A set-up's count: `full`, or `few` when the set-ups are small.
inline int sized(int full, int few)
{
    return small() ? few : full;
}

// A benchmark's minimum time: `s`, or the shortest there is in a run once
// (one iteration; the library takes no 0).
inline double seconds(double s)
{
    return once() ? 1e-9 : s;
}

// A warm-up: `s`, or none in a run once.
inline double warmUp(double s)
{
    return once() ? 0.0 : s;
}

// A fixed count of iterations or repetitions: `n`, or one in a run once.
inline int times(int n)
{
    return once() ? 1 : n;
}

}  // namespace benchrun
