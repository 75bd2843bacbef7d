/*
 * Builds the figures for sold products: quantities per product, the indented listing of products,
 * orders and rooms, and the titles; it also copies the catalogue's groups onto sold items. The
 * reading functions first load their rows into memory, which gives the progress callbacks a known
 * total, and then group neighbouring rows that the queries have sorted. materialLines nests this
 * three deep, from product to order to room. updateSoldItemGroups is the one that writes, in a
 * transaction of its own.
 */
#include "reports/sales/ProductSales.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "sales/load/SoldKind.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace reports::sales {

using kit::text::Money;

namespace {

// Read once into a hash so that the callers need no query per item.
QHash<QString, QString> catalogueDescriptions(kit::db::Transaction& tr)
{
    QHash<QString, QString> out;
    kit::db::Query p(tr, QStringLiteral("select CODIGO, DESCRICAO from PRODUTOS"));
    for (p.open(); !p.eof(); p.next())
        out.insert(p.field(0).asString(), p.field(1).asString());
    return out;
}

// Quantities are doubles, and rounding after each addition keeps binary residue out of the sums:
// 0,1 + 0,2 is stored as the double nearest to 0,3.
double round3(double v)
{
    return kit::text::roundHalfUp(v, 3);
}

}  // namespace

// Sums the items of each product in code order, then sorts the finished lines as `order` asks. An
// empty `group` or `kind` means no filter on that column.
QVector<QVariantMap> productQuantities(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                       const QString& group, const QString& kind, ProductOrder order,
                                       const std::function<void(int, int)>& progress)
{
    QString sql = QStringLiteral(
        "select COD_PRODUTO, N_FABRICANTE, GRUPO, DESCRICAO, QTDE, QTDE_M2 from MOVIMENTO1 "
        "where TIPO = '2' and DATA >= :d1 and DATA < :d2");
    // Items carry the time of day: the last day counts whole.
    QVariantMap params{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}};
    if (!group.isEmpty()) {
        sql += QStringLiteral(" and GRUPO = :g");
        params.insert(QStringLiteral("g"), group);
    }
    // "Matéria Prima" takes the stones sold while out of use with the others.
    if (kind == QLatin1String("1")) {
        sql += QStringLiteral(" and ") + ::sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"));
    } else if (!kind.isEmpty()) {
        // :k is added to the text and to the parameters together; the branch for "1" adds a
        // condition without it, so nothing is bound there.
        sql += QStringLiteral(" and TIPO_ITEM = :k");
        params.insert(QStringLiteral("k"), kind);
    }
    const QHash<QString, QString> catalogue = catalogueDescriptions(tr);
    struct Item {
        QString code, fabricante, grupo, descricao;
        double qtde, qtdeM2;
    };
    QVector<Item> items;
    kit::db::Query q(tr, sql + QStringLiteral(" order by COD_PRODUTO"));
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next())
        items.append({q.field(0).asString().trimmed(), q.field(1).asString(), q.field(2).asString(),
                      q.field(3).asString(), q.field(4).asDouble(), q.field(5).asDouble()});
    QVector<QVariantMap> out;
    QString previous;
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        const Item& it = items[i];
        const QString& code = it.code;
        // The first item opens a line even if its code is empty and so equals the initial
        // `previous`. Manufacturer number and group come from the product's first item; the
        // description comes from the catalogue, or from that item when the code is not there.
        if (out.isEmpty() || code != previous) {
            out << QVariantMap{{QStringLiteral("COD_PRODUTO"), code},
                               {QStringLiteral("N_FABRICANTE"), it.fabricante},
                               {QStringLiteral("GRUPO"), it.grupo},
                               {QStringLiteral("DESCRICAO"), catalogue.value(code, it.descricao).left(60)},
                               {QStringLiteral("QTDE"), 0.0}};
        }
        previous = code;
        QVariantMap& r = out.last();
        // Counts the area when it is positive, else the pieces. Area 1,5 with QTDE 1, then area 0
        // with QTDE 2, makes 3,5.
        r[QStringLiteral("QTDE")] = r.value(QStringLiteral("QTDE")).toDouble() + (it.qtdeM2 > 0 ? it.qtdeM2 : it.qtde);
        if (progress)
            progress(i + 1, n);
    }
    // Quantities sort downwards, descriptions and codes upwards. The Codigo case leaves the switch
    // and falls to the comparison by code below it.
    const auto key = [order](const QVariantMap& a, const QVariantMap& b) {
        switch (order) {
        case ProductOrder::Quantidade:
            return a.value(QStringLiteral("QTDE")).toDouble() > b.value(QStringLiteral("QTDE")).toDouble();
        case ProductOrder::Descricao:
            return a.value(QStringLiteral("DESCRICAO")).toString() < b.value(QStringLiteral("DESCRICAO")).toString();
        case ProductOrder::Codigo: break;
        }
        return a.value(QStringLiteral("COD_PRODUTO")).toString() < b.value(QStringLiteral("COD_PRODUTO")).toString();
    };
    // Being stable, it leaves products with equal quantities or descriptions in the code order of
    // the query.
    std::stable_sort(out.begin(), out.end(), key);
    return out;
}

