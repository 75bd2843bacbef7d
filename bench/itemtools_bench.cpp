// The item tools of the sales form against their floors:
//   - "Majorar Orçamento" on a document of 200 raw-material items (the rows
//     read, raised with their old values kept, one transaction), beside 200
//     bare bound updates of the same three columns by key in one transaction;
//   - one keystroke of the quick entry's product search over 5,000 products
//     (the list read again with the typed text), beside the bare bound select
//     of the same rows.
#include "CoreMain.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/QuickEntryPricing.h"

#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int kToolsUser = 7;
constexpr int kMajoratedItems = 200;
const int kCatalogue = benchrun::sized(5000, 200);

struct ItemToolsBase : benchsetup::ScratchDatabase {
    ItemToolsBase() : ScratchDatabase(QStringLiteral("ferramentas.fdb"))
    {
        kit::db::Transaction tr(db);
        kit::db::Query item(tr, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD2, AMBIENTE, DESCRICAO, "
                                               "COD_PRODUTO, LINHA, QTDE, PRECO_UNIT, TOTAL_PRAZO, TOTAL_VISTA) "
                                               "values (:k, :u, :k, 'COZINHA', 'BANCADA', '10', '1', 1, 33.33, 5, "
                                               "66.66)"));
        for (int i = 1; i <= kMajoratedItems; ++i) {
            item.bind(QStringLiteral("k"), i).bind(QStringLiteral("u"), kToolsUser);
            item.exec();
        }
        kit::db::Query product(tr, QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, "
                                                  "C_FABRICANTE) values (:c, '1', :d, 'M2', 500, :f)"));
        for (int i = 1; i <= kCatalogue; ++i) {
            const QString name = (i % 2 ? QStringLiteral("GRANITO %1") : QStringLiteral("MARMORE %1")).arg(i);
            product.bind(QStringLiteral("c"), i)
                .bind(QStringLiteral("d"), name)
                .bind(QStringLiteral("f"), i % 3 ? QVariant(QStringLiteral("0001")) : QVariant());
            product.exec();
        }
        tr.commit();
    }

    void resetItems()
    {
        kit::db::Transaction tr(db);
        kit::db::execute(tr, QStringLiteral("update X_MOVITEMP set PRECO_UNIT = 33.33, TOTAL_PRAZO = 5, "
                                            "TOTAL_VISTA = 66.66, PRECO_UNIT_M = null, TOTAL_PRAZO_M = null, "
                                            "TOTAL_VISTA_M = null"));
        tr.commit();
    }
};

ItemToolsBase& toolsBase()
{
    static ItemToolsBase b;
    return b;
}

void BM_MajorationOf200Items(benchmark::State& st)
{
    auto& b = toolsBase();
    const sales::MajorationTool tool(b.db, kToolsUser);
    sales::MajorationChoice c;
    c.kinds[0] = true;
    c.index = 10;
    for (auto _ : st) {
        const sales::ToolOutcome out = tool.execute(c);
        benchmark::DoNotOptimize(out.rows);
        st.PauseTiming();
        b.resetItems();
        st.ResumeTiming();
    }
}

// The floor: 200 bound updates of the three values and their kept copies by
// key, the new values already known, in one transaction.
void BM_Bare200Updates(benchmark::State& st)
{
    auto& b = toolsBase();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        kit::db::Query upd(tr, QStringLiteral("update X_MOVITEMP set TOTAL_PRAZO_M = :pm, PRECO_UNIT_M = :um, "
                                              "TOTAL_VISTA_M = :vm, TOTAL_PRAZO = :p, PRECO_UNIT = :un, "
                                              "TOTAL_VISTA = :v where COD1 = :k"));
        for (int k = 1; k <= kMajoratedItems; ++k) {
            upd.bind(QStringLiteral("pm"), 5.0)
                .bind(QStringLiteral("um"), 33.33)
                .bind(QStringLiteral("vm"), 66.66)
                .bind(QStringLiteral("p"), 5.5)
                .bind(QStringLiteral("un"), 36.66)
                .bind(QStringLiteral("v"), 73.33)
                .bind(QStringLiteral("k"), k);
            upd.exec();
        }
        tr.commit();
        st.PauseTiming();
        b.resetItems();
        st.ResumeTiming();
    }
}

const QString kTyped = QStringLiteral("granito 12");

void BM_QuickSearchKeystroke(benchmark::State& st)
{
    auto& b = toolsBase();
    kit::db::Transaction tr(b.db);
    kit::db::DataSet list(tr);
    const QString sql = sales::quickProductSearchSql(false, true, false);
    for (auto _ : st) {
        sales::runQuickSearch(list, sql, kTyped);
        benchmark::DoNotOptimize(list.recordCount());
    }
    st.counters["rows"] = list.recordCount();
}

// The floor: the same statement, bound, its rows fetched.
void BM_BareSearchSelect(benchmark::State& st)
{
    auto& b = toolsBase();
    kit::db::Transaction tr(b.db);
    const QString sql = sales::quickProductSearchSql(false, true, false);
    int rows = 0;
    for (auto _ : st) {
        kit::db::Query q(tr, sql);
        q.bind(QStringLiteral("N"), QString(u'%' + kTyped.toUpper() + u'%'));
        rows = 0;
        for (q.open(); !q.eof(); q.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
    st.counters["rows"] = rows;
}

}  // namespace

BENCHMARK(BM_MajorationOf200Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare200Updates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickSearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSearchSelect)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
