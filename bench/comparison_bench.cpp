// "Executar" of the order-versus-service-order comparison over an order of
// 300 sold items in 10 rooms carried out by 4 service orders, beside the
// floor: the same rows read, the same X_MOVCOMPARA, X_AMBIENTE and X_MOVDIA
// rows inserted by prepared statements in one transaction.
#include "CoreMain.h"
#include "operations/serviceorders/comparison/OsComparison.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// The user whose work rows the run writes. options(), rowsOf() and insertAll() share it, so the
// rows captured, deleted and written again belong to one user.
constexpr int kUser = 7;
constexpr int kOrder = 1532;
constexpr int kSold = 300;
constexpr int kRooms = 10;
constexpr int kServiceOrders = 4;

using operations::serviceorders::ComparisonOptions;
using operations::serviceorders::OsComparison;

// The constructor fills the order, runs the comparison once and keeps the rows it wrote. floor()
// then replays those rows, so both benchmarks work on one database.
struct ComparisonBase : benchsetup::ScratchDatabase {
    // One map per row, column name to value, without the generated key and USUARIO, which
    // insertAll() supplies. Filled once by the constructor and only read afterwards.
    QVector<QVariantMap> compara, rooms, lines;

    ComparisonBase() : ScratchDatabase(QStringLiteral("comparativo.fdb"))
    {
        kit::db::Transaction tr(db);
        // 90000 is the 300 sold items at 300 each, so it has to move with kSold or the item value.
        kit::db::execute(tr,
                         QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VALOR, DESCONTO, VALOR_PGTO) "
                                        "values (:c, '2', 90000, 5000, 5)"),
                         {{QStringLiteral("c"), kOrder}});
        kit::db::Query sold(tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, AMBIENTE, COD_PRODUTO, "
                                               "DESCRICAO, QTDE, QTDE_M2, TOTAL_VISTA, TIPO_ITEM) values (:k, :n, "
                                               ":a, :p, :d, 2, 1.236, 300, :t)"));
        // :c stands twice in the values, so one bind sets both CODIGO and SEQUENCIA.
        kit::db::Query os(tr, QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, AUTORIZA) "
                                             "values (:c, '1', :n, :c, '1')"));
        // N_VENDAS here holds the service order's code, not the sale's: floor() joins it to
        // MOVENTREGA.CODIGO. COD_ITEM carries the sold item's I_VENDAS.
        kit::db::Query osItem(tr, QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, COD_ITEM, AMBIENTE, "
                                                 "COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, TOTAL_VISTA, TIPO_ITEM, UM, "
                                                 "LIQUIDACAO) values (:k, :c, :i, :a, :p, :d, 2, 1.236, :v, :t, "
                                                 "'M2', :l)"));
        for (int o = 1; o <= kServiceOrders; ++o)
            os.bind(QStringLiteral("c"), o).bind(QStringLiteral("n"), kOrder).exec();
        for (int i = 1; i <= kSold; ++i) {
            // Two digits, so that ordering by the text follows the number: i = 13 gives "AMBIENTE
            // 03". Items with i % 10 = 0 fall in "AMBIENTE 00", the same ones skipped below, so
            // that room has no service order items.
            const QString room = QStringLiteral("AMBIENTE %1").arg(i % kRooms, 2, 10, QLatin1Char('0'));
            const QString product = QString::number(100 + i % 40);
            // Every fourth item (i = 3, 7, 11...) is of kind '4', 75 of the 300, and the floor's
            // item reads filter these out.
            const QString kind = QString::number(1 + i % 4);
            sold.bind(QStringLiteral("k"), i)
                .bind(QStringLiteral("n"), kOrder)
                .bind(QStringLiteral("a"), room)
                .bind(QStringLiteral("p"), product)
                .bind(QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(product))
                .bind(QStringLiteral("t"), kind)
                .exec();
            // Nine in ten sold items went to an O.S., some for another value.
            if (i % 10 == 0)
                continue;
            // 270 items get here. Item 5 goes to service order 2 and is also of kind '2': with
            // four service orders both numbers come from i % 4, so service order 4 holds only kind
            // '4' lines.
            osItem.bind(QStringLiteral("k"), i)
                .bind(QStringLiteral("c"), 1 + i % kServiceOrders)
                .bind(QStringLiteral("i"), i)
                .bind(QStringLiteral("a"), room)
                .bind(QStringLiteral("p"), product)
                .bind(QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(product))
                .bind(QStringLiteral("v"), i % 7 == 0 ? 280.0 : 300.0)
                .bind(QStringLiteral("t"), kind)
                .bind(QStringLiteral("l"), i % 3 == 0 ? QVariant(QStringLiteral("E")) : QVariant())
                .exec();
        }
        // rowsOf() reads in a transaction of its own, and the comparison is handed the database
        // rather than tr, so the rows must be committed before either can see them.
        tr.commit();
        // What a run writes, for the floor to write again.
        OsComparison(db).run(options());
        // Ordered by the generated key, so that the floor inserts the rows in the order of their
        // keys.
        compara =
            rowsOf(QStringLiteral("select N_VENDAS, PEDIDO, COD_PRODUTO, DESCRICAO, UM, UN, PRECO_UNIT, "
                                  "PRECO_VISTA, AMBIENTE, ITEM_SERV, QTDE, QTDE_M2, PRECO_PRAZO, LIB, COD2 "
                                  "from X_MOVCOMPARA where USUARIO = :u order by COD1"));
        rooms = rowsOf(QStringLiteral("select NOME, CODSERV from X_AMBIENTE where USUARIO = :u order by COD1"));
        lines =
            rowsOf(QStringLiteral("select HISTORICO, CP1, CP2, CP3, CP4, CP5, CP6, CP7, CP8, CD1, CD3 "
                                  "from X_MOVDIA where USUARIO = :u order by CODIGO"));
    }

    // Shared by the constructor's run and the timed one, so the rows the floor writes come from
    // the same options as the run it is compared with.
    static ComparisonOptions options()
    {
        ComparisonOptions o;
        o.order = kOrder;
        o.user = kUser;
        return o;
    }

    // The statement must have a :u parameter, which is bound to kUser.
    QVector<QVariantMap> rowsOf(const QString& sql)
    {
        kit::db::Transaction tr(db);
        kit::db::Query q(tr, sql);
        q.bind(QStringLiteral("u"), kUser);
        QVector<QVariantMap> out;
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap r;
            for (int i = 0; i < q.fieldCount(); ++i)
                r.insert(q.fieldName(i), q.field(i).value());
            out << r;
        }
        return out;
    }

    // Table, key and generator are spliced into the SQL text, since identifiers cannot be bound;
    // pass fixed names only. The columns come from the first row, so every row must have the same
    // ones.
    static void insertAll(kit::db::Transaction& tr, const QString& table, const QString& key, const QString& generator,
                          const QVector<QVariantMap>& rows)
    {
        // Without a first row there are no columns to build the statement from.
        if (rows.isEmpty())
            return;
        const QStringList cols = rows.first().keys();
        QStringList params;
        for (const QString& c : cols)
            params << u':' + c;
        // For the rooms this gives (COD1, USUARIO, CODSERV,NOME) with the values
        // gen_id(GEN_X_AMBIENTE_ID, 1), :usuario, :CODSERV,:NOME. The statement is built once and
        // only bound again for each row.
        kit::db::Query ins(tr, QStringLiteral("insert into %1 (%2, USUARIO, %3) values (gen_id(%4, 1), :usuario, %5)")
                                   .arg(table, key, cols.join(u','), generator, params.join(u',')));
        for (const QVariantMap& r : rows) {
            for (auto it = r.begin(); it != r.end(); ++it)
                ins.bind(it.key(), it.value());
            ins.bind(QStringLiteral("usuario"), kUser);
            ins.exec();
        }
    }

    // The floor: the user's rows deleted, the order's rows read through, the
    // same rows written again.
    void floor()
    {
        kit::db::Transaction tr(db);
        // Clears what the previous run or floor left for this user; without it the tables would
        // grow with each iteration.
        for (const char* t : {"X_MOVCOMPARA", "X_MOVDIA", "X_AMBIENTE"})
            kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(QLatin1String(t)),
                             {{QStringLiteral("u"), kUser}});
        // The sum means nothing in itself: it makes the result depend on every row read, so the
        // reads cannot be optimised away.
        double sum = 0;
        // With this data the reads return 225 sold items (300 less 75 of kind '4'), 195 service
        // order items (270 less the same 75) and the order's single row.
        for (const QString& sql :
             {QStringLiteral("select I_VENDAS, AMBIENTE, COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, TOTAL_VISTA from "
                             "MOVIMENTO1 where N_VENDAS = :n and TIPO_ITEM <> '4' order by AMBIENTE, I_VENDAS"),
              QStringLiteral("select e.CODIGO, e.AUTORIZA, i.COD_ITEM, i.COD_PRODUTO, i.DESCRICAO, i.QTDE, i.QTDE_M2, "
                             "i.UM, i.UN, i.PRECO_UNIT, i.PRECO_VISTA, i.TOTAL_VISTA, i.AMBIENTE, i.ITEM_SERV, "
                             "i.LIQUIDACAO, i.PARCIAL from MOVENTREGA e join MOVENTREGA1 i on i.N_VENDAS = e.CODIGO "
                             "where e.N_VENDA = :n and e.TIPO = '1' and i.TIPO_ITEM <> '4' order by e.CODIGO, "
                             "i.I_VENDAS"),
              QStringLiteral("select VALOR, DESCONTO, IPI, VALOR_PGTO from MOVIMENTO where CODIGO = :n")}) {
            kit::db::Query read(tr, sql);
            read.bind(QStringLiteral("n"), kOrder);
            for (read.open(); !read.eof(); read.next())
                sum += read.field(0).asDouble();
        }
        benchmark::DoNotOptimize(sum);
        insertAll(tr, QStringLiteral("X_MOVCOMPARA"), QStringLiteral("COD1"), QStringLiteral("GEN_X_MOVCOMPARA_ID"),
                  compara);
        insertAll(tr, QStringLiteral("X_AMBIENTE"), QStringLiteral("COD1"), QStringLiteral("GEN_X_AMBIENTE_ID"), rooms);
        insertAll(tr, QStringLiteral("X_MOVDIA"), QStringLiteral("CODIGO"), QStringLiteral("GEN_X_MOVDIA_ID"), lines);
        tr.commit();
    }
};

// Built on the first call and shared from then on. Both benchmarks call it before their loop, so
// filling the database is never timed.
ComparisonBase& comparisonBase()
{
    static ComparisonBase b;
    return b;
}

void BM_ComparisonExecutar300Items(benchmark::State& st)
{
    auto& b = comparisonBase();
    for (auto _ : st)
        benchmark::DoNotOptimize(OsComparison(b.db).run(ComparisonBase::options()).lines.size());
    // The counters come from the rows captured at setup, not from the timed runs: X_MOVDIA rows
    // for lines, X_MOVCOMPARA rows for os_rows.
    st.counters["lines"] = static_cast<double>(b.lines.size());
    st.counters["os_rows"] = static_cast<double>(b.compara.size());
}

void BM_ComparisonFloor(benchmark::State& st)
{
    auto& b = comparisonBase();
    for (auto _ : st)
        b.floor();
}

}  // namespace

BENCHMARK(BM_ComparisonExecutar300Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparisonFloor)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
