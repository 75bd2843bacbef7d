#include "reports/sales/SalesUtilities.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

namespace reports::sales {

QStringList correctItemDates(kit::db::Database& db, const OrderWalk& walking)
{
    kit::db::Transaction tr(db);
    tr.start();
    QStringList lines;
    const int total = kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO where TIPO = '2'")).toInt();
    // Every order, with the earliest date of its items that disagree with it
    // and how many disagree. An order without items is listed too: its
    // items' date reads as the zero date, 30/12/1899, and the update changes
    // nothing.
    kit::db::Query q(tr, QStringLiteral("select m.CODIGO, m.DATA, m.NOMCLI, min(case when cast(i.DATA as date) is "
                                        "distinct from cast(m.DATA as date) then i.DATA end), sum(case when "
                                        "cast(i.DATA as date) is distinct from cast(m.DATA as date) then 1 else 0 "
                                        "end) from MOVIMENTO m left join MOVIMENTO1 i on i.N_VENDAS = m.CODIGO where "
                                        "m.TIPO = '2' group by m.CODIGO, m.DATA, m.NOMCLI order by m.CODIGO"));
    QVector<int> fixes;  // the orders whose items take the order's date
    int done = 0;
    for (q.open(); !q.eof(); q.next()) {
        const QDateTime orderDate = q.field(1).asDateTime();
        if (walking)
            walking(++done, total, orderDate.date());
        if (q.field(4).asInt() == 0)
            continue;
        lines << QStringLiteral("Pedido n.: ") + q.field(0).asString() + QStringLiteral(" -  DATA MOV: ") +
                     kit::text::formatDate(orderDate.date()) + QStringLiteral("   - DATA ITENS ") +
                     (q.field(3).isNull() ? QStringLiteral("30/12/1899")
                                          : kit::text::formatDate(q.field(3).asDateTime().date())) +
                     QStringLiteral("   - DESCR.: ") + q.field(2).asString();
        fixes << q.field(0).asInt();
    }
    // Each order's date as it stands when its items are written: one another
    // seat changed since the walk read it is the date its items take.
    kit::db::Query u(tr, QStringLiteral("update MOVIMENTO1 i set DATA = (select m.DATA from MOVIMENTO m where "
                                        "m.CODIGO = i.N_VENDAS) where N_VENDAS = :n"));
    for (const int code : fixes)
        u.bind(QStringLiteral("n"), code).exec();
    tr.commit();
    return lines;
}

QVector<QVariantMap> piecesPerService(kit::db::Transaction& tr, const QDate& from, const QDate& to, bool& noGroups)
{
    const auto groups = kit::report::queryRows(
        tr, QStringLiteral("select CODIGO, DESCRICAO from SERVICO where CHAVE = 'X' order by CODIGO"));
    noGroups = groups.isEmpty();
    QVector<QVariantMap> out;
    // The whole last day counts, whatever hour a sale carries.
    kit::db::Query q(tr, QStringLiteral("select count(*), sum(QTDE) from MOVIMENTO1 where DATA >= :d1 and DATA < :d2 "
                                        "and TIPO = '2' and ITEM_SERV = :s"));
    for (const QVariantMap& g : groups) {
        q.bind(QStringLiteral("d1"), from)
            .bind(QStringLiteral("d2"), to.addDays(1))
            .bind(QStringLiteral("s"), g.value(QStringLiteral("CODIGO")));
        q.open();
        if (q.field(0).asInt() > 0)
            out << QVariantMap{{QStringLiteral("SERVICO"), g.value(QStringLiteral("DESCRICAO"))},
                               {QStringLiteral("QTDE"), kit::text::roundHalfUp(q.field(1).asDouble(), 4)}};
        q.close();
    }
    return out;
}

QVector<QVariantMap> slabsSold(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& batch)
{
    return kit::report::queryRows(tr,
                                  QStringLiteral("select * from CHAPA where DATA between :xDataIni and :xDataFim and "
                                                 "NLOTE = :xLote and STATUS = '2' order by DATA"),
                                  {{QStringLiteral("xDataIni"), QDateTime(from, QTime(0, 0))},
                                   {QStringLiteral("xDataFim"), QDateTime(to, QTime(23, 59, 59))},
                                   {QStringLiteral("xLote"), batch.trimmed().toInt()}});
}

}  // namespace reports::sales
