/*
 * Computes the profit statement of one order. It loads the catalogue, loss rates and currency
 * quotes, then costs each item of the order's service orders and sums them by product code. Those
 * sums are written to the user's rows of X_MOVENTREGA2 and read back as the materials section; the
 * other sections come straight from their tables. Each section adds to the totals that the closing
 * result is made of, so the result has to be worked out last. Everything runs in the caller's
 * transaction, which is not committed here.
 */
#include "reports/sales/WorkAnalysis.h"

#include "reports/sales/SalesDetail.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

#include <QHash>
#include <cmath>
#include <map>

namespace reports::sales {

using kit::text::Money;

namespace {

// What costing needs from PRODUTOS: `origem` picks the quote ("2" dollar, "3" euro, anything else
// 1), `custo` stands in when the item recorded no cost, and `icmsD` is a percentage.
struct WorkProduct {
    QString origem;
    Money custo;
    double icmsD = 0;
};

// Running sums for one COD_PRODUTO over all the service orders. `cost` and `tax` cover the whole
// quantity and are not unit values.
struct UsedProduct {
    QVariantMap last;  // TIPO_ITEM, DATA, DESCRICAO of its last item
    QString kind;      // that item's kind as sold (a stone out of use: "1")
    double qtde = 0;
    Money cost, tax;
};

// The catalogue product an item names: a code "99999…" carries it in its
// sixth to eleventh characters.
int productOf(const QString& code)
{
    // For example "9999900123477" gives "001234", hence 1234, while a plain "1234" is taken whole.
    // Text that is not a number gives 0.
    const QString c = code.trimmed();
    return (c.startsWith(QLatin1String("99999")) ? c.mid(5, 6) : c).toInt();
}

QVector<QVariantMap> rowsOf(kit::db::Transaction& tr, const QString& sql, int order)
{
    return kit::report::queryRows(tr, sql, {{QStringLiteral("n"), order}});
}

Money moneyOf(const QVariantMap& row, const char* column)
{
    return Money::fromVariant(row.value(QLatin1String(column)));
}

}  // namespace

double WorkAnalysis::shareOfSale(Money m) const
{
    // The test avoids a division by zero; 250.00 on a sale of 1000.00 gives 25.
    return sale.isZero() ? 0 : m / sale * 100.0;
}

void clearWorkScratch(kit::db::Transaction& tr, int user)
{
    kit::db::execute(tr, QStringLiteral("delete from X_MOVENTREGA2 where USUARIO = :u"), {{QStringLiteral("u"), user}});
}

WorkAnalysis workAnalysis(kit::db::Transaction& tr, const WorkAnalysisRequest& r,
                          const std::function<void(int, int)>& progress)
{
    WorkAnalysis w;
    const QVector<QVariantMap> order =
        rowsOf(tr, QStringLiteral("select CODIGO, NOMCLI, OBRA, VALOR from MOVIMENTO where CODIGO = :n"), r.order);
    // An unknown order number leaves `w.order` empty, and the calculation still goes on.
    if (!order.isEmpty())
        w.order = order.first();
    w.sale = moneyOf(w.order, "VALOR");

    // Both tables are read whole beforehand, so the item loop looks products and loss rates up in
    // memory instead of querying for each item.
    QHash<int, WorkProduct> catalogue;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, ORIGEM, CUSTO, ICMS_D from PRODUTOS"));
        for (q.open(); !q.eof(); q.next())
            catalogue.insert(q.field(0).asInt(), {q.field(1).asString(), q.field(2).money(), q.field(3).asDouble()});
    }
    QHash<int, double> groupLoss;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, PERDA from SERVICO"));
        for (q.open(); !q.eof(); q.next())
            groupLoss.insert(q.field(0).asInt(), q.field(1).asDouble());
    }
    const double dollar = latestQuote(tr, QStringLiteral("DOLAR"), QuoteBy::Code);
    const double euro = latestQuote(tr, QStringLiteral("EURO"), QuoteBy::Code);

    // Every item of the order's service orders, summed by its own code.
    std::map<QString, UsedProduct> used;  // by COD_PRODUTO
    // The order by CODIGO here and by I_VENDAS below decides which item counts as the last one of
    // a product.
    const QVector<QVariantMap> serviceOrders = rowsOf(
        tr, QStringLiteral("select CODIGO from MOVENTREGA where N_VENDA = :n and TIPO = '1' order by CODIGO"), r.order);
    int done = 0;
    for (const QVariantMap& os : serviceOrders) {
        const QVector<QVariantMap> items = kit::report::queryRows(
            tr, QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :c order by I_VENDAS"),
            {{QStringLiteral("c"), os.value(QStringLiteral("CODIGO"))}});
        for (const QVariantMap& i : items) {
            const QString code = i.value(QStringLiteral("COD_PRODUTO")).toString();
            // A stone sold while out of use is raw material, measured in m².
            const QString kind = ::sales::soldKind(i.value(QStringLiteral("TIPO_ITEM")).toString());
            // The first item of a code creates its entry with zero sums; later ones add to it.
            UsedProduct& u = used[code];
            u.kind = kind;
            u.last = {{QStringLiteral("TIPO_ITEM"), kind},
                      {QStringLiteral("DATA"), i.value(QStringLiteral("DATA"))},
                      {QStringLiteral("DESCRICAO"), i.value(QStringLiteral("DESCRICAO"))}};
            // Each item is costed on its own: a product gone costs what the
            // item recorded, an origin without a quote the base unconverted.
            const auto product = catalogue.constFind(productOf(code));
            const Money recorded = moneyOf(i, "PR_CUSTO");
            Money unit = recorded;
            if (product != catalogue.constEnd()) {
                // A recorded cost above zero wins over the catalogue's, and either one is
                // multiplied by the quote: 10.00 of origin "2" with the dollar at 5 becomes 50.00.
                const Money base = recorded > Money() ? recorded : product->custo;
                const double quote = product->origem == QLatin1String("2")   ? dollar
                                     : product->origem == QLatin1String("3") ? euro
                                                                             : 1.0;
                unit = base.times(quote);
            }
            // The loss percentage belongs to the item's ITEM_SERV; one that SERVICO does not list
            // loses nothing.
            const double loss = r.ignoreLoss ? 0.0 : groupLoss.value(i.value(QStringLiteral("ITEM_SERV")).toInt(), 0.0);
            const double q = kind == QLatin1String("1") ? i.value(QStringLiteral("QTDE_M2")).toDouble()
                                                        : i.value(QStringLiteral("QTDE")).toDouble();
            const Money withFreight = unit + moneyOf(i, "PR_FRETE");
            // Freight is added before the loss, so the loss applies to it as well: unit 100.00,
            // freight 10.00, loss 5 % and quantity 2 give (110.00 + 5.50) x 2 = 231.00.
            u.cost += (withFreight + withFreight.percent(loss)).times(q);
            u.qtde += q;
            // The tax is taken on TOTAL_VISTA without multiplying by the quantity: 1000.00 at 12 %
            // adds 120.00. A product missing from the catalogue adds none.
            if (product != catalogue.constEnd() && product->icmsD > 0)
                u.tax += moneyOf(i, "TOTAL_VISTA").percent(product->icmsD);
        }
        if (progress)
            progress(++done, int(serviceOrders.size()));
    }
    // Rows from an earlier run have to go first: the materials are read back by USUARIO alone, so
    // leftovers would be counted in this order.
    clearWorkScratch(tr, r.user);
    kit::db::Query put(tr,
                       QStringLiteral("insert into X_MOVENTREGA2 (COD1, USUARIO, COD_PRODUTO, DESCRICAO, TIPO_ITEM, "
                                      "N_VENDAS, DATA, QTDE, PR_CUSTO, TOTAL_ICMS) values "
                                      "(gen_id(GEN_X_MOVENTREGA1_ID, 1), :u, :cod, :descr, :tipo, :n, :data, "
                                      ":qtde, :custo, :icms)"));
    // The m² used are summed as the items carry them, to the thousandth:
    // the scratch row keeps the product's quantity to two decimals, and
    // summed from there two stones of 1,125 m² used whole were 2,26 against
    // the 2,25 sold ("Diferença:" -0,01 where nothing differs).
    qint64 usedThousandths = 0;
    for (const auto& [code, u] : used) {
        // Only raw material enters the m²; 2.25 becomes 2250, and whole thousandths add up without
        // drift.
        if (u.kind == QLatin1String("1"))
            usedThousandths += std::llround(u.qtde * 1000.0);
        // PR_CUSTO receives the cost of the whole quantity here, unlike the item column of the
        // same name, which is a unit cost.
        put.bind(QStringLiteral("u"), r.user)
            .bind(QStringLiteral("cod"), code)
            .bind(QStringLiteral("descr"), u.last.value(QStringLiteral("DESCRICAO")))
            .bind(QStringLiteral("tipo"), u.last.value(QStringLiteral("TIPO_ITEM")))
            .bind(QStringLiteral("n"), r.order)
            .bind(QStringLiteral("data"), u.last.value(QStringLiteral("DATA")))
            .bind(QStringLiteral("qtde"), u.qtde)
            .bind(QStringLiteral("custo"), u.cost)
            .bind(QStringLiteral("icms"), u.tax);
        put.exec();
    }
    w.m2Used = double(usedThousandths) / 1000.0;

    // The sections, and what each adds to the statement.
    w.withdrawals = rowsOf(tr,
                           QStringLiteral("select s.DATA_SAIDA, s.N_SAIDA, s.COD_PRO, s.PRODUTO, s.QTDE, "
                                          "coalesce((select p.VALOR from AMX_PRODUTO p where p.CODIGO = s.COD_PRO), 0) "
                                          "as VALOR from AMX_SAIDA1 s where s.N_PEDIDO = :n "
                                          "order by s.DATA_SAIDA, s.N_SAIDA"),
                           r.order);
    // The price is the one AMX_PRODUTO holds now, or 0 when the product is gone or has no price,
    // in which case the line adds nothing.
    for (QVariantMap& row : w.withdrawals) {
        const Money v = moneyOf(row, "VALOR").times(row.value(QStringLiteral("QTDE")).toDouble());
        row.insert(QStringLiteral("VALOR_TOTAL"), QVariant(v));
        w.withdrawalsTotal += v;
    }
    // Read back only after the inserts, so the printed lines and their totals come from the same
    // stored figures.
    w.materials = kit::report::queryRows(
        tr, QStringLiteral("select * from X_MOVENTREGA2 where USUARIO = :u order by TIPO_ITEM, COD_PRODUTO"),
        {{QStringLiteral("u"), r.user}});
    for (QVariantMap& row : w.materials) {
        // No multiplication by QTDE: both columns already cover the whole quantity.
        const Money total = moneyOf(row, "PR_CUSTO") + moneyOf(row, "TOTAL_ICMS");
        row.insert(QStringLiteral("TOTAL"), QVariant(total));
        w.materialsTotal += total;
        // This subtotal is a part of `materialsTotal`, not an addition to it.
        if (row.value(QStringLiteral("TIPO_ITEM")).toString() == QLatin1String("1"))
            w.materialTotal += total;
    }
    w.receivables = rowsOf(tr,
                           QStringLiteral("select DTVEN, C_CLIENTE, CLIENTE, VALOR_PA, VALOR_PG, DTPGTO from CONTASR "
                                          "where C_VENDA = :n order by DTVEN, CODIGO"),
                           r.order);
    for (QVariantMap& row : w.receivables) {
        const Money open = moneyOf(row, "VALOR_PA") - moneyOf(row, "VALOR_PG");
        row.insert(QStringLiteral("A_RECEBER"), QVariant(open));
        w.toReceive += open;
    }
    // Kept apart from `toPay`: with DEBIT 500.00 and CREDI 200.00, 300.00 is still to pay but the
    // full 500.00 counts as an expense of the order.
    Money payablesDue;
    w.payables =
        rowsOf(tr,
               QStringLiteral("select PRED, CODFOR, NOMFOR, DEBIT, CREDI, DTPAG from CONTASP where PEDIDO = :n "
                              "order by PRED, CODIGO"),
               r.order);
    for (QVariantMap& row : w.payables) {
        const Money open = moneyOf(row, "DEBIT") - moneyOf(row, "CREDI");
        row.insert(QStringLiteral("A_PAGAR"), QVariant(open));
        w.toPay += open;
        payablesDue += moneyOf(row, "DEBIT");
    }
    // Both tables are read with the same columns, so only the table name is put into the text; the
    // order number stays a bound parameter.
    const QString paidOut = QStringLiteral(
        "select DATA, NOMCLI, VENDEDOR, COMISSAO_ARQ from %1 where C_VENDA = :n and "
        "COMISSAO_ARQ > 0 order by DATA, CODIGO");
    w.commissions = rowsOf(tr, paidOut.arg(QStringLiteral("COMISSOES")), r.order);
    w.rt = rowsOf(tr, paidOut.arg(QStringLiteral("COMIARQ")), r.order);
    for (const QVariantMap& row : w.commissions)
        w.commissionsTotal += moneyOf(row, "COMISSAO_ARQ");
    for (const QVariantMap& row : w.rt)
        w.rtTotal += moneyOf(row, "COMISSAO_ARQ");

    w.m2Sold = kit::db::scalar(tr,
                               QStringLiteral("select coalesce(sum(QTDE_M2), 0) from MOVIMENTO1 where N_VENDAS = :n "
                                              "and %1")
                                   .arg(::sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"))),
                               {{QStringLiteral("n"), r.order}})
                   .toDouble();
    const double indice =
        kit::db::scalar(tr, QStringLiteral("select first 1 INDICE_COLOCACAO from PARAM order by CODIGO")).toDouble();
    // A rate per m² sold: an index of 10 on 3.5 m² gives 35.00.
    w.adminCost = Money::fromDouble(indice).times(w.m2Sold);
    w.expenses = w.withdrawalsTotal + w.materialsTotal + payablesDue;
    // The receivables and what is still to pay stay out of the result; the sale counts in full
    // whether or not it has been received.
    w.result = w.sale - (w.adminCost + w.expenses + w.commissionsTotal + w.rtTotal);
    return w;
}

}  // namespace reports::sales
