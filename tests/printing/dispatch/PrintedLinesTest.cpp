// The printed lines of a document: which items open a line and which fold
// into the one above, the texts of each mode, the markup of the length, the
// set totals; and the shop's faults mended (a leading service, a set item
// after a loose one, a description with two commas or none).
#include "printing/dispatch/PrintedLines.h"

#include <gtest/gtest.h>

using namespace printing;
using kit::text::Money;

namespace {

QVariantMap printedLineItem(const char* kind, const char* description, double total, const QVariantMap& more = {})
{
    QVariantMap r{{"LINHA", kind}, {"DESCRICAO", description}, {"DESCRICAO1", ""}, {"TOTAL_VISTA", total}, {"QTDE", 1},
                  {"QTDE_M2", 0},  {"COMPRIMENTO", 0},         {"LARGURA", 0},     {"AMBIENTE", "COZINHA"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QStringList lineTextsOf(const std::vector<PrintedLine>& lines)
{
    QStringList t;
    for (const PrintedLine& l : lines)
        t << l.text;
    return t;
}

TEST(PrintedLines, PlainModeFoldsTheServiceIntoTheSinkLine)
{
    const QVector<QVariantMap> items{
        printedLineItem("1", "GRANITO PRETO", 500, {{"DESCRICAO1", "POLIDO"}}),
        printedLineItem("2", "CUBA INOX", 100, {{"DESCRICAO1", "N 2"}}),
        printedLineItem("3", "INSTALACAO CUBA", 40),
        printedLineItem("1", "RODAPE", 60),
    };
    const std::vector<PrintedLine> lines = buildPrintedLines(items, {});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lineTextsOf(lines), (QStringList{"GRANITO PRETO POLIDO", "CUBA INOX N 2 - INSTALACAO CUBA", "RODAPE "}));
    EXPECT_EQ(lines[1].total, Money(140));
    EXPECT_EQ(lines[1].columns.value("DESCRICAO").toString(), QStringLiteral("CUBA INOX N 2"));
    EXPECT_EQ(lines[1].columns.value("LINHA").toString(), QStringLiteral("2"));
}

// The service that opens the next room is that room's line, in every mode:
// the line before keeps its room and its money.
TEST(PrintedLines, AServiceOpeningTheNextRoomIsThatRoomsLineInEveryMode)
{
    const QVector<QVariantMap> items{
        printedLineItem("1", "GRANITO", 500, {{"AMBIENTE", "COZINHA"}, {"JUNTA", "A"}}),
        printedLineItem("3", "INSTALACAO", 40, {{"AMBIENTE", "SALA"}}),
    };
    const struct {
        const char* mode;
        LineOptions options;
    } modes[] = {
        {"plain", {}},
        {"5", {.box5 = true}},
        {"6", {.box6 = true, .box4 = true, .model = 4}},
        {"6+5", {.box6 = true, .box5 = true, .box4 = true, .model = 4}},
        {"Corvale without 5", LineOptions::corvale(true, false, true, 4, {})},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const std::vector<PrintedLine> lines = buildPrintedLines(items, m.options);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].columns.value("AMBIENTE").toString(), QStringLiteral("COZINHA"));
        EXPECT_EQ(lines[0].total, Money(500));
        EXPECT_EQ(lines[1].columns.value("AMBIENTE").toString(), QStringLiteral("SALA"));
        EXPECT_EQ(lines[1].total, Money(40));
    }
}

// Each row: the options, the item, the text of its line.
struct LineTextCase {
    const char* what;
    LineOptions options;
    QVariantMap item;
    const char* text;
};

TEST(PrintedLines, TheTextsOfTheModes)
{
    const LineOptions sets65{.box6 = true, .box5 = true, .model = 4};
    const LineOptions sets6model4{.box6 = true, .model = 4};
    const LineOptions sets6model1{.box6 = true, .model = 1};
    const QVariantMap pieces{{"QTDE", 2}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.6}, {"DESCRICAO1", "COMPL"}};
    const QVariantMap square{{"QTDE_M2", 3.5}, {"COMPRIMENTO", 1}, {"LARGURA", 1}, {"DESCRICAO1", "POLIDO"}};
    const LineTextCase cases[] = {
        {"6+5, pieces", sets65, printedLineItem("1", "DESC", 100, pieces), "2 DESC - 1,20 X 0,60 - COMPL. "},
        {"6+5, 1 x 1", sets65, printedLineItem("1", "GRANITO", 100, square), "3,50 M2 - GRANITO - POLIDO. "},
        {"6+5, resale", sets65, printedLineItem("2", "CUBA", 100, {{"DESCRICAO1", "INOX"}}), " - CUBA INOX"},
        {"6, model 4, first comma", sets6model4, printedLineItem("1", "GRANITO, PRETO SAO GABRIEL", 100, square),
         "3,50 M2 - GRANITO, POLIDO - PRETO SAO GABRIEL. "},
        {"6, model 4, two commas: only the first counts", sets6model4,
         printedLineItem("1", "GRANITO, PRETO, SAO GABRIEL", 100, square),
         "3,50 M2 - GRANITO, POLIDO - PRETO, SAO GABRIEL. "},
        {"6, model 4, pieces with a comma", sets6model4, printedLineItem("1", "GRANITO, PRETO", 100, pieces),
         "2 GRANITO, COMPL - PRETO = 1,2 X 0,6. "},
        {"6, model 4, no comma", sets6model4, printedLineItem("1", "GRANITO PRETO", 100, square),
         "GRANITO PRETO POLIDO"},
        {"6, model 4, resale with a comma", sets6model4,
         printedLineItem("2", "CUBA, INOX", 100, {{"DESCRICAO1", "N 2"}}), " - CUBA, INOX, N 2."},
        {"6, model 4, no complement", sets6model4,
         printedLineItem("1", "GRANITO", 100, {{"QTDE", 2}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.65}}),
         "2 GRANITO - 1,20 X 0,65. "},
        {"6, model 1", sets6model1, printedLineItem("1", "GRANITO, PRETO", 100, square), "GRANITO, PRETO POLIDO"},
    };
    for (const LineTextCase& c : cases) {
        const std::vector<PrintedLine> lines = buildPrintedLines({c.item}, c.options);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].text, QString::fromUtf8(c.text)) << c.what;
    }
}

