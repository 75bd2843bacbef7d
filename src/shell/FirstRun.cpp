/*
 * Opens the configured database and creates it from the schema when it is missing.
 * openOrCreateDatabase splits the work by location: for a local path it looks for the file first,
 * for a server it has to try to open and judge by the error. createLocal and createOnServer only
 * make the database and leave it to openOrCreateDatabase to connect db. Both throw when the user
 * declines, so db.open is never reached without a database having been made.
 */
#include "shell/FirstRun.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Location.h"
#include "kit/db/OpenFailure.h"
#include "kit/ui/Prompts.h"
#include "schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

void createLocal(const kit::db::Location& where, const QString& password, bool firstStart)
{
    // Past the first start the shop has its database: a path with no file is
    // most likely typed wrong, and a new empty database there would hide the
    // shop's own behind a login that finds no user.
    if (!firstStart &&
        !kit::ui::prompts().confirm(QStringLiteral("O banco de dados %1 não foi encontrado (ou não pôde ser "
                                                   "aberto).\n\nCriar um banco de dados novo, vazio, nesse local?")
                                        .arg(where.path)))
        throw kit::db::DbError(QStringLiteral("O banco de dados %1 não está neste computador.\nConfira a linha 1 do "
                                              "CONFIG.INI (caminho) ou leve o banco de dados da loja para esse "
                                              "local.")
                                   .arg(where.path));
    // Missing parent folders are created as well.
    QDir().mkpath(QFileInfo(where.path).absolutePath());
    // The suffix keeps the unfinished file in the same folder, so finishing is a plain rename:
    // "/dados/loja.fdb" is built as "/dados/loja.fdb.criando". If creation throws, the real path
    // stays empty and the next start comes through here again.
    const QString making = where.path + QStringLiteral(".criando");
    // Clears what an interrupted run may have left under the working name.
    QFile::remove(making);
    schema::createDatabase(making, password);
    // QFile::rename doesn't overwrite: if a file has appeared at the final path meanwhile, it is
    // kept and the start fails.
    if (!QFile::rename(making, where.path))
        throw kit::db::DbError(QStringLiteral("Não foi possível criar o banco de dados %1.").arg(where.path));
    qInfo("Banco de dados novo criado: %s", qPrintable(where.path));
}

// "servidor" or "servidor/porta", as the shop wrote it.
QString serverName(const kit::db::Location& where)
{
    // 3050 is Firebird's standard port and is left out: "servidor" stays as it is, while port 3051
    // gives "servidor/3051".
    return where.port == 3050 ? where.host : where.host + QLatin1Char('/') + QString::number(where.port);
}

void createOnServer(const kit::db::Location& where, const QString& location, const QString& password)
{
    const QString server = serverName(where);
    // Asked on a first start too, unlike for a local path.
    if (!kit::ui::prompts().confirm(QStringLiteral("O servidor %1 não encontrou o banco de dados %2 (ou não "
                                                   "conseguiu abri-lo).\n\nCriar um banco de dados novo, vazio, "
                                                   "nesse local?")
                                        .arg(server, where.path)))
        throw kit::db::DbError(QStringLiteral("O banco de dados %2 não está no servidor %1.\nConfira a linha 1 do "
                                              "CONFIG.INI (servidor:caminho) ou leve o banco de dados da loja para "
                                              "esse local no servidor.")
                                   .arg(server, where.path));
    try {
        // Created directly under its final name; the rename used for local files works on this
        // computer's file system, not the server's.
        schema::createDatabase(location, password);
    } catch (const kit::db::DbError& e) {
        // The error code is passed on so callers can still tell failures apart. All texts go into
        // one arg() call, so a percent sign in the path or message is not taken for a marker.
        throw kit::db::DbError(QStringLiteral("Não foi possível criar o banco de dados %2 no servidor %1: confira "
                                              "se a pasta existe no servidor e se o Firebird pode gravar nela.\n%3")
                                   .arg(server, where.path, e.message()),
                               e.gdsCode());
    }
    qInfo("Banco de dados novo criado no servidor %s: %s", qPrintable(server), qPrintable(where.path));
}

}  // namespace

void openOrCreateDatabase(kit::db::Database& db, const ConfigIni& config, bool firstStart)
{
    const kit::db::Location where = kit::db::Location::parse(config.location);
    if (where.isLocal()) {
        // Only a missing file leads to creation. A file that exists but can't be opened makes
        // db.open throw, and it is left alone.
        if (!QFileInfo::exists(where.path))
            createLocal(where, config.password, firstStart);
        db.open(config.location, config.password);
        return;
    }
    try {
        db.open(config.location, config.password);
        return;
    } catch (const kit::db::DbError& e) {
        // Any other failure goes to the caller unchanged and never leads to the offer of a new
        // database.
        if (!kit::db::isUnopenableFile(e))
            throw;
    }
    createOnServer(where, config.location, config.password);
    db.open(config.location, config.password);
}

}  // namespace shell
