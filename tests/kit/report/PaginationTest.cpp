// Where bands land on pages: stretching memos, page numbers with the page
// count, page footers that show what the page accumulated, controls standing
// on every page, and sheets of labels side by side.
#include "ReportFixtures.h"

#include "kit/report/Report.h"
#include "kit/text/Format.h"

using namespace kit::report;
using namespace reporttest;

TEST(Pagination, AMemoGrowsItsBandAndPushesTheNextBandToANewPage)
{
    // A small sheet: 100 x 60 mm with 5 mm margins leaves about 189 pixels.
    VariantRows rows(QVector<QVariantMap>{
        {{"TEXTO", "Linha curta"}},
        {{"TEXTO", "um\ndois\ntrês\nquatro\ncinco\nseis\nsete\noito\nnove\ndez"}},
    });
    Report r;
    r.page = PageSetup::custom(100, 60, 5);
    Band* d = r.setDetail(&rows, 40);
    auto* memo = d->add<Memo>(QRectF(0, 4, 250, 16));
    memo->name = "memo";
    memo->autoStretch = true;
    d->beforePrint = [&](Band&, bool&) { memo->setText(rows.value("TEXTO").toString()); };
    Band* summary = r.addBand(BandKind::Summary, 20);
    summary->addLabel(QRectF(0, 0, 100, 16), "Fim")->name = "fim";
    const Document doc = r.generate();

    ASSERT_EQ(doc.pageCount(), 2);
    const QRectF area = r.page.printableRect();
    const auto memos2 = doc.pages[1].itemsNamed("memo");
    ASSERT_EQ(memos2.size(), 1);
    const Item& grown = *memos2.front();
    EXPECT_EQ(grown.lines().size(), 10);
    EXPECT_DOUBLE_EQ(grown.rect.top(), area.top() + 4);
    EXPECT_NEAR(grown.rect.height(), 10 * grown.lineHeight, 1e-9);
    // The summary follows the grown band, not the band's design height.
    const auto end = doc.pages[1].itemsNamed("fim");
    ASSERT_EQ(end.size(), 1);
    EXPECT_NEAR(end.front()->rect.top(), grown.rect.bottom(), 1e-9);
}

TEST(Pagination, AMemoThatDoesNotStretchIsCutAtItsBox)
{
    VariantRows rows(QVector<QVariantMap>{{{"TEXTO", "um\ndois\ntrês\nquatro"}}});
    Report r;
    Band* d = r.setDetail(&rows, 30);
    auto* memo = d->add<Memo>(QRectF(0, 0, 250, 20));
    memo->name = "memo";
    d->beforePrint = [&](Band&, bool&) { memo->setText(rows.value("TEXTO").toString()); };
    Band* summary = r.addBand(BandKind::Summary, 20);
    summary->addLabel(QRectF(0, 0, 100, 16), "Fim")->name = "fim";
    const Document doc = r.generate();
    const Item& m = *doc.pages[0].itemsNamed("memo").front();
    EXPECT_TRUE(m.clip);
    EXPECT_DOUBLE_EQ(m.rect.height(), 20);
    EXPECT_DOUBLE_EQ(doc.pages[0].itemsNamed("fim").front()->rect.top(), m.rect.top() + 30);
}

TEST(Pagination, PageNumberOfPageCountIsKnownOnEveryPage)
{
    QVector<QVariantMap> data;
    for (int i = 0; i < 120; ++i)
        data.append({{"N", i}});
    VariantRows rows(data);
    Report r;
    r.setDetail(&rows, 25);
    Band* footer = r.addBand(BandKind::PageFooter, 20);
    footer->add<SysData>(QRectF(600, 0, 100, 16), SysData::Kind::PageNofM, "Página ")->name = "pagina";
    // A handler may read the count too (it is 0 in the first of the two passes).
    auto* fromHandler = footer->addLabel(QRectF(0, 0, 200, 16), QString());
    fromHandler->name = "handler";
    footer->beforePrint = [&](Band&, bool&) {
        fromHandler->caption = QStringLiteral("%1/%2").arg(r.pageNumber()).arg(r.pageCount());
    };
    const Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(textsNamed(doc, "pagina"), (QStringList{"Página 1 de 3", "Página 2 de 3", "Página 3 de 3"}));
    EXPECT_EQ(textsNamed(doc, "handler"), (QStringList{"1/3", "2/3", "3/3"}));
}

TEST(Pagination, ThePageFooterShowsWhatItsPageAccumulated)
{
    QVector<QVariantMap> data;
    for (int i = 1; i <= 100; ++i)
        data.append({{"VALOR", double(i)}});
    VariantRows rows(data);
    Report r;
    r.setDetail(&rows, 25);
    double pageSum = 0;
    // Page figures are added after the band printed: a row whose band moves
    // to the next page counts there, not in the page it did not fit on.
    r.detail().detail->afterPrint = [&](Band&, bool printed) {
        if (printed)
            pageSum += rows.value("VALOR").toDouble();
    };
    Band* footer = r.addBand(BandKind::PageFooter, 20);
    auto* total = footer->addLabel(QRectF(0, 0, 300, 16), QString());
    total->name = "total";
    footer->beforePrint = [&](Band&, bool&) {
        total->caption = QStringLiteral("Total da página: ") + kit::text::money(pageSum);
        pageSum = 0;
    };
    const Document doc = r.generate();
    ASSERT_GE(doc.pageCount(), 2);

    // Rebuild each page's sum from the rows that printed on it.
    const double rowsPerPage = std::floor((r.page.printableRect().height() - 20) / 25);
    QStringList want;
    double all = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        double s = 0;
        for (int i = int(p * rowsPerPage) + 1; i <= std::min(100, int((p + 1) * rowsPerPage)); ++i)
            s += i;
        all += s;
        want << QStringLiteral("Total da página: ") + kit::text::money(s);
    }
    EXPECT_DOUBLE_EQ(all, 5050);
    EXPECT_EQ(textsNamed(doc, "total"), want);
}

