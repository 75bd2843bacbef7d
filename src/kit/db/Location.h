// A database location as CONFIG.INI writes it on its first line:
//   "C:\path\BANCO.FDB" or "/path/banco.fdb"   a local file (opened embedded)
//   "server:C:\path\BANCO.FDB", "server:/path"  a Firebird server on port 3050
//   "server/3051:/path"                          a server on another port
#pragma once

#include <QString>

namespace kit::db {

struct Location {
    QString host;  // empty for a local file
    int port = 3050;
    QString path;  // the database path (on the server, for a remote one)

    bool isLocal() const { return host.isEmpty(); }
    // Splits the first line of CONFIG.INI. A drive letter and a colon, a path
    // starting with '/', or a text without any ':' is a local path. Throws
    // DbError when the port is not a number.
    static Location parse(const QString& line);
    // The connection string the client library takes ("host/port:path" or the
    // path alone).
    QString connectString() const;
};

}  // namespace kit::db
