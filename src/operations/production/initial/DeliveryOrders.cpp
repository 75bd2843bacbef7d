#include "operations/production/initial/DeliveryOrders.h"

#include "operations/production/initial/ProductionOrders.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Cuts.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace operations::production {

using kit::db::Query;
using kit::db::Transaction;

namespace {

struct ProductionItem {
    double qtde = 0, comprimento = 0, largura = 0, saida = 0, lanc = 0;
    QString oe, pr;
};

// The production item under its lock; none when it was deleted (its
// production order, or the item alone, with right 124).
std::optional<ProductionItem> findProductionItem(Transaction& tr, int itemCode)
{
    Query q(tr, QStringLiteral("select QTDE, COMPRIMENTO, LARGURA, M2_SAIDA, M2_LANC, OE, PR from MOVIPRO1 where "
                               "CODIGO = :c with lock"));
    q.bind(QStringLiteral("c"), itemCode);
    q.open();
    if (q.eof())
        return std::nullopt;
    ProductionItem it;
    it.qtde = q.field(QStringLiteral("QTDE")).asDouble();
    it.comprimento = q.field(QStringLiteral("COMPRIMENTO")).asDouble();
    it.largura = q.field(QStringLiteral("LARGURA")).asDouble();
    it.saida = q.field(QStringLiteral("M2_SAIDA")).asDouble();
    it.lanc = q.field(QStringLiteral("M2_LANC")).asDouble();
    it.oe = q.field(QStringLiteral("OE")).asString().trimmed();
    it.pr = q.field(QStringLiteral("PR")).asString().trimmed();
    return it;
}

ProductionItem lockProductionItem(Transaction& tr, int itemCode)
{
    const std::optional<ProductionItem> it = findProductionItem(tr, itemCode);
    if (!it)
        throw Refused(kNoConfirmedItems);
    return *it;
}

// Takes `q` off what the item has confirmed, its balance recomputed in the
// unit of its last confirmation. Its mark stays when it is `keepMarkIf`;
// otherwise it is "G" while a delivery order other than `leaving` still
// carries the item (as it stood before a further part was confirmed), and
// cleared when none does. "Qtde.Lanc." follows: a part still waiting keeps
// its own, which its delivery order will carry; otherwise it is the
// quantity the item's last remaining delivery order carries, or, with none
// and nothing left confirmed, the area the production order launched it
// with. An item that is gone has nothing to take back.
void takeBack(Transaction& tr, int itemCode, double q, const QString& keepMarkIf, int leaving = 0)
{
    const std::optional<ProductionItem> found = findProductionItem(tr, itemCode);
    if (!found)
        return;
    const ProductionItem& it = *found;
    const double saida = it.saida - q;
    const double saldo = itemTotal(unitOf(it.pr), it.qtde, it.comprimento, it.largura) - saida;
    const QVariantMap others{{QStringLiteral("c"), itemCode}, {QStringLiteral("e"), leaving}};
    QVariant mark;
    double launched = it.lanc;
    if (it.oe == keepMarkIf) {
        mark = it.oe;
    } else {
        const QVariant carried =
            kit::db::scalar(tr,
                            QStringLiteral("select first 1 QTDE from MOVIENTR1 where COD_PRODUTO = :c and N_VENDA <> "
                                           ":e order by CODIGO desc"),
                            others);
        if (!carried.isNull()) {
            mark = QStringLiteral("G");
            launched = carried.toDouble();
        } else if (std::abs(saida) < 0.00005) {
            launched = it.qtde * (it.comprimento * it.largura);
        }
    }
    kit::db::execute(tr,
                     QStringLiteral("update MOVIPRO1 set M2_SAIDA = :s, M2_SALDO = :b, OE = :oe, M2_LANC = :l where "
                                    "CODIGO = :c"),
                     {{QStringLiteral("s"), saida},
                      {QStringLiteral("b"), saldo},
                      {QStringLiteral("oe"), mark},
                      {QStringLiteral("l"), launched},
                      {QStringLiteral("c"), itemCode}});
}

}  // namespace

