#include "operations/serviceorders/ItemDelivery.h"

#include "operations/serviceorders/DeliveryMarks.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QVector>
#include <algorithm>
#include <utility>

namespace operations::serviceorders {

using kit::db::Query;

namespace {

// Quantities are kept to four decimals; a figure within half of the last
// one of the ordered amount counts as reaching it.
constexpr double kTolerance = 0.00005;

double moved(double stored, double carried, CarriedWay way)
{
    if (way == CarriedWay::Deliver)
        return kit::text::roundHalfUp(stored + carried, 4);
    return std::max(0.0, kit::text::roundHalfUp(stored - carried, 4));
}

}  // namespace

bool moveItemDelivery(kit::db::Transaction& tr, int os, int itemKey, bool rawMaterial, double ordered,
                      const CarriedAmounts& carried, CarriedWay way)
{
    Query item(tr, QStringLiteral("select QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E from MOVENTREGA1 "
                                  "where I_VENDAS = :k and N_VENDAS = :c"));
    item.bind(QStringLiteral("k"), itemKey).bind(QStringLiteral("c"), os);
    item.open();
    if (item.eof())
        return false;
    const double qE = item.field(QStringLiteral("QTDE_E")).asDouble();
    const double m2E = item.field(QStringLiteral("QTDE_M2_E")).asDouble();
    const double cE = item.field(QStringLiteral("COMPRIMENTO_E")).asDouble();
    const double lE = item.field(QStringLiteral("LARGURA_E")).asDouble();
    item.close();

    const double q = moved(qE, carried.qtde, way);
    const double m = rawMaterial ? moved(m2E, carried.qtdeM2, way) : 0;
    const double delivered = rawMaterial ? m : q;
    QVariant state;
    if (way == CarriedWay::Deliver || delivered > kTolerance)
        state = ordered <= delivered + kTolerance ? QStringLiteral("E") : QStringLiteral("P");
    kit::db::execute(tr,
                     QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = :liq, QTDE_E = :q, COMPRIMENTO_E = :c, "
                                    "LARGURA_E = :l, QTDE_M2_E = :m where I_VENDAS = :k"),
                     {{QStringLiteral("liq"), state},
                      {QStringLiteral("q"), q},
                      {QStringLiteral("c"), rawMaterial ? moved(cE, carried.comprimento, way) : 0},
                      {QStringLiteral("l"), rawMaterial ? moved(lE, carried.largura, way) : 0},
                      {QStringLiteral("m"), m},
                      {QStringLiteral("k"), itemKey}});
    return true;
}