// Compares each sold item's group with the catalogue's and updates only those that differ. Returns
// the number of items updated, not the number looked at.
int updateSoldItemGroups(kit::db::Database& db, const std::function<void(int, int)>& progress)
{
    kit::db::Transaction tr(db);
    QHash<QString, QVariant> groups;  // the catalogue's group of each product code
    kit::db::Query p(tr, QStringLiteral("select CODIGO, GRUPO from PRODUTOS"));
    for (p.open(); !p.eof(); p.next())
        groups.insert(p.field(0).asString().trimmed(), p.field(1).value());
    struct Sold {
        qint64 key;
        QString code;
        QVariant grupo;
    };
    // The items are collected before the first update, so the table is not being walked while it
    // is changed, and the progress total is known.
    QVector<Sold> sold;
    kit::db::Query items(tr, QStringLiteral("select I_VENDAS, COD_PRODUTO, GRUPO from MOVIMENTO1 where TIPO = '2'"));
    for (items.open(); !items.eof(); items.next())
        sold.append({items.field(0).asInt64(), items.field(1).asString().trimmed(), items.field(2).value()});
    kit::db::Query update(tr, QStringLiteral("update MOVIMENTO1 set GRUPO = :g where I_VENDAS = :k"));
    int changed = 0;
    const int n = int(sold.size());
    for (int i = 0; i < n; ++i) {
        const Sold& s = sold[i];
        const auto product = groups.constFind(s.code);
        // an item of a product no longer in the catalogue keeps its group
        if (product != groups.cend() && product.value() != s.grupo) {
            update.bind(QStringLiteral("g"), product.value()).bind(QStringLiteral("k"), s.key);
            update.exec();
            ++changed;
        }
        // Counts every item looked at, so the bar reaches its end even when nothing needs
        // changing.
        if (progress)
            progress(i + 1, n);
    }
    // A single commit after the loop makes the updates take effect together.
    tr.commit();
    return changed;
}

QString productSalesTitle(const QString& group, const QString& kind, const QString& fromText, const QString& toText)
{
    // A chosen group decides the title alone; `kind` is then ignored.
    if (!group.isEmpty())
        return QStringLiteral("Relatório de Produtos/Serviços Vendidos no Perído de ") + fromText +
               QStringLiteral("   Até   ") + toText + QStringLiteral(" Ref. ao Grupo:  ") + group + QLatin1Char('.');
    // Kinds "3" and "4" share the wording for services; an empty or unlisted kind gets the general
    // one.
    QString head;
    if (kind == QLatin1String("1"))
        head = QStringLiteral("Relatório de Materiais Vendidos no Perído de ");
    else if (kind == QLatin1String("2"))
        head = QStringLiteral("Relatório de Produtos Vendidos no Perído de  ");
    else if (kind == QLatin1String("3") || kind == QLatin1String("4"))
        head = QStringLiteral("Relatório de Serviços Vendidos no Perído de  ");
    else
        head = QStringLiteral("Relatório de Produtos/Serviços Vendidos no Perído de ");
    return head + fromText + QStringLiteral("   Até   ") + toText + QLatin1Char('.');
}

