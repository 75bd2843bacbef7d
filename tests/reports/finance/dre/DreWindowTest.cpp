/*
 * Drives the two statement windows through their own widgets against a seeded database: a test
 * types the dates, clicks a button and compares what comes out. Running a statement stores its
 * lines in X_DEMORESUL under the user's number, and the tests then look at those rows, the grid,
 * the printed page or the exported sheet. Messages and modal dialogs are scripted, so each
 * expectation has to be registered before the click that raises it. Database triggers stand in for
 * a server that refuses a write.
 */
#include "reports/ReportsForms.h"
#include "reports/finance/dre/U_Result_dre.h"
#include "reports/finance/dre/U_Result_dreg.h"

#include "ui_DreWindow.h"

#include "DreFixture.h"

#include "kit/db/Error.h"
#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/report/Renderer.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/FormRegistry.h"
#include "support/ScriptedPromptsGuard.h"
#include "support/ZipReader.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace reports::dre;

namespace {

const QDateTime kMarch10(QDate(2024, 3, 10), QTime(9, 0));

class DreWindowTest : public dretest::DreTest {
protected:
    // The last date, 31 March 2024, is what the windows start with in their date edits, which is
    // why most tests type only the first day. User 6 owns the lines written by the runs.
    reports::ReportContext context(int user = 6)
    {
        return {&db(), user, QStringLiteral("MARMORARIA MODELO"), QDate(2024, 3, 31)};
    }
    // The discount of 100 on 1.000 is 10 %, so the item of 600 nets 540. That 540,00 is the figure
    // the grid and print checks look for.
    void sales()
    {
        order(101, kMarch10, 1000, 100);
        item(1, 101, kMarch10, "1", 600, 1, 10, 30);
        item(2, 101, kMarch10, "2", 400, 1, 0, 50);
        group(1, "CUSTOS DIRETOS", "0");
        account(1, "5030", "MATERIAL", 1);
        moved("CAIXA", "5030", QDate(2024, 3, 8), 200);
    }
    int userRows(int user)
    {
        return scalar(QStringLiteral("select count(*) from X_DEMORESUL where USUARIO = :u"), {{"u", user}}).toInt();
    }
};

TEST_F(DreWindowTest, BothStatementsAreRegisteredForTheMenu)
{
    reports::registerForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Result_dre")));
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Result_dreg")));
}

TEST_F(DreWindowTest, ExecutarReplacesOnlyTheUsersLinesAndTheGridShowsThemColoured)
{
    sales();
    // Another user's statement, and an older one of this user.
    insertRow(QStringLiteral("X_DEMORESUL"), {{"CODIGO", 900}, {"DESCRICAO", "OUTRO USUARIO"}, {"USUARIO", 7}});
    // Same user as the window under test, so this row must be gone after the run, while the row of
    // user 7 must stay.
    insertRow(QStringLiteral("X_DEMORESUL"), {{"CODIGO", 901}, {"DESCRICAO", "ANTERIOR"}, {"USUARIO", 6}});
    testsupport::ScriptedPromptsGuard prompts;
    TF_Result_dre w(context());
    EXPECT_EQ(w.objectName(), QStringLiteral("TF_Result_dre"));
    EXPECT_EQ(w.ui->MaskEdit1->date(), QDate(2024, 3, 31));
    EXPECT_EQ(w.lines().recordCount(), 1);  // what the user left last time
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    w.ui->BitBtn1->click();
    EXPECT_TRUE(w.ui->BitBtn1->isEnabled());
    EXPECT_TRUE(w.ui->BitBtn3->isEnabled());
    EXPECT_EQ(userRows(7), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_DEMORESUL where DESCRICAO = 'ANTERIOR'")).toInt(), 0);
    const int rows = w.lines().recordCount();
    // The grid's dataset and the table must hold the same number of lines for this user.
    EXPECT_EQ(userRows(6), rows);
    EXPECT_EQ(w.lines().fieldAt(0, QStringLiteral("DESCRICAO")).asString(), QStringLiteral("1.0 - RECEITA BRUTA"));

    const auto* model = w.ui->DBGrid1->dataSetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("VL. VENDA"));
    // Row 1 is the first revenue line under the heading: 600,00 gross in column 1 and 600 less 10
    // % = 540,00 net in column 3, as displayed text with a decimal comma.
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("600,00"));
    EXPECT_EQ(model->data(model->index(1, 3)).toString(), QStringLiteral("540,00"));
    // The section heading and the first revenue line (zebra "X").
    EXPECT_EQ(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0x40, 0x80, 0x80));
    EXPECT_EQ(model->data(model->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xE2, 0xE2, 0xC5));

    // A second run writes the statement again, not beside the first.
    w.ui->BitBtn1->click();
    EXPECT_EQ(userRows(6), rows);
}

