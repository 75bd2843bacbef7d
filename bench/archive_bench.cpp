// The dead archive over a selection of 10,000 documents of 10 items each:
// "Exportar Todos da Seleção" then "Restaurar Todos da Seleção" through the
// rule the windows call (the documents held, copied column by column by
// name, deleted, the audit entry, one transaction each way), beside the
// floor: the same insert ... select and delete statements, prepared once,
// run document by document in one transaction each way.
//
// Every iteration works on a fresh copy of the shop (made while the clock is
// stopped), so no iteration reads the garbage of another. The counters give
// each way apart.
//
//   archive_bench [benchmark flags]
#include "CoreMain.h"
#include "sales/consult/archive/DeadArchive.h"

#include "registers/pattern/RegisterContext.h"
#include "schema/Schema.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Keep this a multiple of 1000: shop() fills in blocks of 1000, so 1500 would make 2000 documents
// and the count check in sendAndRestore would fail.
const int kDocuments = benchrun::sized(10000, 1000);
// The fill writes this ten out in its SQL too ("first 10", "n * 10 + k"), so change both together.
constexpr int kItems = 10;

// A function-local static: the folder is made on first use and removed, with the shop and any copy
// in it, when the process ends.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The shop: 10,000 orders with 10 items each, every column the archive
// carries filled.
QString shop()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    path = folder().filePath(QStringLiteral("loja.fdb"));
    std::fprintf(stderr, "Criando %d documentos de %d itens...\n", kDocuments, kItems);
    schema::createDatabase(path, QString(), false);
    kit::db::Database db;
    db.open(path, QString());
    kit::db::Transaction tr(db);
    // the clients and the stone the documents name: a restore takes each
    // and refuses a document naming one no longer registered
    kit::db::Query(tr,
                   QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                                  "select n, 1, current_date, 'CLIENTE ' || n, n "
                                  "from (select first 5000 row_number() over () as n "
                                  "from RDB$TYPES x cross join RDB$TYPES y)"))
        .exec();
    kit::db::Query(tr, QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN) "
                                      "values (10, '1', 'GRANITO PRETO SAO GABRIEL', 'M2')"))
        .exec();
    // Each run inserts the 1000 codes from :a on: 1 gives 1 to 1000, 9001 gives 9001 to 10000. The
    // client is mod(n, 5000) + 1, so it stays within the 5000 registered above: document 4999
    // names client 5000, document 5000 names client 1.
    kit::db::Query head(
        tr, QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR, DESCONTO, "
                           "MAODEOBRA, ARQUITETO, OBS, OBRA, ORC_ORIGEM, CONTRATO, COLOCADOR, USUARIO, COMISSAO_ARQ, "
                           "IND_MJ, CONCLUSAO, SERVICO) "
                           "select n, '2', mod(n, 5000) + 1, 'CLIENTE ' || n, current_date - mod(n, 700), "
                           "'VENDEDOR ' || mod(n, 20), 1000 + mod(n, 9000), 10, 50, 'ARQUITETO', 'OBS DO PEDIDO', "
                           "'OBRA ' || n, cast(n as varchar(10)), n, 'INDICAÇÃO', 'DIGITADOR', 12.34, 5, "
                           "current_date, 'NORMAS DO PEDIDO' "
                           "from (select first 1000 cast(:a as integer) + row_number() over () - 1 as n "
                           "from RDB$TYPES x cross join RDB$TYPES y)"));
    // Takes the same :a as the header statement. I_VENDAS is n * 10 + k with k from 0 to 9, so no
    // two documents share a number: document 1 has items 10 to 19, document 2 has 20 to 29.
    // N_VENDAS ties each item to its document, and COD_PRODUTO is the one product inserted above.
    kit::db::Query items(
        tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, VENDEDOR, CODCLI, COD_PRODUTO, "
                           "DESCRICAO, MARCA, QTDE, QTDE_M2, UM, PRECO_UNIT, TOTAL_VISTA, COMPRIMENTO, LARGURA, "
                           "AMBIENTE, TIPO_ITEM, PR_CUSTO, PR_FRETE, ITEM_SERV, SOMA, FATOR) "
                           "select n * 10 + k, n, '2', current_date, 'VENDEDOR', '1', '10', "
                           "'GRANITO PRETO SAO GABRIEL', 'CASA', 1, 2.345, 'M2', 213.25, 500, 1.5, 1.563, 'COZINHA', "
                           "'1', 100, 5, 1, '1,50 x 1,56', 1 "
                           "from (select first 1000 cast(:a as integer) + row_number() over () - 1 as n "
                           "from RDB$TYPES x cross join RDB$TYPES y) cross join "
                           "(select first 10 row_number() over () - 1 as k from RDB$TYPES)"));
    for (int from = 1; from <= kDocuments; from += 1000) {
        head.bind(QStringLiteral("a"), from);
        head.exec();
        items.bind(QStringLiteral("a"), from);
        items.exec();
    }
    // Committed before the path is returned, because Copy duplicates the file itself and needs the
    // rows in it.
    tr.commit();
    return path;
}

