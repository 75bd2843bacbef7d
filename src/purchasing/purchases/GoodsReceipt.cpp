#include "purchasing/purchases/GoodsReceipt.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QStringList>
#include <stdexcept>

namespace purchasing::purchases {

using kit::db::Query;
using kit::db::Transaction;

EntryProposal proposeEntry(kit::db::Transaction& tr, int item)
{
    Query q(tr,
            QStringLiteral("select QTDE, QTDE_ENTRADA, VALOR, VLR_ENTRADA, N_PEDIDO from ENTRADA1 where CODIGO = :c"));
    q.bind(QStringLiteral("c"), item).open();
    if (q.eof())
        return {};
    EntryProposal p;
    p.qtde = q.field("QTDE").asDouble() - q.field("QTDE_ENTRADA").asDouble();
    p.valor = q.field("VALOR").asDouble() - q.field("VLR_ENTRADA").asDouble();
    p.nPedido = q.field("N_PEDIDO").isNull() ? QString() : q.field("N_PEDIDO").asString();
    return p;
}

namespace {

// Every item of `codigo` still "X" added to its product's stock and marked
// "OK", and the invoice number stored, inside `tr`.
int postWaiting(Transaction& tr, int codigo, const QString& nNota)
{
    tr.start();
    // The order first, held as the delete holds it: an order deleted on
    // another seat is said, never taken as posted; one being deleted waits.
    if (kit::db::scalar(tr, QStringLiteral("select CODIGO from ENTRADA where CODIGO = :c with lock"), {{"c", codigo}})
            .isNull())
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    struct Waiting {
        int item;
        int product;
        double qty;
        double received;
    };
    QVector<Waiting> waiting;
    {
        // Locked as read: a confirmation saved on another seat between this
        // read and the marking below would otherwise be marked posted with
        // only the quantity read here added to the stock.
        Query q(tr, QStringLiteral("select CODIGO, COD_PRO, VLR_LANC, QTDE_ENTRADA from ENTRADA1 "
                                   "where N_ENTRADA = :c and ENTRADA = 'X' order by CODIGO with lock"));
        for (q.bind(QStringLiteral("c"), codigo).open(); !q.eof(); q.next())
            waiting.append({q.field("CODIGO").asInt(), q.field("COD_PRO").asInt(), q.field("VLR_LANC").asDouble(),
                            q.field("QTDE_ENTRADA").asDouble()});
    }
    int posted = 0;
    for (const Waiting& w : waiting) {
        // Marked first, and only while still "X": what another seat posted
        // meanwhile is not added again.
        if (kit::db::execute(tr,
                             QStringLiteral("update ENTRADA1 set ENTRADA = 'OK' where CODIGO = :c and ENTRADA = 'X'"),
                             {{"c", w.item}}) == 0)
            continue;
        kit::db::execute(tr,
                         QStringLiteral("update PRODUTOS set SALDO_M2 = coalesce(SALDO_M2, 0) + :q, QTDE_ENTRADA = :r "
                                        "where CODIGO = :p"),
                         {{"q", w.qty}, {"r", w.received}, {"p", w.product}});
        ++posted;
    }
    // The invoice number typed replaces the one stored; an emptied box (or a
    // form opened before another seat stored it) never wipes it.
    if (!nNota.trimmed().isEmpty())
        kit::db::execute(tr, QStringLiteral("update ENTRADA set N_NOTA = :n where CODIGO = :c"),
                         {{"n", nNota.left(15)}, {"c", codigo}});
    return posted;
}

}  // namespace

void confirmItem(kit::db::Database& db, const Confirmation& c)
{
    std::optional<int> pedido;
    const QString typed = c.nPedido.trimmed();
    if (!typed.isEmpty() && typed != QLatin1String("0")) {
        pedido = kit::text::parseInt(typed);
        if (!pedido || *pedido <= 0)
            throw std::runtime_error(kPedidoInvalido.toStdString());
    }
    if (c.qtde == 0 && !pedido)
        return;
    Transaction tr(db);
    tr.start();
    // An item another seat deleted (with its order) meanwhile is said,
    // never confirmed as if received.
    const auto written = [](int rows) {
        if (rows == 0)
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    };
    const QVariant order =
        kit::db::scalar(tr, QStringLiteral("select N_ENTRADA from ENTRADA1 where CODIGO = :c"), {{"c", c.item}});
    if (order.isNull())
        written(0);
    // The order held first, as the settlement and the deletion hold it: a
    // settlement on another seat is either seen here or waits for this.
    const QVariant settled =
        kit::db::scalar(tr, QStringLiteral("select coalesce(CONFIRMACAO, '') from ENTRADA where CODIGO = :c with lock"),
                        {{"c", order}});
    if (settled.isNull())
        written(0);
    if (c.qtde != 0) {
        written(kit::db::execute(
            tr,
            QStringLiteral("update ENTRADA1 set QTDE_ENTRADA = coalesce(QTDE_ENTRADA, 0) + :q, "
                           "VLR_ENTRADA = coalesce(VLR_ENTRADA, 0) + :v, "
                           "VLR_LANC = case when ENTRADA = 'X' then coalesce(VLR_LANC, 0) else 0 end + :q, "
                           "ENTRADA = 'X', DATA_MOVIMENTO = :d where CODIGO = :c"),
            {{"q", c.qtde}, {"v", c.valor}, {"d", c.data}, {"c", c.item}}));
        // A settled order never opens again: what it receives now goes to
        // stock now, or it never would.
        if (settled.toString() == QLatin1String("1"))
            postWaiting(tr, order.toInt(), QString());
    }
    if (pedido)
        written(kit::db::execute(tr, QStringLiteral("update ENTRADA1 set N_PEDIDO = :p where CODIGO = :c"),
                                 {{"p", *pedido}, {"c", c.item}}));
    tr.commit();
}

int postEntries(kit::db::Database& db, int codigo, const QString& nNota)
{
    Transaction tr(db);
    const int posted = postWaiting(tr, codigo, nNota);
    tr.commit();
    return posted;
}

Sums orderedAndReceived(kit::db::Transaction& tr, int codigo)
{
    Query q(tr, QStringLiteral("select sum(QTDE) as O, sum(QTDE_ENTRADA) as R from ENTRADA1 where N_ENTRADA = :c"));
    q.bind(QStringLiteral("c"), codigo).open();
    return {q.field("O").asDouble(), q.field("R").asDouble()};
}

int settle(kit::db::Database& db, int codigo, const QDate& data, bool adjust, const QString& nNota)
{
    Transaction tr(db);
    // A settled order never opens again: what was confirmed and not yet
    // posted goes to stock now, or it never would.
    const int posted = postWaiting(tr, codigo, nNota);
    if (adjust)
        kit::db::execute(tr,
                         QStringLiteral("update ENTRADA1 set QTDE = coalesce(QTDE_ENTRADA, 0) where N_ENTRADA = :c"),
                         {{"c", codigo}});
    // An order another seat deleted meanwhile is said, never settled as nothing.
    if (kit::db::execute(
            tr, QStringLiteral("update ENTRADA set DATA_CONFIRMACAO = :d, CONFIRMACAO = '1' where CODIGO = :c"),
            {{"d", data}, {"c", codigo}}) == 0)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    tr.commit();
    return posted;
}

void saveInvoice(kit::db::Database& db, int codigo, const QVariantMap& fields, const QVariantMap& asRead)
{
    static const QStringList allowed{
        QStringLiteral("NAT_OPER"),  QStringLiteral("CFOP"),        QStringLiteral("IEST"),
        QStringLiteral("DTEMISSAO"), QStringLiteral("DTSAIDA"),     QStringLiteral("BASEICMS"),
        QStringLiteral("VLICMS"),    QStringLiteral("BASEICMSSUB"), QStringLiteral("VLSUBS"),
        QStringLiteral("VLTOTAL"),   QStringLiteral("VLFRETE"),     QStringLiteral("VLSEGURO"),
        QStringLiteral("ACESS"),     QStringLiteral("VLIPI"),       QStringLiteral("VLNOTA"),
        QStringLiteral("NOMETRANS"), QStringLiteral("PORCONTA"),    QStringLiteral("PLACA"),
        QStringLiteral("UF"),        QStringLiteral("CODTRIBU"),    QStringLiteral("CLASSFISCAL")};
    QStringList sets;
    QString read;
    QVariantMap params{{"codigo_", codigo}};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!allowed.contains(it.key()))
            continue;
        sets << it.key() + QStringLiteral(" = :") + it.key();
        params.insert(it.key(), it.value());
        if (asRead.contains(it.key())) {
            read += QStringLiteral(" and ") + it.key() + QStringLiteral(" is not distinct from :r_") + it.key();
            params.insert(QStringLiteral("r_") + it.key(), asRead.value(it.key()));
        }
    }
    if (sets.isEmpty())
        return;
    Transaction tr(db);
    // An order another seat deleted meanwhile is said: what was typed is not
    // lost as if it were kept.
    if (kit::db::execute(tr,
                         QStringLiteral("update ENTRADA set ") + sets.join(QStringLiteral(", ")) +
                             QStringLiteral(" where CODIGO = :codigo_") + read,
                         params) == 0) {
        const bool gone =
            kit::db::scalar(tr, QStringLiteral("select CODIGO from ENTRADA where CODIGO = :c"), {{"c", codigo}})
                .isNull();
        throw kit::db::RowChangedError(gone ? kit::db::kRowDeletedText : kit::db::kRowChangedText);
    }
    tr.commit();
}

}  // namespace purchasing::purchases
