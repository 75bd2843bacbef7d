/*
 * Turns the text of DDL statements into lists of tables, columns and indexes by matching regular
 * expressions against it, without touching a database. shapes() feeds shapesOf() with the split
 * scripts in name order; shapesOf() recognises each statement by its opening words and passes
 * table bodies through topLevelParts(), isConstraint() and columnOf(). Tables, columns and indexes
 * get upper-case names, which is the form the two lookup methods expect. A statement of another
 * kind is skipped silently.
 */
#include "schema/Shape.h"

#include "kit/db/Database.h"
#include "schema/Schema.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace schema {

namespace {

constexpr auto kNoCase = QRegularExpression::CaseInsensitiveOption;

// The parts of a table's body between its top-level commas: numeric(15,2)
// and a quoted default keep theirs.
QStringList topLevelParts(const QString& body)
{
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : body) {
        // A doubled quote inside a literal flips the flag twice, so the literal stays open. With
        // "A numeric(15,2), B char(1) default ','" only the comma after the first closing
        // parenthesis splits, giving two parts.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++depth;
        else if (!quoted && c == QLatin1Char(')'))
            --depth;
        if (!quoted && depth == 0 && c == QLatin1Char(',')) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        parts << current.trimmed();
    return parts;
}

// The closing word boundary keeps a column whose name merely starts with one of these words, such
// as CHECKED, from being taken for a constraint.
bool isConstraint(const QString& part)
{
    static const QRegularExpression constraint(QStringLiteral("^(constraint|primary|unique|foreign|check)\\b"),
                                               kNoCase);
    return constraint.match(part).hasMatch();
}

ColumnShape columnOf(const QString& part)
{
    static const QRegularExpression text(
        QStringLiteral("^\\S+\\s+(varchar|char|character\\s+varying|character)\\s*\\(\\s*(\\d+)\\s*\\)"), kNoCase);
    static const QRegularExpression number(
        QStringLiteral("^\\S+\\s+(numeric|decimal)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"), kNoCase);
    static const QRegularExpression notNull(QStringLiteral("\\s+not\\s+null\\b"), kNoCase);
    ColumnShape c;
    qsizetype end = 0;
    while (end < part.size() && !part.at(end).isSpace())
        ++end;
    c.name = part.left(end).toUpper();
    // Only "not null" is cut out: "qtde numeric(15,2) not null" becomes "qtde numeric(15,2)",
    // while a "default null" stays.
    c.definition =
        part.contains(QLatin1String("null"), Qt::CaseInsensitive) ? QString(part).remove(notNull).trimmed() : part;
    const QRegularExpressionMatch m = text.match(part);
    if (m.hasMatch()) {
        const QString type = m.captured(1).toUpper();
        // "character varying(40)" starts with CHAR, so the VARYING test is what makes it VARCHAR
        // with width 40; "character(2)" ends up as CHAR.
        c.textType = type.startsWith(QLatin1String("VARCHAR")) || type.contains(QLatin1String("VARYING"))
                         ? QStringLiteral("VARCHAR")
                         : QStringLiteral("CHAR");
        c.width = m.captured(2).toInt();
    }
    const QRegularExpressionMatch n = number.match(part);
    if (n.hasMatch()) {
        c.numberType = n.captured(1).toUpper();
        c.precision = n.captured(2).toInt();
        // The scale is optional in the pattern: numeric(15) leaves this capture empty and toInt()
        // gives 0, while numeric(15,2) gives 2.
        c.scale = n.captured(3).toInt();
    }
    return c;
}

}  // namespace

// The comparison is case-sensitive, so pass the name in upper case. The pointer refers into this
// shape's own list and must not outlive it or a change to that list; null means there is no such
// column.
const ColumnShape* TableShape::column(const QString& columnName) const
{
    for (const ColumnShape& c : columns)
        if (c.name == columnName)
            return &c;
    return nullptr;
}

