// Exports of grids and data sets, as the old export component offered them:
// Excel (XLSX), HTML, Word (RTF), plain text, CSV, tab-separated text, RTF,
// DIF, SYLK and the clipboard. Dates are written "dd/MM/yyyy" and times
// "hh:mm" unless the options say otherwise.
//
//   auto table = kit::xport::Table::fromDataSetModel(*grid->model());
//   kit::xport::Options opt;
//   opt.header = "Relação de Clientes";
//   kit::xport::exportToView(table, opt, this);              // a spreadsheet opened at once
//   kit::xport::exportWithDialog(table, opt, this);          // the user picks
//   kit::xport::exportTo(table, Format::Csv, path, opt);    // or straight
#pragma once

#include "kit/export/Table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;

namespace kit::xport {

enum class Format { Xlsx, Html, Doc, Text, Csv, Tab, Rtf, Dif, Sylk, Clipboard };

// The choices in the order the export dialog lists them.
QList<Format> allFormats();
// "Excel", "HTML", "Word" ... as the dialog shows them.
QString formatName(Format f);
// "xlsx", "html", "doc", "txt", "csv", "txt", "rtf", "dif", "slk"; empty for the clipboard.
QString extension(Format f);
// For the file dialog: "Planilha do Excel (*.xlsx)".
QString fileFilter(Format f);

class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// The bytes of a file format (every format but Xlsx and Clipboard).
QByteArray render(const Table& table, Format format, const Options& options = {});
// Writes the file; throws ExportError when it cannot.
void exportTo(const Table& table, Format format, const QString& path, const Options& options = {});
// Tab-separated text and an HTML table on the clipboard.
void copyToClipboard(const Table& table, const Options& options = {});

// The export dialog: format (preselected), file, and whether to open the
// file afterwards; then the export. false when cancelled or when it failed
// (the user was told).
bool exportWithDialog(const Table& table, const Options& options, QWidget* parent = nullptr,
                      Format preselected = Format::Xlsx);

// Writes the table to a new file in the temporary folder, under a unique name
// with the format's extension, readable by its owner only, and returns its
// path (a spreadsheet the user opens and saves elsewhere). Throws ExportError.
QString exportToTemporaryFile(const Table& table, Format format, const Options& options = {});

// The view style of a window's spreadsheet export: the table written as an
// Excel sheet to a new temporary file (exportToTemporaryFile), with the
// progress window when the options ask for it, then opened at once; no file
// is asked. Returns the file's path. Throws ExportError (the action's guard
// shows it).
QString exportToView(const Table& table, const Options& options, QWidget* parent = nullptr);

// Opens a file with the program the desktop associates with it; when there
// is none, says so. false when nothing opened it. Every export opens its file
// through here.
bool openExported(const QString& path);

// What openExported does, replaced for a while (the tests catch the opening
// here instead of starting a program); the previous one is put back when the
// scope ends.
class OpenerScope {
public:
    using Opener = std::function<bool(const QString& path)>;
    explicit OpenerScope(Opener opener);
    ~OpenerScope();
    OpenerScope(const OpenerScope&) = delete;
    OpenerScope& operator=(const OpenerScope&) = delete;

private:
    Opener previous_;
};

}  // namespace kit::xport
