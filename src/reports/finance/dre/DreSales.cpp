/*
 * Works out the sales side of an income statement from the orders and items of a period. Both are
 * read into memory first; the discounts of the orders over the total of the items then give one
 * discount rate, which is spread over the items by kind. That rate needs both sums complete, so
 * the summing loops must stay ahead of the loop by kind. Cost of goods and item taxes join only
 * with the cmv option, while commissions and RT come from the orders alone.
 */
#include "reports/finance/dre/DreSales.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "sales/load/SoldKind.h"

#include <QHash>

namespace reports::dre {

namespace {

struct Order {
    Money valor, desconto, comissaoVen, comissaoArq;
    double valorPgto = 0;
};

// For 1 to 31 March, d2 is 1 April; the queries test DATA < :d2, so a sale late on the 31st still
// counts.
QVariantMap periodParams(const DreOptions& o)
{
    // Orders and items carry the time of day: the last day counts whole.
    return {{QStringLiteral("d1"), o.from}, {QStringLiteral("d2"), o.to.addDays(1)}};
}

}  // namespace

SalesFigures salesFigures(kit::db::Transaction& tr, const DreOptions& o, const SalesRules& rules)
{
    using kit::text::Money;
    SalesFigures f;
    // Rounding follows every addition, so a sum can depend on the sequence in which the values
    // arrive.
    auto add = [&](Money& to, Money v) { to = (to + v).rounded(rules.running); };

    QHash<int, Order> orders;
    // The hash finds an item's order by code but iterates in no fixed order; this list keeps the
    // sequence of the rows for the sums.
    QVector<int> orderCodes;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, VALOR, DESCONTO, VALOR_PGTO, COMISSAO_VEN, COMISSAO_ARQ "
                                            "from MOVIMENTO where TIPO = '2' and DATA >= :d1 and DATA < :d2"));
        q.bindAll(periodParams(o));
        for (q.open(); !q.eof(); q.next()) {
            Order ord;
            ord.valor = q.field(QStringLiteral("VALOR")).money();
            ord.desconto = q.field(QStringLiteral("DESCONTO")).money();
            ord.valorPgto = q.field(QStringLiteral("VALOR_PGTO")).asDouble();
            ord.comissaoVen = q.field(QStringLiteral("COMISSAO_VEN")).money();
            ord.comissaoArq = q.field(QStringLiteral("COMISSAO_ARQ")).money();
            const int code = q.field(QStringLiteral("CODIGO")).asInt();
            orders.insert(code, ord);
            orderCodes.append(code);
        }
    }

    struct Item {
        int order = 0;
        QString product;
        QString kind;
        Money total, cost;
        double qtde = 0, m2 = 0;
    };
    QVector<Item> items;
    {
        // Items are picked by their own date, not their order's, so an item can turn up whose
        // order is not in the hash.
        kit::db::Query q(tr, QStringLiteral("select N_VENDAS, COD_PRODUTO, TIPO_ITEM, TOTAL_VISTA, QTDE, QTDE_M2, "
                                            "PR_CUSTO from MOVIMENTO1 where TIPO = '2' and DATA >= :d1 and DATA < :d2 "
                                            "order by DATA, I_VENDAS"));
        q.bindAll(periodParams(o));
        for (q.open(); !q.eof(); q.next()) {
            Item i;
            i.order = q.field(QStringLiteral("N_VENDAS")).asInt();
            i.product = q.field(QStringLiteral("COD_PRODUTO")).asString().trimmed();
            // A stone sold while out of use is raw material with the others.
            i.kind = sales::soldKind(q.field(QStringLiteral("TIPO_ITEM")).asString());
            i.total = q.field(QStringLiteral("TOTAL_VISTA")).money();
            i.cost = q.field(QStringLiteral("PR_CUSTO")).money();
            i.qtde = q.field(QStringLiteral("QTDE")).asDouble();
            i.m2 = q.field(QStringLiteral("QTDE_M2")).asDouble();
            items.append(i);
        }
    }

    for (int code : orderCodes)
        add(f.sumDiscount, orders.value(code).desconto);
    // Every item counts in the total, whatever its kind.
    for (const Item& i : items)
        add(f.sumItems, i.total);
    if (f.sumItems != Money()) {
        // Items of 1000 with discounts of 50 give 100 - 950 / 1000 * 100 = 5 percent. The test
        // above keeps a period without item totals from dividing by zero.
        f.rate = 100.0 - (f.sumItems - f.sumDiscount) / f.sumItems * 100.0;
        if (rules.rateDecimals >= 0)
            f.rate = kit::text::roundHalfUp(f.rate, rules.rateDecimals);
    }

    const bool anyOption = o.cmv || o.commissions || o.rt || o.taxes;
    // With plainUnlessCmv, items count whenever cmv is off. Without it, ticking only commissions
    // makes this false, and the item loop below stops at once, adding no sales.
    const bool plain = !o.cmv && (rules.plainUnlessCmv || !anyOption);
    QHash<int, double> icms;
    if (o.cmv && o.taxes) {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, ICMS_D from PRODUTOS"));
        for (q.open(); !q.eof(); q.next())
            icms.insert(q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("ICMS_D")).asDouble());
    }

    for (const Item& i : items) {
        if (!plain && !o.cmv)
            break;
        // Kinds "1" to "4" become indexes 0 to 3; an empty or longer kind gives -1.
        const int k = i.kind.size() == 1 ? i.kind.at(0).unicode() - '1' : -1;
        if (o.cmv && o.taxes) {
            // The item's tax base is its share left after the order's paid
            // part; a missing order or product contributes no tax.
            const auto ord = orders.constFind(i.order);
            Money base;
            if (ord != orders.cend() && ord->valor > Money())
                base = (i.total - i.total.percent(ord->valorPgto)).rounded(rules.running);
            bool numeric = false;
            // The products are keyed by number, so "0012" finds product 12, and a code that is not
            // a number gets rate 0.
            const int product = i.product.toInt(&numeric);
            const double rate = numeric ? icms.value(product, 0.0) : 0.0;
            if (rate > 0)
                add(f.taxes, base.percent(rate, rules.running));
        }
        // The taxes above are already added here: an item of another kind can still be taxed, but
        // enters no sales and no cost.
        if (k < 0 || k > 3)
            continue;
        add(f.gross[k], i.total);
        if (f.rate > 0)
            add(f.discount[k], i.total.percent(f.rate, rules.running));
        // Taken anew from the running sums after each item: at a rate of 5, a first item of 200
        // leaves 200 - 10 = 190.
        f.net[k] = (f.gross[k] - f.discount[k]).rounded(rules.running);
        // The first kind is costed by its square metres, the others by quantity: a cost of 80 over
        // 2.5 m2 adds 200.
        if (o.cmv)
            add(f.cmv, i.cost.times(k == 0 ? i.m2 : i.qtde, rules.running));
    }

    for (int code : orderCodes) {
        const Order& ord = orders[code];
        if (o.commissions)
            add(f.commissions, ord.comissaoVen);
        if (o.rt)
            add(f.rt, ord.comissaoArq);
    }
    return f;
}

}  // namespace reports::dre
