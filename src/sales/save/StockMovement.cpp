#include "sales/save/StockMovement.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/text/Format.h"
#include "sales/load/SoldKind.h"

#include <QVariant>
#include <algorithm>
#include <optional>

namespace sales {

double stockQuantity(const QString& kind, double loss, double area, double qty, bool withLoss)
{
    const QString k = kind.trimmed();
    if (k == QLatin1String("1"))
        return kit::text::roundHalfUp(withLoss ? area + area * loss / 100.0 : area, 4);
    if (k == QLatin1String("2"))
        return kit::text::roundHalfUp(qty, 4);
    return 0;
}

void StockLines::add(int product, double quantity)
{
    if (quantity != 0)
        moved_[product] += quantity;
}

void moveStock(kit::db::Transaction& tr, const StockLines& lines, StockDirection dir)
{
    if (lines.isEmpty())
        return;
    kit::db::Query move(tr,
                        QStringLiteral("update PRODUTOS set SALDO_M2 = coalesce(SALDO_M2, 0) + :q where CODIGO = :c"));
    // Every order's save, cancel and authorisation moves stock: kept prepared.
    move.setReuse(kit::db::Reuse::Keep);
    const double sign = dir == StockDirection::Lower ? -1.0 : 1.0;
    for (const auto& [code, q] : lines.byProduct()) {
        move.bind(QStringLiteral("q"), sign * kit::text::roundHalfUp(q, 4)).bind(QStringLiteral("c"), code);
        move.exec();
    }
}

namespace {

// An item sold while its product was out of use ("5"). The earlier program's
// save and authorisation took no stock for one (they read "5" as a kind that
// keeps none): one stored then without what it took (QTDE_BAIXA null) took
// nothing, and one keeping 0 may say only that, not where the stock left.
bool soldOutOfUse(const QString& soldKind)
{
    return soldKind.trimmed() == QLatin1String("5");
}

}  // namespace

QString stockKind(const QString& productKind, const QString& soldKind)
{
    // An item picked while its product was out of use ("5") was sold as a
    // stone, by its area, whatever the product's kind was at its save or is
    // now: the save and every reading of what it took agree whenever they
    // run. A product out of use since moves stock as what its item was sold
    // as.
    if (soldOutOfUse(soldKind))
        return sales::soldKind(soldKind);
    const QString now = productKind.trimmed();
    return sales::soldKind(now == QLatin1String("5") ? soldKind : now);
}

bool itemTookStock(const QString& soldKind, bool keptStored)
{
    return keptStored || !soldOutOfUse(soldKind);
}

namespace {

// What an item stored before it kept what it took (QTDE_BAIXA null) took,
// by the rule as it stands now; nothing for one sold out of use.
double unkeptQuantity(const QString& productKind, const QString& soldKind, double loss, double area, double qty,
                      bool withLoss)
{
    if (!itemTookStock(soldKind, false))
        return 0;
    return stockQuantity(stockKind(productKind, soldKind), loss, area, qty, withLoss);
}

// What the authorised service orders of sale `order` hold of a product (by
// what their items keep), and what they carry of it and held nothing for.
struct ServiceOrderHolds {
    std::map<int, double> held, heldNothingFor;
};
ServiceOrderHolds serviceOrderHolds(kit::db::Transaction& tr, int order, bool withLoss);

}  // namespace

namespace {

// What each item of order `codigo` stored before it kept what it took
// (QTDE_BAIXA null) gives back of its product, by item key: its save took
// the stone by the switch as it stands now, unless the order's authorised
// O.S.s tell otherwise by what they keep. With the stock leaving at the
// order's save, what they hold is theirs to give back; with it leaving at
// the authorisation, what they carry and held nothing for (authorised while
// the order's save held it) is the order's. Spread over the items in their
// order, as the cancel gives them back.
struct UnkeptGiveBack {
    int product;
    double quantity;
};
std::map<int, UnkeptGiveBack> unkeptGiveBack(kit::db::Transaction& tr, int codigo, const StockSwitches& now)
{
    struct Unkept {
        int key;
        int product;
        double byRule;
    };
    QList<Unkept> unkept;
    kit::db::Query q(tr, QStringLiteral("select m.I_VENDAS, p.CODIGO, p.LINHA, p.PERDA, m.QTDE_M2, m.QTDE, "
                                        "m.TIPO_ITEM from MOVIMENTO1 m "
                                        "join PRODUTOS p on cast(p.CODIGO as varchar(12)) = trim(m.COD_PRODUTO) "
                                        "where m.N_VENDAS = :codigo and m.QTDE_BAIXA is null order by m.I_VENDAS"));
    q.bind(QStringLiteral("codigo"), codigo);
    for (q.open(); !q.eof(); q.next())
        unkept << Unkept{
            q.field(QStringLiteral("I_VENDAS")).asInt(), q.field(QStringLiteral("CODIGO")).asInt(),
            unkeptQuantity(q.field(QStringLiteral("LINHA")).asString(), q.field(QStringLiteral("TIPO_ITEM")).asString(),
                           q.field(QStringLiteral("PERDA")).asDouble(), q.field(QStringLiteral("QTDE_M2")).asDouble(),
                           q.field(QStringLiteral("QTDE")).asDouble(), now.withLoss)};
    q.close();
    std::map<int, UnkeptGiveBack> out;
    if (unkept.isEmpty())
        return out;
    ServiceOrderHolds os = serviceOrderHolds(tr, codigo, now.withLoss);
    std::map<int, double>& tells = now.atAuthorisation ? os.heldNothingFor : os.held;
    for (const Unkept& u : unkept) {
        double& left = tells[u.product];
        const double theirs = std::min(u.byRule, left);
        left -= theirs;
        out[u.key] = {u.product, now.atAuthorisation ? theirs : kit::text::roundHalfUp(u.byRule - theirs, 4)};
    }
    return out;
}

}  // namespace

void giveBackDocumentStock(kit::db::Transaction& tr, int codigo, const StockSwitches& now)
{
    StockLines lines;
    kit::db::Query q(tr, QStringLiteral("select p.CODIGO, m.QTDE_BAIXA from MOVIMENTO1 m "
                                        "join PRODUTOS p on cast(p.CODIGO as varchar(12)) = trim(m.COD_PRODUTO) "
                                        "where m.N_VENDAS = :codigo and m.QTDE_BAIXA is not null"));
    q.bind(QStringLiteral("codigo"), codigo);
    for (q.open(); !q.eof(); q.next())
        lines.add(q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("QTDE_BAIXA")).asDouble());
    q.close();
    for (const auto& [key, back] : unkeptGiveBack(tr, codigo, now))
        lines.add(back.product, back.quantity);
    moveStock(tr, lines, StockDirection::GiveBack);
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set QTDE_BAIXA = 0 where N_VENDAS = :codigo"),
                     {{QStringLiteral("codigo"), codigo}});
}