TEST(PrintedLines, ModeSixUnderModelFourLeavesTheDescriptionEmpty)
{
    const LineOptions o{.box6 = true, .model = 4};
    const std::vector<PrintedLine> lines = buildPrintedLines({printedLineItem("1", "GRANITO", 100, {{"JUNTA", "A"}}),
                                                              printedLineItem("3", "POLIMENTO", 10, {{"JUNTA", "A"}})},
                                                             o);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].columns.contains("DESCRICAO"));
    EXPECT_EQ(lines[0].columns.value("N_FABRICANTE").toString(), QStringLiteral("A"));
    EXPECT_TRUE(lines[0].text.endsWith(QStringLiteral("POLIMENTO")));
}

TEST(PrintedLines, SetTotalsGoOntoTheSetsLastLine)
{
    std::vector<PrintedLine> lines(4);
    const char* sets[] = {"A", "A", "", "A"};
    const int totals[] = {100, 50, 30, 25};
    for (int i = 0; i < 4; ++i) {
        lines[i].columns.insert("N_FABRICANTE", sets[i]);
        lines[i].total = Money(totals[i]);
    }
    moveSetTotals(lines);
    EXPECT_EQ(lines[0].total, Money(0));
    EXPECT_EQ(lines[1].total, Money(0));
    EXPECT_EQ(lines[2].total, Money(30));
    EXPECT_EQ(lines[3].total, Money(175));
}