QString unitCode(DeliveryUnit u)
{
    return QString::number(int(u));
}

DeliveryUnit unitOf(const QString& code)
{
    if (code == QLatin1String("2"))
        return DeliveryUnit::SquareMetres;
    if (code == QLatin1String("3"))
        return DeliveryUnit::LinearMetres;
    return DeliveryUnit::Pieces;
}

QString unitName(const QString& code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("UN");
    if (code == QLatin1String("2"))
        return QStringLiteral("M2");
    if (code == QLatin1String("3"))
        return QStringLiteral("ML");
    return {};
}

double itemTotal(DeliveryUnit u, double qtde, double comprimento, double largura)
{
    switch (u) {
    case DeliveryUnit::Pieces: return qtde;
    case DeliveryUnit::SquareMetres: return comprimento * largura * qtde;
    case DeliveryUnit::LinearMetres: return comprimento;
    }
    return qtde;
}

double proposal(DeliveryUnit u, double qtde, double comprimento, double largura, double m2Saida)
{
    return itemTotal(u, qtde, comprimento, largura) - m2Saida;
}

QString confirmationRefusal(DeliveryUnit u, double q, double qtde, double comprimento, double largura, double m2Saida)
{
    // Against what remains, in every unit, with a hundredth of tolerance.
    if (q > proposal(u, qtde, comprimento, largura, m2Saida) + 0.01 + 1e-9)
        return kOverProduced;
    if (q <= 0)
        return kZeroDelivery;
    return {};
}

QString pendingUnitRefusal(const QString& oe, const QString& pr, double m2Saida, DeliveryUnit u)
{
    if (unitOf(pr.trimmed()) == u)
        return {};
    if (oe.trimmed() == QLatin1String("X"))
        return kOtherUnitPending;
    if (m2Saida > 0.00005)
        return kOtherUnitDelivered;
    return {};
}

void saveProductionItemNote(kit::db::Database& db, int itemCode, const QString& note)
{
    Transaction tr(db);
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO1 set OBS = :n where CODIGO = :c"),
                       {{QStringLiteral("n"), note.left(150)}, {QStringLiteral("c"), itemCode}});
    tr.commit();
}

void confirmDelivery(kit::db::Database& db, int itemCode, DeliveryUnit u, double q)
{
    Transaction tr(db);
    tr.start();
    const ProductionItem it = lockProductionItem(tr, itemCode);
    const double total = itemTotal(u, it.qtde, it.comprimento, it.largura);
    QString refusal = pendingUnitRefusal(it.oe, it.pr, it.saida, u);
    if (refusal.isEmpty())
        refusal = confirmationRefusal(u, q, it.qtde, it.comprimento, it.largura, it.saida);
    if (!refusal.isEmpty())
        throw Refused(refusal);
    const double saida = it.saida + q;
    // Still waiting for its delivery order: the delivery order takes the
    // pending quantity and this one together.
    const double lanc = it.oe == QLatin1String("X") ? it.lanc + q : q;
    kit::db::execute(tr,
                     QStringLiteral("update MOVIPRO1 set OE = 'X', M2_SAIDA = :s, M2_SALDO = :b, M2_LANC = :q, PR = "
                                    ":pr where CODIGO = :c"),
                     {{QStringLiteral("s"), saida},
                      {QStringLiteral("b"), total - saida},
                      {QStringLiteral("q"), lanc},
                      {QStringLiteral("pr"), unitCode(u)},
                      {QStringLiteral("c"), itemCode}});
    tr.commit();
}

void undoDelivery(kit::db::Database& db, int itemCode)
{
    Transaction tr(db);
    tr.start();
    const ProductionItem it = lockProductionItem(tr, itemCode);
    if (it.oe != QLatin1String("X"))
        return;
    // A further part undone: the item is back as its last delivery order
    // left it; a first confirmation undone, as the production order left it.
    takeBack(tr, itemCode, it.lanc, {});
    tr.commit();
}