namespace {

struct StockProduct {
    bool found = false;
    int code = 0;
    QString kind;
    double loss = 0;
};

StockProduct stockProduct(kit::db::Transaction& tr, const QString& productCode)
{
    StockProduct f;
    bool numeric = false;
    f.code = productCode.trimmed().toInt(&numeric);
    if (!numeric)
        return f;
    kit::db::Query q(tr, QStringLiteral("select LINHA, PERDA from PRODUTOS where CODIGO = :c"));
    q.bind(QStringLiteral("c"), f.code);
    q.open();
    if (q.eof())
        return f;
    f.found = true;
    f.kind = q.field(QStringLiteral("LINHA")).asString().trimmed();
    f.loss = q.field(QStringLiteral("PERDA")).asDouble();
    return f;
}

// Whether an order's save took its stock, as the items `q` reads keep it
// (LINHA of the product, QTDE_M2, QTDE, TIPO_ITEM, QTDE_BAIXA); none when
// nothing kept tells (items saved before that was kept, or none of them
// taking stock).
std::optional<bool> orderItemsTellTook(kit::db::Query& q)
{
    bool heldNothingOfStock = false;
    for (q.open(); !q.eof(); q.next()) {
        if (q.field(QStringLiteral("QTDE_BAIXA")).isNull())
            continue;
        if (q.field(QStringLiteral("QTDE_BAIXA")).asDouble() != 0)
            return true;
        // An item whose product takes stock, by the kind the save takes it
        // by, that kept nothing: the stock left at the O.S. authorisation.
        // One standing for a product without stock (a service it was
        // exchanged to) kept nothing because it takes none, and tells nothing;
        // nor does one sold out of use, which the earlier program's save
        // kept 0 for whatever the switch.
        if (soldOutOfUse(q.field(QStringLiteral("TIPO_ITEM")).asString()))
            continue;
        if (stockQuantity(
                stockKind(q.field(QStringLiteral("LINHA")).asString(), q.field(QStringLiteral("TIPO_ITEM")).asString()),
                0, q.field(QStringLiteral("QTDE_M2")).asDouble(), q.field(QStringLiteral("QTDE")).asDouble(),
                false) != 0)
            heldNothingOfStock = true;
    }
    if (heldNothingOfStock)
        return false;
    return std::nullopt;
}

const QString kOrderItemsKept = QStringLiteral(
    "select p.LINHA, m.QTDE_M2, m.QTDE, m.TIPO_ITEM, m.QTDE_BAIXA from MOVIMENTO1 m "
    "join PRODUTOS p on cast(p.CODIGO as varchar(12)) = trim(m.COD_PRODUTO) ");

// Whether the save of the order that item `item` belongs to took its stock,
// as its items keep it (the rule serviceOrderTookStock reads an O.S. by).
bool orderTookStock(kit::db::Transaction& tr, int item, const StockSwitches& now)
{
    kit::db::Query q(tr, kOrderItemsKept + QStringLiteral("where m.N_VENDAS = (select N_VENDAS from MOVIMENTO1 "
                                                          "where I_VENDAS = :i)"));
    q.bind(QStringLiteral("i"), item);
    return orderItemsTellTook(q).value_or(!now.atAuthorisation);
}

}  // namespace

