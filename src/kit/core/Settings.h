// The program's own settings (not the shop's data, which lives in the
// database): values an administrator may change on a seat, such as the
// addresses of the web look-ups or the first-access code. Kept in
// "marmoraria.ini" beside the program; a test points it at a file of its own.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace kit {

QSettings& settings();
// Reads a setting, writing the default back when the key is missing, so an
// administrator finds every key in the file.
QVariant setting(const QString& key, const QVariant& defaultValue);
// Uses another file from now on (tests).
void setSettingsFile(const QString& path);
QString settingsFile();

}  // namespace kit
