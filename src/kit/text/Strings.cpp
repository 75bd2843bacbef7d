// Character-position helpers and the case and punctuation rules of the shop's texts.
#include "kit/text/Format.h"

#include <algorithm>

namespace kit::text {

QString copy(const QString& s, int pos1, int count)
{
    if (count <= 0 || pos1 > s.size())
        return {};
    // A start before the first character starts at it, the count unchanged.
    return s.mid(std::max(pos1, 1) - 1, count);
}

int pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    return int(s.indexOf(sub)) + 1;
}

QChar charAt(const QString& s, int pos1)
{
    if (pos1 < 1 || pos1 > s.size())
        return QChar(u'\0');
    return s[pos1 - 1];
}

QString upperAscii(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString upperAnsi(const QString& s)
{
    // Within Latin-1 (the database's character set) only: 'ß', 'µ' and 'ÿ'
    // have no capital there and stay as they are.
    QString out = s;
    for (QChar& c : out) {
        const QChar up = c.toUpper();
        if (c.unicode() > 0xFF || up.unicode() <= 0xFF)
            c = up;
    }
    return out;
}

QString removeAccents(const QString& s)
{
    const QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.normalized(QString::NormalizationForm_C);
}

QString digitsOnly(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

namespace {

// Lays the digits of `s` over `mask`, where '9' stands for a digit; when the
// text does not hold exactly that many digits it is returned unchanged.
QString applyMask(const QString& s, const QString& mask)
{
    const QString digits = digitsOnly(s);
    if (digits.size() != mask.count(u'9'))
        return s;
    QString out = mask;
    qsizetype next = 0;
    for (QChar& c : out)
        if (c == u'9')
            c = digits[next++];
    return out;
}

}  // namespace

QString maskCpf(const QString& s)
{
    return applyMask(s, QStringLiteral("999.999.999-99"));
}

QString maskCnpj(const QString& s)
{
    return applyMask(s, QStringLiteral("99.999.999/9999-99"));
}

QString maskCep(const QString& s)
{
    return applyMask(s, QStringLiteral("99999-999"));
}

}  // namespace kit::text