void exchangeItemStock(kit::db::Transaction& tr, int item, const QString& newCode, const StockSwitches& now)
{
    kit::db::Query q(tr, QStringLiteral("select N_VENDAS, COD_PRODUTO, QTDE_M2, QTDE, TIPO_ITEM, QTDE_BAIXA "
                                        "from MOVIMENTO1 where I_VENDAS = :i"));
    q.bind(QStringLiteral("i"), item);
    q.open();
    if (q.eof())
        return;
    const QString oldCode = q.field(QStringLiteral("COD_PRODUTO")).asString();
    const double area = q.field(QStringLiteral("QTDE_M2")).asDouble();
    const double qty = q.field(QStringLiteral("QTDE")).asDouble();
    const QString soldKind = q.field(QStringLiteral("TIPO_ITEM")).asString();
    const QVariant held = q.field(QStringLiteral("QTDE_BAIXA")).value();
    const int order = q.field(QStringLiteral("N_VENDAS")).asInt();
    q.close();
    // The new product takes only where the order's save took: with the
    // switch turned either way since, the stock stays with whoever holds it.
    // An item of stone stored before it kept what it took gives back what
    // the cancel would give back for it (what the order's O.S.s keep
    // tells), and the new product takes where it gives back.
    bool orderTook = false;
    StockLines back, lower;
    const StockProduct old = stockProduct(tr, oldCode);
    if (!held.isNull()) {
        orderTook = orderTookStock(tr, item, now);
        if (old.found)
            back.add(old.code, held.toDouble());
    } else if (old.found && unkeptQuantity(old.kind, soldKind, old.loss, area, qty, now.withLoss) != 0) {
        const auto unkept = unkeptGiveBack(tr, order, now);
        const auto own = unkept.find(item);
        const double given = own == unkept.end() ? 0 : own->second.quantity;
        orderTook = given > 0;
        back.add(old.code, given);
    } else {
        orderTook = orderTookStock(tr, item, now);
    }
    double taken = 0;
    if (const StockProduct target = stockProduct(tr, newCode); target.found && orderTook) {
        taken = stockQuantity(stockKind(target.kind, soldKind), target.loss, area, qty, now.withLoss);
        lower.add(target.code, taken);
    }
    moveStock(tr, back, StockDirection::GiveBack);
    moveStock(tr, lower, StockDirection::Lower);
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set QTDE_BAIXA = :q where I_VENDAS = :i"),
                     {{QStringLiteral("q"), taken}, {QStringLiteral("i"), item}});
}

