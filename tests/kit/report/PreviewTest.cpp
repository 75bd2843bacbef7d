// The modal preview as a caller meets it: it opens on the generated pages,
// pages and zooms, prints through the printer dialog with a fresh pass, and a
// report that cannot be printed is refused with a message instead.
#include "ReportFixtures.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/report/Preview.h"
#include "kit/report/PreviewDialog.h"
#include "kit/report/Report.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kit::report;

namespace {

// Runs the modal preview and the print functions through scripted dialogs and prompts, so no test
// waits for a user. A small two-page report counts its own passes, which lets a test tell a print
// that generates the report afresh from a reuse of the pages already shown. In each test the
// guards come first, then the expected dialogs and messages, and last the blocking call, during
// which the scripted handlers run. Handlers capture locals by reference, so those locals must
// outlive that call.
class TwoPages : public Report {
public:
    TwoPages() : rows_(QVector<QVariantMap>(60, QVariantMap{{"NOME", "Cliente"}}))
    {
        title = "Relação de Clientes";
        // Sixty rows at height 25 overflow one page and fill a second; the tests rely on a count
        // of exactly 2. The detail and its text keep the address of rows_, which is already built
        // when this body runs.
        setDetail(&rows_, 25)->add<DataText>(QRectF(0, 0, 200, 16), &rows_, "NOME");
        // Counts generations, not pages: a preview alone leaves 1, a preview followed by a print
        // from it leaves 2.
        beforePrint = [this](Report&) { ++passes; };
    }
    int passes = 0;

private:
    VariantRows rows_;
};

QPushButton* button(QDialog& f, const char* name)
{
    auto* b = f.findChild<QPushButton*>(name);
    // A missing button is recorded as a failure but null is still returned, so a caller that goes
    // straight on to click() would crash after the message.
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// A machine with no printer installed (or with one, for the other roads).
class PrinterCheckGuard {
public:
    // installPrinterCheck hands back the check it replaces; keeping it lets the destructor put it
    // back, so one test's answer does not leak into the next.
    explicit PrinterCheckGuard(bool installed) : previous_(installPrinterCheck([installed] { return installed; })) {}
    ~PrinterCheckGuard() { installPrinterCheck(previous_); }

private:
    PrinterCheck previous_;
};

}  // namespace

TEST(Preview, OpensModallyOnTheGeneratedPages)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TwoPages layout;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("clientes.pdf");
    // Scripted before preview() is called, because that call blocks until the dialog closes; the
    // handler runs inside it.
    forms->expect("PreviewDialog", [&](QDialog& f) {
        // An unchecked cast: it holds only because the dialog was expected under this name.
        auto& p = static_cast<PreviewDialog&>(f);
        EXPECT_EQ(p.document().pageCount(), 2);
        EXPECT_EQ(p.windowTitle(), "Relação de Clientes");
        EXPECT_FALSE(p.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(p.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(p.currentPage(), 0);
        // On the first of two pages there is nothing before it; after one click on btNext the page
        // index is 1, the last, and btNext is disabled in turn.
        EXPECT_FALSE(button(f, "btPrior")->isEnabled());
        button(f, "btNext")->click();
        EXPECT_EQ(p.currentPage(), 1);
        EXPECT_FALSE(button(f, "btNext")->isEnabled());
        EXPECT_TRUE(p.saveAsPdf(pdf));
        button(f, "btClose")->click();
    });
    EXPECT_TRUE(preview(layout));
    // Opening, paging and saving the PDF all used the one generated document, so the count stays
    // at 1.
    EXPECT_EQ(layout.passes, 1);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST(Preview, ThePdfIsOfferedUnderTheReportsTitle)
{
    struct Case {
        const char* title;
        const char* file;
    };
    // Each title with the file name it must give: a final dot is not doubled before the extension,
    // a slash, which would split the path, becomes a hyphen, and an empty title falls back to a
    // fixed name.
    const Case cases[] = {
        {"Relação de Clientes", "Relação de Clientes.pdf"},
        {"Orçamento e Pedido modelo Nuvar.", "Orçamento e Pedido modelo Nuvar.pdf"},
        {"Impressão de Pedidos/Orçamento", "Impressão de Pedidos-Orçamento.pdf"},
        {"", "relatorio.pdf"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        TwoPages layout;
        layout.title = QString::fromUtf8(c.title);
        // The names differ from case to case, so a file left in the shared folder by an earlier
        // case cannot satisfy the existence check of a later one.
        const QString pdf = dir.filePath(QString::fromUtf8(c.file));
        QString offered;
        forms->expect("PreviewDialog", [&](QDialog& f) {
            button(f, "btPdf")->click();
            f.accept();
        });
        forms->expect("SalvarPdf", [&](QDialog& d) {
            auto& files = static_cast<QFileDialog&>(d);
            // Read before selectFile() below replaces the selection, otherwise the test would see
            // its own path instead of the name offered.
            offered = QFileInfo(files.selectedFiles().value(0)).fileName();
            files.selectFile(pdf);
            d.done(QDialog::Accepted);
        });
        EXPECT_TRUE(preview(layout));
        EXPECT_EQ(offered, QString::fromUtf8(c.file));
        EXPECT_TRUE(QFile::exists(pdf));
    }
}

TEST(Preview, PrintingFromThePreviewRunsTheReportAgain)
{
    PrinterCheckGuard one(true);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TwoPages layout;
    QTemporaryDir dir;
    const QString out = dir.filePath("impresso.pdf");
    forms->expect("PreviewDialog", [&](QDialog& f) {
        button(f, "btPrint")->click();
        f.accept();
    });
    forms->expect("QPrintDialog", [&](QDialog& f) {
        // The dialog's own printer is changed in place, so the print that follows writes a PDF to
        // the temporary folder instead of reaching a device.
        QPrinter* printer = static_cast<QPrintDialog&>(f).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out);
        f.done(QDialog::Accepted);  // as OK, keeping the printer set above
    });
    EXPECT_TRUE(preview(layout));
    // One pass for the pages shown and a second for the print.
    EXPECT_EQ(layout.passes, 2);
    QFile printed(out);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // The PDF signature shows that the print really wrote its output, not merely that a file was
    // created.
    EXPECT_TRUE(printed.readAll().startsWith("%PDF-"));
}

TEST(Preview, AReportThatCannotBePrintedIsRefusedWithAMessageAndNoPreview)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    Report label;
    label.page = PageSetup::custom(100, 25, 2);
    // The detail has no row source, and the nine-digit code is too wide for the small label page
    // set above.
    label.setDetail(nullptr, 40)->add<Barcode>(QRectF(0, 0, 134, 33), "123456789");
    prompts->expectError(
        QString::fromUtf8("O código \"123456789\" é longo demais para a etiqueta: "
                          "o código de barras sairia cortado e não seria lido."));
    EXPECT_FALSE(preview(label));
}

// With no printer installed, a print never ends in nothing: straight to the
// printer or through its dialog, the pages open in the preview, from which
// the user saves a PDF; the preview's own "Imprimir" says so and stays open.
TEST(Preview, WithNoPrinterTheReportOpensInThePreviewOrTheUserIsTold)
{
    QTemporaryDir dir;
    const struct {
        const char* road;
        std::function<bool(Report&)> print;
    } roads[] = {
        {"printDirect", [](Report& r) { return printDirect(r); }},
        {"printWithDialog", [](Report& r) { return printWithDialog(r); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Built anew on each turn of the loop, so both roads start with no printer and the former
        // check returns in between.
        PrinterCheckGuard none(false);
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        TwoPages layout;
        const QString pdf = dir.filePath(QString::fromLatin1(road.road) + ".pdf");
        prompts->expectWarning(kNoPrinterText + QLatin1Char('\n') + kPreviewInsteadText);
        forms->expect("PreviewDialog", [&](QDialog& f) {
            auto& p = static_cast<PreviewDialog&>(f);
            EXPECT_EQ(p.document().pageCount(), 2);
            EXPECT_TRUE(p.saveAsPdf(pdf));
            f.accept();
        });
        // The result tells whether the report was printed, so it is false even though the preview
        // opened and a PDF was saved.
        EXPECT_FALSE(road.print(layout));  // nothing went to a printer
        EXPECT_TRUE(QFile::exists(pdf));
    }

    PrinterCheckGuard none(false);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TwoPages layout;
    // The first line of the message is the same as above, but the second differs: the preview is
    // already open, so saving a PDF is what it suggests.
    prompts->expectWarning(kNoPrinterText + QLatin1Char('\n') + kSavePdfInsteadText);
    forms->expect("PreviewDialog", [&](QDialog& f) {
        button(f, "btPrint")->click();  // no printer dialog is scripted: none opens
        EXPECT_TRUE(button(f, "btPdf")->isEnabled());
        f.accept();
    });
    EXPECT_TRUE(preview(layout));
    EXPECT_EQ(layout.passes, 1);  // no print pass was made
}

// A printer that cannot start the print (here a file it cannot write) is
// told in Portuguese; from the dialog of a caller the preview opens then.
TEST(Preview, APrinterThatCannotStartIsToldAndThePreviewStays)
{
    // With a printer reported as installed, the flow gets past that check and fails only when the
    // print starts.
    PrinterCheckGuard one(true);
    const auto unwritable = [](QDialog& f) {
        QPrinter* printer = static_cast<QPrintDialog&>(f).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the output file cannot be opened and the print cannot
        // begin.
        printer->setOutputFileName("/pasta-que-nao-existe/impresso.pdf");
        f.done(QDialog::Accepted);
    };
    {
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        TwoPages layout;
        forms->expect("PreviewDialog", [&](QDialog& f) {
            button(f, "btPrint")->click();
            f.accept();
        });
        forms->expect("QPrintDialog", unwritable);
        prompts->expectError(kPrinterNotStartedText + QLatin1Char('\n') + kSavePdfInsteadText);
        // The failed print does not change the preview's own result.
        EXPECT_TRUE(preview(layout));
    }
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TwoPages layout;
    forms->expect("QPrintDialog", unwritable);
    prompts->expectError(kPrinterNotStartedText + QLatin1Char('\n') + kPreviewInsteadText);
    bool previewed = false;
    forms->expect("PreviewDialog", [&](QDialog& f) {
        previewed = true;
        f.accept();
    });
    // After the failed start the call reports false, yet the preview handler must have run before
    // it returned.
    EXPECT_FALSE(printWithDialog(layout));
    EXPECT_TRUE(previewed);
}
