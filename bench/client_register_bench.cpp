// The client register over a shop of 50,000 clients, each with a history
// memo of 30 KB (the register's blob column): the time to its first screen
// (the register opened through its rule class, the first client's boxes
// loaded and the first 50 rows of its list shown in a grid model) beside the
// floor, the bare "first 50 rows" query, and the memory of a process that
// opens it. Then "Último" and a search landing on the last client, each
// after the first screen, beside the stages of reading every row: the
// server's fetch alone (the floor), the rows decoded into values and
// dropped, and the rows packed into a data set's store and kept.
//
//   client_register_bench [benchmark flags]
//   MARMORARIA_BENCH_DB=/path/clientes.fdb ...   keeps the database between runs
//
// Memory is the peak resident set (getrusage) reported as the counter
// peak_rss_MB: of the timing process itself, and of child processes, one per
// way of using the register, so each figure is that way's alone. The
// embedded server's page cache counts in it, as it does in the program.
#include "BenchRun.h"
#include "kit/core/Memory.h"
#include "kit/db/Client.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowStore.h"
#include "kit/db/Statement.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"
#include "registers/clients/ClientRegister.h"
#include "registers/pattern/RegisterContext.h"
#include "registers/pattern/RegisterPattern.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const int kClients = benchrun::sized(50000, 1000);
constexpr int kHistoryBytes = 30 * 1024;
constexpr int kScreenRows = 50;