QString productCodeOf(const QString& codProduto, int maxLength)
{
    const QString code = codProduto.trimmed();
    if (code.startsWith(kAddedItemPrefix))
        return code.mid(kAddedItemPrefix.size(), maxLength);
    return code;
}

namespace {

// The stored items of a service order with the measures the O.S. editor
// loads (the delivered ones for a delivery order) and what each holds.
struct ServiceOrderItem {
    int key = 0;
    QString code;  // the product code it stands for
    StockProduct product;
    double area = 0, qty = 0;
    QVariant held;
    bool delivery = false;  // a line of a delivery order (kDeliveryOrder)
    QVariant origin;        // its O.S. item, for a delivery order's line (ITEM_OS)
    QString soldKind;       // the kind it was sold as (TIPO_ITEM)
};

// A delivery order is one made from an O.S. in its editor (TIPO "2"). A
// romaneio of the shop's model A is one too by its TIPO once the delivery
// date is given, but the order's save made it (CT_ENTREGA "0", which a
// delivery order never carries): it is the O.S. itself, carrying and holding
// its own stone, whatever TIPO its delivery date left.
const QString kDeliveryOrder = QStringLiteral("(h.TIPO = '2' and h.CT_ENTREGA is distinct from '0')");

QList<ServiceOrderItem> serviceOrderItems(kit::db::Transaction& tr, int serviceOrder)
{
    kit::db::Query items(tr, QStringLiteral("select i.I_VENDAS, i.COD_PRODUTO, i.QTDE_BAIXA, i.ITEM_OS, "
                                            "case when %1 then 1 else 0 end as DELIVERY, i.TIPO_ITEM, "
                                            "case when %1 then i.QTDE_E else i.QTDE end as QTDE, "
                                            "case when %1 then i.QTDE_M2_E else i.QTDE_M2 end as QTDE_M2 "
                                            "from MOVENTREGA h join MOVENTREGA1 i on i.N_VENDAS = h.CODIGO "
                                            "where h.CODIGO = :os order by i.I_VENDAS")
                                 .arg(kDeliveryOrder));
    items.bind(QStringLiteral("os"), serviceOrder);
    QList<ServiceOrderItem> out;
    for (items.open(); !items.eof(); items.next()) {
        ServiceOrderItem i;
        i.key = items.field(QStringLiteral("I_VENDAS")).asInt();
        i.area = items.field(QStringLiteral("QTDE_M2")).asDouble();
        i.qty = items.field(QStringLiteral("QTDE")).asDouble();
        i.held = items.field(QStringLiteral("QTDE_BAIXA")).value();
        i.delivery = items.field(QStringLiteral("DELIVERY")).asInt() == 1;
        i.origin = items.field(QStringLiteral("ITEM_OS")).value();
        i.code = productCodeOf(items.field(QStringLiteral("COD_PRODUTO")).asString());
        i.soldKind = items.field(QStringLiteral("TIPO_ITEM")).asString();
        out << i;
    }
    items.close();
    for (ServiceOrderItem& i : out)
        i.product = stockProduct(tr, i.code);
    return out;
}

// The kind an O.S. item moves stock by: its product's, or, for one put out
// of use since, the kind it was sold as, as the order's save lowers it.
QString stockKindOf(const ServiceOrderItem& i)
{
    return stockKind(i.product.kind, i.soldKind);
}

// The stock one O.S. item takes by the rule as it stands now.
double serviceOrderQuantity(const ServiceOrderItem& i, const StockSwitches& now)
{
    if (!i.product.found || !now.atAuthorisation)
        return 0;
    return stockQuantity(stockKindOf(i), i.product.loss, i.area, i.qty, now.withLoss);
}

// What an O.S. item authorised before it kept what it took (QTDE_BAIXA null)
// took: by the rule as it stands now, nothing for one sold out of use.
double unkeptServiceOrderQuantity(const ServiceOrderItem& i, const StockSwitches& now)
{
    return soldOutOfUse(i.soldKind) ? 0 : serviceOrderQuantity(i, now);
}

}  // namespace

