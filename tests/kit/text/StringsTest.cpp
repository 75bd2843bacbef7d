/*
 * Checks the text helpers: cutting and searching with positions that start at 1, upper-casing with
 * and without accented letters, stripping accents, and the masks for CPF, CNPJ and CEP. Positions
 * outside the text and inputs of the wrong length have defined results here instead of errors.
 */
#include "QStringPrint.h"
#include "kit/text/Format.h"

#include <gtest/gtest.h>

using namespace kit::text;

namespace {

TEST(CopyPos, OneBasedPositions)
{
    // The length is cut at the end of the text, and a start of 0 counts as 1, so two letters still
    // come back.
    EXPECT_EQ(copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(copy("abcdef", 5, 10), "ef");
    EXPECT_EQ(copy("abc", 4, 1), "");
    EXPECT_EQ(copy("abc", 0, 2), "ab");
    EXPECT_EQ(copy("abc", 2, 0), "");
    EXPECT_EQ(copy("abc", 2, -1), "");

    EXPECT_EQ(pos("cd", "abcdef"), 3);
    EXPECT_EQ(pos("a", "abca"), 1);
    EXPECT_EQ(pos("x", "abc"), 0);
    // An empty search text gives 0, the same answer as one not found.
    EXPECT_EQ(pos("", "abc"), 0);

    EXPECT_EQ(charAt("SNV", 1), u'S');
    EXPECT_EQ(charAt("SNV", 3), u'V');
    EXPECT_EQ(charAt("SNV", 4), u'\0');  // a switch beyond the string reads as off
    EXPECT_EQ(charAt("SNV", 0), u'\0');
}

TEST(UpperCase, AsciiOnlyVersusAccents)
{
    // The ASCII version leaves ç, ã and é as they are, so its result can mix cases.
    EXPECT_EQ(upperAscii("ação e pé"), "AçãO E Pé");
    EXPECT_EQ(upperAnsi("ação e pé"), "AÇÃO E PÉ");
    EXPECT_EQ(upperAnsi("conceição"), "CONCEIÇÃO");
    // no Latin-1 capital for these: kept, the text keeps its length
    EXPECT_EQ(upperAnsi("straße µ ÿ"), "STRAßE µ ÿ");
}

TEST(RemoveAccents, KeepsTheBaseLetters)
{
    EXPECT_EQ(removeAccents("Conceição São Paulo"), "Conceicao Sao Paulo");
    EXPECT_EQ(removeAccents("ÁÉÍÓÚ àâêôü ÇÑ"), "AEIOU aaeou CN");
    EXPECT_EQ(removeAccents("Marmore 123-/"), "Marmore 123-/");
}

TEST(Masks, CpfCnpjCep)
{
    // A mask counts digits without their punctuation: 11 for a CPF, 14 for a CNPJ, 8 for a CEP.
    // With another count the text comes back as given, its own dash included.
    const struct {
        QString (*mask)(const QString&);
        const char* text;
        const char* expected;
    } cases[] = {
        {maskCpf, "12345678909", "123.456.789-09"},
        {maskCpf, "123.456.789-09", "123.456.789-09"},
        {maskCpf, "123456789-0", "123456789-0"},  // 10 digits: unchanged
        {maskCpf, "", ""},
        {maskCnpj, "11222333000181", "11.222.333/0001-81"},
        {maskCnpj, "11.222.333/0001-81", "11.222.333/0001-81"},
        {maskCnpj, "12345678909", "12345678909"},  // a CPF is no CNPJ
        {maskCep, "01310100", "01310-100"},
        {maskCep, "01310-100", "01310-100"},
        {maskCep, "1310100", "1310100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mask(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;

    EXPECT_EQ(digitsOnly("CPF: 123.456.789-09"), "12345678909");
    EXPECT_EQ(maskCpf("00000000000").size(), 14);
    EXPECT_EQ(maskCnpj("00000000000000").size(), 18);
}

}  // namespace
