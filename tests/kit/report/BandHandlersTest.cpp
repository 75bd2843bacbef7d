// What a band's before-print handler may do, and the rules the shop's layouts
// rely on: a hidden control keeps its place, a skipped band prints nothing, a
// band that switches itself off stays off while its child still prints, and
// what a handler set stays set.
#include "ReportFixtures.h"

#include "kit/report/Report.h"

using namespace kit::report;
using namespace reporttest;

namespace {

// Makes one row per value, with NOME numbered from 1 by position, so a printed name tells which
// row it came from: {10, -5} gives Item 1 with 10 and Item 2 with -5. An empty list gives no rows.
QVector<QVariantMap> items(const QVector<double>& values)
{
    QVector<QVariantMap> out;
    for (int i = 0; i < values.size(); ++i)
        out.append(QVariantMap{{"NOME", QStringLiteral("Item %1").arg(i + 1)}, {"VALOR", values[i]}});
    return out;
}

}  // namespace

TEST(BandHandlers, AHiddenLinePrintsNothingAndTheOtherControlsKeepTheirPlace)
{
    // The row to be treated differently stands in the middle, so the spacing both before and after
    // it can be measured.
    VariantRows rows(items({10, -5, 20}));
    Report r;
    Band* d = r.setDetail(&rows, 20);
    auto* name = d->add<DataText>(QRectF(10, 2, 200, 16), &rows, "NOME");
    name->name = "nome";
    Shape* rule = d->addLine(QRectF(0, 18, 300, 2));
    rule->name = "traco";
    // A negative amount (a return) is printed without the rule under it.
    d->beforePrint = [&](Band&, bool&) { rule->enabled = rows.value("VALOR").toDouble() >= 0; };
    const Document doc = r.generate();

    const Page& p = doc.pages.front();
    const auto names = p.itemsNamed("nome");
    const auto rules = p.itemsNamed("traco");
    ASSERT_EQ(names.size(), 3);
    ASSERT_EQ(rules.size(), 2);
    // The name sits 2 pixels down its band, so its top less 2 is the band's top. A line prints at
    // the middle of its box: 18 plus half of 2 gives 19.
    EXPECT_DOUBLE_EQ(rules[0]->rect.top(), names[0]->rect.top() - 2 + 19);
    // The second rule printed belongs to the third row, since the row of -5 has none.
    EXPECT_DOUBLE_EQ(rules[1]->rect.top(), names[2]->rect.top() - 2 + 19);
    // The band of the hidden rule keeps its height: rows stay 20 pixels apart.
    EXPECT_DOUBLE_EQ(names[1]->rect.top() - names[0]->rect.top(), 20);
    EXPECT_DOUBLE_EQ(names[2]->rect.top() - names[1]->rect.top(), 20);
}

TEST(BandHandlers, ASkippedBandPrintsNothingAndTakesNoRoom)
{
    VariantRows rows(items({10, 0, 20}));
    Report r;
    Band* d = r.setDetail(&rows, 20);
    d->add<DataText>(QRectF(10, 0, 200, 16), &rows, "NOME")->name = "nome";
    QVector<bool> printed;
    // The print flag is the handler's answer for the current row alone, so the row of 20 prints
    // again after the row of 0 was skipped.
    d->beforePrint = [&](Band&, bool& print) { print = rows.value("VALOR").toDouble() != 0; };
    // This runs for a skipped band as well and is told false, which is why three entries are
    // expected for two printed rows.
    d->afterPrint = [&](Band&, bool wasPrinted) { printed << wasPrinted; };
    const Document doc = r.generate();

    EXPECT_EQ(textsNamed(doc, "nome"), (QStringList{"Item 1", "Item 3"}));
    const auto names = doc.pages.front().itemsNamed("nome");
    // Item 3 follows Item 1 directly; had the skipped band kept its room, they would be 40 pixels
    // apart.
    EXPECT_DOUBLE_EQ(names[1]->rect.top() - names[0]->rect.top(), 20);
    EXPECT_EQ(printed, (QVector<bool>{true, false, true}));
}

TEST(BandHandlers, ABandThatSwitchesItselfOffStaysOffWhileItsChildStillPrints)
{
    VariantRows rows(items({1, 2, 3}));
    Report r;
    Band* d = r.setDetail(&rows, 20);
    d->add<DataText>(QRectF(0, 0, 100, 16), &rows, "NOME")->name = "nome";
    Band* child = d->addChild(14);
    child->add<DataText>(QRectF(0, 0, 100, 12), &rows, "VALOR")->name = "valor";
    int detailHandlerRuns = 0;
    d->beforePrint = [&](Band& band, bool&) {
        ++detailHandlerRuns;
        // Unlike the print flag, enabled belongs to the band and lasts beyond this row. It already
        // counts for the row being printed, so Item 2 is missing too.
        if (rows.value("VALOR").toInt() == 2)
            band.enabled = false;
    };
    const Document doc = r.generate();

    // Row 1 prints whole; from row 2 the band is off and its handler no
    // longer runs, but the child prints for every row.
    EXPECT_EQ(textsNamed(doc, "nome"), QStringList{"Item 1"});
    EXPECT_EQ(textsNamed(doc, "valor"), (QStringList{"1", "2", "3"}));
    // The handler runs for row 1 and for row 2, where it turns the band off; a third run would
    // mean a disabled band still gets its handler.
    EXPECT_EQ(detailHandlerRuns, 2);
}

