/*
 * Drives the sales report windows on the fixture's database and checks what they show in grids,
 * progress bars and prompts, and what their printed listings contain. The usual path is to store
 * rows, build a form on context(), type the period, call the handler directly, then pass printSpec
 * to GroupedListing and look up the generated page's items by name. Amounts are parsed back from
 * the printed text, so sums are checked on the rounded figures a reader sees. Prompts and modal
 * windows have to be announced to their guard before the handler that raises them is called.
 */
#include "reports/ReportsForms.h"
#include "reports/sales/SalesUtilities.h"
#include "reports/sales/U_RelMatv.h"
#include "reports/sales/U_Relmov.h"
#include "reports/sales/U_Vendia.h"
#include "reports/sales/untRelChapasVendidas.h"

#include "reports/sales/ProductSales.h"
#include "reports/sales/U_Relven.h"
#include "reports/sales/U_Vencli.h"

#include "ui_U_RelMatv.h"
#include "ui_U_Relmov.h"
#include "ui_U_Relven.h"
#include "ui_U_Vencli.h"
#include "ui_U_Vendia.h"
#include "ui_untRelChapasVendidas.h"

#include <QBuffer>
#include <QImage>
#include <QProgressBar>

#include "SalesItemsFixture.h"

#include "kit/db/DataSet.h"
#include "kit/export/Table.h"
#include "kit/report/PageModel.h"
#include "shell/FormRegistry.h"
#include "support/ScriptedPromptsGuard.h"

using namespace reports::sales;
using reportstest::SoldItem;

namespace {

class SmallFormsTest : public reportstest::SalesItemsTest {
protected:
    // Carries a pointer to the fixture's database, so a form built on it reads the rows the test
    // has just stored. The date is fixed at 5 March 2024, so the context is the same whatever day
    // the tests run.
    reports::ReportContext context() { return {&db(), 6, QStringLiteral("MARMORARIA"), QDate(2024, 3, 5)}; }
};

TEST_F(SmallFormsTest, EveryReportOfTheMenuIsRegistered)
{
    // Forms are found by their text name, so the names can be looked up only after this call. The
    // loop uses EXPECT rather than ASSERT, and one run therefore tells which of the fifteen are
    // absent.
    reports::registerForms();
    for (const char* name :
         {"TF_Ctarec", "TF_Relven", "TF_Vencli", "TF_Relvenda", "TF_Proven", "TF_Relcomi", "TF_Relarqui", "TF_Vendia",
          "TF_RelMatv", "TF_Relmov", "TF_Totalpc", "frmRelChapasVendidas", "TF_Relvenp", "TF_Relvendam", "TF_Relobra"})
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(name))) << name;
}

TEST_F(SmallFormsTest, PeriodsAndBatchAreCheckedBeforeAnySearch)
{
    testsupport::ScriptedPromptsGuard prompts;
    TfrmRelChapasVendidas slabs(context());
    // Three blanks must count as no batch and give the "mandatory" text, not the "invalid" one
    // that a batch such as L77 gets.
    slabs.ui->edtNumeroLote->setText(QStringLiteral("   "));
    prompts->expectWarning(kLoteObrigatorio);
    slabs.btnPesquisarClick();
    // The refused search left no rows, so the report handler has to answer with a warning instead
    // of opening a preview.
    prompts->expectWarning(kRelatorioSemDados);
    slabs.btnRelatorioClick();

    TF_Vendia vendia(context());
    vendia.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    prompts->expectWarning(reports::kInformePeriodo);
    vendia.SpeedButton5Click();
    // The same click is repeated with the second date filled. With one date it stopped at the
    // period check; with both it gets as far as the search, finds no sold item and says so in an
    // information, not a warning.
    vendia.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    prompts->expectInformation(kSemDadosImpressao);
    vendia.SpeedButton5Click();
}

