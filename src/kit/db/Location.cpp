/*
 * Splits a database location into host, port and path, and joins them again into the string
 * Firebird attaches with.
 */
#include "kit/db/Location.h"

#include "kit/db/Error.h"

namespace kit::db {

Location Location::parse(const QString& raw)
{
    const QString line = raw.trimmed();
    Location loc;
    // "C:\..." : a drive letter and a colon. "/..." : a Linux path. No colon
    // at all: a local path too.
    const bool drive = line.size() >= 2 && line.at(1) == QLatin1Char(':');
    // The first colon ends the server part, so a drive's colon stays in the path:
    // "srv/3051:C:\dados\x.fdb" gives srv, 3051 and "C:\dados\x.fdb".
    const int colon = line.indexOf(QLatin1Char(':'));
    if (drive || colon < 0 || line.startsWith(QLatin1Char('/'))) {
        loc.path = line;
        return loc;
    }
    const QString server = line.left(colon);
    loc.path = line.mid(colon + 1);
    const int slash = server.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        loc.host = server.left(slash);
        bool ok = false;
        const int port = server.mid(slash + 1).trimmed().toInt(&ok);
        if (!ok)
            throw DbError(QStringLiteral("'%1' não é um valor inteiro válido").arg(server.mid(slash + 1)));
        loc.port = port;
    } else {
        loc.host = server;
    }
    return loc;
}

QString Location::connectString() const
{
    if (isLocal())
        return path;
    // 3050 is Firebird's default port, so it is left out.
    if (port == 3050)
        return host + QLatin1Char(':') + path;
    return host + QLatin1Char('/') + QString::number(port) + QLatin1Char(':') + path;
}

}  // namespace kit::db
