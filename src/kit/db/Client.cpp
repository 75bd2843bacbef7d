#include "kit/db/Client.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace kit::db::client {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IProvider* provider()
{
    // One dispatcher for the whole run; it routes a local path to the
    // in-process engine and "host:path" to a server.
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

Status::Status() : w_(master()->getStatus()) {}
Status::~Status()
{
    w_.dispose();
}

void rethrow(const Firebird::FbException& e)
{
    Firebird::IStatus* st = e.getStatus();
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, st);
    // Every code of the status, in order: the error's kind may be told by a
    // code after the first one.
    std::vector<long> codes;
    for (const intptr_t* p = st->getErrors(); p && *p != isc_arg_end; p += 2) {
        if (*p == isc_arg_cstring) {
            ++p;  // a counted string takes two slots
            continue;
        }
        if (*p == isc_arg_gds)
            codes.push_back(static_cast<long>(p[1]));
    }
    throw DbError::fromServer(QString::fromUtf8(buf).trimmed(), codes);
}

}  // namespace kit::db::client
