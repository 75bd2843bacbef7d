/*
 * Checks how typed dates are read and how dates and times are written, day first. parseDate has
 * three outcomes: a valid date, an empty optional for text that is no date, and a held but invalid
 * QDate for a blank box. strToDate builds on the same reading but throws where the optional would
 * be empty, and the formatters turn an absent date back into empty text.
 */
#include "QStringPrint.h"
#include "kit/text/Format.h"

#include <gtest/gtest.h>

using namespace kit::text;

namespace {

TEST(ParseDate, TypedDates)
{
    // Two-digit years split at 50: "49" reads as 2049 and "50" as 1950. Blanks around a part are
    // ignored, but a part of blanks only is refused.
    const struct {
        const char* text;
        QDate expected;  // null QDate: not a date
    } cases[] = {
        {"25/12/2024", QDate(2024, 12, 25)},
        {"1/2/24", QDate(2024, 2, 1)},
        {"01/02/49", QDate(2049, 2, 1)},
        {"01/02/50", QDate(1950, 2, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {" 1/ 2/2024", QDate(2024, 2, 1)},  // blanks the mask leaves
        {" 05/03/2024 ", QDate(2024, 3, 5)},
        {"29/02/2023", QDate()},
        {"31/04/2024", QDate()},
        {"00/01/2024", QDate()},
        {"32/01/2024", QDate()},
        {"12/13/2024", QDate()},
        {"01/01/0000", QDate()},
        {"12/05/    ", QDate()},  // incomplete mask
        {"  /05/2024", QDate()},
        {"12/05", QDate()},
        {"12-05-2024", QDate()},
        {"aa/bb/cccc", QDate()},
        {"1/1/2024/1", QDate()},
        {"123/1/2024", QDate()},
    };
    for (const auto& c : cases) {
        const auto got = parseDate(QString::fromUtf8(c.text));
        // An invalid QDate in the table means a refusal, which is why the blank mask, read as a
        // held invalid QDate, has its own test.
        if (c.expected.isValid())
            EXPECT_EQ(got, std::optional<QDate>(c.expected)) << '"' << c.text << '"';
        else
            EXPECT_EQ(got, std::nullopt) << '"' << c.text << '"';
    }
}

TEST(ParseDate, EmptyMaskIsNoDate)
{
    for (const QString& empty : {kEmptyDateMask, QString(), QStringLiteral("   ")}) {
        const auto got = parseDate(empty);
        // Asserted, since the next line dereferences the optional.
        ASSERT_TRUE(got.has_value()) << '"' << empty.toStdString() << '"';
        EXPECT_FALSE(got->isValid());
        EXPECT_FALSE(strToDate(empty).isValid());
    }
}

TEST(StrToDate, ThrowsThePortugueseMessage)
{
    EXPECT_EQ(strToDate("05/03/2024"), QDate(2024, 3, 5));
    try {
        strToDate("31/02/2024");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "'31/02/2024' não é uma data válida");
    }
}

TEST(FormatDate, ZeroAndInvalidShowEmpty)
{
    EXPECT_EQ(formatDate(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(formatDate(zeroDate()), "");
    // Only this exact day stands for no date; the day after it prints as 31/12/1899.
    EXPECT_EQ(zeroDate(), QDate(1899, 12, 30));
    EXPECT_EQ(formatDate(QDate()), "");
    EXPECT_EQ(formatDate(QDate(1899, 12, 31)), "31/12/1899");

    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6))), "05/03/2024 08:07:06");
    EXPECT_EQ(formatDateTime(QDateTime(zeroDate(), QTime(0, 0))), "");
    EXPECT_EQ(formatDateTime(QDateTime()), "");
    EXPECT_EQ(formatTime(QTime(8, 7, 6)), "08:07:06");
    EXPECT_EQ(formatTime(QTime()), "");
}

TEST(FormatDate, ReadsBackWhatItWrites)
{
    for (const QDate& d : {QDate(2000, 1, 1), QDate(2024, 2, 29), QDate(1950, 12, 31), QDate(2049, 6, 15)})
        EXPECT_EQ(strToDate(formatDate(d)), d);
}

}  // namespace