// Answers every question with "Sim"; nothing is asked on the way measured.
class QuietPrompts : public kit::ui::Prompts {
public:
    void information(const QString&, const QString&) override {}
    void timedInformation(const QString&, int, const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool confirm(const QString&, const QString&) override { return true; }
    kit::ui::Answer choice(const QString&, const QString&) override { return kit::ui::Answer::Yes; }
    bool inputQuery(const QString&, const QString&, QString&) override { return true; }
};

QString historyText()
{
    QString text;
    const QString visit = QStringLiteral(
        "Visita para medição da bancada da cozinha; orçamento de granito preto "
        "São Gabriel aprovado, pedido com colocação agendada. ");
    while (text.toUtf8().size() < kHistoryBytes)
        text += visit;
    return text.left(kHistoryBytes);
}

void fill(kit::db::Transaction& tr)
{
    // A thousand clients per statement, each given its own copy of the memo.
    kit::db::Query ins(
        tr, QStringLiteral(
                "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_VENDEDOR, CLI_NOME, CLI_CPF, "
                "CLI_RG, CLI_DATA_NASC, CLI_ENDERECO, CLI_NUM, CLI_BAIRRO, CLI_CIDADE, CLI_UF, CLI_CEP, CLI_CODMUN, "
                "CLI_END_COB, CLI_BAIRRO_COB, CLI_CIDADE_COB, CLI_UF_COB, CLI_CEP_COB, CLI_TELEFONE, CLI_CELULAR, "
                "CLI_CONTATO, CLI_EMAIL, CLI_REFERENCIA, T_ESP, CLI_HIST, CONTATO1, C1_CARGO, C1_FONE) "
                "select n, 1, dateadd(-mod(n, 3000) day to date '2024-06-30'), 'VENDEDOR ' || mod(n, 20), "
                "'CLIENTE ' || lpad(n, 6, '0') || ' DA SILVA SAURO', lpad(n, 3, '0') || '.444.777-35', "
                "'MG-' || n, dateadd(-mod(n, 20000) day to date '2000-01-01'), 'RUA DAS PEDREIRAS ' || mod(n, 900), "
                "mod(n, 3000), 'JARDIM DAS ROCHAS', 'CACHOEIRO DE ITAPEMIRIM', 'ES', '29300-000', '3201209', "
                "'RUA DAS PEDREIRAS ' || mod(n, 900) || ', ' || mod(n, 3000), 'JARDIM DAS ROCHAS', "
                "'CACHOEIRO DE ITAPEMIRIM', 'ES', '29300-000', '(28) 3521-' || lpad(mod(n, 10000), 4, '0'), "
                "'(28) 99999-' || lpad(mod(n, 10000), 4, '0'), 'MARIA', 'cliente' || n || '@exemplo.com.br', "
                "'PERTO DA IGREJA MATRIZ', null, cast(:hist as blob sub_type text), 'JOSE DA SILVA', 'COMPRADOR', "
                "'(28) 3521-0000' from ") +
                benchsetup::kThousandNumbers);
    ins.bind(QStringLiteral("hist"), historyText());
    benchsetup::inThousands(kClients, {&ins});
    kit::db::execute(tr, QStringLiteral("set generator GEN_CLIENTES_ID to %1").arg(kClients));
}

// The database of the run: kept at MARMORARIA_BENCH_DB when set (made once),
// otherwise made in a folder of its own.
benchsetup::KeptDatabase& kept()
{
    static benchsetup::KeptDatabase k(
        QStringLiteral("clientes.fdb"),
        QStringLiteral("%1 clientes com históricos de %2 KB").arg(kClients).arg(kHistoryBytes / 1024), fill);
    return k;
}

QString databasePath()
{
    return kept().path();
}

kit::db::Database& database()
{
    return kept().db();
}

void useDatabase(kit::db::Database& db)
{
    registers::setContextProvider([&db] {
        registers::Context c;
        c.db = &db;
        c.userCode = QStringLiteral("00001");
        c.userName = QStringLiteral("ADMIN");
        c.libera = QString(200, QLatin1Char('S'));
        c.master = true;
        return c;
    });
}

double peakRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// The client search's grid columns, over the register's list.
QVector<kit::db::GridColumn> listColumns()
{
    return {{QStringLiteral("CLI_NUMERO"), QStringLiteral("NÚMERO"), 60, {}},
            {QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 250, {}},
            {QStringLiteral("CLI_TELEFONE"), QStringLiteral("TELEFONE"), 100, {}},
            {QStringLiteral("CLI_CELULAR"), QStringLiteral("CELULAR"), 100, {}},
            {QStringLiteral("CLI_CIDADE"), QStringLiteral("CIDADE"), 150, {}},
            {QStringLiteral("CLI_BAIRRO"), QStringLiteral("BAIRRO"), 150, {}},
            {QStringLiteral("CLI_CPF"), QStringLiteral("CPF/CNPJ"), 120, {}},
            {QStringLiteral("CLI_HIST"), QStringLiteral("HISTÓRICO"), 200, {}}};
}

// The register's first screen: opened as its window opens it, the first
// client's boxes (its history memo included) and the first 50 rows of its
// list as a grid shows them.
int firstScreen(registers::RegisterCore& core, registers::ClientRegister& clients)
{
    core.open();
    clients.loadBoxes();
    kit::db::DataSetModel model(&core.query());
    model.setColumns(listColumns());
    int chars = clients.historyMemo.size();
    for (int r = 0; r < kScreenRows && r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            chars += model.displayText(r, c).size();
    return chars;
}

// ---- memory, one child process per way of using the register ----------------
// Run first, before this process opens the database.

int memoryChild(const QString& way, const QString& path)
{
    kit::db::Database db;
    db.open(path, QString());
    useDatabase(db);
    QuietPrompts quiet;
    kit::ui::installPrompts(&quiet);
    {
        registers::RegisterCore core(registers::currentContext(), registers::ClientRegister::spec());
        registers::ClientRegister clients(core);
        if (way == QLatin1String("primeira-tela")) {
            firstScreen(core, clients);
        } else if (way == QLatin1String("ultimo")) {
            firstScreen(core, clients);
            core.query().last();  // the navigator's "Último"
            clients.loadBoxes();
        } else if (way == QLatin1String("pesquisa-ultimo")) {
            firstScreen(core, clients);
            clients.pesquisado(kClients);  // the search chose the last client
        }
        std::printf("%.1f\n", peakRssMb());
    }
    kit::ui::installPrompts(nullptr);
    return 0;
}

QString selfPath;

// One way of using the register in a process of its own: its peak memory.
void BM_ClientRegisterPeakMemory(benchmark::State& st, const char* way)
{
    const QString path = databasePath();
    double mb = 0;
    for (auto _ : st) {
        QProcess child;
        child.start(selfPath, {QStringLiteral("--memoria"), QLatin1String(way), path});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", child.readAllStandardError().constData());
            st.SkipWithError("o processo de medição falhou");
            return;
        }
        mb = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble();
    }
    st.counters["peak_rss_MB"] = mb;
}
// Only the connection open: what any window of the program starts from.
BENCHMARK_CAPTURE(BM_ClientRegisterPeakMemory, conexao, "conexao")
    ->Iterations(benchrun::times(1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClientRegisterPeakMemory, primeira_tela, "primeira-tela")
    ->Iterations(benchrun::times(1))
    ->Unit(benchmark::kMillisecond);
// The search chose the last client: the rows up to it are read, no memo.
BENCHMARK_CAPTURE(BM_ClientRegisterPeakMemory, pesquisa_ultimo, "pesquisa-ultimo")
    ->Iterations(benchrun::times(1))
    ->Unit(benchmark::kMillisecond);
// The navigator's "Último": every row read, one memo.
BENCHMARK_CAPTURE(BM_ClientRegisterPeakMemory, ultimo, "ultimo")
    ->Iterations(benchrun::times(1))
    ->Unit(benchmark::kMillisecond);

// ---- time to the first screen -----------------------------------------------
// After the memory figures: the embedded server lets one process at a time
// open the database, and the timings keep theirs open.

void BM_FirstFiftyRowsQuery(benchmark::State& st)
{
    auto& db = database();
    for (auto _ : st) {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::Statement s(tr, QStringLiteral("select first 50 * from CLIENTES"));
        s.openCursor({});
        QVector<QVariant> row;
        int rows = 0;
        while (s.fetch(row))
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FirstFiftyRowsQuery)->Unit(benchmark::kMillisecond);

// The floor's rows kept, as a list that shows them must keep them: the 50
// memos then live in fresh memory (1.5 MB of text, 3 MB as the program holds
// it), which the allocator gives back when they go and takes again at the
// next opening.
void BM_FirstFiftyRowsQueryKept(benchmark::State& st)
{
    auto& db = database();
    for (auto _ : st) {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::Statement s(tr, QStringLiteral("select first 50 * from CLIENTES"));
        s.openCursor({});
        QVector<QVariant> row;
        QVector<QVector<QVariant>> rows;
        while (s.fetch(row))
            rows << row;
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_FirstFiftyRowsQueryKept)->Unit(benchmark::kMillisecond);

// The memos left unread, as a data set leaves them.
void deferMemos(kit::db::Statement& s)
{
    QVector<int> blobs;
    for (int c = 0; c < s.columns().size(); ++c)
        if (s.columns()[c].sqlType == SQL_BLOB)
            blobs << c;
    s.deferBlobs(blobs);
}

// Each row of `sql` read into values and dropped, the memos unread.
void readAndDrop(benchmark::State& st, const QString& sql)
{
    auto& db = database();
    for (auto _ : st) {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::Statement s(tr, sql);
        deferMemos(s);
        s.openCursor({});
        QVector<QVariant> row;
        int rows = 0;
        while (s.fetch(row))
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

void BM_FirstFiftyRowsQueryWithoutMemos(benchmark::State& st)
{
    readAndDrop(st, QStringLiteral("select first 50 * from CLIENTES"));
}
BENCHMARK(BM_FirstFiftyRowsQueryWithoutMemos)->Unit(benchmark::kMillisecond);

void BM_ClientRegisterFirstScreen(benchmark::State& st)
{
    auto& db = database();
    useDatabase(db);
    int rows = 0;
    for (auto _ : st) {
        registers::RegisterCore core(registers::currentContext(), registers::ClientRegister::spec());
        registers::ClientRegister clients(core);
        benchmark::DoNotOptimize(firstScreen(core, clients));
        rows = core.query().fetchedCount();
    }
    st.counters["rows_read"] = rows;
    st.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_ClientRegisterFirstScreen)->Unit(benchmark::kMillisecond);

// The navigator's "Último" after the first screen: every row read, the last
// client's boxes (its memo) loaded.
// The register opened to its first screen, then `then` done on it.
template <class Then>
void afterFirstScreen(benchmark::State& st, Then then)
{
    auto& db = database();
    useDatabase(db);
    int rows = 0;
    for (auto _ : st) {
        registers::RegisterCore core(registers::currentContext(), registers::ClientRegister::spec());
        registers::ClientRegister clients(core);
        benchmark::DoNotOptimize(firstScreen(core, clients));
        then(core, clients);
        benchmark::DoNotOptimize(clients.historyMemo.size());
        rows = core.query().fetchedCount();
    }
    st.counters["rows_read"] = rows;
}

void BM_ClientRegisterLast(benchmark::State& st)
{
    afterFirstScreen(st, [](registers::RegisterCore& core, registers::ClientRegister& clients) {
        core.query().last();
        clients.loadBoxes();
    });
}
BENCHMARK(BM_ClientRegisterLast)->Unit(benchmark::kMillisecond);

// The search chose the last client after the first screen.
void BM_ClientRegisterSearchLast(benchmark::State& st)
{
    afterFirstScreen(
        st, [](registers::RegisterCore&, registers::ClientRegister& clients) { clients.pesquisado(kClients); });
}
BENCHMARK(BM_ClientRegisterSearchLast)->Unit(benchmark::kMillisecond);

// Stages of "Último": the server's fetch of every row with the memos left
// unread, each row decoded into values and dropped.
void BM_AllRowsQueryWithoutMemos(benchmark::State& st)
{
    readAndDrop(st, QStringLiteral("select * from CLIENTES"));
}
BENCHMARK(BM_AllRowsQueryWithoutMemos)->Unit(benchmark::kMillisecond);

// The floor of "Último": the server hands over every row's message (memos
// unread) and nothing is made of it.
void BM_AllRowsServerFetch(benchmark::State& st)
{
    auto& db = database();
    namespace client = kit::db::client;
    for (auto _ : st) {
        client::Status status;
        // the data sets' read part: read committed, record version, read only
        client::Ref<Firebird::IXpbBuilder> tpb(
            client::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::TPB, nullptr, 0));
        for (auto tag : {isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_read, isc_tpb_nowait})
            tpb->insertTag(&status, tag);
        client::Ref<Firebird::ITransaction> tra(
            db.attachment()->startTransaction(&status, tpb->getBufferLength(&status), tpb->getBuffer(&status)));
        client::Ref<Firebird::IStatement> stmt(db.attachment()->prepare(
            &status, tra.get(), 0, "select * from CLIENTES", 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        client::Ref<Firebird::IMessageMetadata> meta(stmt->getOutputMetadata(&status));
        std::vector<unsigned char> buf(meta->getMessageLength(&status));
        client::Ref<Firebird::IResultSet> rs(stmt->openCursor(&status, tra.get(), nullptr, nullptr, meta.get(), 0));
        int rows = 0;
        while (rs->fetchNext(&status, buf.data()) == Firebird::IStatus::RESULT_OK)
            ++rows;
        rs->close(&status);
        rs.forget();
        stmt->free(&status);
        stmt.forget();
        tra->rollback(&status);
        tra.forget();
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_AllRowsServerFetch)->Unit(benchmark::kMillisecond);

// Every row packed into a data set's store and kept, memos unread: the
// fetch, the conversion and the store of "Último", without the register.
void BM_AllRowsIntoStore(benchmark::State& st)
{
    auto& db = database();
    for (auto _ : st) {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        kit::db::Statement s(tr, QStringLiteral("select * from CLIENTES"));
        deferMemos(s);
        s.openCursor({});
        kit::db::RowStore store;
        store.reset(int(s.columns().size()));
        while (s.fetch(store)) {}
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(BM_AllRowsIntoStore)->Unit(benchmark::kMillisecond);

// Prints the first screen's time over the floor's after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto screen = times_.find("BM_ClientRegisterFirstScreen");
        if (screen == times_.end())
            return;
        const std::pair<const char*, const char*> floors[] = {
            {"BM_FirstFiftyRowsQuery", "consulta das 50 primeiras linhas (meta: até 1,5x)"},
            {"BM_FirstFiftyRowsQueryKept", "a mesma consulta guardando as linhas"},
        };
        for (const auto& [name, label] : floors) {
            const auto floor = times_.find(name);
            if (floor != times_.end() && floor->second > 0)
                std::printf("Primeira tela do cadastro / %s: %.2fx\n", label, screen->second / floor->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    // as the program does at start
    kit::core::keepFreedMemory();
    QCoreApplication app(argc, argv);
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--memoria"))
        return memoryChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QuietPrompts quiet;
    kit::ui::installPrompts(&quiet);
    selfPath = QCoreApplication::applicationFilePath();
    RatioReporter reporter;
    const int failed = benchrun::run(argc, argv, &reporter);
    kit::ui::installPrompts(nullptr);
    return failed;
}
