/*
 * Builds the viewer's SQL statements over ARQLOG and lays out the texts found for reading. Each
 * builder returns the statement with a map whose keys match its :names, so a caller sets the text
 * and then binds the map entry by entry. Nothing here touches the database.
 */
#include "shell/audit/ArqLogSearch.h"

namespace shell {

namespace {

// Starts with "and", so it can only follow a where condition; the day and the period statement
// both have one.
const QString kFilter = QStringLiteral(" and upper(TEXTO) like :N");

QString upperPattern(const QString& filter)
{
    return QString(QStringLiteral("%") + filter.toUpper() + QStringLiteral("%"));
}

}  // namespace

LogSearch logSearchToday(const QDate& today)
{
    return {QStringLiteral("select * from ARQLOG where DATA = :dia"), {{QStringLiteral("dia"), today}}};
}

LogSearch logSearchDay(const QDate& day, const QString& filter)
{
    LogSearch s{QStringLiteral("select * from ARQLOG\nwhere DATA = :dia"), {{QStringLiteral("dia"), day}}};
    if (!filter.isEmpty()) {
        s.sql += kFilter;
        s.params.insert(QStringLiteral("N"), upperPattern(filter));
    }
    return s;
}

LogSearch logSearchPeriod(const QDate& from, const QDate& to, const QString& filter)
{
    LogSearch s{QStringLiteral("select * from ARQLOG\nwhere DATA >= :de and DATA <= :ate"),
                {{QStringLiteral("de"), from}, {QStringLiteral("ate"), to}}};
    if (!filter.isEmpty()) {
        s.sql += kFilter;
        s.params.insert(QStringLiteral("N"), upperPattern(filter));
    }
    // Added last, because the optional filter still belongs to the where clause.
    s.sql += QStringLiteral("\norder by DATA");
    return s;
}

LogSearch logSearchUser(const QDate& day, const QVariant& codusu, bool onlyThatUser)
{
    if (!onlyThatUser)
        return logSearchToday(day);
    return {QStringLiteral("select * from ARQLOG where DATA = :dia and CODUSU = :codusu"),
            {{QStringLiteral("dia"), day}, {QStringLiteral("codusu"), codusu}}};
}

// An empty `typed` gives the pattern "%%", which leaves the period as the only limit on rows that
// have a text.
LogSearch logSearchText(const QString& typed, const QDate& from, const QDate& to)
{
    return {QStringLiteral("select * from ARQLOG where TEXTO like :texto and DATA >= :de and DATA <= :ate\n"
                           "order by DATA"),
            {{QStringLiteral("texto"), QString(QStringLiteral("%") + typed + QStringLiteral("%"))},
             {QStringLiteral("de"), from},
             {QStringLiteral("ate"), to}}};
}

// One closing line break is dropped, since the join supplies it: "A" with CR LF and then "B" give
// dashes, A, dashes, B, with no empty line between. An empty list gives an empty string.
QString readingPanelText(const QStringList& textos)
{
    QStringList lines;
    for (QString t : textos) {
        lines.append(QString(92, QLatin1Char('-')));
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        lines.append(t);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace shell
