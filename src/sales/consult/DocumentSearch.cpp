/*
 * Builds the statements that list stored document headers by kind, client name, number or period,
 * and the one that reads a header's items; nothing is run here. The four searches pass their
 * conditions to compose, which puts the kind's condition in front and adds the order, and typed
 * values travel apart in params under the names the conditions use. The caller has to bind those
 * params before opening the SQL.
 */
#include "sales/consult/DocumentSearch.h"

#include <QDateTime>
#include <QStringList>

namespace sales::consult {

namespace {

QString headersOf(DocumentTable t)
{
    return t == DocumentTable::Live ? QStringLiteral("MOVIMENTO") : QStringLiteral("MOVIMENTO_M");
}

// The kind's condition; none for "Todos".
QString kindCondition(DocumentKind k)
{
    switch (k) {
    case DocumentKind::Orcamento: return QStringLiteral("TIPO = '1'");
    case DocumentKind::Pedido: return QStringLiteral("TIPO = '2'");
    case DocumentKind::Cancelados: return QStringLiteral("TIPO = '3'");
    case DocumentKind::Descartados: return QStringLiteral("OP = 'D'");
    case DocumentKind::Todos: break;
    }
    return {};
}

DocumentSearch compose(DocumentTable t, DocumentKind k, QStringList conditions, const QString& orderBy,
                       bool standOnLast)
{
    const QString kind = kindCondition(k);
    if (!kind.isEmpty())
        conditions.prepend(kind);
    DocumentSearch s;
    s.sql = QStringLiteral("select * from ") + headersOf(t);
    if (!conditions.isEmpty())
        s.sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    s.sql += QStringLiteral(" order by ") + orderBy;
    s.standOnLast = standOnLast;
    return s;
}

QString containing(const QString& typed)
{
    // Upper case matches the upper() around NOMCLI: "silva" is bound as "%SILVA%".
    return QStringLiteral("%") + typed.toUpper() + QStringLiteral("%");
}

}  // namespace

DocumentSearch kindList(DocumentTable table, DocumentKind kind)
{
    return compose(table, kind, {}, QStringLiteral("CODIGO"), true);
}

DocumentSearch clientSearch(DocumentTable table, DocumentKind kind, const QString& typed)
{
    DocumentSearch s = compose(table, kind, {QStringLiteral("upper(NOMCLI) like :N")}, QStringLiteral("CODIGO"), false);
    s.params.insert(QStringLiteral("N"), containing(typed));
    return s;
}

DocumentSearch numberSearch(DocumentTable table, DocumentKind kind, const QString& typed)
{
    DocumentSearch s =
        compose(table, kind, {QStringLiteral("cast(CODIGO as varchar(12)) like :N")}, QStringLiteral("CODIGO"), false);
    s.params.insert(QStringLiteral("N"), containing(typed));
    return s;
}

DocumentSearch periodSearch(DocumentTable table, DocumentKind kind, const QDate& from, const QDate& to,
                            PeriodOrder order)
{
    // The end is exclusive, so 1 to 3 March binds 1 March 00:00 and 4 March 00:00, and a document
    // of 3 March at 18:30 is found. By date, CODIGO settles the order within equal DATA values.
    DocumentSearch s =
        compose(table, kind, {QStringLiteral("DATA >= :de"), QStringLiteral("DATA < :ate")},
                order == PeriodOrder::ByDate ? QStringLiteral("DATA, CODIGO") : QStringLiteral("CODIGO"), true);
    s.params.insert(QStringLiteral("de"), QDateTime(from, QTime(0, 0)));
    // The last day counts whole, whatever hour a document carries.
    s.params.insert(QStringLiteral("ate"), QDateTime(to.addDays(1), QTime(0, 0)));
    return s;
}

QString documentItemsSql(DocumentTable table)
{
    return QStringLiteral("select * from ") +
           (table == DocumentTable::Live ? QStringLiteral("MOVIMENTO1") : QStringLiteral("MOVIMENTO1_M")) +
           QStringLiteral(" where N_VENDAS = :codigo order by I_VENDAS");
}

}  // namespace sales::consult
