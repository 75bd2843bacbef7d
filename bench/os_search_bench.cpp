// The client search of the service-order search window over a shop of 20,000
// MOVENTREGA rows: one keystroke (the text search rebuilt with the typed
// text, every matching row read into the list and the first screen of the
// grid shown) beside the floor, the same bound SELECT read row by row.
//
//   os_search_bench [benchmark flags]
//   MARMORARIA_BENCH_DB=/path/os.fdb ...   keeps the database between runs
#include "CoreMain.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "operations/serviceorders/OsSearch.h"
#include "operations/serviceorders/OsSearchList.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

using namespace operations::serviceorders;

const int kRows = benchrun::sized(20000, 1000);
constexpr int kScreenRows = 30;
// What the user has typed: a surname one row in ten carries.
const QString kTyped = QStringLiteral("souza");

void fill(kit::db::Transaction& tr)
{
    kit::db::Query ins(
        tr, QStringLiteral(
                "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, DATA, "
                "VENDEDOR, REP_COM, CIDADE, BAIRRO, ENDERECO, OBRA, OBS, ENTREGA, DT_CONCLUSAO, LIBERA, AUTORIZA) "
                "select n, iif(mod(n, 4) = 0, '2', '1'), n / 2, mod(n, 2) + 1, (n / 2) || '/' || (mod(n, 2) + 1), "
                "mod(n, 5000), 'CLIENTE ' || lpad(n, 5, '0') || iif(mod(n, 10) = 0, ' SOUZA', ' DA SILVA'), "
                "dateadd(-mod(n, 900) day to date '2025-06-30'), 'VENDEDOR ' || mod(n, 12), 'VENDEDOR ' || mod(n, 12), "
                "'CACHOEIRO DE ITAPEMIRIM', 'JARDIM DAS ROCHAS', 'RUA DAS PEDREIRAS ' || mod(n, 900), "
                "'RESIDENCIA ' || n, 'BANCADA DA COZINHA E LAVATORIO DO BANHEIRO', date '2025-07-30', "
                "iif(mod(n, 3) = 0, date '2025-07-01', null), '1', iif(mod(n, 2) = 0, '1', null) from ") +
                benchsetup::kThousandNumbers);
    benchsetup::inThousands(kRows, {&ins});
}

kit::db::Database& database()
{
    static benchsetup::KeptDatabase kept(QStringLiteral("os.fdb"), QStringLiteral("%1 ordens").arg(kRows), fill);
    return kept.db();
}

// A keystroke: the list rebuilt with the text and filled, the grid's first
// screen drawn from it.
void BM_OsClientSearchKeystroke(benchmark::State& state)
{
    kit::db::Transaction tr(database());
    OsSearchList list(tr);
    kit::db::DataSetModel model(&list.list());
    model.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                      {QStringLiteral("ORC_ORIGEM"), QStringLiteral("NÚMERO"), 80},
                      {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 220},
                      {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120},
                      {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")}});
    int rows = 0;
    for (auto _ : state) {
        list.apply(textSearch(OsStatus::EmProducao, OsSearchKey::Cliente, kTyped));
        list.list().fetchAll();
        rows = list.list().recordCount();
        int chars = 0;
        for (int r = 0; r < kScreenRows && r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                chars += model.displayText(r, c).size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OsClientSearchKeystroke)->Unit(benchmark::kMillisecond);

// The floor: the same statement, bound, every row and column read.
void BM_BareBoundSelect(benchmark::State& state)
{
    kit::db::Transaction tr(database());
    const OsSearchQuery q = textSearch(OsStatus::EmProducao, OsSearchKey::Cliente, kTyped);
    int rows = 0;
    for (auto _ : state) {
        kit::db::Query query(tr, q.sql);
        query.bindAll(q.params);
        rows = 0;
        for (query.open(); !query.eof(); query.next()) {
            for (int c = 0; c < query.fieldCount(); ++c)
                benchmark::DoNotOptimize(query.field(c).value());
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareBoundSelect)->Unit(benchmark::kMillisecond);

}  // namespace

MARMORARIA_BENCHMARK_MAIN()
