/*
 * Scans SQL text character by character, telling apart code from literals, quoted names and
 * comments. translateParams asks skipLiteralOrComment at each position, copies whatever it passes
 * over unchanged, and looks for parameters only in what remains.
 */
#include "kit/db/SqlText.h"

namespace kit::db {

namespace {

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

}  // namespace

SqlSkip skipLiteralOrComment(const QString& sql, int i)
{
    const int n = int(sql.size());
    if (i >= n)
        return {i, false};
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        int j = i + 1;
        while (j < n) {
            if (sql.at(j) == c) {
                if (j + 1 < n && sql.at(j + 1) == c) {
                    // In 'it''s' the doubled quote is stepped over as a pair, so only the last
                    // quote ends the literal.
                    j += 2;
                    continue;
                }
                return {j + 1, false};
            }
            ++j;
        }
        return {n, false};
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
        const int e = int(sql.indexOf(QLatin1Char('\n'), i));
        return {e < 0 ? n : e, true};
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
        const int e = int(sql.indexOf(QStringLiteral("*/"), i + 2));
        return {e < 0 ? n : e + 2, true};
    }
    return {i, false};
}

QString translateParams(const QString& sql, QStringList& names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const SqlSkip skip = skipLiteralOrComment(sql, i);
        if (skip.end > i) {
            out += sql.mid(i, skip.end - i);
            i = skip.end;
            continue;
        }
        const QChar c = sql.at(i);
        // The character before the colon must not belong to an identifier, so x:y stays as it is.
        // "A = :cod or B = :cod" becomes "A = ? or B = ?" with COD listed twice, since values are
        // matched to the marks by position.
        if (c == QLatin1Char(':') && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
            (i == 0 || !isIdentChar(sql.at(i - 1)))) {
            int j = i + 1;
            while (j < n && isIdentChar(sql.at(j)))
                ++j;
            names << sql.mid(i + 1, j - i - 1).toUpper();
            out += QLatin1Char('?');
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace kit::db