// A shop that numbers its sets "01", "02" … in every room: a set is the
// code within its room, for the lines and for the totals moved onto them.
TEST(PrintedLines, SetTotalsStayInTheirRoom)
{
    const LineOptions o{.box6 = true, .box5 = true, .box4 = true, .model = 4};
    const auto item = [](const char* room, const char* set, double total) {
        return printedLineItem("1", "GRANITO", total, {{"AMBIENTE", room}, {"JUNTA", set}});
    };
    const struct {
        const char* name;
        QVector<QVariantMap> items;
        QStringList expected;  // room and total of each line, totals moved
    } cases[] = {
        {"two sets, then the first code in the next room",
         {item("BANHEIRO", "01", 500), item("BANHEIRO", "02", 200), item("COZINHA", "01", 800)},
         {"BANHEIRO 500", "BANHEIRO 200", "COZINHA 800"}},
        {"one set per room, the same code",
         {item("BANHEIRO", "01", 500), item("COZINHA", "01", 800)},
         {"BANHEIRO 500", "COZINHA 800"}},
        {"a set of two lines in its room",
         {item("BANHEIRO", "01", 500), item("BANHEIRO", "02", 200), item("BANHEIRO", "01", 100),
          item("COZINHA", "01", 800)},
         {"BANHEIRO 0", "BANHEIRO 200", "BANHEIRO 600", "COZINHA 800"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PrintedLine> lines = buildPrintedLines(c.items, o);
        moveSetTotals(lines);
        QStringList got;
        for (const PrintedLine& l : lines)
            got << l.columns.value("AMBIENTE").toString() + u' ' + QString::number(l.total.toDouble());
        EXPECT_EQ(got, c.expected);
    }
}

// Each room's loose items come before its sets (the items come by room,
// then set, no set first). A loose service, labour or material that opens
// the next room belongs to that room: it never joins the previous room's
// set line, nor does the next room's set "01" join it. Every builder that
// groups by set: boxes "6" + "5" + "4", the delivery slip, the Corvale
// firm's set lines.
TEST(PrintedLines, ALooseItemOpeningTheNextRoomStaysInThatRoom)
{
    const auto item = [](const char* room, const char* kind, const char* set, double total) {
        QVariantMap more{{"AMBIENTE", room}};
        if (set)
            more.insert("JUNTA", set);
        return printedLineItem(kind, "GRANITO, PRETO", total, more);
    };
    const QVector<QVariantMap> bathroom{item("BANHEIRO", "1", "01", 100), item("BANHEIRO", "2", "01", 50)};
    const QVector<QVariantMap> kitchenSet{item("COZINHA", "1", "01", 200), item("COZINHA", "3", "01", 20)};
    const struct {
        const char* name;
        LineOptions options;
    } builders[] = {
        {"boxes 6, 5 and 4", {.box6 = true, .box5 = true, .box4 = true, .model = 4}},
        {"delivery slip", LineOptions::deliverySlip(true, true, true, 1)},
        {"Corvale", LineOptions::corvale(true, true, true, 1, {})},
    };
    const struct {
        const char* name;
        const char* kind;
    } loose[] = {{"service", "3"}, {"labour", "4"}, {"material", "1"}};
    for (const auto& b : builders) {
        for (const auto& l : loose) {
            SCOPED_TRACE(QStringLiteral("%1, a loose %2").arg(b.name, l.name).toStdString());
            const QVector<QVariantMap> items =
                bathroom + QVector<QVariantMap>{item("COZINHA", l.kind, nullptr, 30)} + kitchenSet;
            std::vector<PrintedLine> lines = buildPrintedLines(items, b.options);
            moveSetTotals(lines);
            QStringList got;
            for (const PrintedLine& line : lines)
                got << line.columns.value("AMBIENTE").toString() + u' ' + QString::number(line.total.toDouble());
            EXPECT_EQ(got, (QStringList{"BANHEIRO 150", "COZINHA 30", "COZINHA 220"}));
        }
    }
}

TEST(PrintedLines, TheMarkupLengthensOnlyRawMaterialInThePlainMode)
{
    const LineOptions o{.markupPercent = 10};
    const std::vector<PrintedLine> lines =
        buildPrintedLines({printedLineItem("1", "GRANITO", 100, {{"COMPRIMENTO", 2.0}}),
                           printedLineItem("2", "CUBA", 100, {{"COMPRIMENTO", 2.0}})},
                          o);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].columns.value("COMPRIMENTO").toDouble(), 2.2);
    EXPECT_DOUBLE_EQ(lines[1].columns.value("COMPRIMENTO").toDouble(), 2.0);
}

