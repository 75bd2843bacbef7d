/*
 * Collects the kit's cuts in one process-wide list behind a mutex; readers get a copy, so cuts
 * recorded later do not change what they hold.
 */
#include "support/RecordedCuts.h"

#include <mutex>

namespace testsupport {

namespace {

std::mutex& cutsMutex()
{
    static std::mutex m;
    return m;
}

QList<kit::db::Cut>& cuts()
{
    static QList<kit::db::Cut> c;
    return c;
}

}  // namespace

void recordCuts()
{
    kit::db::setCutRecorder([](const kit::db::Cut& c) {
        const std::lock_guard<std::mutex> guard(cutsMutex());
        cuts() << c;
    });
}

QList<kit::db::Cut> recordedCuts()
{
    const std::lock_guard<std::mutex> guard(cutsMutex());
    return cuts();
}

}  // namespace testsupport
