// Exporting with the dialog, and opening what was exported.
#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"

#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

namespace kit::xport {

namespace {
QString suggestedName(const Options& o, Format f)
{
    QString base = o.header.trimmed();
    for (QChar bad : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        base.replace(bad, QLatin1Char(' '));
    if (base.isEmpty())
        base = QStringLiteral("exportacao");
    return QDir::home().filePath(base.simplified() + QLatin1Char('.') + extension(f));
}
}  // namespace

bool exportWithDialog(const Table& table, const Options& options, QWidget* parent, Format preselected)
{
    ExportDialog dlg(parent);
    dlg.setFormat(preselected);
    dlg.setFileName(suggestedName(options, preselected));
    if (kit::ui::execModal(dlg) != QDialog::Accepted)
        return false;
    const Format f = dlg.format();
    try {
        exportTo(table, f, dlg.fileName(), options);
    } catch (const ExportError& e) {
        kit::ui::prompts().error(e.message());
        return false;
    }
    if (f != Format::Clipboard && dlg.openAfter())
        openExported(dlg.fileName());
    return true;
}

QString exportToTemporaryFile(const Table& table, Format format, const Options& options)
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("marmoraria-XXXXXX.") + extension(format)));
    file.setAutoRemove(false);  // the program that opens it reads it after us
    if (!file.open())
        throw ExportError(QStringLiteral("Não foi possível criar o arquivo temporário: %1").arg(file.errorString()));
    const QString path = file.fileName();
    file.close();
    exportTo(table, format, path, options);
    return path;
}

bool openExported(const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    kit::ui::prompts().warning(
        QStringLiteral("Nenhum programa foi encontrado para abrir o arquivo %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

}  // namespace kit::xport
