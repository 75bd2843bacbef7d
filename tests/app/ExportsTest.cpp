// Every spreadsheet export of the program, as the shop meets it: the windows
// whose rule is "written to a temporary file and opened" ask for no file and
// open it once; those that offer formats open the export dialog with Excel
// proposed; each file carries its window's lines (header, footer, export
// date), the page number at the foot of its pages, its column widths and
// date format, and counts its rows in a progress window where the window's
// rule shows one. A row per window: two windows sharing a source have a row
// each. The table is checked against the code: a call into the export kit
// that no row names fails.
#include "access/console/U_Sql.h"
#include "finance/maintenance/CashListGrid.h"
#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"
#include "operations/osside/U_DOS.h"
#include "operations/osside/U_Movos.h"
#include "operations/production/U_PCP_Rela.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "purchasing/stock/U_Movestoquel.h"
#include "purchasing/stock/U_Relestoque.h"
#include "registers/listings/ListingExport.h"
#include "reports/common/RowsExport.h"
#include "reports/finance/dre/DreWindow.h"
#include "reports/finance/payables/U_Relctap.h"
#include "reports/finance/statement/U_Extcon.h"
#include "reports/receivables/U_Ctarec.h"
#include "reports/sales/U_RelMatv.h"
#include "sales/consult/U_Consped.h"
#include "sales/summaries/BudgetPreviewExport.h"
#include "shell/audit/ArqLogExport.h"
#include "support/BuildPaths.h"
#include "support/ScriptedPromptsGuard.h"
#include "support/ZipReader.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

