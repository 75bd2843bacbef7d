// What a seller waits for when a budget of 100 items in 5 rooms becomes an
// order paid in 12 instalments with two architects: the whole save (checks,
// RT and totals of every item, contract number, header, items, room texts,
// stock, receivables, commissions, RT rows, history, the plan rebuilt, one
// commit), beside two floors: the same rows written by prepared statements in
// one transaction, nothing read and nothing computed; and the same rows with
// the reads a safe save of an altered budget cannot skip (its row taken, its
// items and stored items read once, its stored version read). The plan adds
// up to the total the save prices the items at, as the form's plan does, and
// every prompt is scripted: a question the save asks, or a refusal, ends the
// benchmark in an error. A last row saves the order over a catalogue of
// 5,000 more products with items whose group the register no longer holds.
#include "CoreMain.h"
#include "sales/save/SalesSave.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/ScriptedPrompts.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int kUser = 7;
constexpr int kItems = 100;
constexpr int kRooms = 5;
constexpr int kInstalments = 12;

struct SaveBase : benchsetup::ScratchDatabase {
    int budget = 0;
    // "Total Geral:" of the order: its items as the save prices them (RT
    // included), no discount, freight or installation.
    kit::text::Money grand;

    SaveBase() : ScratchDatabase(QStringLiteral("gravar.fdb"))
    {
        {
            kit::db::Transaction tr(db);
            auto run = [&](const char* sql) { kit::db::execute(tr, QString::fromUtf8(sql)); };
            // Several architects per order (CONTROLE1 86); the rest off.
            QString controle1(100, u'F');
            controle1[85] = u'V';
            kit::db::execute(tr, QStringLiteral("update PARAM set CONTROLE1 = :c1"),
                             {{QStringLiteral("c1"), controle1}});
            run("insert into FUNCIONARIOS (CODIGO, DTADM, NOME, SETOR) values (1, '2020-01-01', 'PEDRO', '1')");
            run("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) values "
                "(1, 1, '2024-01-10', 'ANA', '529.982.247-25')");
            run("insert into ARQUITETO (CODIGO, DESCRICAO) values (1, 'CLARA')");
            run("insert into ARQUITETO (CODIGO, DESCRICAO) values (2, 'BRUNO')");
            run("insert into TABDESH (CODIGO, DESCRI, PLCON) values (1, 'DINHEIRO', 'X')");
            run("insert into TABDESH (CODIGO, DESCRI) values (2, 'BOLETO')");
            run("insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (1, 'POLIDO', 'M2', 0)");
            for (int p = 1; p <= 10; ++p)
                kit::db::execute(tr,
                                 QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, "
                                                "COMISSAO1, SALDO_M2, PERDA) values (:c, :k, :d, 'M2', 500, 3, "
                                                "1000, 10)"),
                                 {{QStringLiteral("c"), p},
                                  {QStringLiteral("k"), p <= 5 ? QStringLiteral("1") : QStringLiteral("2")},
                                  {QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(p)}});
            kit::db::Query item(tr, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD2, AMBIENTE, DESCRICAO, "
                                                   "COD_PRODUTO, LINHA, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, UM, "
                                                   "PRECO_UNIT, TOTAL_VISTA, ITEM_SERV) values "
                                                   "(gen_id(GEN_X_MOVITEMP_ID, 1), :u, :n, :room, :d, :p, :k, 1, "
                                                   "1.5, 0.6, 0.9, 'M2', 500, 500, 1)"));
            for (int i = 1; i <= kItems; ++i) {
                const int p = 1 + i % 10;
                item.bind(QStringLiteral("u"), kUser)
                    .bind(QStringLiteral("n"), i)
                    .bind(QStringLiteral("room"), QStringLiteral("AMBIENTE %1").arg(i % kRooms))
                    .bind(QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(p))
                    .bind(QStringLiteral("p"), QString::number(p))
                    .bind(QStringLiteral("k"), p <= 5 ? QStringLiteral("1") : QStringLiteral("2"));
                item.exec();
            }
            for (int r = 0; r < kRooms; ++r)
                kit::db::execute(
                    tr,
                    QStringLiteral("insert into X_HIST_AMBIENTE (CODIGO, USUARIO, AMBIENTE, TEXTO) "
                                   "values (gen_id(GEN_X_HIST_AMBIENTE_ID, 1), :u, :a, 'TEXTO')"),
                    {{QStringLiteral("u"), kUser}, {QStringLiteral("a"), QStringLiteral("AMBIENTE %1").arg(r)}});
            tr.commit();
        }
        sales::SalesState state;
        state.VendaModo = QStringLiteral("1");
        sales::save::SalesSave save(db, session(), state);
        save.confirmTerm = false;
        const sales::save::SaveOutcome stored = save.run(document(false));
        if (!stored.saved)
            qFatal("O orçamento não foi gravado: %s", qPrintable(stored.message));
        budget = stored.code;
        kit::db::Transaction tr(db);
        for (const auto& [code, name, index] : {std::tuple{1, "CLARA", 6.0}, std::tuple{2, "BRUNO", 4.0}})
            kit::db::execute(tr,
                             QStringLiteral("insert into RTPED (CODIGO, C_VENDA, CODARQ, ARQUITETO, INDICE) values "
                                            "(gen_id(GEN_RTPED_ID, 1), :v, :c, :n, :i)"),
                             {{QStringLiteral("v"), budget},
                              {QStringLiteral("c"), code},
                              {QStringLiteral("n"), QString::fromLatin1(name)},
                              {QStringLiteral("i"), index}});
        tr.commit();
        sales::SalesState ordering;
        ordering.VendaModo = QStringLiteral("2");
        grand = sales::save::SalesSave(db, session(), ordering).itemsTotal(document(true));
    }

    static sales::save::SaveSession session() { return {kUser, QStringLiteral("00007"), QStringLiteral("MARIA"), {}}; }

    sales::save::SaveDocument document(bool order) const
    {
        sales::save::SaveDocument d;
        d.document = budget;
        d.date = QDate(2026, 12, 1);
        d.client = 1;
        d.clientName = QStringLiteral("ANA");
        d.seller = QStringLiteral("PEDRO");
        d.architect = QStringLiteral("CLARA");
        d.rtPercent = 10;
        d.deliveryTerm = QStringLiteral("30 DIAS");
        d.site = {QStringLiteral("CASA"),
                  QStringLiteral("RUA A"),
                  {},
                  QStringLiteral("CENTRO"),
                  QStringLiteral("SP"),
                  QStringLiteral("SP"),
                  QStringLiteral("11"),
                  {},
                  {},
                  {},
                  {},
                  0};
        d.order = order;
        d.instalments = order;
        d.cashForm = QStringLiteral("DINHEIRO");
        d.instalmentForm = QStringLiteral("BOLETO");
        return d;
    }

    // Back to the stored budget with its plan of 12 adding up to the order's
    // total, as before "Gravar".
    void reset()
    {
        const std::vector<kit::text::Money> plan = kit::text::splitInstalments(grand, kInstalments);
        kit::db::Transaction tr(db);
        const QVariantMap c{{QStringLiteral("c"), budget}};
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set TIPO = '1', CONTRATO = null where CODIGO = :c"), c);
        for (const char* t : {"CONTASR", "COMISSOES", "COMIARQ"})
            kit::db::execute(tr, QStringLiteral("delete from %1 where C_VENDA = :c").arg(QLatin1String(t)), c);
        kit::db::execute(tr, QStringLiteral("delete from X_PARCETEMP"));
        for (int i = 1; i <= kInstalments; ++i)
            kit::db::execute(
                tr,
                QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, FPGTO, USUARIO) "
                               "values (gen_id(GEN_X_PARCETEMP_ID, 1), :p, :v, :valor, 'BOLETO', :u)"),
                {{QStringLiteral("p"), QString::number(i).rightJustified(2, u'0')},
                 {QStringLiteral("v"), QDate(2027, 1, 10).addMonths(i - 1)},
                 {QStringLiteral("valor"), plan[size_t(i - 1)]},
                 {QStringLiteral("u"), kUser}});
        tr.commit();
    }
};

