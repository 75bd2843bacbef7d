/*
 * Seeds two goods-entry documents in a test database, then checks the rows the entry report
 * selects, the texts it prints and the answers of its filter form. Most tests build a filter, lay
 * the report out and look for formatted figures in the printed texts, so expected values are
 * strings such as "525,00". The seeded items fall on 2 and 3 March 2024; tests that add their own
 * items use April or May, which keeps the seeds out of their totals. Amounts are the quantity
 * received times the unit value.
 */
#include "purchasing/purchases/GoodsEntryReport.h"
#include "purchasing/purchases/U_Relsai.h"

#include "ui_U_Relsai.h"

#include "PurchasingFixture.h"

#include "kit/db/DataSet.h"
#include "kit/report/PageModel.h"
#include "kit/text/Format.h"
#include "purchasing/common/ListGrid.h"
#include "support/ScriptedPromptsGuard.h"

#include <optional>
#include <tuple>

using namespace purchasing::purchases;

namespace {

// The seeds are built to separate the filters: document 10 of supplier 1 has one item of each
// product, document 20 of supplier 2 has product 1 again. The items' times put one at midnight and
// one at 09:00 on the last day, so a period that ended at 00:00 of that day would lose document
// 20.
class GoodsEntryReportTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        product(1, "1", "GRANITO PRETO", 10);
        product(2, "1", "MARMORE BRANCO", 10);
        supplier(1, "PEDREIRA SUL");
        supplier(2, "PEDREIRA NORTE");
        header(10, 1, "PEDREIRA SUL", "111", 18.5);
        header(20, 2, "PEDREIRA NORTE", "222", 0);
        item(1, 10, 1, 1, 10, 12.5, QDateTime(QDate(2024, 3, 2), QTime(15, 30)));
        item(2, 10, 1, 2, 2, 100, QDateTime(QDate(2024, 3, 3), QTime(0, 0)));
        item(3, 20, 2, 1, 4, 50, QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
        item(4, 20, 2, 1, 4, 50, QDateTime(QDate(2024, 3, 3), QTime(9, 0)), "X");  // not posted
    }
    // Type '2' and the code '1102' are the same for each header. The column test counts "1102"
    // once per printed item, so a change here must be matched there.
    void header(int codigo, int codFor, const char* forn, const char* nota, double icms)
    {
        exec(QStringLiteral("insert into ENTRADA (CODIGO, TIPO, COD_FOR, FORNECEDOR, N_NOTA, CFOP, VLICMS) values "
                            "(:c, '2', :cf, :f, :n, '1102', :i)"),
             {{"c", codigo},
              {"cf", codFor},
              {"f", QString::fromUtf8(forn)},
              {"n", QString::fromLatin1(nota)},
              {"i", icms}});
    }
    // An order item received whole (`received` apart: what came in of it).
    void item(int codigo, int doc, int codFor, int pro, double qtde, double valor, const QDateTime& at,
              const char* entrada = "OK", std::optional<double> received = std::nullopt)
    {
        // PRODUTO is the fixed text 'PEDRA', different from the names in the product register, so
        // a printed description shows which of the two it came from. QTDE_ENTRADA falls back to
        // the ordered quantity when no received amount is given.
        exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, COD_PRO, PRODUTO, QTDE, VALOR, TIPO, "
                            "ENTRADA, DATA_MOVIMENTO, QTDE_ENTRADA) values (:c, :d, :f, :p, 'PEDRA', :q, :v, '2', "
                            ":e, :at, :r)"),
             {{"c", codigo},
              {"d", doc},
              {"f", codFor},
              {"p", pro},
              {"q", qtde},
              {"v", valor},
              {"e", QString::fromLatin1(entrada)},
              {"at", at},
              {"r", received.value_or(qtde)}});
    }
    // The default period covers all the seeded items. The filter carries each limit both as a date
    // and as text, and both are filled from the same argument so that the heading and the period
    // cannot disagree.
    GoodsEntryFilter filter(QDate de = QDate(2024, 3, 1), QDate ate = QDate(2024, 3, 3))
    {
        GoodsEntryFilter f;
        f.de = de;
        f.ate = ate;
        f.deText = kit::text::formatDate(de);
        f.ateText = kit::text::formatDate(ate);
        return f;
    }
    QStringList texts(const GoodsEntryFilter& f)
    {
        TF_Relsai1 r(context(), f);
        return r.generate().allTexts();
    }
};

