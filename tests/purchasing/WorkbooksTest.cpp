#include "purchasing/workbooks/SheetImport.h"
#include "purchasing/workbooks/WorkbookReader.h"

#include "purchasing/workbooks/U_Excel.h"
#include "purchasing/workbooks/U_ExcelShape.h"

#include "ui_U_Excel.h"
#include "ui_U_ExcelShape.h"

#include "PurchasingFixture.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "support/BuildPaths.h"
#include "support/ScriptedPromptsGuard.h"

#include <xlsxwriter.h>
#include <QAbstractItemView>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>

using namespace purchasing::workbooks;

namespace {

// A cell as the test writes it: a number, or a text.
struct W {
    bool number;
    double value;
    const char* text;
};
W n(double v)
{
    return {true, v, ""};
}
W t(const char* s)
{
    return {false, 0, s};
}

class WorkbooksTest : public purchasingtest::PurchasingTest {
protected:
    QTemporaryDir dir;

    // An .xlsx made by libxlsxwriter: a heading row, then `rows`.
    QString xlsx(const QVector<QVector<W>>& rows, const char* name = "planilha.xlsx")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        lxw_workbook* wb = workbook_new(path.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "CABECALHO", nullptr);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const W& w = rows[r][c];
                if (w.number)
                    worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), w.value, nullptr);
                else if (*w.text)
                    worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c), w.text, nullptr);
            }
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return path;
    }
    // A TF_ExcelKv row: A..P.
    QVector<W> kvRow(const char* fab, const char* un, W peso, W pccx, W custo, const char* desc = "PORCELANATO")
    {
        return {t("PISOS"), t(fab), t(desc), t("MARCA X"), t(un),     t("FORN"), t(""), pccx,
                peso,       t(""),  t(""),   t(""),        t("6907"), t(""),     custo, t("")};
    }
    using purchasingtest::PurchasingTest::product;
    double product(const char* fab, const char* column)
    {
        return scalar(QStringLiteral("select ") + QString::fromLatin1(column) +
                          QStringLiteral(" from PRODUTOS where C_FABRICANTE = :f"),
                      {{"f", QString::fromLatin1(fab)}})
            .toDouble();
    }
    int products() { return scalar(QStringLiteral("select count(*) from PRODUTOS")).toInt(); }
    // Two products the "Atualizar" sheets update (they need a margin to be found).
    void productsM1M2()
    {
        product(901, "2", "CUBA A", 10, "1", 0, "M1");
        product(902, "2", "CUBA B", 10, "1", 0, "M2");
        exec(QStringLiteral("update PRODUTOS set GANHO = 30, FRETE = 10"));
    }
};

// The real .xls workbooks committed beside the tests (xls/make_fixtures.py).
QString xlsFixture(const char* name)
{
    return QString::fromUtf8(testsupport::testSourceDir()) + QStringLiteral("/purchasing/xls/") +
           QString::fromLatin1(name);
}

TEST_F(WorkbooksTest, NumberCellAndPtBrTextCellBothRead12_5)
{
    const Sheet s = readWorkbook(xlsx({{t("A"), n(12.5), t("12,5"), t("12.5")}}));
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s[1][1].number);
    EXPECT_EQ(cellNumber(s[1][1].text), 12.5);
    EXPECT_FALSE(s[1][2].number);
    EXPECT_EQ(cellNumber(s[1][2].text), 12.5);
    // a text "12.5" is pt-BR: the dot groups thousands
    EXPECT_EQ(cellNumber(s[1][3].text), 125.0);
    EXPECT_FALSE(cellNumber(QStringLiteral("abc")));
}

TEST_F(WorkbooksTest, KvFreightCostAndPrice)
{
    const QString path = xlsx({kvRow("K1", "PC", n(30), n(4), n(100)), kvRow("K2", "PC", n(30), n(0), n(100))});
    ShapeOptions o;
    o.calcular = true;
    o.st = 10;
    o.fretePorTon = 200;
    o.imposto = 12;
    o.ganho = 30;
    o.comissao = 3;
    o.desconto = 5;
    for (bool round : {false, true}) {
        o.arredondar = round;
        // each run from a staging of its own: one staging imports once
        ASSERT_EQ(stageSheet(db(), Shape::Kv, readWorkbook(path)), 2);
        importStaged(db(), Shape::Kv, o, QDate(2024, 3, 5));
        EXPECT_DOUBLE_EQ(product("K1", "FRETE"), 1.5);
        EXPECT_DOUBLE_EQ(product("K1", "CUSTO"), 110);
        EXPECT_NEAR(product("K1", "VL_VENDA"), 223, 1e-9);
        EXPECT_DOUBLE_EQ(product("K1", "GANHO"), 30);
        // no pieces per box: no freight (not a division by zero)
        EXPECT_DOUBLE_EQ(product("K2", "FRETE"), 0);
    }
    // the second run updated the two products, it did not add others
    EXPECT_EQ(products(), 2);
}