TEST_F(SmallFormsTest, TheSlabsReportPrintsTheLogoThePageAndThePeriodOnItsOwnLine)
{
    // A real PNG is encoded in memory, since the report needs bytes that decode to a picture.
    // QBuffer writes straight into the array it points to, and it must be open for writing before
    // the save.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    exec(QStringLiteral("update EMPRESA set LOGO = :l"), {{"l", png}});
    // Batch 77 and a date within March are what the second search below selects by.
    exec(
        QStringLiteral("insert into CHAPA (CODIGO, NUMERO, DESCRICAO, NLOTE, DATA, STATUS, VL_CUSTO, VL_VENDA) "
                       "values (1, 'CH-1', 'GRANITO', 77, '2024-03-05 10:00', '2', 100, 180)"));
    testsupport::ScriptedPromptsGuard prompts;
    TfrmRelChapasVendidas slabs(context());
    slabs.ui->edtDataIni->setText(QStringLiteral("01/03/2024"));
    slabs.ui->edtDataFim->setText(QStringLiteral("31/03/2024"));
    // A batch that is no number is told, not searched as 0.
    slabs.ui->edtNumeroLote->setText(QStringLiteral("L77"));
    prompts->expectWarning(kLoteInvalido);
    slabs.btnPesquisarClick();
    slabs.ui->edtNumeroLote->setText(QStringLiteral("77"));
    // No prompt is announced for this second search: with a numeric batch it must pass without a
    // message and fill the rows that printSpec reads.
    slabs.btnPesquisarClick();
    const auto doc = reports::GroupedListing(slabs.printSpec()).generate();
    const auto& page = doc.pages[0];
    EXPECT_EQ(page.itemsNamed(QStringLiteral("QRLogo")).size(), 1);
    EXPECT_EQ(page.itemsNamed(QStringLiteral("QRPaginaCaption")).value(0)->text, QStringLiteral("Página: "));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("QRTitulo")).value(0)->text,
              QStringLiteral("Relação de Chapas/Ret Vendidas"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("QRPeriodo")).value(0)->text,
              QStringLiteral("Período: 01/03/2024 até 31/03/2024"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("NUMERO")).value(0)->text, QStringLiteral("CH-1"));
}

// Paper adds up: two products each sold at 0,125 m², two slabs of a batch
// each valued at 100,005 (as the batch's rows come in): each printed total
// is the sum of the figures printed above it.
TEST_F(SmallFormsTest, EachPrintedTotalIsTheSumOfItsLines)
{
    product(1, "GRANITO PRETO");
    product(2, "GRANITO VERDE");
    // 0.125 lies half-way between two hundredths. Were the lines printed with two places, they
    // would read 0,13 and 0,13 and add up to 0,26, while the unrounded sum of 0,250 would print
    // 0,25. The total therefore has to come from the rounded lines.
    item({.id = 1, .order = 1, .data = QDate(2024, 3, 5), .produto = "1", .qtde = 1, .m2 = 0.125});
    item({.id = 2, .order = 1, .data = QDate(2024, 3, 5), .produto = "2", .qtde = 1, .m2 = 0.125});
    // The same trap in money: two lines of 100,01 make 200,02, while twice 100.005 is 200,01. Cost
    // and sale value are equal, so both columns are tested on it.
    for (int c : {1, 2})
        exec(QStringLiteral("insert into CHAPA (CODIGO, NUMERO, DESCRICAO, NLOTE, DATA, STATUS, VL_CUSTO, VL_VENDA) "
                            "values (:c, 'CH', 'GRANITO', 77, '2024-03-05 10:00', '2', 100.005, 100.005)"),
             {{"c", c}});
    testsupport::ScriptedPromptsGuard prompts;
    TF_Vendia vendia(context());
    vendia.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    vendia.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    reports::ListingSpec bySales;
    // This form fills the spec through its argument and reports success in the result, with no
    // button pressed before it. The assertion stops the test before an unfilled spec could be
    // printed.
    ASSERT_TRUE(vendia.printSpec(bySales));
    TfrmRelChapasVendidas slabs(context());
    slabs.ui->edtDataIni->setText(QStringLiteral("01/03/2024"));
    slabs.ui->edtDataFim->setText(QStringLiteral("31/03/2024"));
    slabs.ui->edtNumeroLote->setText(QStringLiteral("77"));
    // The slabs form has to search first, as its printSpec is called without a period or batch and
    // works on what the form holds.
    slabs.btnPesquisarClick();
    struct Case {
        const char* report;
        reports::ListingSpec spec;
        const char* column;
        const char* total;
    };
    const Case cases[] = {{"sales by product", bySales, "QTDE", "QRTotal"},
                          {"slabs, cost", slabs.printSpec(), "VL_CUSTO", "Total_VL_CUSTO"},
                          {"slabs, sale", slabs.printSpec(), "VL_VENDA", "Total_VL_VENDA"}};
    // Text that is no amount becomes -1, so it cannot pass unseen: two unreadable lines would give
    // -2 against an unreadable total of -1.
    const auto figure = [](const kit::report::Item* it) {
        return kit::text::Money::parse(it->text.trimmed()).value_or(kit::text::Money(-1));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const auto doc = reports::GroupedListing(c.spec).generate();
        // One page is required because the lines and the total are then looked up on page 0 alone.
        ASSERT_EQ(doc.pageCount(), 1);
        const auto lines = doc.pages[0].itemsNamed(QString::fromLatin1(c.column));
        const auto total = doc.pages[0].itemsNamed(QString::fromLatin1(c.total));
        ASSERT_EQ(lines.size(), 2);
        ASSERT_EQ(total.size(), 1);
        EXPECT_EQ(figure(lines[0]) + figure(lines[1]), figure(total[0])) << doc.dump().toStdString();
    }
}

