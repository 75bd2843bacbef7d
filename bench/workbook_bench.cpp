// The supplier workbook import of TF_ExcelKv against its floor: a generated
// 5,000-row workbook (half of its codes already in the catalogue, so half the
// rows update and half insert) from the file to the commit, reported in its
// three stages (reading the workbook, staging its rows, the import), beside
// the bare prepared inserts of the same 5,000 product rows in one
// transaction.
#include "purchasing/workbooks/SheetImport.h"
#include "purchasing/workbooks/WorkbookReader.h"

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"

#include "BenchSetup.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace purchasing::workbooks;

constexpr int kRows = 5000;

struct WorkbookBase : benchsetup::ScratchDatabase {
    QString path;

    WorkbookBase() : ScratchDatabase(QStringLiteral("planilha.fdb"))
    {
        path = dir.filePath(QStringLiteral("fornecedor.xlsx"));
        lxw_workbook* wb = workbook_new(path.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        const char* heads[] = {"GRUPO", "COD", "DESCRICAO", "MARCA", "UN",  "FORN", "M2CX",  "PCCX",
                               "PESO",  "M2P", "CXP",       "KGP",   "NCM", "EAN",  "CUSTO", "FRETE"};
        for (int c = 0; c < 16; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), heads[c], nullptr);
        for (int r = 1; r <= kRows; ++r) {
            const QByteArray code = "F" + QByteArray::number(r);
            const QByteArray desc = "PORCELANATO " + QByteArray::number(r) + " ACETINADO 60X60";
            worksheet_write_string(ws, lxw_row_t(r), 0, r % 2 ? "PISOS" : "REVESTIMENTOS", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 1, code.constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 2, desc.constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 3, "MARCA X", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 4, r % 3 ? "M2" : "PC", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 5, "CERAMICA SUL", nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 6, 1.44, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 7, 4, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 8, 30.5, nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 12, "69072100", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 13, "7890000000000", nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 14, 20 + r % 50, nullptr);
        }
        workbook_close(wb);
        kit::db::Transaction tr(db);
        kit::db::Query p(tr, QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, C_FABRICANTE, UN, "
                                            "SALDO_M2) values (:c, '2', 'ANTIGO', :f, 'M2', 3)"));
        for (int r = 2; r <= kRows; r += 2)
            p.bind(QStringLiteral("c"), r).bind(QStringLiteral("f"), QStringLiteral("F%1").arg(r)).exec();
        kit::db::execute(tr, QStringLiteral("set generator GEN_PRODUTOS_ID to 100000"));
        tr.commit();
    }

    // Back to the half catalogue: the rows the last run added go.
    void reset()
    {
        kit::db::Transaction tr(db);
        kit::db::execute(tr, QStringLiteral("delete from PRODUTOS where CODIGO > :k"), {{"k", kRows}});
        tr.commit();
    }

    ShapeOptions options() const
    {
        ShapeOptions o;
        o.calcular = true;
        o.st = 10;
        o.fretePorTon = 200;
        o.imposto = 12;
        o.ganho = 30;
        o.comissao = 3;
        o.desconto = 5;
        return o;
    }
};

WorkbookBase& base()
{
    static WorkbookBase b;
    return b;
}

void BM_ReadWorkbook(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st)
        benchmark::DoNotOptimize(readWorkbook(b.path).size());
}

void BM_StageRows(benchmark::State& st)
{
    auto& b = base();
    const Sheet sheet = readWorkbook(b.path);
    for (auto _ : st)
        stageSheet(b.db, Shape::Kv, sheet);
}

void BM_ImportStaged(benchmark::State& st)
{
    auto& b = base();
    stageSheet(b.db, Shape::Kv, readWorkbook(b.path));
    for (auto _ : st) {
        st.PauseTiming();
        b.reset();
        st.ResumeTiming();
        importStaged(b.db, Shape::Kv, b.options(), QDate(2024, 3, 5));
    }
}

void BM_FileToCommit(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        st.PauseTiming();
        b.reset();
        st.ResumeTiming();
        stageSheet(b.db, Shape::Kv, readWorkbook(b.path));
        importStaged(b.db, Shape::Kv, b.options(), QDate(2024, 3, 5));
    }
}

// The floor: the same 5,000 product rows as bare prepared inserts, one
// transaction.
void BM_FloorPreparedInserts(benchmark::State& st)
{
    auto& b = base();
    for (auto _ : st) {
        st.PauseTiming();
        {
            kit::db::Transaction tr(b.db);
            kit::db::execute(tr, QStringLiteral("delete from PRODUTOS where CODIGO > 200000"));
            tr.commit();
        }
        st.ResumeTiming();
        kit::db::Transaction tr(b.db);
        kit::db::Query q(
            tr, QStringLiteral("insert into PRODUTOS (CODIGO, GRUPO, C_FABRICANTE, DESCRICAO, MARCA, UN, FORNECEDOR, "
                               "NCM, EAN, CUSTO, PESO, UNM2, PC_CX, FRETE, VL_VENDA, GANHO, ICMS_D, COMISSAO1, "
                               "AD_DESCONTO, LINHA, ORIGEM) values (:c, :g, :f, :d, 'MARCA X', :u, 'CERAMICA SUL', "
                               "'69072100', '7890000000000', :cu, 30.5, 1.44, 4, 1.53, :v, 30, 12, 3, 5, '2', '1')"));
        for (int r = 1; r <= kRows; ++r) {
            q.bind(QStringLiteral("c"), 200000 + r)
                .bind(QStringLiteral("g"), r % 2 ? QStringLiteral("PISOS") : QStringLiteral("REVESTIMENTOS"))
                .bind(QStringLiteral("f"), QStringLiteral("F%1").arg(r))
                .bind(QStringLiteral("d"), QStringLiteral("PORCELANATO %1 ACETINADO 60X60").arg(r))
                .bind(QStringLiteral("u"), r % 3 ? QStringLiteral("M2") : QStringLiteral("PC"))
                .bind(QStringLiteral("cu"), 22.0 + r % 50)
                .bind(QStringLiteral("v"), 50.0 + r % 50)
                .exec();
        }
        tr.commit();
    }
}

}  // namespace

BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StageRows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportStaged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FileToCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorPreparedInserts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