namespace {

using kit::xport::Options;

// How the user gets the file.
enum class Delivery {
    View,     // a temporary file opened at once, nothing asked
    Dialog,   // the export dialog: formats offered, Excel proposed
    Preview,  // from a report's preview, to the file the preview asks for
};

// A row is filled by position, so the order of these fields is the order of the values in
// kExports. A flag left out is false, and that is checked too: a footer line, export date or page
// number that turns up without its flag fails the row.
struct ExportCase {
    // Path below the source directory with forward slashes, as QDir gives it, since the first test
    // compares it as text. Two rows may name one file when its windows reach the user in different
    // ways.
    const char* file;  // the source that calls the export kit
    // Printed only when a check of the row fails. Nothing is compared with it, so the flags after
    // it must be kept in step by hand.
    const char* rule;  // the window's rule for its export
    Delivery delivery;
    // Called twice for a row, once to export and once to learn the header and footer to expect. An
    // empty std::function throws when called, so Preview rows have to be passed over first.
    std::function<Options()> options;  // the window's settings; none for a preview's
    // Expects the text of Options::footer in column A below the rows.
    bool footerLine = false;
    bool exportDate = false;
    bool pageNumber = false;  // "&P" at the foot of each printed page
    bool width20 = false;     // every column 20 characters wide
    // When true, the window must stand at the row count on the last row; when false, no such
    // window may exist.
    bool progress = false;    // a progress window while writing
    // Only the length of this text is used, to measure the export date line; empty skips that
    // check.
    QString dateTime = {};    // the format of a date with its time, when the rule fixes one
};

// Only an argument for the SQL console's settings. The rows exported come from exportSample(), so
// this is not run to fetch them.
const QString kExportStatement = QStringLiteral("select * from CLIENTES");

// clang-format off
const ExportCase kExports[] = {
    {"access/console/U_Sql.cpp",
     "SQL console: the rows open as a spreadsheet with the statement under them, export date, page number, "
     "columns 20 wide, progress, dates with their time as hh:mm dd/MM/yyyy",
     Delivery::View, [] { return admin::console::TF_Sql::exportOptions(QStringLiteral("SQL"), kExportStatement); },
     true, true, true, true, true, QStringLiteral("hh:mm dd/MM/yyyy")},
    {"sales/consult/U_Consped.cpp",
     "order consultation's spreadsheet: opened at once, header and footer lines, export date, page number, "
     "columns 20 wide, progress, dates with their time as hh:mm dd/MM/yyyy",
     Delivery::View, [] { return sales::consult::TF_Consped::exportOptions(); },
     true, true, true, true, true, QStringLiteral("hh:mm dd/MM/yyyy")},
    {"operations/serviceorders/U_Consped_rm.cpp",
     "service-order list: opened at once, header and footer lines, export date, progress, "
     "dates with their time as hh:mm dd/MM/yyyy",
     Delivery::View, [] { return operations::serviceorders::TF_Consped_rm::exportOptions(); },
     true, true, false, false, true, QStringLiteral("hh:mm dd/MM/yyyy")},
    {"operations/osside/U_DOS.cpp",
     "cutting list: opened at once, header and footer lines, export date, columns 20 wide",
     Delivery::View, [] { return operations::osside::TF_DOS::exportOptions(); },
     true, true, false, true, false},
    {"operations/osside/U_Movos.cpp",
     "progress board: opened at once, header and footer lines, export date, columns 20 wide",
     Delivery::View, [] { return operations::osside::TF_Movos::exportOptions(); },
     true, true, false, true, false},
    {"finance/maintenance/CashListGrid.cpp",
     "cash-book listings: opened at once, the window's title above and under the rows, export date",
     Delivery::View, [] { return finance::maintenance::CashListGrid::exportOptions(QStringLiteral("Caixa")); },
     true, true},
    {"reports/finance/statement/U_Extcon.cpp",
     "account statement: opened at once, header and footer lines, export date, progress",
     Delivery::View, [] { return reports::statement::TF_Extcon::exportOptions(QStringLiteral("Extrato")); },
     true, true, false, false, true},
    {"reports/finance/dre/DreWindow.cpp",
     "income statement (TF_Result_dre): opened at once, header and footer lines, export date, progress",
     Delivery::View, [] { return reports::dre::DreWindow::exportOptions(QStringLiteral("D.R.E.")); },
     true, true, false, false, true},
    {"reports/finance/dre/DreWindow.cpp",
     "grouped income statement (TF_Result_dreg): the dialog, Excel proposed, header and footer lines, export date, "
     "progress",
     Delivery::Dialog, [] { return reports::dre::DreWindow::exportOptions(QStringLiteral("D.R.E.")); },
     true, true, false, false, true},
    {"reports/finance/movement/U_Movdia.cpp",
     "movement by period: opened at once, header and footer lines, export date, progress",
     Delivery::View, [] { return reports::rowsExportOptions(QStringLiteral("Movimento")); },
     true, true, false, false, true},
    {"reports/receivables/U_Ctarec.cpp",
     "receivables report: opened at once, header line, footer line, export date, page number, columns 20 wide, "
     "progress",
     Delivery::View, [] { return reports::receivables::TF_Ctarec::exportOptions(QStringLiteral("Contas")); },
     true, true, true, true, true},
    {"reports/finance/payables/U_Relctap.cpp",
     "payables report: opened at once, header and footer lines, export date, page number, columns 20 wide",
     Delivery::View, [] { return reports::payables::TF_Relctap::exportOptions(QStringLiteral("Pagar")); },
     true, true, true, true, false},
    {"reports/sales/U_RelMatv.cpp",
     "materials sold: opened at once, the window's title above the rows",
     Delivery::View, [] { return reports::sales::TF_RelMatv::exportOptions(QStringLiteral("Materiais")); }},
    {"purchasing/stock/U_Movestoquel.cpp",
     "stock position: the dialog, Excel proposed, the run's title above the rows, export date",
     Delivery::Dialog, [] { return purchasing::stock::TF_Movestoquel::exportOptions(); },
     false, true},
    {"purchasing/stock/U_Relestoque.cpp",
     "stock listing: opened at once, header and footer lines, export date, page number, columns 20 wide",
     Delivery::View, [] { return purchasing::stock::TF_Relestoque::exportOptions(QStringLiteral("Estoque")); },
     true, true, true, true, false},
    {"registers/listings/ListingExport.cpp",
     "register listings: the dialog, header and footer lines, export date, progress",
     Delivery::Dialog, [] { return registers::listingExportOptions(QStringLiteral("Clientes"), QStringLiteral("Fim")); },
     true, true, false, false, true},
    {"operations/serviceorders/U_Vendas_rmCompare.cpp",
     "comparison of an order's execution: the dialog, the order above the rows, the legend under them, export date",
     Delivery::Dialog, [] { return operations::serviceorders::TF_Vendas_rm::comparisonExportOptions(QStringLiteral("12")); },
     true, true},
    {"reports/finance/listings/U_Relan.cpp",
     "credit and debit listing: the dialog, header and footer lines, export date, progress",
     Delivery::Dialog, [] { return reports::rowsExportOptions(QStringLiteral("Créditos")); },
     true, true, false, false, true},
    {"shell/audit/ArqLogExport.cpp",
     "audit log: the dialog, Excel proposed, dates dd/MM/yyyy",
     Delivery::Dialog, [] { return shell::auditExportOptions(); }},
    {"sales/summaries/BudgetPreviewExport.cpp",
     "budget preview: the dialog, Excel proposed, dates dd/MM/yyyy and times hh:mm",
     Delivery::Dialog, [] { return sales::budgetPreviewExportOptions(); }},
    {"operations/production/U_PCP_Rela.cpp",
     "production plan list: the dialog, Excel proposed, dates dd/MM/yyyy",
     Delivery::Dialog, [] { return operations::production::TF_PCP_Rela::exportOptions(); }},
    {"finance/payablesc/RelPagar.cpp",
     "payables list print: PDF or spreadsheet from its preview", Delivery::Preview, nullptr},
    {"operations/production/PcpReports.cpp",
     "production plan summary print: PDF or spreadsheet from its preview", Delivery::Preview, nullptr},
};
// clang-format on

QString exportSourceDir()
{
    // Built from the directory of the test sources, so the first test reads the program's sources
    // from the tree and needs that tree present when it runs.
    return QDir(QString::fromLocal8Bit(testsupport::testSourceDir())).absoluteFilePath(QStringLiteral("../src"));
}

// A file that cannot be read gives an empty text, which counts as calling nothing. For a path
// named in the table that fails the test, since the call its row promises is not found.
QString exportSourceText(const QString& relative)
{
    QFile f(QDir(exportSourceDir()).filePath(relative));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A few rows as every grid holds them: a date, a text and an amount.
kit::xport::Table exportSample()
{
    // The sheet test counts on this shape: DATA in column A, NOME in B and VALOR in C. The date
    // column names no format, so the dd/mm/yyyy looked for later comes from the export itself,
    // while VALOR brings its own number format.
    kit::xport::Table t;
    t.columns = {{QStringLiteral("DATA"), QStringLiteral("DATA")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 0, Qt::AlignRight, QStringLiteral("#,##0.00")}};
    // Another number of rows here also changes the 2 expected for rows written and progress, and
    // the titles + 3 where the closing lines are looked for.
    t.rows = {{QDate(2026, 3, 5), QStringLiteral("Mármore Branco"), 1234.5},
              {QDate(2026, 3, 6), QStringLiteral("Granito Preto"), 10.0}};
    return t;
}

// Looks among the application's widgets by type and object name. Null means there is none, which
// exportAs turns into -1.
QProgressDialog* shownProgressWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == QLatin1String("ProgressExport"))
            return p;
    return nullptr;
}

