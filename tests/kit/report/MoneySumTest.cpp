// Band sums of amounts: per group, per page, carried over and for the whole
// report, exact over many rows.
#include "ReportFixtures.h"

#include "kit/report/Report.h"
#include "kit/text/Format.h"

using namespace kit::report;
using namespace reporttest;
using kit::text::Money;

namespace {

// Sums one amount column through MoneySum controls placed in bands, with no handler doing
// arithmetic. The same rows feed a seller total in the group footer, two grand totals in the
// summary, and a page total and a carried total in the page footer. One test checks that the sums
// stay exact and repeat on a second run, the other that page figures match the rows printed on
// each page.
class SumsListing : public Report {
public:
    explicit SumsListing(QVector<QVariantMap> data) : rows_(std::move(data))
    {
        page = PageSetup::a4();
        detail_ = setDetail(&rows_, 20, QStringLiteral("QRBand2"));
        detail_->add<DataText>(QRectF(400, 0, 100, 18), &rows_, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"))
            ->name = QStringLiteral("valor");

        Group& bySeller = addGroup({QStringLiteral("VENDEDOR")}, 0, 24, QStringLiteral("vendedor"));
        bySeller.footer->add<MoneySum>(QRectF(400, 0, 100, 18), &rows_, QStringLiteral("VALOR"))->name =
            QStringLiteral("totalVendedor");

        Band* summary = addBand(BandKind::Summary, 40, QStringLiteral("QRBand5"));
        summary->add<MoneySum>(QRectF(400, 0, 100, 18), &rows_, QStringLiteral("VALOR"))->name =
            QStringLiteral("totalGeral");
        auto* tripled = summary->add<MoneySum>(QRectF(400, 20, 100, 18), &rows_, QString());
        // Tripling happens per row on unrounded amounts, and rounding waits for the printed text:
        // 106,605 * 3 = 319,815 prints as 319,82, while tripling the rounded 106,61 would give
        // 319,83.
        tripled->amount = [](const RowSource& r) { return Money::fromVariant(r.value(QStringLiteral("VALOR"))) * 3; };
        tripled->name = QStringLiteral("triplo");

        Band* footer = addBand(BandKind::PageFooter, 20, QStringLiteral("QRBand6"));
        footer->add<MoneySum>(QRectF(300, 0, 100, 18), &rows_, QStringLiteral("VALOR"))->name =
            QStringLiteral("totalPagina");
        auto* carried = footer->add<MoneySum>(QRectF(450, 0, 100, 18), &rows_, QStringLiteral("VALOR"));
        carried->name = QStringLiteral("acumulado");
        // Keeps the sum after the footer prints, so it runs on from page to page while the control
        // beside it starts again.
        carried->resetAfterPrint = false;
    }

    // Public so that a test can switch the row band off.
    Band* detail_;

private:
    VariantRows rows_;
};

TEST(MoneySum, SumsManyRowsExactlyWhereADoubleGoesWrong)
{
    QVector<QVariantMap> rows;
    double doubleSum = 0;
    for (int i = 0; i < 1000; ++i) {
        rows.append({{QStringLiteral("VENDEDOR"), QStringLiteral("ANA")}, {QStringLiteral("VALOR"), 0.1}});
        // A thousand additions of 0.1 end slightly below 100, so adding 0.005 stays under the half
        // cent and rounds down.
        doubleSum += 0.1;
    }
    rows.append({{QStringLiteral("VENDEDOR"), QStringLiteral("ANA")}, {QStringLiteral("VALOR"), 0.005}});
    doubleSum += 0.005;
    for (double v : {1.1, 2.2, 3.3})
        rows.append({{QStringLiteral("VENDEDOR"), QStringLiteral("BETO")}, {QStringLiteral("VALOR"), v}});

    // 100,005 exactly; summed in doubles it shows a cent short.
    EXPECT_EQ(kit::text::money(doubleSum), QStringLiteral("100,00"));

    SumsListing layout(rows);
    // The rows must still reach the sums although their band does not print.
    layout.detail_->enabled = false;        // the totals only
    // A sum left over from the first pass would show in the second as a larger total.
    for (int pass = 0; pass < 2; ++pass) {  // printing from the preview runs it again
        const Document doc = layout.generate();
        EXPECT_EQ(textsNamed(doc, QStringLiteral("totalVendedor")), (QStringList{"100,01", "6,60"}));
        EXPECT_EQ(textsNamed(doc, QStringLiteral("totalGeral")), QStringList{"106,61"});
        EXPECT_EQ(textsNamed(doc, QStringLiteral("triplo")), QStringList{"319,82"});
    }
}

TEST(MoneySum, PageTotalsCountTheRowsPrintedOnThePage)
{
    QVector<QVariantMap> rows;
    // With an amount of 1 per row, a page's total equals its number of rows, which the loop below
    // counts from the printed items.
    for (int i = 0; i < 120; ++i)
        rows.append({{QStringLiteral("VENDEDOR"), QStringLiteral("ANA")}, {QStringLiteral("VALOR"), 1.0}});
    SumsListing layout(rows);
    const Document doc = layout.generate();
    ASSERT_GE(doc.pageCount(), 3);
    int carried = 0;
    for (const Page& p : doc.pages) {
        const int onPage = int(p.itemsNamed(QStringLiteral("valor")).size());
        carried += onPage;
        // Must hold before front() is called on the list, which may not be empty there.
        ASSERT_EQ(p.itemsNamed(QStringLiteral("totalPagina")).size(), 1);
        EXPECT_EQ(p.itemsNamed(QStringLiteral("totalPagina")).front()->text, QStringLiteral("%1,00").arg(onPage))
            << "page " << p.number;
        EXPECT_EQ(p.itemsNamed(QStringLiteral("acumulado")).front()->text, QStringLiteral("%1,00").arg(carried))
            << "page " << p.number;
    }
    // Shows that no row was lost or printed twice at the page breaks.
    EXPECT_EQ(carried, 120);
}

}  // namespace
