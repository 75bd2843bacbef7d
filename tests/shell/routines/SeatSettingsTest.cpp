// The first start writes every setting of the seat with its default, so the
// file shows each value that can be changed; a changed value stays.
#include "kit/core/Settings.h"
#include "shell/routines/SeatSettings.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <stdexcept>

namespace {

// Plants one changed value in an empty store, lets writeDefaults() fill in the rest, then compares
// the whole store with a table. A setting added, dropped or given another default fails here until
// the table follows.
TEST(SeatSettings, TheFirstStartWritesEveryKeyWithItsDefaultAndKeepsAChangedOne)
{
    // Keys left from an earlier test would upset the count and could pass for freshly written
    // defaults.
    kit::settings().clear();
    kit::settings().setValue(shell::seat::kMaintenancePassword, QStringLiteral("111222"));
    shell::seat::writeDefaults();
    // A key spelled out in its row is a temporary bound to the reference. It lives as long as this
    // array, but a copy of the row that outlived the array would dangle.
    const struct {
        const QString& key;
        QVariant value;
    } expected[] = {
        {shell::seat::kFirstAccessCode, QStringLiteral("KW4726")},
        {shell::seat::kConnectionPassword, QStringLiteral("zavidizuv")},
        {shell::seat::kMaintenancePassword, QStringLiteral("111222")},
        {shell::seat::kConsoleCode, QStringLiteral("QWTRZ_74")},
        {shell::seat::kSupportModePassword, QStringLiteral("Lbibgs@3651")},
        {shell::seat::kMakerNameAndPhone, QStringLiteral("Veltrum$³ Sistemas")},
        {shell::seat::kMakerSite, QString()},
        {shell::seat::kCepUrl, QStringLiteral("https://viacep.com.br/")},
        {shell::seat::kCnpjUrl, QString()},
        {shell::seat::kWebTimeoutMs, 15000},
        {shell::seat::kBackupProgram, QString()},
        {QStringLiteral("programas/calculadora"), QString()},
        {QStringLiteral("romaneio/calculadora"), QStringLiteral("gnome-calculator")},
        {shell::seat::kLabelLogoFolder, QString(QCoreApplication::applicationDirPath() + QStringLiteral("/Sistema"))},
        {shell::seat::kLocalTablesFolder, QString(QCoreApplication::applicationDirPath() + QStringLiteral("/Dados"))},
        {shell::seat::kPicturesFolder, QString(QCoreApplication::applicationDirPath() + QStringLiteral("/Imagens"))},
    };
    kit::setSettingsFile(kit::settingsFile());  // as the next start reads it
    // The loop below can't see a key that is missing from the table; the count does.
    EXPECT_EQ(kit::settings().allKeys().size(), int(std::size(expected)));
    for (const auto& e : expected) {
        // Equal text alone would not prove that the key was written, above all where the default
        // is empty.
        EXPECT_TRUE(kit::settings().contains(e.key)) << e.key.toStdString();
        EXPECT_EQ(shell::seat::text(e.key), e.value.toString()) << e.key.toStdString();
    }
    // A key that is not one of the seat's settings is refused, so a misspelt name can't pass for
    // an empty value.
    EXPECT_THROW(shell::seat::value(QStringLiteral("acesso/outro")), std::logic_error);
}

}  // namespace