GeneratedDelivery generateDeliveryOrder(kit::db::Database& db, int code, const QDate& date)
{
    Transaction tr(db);
    tr.start();
    Query head(tr, QStringLiteral("select * from MOVIPRO where CODIGO = :c"));
    head.bind(QStringLiteral("c"), code);
    head.open();
    if (head.eof())
        throw Refused(kNoConfirmedItems);
    QVariantMap h;
    for (const char* f : {"N_VENDA", "DESCRICAO", "CODCLI", "QTDE", "DATA_PREVISAO", "DATA_PRODUCAO", "DATA_DESENHO"})
        h.insert(QLatin1String(f), head.value(QLatin1String(f)));
    head.close();
    const int salesOrder = h.value(QStringLiteral("N_VENDA")).toInt();

    QVector<QVariantMap> items;
    {
        Query q(tr, QStringLiteral("select p.*, pr.LINHA as PRODUTO_LINHA, pr.PESO from MOVIPRO1 p left join PRODUTOS "
                                   "pr on pr.CODIGO = p.COD_PRODUTO where p.N_VENDA = :c and p.OE = 'X' and p.JUNTA < "
                                   "'3' order by p.N_VENDA, p.CODIGO"));
        q.bind(QStringLiteral("c"), code);
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap r;
            for (const char* f : {"CODIGO", "DESCRICAO", "AMBIENTE", "M2_LANC", "M2_SAIDA", "COMPRIMENTO", "LARGURA",
                                  "OBS", "PR", "QTDE", "JUNTA", "PRODUTO_LINHA", "PESO"})
                r.insert(QLatin1String(f), q.value(QLatin1String(f)));
            items << r;
        }
    }
    if (items.isEmpty())
        throw Refused(kNoConfirmedItems);

    GeneratedDelivery g;
    g.sequencia = takeSequence(tr, salesOrder, QStringLiteral("MOVIENTR"));
    g.codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_MOVIENTR_ID")));
    const QVariant day = QDateTime(date, QTime(0, 0));
    kit::db::execute(tr,
                     QStringLiteral("insert into MOVIENTR (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, CODCLI, QTDE, "
                                    "DATA_PREVISAO, DATA_REMESSA, DATA_DESENHO) values (:c, :o, :s, :d, :data, :cli, "
                                    ":q, :prev, :rem, :des)"),
                     {{QStringLiteral("c"), g.codigo},
                      {QStringLiteral("o"), salesOrder},
                      {QStringLiteral("s"), g.sequencia},
                      {QStringLiteral("d"), h.value(QStringLiteral("DESCRICAO"))},
                      {QStringLiteral("data"), day},
                      {QStringLiteral("cli"), h.value(QStringLiteral("CODCLI"))},
                      {QStringLiteral("q"), h.value(QStringLiteral("QTDE")).toDouble()},
                      {QStringLiteral("prev"), h.value(QStringLiteral("DATA_PREVISAO"))},
                      {QStringLiteral("rem"), h.value(QStringLiteral("DATA_PRODUCAO"))},
                      {QStringLiteral("des"), h.value(QStringLiteral("DATA_DESENHO"))}});
    Query insert(tr, QStringLiteral("insert into MOVIENTR1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, DATA, N_ITEM, "
                                    "OE, COD_PRODUTO, COMPRIMENTO, LARGURA, OBS) values (:c, :e, :s, :d, :q, :data, "
                                    ":pecas, :oe, :item, :comp, :larg, :obs)"));
    // Each item taken once: generated meanwhile by another seat from the
    // same confirmations, the delivery order is refused whole.
    const QString mark = QStringLiteral("update MOVIPRO1 set OE = 'G' where CODIGO = :c and OE = 'X'");
    for (const QVariantMap& r : items) {
        ++g.items;
        // Pieces of a resale product: its quantity by the product's weight,
        // halves to the even neighbour. A delivery order that carries a part
        // counts the pieces of everything confirmed so far (its share of the
        // item in the unit confirmed) less those the item's other delivery
        // orders carry, so the romaneios of an item delivered in parts add up
        // to its pieces even where a part's own count falls on a half.
        QVariant pieces;
        // (a product put out of use since its production: the kind it was
        // sold as, so its romaneios still add up to its pieces)
        if (sales::catalogueKind(r.value(QStringLiteral("PRODUTO_LINHA")).toString(),
                                 r.value(QStringLiteral("JUNTA")).toString()) == QLatin1String("2") &&
            !r.value(QStringLiteral("PESO")).isNull()) {
            const double qtde = r.value(QStringLiteral("QTDE")).toDouble();
            const double whole = itemTotal(unitOf(r.value(QStringLiteral("PR")).toString().trimmed()), qtde,
                                           r.value(QStringLiteral("COMPRIMENTO")).toDouble(),
                                           r.value(QStringLiteral("LARGURA")).toDouble());
            const double confirmed = r.value(QStringLiteral("M2_SAIDA")).toDouble();
            const double share = whole > 0 ? confirmed / whole : 1.0;
            const int soFar = int(kit::text::roundBankers(
                kit::text::roundHalfUp(qtde * share * r.value(QStringLiteral("PESO")).toDouble(), 6)));
            const int carried =
                kit::db::scalar(tr,
                                QStringLiteral("select coalesce(sum(N_ITEM), 0) from MOVIENTR1 where COD_PRODUTO = :c"),
                                {{QStringLiteral("c"), r.value(QStringLiteral("CODIGO"))}})
                    .toInt();
            pieces = std::max(0, soFar - carried);
        }
        insert
            .bind(QStringLiteral("c"), QVariant::fromValue(kit::db::nextValue(tr, QStringLiteral("GEN_MOVIENTR1_ID"))))
            .bind(QStringLiteral("e"), g.codigo)
            .bind(QStringLiteral("s"), g.items)
            // the delivery order's paper width, cut on purpose
            .bind(QStringLiteral("d"),
                  kit::db::shapedCut(r.value(QStringLiteral("DESCRICAO")).toString() + QStringLiteral(" - ") +
                                         r.value(QStringLiteral("AMBIENTE")).toString(),
                                     50, "MOVIENTR1", "DESCRICAO"))
            .bind(QStringLiteral("q"), r.value(QStringLiteral("M2_LANC")).toDouble())
            .bind(QStringLiteral("data"), day)
            .bind(QStringLiteral("pecas"), pieces)
            .bind(QStringLiteral("oe"), r.value(QStringLiteral("PR")))
            .bind(QStringLiteral("item"), r.value(QStringLiteral("CODIGO")))
            .bind(QStringLiteral("comp"), r.value(QStringLiteral("COMPRIMENTO")))
            .bind(QStringLiteral("larg"), r.value(QStringLiteral("LARGURA")))
            .bind(QStringLiteral("obs"), r.value(QStringLiteral("OBS")));
        insert.exec();
        kit::db::updateOne(tr, mark, {{QStringLiteral("c"), r.value(QStringLiteral("CODIGO"))}},
                           kit::db::kRowChangedText);
    }
    tr.commit();
    return g;
}

