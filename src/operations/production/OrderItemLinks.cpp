/*
 * Ties the items of a sold order to the items of its service or delivery orders, marks order items
 * as sent, and carries prices from the one to the other. The public actions start a transaction,
 * hold the order's row through holdOrder, and only then read what they compare or write. The two
 * automatic actions load both item lists into memory and hand forEachPair a body that tests each
 * pair and writes the matches. runPeriod repeats one of these two over the orders of a period,
 * each in its own transaction, and originValues holds the pricing arithmetic apart from the
 * database.
 */
#include "operations/production/OrderItemLinks.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "sales/load/SoldKind.h"

#include <QVector>
#include <optional>

namespace operations::production {

using kit::db::Query;
using kit::text::kCents;

// Each figure passes through a box of two decimals: the unit price, then
// the value worked from it. The kind is the one the item was sold as: a
// stone picked while out of use is priced by its area like any stone.
OriginValues originValues(const OrderItemFigures& from, const WorkItemFigures& to, bool indSer)
{
    // Both figures stay zero unless a branch below finds a positive total and a usable divisor;
    // restoreValues takes zero as nothing to write.
    OriginValues v;
    const bool valued = from.total.sign() > 0;
    if (sales::soldKind(from.kind) != QLatin1String("1")) {
        if (from.qtde > 0 && valued) {
            // The total comes from the rounded unit, so it can differ from the order's own: 100.00
            // over 3 pieces gives 33.33, and 3 pieces on the work order give 99.99, not 100.00.
            v.unit = from.total.dividedBy(from.qtde, kCents);
            v.total = v.unit.times(to.qtde, kCents);
        }
    } else if (!indSer || from.un.trimmed().compare(QLatin1String("ML"), Qt::CaseInsensitive) != 0) {
        // Area pricing covers every kind "1" item except one in ML while indSer is set. An order
        // item of 300.00 for 1.5 gives a unit of 200.00, so a work item of 0.5 is worth 100.00.
        if (from.qtdeM2 > 0 && valued) {
            v.unit = from.total.dividedBy(from.qtdeM2, kCents);
            v.total = v.unit.times(to.qtdeM2, kCents);
        }
    } else if (from.qtde > 0 && valued && from.comprimento != 0) {
        // A piece sold by the metre without a length has no unit price.
        v.unit = from.total.dividedBy(from.comprimento * from.qtde, kCents);
        // Length times quantity is the measure on both sides. An order item of 250.00 for 2 pieces
        // of 2.5 is 5 metres at 50.00; one such piece on the work order is worth 125.00.
        v.total = v.unit.times(to.comprimento * to.qtde, kCents);
    }
    return v;
}

namespace {

// An order item as the pair walk needs it: key is the I_VENDAS that links store, the three texts
// serve recodifyAll and the figures serve restoreValues.
struct OrderRow {
    int key = 0;
    QString descricao, descricao1, ambiente;
    OrderItemFigures figures;
};
// A work-order item. workOrder is what forEachPair watches to see where one work order ends and
// the next begins.
struct WorkRow {
    int key = 0;
    int workOrder = 0;
    QString descricao, descricao1, ambiente;
    QVariant codItem;
    WorkItemFigures figures;
};

QVector<OrderRow> orderItems(kit::db::Transaction& tr, int order)
{
    QVector<OrderRow> out;
    Query q(tr, QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :n order by I_VENDAS"));
    q.bind(QStringLiteral("n"), order);
    for (q.open(); !q.eof(); q.next()) {
        OrderRow r;
        r.key = q.field(QStringLiteral("I_VENDAS")).asInt();
        r.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
        r.descricao1 = q.field(QStringLiteral("DESCRICAO1")).asString();
        r.ambiente = q.field(QStringLiteral("AMBIENTE")).asString();
        // Filled by position, so the order must follow the fields of OrderItemFigures; two
        // quantities swapped here would still compile and give wrong prices.
        r.figures = {q.field(QStringLiteral("TIPO_ITEM")).asString(),   q.field(QStringLiteral("UN")).asString(),
                     q.field(QStringLiteral("QTDE")).asDouble(),        q.field(QStringLiteral("QTDE_M2")).asDouble(),
                     q.field(QStringLiteral("COMPRIMENTO")).asDouble(), q.field(QStringLiteral("TOTAL_VISTA")).money()};
        out.push_back(r);
    }
    return out;
}

// The items of the order's work orders of one type, work order by work order.
QVector<WorkRow> workItems(kit::db::Transaction& tr, int order, bool delivery)
{
    QVector<WorkRow> out;
    // Sorting by e.CODIGO first keeps the items of one work order together, which forEachPair
    // relies on to count work orders.
    Query q(tr, QStringLiteral("select i.* from MOVENTREGA e join MOVENTREGA1 i on i.N_VENDAS = e.CODIGO "
                               "where e.N_VENDA = :n and e.TIPO = :t order by e.CODIGO, i.N_VENDAS, i.COD_ITEM, "
                               "i.DESCRICAO, i.I_VENDAS"));
    q.bind(QStringLiteral("n"), order);
    q.bind(QStringLiteral("t"), delivery ? QStringLiteral("2") : QStringLiteral("1"));
    for (q.open(); !q.eof(); q.next()) {
        WorkRow r;
        r.key = q.field(QStringLiteral("I_VENDAS")).asInt();
        r.workOrder = q.field(QStringLiteral("N_VENDAS")).asInt();
        r.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
        r.descricao1 = q.field(QStringLiteral("DESCRICAO1")).asString();
        r.ambiente = q.field(QStringLiteral("AMBIENTE")).asString();
        // Kept as a QVariant so that an item without a link (null) stays distinct from one holding
        // 0.
        r.codItem = q.field(QStringLiteral("COD_ITEM")).value();
        r.figures = {q.field(QStringLiteral("QTDE")).asDouble(), q.field(QStringLiteral("QTDE_M2")).asDouble(),
                     q.field(QStringLiteral("COMPRIMENTO")).asDouble()};
        out.push_back(r);
    }
    return out;
}

// Every order item against every work-order item, work order by work order,
// the three bars following the walk.
template <typename Body>
void forEachPair(const QVector<OrderRow>& items, const QVector<WorkRow>& work, const LinkProgress& progress, Body body)
{
    // A bar the caller left unset is skipped.
    auto tell = [](const Progress& p, int done, int total) {
        if (p)
            p(done, total);
    };
    // Counts the changes of work order along the sorted list: items of orders 7, 7, 9 give 2. An
    // empty list gives 0.
    int workOrders = 0;
    for (int w = 0; w < work.size(); ++w)
        if (w == 0 || work[w].workOrder != work[w - 1].workOrder)
            ++workOrders;
    const int nItems = static_cast<int>(items.size()), nWork = static_cast<int>(work.size());
    tell(progress.orderItems, 0, nItems);
    for (int i = 0; i < nItems; ++i) {
        int order = 0;
        tell(progress.workOrders, 0, workOrders);
        for (int w = 0; w < nWork; ++w) {
            body(items[i], work[w]);
            tell(progress.workItems, w + 1, nWork);
            // The end of the list is tested first, so work[w + 1] is never read past the last
            // item. The last item of each work order moves the bar on.
            if (w + 1 == nWork || work[w + 1].workOrder != work[w].workOrder)
                tell(progress.workOrders, ++order, workOrders);
        }
        tell(progress.orderItems, i + 1, nItems);
    }
}

bool commitAction(kit::db::Transaction& tr)
{
    return kit::ui::commitOrTell(tr);
}

// The order `order` held for a mark, a link or the values restored (its row
// locked until `tr` ends): a budget, a cancelled order or one gone is told,
// and false. A save of the order or of one of its O.S.s under way at
// another seat (each takes the order first) finishes before, and what it
// stored is what is read next.
bool holdOrder(kit::db::Transaction& tr, int order)
{
    // Writing CODIGO over itself changes no data; it serves to lock the row and, by the count of
    // rows taken, to tell whether the order still exists with TIPO "2".
    if (kit::db::takeRows(tr, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :o and TIPO = '2'"),
                          {{QStringLiteral("o"), order}}) > 0)
        return true;
    kit::ui::prompts().information(kPedidoNaoEncontrado);
    return false;
}

// The order of order item `item`, or of the work order of work-order item
// `workItem`; nothing when the row is gone.
std::optional<int> orderOfItem(kit::db::Transaction& tr, int item)
{
    const QVariant o = kit::db::scalar(tr, QStringLiteral("select N_VENDAS from MOVIMENTO1 where I_VENDAS = :k"),
                                       {{QStringLiteral("k"), item}});
    return o.isNull() ? std::nullopt : std::optional<int>(o.toInt());
}
std::optional<int> orderOfWorkOrder(kit::db::Transaction& tr, int workOrder)
{
    const QVariant o = kit::db::scalar(tr, QStringLiteral("select N_VENDA from MOVENTREGA where CODIGO = :e"),
                                       {{QStringLiteral("e"), workOrder}});
    return o.isNull() ? std::nullopt : std::optional<int>(o.toInt());
}
std::optional<int> orderOfWorkItem(kit::db::Transaction& tr, int workItem)
{
    const QVariant o = kit::db::scalar(tr,
                                       QStringLiteral("select e.N_VENDA from MOVENTREGA1 i join MOVENTREGA e on "
                                                      "e.CODIGO = i.N_VENDAS where i.I_VENDAS = :w"),
                                       {{QStringLiteral("w"), workItem}});
    return o.isNull() ? std::nullopt : std::optional<int>(o.toInt());
}

}  // namespace

// Returns 0 alike when the order is refused, when nothing matches and when the commit fails; the
// user has been told in the refused case by holdOrder.
int OrderItemLinks::recodifyAll(int order, bool delivery)
{
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    if (!holdOrder(tr, order))
        return 0;
    // Read after the hold, so the lists include what a save that finished just before has stored.
    const QVector<OrderRow> items = orderItems(tr, order);
    const QVector<WorkRow> work = workItems(tr, order, delivery);
    // Delivery links go to COD_ENT and leave COD_ITEM as it was. restoreValues follows COD_ITEM
    // only, so a link made here for a delivery order does not feed it.
    Query link(tr, delivery ? QStringLiteral("update MOVENTREGA1 set COD_ENT = :k where I_VENDAS = :w")
                            : QStringLiteral("update MOVENTREGA1 set COD_ITEM = :k where I_VENDAS = :w"));
    Query mark(tr, QStringLiteral("update MOVIMENTO1 set COND_PGTO = '1', OS = 'G' where I_VENDAS = :k"));
    int links = 0;
    // Several order items may match one work-order item: the last one in the
    // list stays linked, as the updates follow one another.
    forEachPair(items, work, progress_, [&](const OrderRow& o, const WorkRow& w) {
        // The texts must be equal to the letter, case included. Rooms are cut to 30 characters on
        // both sides, so two that differ only from the 31st on still match.
        if (w.descricao != o.descricao || w.descricao1 != o.descricao1 || w.ambiente.left(30) != o.ambiente.left(30))
            return;
        link.bind(QStringLiteral("k"), o.key).bind(QStringLiteral("w"), w.key).exec();
        mark.bind(QStringLiteral("k"), o.key).exec();
        // Counts matching pairs, not work-order items: one item matched by two order items adds 2,
        // though only the later link remains. Both order items are marked.
        ++links;
    });
    return commitAction(tr) ? links : 0;
}

int OrderItemLinks::restoreValues(int order, bool delivery)
{
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    if (!holdOrder(tr, order))
        return 0;
    // Without a PARAM row the value is empty and indSer is false, so kind "1" items sold in ML are
    // priced by area.
    const bool indSer = kit::db::scalar(tr, QStringLiteral("select first 1 IND_SER from PARAM")).toString().trimmed() ==
                        QLatin1String("1");
    const QVector<OrderRow> items = orderItems(tr, order);
    const QVector<WorkRow> work = workItems(tr, order, delivery);
    Query writeUnit(tr, QStringLiteral("update MOVENTREGA1 set PRECO_UNIT = :p where I_VENDAS = :w"));
    Query writeTotal(tr, QStringLiteral("update MOVENTREGA1 set TOTAL_VISTA = :v where I_VENDAS = :w"));
    int changed = 0;
    forEachPair(items, work, progress_, [&](const OrderRow& o, const WorkRow& w) {
        // The null test comes first because toInt() turns null into 0, which would pass for a real
        // code.
        if (w.codItem.isNull() || w.codItem.toInt() != o.key)
            return;
        const OriginValues v = originValues(o.figures, w.figures, indSer);
        if (v.unit.isZero() && v.total.isZero())
            return;
        // Each figure is written only when it is not zero, so a stored one is never wiped. A work
        // item with quantity 0 gets the unit price back and keeps its stored total.
        if (!v.unit.isZero())
            writeUnit.bind(QStringLiteral("p"), v.unit).bind(QStringLiteral("w"), w.key).exec();
        if (!v.total.isZero())
            writeTotal.bind(QStringLiteral("v"), v.total).bind(QStringLiteral("w"), w.key).exec();
        ++changed;
    });
    return commitAction(tr) ? changed : 0;
}

int OrderItemLinks::markAll(int order)
{
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    if (!holdOrder(tr, order))
        return 0;
    // Items already marked are written and counted again, so the result is the order's number of
    // items. Unlike recodifyAll, COND_PGTO is left alone.
    const int n = kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set OS = 'G' where N_VENDAS = :n"),
                                   {{QStringLiteral("n"), order}});
    return commitAction(tr) ? n : 0;
}

int OrderItemLinks::markRoom(int order, const QString& room)
{
    if (room.isEmpty())
        return 0;
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    if (!holdOrder(tr, order))
        return 0;
    // The room is compared whole here, not by its first 30 characters as in recodifyAll.
    const int n =
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set OS = 'G' where N_VENDAS = :n and AMBIENTE = :a"),
                         {{QStringLiteral("n"), order}, {QStringLiteral("a"), room}});
    return commitAction(tr) ? n : 0;
}