SaveBase& base()
{
    static SaveBase b;
    return b;
}

void BM_SaveOrderOf100ItemsIn12Instalments(benchmark::State& st)
{
    auto& b = base();
    sales::save::SaveDocument d = b.document(true);
    d.total = b.grand;
    // Nothing is asked: a prompt is a refusal or a question no seller met.
    QString asked;
    kit::ui::ScriptedPrompts prompts([&asked](const QString& what) { asked = what; });
    kit::ui::Prompts* previous = kit::ui::installPrompts(&prompts);
    for (auto _ : st) {
        st.PauseTiming();
        b.reset();
        sales::SalesState state;
        state.VendaModo = QStringLiteral("2");
        st.ResumeTiming();
        sales::save::SalesSave save(b.db, SaveBase::session(), state);
        save.confirmTerm = false;
        const sales::save::SaveOutcome out = save.run(d);
        if (!out.saved || !asked.isEmpty()) {
            st.SkipWithError(qPrintable(QStringLiteral("not saved: ") + out.message + asked));
            break;
        }
    }
    kit::ui::installPrompts(previous);
}

// The same save over a catalogue of 5,000 more products, its items in a
// group the register no longer holds (deleted, or typed outside it), as is
// their products': each item's group is worked out, and kept. Run after the
// others; the items are put back without a group.
void BM_SaveOrderOf100ItemsOfAGroupNoLongerRegistered(benchmark::State& st)
{
    auto& b = base();
    {
        kit::db::Transaction tr(b.db);
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set GRUPO = 'OUTRO'"));
        kit::db::execute(tr, QStringLiteral("update X_MOVITEMP set GRUPO = 'ANTIGO'"));
        if (kit::db::scalar(tr, QStringLiteral("select count(*) from PRODUTOS")).toInt() < 5000) {
            kit::db::Query more(tr, QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, "
                                                   "GRUPO) values (:c, '2', 'OUTRO PRODUTO', 'UN', 10, 'OUTRO')"));
            for (int p = 1000; p < 6000; ++p) {
                more.bind(QStringLiteral("c"), p);
                more.exec();
            }
        }
        tr.commit();
    }
    BM_SaveOrderOf100ItemsIn12Instalments(st);
    kit::db::Transaction tr(b.db);
    kit::db::execute(tr, QStringLiteral("update X_MOVITEMP set GRUPO = null"));
    tr.commit();
}

