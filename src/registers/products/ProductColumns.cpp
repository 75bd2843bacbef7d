/*
 * Reads the column names of the catalogue from Firebird's system tables and fetches a picture
 * separately by its row's key. The register puts the joined names into its own select, so a column
 * added to PRODUTOS is listed without a change here.
 */
#include "registers/products/ProductColumns.h"

#include "kit/db/Query.h"

#include <QStringList>

namespace registers {

QString productColumnsWithoutPicture(kit::db::Transaction& tr)
{
    kit::db::Query q(tr, QStringLiteral("select trim(RDB$FIELD_NAME) as NAME from RDB$RELATION_FIELDS "
                                        "where RDB$RELATION_NAME = 'PRODUTOS' and RDB$FIELD_NAME <> 'IMAGEM' "
                                        "order by RDB$FIELD_POSITION"));
    QStringList names;
    for (q.open(); !q.eof(); q.next())
        names << kit::db::checkedIdentifier(q.field(QStringLiteral("NAME")).asString());
    return names.join(QStringLiteral(", "));
}

QByteArray productPicture(kit::db::Transaction& tr, const QVariant& code)
{
    return pictureOf(tr, QStringLiteral("PRODUTOS"), code);
}

QByteArray pictureOf(kit::db::Transaction& tr, const QString& table, const QVariant& code)
{
    if (code.isNull() || !code.isValid())
        return {};
    // A table name cannot be a bound parameter, so it enters the text through checkedIdentifier,
    // while the key is bound.
    kit::db::Query q(tr,
                     QStringLiteral("select IMAGEM from %1 where CODIGO = :c").arg(kit::db::checkedIdentifier(table)));
    q.bind(QStringLiteral("c"), code);
    q.open();
    if (q.eof() || q.field(QStringLiteral("IMAGEM")).isNull())
        return {};
    return q.field(QStringLiteral("IMAGEM")).asBytes();
}

}  // namespace registers
