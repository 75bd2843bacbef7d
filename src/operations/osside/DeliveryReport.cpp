/*
 * Prepares the data of the delivery report for one user. fillDeliveryReport clears the user's
 * earlier rows, reads the orders of the period, then reads each order's items and writes a header
 * row and item rows for those that have any. All of it runs in the caller's transaction and is not
 * committed here, so the caller decides when the new rows take effect. deliveryReportAllowed and
 * deliveryReportTitle work from the same status that filters the orders.
 */
#include "operations/osside/DeliveryReport.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace operations::osside {

namespace {

// Shortens text to the given width and keeps null as null, so a missing value does not turn into
// an empty string.
QVariant cutText(const QVariant& v, int width)
{
    if (v.isNull())
        return v;
    const QString s = v.toString();
    return s.size() > width ? s.left(width) : s;
}

// The client's code as the report's integer column keeps it (null when the
// O.S. carries none or one that is no number).
QVariant clientNumber(const QVariant& codcli)
{
    // toInt reports failure for empty text, letters and numbers too large for an int. So " 123 "
    // gives 123, while "12A" gives null rather than 0.
    bool ok = false;
    const int n = codcli.toString().trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace

bool deliveryReportAllowed(OsStatus status)
{
    return status == OsStatus::EmProducao || status == OsStatus::Concluidas || status == OsStatus::ProdConcl;
}

QString deliveryReportTitle(OsStatus status, const QString& fromTyped, const QString& toTyped)
{
    QString t;
    switch (status) {
    case OsStatus::EmProducao:
        t = QStringLiteral("RELAÇÃO DE SERVIÇOS NÃO CONCLUÍDOS A SEREM ENTREGUES REF. AO PERÍDO DE: ");
        break;
    case OsStatus::Concluidas:
        t = QStringLiteral("RELAÇÃO DE SERVIÇOS CONCLUÍDOS A SEREM ENTREGUES REF. AO PERÍDO DE: ");
        break;
    case OsStatus::ProdConcl:
        t = QStringLiteral("RELAÇÃO DE SERVIÇOS NÃO CONCLUÍDOS E CONCLUÍDOS A SEREM ENTREGUES REF. AO PERÍDO DE: ");
        break;
    // A status outside the three adds no heading, and the title is then just the dates. Callers
    // are expected to ask deliveryReportAllowed first.
    default: break;
    }
    return t + fromTyped + QStringLiteral(" Até ") + toTyped;
}

int fillDeliveryReport(kit::db::Transaction& tr, const DeliveryReportRequest& r,
                       const std::function<void(int, int)>& progress)
{
    const QVariantMap user{{QStringLiteral("usuario"), r.user}};
    kit::db::execute(tr, QStringLiteral("delete from X_RELENTRE where CODUSU = :usuario"), user);
    kit::db::execute(tr, QStringLiteral("delete from X_MOVPRAZO1 where USUARIO = :usuario"), user);

    // The upper bound is exclusive and set to midnight after the last day. For a period from the
    // 1st to the 3rd, a delivery on the 3rd at 17:30 is included and one on the 4th at 00:00 is
    // not.
    QString sql = QStringLiteral("select * from MOVENTREGA where ENTREGA >= :d1 and ENTREGA < :d2 and TIPO = '1'");
    // ProdConcl adds no condition, so finished and unfinished orders both come through.
    if (r.status == OsStatus::EmProducao)
        sql += QStringLiteral(" and DT_CONCLUSAO is null");
    else if (r.status == OsStatus::Concluidas)
        sql += QStringLiteral(" and not DT_CONCLUSAO is null");
    sql += QStringLiteral(" order by ENTREGA, CODIGO");
    // Both days whole: ENTREGA may carry a time of day.
    const QVector<QVariantMap> orders =
        kit::report::queryRows(tr, sql,
                               {{QStringLiteral("d1"), QDateTime(r.from, QTime(0, 0))},
                                {QStringLiteral("d2"), QDateTime(r.to.addDays(1), QTime(0, 0))}});

    QString itemsSql = QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :codigo");
    // Raw material and resale products not sent yet; a stone added to the
    // O.S. while out of use (kind "5") is raw material still to deliver.
    if (r.semEnviados)
        itemsSql +=
            QStringLiteral(" and %1 < '3' and LIQUIDACAO is null").arg(sales::soldKindOf(QStringLiteral("TIPO_ITEM")));
    // Appended last because the optional condition above belongs to the where clause, which must
    // precede the ordering.
    itemsSql += QStringLiteral(" order by AMBIENTE, I_VENDAS");

    kit::db::Query os(tr, QStringLiteral("insert into X_RELENTRE (CODIGO, DATA, CODOS, PEDIDO, CODCLI, NOMCLI, PREVI, "
                                         "NUMOS, CODUSU) values (gen_id(GEN_X_RELENTRE_ID, 1), :data, :codos, :pedido, "
                                         ":codcli, :nomcli, :previ, :numos, :usuario)"));
    kit::db::Query item(tr, QStringLiteral("insert into X_MOVPRAZO1 (COD1, N_VENDAS, DESCRICAO, QTDE, COMPRIMENTO, "
                                           "LARGURA, QTDE_M2, TIPO_ITEM, AMBIENTE, USUARIO) values "
                                           "(gen_id(GEN_X_MOVPRAZO1_ID, 1), :n_vendas, :descricao, :qtde, "
                                           ":comprimento, :largura, :qtde_m2, :tipo_item, :ambiente, :usuario)"));
    int listed = 0;
    int done = 0;
    for (const QVariantMap& o : orders) {
        const QVariant codigo = o.value(QStringLiteral("CODIGO"));
        const QVector<QVariantMap> items = kit::report::queryRows(tr, itemsSql, {{QStringLiteral("codigo"), codigo}});
        // An order whose items were all filtered out gets no header row either, so the report
        // shows no empty orders.
        if (!items.isEmpty()) {
            os.bind(QStringLiteral("data"), QDateTime(r.today, QTime(0, 0)));
            // The order's code is stored here as text and in each item's N_VENDAS as read; it is
            // the value the header and its items have in common.
            os.bind(QStringLiteral("codos"), codigo.toString());
            os.bind(QStringLiteral("pedido"), o.value(QStringLiteral("N_VENDA")));
            // CODCLI is converted because the report column is an integer; an unusable code
            // becomes null and the order is still listed.
            os.bind(QStringLiteral("codcli"), clientNumber(o.value(QStringLiteral("CODCLI"))));
            os.bind(QStringLiteral("nomcli"), cutText(o.value(QStringLiteral("NOMCLI")), 80));
            os.bind(QStringLiteral("previ"), o.value(QStringLiteral("ENTREGA")));
            os.bind(QStringLiteral("numos"), cutText(o.value(QStringLiteral("ORC_ORIGEM")), 20));
            os.bind(QStringLiteral("usuario"), r.user);
            os.exec();
            for (const QVariantMap& i : items) {
                item.bind(QStringLiteral("n_vendas"), codigo);
                item.bind(QStringLiteral("descricao"), i.value(QStringLiteral("DESCRICAO")));
                item.bind(QStringLiteral("qtde"), i.value(QStringLiteral("QTDE")));
                item.bind(QStringLiteral("comprimento"), i.value(QStringLiteral("COMPRIMENTO")));
                item.bind(QStringLiteral("largura"), i.value(QStringLiteral("LARGURA")));
                item.bind(QStringLiteral("qtde_m2"), i.value(QStringLiteral("QTDE_M2")));
                item.bind(QStringLiteral("tipo_item"), i.value(QStringLiteral("TIPO_ITEM")));
                item.bind(QStringLiteral("ambiente"), i.value(QStringLiteral("AMBIENTE")));
                item.bind(QStringLiteral("usuario"), r.user);
                item.exec();
            }
            ++listed;
        }
        // Counts every order examined, while `listed` counts those written. With 10 orders of
        // which 3 have no items, progress ends at 10 of 10 and the function returns 7.
        ++done;
        // The callback defaults to an empty std::function, and calling an empty one throws.
        if (progress)
            progress(done, int(orders.size()));
    }
    return listed;
}

}  // namespace operations::osside