// What the user meets: which file opened (how often), and what the progress
// window showed when the last row was written.
struct ExportRun {
    QStringList opened;
    int progressShown = -1;  // the window's value at the last row; -1: no window
    // Overwritten at each progress report, so the last report is the one that stands.
    int rowsWritten = 0;
};

// Runs one row's export to its end with nobody at the screen. While `catcher` lives, a path to be
// opened is noted instead of being handed to a program, and the scripted guards answer prompts and
// dialogs. `dialogPath` matters only for a Dialog row. A Preview row has no settings to call and
// must not get here.
ExportRun exportAs(const ExportCase& c, const QString& dialogPath)
{
    ExportRun run;
    const kit::xport::OpenerScope catcher([&](const QString& path) {
        run.opened << path;
        return true;
    });
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;  // any dialog not expected here fails the test
    Options o = c.options();
    // The window is read inside the report, because it may be gone once the export returns. With
    // two rows the last report has done = 2, and a window value of 2 at that moment means the
    // window was moved on before the report was made.
    o.progress = [&](int done, int) {
        run.rowsWritten = done;
        QProgressDialog* w = shownProgressWindow();
        run.progressShown = w ? w->value() : -1;
    };
    if (c.delivery == Delivery::View) {
        kit::xport::exportToView(exportSample(), o);
    } else {
        // Has to be set before the call below, which runs the dialog. The proposed format is
        // checked before anything is touched; then the file is named and asked to be opened, so
        // that the opener above sees this way of delivery too.
        forms->expect(QStringLiteral("ExportDialog"), [&](QDialog& f) {
            auto& d = static_cast<kit::xport::ExportDialog&>(f);
            EXPECT_EQ(d.format(), kit::xport::Format::Xlsx) << c.file;
            d.setFileName(dialogPath);
            d.setOpenAfter(true);
            d.accept();
        });
        EXPECT_TRUE(kit::xport::exportWithDialog(exportSample(), o, nullptr, kit::xport::Format::Xlsx));
    }
    return run;
}

