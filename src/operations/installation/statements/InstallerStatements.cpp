/*
 * Reads the installer account for the two statements, by installer and by order. Both build their
 * parameters with periodParams and addOrder, whose names must match the placeholders in the SQL
 * and in kOfOrder. The rows come back in date order, and orderStatement then regroups them by
 * installer.
 */
#include "operations/installation/statements/InstallerStatements.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace operations::installation {

namespace {

// The rows of sales order :o: its own credits and its service orders'.
const QString kOfOrder =
    QStringLiteral(" and ((c.VENDA = :o and (c.NUMOS is null or c.NUMOS = '')) or c.NUMOS starting with :os)");

// The end is exclusive and lies one day after `to`, so movements with a time on the last day still
// count. For 1 to 31 March, :s is 1 March 00:00 and :e is 1 April 00:00, and a row of 31 March
// 17:40 is included.
QVariantMap periodParams(const QDate& from, const QDate& to)
{
    return {{QStringLiteral("s"), QDateTime(from, QTime(0, 0))},
            {QStringLiteral("e"), QDateTime(to.addDays(1), QTime(0, 0))}};
}

void addOrder(QVariantMap& p, int order)
{
    p.insert(QStringLiteral("o"), order);
    // The slash closes the number: order 123 gives the prefix "123/", which matches "123/2" but
    // not "1234/1".
    p.insert(QStringLiteral("os"), QString(QString::number(order) + QLatin1Char('/')));
}

}  // namespace

std::optional<Installer> activeInstaller(kit::db::Transaction& tr, int code)
{
    kit::db::Query q(tr, QStringLiteral("select CODIGO, NOME from TERCERIZADO where CODIGO = :c and ATIVO is null"));
    q.bind(QStringLiteral("c"), code);
    q.open();
    if (q.eof())
        return std::nullopt;
    return Installer{code, q.field(QStringLiteral("NOME")).asString()};
}

InstallerStatement installerStatement(kit::db::Transaction& tr, const Installer& installer, const QDate& from,
                                      const QDate& to, std::optional<int> order)
{
    InstallerStatement s;
    s.installer = installer;
    s.from = from;
    s.to = to;
    {
        // An aggregate without grouping yields exactly one row, so there is no eof test. The bound
        // is the same instant at which the period starts, so no row is both carried forward and
        // listed.
        kit::db::Query q(tr, QStringLiteral("select sum(CREDI) as C, sum(DEBIT) as D from COMICOLO where CODCOL = :c "
                                            "and DATA < :s"));
        q.bind(QStringLiteral("c"), installer.code).bind(QStringLiteral("s"), QDateTime(from, QTime(0, 0)));
        q.open();
        s.previousBalance = q.field(QStringLiteral("C")).money() - q.field(QStringLiteral("D")).money();
    }
    QVariantMap p = periodParams(from, to);
    p.insert(QStringLiteral("c"), installer.code);
    // :o and :os exist only when kOfOrder is appended below, so both places must test `order`
    // alike.
    if (order)
        addOrder(p, *order);
    // The left join keeps movements whose VENDA matches no sales order; their NOMCLI_PEDIDO is
    // null.
    s.rows = kit::report::queryRows(
        tr,
        QStringLiteral("select c.*, m.NOMCLI as NOMCLI_PEDIDO from COMICOLO c left join MOVIMENTO m on m.CODIGO = "
                       "c.VENDA where c.CODCOL = :c and c.DATA >= :s and c.DATA < :e") +
            (order ? kOfOrder : QString()) + QStringLiteral(" order by c.DATA, c.CODIGO"),
        p);
    return s;
}

OrderStatement orderStatement(kit::db::Transaction& tr, int order, const QDate& from, const QDate& to)
{
    OrderStatement s;
    s.order = order;
    s.from = from;
    s.to = to;
    s.typist = kit::db::scalar(tr, QStringLiteral("select USUARIO from MOVIMENTO where CODIGO = :o"),
                               {{QStringLiteral("o"), order}})
                   .toString();
    QVariantMap p = periodParams(from, to);
    addOrder(p, order);
    QVector<QVariantMap> rows =
        kit::report::queryRows(tr,
                               QStringLiteral("select c.* from COMICOLO c where c.DATA >= :s and c.DATA < :e") +
                                   kOfOrder + QStringLiteral(" order by c.DATA, c.CODIGO"),
                               p);
    // Blocks in the order of each installer's first movement.
    QHash<int, int> block;
    // Numbers installers as they first appear: CODCOL 7, 3, 7, 5 gives blocks 0, 1, 0, 2. This
    // relies on the query's date order.
    for (QVariantMap& r : rows) {
        const int codcol = r.value(QStringLiteral("CODCOL")).toInt();
        if (!block.contains(codcol))
            block.insert(codcol, int(block.size()));
        r.insert(QStringLiteral("BLOCO"), block.value(codcol));
    }
    // The sort must be stable: it compares the block alone, and the DATA and CODIGO order inside
    // each block survives from the query.
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(QStringLiteral("BLOCO")).toInt() < b.value(QStringLiteral("BLOCO")).toInt();
    });
    s.rows = std::move(rows);
    return s;
}

}  // namespace operations::installation
