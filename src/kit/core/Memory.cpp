#include "kit/core/Memory.h"

#include <malloc.h>

namespace kit::core {

void keepFreedMemory()
{
    constexpr int kKeptBytes = 64 * 1024 * 1024;
    // A fixed trim threshold also stops glibc from raising the mmap threshold
    // on its own, so large blocks (pictures) still go back to the system.
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_TOP_PAD, 1024 * 1024);
}

}  // namespace kit::core
