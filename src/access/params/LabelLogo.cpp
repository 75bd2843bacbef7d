/*
 * Reads and replaces the image file at shell::seat::labelLogoPath(). A chosen file is read whole
 * into memory and checked as a picture before the target is touched. A bad picture is told to the
 * user and returns false, while a failed write is thrown.
 */
#include "access/params/LabelLogo.h"

#include "kit/ui/Pictures.h"
#include "kit/ui/Prompts.h"
#include "shell/routines/SeatSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace admin::params {

namespace {

std::runtime_error notWritten(const QString& path, const QString& why)
{
    return std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                  .arg(QDir::toNativeSeparators(path), why)
                                  .toStdString());
}

}  // namespace

QByteArray labelLogoBytes()
{
    QFile f(shell::seat::labelLogoPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool storeLabelLogo(const QString& chosenFile)
{
    QByteArray bytes;
    QFile in(chosenFile);
    // A folder or an unreadable file leaves bytes empty, and the picture check below then refuses
    // it.
    if (QFileInfo(chosenFile).isFile() && in.open(QIODevice::ReadOnly))
        bytes = in.readAll();
    if (!kit::ui::isImage(bytes)) {
        kit::ui::prompts().warning(QStringLiteral("Imagem inválida..."));
        return false;
    }
    const QString path = shell::seat::labelLogoPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw notWritten(path, QStringLiteral("a pasta não pôde ser criada"));
    // written whole or not at all: a label printed meanwhile reads the old logo
    QSaveFile out(path);
    // A short write counts as a failure too; only commit() replaces the old file.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw notWritten(path, out.errorString());
    return true;
}

}  // namespace admin::params
