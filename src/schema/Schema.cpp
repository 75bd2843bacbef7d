#include "schema/Schema.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

namespace schema {

QStringList scriptNames()
{
    QStringList names = QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    return names;
}

QString scriptText(const QString& name)
{
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw kit::db::DbError(QStringLiteral("Script do banco não encontrado: %1").arg(name));
    return QString::fromUtf8(f.readAll());
}

namespace {

// Every statement of the scripts, in the order they are applied, until `visit`
// says it has found what it looks for.
void eachStatement(const std::function<bool(const QString&)>& visit)
{
    for (const QString& name : scriptNames())
        for (const QString& statement : kit::db::Database::splitScript(scriptText(name)))
            if (visit(statement))
                return;
}

}  // namespace

QString tableDefinition(const QString& table)
{
    const QRegularExpression creates(QStringLiteral("^create\\s+(global\\s+temporary\\s+)?table\\s+%1\\s*\\(")
                                         .arg(QRegularExpression::escape(table)),
                                     QRegularExpression::CaseInsensitiveOption);
    QString found;
    eachStatement([&](const QString& statement) {
        if (creates.match(statement).hasMatch())
            found = statement;
        return !found.isEmpty();
    });
    return found;
}

QMap<QString, QString> singleColumnIndexes(const QString& column)
{
    const QRegularExpression creates(
        QStringLiteral("^create\\s+(asc\\w*\\s+|desc\\w*\\s+)?index\\s+\\w+\\s+on\\s+(\\w+)\\s*\\(\\s*%1\\s*\\)\\s*$")
            .arg(QRegularExpression::escape(column)),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QString> found;
    eachStatement([&](const QString& statement) {
        const QRegularExpressionMatch m = creates.match(statement.trimmed());
        if (m.hasMatch())
            found.insert(m.captured(2).toUpper(), statement.trimmed());
        return false;
    });
    return found;
}

void apply(kit::db::Database& db)
{
    for (const QString& name : scriptNames())
        db.executeScript(scriptText(name));
}

void createDatabase(const QString& location, const QString& password, bool forcedWrites)
{
    // The tables are built without forced writes (hundreds of committed DDL
    // statements), then the shop's database gets them back for safety.
    kit::db::Database::create(location, password, QStringLiteral("SYSDBA"), false);
    {
        kit::db::Database db;
        try {
            db.open(location, password);
            apply(db);
        } catch (...) {
            // The file is the one just made: a half-made database is not
            // left behind for a seat to open as if it were complete.
            try {
                if (!db.isOpen())
                    db.open(location, password);
                db.drop();
            } catch (...) {}
            throw;
        }
        db.close();
    }
    if (forcedWrites)
        kit::db::Database::setForcedWrites(location, true, password);
}

}  // namespace schema