const TableShape* Shapes::table(const QString& name) const
{
    for (const TableShape& t : tables)
        if (t.name == name)
            return &t;
    return nullptr;
}

Shapes shapesOf(const QStringList& statements)
{
    // The patterns are anchored at both ends here, so a statement has to arrive without its
    // terminator or leading text. The greedy body runs to the last closing parenthesis that still
    // lets the optional "on commit" tail match.
    static const QRegularExpression createTable(
        QStringLiteral("^create\\s+(global\\s+temporary\\s+)?table\\s+(\\w+)\\s*\\((.*)\\)\\s*"
                       "(on\\s+commit\\s+\\w+\\s+rows)?\\s*$"),
        kNoCase | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression createIndex(
        QStringLiteral("^create\\s+(unique\\s+)?(asc(?:ending)?\\s+|desc(?:ending)?\\s+)?index\\s+(\\w+)\\s+on\\s+"
                       "(\\w+)\\s*\\(([^)]*)\\)\\s*$"),
        kNoCase);
    static const QRegularExpression createTrigger(QStringLiteral("^create\\s+trigger\\s+\\w+\\s+for\\s+(\\w+)\\b"),
                                                  kNoCase);
    static const QRegularExpression createGenerator(QStringLiteral("^create\\s+(generator|sequence)\\s+(\\w+)"),
                                                    kNoCase);

    Shapes out;
    // Holds indexes rather than pointers because appending to out.tables can move its elements.
    QHash<QString, qsizetype> position;  // a table's place in out.tables
    QSet<QString> generators;
    for (const QString& statement : statements) {
        if (const QRegularExpressionMatch m = createTable.match(statement); m.hasMatch()) {
            TableShape t;
            t.name = m.captured(2).toUpper();
            t.perSeat = !m.captured(1).isEmpty();
            for (const QString& part : topLevelParts(m.captured(3)))
                if (!isConstraint(part))
                    t.columns << columnOf(part);
            t.statements << statement;
            position.insert(t.name, out.tables.size());
            out.tables << t;
        } else if (const QRegularExpressionMatch i = createIndex.match(statement); i.hasMatch()) {
            IndexShape index;
            index.name = i.captured(3).toUpper();
            index.table = i.captured(4).toUpper();
            for (const QString& c : i.captured(5).split(QLatin1Char(',')))
                index.columns << c.trimmed().toUpper();
            index.unique = !i.captured(1).isEmpty();
            index.descending = i.captured(2).trimmed().startsWith(QLatin1String("desc"), Qt::CaseInsensitive);
            index.statement = statement;
            out.indexes << index;
            // An index is listed in out.indexes either way, but it joins a table's statements only
            // if that table's "create table" came earlier in the input.
            if (position.contains(index.table))
                out.tables[position.value(index.table)].statements << statement;
        } else if (const QRegularExpressionMatch tg = createTrigger.match(statement); tg.hasMatch()) {
            const QString table = tg.captured(1).toUpper();
            if (position.contains(table))
                out.tables[position.value(table)].statements << statement;
        } else if (const QRegularExpressionMatch g = createGenerator.match(statement); g.hasMatch()) {
            generators.insert(g.captured(2).toUpper());
        }
    }
    // Generators are matched to tables only after the whole pass, so a script may create GEN_X_ID
    // before or after table X.
    for (TableShape& t : out.tables) {
        const QString generator = QStringLiteral("GEN_%1_ID").arg(t.name);
        if (generators.contains(generator))
            t.generator = generator;
    }
    return out;
}

const Shapes& shapes()
{
    // Built on the first call and then shared for the life of the program. If reading a script
    // throws, the static stays uninitialised and the next call tries again.
    static const Shapes all = [] {
        QStringList statements;
        for (const QString& name : scriptNames())
            statements << kit::db::Database::splitScript(scriptText(name));
        return shapesOf(statements);
    }();
    return all;
}

}  // namespace schema
