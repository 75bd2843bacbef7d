#include "kit/report/Preview.h"

#include "kit/report/PreviewDialog.h"
#include "kit/report/Report.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace kit::report {

std::optional<Document> generateOrTell(Report& report)
{
    std::optional<Document> doc;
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

bool printWithDialog(Report& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.page.pageLayout());
    printer.setDocName(report.title);
    QPrintDialog dlg(&printer, parent);
    if (kit::ui::execModal(dlg) != QDialog::Accepted)
        return false;
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    const bool range = printer.printRange() == QPrinter::PageRange;
    return printDocument(*doc, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
}

bool printDirect(Report& report)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    return printDocument(*doc, printer);
}

bool exportPdf(Report& report, const QString& path, const PdfInfo& info)
{
    auto doc = generateOrTell(report);
    if (!doc)
        return false;
    return savePdf(*doc, path, info);
}

}  // namespace kit::report
