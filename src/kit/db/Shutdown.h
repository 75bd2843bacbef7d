// The last thing a program does with the database when the system ends it.
#pragma once

namespace kit::db {

// Ends every attachment this program holds, embedded or on a server, at
// once: the transactions they still have open are rolled back, as if each
// seat's connection dropped. Waits at most `timeoutMs`; nothing can be
// attached afterwards in this process.
void closeAllAttachments(unsigned timeoutMs = 5000);

}  // namespace kit::db