// The price as entered goes with a line of one item only: a line that folds
// a service in, one the M.M. lengthened, one whose money moved to its set's
// last line print their total over their quantity instead.
TEST(PrintedLines, OnlyALineOfOneItemCarriesItsPriceAsEntered)
{
    const QVector<QVariantMap> items{
        printedLineItem("1", "GRANITO", 750, {{"PRECO_UNIT", 200}}),
        printedLineItem("3", "POLIMENTO", 50, {{"PRECO_UNIT", 50}}),
        printedLineItem("2", "CUBA", 250, {{"PRECO_UNIT", 250}}),
    };
    const std::vector<PrintedLine> plain = buildPrintedLines(items, {});
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_FALSE(plain[0].columns.contains("PRECO_UNIT"));
    EXPECT_EQ(plain[1].columns.value("PRECO_UNIT").toDouble(), 250.0);
    QVector<QVariantMap> set = items.mid(2);
    set[0].insert("JUNTA", "01");
    std::vector<PrintedLine> moved = buildPrintedLines(set, {.box6 = true, .box4 = true, .model = 4});
    moveSetTotals(moved);
    EXPECT_FALSE(moved[0].columns.contains("PRECO_UNIT"));
}

// With "M.M.(%)" the plain mode lengthens a stone's length and its square
// metres together, so its price of the square metre prints in step; the
// layouts that lengthen by themselves know the lines were lengthened by the
// boxes the print ran under.
TEST(PrintedLines, TheMarkupLengthensTheSquareMetresWithTheLength)
{
    const QVector<QVariantMap> items{printedLineItem(
        "1", "GRANITO", 750,
        {{"QTDE", 2}, {"COMPRIMENTO", 1.5}, {"LARGURA", 1.25}, {"QTDE_M2", 3.75}, {"PRECO_UNIT", 200}})};
    const std::vector<PrintedLine> lines = buildPrintedLines(items, {.markupPercent = 10});
    EXPECT_DOUBLE_EQ(lines[0].columns.value("COMPRIMENTO").toDouble(), 1.65);
    EXPECT_DOUBLE_EQ(lines[0].columns.value("QTDE_M2").toDouble(), 2 * 1.65 * 1.25);
    EXPECT_FALSE(lines[0].columns.contains("PRECO_UNIT"));
    const std::vector<PrintedLine> six = buildPrintedLines(items, {.box6 = true, .box4 = true, .markupPercent = 10});
    EXPECT_DOUBLE_EQ(six[0].columns.value("COMPRIMENTO").toDouble(), 1.5);
    EXPECT_TRUE(printedLinesLengthen(false, false, 10));
    EXPECT_FALSE(printedLinesLengthen(true, false, 10));
    EXPECT_FALSE(printedLinesLengthen(false, true, 10));
    EXPECT_FALSE(printedLinesLengthen(false, false, 0));
}

// A set under the boxes "5" holds the square metres of every stone of it
// sold by the square metre, a stone sold while its product was out of use
// (kind "5") too: a marble of 0,60 m² and a granite of 2 x 0,80 x 0,50 print
// 1,400 m², not the marble's 0,60.
TEST(PrintedLines, ASetCountsTheStoneSoldOutOfUseInItsSquareMetres)
{
    const QVector<QVariantMap> items{
        printedLineItem("1", "MARMORE", 180,
                        {{"JUNTA", "01"}, {"UN", "M2"}, {"COMPRIMENTO", 1.0}, {"LARGURA", 0.6}, {"QTDE_M2", 0.6}}),
        printedLineItem(
            "5", "GRANITO", 240,
            {{"JUNTA", "01"}, {"UN", "M2"}, {"QTDE", 2}, {"COMPRIMENTO", 0.8}, {"LARGURA", 0.5}, {"QTDE_M2", 0.8}}),
    };
    for (const LineOptions& o : {LineOptions{.box5 = true}, LineOptions{.box6 = true, .box5 = true, .model = 4}}) {
        SCOPED_TRACE(o.box6 ? "6+5" : "5");
        const std::vector<PrintedLine> lines = buildPrintedLines(items, o);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_DOUBLE_EQ(lines[0].columns.value("QTDE_M2").toDouble(), 1.4);
        EXPECT_DOUBLE_EQ(lines[0].columns.value("COMPRIMENTO").toDouble(), 0);
        EXPECT_EQ(lines[0].total, Money(420));
    }
}

