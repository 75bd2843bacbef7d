/*
 * Carries sales order items through picking, production and release for delivery, keeping the
 * state in table columns. pickItem marks a MOVIMENTO1 row 'X', generateProductionOrder turns the
 * 'X' rows into one MOVIPRO row with its MOVIPRO1 items and marks them 'G', and undoPick and the
 * deletions reverse those steps. setForecast, sendToProduction and sendToDelivery then fill
 * DATA_PREVISAO, DATA_PRODUCAO and FINAL in that order, and the list statements at the end filter
 * on the last two. Functions taking a Database run their own transaction and commit as the last
 * step, so a refusal thrown on the way leaves before anything is committed.
 */
#include "operations/production/initial/ProductionOrders.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Cuts.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"

namespace operations::production {

using kit::db::Query;
using kit::db::Transaction;

namespace {

double field(const Query& q, const char* name)
{
    return q.field(QLatin1String(name)).asDouble();
}

// What the order item gives back when `q` of it (the production item
// `itemCode`) leaves the production items: the pick's columns, as undoing a
// pick gives them back. A further part picked since ("X") keeps its mark and
// its pick (QTDE_PR, QTDE_LAN, COMP_LAN, LARG_LAN: what the next generation
// takes); an item another production order still holds stays "G". The mark
// is assigned last, so every case reads the mark as it was.
void giveBack(Transaction& tr, int iVendas, int itemCode, double q, double c, double l)
{
    // For q = 2, c = 1.5 and l = 0.6, QTDE_E and QTDE_SAIDA fall by 2, QTDE_M2_E falls by 1.5 *
    // 0.6 * 2 = 1.8 and M2_SALDO rises by 2. The `:self` test leaves out the item being removed,
    // because its row still exists when this runs.
    kit::db::updateOne(
        tr,
        QStringLiteral("update MOVIMENTO1 set QTDE_PR = case when OS = 'X' then QTDE_PR else coalesce(QTDE_PR, 0) - "
                       ":q end, QTDE_E = coalesce(QTDE_E, 0) - :q, COMPRIMENTO_E = coalesce(COMPRIMENTO_E, 0) - :c, "
                       "LARGURA_E = coalesce(LARGURA_E, 0) - :l, QTDE_M2_E = coalesce(QTDE_M2_E, 0) - :m2, QTDE_LAN = "
                       "case when OS = 'X' then QTDE_LAN else 0 end, COMP_LAN = case when OS = 'X' then COMP_LAN "
                       "else 0 end, LARG_LAN = case when OS = 'X' then LARG_LAN else 0 end, QTDE_SAIDA = "
                       "coalesce(QTDE_SAIDA, 0) - :q, M2_SAIDA = case when coalesce(M2_SAIDA, 0) > 0 then M2_SAIDA - "
                       ":q else M2_SAIDA end, M2_SALDO = coalesce(M2_SALDO, 0) + :q, OS = case when OS = 'X' then OS "
                       "when exists (select 1 from MOVIPRO1 o where o.N_ITEM = :i and o.CODIGO <> :self) then OS "
                       "else null end where I_VENDAS = :i"),
        {{QStringLiteral("q"), q},
         {QStringLiteral("c"), c},
         {QStringLiteral("l"), l},
         {QStringLiteral("m2"), c * l * q},
         {QStringLiteral("i"), iVendas},
         {QStringLiteral("self"), itemCode}});
}

// The discount percentage of the sales order `order`.
double discountOf(Transaction& tr, int order)
{
    Query h(tr, QStringLiteral("select VALOR, DESCONTO from MOVIMENTO where CODIGO = :o"));
    h.bind(QStringLiteral("o"), order);
    h.open();
    // A sales order that is not there counts as having no discount.
    if (h.eof())
        return 0;
    return orderDiscountPercent(h.field(QStringLiteral("VALOR")).money(), h.field(QStringLiteral("DESCONTO")).money());
}

// Removes production item `itemCode` (read as it stands) from its order.
void removeItem(Transaction& tr, int itemCode)
{
    // The left join still returns the production item when its order item was deleted. M1 is then
    // null, which is how the two cases are told apart below. The join to MOVIPRO is an inner one,
    // so the production order must still exist when this is called.
    Query p(tr,
            QStringLiteral(
                "select p1.N_VENDA as PROD, p1.QTDE, p1.COMPRIMENTO, p1.LARGURA, p1.N_ITEM, "
                "m1.I_VENDAS as M1, m1.TOTAL_VISTA, p.N_VENDA as PEDIDO from MOVIPRO1 p1 join MOVIPRO p on p.CODIGO = "
                "p1.N_VENDA left join MOVIMENTO1 m1 on m1.I_VENDAS = p1.N_ITEM where p1.CODIGO = :c"));
    p.bind(QStringLiteral("c"), itemCode);
    p.open();
    // Deleted by another seat since the list showed it: nothing to remove.
    if (p.eof())
        throw kit::db::RowChangedError(kit::db::kRowGoneText);
    const int prod = p.field(QStringLiteral("PROD")).asInt();
    // An order item no longer there gives nothing back.
    const bool itemExists = !p.field(QStringLiteral("M1")).isNull();
    const int iVendas = p.field(QStringLiteral("N_ITEM")).asInt();
    // These are copied out before the query closes, since the updates below need them.
    const double q = field(p, "QTDE"), c = field(p, "COMPRIMENTO"), l = field(p, "LARGURA");
    const Money total = p.field(QStringLiteral("TOTAL_VISTA")).money();
    const int order = p.field(QStringLiteral("PEDIDO")).asInt();
    p.close();
    if (itemExists) {
        giveBack(tr, iVendas, itemCode, q, c, l);
        // Takes the item's share off the production order with the same netItemValue formula that
        // generateProductionOrder used to add it up.
        kit::db::execute(
            tr, QStringLiteral("update MOVIPRO set VALOR = coalesce(VALOR, 0) - :v where CODIGO = :p"),
            {{QStringLiteral("v"), netItemValue(total, discountOf(tr, order))}, {QStringLiteral("p"), prod}});
    }
    // Deleted last, after its amounts were given back; giveBack does not count this row as another
    // holder of the order item.
    kit::db::updateOne(tr, QStringLiteral("delete from MOVIPRO1 where CODIGO = :c"), {{QStringLiteral("c"), itemCode}});
}

// Holds production order `code` (one another seat deleted is gone) and
// refuses the deletion of `item`, or of any of its items (0), while one is
// on a delivery order or confirmed for the next.
void holdUndelivered(Transaction& tr, int code, int item)
{
    // Setting CODIGO to itself changes nothing but locks the row until the transaction ends, so
    // two seats cannot work on the same production order at once.
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO set CODIGO = CODIGO where CODIGO = :p"),
                       {{QStringLiteral("p"), code}}, kit::db::kRowGoneText);
    // The item rows are locked as they are read, so a delivery cannot be recorded on a checked
    // item between this test and the deletion.
    Query q(tr,
            QStringLiteral("select CODIGO, OE, M2_SAIDA from MOVIPRO1 where N_VENDA = :p order by CODIGO with lock"));
    q.bind(QStringLiteral("p"), code);
    for (q.open(); !q.eof(); q.next()) {
        // With item 0 no row is skipped, so one delivered item blocks the deletion of the whole
        // order.
        if (item && q.field(QStringLiteral("CODIGO")).asInt() != item)
            continue;
        // A filled OE is enough to refuse. M2_SAIDA is compared with a small tolerance, so a
        // rounding remainder such as 0.00001 does not count as delivered.
        if (!q.field(QStringLiteral("OE")).asString().trimmed().isEmpty() || field(q, "M2_SAIDA") > 0.00005)
            throw Refused(kProductionOnDelivery);
    }
}

// Both deletions call this first, so a user without right 124 is refused before a transaction is
// opened.
void needRight124(const registers::Context& ctx)
{
    if (!ctx.granted(124))
        throw Refused(kDeleteRefused);
}

// Gives the day at 00:00, its first moment. A date stored this way falls inside a
// productionPeriodSql period whose `:s` is the same day at 00:00.
QVariant noon(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

}  // namespace

bool forecastGiven(const QDateTime& forecast)
{
    // A date before 1999 counts as not given, so 1998-12-31 fails and 1999-01-01 passes.
    // setForecast repeats this limit in its statement, and the two must agree.
    return forecast.isValid() && forecast.date() >= QDate(1999, 1, 1);
}

// An item with a blank PR uses the area stored at generation, M2_LANC. Otherwise the area is
// worked out again from the item's measures: 2 pieces of 1.5 by 0.6 give 1.8.
double producedArea(const QVariantMap& item)
{
    if (item.value(QStringLiteral("PR")).toString().trimmed().isEmpty())
        return item.value(QStringLiteral("M2_LANC")).toDouble();
    return item.value(QStringLiteral("QTDE")).toDouble() * item.value(QStringLiteral("COMPRIMENTO")).toDouble() *
           item.value(QStringLiteral("LARGURA")).toDouble();
}

QString producedAreaSql(const QString& alias)
{
    return QStringLiteral(
               "case when coalesce(trim(%1.PR), '') = '' then coalesce(%1.M2_LANC, 0) else "
               "coalesce(%1.QTDE, 0) * coalesce(%1.COMPRIMENTO, 0) * coalesce(%1.LARGURA, 0) end")
        .arg(alias);
}

double orderDiscountPercent(const Money& valor, const Money& desconto)
{
    // VALOR is taken as already net of the discount, so the two are added to get the gross. With
    // VALOR 900 and DESCONTO 100 the gross is 1000 and the result is 10.
    const Money gross = valor + desconto;
    // Prevents a division by zero on an order without value.
    if (gross.isZero())
        return 0;
    return desconto / gross * 100;
}

Money netItemValue(const Money& totalVista, double discountPercent)
{
    // A total of 200.00 with a discount of 10 percent gives 200.00 - 20.00 = 180.00.
    return totalVista - totalVista.percent(discountPercent, kit::text::kCents);
}

// Returns the next SEQUENCIA of a sales order in `table`: 4 when the highest is 3, and 1 when
// there is none. The number is not reserved anywhere, so the caller must insert its row in this
// same transaction.
int takeSequence(Transaction& tr, int salesOrder, const QString& table)
{
    tr.start();
    {
        // Locking the sales order makes a second seat wait here until the first one ends its
        // transaction. Without it both could read the same maximum and take the same number.
        Query lock(tr, QStringLiteral("select CODIGO from MOVIMENTO where CODIGO = :o with lock"));
        lock.bind(QStringLiteral("o"), salesOrder);
        lock.open();
    }
    // The table name cannot be a bound parameter, so it passes through checkedIdentifier before
    // joining the text.
    return kit::db::scalar(tr,
                           QStringLiteral("select coalesce(max(SEQUENCIA), 0) from ") +
                               kit::db::checkedIdentifier(table) + QStringLiteral(" where N_VENDA = :o"),
                           {{QStringLiteral("o"), salesOrder}})
               .toInt() +
           1;
}

bool hasProductionOrders(Transaction& tr, int order)
{
    return kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIPRO where N_VENDA = :o"),
                           {{QStringLiteral("o"), order}})
               .toInt() > 0;
}

