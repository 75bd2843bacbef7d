// A listing in the shape the shop's reports take: rows grouped by seller with
// a total per seller in the group footer, a grand total in the summary, the
// running sums kept by the layout's handlers.
#include "ReportFixtures.h"

#include "kit/report/Report.h"
#include "kit/text/Format.h"

using namespace kit::report;
using namespace reporttest;

namespace {

// Prints a sales listing grouped by seller and checks its totals, page breaks and repeatability.
// The detail handler adds each row's amount to two running sums; the seller's footer shows one and
// clears it, and the summary shows the other. Both sums start from zero in the report's own
// handler, which lets one layout object be generated more than once. The tests find printed items
// by the names given in the constructor. The last test leaves this layout aside and records the
// order in which nested group bands run.
class SalesListing : public Report {
public:
    explicit SalesListing(QVector<QVariantMap> data) : rows_(std::move(data))
    {
        page = PageSetup::a4();
        title = QStringLiteral("Vendas por Vendedor");
        Band* header = addBand(BandKind::PageHeader, 30, QStringLiteral("QRBand1"));
        header->addLabel(QRectF(0, 0, 300, 20), QStringLiteral("Vendas por Vendedor"), reportFont(12, true));
        header->add<SysData>(QRectF(600, 0, 100, 20), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->name =
            QStringLiteral("pagina");

        Band* detail = setDetail(&rows_, 20, QStringLiteral("QRBand2"));
        detail->add<DataText>(QRectF(20, 0, 300, 18), &rows_, QStringLiteral("NOME"))->name = QStringLiteral("nome");
        auto* value =
            detail->add<DataText>(QRectF(400, 0, 100, 18), &rows_, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
        value->name = QStringLiteral("valor");
        value->alignment = Qt::AlignRight;
        detail->onBeforePrint(this, &SalesListing::detailBeforePrint);

        // There is a single running sum for the current seller, so the rows of one seller must be
        // adjacent in the data for the footer to show that seller's whole total.
        Group& bySeller = addGroup({QStringLiteral("VENDEDOR")}, 24, 24, QStringLiteral("vendedor"));
        bySeller.header->add<DataText>(QRectF(0, 0, 300, 20), &rows_, QStringLiteral("VENDEDOR"))->name =
            QStringLiteral("vendedor");
        // The caption stays empty here because the footer's handler fills it in just before the
        // band prints.
        sellerTotal_ = bySeller.footer->addLabel(QRectF(200, 0, 300, 20), QString(), reportFont(10, true));
        sellerTotal_->name = QStringLiteral("totalVendedor");
        bySeller.footer->onBeforePrint(this, &SalesListing::sellerFooterBeforePrint);

        Band* summary = addBand(BandKind::Summary, 30, QStringLiteral("QRBand5"));
        grandTotal_ = summary->addLabel(QRectF(200, 4, 300, 20), QString(), reportFont(10, true));
        grandTotal_->name = QStringLiteral("totalGeral");
        summary->onBeforePrint(this, &SalesListing::summaryBeforePrint);

        onBeforePrint(this, &SalesListing::reportBeforePrint);
    }

    // Not cleared by reportBeforePrint, so it counts across calls of generate(): 49 after one run
    // of the fixture.
    int detailTurns = 0;

private:
    // Without this reset a second generate() would add to the old grand sum and print 25.110,00
    // instead of 12.555,00.
    void reportBeforePrint()
    {
        sellerSum_ = 0;
        grandSum_ = 0;
    }
    // Adds before the band is printed. That suits seller and grand totals, which do not depend on
    // the page; a page total kept here would also count a row whose band then moves to the next
    // page.
    void detailBeforePrint(Band&, bool&)
    {
        ++detailTurns;
        sellerSum_ += rows_.value(QStringLiteral("VALOR")).toDouble();
        grandSum_ += rows_.value(QStringLiteral("VALOR")).toDouble();
    }
    void sellerFooterBeforePrint(Band&, bool&)
    {
        // The rows still stand on the closing group's last row while its footer runs, so VENDEDOR
        // reads as the seller just summed, not the next one.
        sellerTotal_->caption =
            QStringLiteral("Total de %1: %2")
                .arg(rows_.value(QStringLiteral("VENDEDOR")).toString(), kit::text::money(sellerSum_));
        // Cleared only after the caption is built, so that the next seller starts from zero.
        sellerSum_ = 0;
    }
    void summaryBeforePrint(Band&, bool&)
    {
        grandTotal_->caption = QStringLiteral("Total Geral: ") + kit::text::money(grandSum_);
    }

    // The detail band and the data controls are given this member's address, so it must live as
    // long as they are used.
    VariantRows rows_;
    Label* sellerTotal_;
    Label* grandTotal_;
    double sellerSum_ = 0;
    double grandSum_ = 0;
};

// ANA sells 3 items, BRUNO enough to run past the end of the first page,
// CARLA one.
QVector<QVariantMap> fixture()
{
    QVector<std::tuple<QString, QString, double>> r;
    r.append({"ANA", "Granito Preto", 1200.50});
    r.append({"ANA", "Mármore Travertino", 830.25});
    r.append({"ANA", "Instalação", 99.25});
    // Amounts run 10, 20 up to 450 and add up to 10.350. With these the fixture has 3 + 45 + 1 =
    // 49 rows.
    for (int i = 1; i <= 45; ++i)
        r.append({"BRUNO", QStringLiteral("Peça %1").arg(i), 10.0 * i});
    r.append({"CARLA", "Soleira", 75.0});
    return salesRows(r);
}

}  // namespace

TEST(GroupListing, SumsEachGroupAndTheWholeAcrossAPageBreak)
{
    SalesListing layout(fixture());
    layout.setPrintDateTime(kPrinted);
    const Document doc = layout.generate();

    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(textsNamed(doc, "totalVendedor"),
              (QStringList{"Total de ANA: 2.130,00", "Total de BRUNO: 10.350,00", "Total de CARLA: 75,00"}));
    EXPECT_EQ(textsNamed(doc, "totalGeral"), QStringList{"Total Geral: 12.555,00"});
    // BRUNO's group starts on the first page and ends on the second.
    EXPECT_EQ(pageOf(doc, "Peça 1"), 1);
    EXPECT_EQ(pageOf(doc, "Total de BRUNO: 10.350,00"), 2);
    // Every row printed once, its handler run once.
    EXPECT_EQ(textsNamed(doc, "nome").size(), 49);
    EXPECT_EQ(layout.detailTurns, 49);
    // One header per seller, although BRUNO's group spans two pages: the group header is not
    // repeated after the page break.
    EXPECT_EQ(textsNamed(doc, "vendedor"), (QStringList{"ANA", "BRUNO", "CARLA"}));
    EXPECT_EQ(textsNamed(doc, "pagina"), (QStringList{"Pag.: 1", "Pag.: 2"}));
}

TEST(GroupListing, RowsOfTheSecondPageStartUnderItsPageHeader)
{
    SalesListing layout(fixture());
    const Document doc = layout.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    const Page& second = doc.pages[1];
    const QRectF area = layout.page.printableRect();
    const auto header = second.itemsNamed("pagina");
    ASSERT_EQ(header.size(), 1);
    // If the second page held no rows this would stay at 1e9, and the comparison with the header's
    // lower edge would fail instead of passing unnoticed.
    double firstRowTop = 1e9;
    double lastBottom = 0;
    for (const Item* it : second.itemsNamed("nome")) {
        firstRowTop = std::min(firstRowTop, it->rect.top());
        lastBottom = std::max(lastBottom, it->rect.bottom());
    }
    EXPECT_DOUBLE_EQ(firstRowTop, area.top() + 30);  // page header height
    EXPECT_LE(lastBottom, area.bottom());
}

TEST(GroupListing, ASecondPassPrintsTheSameFigures)
{
    SalesListing layout(fixture());
    // A fixed print time keeps the clock from making the two dumps differ.
    layout.setPrintDateTime(kPrinted);
    const QString first = layout.generate().dump();
    const QString second = layout.generate().dump();
    EXPECT_EQ(first, second);
}

TEST(GroupListing, NestedGroupsCloseInnerFirstAndReopenWhenAnOuterKeyChanges)
{
    // The inner key repeats across an outer change: both levels must break.
    VariantRows rows(QVector<QVariantMap>{
        {{"UF", "SP"}, {"CIDADE", "Campinas"}},
        {{"UF", "SP"}, {"CIDADE", "Santos"}},
        {{"UF", "RJ"}, {"CIDADE", "Santos"}},
    });
    Report r;
    r.setDetail(&rows, 10);
    QStringList events;
    // The group added first is the outer one, so UF encloses CIDADE.
    Group& uf = r.addGroup({"UF"}, 10, 10);
    Group& city = r.addGroup({"CIDADE"}, 10, 10);
    // The returned handler outlives this call, so it keeps its own copy of the tag; the event list
    // and the rows are shared by reference and outlive the run.
    auto log = [&](QString what) {
        return [&events, &rows, what](Band&, bool&) { events << what + ":" + rows.value("CIDADE").toString(); };
    };
    uf.header->beforePrint = log("+UF");
    uf.footer->beforePrint = log("-UF");
    city.header->beforePrint = log("+C");
    city.footer->beforePrint = log("-C");
    r.detail().detail->beforePrint = log("row");
    r.generate();
    // From the first row to the second only the city breaks: its footer still reads Campinas, its
    // header already Santos. From the second to the third the city stays Santos, but the change of
    // UF closes city then UF, and opens UF then city. The end of the data closes both levels.
    EXPECT_EQ(events, (QStringList{"+UF:Campinas", "+C:Campinas", "row:Campinas", "-C:Campinas", "+C:Santos",
                                   "row:Santos", "-C:Santos", "-UF:Santos", "+UF:Santos", "+C:Santos", "row:Santos",
                                   "-C:Santos", "-UF:Santos"}));
}