// A set led by a stone sold by the linear metre prints as that stone is
// sold: its length and square metres stay, whatever stones sold by the
// square metre follow it in the set.
TEST(PrintedLines, ASetLedByAStoneSoldByTheMetreKeepsItsMeasures)
{
    const QVector<QVariantMap> items{
        printedLineItem("1", "RODAPE", 80,
                        {{"JUNTA", "01"}, {"UN", "ML"}, {"COMPRIMENTO", 2.0}, {"LARGURA", 0.4}, {"QTDE_M2", 0.8}}),
        printedLineItem("1", "GRANITO", 150,
                        {{"JUNTA", "01"}, {"UN", "M2"}, {"COMPRIMENTO", 1.0}, {"LARGURA", 0.5}, {"QTDE_M2", 0.5}}),
        printedLineItem("1", "MARMORE", 90,
                        {{"JUNTA", "01"}, {"UN", "M2"}, {"COMPRIMENTO", 0.6}, {"LARGURA", 0.5}, {"QTDE_M2", 0.3}}),
    };
    for (const LineOptions& o : {LineOptions{.box5 = true}, LineOptions{.box6 = true, .box5 = true, .model = 4}}) {
        SCOPED_TRACE(o.box6 ? "6+5" : "5");
        const std::vector<PrintedLine> lines = buildPrintedLines(items, o);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].columns.value("UN").toString(), QStringLiteral("ML"));
        EXPECT_DOUBLE_EQ(lines[0].columns.value("COMPRIMENTO").toDouble(), 2.0);
        EXPECT_DOUBLE_EQ(lines[0].columns.value("LARGURA").toDouble(), 0.4);
        EXPECT_DOUBLE_EQ(lines[0].columns.value("QTDE_M2").toDouble(), 0.8);
    }
}

TEST(PrintedLines, ALeadingServiceOpensAWholeLine)
{
    const std::vector<PrintedLine> lines =
        buildPrintedLines({printedLineItem("3", "MEDICAO", 50), printedLineItem("1", "GRANITO", 500)}, {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("MEDICAO "));
    EXPECT_EQ(lines[0].total, Money(50));
    EXPECT_EQ(lines[0].columns.value("DESCRICAO").toString(), QStringLiteral("MEDICAO "));
    EXPECT_EQ(lines[0].columns.value("LINHA").toString(), QStringLiteral("3"));
}

TEST(PrintedLines, ASetItemNeverJoinsALineOfAnotherSetOrOfNone)
{
    const LineOptions o{.box6 = true, .box5 = true, .box4 = true, .model = 4};
    const std::vector<PrintedLine> lines = buildPrintedLines(
        {
            printedLineItem("1", "GRANITO", 100, {{"JUNTA", "A"}}),
            printedLineItem("3", "POLIMENTO", 20, {{"JUNTA", "A"}}),
            printedLineItem("1", "RODAPE", 50),
            printedLineItem("3", "ACABAMENTO", 10, {{"JUNTA", "A"}}),
            printedLineItem("3", "FURO", 5, {{"JUNTA", "B"}}),
        },
        o);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].total, Money(120));
    EXPECT_EQ(lines[1].total, Money(50));
    EXPECT_EQ(lines[2].total, Money(10));
    EXPECT_EQ(lines[2].set, QStringLiteral("A"));
    EXPECT_EQ(lines[3].set, QStringLiteral("B"));
    // the loose skirting keeps its own value when set A's totals move
    std::vector<PrintedLine> moved = lines;
    moveSetTotals(moved);
    EXPECT_EQ(moved[1].total, Money(50));
    EXPECT_EQ(moved[2].total, Money(130));
}

TEST(PrintedLines, AUnitPriceWithoutAQuantityIsAnEmptyCell)
{
    EXPECT_EQ(linetext::unitPrice(Money(175), 0), QString());
    EXPECT_EQ(linetext::unitPrice(Money(100), 3), QStringLiteral("33,33"));
    EXPECT_EQ(linetext::unitPrice(Money(1750), 0.5), QStringLiteral("3.500,00"));
}

TEST(PrintedLines, AnEmptyDocumentHasNoLines)
{
    EXPECT_TRUE(buildPrintedLines({}, {}).empty());
}

}  // namespace
