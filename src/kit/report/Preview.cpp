/*
 * Each entry point gets its pages from generateOrTell and hands them to one outlet: the modal
 * preview, a printer or a PDF file. The two print functions ask printerInstalled() before anything
 * is generated, and turn to the preview when there is no printer or when printDocument returns
 * false. A failed generation stops them earlier, with a plain false and no preview, since the same
 * report would fail there too.
 */
#include "kit/report/Preview.h"

#include "kit/report/PreviewDialog.h"
#include "kit/report/Report.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace kit::report {

namespace {

PrinterCheck& printerCheck()
{
    // Built on first use, so the order in which static objects start does not matter. An empty
    // function means the system's own printer list.
    static PrinterCheck check;
    return check;
}

}  // namespace

PrinterCheck installPrinterCheck(PrinterCheck check)
{
    return std::exchange(printerCheck(), std::move(check));
}

bool printerInstalled()
{
    if (const PrinterCheck& check = printerCheck())
        return check();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::optional<Document> generateOrTell(Report& report)
{
    std::optional<Document> doc;
    // The reset makes a failed pass end as nullopt, whatever the callback had stored before it
    // failed.
    if (!kit::ui::guarded([&] { doc = report.generate(); }))
        doc.reset();
    return doc;
}

bool preview(Report& report, QWidget* parent)
{
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    PreviewDialog dlg(report, std::move(*doc), parent);
    kit::ui::execModal(dlg);
    return true;
}

namespace {

// Nothing went to a printer: the user is told why and gets the pages on
// screen, from which a PDF is saved. Always false (nothing printed).
bool previewInstead(Report& report, QWidget* parent, bool noPrinter)
{
    const QString why = noPrinter ? kNoPrinterText : kPrinterNotStartedText;
    if (noPrinter)
        kit::ui::prompts().warning(why + QLatin1Char('\n') + kPreviewInsteadText);
    else
        kit::ui::prompts().error(why + QLatin1Char('\n') + kPreviewInsteadText);
    // The preview makes a pass of its own, so after a print that did not start the report is
    // generated a second time.
    preview(report, parent);
    return false;
}

}  // namespace

bool printWithDialog(Report& report, QWidget* parent)
{
    if (!printerInstalled())
        return previewInstead(report, parent, true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.page.pageLayout());
    printer.setDocName(report.title);
    QPrintDialog dlg(&printer, parent);
    if (kit::ui::execModal(dlg) != QDialog::Accepted)
        return false;
    // Generated only once the dialog is accepted: a cancelled print runs none of the report's
    // handlers.
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    // printDocument takes 0 as no limit, so the dialog's numbers count only when the user chose a
    // range: 2 to 3 prints the second and third pages.
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (!printDocument(*doc, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        return previewInstead(report, parent, false);
    return true;
}

bool printDirect(Report& report)
{
    if (!printerInstalled())
        return previewInstead(report, nullptr, true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    if (!printDocument(*doc, printer))
        return previewInstead(report, nullptr, false);
    return true;
}

bool exportPdf(Report& report, const QString& path, const PdfInfo& info)
{
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    return savePdf(*doc, path, info);
}

}  // namespace kit::report
