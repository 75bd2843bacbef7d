// The consultation of budgets and orders over a shop of 100,000 documents
// (two items each): a client search from the keystroke to the list's first
// screen standing on the newest row (the window's own handler: the bound
// selection, the list opened, the selected document's items, client and
// architect read), beside the floor, the bare query with the same bound
// filter fetching that screen. The counter `fetched` is how many rows the
// list read: the newest row is reached without reading the rest.
//
//   consult_bench [benchmark flags]
//   MARMORARIA_BENCH_DB=/path/movimento.fdb ...   keeps the database between runs
#include "BenchRun.h"
#include "sales/consult/ConsultFilter.h"
#include "sales/consult/U_Consped.h"

#include "registers/pattern/RegisterContext.h"
#include "schema/Schema.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

const int kDocuments = benchrun::sized(100000, 1000);
constexpr int kScreenRows = 50;

void fill(kit::db::Transaction& tr)
{
    // A thousand documents per statement: budgets mostly, some orders and
    // cancelled ones, over two years, ten surnames among the clients.
    kit::db::Query head(
        tr, QStringLiteral(
                "insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, DESCONTO, MAODEOBRA, "
                "ARQUITETO, OBRA, ORC_ORIGEM, CONTRATO, COLOCADOR, USUARIO) "
                "select n, case when mod(n, 10) < 7 then '1' when mod(n, 10) < 9 then '2' else '3' end, "
                "mod(n, 5000) + 1, 'CLIENTE ' || lpad(mod(n, 5000) + 1, 5, '0') || ' ' || "
                "decode(mod(n, 10), 0, 'SILVA', 1, 'SOUZA', 2, 'OLIVEIRA', 3, 'PEREIRA', 4, 'COSTA', 5, 'RODRIGUES', "
                "6, 'ALMEIDA', 7, 'NASCIMENTO', 8, 'LIMA', 'ARAUJO'), "
                "dateadd(-cast((cast(:total as integer) - n) * 730 / cast(:total as integer) as integer) day to "
                "current_date), "
                "'VENDEDOR ' || mod(n, 20), 1000 + mod(n, 9000), 0, 0, 'ARQUITETO ' || mod(n, 40), "
                "'OBRA ' || n, cast(n as varchar(10)), n, 'INDICAÇÃO', 'DIGITADOR ' || mod(n, 8) from ") +
                benchsetup::kThousandNumbers);
    kit::db::Query items(
        tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, AMBIENTE, DESCRICAO, QTDE, QTDE_M2, "
                           "TOTAL_VISTA, TIPO_ITEM, COD_PRODUTO) "
                           "select 2 * n + k, n, '1', 'COZINHA', 'GRANITO PRETO SAO GABRIEL', 1, 2.5, 500, '1', '10' "
                           "from ") +
                benchsetup::kThousandNumbers +
                QStringLiteral(" cross join (select 0 as k from RDB$DATABASE union all select 1 from RDB$DATABASE)"));
    head.bind(QStringLiteral("total"), kDocuments);
    benchsetup::inThousands(kDocuments, {&head, &items});
    kit::db::execute(
        tr, QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                           "select first 5000 row_number() over (), 1, current_date, 'CLIENTE', '529.982.247-25' "
                           "from RDB$TYPES x cross join RDB$TYPES y"));
}

kit::db::Database& database()
{
    static benchsetup::KeptDatabase kept(QStringLiteral("movimento.fdb"),
                                         QStringLiteral("%1 documentos").arg(kDocuments), fill);
    return kept.db();
}

registers::Context context()
{
    registers::Context c;
    c.db = &database();
    c.userCode = QStringLiteral("00001");
    c.userName = QStringLiteral("GERENTE");
    c.libera = QString(198, u'S');
    c.libera[183] = u'N';
    c.master = true;
    c.controle = QString(50, u'F');
    c.controle1 = QString(100, u'F');
    return c;
}

// What is typed: a common surname (one document in ten) or one client's
// number (twenty documents in the whole shop).
QString typed(int arg)
{
    return arg == 0 ? QStringLiteral("OLIVEIRA") : QStringLiteral("04321");
}

void clientSearch(benchmark::State& state, bool withDetails)
{
    const registers::Context ctx = context();
    registers::setContextProvider([ctx] { return ctx; });
    sales::consult::TF_Consped window(nullptr, ctx);
    window.show();
    window.findChild<QRadioButton*>(QStringLiteral("RadioButton6"))->setChecked(true);  // "Todos"
    auto* edit1 = window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    const QString text = typed(int(state.range(0)));
    int fetched = 0;
    for (auto _ : state) {
        // Each keystroke changes the text; the last letter is typed last.
        state.PauseTiming();
        edit1->blockSignals(true);
        edit1->setText(text.left(text.size() - 1));
        edit1->blockSignals(false);
        state.ResumeTiming();
        edit1->setText(text);
        if (withDetails)
            window.ensureDetails();
        benchmark::DoNotOptimize(window.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt());
        fetched = window.Qy_Movimento.fetchedCount();
    }
    state.counters["fetched"] = fetched;
}

// To the list's first screen; the selected document's details follow.
void BM_ClientSearchKeystroke(benchmark::State& state)
{
    clientSearch(state, false);
}

// The same with the details read as well (items, phones, overdue test).
void BM_ClientSearchWithDetails(benchmark::State& state)
{
    clientSearch(state, true);
}

void BM_BareQueryFirstScreen(benchmark::State& state)
{
    sales::consult::FilterControls c;
    c.status = sales::consult::Status::Todos;
    c.searchText = typed(int(state.range(0)));
    const sales::consult::FilterResult r = sales::consult::composeFilter(
        sales::consult::Handler::TextSearch, c, {QStringLiteral("GERENTE"), QStringLiteral("00001"), true}, {});
    for (auto _ : state) {
        kit::db::Transaction tr(database());
        kit::db::Query q(tr, r.sql());
        for (auto it = r.params.begin(); it != r.params.end(); ++it)
            q.bind(it.key(), it.value());
        // The screen's rows read, every column's value, as a list holds them.
        int rows = 0;
        for (q.open(); !q.eof() && rows < kScreenRows; q.next()) {
            for (int i = 0; i < q.fieldCount(); ++i)
                benchmark::DoNotOptimize(q.field(i).value());
            ++rows;
        }
    }
}

}  // namespace

// Warmed up first: the figures are of a shop whose pages are in the cache,
// as they are after the first search of the day.
BENCHMARK(BM_ClientSearchKeystroke)
    ->Arg(0)
    ->Arg(1)
    ->MinWarmUpTime(benchrun::warmUp(1.0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientSearchWithDetails)
    ->Arg(0)
    ->Arg(1)
    ->MinWarmUpTime(benchrun::warmUp(1.0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueryFirstScreen)->Arg(0)->Arg(1)->MinWarmUpTime(benchrun::warmUp(1.0))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchrun::run(argc, argv);
}