TEST_F(DreWindowTest, AFailedWriteLeavesThePreviousLinesAndSaysSo)
{
    sales();
    testsupport::ScriptedPromptsGuard prompts;
    TF_Result_dre w(context());
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    w.ui->BitBtn1->click();
    const int rows = userRows(6);
    // Without a good number of stored lines, the later comparison of counts would prove nothing.
    ASSERT_GT(rows, 40);
    // The database refuses the last line of the next run.
    exec(QStringLiteral("create exception E_DRE 'recusado'"));
    // The trigger lets the earlier lines in and refuses only one containing LUCRO LIQUIDO, so the
    // failure comes after the old lines were replaced and part of the new ones written. Only
    // undoing the whole run brings the count back.
    exec(
        QStringLiteral("create trigger T_DRE for X_DEMORESUL before insert as begin "
                       "if (new.DESCRICAO containing 'LUCRO LIQUIDO') then exception E_DRE; end"));
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    w.ui->MaskEdit1->setText(QStringLiteral("01/01/2024"));
    w.ui->BitBtn1->click();
    EXPECT_EQ(userRows(6), rows);
    EXPECT_TRUE(w.ui->BitBtn1->isEnabled());
    EXPECT_TRUE(w.ui->BitBtn3->isEnabled());
}

// The stored lines print under the period they were worked out for: not the
// dates typed since, not those of a run the database refused; the lines an
// earlier session left print under no period.
TEST_F(DreWindowTest, ThePrintNamesThePeriodOfTheStoredLines)
{
    sales();
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // Clicks print, reads the heading inside the scripted preview and returns it. The expectation
    // comes before the click because the preview is modal, and accepting it lets the click return.
    // An empty result means the heading was not found.
    const auto printed = [&](DreWindow& w) {
        QString heading;
        forms->expect("PreviewDialog", [&](QDialog& f) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(f).document().pages.value(0);
            if (const auto* it = page.findText(QStringLiteral("DEMONSTRATIVO DE RESULTADO")))
                heading = it->text;
            EXPECT_NE(page.findText(QStringLiteral("540,00")), nullptr);  // March's figures throughout
            f.accept();
        });
        w.ui->BitBtn3->click();
        return heading;
    };
    const QString march = QStringLiteral("DEMONSTRATIVO DE RESULTADO DO PERÍODO DE 01/03/2024  ATÉ  31/03/2024");
    TF_Result_dre w(context());
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    w.ui->BitBtn1->click();
    // April is typed but not run, so the print must still name March.
    w.ui->MaskEdit1->setText(QStringLiteral("01/04/2024"));
    w.ui->MaskEdit2->setText(QStringLiteral("30/04/2024"));
    EXPECT_EQ(printed(w), march);

    exec(QStringLiteral("create exception E_DRE 'recusado'"));
    // This trigger refuses every insert, so the April run fails at its first line, and both the
    // March lines and their period must survive.
    exec(QStringLiteral("create trigger T_DRE for X_DEMORESUL before insert as begin exception E_DRE; end"));
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    w.ui->BitBtn1->click();
    EXPECT_EQ(printed(w), march);

    // A new window of the same user finds the stored lines but knows no period for them, so the
    // heading ends right after "DE ", trailing space included.
    TF_Result_dre later(context());
    EXPECT_EQ(printed(later), QStringLiteral("DEMONSTRATIVO DE RESULTADO DO PERÍODO DE "));
}

