/*
 * Turns the first worksheet of an .xlsx or .xls file into a Sheet of cells, each with its text
 * and, for numbers, the value too. readWorkbook picks the route from the file's first bytes. For
 * .xlsx, the workbook part names a relationship, the relationship names the worksheet part, and
 * cells fetch shared texts by index from a list loaded beforehand; .xls goes through FreeXL.
 * Failures found on the way are thrown as WorkbookError with a message ready for the user.
 */
#include "purchasing/workbooks/WorkbookReader.h"

#include "purchasing/workbooks/XmlScan.h"
#include "purchasing/workbooks/ZipArchive.h"

#include "kit/text/Format.h"

#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>

namespace purchasing::workbooks {

namespace {

// No part of a supplier's price list comes near this; a larger entry is a
// broken or hostile file.
constexpr qint64 kMaxEntryBytes = 64LL * 1024 * 1024;

const QString kNaoLido = QStringLiteral("Não foi possível ler a planilha: ");

QString numberText(double v)
{
    // Both file types pass through here, so 12.5 becomes 12,5 whichever one it came from.
    return kit::text::floatToStr(v, u',');
}

QByteArray readEntry(const ZipArchive& zip, const QString& name)
{
    if (!zip.contains(name))
        throw WorkbookError(kNaoLido + QStringLiteral("a parte '") + name + QStringLiteral("' não existe."));
    // An entry over the limit and a damaged one both come back without data; this flag tells them
    // apart for the message.
    bool tooLarge = false;
    const std::optional<QByteArray> data = zip.read(name, kMaxEntryBytes, &tooLarge);
    if (!data)
        throw WorkbookError(
            kNaoLido + (tooLarge ? QStringLiteral("arquivo grande demais.") : QStringLiteral("arquivo danificado.")));
    return *data;
}

// A reader that refuses any document type declaration: no entity of the
// file's own making is ever expanded.
void checkNoDtd(QXmlStreamReader& x)
{
    if (x.tokenType() == QXmlStreamReader::DTD)
        throw WorkbookError(kNaoLido + QStringLiteral("conteúdo XML não aceito (DOCTYPE)."));
}

void failOn(QXmlStreamReader& x)
{
    // atEnd() is also true after an error, so a read loop ends quietly on broken XML and this
    // check must follow it.
    if (x.hasError())
        throw WorkbookError(kNaoLido + QStringLiteral("XML inválido (") + x.errorString() + QStringLiteral(")."));
}

// "B12" -> column 1 (0-based), row 11.
bool cellRef(QStringView ref, int& row, int& col)
{
    // Letters count in base 26 with A as 1: AB7 gives 1 * 26 + 2 = 28, less one is column 27, and
    // row 6. A reference without letters or without a number returns false, with row and col
    // already overwritten.
    int i = 0;
    col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok) - 1;
    --col;
    return ok && col >= 0 && row >= 0 && i > 0;
}

QString firstSheetPath(const ZipArchive& zip)
{
    QString rid;
    {
        QXmlStreamReader x(readEntry(zip, QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd()) {
            x.readNext();
            checkNoDtd(x);
            if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
                // Attributes are matched by local name, so r:id is found under any prefix, and
                // sheetId is a different name. The break below keeps to the first sheet.
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                break;
            }
        }
        failOn(x);
    }
    if (rid.isEmpty())
        throw WorkbookError(kNaoLido + QStringLiteral("a pasta não tem planilhas."));
    QXmlStreamReader x(readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!x.atEnd()) {
        x.readNext();
        checkNoDtd(x);
        if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
            x.attributes().value(QLatin1String("Id")) == rid) {
            QString target = x.attributes().value(QLatin1String("Target")).toString();
            // Entry names in the archive have no leading slash: /xl/worksheets/sheet1.xml loses
            // it, and worksheets/sheet1.xml, relative to the workbook, gets xl/ in front.
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    failOn(x);
    throw WorkbookError(kNaoLido + QStringLiteral("a primeira planilha não foi encontrada."));
}

// The large parts are read by the light reader; its refusals get the
// reader's own wording.
XmlScan scanOf(const ZipArchive& zip, const QString& name)
{
    try {
        return XmlScan(readEntry(zip, name));
    } catch (const XmlScan::Error& e) {
        throw WorkbookError(kNaoLido + e.message);
    }
}

QVector<QString> sharedStrings(const ZipArchive& zip)
{
    QVector<QString> strings;
    // The part may be absent, as in a workbook with numbers alone; a cell that still asks for a
    // shared text is then refused in readCell.
    if (!zip.contains(QStringLiteral("xl/sharedStrings.xml")))
        return strings;
    XmlScan x = scanOf(zip, QStringLiteral("xl/sharedStrings.xml"));
    try {
        QString current;
        bool inSi = false;
        for (XmlScan::Token k; (k = x.next()) != XmlScan::EndDocument;) {
            if (k == XmlScan::StartElement) {
                if (x.named("si")) {
                    inSi = true;
                    current.clear();
                } else if (inSi && x.named("t")) {
                    // Formatted text comes in several runs, joined here: "Tubo " and "PVC" give
                    // "Tubo PVC".
                    current += x.readElementText();
                } else if (x.named("rPh")) {
                    x.skipElement();  // phonetic guides are no part of the text
                }
            } else if (x.named("si")) {
                // An entry without text is added too, since cells refer to texts by position and a
                // gap would shift the later ones.
                strings << current;
                inSi = false;
            }
        }
    } catch (const XmlScan::Error& e) {
        throw WorkbookError(kNaoLido + e.message);
    }
    return strings;
}

// The cell at the reader (a "c" start): its value, or nothing for a cell
// without one.
std::optional<Cell> readCell(XmlScan& x, const QVector<QString>& strings)
{
    // a shared text, a text of its own, or a number
    const QStringView t = x.attribute(u"t");
    // Error and boolean cells keep the file's text, so a true cell reads 1. Inline text matches
    // neither flag and comes through its t elements below.
    const bool shared = t.size() == 1 && t[0] == u's';
    const bool text = t == u"str" || t == u"e" || t == u"b";
    Cell cell;
    bool has = false;
    for (XmlScan::Token k; (k = x.next()) != XmlScan::EndDocument;) {
        if (k == XmlScan::EndElement && x.named("c"))
            break;
        if (k != XmlScan::StartElement)
            continue;
        if (x.named("v")) {
            const QString v = x.readElementText();
            has = true;
            if (shared) {
                const int i = v.toInt();
                if (i < 0 || i >= strings.size())
                    throw WorkbookError(kNaoLido + QStringLiteral("texto compartilhado inexistente."));
                cell.text = strings[i];
            } else if (text) {
                cell.text = v;
            } else {
                bool ok = false;
                cell.value = v.toDouble(&ok);  // the file's own C-locale number
                cell.number = ok;
                cell.text = ok ? numberText(cell.value) : v;
            }
        } else if (x.named("t")) {
            cell.text += x.readElementText();
            has = true;
        }
    }
    // A cell with formatting but no value gives nothing, so it does not lengthen its row or the
    // sheet.
    return has ? std::optional<Cell>(std::move(cell)) : std::nullopt;
}

Sheet readXlsx(const QString& path)
{
    ZipArchive zip;
    if (!zip.open(path, kMaxEntryBytes))
        throw WorkbookError(kNaoLido + QStringLiteral("não é uma pasta de trabalho do Excel (.xlsx) válida."));
    const QVector<QString> strings = sharedStrings(zip);
    XmlScan x = scanOf(zip, firstSheetPath(zip));
    Sheet sheet;
    try {
        int row = -1;
        int nextCol = 0;
        for (XmlScan::Token k; (k = x.next()) != XmlScan::EndDocument;) {
            if (k != XmlScan::StartElement)
                continue;
            if (x.named("row")) {
                bool ok = false;
                const int r = x.attribute(u"r").toInt(&ok);
                // The row number is optional: after r="7" (index 6) a row without one becomes
                // index 7. Starting at -1 puts a first unnumbered row at 0.
                row = ok ? r - 1 : row + 1;
                nextCol = 0;
            } else if (x.named("c")) {
                const QStringView ref = x.attribute(u"r");
                int r = row;
                int col = -1;
                if (ref.isEmpty() || !cellRef(ref, r, col))
                    col = nextCol;
                // Counted even for a cell without a value, so a following cell without a reference
                // still lands in the right column: after C it takes index 3.
                nextCol = col + 1;
                std::optional<Cell> cell = readCell(x, strings);
                if (!cell || r < 0)
                    continue;
                // Lines missing from the file become empty rows, so the index stays the sheet line
                // less one. Rows end at their last filled cell, so check a row's size before
                // indexing it.
                if (sheet.size() <= r)
                    sheet.resize(r + 1);
                if (sheet[r].size() <= col) {
                    sheet[r].reserve(std::max(col + 1, 16));
                    sheet[r].resize(col + 1);
                }
                sheet[r][col] = std::move(*cell);
            }
        }
    } catch (const XmlScan::Error& e) {
        throw WorkbookError(kNaoLido + e.message);
    }
    return sheet;
}

Sheet readXls(const QString& path)
{
    const void* handle = nullptr;
    const QByteArray local = QFile::encodeName(path);
    if (freexl_open(local.constData(), &handle) != FREEXL_OK)
        throw WorkbookError(kNaoLido + QStringLiteral("não é uma pasta de trabalho do Excel (.xls) válida."));
    // Closes the handle on every exit, throws included; it is made only after the open succeeded.
    struct Close {
        const void* h;
        ~Close() { freexl_close(h); }
    } close{handle};
    unsigned int rows = 0;
    unsigned short cols = 0;
    // FreeXL's size and cell calls work on the active worksheet, so it must be selected first.
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK)
        throw WorkbookError(kNaoLido + QStringLiteral("a primeira planilha não pôde ser lida."));
    Sheet sheet;
    sheet.resize(int(rows));
    for (unsigned int r = 0; r < rows; ++r) {
        sheet[int(r)].resize(cols);
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                throw WorkbookError(kNaoLido + QStringLiteral("célula danificada."));
            Cell& cell = sheet[int(r)][c];
            // FreeXL hands dates and times over as text, so they are not marked as numbers here.
            // readXlsx reads no cell styles, so there a date stored as a serial number stays a
            // number.
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.number = true;
                cell.value = v.value.int_value;
                cell.text = numberText(cell.value);
                break;
            case FREEXL_CELL_DOUBLE:
                cell.number = true;
                cell.value = v.value.double_value;
                cell.text = numberText(cell.value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: cell.text = QString::fromUtf8(v.value.text_value); break;
            default: break;
            }
        }
    }
    return sheet;
}

}  // namespace

Sheet readWorkbook(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        throw WorkbookError(QStringLiteral("Arquivo não encontrado: ") + path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw WorkbookError(kNaoLido + QStringLiteral("sem permissão de leitura."));
    // The content decides and not the extension, so an .xlsx saved under an .xls name is still
    // read. An empty file matches neither signature and is refused.
    const QByteArray magic = f.read(8);
    f.close();
    if (magic.startsWith("PK"))
        return readXlsx(path);
    if (magic.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        return readXls(path);
    throw WorkbookError(kNaoLido + QStringLiteral("não é uma pasta de trabalho do Excel (.xls ou .xlsx)."));
}

std::optional<double> cellNumber(const QString& stagedText)
{
    // Blank text means no value, which callers can tell from a real zero.
    if (stagedText.trimmed().isEmpty())
        return std::nullopt;
    return kit::text::parseFloat(stagedText);
}

}  // namespace purchasing::workbooks