bool serviceOrderTookStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now)
{
    // An item sold out of use that kept nothing says the authorisation moved
    // no stock only where its order's items hold that product (the order's
    // save took it); else it may be the earlier program's, which took none
    // for it at either step.
    kit::db::Query orderHolds(tr, QStringLiteral("select count(*) from MOVIMENTO1 m where m.N_VENDAS = (select "
                                                 "N_VENDA from MOVENTREGA where CODIGO = :os) and "
                                                 "trim(m.COD_PRODUTO) = :p and m.QTDE_BAIXA > 0"));
    bool heldNothingOfStock = false;
    for (const ServiceOrderItem& i : serviceOrderItems(tr, serviceOrder)) {
        if (i.held.isNull())
            continue;
        if (i.held.toDouble() != 0)
            return true;
        // A stone or resale item that kept nothing: the authorisation moved
        // no stock.
        if (!i.product.found || stockQuantity(stockKindOf(i), i.product.loss, i.area, i.qty, false) == 0)
            continue;
        if (soldOutOfUse(i.soldKind)) {
            orderHolds.bind(QStringLiteral("os"), serviceOrder).bind(QStringLiteral("p"), i.code);
            orderHolds.open();
            const bool held = orderHolds.field(0).asInt() > 0;
            orderHolds.close();
            if (!held)
                continue;
        }
        heldNothingOfStock = true;
    }
    return heldNothingOfStock ? false : now.atAuthorisation;
}

std::map<int, double> serviceOrdersHolding(kit::db::Transaction& tr, int order)
{
    std::map<int, double> held;
    kit::db::Query q(tr, QStringLiteral("select i.COD_PRODUTO, i.QTDE_BAIXA from MOVENTREGA h "
                                        "join MOVENTREGA1 i on i.N_VENDAS = h.CODIGO "
                                        "where h.N_VENDA = :venda and h.AUTORIZA = '1' and i.QTDE_BAIXA > 0"));
    q.bind(QStringLiteral("venda"), order);
    for (q.open(); !q.eof(); q.next()) {
        bool numeric = false;
        const int product = productCodeOf(q.field(QStringLiteral("COD_PRODUTO")).asString()).toInt(&numeric);
        if (numeric)
            held[product] += q.field(QStringLiteral("QTDE_BAIXA")).asDouble();
    }
    return held;
}

void takeAuthorisedServiceOrders(kit::db::Transaction& tr, int order)
{
    kit::db::takeRows(tr,
                      QStringLiteral("update MOVENTREGA set AUTORIZA = AUTORIZA where N_VENDA = :venda "
                                     "and AUTORIZA = '1'"),
                      {{QStringLiteral("venda"), order}}, kit::db::Reuse::Keep);
}

