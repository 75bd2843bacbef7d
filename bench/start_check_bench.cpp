// The database check made at every start, over the database of a busy shop
// (bench/ShopDatabase.h): its own work, without its dialog (and so without
// the dialog's one second on screen), beside the embedded open of the same
// database that every start pays before it. Whole and floor run in turns,
// iteration by iteration, each on a connection of its own closed after it,
// as a start finds the database.
//
//   start_check_bench [benchmark options]
//
// The shop's database is kept at MARMORARIA_BENCH_DB when that is set (made
// there once when missing), otherwise made in a folder of its own for the run
// (about a minute; a small one in a run once). The first check of a new database does the work of a
// first start (the default support-mode password hashed): it runs once before
// the timed ones, which then find the database as every later start does.
#include "CoreMain.h"
#include "ShopDatabase.h"

#include "kit/db/Database.h"
#include "shell/check/DatabaseCheck.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

QString shopPath()
{
    static QString path;
    static std::unique_ptr<QTemporaryDir> dir;
    if (!path.isEmpty())
        return path;
    if (!benchrun::small())
        path = qEnvironmentVariable("MARMORARIA_BENCH_DB");
    if (path.isEmpty()) {
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath(QStringLiteral("loja.fdb"));
    }
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "Criando o banco da loja em %s...\n", qPrintable(path));
        benchshop::makeShopDatabase(path);
    }
    QElapsedTimer clock;
    clock.start();
    kit::db::Database db;
    db.open(path, QString());
    shell::runDatabaseCheck(db, {});  // the first start's own work
    std::fprintf(stderr, "Primeira verificação (com a abertura): %.1f ms\n", double(clock.nsecsElapsed()) / 1e6);
    return path;
}

// The check's steps, timed by what it shows: the version (to progress 15),
// the support-mode password (to 35), the payables' largest key (to its
// second log line) and the rest of the keys and the seat tables (to 60).
struct CheckStages {
    double version = 0, password = 0, payables = 0, tables = 0;
};

void timedCheck(kit::db::Database& db, CheckStages& stages)
{
    QElapsedTimer clock;
    clock.start();
    double* current = &stages.version;
    const auto next = [&](double* following) {
        if (current)
            *current += double(clock.nsecsElapsed()) / 1e6;
        clock.start();
        current = following;
    };
    shell::CheckDisplay display;
    display.progress = [&](int v) {
        if (v == 15)
            next(&stages.password);
        else if (v == 35)
            next(&stages.payables);
        else if (v == 60)
            next(nullptr);
    };
    display.log = [&](const QString& line) {
        if (line == QStringLiteral("- Verificando Código do Contas a Pagar."))
            next(&stages.tables);
    };
    shell::runDatabaseCheck(db, display);
}

void BM_CheckBesideOpen(benchmark::State& st)
{
    const QString path = shopPath();
    CheckStages stages;
    QElapsedTimer clock;
    double oursMs = 0, floorMs = 0, checkMs = 0;
    for (auto _ : st) {
        {
            clock.start();
            kit::db::Database db;
            db.open(path, QString());
            floorMs += double(clock.nsecsElapsed()) / 1e6;
        }
        {
            clock.start();
            kit::db::Database db;
            db.open(path, QString());
            QElapsedTimer check;
            check.start();
            timedCheck(db, stages);
            checkMs += double(check.nsecsElapsed()) / 1e6;
            oursMs += double(clock.nsecsElapsed()) / 1e6;
        }
    }
    const double n = double(st.iterations());
    st.counters["ours_ms"] = oursMs / n;
    st.counters["floor_ms"] = floorMs / n;
    st.counters["ratio"] = oursMs / floorMs;
    st.counters["check_ms"] = checkMs / n;
    st.counters["version_ms"] = stages.version / n;
    st.counters["password_ms"] = stages.password / n;
    st.counters["payables_ms"] = stages.payables / n;
    st.counters["tables_ms"] = stages.tables / n;
}

}  // namespace

BENCHMARK(BM_CheckBesideOpen)->Unit(benchmark::kMillisecond)->MinTime(benchrun::seconds(5));

MARMORARIA_BENCHMARK_MAIN()
