// The two production lists over 5,000 items: "Processar" of the sold items'
// list per order (500 orders of 10 items) and of the service-order analysis
// (500 O.S. of 10 items, its headers copied once each), each beside the
// floor: the same items read and the same X_PRODUCAO lines inserted by one
// prepared statement in one transaction. The analysis' header copies, which
// its floor leaves out, are measured apart.
#include "CoreMain.h"
#include "operations/production/SalesProductionList.h"
#include "operations/production/ServiceOrderAnalysis.h"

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

// The lists write for this user, and `linesAfter`, the floor and the header copies filter on it,
// so all of them must use the same value.
constexpr int kUser = 7;
const int kOrders = benchrun::sized(500, 20);
// Must stay at 100 or less, because item keys are built as order * 100 + index.
constexpr int kItemsPerOrder = 10;

using operations::production::AnalysisOptions;
using operations::production::SalesListOptions;

// Seeded database plus the X_PRODUCAO lines each list produced from it. The floors replay these
// captured lines, so they insert the same content without computing anything.
struct ListBase : benchsetup::ScratchDatabase {
    QVector<QVariantMap> salesLines, analysisLines;

    // Seeds sales orders and service orders with matching items, commits, then runs each list
    // once. The commit has to come first: the lists receive the database and not this transaction.
    // Each result is read back before the other list runs, since both are read from X_PRODUCAO
    // under the same user.
    ListBase() : ScratchDatabase(QStringLiteral("producao.fdb"))
    {
        kit::db::Transaction tr(db);
        kit::db::Query order(tr, QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, NOMCLI, VALOR, DESCONTO) "
                                                "values (:c, '2', :d, :n, 10000, 0)"));
        kit::db::Query sold(tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, "
                                               "COD_PRODUTO, DESCRICAO, UM, QTDE, QTDE_M2, TOTAL_VISTA, DATA) values "
                                               "(:k, :c, '2', :t, :p, :d, 'M2', 2, 1.236, 250, :dt)"));
        // The order value of 2500 equals its ten items at 250 each.
        kit::db::Query os(tr, QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, NOMCLI, DATA, "
                                             "VALOR) values (:c, '1', :c, 1, :n, :d, 2500)"));
        // DT_CONCLUSAO is left out of this insert; the analysis floor selects items by
        // `DT_CONCLUSAO is null` and relies on that.
        kit::db::Query osItem(tr, QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, "
                                                 "COD_PRODUTO, DESCRICAO, UM, QTDE, QTDE_M2, TOTAL_VISTA, DATA) "
                                                 "values (:k, :c, '1', :t, :p, :d, 'M2', 2, 1.236, 250, :dt)"));
        for (int o = 1; o <= kOrders; ++o) {
            // The remainder is 0 to 27, so dates run from 1 to 28 March: order 27 falls on the
            // 28th, order 28 on the 1st.
            const QDateTime when(QDate(2024, 3, 1).addDays(o % 28), QTime(9, 0));
            order.bind(QStringLiteral("c"), o)
                .bind(QStringLiteral("d"), when)
                .bind(QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(o))
                .exec();
            os.bind(QStringLiteral("c"), o)
                .bind(QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(o))
                .bind(QStringLiteral("d"), when)
                .exec();
            for (int i = 0; i < kItemsPerOrder; ++i) {
                // Order 1 uses keys 100 to 109, order 2 uses 200 to 209. The same key goes into
                // both item tables, where it cannot clash.
                const int key = o * 100 + i;
                // Types cycle 1 to 4, so ten items give three each of types 1 and 2 and two each
                // of types 3 and 4.
                const QString kind = QString::number(1 + i % 4);
                // Codes stay within 1 to 60. Order 1 gets 8 to 17; order 8 wraps round and gets 57
                // to 60, then 1 to 6.
                const QString product = QString::number(1 + (o * 7 + i) % 60);
                // Both statements name their parameters alike, so one chain of binds gives the two
                // lists identical items. A parameter added to one insert must be added to the
                // other.
                for (kit::db::Query* q : {&sold, &osItem})
                    q->bind(QStringLiteral("k"), key)
                        .bind(QStringLiteral("c"), o)
                        .bind(QStringLiteral("t"), kind)
                        .bind(QStringLiteral("p"), product)
                        .bind(QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(product))
                        .bind(QStringLiteral("dt"), when)
                        .exec();
            }
        }
        tr.commit();
        salesLines = linesAfter([&] { operations::production::SalesProductionList(db, kUser).process(sales()); });
        analysisLines =
            linesAfter([&] { operations::production::ServiceOrderAnalysis(db, kUser).process(analysis()); });
    }

    // Used for the run that captures `salesLines` and for the timed runs alike, so the floor's
    // lines match what the benchmark produces. The period covers all seeded dates.
    static SalesListOptions sales()
    {
        SalesListOptions o;
        o.from = QDate(2024, 3, 1);
        o.to = QDate(2024, 3, 31);
        o.radio = SalesListOptions::Radio::All;
        return o;
    }
    // Shared in the same way by the capture of `analysisLines` and the timed analysis; fields not
    // set here keep their defaults.
    static AnalysisOptions analysis()
    {
        AnalysisOptions o;
        o.from = QDate(2024, 3, 1);
        o.to = QDate(2024, 3, 31);
        return o;
    }

    // Runs the given callable, then copies the user's X_PRODUCAO lines into memory. The
    // transaction is opened after the call, so that it starts from what the call has committed.
    template <class Run>
    QVector<QVariantMap> linesAfter(Run run)
    {
        run();
        kit::db::Transaction tr(db);
        QVector<QVariantMap> out;
        kit::db::Query q(tr, QStringLiteral("select * from X_PRODUCAO where USUARIO = :u order by CODIGO"));
        q.bind(QStringLiteral("u"), kUser);
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap r;
            // These names serve twice: as columns here and as parameter names in the floor's
            // insert, so the two lists must change together. CODIGO and USUARIO are absent because
            // the insert supplies them itself.
            for (const char* f :
                 {"PEDIDO", "CLIENTE", "CODPRO", "DESCRI", "UN", "QTDE", "VALOR_U", "VALOR_T", "GERADO"})
                r.insert(QLatin1String(f), q.field(QLatin1String(f)).value());
            out.push_back(r);
        }
        return out;
    }

    // The floor: `readSql` walked to its end, then the lines written again.
    void floor(const QString& readSql, const QVector<QVariantMap>& lines)
    {
        // One transaction spans the read, the delete and the inserts. `readSql` must take `:de`
        // and `:ate` and return TOTAL_VISTA, the one field fetched here.
        kit::db::Transaction tr(db);
        double sum = 0;
        {
            // The inner block ends the read query before the delete and the inserts begin.
            kit::db::Query read(tr, readSql);
            read.bind(QStringLiteral("de"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
            // Exclusive upper bound, so items stamped at any hour of 31 March would still count.
            read.bind(QStringLiteral("ate"), QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
            for (read.open(); !read.eof(); read.next())
                sum += read.field(QStringLiteral("TOTAL_VISTA")).asDouble();
        }
        // Keeps the sum in use, so the compiler cannot drop the work that feeds it.
        benchmark::DoNotOptimize(sum);
        // Removes what the previous iteration or a list benchmark left for this user, so that
        // lines do not pile up.
        kit::db::execute(tr, QStringLiteral("delete from X_PRODUCAO where USUARIO = :u"),
                         {{QStringLiteral("u"), kUser}});
        kit::db::Query ins(tr, QStringLiteral("insert into X_PRODUCAO (CODIGO, PEDIDO, CLIENTE, CODPRO, DESCRI, UN, "
                                              "QTDE, VALOR_U, VALOR_T, USUARIO, GERADO) values (gen_id("
                                              "GEN_X_PRODUCAO_ID, 1), :PEDIDO, :CLIENTE, :CODPRO, :DESCRI, :UN, "
                                              ":QTDE, :VALOR_U, :VALOR_T, :u, :GERADO)"));
        for (const QVariantMap& l : lines) {
            // The map iterates in key order, not column order; binding by name makes that
            // harmless. The user is not in the map and is bound after it.
            for (auto it = l.begin(); it != l.end(); ++it)
                ins.bind(it.key(), it.value());
            ins.bind(QStringLiteral("u"), kUser);
            ins.exec();
        }
        tr.commit();
    }
};

// Built once, on the first call from whichever benchmark runs first, and outside its timed loop.
ListBase& base()
{
    static ListBase b;
    return b;
}

// The list object is made anew in each iteration, so its construction is timed with the
// processing. A false result marks the run as failed instead of letting its time pass as a
// measurement.
void BM_SalesListPerOrder5000Items(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        operations::production::SalesProductionList list(b.db, kUser);
        if (!list.process(ListBase::sales()))
            st.SkipWithError("not processed");
    }
    // The count comes from the lines captured at seeding, not from the timed runs.
    st.counters["lines"] = static_cast<double>(b.salesLines.size());
}

// Reads the sold items by their own date, without joining the order table, and writes back the
// captured sales lines.
void BM_SalesListFloor(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st)
        b.floor(QStringLiteral("select i.N_VENDAS, i.TIPO_ITEM, i.COD_PRODUTO, i.DESCRICAO, i.UM, i.QTDE, i.QTDE_M2, "
                               "i.TOTAL_VISTA, i.OS from MOVIMENTO1 i where i.TIPO = '2' and i.DATA >= :de and "
                               "i.DATA < :ate order by i.DATA, i.N_VENDAS, i.TIPO_ITEM, i.I_VENDAS"),
                b.salesLines);
}

