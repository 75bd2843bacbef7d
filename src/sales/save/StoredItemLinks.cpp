#include "sales/save/StoredItemLinks.h"

#include "kit/db/Query.h"

#include <QStringList>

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

// The columns of an order item that other windows write and the save's copy
// of the scratch row does not: the installers' entries (value, quantity,
// installer, date, mark), the installation schedule (installer's code, the
// scheduled mark), and the production picks and outputs of the initial
// model with their note and the sent mark.
const char* const kCarried[] = {"MAODEOBRA", "METRAGEM",  "NOMCOL",    "DTCOL",      "ID_COL",
                                "CODCOL",    "OC",        "QTDE_PR",   "QTDE_SAIDA", "M2_SAIDA",
                                "M2_SALDO",  "QTDE_LAN",  "COMP_LAN",  "LARG_LAN",   "COMPRIMENTO_E",
                                "LARGURA_E", "QTDE_M2_E", "COND_PGTO", "OBS"};

QString carriedList(const QString& prefix = {})
{
    QStringList c;
    for (const char* name : kCarried)
        c << prefix + QLatin1String(name);
    return c.join(QStringLiteral(", "));
}

}  // namespace

void StoredItemLinks::holdCreditsAndItems(kit::db::Transaction& tr, int code)
{
    const QVariantMap doc{{QStringLiteral("code"), code}};
    kit::db::execute(tr, QStringLiteral("update COMICOLO set CODIGO = CODIGO where ") + QLatin1String(kOrderCredit),
                     doc, kit::db::Reuse::Keep);
    // Only installation labour can be credited: the other items are not
    // written twice for nothing (the save deletes them in a moment).
    kit::db::execute(
        tr, QStringLiteral("update MOVIMENTO1 set I_VENDAS = I_VENDAS where N_VENDAS = :code and TIPO_ITEM = '4'"), doc,
        kit::db::Reuse::Keep);
}

StoredItemLinks StoredItemLinks::read(kit::db::Transaction& tr, int code)
{
    StoredItemLinks links;
    links.code_ = code;
    // Whether any other row names the order's items, in one read: most
    // orders have no credits, production or service orders.
    Query any(tr, QStringLiteral("select (select first 1 1 from COMICOLO where %1), "
                                 "(select first 1 1 from MOVIPRO where N_VENDA = :code), "
                                 "(select first 1 1 from MOVENTREGA where N_VENDA = :code) from RDB$DATABASE")
                      .arg(QLatin1String(kOrderCredit)));
    any.bind(QStringLiteral("code"), code);
    any.open();
    links.credits_ = !any.field(0).isNull();
    links.production_ = !any.field(1).isNull();
    links.workOrders_ = !any.field(2).isNull();
    any.close();
    // The items the order's own credits name, read only when it has any.
    QSet<qint64> credited;
    if (links.credits_) {
        Query c(tr, QStringLiteral("select distinct I_VENDA from COMICOLO where ") + QLatin1String(kOrderCredit));
        c.bind(QStringLiteral("code"), code);
        for (c.open(); !c.eof(); c.next())
            if (!c.field(0).isNull())
                credited.insert(c.field(0).value().toLongLong());
    }
    Query q(tr, QStringLiteral("select m.I_VENDAS, m.COD_PRODUTO, m.OS, m.DESCRICAO, m.AMBIENTE, ") +
                    carriedList(QStringLiteral("m.")) +
                    QStringLiteral(" from MOVIMENTO1 m where m.N_VENDAS = :code order by m.I_VENDAS"));
    q.bind(QStringLiteral("code"), code);
    q.open();
    // Each column found by its name once, not on every row.
    const auto column = [&q](const char* name) { return q.fieldIndex(QLatin1String(name)); };
    const int cKey = column("I_VENDAS"), cProduct = column("COD_PRODUTO"), cMark = column("OS"),
              cDescription = column("DESCRICAO"), cRoom = column("AMBIENTE");
    std::vector<int> carried;
    for (const char* name : kCarried)
        carried.push_back(column(name));
    for (; !q.eof(); q.next()) {
        const qint64 key = q.field(cKey).value().toLongLong();
        links.products_.insert(q.field(cProduct).value().toString());
        const QString mark = q.field(cMark).asString().trimmed();
        if (mark == QLatin1String("G"))
            links.inProduction_.insert(key);
        if (credited.contains(key))
            links.credited_.push_back({key, q.field(cDescription).asString(), q.field(cRoom).asString()});
        // Only the items something was written on; an "X" (a further part
        // picked for production) is kept as the save writes no such mark.
        QVariantList values;
        bool written = mark == QLatin1String("X");
        for (const int c : carried) {
            values << q.field(c).value();
            written = written || !values.last().isNull();
        }
        values << mark;
        if (written)
            links.items_.insert(key, values);
    }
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
    if (const auto c = items_.constFind(storedKey); c != items_.constEnd()) {
        QStringList sets;
        QVariantMap values{{QStringLiteral("new"), newKey}};
        int n = 0;
        for (const char* name : kCarried) {
            sets << QLatin1String(name) + QStringLiteral(" = :c") + QString::number(n);
            values.insert(QStringLiteral("c") + QString::number(n), c->at(n));
            ++n;
        }
        if (c->at(n).toString().trimmed() == QLatin1String("X"))
            sets << QStringLiteral("OS = 'X'");
        kit::db::execute(tr,
                         QStringLiteral("update MOVIMENTO1 set ") + sets.join(QStringLiteral(", ")) +
                             QStringLiteral(" where I_VENDAS = :new"),
                         values, kit::db::Reuse::Keep);
    }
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
