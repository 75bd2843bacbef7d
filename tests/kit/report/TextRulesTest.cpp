// How values read on paper and where long texts break.
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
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
