/*
 * Deletes the items of a room and keeps the room's free text for one user's scratch rows. The free
 * functions decide without the database: one says why a deletion is refused, the other counts
 * lines for the limit storeText applies. Each RoomTools method opens its own transaction, and
 * those that write commit explicitly at the end. deleteRoom does not call deleteRoomRefusal, so
 * asking first is the caller's part.
 */
#include "sales/tools/RoomTools.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace sales {

QString deleteRoomRefusal(bool order, const QString& vendaModo)
{
    if (order)
        return kNaoSeTrataDeOrcamento;
    if (vendaModo != QLatin1String("2"))
        return kOrcamentoNaoEmEdicaoRoom;
    return {};
}

// One closing line break is not counted: "a\nb\n" gives 2 and "a\n\n" also gives 2, while a lone
// "\n" gives 1.
int textLineCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QString t = text;
    if (t.endsWith(u'\n'))
        t.chop(1);
    return int(t.count(u'\n')) + 1;
}

ToolOutcome RoomTools::deleteRoom(const QString& room) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const int n = kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u and AMBIENTE = :a"),
                                   {{QStringLiteral("u"), user_}, {QStringLiteral("a"), room}});
    tr.commit();
    return ToolOutcome::wrote(n);
}

ToolOutcome RoomTools::storeText(const QString& room, const QString& text, const QString& documentNumber) const
{
    if (textLineCount(text) > 10)
        return ToolOutcome::refuse(kLimiteDezLinhas);
    // Leaves before a transaction is opened, so a text stored earlier for the room remains.
    if (text.isEmpty())
        return ToolOutcome::wrote(0);
    bool numbered = false;
    const int number = documentNumber.trimmed().toInt(&numbered);
    // A number that is empty or not an integer becomes null: the update then keeps the row's
    // PEDIDO through coalesce, and the insert stores null.
    const QVariant pedido = numbered ? QVariant(number) : QVariant();
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const QVariantMap params{{QStringLiteral("u"), user_},
                             {QStringLiteral("a"), room},
                             {QStringLiteral("t"), text},
                             {QStringLiteral("p"), pedido}};
    int n = kit::db::execute(tr,
                             QStringLiteral("update X_HIST_AMBIENTE set TEXTO = :t, PEDIDO = coalesce(cast(:p as "
                                            "integer), PEDIDO) where USUARIO = :u and AMBIENTE = :a"),
                             params);
    // Inserted only when the update met no row, so storing again rewrites the room's text instead
    // of adding a second row.
    if (n == 0)
        n = kit::db::execute(tr,
                             QStringLiteral("insert into X_HIST_AMBIENTE (CODIGO, PEDIDO, AMBIENTE, TEXTO, USUARIO) "
                                            "values (gen_id(GEN_X_HIST_AMBIENTE_ID, 1), :p, :a, :t, :u)"),
                             params);
    tr.commit();
    return ToolOutcome::wrote(n);
}

QString RoomTools::textOf(const QString& room) const
{
    kit::db::Transaction tr(db_);
    return kit::db::scalar(tr,
                           QStringLiteral("select first 1 TEXTO from X_HIST_AMBIENTE where USUARIO = :u and "
                                          "AMBIENTE = :a order by CODIGO"),
                           {{QStringLiteral("u"), user_}, {QStringLiteral("a"), room}})
        .toString();
}

bool RoomTools::textPending(const QString& room, const QString& typed) const
{
    // The comparison is exact, so even an added space or closing line break counts as pending.
    return !typed.isEmpty() && typed != textOf(room);
}

}  // namespace sales
