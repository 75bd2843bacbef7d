// The line builder's options of the delivery slip and of the Corvale firm's
// print: only materials and resale products open a line, no M.M., no
// position; the firm's set lines with their quantities, units and texts.
#include "printing/dispatch/PrintedLines.h"

#include <gtest/gtest.h>

using namespace printing;
using kit::text::Money;

namespace {

QVariantMap slipItem(const char* kind, const char* description, double total, const QVariantMap& more = {})
{
    QVariantMap r{
        {"LINHA", kind}, {"DESCRICAO", description}, {"DESCRICAO1", ""}, {"TOTAL_VISTA", total},  {"QTDE", 1},
        {"QTDE_M2", 0},  {"COMPRIMENTO", 0},         {"LARGURA", 0},     {"AMBIENTE", "COZINHA"}, {"COD2", 9}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

TEST(SlipLines, LabourFoldsLikeAServiceAndNoMarkupOrPositionIsWritten)
{
    const QVector<QVariantMap> items{
        slipItem("1", "GRANITO", 500, {{"COMPRIMENTO", 2.0}}),
        slipItem("4", "INSTALACAO", 80),
        slipItem("2", "CUBA", 100),
    };
    LineOptions print;
    print.markupPercent = 10;
    EXPECT_EQ(buildPrintedLines(items, print).size(), 3u);
    LineOptions slip = LineOptions::deliverySlip(false, false, false, 1);
    slip.markupPercent = 0;  // the slip copies the lengths as they are
    const std::vector<PrintedLine> lines = buildPrintedLines(items, slip);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].total, Money(580));
    EXPECT_EQ(lines[0].text, QStringLiteral("GRANITO  - INSTALACAO"));
    EXPECT_DOUBLE_EQ(lines[0].columns.value("COMPRIMENTO").toDouble(), 2.0);
    EXPECT_FALSE(lines[0].columns.contains("COD2"));
}

TEST(SlipLines, DetailedTextsOfBox6OnlyUnderModel4)
{
    const QVector<QVariantMap> items{
        slipItem("1", "GRANITO, PRETO SAO GABRIEL", 500,
                 {{"DESCRICAO1", "POLIDO"}, {"QTDE_M2", 2.0}, {"COMPRIMENTO", 1.0}, {"LARGURA", 1.0}}),
    };
    const auto four = buildPrintedLines(items, LineOptions::deliverySlip(true, false, false, 4));
    EXPECT_TRUE(four[0].text.startsWith(QStringLiteral("2,00 M2 - GRANITO, POLIDO")));
    EXPECT_FALSE(four[0].columns.contains("DESCRICAO"));
    // Model 7 prints them on the standard print, not on the slip.
    const auto seven = buildPrintedLines(items, LineOptions::deliverySlip(true, false, false, 7));
    EXPECT_EQ(seven[0].text, QStringLiteral("GRANITO, PRETO SAO GABRIEL POLIDO"));
    EXPECT_EQ(seven[0].columns.value("DESCRICAO").toString(), QStringLiteral("GRANITO, PRETO SAO GABRIEL POLIDO"));
    LineOptions print{.box6 = true, .model = 7};
    EXPECT_NE(buildPrintedLines(items, print)[0].text, seven[0].text);
}

// The firm's print with box "5": sets by code, the service groups by name.
std::vector<PrintedLine> firmLines(const QVector<QVariantMap>& items)
{
    const QHash<int, QString> groups{{1, QStringLiteral("BANCADA [X]")}, {2, QStringLiteral("POLIMENTO")}};
    return buildPrintedLines(items, LineOptions::corvale(true, true, true, 4, groups));
}

TEST(FirmSetLines, OneLinePerSetTheServiceOnItsSet)
{
    const QVector<QVariantMap> items{
        slipItem(
            "1", "GRANITO, PRETO", 500,
            {{"JUNTA", "01"}, {"ITEM_SERV", 1}, {"UN", "M2"}, {"QTDE", 2.0}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.6}}),
        slipItem("3", "FURO", 30, {{"JUNTA", "01"}, {"ITEM_SERV", 2}, {"UM", "SE"}}),
        slipItem("1", "MARMORE, BRANCO", 200,
                 {{"JUNTA", "02"}, {"ITEM_SERV", 1}, {"UN", "ML"}, {"COMPRIMENTO", 2.5}, {"LARGURA", 0.1}}),
    };
    std::vector<PrintedLine> lines = firmLines(items);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].total, Money(530));
    EXPECT_DOUBLE_EQ(lines[0].columns.value("QTDE_M2").toDouble(), 1.2 * 0.6 * 2);  // 1,44; the service adds none
    EXPECT_DOUBLE_EQ(lines[1].columns.value("QTDE_M2").toDouble(), 2.5);
    EXPECT_EQ(lines[0].text, QStringLiteral("Material: PRETO\r2 BANCADA  1,20 X 0,60. ") + QStringLiteral(" - FURO "));
    EXPECT_EQ(lines[0].columns.value("N_FABRICANTE").toString(), QStringLiteral("01"));
    EXPECT_FALSE(lines[0].columns.contains("UN"));
    moveSetTotals(lines);
    EXPECT_EQ(lines[0].total, Money(530));
}