TEST_F(SmallFormsTest, MaterialsPrintBoldProductsAndTheValueOnlyWhenAsked)
{
    product(1, "GRANITO");
    orderRow(10, QDate(2024, 3, 5), "5", "ANA", 1000, 100);
    // The 270,00 expected further down is this item's 300 less one tenth, the tenth that 100 is of
    // 1000 in the order's row.
    item({.id = 1, .order = 10, .data = QDate(2024, 3, 5), .produto = "1", .m2 = 3, .total = 300, .ambiente = "SALA"});
    TF_RelMatv form(context());
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    form.BitBtn1Click();
    EXPECT_EQ(form.ui->EvDBGrid3D1->model()->rowCount(), 6);
    reports::GroupedListing plain(form.printSpec());
    auto doc = plain.generate();
    // An item holds the index of its font in the document's font table, not the font itself, hence
    // the double lookup.
    EXPECT_TRUE(doc.fonts[doc.pages[0].itemsNamed(QStringLiteral("DESCRI"))[0]->font].bold());
    EXPECT_TRUE(doc.pages[0].itemsNamed(QStringLiteral("VL_VENDA")).isEmpty());
    // The box is ticked after the search and no new search follows. It therefore acts when
    // printSpec is called, which is why a second spec and a second listing are made.
    form.ui->CheckBox5->setChecked(true);
    reports::GroupedListing valued(form.printSpec());
    doc = valued.generate();
    EXPECT_EQ(doc.pages[0].itemsNamed(QStringLiteral("VL_VENDA"))[0]->text, "270,00");
    EXPECT_EQ(doc.pages[0].itemsNamed(QStringLiteral("QRTotal"))[0]->text, "270,00");
    // The separator: 90 "=" in the grid, a ruled line without text on paper.
    const QAbstractItemModel& grid = *form.ui->EvDBGrid3D1->model();
    EXPECT_EQ(grid.data(grid.index(5, 0)).toString(), QString(90, u'='));
    for (const auto* it : doc.pages[0].itemsNamed(QStringLiteral("DESCRI")))
        EXPECT_FALSE(it->text.startsWith(u'='));
}

