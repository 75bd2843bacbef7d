#include "reports/sales/ProductSales.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace reports::sales {

using kit::text::Money;

namespace {

QHash<QString, QString> catalogueDescriptions(kit::db::Transaction& tr)
{
    QHash<QString, QString> out;
    kit::db::Query p(tr, QStringLiteral("select CODIGO, DESCRICAO from PRODUTOS"));
    for (p.open(); !p.eof(); p.next())
        out.insert(p.field(0).asString(), p.field(1).asString());
    return out;
}

double round3(double v)
{
    return kit::text::roundHalfUp(v, 3);
}

}  // namespace

QVector<QVariantMap> productQuantities(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                       const QString& group, const QString& kind, ProductOrder order)
{
    QString sql = QStringLiteral(
        "select COD_PRODUTO, N_FABRICANTE, GRUPO, DESCRICAO, QTDE, QTDE_M2 from MOVIMENTO1 "
        "where TIPO = '2' and DATA >= :d1 and DATA <= :d2");
    QVariantMap params{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to}};
    if (!group.isEmpty()) {
        sql += QStringLiteral(" and GRUPO = :g");
        params.insert(QStringLiteral("g"), group);
    }
    if (!kind.isEmpty()) {
        sql += QStringLiteral(" and TIPO_ITEM = :k");
        params.insert(QStringLiteral("k"), kind);
    }
    const QHash<QString, QString> catalogue = catalogueDescriptions(tr);
    QVector<QVariantMap> out;
    QString previous;
    kit::db::Query q(tr, sql + QStringLiteral(" order by COD_PRODUTO"));
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next()) {
        const QString code = q.field(0).asString().trimmed();
        if (out.isEmpty() || code != previous) {
            out << QVariantMap{{QStringLiteral("COD_PRODUTO"), code},
                               {QStringLiteral("N_FABRICANTE"), q.field(1).asString()},
                               {QStringLiteral("GRUPO"), q.field(2).asString().left(30)},
                               {QStringLiteral("DESCRICAO"), catalogue.value(code, q.field(3).asString()).left(60)},
                               {QStringLiteral("QTDE"), 0.0}};
        }
        previous = code;
        const double m2 = q.field(5).asDouble();
        QVariantMap& r = out.last();
        r[QStringLiteral("QTDE")] = r.value(QStringLiteral("QTDE")).toDouble() + (m2 > 0 ? m2 : q.field(4).asDouble());
    }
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
    std::stable_sort(out.begin(), out.end(), key);
    return out;
}

int updateSoldItemGroups(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    const QString product = QStringLiteral("from PRODUTOS p where cast(p.CODIGO as varchar(12)) = trim(m.COD_PRODUTO)");
    const int n =
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 m set m.GRUPO = (select first 1 p.GRUPO ") + product +
                                 QStringLiteral(") where m.TIPO = '2' and exists (select 1 ") + product +
                                 QStringLiteral(") and m.GRUPO is distinct from (select first 1 "
                                                "p.GRUPO ") +
                                 product + QLatin1Char(')'));
    tr.commit();
    return n;
}