void pickItem(kit::db::Database& db, int iVendas, double q, double c, double l)
{
    Transaction tr(db);
    tr.start();
    // The lock keeps the mark and the balance from changing between this read and the update.
    Query it(tr, QStringLiteral("select OS, M2_SALDO, QTDE_M2, QTDE from MOVIMENTO1 where I_VENDAS = :i with lock"));
    it.bind(QStringLiteral("i"), iVendas);
    it.open();
    if (it.eof())
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    // Only a pending pick blocks a new one. An item marked 'G' can be picked again for a further
    // part, and that pick replaces the mark with 'X'.
    if (it.field(QStringLiteral("OS")).asString().trimmed() == QLatin1String("X"))
        throw Refused(kAlreadyPicked);
    const double saldo = field(it, "M2_SALDO"), m2 = field(it, "QTDE_M2"), qtde = field(it, "QTDE");
    it.close();
    // Shared by both updates. For q = 2, c = 1.5 and l = 0.6, `m2` is 1.8.
    const QVariantMap p{{QStringLiteral("q"), q},
                        {QStringLiteral("c"), c},
                        {QStringLiteral("l"), l},
                        {QStringLiteral("m2"), q * (c * l)},
                        {QStringLiteral("i"), iVendas}};
    // Only a positive quantity marks the item for generation.
    if (q > 0) {
        // The balance left to pick starts from the area, else the quantity.
        const double base = saldo > 0 ? saldo : (m2 > 0 ? m2 : qtde);
        // `saldo` goes into a copy because only this update has that parameter. With M2_SALDO 0
        // and QTDE_M2 5, picking 2 stores 3; a further pick of 1 then starts from 3 and stores 2.
        QVariantMap pp = p;
        pp.insert(QStringLiteral("saldo"), base - q);
        // M2_SAIDA, QTDE_E and QTDE_M2_E add up over successive picks, while QTDE_PR, QTDE_LAN,
        // COMP_LAN and LARG_LAN hold just the latest one. undoPick subtracts those latest values,
        // and generateProductionOrder builds its items from them.
        kit::db::execute(
            tr,
            QStringLiteral("update MOVIMENTO1 set OS = 'X', QTDE_SAIDA = :q, M2_SAIDA = coalesce(M2_SAIDA, 0) + :q, "
                           "QTDE_PR = :q, QTDE_E = coalesce(QTDE_E, 0) + :q, COMPRIMENTO_E = :c, LARGURA_E = :l, "
                           "QTDE_M2_E = coalesce(QTDE_M2_E, 0) + :m2, COMP_LAN = :c, LARG_LAN = :l, QTDE_LAN = :q, "
                           "M2_SALDO = :saldo where I_VENDAS = :i"),
            pp);
    } else {
        // With a quantity of zero or less the columns are overwritten instead of added to, and OS
        // is left alone. The item is therefore not taken by generateProductionOrder and has no
        // pick for undoPick to reverse.
        kit::db::execute(tr,
                         QStringLiteral("update MOVIMENTO1 set QTDE_SAIDA = :q, M2_SAIDA = :q, QTDE_PR = :q, QTDE_E = "
                                        ":q, QTDE_LAN = :q, COMPRIMENTO_E = :c, COMP_LAN = :c, LARGURA_E = :l, "
                                        "LARG_LAN = :l, QTDE_M2_E = :m2, M2_SALDO = 0 where I_VENDAS = :i"),
                         p);
    }
    tr.commit();
}