// Paper adds up with a return among the sales: a stone sold in one room and
// given back in another of the same order, and a product that was only given
// back. The rooms printed add up to their order's total, and "VALOR TOTAL"
// to the values printed above it.
TEST_F(SmallFormsTest, MaterialsWithAReturnAddUpOnPaper)
{
    product(1, "GRANITO");
    product(2, "MARMORE");
    orderRow(10, QDate(2024, 3, 5), "5", "ANA", 1000, 100);
    orderRow(11, QDate(2024, 3, 5), "6", "BIA", 1000);
    item({.id = 1, .order = 10, .data = QDate(2024, 3, 5), .produto = "1", .m2 = 3, .total = 300, .ambiente = "SALA"});
    // The return is stored as negative figures. Order 10 has rooms of 3 and -1, so its printed
    // total must be 2; order 11 has a single room of -1.
    item({.id = 2,
          .order = 10,
          .data = QDate(2024, 3, 5),
          .produto = "1",
          .m2 = -1,
          .total = -100,
          .ambiente = "COZINHA"});
    item(
        {.id = 3, .order = 11, .data = QDate(2024, 3, 5), .produto = "2", .m2 = -1, .total = -100, .ambiente = "SALA"});
    TF_RelMatv form(context());
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    form.BitBtn1Click();
    form.ui->CheckBox5->setChecked(true);
    reports::GroupedListing paper(form.printSpec());
    const auto doc = paper.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto figure = [](const kit::report::Item* it) {
        return kit::text::Money::parse(it->text.trimmed()).value_or(kit::text::Money(-1));
    };
    // Starts at zero and adds the printed values as Money, so no binary fraction gets into the
    // comparison with the total.
    kit::text::Money values;
    for (const auto* it : doc.pages[0].itemsNamed(QStringLiteral("VL_VENDA")))
        values += figure(it);
    EXPECT_EQ(figure(doc.pages[0].itemsNamed(QStringLiteral("QRTotal")).value(0)), values) << doc.dump().toStdString();
    // each order's rooms, in printing order, against its "TOTAL DO PEDIDO:"
    QMap<double, const kit::report::Item*> quantities;
    // The key is the item's top edge. Iterating the map thus goes down the page and brings room
    // lines and order totals, which are two separate columns, into reading order.
    for (const char* column : {"QTDE", "QTDE_P"})
        for (const auto* it : doc.pages[0].itemsNamed(QLatin1String(column)))
            quantities.insert(it->rect.top(), it);
    kit::text::Money rooms;
    int orders = 0;
    for (const auto* it : quantities) {
        // A room line adds to the running sum; a total line closes the order, is compared, and
        // resets the sum. Here 3 and -1 meet a total of 2, then -1 meets a total of -1.
        if (it->name == QLatin1String("QTDE")) {
            rooms += figure(it);
            continue;
        }
        EXPECT_EQ(rooms, figure(it)) << doc.dump().toStdString();
        rooms = {};
        ++orders;
    }
    // Without this count the loop would also pass on a page that had no order totals to compare.
    EXPECT_EQ(orders, 2) << doc.dump().toStdString();
}

// A zero quantity shows "0,000" on screen and goes to the spreadsheet; only
// the paper leaves it blank.
TEST_F(SmallFormsTest, MaterialsShowZeroFiguresAndPrintThemBlank)
{
    product(1, "GRANITO");
    orderRow(10, QDate(2024, 3, 5), "5", "ANA", 0);
    // Neither area nor value is given, which leaves the item's figures at zero.
    item({.id = 1, .order = 10, .data = QDate(2024, 3, 5), .produto = "1", .ambiente = "SALA"});
    TF_RelMatv form(context());
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    form.BitBtn1Click();
    // Stays at -1 when no line has ID 3, and the assertion below then stops the test before -1 is
    // used as an index.
    int zero = -1;
    for (int i = 0; i < form.lines().size(); ++i)
        if (form.lines()[i].value("ID").toString() == "3")
            zero = i;
    ASSERT_GE(zero, 0);
    ASSERT_EQ(form.lines()[zero].value("QTDE").toDouble(), 0.0);
    const QAbstractItemModel& grid = *form.ui->EvDBGrid3D1->model();
    EXPECT_EQ(grid.data(grid.index(zero, 2)).toString(), "0,000");
    const kit::xport::Table t = form.exportTable();
    // An empty cell would also convert to 0.0, so validity is tested first to tell a stored zero
    // from a missing value.
    ASSERT_TRUE(t.rows[zero][2].isValid());
    EXPECT_EQ(t.rows[zero][2].toDouble(), 0.0);
    reports::GroupedListing paper(form.printSpec());
    const auto doc = paper.generate();
    for (const auto* it : doc.pages[0].itemsNamed(QStringLiteral("QTDE")))
        EXPECT_NE(it->text, "0,000");
}

TEST_F(SmallFormsTest, DateCorrectionListsWhatItChanged)
{
    orderRow(10, QDate(2024, 3, 5), "5", "ANA", 100);
    // Order 10 is dated the 5th and its item the 9th, while order 11 agrees with its item on the
    // 7th. The memo must therefore open with order 10.
    item({.id = 1, .order = 10, .data = QDate(2024, 3, 9)});
    orderRow(11, QDate(2024, 3, 7), "5", "ANA", 100);
    item({.id = 2, .order = 11, .data = QDate(2024, 3, 7)});
    TF_Relmov form(context());
    // the orders are listed from the opening
    EXPECT_EQ(form.orders().recordCount(), 2);
    EXPECT_EQ(form.ui->DBGrid1->model()->rowCount(), 2);
    form.BitBtn1Click();
    EXPECT_TRUE(form.ui->Memo1->toPlainText().startsWith(QStringLiteral("Pedido n.: 10")));
    // the run walked both, the date box on the last one's date
    EXPECT_EQ(form.ui->ProgressBar1->maximum(), 2);
    EXPECT_EQ(form.ui->ProgressBar1->value(), 2);
    EXPECT_EQ(form.ui->MaskEdit1->date(), QDate(2024, 3, 7));
}