TEST(Pagination, PageOverlayControlsPrintOnEveryPageAsTheyStand)
{
    QVector<QVariantMap> data(100, QVariantMap{{"N", 1}});
    VariantRows rows(data);
    Report r;
    r.setDetail(&rows, 25);
    auto* vertical = r.overlay()->add<Label>(QRectF(5, 100, 29, 600), QStringLiteral("O R Ç A M E N T O"));
    vertical->name = "vertical";
    vertical->font = reportFont(24, true);
    vertical->wordWrap = true;
    const Document doc = r.generate();
    ASSERT_GE(doc.pageCount(), 2);
    for (const Page& p : doc.pages) {
        const auto v = p.itemsNamed("vertical");
        ASSERT_EQ(v.size(), 1);
        // One letter per line in the narrow column.
        EXPECT_EQ(v.front()->lines(), QString("ORÇAMENTO").split(QString(), Qt::SkipEmptyParts));
        EXPECT_DOUBLE_EQ(v.front()->rect.left(), 5);
    }
}

TEST(Pagination, PageHeaderOnTheFirstPageAndFooterOnTheLastAreOptions)
{
    QVector<QVariantMap> data(100, QVariantMap{{"N", 1}});
    VariantRows rows(data);
    Report r;
    r.setDetail(&rows, 25);
    r.addBand(BandKind::PageHeader, 20)->addLabel(QRectF(0, 0, 100, 16), "cab")->name = "cab";
    r.addBand(BandKind::PageFooter, 20)->addLabel(QRectF(0, 0, 100, 16), "rod")->name = "rod";
    r.firstPageHeader = false;
    r.lastPageFooter = false;
    const Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 3);
    auto has = [&](int page, const char* name) { return !doc.pages[page].itemsNamed(name).isEmpty(); };
    EXPECT_FALSE(has(0, "cab"));
    EXPECT_TRUE(has(1, "cab"));
    EXPECT_TRUE(has(0, "rod"));
    EXPECT_FALSE(has(2, "rod"));
}

TEST(Pagination, AnEmptyReportPrintsItsFrameUnlessToldNotTo)
{
    VariantRows rows;
    Report r;
    r.setDetail(&rows, 25);
    r.addBand(BandKind::PageHeader, 20)->addLabel(QRectF(0, 0, 100, 16), "cab")->name = "cab";
    EXPECT_EQ(r.generate().pageCount(), 1);
    r.printIfEmpty = false;
    EXPECT_EQ(r.generate().pageCount(), 0);
}

// ---- labels side by side ----------------------------------------------------

struct SheetCase {
    const char* name;
    ColumnOrder order;
    // (page, column, row) of each of the seven labels
    QVector<std::tuple<int, int, int>> places;
};

class LabelSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(LabelSheet, PlacesLabelsThreeAcross)
{
    // A sheet two labels high: 3 x 2 labels of 60 x 25 mm.
    QVector<QVariantMap> data;
    for (int i = 1; i <= 7; ++i)
        data.append({{"NOME", QStringLiteral("Cliente %1").arg(i)}});
    VariantRows rows(data);
    Report r;
    r.page = PageSetup::custom(190, 60, 5);
    r.columns = 3;
    r.columnSpace = mm(2);
    r.columnOrder = GetParam().order;
    r.setDetail(&rows, mm(25));
    r.detail().detail->add<DataText>(QRectF(4, 4, mm(50), 16), &rows, "NOME")->name = "nome";
    const Document doc = r.generate();

    const QRectF area = r.page.printableRect();
    const double colWidth = (area.width() - 2 * mm(2)) / 3;
    ASSERT_EQ(doc.pageCount(), 2);
    for (int i = 0; i < 7; ++i) {
        const auto [page, col, row] = GetParam().places[i];
        const Item* it = itemWithText(doc, QStringLiteral("Cliente %1").arg(i + 1));
        ASSERT_NE(it, nullptr) << i;
        EXPECT_EQ(pageOf(doc, it->text), page) << i;
        EXPECT_NEAR(it->rect.left(), area.left() + col * (colWidth + mm(2)) + 4, 1e-6) << i;
        EXPECT_NEAR(it->rect.top(), area.top() + row * mm(25) + 4, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LabelSheet,
    ::testing::Values(SheetCase{"AcrossThenDown",
                                ColumnOrder::AcrossThenDown,
                                {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 0, 0}}},
                      SheetCase{"DownThenAcross",
                                ColumnOrder::DownThenAcross,
                                {{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {1, 2, 1}, {2, 0, 0}}}),
    [](const auto& tc) { return std::string(tc.param.name); });
