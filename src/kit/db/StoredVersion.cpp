/*
 * Feeds the rows of several queries into one SHA-1 digest and later compares a fresh digest with
 * the kept one, so both readings need the same queries, parameters and row order.
 */
#include "kit/db/StoredVersion.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"

#include <QCryptographicHash>

namespace kit::db {

QString storedVersion(Transaction& tr, const QStringList& queries, const QVariantMap& params)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& sql : queries) {
        Query q(tr, sql);
        q.bindAll(params);
        qint64 rows = 0;
        for (q.open(); !q.eof(); q.next()) {
            ++rows;
            for (int c = 0; c < q.fieldCount(); ++c) {
                const Field f = q.field(c);
                if (f.isNull())
                    hash.addData(QByteArrayView("\x1e", 1));
                else
                    hash.addData(f.asString().toUtf8());
                // Ends the value, so that "ab", "c" and "a", "bc" hash differently.
                hash.addData(QByteArrayView("\x1f", 1));
            }
            hash.addData(QByteArrayView("\x1d", 1));
        }
        // A query without rows still adds "0" and its end mark, so it keeps its place among the
        // others.
        hash.addData(QByteArray::number(rows));
        hash.addData(QByteArrayView("\x1c", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void refuseIfChangedSince(Transaction& tr, const QString& kept, const QStringList& queries, const QVariantMap& params)
{
    if (storedVersion(tr, queries, params) != kept)
        throw RowChangedError(kRowChangedText);
}

}  // namespace kit::db