void handOverServiceOrderHold(kit::db::Transaction& tr, int order, std::map<int, double> taken)
{
    struct Held {
        int key;
        int product;
        double held;
    };
    QList<Held> rows;
    {
        kit::db::Query q(tr, QStringLiteral("select i.I_VENDAS, i.COD_PRODUTO, i.QTDE_BAIXA from MOVENTREGA h "
                                            "join MOVENTREGA1 i on i.N_VENDAS = h.CODIGO "
                                            "where h.N_VENDA = :venda and h.AUTORIZA = '1' and i.QTDE_BAIXA > 0 "
                                            "order by h.CODIGO, i.I_VENDAS"));
        q.bind(QStringLiteral("venda"), order);
        for (q.open(); !q.eof(); q.next()) {
            bool numeric = false;
            const int product = productCodeOf(q.field(QStringLiteral("COD_PRODUTO")).asString()).toInt(&numeric);
            if (numeric)
                rows << Held{q.field(QStringLiteral("I_VENDAS")).asInt(), product,
                             q.field(QStringLiteral("QTDE_BAIXA")).asDouble()};
        }
    }
    kit::db::Query keep(tr, QStringLiteral("update MOVENTREGA1 set QTDE_BAIXA = :q where I_VENDAS = :i"));
    for (const Held& r : rows) {
        const auto left = taken.find(r.product);
        if (left == taken.end() || left->second <= 0)
            continue;
        const double given = std::min(left->second, r.held);
        left->second -= given;
        keep.bind(QStringLiteral("q"), kit::text::roundHalfUp(r.held - given, 4)).bind(QStringLiteral("i"), r.key);
        keep.exec();
    }
}

namespace {

// The items of the authorised service orders of sale `order` that carry
// stone or resale products and held nothing for them (authorised while the
// order's save held it), with what they carry by the rule now (the loss
// with `withLoss`); a delivery order's line only while its O.S. item is not
// authorised (the O.S. holds it once it is), as its authorisation takes it.
struct CarriedUnheld {
    int key;
    int product;
    double quantity;
};
QList<CarriedUnheld> carriedAndHeldNothingFor(kit::db::Transaction& tr, int order, bool withLoss)
{
    QList<int> orders;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO from MOVENTREGA where N_VENDA = :venda and "
                                            "AUTORIZA = '1' order by CODIGO"));
        q.bind(QStringLiteral("venda"), order);
        for (q.open(); !q.eof(); q.next())
            orders << q.field(0).asInt();
    }
    kit::db::Query osAuthorised(tr, QStringLiteral("select count(*) from MOVENTREGA1 o join MOVENTREGA h "
                                                   "on h.CODIGO = o.N_VENDAS where o.I_VENDAS = :item "
                                                   "and h.AUTORIZA = '1'"));
    QList<CarriedUnheld> out;
    for (const int os : orders)
        for (const ServiceOrderItem& i : serviceOrderItems(tr, os)) {
            if (!i.product.found || i.held.isNull() || i.held.toDouble() != 0)
                continue;
            if (i.delivery) {
                if (i.origin.isNull())
                    continue;
                osAuthorised.bind(QStringLiteral("item"), i.origin.toInt());
                osAuthorised.open();
                const bool osHolds = osAuthorised.field(0).asInt() > 0;
                osAuthorised.close();
                if (osHolds)
                    continue;
            }
            if (const double q = stockQuantity(stockKindOf(i), i.product.loss, i.area, i.qty, withLoss); q > 0)
                out << CarriedUnheld{i.key, i.product.code, q};
        }
    return out;
}

ServiceOrderHolds serviceOrderHolds(kit::db::Transaction& tr, int order, bool withLoss)
{
    ServiceOrderHolds h;
    h.held = serviceOrdersHolding(tr, order);
    for (const CarriedUnheld& c : carriedAndHeldNothingFor(tr, order, withLoss))
        h.heldNothingFor[c.product] += c.quantity;
    return h;
}

}  // namespace

