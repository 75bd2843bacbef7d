// The two connection files beside the program.
//
// CONFIG.INI: two plain lines, the database location (see kit::db::Location)
// and the password of the database user SYSDBA. Further lines are ignored; a
// missing second line is an empty password. It holds a password, so it is
// written readable by its owner only.
//
// Connect.ini: the sales-document connection's parameters, one ini section
// (RUDEROR unless the data module names another). When it is missing the
// program writes it, after asking for the server when the database is on one. Only the keys that connection
// knows are taken from it; anything else in the section is ignored.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

struct ConfigIni {
    QString location;  // line 1
    QString password;  // line 2
};

// Reads `folder`/CONFIG.INI; nullopt when the file is missing or unreadable.
std::optional<ConfigIni> readConfigIni(const QString& folder);
// Writes it with owner-only permissions. Throws std::runtime_error.
void writeConfigIni(const QString& folder, const ConfigIni& config);

// The section name of the sales-document connection.
inline const QString kConexaoSection = QStringLiteral("RUDEROR");
QString connectIniPath(const QString& folder);
// The keys a connection of that kind knows.
const QStringList& connectIniKeys();

// The Database value written on first run: the server the user typed, ":",
// the program's folder and the database file name; with no answer (Cancel),
// the folder and file name alone. An empty answer still writes the colon.
QString connectIniLocation(const std::optional<QString>& server, const QString& folder, const QString& databaseFile);
// The fourteen lines of a new Connect.ini.
QStringList connectIniLines(const QString& section, const QString& location);
// Asks "Informe o IP ou Nome do Servidor" (through the prompts) and writes
// `folder`/Connect.ini. `databaseFile` completes the location (the file name
// of the database that CONFIG.INI names). Throws std::runtime_error when the
// file cannot be written.
void createConnectIni(const QString& folder, const QString& section, const QString& databaseFile);

// The first start's Connect.ini, when there is none: for a database that
// CONFIG.INI names on this machine (opened inside the program) it names that
// same database and nothing is asked; for a database on a server the server
// is asked (createConnectIni) and the file name comes from CONFIG.INI.
void ensureConnectIni(const QString& folder, const QString& section, const std::optional<ConfigIni>& config);

struct ConnectIni {
    QMap<QString, QString> params;  // known keys only, as spelled in the file
    QStringList ignoredKeys;        // keys of the section that were refused
};
// Reads the section (case-insensitive name) of an ini file.
ConnectIni readConnectIni(const QString& path, const QString& section);

}  // namespace shell
