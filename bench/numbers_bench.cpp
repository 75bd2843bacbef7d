// The cost of numbering a row of a table that only grows: one history row
// written and committed over a HISTORICO of many rows, its number from the
// generator (as the program takes it) beside the largest key plus one read
// from a table without an index that answers it (as the shop's old rule did).
#include "CoreMain.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/HistoryRow.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

namespace {

const int kHistoryRows = benchrun::sized(500000, 2000);

struct HistoryBase : benchsetup::ScratchDatabase {
    HistoryBase() : ScratchDatabase(QStringLiteral("historico.fdb"))
    {
        // a thousand rows per statement: a window over a three-way cross join
        // of RDB$TYPES numbers every row of it, however few are kept
        kit::db::Transaction tr(db);
        kit::db::Query rows(tr, QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, "
                                               "USUCODIGO) select n, current_timestamp, "
                                               "'Cadastros Pessoais - Clientes', 'Inclusão de cliente', '00001' "
                                               "from ") +
                                    benchsetup::kThousandNumbers);
        benchsetup::inThousands(kHistoryRows, {&rows});
        tr.commit();
    }
};

HistoryBase& base()
{
    static HistoryBase b;
    return b;
}

void BM_HistoryRowFromTheGenerator(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        shell::writeHistoryRow(tr, QStringLiteral("00001"), QStringLiteral("Compras"), QStringLiteral("Inclusão"));
        tr.commit();
    }
}

void BM_HistoryRowAsLargestPlusOne(benchmark::State& st)
{
    auto& b = base();
    {
        // the benchmark library may call this more than once
        kit::db::Transaction tr(b.db);
        if (!kit::db::scalar(tr,
                             QStringLiteral("select 1 from RDB$INDICES where RDB$INDEX_NAME = 'HISTORICO_IDX_CODIGO'"))
                 .isNull())
            kit::db::execute(tr, QStringLiteral("drop index HISTORICO_IDX_CODIGO"));
        tr.commit();
    }
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        const qint64 code = kit::db::maxPlusOne(tr, QStringLiteral("HISTORICO"), QStringLiteral("HISCODIGO"));
        kit::db::execute(tr,
                         QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                                        "values (:c, current_timestamp, 'Compras', 'Inclusão', '00001')"),
                         {{QStringLiteral("c"), code}});
        tr.commit();
    }
}

}  // namespace

// The second run drops the schema's descending index first, as a database
// made by the old program has none.
BENCHMARK(BM_HistoryRowFromTheGenerator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRowAsLargestPlusOne)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