// Each bar steps once per order or item it counts, up to their number, as the
// run goes, never straight from empty to full.
TEST_F(SmallFormsTest, ProgressBarsStepOncePerOrderOrItem)
{
    product(1, "GRANITO");
    product(2, "MARMORE");
    const QDate d(2024, 3, 5);
    orderRow(10, d, "5", "ANA", 1000);
    orderRow(11, d.addDays(1), "6", "BIA", 500);
    orderRow(12, d.addDays(2), "5", "ANA", 200);
    item({.id = 1, .order = 10, .data = d, .produto = "1", .m2 = 3, .total = 300, .ambiente = "SALA"});
    item({.id = 2, .order = 10, .data = d, .produto = "1", .m2 = 1, .total = 100, .ambiente = "COZINHA"});
    item({.id = 3, .order = 11, .data = d.addDays(1), .produto = "1", .m2 = 2, .total = 200});
    item({.id = 4, .order = 12, .data = d.addDays(2), .produto = "2", .m2 = 1, .total = 200});
    // The values a bar showed, one per step.
    const auto steps = [](QProgressBar* bar, const std::function<void()>& run) {
        QList<int> seen;
        // Qt emits valueChanged only when the value really changes. Positive values alone are
        // kept, so a reset to 0 between runs is not taken for a step; a bar jumping from empty to
        // full would give one entry instead of 1, 2, 3.
        const auto c = QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
            if (v > 0)
                seen << v;
        });
        run();
        // The connected lambda refers to the local list, so it has to be cut off before that list
        // is returned and the scope ends.
        QObject::disconnect(c);
        return seen;
    };
    const QList<int> three{1, 2, 3};
    const QList<int> four{1, 2, 3, 4};
    const auto typeMarch = [](auto& form) {
        form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
        form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    };

    TF_Relven relven(context());  // one step per order
    typeMarch(relven);
    EXPECT_EQ(steps(relven.ui->ProgressBar1, [&] { relven.BitBtn2Click(); }), three);
    TF_Vencli vencli(context());
    typeMarch(vencli);
    EXPECT_EQ(steps(vencli.ui->ProgressBar1, [&] { vencli.BitBtn2Click(); }), three);

    testsupport::ScriptedModalsGuard forms;
    TF_Vendia vendia(context());  // one step per sold item, printing and updating alike
    typeMarch(vendia);
    // The print handler opens the preview as a modal window, so its answer must be arranged before
    // the click. Rejecting it lets the handler run to its end.
    forms->expect("PreviewDialog", QDialog::Rejected);
    EXPECT_EQ(steps(vendia.ui->ProgressBar1, [&] { vendia.SpeedButton5Click(); }), four);
    EXPECT_EQ(steps(vendia.ui->ProgressBar1, [&] { vendia.BitBtn1Click(); }), four);

    TF_RelMatv relmatv(context());  // the three bars: the kind's items, a product's, an order's
    typeMarch(relmatv);
    EXPECT_EQ(steps(relmatv.ui->ProgressBar1, [&] { relmatv.BitBtn1Click(); }), four);
    EXPECT_EQ(relmatv.ui->ProgressBar1->maximum(), 4);
    QList<std::pair<int, int>> products;
    QList<std::pair<int, int>> orderItems;
    int kindItems = 0;
    kit::db::Transaction tr(db());
    // The lines are built directly, because the second and third counters are easier to follow as
    // callbacks. The first callback only counts its calls; the others keep each pair of done and
    // total, which shows where a counter starts anew.
    materialLines(tr, d, d.addDays(2), QStringLiteral("1"),
                  {[&](int, int) { ++kindItems; },
                   [&](int done, int total) {
                       products.append({done, total});
                   },
                   [&](int done, int total) {
                       orderItems.append({done, total});
                   }});
    EXPECT_EQ(kindItems, 4);
    // product 1: three items in orders 10, 10, 11; product 2: one in order 12
    EXPECT_EQ(products, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {1, 1}}));
    // order 10's two items of product 1, order 11's one, order 12's one
    EXPECT_EQ(orderItems, (QList<std::pair<int, int>>{{1, 2}, {2, 2}, {1, 1}, {1, 1}}));
}

}  // namespace
