// How the program's memory allocator treats freed memory.
#pragma once

namespace kit::core {

// Keeps up to 64 MB of freed memory in the process instead of handing it back
// to the system at once. A register or a report opened again and again (a
// seat does that all day) then reuses the pages of the previous opening
// instead of faulting them in afresh. Called once at start, before any
// window.
void keepFreedMemory();

}  // namespace kit::core
