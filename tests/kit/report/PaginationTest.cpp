// Where bands land on pages: stretching memos, page numbers with the page
// count, page footers that show what the page accumulated, controls standing
// on every page, and sheets of labels side by side.
#include "ReportFixtures.h"

#include "kit/report/Report.h"
#include "kit/text/Format.h"

#include <QSet>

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

// Observations of sixty lines on a small sheet: the band goes on over the
// next pages between two lines, every line printed once, none under the page
// footer or past the bottom margin; the frame around the memo breaks with it,
// the label under the memo prints after the last line, and the page count
// made by the counting pass is the one printed.
TEST(Pagination, ABandTallerThanThePageGoesOnOverTheNextPages)
{
    QStringList typed;
    for (int i = 1; i <= 60; ++i)
        typed << QStringLiteral("linha %1").arg(i);
    VariantRows rows(QVector<QVariantMap>{{{"TEXTO", typed.join('\n')}}});
    Report r;
    r.page = PageSetup::custom(100, 60, 5);
    r.addBand(BandKind::PageHeader, 16)->addLabel(QRectF(0, 0, 100, 14), "cab")->name = "cab";
    Band* footer = r.addBand(BandKind::PageFooter, 16);
    footer->add<SysData>(QRectF(0, 0, 100, 14), SysData::Kind::PageNofM)->name = "pag";
    Band* d = r.setDetail(&rows, 40);
    d->addFrame(QRectF(0, 0, 300, 40))->name = "moldura";
    d->addLabel(QRectF(4, 2, 100, 14), "Observações:")->name = "titulo";
    auto* memo = d->add<Memo>(QRectF(4, 18, 250, 16));
    memo->name = "memo";
    memo->autoStretch = true;
    d->addLabel(QRectF(4, 36, 100, 14), "Assinatura")->name = "assinatura";
    d->beforePrint = [&](Band&, bool&) { memo->setText(rows.value("TEXTO").toString()); };
    const Document doc = r.generate();

    ASSERT_GT(doc.pageCount(), 3);
    QStringList printed;
    for (const Page& page : doc.pages) {
        SCOPED_TRACE(page.number);
        const QRectF area = r.page.printableRect();
        const double bodyBottom = area.bottom() - 16;
        for (const Item& it : page.items) {
            if (it.name != "pag") {
                EXPECT_LE(it.rect.bottom(), bodyBottom + 0.01) << it.name.toStdString() << " " << it.text.toStdString();
            }
        }
        for (const Item* m : page.itemsNamed("memo"))
            printed << m->lines();
        EXPECT_EQ(page.itemsNamed("cab").size(), 1);
        ASSERT_EQ(page.itemsNamed("pag").size(), 1);
        EXPECT_EQ(page.itemsNamed("pag").front()->text,
                  QStringLiteral("%1 de %2").arg(page.number).arg(doc.pageCount()));
        EXPECT_FALSE(page.itemsNamed("moldura").isEmpty());
    }
    EXPECT_EQ(printed, typed);
    const Page& last = doc.pages.last();
    ASSERT_EQ(last.itemsNamed("assinatura").size(), 1);
    EXPECT_GE(last.itemsNamed("assinatura").front()->rect.top(), last.itemsNamed("memo").front()->rect.bottom() - 0.01);
    EXPECT_EQ(textsNamed(doc, "titulo"), QStringList{"Observações:"});
}

// A band taller than a whole page after a title: it starts under the title
// when its first line fits there (a page left empty would only waste paper),
// on the next page when it does not; on every page its lines keep the two
// pixels the band gives above its memo, clear of the rule under the header.
TEST(Pagination, ABandTallerThanAPageStartsUnderWhatThePageHolds)
{
    QStringList typed;
    for (int i = 1; i <= 40; ++i)
        typed << QStringLiteral("linha %1").arg(i);
    const struct {
        double titleHeight;
        int firstPageWithMemo;
    } cases[] = {{40, 1}, {168, 2}};  // the second leaves 5 pixels under the title
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titleHeight);
        VariantRows rows(QVector<QVariantMap>{{{"TEXTO", typed.join('\n')}}});
        Report r;
        r.page = PageSetup::custom(100, 60, 5);
        Band* header = r.addBand(BandKind::PageHeader, 16);
        header->frame.bottom = true;
        header->addLabel(QRectF(0, 0, 100, 14), "cab");
        r.addBand(BandKind::Title, c.titleHeight)->addLabel(QRectF(0, 0, 100, 14), "titulo")->name = "titulo";
        Band* d = r.setDetail(&rows, 20);
        auto* memo = d->add<Memo>(QRectF(4, 2, 250, 16));
        memo->name = "memo";
        memo->autoStretch = true;
        d->beforePrint = [&](Band&, bool&) { memo->setText(rows.value("TEXTO").toString()); };
        const Document doc = r.generate();

        const QRectF area = r.page.printableRect();
        const double bodyTop = area.top() + 16;
        QStringList printed;
        for (const Page& page : doc.pages) {
            SCOPED_TRACE(page.number);
            for (const Item& it : page.items)
                EXPECT_LE(it.rect.bottom(), area.bottom() + 0.01) << it.text.toStdString();
            const auto memos = page.itemsNamed("memo");
            EXPECT_EQ(memos.isEmpty(), page.number < c.firstPageWithMemo);
            for (const Item* m : memos) {
                printed << m->lines();
                const double above = page.number == 1 ? bodyTop + c.titleHeight : bodyTop;
                EXPECT_NEAR(m->rect.top(), above + 2, 0.01);
            }
        }
        EXPECT_EQ(printed, typed);
        EXPECT_EQ(textsNamed(doc, "titulo"), QStringList{"titulo"});
    }
}

