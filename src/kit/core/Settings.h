// The program's own settings (not the shop's data, which lives in the
// database): values an administrator may change on a seat, such as the
// addresses of the web look-ups or the first-access code. Kept in
// "marmoraria.ini" beside the program; a test points it at a file of its own.
//
// The file holds codes that open the maintenance and support functions, so it
// is kept readable and writable by its owner only.
#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace kit {

QSettings& settings();
// Reads a setting, writing the default back when the key is missing, so an
// administrator finds every key in the file.
QVariant setting(const QString& key, const QVariant& defaultValue);
// Writes each missing key with its default (the first start of a seat writes
// them all, so the file shows everything that can be changed).
void writeDefaults(const QList<std::pair<QString, QVariant>>& defaults);
// Uses another file from now on (tests).
void setSettingsFile(const QString& path);
QString settingsFile();

}  // namespace kit