StockLines serviceOrdersTakeWhatTheyCarry(kit::db::Transaction& tr, int order, bool withLoss)
{
    StockLines lines;
    kit::db::Query keep(tr, QStringLiteral("update MOVENTREGA1 set QTDE_BAIXA = :q where I_VENDAS = :i"));
    for (const CarriedUnheld& c : carriedAndHeldNothingFor(tr, order, withLoss)) {
        lines.add(c.product, c.quantity);
        keep.bind(QStringLiteral("q"), c.quantity).bind(QStringLiteral("i"), c.key);
        keep.exec();
    }
    return lines;
}

bool authorisationTakesStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now)
{
    // Only the items of an order still standing tell: a cancel or a return
    // to budget gave theirs back and left 0.
    kit::db::Query q(tr, kOrderItemsKept + QStringLiteral("where m.TIPO = '2' and m.N_VENDAS = (select N_VENDA "
                                                          "from MOVENTREGA where CODIGO = :os)"));
    q.bind(QStringLiteral("os"), serviceOrder);
    const std::optional<bool> orderTook = orderItemsTellTook(q);
    return orderTook ? !*orderTook : now.atAuthorisation;
}

void lowerServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now)
{
    StockLines lines;
    kit::db::Query keep(tr, QStringLiteral("update MOVENTREGA1 set QTDE_BAIXA = :q where I_VENDAS = :i"));
    // A delivery order's line whose O.S. item stands authorised carries
    // stone that O.S. holds (or the order's save, with the switch off
    // then): it takes nothing. One made from an O.S. not yet authorised
    // takes what it carries, no one holding it yet.
    kit::db::Query osHolds(tr, QStringLiteral("select count(*) from MOVENTREGA1 o join MOVENTREGA h "
                                              "on h.CODIGO = o.N_VENDAS where o.I_VENDAS = :item "
                                              "and h.AUTORIZA = '1'"));
    // An O.S. item authorised after delivery orders took part of its stone
    // takes only the rest, and holds the whole from there on: the delivery
    // lines hand theirs over, so each m² is given back once.
    kit::db::Query deliveredHeld(tr, QStringLiteral("select coalesce(sum(l.QTDE_BAIXA), 0) from MOVENTREGA1 l "
                                                    "join MOVENTREGA d on d.CODIGO = l.N_VENDAS "
                                                    "where l.ITEM_OS = :item and d.TIPO = '2' and l.QTDE_BAIXA > 0"));
    kit::db::Query handOver(tr, QStringLiteral("update MOVENTREGA1 l set l.QTDE_BAIXA = 0 where l.ITEM_OS = :item "
                                               "and l.QTDE_BAIXA > 0 and exists (select 1 from MOVENTREGA d "
                                               "where d.CODIGO = l.N_VENDAS and d.TIPO = '2')"));
    for (const ServiceOrderItem& i : serviceOrderItems(tr, serviceOrder)) {
        double taken = 0, kept = 0;
        if (i.delivery) {
            bool ownHeld = true;
            if (!i.origin.isNull()) {
                osHolds.bind(QStringLiteral("item"), i.origin.toInt());
                osHolds.open();
                ownHeld = osHolds.field(0).asInt() > 0;
                osHolds.close();
            }
            taken = kept = ownHeld ? 0 : serviceOrderQuantity(i, now);
        } else {
            deliveredHeld.bind(QStringLiteral("item"), i.key);
            deliveredHeld.open();
            const double theirs = deliveredHeld.field(0).asDouble();
            deliveredHeld.close();
            kept = std::max(serviceOrderQuantity(i, now), theirs);
            taken = kit::text::roundHalfUp(kept - theirs, 4);
            if (theirs > 0) {
                handOver.bind(QStringLiteral("item"), i.key);
                handOver.exec();
            }
        }
        lines.add(i.product.code, taken);
        keep.bind(QStringLiteral("q"), kept).bind(QStringLiteral("i"), i.key);
        keep.exec();
    }
    moveStock(tr, lines, StockDirection::Lower);
}

void stepBackServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now)
{
    // An O.S. item gathered what its authorised delivery lines carry (they
    // keep 0 while it stands authorised): stepped back, it hands each of
    // them its part of what it keeps, by the pieces or m² they delivered,
    // and gives back only the rest. A line holding something, or stored
    // before that was kept, kept its own and takes nothing. The parts go by
    // the measure the delivery went by, the kind the item was sold as
    // (by pieces where it has no area), whatever the product became since.
    kit::db::Query lines(tr, QStringLiteral("select l.I_VENDAS, l.QTDE_E, l.QTDE_M2_E from MOVENTREGA1 l "
                                            "join MOVENTREGA d on d.CODIGO = l.N_VENDAS where l.ITEM_OS = :item "
                                            "and d.TIPO = '2' and d.AUTORIZA = '1' and l.QTDE_BAIXA = 0 "
                                            "order by l.I_VENDAS"));
    kit::db::Query keep(tr, QStringLiteral("update MOVENTREGA1 set QTDE_BAIXA = :q where I_VENDAS = :i"));
    for (const ServiceOrderItem& i : serviceOrderItems(tr, serviceOrder)) {
        if (i.delivery || !i.product.found)
            continue;
        // An item authorised before it kept what it took holds what its
        // give-back returns, by the rule as it stands.
        const double held = i.held.isNull() ? unkeptServiceOrderQuantity(i, now) : i.held.toDouble();
        if (held <= 0)
            continue;
        // The delivery measured the item as it was sold (a stone with an
        // area by its m², anything else by its pieces): the part delivered
        // is read the same way, whatever the product became since.
        const QString sold = i.soldKind.trimmed().isEmpty() ? stockKindOf(i) : soldKind(i.soldKind);
        const bool byPieces = sold != QLatin1String("1") || i.area <= 0;
        const double whole = byPieces ? i.qty : i.area;
        if (whole <= 0)
            continue;
        QList<std::pair<int, double>> parts;
        double left = held;
        lines.bind(QStringLiteral("item"), i.key);
        for (lines.open(); !lines.eof(); lines.next()) {
            const double delivered =
                lines.field(byPieces ? QStringLiteral("QTDE_E") : QStringLiteral("QTDE_M2_E")).asDouble();
            const double part = std::min(left, kit::text::roundHalfUp(held * delivered / whole, 4));
            if (part <= 0)
                continue;
            parts << std::pair{lines.field(QStringLiteral("I_VENDAS")).asInt(), part};
            left = kit::text::roundHalfUp(left - part, 4);
        }
        lines.close();
        if (parts.isEmpty())
            continue;
        for (const auto& [line, part] : parts)
            keep.bind(QStringLiteral("q"), part).bind(QStringLiteral("i"), line).exec();
        keep.bind(QStringLiteral("q"), left).bind(QStringLiteral("i"), i.key).exec();
    }
    giveBackServiceOrderStock(tr, serviceOrder, now);
}

void giveBackServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now)
{
    StockLines lines;
    for (const ServiceOrderItem& i : serviceOrderItems(tr, serviceOrder))
        if (i.product.found)
            lines.add(i.product.code, i.held.isNull() ? unkeptServiceOrderQuantity(i, now) : i.held.toDouble());
    moveStock(tr, lines, StockDirection::GiveBack);
    kit::db::execute(tr, QStringLiteral("update MOVENTREGA1 set QTDE_BAIXA = 0 where N_VENDAS = :os"),
                     {{QStringLiteral("os"), serviceOrder}});
}

}  // namespace sales
