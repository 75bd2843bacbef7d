/*
 * Writes a table to a temporary .xlsx file, opens it and returns its path.
 */
#include "operations/osside/SheetExport.h"

#include "kit/export/Export.h"

#include <QDir>
#include <QUuid>

namespace operations::osside {

QString exportAndOpen(const kit::xport::Table& table, const kit::xport::Options& options, const QString& baseName)
{
    // Twelve digits of a new UUID follow the base name, so repeated exports of one list get
    // separate files.
    const QString path =
        QDir(QDir::tempPath())
            .filePath(baseName + u'_' + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".xlsx"));
    kit::xport::exportTo(table, kit::xport::Format::Xlsx, path, options);
    kit::xport::openExported(path);
    return path;
}

}  // namespace operations::osside
