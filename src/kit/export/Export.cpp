/*
 * Describes the export formats and sends a table to the writer of the chosen one. exportTo first
 * settles a common column width, then takes one of three ways: the clipboard, the XLSX writer,
 * which writes to the path itself, or render, whose bytes are saved here. copyToClipboard skips
 * render and calls two writers, so that one copy carries both plain text and HTML. A file that
 * can't be written ends in an ExportError naming the path and the reason.
 */
#include "kit/export/Export.h"

#include "kit/export/Writers.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>

namespace kit::xport {

// The dialog fills its list from this and uses a format's position here as its row, so a format
// left out can't be selected.
QList<Format> allFormats()
{
    return {Format::Html, Format::Xlsx, Format::Doc, Format::Text, Format::Csv,
            Format::Tab,  Format::Rtf,  Format::Dif, Format::Sylk, Format::Clipboard};
}

QString formatName(Format f)
{
    switch (f) {
    case Format::Xlsx: return QStringLiteral("Excel");
    case Format::Html: return QStringLiteral("HTML");
    case Format::Doc: return QStringLiteral("Word");
    case Format::Text: return QStringLiteral("Texto");
    case Format::Csv: return QStringLiteral("CSV");
    case Format::Tab: return QStringLiteral("Texto separado por tabulação");
    case Format::Rtf: return QStringLiteral("RTF");
    case Format::Dif: return QStringLiteral("DIF");
    case Format::Sylk: return QStringLiteral("SYLK");
    case Format::Clipboard: return QStringLiteral("Área de transferência");
    }
    return {};
}

QString extension(Format f)
{
    switch (f) {
    case Format::Xlsx: return QStringLiteral("xlsx");
    case Format::Html: return QStringLiteral("html");
    case Format::Doc: return QStringLiteral("doc");
    // Both text formats share "txt", so the extension alone doesn't tell which one was chosen.
    case Format::Text:
    case Format::Tab: return QStringLiteral("txt");
    case Format::Csv: return QStringLiteral("csv");
    case Format::Rtf: return QStringLiteral("rtf");
    case Format::Dif: return QStringLiteral("dif");
    case Format::Sylk: return QStringLiteral("slk");
    case Format::Clipboard: return {};
    }
    return {};
}

QString fileFilter(Format f)
{
    switch (f) {
    case Format::Xlsx: return QStringLiteral("Planilha do Excel (*.xlsx)");
    case Format::Html: return QStringLiteral("Página HTML (*.html *.htm)");
    case Format::Doc: return QStringLiteral("Documento do Word (*.doc)");
    case Format::Text: return QStringLiteral("Texto (*.txt)");
    case Format::Csv: return QStringLiteral("CSV (*.csv)");
    case Format::Tab: return QStringLiteral("Texto separado por tabulação (*.txt)");
    case Format::Rtf: return QStringLiteral("Rich Text (*.rtf)");
    case Format::Dif: return QStringLiteral("DIF (*.dif)");
    case Format::Sylk: return QStringLiteral("SYLK (*.slk)");
    case Format::Clipboard: return {};
    }
    return {};
}

QByteArray render(const Table& t, Format f, const Options& o)
{
    using namespace detail;
    switch (f) {
    case Format::Html: return writeHtml(t, o);
    // The same bytes serve both formats; only the extension differs.
    case Format::Doc:
    case Format::Rtf: return writeRtf(t, o);
    case Format::Text: return writeText(t, o);
    case Format::Csv: return writeCsv(t, o);
    case Format::Tab: return writeTab(t, o);
    case Format::Dif: return writeDif(t, o);
    case Format::Sylk: return writeSylk(t, o);
    // Neither has bytes to return here; exportTo deals with both before it calls render.
    case Format::Xlsx:
    case Format::Clipboard: break;
    }
    return {};
}

namespace {
// The table with every column as wide as the options say.
Table widened(const Table& t, int width)
{
    Table w = t;
    for (Column& c : w.columns)
        c.width = width;
    return w;
}
}  // namespace

void exportTo(const Table& t, Format f, const QString& path, const Options& o)
{
    // With columnWidth 20, each column of a copied table gets width 20 and the export starts again
    // from that copy.
    if (o.columnWidth > 0) {
        Options rest = o;
        // Zero makes the second call pass the test above; otherwise exportTo would call itself
        // without end.
        rest.columnWidth = 0;
        exportTo(widened(t, o.columnWidth), f, path, rest);
        return;
    }
    if (f == Format::Clipboard) {
        copyToClipboard(t, o);
        return;
    }
    if (f == Format::Xlsx) {
        // This writer reports failure by the text it returns; empty means the file was written.
        const QString error = detail::writeXlsx(t, o, path);
        if (!error.isEmpty())
            throw ExportError(QStringLiteral("Não foi possível gravar o arquivo %1 (%2).").arg(path, error));
        return;
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a failed export leaves
    // an earlier file of that name as it was.
    QSaveFile file(path);
    // The order counts: each step runs only if the one before it succeeded, and errorString() then
    // tells about the step that failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(render(t, f, o)) < 0 || !file.commit())
        throw ExportError(QStringLiteral("Não foi possível gravar o arquivo %1 (%2).").arg(path, file.errorString()));
}

void copyToClipboard(const Table& t, const Options& o)
{
    auto* mime = new QMimeData;
    QByteArray tab = detail::writeTab(t, o);
    // The byte order mark is for files; the clipboard text goes without its three bytes.
    if (tab.startsWith("\xEF\xBB\xBF"))
        tab.remove(0, 3);
    mime->setText(QString::fromUtf8(tab));
    mime->setHtml(QString::fromUtf8(detail::writeHtml(t, o)));
    // The clipboard takes ownership of the object, so it isn't deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace kit::xport