// The context only points at `db`, so the database must outlive any rule built on it.
registers::Context context(kit::db::Database& db)
{
    registers::Context c;
    c.db = &db;
    c.userCode = QStringLiteral("00001");
    c.userName = QStringLiteral("GERENTE");
    c.libera = QString(198, u'S');
    c.master = true;
    return c;
}

// Reads the first field of each row as an integer, in a transaction of its own that is gone on
// return, before the next way starts. It serves both for lists of keys and for a single count.
QVector<int> column(kit::db::Database& db, const QString& sql)
{
    QVector<int> out;
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asInt();
    return out;
}

// A fresh copy of the shop for one iteration.
struct Copy {
    Copy()
    {
        path = folder().filePath(QStringLiteral("copia.fdb"));
        // QFile::copy does not overwrite, so a file left under this name would make the copy fail.
        // The first Copy also builds the shop, through shop().
        QFile::remove(path);
        QFile::copy(shop(), path);
        db.open(path, QString());
    }
    ~Copy()
    {
        // Closed before the file is removed, since the next iteration reuses the same name.
        db.close();
        QFile::remove(path);
    }
    QString path;
    kit::db::Database db;
};

// The columns both tables have, as the floor's statements name them.
QString columns(kit::db::Database& db, const char* to, const char* from)
{
    kit::db::Transaction tr(db);
    // Lists the columns of `to` that `from` has as well. The system table pads its names with
    // blanks, hence the trim. CODG is left out because it is the archive's own key: floorWay draws
    // it from a generator when sending and drops it when restoring.
    kit::db::Query q(tr, QStringLiteral("select trim(t.RDB$FIELD_NAME) from RDB$RELATION_FIELDS t where "
                                        "t.RDB$RELATION_NAME = :t and t.RDB$FIELD_NAME <> 'CODG' and exists (select 1 "
                                        "from RDB$RELATION_FIELDS s where s.RDB$RELATION_NAME = :f and "
                                        "s.RDB$FIELD_NAME = t.RDB$FIELD_NAME) order by t.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("t"), QString::fromLatin1(to)).bind(QStringLiteral("f"), QString::fromLatin1(from));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out.join(QStringLiteral(", "));
}

// `keys` changes meaning with the direction: CODIGO of MOVIMENTO when sending, CODG of MOVIMENTO_M
// when restoring. The whole selection is copied first and only then deleted, and one commit covers
// both.
void floorWay(kit::db::Database& db, const QVector<int>& keys, bool send, const QString& headerCols,
              const QString& itemCols)
{
    kit::db::Transaction tr(db);
    kit::db::Query copyHeader(tr), copyItems(tr), deleteItems(tr), deleteHeader(tr), codigoOf(tr);
    if (send) {
        // The column list fills both %1 places, so names and values stay in the same order
        // whatever the tables' own order is.
        copyHeader.setSql(QStringLiteral("insert into MOVIMENTO_M (CODG, %1) select gen_id(GEN_MOVIMENTO_M_ID, 1), %1 "
                                         "from MOVIMENTO where CODIGO = :k")
                              .arg(headerCols));
        copyItems.setSql(QStringLiteral("insert into MOVIMENTO1_M (CODG, %1) select gen_id(GEN_MOVIMENTO1_M_ID, 1), "
                                        "%1 from MOVIMENTO1 where N_VENDAS = :c order by I_VENDAS")
                             .arg(itemCols));
        deleteItems.setSql(QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = :c"));
        deleteHeader.setSql(QStringLiteral("delete from MOVIMENTO where CODIGO = :k"));
    } else {
        // Archived items are still found by the document's code in N_VENDAS, not by CODG, so a
        // restore has to look the code up from the key.
        codigoOf.setSql(QStringLiteral("select CODIGO from MOVIMENTO_M where CODG = :k"));
        copyHeader.setSql(
            QStringLiteral("insert into MOVIMENTO (%1) select %1 from MOVIMENTO_M where CODG = :k").arg(headerCols));
        copyItems.setSql(QStringLiteral("insert into MOVIMENTO1 (%1) select %1 from MOVIMENTO1_M where N_VENDAS = :c "
                                        "order by I_VENDAS")
                             .arg(itemCols));
        deleteItems.setSql(QStringLiteral("delete from MOVIMENTO1_M where N_VENDAS = :c"));
        deleteHeader.setSql(QStringLiteral("delete from MOVIMENTO_M where CODG = :k"));
    }
    // Runs parallel to `keys`: codes[i] is the document code of keys[i], kept so the deleting loop
    // needs no second lookup. When sending, the two are equal: key 7 copies header 7 and its items
    // 70 to 79.
    QVector<int> codes;
    codes.reserve(keys.size());
    for (int k : keys) {
        int c = k;
        if (!send) {
            codigoOf.bind(QStringLiteral("k"), k);
            codigoOf.open();
            c = codigoOf.field(0).asInt();
            codigoOf.close();
        }
        codes << c;
        copyHeader.bind(QStringLiteral("k"), k).exec();
        copyItems.bind(QStringLiteral("c"), c).exec();
    }
    for (int i = 0; i < keys.size(); ++i) {
        deleteItems.bind(QStringLiteral("c"), codes[i]).exec();
        deleteHeader.bind(QStringLiteral("k"), keys[i]).exec();
    }
    tr.commit();
}

// One iteration: the selection sent, then restored; the two ways' times go
// to the counters.
template <class Send, class Restore>
void sendAndRestore(benchmark::State& state, Send send, Restore restore)
{
    double sendMs = 0, restoreMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Copy copy;
        const QVector<int> codigos = column(copy.db, QStringLiteral("select CODIGO from MOVIMENTO order by CODIGO"));
        state.ResumeTiming();
        // A second clock beside the library's, which only gives the two ways added together.
        QElapsedTimer t;
        t.start();
        send(copy.db, codigos);
        sendMs += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        // Ordered by CODIGO, not by CODG, so the restore takes the documents in the order they
        // were sent.
        const QVector<int> codgs = column(copy.db, QStringLiteral("select CODG from MOVIMENTO_M order by CODIGO"));
        // SkipWithError marks the run as failed but does not leave the loop body, so the rest of
        // this round still runs.
        if (codgs.size() != kDocuments)
            state.SkipWithError("o envio não levou todos os documentos");
        state.ResumeTiming();
        t.restart();
        restore(copy.db, codgs);
        restoreMs += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        // With 10,000 documents this expects 100,000 items. value(0) yields 0 should the list be
        // empty, which also counts as a failure.
        if (column(copy.db, QStringLiteral("select count(*) from MOVIMENTO1")).value(0) != kDocuments * kItems)
            state.SkipWithError("a restauração não trouxe todos os itens");
        // The clock has to be running here: the next round starts by pausing it, and the library
        // stops it itself after the last one.
        state.ResumeTiming();
    }
    // Averages per iteration: three sends adding up to 6000 ms report 2000.
    state.counters["send_ms"] = sendMs / double(state.iterations());
    state.counters["restore_ms"] = restoreMs / double(state.iterations());
}

void BM_ArchiveRule(benchmark::State& state)
{
    sendAndRestore(
        state,
        [](kit::db::Database& db, const QVector<int>& k) { sales::consult::DeadArchive(context(db)).sendAll(k); },
        [](kit::db::Database& db, const QVector<int>& k) { sales::consult::DeadArchive(context(db)).restoreAll(k); });
}

// The column lists are read inside the timed part, once for each way, before floorWay opens its
// transaction. The destination table comes first, so the names swap places for the restore.
void BM_ArchiveFloor(benchmark::State& state)
{
    sendAndRestore(
        state,
        [](kit::db::Database& db, const QVector<int>& k) {
            floorWay(db, k, true, columns(db, "MOVIMENTO_M", "MOVIMENTO"), columns(db, "MOVIMENTO1_M", "MOVIMENTO1"));
        },
        [](kit::db::Database& db, const QVector<int>& k) {
            floorWay(db, k, false, columns(db, "MOVIMENTO", "MOVIMENTO_M"), columns(db, "MOVIMENTO1", "MOVIMENTO1_M"));
        });
}

}  // namespace

// The iteration count is fixed because each one costs a full copy of the shop file. The floor
// below uses the same counts, so the two compare like with like.
BENCHMARK(BM_ArchiveRule)
    ->Iterations(benchrun::times(3))
    ->Repetitions(benchrun::times(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveFloor)
    ->Iterations(benchrun::times(3))
    ->Repetitions(benchrun::times(3))
    ->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
