#include "kit/db/Shutdown.h"

#include "kit/db/Client.h"

namespace kit::db {

void closeAllAttachments(unsigned timeoutMs)
{
    client::Status st;
    try {
        client::provider()->shutdown(&st, timeoutMs, fb_shutrsn_app_stopped);
    } catch (const Firebird::FbException& e) {
        // the program ends either way; the server rolls back what a dropped
        // connection left open
        char text[512];
        client::util()->formatStatus(text, sizeof text, e.getStatus());
        qWarning("Encerramento das conexões: %s", text);
    }
}

}  // namespace kit::db
