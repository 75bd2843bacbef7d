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
#include <optional>

class QWidget;

namespace kit::report {

class Report;

// One pass of the report, or nullopt when it failed (the user was told why).
std::optional<Document> generateOrTell(Report& report);
// Generates the pages and shows them modally. false when the report could
// not be generated (the user was told why).
bool preview(Report& report, QWidget* parent = nullptr);
// The printer dialog, then the pages.
bool printWithDialog(Report& report, QWidget* parent = nullptr);
// Straight to the default printer.
bool printDirect(Report& report);
// A PDF file of the report.
bool exportPdf(Report& report, const QString& path, const PdfInfo& info = {});

}  // namespace kit::report
