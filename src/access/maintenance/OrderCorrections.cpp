/*
 * Three independent repairs, each run in a transaction of its own that it opens and ends itself.
 * The two that write count the rows their updates changed and commit once after the loop; the gap
 * listing reads and has nothing to commit. Progress is reported per entry of the input, whether or
 * not that entry changed a row.
 */
#include "access/maintenance/OrderCorrections.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "shell/ScratchTables.h"

#include <QDate>
#include <QSet>
#include <QVector>

namespace admin::maintenance {

int markServiceOrderItems(kit::db::Database& db, const QVariantList& orderItems, const Progress& progress)
{
    // An exception before commit() leaves the run to the Rollback end action, so no partly marked
    // list stays behind.
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    // Null and empty OS count alike. An item listed twice is marked once: the second update finds
    // 'G' and adds 0 to the count.
    kit::db::Query mark(
        tr, QStringLiteral("update MOVIMENTO1 set OS = 'G' where I_VENDAS = :item and coalesce(OS, '') = ''"));
    int marked = 0, done = 0;
    for (const QVariant& item : orderItems) {
        // A null item is skipped but still counted as done, so the progress reaches its total.
        if (!item.isNull())
            marked += mark.bind(QStringLiteral("item"), item).exec();
        if (progress)
            progress(++done, int(orderItems.size()));
    }
    tr.commit();
    return marked;
}

QStringList codeGaps(kit::db::Database& db, int start, int end)
{
    QStringList lines;
    if (start > end)
        return lines;
    QSet<qint64> present;
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select CODIGO from MOVIMENTO where CODIGO between :a and :b"));
    q.bind(QStringLiteral("a"), start).bind(QStringLiteral("b"), end);
    for (q.open(); !q.eof(); q.next())
        present.insert(q.field(0).asInt());
    int count = 0;
    // With 1 to 5 asked for and 1, 2 and 4 present, the lines are "3  -  1" and "5  -  2". The
    // 64-bit counter lets the loop end even when `end` is the largest int.
    for (qint64 n = start; n <= end; ++n)
        if (!present.contains(n))
            lines << QStringLiteral("%1  -  %2").arg(n).arg(++count);
    return lines;
}

int fillZeroPrices(kit::db::Database& db, int userNumber, const Progress& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    const int apart = shell::apartUserNumber(userNumber);
    // The rows of an earlier run go first, so the work table holds one row per product for this
    // user number.
    kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u"), {{QStringLiteral("u"), apart}});

    // the latest item of each product (newest date first)
    struct Latest {
        QVariant data, code, description, price;
    };
    QVector<Latest> latest;
    QSet<QString> seen;
    {
        kit::db::Query q(tr, QStringLiteral("select DATA, COD_PRODUTO, DESCRICAO, PRECO_UNIT from MOVIMENTO1 "
                                            "where DATA > :desde order by DATA desc"));
        q.bind(QStringLiteral("desde"), QDate(2019, 1, 1));
        for (q.open(); !q.eof(); q.next()) {
            const QString code = q.field(1).asString();
            // Rows come newest first, so the first one met for a code is kept: sold at 10.00 in
            // February and 12.00 in March, the product takes 12.00.
            if (seen.contains(code))
                continue;
            seen.insert(code);
            latest.append({q.field(0).value(), q.field(1).value(), q.field(2).value(), q.field(3).value()});
        }
    }
    kit::db::Query row(tr, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, DATA, COD_PRODUTO, DESCRICAO, "
                                          "PRECO_UNIT) values (:k, :u, :d, :c, :n, :p)"));
    // The condition on VL_VENDA leaves a product that already has a price, or whose price is null,
    // as it is.
    kit::db::Query price(tr, QStringLiteral("update PRODUTOS set VL_VENDA = :p where CODIGO = :c and VL_VENDA = 0"));
    int priced = 0, done = 0;
    // Each product listed gets its work row, even when its code is not a whole number or its
    // catalogue price does not change.
    for (const Latest& l : latest) {
        row.bind(QStringLiteral("k"), static_cast<qint64>(kit::db::nextValue(tr, QStringLiteral("GEN_X_MOVITEMP_ID"))))
            .bind(QStringLiteral("u"), apart)
            .bind(QStringLiteral("d"), l.data.toDate())
            .bind(QStringLiteral("c"), l.code)
            .bind(QStringLiteral("n"), l.description)
            .bind(QStringLiteral("p"), l.price)
            .exec();
        // the product code is a text on the item, a number in the catalogue
        if (const std::optional<int> code = kit::text::parseInt(l.code.toString()))
            priced += price.bind(QStringLiteral("p"), l.price).bind(QStringLiteral("c"), *code).exec();
        if (progress)
            progress(++done, int(latest.size()));
    }
    tr.commit();
    return priced;
}

}  // namespace admin::maintenance
