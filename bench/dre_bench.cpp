// "&Executar" of the income statement (DRE) for a year, on the cash book:
// 200,000 CAIXA rows over two years on 20 accounts and 150 expense codes,
// 1,500 orders of 4 items in the year. Beside the floor: the same sales read
// bare, the same sums read by one grouped query per selection of the chart
// (tax, fixed and variable accounts, the two sections) and the same lines
// written by one prepared insert in one transaction.
#include "CoreMain.h"
#include "reports/finance/dre/DreLines.h"
#include "reports/finance/dre/IncomeStatement.h"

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

using reports::dre::DreLine;
using reports::dre::DreOptions;

// Both benchmarks write X_DEMORESUL rows under this user, so each iteration first clears the rows
// left by the previous one and the table does not grow from pass to pass.
constexpr int kUser = 7;
const int kCashRows = benchrun::sized(200000, 2000);
constexpr int kAccounts = 20;
constexpr int kCodes = 150;
constexpr int kGroups = 10;
const int kOrders = benchrun::sized(1500, 50);
const QDate kFrom(2024, 1, 1), kTo(2024, 12, 31);

// Codes run from 5010 (i = 0) to 6500 (i = 149). All have four digits, so the text comparison
// PLCON > '5000' in the floor orders them as numbers would.
QString codeOf(int i)
{
    return QString::number(5010 + 10 * i);
}

// Fills the scratch database once and keeps the number of statement lines, which the floor needs
// in order to write as many rows as the real run.
struct DreBase : benchsetup::ScratchDatabase {
    int lines = 0;

