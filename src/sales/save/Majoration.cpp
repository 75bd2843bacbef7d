#include "sales/save/Majoration.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"

namespace sales::save {

using kit::text::Money;

double majorationIndex(kit::db::Transaction& tr, Money value)
{
    const QVariant v = kit::db::scalar(
        tr, QStringLiteral("select first 1 INDICE from REAJUSTE where NV2 >= :v and NV1 <= :v order by CODIGO"),
        {{QStringLiteral("v"), value.toDouble()}});
    return v.isNull() ? 0.0 : v.toDouble();
}

void applyMajoration(kit::db::Transaction& tr, int user, double index, bool whole)
{
    struct Row {
        qint64 key;
        Money prazo, unit, vista;
    };
    std::vector<Row> rows;
    {
        // The stones; one picked out of use ("5", until the document is
        // loaded again) is a stone and is raised with them.
        kit::db::Query q(tr, QStringLiteral("select COD1, TOTAL_PRAZO, PRECO_UNIT, TOTAL_VISTA from X_MOVITEMP "
                                            "where USUARIO = :u and %1")
                                 .arg(sales::soldAsRawMaterial(QStringLiteral("LINHA"))));
        q.bind(QStringLiteral("u"), user);
        for (q.open(); !q.eof(); q.next())
            rows.push_back({q.field(QStringLiteral("COD1")).asInt(), q.field(QStringLiteral("TOTAL_PRAZO")).money(),
                            q.field(QStringLiteral("PRECO_UNIT")).money(),
                            q.field(QStringLiteral("TOTAL_VISTA")).money()});
    }
    // Each value to the cent, as the majoration tool's two-decimal boxes
    // raise it: a unit price finer than a cent prints a line whose quantity
    // times the printed unit is not its total.
    const kit::text::RoundingPoint at = whole ? kit::text::kWholeHalfEven : kit::text::kMoneyPlaces;
    auto raised = [&](Money m) { return (m + m.percent(index, at)).rounded(kit::text::kCents); };
    kit::db::Query upd(tr,
                       QStringLiteral("update X_MOVITEMP set TOTAL_PRAZO_M = TOTAL_PRAZO, PRECO_UNIT_M = PRECO_UNIT, "
                                      "TOTAL_VISTA_M = TOTAL_VISTA, TOTAL_PRAZO = :p, PRECO_UNIT = :u, "
                                      "TOTAL_VISTA = :v where COD1 = :k"));
    for (const Row& r : rows) {
        upd.bind(QStringLiteral("p"), raised(r.prazo))
            .bind(QStringLiteral("u"), raised(r.unit))
            .bind(QStringLiteral("v"), raised(r.vista))
            .bind(QStringLiteral("k"), r.key);
        upd.exec();
    }
}

int restoreMajoratedValues(kit::db::Transaction& tr, int user)
{
    int restored = 0;
    for (const char* column : {"TOTAL_PRAZO", "PRECO_UNIT", "TOTAL_VISTA"}) {
        const QString c = QString::fromLatin1(column);
        restored += kit::db::execute(
            tr, QStringLiteral("update X_MOVITEMP set %1 = %1_M, %1_M = 0 where USUARIO = :u and %1_M <> 0").arg(c),
            {{QStringLiteral("u"), user}});
    }
    return restored;
}

}  // namespace sales::save
