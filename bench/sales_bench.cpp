// What a seller waits for when an item is confirmed: the 100th item of a
// document with 99 in the grid, priced and confirmed end to end through the
// sales form's rule class (the line priced, the row written and committed,
// the totals kept, the grid put in order on the new row), beside the bare
// insert of the same X_MOVITEMP row with its commit (the floor).
#include "CoreMain.h"
#include "sales/form/ItemEntry.h"
#include "sales/form/SalesData.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int kUser = 7;
constexpr int kItemsInGrid = 99;

struct SalesBase : benchsetup::ScratchDatabase {
    SalesBase() : ScratchDatabase(QStringLiteral("vendas.fdb"))
    {
        kit::db::Transaction tr(db);
        kit::db::execute(tr, QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, "
                                            "COMISSAO1, GANHO_LIQ, GRUPO, MARCA, C_FABRICANTE) values (10, '1', "
                                            "'GRANITO PRETO', 'M2', 500, 3, 20, 'PEDRAS', 'CASA', '0001')"));
        for (int i = 1; i <= kItemsInGrid; ++i)
            kit::db::execute(tr,
                             QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, COD2, AMBIENTE, DESCRICAO, "
                                            "COD_PRODUTO, LINHA, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, UM, "
                                            "PRECO_UNIT, TOTAL_VISTA) values (gen_id(GEN_X_MOVITEMP_ID, 1), :u, :n, "
                                            "'COZINHA', 'GRANITO PRETO', '10', '1', 1, 1.5, 0.6, 0.9, 'M2', 500, "
                                            "450)"),
                             {{QStringLiteral("u"), kUser}, {QStringLiteral("n"), i}});
        tr.commit();
    }
};

SalesBase& base()
{
    static SalesBase b;
    return b;
}

void dropNewRows(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u and COD2 > :n"),
                     {{QStringLiteral("u"), kUser}, {QStringLiteral("n"), kItemsInGrid}});
    tr.commit();
}

void BM_ConfirmThe100thItem(benchmark::State& st)
{
    auto& b = base();
    sales::SalesData data(b.db, kUser);
    data.openLists();
    data.Qy_Produtos.locate(QStringLiteral("CODIGO"), 10);
    const sales::ProductFacts product = sales::ProductFacts::fromProduct(data.Qy_Produtos);
    sales::SalesState state;
    sales::ItemEntry entry(data, state);
    sales::PricingContext ctx;
    ctx.params = data.params();
    sales::ItemHeader header;
    header.date = QDate::currentDate();
    header.description = QStringLiteral("GRANITO PRETO");
    header.room = QStringLiteral("COZINHA");
    sales::DocumentTotals totals;
    // The grid stands on its last item, as after the 99th confirmation (the
    // grid has read its rows by then).
    data.tMovitemp.last();
    for (auto _ : st) {
        sales::ItemLine line;
        line.unit = QStringLiteral("M2");
        line.quantity = 2;
        line.length = 1.5;
        line.width = 0.6;
        line.unitPrice = 500;
        line.rtPercent = 10;
        line = sales::ItemPricing::widthExit(line, product, std::nullopt, ctx).line;
        const sales::ConfirmResult r = entry.confirm(line, header, product, ctx, totals);
        benchmark::DoNotOptimize(r.cod1);
        st.PauseTiming();
        dropNewRows(b.db);
        data.scratch.openItems(data.tMovitemp);
        data.tMovitemp.last();
        st.ResumeTiming();
    }
}

// The floor: the same row as the confirmation writes (its columns and
// values), in one insert statement taking its key from the generator, and
// its commit; nothing else.
void BM_BareInsertOfOneItemRow(benchmark::State& st)
{
    auto& b = base();
    sales::ItemLine line;
    line.unit = QStringLiteral("M2");
    line.quantity = 2;
    line.length = 1.5;
    line.width = 0.6;
    line.unitPrice = 500;
    line.total = 1000;
    line.rtValue = 100;
    sales::ProductFacts product;
    product.code = QStringLiteral("10");
    product.kind = QStringLiteral("1");
    sales::ItemHeader header;
    header.date = QDate::currentDate();
    header.description = QStringLiteral("GRANITO PRETO");
    header.room = QStringLiteral("COZINHA");
    QVariantMap row = sales::ItemEntry::columns(line, header, product, {}, kUser, kItemsInGrid + 1, true);
    row.insert(QStringLiteral("COD2"), kItemsInGrid + 1);
    QStringList columns, values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        columns << it.key();
        values << u':' + it.key();
    }
    const QString sql = QStringLiteral("insert into X_MOVITEMP (COD1, %1) values (gen_id(GEN_X_MOVITEMP_ID, 1), %2)")
                            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    for (auto _ : st) {
        kit::db::Transaction tr(b.db);
        kit::db::execute(tr, sql, row);
        tr.commit();
        st.PauseTiming();
        dropNewRows(b.db);
        st.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_ConfirmThe100thItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInsertOfOneItemRow)->Unit(benchmark::kMillisecond);

MARMORARIA_BENCHMARK_MAIN()
