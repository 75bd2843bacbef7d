// Exporting with the dialog or in view style, and opening what was exported.
#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"

#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QProgressDialog>
#include <QTemporaryFile>
#include <QUrl>
#include <utility>

namespace kit::xport {

namespace {
// The header becomes a file name in the home folder: "Vendas 01/02" as Csv loses its slash to a
// blank and gives "Vendas 01 02.csv". simplified() also folds line breaks and runs of blanks into
// one blank.
QString suggestedName(const Options& o, Format f)
{
    QString base = o.header.trimmed();
    for (QChar bad : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        base.replace(bad, QLatin1Char(' '));
    if (base.isEmpty())
        base = QStringLiteral("exportacao");
    return QDir::home().filePath(base.simplified() + QLatin1Char('.') + extension(f));
}

bool openWithDesktop(const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    kit::ui::prompts().warning(
        QStringLiteral("Nenhum programa foi encontrado para abrir o arquivo %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

OpenerScope::Opener& opener()
{
    // One opener for the whole program, made on first use. It is handed out by reference because
    // OpenerScope replaces it in place.
    static OpenerScope::Opener current = openWithDesktop;
    return current;
}

// Runs write(options) with a progress window over the rows when the options
// ask for one; the window stays (hidden) until the export is over, so the
// opening after it still finds what it counted.
template <typename Write>
auto withProgress(const Table& table, const Options& options, QWidget* parent, Write write)
{
    if (!options.progressWindow)
        return write(options);
    // The null button text leaves the window without a cancel button: an export that has started
    // runs to its end or throws.
    QProgressDialog progress(QStringLiteral("Exportando..."), QString(), 0, int(table.rows.size()), parent);
    progress.setObjectName(QStringLiteral("ProgressExport"));
    progress.setWindowModality(Qt::WindowModal);
    // Without this Qt holds the window back until it judges the work long enough.
    progress.setMinimumDuration(0);
    // With the automatic close and reset on, reaching the last row would hide the window and wipe
    // its value before the write is over.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // The caller's options stay as they are; its own progress callback is kept in `also` and still
    // called, after the window is updated.
    Options o = options;
    o.progress = [&progress, also = options.progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        if (also)
            also(done, total);
    };
    // The callback holds a reference to the local window, so write must finish with it before
    // returning. The result is stored, so write can't return void.
    auto result = write(o);
    progress.close();
    return result;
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
        withProgress(table, options, parent, [&](const Options& o) {
            exportTo(table, f, dlg.fileName(), o);
            // withProgress needs a value to pass back; this one is ignored, since failure comes as
            // an exception.
            return true;
        });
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
    // The X's are replaced by a unique part. The extension stays last because the desktop chooses
    // the program by it.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("marmoraria-XXXXXX.") + extension(format)));
    file.setAutoRemove(false);  // the program that opens it reads it after us
    if (!file.open())
        throw ExportError(QStringLiteral("Não foi possível criar o arquivo temporário: %1").arg(file.errorString()));
    // The unique name exists only after open() has succeeded.
    const QString path = file.fileName();
    // exportTo opens the same path itself, so this handle is let go first.
    file.close();
    exportTo(table, format, path, options);
    return path;
}

QString exportToView(const Table& table, const Options& options, QWidget* parent)
{
    // The export has ended and its window is closed before the file is opened.
    const QString path = withProgress(table, options, parent,
                                      [&](const Options& o) { return exportToTemporaryFile(table, Format::Xlsx, o); });
    openExported(path);
    return path;
}

bool openExported(const QString& path)
{
    return opener()(path);
}

// Installs the new opener and keeps the old one in a single step. Nested scopes have to end in
// reverse order, or an outer opener is put back too early.
OpenerScope::OpenerScope(Opener o) : previous_(std::exchange(opener(), std::move(o))) {}

OpenerScope::~OpenerScope()
{
    opener() = std::move(previous_);
}

}  // namespace kit::xport