// An update keeps the stock, and the product, registered in dollars before,
// becomes the resale product in reais the sheet costs it as.
TEST_F(WorkbooksTest, KvUpdateKeepsStock)
{
    product(9, "1", "PORCELANATO", 50, "2", 12, "K1");
    stageSheet(db(), Shape::Kv, readWorkbook(xlsx({kvRow("K1", "PC", n(30), n(4), n(100))})));
    ShapeOptions o;
    o.importado = true;
    importStaged(db(), Shape::Kv, o, QDate(2024, 3, 5));
    EXPECT_EQ(products(), 1);
    EXPECT_DOUBLE_EQ(saldo(9), 12);
    EXPECT_DOUBLE_EQ(product("K1", "CUSTO"), 100);
    EXPECT_EQ(scalar(QStringLiteral("select ORIGEM || ORI || LINHA from PRODUTOS where CODIGO = 9")).toString(),
              QStringLiteral("112"));
}

// A code the sheet repeats is one product: the second row finds the product
// the first one registered (updated in Kv, listed as already there in S).
TEST_F(WorkbooksTest, CodeRepeatedInTheSheetIsOneProduct)
{
    stageSheet(db(), Shape::Kv,
               readWorkbook(xlsx({kvRow("R1", "PC", n(30), n(4), n(100)), kvRow("R1", "PC", n(30), n(4), n(80))})));
    EXPECT_EQ(importStaged(db(), Shape::Kv, ShapeOptions{}, QDate(2024, 3, 5)).written, 2);
    EXPECT_EQ(products(), 1);
    EXPECT_DOUBLE_EQ(product("R1", "CUSTO"), 80);
}

