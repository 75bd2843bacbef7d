// The program: opens the database named in CONFIG.INI beside it (creating a
// new local database from the schema on the first run) and shows the main
// window.
#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Location.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QTextStream>

namespace {

const QString kTitle = QStringLiteral(
    "Veltrum$³ - Sistema de gerenciamento para marmorarias [ENTERPRISE] V.VLT_IV 8.7.014-ZRX - 25/07/2024]");

struct ConfigIni {
    QString location;
    QString password;
    bool found = false;
};

ConfigIni readConfig(const QString& folder)
{
    ConfigIni c;
    QFile f(QDir(folder).filePath(QStringLiteral("CONFIG.INI")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return c;
    QTextStream in(&f);
    c.location = in.readLine().trimmed();
    c.password = in.readLine();
    c.found = true;
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marmoraria"));

    kit::db::Database db;
    const ConfigIni cfg = readConfig(QCoreApplication::applicationDirPath());
    try {
        if (!cfg.found)
            throw kit::db::DbError(QStringLiteral("Arquivo CONFIG.INI não encontrado na pasta do programa."));
        const kit::db::Location loc = kit::db::Location::parse(cfg.location);
        if (loc.isLocal() && !QFileInfo::exists(loc.path)) {
            QDir().mkpath(QFileInfo(loc.path).absolutePath());
            schema::createDatabase(cfg.location, cfg.password);
        }
        db.open(cfg.location, cfg.password);
    } catch (const kit::db::DbError& e) {
        QMessageBox::critical(nullptr, QString(), e.message());
    }

    QMainWindow w;
    w.setObjectName(QStringLiteral("F_Abertura"));
    w.setWindowTitle(kTitle);
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
