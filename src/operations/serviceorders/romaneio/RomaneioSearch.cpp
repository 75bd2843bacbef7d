/*
 * Builds the queries that fill the romaneio list, and writes the change between to deliver and
 * delivered. Each builder returns the SELECT text, its bound values and whether the cursor goes to
 * the last row, without touching the database. TIPO '1' means to deliver and '2' delivered, for
 * the filters and for markRomaneioDelivery alike. That function runs its own transactions and
 * shows each prompt only once the one before it has ended.
 */
#include "operations/serviceorders/romaneio/RomaneioSearch.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

namespace operations::serviceorders {

namespace {

const QString kRomaneioOrder = QStringLiteral(" Order By Codigo");

QString romaneioStateTerm(RomaneioState s)
{
    switch (s) {
    case RomaneioState::AEntregar: return QStringLiteral("TIPO = '1'");
    case RomaneioState::Entregues: return QStringLiteral("TIPO = '2'");
    case RomaneioState::Todos: return QStringLiteral("VALOR > 0");
    }
    return {};
}

// Typing vidro binds %VIDRO%, found anywhere in a column the statement has put through UPPER. An
// empty text binds %%, which matches every value that is not null.
QVariantMap romaneioLike(const QString& typed)
{
    return {{QStringLiteral("N"), QString(u'%' + typed.toUpper() + u'%')}};
}

}  // namespace

std::optional<OsSearchQuery> romaneioInitialList(bool allDocuments)
{
    if (!allDocuments)
        return std::nullopt;
    return OsSearchQuery{QStringLiteral("Select * from Moventrega Where TIPO = '1'") + kRomaneioOrder, {}, true};
}

OsSearchQuery romaneioStateList(RomaneioState s, bool allDocuments, const QString& userName)
{
    QString where;
    if (s == RomaneioState::AEntregar)
        where = QStringLiteral(" Where TIPO = '1'");
    else if (s == RomaneioState::Entregues)
        where = QStringLiteral(" Where TIPO = '2'");
    QVariantMap p;
    if (!allDocuments) {
        where += where.isEmpty() ? QStringLiteral(" Where Vendedor = :nome") : QStringLiteral(" and Vendedor = :nome");
        p.insert(QStringLiteral("nome"), userName);
    }
    return OsSearchQuery{QStringLiteral("Select * from Moventrega") + where + kRomaneioOrder, p, true};
}

OsSearchQuery romaneioTextSearch(RomaneioState s, RomaneioTextKey key, const QString& typed)
{
    const QString column = key == RomaneioTextKey::Numero ? QStringLiteral("ORC_ORIGEM") : QStringLiteral("NOMCLI");
    return OsSearchQuery{QStringLiteral("Select * From Moventrega WHERE ") + romaneioStateTerm(s) +
                             QStringLiteral(" AND UPPER(") + column + QStringLiteral(") LIKE :N"),
                         romaneioLike(typed), false};
}

OsSearchQuery romaneioPeriodSearch(RomaneioState s, const QDate& from, const QDate& to)
{
    // From the 1st to the 3rd reads Data >= the 1st and Data < the 4th, so a row stamped in the
    // afternoon of the 3rd is still found.
    QString where = QStringLiteral(" Where Data >= :d1 and Data < :d2");
    if (s != RomaneioState::Todos)
        where += QStringLiteral(" and ") + romaneioStateTerm(s);
    // The last day counts whole: the limit is the next day.
    return OsSearchQuery{QStringLiteral("Select * from Moventrega") + where + kRomaneioOrder,
                         {{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}},
                         false};
}

// The period applies only when both dates are given; with one alone it is left out. The order
// clause goes in only with cursorOnLast, since the last row is the highest Codigo only in a sorted
// list.
OsSearchQuery romaneioSellerSearch(RomaneioState s, const QString& seller, const std::optional<QDate>& from,
                                   const std::optional<QDate>& to, bool cursorOnLast)
{
    QVariantMap p = romaneioLike(seller);
    QString where = QStringLiteral(" WHERE ") + romaneioStateTerm(s);
    if (from && to) {
        where += QStringLiteral(" and Data >= :d1 and Data < :d2");
        p.insert(QStringLiteral("d1"), *from);
        p.insert(QStringLiteral("d2"), to->addDays(1));
    }
    return OsSearchQuery{QStringLiteral("Select * From Moventrega") + where +
                             QStringLiteral(" AND UPPER(VENDEDOR) LIKE :N") +
                             (cursorOnLast ? kRomaneioOrder : QString()),
                         p, cursorOnLast};
}

DeliveryOutcome markRomaneioDelivery(kit::db::Database& db, int codigo, const QDate& date)
{
    auto& prompts = kit::ui::prompts();
    kit::db::Transaction tr(db);
    tr.start();
    // The row stays locked until this transaction ends, so no other seat can change TIPO between
    // the test below and the update.
    kit::db::Query q(tr, QStringLiteral("select TIPO, N_VENDA from MOVENTREGA where CODIGO = :c with lock"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof()) {
        // Deleted by another seat since the list showed it.
        q.close();
        tr.rollback();
        prompts.information(kit::db::kRowGoneText);
        return DeliveryOutcome::Unchanged;
    }
    const QString tipo = q.field(0).asString().trimmed();
    const QVariant order = q.field(1).value();
    q.close();
    if (tipo == QLatin1String("1")) {
        kit::db::execute(tr, QStringLiteral("update MOVENTREGA set TIPO = '2', DT_ENTREGA = :d where CODIGO = :c"),
                         {{QStringLiteral("d"), date}, {QStringLiteral("c"), codigo}});
        const bool installation =
            kit::db::scalar(tr,
                            QStringLiteral("select count(*) from MOVIMENTO1 where N_VENDAS = :v and TIPO_ITEM = '4'"),
                            {{QStringLiteral("v"), order}})
                .toInt() > 0;
        // Committed before the message, so the row is not locked while the user reads it.
        tr.commit();
        if (installation)
            prompts.information(kColocacaoPendente);
        return DeliveryOutcome::Delivered;
    }
    // Nothing is held while the question is on screen.
    tr.rollback();
    if (!prompts.confirm(kEstornarEntrega))
        return DeliveryOutcome::Unchanged;
    // The lock ended with the first transaction, so the update tests TIPO again by itself, and 0
    // rows means another seat got there first. The CASE keeps TIPO only when all its conditions
    // hold: a row with CT_ENTREGA '0' goes back to '1' even if its lines name O.S. items.
    kit::db::Transaction back(db);
    // A delivery order made from an O.S. in its editor (its lines name the
    // O.S. items they deliver) was never to be delivered by this search:
    // its delivery date goes, and it stays a delivery order, or the stock
    // would read it as an O.S. carrying the whole of its items.
    if (kit::db::execute(back,
                         QStringLiteral("update MOVENTREGA m set DT_ENTREGA = null, TIPO = case when "
                                        "m.CT_ENTREGA is distinct from '0' and m.TIPO_V is distinct from '1' and "
                                        "exists (select 1 from MOVENTREGA1 l where l.N_VENDAS = m.CODIGO "
                                        "and l.ITEM_OS is not null) then m.TIPO else '1' end "
                                        "where m.CODIGO = :c and m.TIPO is distinct from '1'"),
                         {{QStringLiteral("c"), codigo}}) == 0) {
        // Reversed meanwhile by another seat: as this one asked. Deleted
        // meanwhile: told, nothing written.
        const bool gone = kit::db::scalar(back, QStringLiteral("select count(*) from MOVENTREGA where CODIGO = :c"),
                                          {{QStringLiteral("c"), codigo}})
                              .toInt() == 0;
        back.rollback();
        if (gone)
            prompts.information(kit::db::kRowGoneText);
        return DeliveryOutcome::Unchanged;
    }
    // Reversed is also the result where the CASE kept TIPO and only the delivery date was cleared.
    back.commit();
    return DeliveryOutcome::Reversed;
}

}  // namespace operations::serviceorders