    DreBase() : ScratchDatabase(QStringLiteral("dre.fdb"))
    {
        kit::db::Transaction tr(db);
        // Groups 1 to 5 get DA '0' and groups 6 to 10 get 'X', so both group subselects of the
        // floor find accounts.
        for (int g = 1; g <= kGroups; ++g)
            kit::db::execute(tr, QStringLiteral("insert into TABDES_GRU (CODIGO, DESCRICAO, DA) values (:c, :d, :da)"),
                             {{QStringLiteral("c"), g},
                              {QStringLiteral("d"), QStringLiteral("GRUPO %1").arg(g)},
                              {QStringLiteral("da"), g <= kGroups / 2 ? QStringLiteral("0") : QStringLiteral("X")}});
        kit::db::Query acc(tr, QStringLiteral("insert into TABDES (CODIGO, PLCON, DESCRI, COD_GRU, CL, RT, EADRE) "
                                              "values (:c, :p, :d, :g, :cl, :rt, :ea)"));
        // An unset flag is stored as null, not as an empty text, because the selections test it
        // with "is null".
        auto flag = [](bool on) { return on ? QVariant(QStringLiteral("X")) : QVariant(); };
        // The remainders spread the flags over the chart: CL on 50 codes, RT on 15 and EADRE on 6.
        // For example, i = 7 gives code 5080 in group 8 with only EADRE set, which keeps it out of
        // every selection below. i = 21 gives 5220 in group 2 with both CL and RT.
        for (int i = 0; i < kCodes; ++i)
            acc.bind(QStringLiteral("c"), i + 1)
                .bind(QStringLiteral("p"), codeOf(i))
                .bind(QStringLiteral("d"), QStringLiteral("DESPESA %1").arg(i))
                .bind(QStringLiteral("g"), 1 + i % kGroups)
                .bind(QStringLiteral("cl"), flag(i % 3 == 0))
                .bind(QStringLiteral("rt"), flag(i % 10 == 1))
                .bind(QStringLiteral("ea"), flag(i % 25 == 7))
                .exec();
        kit::db::Query cash(tr, QStringLiteral("insert into CAIXA (CODIGO, CONTA, PLCON, DTLAN, DEBIT, CREDI, HIST) "
                                               "values (:k, :c, :p, :d, :db, :cr, 'PAGAMENTO')"));
        const QDate first(2023, 1, 1);
        // k % 731 covers 2023 (365 days) and the leap year 2024 (366), so the last offset, 730, is
        // 2024-12-31 and about half the rows fall outside the period. Since 7 and 150 share no
        // factor, k * 7 % kCodes passes through all the codes in every 150 rows.
        for (int k = 1; k <= kCashRows; ++k) {
            // Every 17th row is a credit of 5.50 with no debit; the others are debits from 10.25
            // to 509.25.
            const bool back = k % 17 == 0;
            cash.bind(QStringLiteral("k"), k)
                .bind(QStringLiteral("c"), QString::number(100 + k % kAccounts))
                .bind(QStringLiteral("p"), codeOf(k * 7 % kCodes))
                .bind(QStringLiteral("d"), first.addDays(k % 731))
                .bind(QStringLiteral("db"), back ? 0.0 : 10.0 + k % 500 + 0.25)
                .bind(QStringLiteral("cr"), back ? 5.5 : 0.0)
                .exec();
        }
        kit::db::Query ord(tr, QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, VALOR, DESCONTO, "
                                              "COMISSAO_VEN, COMISSAO_ARQ, VALOR_PGTO) values (:c, '2', :d, 1000, "
                                              "20, 30, 15, 10)"));
        kit::db::Query item(tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, COD_PRODUTO, "
                                               "TIPO_ITEM, TOTAL_VISTA, QTDE, QTDE_M2, PR_CUSTO) values (:k, :c, '2', "
                                               ":d, '1', :t, 255.25, 2, 1.5, 40)"));
        // Offsets 0 to 364 from 2024-01-01 end on 2024-12-30, so every order lies inside the
        // period. Item keys are o * 10 + i with i below 4, so order 12 owns 120 to 123 and no two
        // orders collide.
        for (int o = 1; o <= kOrders; ++o) {
            const QDateTime when(kFrom.addDays(o % 365), QTime(10, 0));
            ord.bind(QStringLiteral("c"), o).bind(QStringLiteral("d"), when).exec();
            for (int i = 0; i < 4; ++i)
                item.bind(QStringLiteral("k"), o * 10 + i)
                    .bind(QStringLiteral("c"), o)
                    .bind(QStringLiteral("d"), when)
                    .bind(QStringLiteral("t"), QString::number(1 + i))
                    .exec();
        }
        // The rows must be committed before the statement is read, since that read runs in a
        // transaction of its own.
        tr.commit();
        kit::db::Transaction rd(db);
        lines = reports::dre::incomeStatement(rd, options()).size();
    }

    // Shared by the constructor and the timed run, so the stored line count belongs to the same
    // statement that is measured.
    static DreOptions options()
    {
        DreOptions o;
        o.from = kFrom;
        o.to = kTo;
        o.cmv = o.commissions = o.rt = o.taxes = true;
        return o;
    }
};

// The database is built on the first call and then shared by both benchmarks. Each calls this
// before its loop, which keeps the filling out of the measured time.
DreBase& base()
{
    static DreBase b;
    return b;
}

// What the window does on "&Executar": the statement read, then the user's
// lines replaced in one transaction.
void BM_DreExecutar(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        // Declared outside the inner block so that the lines outlive the read transaction, which
        // ends before the write transaction starts.
        QVector<DreLine> lines;
        {
            kit::db::Transaction tr(b.db);
            lines = reports::dre::incomeStatement(tr, DreBase::options());
        }
        kit::db::Transaction tr(b.db);
        reports::dre::writeLines(tr, kUser, lines);
        tr.commit();
    }
    st.counters["lines"] = b.lines;
}

