/*
 * Keeps one process-wide recorder behind a mutex and hands it the cuts reported here.
 */
#include "kit/db/Cuts.h"

#include <mutex>

namespace kit::db {

namespace {

std::mutex& recorderMutex()
{
    static std::mutex m;
    return m;
}

CutRecorder& recorder()
{
    static CutRecorder r;
    return r;
}

}  // namespace

CutRecorder setCutRecorder(CutRecorder r)
{
    const std::lock_guard<std::mutex> guard(recorderMutex());
    CutRecorder previous = std::move(recorder());
    recorder() = std::move(r);
    return previous;
}

void recordCut(const Cut& cut)
{
    CutRecorder r;
    {
        const std::lock_guard<std::mutex> guard(recorderMutex());
        // Copied under the lock but called after it, so a recorder may itself call setCutRecorder
        // without deadlocking.
        r = recorder();
    }
    if (r)
        r(cut);
}

QString shapedCut(const QString& text, int width, const char* table, const char* column)
{
    // With width 10, a text of 10 returns unrecorded; one of 12 is recorded, then loses its last
    // two characters.
    if (text.size() <= width)
        return text;
    recordCut(Cut{QString::fromLatin1(table), QString::fromLatin1(column), int(text.size()), width});
    return text.left(width);
}

}  // namespace kit::db
