#include "kit/db/Client.h"

#include <QByteArray>
#include <QString>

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
    const intptr_t* v = st->getErrors();
    long gds = 0;
    if (v && v[0] == isc_arg_gds)
        gds = static_cast<long>(v[1]);
    // A lock conflict reports the general code first and the precise one
    // after it: keep the most telling code.
    for (const intptr_t* p = v; p && *p != isc_arg_end; p += 2) {
        if (*p == isc_arg_gds && (p[1] == isc_lock_conflict || p[1] == isc_update_conflict || p[1] == isc_deadlock ||
                                  p[1] == isc_lock_timeout || p[1] == isc_unique_key_violation || p[1] == isc_no_dup)) {
            gds = static_cast<long>(p[1]);
            break;
        }
    }
    throw DbError(QString::fromUtf8(buf).trimmed(), gds);
}

}  // namespace kit::db::client