// The rows the floors write: the item columns the save copies, as the
// scratch rows hold them, read once before the floors are timed.
struct BareRows {
    QStringList copied{"N_FABRICANTE",
                       "COD_PRODUTO",
                       "DESCRICAO",
                       "DESCRICAO1",
                       "UM",
                       "UN",
                       "QTDE_M2",
                       "PRECO_UNIT",
                       "TOTAL_PRAZO",
                       "PRECO_VISTA",
                       "PRECO_PRAZO",
                       "TOTAL_VISTA",
                       "GL",
                       "COMPRIMENTO",
                       "LARGURA",
                       "AMBIENTE",
                       "MAODEOBRA",
                       "GRUPO",
                       "PR_FRETE",
                       "PR_ICMS_D",
                       "PR_CUSTO_PRODUCAO",
                       "PR_CUSTO_FIXO",
                       "PR_CUSTO_INSUMOS",
                       "PR_GANHO_LIQ",
                       "PR_CUSTO",
                       "JUNTA",
                       "ITEM_SERV",
                       "TOTAL_PRAZO_M",
                       "PRECO_UNIT_M",
                       "TOTAL_VISTA_M",
                       "SOMA",
                       "ID_FRETE",
                       "IDS",
                       "QTDE",
                       "ICMS",
                       "TOTAL_ICMS"};
    std::vector<qint64> cod1;
    std::vector<QVariantMap> itemRows;
    QStringList itemColumns, itemParams;

