#include "kit/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace kit {

namespace {
std::unique_ptr<QSettings>& instance()
{
    static std::unique_ptr<QSettings> s;
    return s;
}
QString& overridePath()
{
    static QString p;
    return p;
}

// The file exists before QSettings first writes it, with owner-only rights:
// a rewrite keeps the rights the file has. An older file readable by every
// user of the machine is closed as well.
void keepToOwner(const QString& path)
{
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;  // QSettings reports an unwritable place by its status
        f.setPermissions(kOwnerOnly);
        return;
    }
    if (QFile::permissions(path) != kOwnerOnly)
        QFile::setPermissions(path, kOwnerOnly);
}
}  // namespace

QString settingsFile()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("marmoraria.ini"));
}

QSettings& settings()
{
    auto& s = instance();
    if (!s) {
        const QString path = settingsFile();
        keepToOwner(path);
        s = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    return *s;
}

QVariant setting(const QString& key, const QVariant& defaultValue)
{
    QSettings& s = settings();
    if (!s.contains(key)) {
        s.setValue(key, defaultValue);
        s.sync();
        return defaultValue;
    }
    return s.value(key);
}

void writeDefaults(const QList<std::pair<QString, QVariant>>& defaults)
{
    QSettings& s = settings();
    bool wrote = false;
    for (const auto& [key, value] : defaults) {
        if (s.contains(key))
            continue;
        s.setValue(key, value);
        wrote = true;
    }
    if (wrote)
        s.sync();
}

void setSettingsFile(const QString& path)
{
    overridePath() = path;
    instance().reset();
}

}  // namespace kit