// Reverses the latest pick using the amounts that pickItem left in the QTDE_LAN, COMP_LAN and
// LARG_LAN columns. For 2 pieces of 1.5 by 0.6, M2_SALDO rises by 2, QTDE_E falls by 2 and
// QTDE_M2_E falls by 1.8. The condition OS = 'X' makes a second call match no row.
void undoPick(kit::db::Database& db, int iVendas)
{
    Transaction tr(db);
    // Undone or generated meanwhile by another seat, or deleted: nothing is
    // given back twice. A further part picked of an item a production order
    // already holds goes back to "G", as it was before the pick.
    kit::db::updateOne(
        tr,
        QStringLiteral("update MOVIMENTO1 set OS = case when exists (select 1 from MOVIPRO1 p where p.N_ITEM = "
                       ":i) then 'G' else null end, M2_SALDO = coalesce(M2_SALDO, 0) + coalesce(QTDE_LAN, 0), "
                       "M2_SAIDA = case when coalesce(M2_SAIDA, 0) > 0 then M2_SAIDA - coalesce(QTDE_LAN, 0) else "
                       "M2_SAIDA end, QTDE_SAIDA = coalesce(QTDE_SAIDA, 0) - coalesce(QTDE_LAN, 0), QTDE_E = "
                       "coalesce(QTDE_E, 0) - coalesce(QTDE_LAN, 0), COMPRIMENTO_E = coalesce(COMPRIMENTO_E, 0) - "
                       "coalesce(COMP_LAN, 0), LARGURA_E = coalesce(LARGURA_E, 0) - coalesce(LARG_LAN, 0), QTDE_M2_E "
                       "= coalesce(QTDE_M2_E, 0) - coalesce(COMP_LAN, 0) * coalesce(LARG_LAN, 0) * coalesce(QTDE_LAN, "
                       "0) where I_VENDAS = :i and OS = 'X'"),
        {{QStringLiteral("i"), iVendas}}, kit::db::kRowChangedText);
    tr.commit();
}