    explicit BareRows(SaveBase& b)
    {
        kit::db::Transaction tr(b.db);
        kit::db::Query q(tr, QStringLiteral("select COD1, LINHA, VALOR_I, FATOR, %1 from X_MOVITEMP where USUARIO = :u "
                                            "order by AMBIENTE, COD2")
                                 .arg(copied.join(QStringLiteral(", "))));
        q.bind(QStringLiteral("u"), kUser);
        for (q.open(); !q.eof(); q.next()) {
            cod1.push_back(q.field(QStringLiteral("COD1")).asInt());
            QVariantMap row;
            for (const QString& col : copied)
                row.insert(col, q.value(col));
            row.insert(QStringLiteral("TIPO_ITEM"), q.value(QStringLiteral("LINHA")));
            row.insert(QStringLiteral("QTDE_E"), q.value(QStringLiteral("VALOR_I")));
            row.insert(QStringLiteral("DESCONTO"), q.value(QStringLiteral("FATOR")));
            itemRows.push_back(row);
        }
        itemColumns = copied;
        itemColumns << "TIPO_ITEM"
                    << "QTDE_E"
                    << "DESCONTO";
        for (const QString& col : itemColumns)
            itemParams << u':' + col;
    }
};

// Every row the save writes, by statements prepared once and run with their
// values bound, in the transaction `tr` (its commit is the caller's).
void writeBare(SaveBase& b, const BareRows& r, kit::db::Transaction& tr)
{
    using kit::db::Query;
    const QDateTime when(QDate(2026, 12, 1), QTime());
    const QVariantMap c{{QStringLiteral("c"), b.budget}};
    kit::db::execute(tr, QStringLiteral("update CODIFICADOR set VENDAS = VENDAS + 1"));
    kit::db::execute(tr,
                     QStringLiteral("update MOVIMENTO set TIPO = '2', DATA = :d, CONTRATO = 1, VALOR = 12000, "
                                    "COMISSAO_VEN = 300, COMISSAO_ARQ = 1000, VENDEDOR = 'PEDRO' "
                                    "where CODIGO = :c"),
                     {{QStringLiteral("c"), b.budget}, {QStringLiteral("d"), when}});
    Query scratch(tr, QStringLiteral("update X_MOVITEMP set COD2 = :n, QTDE_M2 = 0.9, TOTAL_VISTA = 500 "
                                     "where COD1 = :k"));
    for (size_t i = 0; i < r.cod1.size(); ++i)
        scratch.bind(QStringLiteral("n"), int(i + 1)).bind(QStringLiteral("k"), r.cod1[i]).exec();
    kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = :c"), c);
    Query item(tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, VENDEDOR, CODCLI, "
                                  "COMISSAO_VISTA, COMISSAO_PRAZO, %1) values (gen_id(Gen_MOVIMENTO1_ID, 1), :c, "
                                  "'2', :d, 'PEDRO', '1', 300, 300, %2)")
                       .arg(r.itemColumns.join(QStringLiteral(", ")), r.itemParams.join(QStringLiteral(", "))));
    for (const QVariantMap& row : r.itemRows)
        item.bindAll(row).bind(QStringLiteral("c"), b.budget).bind(QStringLiteral("d"), when).exec();
    kit::db::execute(tr, QStringLiteral("update RTPED set C_VENDA = :c where C_VENDA = :c"), c);
    kit::db::execute(tr, QStringLiteral("delete from HIST_AMBIENTE where PEDIDO = :c"), c);
    Query room(tr, QStringLiteral("insert into HIST_AMBIENTE (CODIGO, PEDIDO, AMBIENTE, TEXTO) values "
                                  "(gen_id(GEN_HIST_AMBIENTE_ID, 1), :c, :a, 'TEXTO')"));
    for (int i = 0; i < kRooms; ++i)
        room.bind(QStringLiteral("c"), b.budget).bind(QStringLiteral("a"), QStringLiteral("AMBIENTE %1").arg(i)).exec();
    Query stock(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = SALDO_M2 - :q where CODIGO = :c"));
    for (int i = 1; i <= kItems; ++i)
        stock.bind(QStringLiteral("q"), 0.9).bind(QStringLiteral("c"), 1 + i % 10).exec();
    Query rec(tr, QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, "
                                 "VALOR_PG, HIST_PGTO, FPGTO, SEQU, TIPO) values (gen_id(GEN_CONTASR_ID, 1), :c, 1, "
                                 "'ANA', :d, :v, 1000, 0, '0', '2', :s, '0')"));
    Query com(tr, QStringLiteral("insert into COMISSOES (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, "
                                 "CODVEN, VENDEDOR, VALOR, COMISSAO_ARQ, HIST_PGTO, DATA_VENCIMENTO, SEQ, PARCELA) "
                                 "values (gen_id(GEN_COMISSOES_ID, 1), 0, :c, '2', '1', 'ANA', :d, '1', 'PEDRO', "
                                 "12000, 25, '0', :v, :s, :p)"));
    Query arq(tr, QStringLiteral("insert into COMIARQ (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, "
                                 "CODVEN, VENDEDOR, VALOR, COMISSAO_ARQ, HIST_PGTO, DATA_VENCIMENTO, SEQ) values "
                                 "(gen_id(GEN_COMIARQ_ID, 1), 0, :c, '2', '1', 'ANA', :d, :a, :n, 12000, 40, '0', "
                                 ":v, :s)"));
    for (int i = 1; i <= kInstalments; ++i) {
        const QDateTime due(QDate(2027, 1, 10).addMonths(i - 1), QTime());
        rec.bind(QStringLiteral("c"), b.budget)
            .bind(QStringLiteral("d"), when.date())
            .bind(QStringLiteral("v"), due.date())
            .bind(QStringLiteral("s"), i)
            .exec();
        com.bind(QStringLiteral("c"), b.budget)
            .bind(QStringLiteral("d"), when)
            .bind(QStringLiteral("v"), due)
            .bind(QStringLiteral("s"), i)
            .bind(QStringLiteral("p"), QString::number(i).rightJustified(2, u'0'))
            .exec();
        for (int a = 1; a <= 2; ++a)
            arq.bind(QStringLiteral("c"), b.budget)
                .bind(QStringLiteral("d"), when)
                .bind(QStringLiteral("a"), QString::number(a))
                .bind(QStringLiteral("n"), a == 1 ? QStringLiteral("CLARA") : QStringLiteral("BRUNO"))
                .bind(QStringLiteral("v"), due)
                .bind(QStringLiteral("s"), i)
                .exec();
    }
    kit::db::execute(tr,
                     QStringLiteral("insert into HISTORICO (HISCODIGO, HISDATA, HISLOCAL, HISTEXTO, USUCODIGO) "
                                    "values (gen_id(GEN_HISTORICO_ID, 1), :d, 'Vendas - Orçamento', 'T', '00007')"),
                     {{QStringLiteral("d"), when}});
    kit::db::execute(tr, QStringLiteral("delete from X_PARCETEMP where USUARIO = :u"), {{QStringLiteral("u"), kUser}});
    Query plan(tr, QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, USUARIO) values "
                                  "(gen_id(GEN_X_PARCETEMP_ID, 1), :p, :v, 1000, :u)"));
    for (int i = 1; i <= kInstalments; ++i)
        plan.bind(QStringLiteral("p"), QString::number(i).rightJustified(2, u'0'))
            .bind(QStringLiteral("v"), QDate(2027, 1, 10).addMonths(i - 1))
            .bind(QStringLiteral("u"), kUser)
            .exec();
}

