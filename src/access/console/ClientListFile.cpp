/*
 * Turns the bytes of a client list into name and telephone pairs. readClientList decodes the whole
 * buffer, cuts it into lines and hands each to splitClientLine. One line with too few fields
 * rejects the entire list, so a caller never gets part of it.
 */
#include "access/console/ClientListFile.h"

#include <QStringDecoder>

namespace admin::console {

QStringList splitClientLine(const QString& line)
{
    QStringList fields;
    QString field;
    int i = 0;
    const int n = int(line.size());
    while (true) {
        field.clear();
        if (i < n && line.at(i) == QLatin1Char('"')) {
            // a quoted field: to the closing quote, "" inside is one quote
            ++i;
            // The line "A@B ""x"""@12 gives the fields A@B "x" and 12. Without a closing quote the
            // field runs to the end of the line.
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line.at(i++);
            }
            // what follows the closing quote up to the separator belongs to it
            while (i < n && line.at(i) != QLatin1Char('@'))
                field += line.at(i++);
        } else {
            // A quote that is not the field's first character is ordinary text here.
            while (i < n && line.at(i) != QLatin1Char('@'))
                field += line.at(i++);
        }
        fields << field;
        if (i >= n)
            break;
        ++i;  // the "@"
        if (i == n) {
            fields << QString();  // a "@" at the end: an empty last field
            break;
        }
    }
    return fields;
}

namespace {

QString decoded(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error. A single bad byte sends the
    // whole buffer to Latin-1, not just its own line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QString withoutBlanksAround(const QString& s)
{
    int a = 0, b = int(s.size());
    while (a < b && s.at(a).unicode() <= 32)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

}  // namespace

std::optional<QVector<ListedClient>> readClientList(const QByteArray& bytes)
{
    QString text = decoded(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one line break is dropped; a second leaves an empty line, which has one field and is
    // refused below.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QVector<ListedClient> clients;
    // An empty file is an empty list, not a failure; split would return one empty line for it.
    if (text.isEmpty())
        return clients;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList f = splitClientLine(line);
        if (f.size() < 2)
            return std::nullopt;
        clients.append({withoutBlanksAround(f.at(0)), f.at(1)});
    }
    return clients;
}

}  // namespace admin::console
