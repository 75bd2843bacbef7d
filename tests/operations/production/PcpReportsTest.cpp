/*
 * Checks the production reports from the stored posting to the printed text. Postings are inserted
 * straight into PCP_MOV, a query function reads the rows of a period, and a layout built on those
 * rows generates a document whose items are looked up by name or text. Other tests drive the
 * screens themselves, setting dates, check boxes and the employee grid before calling the click
 * handlers. A preview dialog or a message has to be scripted before the call that opens it.
 */
#include "ProductionFixture.h"

#include "operations/production/PcpReports.h"
#include "operations/production/U_PCP_Rela.h"
#include "operations/production/untRelResumoPCP.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/Preview.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace operations::production;

namespace {

// Adds a direct writer of postings and a lookup of printed items to the production fixture.
class PcpReportsTest : public productiontest::ProductionTest {
protected:
    // Bypasses PcpPosting, so quantity, value and date can be any combination, with no plan or
    // line behind them. The caller names the columns that receive the quantity and the minutes.
    // LINHA "1" gets service 4 and any other gets 57, which decides how the summary groups them.
    void posting(int codigo, const QString& linha, const char* qtdeColumn, double qtde, const char* minuteColumn,
                 int minutes, double valor, QDate data = QDate(2024, 3, 6))
    {
        insert(QStringLiteral("PCP_MOV"), {{QStringLiteral("CODIGO"), codigo},
                                           {QStringLiteral("OP"), 10},
                                           {QStringLiteral("OPD"), QStringLiteral("1520/1")},
                                           {QStringLiteral("CPCP"), 101},
                                           {QStringLiteral("DATA"), data},
                                           {QStringLiteral("CODEXEC"), 5},
                                           {QStringLiteral("EXEC"), QStringLiteral("CARLOS")},
                                           {QStringLiteral("LINHA"), linha},
                                           {QStringLiteral("SERVICO"), linha == QLatin1String("1") ? 4 : 57},
                                           {QStringLiteral("DSERVICO"), QStringLiteral("SERVIÇO")},
                                           {QLatin1String(qtdeColumn), qtde},
                                           {QLatin1String(minuteColumn), minutes},
                                           {QStringLiteral("VALOR"), valor}});
    }
    // Gives the first match in page order. A missing item yields a null string, so comparing with
    // a non-empty text fails instead of crashing.
    static QString textOf(const kit::report::Document& doc, const QString& name)
    {
        for (const auto& page : doc.pages)
            for (const kit::report::Item* it : page.itemsNamed(name))
                return it->text;
        return {};
    }
};

TEST_F(PcpReportsTest, ProductivityTotalsLeaveSawingValuesOut)
{
    posting(1, QStringLiteral("1"), "QTDE_CERRA", 2.5, "TCERRA", 30, 100);
    posting(2, QStringLiteral("3"), "QTDE_SE_UN", 3, "TACABA", 45, 60);
    // One day past the March range read below; its 9 must appear in none of the totals.
    posting(3, QStringLiteral("3"), "QTDE_SE_UN", 1, "TACABA", 5, 9, QDate(2024, 4, 1));  // out of the period
    kit::db::Transaction tr(db());
    TF_PCP_Rela1 layout(productivityRows(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt), QDate(2024, 3, 1),
                        QDate(2024, 3, 31), false);
    const kit::report::Document doc = layout.generate();
    EXPECT_EQ(textOf(doc, QStringLiteral("QRSumCerra")), QStringLiteral("2,50"));
    EXPECT_EQ(textOf(doc, QStringLiteral("QRSumTCerra")), QStringLiteral("00:30"));
    EXPECT_EQ(textOf(doc, QStringLiteral("QRSumSeUn")), QStringLiteral("3,00"));
    EXPECT_EQ(textOf(doc, QStringLiteral("QRSumTAcaba")), QStringLiteral("00:45"));
    // 60 and not 160: the sawing value of 100 is left out of this total, although its quantity and
    // minutes are summed above.
    EXPECT_EQ(textOf(doc, QStringLiteral("QRSumValor")), QStringLiteral("60,00"));
    EXPECT_EQ(textOf(doc, QStringLiteral("QRLabelUnidade")), QStringLiteral("M2"));

    // Whole hours and the rest, two digits each: 125 is 2 x 60 + 5, printed as 02:05.
    for (const auto& [m, text] : {std::pair{59, "00:59"}, {125, "02:05"}, {600, "10:00"}, {0, "00:00"}})
        EXPECT_EQ(hoursAndMinutes(m), QLatin1String(text));

    // The summary counts sawing values too.
    const QVector<QVariantMap> sum = summaryRows(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt);
    // One row per service, 4 and then 57; the April posting adds nothing to the second.
    ASSERT_EQ(sum.size(), 2);
    EXPECT_DOUBLE_EQ(sum[0].value(QStringLiteral("VALOR")).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(sum[1].value(QStringLiteral("VALOR")).toDouble(), 60.0);
}

// Each value prints to the cent and each total adds the values as printed:
// three postings of a third of a line's value print 33,33 three times and a
// total of 99,99, in the productivity report and in the summary alike.
TEST_F(PcpReportsTest, TheValueTotalsAddUpTheValuesPrinted)
{
    // 100 / 3 is stored unrounded, so the three values sum to 100 while each prints as 33,33.
    for (int codigo : {1, 2, 3})
        posting(codigo, QStringLiteral("3"), "QTDE_SE_UN", 1, "TACABA", 10, 100.0 / 3);
    kit::db::Transaction tr(db());
    TF_PCP_Rela1 layout(productivityRows(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt), QDate(2024, 3, 1),
                        QDate(2024, 3, 31), false);
    const kit::report::Document doc = layout.generate();
    QStringList values;
    for (const auto& page : doc.pages)
        for (const kit::report::Item* it : page.itemsNamed(QStringLiteral("QRLabelValor")))
            values << it->text;
    EXPECT_EQ(values, (QStringList{"33,33", "33,33", "33,33"}));
    // Rounding before adding gives 3 x 33,33 = 99,99. Adding first and rounding the sum would
    // print 100,00, which the lines above it do not add up to.
    EXPECT_EQ(textOf(doc, QStringLiteral("QRSumValor")), QStringLiteral("99,99"));

    // The summary: one service each.
    exec(QStringLiteral("update PCP_MOV set SERVICO = CODIGO, DSERVICO = 'SERVIÇO ' || CODIGO"));
    RelResumoPCP summary(summaryRows(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt), QStringLiteral("LOJA"),
                         QDate(2024, 3, 1), QDate(2024, 3, 31), {});
    const kit::report::Document sheet = summary.generate();
    EXPECT_EQ(textOf(sheet, QStringLiteral("RLSomaVALOR")), QStringLiteral("99,99"));
}

// The postings list prints the quantity each posting holds, in whichever
// column its line's kind put it: a line of the plan's own making (no unit)
// posts in QTDE_SE_UN.
TEST_F(PcpReportsTest, ThePostingsListPrintsTheQuantityEachPostingHolds)
{
    // Three postings with a different quantity column each, and different amounts so that every
    // printed figure can be told apart.
    posting(1, QStringLiteral("1"), "QTDE_CERRA", 2.5, "TCERRA", 30, 100);
    posting(2, QStringLiteral("3"), "QTDE_ACABA", 1.5, "TACABA", 20, 30);
    posting(3, QStringLiteral("3"), "QTDE_SE_UN", 3, "TACABA", 45, 60);
    kit::db::Transaction tr(db());
    const QVector<QVariantMap> rows = controlRows(tr, ControlList::Postings, QDate(2024, 3, 1), QDate(2024, 3, 31));
    TF_Npcp_Lista layout(ControlList::Postings, rows, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const kit::report::Document doc = layout.generate();
    for (const char* printed : {"2,50", "1,50", "3,00"})
        EXPECT_NE(doc.pages[0].findText(QLatin1String(printed)), nullptr) << printed;
    // A list that read one fixed column would print a zero for the postings that filled another.
    EXPECT_EQ(doc.pages[0].findText(QStringLiteral("0,00")), nullptr);
}

TEST_F(PcpReportsTest, TheSummaryPreviewSavesResumoPcpAsPdfOrSpreadsheet)
{
    posting(1, QStringLiteral("1"), "QTDE_CERRA", 2.5, "TCERRA", 30, 100);
    kit::db::Transaction tr(db());
    RelResumoPCP layout(summaryRows(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt), QStringLiteral("LOJA"),
                        QDate(2024, 3, 1), QDate(2024, 3, 31), {});
    EXPECT_EQ(layout.fileName, QStringLiteral("Resumo PCP"));
    // The preview offers its spreadsheet button for a layout that has this set, so the rest of the
    // test depends on it.
    ASSERT_TRUE(layout.spreadsheet);
    QTemporaryDir dir;
    // Registered before preview() opens the dialog. The callback plays the user and has to accept
    // the form to close it.
    forms->expect("PreviewDialog", [&](QDialog& f) {
        auto& preview = static_cast<kit::report::PreviewDialog&>(f);
        auto* xls = f.findChild<QPushButton*>(QStringLiteral("btXls"));
        // Inside the callback a failed ASSERT returns from the lambda alone; the test body then
        // goes on to the file check.
        ASSERT_TRUE(xls);
        EXPECT_EQ(xls->text(), QStringLiteral("Planilha Excel 97-2013"));
        EXPECT_FALSE(xls->isHidden());
        // Saved into the temporary directory, which outlives the dialog and is removed when the
        // test ends.
        EXPECT_TRUE(preview.saveAsSpreadsheet(dir.filePath(QStringLiteral("Resumo PCP.xlsx"))));
        f.accept();
    });
    kit::report::preview(layout);
    QFile sheet(dir.filePath(QStringLiteral("Resumo PCP.xlsx")));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.read(2) == "PK");  // an XLSX is a zip
}

// Limited to the employee under the cursor while no employee is listed:
// nobody's postings, in the productivity print and in the summary alike.
TEST_F(PcpReportsTest, LimitedToAnEmployeeWhenNoneIsListedListsNothing)
{
    // Dated today because neither screen has its period set here; both run on the dates they open
    // with.
    posting(1, QStringLiteral("1"), "QTDE_CERRA", 2.5, "TCERRA", 30, 100, QDate::currentDate());
    TF_PCP_Rela print;
    // No employee was inserted, so the grid has no current row to take a code from.
    ASSERT_EQ(print.EvDBGrid3D1->model()->rowCount(), 0);
    print.CheckBox1->setChecked(true);
    prompts->expectInformation(QStringLiteral("Não possui dados para impressão"));
    print.BitBtn8Click();

    TfrmRelResumoPCP summary;
    // The search has already run on opening, without the employee limit, and finds the posting.
    // This shows that the empty result below comes from the limit and not from the dates.
    ASSERT_EQ(summary.result().size(), 1);
    summary.chkFuncionario->setChecked(true);
    summary.btnPesquisarClick();
    // With the limit on and nobody to limit to, the result must be empty rather than fall back to
    // everyone.
    EXPECT_TRUE(summary.result().isEmpty());
    EXPECT_EQ(summary.gridDados->rowCount(), 0);
}

// The summary's report names the period and the employee its rows were
// read for: dates typed and another employee picked after "Pesquisar"
// change nothing on the page.
TEST_F(PcpReportsTest, TheSummaryPrintNamesTheSearchItsRowsCameFrom)
{
    insert(QStringLiteral("FUNCIONARIOS"), {{QStringLiteral("CODIGO"), 5},
                                            {QStringLiteral("NOME"), QStringLiteral("CARLOS")},
                                            {QStringLiteral("SETOR"), QStringLiteral("2")},
                                            {QStringLiteral("DTADM"), QDate(2020, 1, 1)}});
    insert(QStringLiteral("FUNCIONARIOS"), {{QStringLiteral("CODIGO"), 6},
                                            {QStringLiteral("NOME"), QStringLiteral("DIEGO")},
                                            {QStringLiteral("SETOR"), QStringLiteral("2")},
                                            {QStringLiteral("DTADM"), QDate(2020, 1, 1)}});
    posting(1, QStringLiteral("1"), "QTDE_CERRA", 2.5, "TCERRA", 30, 100);
    TfrmRelResumoPCP summary;
    summary.edtDataIni->setDate(QDate(2024, 3, 1));
    summary.edtDataFim->setDate(QDate(2024, 3, 31));
    summary.chkFuncionario->setChecked(true);
    auto* staff = summary.gridFuncionario->dataSetModel()->dataSet();
    // Moving the grid's data set to code 5 is what picks the employee, so it has to come before
    // the search. The posting's CODEXEC is 5 as well.
    ASSERT_TRUE(staff->locate(QStringLiteral("CODIGO"), 5));
    summary.btnPesquisarClick();
    ASSERT_EQ(summary.result().size(), 1);
    // From here the screen shows April and DIEGO while the rows still belong to March and CARLOS.
    summary.edtDataIni->setDate(QDate(2024, 4, 1));
    summary.edtDataFim->setDate(QDate(2024, 4, 30));
    ASSERT_TRUE(staff->locate(QStringLiteral("CODIGO"), 6));
    forms->expect("PreviewDialog", [](QDialog& f) {
        // textOf() is static, so this lambda can call it without capturing the test.
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(textOf(doc, QStringLiteral("RLLabelPeriodo")),
                  QStringLiteral("Período: 01/03/2024 até 31/03/2024     - Funcionário: CARLOS"));
        f.accept();
    });
    summary.btnRelatorioClick();
}

TEST_F(PcpReportsTest, WorksheetUnitsFollowTheSawingSwitch)
{
    // LINHA is the one field the unit depends on here, so the rows carry nothing else.
    const QVector<QVariantMap> lines = {{{QStringLiteral("LINHA"), QStringLiteral("1")}},
                                        {{QStringLiteral("LINHA"), QStringLiteral("1")}},
                                        {{QStringLiteral("LINHA"), QStringLiteral("3")}}};
    // With the switch off, LINHA "1" prints M2 and "3" prints ML; with it on, the sawing lines
    // print ML too and the three agree.
    for (const auto& [ml, expected] :
         {std::pair{false, QStringList{"M2", "M2", "ML"}}, std::pair{true, QStringList{"ML", "ML", "ML"}}}) {
        TF_Pcp_Planilha sheet({{QStringLiteral("OP"), 900}}, lines, ml);
        const kit::report::Document doc = sheet.generate();
        QStringList units;
        for (const kit::report::Item* it : doc.pages[0].itemsNamed(QStringLiteral("QRDBTextUnidade")))
            units << it->text;
        EXPECT_EQ(units, expected);
    }
}

TEST_F(PcpReportsTest, NotGeneratedListSkipsMarkedOrders)
{
    // Two orders alike in type and date, differing in the PCP mark: 900 has it and 901 is null.
    // The missing row can then be explained by the mark alone.
    for (const auto& [codigo, pcp] : {std::pair{900, QVariant(QStringLiteral("PCP"))}, std::pair{901, QVariant()}})
        insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), codigo},
                                              {QStringLiteral("TIPO"), QStringLiteral("1")},
                                              {QStringLiteral("DATA"), QDateTime(QDate(2024, 3, 6), QTime(0, 0))},
                                              {QStringLiteral("PCP"), pcp}});
    kit::db::Transaction tr(db());
    const QVector<QVariantMap> rows = controlRows(tr, ControlList::NotGenerated, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("CODIGO")).toInt(), 901);
}

}  // namespace
