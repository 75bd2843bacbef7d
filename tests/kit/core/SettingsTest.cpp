// The seat's settings file: defaults written once and never over a value an
// administrator changed, and a file only its owner can read, since it holds
// the codes of the maintenance and support functions.
#include "kit/core/Settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissionsOf(const QString& path)
{
    // the user bits Qt also reports for the owner
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST(Settings, DefaultsAreWrittenOnceInAFileOnlyItsOwnerReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marmoraria.ini"));
    kit::setSettingsFile(path);
    kit::settings().setValue(QStringLiteral("acesso/codigo"), QStringLiteral("MUDADO"));
    kit::writeDefaults({{QStringLiteral("acesso/codigo"), QStringLiteral("PADRAO")},
                        {QStringLiteral("web/timeoutMs"), 15000},
                        {QStringLiteral("fabricante/site"), QString()}});
    EXPECT_EQ(permissionsOf(path), kOwnerOnly);

    kit::setSettingsFile(path);  // read back from the file
    EXPECT_EQ(kit::settings().value(QStringLiteral("acesso/codigo")).toString(), QStringLiteral("MUDADO"));
    EXPECT_EQ(kit::settings().value(QStringLiteral("web/timeoutMs")).toInt(), 15000);
    EXPECT_TRUE(kit::settings().contains(QStringLiteral("fabricante/site")));
    EXPECT_EQ(kit::setting(QStringLiteral("outro/valor"), 7).toInt(), 7);
    kit::setSettingsFile(path);
    EXPECT_EQ(kit::settings().value(QStringLiteral("outro/valor")).toInt(), 7);
    EXPECT_EQ(permissionsOf(path), kOwnerOnly) << "a rewrite keeps the file to its owner";
}

TEST(Settings, AFileEveryUserCouldReadIsClosedToItsOwner)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marmoraria.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[codigos]\nsenhaManutencao=123456\n");
    }
    QFile::setPermissions(path, kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    kit::setSettingsFile(path);
    EXPECT_EQ(kit::setting(QStringLiteral("codigos/senhaManutencao"), QStringLiteral("739105")).toString(),
              QStringLiteral("123456"));
    EXPECT_EQ(permissionsOf(path), kOwnerOnly);
}

}  // namespace