// A band that starts a new page and goes on over the next one shows the page
// it starts on, as any band that moved on does.
TEST(Pagination, ABandGoingOnOverPagesShowsThePageItStartsOn)
{
    QStringList typed;
    for (int i = 1; i <= 30; ++i)
        typed << QStringLiteral("linha %1").arg(i);
    VariantRows rows(QVector<QVariantMap>{{{"TEXTO", "curta"}}, {{"TEXTO", typed.join('\n')}}});
    Report r;
    r.page = PageSetup::custom(100, 60, 5);
    Band* d = r.setDetail(&rows, 20);
    d->forceNewPage = true;
    d->add<SysData>(QRectF(200, 0, 50, 14), SysData::Kind::PageNumber)->name = "pag";
    auto* memo = d->add<Memo>(QRectF(4, 2, 150, 16));
    memo->name = "memo";
    memo->autoStretch = true;
    d->beforePrint = [&](Band&, bool&) { memo->setText(rows.value("TEXTO").toString()); };
    const Document doc = r.generate();
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_EQ(textsNamed(doc, "pag"), (QStringList{"1", "2"}));
    EXPECT_EQ(doc.pages[1].itemsNamed("pag").size(), 1);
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

namespace {

// A listing whose rows wrap to one, two or three lines in a stretching memo,
// under a page header with a rich text set at the start of every pass and
// the page number, alone or as "N de M".
class WrappedListing : public Report {
public:
    WrappedListing(QVector<QVariantMap> data, bool pageOfPages) : rows_(std::move(data))
    {
        page = PageSetup::a4();
        Band* header = addBand(BandKind::PageHeader, 50);
        conditions_ = header->add<RichText>(QRectF(0, 0, 400, 30));
        conditions_->name = "condicoes";
        header
            ->add<SysData>(QRectF(560, 0, 150, 16), pageOfPages ? SysData::Kind::PageNofM : SysData::Kind::PageNumber,
                           "Página ")
            ->name = "pagina";
        Band* d = setDetail(&rows_, 18);
        d->add<DataText>(QRectF(0, 2, 60, 14), &rows_, "CODIGO")->name = "codigo";
        memo_ = d->add<Memo>(QRectF(70, 2, 220, 14));
        memo_->name = "descricao";
        memo_->autoStretch = true;
        d->beforePrint = [this](Band&, bool&) { memo_->setText(rows_.value("DESCRICAO").toString()); };
        beforePrint = [this](Report&) {
            conditions_->setHtml(QStringLiteral("<b>Condições:</b> pedras naturais variam de cor e veio."));
        };
    }

private:
    VariantRows rows_;
    RichText* conditions_;
    Memo* memo_;
};

QVector<QVariantMap> wrappedRows()
{
    const QString words[] = {"Bancada em granito preto São Gabriel polido", "Soleira",
                             "Nicho em mármore travertino romano com borda reta e frontão de 5 cm, "
                             "recorte para cuba de sobrepor e furo para torneira"};
    QVector<QVariantMap> out;
    for (int i = 0; i < 150; ++i)
        out.append({{"CODIGO", 1000 + i}, {"DESCRICAO", words[i % 3]}});
    return out;
}

}  // namespace

// The second pass of "N de M" takes the lines and widths the first pass
// measured: its pages are those a fresh layout makes, page for page, and
// the rows break where a single pass breaks them.
TEST(Pagination, TheSecondPassMakesThePagesOfAFreshLayout)
{
    WrappedListing twoPass(wrappedRows(), true);
    twoPass.setPrintDateTime(kPrinted);
    const Document doc = twoPass.generate();
    // printing from the preview runs the layout again
    const Document again = twoPass.generate();
    WrappedListing fresh(wrappedRows(), true);
    fresh.setPrintDateTime(kPrinted);
    const Document freshDoc = fresh.generate();
    WrappedListing onePass(wrappedRows(), false);
    onePass.setPrintDateTime(kPrinted);
    const Document single = onePass.generate();

    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_EQ(doc.dump(), freshDoc.dump());
    EXPECT_EQ(again.dump(), freshDoc.dump());
    ASSERT_EQ(single.pageCount(), doc.pageCount());
    QStringList expected;
    for (int i = 1; i <= doc.pageCount(); ++i)
        expected << QStringLiteral("Página %1 de %2").arg(i).arg(doc.pageCount());
    EXPECT_EQ(textsNamed(doc, "pagina"), expected);
    for (int i = 0; i < doc.pageCount(); ++i) {
        QStringList twoCodes, oneCodes;
        for (const Item* it : doc.pages[i].itemsNamed("codigo"))
            twoCodes << it->text + QLatin1Char('@') + QString::number(it->rect.top());
        for (const Item* it : single.pages[i].itemsNamed("codigo"))
            oneCodes << it->text + QLatin1Char('@') + QString::number(it->rect.top());
        EXPECT_EQ(twoCodes, oneCodes) << "página " << i + 1;
    }
    // the rows wrapped to different heights
    QSet<qsizetype> lineCounts;
    for (const Page& p : doc.pages)
        for (const Item* it : p.itemsNamed("descricao"))
            lineCounts.insert(it->lines().size());
    EXPECT_GE(lineCounts.size(), 3);
    EXPECT_EQ(textsNamed(doc, "pagina").size(), doc.pageCount());
    ASSERT_FALSE(doc.pages[0].itemsNamed("condicoes").isEmpty());
    EXPECT_TRUE(doc.pages[0].itemsNamed("condicoes").front()->text.startsWith("Condições:"));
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

// Paper whose heading is already printed: the page header is exactly the
// blank's height whatever its controls, its handler or a stretching memo say,
// prints nothing that reaches below it, and a blank one prints nothing at all.
TEST(Pagination, AFixedHeightHeaderTakesExactlyItsHeightAndPrintsOnlyWhatFits)
{
    struct Case {
        double height;
        bool blank;
        QStringList printed;  // the header's controls that print
    };
    const Case cases[] = {
        {0, false, {}},
        {20, false, {"top"}},
        {50, false, {"top", "middle"}},
        {120, false, {"top", "middle", "low", "rule"}},
        {120, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("height %1%2").arg(c.height).arg(c.blank ? ", blank" : "").toStdString());
        Report r;
        Band* header = r.addBand(BandKind::PageHeader, 75);
        header->frame.top = header->frame.bottom = true;
        header->addLabel(QRectF(0, 2, 100, 16), "Número")->name = "top";
        header->addLabel(QRectF(0, 30, 100, 16), "Data")->name = "middle";
        auto* low = header->add<Memo>(QRectF(0, 60, 200, 14));
        low->name = "low";
        low->autoStretch = true;
        low->setText("um\ndois\ntrês");  // would stretch the band to about 100
        header->add<Shape>(QRectF(300, 0, 1, 75), Shape::Kind::VertLine)->name = "rule";
        header->beforePrint = [](Band& b, bool&) { b.height = 90; };  // a handler's height gives way too
        header->fixedHeight = c.height;
        header->blank = c.blank;
        Band* title = r.addBand(BandKind::Title, 20);
        title->addLabel(QRectF(0, 0, 100, 16), "Cliente")->name = "next";

        const Document doc = r.generate();
        const Page& page = doc.pages[0];
        QStringList printed;
        for (const char* name : {"top", "middle", "low", "rule"})
            if (!page.itemsNamed(name).empty())
                printed << name;
        EXPECT_EQ(printed, c.printed);
        EXPECT_DOUBLE_EQ(page.itemsNamed("next").front()->rect.top(), r.page.printableRect().top() + c.height);
        // No frame line lies below the blank either.
        for (const Item& it : page.items)
            if (it.kind == ItemKind::Line && it.name.isEmpty()) {
                EXPECT_LE(it.rect.bottom(), r.page.printableRect().top() + c.height + 0.01);
            }
        if (c.height == 0 || c.blank) {
            for (const Item& it : page.items)
                EXPECT_EQ(it.name, "next");
        }
    }
}