// Turns the picked items of a sales order into one production order. The rows are read and locked
// first, then the MOVIPRO row is inserted with VALOR 0, then its items, and the summed value is
// written at the end.
GeneratedProductionOrder generateProductionOrder(kit::db::Database& db, int order, const QDate& date)
{
    Transaction tr(db);
    GeneratedProductionOrder g;
    // Comes first because it also starts the transaction and locks the sales order, so two
    // generations for the same order run one after the other.
    g.sequencia = takeSequence(tr, order, QStringLiteral("MOVIPRO"));
    Query items(tr,
                QStringLiteral("select I_VENDAS, DESCRICAO, DESCRICAO1, QTDE_PR, QTDE_LAN, COMP_LAN, LARG_LAN, "
                               "COD_PRODUTO, AMBIENTE, TIPO_ITEM, OBS, TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = "
                               ":o and OS = 'X' and (TIPO_ITEM < '4' or %1) order by I_VENDAS with lock")
                    .arg(sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"))));
    items.bind(QStringLiteral("o"), order);
    // The rows are copied to memory and the query closed before the loop below updates the same
    // MOVIMENTO1 rows.
    QVector<QVariantMap> picked;
    for (items.open(); !items.eof(); items.next()) {
        QVariantMap r;
        for (const char* f : {"I_VENDAS", "DESCRICAO", "DESCRICAO1", "QTDE_PR", "QTDE_LAN", "COMP_LAN", "LARG_LAN",
                              "COD_PRODUTO", "AMBIENTE", "TIPO_ITEM", "OBS"})
            r.insert(QLatin1String(f), items.value(QLatin1String(f)));
        // Kept as Money, unlike the other columns, so that the net values are summed as money and
        // not as doubles.
        r.insert(QStringLiteral("TOTAL_VISTA"),
                 QVariant::fromValue(items.field(QStringLiteral("TOTAL_VISTA")).money()));
        picked << r;
    }
    items.close();
    // Also reached when another seat has just generated the order, since its items are then 'G'
    // and no longer match.
    if (picked.isEmpty())
        throw Refused(kNoPickedItems);

    Query head(tr, QStringLiteral("select NOMCLI, CODCLI, VENDEDOR, MEDIDOR, VALOR, DESCONTO from MOVIMENTO where "
                                  "CODIGO = :o"));
    head.bind(QStringLiteral("o"), order);
    head.open();
    // One percentage, read once from the sales order, is applied to every item below.
    const double d = orderDiscountPercent(head.field(QStringLiteral("VALOR")).money(),
                                          head.field(QStringLiteral("DESCONTO")).money());
    // The code is drawn before the insert because the items refer to it through their N_VENDA.
    g.codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_MOVIPRO_ID")));
    kit::db::execute(
        tr,
        QStringLiteral("insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, CODCLI, "
                       "VENDEDOR, MEDIDOR, VALOR) values (:c, :o, :s, :d, :data, :codcli, :vend, :med, 0)"),
        {{QStringLiteral("c"), g.codigo},
         {QStringLiteral("o"), order},
         {QStringLiteral("s"), g.sequencia},
         // The client's name whole, as wide as the order's (the delivery
         // order copies it from here).
         {QStringLiteral("d"), head.field(QStringLiteral("NOMCLI")).asString().left(60)},
         {QStringLiteral("data"), noon(date)},
         {QStringLiteral("codcli"),
          kit::text::parseInt(head.field(QStringLiteral("CODCLI")).asString().trimmed()).value_or(0)},
         {QStringLiteral("vend"), head.field(QStringLiteral("VENDEDOR")).asString().left(50)},
         {QStringLiteral("med"), head.field(QStringLiteral("MEDIDOR")).asString().left(50)}});
    head.close();

    // Both statements are set up once and bound again for each item. In MOVIPRO1, N_VENDA holds
    // the production order's CODIGO, not the sales order's, and N_ITEM points back to the
    // MOVIMENTO1 row.
    Query insert(tr, QStringLiteral("insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, "
                                    "M2_SALDO, M2_LANC, DATA, N_ITEM, AMBIENTE, COD_PRODUTO, COMPRIMENTO, LARGURA, "
                                    "JUNTA, OBS) values (:c, :p, :s, :d, :q, 0, 0, :lanc, :data, :item, :amb, :prod, "
                                    ":comp, :larg, :junta, :obs)"));
    Query mark(tr, QStringLiteral("update MOVIMENTO1 set OS = 'G' where I_VENDAS = :i"));
    Money value;
    for (const QVariantMap& r : picked) {
        const double qLan = r.value(QStringLiteral("QTDE_LAN")).toDouble();
        const double comp = r.value(QStringLiteral("COMP_LAN")).toDouble();
        const double larg = r.value(QStringLiteral("LARG_LAN")).toDouble();
        // Counts the items and numbers them as well: raised before it is bound, it gives SEQUENCIA
        // 1 to the first item and ends as the total returned to the caller.
        ++g.items;
        // M2_LANC is the picked quantity times its measures, so 2 pieces of 1.5 by 0.6 store 1.8.
        // QTDE comes from QTDE_PR.
        insert.bind(QStringLiteral("c"), QVariant::fromValue(kit::db::nextValue(tr, QStringLiteral("GEN_MOVIPRO1_ID"))))
            .bind(QStringLiteral("p"), g.codigo)
            .bind(QStringLiteral("s"), g.items)
            // the production order's paper widths, cut on purpose (its
            // print reads the whole description from the order's item)
            .bind(QStringLiteral("d"),
                  kit::db::shapedCut(r.value(QStringLiteral("DESCRICAO")).toString() + QStringLiteral(" - ") +
                                         r.value(QStringLiteral("DESCRICAO1")).toString(),
                                     50, "MOVIPRO1", "DESCRICAO"))
            .bind(QStringLiteral("q"), r.value(QStringLiteral("QTDE_PR")).toDouble())
            .bind(QStringLiteral("lanc"), qLan * (comp * larg))
            .bind(QStringLiteral("data"), noon(date))
            .bind(QStringLiteral("item"), r.value(QStringLiteral("I_VENDAS")))
            .bind(QStringLiteral("amb"),
                  kit::db::shapedCut(r.value(QStringLiteral("AMBIENTE")).toString(), 30, "MOVIPRO1", "AMBIENTE"))
            .bind(QStringLiteral("prod"),
                  kit::text::parseInt(r.value(QStringLiteral("COD_PRODUTO")).toString().trimmed()).value_or(0))
            .bind(QStringLiteral("comp"), comp)
            .bind(QStringLiteral("larg"), larg)
            // An item picked while its product was out of use ("5") is produced
            // as a stone.
            .bind(QStringLiteral("junta"), sales::soldKind(r.value(QStringLiteral("TIPO_ITEM")).toString()))
            .bind(QStringLiteral("obs"), r.value(QStringLiteral("OBS")));
        insert.exec();
        // 'G' replaces 'X', so the next generation does not take the same pick again and undoPick
        // no longer matches it.
        mark.bind(QStringLiteral("i"), r.value(QStringLiteral("I_VENDAS")));
        mark.exec();
        // With a discount of 10 percent, items of 200.00 and 100.00 add 180.00 and 90.00, and the
        // production order ends with a VALOR of 270.00.
        value = value + netItemValue(Money::fromVariant(r.value(QStringLiteral("TOTAL_VISTA"))), d);
    }
    kit::db::execute(tr, QStringLiteral("update MOVIPRO set VALOR = :v where CODIGO = :c"),
                     {{QStringLiteral("v"), value}, {QStringLiteral("c"), g.codigo}});
    tr.commit();
    return g;
}

// Removes one item and gives its amounts back to the sales order item. The production order itself
// stays, even when this was its last item.
void deleteProductionItem(kit::db::Database& db, const registers::Context& ctx, int itemCode)
{
    needRight124(ctx);
    Transaction tr(db);
    tr.start();
    // The item's production order is looked up first because holdUndelivered locks by that code.
    const QVariant order = kit::db::scalar(tr, QStringLiteral("select N_VENDA from MOVIPRO1 where CODIGO = :c"),
                                           {{QStringLiteral("c"), itemCode}});
    // Deleted by another seat since the list showed it: nothing to remove.
    if (order.isNull())
        throw kit::db::RowChangedError(kit::db::kRowGoneText);
    // Must come before removeItem, which does not itself test for deliveries.
    holdUndelivered(tr, order.toInt(), itemCode);
    removeItem(tr, itemCode);
    tr.commit();
}

void deleteProductionOrder(kit::db::Database& db, const registers::Context& ctx, int code)
{
    needRight124(ctx);
    Transaction tr(db);
    tr.start();
    // Item 0 asks for every item to be checked, so the order is refused as a whole before the
    // first one is removed.
    holdUndelivered(tr, code, 0);
    // The codes are gathered and the query ends with its block before removeItem starts deleting
    // from the same table.
    QList<int> items;
    {
        Query q(tr, QStringLiteral("select CODIGO from MOVIPRO1 where N_VENDA = :p order by CODIGO"));
        q.bind(QStringLiteral("p"), code);
        for (q.open(); !q.eof(); q.next())
            items << q.field(QStringLiteral("CODIGO")).asInt();
    }
    // Items go one by one through removeItem so that each gives its amounts back; a plain delete
    // by N_VENDA would leave the sales order items as produced.
    for (int item : items)
        removeItem(tr, item);
    // Must follow the items: removeItem joins MOVIPRO, and with that row gone it would find
    // nothing and throw.
    kit::db::updateOne(tr, QStringLiteral("delete from MOVIPRO where CODIGO = :p"), {{QStringLiteral("p"), code}});
    tr.commit();
}

namespace {

// Holds the production order `code` for a date given once: one another
// seat deleted meanwhile is refused as deleted.
void holdProductionOrder(Transaction& tr, int code)
{
    // Rewrites CODIGO with its own value just to lock the row and to find out whether it still
    // exists.
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO set CODIGO = CODIGO where CODIGO = :c"),
                       {{QStringLiteral("c"), code}});
}

}  // namespace

void setForecast(kit::db::Database& db, int code, const QDate& forecast)
{
    Transaction tr(db);
    // Holding the row first separates two refusals: a deleted order fails here, so a failure of
    // the next update means that a forecast was already given.
    holdProductionOrder(tr, code);
    // The forecast is given once: one another seat gave meanwhile is not
    // overwritten (the delivery lists are ordered and searched by it).
    kit::db::updateOne(tr,
                       QStringLiteral("update MOVIPRO set DATA_PREVISAO = :d where CODIGO = :c and "
                                      "(DATA_PREVISAO is null or DATA_PREVISAO < '1999-01-01')"),
                       {{QStringLiteral("d"), noon(forecast)}, {QStringLiteral("c"), code}}, kit::db::kRowChangedText);
    tr.commit();
}

void sendToProduction(kit::db::Database& db, int code, const QDate& date)
{
    Transaction tr(db);
    tr.start();
    holdProductionOrder(tr, code);
    // Read after the row is held, so the forecast cannot change before the update. A null date
    // becomes an invalid QDateTime and is refused.
    if (!forecastGiven(kit::db::scalar(tr, QStringLiteral("select DATA_PREVISAO from MOVIPRO where CODIGO = :c"),
                                       {{QStringLiteral("c"), code}})
                           .toDateTime()))
        throw Refused(kNoForecast);
    // Sent to production once: the day another seat sent it stays.
    kit::db::updateOne(
        tr, QStringLiteral("update MOVIPRO set DATA_PRODUCAO = :d where CODIGO = :c and DATA_PRODUCAO is null"),
        {{QStringLiteral("d"), noon(date)}, {QStringLiteral("c"), code}}, kit::db::kRowChangedText);
    tr.commit();
}

// Returns why the production order cannot go to delivery, or an empty string when it can. The
// forecast is tested before the production date, and an order that no longer exists gets the
// forecast refusal.
QString deliveryRefusal(Transaction& tr, int code)
{
    Query q(tr, QStringLiteral("select DATA_PREVISAO, DATA_PRODUCAO from MOVIPRO where CODIGO = :c"));
    q.bind(QStringLiteral("c"), code);
    q.open();
    if (q.eof() || !forecastGiven(q.field(QStringLiteral("DATA_PREVISAO")).asDateTime()))
        return kNoForecast;
    if (q.field(QStringLiteral("DATA_PRODUCAO")).isNull())
        return kNotInProduction;
    return {};
}

void sendToDelivery(kit::db::Database& db, int code)
{
    Transaction tr(db);
    tr.start();
    // Tested again in the transaction that writes, whatever the caller checked earlier.
    const QString refusal = deliveryRefusal(tr, code);
    if (!refusal.isEmpty())
        throw Refused(refusal);
    // FINAL '1' moves the order from the InProgress list to the Closed one.
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO set FINAL = '1' where CODIGO = :c"),
                       {{QStringLiteral("c"), code}});
    tr.commit();
}

