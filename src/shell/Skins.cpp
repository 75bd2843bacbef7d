/*
 * Resolves a skin name to a style sheet file and sets its text on the running application, with an
 * empty sheet when no file can be read.
 */
#include "shell/Skins.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

QString skinsFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skins"));
}

QString skinFile(const QString& name, const QString& folder)
{
    const QString skin = name.trimmed();
    // The name comes from the database: it picks a file of the folder, never
    // a path elsewhere.
    if (skin.isEmpty() || skin.contains(u'/') || skin.contains(u'\\') || skin.startsWith(u'.'))
        return {};
    const QFileInfo file(QDir(folder).filePath(skin + QStringLiteral(".qss")));
    // A folder that happens to be called Sand.qss fails this test too and counts as no skin.
    return file.isFile() ? file.absoluteFilePath() : QString();
}

bool applySkin(const QString& name, const QString& folder)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    QString sheet;
    if (const QString path = skinFile(name, folder); !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sheet = QString::fromUtf8(file.readAll());
    }
    // Set even when empty, so that a sheet left by an earlier call is cleared.
    app->setStyleSheet(sheet);
    return !sheet.isEmpty();
}

}  // namespace shell
