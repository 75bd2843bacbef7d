// "Processar" of the production analysis over 2,000 concluded O.S. of 5
// items each (10,000 items, the service-order model), beside the floor: the
// same items read and the same scratch rows (one per raw-material or service
// item, one per product of the list) inserted by one prepared statement in
// one transaction.
#include "CoreMain.h"
#include "operations/production/analysis/ProductionAnalysis.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

namespace {

// Owner of the scratch rows the floor writes. Its delete is limited to this user, so rows of other
// users in X_MOVITEMP stay.
constexpr int kUser = 7;
const int kOrders = benchrun::sized(2000, 50);
constexpr int kItemsPerOrder = 5;
// Both days belong to the period. The analysis gets them as they are, while the floor turns the
// last one into an exclusive bound by adding a day.
const QDate kFrom(2024, 3, 1), kTo(2024, 3, 31);

// Data shared by both benchmarks. `lines` holds how many lines the analysis returned for this
// data, so that the floor can insert the same number of product rows.
struct AnalysisBase : benchsetup::ScratchDatabase {
    int lines = 0;

    AnalysisBase() : ScratchDatabase(QStringLiteral("analise.fdb"))
    {
        kit::db::Transaction tr(db);
        // `:c` and `:d` each fill two columns: the order's code is also its sale number, and its
        // date is also its conclusion date, which puts every order inside the concluded period.
        kit::db::Query os(tr, QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, NOMCLI, DATA, "
                                             "DT_CONCLUSAO) values (:c, '1', :c, 1, :n, :d, :d)"));
        kit::db::Query item(tr, QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, "
                                               "COD_PRODUTO, DESCRICAO, UM, QTDE, QTDE_M2, DATA) values (:k, :c, "
                                               "'1', :t, :p, :d, :um, 2, 1.236, :dt)"));
        // Runs in step with TIPO_ITEM, which is 1 + i % 4. The five items of an order get types 1,
        // 2, 3, 4, 1 and units M2, ML, PC, M2, M2.
        const char* units[] = {"M2", "ML", "PC", "M2"};
        for (int o = 1; o <= kOrders; ++o) {
            // The remainder is 0 to 30, so no order leaves March: order 30 falls on the 31st and
            // order 31 on the 1st again.
            const QDateTime when(kFrom.addDays(o % 31), QTime(9, 0));
            os.bind(QStringLiteral("c"), o)
                .bind(QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(o))
                .bind(QStringLiteral("d"), when)
                .exec();
            for (int i = 0; i < kItemsPerOrder; ++i) {
                // Codes stay within 1 to 80 and are distinct within an order. Order 1 gets 8 to
                // 12; order 11 wraps round and gets 78, 79, 80, 1, 2.
                const QString product = QString::number(1 + (o * 7 + i) % 80);
                // Unique while an order has at most ten items: order 1 uses 10 to 14, order 2 uses
                // 20 to 24.
                item.bind(QStringLiteral("k"), o * 10 + i)
                    .bind(QStringLiteral("c"), o)
                    .bind(QStringLiteral("t"), QString::number(1 + i % 4))
                    .bind(QStringLiteral("p"), product)
                    .bind(QStringLiteral("d"), QStringLiteral("SERVICO %1").arg(product))
                    .bind(QStringLiteral("um"), QLatin1String(units[i % 4]))
                    .bind(QStringLiteral("dt"), when)
                    .exec();
            }
        }
        // The count below runs in a second transaction, which sees the seeded rows only once they
        // are committed.
        tr.commit();
        kit::db::Transaction rd(db);
        lines = operations::production::analyseProduction(rd, false, kFrom, kTo).lines.size();
    }
};

// The static is built on the first call. Both benchmarks call this ahead of their loop, so seeding
// is not timed.
AnalysisBase& base()
{
    static AnalysisBase b;
    return b;
}

void BM_ProductionAnalysis10000Items(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        const auto r = operations::production::analyseProduction(tr, false, kFrom, kTo);
        benchmark::DoNotOptimize(r.m2);
    }
    st.counters["lines"] = b.lines;
}

void BM_ProductionAnalysisFloor(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        // Clearing the previous iteration's rows keeps the table the same size for each pass; the
        // delete is part of the measured time.
        kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u"),
                         {{QStringLiteral("u"), kUser}});
        kit::db::Query ins(tr, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD_PRODUTO, DESCRICAO, QTDE, "
                                              "QTDE_M2, UM) values (gen_id(GEN_X_MOVITEMP_ID, 1), :u, :p, :d, :q, "
                                              ":m2, :um)"));
        kit::db::Query read(tr, QStringLiteral("select i.COD_PRODUTO, i.DESCRICAO, i.TIPO_ITEM, i.QTDE, i.QTDE_M2, "
                                               "i.UM from MOVENTREGA o join MOVENTREGA1 i on i.N_VENDAS = o.CODIGO "
                                               "where o.TIPO = '1' and o.DT_CONCLUSAO >= :s and o.DT_CONCLUSAO < :e "
                                               "order by o.CODIGO, i.COD_PRODUTO"));
        read.bind(QStringLiteral("s"), QDateTime(kFrom, QTime(0, 0)));
        // Midnight of 1 April, exclusive. Orders are stamped 09:00, so a bound of `<=` midnight on
        // the 31st would lose that whole day.
        read.bind(QStringLiteral("e"), QDateTime(kTo.addDays(1), QTime(0, 0)));
        for (read.open(); !read.eof(); read.next()) {
            const QString kind = read.field(QStringLiteral("TIPO_ITEM")).asString();
            // Types 1 and 3 are kept, which is three of an order's five items: 6,000 inserts for
            // 2,000 orders.
            if (kind != QLatin1String("1") && kind != QLatin1String("3"))
                continue;
            ins.bind(QStringLiteral("u"), kUser)
                .bind(QStringLiteral("p"), read.field(QStringLiteral("COD_PRODUTO")).value())
                .bind(QStringLiteral("d"), read.field(QStringLiteral("DESCRICAO")).value())
                .bind(QStringLiteral("q"), read.field(QStringLiteral("QTDE")).value())
                .bind(QStringLiteral("m2"), read.field(QStringLiteral("QTDE_M2")).value())
                .bind(QStringLiteral("um"), read.field(QStringLiteral("UM")).value())
                .exec();
        }
        // The per-product rows: as many as the analysis lists.
        for (int i = 0; i < b.lines; ++i)
            ins.bind(QStringLiteral("u"), kUser)
                .bind(QStringLiteral("p"), QString::number(i))
                .bind(QStringLiteral("d"), QStringLiteral("SERVICO"))
                .bind(QStringLiteral("q"), 1.0)
                .bind(QStringLiteral("m2"), 0.0)
                .bind(QStringLiteral("um"), QStringLiteral("ML"))
                .exec();
        // The single commit covers delete, item rows and product rows, and its cost is timed too.
        tr.commit();
    }
}

}  // namespace

BENCHMARK(BM_ProductionAnalysis10000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductionAnalysisFloor)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
