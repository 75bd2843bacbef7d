#include "kit/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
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
    if (!s)
        s = std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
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

void setSettingsFile(const QString& path)
{
    overridePath() = path;
    instance().reset();
}

}  // namespace kit
