#include "sales/save/StockMovement.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"

namespace sales {

void StockLines::add(int product, const QString& kind, double loss, double area, double qty, bool withLoss)
{
    if (kind == QLatin1String("1"))
        moved_[product] += withLoss ? area + area * loss / 100.0 : area;
    else if (kind == QLatin1String("2"))
        moved_[product] += qty;
}

void moveStock(kit::db::Transaction& tr, const StockLines& lines, StockDirection dir)
{
    if (lines.isEmpty())
        return;
    kit::db::Query move(tr,
                        QStringLiteral("update PRODUTOS set SALDO_M2 = coalesce(SALDO_M2, 0) + :q where CODIGO = :c"));
    const double sign = dir == StockDirection::Lower ? -1.0 : 1.0;
    for (const auto& [code, q] : lines.byProduct()) {
        move.bind(QStringLiteral("q"), sign * kit::text::roundHalfUp(q, 4)).bind(QStringLiteral("c"), code);
        move.exec();
    }
}

QString stockKind(const QString& productKind, const QString& soldKind)
{
    const QString now = productKind.trimmed();
    return now == QLatin1String("5") ? soldKind.trimmed() : now;
}

StockLines storedDocumentStock(kit::db::Transaction& tr, int codigo, bool withLoss)
{
    StockLines lines;
    kit::db::Query q(tr, QStringLiteral("select p.CODIGO, p.LINHA, p.PERDA, m.QTDE_M2, m.QTDE, m.TIPO_ITEM "
                                        "from MOVIMENTO1 m "
                                        "join PRODUTOS p on cast(p.CODIGO as varchar(12)) = trim(m.COD_PRODUTO) "
                                        "where m.N_VENDAS = :codigo order by m.I_VENDAS"));
    q.bind(QStringLiteral("codigo"), codigo);
    for (q.open(); !q.eof(); q.next())
        lines.add(
            q.field(QStringLiteral("CODIGO")).asInt(),
            stockKind(q.field(QStringLiteral("LINHA")).asString(), q.field(QStringLiteral("TIPO_ITEM")).asString()),
            q.field(QStringLiteral("PERDA")).asDouble(), q.field(QStringLiteral("QTDE_M2")).asDouble(),
            q.field(QStringLiteral("QTDE")).asDouble(), withLoss);
    return lines;
}

QString productCodeOf(const QString& codProduto, int maxLength)
{
    const QString code = codProduto.trimmed();
    if (code.startsWith(kAddedItemPrefix))
        return code.mid(kAddedItemPrefix.size(), maxLength);
    return code;
}

StockLines serviceOrderStock(kit::db::Transaction& tr, kit::db::Query& items, bool withLoss)
{
    kit::db::Query prod(tr, QStringLiteral("select LINHA, PERDA from PRODUTOS where CODIGO = :c"));
    StockLines lines;
    for (items.open(); !items.eof(); items.next()) {
        bool ok = false;
        const int code = productCodeOf(items.field(QStringLiteral("COD_PRODUTO")).asString()).toInt(&ok);
        if (!ok)
            continue;
        prod.bind(QStringLiteral("c"), code);
        prod.open();
        if (prod.eof())
            continue;
        const QString linha = prod.field(QStringLiteral("LINHA")).asString().trimmed();
        const double loss = prod.field(QStringLiteral("PERDA")).asDouble();
        prod.close();
        const double area = items.field(QStringLiteral("QTDE_M2")).asDouble();
        lines.add(code, linha, 0, kit::text::roundHalfUp(withLoss ? area + loss * area / 100.0 : area, 4),
                  kit::text::roundHalfUp(items.field(QStringLiteral("QTDE")).asDouble(), 4), false);
    }
    return lines;
}

StockLines authorisedServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, bool withLoss)
{
    kit::db::Query items(tr, QStringLiteral("select i.COD_PRODUTO, "
                                            "case when h.TIPO = '2' then i.QTDE_E else i.QTDE end as QTDE, "
                                            "case when h.TIPO = '2' then i.QTDE_M2_E else i.QTDE_M2 end as QTDE_M2 "
                                            "from MOVENTREGA h join MOVENTREGA1 i on i.N_VENDAS = h.CODIGO "
                                            "where h.CODIGO = :os order by i.I_VENDAS"));
    items.bind(QStringLiteral("os"), serviceOrder);
    return serviceOrderStock(tr, items, withLoss);
}

void addProductLine(kit::db::Transaction& tr, StockLines& lines, const QString& productCode, double area, double qty,
                    bool withLoss, const QString& soldKind)
{
    bool numeric = false;
    const int code = productCode.trimmed().toInt(&numeric);
    if (!numeric)
        return;
    kit::db::Query q(tr, QStringLiteral("select LINHA, PERDA from PRODUTOS where CODIGO = :c"));
    q.bind(QStringLiteral("c"), code);
    q.open();
    if (!q.eof())
        lines.add(code, stockKind(q.field(QStringLiteral("LINHA")).asString(), soldKind),
                  q.field(QStringLiteral("PERDA")).asDouble(), area, qty, withLoss);
}

}  // namespace sales