void OrderItemLinks::toggleMark(int orderItem, std::optional<int> substituteInWorkOrder)
{
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    // The item leads to its order, which must be held before anything is written. The work order's
    // owner is checked under that hold, and a mismatch leaves the mark untouched too.
    if (const std::optional<int> order = orderOfItem(tr, orderItem)) {
        if (!holdOrder(tr, *order))
            return;
        // The work order shown is of another order (one loaded before).
        if (substituteInWorkOrder && orderOfWorkOrder(tr, *substituteInWorkOrder) != order) {
            kit::ui::prompts().information(kItemDeOutroPedido);
            return;
        }
    }
    // An order item another seat deleted meanwhile is refused, not marked.
    kit::ui::writeOrTell(tr, [&] {
        // The mark is flipped from its stored value, not from what the screen shows, and whatever
        // non-null value OS holds is cleared.
        kit::db::updateOne(tr,
                           QStringLiteral("update MOVIMENTO1 set OS = case when OS is null then 'G' else null end "
                                          "where I_VENDAS = :k"),
                           {{QStringLiteral("k"), orderItem}});
        // Runs whichever way the mark went, in the same transaction, so mark and links are stored
        // together. A null description or room on either side matches nothing, as SQL equality is
        // not true for null.
        if (substituteInWorkOrder)
            kit::db::execute(tr,
                             QStringLiteral("update MOVENTREGA1 w set COD_ITEM = :k where w.N_VENDAS = :e and exists "
                                            "(select 1 from MOVIMENTO1 m where m.I_VENDAS = :k and m.DESCRICAO = "
                                            "w.DESCRICAO and m.AMBIENTE = w.AMBIENTE)"),
                             {{QStringLiteral("k"), orderItem}, {QStringLiteral("e"), *substituteInWorkOrder}});
    });
}

