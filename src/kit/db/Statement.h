// Internal: one prepared statement with its messages. Query and DataSet use it.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
class IResultSet;
}  // namespace Firebird

namespace kit::db {

// Replaces each :name outside literals and comments by '?', collecting the
// names (upper case) in order.
QString translateParams(const QString& sql, QStringList& names);

class Statement {
public:
    Statement(Transaction& tr, const QString& sql);
    ~Statement();

    const QStringList& paramNames() const { return names_; }
    const QVector<ColumnInfo>& columns() const { return cols_; }
    bool returnsRows() const;  // a select (or a statement with RETURNING)

    // values in the order of paramNames()
    void execute(const QVariantList& values);
    void openCursor(const QVariantList& values);
    bool fetch(QVector<QVariant>& row);
    void closeCursor();
    int affected() const { return affected_; }
    // The row a non-cursor statement returned (RETURNING, procedures).
    const QVector<QVariant>& singletonRow() const { return single_; }
    bool hasSingletonRow() const { return hasSingle_; }

private:
    struct OutCol {
        unsigned type, offset, nullOffset, length, charset;
        int scale, subType;
    };
    Firebird::IMessageMetadata* bindInput(const QVariantList& values, QByteArray& buf);
    QVector<QVariant> decodeRow(const unsigned char* buf);

    Transaction& tr_;
    QStringList names_;
    Firebird::IStatement* st_ = nullptr;
    Firebird::IMessageMetadata* inMeta_ = nullptr;
    Firebird::IMessageMetadata* outMeta_ = nullptr;
    Firebird::IResultSet* rs_ = nullptr;
    QVector<ColumnInfo> cols_;
    QVector<OutCol> out_;
    QByteArray outBuf_;
    unsigned type_ = 0;
    int affected_ = 0;
    QVector<QVariant> single_;
    bool hasSingle_ = false;
};

}  // namespace kit::db
