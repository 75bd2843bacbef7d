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
    Query credits(tr, QStringLiteral("select CODIGO from COMICOLO where ") + QLatin1String(kOrderCredit) +
                          QStringLiteral(" with lock"));
    credits.bind(QStringLiteral("code"), code);
    for (credits.open(); !credits.eof(); credits.next()) {}
    credits.close();
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set I_VENDAS = I_VENDAS where N_VENDAS = :code"),
                     {{QStringLiteral("code"), code}});
}

StoredItemLinks StoredItemLinks::read(kit::db::Transaction& tr, int code)
{
    StoredItemLinks links;
    links.code_ = code;
    const QVariantMap doc{{QStringLiteral("code"), code}};
    // Only the items something was written on; an "X" (a further part
    // picked for production) is kept as the save writes no such mark.
    QStringList any;
    for (const char* name : kCarried)
        any << QLatin1String(name) + QStringLiteral(" is not null");
    Query q(tr, QStringLiteral("select I_VENDAS, OS, ") + carriedList() +
                    QStringLiteral(" from MOVIMENTO1 where N_VENDAS = :code and (OS = 'X' or ") +
                    any.join(QStringLiteral(" or ")) + QStringLiteral(")"));
    q.bind(QStringLiteral("code"), code);
    for (q.open(); !q.eof(); q.next()) {
        QVariantList values;
        for (const char* name : kCarried)
            values << q.field(QLatin1String(name)).value();
        values << q.field(QStringLiteral("OS")).value();
        links.items_.insert(q.field(QStringLiteral("I_VENDAS")).value().toLongLong(), values);
    }
    q.close();
    auto exists = [&](const QString& sql) { return !kit::db::scalar(tr, sql, doc).isNull(); };
    links.credits_ = exists(QStringLiteral("select first 1 1 from COMICOLO where ") + QLatin1String(kOrderCredit));
    links.production_ = exists(QStringLiteral("select first 1 1 from MOVIPRO where N_VENDA = :code"));
    links.workOrders_ = exists(QStringLiteral("select first 1 1 from MOVENTREGA where N_VENDA = :code"));
    return links;
}

std::optional<QString> StoredItemLinks::creditedItemLeftOut(kit::db::Transaction& tr, int code,
                                                            const QSet<qint64>& kept)
{
    Query q(tr, QStringLiteral("select m.I_VENDAS, m.DESCRICAO, m.AMBIENTE from MOVIMENTO1 m where m.N_VENDAS = "
                               ":code and exists (select 1 from COMICOLO c where c.I_VENDA = m.I_VENDAS and "
                               "c.VENDA = :code and c.NUMOS is null) order by m.I_VENDAS"));
    q.bind(QStringLiteral("code"), code);
    for (q.open(); !q.eof(); q.next())
        if (!kept.contains(q.field(QStringLiteral("I_VENDAS")).value().toLongLong()))
            return creditedItemLeftOutText(q.field(QStringLiteral("DESCRICAO")).asString(),
                                           q.field(QStringLiteral("AMBIENTE")).asString());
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