// Does the reading and writing with plain queries and no statement logic. It follows the same
// order as the real run: all reads in one transaction, then the delete and inserts in a second.
void BM_DreFloor(benchmark::State& st)
{
    auto& b = base();
    const QVariantMap period{{QStringLiteral("d1"), kFrom}, {QStringLiteral("d2"), kTo}};
    // Sales carry a time of day (10:00 here), so their range is half open, from 2024-01-01 00:00
    // up to but not including 2025-01-01 00:00. An inclusive end at midnight of 2024-12-31 would
    // drop that day's sales. DTLAN is compared with plain dates, both ends included.
    const QVariantMap stamps{{QStringLiteral("d1"), QDateTime(kFrom, QTime(0, 0))},
                             {QStringLiteral("d2"), QDateTime(kTo.addDays(1), QTime(0, 0))}};
    // One grouped query per selection of the chart.
    const QString sum = QStringLiteral(
        "select t.PLCON, sum(c.DEBIT), sum(c.CREDI) from CAIXA c join TABDES t on "
        "t.PLCON = c.PLCON where c.DTLAN >= :d1 and c.DTLAN <= :d2 and %1 "
        "group by t.PLCON");
    // The selections overlap on purpose of load, not of result: a code with CL set in an 'X' group
    // is summed by the second and the fifth. Each one skips the EADRE accounts.
    const QStringList selections = {
        QStringLiteral("t.RT = 'X' and t.EADRE is null"), QStringLiteral("t.CL = 'X' and t.EADRE is null"),
        QStringLiteral("t.CL is null and t.EADRE is null"),
        QStringLiteral("t.RT is null and t.EADRE is null and t.PLCON > '5000' and t.COD_GRU in "
                       "(select CODIGO from TABDES_GRU where DA = '0')"),
        QStringLiteral("t.EADRE is null and t.COD_GRU in (select CODIGO from TABDES_GRU where DA = 'X')")};
    for (auto _ : st) {
        // Mixes order values, item totals and debits less credits, so it is no figure of the
        // statement. It makes every fetched row count and gives the inserts a value.
        double total = 0;
        {
            kit::db::Transaction tr(b.db);
            kit::db::Query orders(tr, QStringLiteral("select VALOR, DESCONTO, COMISSAO_VEN, COMISSAO_ARQ, VALOR_PGTO "
                                                     "from MOVIMENTO where TIPO = '2' and DATA >= :d1 and DATA < :d2"));
            orders.bindAll(stamps);
            for (orders.open(); !orders.eof(); orders.next())
                total += orders.field(0).asDouble();
            kit::db::Query items(tr, QStringLiteral("select N_VENDAS, COD_PRODUTO, TIPO_ITEM, TOTAL_VISTA, QTDE, "
                                                    "QTDE_M2, PR_CUSTO from MOVIMENTO1 where TIPO = '2' and DATA >= "
                                                    ":d1 and DATA < :d2 order by DATA, I_VENDAS"));
            items.bindAll(stamps);
            for (items.open(); !items.eof(); items.next())
                total += items.field(3).asDouble();
            for (const QString& where : selections) {
                // The condition is part of the statement text, so each selection needs a query of
                // its own; only the dates are bound.
                kit::db::Query q(tr, sum.arg(where));
                q.bindAll(period);
                for (q.open(); !q.eof(); q.next())
                    total += q.field(1).asDouble() - q.field(2).asDouble();
            }
        }
        kit::db::Transaction tr(b.db);
        kit::db::execute(tr, QStringLiteral("delete from X_DEMORESUL where USUARIO = :u"),
                         {{QStringLiteral("u"), kUser}});
        kit::db::Query ins(tr, QStringLiteral("insert into X_DEMORESUL (CODIGO, DESCRICAO, VL1, CD1, USUARIO) values "
                                              "(gen_id(GEN_X_DEMORESUL_ID, 1), :d, :v, :c, :u)"));
        // Writes as many rows as the statement has lines, all with the same values. The key comes
        // from the generator inside the insert, so repeated rows do not clash.
        for (int i = 0; i < b.lines; ++i)
            ins.bind(QStringLiteral("d"), QStringLiteral("LINHA"))
                .bind(QStringLiteral("v"), total)
                .bind(QStringLiteral("c"), QStringLiteral("T"))
                .bind(QStringLiteral("u"), kUser)
                .exec();
        tr.commit();
        benchmark::DoNotOptimize(total);
    }
    st.counters["lines"] = b.lines;
}

}  // namespace

// Wall-clock time is used so that waiting on the database counts as well as processor time in this
// thread.
BENCHMARK(BM_DreExecutar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DreFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

MARMORARIA_BENCHMARK_MAIN()
