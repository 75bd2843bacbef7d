/*
 * Builds the path of the labels' logo from the seat's setting or the default folder, without
 * checking that the file exists.
 */
#include "printing/labels/LabelLogo.h"

#include "kit/core/Settings.h"

#include <QCoreApplication>
#include <QDir>

namespace printing {

QString labelLogoPath()
{
    const QString fallback = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sistema"));
    const QString folder = kit::setting(QStringLiteral("etiquetas/pastaLogo"), fallback).toString();
    return QDir(folder).filePath(QStringLiteral("logoEtiq.jpg"));
}

}  // namespace printing
