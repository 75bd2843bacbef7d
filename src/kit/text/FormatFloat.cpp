// FormatFloat of the report and form masks, with the Brazilian separators.
#include "kit/text/Decimal.h"
#include "kit/text/Format.h"

#include <QHash>
#include <QStringList>
#include <cmath>

namespace kit::text {

using detail::Decimal;

namespace {

constexpr QChar kThousands = u'.';
constexpr QChar kDecimal = u',';

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// positive;negative;zero — a ';' inside quotes is text.
QStringList splitSections(const QString& pattern)
{
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

// What a section asks for: its digit places and whether it groups thousands.
struct Layout {
    int intPlaces = 0;  // '0' and '#' before the point
    int intMin = 0;     // places from the first '0' to the point: forced digits
    int fracMax = 0;    // places after the point
    int fracMin = 0;    // up to the last '0' after the point: forced decimals
    bool thousands = false;
};

Layout layoutOf(const QString& section)
{
    Layout l;
    bool point = false;
    int firstZero = -1;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (point) {
                ++l.fracMax;
                if (c == u'0')
                    l.fracMin = l.fracMax;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = l.intPlaces;
                ++l.intPlaces;
            }
        } else if (c == u'.') {
            point = true;
        } else if (c == u',' && !point) {
            l.thousands = true;
        }
    }
    if (firstZero >= 0)
        l.intMin = l.intPlaces - firstZero;
    return l;
}

// Walks the section, putting the digits at their places and the literal text
// where it stands. Integer digits beyond the places go before the first place.
QString render(const QString& section, const Layout& l, const Decimal& d, bool minus)
{
    std::string ints = d.integerDigits();
    if (int(ints.size()) < l.intMin)
        ints.insert(0, l.intMin - ints.size(), '0');
    std::string fracs = d.fractionDigits(l.fracMax);
    while (int(fracs.size()) > l.fracMin && fracs.back() == '0')
        fracs.pop_back();

    QString out;
    out.reserve(section.size() + int(ints.size() + ints.size() / 3) + 2);
    if (minus)
        out += u'-';
    const int lead = l.intPlaces - int(ints.size());  // < 0: digits beyond the places
    auto putInt = [&](int j) {
        out += QChar(ints[j]);
        const int rest = int(ints.size()) - 1 - j;
        if (l.thousands && rest > 0 && rest % 3 == 0)
            out += kThousands;
    };

    bool point = false;
    int intIdx = 0;
    int fracIdx = 0;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (isQuote(c)) {
            quote = c;
        } else if ((c == u'0' || c == u'#') && !point) {
            if (intIdx == 0)
                for (int j = 0; j < -lead; ++j)
                    putInt(j);
            if (const int j = intIdx - lead; j >= 0)
                putInt(j);
            ++intIdx;
        } else if (c == u'0' || c == u'#') {
            if (fracIdx < int(fracs.size()))
                out += QChar(fracs[fracIdx]);
            ++fracIdx;
        } else if (c == u'.' && !point) {
            point = true;
            if (l.intPlaces == 0)  // a pattern with no integer places, such as ".00"
                for (int j = 0; j < int(ints.size()); ++j)
                    putInt(j);
            if (!fracs.empty())
                out += kDecimal;
        } else if (c == u',' || c == u'.') {
            // grouping flag or a second point: prints nothing
        } else {
            out += c;
        }
    }
    return out;
}

// A pattern taken apart once: a report formats the same few masks for every
// row it prints.
struct Pattern {
    QStringList sections;
    Layout layouts[3];
};

const Pattern& patternOf(const QString& text)
{
    thread_local QHash<QString, Pattern> known;
    if (const auto it = known.constFind(text); it != known.cend())
        return *it;
    if (known.size() >= 512)
        known.clear();
    Pattern p;
    p.sections = splitSections(text);
    for (int i = 0; i < 3 && i < p.sections.size(); ++i)
        p.layouts[i] = layoutOf(p.sections[i]);
    return *known.insert(text, p);
}

// What a section of the pattern shows for a magnitude and its sign.
QString formatSections(const Pattern& p, const Decimal& magnitude, bool negative)
{
    const QStringList& sections = p.sections;
    const QString& positive = sections[0];
    const Layout& pl = p.layouts[0];
    const Decimal shown = magnitude.rounded(pl.fracMax);

    if (shown.isZero() && sections.size() > 2 && !sections[2].isEmpty()) {
        const Layout& zl = p.layouts[2];
        return render(sections[2], zl, magnitude.rounded(zl.fracMax), false);
    }
    if (negative && sections.size() > 1 && !sections[1].isEmpty()) {
        const Layout& nl = p.layouts[1];
        return render(sections[1], nl, magnitude.rounded(nl.fracMax), false);
    }
    // A negative that shows as zero prints without its sign.
    return render(positive, pl, shown, negative && !shown.isZero());
}

}  // namespace

namespace detail {

QString plainText(const Decimal& d, QChar decimalSeparator)
{
    if (d.isZero())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    if (d.exponent >= -4 && d.exponent <= 15) {
        const std::string ints = d.integerDigits();
        out += ints.empty() ? QStringLiteral("0") : QString::fromStdString(ints);
        const int decimals = int(d.digits.size()) - d.exponent;
        if (decimals > 0)
            out += decimalSeparator + QString::fromStdString(d.fractionDigits(decimals));
        return out;
    }
    out += QChar(d.digits[0]);
    if (d.digits.size() > 1)
        out += decimalSeparator + QString::fromStdString(d.digits.substr(1));
    return out + u'E' + QString::number(d.exponent - 1);
}

}  // namespace detail

QString floatToStr(double value, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return detail::plainText(Decimal::fromDouble(value), decimalSeparator);
}

QString formatFloat(const QString& pattern, double value)
{
    if (!std::isfinite(value))
        return floatToStr(value);
    const Pattern& p = patternOf(pattern);
    if (p.sections[0].isEmpty())
        return floatToStr(value);
    return formatSections(p, Decimal::fromDouble(std::fabs(value)), value < 0);
}

QString formatFloat(const QString& pattern, Money value)
{
    const Pattern& p = patternOf(pattern);
    if (p.sections[0].isEmpty())
        return value.toString();
    Decimal magnitude = Decimal::fromScaled(value.raw(), Money::kDecimals);
    magnitude.negative = false;
    return formatSections(p, magnitude, value.sign() < 0);
}

QString money(double value)
{
    return formatFloat(QStringLiteral("#,##0.00"), value);
}

QString money(Money value)
{
    return formatFloat(QStringLiteral("#,##0.00"), value);
}

}  // namespace kit::text
