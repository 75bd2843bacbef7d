/*
 * Spells an amount in Portuguese. amountInWords rounds to cents and parts reais from centavos;
 * whole() cuts the reais into groups of three digits, from trillions down, and below1000() words
 * each group from the tables. So 1234.56 becomes "mil duzentos e trinta e quatro reais e cinquenta
 * e seis centavos".
 */
#include "finance/receipts/AmountInWords.h"

#include <QStringList>

namespace finance::receipts {

namespace {

// Indexed by the number itself, 0 to 19; the blank at 0 only keeps the positions.
const char* const kUnits[] = {"",         "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                              "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                              "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// The first two are blank because numbers under 20 come from kUnits.
const char* const kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                             "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// "cento" serves 101 to 199; exactly 100 is "cem", which below1000 answers first.
const char* const kHundreds[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1..999 in words.
QString below1000(int n)
{
    if (n == 100)
        return QStringLiteral("cem");
    QStringList parts;
    if (n >= 100)
        parts << QString::fromUtf8(kHundreds[n / 100]);
    // For 342 the parts are "trezentos", "quarenta" and "dois", joined as "trezentos e quarenta e
    // dois"; for 215 the rest, 15, is a single word.
    const int rest = n % 100;
    if (rest >= 20) {
        parts << QString::fromUtf8(kTens[rest / 10]);
        if (rest % 10)
            parts << QString::fromUtf8(kUnits[rest % 10]);
    } else if (rest > 0) {
        parts << QString::fromUtf8(kUnits[rest]);
    }
    return parts.join(QStringLiteral(" e "));
}

struct Scale {
    qint64 size;
    const char* one;
    const char* many;
};
// Largest first, because whole() passes each remainder on to the next scale. No scale stands above
// the trillion, so the number must stay under 1000 trillions or its first group would overrun
// kHundreds.
const Scale kScales[] = {{1'000'000'000'000LL, "trilhão", "trilhões"},
                         {1'000'000'000LL, "bilhão", "bilhões"},
                         {1'000'000LL, "milhão", "milhões"},
                         {1'000LL, "mil", "mil"}};

// A whole number (>= 1) in words: groups of three digits, "mil" alone for
// one thousand, "e" before the last group when that group is under a
// hundred or of whole hundreds ("dois mil e cinco", "um milhão e duzentos
// mil", "mil duzentos e cinquenta").
QString whole(qint64 n)
{
    QStringList groups;
    int lastCount = 0;
    auto add = [&](int count, const QString& text) {
        groups << text;
        lastCount = count;
    };
    for (const Scale& s : kScales) {
        const int g = int(n / s.size);
        n %= s.size;
        if (g == 0)
            continue;
        // 1000 is "mil", not "um mil", while one million does take its "um".
        if (s.size == 1000 && g == 1)
            add(g, QString::fromUtf8(s.one));
        else
            add(g, below1000(g) + u' ' + QString::fromUtf8(g == 1 ? s.one : s.many));
    }
    if (n > 0)
        add(int(n), below1000(int(n)));
    if (groups.size() == 1)
        return groups.first();
    const QString last = groups.takeLast();
    // For 1002350 the last group is 350, so no "e" precedes it: "um milhão dois mil trezentos e
    // cinquenta".
    const bool e = lastCount < 100 || lastCount % 100 == 0;
    return groups.join(u' ') + (e ? QStringLiteral(" e ") : QStringLiteral(" ")) + last;
}

}  // namespace

QString amountInWords(Money amount)
{
    // Rounded first, because the integer division alone would cut: 1.999 has to read as two reais.
    // The sign is taken after rounding, so a negative amount that rounds to zero reads "zero
    // reais" without "menos".
    qint64 cents = amount.rounded(kit::text::kCents).raw() / (Money::kScale / 100);
    const bool negative = cents < 0;
    if (negative)
        cents = -cents;
    const qint64 reais = cents / 100;
    const int centavos = int(cents % 100);
    QStringList parts;
    if (reais > 0) {
        // "um milhão de reais": a whole million (or more) takes "de".
        const bool de = reais >= 1'000'000 && reais % 1'000'000 == 0;
        // 2000000 gives "dois milhões de reais", but 1500000 gives "um milhão e quinhentos mil
        // reais".
        parts << whole(reais) + (de ? QStringLiteral(" de") : QString()) +
                     (reais == 1 ? QStringLiteral(" real") : QStringLiteral(" reais"));
    }
    if (centavos > 0)
        parts << below1000(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    if (parts.isEmpty())
        return QStringLiteral("zero reais");
    const QString words = parts.join(QStringLiteral(" e "));
    return negative ? QStringLiteral("menos ") + words : words;
}

}  // namespace finance::receipts
