/*
 * Keeps each user's cutting list in X_DOS, ready for export. addItem and addAll differ in the
 * condition and the unit they pass to add, which reads the chosen service order items with their
 * material and service and inserts one row for each. Every statement on the list carries the
 * user's number, so users share the table without touching each other's rows. Each method opens
 * and ends its own transaction.
 */
#include "operations/osside/CuttingList.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <cmath>

namespace operations::osside {

using kit::db::Query;
using kit::db::Transaction;

// Rounding to four places first keeps floating-point noise from adding a piece: 3.00000001 becomes
// 3.0000 and gives 3, while 3.2 gives 4.
int pieceCount(double qtde)
{
    return static_cast<int>(std::ceil(kit::text::roundHalfUp(qtde, 4)));
}

void CuttingList::clear()
{
    Transaction tr(db_);
    kit::db::execute(tr, QStringLiteral("delete from X_DOS where USUARIO = :u"), {{QStringLiteral("u"), user_}});
    tr.commit();
}

void CuttingList::addItem(int itemKey)
{
    add(QStringLiteral("i.I_VENDAS = :k"), itemKey, false);
}

int CuttingList::addAll(int osCodigo, bool centimetres)
{
    return add(QStringLiteral("i.N_VENDAS = :k and ") + sales::soldAsRawMaterial(QStringLiteral("i.TIPO_ITEM")),
               osCodigo, centimetres);
}

// `where` becomes part of the SQL and must contain :k, which receives the key. Both callers build
// it from fixed text.
int CuttingList::add(const QString& where, const QVariant& key, bool centimetres)
{
    Transaction tr(db_);
    // The material and the service group by their codes; an item whose code
    // names none leaves the column empty.
    Query items(tr, QStringLiteral("select e.ORC_ORIGEM, i.LARGURA, i.COMPRIMENTO, i.QTDE, p.DESCRICAO, s.DESCRICAO "
                                   "from MOVENTREGA1 i join MOVENTREGA e on e.CODIGO = i.N_VENDAS "
                                   "left join PRODUTOS p on cast(p.CODIGO as varchar(12)) = trim(i.COD_PRODUTO) "
                                   "left join SERVICO s on s.CODIGO = i.ITEM_SERV where ") +
                        where + QStringLiteral(" order by i.N_VENDAS, i.I_VENDAS"));
    items.bind(QStringLiteral("k"), key);
    Query ins(tr,
              QStringLiteral("insert into X_DOS (COD1, DESCRICAO, LARGURA, COMPRIMENTO, QTDE, MATERIAL, ROTACIONAR, "
                             "UTILIZAR, ESQ, DIR, SUP, INF, ITEM, USUARIO) values (gen_id(GEN_X_DOS_ID, 1), :d, "
                             ":l, :c, :q, :m, 1, 1, 0, 0, 0, 0, :i, :u)"));
    // With the flag set, 0.605 is stored as 605; otherwise the measure goes in unchanged.
    auto measure = [centimetres](double v) {
        return centimetres ? static_cast<double>(kit::text::roundBankers(v * 1000.0)) : v;
    };
    int n = 0;
    for (items.open(); !items.eof(); items.next(), ++n) {
        // Fields are read by position because the select returns two columns named DESCRICAO: 4 is
        // the product's and 5 the service's. Changing the select's order means changing these
        // numbers.
        ins.bind(QStringLiteral("d"), items.field(0).asString().left(15))
            .bind(QStringLiteral("l"), measure(items.field(1).asDouble()))
            .bind(QStringLiteral("c"), measure(items.field(2).asDouble()))
            .bind(QStringLiteral("q"), pieceCount(items.field(3).asDouble()))
            .bind(QStringLiteral("m"), items.field(4).isNull() ? QVariant()
                                                               : QVariant(kit::db::shapedCut(items.field(4).asString(),
                                                                                             60, "X_DOS", "MATERIAL")))
            .bind(QStringLiteral("i"), items.field(5).value())
            .bind(QStringLiteral("u"), user_);
        ins.exec();
    }
    // One commit after the loop makes the items of an order appear in the list together.
    tr.commit();
    return n;
}

void CuttingList::remove(int cod1)
{
    Transaction tr(db_);
    // The user is part of the condition, so a key from another user's list deletes nothing.
    kit::db::execute(tr, QStringLiteral("delete from X_DOS where COD1 = :c and USUARIO = :u"),
                     {{QStringLiteral("c"), cod1}, {QStringLiteral("u"), user_}});
    tr.commit();
}

int CuttingList::count()
{
    // Nothing is written here, so the transaction ends in a rollback.
    Transaction tr(db_, kit::db::EndAction::Rollback);
    return kit::db::scalar(tr, QStringLiteral("select count(*) from X_DOS where USUARIO = :u"),
                           {{QStringLiteral("u"), user_}})
        .toInt();
}

}  // namespace operations::osside