// The first cell of column A (from `from` on) that satisfies `match`.
int sheetRowOf(const testsupport::Sheet& s, int from, const std::function<bool(const QString&)>& match)
{
    // Looks at 40 rows at most, so from row 1 it covers A1 to A40. Sheet rows start at 1, which
    // leaves 0 free to mean not found.
    for (int r = from; r < from + 40; ++r)
        if (match(s.cells.value(QStringLiteral("A%1").arg(r))))
            return r;
    return 0;
}

}  // namespace

TEST(Exports, EveryCallIntoTheExportKitIsInTheTableWithItsWayToTheUser)
{
    // A call is found only when written in full with kit::xport::, so sources must spell it that
    // way to be held to the table. Blanks before the bracket are allowed here, but not in the
    // plain text searches further down.
    static const QRegularExpression call(QStringLiteral(
        R"(\bkit::xport::(exportToView|exportWithDialog|exportTo|exportToTemporaryFile|copyToClipboard)\s*\()"));
    QSet<QString> calling;
    QDirIterator it(exportSourceDir(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(exportSourceDir()).relativeFilePath(it.next());
        // The export kit itself lies under kit/ and is not one of its own callers to be listed.
        if (path.startsWith(QLatin1String("kit/")))
            continue;
        if (call.match(exportSourceText(path)).hasMatch())
            calling << path;
    }
    // The ways each source reaches the user, by its windows' rows.
    QMap<QString, QList<Delivery>> listed;
    // Rows of one file are gathered. DreWindow.cpp has a View row and a Dialog row, so its text
    // must hold both of those calls and no exportTo.
    for (const ExportCase& c : kExports)
        listed[QString::fromLatin1(c.file)] << c.delivery;
    for (auto file = listed.cbegin(); file != listed.cend(); ++file) {
        const QString text = exportSourceText(file.key());
        // The comparison works both ways: a call without a row of that delivery fails just as a
        // row without its call does.
        EXPECT_EQ(text.contains(QLatin1String("kit::xport::exportToView(")), file->contains(Delivery::View))
            << file.key().toStdString() << ": a sheet opened at once";
        EXPECT_EQ(text.contains(QLatin1String("kit::xport::exportWithDialog(")), file->contains(Delivery::Dialog))
            << file.key().toStdString() << ": the export dialog";
        // The bracket in the searched text keeps exportToView and exportToTemporaryFile from
        // counting as exportTo.
        EXPECT_EQ(text.contains(QLatin1String("kit::xport::exportTo(")), file->contains(Delivery::Preview))
            << file.key().toStdString() << ": from a preview";
    }
    // With no caller found, the next loop would pass without checking anything, as when the source
    // directory is not where it is expected.
    EXPECT_FALSE(calling.isEmpty());
    for (const QString& f : calling)
        EXPECT_TRUE(listed.contains(f)) << f.toStdString() << " exports and has no row in the table";
    for (const QString& f : listed.keys())
        EXPECT_TRUE(calling.contains(f)) << f.toStdString() << " is in the table and exports nothing";
}

TEST(Exports, EachFileHasItsWindowsLinesPageFooterAndFormatsAndReachesTheUserAsItsRuleSays)
{
    // Holds the file named in the dialog and is removed at the end. The files of View rows lie
    // outside it and are deleted one by one.
    QTemporaryDir dir;
    for (const ExportCase& c : kExports) {
        if (c.delivery == Delivery::Preview)
            continue;
        SCOPED_TRACE(std::string(c.file) + ": " + c.rule);
        const QString dialogPath = dir.filePath(QStringLiteral("exportado.xlsx"));
        // The name is the same for each row, so a file left by the row before must go, or it could
        // be read as this row's result.
        QFile::remove(dialogPath);
        const ExportRun run = exportAs(c, dialogPath);

        // Opened once: a temporary file of its own, or the one the dialog named.
        ASSERT_EQ(run.opened.size(), 1);
        const QString path = run.opened.front();
        if (c.delivery == Delivery::View) {
            // Both sides are resolved, since the temporary directory may be reached through a
            // symbolic link.
            EXPECT_EQ(QFileInfo(path).dir().canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
            EXPECT_EQ(QFileInfo(path).suffix(), QStringLiteral("xlsx"));
        } else {
            EXPECT_EQ(path, dialogPath);
        }
        EXPECT_EQ(run.rowsWritten, 2);
        // The 2 is the number of sample rows. Without progress the value is -1, meaning no window
        // at all, not a window standing at 0.
        EXPECT_EQ(run.progressShown, c.progress ? 2 : -1);

        // Read whole and closed before it is deleted, because some platforms refuse to delete an
        // open file.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const testsupport::Sheet sheet = testsupport::readFirstSheet(f.readAll());
        f.close();
        if (c.delivery == Delivery::View)
            QFile::remove(path);
        // Built afresh, as exportAs worked on its own copy; only the header and footer texts are
        // used here.
        const Options o = c.options();

        // The titles have no fixed row, since lines above them push them down, so the cells
        // checked later are counted from the row found here. If they are missing, the assertion
        // ends the whole test and not just this row of the table.
        const int titles = sheetRowOf(sheet, 1, [](const QString& v) { return v == QLatin1String("DATA"); });
        ASSERT_GT(titles, 0);
        // No field of the table says whether a header is due, so it is checked only when the
        // settings carry one; then it must stand in the first cell.
        if (!o.header.isEmpty()) {
            EXPECT_EQ(sheet.cells.value(QStringLiteral("A1")), o.header);
        }
        EXPECT_EQ(sheet.cells.value(QStringLiteral("B%1").arg(titles)), QStringLiteral("NOME"));
        EXPECT_EQ(sheet.cells.value(QStringLiteral("B%1").arg(titles + 1)), QStringLiteral("Mármore Branco"));
        // Written as the spreadsheet spells it, with the month as mm, unlike the Qt spelling
        // dd/MM/yyyy in the rules.
        EXPECT_EQ(sheet.formats.value(QStringLiteral("A%1").arg(titles + 1)), QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(sheet.formats.value(QStringLiteral("C%1").arg(titles + 1)), QStringLiteral("#,##0.00"));

        // The first row past the two data rows. Titles on row 3 put the data on rows 4 and 5, so
        // the closing lines are looked for from row 6 to row 45.
        const int after = titles + 3;
        // An empty footer is not searched for, since the first blank cell would equal it and count
        // as a footer line.
        const int footer =
            o.footer.isEmpty() ? 0 : sheetRowOf(sheet, after, [&](const QString& v) { return v == o.footer; });
        EXPECT_EQ(footer > 0, c.footerLine) << "footer line";
        // Matched by its opening words, as the moment of the export differs from run to run.
        const int dated =
            sheetRowOf(sheet, after, [](const QString& v) { return v.startsWith(QLatin1String("Exportado em ")); });
        EXPECT_EQ(dated > 0, c.exportDate) << "export date";
        // Compares lengths only: the opening words with their last blank are 13 characters and
        // hh:mm dd/MM/yyyy is 16, so the cell must have 29. Seconds would make it 32 and fail, but
        // the order of time and date is not told apart.
        if (dated > 0 && !c.dateTime.isEmpty()) {
            EXPECT_EQ(sheet.cells.value(QStringLiteral("A%1").arg(dated)).size(),
                      QStringLiteral("Exportado em ").size() + c.dateTime.size());
        }
        EXPECT_EQ(sheet.pageFooter, c.pageNumber ? QStringLiteral("&P") : QString()) << "page number";
        // Covers the three sample columns. A width set to 20 is accepted in the file from 21 to
        // 23, and other columns must stay below 20. The else belongs to the inner if, so a row
        // without width20 is still checked.
        for (int col = 0; col < 3; ++col)
            if (c.width20)
                EXPECT_NEAR(sheet.columnWidths.value(col), 22, 1) << "column " << col;
            else
                EXPECT_LT(sheet.columnWidths.value(col), 20) << "column " << col;
    }
}
