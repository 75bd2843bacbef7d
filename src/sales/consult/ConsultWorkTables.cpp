/*
 * Prepares the rows that the spreadsheet and the delivery window read, copying documents into work
 * tables keyed by user. For the spreadsheet, periodSpreadsheet first turns the filter controls
 * into a selection or a refusal, and fillSpreadsheet then copies what it selects; the refusal has
 * to be checked in between, because the fill does not look at it. fillDelivery stands alone: it
 * copies delivered lines, checks their links to the sold items and then adds up deliveries per
 * item. Both fills delete the user's earlier rows first and run in a single transaction.
 */
#include "sales/consult/ConsultWorkTables.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QSet>

namespace sales::consult {

namespace {

// Runs fn in its own transaction and hands back its result. Any normal return commits, an early
// one included; an exception rolls everything back and goes on to the caller, so the rows from
// before the call survive a failure.
template <class Fn>
auto inWorkTransaction(kit::db::Database& db, Fn&& fn)
{
    kit::db::Transaction tr(db);
    try {
        auto r = fn(tr);
        tr.commit();
        return r;
    } catch (...) {
        // The exception may come from commit itself, when the transaction may already have ended,
        // so the rollback depends on its still being active.
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

}  // namespace

// Builds the selection without touching the database. Both refusals set keepList, so the list on
// screen stays as it was. With prejuizo the null test on OP is needed because in SQL a null OP
// compared with 'X' is not true, and unmarked documents would drop out.
FilterResult periodSpreadsheet(const FilterControls& c)
{
    FilterResult r;
    if (c.status != Status::Todos || !c.dataChecked) {
        r.refusal = kTodosEData;
        r.keepList = true;
        return r;
    }
    const QDate from = maskDate(c.from), to = maskDate(c.to);
    // The start is checked before the end, so with two bad dates the message names the start. An
    // empty mask is invalid too: both ends of the period are required.
    for (const auto& [text, d] : {std::pair{c.from, from}, std::pair{c.to, to}})
        if (!d.isValid()) {
            r.refusal = kit::text::notADate(text);
            r.keepList = true;
            return r;
        }
    // The end is exclusive and one day later, so the whole last day counts whatever the time in
    // DATA. With "10/03/2024" as the end, the bound is 11/03/2024 00:00 and a document of 10/03 at
    // 15:30 is included.
    r.conditions << QStringLiteral("DATA >= :data_de") << QStringLiteral("DATA < :data_ate");
    r.params.insert(QStringLiteral("data_de"), QDateTime(from, QTime(0, 0)));
    r.params.insert(QStringLiteral("data_ate"), QDateTime(to.addDays(1), QTime(0, 0)));
    // A discarded budget has its mark; an unmarked one has none: both count
    // as not lost.
    if (c.prejuizo)
        r.conditions << QStringLiteral("VALOR <= 0") << QStringLiteral("(OP is null or OP <> 'X')");
    else
        r.conditions << QStringLiteral("OP is null");
    r.orderBy = QStringList{QStringLiteral("DATA"), QStringLiteral("CODIGO")};
    r.standOnNewest = false;
    return r;
}

// OP is tested before TIPO, so a lost order (TIPO "2", OP "X") gives "X" and not "P". A TIPO other
// than "1", "2" or "3" gives an empty text.
QString spreadsheetKind(const QString& tipo, const QString& op)
{
    if (op == QLatin1String("X"))
        return QStringLiteral("X");
    if (tipo == QLatin1String("1"))
        return QStringLiteral("O");
    if (tipo == QLatin1String("2"))
        return QStringLiteral("P");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("C");
    return {};
}

// The value is net of the discount, so the base is their sum: 900 with a discount of 100 gives 100
// / 1000 * 100 = 10. The zero test guards the division, as with a value of -100 and a discount of
// 100.
double discountPercent(kit::text::Money valor, kit::text::Money desconto)
{
    if (desconto.sign() <= 0 || (valor + desconto).isZero())
        return 0;
    return desconto / (valor + desconto) * 100.0;
}

// Expects a selection without refusal. With prejuizo the VALOR column receives the discount in
// place of the document's value, which that selection requires to be zero or less.
int fillSpreadsheet(kit::db::Database& db, int user, const FilterResult& list, bool prejuizo)
{
    return inWorkTransaction(db, [&](kit::db::Transaction& tr) {
        kit::db::execute(tr, QStringLiteral("delete from X_MOVARQ where USUARIO = :u"), {{QStringLiteral("u"), user}});
        // Read oldest first; COD1 comes from a generator as each row is inserted, so its numbers
        // follow this order.
        kit::db::Query docs(tr, list.shownOrderSql());
        for (auto it = list.params.begin(); it != list.params.end(); ++it)
            docs.bind(it.key(), it.value());
        // DESC is quoted because it is a reserved word in SQL.
        kit::db::Query insert(tr, QStringLiteral("insert into X_MOVARQ (COD1, OP, PEDIDO, CLIENTE, VENDEDOR, \"DESC\", "
                                                 "NOMARQ, INDICE, VLR_RT, DATA, VALOR, VL_COMI, MARKETING, CONTRATO, "
                                                 "USUARIO) values (gen_id(GEN_X_MOVARQ_ID, 1), :op, :pedido, :cliente, "
                                                 ":vendedor, :descp, :nomarq, :indice, :vlrrt, :data, :valor, :vlcomi, "
                                                 ":marketing, :contrato, :u)"));
        int n = 0;
        for (docs.open(); !docs.eof(); docs.next()) {
            auto v = [&](const char* c) { return docs.value(QLatin1String(c)); };
            const kit::text::Money valor = docs.field(QStringLiteral("VALOR")).money();
            const kit::text::Money desconto = docs.field(QStringLiteral("DESCONTO")).money();
            // The one insert statement serves all the rows, so every parameter is bound again for
            // each document; one left out could not be relied on to hold this row's value.
            insert
                .bind(QStringLiteral("op"), spreadsheetKind(docs.field(QStringLiteral("TIPO")).asString(),
                                                            docs.field(QStringLiteral("OP")).asString()))
                .bind(QStringLiteral("pedido"), v("CODIGO"))
                .bind(QStringLiteral("cliente"), v("NOMCLI"))
                .bind(QStringLiteral("vendedor"), v("VENDEDOR"))
                .bind(QStringLiteral("descp"), discountPercent(valor, desconto))
                .bind(QStringLiteral("nomarq"), v("ARQUITETO"))
                .bind(QStringLiteral("indice"), v("IND_COMARQ"))
                .bind(QStringLiteral("vlrrt"), v("COMISSAO_ARQ"))
                .bind(QStringLiteral("data"), v("DATA"))
                .bind(QStringLiteral("valor"), prejuizo ? desconto : valor)
                .bind(QStringLiteral("vlcomi"), v("COMISSAO_VEN"))
                .bind(QStringLiteral("marketing"), v("COLOCADOR"))
                .bind(QStringLiteral("contrato"), v("CONTRATO"))
                .bind(QStringLiteral("u"), user);
            insert.exec();
            ++n;
        }
        return n;
    });
}

// An order without delivered lines is not refused: its sold items are still written, with no
// delivered quantity. The caller must look at the refusal before using the tables.
DeliveryOutcome fillDelivery(kit::db::Database& db, int user, int codigo)
{
    return inWorkTransaction(db, [&](kit::db::Transaction& tr) {
        DeliveryOutcome out;
        const QVariantMap u{{QStringLiteral("u"), user}};
        for (const char* table : {"X_MOVENTREGA1", "X_AMBIENTE2", "X_MOVITEMP4"})
            kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(QLatin1String(table)), u);
        // The items of the order's delivery orders.
        kit::db::execute(tr,
                         QStringLiteral("insert into X_MOVENTREGA1 (COD1, N_VENDAS, AMBIENTE, DESCRICAO, QTDE_M2, "
                                        "ITEM_SERV, USUARIO, I_VENDAS) select gen_id(GEN_X_MOVENTREGA1_ID, 1), "
                                        "e.N_VENDA, i.AMBIENTE, i.DESCRICAO, i.QTDE_M2, i.COD_ENT, :u, "
                                        "i.I_VENDAS from MOVENTREGA e join MOVENTREGA1 i on i.N_VENDAS = e.CODIGO "
                                        "where e.N_VENDA = :venda and e.TIPO = '2' order by e.CODIGO, i.I_VENDAS"),
                         {{QStringLiteral("u"), user}, {QStringLiteral("venda"), codigo}});
        // A null link counts as 0, and a single unlinked line refuses the whole order, since its
        // quantity could not be credited to a sold item.
        if (kit::db::scalar(tr,
                            QStringLiteral("select count(*) from X_MOVENTREGA1 where USUARIO = :u and "
                                           "coalesce(ITEM_SERV, 0) = 0"),
                            u)
                .toInt() > 0) {
            out.refusal = kCodificarItens;
            // This is a normal return, so the transaction commits: the delivered lines copied
            // above remain, while the user's rows in the other two tables are gone.
            return out;
        }
        // Delivered m² per sold item, each delivered line to the hundredth.
        QHash<int, double> delivered;
        {
            kit::db::Query q(tr, QStringLiteral("select ITEM_SERV, QTDE_M2 from X_MOVENTREGA1 where USUARIO = :u"));
            q.bind(QStringLiteral("u"), user);
            // A missing key starts at 0. Rounding comes before adding, so two lines of 1.234 give
            // 1.23 + 1.23 = 2.46, not the 2.47 that rounding their sum would give.
            for (q.open(); !q.eof(); q.next())
                delivered[q.field(0).asInt()] += kit::text::roundHalfUp(q.field(1).asDouble(), 2);
        }
        QSet<QString> rooms;
        kit::db::Query items(tr, QStringLiteral("select I_VENDAS, AMBIENTE, DESCRICAO, QTDE_M2, TIPO_ITEM, TIPO "
                                                "from MOVIMENTO1 where N_VENDAS = :codigo order by I_VENDAS"));
        items.bind(QStringLiteral("codigo"), codigo);
        kit::db::Query room(tr, QStringLiteral("insert into X_AMBIENTE2 (COD1, NOME, USUARIO) values "
                                               "(gen_id(GEN_X_AMBIENTE2_ID, 1), :nome, :u)"));
        kit::db::Query sold(tr, QStringLiteral("insert into X_MOVITEMP4 (COD1, AMBIENTE, DESCRICAO, QTDE_M2, QTDE, "
                                               "USUARIO) values (gen_id(GEN_X_MOVITEMP4_ID, 1), :amb, :descr, :m2, "
                                               ":qtde, :u)"));
        for (items.open(); !items.eof(); items.next()) {
            const QString amb = items.field(QStringLiteral("AMBIENTE")).asString();
            // Each room is written once, in the order of its first item. This stands before the
            // filter below, so a room whose items are all skipped still gets its row.
            if (!rooms.contains(amb)) {
                rooms.insert(amb);
                room.bind(QStringLiteral("nome"), amb).bind(QStringLiteral("u"), user);
                room.exec();
            }
            if (items.field(QStringLiteral("TIPO")).asString() != QLatin1String("2") ||
                soldKind(items.field(QStringLiteral("TIPO_ITEM")).asString()) != QLatin1String("1"))
                continue;
            const int i = items.field(QStringLiteral("I_VENDAS")).asInt();
            // QTDE holds the delivered m², found by matching the item's I_VENDAS with the link of
            // the delivered lines. It is null when no line points to the item, which keeps
            // "nothing delivered" apart from a delivered sum of 0.
            sold.bind(QStringLiteral("amb"), amb)
                .bind(QStringLiteral("descr"), items.value(QStringLiteral("DESCRICAO")))
                .bind(QStringLiteral("m2"),
                      kit::text::roundHalfUp(items.field(QStringLiteral("QTDE_M2")).asDouble(), 2))
                .bind(QStringLiteral("qtde"), delivered.contains(i) ? QVariant(delivered.value(i)) : QVariant())
                .bind(QStringLiteral("u"), user);
            sold.exec();
            ++out.soldItems;
        }
        return out;
    });
}

}  // namespace sales::consult
