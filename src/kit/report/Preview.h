// Showing and printing a report from a layout's caller:
//
//   ClientList layout(clients);
//   kit::report::preview(layout, this);   // modal preview; the user prints from it
//
// The preview goes through kit::ui::execModal, so a test scripts it like any
// modal form (its name is "PreviewDialog") and reads the pages from
// PreviewDialog::document(). A report that cannot be made (a bar code too
// long for its label, a field the layout names that its rows lack, a
// database error) is refused with its message through kit::ui::prompts();
// nothing else happens, since a layout only reads rows of its own.
#pragma once

#include "kit/report/Renderer.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kit::report {

class Report;

// A print never ends in nothing. With no printer installed, printDirect and
// printWithDialog say so and open the preview instead (from which the user
// saves a PDF), and the preview's "Imprimir" says so and stays; a printer
// that cannot start the print is told the same way.
inline const QString kNoPrinterText = QStringLiteral("Nenhuma impressora está instalada neste computador.");
inline const QString kPrinterNotStartedText =
    QStringLiteral("A impressora não iniciou a impressão: verifique se ela está ligada e instalada neste computador.");
// After either, where the preview opens instead, and in the preview.
inline const QString kPreviewInsteadText =
    QStringLiteral("O relatório é mostrado na tela, de onde pode ser salvo em PDF.");
inline const QString kSavePdfInsteadText = QStringLiteral("O relatório pode ser salvo em PDF com \"Salvar PDF\".");

// Whether a printer is installed on this machine: the system's list of
// printers by default; a test installs its own answer (nullptr: back to the
// system's). Returns the previous check (nullptr for the system's).
using PrinterCheck = std::function<bool()>;
PrinterCheck installPrinterCheck(PrinterCheck check);
bool printerInstalled();

// One pass of the report, or nullopt when it failed (the user was told why).
std::optional<Document> generateOrTell(Report& report);
// Generates the pages and shows them modally. false when the report could
// not be generated (the user was told why).
bool preview(Report& report, QWidget* parent = nullptr);
// The printer dialog, then the pages. false when nothing was printed.
bool printWithDialog(Report& report, QWidget* parent = nullptr);
// Straight to the default printer. false when nothing was printed.
bool printDirect(Report& report);
// A PDF file of the report.
bool exportPdf(Report& report, const QString& path, const PdfInfo& info = {});

}  // namespace kit::report
