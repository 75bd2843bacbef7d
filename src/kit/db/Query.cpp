/*
 * Runs SQL text with named values on a transaction and walks through the result. Values are
 * collected by upper-cased name, and the statement is prepared on the first exec() or open(),
 * which put the values in the order the statement wants. The prepared statement then serves later
 * runs until the text changes. open() hides whether the rows come from a cursor or as one single
 * row, so callers loop the same way over both. The free functions below build on this for one-off
 * values, generators and checked names.
 */
#include "kit/db/Query.h"

#include "kit/db/BusyCursor.h"
#include "kit/db/Error.h"
#include "kit/db/Statement.h"

#include <QRegularExpression>

namespace kit::db {

Query::Query(Transaction& tr, const QString& sql) : tr_(tr), sql_(sql) {}

Query::~Query() = default;

// The old statement goes, so the next run prepares the new text. Bound values stay; those the new
// text doesn't name are ignored.
void Query::setSql(const QString& sql)
{
    close();
    st_.reset();
    sql_ = sql;
}

// orderedValues looks names up exactly as the statement lists them, so the upper-casing here is
// what makes a bind case-insensitive. Binding a name again replaces its value.
Query& Query::bind(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
    return *this;
}

Query& Query::bindAll(const QVariantMap& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        bind(it.key(), it.value());
    return *this;
}

// Read from the text itself, so it works before the statement is prepared.
QStringList Query::paramNames() const
{
    QStringList names;
    translateParams(sql_, names);
    return names;
}

// reuse_ counts only at this moment: a setReuse() after the first run has no effect until setSql()
// drops the statement.
void Query::prepare()
{
    if (!st_)
        st_ = std::make_unique<Statement>(tr_, sql_, reuse_);
}

namespace {
QVariantList orderedValues(const QStringList& names, const QHash<QString, QVariant>& params)
{
    QVariantList values;
    values.reserve(names.size());
    for (const QString& n : names) {
        // find() and not value(): a name bound to null is a valid NULL, while a name not bound at
        // all is refused.
        auto it = params.find(n);
        if (it == params.end())
            throw DbError(QStringLiteral("Parâmetro sem valor: %1").arg(n));
        values << it.value();
    }
    return values;
}
}  // namespace

int Query::exec()
{
    close();
    prepare();
    st_->execute(orderedValues(st_->paramNames(), params_));
    return st_->affected();
}

void Query::open()
{
    // the first row is read here too: one hourglass for both
    const BusyCursor busy;
    close();
    prepare();
    const QVariantList values = orderedValues(st_->paramNames(), params_);
    if (st_->returnsRows()) {
        st_->openCursor(values);
        // Both flags must be set before next(), which returns at once when the query is closed or
        // at its end. If there is no first row, next() sets eof_ again.
        open_ = true;
        eof_ = false;
        next();
    } else {
        // "insert ... returning" and procedures give one row.
        st_->execute(values);
        open_ = true;
        eof_ = !st_->hasSingletonRow();
        current_ = st_->singletonRow();
        // There is no cursor behind this row, so next() must end the loop without fetching.
        singleton_ = true;
    }
}

bool Query::next()
{
    if (!open_ || eof_)
        return false;
    if (singleton_) {
        eof_ = true;
        return false;
    }
    if (!st_->fetch(current_)) {
        eof_ = true;
        current_.clear();
        // The cursor is closed as soon as the rows run out, but open_ stays true until close().
        st_->closeCursor();
        return false;
    }
    return true;
}

// Ends the reading only: the statement and the bound values are kept, so a second run skips the
// preparation.
void Query::close()
{
    if (st_)
        st_->closeCursor();
    open_ = false;
    eof_ = true;
    singleton_ = false;
    current_.clear();
}

int Query::fieldCount() const
{
    return st_ ? int(st_->columns().size()) : 0;
}

QString Query::fieldName(int i) const
{
    return st_ ? st_->columns().value(i).name : QString();
}

// Only the name asked for is upper-cased, so a column whose own name has small letters isn't
// found. Of two columns with the same name the first wins.
int Query::fieldIndex(const QString& name) const
{
    if (!st_)
        return -1;
    const QString up = name.toUpper();
    const auto& cols = st_->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].name == up)
            return i;
    return -1;
}

Field Query::field(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    return field(i);
}

// An index out of range gives an empty Field instead of an error, and so does a read after a
// cursor's last row, as next() has cleared current_.
Field Query::field(int i) const
{
    if (i < 0 || i >= current_.size())
        return Field();
    return Field(current_.at(i));
}

QVariant scalar(Transaction& tr, const QString& sql, const QVariantMap& params)
{
    Query q(tr, sql);
    q.bindAll(params);
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}

int execute(Transaction& tr, const QString& sql, const QVariantMap& params, Reuse reuse)
{
    Query q(tr, sql);
    q.setReuse(reuse);
    q.bindAll(params);
    return q.exec();
}

// A parameter can stand for a value but not for a table or column, so names have to go into the
// text. Quoted names, and names with a dot or a space, are refused.
QString checkedIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!re.match(name).hasMatch())
        throw DbError(QStringLiteral("Nome inválido no comando SQL: %1").arg(name));
    return name;
}

std::int64_t nextValue(Transaction& tr, const QString& generator, int step)
{
    return scalar(tr,
                  QStringLiteral("select gen_id(%1, %2) from RDB$DATABASE").arg(checkedIdentifier(generator)).arg(step))
        .toLongLong();
}

// A step of 0 makes gen_id return the value as it stands.
std::int64_t currentValue(Transaction& tr, const QString& generator)
{
    return nextValue(tr, generator, 0);
}

// Overwrites whatever value is there: a lower one makes the generator give the same numbers again.
void setGenerator(Transaction& tr, const QString& generator, std::int64_t value)
{
    execute(tr, QStringLiteral("set generator %1 to %2").arg(checkedIdentifier(generator)).arg(value));
}

std::int64_t maxPlusOne(Transaction& tr, const QString& table, const QString& column)
{
    const QVariant v =
        scalar(tr, QStringLiteral("select max(%1) from %2").arg(checkedIdentifier(column), checkedIdentifier(table)));
    // An empty table (or one whose key column is text) starts at 1.
    bool ok = false;
    // Going through text lets number and text columns take the same path: 41 or " 41 " gives 42,
    // while "A7" doesn't convert, leaves ok false and gives 1.
    const qint64 m = v.isNull() ? 0 : v.toString().trimmed().toLongLong(&ok);
    return (v.isNull() || !ok ? 0 : m) + 1;
}

}  // namespace kit::db