// A row without a maker's code matches no product: each is a product of its
// own, written without a code, and "Calcular" lists a value without one as
// not found, never pricing a product that has no code either.
TEST_F(WorkbooksTest, ARowWithoutMakersCodeNeverRewritesAnotherProduct)
{
    product(901, "2", "GRANITO A", 100, "1", 0, "");
    stageSheet(db(), Shape::Kv,
               readWorkbook(xlsx({kvRow("", "PC", n(30), n(4), n(80), "CUBA INOX"),
                                  kvRow("", "PC", n(30), n(4), n(60), "CUBA LOUCA")})));
    importStaged(db(), Shape::Kv, ShapeOptions{}, QDate(2024, 3, 5));
    EXPECT_EQ(products(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = 901")).toString(), "GRANITO A");
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select CUSTO from PRODUTOS where CODIGO = 901")).toDouble(), 100);
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from PRODUTOS where CODIGO <> 901 and C_FABRICANTE is null")).toInt(),
        2);

    exec(QStringLiteral("update PRODUTOS set GANHO = 50 where CODIGO = 901"));
    stageExcel(db(), true, readWorkbook(xlsx({{t(""), t(""), n(999)}})));
    const CalcResult r = calcularExcel(db(), false);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select CUSTO from PRODUTOS where CODIGO = 901")).toDouble(), 100);
    EXPECT_EQ(r.notFound, QStringList{QStringLiteral(" 1  -    -  999")});
}

TEST_F(WorkbooksTest, ExcelUpdatesCostsAndListsWhatDidNotMatch)
{
    product(1, "2", "CUBA A", 10, "1", 0, "M1");
    product(2, "2", "CUBA B", 10, "1", 0, "M2");
    product(3, "2", "CUBA C", 10, "1", 0, "M3");
    exec(
        QStringLiteral("update PRODUTOS set GRUPO = 'CUBAS', FRETE = 10, GANHO = 30, ICMS_D = 12, COMISSAO1 = 3, "
                       "AD_DESCONTO = 5"));
    exec(QStringLiteral("update PRODUTOS set GANHO = 80 where CODIGO = 2"));  // the four add up to 100
    // A ignored, B MATERIAL, C VALOR
    stageExcel(db(), true,
               readWorkbook(xlsx({{t(""), t("M1"), n(90)}, {t(""), t("M2"), t("50,5")}, {t(""), t("X9"), n(7)}})));
    const CalcResult r = calcularExcel(db(), false);
    EXPECT_DOUBLE_EQ(product("M1", "CUSTO"), 90);
    EXPECT_DOUBLE_EQ(product("M1", "VL_VENDA"), 200);  // 100 / 0,5
    EXPECT_DOUBLE_EQ(product("M2", "CUSTO"), 50.5);
    EXPECT_DOUBLE_EQ(product("M2", "VL_VENDA"), 0);
    EXPECT_EQ(r.notFound, QStringList{QStringLiteral(" 1  -  X9  -  7")});
    EXPECT_EQ(r.notInSheet, QStringList{QStringLiteral(" 1  -  3  -  M3   -   CUBA C")});
}

// The sheet's costs are in reais: a product found by its maker's code, once
// bought in dollars or euros, is bought in reais from then on; one the sheet
// does not name keeps its currency.
TEST_F(WorkbooksTest, ExcelUpdateCostsTheProductsInReais)
{
    product(1, "2", "CUBA DOLAR", 10, "2", 0, "M1");
    product(2, "1", "GRANITO EURO", 10, "3", 0, "M2");
    product(3, "2", "CUBA FORA", 10, "2", 0, "M3");
    exec(QStringLiteral("update PRODUTOS set GANHO = 50"));
    stageExcel(db(), true, readWorkbook(xlsx({{t(""), t("M1"), n(90)}, {t(""), t("M2"), n(40)}})));
    calcularExcel(db(), false);
    EXPECT_EQ(
        scalar(QStringLiteral("select list(ORIGEM, '') from (select ORIGEM from PRODUTOS order by CODIGO)")).toString(),
        QStringLiteral("112"));
    EXPECT_DOUBLE_EQ(product("M1", "CUSTO"), 90);
    EXPECT_DOUBLE_EQ(product("M1", "VL_VENDA"), 180);
}

TEST_F(WorkbooksTest, RefusalsWriteNothing)
{
    struct Case {
        const char* what;
        QVector<QVector<W>> rows;
        ShapeOptions o;
        QString message;
    };
    ShapeOptions hundred;
    hundred.imposto = 40;
    hundred.ganho = 40;
    hundred.comissao = 10;
    hundred.desconto = 10;
    QVector<QVector<W>> good;
    for (const char* fab : {"G1", "G2", "G3", "G4", "G5"})
        good << kvRow(fab, "PC", n(30), n(4), n(100));
    QVector<QVector<W>> bad = good;
    bad << kvRow("G6", "PC", n(30), n(4), t("dez reais"));  // sheet line 7
    QVector<QVector<W>> empty = good;
    empty << kvRow("G6", "PC", n(30), n(4), t(""));
    const Case cases[] = {
        {"sum of 100", good, hundred, kSomaAliquotas},
        {"cost no number", bad, {}, QStringLiteral("Linha 7: o custo 'dez reais' não é um número.")},
        {"cost empty", empty, {}, QStringLiteral("Linha 7: o custo está vazio.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stageSheet(db(), Shape::Kv, readWorkbook(xlsx(c.rows)));
        try {
            importStaged(db(), Shape::Kv, c.o, QDate(2024, 3, 5));
            ADD_FAILURE() << "accepted";
        } catch (const ImportRefused& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), c.message);
        }
        EXPECT_EQ(products(), 0);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from GRUPOS")).toInt(), 0);
    }
}

TEST_F(WorkbooksTest, ExcelsStripsDotsKeepsExistingAndListsIt)
{
    product(5, "2", "CUBA ANTIGA", 77, "1", 0, "999");
    // A GRUPO, B C_FABRICANTE, C DESCRICAO, D MARCA, E UN, F CUSTO, G FORNCEDOR, H EAN, I PESO, J NCM
    const QString path = xlsx(
        {{t("CUBAS"), t("12.345"), t("Granito 'Preto'"), t("M"), t("PC"), n(10), t("F"), t(""), t(""), t("6810.99.00")},
         {t("CUBAS"), t("999"), t("CUBA NOVA"), t("M"), t("PC"), n(20)},
         {t("CUBAS"), t("55"), t(""), t("M"), t("PC"), n(20)}});
    EXPECT_EQ(stageSheet(db(), Shape::S, readWorkbook(path)), 2);  // the row without description dropped
    const ImportResult r = importStaged(db(), Shape::S, ShapeOptions{}, QDate(2024, 3, 5));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from PRODUTOS where C_FABRICANTE = '12345'")).toString(),
              QStringLiteral("Granito Preto"));
    EXPECT_EQ(scalar(QStringLiteral("select NCM from PRODUTOS where C_FABRICANTE = '12345'")).toString(),
              QStringLiteral("68109900"));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = 5")).toString(),
              QStringLiteral("CUBA ANTIGA"));
    EXPECT_DOUBLE_EQ(product("999", "CUSTO"), 77);
    ASSERT_EQ(r.existing.size(), 1);
    EXPECT_EQ(r.existing[0], QStringLiteral(" 1  -  999  -  CUBA ANTIGA  -  77,00"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GRUPOS where DESCRICAO = 'CUBAS'")).toInt(), 1);
}

TEST_F(WorkbooksTest, QdColumnHIsTheSalePrice)
{
    // A GRUPO, B C_FABRICANTE, C FORNCEDOR, D MARCA, E DESCRICAO, F UN, G M2_CX, H FRETE, I CUSTO
    const QString path =
        xlsx({{t("PISOS"), t("Q1"), t("F"), t("M"), t("PISO, RETIFICADO"), t("M2"), n(2), t("89,9"), n(40)}});
    stageSheet(db(), Shape::QD, readWorkbook(path));
    importStaged(db(), Shape::QD, ShapeOptions{}, QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(product("Q1", "VL_VENDA"), 89.9);
    EXPECT_DOUBLE_EQ(product("Q1", "CUSTO"), 40);
    EXPECT_DOUBLE_EQ(product("Q1", "FRETE"), 0);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from PRODUTOS where C_FABRICANTE = 'Q1'")).toString(),
              QStringLiteral("PISO. RETIFICADO"));
}

TEST_F(WorkbooksTest, BrokenFilesGetAMessage)
{
    const QString good = xlsx({kvRow("B1", "PC", n(30), n(4), n(100))});
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const auto write = [&](const char* name, const QByteArray& data) {
        QFile o(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(o.open(QIODevice::WriteOnly));
        o.write(data);
        return o.fileName();
    };
    // the same text in another encoding: a sheet XML that declares UTF-16 but is not
    QByteArray latin = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet>\xe7\xe3</worksheet>";
    QFile xls(xlsFixture("excelkv.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray xlsBytes = xls.readAll();
    const QString cases[] = {write("truncada.xlsx", bytes.left(bytes.size() / 2)),
                             write("truncada.xls", xlsBytes.left(xlsBytes.size() / 2)),
                             write("texto.xlsx", "isto nao e uma planilha"),
                             write("quebrada.xls", bytes.left(600)),
                             write("codificacao.xlsx", latin),
                             dir.filePath(QStringLiteral("naoexiste.xlsx"))};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        try {
            readWorkbook(path);
            ADD_FAILURE() << "read";
        } catch (const WorkbookError& e) {
            EXPECT_FALSE(QString::fromStdString(e.what()).isEmpty());
        }
    }
}

TEST_F(WorkbooksTest, TenMegabyteCellRefusedWithItsLine)
{
    // (libxlsxwriter will not write a cell this wide: the sheet is made here)
    Sheet s = readWorkbook(xlsx({kvRow("H1", "PC", n(30), n(4), n(100)), kvRow("H2", "PC", n(30), n(4), n(100)),
                                 kvRow("H3", "PC", n(30), n(4), n(100)), kvRow("H4", "PC", n(30), n(4), n(100)),
                                 kvRow("H5", "PC", n(30), n(4), n(100)), kvRow("H6", "PC", n(30), n(4), n(100))}));
    ASSERT_EQ(s.size(), 7);
    s[6][2].text = QString(10 * 1024 * 1024, u'x');  // sheet line 7
    try {
        stageSheet(db(), Shape::Kv, s);
        ADD_FAILURE() << "staged";
    } catch (const ImportRefused& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(QStringLiteral("Linha 7:")));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_EXCELKV")).toInt(), 0);
}

TEST_F(WorkbooksTest, ScratchRowsBelongToTheirConnection)
{
    stageSheet(db(), Shape::Kv, readWorkbook(xlsx({kvRow("S1", "PC", n(30), n(4), n(100))})));
    auto other = openAnother();
    stageSheet(*other, Shape::Kv, readWorkbook(xlsx({kvRow("S2", "PC", n(30), n(4), n(100))}, "outra.xlsx")));
    importStaged(db(), Shape::Kv, ShapeOptions{}, QDate(2024, 3, 5));
    EXPECT_EQ(products(), 1);
    EXPECT_DOUBLE_EQ(product("S1", "CUSTO"), 100);
}

TEST_F(WorkbooksTest, RealXlsOfEveryLayoutReadsNumberAndTextCells)
{
    productsM1M2();
    struct Case {
        const char* file;
        int costColumn;  // the column of the figure written once as a number, once as "12,5" and the like
        std::function<void()> import;
        const char* numberCode;
        double numberCost;
        const char* textCode;
        double textCost;
    };
    ShapeOptions kv;
    kv.fretePorTon = 200;
    const Case cases[] = {
        {"excels.xls", 5, [&] { importStaged(db(), Shape::S, ShapeOptions{}, QDate(2024, 3, 5)); }, "X1", 100, "X2",
         12.5},
        {"excelkv.xls", 14, [&] { importStaged(db(), Shape::Kv, kv, QDate(2024, 3, 5)); }, "K1", 100, "K2", 12.5},
        {"excelqd.xls", 8, [&] { importStaged(db(), Shape::QD, ShapeOptions{}, QDate(2024, 3, 5)); }, "Q1", 40, "Q2",
         12.5},
        {"excel_atualizar.xls", 2, [&] { calcularExcel(db(), false); }, "M1", 90, "M2", 50.5},
        {"excel_incluir.xls", 6, [&] { incluirExcel(db(), QDate(2024, 3, 5)); }, "I1", 100, "I2", 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Sheet sheet = readWorkbook(xlsFixture(c.file));
        ASSERT_EQ(sheet.size(), 3);
        EXPECT_TRUE(sheet[1][c.costColumn].number);
        EXPECT_FALSE(sheet[2][c.costColumn].number);
        const QString name = QString::fromLatin1(c.file);
        if (name.startsWith(QLatin1String("excel_")))
            stageExcel(db(), name.contains(QLatin1String("atualizar")), sheet);
        else
            stageSheet(db(),
                       name == QLatin1String("excels.xls")    ? Shape::S
                       : name == QLatin1String("excelkv.xls") ? Shape::Kv
                                                              : Shape::QD,
                       sheet);
        c.import();
        EXPECT_DOUBLE_EQ(product(c.numberCode, "CUSTO"), c.numberCost);
        EXPECT_DOUBLE_EQ(product(c.textCode, "CUSTO"), c.textCost);
    }
    // what the layouts read besides the cost: freight from pieces and weight, column H as the price
    EXPECT_DOUBLE_EQ(product("K2", "FRETE"), 1.5);
    EXPECT_DOUBLE_EQ(product("Q2", "VL_VENDA"), 89.9);
}

TEST_F(WorkbooksTest, ExcelRefusesACodeWithoutPriceNamingItsSheetLine)
{
    productsM1M2();
    struct Case {
        const char* what;
        QVector<QVector<W>> rows;  // from sheet line 2
        QString message;
    };
    // Line 3 is empty and never staged: the bad row is still named by its own line.
    const Case cases[] = {
        {"empty price",
         {{t(""), t("M1"), n(90)}, {}, {t(""), t("M2"), t("")}},
         QStringLiteral("Linha 4: o valor está vazio.")},
        {"price no number",
         {{t(""), t("M1"), n(90)}, {}, {t(""), t("M2"), t("cinquenta")}},
         QStringLiteral("Linha 4: o valor 'cinquenta' não é um número.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedPromptsGuard prompts;
        TF_Excel form(context());
        form.ui->Edit1->setText(xlsx(c.rows));
        form.BitBtn1Click();
        form.Button2Click();
        prompts->expectWarning(c.message);
        form.BitBtn2Click();
        // nothing written: not even the good row before it
        EXPECT_DOUBLE_EQ(product("M1", "CUSTO"), 10);
        EXPECT_DOUBLE_EQ(product("M2", "CUSTO"), 10);
    }
}

TEST_F(WorkbooksTest, ExcelShowsTheStagedRowsOfEachModeWithoutAMessage)
{
    for (const bool atualizar : {true, false}) {
        SCOPED_TRACE(atualizar ? "Atualizar" : "Incluir");
        testsupport::ScriptedPromptsGuard prompts;  // "Exportar" says nothing
        TF_Excel form(context());
        form.ui->RadioButton1->setChecked(atualizar);
        form.ui->RadioButton2->setChecked(!atualizar);
        form.ui->Edit1->setText(atualizar
                                    ? xlsx({{t(""), t("M1"), n(90)}, {t(""), t("M2"), n(80)}})
                                    : xlsx({{t(""), t("PISOS"), t("C1"), t("PISO A"), t("M2"), t("6907"), n(90)},
                                            {t(""), t("PISOS"), t("C2"), t("PISO B"), t("M2"), t("6907"), n(80)}}));
        form.BitBtn1Click();
        form.Button2Click();
        QAbstractItemView* grid = atualizar ? static_cast<QAbstractItemView*>(form.ui->DBGrid1)
                                            : static_cast<QAbstractItemView*>(form.ui->DBGrid2);
        EXPECT_FALSE(grid->isHidden());
        ASSERT_EQ(grid->model()->rowCount(), 2);
        // the material's code, or the manufacturer's code
        EXPECT_EQ(grid->model()->index(1, atualizar ? 0 : 1).data().toString(), atualizar ? "M2" : "C2");
    }
}

// A second workbook prepared in the same window: only its rows are staged,
// so "Calcular" and "Exportar" never take the first one's again.
TEST_F(WorkbooksTest, ASecondWorkbookTakesOnlyItsOwnRows)
{
    productsM1M2();
    testsupport::ScriptedPromptsGuard prompts;
    {
        TF_Excel form(context());
        form.ui->Edit1->setText(xlsx({{t(""), t("M1"), n(90)}}, "a.xlsx"));
        form.BitBtn1Click();
        form.Button2Click();
        form.ui->Edit1->setText(xlsx({{t(""), t("M2"), n(80)}}, "b.xlsx"));
        form.BitBtn1Click();
        EXPECT_EQ(form.ui->DBGrid1->model()->rowCount(), 0);
        form.Button2Click();
        prompts->expectInformation(QStringLiteral("Calculo concluido"));
        form.BitBtn2Click();
        EXPECT_DOUBLE_EQ(product("M1", "CUSTO"), 10);
        EXPECT_DOUBLE_EQ(product("M2", "CUSTO"), 80);
    }
    {
        TF_ExcelKv form(context());
        form.ui->Edit1->setText(xlsx({kvRow("K1", "PC", n(30), n(4), n(100))}, "c.xlsx"));
        form.BitBtn1Click();
        form.Button2Click();
        form.ui->Edit1->setText(xlsx({kvRow("K2", "PC", n(30), n(4), n(100))}, "d.xlsx"));
        form.BitBtn1Click();
        EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
        form.Button2Click();
        prompts->expectInformation(QStringLiteral("Exportação Concluida"));
        form.BitBtn2Click();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from PRODUTOS where C_FABRICANTE = 'K1'")).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from PRODUTOS where C_FABRICANTE = 'K2'")).toInt(), 1);
    }
}

// A second workbook prepared over a staged one leaves nothing of the first
// on screen: "Incluir" goes off with the staging and the lists "Calcular"
// made of the first go, as a fresh window shows them.
TEST_F(WorkbooksTest, ASecondWorkbookLeavesNothingOfTheFirstOnScreen)
{
    productsM1M2();
    testsupport::ScriptedPromptsGuard prompts;
    TF_Excel form(context());
    form.ui->RadioButton2->setChecked(true);
    form.ui->Edit1->setText(xlsx({{t(""), t("PISOS"), t("C1"), t("PISO A"), t("M2"), t("6907"), n(90)}}, "a.xlsx"));
    form.BitBtn1Click();
    form.Button2Click();
    ASSERT_TRUE(form.ui->BitBtn5->isEnabled());
    form.ui->Edit1->setText(xlsx({{t(""), t("PISOS"), t("C2"), t("PISO B"), t("M2"), t("6907"), n(80)}}, "b.xlsx"));
    form.BitBtn1Click();
    EXPECT_FALSE(form.ui->BitBtn5->isEnabled());

    form.ui->RadioButton1->setChecked(true);
    form.ui->Edit1->setText(xlsx({{t(""), t("M1"), n(90)}, {t(""), t("M9"), n(50)}}, "c.xlsx"));
    form.BitBtn1Click();
    form.Button2Click();
    prompts->expectInformation(QStringLiteral("Calculo concluido"));
    form.BitBtn2Click();
    ASSERT_FALSE(form.ui->Memo1->toPlainText().isEmpty());
    form.ui->Edit1->setText(xlsx({{t(""), t("M2"), n(80)}}, "d.xlsx"));
    form.BitBtn1Click();
    TF_Excel fresh(context());
    for (const auto& [shown, opened] : {std::pair{form.ui->Memo1, fresh.ui->Memo1},
                                        {form.ui->Memo2, fresh.ui->Memo2},
                                        {form.ui->Memo3, fresh.ui->Memo3}})
        EXPECT_EQ(shown->toPlainText(), opened->toPlainText()) << shown->objectName().toStdString();
    EXPECT_EQ(form.ui->Edit4->text(), fresh.ui->Edit4->text());
}

// Two seats importing sheets with the same product at once: the second waits
// for the first import and then finds its product, so it is registered once.
class WorkbooksTwoSeats : public WorkbooksTest {};

TEST_F(WorkbooksTwoSeats, TheSameProductImportedOnTwoSeatsIsRegisteredOnce)
{
    struct Case {
        const char* what;
        std::function<void(kit::db::Database&)> second;
    };
    const Case cases[] = {
        {"the same sheet exported",
         [this](kit::db::Database& d) {
             stageSheet(d, Shape::Kv, readWorkbook(xlsx({kvRow("T1", "PC", n(30), n(4), n(90))}, "b.xlsx")));
             importStaged(d, Shape::Kv, ShapeOptions{}, QDate(2024, 3, 5));
         }},
        {"\"Incluir\" of the resale sheet",
         [this](kit::db::Database& d) {
             stageExcel(d, false,
                        readWorkbook(xlsx({{t(""), t("PISOS"), t("T1"), t("PORCELANATO"), t("PC"), t("6907"), n(90)}},
                                          "c.xlsx")));
             incluirExcel(d, QDate(2024, 3, 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from PRODUTOS"));
        auto first = openAnother();
        stageSheet(*first, Shape::Kv, readWorkbook(xlsx({kvRow("T1", "PC", n(30), n(4), n(100))}, "a.xlsx")));
        std::atomic<bool> inside{false};
        QString failure;
        // The first seat's import stops after writing its product, not yet
        // committed, while the second seat imports.
        std::thread seat([&] {
            try {
                importStaged(*first, Shape::Kv, ShapeOptions{}, QDate(2024, 3, 5), [&](int, int) {
                    inside = true;
                    QThread::msleep(400);
                });
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        });
        while (!inside)
            QThread::msleep(5);
        c.second(db());
        seat.join();
        EXPECT_EQ(failure, QString());
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from PRODUTOS where C_FABRICANTE = 'T1'")).toInt(), 1);
    }
}

// "Calcular" over a sheet while another seat saves the margin of a product
// further down it: that product is priced with the margin saved, which
// stays; never with the one read when the sheet began.
TEST_F(WorkbooksTwoSeats, CalcularPricesEachProductWithTheMarginItHoldsThen)
{
    productsM1M2();  // freight 10, margin 30
    stageExcel(db(), true, readWorkbook(xlsx({{t(""), t("M1"), n(90)}, {t(""), t("M2"), n(90)}})));
    auto other = openAnother();
    other->setLockTimeout(1);
    bool saved = false;
    calcularExcel(db(), false, [&](int done, int) {
        if (done != 1 || saved)
            return;
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set GANHO = 50 where CODIGO = 902"));
        tr.commit();
        saved = true;
    });
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(product("M1", "VL_VENDA"), 100 / 0.7);
    EXPECT_DOUBLE_EQ(product("M2", "GANHO"), 50);
    EXPECT_DOUBLE_EQ(product("M2", "VL_VENDA"), 200);  // 100 / 0,5
}

}  // namespace