std::optional<int> giveBackDeliveries(kit::db::Transaction& tr, int codigo, int order)
{
    // The service orders of the sale (an installation order delivers
    // nothing) are held before their items are read: a delivery order being
    // saved from one of them meanwhile waits for this deletion.
    kit::db::takeRows(tr,
                      QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where N_VENDA = :n and TIPO = '1' "
                                     "and TIPO_V is distinct from '1'"),
                      {{QStringLiteral("n"), order}});
    struct Carried {
        int soldItem = 0;
        bool rawMaterial = false;
        QVariant product, room;
        CarriedAmounts amounts;
        QVariant raised;  // the O.S. item the line raised (null on lines saved before it was kept)
    };
    QVector<Carried> lines;
    {
        // 99999 marks an installation line made on the editor: no sold item.
        Query q(tr, QStringLiteral("select COD_ENT, TIPO_ITEM, QTDE_M2, COD_PRODUTO, AMBIENTE, QTDE_E, QTDE_M2_E, "
                                   "COMPRIMENTO_E, LARGURA_E, ITEM_OS from MOVENTREGA1 where N_VENDAS = :c "
                                   "and COD_ENT is not null and COD_ENT <> 0 and COD_ENT <> 99999 order by I_VENDAS"));
        q.bind(QStringLiteral("c"), codigo);
        for (q.open(); !q.eof(); q.next())
            lines << Carried{
                q.field(QStringLiteral("COD_ENT")).asInt(),
                // the line holds its O.S. item's area (a stone without one
                // went by its pieces)
                deliveredByArea(q.field(QStringLiteral("TIPO_ITEM")).asString(),
                                q.field(QStringLiteral("QTDE_M2")).asDouble()),
                q.value(QStringLiteral("COD_PRODUTO")),
                q.value(QStringLiteral("AMBIENTE")),
                {q.field(QStringLiteral("QTDE_E")).asDouble(), q.field(QStringLiteral("QTDE_M2_E")).asDouble(),
                 q.field(QStringLiteral("COMPRIMENTO_E")).asDouble(), q.field(QStringLiteral("LARGURA_E")).asDouble()},
                q.value(QStringLiteral("ITEM_OS"))};
    }
    // The O.S. item the line raised, of a service order of the sale.
    Query raised(tr, QStringLiteral("select s.I_VENDAS, s.N_VENDAS, s.QTDE, s.QTDE_M2, 0 as TIER from MOVENTREGA1 s "
                                    "join MOVENTREGA o on o.CODIGO = s.N_VENDAS where s.I_VENDAS = :k "
                                    "and o.N_VENDA = :n and o.TIPO = '1' and o.TIPO_V is distinct from '1'"));
    // A line saved before it kept that item: the O.S. item of the same sold
    // item that has deliveries; the one of the same product and room first,
    // where a sold item went into several. Where two of them stand equally
    // (a split row) the one it delivered cannot be told: the whole give-back
    // is refused rather than given to a guess.
    Query guessed(tr, QStringLiteral("select s.I_VENDAS, s.N_VENDAS, s.QTDE, s.QTDE_M2, "
                                     "case when s.COD_PRODUTO is not distinct from cast(:p as varchar(10)) "
                                     "and s.AMBIENTE is not distinct from cast(:a as varchar(50)) then 0 else 1 end "
                                     "as TIER from MOVENTREGA1 s "
                                     "join MOVENTREGA o on o.CODIGO = s.N_VENDAS "
                                     "where o.N_VENDA = :n and o.TIPO = '1' and o.TIPO_V is distinct from '1' "
                                     "and s.COD_ITEM = :sold and s.LIQUIDACAO is not null order by 5, 1"));
    struct Source {
        int key = 0, os = 0;
        double ordered = 0;
    };
    QVector<std::pair<Carried, Source>> moves;
    for (const Carried& c : lines) {
        Query& source = c.raised.isNull() ? guessed : raised;
        if (c.raised.isNull())
            source.bind(QStringLiteral("n"), order)
                .bind(QStringLiteral("sold"), c.soldItem)
                .bind(QStringLiteral("p"), c.product)
                .bind(QStringLiteral("a"), c.room);
        else
            source.bind(QStringLiteral("n"), order).bind(QStringLiteral("k"), c.raised);
        source.open();
        if (source.eof()) {
            source.close();
            continue;
        }
        const Source s{source.field(QStringLiteral("I_VENDAS")).asInt(),
                       source.field(QStringLiteral("N_VENDAS")).asInt(),
                       source.field(c.rawMaterial ? QStringLiteral("QTDE_M2") : QStringLiteral("QTDE")).asDouble()};
        const int rank = source.field(QStringLiteral("TIER")).asInt();
        source.next();
        const bool twin = !source.eof() && source.field(QStringLiteral("TIER")).asInt() == rank;
        source.close();
        if (twin)
            return std::nullopt;
        moves << std::pair{c, s};
    }
    int given = 0;
    for (const auto& [c, s] : moves)
        if (moveItemDelivery(tr, s.os, s.key, c.rawMaterial, s.ordered, c.amounts, CarriedWay::GiveBack))
            ++given;
    return given;
}

}  // namespace operations::serviceorders