// The firm numbers its sets "01", "02" … in every room: the same code in
// the next room is another set, with its own line, room and total.
TEST(FirmSetLines, TheSameSetCodeInTheNextRoomOpensItsOwnLine)
{
    const auto item = [](const char* room, const char* set, const char* description, double total) {
        return slipItem("1", description, total, {{"AMBIENTE", room}, {"JUNTA", set}, {"ITEM_SERV", 1}});
    };
    const struct {
        const char* name;
        QVector<QVariantMap> items;
        QStringList expected;  // room, total (moved) and text of each line
    } cases[] = {
        {"one set per room",
         {item("BANHEIRO", "01", "GRANITO, PRETO", 500), item("COZINHA", "01", "GRANITO, VERDE", 800)},
         {"BANHEIRO 500 Material: PRETO\r1 BANCADA  0,00 X 0,00. ",
          "COZINHA 800 Material: VERDE\r1 BANCADA  0,00 X 0,00. "}},
        {"two sets, then the first code in the next room",
         {item("BANHEIRO", "01", "GRANITO, PRETO", 500), item("BANHEIRO", "02", "GRANITO, BRANCO", 200),
          item("COZINHA", "01", "GRANITO, VERDE", 800)},
         {"BANHEIRO 500 Material: PRETO\r1 BANCADA  0,00 X 0,00. ",
          "BANHEIRO 200 Material: BRANCO\r1 BANCADA  0,00 X 0,00. ",
          "COZINHA 800 Material: VERDE\r1 BANCADA  0,00 X 0,00. "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PrintedLine> lines = firmLines(c.items);
        moveSetTotals(lines);
        QStringList got;
        for (const PrintedLine& l : lines)
            got << l.columns.value("AMBIENTE").toString() + u' ' + QString::number(l.total.toDouble()) + u' ' + l.text;
        EXPECT_EQ(got, c.expected);
    }
}

// The firm's print with box "6" and "5" unticked: the kitchen's loose labour,
// first of its room as the print sorts the items, is the kitchen's line; it
// never joins the bathroom's set line.
TEST(FirmSetLines, WithoutBox5TheNextRoomsLabourIsThatRoomsLine)
{
    const QVector<QVariantMap> items{
        slipItem("1", "GRANITO, PRETO", 500, {{"AMBIENTE", "BANHEIRO"}, {"JUNTA", "01"}}),
        slipItem("4", "INSTALACAO", 300, {{"AMBIENTE", "COZINHA"}}),
        slipItem("1", "GRANITO, VERDE", 800, {{"AMBIENTE", "COZINHA"}, {"JUNTA", "01"}}),
    };
    std::vector<PrintedLine> lines = buildPrintedLines(items, LineOptions::corvale(true, false, true, 4, {}));
    moveSetTotals(lines);
    QStringList got;
    for (const PrintedLine& l : lines)
        got << l.columns.value("AMBIENTE").toString() + u' ' + QString::number(l.total.toDouble());
    EXPECT_EQ(got, (QStringList{"BANHEIRO 500", "COZINHA 300", "COZINHA 800"}));
}

TEST(FirmSetLines, TheLastItemDecidesTheSetsUnit)
{
    const QVector<QVariantMap> items{
        slipItem("1", "A", 10, {{"JUNTA", "01"}, {"UN", "M2"}, {"COMPRIMENTO", 1.0}, {"LARGURA", 1.0}}),
        slipItem("1", "B", 10, {{"JUNTA", "01"}, {"UN", "ML"}, {"COMPRIMENTO", 1.0}}),
        slipItem("1", "C", 10, {{"JUNTA", "01"}, {"UN", "M2"}, {"COMPRIMENTO", 1.0}, {"LARGURA", 1.0}}),
    };
    EXPECT_EQ(firmLines(items.mid(0, 2)).at(0).columns.value("UM").toString(), QStringLiteral("UN"));
    EXPECT_EQ(firmLines(items).at(0).columns.value("UM").toString(), QStringLiteral("M2"));
}

TEST(FirmSetLines, HeadAndFollowerTexts)
{
    // A square head: the material's name, a carriage return, the m², the
    // group's name (its blank before "[" kept) and the finish.
    const QVector<QVariantMap> head{slipItem("1", "GRANITO, PRETO SAO GABRIEL", 700,
                                             {{"JUNTA", "01"},
                                              {"ITEM_SERV", 1},
                                              {"QTDE_M2", 3.5},
                                              {"COMPRIMENTO", 1.0},
                                              {"LARGURA", 1.0},
                                              {"DESCRICAO1", "POLIDO"}})};
    EXPECT_EQ(firmLines(head).at(0).text, QStringLiteral("Material: PRETO SAO GABRIEL") + QChar(13) +
                                              QStringLiteral("3,50 M2 BANCADA  - POLIDO. "));
    // A group no longer in the register names nothing; a description
    // without a comma is the whole name.
    const QVector<QVariantMap> lost{
        slipItem("1", "QUARTZO", 100,
                 {{"JUNTA", "01"}, {"ITEM_SERV", 99}, {"QTDE_M2", 1.0}, {"COMPRIMENTO", 1.0}, {"LARGURA", 1.0}})};
    EXPECT_EQ(firmLines(lost).at(0).text,
              QStringLiteral("Material: QUARTZO") + QChar(13) + QStringLiteral("1,00 M2 . "));
    // A follower of kind "1" prints no material name.
    QVector<QVariantMap> two = head;
    two << slipItem("1", "GRANITO, PRETO", 200,
                    {{"JUNTA", "01"},
                     {"ITEM_SERV", 2},
                     {"QTDE", 2.0},
                     {"COMPRIMENTO", 0.5},
                     {"LARGURA", 0.4},
                     {"DESCRICAO1", "BOLEADO"}});
    EXPECT_TRUE(firmLines(two).at(0).text.endsWith(QStringLiteral("2 POLIMENTO - 0,50 X 0,40 - BOLEADO. ")));
}

TEST(FirmSetLines, LooseItemsAndEmptySetCodes)
{
    // Without a set code a material and a labour item make one line.
    const QVector<QVariantMap> loose{slipItem("1", "GRANITO", 500), slipItem("4", "INSTALACAO", 80)};
    EXPECT_EQ(firmLines(loose).size(), 1u);
    EXPECT_EQ(buildPrintedLines(loose, LineOptions::corvale(true, false, true, 4, {})).size(), 1u);
    // An empty code is a code: while the last one is empty too, it continues.
    const QVector<QVariantMap> empty{slipItem("1", "GRANITO", 500), slipItem("1", "MARMORE", 80, {{"JUNTA", ""}})};
    const auto lines = firmLines(empty);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].total, Money(580));
}

}  // namespace