void stampFirstPrint(kit::db::Database& db, int code)
{
    Transaction tr(db);
    // The null test keeps the date of the first print. A later print matches no row, which is
    // normal here, so this is a plain execute and not updateOne.
    kit::db::execute(tr,
                     QStringLiteral("update MOVIPRO set DATA_DESENHO = :d where CODIGO = :c and DATA_DESENHO is null"),
                     {{QStringLiteral("d"), noon(QDate::currentDate())}, {QStringLiteral("c"), code}});
    tr.commit();
}

void saveItemNote(kit::db::Database& db, int iVendas, const QString& note)
{
    Transaction tr(db);
    // A note longer than 150 characters is cut to its first 150.
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO1 set OBS = :n where I_VENDAS = :i"),
                       {{QStringLiteral("n"), note.left(150)}, {QStringLiteral("i"), iVendas}});
    tr.commit();
}

bool hasInstallationItems(Transaction& tr, int order)
{
    return kit::db::scalar(tr,
                           QStringLiteral("select count(*) from MOVIMENTO1 where N_VENDAS = :o and TIPO_ITEM = '4'"),
                           {{QStringLiteral("o"), order}})
               .toInt() > 0;
}

// Writes the measurer to the production order, cut to 50 characters, and whole to the sales order
// it came from. Production orders generated later copy it from the sales order; others already
// generated keep theirs.
void saveMeasurer(kit::db::Database& db, int code, const QString& measurer)
{
    Transaction tr(db);
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO set MEDIDOR = :m where CODIGO = :c"),
                       {{QStringLiteral("m"), measurer.left(50)}, {QStringLiteral("c"), code}});
    kit::db::execute(tr,
                     QStringLiteral("update MOVIMENTO set MEDIDOR = :m where CODIGO = (select N_VENDA from MOVIPRO "
                                    "where CODIGO = :c)"),
                     {{QStringLiteral("m"), measurer}, {QStringLiteral("c"), code}});
    tr.commit();
}

