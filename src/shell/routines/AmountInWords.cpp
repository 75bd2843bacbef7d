/*
 * Words a positive amount by way of a fixed-width text of 15 integer digits, a separator and two
 * cent digits. valorExtenso cuts that text into groups of three and centenaExtenso words each one.
 * The sentence grows from its end: cents first, then the currency word, then the groups from units
 * up to trillions, each put in front of what is there. The pieces bring their own blanks, often
 * too many, and the last step squeezes them to one.
 */
#include "shell/routines/AmountInWords.h"

#include "kit/text/Format.h"

#include <array>
#include <stdexcept>

namespace shell {

namespace {

// Index 1 to 9; index 0 is never read.
const std::array<const char*, 10> kHundreds = {"",           "CENTO",      "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
                                               "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
const std::array<const char*, 10> kTeens = {"",       "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
                                            "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
const std::array<const char*, 10> kTens = {"",          "DEZ",      "VINTE",   "TRINTA",  "QUARENTA",
                                           "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
// Unlike in the tables above, index 0 is read here: seEntaoStr is a plain function, so both its
// arguments are built even when u is 0.
const std::array<const char*, 10> kUnits = {"",      "UM",   "DOIS", "TREIS", "QUATRO",
                                            "CINCO", "SEIS", "SETE", "OITO",  "NOVE"};

struct GroupWord {
    const char* singular;
    const char* plural;
};
// From the first group of the 15 integer digits (trillions) to the last (units).
const std::array<GroupWord, 5> kGroupWords = {
    {{"TRILHÃO,", "TRILHOES,"}, {"BILHAO,", "BILHÕES,"}, {"MILHAO,", "MILHÕES,"}, {"MIL,", "MIL,"}, {" ", " "}}};

// Gives -1 for a character that is not a digit, and the result indexes the tables, so a group must
// hold digits alone.
int digit(QChar c)
{
    return c.digitValue();
}

}  // namespace

QString centenaExtenso(const QString& group)
{
    const int c = digit(group.at(0));
    const int d = digit(group.at(1));
    const int u = digit(group.at(2));
    const int value = c * 100 + d * 10 + u;

    QString r;
    if (value == 100) {
        r = QStringLiteral("CEM");
    } else if (value > 0) {
        if (c > 0)
            r = QString::fromUtf8(kHundreds[c]) + seEntaoStr(d + u > 0, QStringLiteral(" E"), QStringLiteral(" "));
        // 11 to 19 are single words, so ten and unit are taken together: "015" gives " QUINZE ". A
        // plain 10 goes to the other branch and finds DEZ in kTens.
        if (d == 1 && u > 0) {
            r += u' ' + QString::fromUtf8(kTeens[u]);
        } else {
            if (d > 0)
                r += u' ' + QString::fromUtf8(kTens[d]) + seEntaoStr(u > 0, QStringLiteral(" E"), QStringLiteral(" "));
            r += seEntaoStr(u > 0, u' ' + QString::fromUtf8(kUnits[u]), QStringLiteral(" "));
        }
    }
    return r + u' ';
}

QString valorExtenso(double amount)
{
    if (!(amount > 0))  // NaN included
        return QStringLiteral(" ");

    // Taken to the cent once: the integer digits and the cents below both
    // come from this one text ("000000000001234,56").
    const QString s = kit::text::formatFloat(QStringLiteral("000000000000000.00"), amount);
    // A longer integer part would shift the fixed positions that are cut below.
    if (s.size() != 18)
        throw std::out_of_range("Valor acima do limite do valor por extenso (999.999.999.999.999,99).");

    const QString integerDigits = s.left(15);
    const int cents = s.mid(16, 2).toInt();
    const bool hasInteger = integerDigits.count(u'0') != 15;

    QString r = QStringLiteral(" ");
    if (cents > 0)
        r = centenaExtenso(QStringLiteral("0") + s.mid(16, 2)) +
            seEntaoStr(cents == 1, QStringLiteral("CENTAVO"), QStringLiteral("CENTAVOS"));
    if (hasInteger) {
        // The singular needs the whole integer part to be 1: 1000001 takes REAIS although its last
        // group is "001".
        const bool one = integerDigits == QStringLiteral("000000000000001");
        r = seEntaoStr(one, QStringLiteral("REAL"), QStringLiteral(" REAIS")) +
            seEntaoStr(cents > 0, QStringLiteral(" E"), QString()) + r;
    }
    // A group of zeros leaves no word: 1000005 gives " UM MILHAO, CINCO REAIS".
    for (int g = 4; g >= 0; --g) {
        const QString group = integerDigits.mid(g * 3, 3);
        const int value = group.toInt();
        if (value > 0)
            r = centenaExtenso(group) +
                QString::fromUtf8(value == 1 ? kGroupWords[g].singular : kGroupWords[g].plural) + u' ' + r;
    }

    // QString::replace scans once from the left and does not look again at
    // what it put in: four blanks become two here, then one below.
    r.replace(QStringLiteral("   "), QStringLiteral(" "));
    r.replace(QStringLiteral("  "), QStringLiteral(" "));
    return r;
}

}  // namespace shell
