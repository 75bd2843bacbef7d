/*
 * Composes SQL text in steps, from values the caller copies into the public fields before a step
 * and reads back after it. The first steps replace the editor's text, and later ones add
 * conditions, assignments or an ordering on new lines. Two private markers remember that a first
 * condition or assignment was written, so that a repeated step does not write it again.
 */
#include "access/console/StatementBuilder.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace admin::console {

namespace {

// Firebird's catalogue pads its names with blanks to a fixed width; they are cut here. Leading
// blanks stay.
QString trimmedRight(const QString& s)
{
    int end = int(s.size());
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

// The operators for which valuePiece() writes a value; keep the two lists alike. "is Null", "Not"
// and "Not is Null" are in neither.
bool marksCondition(const QString& op)
{
    const QString o = trimmedRight(op);
    return o == QLatin1String("=") || o == QLatin1String("<") || o == QLatin1String(">") || o == QLatin1String("<>") ||
           o == QLatin1String("Like");
}

}  // namespace

QStringList StatementBuilder::kindLeft(kit::db::Database& db, bool onlyScratch)
{
    // assignmentMarker_ is not touched here; only clear() resets it.
    conditionMarker_.clear();
    editor.clear();
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    QString sql = QStringLiteral(
        "select rdb$relations.rdb$relation_name from rdb$relations where "
        "rdb$relations.rdb$relation_name not like '%$%'");
    if (onlyScratch)
        sql += QStringLiteral(" and rdb$relations.rdb$relation_name like 'X_%'");
    QStringList names;
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        names << trimmedRight(q.field(0).asString());
    return names;
}

QStringList StatementBuilder::columnsOf(kit::db::Database& db, const QString& table)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select rdb$field_name from rdb$relation_fields where rdb$relation_name = :t"
                                        " order by rdb$field_position"));
    q.bind(QStringLiteral("t"), table);
    QStringList names;
    for (q.open(); !q.eof(); q.next())
        names << trimmedRight(q.field(0).asString());
    return names;
}

// An "Update" leaves the editor alone, since its text needs a column and a value and is written by
// newValueLeft().
void StatementBuilder::tableLeft()
{
    if (kind == QLatin1String("Select"))
        editor = QStringLiteral("Select * from ") + trimmedRight(table);
    else if (kind == QLatin1String("Delete"))
        editor = QStringLiteral("Delete from ") + trimmedRight(table);
}

// "Select * from CLIENTES" and the piece " Where CLI_NUMERO =" become two lines. A closing line
// break in the editor is not doubled, and an empty editor receives the piece alone.
void StatementBuilder::append(const QString& piece)
{
    QString text;
    if (!editor.isEmpty()) {
        QStringList lines = QString(editor).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();  // the text's own last line break starts no line
        for (const QString& line : lines)
            text += line + QLatin1Char('\n');
    }
    editor = text + piece;
}

// With the value ANA, "Like" gives " '%ANA%'" whatever `varchar` says, while "=" gives " 'ANA'"
// for text and " ANA" otherwise. Other operators give an empty piece.
QString StatementBuilder::valuePiece() const
{
    const QString o = trimmedRight(op);
    if (o == QLatin1String("Like"))
        return QStringLiteral(" '%") + value + QStringLiteral("%'");
    if (o == QLatin1String("=") || o == QLatin1String("<") || o == QLatin1String(">") || o == QLatin1String("<>"))
        return varchar ? QString(QStringLiteral(" '") + value + QLatin1Char('\'')) : QString(QLatin1Char(' ') + value);
    return {};
}

void StatementBuilder::conditionLeft()
{
    if (!conditionMarker_.isEmpty())
        return;
    if (where)
        append(QStringLiteral(" Where ") + trimmedRight(column) + QLatin1Char(' ') + trimmedRight(op));
    editor += valuePiece();  // on the condition's line
    if (marksCondition(op))
        conditionMarker_ = value;
}

// Neither reads nor sets the marker, so it can be pressed for as many further conditions as
// wanted.
void StatementBuilder::addCondition()
{
    if (where)
        append(QStringLiteral(" and ") + trimmedRight(column) + QLatin1Char(' ') + trimmedRight(op));
    editor += valuePiece();
}

void StatementBuilder::orderOk()
{
    if (!order)
        return;
    append(QStringLiteral(" Order By ") + trimmedRight(orderColumn) + (desc ? QStringLiteral(" Desc") : QString()));
}

// Replaces the whole editor, so it must run once only: a second pass would wipe the conditions and
// assignments added since. The value goes in as it stands, with quotes only if quoteNewValue() put
// them there.
void StatementBuilder::newValueLeft()
{
    if (!assignmentMarker_.isEmpty() || kind != QLatin1String("Update"))
        return;
    editor = QStringLiteral("Update ") + trimmedRight(table) + QStringLiteral(" set ") + trimmedRight(setColumn) +
             QStringLiteral(" = ") + newValue;
    assignmentMarker_ = newValue;
}

void StatementBuilder::quoteNewValue()
{
    newValue = QLatin1Char('\'') + newValue + QLatin1Char('\'');
}

void StatementBuilder::addAssignment()
{
    append(QStringLiteral(", ") + trimmedRight(setColumn) + QStringLiteral(" = ") + newValue);
}

// Empties the texts and both markers, which lets the first condition and assignment be written
// anew. The chosen kind, table and columns stay.
void StatementBuilder::clear()
{
    editor.clear();
    value.clear();
    newValue.clear();
    conditionMarker_.clear();
    assignmentMarker_.clear();
}

// CLIENTES and 1500 give "SET GENERATOR GEN_CLIENTES_ID TO 1500"; QString::number adds no
// thousands separator.
QString StatementBuilder::generatorText(const QString& table, qint64 value)
{
    return QStringLiteral("SET GENERATOR GEN_") + trimmedRight(table) + QStringLiteral("_ID TO ") +
           QString::number(value);
}

}  // namespace admin::console