void OrderItemLinks::linkByHand(int workItem, int orderItem)
{
    kit::db::Transaction tr(ctx_.database());
    tr.start();
    if (const std::optional<int> order = orderOfItem(tr, orderItem)) {
        if (!holdOrder(tr, *order))
            return;
        // Read once the order is held, then compared with it, so an item of another order's work
        // order is turned away before the update.
        const std::optional<int> ofWork = orderOfWorkItem(tr, workItem);
        if (ofWork && ofWork != order) {
            kit::ui::prompts().information(kItemDeOutroPedido);
            return;
        }
    }
    kit::ui::writeOrTell(tr, [&] {
        kit::db::updateOne(tr, QStringLiteral("update MOVENTREGA1 set COD_ITEM = :k where I_VENDAS = :w"),
                           {{QStringLiteral("k"), orderItem}, {QStringLiteral("w"), workItem}});
    });
}

// Each order is committed on its own: one that is refused or fails does not undo those before it,
// and the run goes on to the next.
int OrderItemLinks::runPeriod(QDate from, QDate to, bool delivery, bool restore)
{
    QList<int> orders;
    {
        // The codes are collected and this transaction ends with the block, before the first order
        // is held in a transaction of its own. An order cancelled in between is caught by
        // holdOrder.
        kit::db::Transaction tr(ctx_.database());
        Query q(tr, QStringLiteral("select CODIGO from MOVIMENTO where TIPO = '2' and DATA >= :de and DATA < :ate "
                                   "order by CODIGO"));
        q.bind(QStringLiteral("de"), from.startOfDay());
        // The upper bound is the start of the day after, excluded: for a period ending on 31
        // March, an order at 23:59 that day counts and one at 00:00 on 1 April does not.
        q.bind(QStringLiteral("ate"), to.addDays(1).startOfDay());
        for (q.open(); !q.eof(); q.next())
            orders << q.field(QStringLiteral("CODIGO")).asInt();
    }
    const int total = static_cast<int>(orders.size());
    if (progress_.orders)
        progress_.orders(0, total);
    for (int n = 0; n < total; ++n) {
        if (restore)
            restoreValues(orders[n], delivery);
        else
            recodifyAll(orders[n], delivery);
        if (progress_.orders)
            progress_.orders(n + 1, total);
    }
    // The number of orders found in the period, including those where nothing matched or changed;
    // the counts the actions return are not added up.
    return static_cast<int>(orders.size());
}

}  // namespace operations::production