QString productSalesTitle(const QString& group, const QString& kind, const QString& fromText, const QString& toText)
{
    if (!group.isEmpty())
        return QStringLiteral("Relatório de Produtos/Serviços Vendidos no Perído de ") + fromText +
               QStringLiteral("   Até   ") + toText + QStringLiteral(" Ref. ao Grupo:  ") + group + QLatin1Char('.');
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

QVector<QVariantMap> materialLines(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& kind)
{
    const QHash<QString, QString> catalogue = catalogueDescriptions(tr);
    struct OrderHead {
        QString codcli;
        QString nomcli;
        Money valor;
        Money desconto;
    };
    QHash<int, OrderHead> orders;
    kit::db::Query o(tr, QStringLiteral("select CODIGO, CODCLI, NOMCLI, VALOR, DESCONTO from MOVIMENTO"));
    for (o.open(); !o.eof(); o.next())
        orders.insert(o.field(0).asInt(),
                      {o.field(1).asString(), o.field(2).asString(), o.field(3).money(), o.field(4).money()});

    const QVariantMap period{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to}};
    QVector<QVariantMap> out;
    const auto line = [&out](const char* id, const QString& text) -> QVariantMap& {
        out << QVariantMap{{QStringLiteral("ID"), QString::fromLatin1(id)}, {QStringLiteral("DESCRI"), text}};
        return out.last();
    };
    QStringList codes;
    QHash<QString, QString> itemDescriptions;
    kit::db::Query k(tr,
                     QStringLiteral("select COD_PRODUTO, DESCRICAO from MOVIMENTO1 where DATA >= :d1 and DATA <= "
                                    ":d2 and TIPO_ITEM = :k and TIPO = '2' order by COD_PRODUTO, N_VENDAS, AMBIENTE"));
    k.bindAll(period).bind(QStringLiteral("k"), kind);
    for (k.open(); !k.eof(); k.next()) {
        const QString code = k.field(0).asString();
        if (codes.isEmpty() || codes.last() != code) {
            codes << code;
            itemDescriptions.insert(code, k.field(1).asString());
        }
    }
    kit::db::Query productItems(tr, QStringLiteral("select N_VENDAS, DATA from MOVIMENTO1 where DATA >= :d1 and DATA "
                                                   "<= :d2 and COD_PRODUTO = :c and TIPO = '2' order by N_VENDAS, "
                                                   "AMBIENTE"));
    kit::db::Query orderItems(tr, QStringLiteral("select QTDE, QTDE_M2, TOTAL_VISTA, AMBIENTE, TIPO_ITEM from "
                                                 "MOVIMENTO1 where N_VENDAS = :n and TIPO_ITEM = :k and COD_PRODUTO = "
                                                 ":c order by AMBIENTE"));
    for (const QString& code : codes) {
        line("1", QStringLiteral("*  PRODUTO:- ") + code + QStringLiteral(" - ") +
                      catalogue.value(code.trimmed(), itemDescriptions.value(code)))
            .insert(QStringLiteral("_BOLD"), true);
        double productQty = 0;
        Money productValue;
        productItems.bindAll(period).bind(QStringLiteral("c"), code);
        QVector<std::pair<int, QDate>> productOrders;
        for (productItems.open(); !productItems.eof(); productItems.next()) {
            const int n = productItems.field(0).asInt();
            if (productOrders.isEmpty() || productOrders.last().first != n)
                productOrders.append({n, productItems.field(1).asDate()});
        }
        for (const auto& [number, itemDate] : productOrders) {
            const auto head = orders.constFind(number);
            if (head != orders.cend())
                line("2", QStringLiteral("      PEDIDO:- ") + QString::number(number) + QStringLiteral(" - ") +
                              QStringLiteral("CLIENTE: ") + head->codcli + QStringLiteral(" - ") + head->nomcli)
                    .insert(QStringLiteral("DATA"), itemDate);
            // the order's discount as a percent, to two decimals
            double pct = 0;
            const bool valued = head != orders.cend() && head->valor > Money();
            if (valued)
                pct = kit::text::roundHalfUp(head->desconto / head->valor * 100.0, 2);
            double orderQty = 0;
            bool firstItem = true;
            QString room;
            int roomLine = -1;
            orderItems.bind(QStringLiteral("n"), number)
                .bind(QStringLiteral("k"), kind)
                .bind(QStringLiteral("c"), code);
            for (orderItems.open(); !orderItems.eof(); orderItems.next()) {
                const double q = orderItems.field(4).asString() == QLatin1String("1") ? orderItems.field(1).asDouble()
                                                                                      : orderItems.field(0).asDouble();
                const QString itemRoom = orderItems.field(3).asString();
                // the order's first item always opens a room line of its own,
                // also when its room is empty
                if (firstItem || itemRoom != room) {
                    line("3", QStringLiteral("          AMBIENTE:- ") + itemRoom)
                        .insert(QStringLiteral("QTDE"), round3(q));
                    roomLine = int(out.size()) - 1;
                } else {
                    QVariantMap& r = out[roomLine];
                    r[QStringLiteral("QTDE")] = round3(r.value(QStringLiteral("QTDE")).toDouble() + q);
                }
                firstItem = false;
                room = itemRoom;
                if (valued) {
                    const Money total = orderItems.field(2).money();
                    productValue += (total - total.percent(pct, kit::text::kCents)).rounded(kit::text::kCents);
                }
                orderQty = round3(orderQty + q);
                productQty = round3(productQty + q);
            }
            line("5", QString(22, QLatin1Char(' ')) + QStringLiteral("TOTAL DO PEDIDO:   "))
                .insert(QStringLiteral("QTDE_P"), orderQty);
            out.last().insert(QStringLiteral("_RULE"), true);
        }
        QVariantMap& total =
            line("4", QString(32, QLatin1Char(' ')) + QStringLiteral("QTDE\\VLR TOTAL DE VENDA DESTE PRODUTO:   "));
        total.insert(QStringLiteral("QTDET"), productQty);
        total.insert(QStringLiteral("VL_VENDA"), QVariant(productValue));
        // The separator: 90 "=" in the grid and the export, a ruled line
        // without text on paper.
        line("0", QString(90, QLatin1Char('='))).insert(QStringLiteral("_RULE"), true);
    }
    return out;
}

}  // namespace reports::sales
