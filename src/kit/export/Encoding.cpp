/*
 * Converts between UTF-16 strings and Windows-1252 bytes, one code unit to one byte; both
 * directions share the table for 0x80 to 0x9F.
 */
#include "kit/export/Writers.h"

namespace kit::xport::detail {

namespace {
// Windows-1252 from 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QByteArray toCp1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // In these ranges the code unit and the byte have the same number.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        // Stays '?' when the table has no match. U+20AC is found at index 0 and becomes 0x80.
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u && u != 0)
                b = char(0x80 + i);
        out += b;
    }
    return out;
}

QString fromCp1252(const QByteArray& b)
{
    QString out;
    out.reserve(b.size());
    for (char ch : b) {
        const unsigned char u = static_cast<unsigned char>(ch);
        // A byte with 0 in the table keeps its number: 0x81 becomes U+0081.
        out += (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80]) ? QChar(kHigh[u - 0x80]) : QChar(u);
    }
    return out;
}

}  // namespace kit::xport::detail