TEST_F(GoodsEntryReportTest, SelectionsAndTotals)
{
    struct Case {
        const char* what;
        bool porFornecedor, somente;
        int produto, fornecedor;
        QStringList notas;
        const char* qtde;
        const char* total;
    };
    // All products gives 10 + 2 + 4 = 16,00 and 125,00 + 200,00 + 200,00 = 525,00; counting the
    // unposted item would make 20,00 and 725,00. That case also has fornecedor 1 and still lists
    // note 222, because the supplier is ignored unless porFornecedor is set. By supplier the tick
    // makes no difference, while by product it decides whether the selection is narrowed.
    const Case cases[] = {
        // the last day counts whole; the unposted item stays out
        {"all products", false, false, 1, 1, {"111", "111", "222"}, "16,00", "525,00"},
        {"selected product", false, true, 2, 1, {"111"}, "2,00", "200,00"},
        {"supplier, not ticked", true, false, 1, 2, {"222"}, "4,00", "200,00"},
        {"supplier, ticked", true, true, 1, 2, {"222"}, "4,00", "200,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoodsEntryFilter f = filter();
        f.porFornecedor = c.porFornecedor;
        f.somenteSelecionado = c.somente;
        f.produto = c.produto;
        f.fornecedor = c.fornecedor;
        // The same filter goes through the query and through the printed report: the notes show
        // which items were selected and in what order, the texts show what they add up to.
        const QVector<QVariantMap> rows = goodsEntryRows(db(), f);
        QStringList notas;
        for (const QVariantMap& r : rows)
            notas << r.value(QStringLiteral("N_NOTA")).toString();
        EXPECT_EQ(notas, c.notas);
        const QStringList t = texts(f);
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.qtde))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.total))) << t.join(u'|').toStdString();
    }
}

TEST_F(GoodsEntryReportTest, EmptyPeriodPrintsHeadingAndZeroTotals)
{
    const QStringList t = texts(filter(QDate(2023, 1, 1), QDate(2023, 1, 31)));
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório de Entrada do período de: 01/01/2023  Até  31/01/2023")));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAIS:")));
    // One zero for the quantity total and one for the value total; with no lines printed, nothing
    // else may show "0,00".
    EXPECT_EQ(t.count(QStringLiteral("0,00")), 2);
}

// Paper adds up: two receipts whose values fall between two cents
// (1,25 x 10,10 = 12,625) print lines whose sum is the "Vl. Total" of
// "TOTAIS:".
TEST_F(GoodsEntryReportTest, TheTotalIsTheSumOfThePrintedLines)
{
    // Whichever way 12,625 is rounded, the two printed lines make 25,24 or 25,26, while the
    // unrounded sum is 25,25. The equality below therefore fails if the total is taken from the
    // raw products.
    for (int i : {5, 6})
        item(i, 10, 1, 1, 1.25, 10.10, QDateTime(QDate(2024, 4, 2), QTime(10, 0)));
    TF_Relsai1 r(context(), filter(QDate(2024, 4, 1), QDate(2024, 4, 30)));
    const kit::report::Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto amount = [](const kit::report::Item* it) {
        // Text that does not parse becomes a negative amount, so it cannot pass for a genuine
        // zero.
        return kit::text::Money::parse(it->text.trimmed()).value_or(kit::text::Money(-1));
    };
    kit::text::Money lines;
    const QVector<const kit::report::Item*> totals = doc.pages[0].itemsNamed(QStringLiteral("TOTAL"));
    ASSERT_EQ(totals.size(), 2);
    for (const kit::report::Item* t : totals)
        lines += amount(t);
    const QVector<const kit::report::Item*> sum = doc.pages[0].itemsNamed(QStringLiteral("QRTotalValor"));
    ASSERT_EQ(sum.size(), 1);
    EXPECT_EQ(amount(sum[0]), lines) << doc.dump().toStdString();
}

