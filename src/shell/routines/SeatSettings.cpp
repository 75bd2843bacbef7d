/*
 * Holds the one list of the seat's settings with their defaults and reads each setting through it.
 * value() finds the key there and passes its default to kit::setting; text() and the logo
 * functions build on value(), and writeDefaults() hands over the whole list.
 */
#include "shell/routines/SeatSettings.h"

#include "kit/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <stdexcept>
#include <utility>

namespace shell::seat {

namespace {

QString besideProgram(const char* folder)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(folder));
}

// Built at each call: three defaults are folders beside the program.
QList<std::pair<QString, QVariant>> defaults()
{
    // A new key needs an entry here before value() accepts it. The whole list is built for each
    // read, so the application object must exist first, whichever key is asked:
    // applicationDirPath() depends on it.
    return {
        {kFirstAccessCode, QStringLiteral("KW4726")},
        {kConnectionPassword, QStringLiteral("zavidizuv")},
        {kMaintenancePassword, QStringLiteral("739105")},
        {kConsoleCode, QStringLiteral("QWTRZ_74")},
        {kSupportModePassword, QStringLiteral("Lbibgs@3651")},
        {kMakerNameAndPhone, QStringLiteral("Veltrum$³ Sistemas")},
        {kMakerSite, QString()},
        {kCepUrl, QStringLiteral("https://viacep.com.br/")},
        {kCnpjUrl, QString()},
        {kWebTimeoutMs, 15000},
        {kBackupProgram, QString()},
        {kSalesCalculator, QString()},
        {kRomaneioCalculator, QStringLiteral("gnome-calculator")},
        {kLabelLogoFolder, besideProgram("Sistema")},
        {kLocalTablesFolder, besideProgram("Dados")},
        {kPicturesFolder, besideProgram("Imagens")},
    };
}

}  // namespace

QVariant value(const QString& key)
{
    for (const auto& [k, fallback] : defaults())
        if (k == key)
            return kit::setting(key, fallback);
    // A misspelt key ends here instead of reaching the settings file.
    throw std::logic_error("unknown setting " + key.toStdString());
}

QString text(const QString& key)
{
    return value(key).toString();
}

void writeDefaults()
{
    kit::writeDefaults(defaults());
}

QString labelLogoFolder()
{
    return text(kLabelLogoFolder);
}

QString labelLogoPath()
{
    // A relative folder in the setting is resolved against the working directory, not the
    // program's folder.
    return QDir(labelLogoFolder()).filePath(QStringLiteral("logoEtiq.jpg"));
}

}  // namespace shell::seat