void confirmDeliveryDate(kit::db::Database& db, int productionCode, int deliveryCode, const QDate& date)
{
    Transaction tr(db);
    const QVariantMap p{{QStringLiteral("d"), QDateTime(date, QTime(0, 0))},
                        {QStringLiteral("c"), productionCode},
                        {QStringLiteral("e"), deliveryCode}};
    // The delivery date is given once: a date another seat gave meanwhile
    // is not overwritten (its conclusion may already rest on it).
    if (kit::db::execute(
            tr, QStringLiteral("update MOVIENTR set DATA_ENTREGA = :d where CODIGO = :e and DATA_ENTREGA is null"),
            p) == 0)
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO set DATA_REMESSA = :d where CODIGO = :c"), p);
    tr.commit();
}

QString conclusionRefusal(Transaction& tr, int deliveryCode, const QDate& date)
{
    const QVariant delivered =
        kit::db::scalar(tr, QStringLiteral("select DATA_ENTREGA from MOVIENTR where CODIGO = :e"),
                        {{QStringLiteral("e"), deliveryCode}});
    if (delivered.isNull())
        return kNoDeliveryDate;
    if (date < delivered.toDateTime().date())
        return kBeforeDelivery;
    return {};
}

void concludeDelivery(kit::db::Database& db, int productionCode, int deliveryCode, const QDate& date)
{
    Transaction tr(db);
    tr.start();
    const QString refusal = conclusionRefusal(tr, deliveryCode, date);
    if (!refusal.isEmpty())
        throw Refused(refusal);
    const QVariantMap p{{QStringLiteral("d"), QDateTime(date, QTime(0, 0))},
                        {QStringLiteral("c"), productionCode},
                        {QStringLiteral("e"), deliveryCode}};
    // Concluded once: the conclusion another seat gave meanwhile (or this one
    // before) is not re-dated.
    kit::db::updateOne(
        tr, QStringLiteral("update MOVIENTR set DATA_TERMINO = :d where CODIGO = :e and DATA_TERMINO is null"), p,
        kit::db::kRowChangedText);
    kit::db::updateOne(tr, QStringLiteral("update MOVIPRO set DATA_TERMINO = :d where CODIGO = :c"), p);
    tr.commit();
}