// Reads every row `sql` gives for `params`, each value taken once.
void readThrough(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    kit::db::Query q(tr, sql);
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next())
        for (int f = 0; f < q.fieldCount(); ++f)
            benchmark::DoNotOptimize(q.field(f).value());
}

// The floor: every row the save writes, by statements prepared once and run
// with their values bound, in one transaction with its commit.
void BM_SameRowsByPreparedStatements(benchmark::State& st)
{
    auto& b = base();
    const BareRows rows(b);
    for (auto _ : st) {
        st.PauseTiming();
        b.reset();
        st.ResumeTiming();
        kit::db::Transaction tr(b.db);
        writeBare(b, rows, tr);
        tr.commit();
    }
}

// The second floor: the same rows written bare, plus the reads no safe save
// of an altered budget can skip, each one statement run once:
//   1. update MOVIMENTO set TIPO = TIPO where CODIGO = :c (the order's row
//      taken, before anything of it is read);
//   2. select TIPO, CONTRATO, CODCLI from MOVIMENTO where CODIGO = :c (still
//      a budget, its contract number and client);
//   3. select ... from X_MOVITEMP where USUARIO = :u order by ... (the
//      document's items, from the work table, once);
//   4. select ... from MOVIMENTO1 where N_VENDAS = :c (its stored items,
//      once: credits, production marks, the installers' entries);
//   then the writes of the first floor, and
//   5. select count(*), max(I_VENDAS) from MOVIMENTO1 where N_VENDAS = :c
//      and 6. select OBS, OBS1, ... from MOVIMENTO where CODIGO = :c (the
//      stored version the form keeps for its next save). A seat that loaded
//      the budget reads 5 and 6 once more before writing, against the version
//      it loaded; the save timed here loads nothing, as the first floor.
// The save makes a few more reads this floor leaves out, each one statement
// over an empty table here: the order's own installation credits and its
// installation items taken before its stored items are read (a credit
// posted meanwhile must not name an item the save deletes); whether credits,
// production orders or service orders name its items at all (their links
// then follow the items' new keys); and its authorised service orders taken
// and what they hold read (the stone they hold is handed to the items, not
// taken twice).
void BM_SecondFloorSameRowsAndTheReadsThatStay(benchmark::State& st)
{
    auto& b = base();
    const BareRows rows(b);
    const QVariantMap c{{QStringLiteral("c"), b.budget}};
    const QVariantMap u{{QStringLiteral("u"), kUser}};
    for (auto _ : st) {
        st.PauseTiming();
        b.reset();
        st.ResumeTiming();
        kit::db::Transaction tr(b.db);
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set TIPO = TIPO where CODIGO = :c"), c);
        readThrough(tr, QStringLiteral("select TIPO, CONTRATO, CODCLI from MOVIMENTO where CODIGO = :c"), c);
        readThrough(tr,
                    QStringLiteral("select COD1, COD2, LINHA, UN, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, PRECO_UNIT, "
                                   "TOTAL_PRAZO, TOTAL_VISTA, COD_PRODUTO, ITEM_SERV, I_VENDAS, TIPO_ITEM from "
                                   "X_MOVITEMP where USUARIO = :u order by AMBIENTE, COD2, COD1 desc"),
                    u);
        readThrough(tr,
                    QStringLiteral("select I_VENDAS, COD_PRODUTO, OS, MAODEOBRA, METRAGEM, NOMCOL, DTCOL, ID_COL, "
                                   "DESCRICAO, AMBIENTE from MOVIMENTO1 where N_VENDAS = :c order by I_VENDAS"),
                    c);
        writeBare(b, rows, tr);
        readThrough(tr, QStringLiteral("select count(*), max(I_VENDAS) from MOVIMENTO1 where N_VENDAS = :c"), c);
        readThrough(tr,
                    QStringLiteral("select OBS, OBS1, ENDERECO, CIDADE, BAIRRO, UF, TELEFONE, OBRA, CONTATO, "
                                   "ENGENHEIRO, DATA from MOVIMENTO where CODIGO = :c"),
                    c);
        tr.commit();
    }
}

}  // namespace

BENCHMARK(BM_SaveOrderOf100ItemsIn12Instalments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameRowsByPreparedStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondFloorSameRowsAndTheReadsThatStay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOrderOf100ItemsOfAGroupNoLongerRegistered)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