// The report is of what came in: an order item of 10,00 m² of which 8,00
// came in (the order settled without the adjustment, or more than ordered
// came in) prints the 8,00 the stock took and its value, and "TOTAIS:"
// counts them.
TEST_F(GoodsEntryReportTest, ALineShowsWhatCameInNotWhatWasOrdered)
{
    for (const auto& [ordered, received, qtde, total] :
         {std::tuple{10.0, 8.0, "8,00", "800,00"}, std::tuple{10.0, 12.5, "12,50", "1.250,00"}}) {
        SCOPED_TRACE(received);
        // Both passes use item key 7, so the row of the pass before has to go first; on the first
        // pass there is nothing to delete.
        exec("delete from ENTRADA1 where CODIGO = 7");
        item(7, 10, 1, 1, ordered, 100, QDateTime(QDate(2024, 5, 2), QTime(10, 0)), "OK", received);
        const QStringList t = texts(filter(QDate(2024, 5, 1), QDate(2024, 5, 31)));
        EXPECT_EQ(t.count(QString::fromLatin1(qtde)), 2) << t.join(u'|').toStdString();  // the line and "TOTAIS:"
        EXPECT_EQ(t.count(QString::fromLatin1(total)), 2) << t.join(u'|').toStdString();
    }
}

TEST_F(GoodsEntryReportTest, LineCarriesTheHeadersColumns)
{
    const QStringList t = texts(filter());
    // 'PEDRA' is the text stored on the entry item; the register calls product 1 GRANITO PRETO.
    EXPECT_TRUE(t.contains(QStringLiteral("1 - PEDRA")));
    EXPECT_EQ(t.count(QStringLiteral("18,50")), 2);  // the header's ICMS on both its lines
    EXPECT_EQ(t.count(QStringLiteral("1102")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("PEDREIRA NORTE")));
}

TEST_F(GoodsEntryReportTest, FormRefusesBadDateAndUnknownCode)
{
    // Each expected warning is scripted just before the call that raises it.
    testsupport::ScriptedPromptsGuard prompts;
    TF_Relsai f(context());
    EXPECT_TRUE(f.ui->Edg0->isVisible() || !f.isVisible());
    f.ui->RadioButton2->setChecked(true);
    // The form is never shown here, so isVisible would be false for both grids; isHidden tells
    // whether a widget was hidden explicitly.
    EXPECT_TRUE(f.ui->Edg0->isHidden());
    EXPECT_FALSE(f.ui->Edg1->isHidden());
    // Only the first date is impossible, so the warning must name that one and filter() must give
    // no result.
    f.ui->MaskEdit1->setText(QStringLiteral("31/02/2024"));
    f.ui->MaskEdit2->setText(QStringLiteral("03/03/2024"));
    prompts->expectWarning(kit::text::notADate(QStringLiteral("31/02/2024")));
    EXPECT_FALSE(f.filter());
    f.ui->RadioButton1->setChecked(true);
    kit::db::DataSet& products = f.products().set();
    f.ui->Edit1->setText(QStringLiteral("1"));
    f.Edit1Exit();
    ASSERT_EQ(products.field(QStringLiteral("CODIGO")).asInt(), 1);
    // an unknown code leaves the list on the product the user had
    f.ui->Edit1->setText(QStringLiteral("99"));
    prompts->expectWarning(QStringLiteral("Produto Não Encontrado..."));
    f.Edit1Exit();
    EXPECT_TRUE(f.ui->Edit1->text().isEmpty());
    EXPECT_EQ(products.field(QStringLiteral("CODIGO")).asInt(), 1);
    // The lone apostrophe would end a string literal if it were pasted into SQL as typed; the
    // expected answer is the ordinary notice that no record was found.
    f.ui->Edit2->setText(QStringLiteral("'x"));
    prompts->expectWarning(purchasing::kNenhumRegistro);
    f.Edit2Change();
}

}  // namespace