// Its time includes the header copies, so it compares with the floor and BM_AnalysisHeaderCopies
// taken together.
void BM_AnalysisPerOrder5000Items(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        operations::production::ServiceOrderAnalysis analysis(b.db, kUser);
        if (!analysis.process(ListBase::analysis()))
            st.SkipWithError("not processed");
    }
    st.counters["lines"] = static_cast<double>(b.analysisLines.size());
}

// Reads the service-order items not yet concluded. Only the query and the replayed lines differ
// from the sales floor; the steps are those of `ListBase::floor`.
void BM_AnalysisFloor(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st)
        b.floor(QStringLiteral("select i.N_VENDAS, i.COD_PRODUTO, i.DESCRICAO, i.UM, i.TIPO_ITEM, i.QTDE, i.QTDE_M2, "
                               "i.TOTAL_VISTA, i.DT_CONCLUSAO from MOVENTREGA1 i where i.TIPO = '1' and i.DATA >= :de "
                               "and i.DATA < :ate and i.DT_CONCLUSAO is null order by i.N_VENDAS, i.DATA, "
                               "i.I_VENDAS"),
                b.analysisLines);
}

// A stage of the analysis that the floor leaves out: the 500 header copies
// the print's scratch rows need (the user's old copies deleted, each header
// copied by key on the server, one transaction).
void BM_AnalysisHeaderCopies(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        kit::db::execute(tr, QStringLiteral("delete from X_MOVENTREGA where USUARIO1 = :u"),
                         {{QStringLiteral("u"), kUser}});
        // An insert from a select: the header's values never travel to the client, only the code
        // and the user are sent for each order.
        kit::db::Query copy(tr, QStringLiteral("insert into X_MOVENTREGA (COD1, CODIGO, TIPO, N_VENDA, SEQUENCIA, "
                                               "NOMCLI, DATA, VALOR, DT_CONCLUSAO, USUARIO1) select "
                                               "gen_id(GEN_X_MOVENTREGA_ID, 1), e.CODIGO, e.TIPO, e.N_VENDA, "
                                               "e.SEQUENCIA, e.NOMCLI, e.DATA, e.VALOR, null, :u from MOVENTREGA e "
                                               "where e.CODIGO = :c"));
        // The fixture numbers its service orders 1 to kOrders without gaps, so each code finds its
        // header.
        for (int o = 1; o <= kOrders; ++o)
            copy.bind(QStringLiteral("c"), o).bind(QStringLiteral("u"), kUser).exec();
        tr.commit();
    }
}

}  // namespace

// Whichever of these a filter leaves to run first builds the shared data; the others reuse it.
BENCHMARK(BM_SalesListPerOrder5000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalesListFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisPerOrder5000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisHeaderCopies)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
