/*
 * Reads and writes the two small text files that tell the program how to connect. CONFIG.INI is
 * handled by line position, Connect.ini by section and key. On a first start ensureConnectIni()
 * takes the location read from CONFIG.INI, decides whether a server must be asked for, and has
 * connectIniLines() build the text to be saved. Both writers go through a temporary file and throw
 * if it cannot be opened or committed, while the readers report a file they cannot open through
 * their result.
 */
#include "shell/ConfigFiles.h"

#include "kit/db/Location.h"
#include "kit/ui/Prompts.h"
#include "shell/routines/SeatSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <stdexcept>

namespace shell {

namespace {

QString withSeparator(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

}  // namespace

std::optional<ConfigIni> readConfigIni(const QString& folder)
{
    QFile f(QDir(folder).filePath(QStringLiteral("CONFIG.INI")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&f);
    ConfigIni c;
    c.location = in.readLine().trimmed();
    // The location is trimmed but the password is not, since spaces at either end may belong to
    // it. An empty file still yields a ConfigIni, with both fields empty.
    if (!in.atEnd())
        c.password = in.readLine();
    // a file saved on Windows keeps its CR when read as text on Linux
    if (c.password.endsWith(QLatin1Char('\r')))
        c.password.chop(1);
    return c;
}

void writeConfigIni(const QString& folder, const ConfigIni& config)
{
    const QString path = QDir(folder).filePath(QStringLiteral("CONFIG.INI"));
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the previous CONFIG.INI in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(path).toStdString());
    // Restricts the temporary file before the password goes into it; the call after commit()
    // applies the same permissions to the file under its final name.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write((config.location + QLatin1Char('\n') + config.password + QLatin1Char('\n')).toUtf8());
    if (!f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(path).toStdString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString connectIniPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Connect.ini"));
}

// These spellings are the ones readConnectIni() stores its values under. Each key written by
// connectIniLines() is listed here; one added only there would come back in ignoredKeys.
const QStringList& connectIniKeys()
{
    static const QStringList keys{
        QStringLiteral("DriverName"),
        QStringLiteral("BlobSize"),
        QStringLiteral("CommitRetain"),
        QStringLiteral("Database"),
        QStringLiteral("ErrorResourceFile"),
        QStringLiteral("LocaleCode"),
        QStringLiteral("Password"),
        QStringLiteral("RoleName"),
        QStringLiteral("ServerCharSet"),
        QStringLiteral("SQLDialect"),
        QStringLiteral("Interbase TransIsolation"),
        QStringLiteral("User_Name"),
        QStringLiteral("WaitOnLocks"),
    };
    return keys;
}

// Server "Servidor", folder "C:/Loja" and file "MARMORARIA.FDB" give
// "Servidor:C:/Loja/MARMORARIA.FDB"; without a server the result starts at "C:/Loja/".
QString connectIniLocation(const std::optional<QString>& server, const QString& folder, const QString& databaseFile)
{
    const QString path = withSeparator(folder) + databaseFile;
    if (!server)
        return path;
    return *server + QLatin1Char(':') + path;
}

QStringList connectIniLines(const QString& section, const QString& location)
{
    // The connection's password is the installation's, not a constant of the
    // program: it comes from the settings (same default as always).
    const QString password = seat::text(seat::kConnectionPassword);
    // An empty section name falls back to kConexaoSection. readConnectIni() makes no such
    // substitution, so a reader has to pass the actual name.
    return {
        QLatin1Char('[') + (section.isEmpty() ? kConexaoSection : section) + QLatin1Char(']'),
        QStringLiteral("DriverName=Interbase"),
        QStringLiteral("BlobSize=-1"),
        QStringLiteral("CommitRetain=False"),
        QStringLiteral("Database=") + location,
        QStringLiteral("ErrorResourceFile="),
        QStringLiteral("LocaleCode=0000"),
        QStringLiteral("Password=") + password,
        QStringLiteral("RoleName=RoleName"),
        QStringLiteral("ServerCharSet="),
        QStringLiteral("SQLDialect=3"),
        QStringLiteral("Interbase TransIsolation=ReadCommited"),
        QStringLiteral("User_Name=sysdba"),
        QStringLiteral("WaitOnLocks=True"),
    };
}

namespace {

void writeConnectIni(const QString& folder, const QString& section, const QString& location)
{
    const QString path = connectIniPath(folder);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(path).toStdString());
    // it carries the connection's password
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QStringList lines = connectIniLines(section, location);
    f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(path).toStdString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

void createConnectIni(const QString& folder, const QString& section, const QString& databaseFile)
{
    QString typed;
    // Being optional, this keeps a cancelled question apart from an empty answer, which
    // connectIniLocation() treats differently.
    std::optional<QString> server;
    if (kit::ui::prompts().inputQuery(QStringLiteral("Informe o IP ou Nome do Servidor"),
                                      QStringLiteral("Exemplo: 192.168.0.1 ou Servidor"), typed))
        server = typed;
    writeConnectIni(folder, section, connectIniLocation(server, folder, databaseFile));
}

void ensureConnectIni(const QString& folder, const QString& section, const std::optional<ConfigIni>& config)
{
    // An existing file is left untouched whatever CONFIG.INI says, so later starts ask nothing.
    if (QFileInfo::exists(connectIniPath(folder)))
        return;
    if (config && !config->location.isEmpty()) {
        const kit::db::Location where = kit::db::Location::parse(config->location);
        // A database opened inside the program has no server to ask for:
        // both files name the same database.
        if (where.isLocal()) {
            writeConnectIni(folder, section, config->location);
            return;
        }
        // Only the file name is kept: a path of "C:/Dados/LOJA.FDB" passes on "LOJA.FDB", and
        // connectIniLocation() then puts `folder` in front of it.
        createConnectIni(folder, section, QFileInfo(QDir::fromNativeSeparators(where.path)).fileName());
        return;
    }
    // Reached when CONFIG.INI could not be read or its first line is blank; the server is still
    // asked for, with this default file name.
    createConnectIni(folder, section, QStringLiteral("MARMORARIA.FDB"));
}

ConnectIni readConnectIni(const QString& path, const QString& section)
{
    ConnectIni out;
    QFile f(path);
    // An unreadable file and an absent section both give an empty result, so callers cannot tell
    // them apart.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Each header sets the flag afresh, so a section that appears twice is read as one.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=" and lines with nothing before it.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The value starts after the first "=", so further "=" signs stay in it, as do spaces
        // right after the sign; those at the line's end were trimmed.
        const QString value = line.mid(eq + 1);
        auto known = std::find_if(connectIniKeys().begin(), connectIniKeys().end(),
                                  [&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; });
        if (known == connectIniKeys().end())
            out.ignoredKeys << key;
        else
            out.params.insert(*known, value);
    }
    return out;
}

}  // namespace shell