void deleteDeliveryOrder(kit::db::Database& db, const registers::Context& ctx, int deliveryCode)
{
    if (!ctx.granted(132))
        throw Refused(kDeliveryDeleteRefused);
    Transaction tr(db);
    tr.start();
    {
        Query h(tr, QStringLiteral("select DATA_ENTREGA from MOVIENTR where CODIGO = :e with lock"));
        h.bind(QStringLiteral("e"), deliveryCode);
        h.open();
        if (h.eof())
            throw kit::db::RowChangedError(kit::db::kRowGoneText);
        if (!h.field(QStringLiteral("DATA_ENTREGA")).isNull())
            throw Refused(kDeliveryDelivered);
    }
    QVector<std::pair<int, double>> given;
    {
        Query q(tr, QStringLiteral("select COD_PRODUTO, QTDE from MOVIENTR1 where N_VENDA = :e"));
        q.bind(QStringLiteral("e"), deliveryCode);
        for (q.open(); !q.eof(); q.next())
            if (!q.field(QStringLiteral("COD_PRODUTO")).isNull())
                given << std::make_pair(q.field(QStringLiteral("COD_PRODUTO")).asInt(),
                                        q.field(QStringLiteral("QTDE")).asDouble());
    }
    // A further part confirmed since (mark "X") keeps its mark.
    for (const auto& [item, q] : given)
        takeBack(tr, item, q, QStringLiteral("X"), deliveryCode);
    kit::db::execute(tr, QStringLiteral("delete from MOVIENTR1 where N_VENDA = :e"),
                     {{QStringLiteral("e"), deliveryCode}});
    kit::db::updateOne(tr, QStringLiteral("delete from MOVIENTR where CODIGO = :e"),
                       {{QStringLiteral("e"), deliveryCode}});
    tr.commit();
}

QString deliveryStateCondition(DeliveryState s)
{
    switch (s) {
    case DeliveryState::ToDeliver: return QStringLiteral(" and DATA_TERMINO is null");
    case DeliveryState::Delivered: return QStringLiteral(" and DATA_TERMINO is not null");
    case DeliveryState::All: return {};
    }
    return {};
}

QString deliveryListSql(DeliveryState s, bool byForecast)
{
    return QStringLiteral("select * from MOVIPRO where FINAL = '1'") + deliveryStateCondition(s) +
           (byForecast ? QStringLiteral(" order by DATA_PREVISAO, SEQUENCIA")
                       : QStringLiteral(" order by N_VENDA, SEQUENCIA"));
}

QString deliveryListTitle(DeliveryState s)
{
    switch (s) {
    case DeliveryState::ToDeliver: return QStringLiteral("Relação de Serviços a Entregar");
    case DeliveryState::Delivered: return QStringLiteral("Relação de Serviços Entregues");
    case DeliveryState::All: return QStringLiteral("Relação de Serviços a Entregar e Entregues");
    }
    return {};
}

}  // namespace operations::production
