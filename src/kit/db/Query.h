// SQL text with :name parameters (bound, never written into the text), run on
// a transaction. Used for one-off statements and forward-only reads:
//
//   Query q(tr, "select NOME from USUARIOS where CODIGO = :cod");
//   q.bind("cod", codigo);
//   for (q.open(); !q.eof(); q.next()) use(q.field("NOME").asString());
//
// After open() the query stands on the first row (eof() when there is none).
#pragma once

#include "kit/db/Field.h"
#include "kit/db/Transaction.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <memory>

namespace kit::db {

class Statement;

class Query {
public:
    explicit Query(Transaction& tr, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }
    // Keep the preparation for the next query of the text (see Reuse).
    void setReuse(Reuse reuse) { reuse_ = reuse; }

    // Binds a value to every :name of the text (case-insensitive). QVariant
    // types: null, int, qint64, double, QString, QDate, QDateTime, QTime,
    // bool, QByteArray (blob).
    Query& bind(const QString& name, const QVariant& value);
    Query& bindAll(const QVariantMap& values);
    QStringList paramNames() const;

    // Runs a statement that returns no rows; returns the rows affected.
    int exec();
    // Opens the result; the query then stands on the first row.
    void open();
    bool next();  // false when it moved past the last row
    bool eof() const { return eof_; }
    bool isOpen() const { return open_; }
    void close();

    int fieldCount() const;
    QString fieldName(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when absent
    Field field(const QString& name) const;     // throws DbError when absent
    Field field(int i) const;
    QVariant value(const QString& name) const { return field(name).value(); }

    Transaction& transaction() const { return tr_; }

private:
    void prepare();

    Transaction& tr_;
    QString sql_;
    Reuse reuse_ = Reuse::Once;
    // by upper-cased name; hashed, as a statement run row after row binds
    // every parameter again on each row
    QHash<QString, QVariant> params_;
    std::unique_ptr<Statement> st_;
    bool open_ = false;
    bool eof_ = true;
    bool singleton_ = false;
    QVector<QVariant> current_;
};

// One value from a query (first column of the first row); a null QVariant when
// there is no row.
QVariant scalar(Transaction& tr, const QString& sql, const QVariantMap& params = {});
// Runs one statement with parameters; returns the rows affected.
int execute(Transaction& tr, const QString& sql, const QVariantMap& params = {}, Reuse reuse = Reuse::Once);
// The next value of a generator, e.g. nextValue(tr, "GEN_CONTASR_ID").
std::int64_t nextValue(Transaction& tr, const QString& generator, int step = 1);
// The current value of a generator, without moving it.
std::int64_t currentValue(Transaction& tr, const QString& generator);
// Sets a generator ("set generator ... to n").
void setGenerator(Transaction& tr, const QString& generator, std::int64_t value);
// The largest key plus one ("select max(col) from table" + 1); 1 on an empty
// table. Two seats that ask at once get the same value, and it reads the
// whole table: never a key or a number a seat hands out (see Numbers.h).
std::int64_t maxPlusOne(Transaction& tr, const QString& table, const QString& column);

// Table, column and generator names chosen by code (never typed by a user)
// are checked to be plain identifiers before they go into SQL text.
QString checkedIdentifier(const QString& name);

}  // namespace kit::db