TEST_F(DreWindowTest, PeriodCheckedFirstAndTheOptionsFollowCmv)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Result_dre w(context());
    // This is what the masked edit holds when left blank: separators with spaces between them.
    w.ui->MaskEdit2->setText(QStringLiteral("  /  /    "));
    prompts->expectWarning(reports::kInformePeriodo);
    w.ui->BitBtn1->click();
    EXPECT_EQ(userRows(6), 0);
    EXPECT_TRUE(w.ui->BitBtn1->isEnabled());
    // The text fills the mask but names a day that does not exist, so it gets a different warning,
    // which quotes what was typed.
    w.ui->MaskEdit2->setText(QStringLiteral("31/02/2024"));
    prompts->expectWarning(QStringLiteral("'31/02/2024' não é uma data válida"));
    w.ui->BitBtn1->click();
    EXPECT_EQ(userRows(6), 0);
    EXPECT_TRUE(w.ui->BitBtn3->isEnabled());

    // Ticking the first box ticks the other three, but the link is one-way: clearing it leaves
    // CheckBox2 ticked.
    w.ui->CheckBox1->setChecked(true);
    EXPECT_TRUE(w.ui->CheckBox2->isChecked() && w.ui->CheckBox3->isChecked() && w.ui->CheckBox4->isChecked());
    w.ui->CheckBox1->setChecked(false);
    EXPECT_TRUE(w.ui->CheckBox2->isChecked());

    // No run has succeeded and the user has no stored lines, so the export has only a message to
    // give.
    prompts->expectInformation(kSemRegistrosExportar);
    w.ui->BitBtn4->click();
}

TEST_F(DreWindowTest, PrintAndSpreadsheetOfTheLines)
{
    sales();
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Result_dreg w(context());
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    w.ui->BitBtn1->click();
    // Setting DRE_SHOT to a file path saves a picture of the window for viewing; when it is unset,
    // the window is never shown here.
    if (!qEnvironmentVariableIsEmpty("DRE_SHOT")) {
        w.resize(900, 640);
        w.show();
        w.grab().save(qEnvironmentVariable("DRE_SHOT"));
    }

    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(doc.title, QStringLiteral("Movimentação Diária"));
        // ASSERT leaves only this lambda, before the first page is read from an empty document.
        ASSERT_GE(doc.pageCount(), 1);
        const auto& page = doc.pages[0];
        EXPECT_NE(page.findText(QStringLiteral("DEMONSTRATIVO DE RESULTADO DO PERÍODO DE 01/03/2024  ATÉ  31/03/2024")),
                  nullptr);
        EXPECT_NE(page.findText(QStringLiteral("MARMORARIA MODELO")), nullptr);
        EXPECT_NE(page.findText(QStringLiteral("540,00")), nullptr);
        if (!qEnvironmentVariableIsEmpty("DRE_PNG"))
            kit::report::savePng(doc, 0, qEnvironmentVariable("DRE_PNG"));
        f.accept();
    });
    w.ui->BitBtn3->click();

    // The grouped statement's "Salvar em Exel" offers the formats with Excel
    // chosen; the standard statement's opens its sheet at once.
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("dre.xlsx"));
    QStringList opened;
    // Takes the place of opening the file: the path is recorded and success reported. It stays in
    // force to the end of the test, so it catches both exports.
    const kit::xport::OpenerScope catcher([&](const QString& path) {
        opened << path;
        return true;
    });
    forms->expect("ExportDialog", [&](QDialog& f) {
        auto& d = static_cast<kit::xport::ExportDialog&>(f);
        EXPECT_EQ(d.format(), kit::xport::Format::Xlsx);
        d.setFileName(chosen);
        // Opening afterwards is what sends the chosen path to the catcher, and so proves which
        // file was written.
        d.setOpenAfter(true);
        d.accept();
    });
    w.ui->BitBtn4->click();
    ASSERT_EQ(opened, QStringList{chosen});
    const auto readSheet = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return testsupport::readFirstSheet(file.readAll());
    };
    // Only the cell texts are kept, so the checks below prove presence, not position.
    const QStringList cells = readSheet(chosen).cells.values();
    for (const char* title : {"DESCRICAO", "VL. VENDA", "DESC.", "VALOR"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(title))) << title;
    // The indentation is kept.
    EXPECT_TRUE(cells.contains(QStringLiteral("       1.1 - MATERIA PRIMA "))) << cells.join(u'|').toStdString();

    // Emptied so that the size check below counts the second export alone.
    opened.clear();
    TF_Result_dre standard(context());
    standard.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    standard.ui->BitBtn1->click();
    standard.ui->BitBtn4->click();  // no dialog: the sheet opens at once
    ASSERT_EQ(opened.size(), 1);
    EXPECT_NE(opened.front(), chosen);
    EXPECT_TRUE(readSheet(opened.front()).cells.values().contains(QStringLiteral("VL. VENDA")));
    // This sheet was written to a path of the window's own choosing, not the one in the temporary
    // directory, so it is removed by hand.
    QFile::remove(opened.front());
}

}  // namespace
