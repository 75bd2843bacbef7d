#include "schema/Schema.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"

#include <QDir>
#include <QFile>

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