TEST(BandHandlers, ADisabledBandGetsNoHandlerAndPrintsNothing)
{
    VariantRows rows(items({1, 2}));
    Report r;
    r.setDetail(&rows, 20);
    Band* summary = r.addBand(BandKind::Summary, 20);
    summary->addLabel(QRectF(0, 0, 100, 16), "Totais")->name = "totais";
    bool ran = false;
    summary->beforePrint = [&](Band&, bool&) { ran = true; };
    // The report's own handler runs before those of its bands, so the summary is already off when
    // its turn comes.
    r.beforePrint = [&](Report&) { summary->enabled = false; };
    const Document doc = r.generate();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(textsNamed(doc, "totais").isEmpty());
}

TEST(BandHandlers, WhatAHandlerSetsStaysSetForLaterBandsAndOtherBands)
{
    VariantRows rows(items({10, 500, 20}));
    Report r;
    Band* d = r.setDetail(&rows, 20);
    auto* value = d->add<DataText>(QRectF(0, 0, 100, 16), &rows, "VALOR", "0.00");
    value->name = "valor";
    Band* summary = r.addBand(BandKind::Summary, 20);
    // The detail handler below keeps a pointer to this label and rewrites it. The summary prints
    // after the rows, so it shows the text set at row 2.
    auto* note = summary->addLabel(QRectF(0, 0, 300, 16), "sem observação");
    note->name = "obs";
    // Only the big row sets colour and the summary's text; nothing resets them.
    d->beforePrint = [&](Band&, bool&) {
        // The row of 20 fails this test and touches nothing, yet it must print red, because the
        // colour set for 500 is still on the control.
        if (rows.value("VALOR").toDouble() > 100) {
            value->color = Qt::red;
            note->caption = "há item acima de 100";
        }
    };
    // Sets the starting colour once for the whole report, not once per row, so it cannot undo what
    // the detail handler sets later.
    r.beforePrint = [&](Report&) { value->color = Qt::black; };
    const Document doc = r.generate();

    const auto values = doc.pages.front().itemsNamed("valor");
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0]->color, QColor(Qt::black));
    EXPECT_EQ(values[1]->color, QColor(Qt::red));
    EXPECT_EQ(values[2]->color, QColor(Qt::red));
    EXPECT_EQ(textsNamed(doc, "obs"), QStringList{"há item acima de 100"});
}

TEST(BandHandlers, HandlersRunInPrintingOrderAndTheTitlePrintsUnderTheFirstPageHeader)
{
    VariantRows rows(items({1}));
    Report r;
    QStringList events;
    // Each handler made here holds its own copy of the name but shares the one events list, which
    // must outlive the run of the report.
    auto logger = [&events](QString what) { return [&events, what](Band&, bool&) { events << what; }; };
    // The title is added before the page header and its handler runs first, though it prints lower
    // on the page: the order of handlers is not the order from top to bottom.
    Band* title = r.addBand(BandKind::Title, 30);
    title->addLabel(QRectF(0, 0, 100, 16), "Cliente")->name = "titulo";
    title->beforePrint = logger("title");
    Band* header = r.addBand(BandKind::PageHeader, 40);
    header->addLabel(QRectF(0, 0, 100, 16), "Empresa")->name = "cabecalho";
    header->beforePrint = logger("pageHeader");
    r.addBand(BandKind::ColumnHeader, 15)->beforePrint = logger("columnHeader");
    r.setDetail(&rows, 20)->beforePrint = logger("detail");
    r.addBand(BandKind::Summary, 20)->beforePrint = logger("summary");
    r.addBand(BandKind::PageFooter, 20)->beforePrint = logger("pageFooter");
    r.beforePrint = [&](Report&) { events << "start"; };
    r.afterPrint = [&](Report&) { events << "end"; };
    const Document doc = r.generate();

    EXPECT_EQ(events,
              (QStringList{"start", "title", "pageHeader", "columnHeader", "detail", "summary", "pageFooter", "end"}));
    const Page& p = doc.pages.front();
    // Both labels stand at the top of their bands, so the distance between them is the header's
    // height, 40.
    EXPECT_DOUBLE_EQ(p.itemsNamed("titulo").front()->rect.top(), p.itemsNamed("cabecalho").front()->rect.top() + 40);
}