// An order moves through the first three lists as its columns fill: no DATA_PRODUCAO, then
// DATA_PRODUCAO without FINAL, then both. OnlySelected is the one statement with a parameter,
// `:o`, the sales order.
QString productionListSql(ProductionList l)
{
    switch (l) {
    case ProductionList::NotForwarded:
        return QStringLiteral("select * from MOVIPRO where DATA_PRODUCAO is null and FINAL is null order by N_VENDA");
    case ProductionList::InProgress:
        return QStringLiteral(
            "select * from MOVIPRO where DATA_PRODUCAO is not null and FINAL is null order by DATA_PREVISAO");
    case ProductionList::Closed:
        return QStringLiteral(
            "select * from MOVIPRO where DATA_PRODUCAO is not null and FINAL = '1' order by DATA_PREVISAO");
    case ProductionList::All: return QStringLiteral("select * from MOVIPRO order by DATA_PREVISAO");
    case ProductionList::OnlySelected:
        return QStringLiteral("select * from MOVIPRO where N_VENDA = :o order by CODIGO");
    }
    // Reached only by a value outside the cases above, which gets an empty statement.
    return {};
}

QString productionPeriodSql(ProductionList l)
{
    // `:s` is included and `:e` is not, so the whole of March needs 1 March and 1 April. Any list
    // other than Closed is filtered as still open.
    return QStringLiteral("select * from MOVIPRO where DATA_PRODUCAO >= :s and DATA_PRODUCAO < :e and ") +
           (l == ProductionList::Closed ? QStringLiteral("FINAL = '1'") : QStringLiteral("FINAL is null")) +
           QStringLiteral(" order by CODIGO");
}

QString productionListTitle(ProductionList l)
{
    switch (l) {
    case ProductionList::NotForwarded: return QStringLiteral("Relação de Serviços a Encaminhar");
    case ProductionList::InProgress: return QStringLiteral("Relação de Serviços Em Andamento");
    case ProductionList::Closed: return QStringLiteral("Relação de Serviços Encerrados (Encaminhados para entrega)");
    case ProductionList::All: return QStringLiteral("Relação de Todos os Serviços");
    case ProductionList::OnlySelected: return QStringLiteral("Relação de Serviços a Entregar");
    }
    return {};
}

}  // namespace operations::production