// Returns the listing as flat lines whose ID tells their level: "1" product, "2" order, "3" room,
// "5" order total, "4" product total, "0" separator. Quantities sit under a different key per
// level: QTDE for a room, QTDE_P for an order, QTDET for a product. Items of 2 and 1,5 in one room
// and 1 in another give room lines of 3,5 and 1 and an order total of 4,5.
QVector<QVariantMap> materialLines(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& kind,
                                   const MaterialProgress& progress)
{
    // Each bar is optional, and calling an empty std::function throws, so the check is made here
    // once for all three.
    const auto step = [](const std::function<void(int, int)>& bar, int done, int total) {
        if (bar)
            bar(done, total);
    };
    const QHash<QString, QString> catalogue = catalogueDescriptions(tr);
    struct OrderHead {
        QString codcli;
        QString nomcli;
        Money valor;
        Money desconto;
    };
    // Keyed by the order's CODIGO, which the items carry as N_VENDAS. It holds the orders of every
    // date.
    QHash<int, OrderHead> orders;
    kit::db::Query o(tr, QStringLiteral("select CODIGO, CODCLI, NOMCLI, VALOR, DESCONTO from MOVIMENTO"));
    for (o.open(); !o.eof(); o.next())
        orders.insert(o.field(0).asInt(),
                      {o.field(1).asString(), o.field(2).asString(), o.field(3).money(), o.field(4).money()});

    const QVariantMap period{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}};
    QVector<QVariantMap> out;
    // Appends a line and returns a reference into `out`. The next append may move the vector's
    // storage, so the reference must be used before another line is added.
    const auto line = [&out](const char* id, const QString& text) -> QVariantMap& {
        out << QVariantMap{{QStringLiteral("ID"), QString::fromLatin1(id)}, {QStringLiteral("DESCRI"), text}};
        return out.last();
    };
    // The items of the kind, walked one by one: a new product code starts the
    // product's block.
    QVector<std::pair<QString, QString>> kindItems;  // code, the item's description
    // "Produtos" (kind "1") takes the stones sold while out of use with the
    // others.
    const QString ofKind = kind == QLatin1String("1") ? ::sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"))
                                                      : QStringLiteral("TIPO_ITEM = :k");
    // The sort by COD_PRODUTO puts a product's items next to each other, which the check for a
    // repeated code below relies on.
    kit::db::Query k(tr, QStringLiteral("select COD_PRODUTO, DESCRICAO from MOVIMENTO1 where DATA >= :d1 and DATA < "
                                        ":d2 and %1 and TIPO = '2' order by COD_PRODUTO, N_VENDAS, AMBIENTE")
                             .arg(ofKind));
    k.bindAll(period);
    // The condition for kind "1" has no :k, so the value is bound only for the other kinds;
    // orderItems follows the same rule.
    if (kind != QLatin1String("1"))
        k.bind(QStringLiteral("k"), kind);
    for (k.open(); !k.eof(); k.next())
        kindItems.append({k.field(0).asString(), k.field(1).asString()});
    kit::db::Query productItems(tr, QStringLiteral("select N_VENDAS, DATA from MOVIMENTO1 where DATA >= :d1 and DATA "
                                                   "< :d2 and COD_PRODUTO = :c and TIPO = '2' order by N_VENDAS, "
                                                   "AMBIENTE"));
    kit::db::Query orderItems(tr, QStringLiteral("select QTDE, QTDE_M2, TOTAL_VISTA, AMBIENTE, TIPO_ITEM from "
                                                 "MOVIMENTO1 where N_VENDAS = :n and %1 and COD_PRODUTO = :c "
                                                 "order by AMBIENTE")
                                      .arg(ofKind));
    const int kindCount = int(kindItems.size());
    for (int i = 0; i < kindCount; ++i) {
        const QString code = kindItems[i].first;
        // A code already handled only moves the bar on, so the count still ends at kindCount.
        if (i > 0 && kindItems[i - 1].first == code) {
            step(progress.items, i + 1, kindCount);
            continue;
        }
        line("1", QStringLiteral("*  PRODUTO:- ") + code + QStringLiteral(" - ") +
                      catalogue.value(code.trimmed(), kindItems[i].second))
            .insert(QStringLiteral("_BOLD"), true);
        // Quantity and value of the product over all its orders, starting again at zero for each
        // product.
        double productQty = 0;
        Money productValue;
        productItems.bindAll(period).bind(QStringLiteral("c"), code);
        QVector<std::pair<int, QDate>> productRows;  // each sold item of the product: its order and date
        for (productItems.open(); !productItems.eof(); productItems.next())
            productRows.append({productItems.field(0).asInt(), productItems.field(1).asDate()});
        const int productCount = int(productRows.size());
        for (int j = 0; j < productCount; ++j) {
            const auto [number, itemDate] = productRows[j];
            // Several items of one order are neighbours through the sort by N_VENDAS. The first
            // one handles the whole order, so the others are skipped.
            if (j > 0 && productRows[j - 1].first == number) {
                step(progress.orders, j + 1, productCount);
                continue;
            }
            // An item whose order is not in MOVIMENTO gets no order line and adds no value, but
            // its quantities are still listed and summed.
            const auto head = orders.constFind(number);
            if (head != orders.cend())
                line("2", QStringLiteral("      PEDIDO:- ") + QString::number(number) + QStringLiteral(" - ") +
                              QStringLiteral("CLIENTE: ") + head->codcli + QStringLiteral(" - ") + head->nomcli)
                    .insert(QStringLiteral("DATA"), itemDate);
            // the order's discount as a percent, to two decimals
            double pct = 0;
            // Requiring a value above zero also keeps the division below from dividing by zero.
            // VALOR 1500,00 with DESCONTO 50,00 gives 3,33 percent.
            const bool valued = head != orders.cend() && head->valor > Money();
            if (valued)
                pct = kit::text::roundHalfUp(head->desconto / head->valor * 100.0, 2);
            double orderQty = 0;
            bool firstItem = true;
            QString room;
            // Kept as an index, not a reference, because appending lines may move the vector's
            // storage.
            int roomLine = -1;
            orderItems.bind(QStringLiteral("n"), number).bind(QStringLiteral("c"), code);
            if (kind != QLatin1String("1"))
                orderItems.bind(QStringLiteral("k"), kind);
            struct OrderItem {
                double qtde, qtdeM2;
                Money total;
                QString room, itemKind;
            };
            QVector<OrderItem> items;
            for (orderItems.open(); !orderItems.eof(); orderItems.next())
                items.append({orderItems.field(0).asDouble(), orderItems.field(1).asDouble(),
                              orderItems.field(2).money(), orderItems.field(3).asString(),
                              ::sales::soldKind(orderItems.field(4).asString())});
            const int itemCount = int(items.size());
            for (int m = 0; m < itemCount; ++m) {
                const OrderItem& it = items[m];
                // Items that soldKind maps to "1" count by area even when it is zero; the others
                // count by pieces.
                const double q = it.itemKind == QLatin1String("1") ? it.qtdeM2 : it.qtde;
                const QString& itemRoom = it.room;
                // the order's first item always opens a room line of its own,
                // also when its room is empty
                if (firstItem || itemRoom != room) {
                    line("3", QStringLiteral("          AMBIENTE:- ") + itemRoom)
                        .insert(QStringLiteral("QTDE"), round3(q));
                    roomLine = int(out.size()) - 1;
                } else {
                    // A further item in the same room adds to that room's line. The query sorts by
                    // AMBIENTE, so a room's items come one after the other.
                    QVariantMap& r = out[roomLine];
                    r[QStringLiteral("QTDE")] = round3(r.value(QStringLiteral("QTDE")).toDouble() + q);
                }
                firstItem = false;
                room = itemRoom;
                // Takes the order's discount off each item, to the cent. At 3,33 percent an item
                // of 200,00 loses 6,66 and adds 193,34 to the product's value.
                if (valued)
                    productValue += (it.total - it.total.percent(pct, kit::text::kCents)).rounded(kit::text::kCents);
                orderQty = round3(orderQty + q);
                productQty = round3(productQty + q);
                step(progress.orderItems, m + 1, itemCount);
            }
            line("5", QString(22, QLatin1Char(' ')) + QStringLiteral("TOTAL DO PEDIDO:   "))
                .insert(QStringLiteral("QTDE_P"), orderQty);
            // The order total is still the last line here, so the mark lands on it.
            out.last().insert(QStringLiteral("_RULE"), true);
            step(progress.orders, j + 1, productCount);
        }
        // The reference holds because no line is added until both totals have been written.
        QVariantMap& total =
            line("4", QString(32, QLatin1Char(' ')) + QStringLiteral("QTDE\\VLR TOTAL DE VENDA DESTE PRODUTO:   "));
        total.insert(QStringLiteral("QTDET"), productQty);
        total.insert(QStringLiteral("VL_VENDA"), QVariant(productValue));
        // The separator: 90 "=" in the grid and the export, a ruled line
        // without text on paper.
        line("0", QString(90, QLatin1Char('='))).insert(QStringLiteral("_RULE"), true);
        step(progress.items, i + 1, kindCount);
    }
    return out;
}

}  // namespace reports::sales
