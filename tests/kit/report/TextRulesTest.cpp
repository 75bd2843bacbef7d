// How values read on paper, where long texts break, and how a value wider
// than its box prints.
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

#include <gtest/gtest.h>

using namespace kit::report;

TEST(TextRules, DisplayFormats)
{
    struct Case {
        QVariant value;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {-0.005, "##########,0.00", "-0,01"},
        {12.5, "", "12,5"},
        {7, "", "7"},
        {qlonglong(1234567), "#,##0", "1.234.567"},
        {QDate(2024, 3, 5), "", "05/03/2024"},
        {QDate(2024, 3, 5), "MM/yyyy", "03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), "", "05/03/2024 09:07:03"},
        {kit::text::zeroDate(), "", ""},
        {QVariant(), "#,##0.00", ""},
        {QVariant(QMetaType(QMetaType::Double)), "#,##0.00", ""},
        {QString("Conceição"), "#,##0.00", "Conceição"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayText(c.value, c.format), QString::fromUtf8(c.shown)) << c.value.toString().toStdString();
}

TEST(TextRules, WrapBreaksAtBlanksAndCutsOnlyWordsWiderThanTheLine)
{
    const QFont f = reportFont(10);
    FontMetricsCache m;
    const QFontMetricsF& fm = m.of(f);
    const double w = fm.horizontalAdvance("Granito Preto São");
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"Granito Preto São Gabriel polido", {"Granito Preto São", "Gabriel polido"}},
        {"Granito Preto São", {"Granito Preto São"}},
        {"um\ndois\r\ntrês", {"um", "dois", "três"}},
        {"", {""}},
        {"linha\n\nde baixo", {"linha", "", "de baixo"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(QString::fromUtf8(c.text), fm, w), c.lines) << c.text;

    // A word wider than the line is cut where it stops fitting, and the
    // pieces put back together are the word.
    const QString longWord = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ";
    const QStringList pieces = wrapText(longWord, fm, w);
    ASSERT_GT(pieces.size(), 1);
    EXPECT_EQ(pieces.join(QString()), longWord);
    for (const QString& p : pieces)
        EXPECT_LE(fm.horizontalAdvance(p), w);
    EXPECT_GT(fm.horizontalAdvance(pieces.front() + pieces[1].front()), w);
}

TEST(TextRules, FiguresShrinkToTheirBoxAndOtherValuesAreCutThereWhenNothingGivesThemRoom)
{
    EXPECT_TRUE(isFigure("135.000,00"));
    EXPECT_TRUE(isFigure("-0,50"));
    EXPECT_TRUE(isFigure("R$ 1.234,56"));
    EXPECT_TRUE(isFigure("12%"));
    EXPECT_TRUE(isFigure("05/03/2024 09:07"));
    EXPECT_FALSE(isFigure("GRANITO 20MM"));
    EXPECT_FALSE(isFigure("1 PC"));
    EXPECT_FALSE(isFigure(""));

    // A unit price and a total side by side in 52-pixel cells, as the order
    // prints them, and a description in a cell narrower than its text.
    const QVector<QVariantMap> row{{{"TOTAL", 135000.0}, {"NOME", "GRANITO PRETO SAO GABRIEL POLIDO"}}};
    VariantRows rows(row);
    Report r;
    // A group's heading: no line of a list, whose values keep their face.
    r.setDetail(&rows, 0);
    Band* d = r.addGroup({"NOME"}, 20, 0).header;
    const QFont f = reportFont(8);
    struct Case {
        const char* name;
        TextControl* control;
        const char* text;
        bool cut;
        bool smaller;
    };
    auto* unit = d->addLabel(QRectF(612, 3, 52, 13), "900,000", f);
    unit->alignment = Qt::AlignRight;
    auto* total = d->add<DataText>(QRectF(666, 3, 52, 13), &rows, "TOTAL", "#########,0.00");
    total->font = f;
    total->alignment = Qt::AlignRight;
    auto* name = d->add<DataText>(QRectF(0, 3, 80, 13), &rows, "NOME");
    name->font = f;
    auto* fixed = d->addLabel(QRectF(100, 3, 40, 13), "123.456.789,00", f);
    fixed->autoSize = false;
    auto* caption = d->addLabel(QRectF(200, 3, 20, 13), "Sub Total:", f);
    auto* carried = d->addLabel(QRectF(300, 3, 100, 13), "QTDE MAT.:   987.654,32 M2", f);
    carried->overflow = TextControl::Overflow::Shrink;
    // What stands right after each: no free width beside them. The name's
    // neighbour is empty in this row and still keeps its place.
    d->add<DataText>(QRectF(80, 3, 20, 13), &rows, "NADA");
    d->addLabel(QRectF(140, 3, 40, 13), "X", f);
    d->addLabel(QRectF(400, 3, 40, 13), "X", f);
    const Case cases[] = {
        {"unit", unit, "900,000", false, false},
        {"total", total, "135.000,00", false, true},
        {"name", name, "GRANITO PRETO SAO GABRIEL POLIDO", true, true},
        {"fixed", fixed, "123.456.789,00", false, true},
        {"caption", caption, "Sub Total:", false, false},
        {"carried", carried, "QTDE MAT.:   987.654,32 M2", false, true},
    };
    for (const Case& c : cases)
        c.control->name = c.name;
    const Document doc = r.generate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = doc.pages.front().itemsNamed(c.name);
        ASSERT_EQ(items.size(), 1);
        const Item& it = *items.front();
        EXPECT_EQ(it.text, c.text);
        EXPECT_EQ(it.clip, c.cut);
        const double inked = printMetrics().width(doc.fontOf(it), it.text);
        if (c.cut) {
            // Cut only in the smallest face, at its box.
            EXPECT_EQ(doc.fontOf(it).pointSizeF(), 6);
            EXPECT_EQ(it.rect.width(), c.control->rect.width());
        } else if (c.smaller) {
            EXPECT_LT(doc.fontOf(it).pointSizeF(), 8);
            EXPECT_LE(inked, c.control->rect.width() + 0.5);
            EXPECT_LE(it.rect.width(), c.control->rect.width() + 0.5);
        } else {
            EXPECT_EQ(doc.fontOf(it).pointSizeF(), 8);
        }
    }
    // The total keeps its cell's right edge, clear of the unit price.
    const Page& p = doc.pages.front();
    EXPECT_DOUBLE_EQ(p.itemsNamed("total").front()->rect.right() - p.itemsNamed("unit").front()->rect.right(), 54);
}
