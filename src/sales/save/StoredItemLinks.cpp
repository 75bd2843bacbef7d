#include "sales/save/StoredItemLinks.h"

#include "kit/db/Query.h"

namespace sales::save {

using kit::db::Query;

QString creditedItemLeftOutText(const QString& description, const QString& room)
{
    QString item = description.trimmed();
    if (!room.trimmed().isEmpty())
        item += QStringLiteral(" (") + room.trimmed() + QStringLiteral(")");
    return QStringLiteral("O item ") + item +
           QStringLiteral(" tem lançamento de colocação: estorne o lançamento antes de retirá-lo do pedido.");
}

namespace {

// The order's own credits: one made by an O.S. names an O.S. item, whose
// keys come from another generator and may share the number.
const char* const kOrderCredit = "VENDA = :code and NUMOS is null";

}  // namespace

StoredItemLinks StoredItemLinks::read(kit::db::Transaction& tr, int code)
{
    StoredItemLinks links;
    links.code_ = code;
    Query q(tr, QStringLiteral(
                    "select m.I_VENDAS, m.COD_PRODUTO, m.OS, m.MAODEOBRA, m.METRAGEM, m.NOMCOL, m.DTCOL, m.ID_COL, "
                    "m.DESCRICAO, m.AMBIENTE, "
                    "case when m.MAODEOBRA <> 0 or m.METRAGEM <> 0 or m.NOMCOL is not null "
                    "or m.DTCOL is not null or m.ID_COL is not null then 1 else 0 end as ENTRIES, "
                    "case when exists (select 1 from COMICOLO c where c.I_VENDA = m.I_VENDAS and "
                    "c.VENDA = :code and c.NUMOS is null) then 1 else 0 end as CREDITED "
                    "from MOVIMENTO1 m where m.N_VENDAS = :code order by m.I_VENDAS"));
    q.bind(QStringLiteral("code"), code);
    for (q.open(); !q.eof(); q.next()) {
        const qint64 key = q.field(QStringLiteral("I_VENDAS")).value().toLongLong();
        links.products_.insert(q.field(QStringLiteral("COD_PRODUTO")).value().toString());
        if (q.field(QStringLiteral("OS")).asString() == QLatin1String("G"))
            links.inProduction_.insert(key);
        if (q.field(QStringLiteral("CREDITED")).asInt() == 1)
            links.credited_.push_back(
                {key, q.field(QStringLiteral("DESCRICAO")).asString(), q.field(QStringLiteral("AMBIENTE")).asString()});
        if (q.field(QStringLiteral("ENTRIES")).asInt() != 1)
            continue;
        Carried c;
        c.maoDeObra = q.field(QStringLiteral("MAODEOBRA")).value();
        c.metragem = q.field(QStringLiteral("METRAGEM")).value();
        c.nomCol = q.field(QStringLiteral("NOMCOL")).value();
        c.dtCol = q.field(QStringLiteral("DTCOL")).value();
        c.idCol = q.field(QStringLiteral("ID_COL")).value();
        c.entries = true;
        links.items_.insert(key, c);
    }
    q.close();
    // Whether any other row names the order's items, in one read.
    Query any(tr, QStringLiteral("select (select first 1 1 from COMICOLO where %1), "
                                 "(select first 1 1 from MOVIPRO where N_VENDA = :code), "
                                 "(select first 1 1 from MOVENTREGA where N_VENDA = :code) from RDB$DATABASE")
                      .arg(QLatin1String(kOrderCredit)));
    any.bind(QStringLiteral("code"), code);
    any.open();
    links.credits_ = !any.field(0).isNull();
    links.production_ = !any.field(1).isNull();
    links.workOrders_ = !any.field(2).isNull();
    return links;
}

std::optional<QString> StoredItemLinks::creditedItemLeftOut(const QSet<qint64>& kept) const
{
    for (const Credited& c : credited_)
        if (!kept.contains(c.key))
            return creditedItemLeftOutText(c.description, c.room);
    return std::nullopt;
}

void StoredItemLinks::follow(kit::db::Transaction& tr, qint64 storedKey, qint64 newKey)
{
    if (storedKey <= 0 || taken_.contains(storedKey))
        return;
    taken_.insert(storedKey);
    const QVariantMap keys{
        {QStringLiteral("code"), code_}, {QStringLiteral("old"), storedKey}, {QStringLiteral("new"), newKey}};
    if (const auto c = items_.constFind(storedKey); c != items_.constEnd() && c->entries)
        kit::db::execute(tr,
                         QStringLiteral("update MOVIMENTO1 set MAODEOBRA = :m, METRAGEM = :q, NOMCOL = :n, DTCOL = :d, "
                                        "ID_COL = :x where I_VENDAS = :new"),
                         {{QStringLiteral("m"), c->maoDeObra},
                          {QStringLiteral("q"), c->metragem},
                          {QStringLiteral("n"), c->nomCol},
                          {QStringLiteral("d"), c->dtCol},
                          {QStringLiteral("x"), c->idCol},
                          {QStringLiteral("new"), newKey}},
                         kit::db::Reuse::Keep);
    if (credits_)
        kit::db::execute(tr,
                         QStringLiteral("update COMICOLO set I_VENDA = :new where I_VENDA = :old and ") +
                             QLatin1String(kOrderCredit),
                         keys, kit::db::Reuse::Keep);
    if (production_)
        kit::db::execute(tr,
                         QStringLiteral("update MOVIPRO1 set N_ITEM = :new where N_ITEM = :old and N_VENDA in "
                                        "(select p.CODIGO from MOVIPRO p where p.N_VENDA = :code)"),
                         keys, kit::db::Reuse::Keep);
    if (workOrders_) {
        kit::db::execute(tr,
                         QStringLiteral("update MOVENTREGA1 set COD_ITEM = :new where COD_ITEM = :old and N_VENDAS in "
                                        "(select e.CODIGO from MOVENTREGA e where e.N_VENDA = :code)"),
                         keys, kit::db::Reuse::Keep);
        kit::db::execute(tr,
                         QStringLiteral("update MOVENTREGA1 set COD_ENT = :new where COD_ENT = :old and N_VENDAS in "
                                        "(select e.CODIGO from MOVENTREGA e where e.N_VENDA = :code)"),
                         keys, kit::db::Reuse::Keep);
    }
}

}  // namespace sales::save
