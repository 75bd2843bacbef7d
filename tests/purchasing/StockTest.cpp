#include "purchasing/purchases/GoodsReceipt.h"
#include "purchasing/stock/StockModel.h"
#include "purchasing/stock/U_Estoque.h"
#include "purchasing/stock/U_Movestoque.h"
#include "purchasing/stock/U_Movestoquel.h"

#include "ui_U_Estoque.h"
#include "ui_U_Movestoque.h"
#include "ui_U_Movestoquel.h"

#include "PurchasingFixture.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/export/Export.h"
#include "kit/export/ExportDialog.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/ScriptedModals.h"
#include "support/ScriptedPromptsGuard.h"
#include "support/ZipReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace purchasing::stock;

namespace {

class StockTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        product(1, "1", "GRANITO PRETO", 10, "1", 0);
        // 10 m² received, and an item ordered but not received
        received(1, 1, 10, QDate(2024, 3, 1));
        received(2, 1, 0, QDate(2024, 3, 1));
        sold(1, 100, "2", 1, "1", 1, 3.5, QDate(2024, 3, 2));
        sold(2, 100, "2", 1, "1", 1, 1.25, QDate(2024, 3, 3));
        sold(3, 101, "1", 1, "1", 1, 2, QDate(2024, 3, 3));  // a budget
        sold(4, 102, "C", 1, "1", 1, 2, QDate(2024, 3, 3));  // a cancelled order
    }
    void received(int codigo, int pro, double qtde, const QDate& d)
    {
        exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                            "DATA_ENTRADA) values (:c, 1, :p, 10, :q, '2', :e, :d)"),
             {{"c", codigo}, {"p", pro}, {"q", qtde}, {"e", qtde > 0 ? "OK" : "X"}, {"d", d}});
    }
};

TEST_F(StockTest, RecomputeCountsReceivedLessSoldOrders)
{
    recomputeAvailable(db(), {1}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(1), 5.25);
    // before a day: the sales of that day are not counted yet
    recomputeAvailable(db(), {1}, QDate(2024, 3, 3));
    EXPECT_DOUBLE_EQ(saldo(1), 6.5);
}

// Over all dates ("Acerto do Estoque") an order item with no date is sold
// all the same; a cut at a day cannot place it and leaves it out.
TEST_F(StockTest, TheAllDatesRecomputeCountsAnItemWithNoDate)
{
    sold(5, 103, "2", 1, "1", 1, 2);
    exec(QStringLiteral("update MOVIMENTO1 set DATA = null where I_VENDAS = 5"));
    recomputeAvailable(db(), {1}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(1), 3.25);
    recomputeAvailable(db(), {1}, QDate(2024, 3, 6));
    EXPECT_DOUBLE_EQ(saldo(1), 5.25);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Estoque form(context());
    prompts->expectConfirm(kConfirmaAtualizacao, true);
    form.BitBtn6Click();
    EXPECT_DOUBLE_EQ(saldo(1), 3.25);
}

// A stone sold and delivered while out of use (kind "5"): once back in use,
// "Est. Disp." counts its 1,20 m² sold and "Est. Físico" its m² delivered,
// as for any stone.
TEST_F(StockTest, AStoneSoldOutOfUseCountsInBothStocks)
{
    exec(QStringLiteral("update PRODUTOS set LINHA = '5' where CODIGO = 1"));
    sold(5, 103, "2", 1, "5", 1, 1.2, QDate(2024, 3, 4));
    insertRow(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 50},
                                              {"N_VENDAS", 500},
                                              {"TIPO", "2"},
                                              {"DATA", QDate(2024, 3, 4)},
                                              {"DTENTREGA", QDate(2024, 3, 5)},
                                              {"CODCLI", "1"},
                                              {"COD_PRODUTO", "1"},
                                              {"QTDE", 1},
                                              {"QTDE_M2", 1.2},
                                              {"TIPO_ITEM", "5"}});
    // Put back in use ("Ativar"): the stock counts the sale made meanwhile.
    exec(QStringLiteral("update PRODUTOS set LINHA = '1' where CODIGO = 1"));
    recomputeAvailable(db(), {1}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(1), 4.05);
    kit::db::Transaction tr(db());
    const Figures f = readFigures(tr, Cutoff{}, DeliveredRule::DeliveredDeliveries, 1);
    EXPECT_DOUBLE_EQ(f.soldRaw.value(QStringLiteral("1")), 3.5 + 1.25 + 1.2);
    EXPECT_DOUBLE_EQ(f.deliveredRaw.value(QStringLiteral("1")), 1.2);
    EXPECT_EQ(f.soldOther.value(QStringLiteral("1")), 0);
}

// The same stone still out of use: its sales, the earlier ones and the one
// picked from the inactive list, leave the stock as the saves took them, by
// their area, in "Acerto do Estoque", the position and the card alike.
TEST_F(StockTest, AStoneSoldOutOfUseAndStillOutOfUseKeepsItsSalesOut)
{
    exec(QStringLiteral("update PRODUTOS set LINHA = '5' where CODIGO = 1"));
    sold(5, 103, "2", 1, "5", 1, 1.2, QDate(2024, 3, 4));
    recomputeAvailable(db(), {1}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(1), 4.05);
    // The lists read a product out of use as one not kept in m².
    buildPosition(db(), 7, {{1, QStringLiteral("GRANITO BRANCO"), false, 100}}, QDate(2024, 3, 31),
                  DeliveredRule::DeliveredDeliveries, PositionValue::Cost);
    {
        kit::db::Transaction tr(db());
        const QVector<QVariantMap> rows = positionRows(tr, 7, PositionFilter{});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("EST_DISPO")).toDouble(), 4.05);
    }
    const Card card =
        buildCard(db(), 7, 1, false, QDate(2024, 3, 10), QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries);
    EXPECT_DOUBLE_EQ(card.end.available, 4.05);
}

// A resale sink put out of use and sold from the inactive list, two pieces
// of 0,50 × 0,40, then put back in use as a resale: the 0,40 its save took
// as a stone's area stays out, not its two pieces.
TEST_F(StockTest, ASinkSoldOutOfUseStaysOutOnceBackInUse)
{
    product(2, "5", "CUBA INOX");
    received(5, 2, 10, QDate(2024, 3, 1));
    sold(6, 104, "2", 2, "5", 2, 0.4, QDate(2024, 3, 4));
    exec(QStringLiteral("update PRODUTOS set LINHA = '2' where CODIGO = 2"));
    recomputeAvailable(db(), {2}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(2), 9.6);
}

// The same stone sold out of use by the earlier program, whose save took
// nothing for it and kept nothing (QTDE_BAIXA null): "Acerto do Estoque" and
// the card leave it out, as the cancel gives nothing back for it.
TEST_F(StockTest, AStoneSoldOutOfUseByTheEarlierProgramTookNothing)
{
    exec(QStringLiteral("update PRODUTOS set LINHA = '5' where CODIGO = 1"));
    sold(5, 103, "2", 1, "5", 1, 1.2, QDate(2024, 3, 4));
    exec(QStringLiteral("update MOVIMENTO1 set QTDE_BAIXA = null where I_VENDAS = 5"));
    recomputeAvailable(db(), {1}, std::nullopt);
    EXPECT_DOUBLE_EQ(saldo(1), 5.25);
    const Card card =
        buildCard(db(), 7, 1, false, QDate(2024, 3, 1), QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries);
    EXPECT_DOUBLE_EQ(card.end.available, 5.25);
}

TEST_F(StockTest, CardEndEqualsPositionAndRecompute)
{
    recomputeAvailable(db(), {1}, std::nullopt);
    QList<std::pair<int, int>> steps;
    const Card card = buildCard(db(), 7, 1, true, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                DeliveredRule::DeliveredDeliveries, [&](int done, int total) {
                                    steps << std::pair{done, total};
                                });
    // the progress runs over the period's movements, one step each, to the end
    const int movements = int(card.lines.size()) - 1;  // less the opening line
    ASSERT_GT(movements, 1);
    ASSERT_EQ(steps.size(), movements + 1);
    for (int i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], (std::pair{i, movements}));
    EXPECT_DOUBLE_EQ(card.end.available, 5.25);
    EXPECT_DOUBLE_EQ(card.end.physical, 10);
    buildPosition(db(), 7, {{1, QStringLiteral("GRANITO PRETO"), true, 100}}, QDate(2024, 3, 31),
                  DeliveredRule::DeliveredDeliveries, PositionValue::Cost);
    kit::db::Transaction tr(db());
    const QVector<QVariantMap> rows = positionRows(tr, 7, PositionFilter{});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("EST_DISPO")).toDouble(), 5.25);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("EST_FISICO")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(saldo(1), card.end.available);
}

// The position lists a product by the register's whole description (120).
TEST_F(StockTest, ThePositionListsTheProductsWholeDescription)
{
    const QString name = QStringLiteral("GRANITO BRANCO ITAUNAS ") + QString(89, u'X') + QStringLiteral(" POL 2CM");
    ASSERT_EQ(name.size(), 120);
    buildPosition(db(), 7, {{1, name, true, 100}}, QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries,
                  PositionValue::Cost);
    kit::db::Transaction tr(db());
    PositionFilter all;
    all.physicalPositive = false;
    all.availablePositive = false;
    const QVector<QVariantMap> rows = positionRows(tr, 7, all);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("CLI_FOR")).toString(), name);
}

// A receipt confirmed and not yet posted is in the yard, but reaches the
// available stock through its posting: a recompute in between leaves it to
// that posting, so the ten slabs are available once, and the card the
// "Confirma" corrects from shows the same available balance.
TEST_F(StockTest, AcertoDoEstoqueLeavesAWaitingReceiptToItsPosting)
{
    struct Case {
        const char* name;
        std::function<void()> recompute;
    };
    const QList<Case> cases{
        {"Acerto do Estoque", [this] { settleAvailable(db(), {1}, QStringLiteral("falhou")); }},
        {"Ajuste do Estoque Disponível", [this] { recomputeAvailable(db(), {1}, std::nullopt); }},
    };
    int order = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recomputeAvailable(db(), {1}, std::nullopt);
        const double before = saldo(1);
        const double physicalBefore =
            buildCard(db(), 7, 1, true, QDate(2024, 3, 1), QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries)
                .end.physical;
        ++order;
        exec(QStringLiteral("insert into ENTRADA (CODIGO, DATA_ENTRADA) values (:c, '2024-03-05')"), {{"c", order}});
        exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, TIPO, DATA_ENTRADA) "
                            "values (:c, :c, 1, 10, '2', '2024-03-05')"),
             {{"c", order}});
        purchasing::purchases::confirmItem(db(), {order, 10, 1000, QDate(2024, 3, 6), {}});
        c.recompute();
        EXPECT_DOUBLE_EQ(saldo(1), before);
        const Card card =
            buildCard(db(), 7, 1, true, QDate(2024, 3, 1), QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries);
        EXPECT_DOUBLE_EQ(card.end.available, before);
        EXPECT_DOUBLE_EQ(card.end.physical, physicalBefore + 10);
        EXPECT_EQ(purchasing::purchases::postEntries(db(), order, {}), 1);
        EXPECT_DOUBLE_EQ(saldo(1), before + 10);
        c.recompute();
        EXPECT_DOUBLE_EQ(saldo(1), before + 10);
    }
}

TEST_F(StockTest, AdjustmentWritesTheDifferenceAsAnExit)
{
    Adjustment a;
    a.product = 1;
    a.nome = QStringLiteral("GRANITO PRETO");
    a.data = QDate(2024, 3, 5);
    a.historico = QStringLiteral("INVENTARIO");
    a.available = std::pair{12.5, 20.0};
    adjust(db(), a);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from MOVESTOQUE")).toDouble(), -7.5);
    EXPECT_EQ(scalar(QStringLiteral("select IE from MOVESTOQUE")).toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(saldo(1), 20);
}

// Deliveries of one raw material: 10 m² received on 01/03; a service order
// completed on 04/03 (4 m²); a delivery order issued 02/03 with three items
// delivered on 03/03 (1 m² each); another issued 03/03, not yet delivered
// (2 m²); two sales orders, one of three items.
class StockDeliveriesTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        product(1, "1", "GRANITO PRETO", 10, "1", 7.5);
        exec(
            QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                           "DATA_ENTRADA) values (1, 1, 1, 10, 10, '2', 'OK', '2024-03-01')"));
        exec(
            QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) values "
                           "(1, 1, '2024-01-01', 'JOAO DA SILVA', '1')"));
        delivered(1, 600, "1", 4, QDate(2024, 3, 2), {}, QDate(2024, 3, 4));
        for (int i = 2; i <= 4; ++i)
            delivered(i, 500, "2", 1, QDate(2024, 3, 2), QDate(2024, 3, 3));
        delivered(5, 501, "2", 2, QDate(2024, 3, 3), {});
        for (int i = 1; i <= 3; ++i)
            sold(i, 100, "2", 1, "1", 1, 0.5, QDate(2024, 3, 2));
        sold(4, 101, "2", 1, "1", 1, 1, QDate(2024, 3, 3), "99");  // a client code with no client
    }
    void delivered(int item, int order, const char* tipo, double m2, const QDate& data, const QDate& entrega,
                   const QDate& conclusao = {})
    {
        insertRow(QStringLiteral("MOVENTREGA1"),
                  {{"I_VENDAS", item},
                   {"N_VENDAS", order},
                   {"TIPO", QString::fromLatin1(tipo)},
                   {"DATA", data},
                   {"DTENTREGA", entrega.isValid() ? QVariant(entrega) : QVariant()},
                   {"DT_CONCLUSAO", conclusao.isValid() ? QVariant(conclusao) : QVariant()},
                   {"CODCLI", "1"},
                   {"COD_PRODUTO", "1"},
                   {"QTDE", 1},
                   {"QTDE_M2", m2},
                   {"TIPO_ITEM", "1"}});
    }
    static QString controle1(const char* on)
    {
        QString c(100, u'N');
        for (const char* p = on; *p; p += 3)
            c[QString::fromLatin1(p, 2).toInt() - 1] = u'V';
        return c;
    }
};

TEST_F(StockDeliveriesTest, DeliveredFigureAndLinesFollowTheSwitches)
{
    struct Line {
        const char* date;  // dd/MM/yyyy, empty: none
        const char* cv1;
        const char* doc;
        const char* name;
        double saida, venda;
    };
    struct Case {
        const char* what;
        const char* on;  // positions of CONTROLE1 set to "V"
        double openingPhysical;
        QVector<Line> lines;  // the period's lines, in card order
    };
    const Line purchase{"01/03/2024", "2", "1", "", 0, 0};
    const Line sale100{"02/03/2024", "4", "100", "JOAO DA SILVA", 0, 1.5};
    const Line sale101{"03/03/2024", "4", "101", "CLIENTE NÃO LOCALIZADO", 0, 1};
    const Case cases[] = {
        {"58: completed service orders, by the item's date",
         "58 53",
         6,
         {purchase, {"02/03/2024", "3", "600", "JOAO DA SILVA", 4, 0}, sale100, sale101}},
        {"53: delivery orders as issued, the line dated when delivered",
         "53",
         5,
         {{"", "3", "501", "JOAO DA SILVA", 2, 0},
          purchase,
          sale100,
          {"03/03/2024", "3", "500", "JOAO DA SILVA", 3, 0},
          sale101}},
        {"neither: delivery orders once delivered",
         "",
         7,
         {purchase, sale100, {"03/03/2024", "3", "500", "JOAO DA SILVA", 3, 0}, sale101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeliveredRule rule = deliveredRule(controle1(c.on));
        // after everything: the opening balances carry the delivered figure
        const Card later = buildCard(db(), 7, 1, true, QDate(2024, 4, 1), QDate(2024, 4, 30), rule);
        EXPECT_DOUBLE_EQ(later.end.physical, c.openingPhysical);
        EXPECT_DOUBLE_EQ(later.end.available, 7.5);
        const Card card = buildCard(db(), 7, 1, true, QDate(2024, 3, 1), QDate(2024, 3, 31), rule);
        ASSERT_EQ(card.lines.size(), c.lines.size() + 1);  // after the opening line
        for (int i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const CardLine& l = card.lines[i + 1];
            const Line& e = c.lines[i];
            EXPECT_EQ(kit::text::formatDate(l.data), QString::fromLatin1(e.date));
            EXPECT_EQ(l.cv1, QString::fromLatin1(e.cv1));
            EXPECT_EQ(l.cv1 == u"4" ? l.pv : l.oeNfe, QString::fromLatin1(e.doc));
            EXPECT_EQ(l.cliFor, QString::fromUtf8(e.name));
            EXPECT_DOUBLE_EQ(l.saida, e.saida);
            EXPECT_DOUBLE_EQ(l.venda, e.venda);
        }
        EXPECT_DOUBLE_EQ(card.end.physical, c.openingPhysical);
    }
}

// With position 58 on, the card counts the completed service order; the
// adjustment follows the same rule, so the card built next shows the
// physical stock it wrote (the stored 7,5), not a figure of its own.
TEST_F(StockDeliveriesTest, AutomaticAdjustmentFollowsTheCardsRule)
{
    purchasing::Context ctx = context();
    ctx.controle1 = controle1("58 53");
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(ctx);
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    form.ui->MaskEdit3->setDate(QDate(2024, 3, 31));
    form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
    form.ui->RadioButton1->setChecked(true);
    form.ui->RadioButton2->setChecked(true);
    prompts->expectConfirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), true);
    prompts->expectInformation(QStringLiteral("Operação Concluida"));
    form.BitBtn5Click();
    // the completed service order counts: 10 - 4 = 6 physical; 7,5 available and stored
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_F from MOVESTOQUE where QTDE_F is not null")).toDouble(), -1.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from MOVESTOQUE where QTDE is not null")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(saldo(1), 7.5);
    form.BitBtn1Click();
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 7.5);
    EXPECT_DOUBLE_EQ(form.ui->RealEdit3->value(), 7.5);
}

// "Ajuste do Estoque Disponível" with position 58 on: its card counts the
// completed service order as every card does, so a physical correction from
// it ends where the next card shows it.
TEST_F(StockDeliveriesTest, TheRecomputesCardCorrectsThePhysicalByTheCardsRule)
{
    purchasing::Context ctx = context();
    ctx.controle1 = controle1("58 53");
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(ctx);
    form.BitBtn4Click();
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 6);  // 10 received, 4 m² completed by 04/03
    EXPECT_DOUBLE_EQ(form.card().set().fieldAt(0, QStringLiteral("EST_FISICO")).asDouble(), 6);
    EXPECT_DOUBLE_EQ(saldo(1), 7.5);
    form.ui->RadioButton1->setChecked(true);
    form.ui->RealEdit2->setValue(8);
    form.ui->MaskEdit3->setDate(QDate(2024, 3, 5));
    form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    form.Button1Click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_F from MOVESTOQUE")).toDouble(), -2);
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    form.BitBtn1Click();
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 8);
    EXPECT_DOUBLE_EQ(saldo(1), 7.5);
}

TEST_F(StockDeliveriesTest, CardGridColoursColumnsByOrigin)
{
    TF_Movestoque form(context());
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    form.BitBtn1Click();
    const kit::db::DataSetModel& m = form.card().model();
    const auto background = [&](int row, int col) {
        return m.data(m.index(row, col), Qt::BackgroundRole).value<QBrush>().color();
    };
    const auto text = [&](int row, int col) {
        return m.data(m.index(row, col), Qt::ForegroundRole).value<QBrush>().color();
    };
    // row 0 the opening line ("0"), row 1 the purchase ("2")
    for (int col : {0, 1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(background(0, col), QColor(133, 133, 133));
        EXPECT_EQ(text(0, col), QColor(Qt::white));
        EXPECT_EQ(background(1, col), QColor(255, 223, 191));
        EXPECT_EQ(text(1, col), QColor(Qt::black));
    }
    for (int row : {0, 1}) {
        EXPECT_EQ(background(row, 6), QColor(Qt::yellow));
        EXPECT_EQ(text(row, 6), QColor(Qt::black));
        EXPECT_EQ(background(row, 8), QColor(Qt::blue));
        EXPECT_EQ(text(row, 8), QColor(Qt::white));
    }
    for (int col = 0; col < 9; ++col)
        EXPECT_TRUE(m.data(m.index(1, col), Qt::FontRole).value<QFont>().bold()) << col;
    EXPECT_EQ(form.ui->DBGrid2->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(form.ui->DBGrid2->palette().color(QPalette::Highlight), QColor(0, 128, 255));
    EXPECT_EQ(form.ui->DBGrid2->palette().color(QPalette::HighlightedText), QColor(Qt::white));
}

// The window reads the products; another seat then sells; the automatic
// adjustment must count that sale in the stored stock and in the card alike.
class StockTwoSeats : public purchasingtest::PurchasingTest {};

TEST_F(StockTwoSeats, AutomaticAdjustmentReadsTheStockItWrites)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 10);
    exec(
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                       "DATA_ENTRADA) values (1, 1, 1, 10, 10, '2', 'OK', '2024-03-01')"));
    const purchasing::Context ctx = context();  // today 05/03/2024
    const QDate tomorrow = ctx.today.addDays(1);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(ctx);
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(ctx.today);
    // The adjustment is dated after the card's period: the card it shows
    // does not see it.
    form.ui->MaskEdit3->setDate(tomorrow);
    form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
    form.ui->RadioButton1->setChecked(true);
    form.ui->RadioButton2->setChecked(true);
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr,
                         QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, CODCLI, COD_PRODUTO, "
                                        "QTDE, QTDE_M2, TIPO_ITEM) values (1, 100, '2', :d, '1', '1', 1, 2, '1')"),
                         {{"d", ctx.today}});
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = SALDO_M2 - 2 where CODIGO = 1"));
        tr.commit();
    }
    prompts->expectConfirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), true);
    prompts->expectInformation(QStringLiteral("Operação Concluida"));
    form.BitBtn5Click();
    EXPECT_DOUBLE_EQ(saldo(1), 8);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from MOVESTOQUE where QTDE is not null")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_F from MOVESTOQUE where QTDE_F is not null")).toDouble(), 2);
    const Card after = buildCard(db(), 7, 1, true, QDate(2024, 3, 1), tomorrow, DeliveredRule::DeliveredDeliveries);
    EXPECT_DOUBLE_EQ(after.end.available, 8);
    EXPECT_DOUBLE_EQ(after.end.physical, 8);

    // The adjustment ends the card's right to correct, as "Confirma" does:
    // no balance and no "Sim" is left, and a "Confirma" ticked again over the
    // card shown asks for the card first, writing nothing twice.
    for (kit::ui::RealEdit* e : {form.ui->RealEdit1, form.ui->RealEdit2, form.ui->RealEdit3, form.ui->RealEdit4})
        EXPECT_DOUBLE_EQ(e->value(), 0) << e->objectName().toStdString();
    EXPECT_FALSE(form.ui->RadioButton1->isChecked());
    EXPECT_FALSE(form.ui->RadioButton2->isChecked());
    form.ui->RadioButton1->setChecked(true);
    form.ui->RadioButton2->setChecked(true);
    prompts->expectInformation(kExecuteOCartao);
    form.Button1Click();
    EXPECT_DOUBLE_EQ(saldo(1), 8);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 2);
    const Card again = buildCard(db(), 7, 1, true, QDate(2024, 3, 1), tomorrow, DeliveredRule::DeliveredDeliveries);
    EXPECT_DOUBLE_EQ(again.end.physical, 8);
    EXPECT_DOUBLE_EQ(again.end.available, 8);

    // A second adjustment of the same period, dated after it, reads its own
    // first adjustment and writes nothing more.
    prompts->expectConfirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), true);
    prompts->expectInformation(QStringLiteral("Operação Concluida"));
    form.BitBtn5Click();
    EXPECT_DOUBLE_EQ(saldo(1), 8);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sum(QTDE_F) from MOVESTOQUE")).toDouble(), 2);
    const Card third = buildCard(db(), 7, 1, true, QDate(2024, 3, 1), tomorrow, DeliveredRule::DeliveredDeliveries);
    EXPECT_DOUBLE_EQ(third.end.physical, 8);
}

// A card shown, then another seat sells or receives: its "Confirma" would
// take the difference from balances no longer true, so nothing is written
// and the card is asked for again; with the card built anew it corrects.
TEST_F(StockTwoSeats, ConfirmaRefusesACardTheStockMovedUnder)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 10);
    exec(
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                       "DATA_ENTRADA) values (1, 1, 1, 10, 10, '2', 'OK', '2024-03-01')"));
    const purchasing::Context ctx = context();
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(ctx);
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(ctx.today);
    form.BitBtn1Click();
    ASSERT_DOUBLE_EQ(form.ui->RealEdit3->value(), 10);
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr,
                         QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, CODCLI, COD_PRODUTO, "
                                        "QTDE, QTDE_M2, TIPO_ITEM) values (1, 100, '2', :d, '1', '1', 1, 2, '1')"),
                         {{"d", ctx.today}});
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = SALDO_M2 - 2 where CODIGO = 1"));
        tr.commit();
    }
    const auto correct = [&form] {
        form.ui->RadioButton2->setChecked(true);
        form.ui->RealEdit4->setValue(7);
        form.ui->MaskEdit3->setDate(QDate(2024, 3, 5));
        form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
        form.Button1Click();
    };
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kCartaoMudou);
    correct();
    EXPECT_DOUBLE_EQ(saldo(1), 8);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 0);

    form.BitBtn1Click();
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    correct();
    EXPECT_DOUBLE_EQ(saldo(1), 7);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from MOVESTOQUE")).toDouble(), 1);
}

// A product deleted on another seat after its card was built (one never
// sold may be deleted): "Confirma" is refused and writes no movement.
TEST_F(StockTwoSeats, ConfirmaRefusesAProductDeletedSinceTheCard)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 10);
    exec(
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                       "DATA_ENTRADA) values (1, 1, 1, 10, 10, '2', 'OK', '2024-03-01')"));
    const purchasing::Context ctx = context();
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(ctx);
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(ctx.today);
    form.BitBtn1Click();
    ASSERT_DOUBLE_EQ(form.ui->RealEdit3->value(), 10);
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("delete from PRODUTOS where CODIGO = 1"));
        tr.commit();
    }
    form.ui->RadioButton2->setChecked(true);
    form.ui->RealEdit4->setValue(7);
    form.ui->MaskEdit3->setDate(QDate(2024, 3, 5));
    form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kProdutoNaoExiste);
    form.Button1Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 0);
}

// "Acerto do Estoque" (all dates) and "Ajuste do Estoque Disponível" (before
// tomorrow): another seat sells the second product after the first one is
// done; the run reads that product after the sale and keeps its decrement.
TEST_F(StockTwoSeats, ASaleSavedDuringTheRecomputeKeepsItsDecrement)
{
    for (const std::optional<QDate> before : {std::optional<QDate>(), std::optional<QDate>(QDate(2024, 3, 6))}) {
        SCOPED_TRACE(before ? "before tomorrow" : "all dates");
        exec(QStringLiteral("delete from MOVIMENTO1"));
        exec(QStringLiteral("delete from ENTRADA1"));
        exec(QStringLiteral("delete from PRODUTOS"));
        product(1, "1", "GRANITO PRETO", 10, "1", 0);
        product(2, "2", "CUBA INOX", 10, "1", 0);
        exec(
            QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                           "DATA_ENTRADA) values (1, 1, 1, 10, 10, '2', 'OK', '2024-03-01')"));
        exec(
            QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                           "DATA_ENTRADA) values (2, 1, 2, 6, 6, '2', 'OK', '2024-03-01')"));
        auto other = openAnother();
        const auto sellOnTheOtherSeat = [&](int done, int) {
            if (done != 1)
                return;
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, CODCLI, "
                                                "COD_PRODUTO, QTDE, QTDE_M2, TIPO_ITEM) values (1, 100, '2', "
                                                "'2024-03-05', '1', '2', 2, 0, '2')"));
            kit::db::execute(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = SALDO_M2 - 2 where CODIGO = 2"));
            tr.commit();
        };
        const Balances last = recomputeAvailable(db(), {1, 2}, before, sellOnTheOtherSeat);
        EXPECT_DOUBLE_EQ(saldo(1), 10);
        EXPECT_DOUBLE_EQ(saldo(2), 4);
        EXPECT_DOUBLE_EQ(last.available, 4);
    }
}

// "Acerto do Estoque" with the first listed product held by another seat:
// that one is told and keeps its stock, the run goes on with the next.
TEST_F(StockTwoSeats, TheAdjustmentTellsAHeldProductAndGoesOn)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 99);
    product(2, "2", "CUBA INOX", 10, "1", 99);  // listed first
    exec(
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                       "DATA_ENTRADA) values (1, 1, 1, 10, 10, '2', 'OK', '2024-03-01')"));
    db().setLockTimeout(1);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Estoque form(context());
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update PRODUTOS set DESCRICAO = DESCRICAO where CODIGO = 2"));
    prompts->expectConfirm(kConfirmaAtualizacao, true);
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    form.BitBtn6Click();
    seat.rollback();
    EXPECT_DOUBLE_EQ(saldo(2), 99);
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_EQ(form.ui->ProgressBar1->value(), 2);
}

// "Ajuste do Estoque Disponível" (master users only) leaves the card on the
// last listed product's opening line, its balances in the shown fields.
// The period's lines take every sale of the product whatever the item's
// kind, each by its area when it has one and by its pieces otherwise: a
// raw material sold by pieces shows on its card.
TEST_F(StockTest, TheCardsPeriodLinesTakeASaleByPiecesOfARawMaterial)
{
    sold(5, 103, "2", 1, "2", 3, 0, QDate(2024, 3, 4));      // entered by pieces
    sold(6, 104, "2", 1, "1", 2, 0, QDate(2024, 3, 5));      // raw material with no area
    sold(7, 105, "2", 1, "1", -3, -3.6, QDate(2024, 3, 6));  // a return: its area, not its pieces
    const Card card =
        buildCard(db(), 7, 1, true, QDate(2024, 3, 1), QDate(2024, 3, 31), DeliveredRule::DeliveredDeliveries);
    QMap<QString, double> sales;
    for (const CardLine& l : card.lines)
        if (l.cv1 == u"4")
            sales[l.pv] = l.venda;
    EXPECT_DOUBLE_EQ(sales.value(QStringLiteral("100")), 4.75);  // by area
    EXPECT_DOUBLE_EQ(sales.value(QStringLiteral("103")), 3);
    EXPECT_DOUBLE_EQ(sales.value(QStringLiteral("104")), 2);
    EXPECT_DOUBLE_EQ(sales.value(QStringLiteral("105")), -3.6);
}

TEST_F(StockTest, TheCardsRecomputeEndsOnTheLastProductsOpeningLine)
{
    product(2, "2", "CUBA INOX", 10, "1", 0);  // listed before GRANITO PRETO
    exec(
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                       "DATA_ENTRADA) values (3, 1, 2, 4, 4, '2', 'OK', '2024-03-01')"));
    for (const bool master : {false, true}) {
        purchasing::Context ctx = context();
        ctx.master = master;
        TF_Movestoque form(ctx);
        EXPECT_EQ(form.ui->BitBtn4->isEnabled(), master);
    }
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(context());
    form.ui->DBGrid1->setCurrentIndex(form.ui->DBGrid1->model()->index(0, 0));  // CUBA INOX, the first
    form.BitBtn4Click();
    EXPECT_DOUBLE_EQ(saldo(1), 5.25);
    EXPECT_DOUBLE_EQ(saldo(2), 4);
    const kit::db::DataSet& card = form.card().set();
    ASSERT_TRUE(card.hasRow(0));
    EXPECT_FALSE(card.hasRow(1));
    EXPECT_EQ(card.fieldAt(0, QStringLiteral("CLI_FOR")).asString(), QStringLiteral("SALDOS ANTERIORES"));
    EXPECT_DOUBLE_EQ(card.fieldAt(0, QStringLiteral("EST_DISPO")).asDouble(), 5.25);
    EXPECT_DOUBLE_EQ(card.fieldAt(0, QStringLiteral("EST_FISICO")).asDouble(), 10);
    EXPECT_DOUBLE_EQ(form.ui->RealEdit3->value(), 5.25);
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 10);
    EXPECT_EQ(form.ui->MaskEdit1->date(), QDate(2024, 3, 6));
    // that opening line is a card "Confirma" corrects from
    form.ui->RadioButton2->setChecked(true);
    form.ui->RealEdit4->setValue(6);
    form.ui->MaskEdit3->setDate(QDate(2024, 3, 5));
    form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    form.Button1Click();
    EXPECT_DOUBLE_EQ(saldo(1), 6);
}

// Paper adds up: a slab cut of 0,125 m² sold on the card's period; on the
// printed card each balance is the one before it plus what came in less what
// went out, as the screen shows it.
TEST_F(StockTest, ThePrintedCardsBalancesAddUp)
{
    sold(5, 103, "2", 1, "1", 1, 0.125, QDate(2024, 3, 4));
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Movestoque form(context());
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    purchasingtest::clickRow(form.ui->DBGrid1, 0);
    form.ui->BitBtn1->click();
    kit::report::Document doc;
    forms->expect("PreviewDialog", [&doc](QDialog& d) {
        doc = static_cast<kit::report::PreviewDialog&>(d).document();
        d.accept();
    });
    form.ui->BitBtn3->click();
    ASSERT_EQ(doc.pageCount(), 1);
    // the page's lines, by height: each figure under its column
    QMap<double, QHash<QString, kit::text::Money>> lines;
    for (const kit::report::Item& it : doc.pages[0].items)
        for (const char* column : {"ENTRADA", "SAIDA", "EST_FISICO", "VENDA", "EST_DISPO"})
            if (it.name == QLatin1String(column))
                lines[it.rect.top()].insert(it.name, kit::text::Money::parse(it.text.trimmed()).value_or(0));
    ASSERT_EQ(lines.size(), 5) << doc.dump().toStdString();  // the opening line, the receipt, three sales
    const QList<QHash<QString, kit::text::Money>> rows = lines.values();
    for (int i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& was = rows[i - 1];
        const auto& now = rows[i];
        EXPECT_EQ(now.value(QStringLiteral("EST_FISICO")), was.value(QStringLiteral("EST_FISICO")) +
                                                               now.value(QStringLiteral("ENTRADA")) -
                                                               now.value(QStringLiteral("SAIDA")))
            << doc.dump().toStdString();
        EXPECT_EQ(now.value(QStringLiteral("EST_DISPO")), was.value(QStringLiteral("EST_DISPO")) +
                                                              now.value(QStringLiteral("ENTRADA")) -
                                                              now.value(QStringLiteral("VENDA")))
            << doc.dump().toStdString();
    }
}

TEST_F(StockTest, AnEmptyCardPrintsNothing)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(context());
    prompts->expectInformation(QStringLiteral("Não possui dados para serem impressos"));
    form.BitBtn3Click();
}

TEST_F(StockTest, TheAutomaticAdjustmentRefusesWhatItLacks)
{
    struct Case {
        bool fisico, dispo;
        const char* data;
        const char* de;
        const char* ate;
        const char* hist;
        const char* message;
    };
    const Case cases[] = {
        {false, true, "31/03/2024", "01/03/2024", "31/03/2024", "INVENTARIO", "Não esta marcado para fazer o ajuste"},
        {true, false, "31/03/2024", "01/03/2024", "31/03/2024", "INVENTARIO", "Não esta marcado para fazer o ajuste"},
        {true, true, "", "01/03/2024", "31/03/2024", "INVENTARIO", "Não foi informado a data do ajuste"},
        {true, true, "31/03/2024", "", "31/03/2024", "INVENTARIO",
         "Não foi informado o período para calculo do estoque"},
        {true, true, "31/03/2024", "01/03/2024", "", "INVENTARIO",
         "Não foi informado o período para calculo do estoque"},
        {true, true, "31/03/2024", "01/03/2024", "31/03/2024", "  ", "Não foi informado do texto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testsupport::ScriptedPromptsGuard prompts;
        TF_Movestoque form(context());
        form.ui->RadioButton1->setChecked(c.fisico);
        form.ui->RadioButton2->setChecked(c.dispo);
        form.ui->MaskEdit3->setText(QString::fromLatin1(c.data));
        form.ui->MaskEdit1->setText(QString::fromLatin1(c.de));
        form.ui->MaskEdit2->setText(QString::fromLatin1(c.ate));
        form.ui->Edit4->setText(QString::fromLatin1(c.hist));
        prompts->expectInformation(QString::fromUtf8(c.message));
        form.BitBtn5Click();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 0);
    }
}

// "Relação de Materias/Estoque": the print by the filter boxes.
class StockPositionTest : public purchasingtest::PurchasingTest {};

TEST_F(StockPositionTest, PrintColumnsFollowTheBoxesInOrder)
{
    product(1, "2", "CUBA INOX", 10, "1", 0);
    exec(QStringLiteral("update PRODUTOS set VL_VENDA = 250 where CODIGO = 1"));
    exec(
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                       "DATA_ENTRADA) values (1, 1, 1, 4, 4, '2', 'OK', '2024-03-01')"));
    testsupport::ScriptedPromptsGuard prompts;
    purchasing::stock::TF_Movestoquel form(context());
    form.ui->RadioButton2->setChecked(true);  // "Vlr. de Venda"
    form.BitBtn1Click();
    struct Case {
        bool fisico, dispo, negativo;
        double fisicoAt;  // mm of "EST. FÍSICO", -1: not printed
        bool dispoShown;
    };
    const Case cases[] = {
        {false, false, false, -1, false}, {false, false, true, -1, false}, {true, false, false, 210, false},
        {true, false, true, 210, false},  {false, true, false, -1, true},  {false, true, true, -1, false},
        {true, true, false, 140, true},   {true, true, true, 140, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fisico << c.dispo << c.negativo);
        QSignalBlocker b2(form.ui->CheckBox2), b3(form.ui->CheckBox3), b5(form.ui->CheckBox5);
        form.ui->CheckBox2->setChecked(c.fisico);
        form.ui->CheckBox3->setChecked(c.dispo);
        form.ui->CheckBox5->setChecked(c.negativo);
        reports::GroupedListing layout(form.printSpec());
        const kit::report::Document doc = layout.generate();
        ASSERT_EQ(doc.pageCount(), 1);
        const kit::report::Page& page = doc.pages[0];
        const kit::report::Item* fisico = page.findText(QStringLiteral("EST. FÍSICO"));
        ASSERT_EQ(fisico != nullptr, c.fisicoAt >= 0);
        if (fisico) {
            EXPECT_NEAR(fisico->rect.left(),
                        page.findText(QStringLiteral("COD. PROD."))->rect.left() + kit::report::mm(c.fisicoAt), 1);
        }
        EXPECT_EQ(page.findText(QStringLiteral("EST. DISPO.")) != nullptr, c.dispoShown);
        EXPECT_EQ(page.findText(QStringLiteral("VR. EST. DISP.")) != nullptr, c.dispoShown);
        EXPECT_EQ(page.findText(QStringLiteral("VR. EST.FISIC")) != nullptr, c.fisicoAt >= 0);
        // 4 at 250,00: the line and its total
        if (c.fisicoAt >= 0) {
            EXPECT_EQ(page.texts().count(QStringLiteral("1.000,00")), c.dispoShown ? 4 : 2);
        }
    }
}

// Paper adds up: two stones of 1,125 m² each at 10,10 (a value of 11,3625
// each) print, in every column, lines whose sum is the column's total.
TEST_F(StockPositionTest, EachTotalIsTheSumOfItsPrintedLines)
{
    for (int p : {1, 2}) {
        product(p, "1", p == 1 ? "GRANITO PRETO" : "GRANITO VERDE", 10.10, "1", 0);
        exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_ENTRADA, TIPO, ENTRADA, "
                            "DATA_ENTRADA) values (:c, 1, :c, 2, 1.125, '2', 'OK', '2024-03-01')"),
             {{"c", p}});
    }
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoquel form(context());
    form.BitBtn1Click();
    form.ui->CheckBox2->setChecked(true);
    form.ui->CheckBox3->setChecked(true);
    reports::GroupedListing layout(form.printSpec());
    const kit::report::Document doc = layout.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto figure = [](const kit::report::Item* it) {
        return kit::text::Money::parse(it->text.trimmed()).value_or(kit::text::Money(-1));
    };
    for (const char* column : {"EST_FISICO", "ENTRADA", "EST_DISPO", "SAIDA"}) {
        SCOPED_TRACE(column);
        const QVector<const kit::report::Item*> lines = doc.pages[0].itemsNamed(QString::fromLatin1(column));
        ASSERT_EQ(lines.size(), 2);
        const QVector<const kit::report::Item*> total =
            doc.pages[0].itemsNamed(QStringLiteral("Total_") + QString::fromLatin1(column));
        ASSERT_EQ(total.size(), 1);
        EXPECT_EQ(figure(lines[0]) + figure(lines[1]), figure(total[0])) << doc.dump().toStdString();
    }
}

TEST_F(StockPositionTest, HalfACentOfStockIsNotPositive)
{
    product(1, "2", "CUBA INOX", 10, "1", 0);
    exec(
        QStringLiteral("insert into MOVESTOQUE (CODIGO, DATA, CODPRO, QTDE, QTDE_F, IE) values "
                       "(1, '2024-03-01', 1, 0.005, 0.005, 'E')"));
    buildPosition(db(), 7, {{1, QStringLiteral("CUBA INOX"), false, 10}}, QDate(2024, 3, 5),
                  DeliveredRule::DeliveredDeliveries, PositionValue::Cost);
    kit::db::Transaction tr(db());
    for (const PositionFilter f :
         {PositionFilter{true, true, false}, PositionFilter{true, false, false}, PositionFilter{false, true, false}})
        EXPECT_TRUE(positionRows(tr, 7, f).isEmpty());
    EXPECT_EQ(positionRows(tr, 7, PositionFilter{false, false, false}).size(), 1);
    tr.commit();

    // the window's grid by its boxes, after its run: the same rule
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoquel form(context());
    form.BitBtn1Click();
    const struct {
        bool fisico, dispo, negativo;
        int rows;
    } boxes[] = {{true, true, false, 0}, {true, false, false, 0}, {false, true, false, 0}, {false, false, false, 1}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.fisico << b.dispo << b.negativo);
        form.ui->CheckBox2->setChecked(b.fisico);
        form.ui->CheckBox3->setChecked(b.dispo);
        form.ui->CheckBox5->setChecked(b.negativo);
        form.Button1Click();
        EXPECT_EQ(form.ui->DBGrid2->model()->rowCount(), b.rows);
    }
    // its selected cell as the card's
    EXPECT_EQ(form.ui->DBGrid2->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(form.ui->DBGrid2->palette().color(QPalette::Highlight), QColor(0, 128, 255));
    EXPECT_EQ(form.ui->DBGrid2->palette().color(QPalette::HighlightedText), QColor(Qt::white));
}

// The card's "Confirma" corrects the product of the card shown, from that
// card's balances, whatever row of the list is current by then.
class StockCardConfirmTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        product(2, "2", "CUBA INOX", 10, "1", 3);  // listed first
    }
    // The correction typed: available "Sim" ticked, 20, dated and explained.
    static void typeCorrection(TF_Movestoque& form)
    {
        form.ui->RadioButton2->setChecked(true);
        form.ui->RealEdit4->setValue(20);
        form.ui->MaskEdit3->setDate(QDate(2024, 3, 31));
        form.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
    }
};

TEST_F(StockCardConfirmTest, ConfirmaCorrectsTheCardsProductOnceAndOnlyAfterACard)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Movestoque form(context());
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
    form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    // no card shown yet: nothing to correct from
    typeCorrection(form);
    prompts->expectInformation(kExecuteOCartao);
    form.ui->Button1->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 0);
    // "Hist.:" takes the 60 characters the move keeps
    form.ui->Edit4->setText(QString(80, u'H'));
    EXPECT_EQ(form.ui->Edit4->text().size(), 60);

    purchasingtest::clickRow(form.ui->DBGrid1, 1);  // GRANITO PRETO: 5,25 available
    form.ui->BitBtn1->click();
    ASSERT_DOUBLE_EQ(form.ui->RealEdit3->value(), 5.25);
    purchasingtest::clickRow(form.ui->DBGrid1, 0);  // then CUBA INOX is clicked
    ASSERT_EQ(form.products().value(QStringLiteral("CODIGO")).toInt(), 2);
    typeCorrection(form);
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    form.ui->Button1->click();
    EXPECT_EQ(scalar(QStringLiteral("select CODPRO || ':' || cast(QTDE as numeric(9, 2)) || ':' || NOMPRO from "
                                    "MOVESTOQUE"))
                  .toString(),
              QStringLiteral("1:-14.75:GRANITO PRETO"));
    EXPECT_DOUBLE_EQ(saldo(1), 20);
    EXPECT_DOUBLE_EQ(saldo(2), 3);
    // both "Sim" unticked, the balances cleared: a second "Confirma" needs a card again
    EXPECT_FALSE(form.ui->RadioButton1->isChecked());
    EXPECT_FALSE(form.ui->RadioButton2->isChecked());
    EXPECT_DOUBLE_EQ(form.ui->RealEdit3->value(), 0);
    typeCorrection(form);
    prompts->expectInformation(kExecuteOCartao);
    form.ui->Button1->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 1);
    EXPECT_DOUBLE_EQ(saldo(1), 20);

    // a card again, then an "Executar" refused: its balances are gone, and so is the card to correct
    form.ui->BitBtn1->click();
    form.ui->MaskEdit2->setText(QStringLiteral("  /  /    "));
    prompts->expectWarning(QStringLiteral("Informe a data."));
    form.ui->BitBtn1->click();
    typeCorrection(form);
    prompts->expectInformation(kExecuteOCartao);
    form.ui->Button1->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 1);
}

// The card's print names the product and period of the card shown, not the
// boxes nor the row as they stand at "Imprimir"; each way of showing a card
// ("Executar", "Ajuste do Estoque Disponível", the automatic adjustment)
// sets them.
TEST_F(StockCardConfirmTest, TheCardsPrintNamesTheCardShown)
{
    struct Case {
        const char* what;
        std::function<void(TF_Movestoque&, kit::ui::ScriptedPrompts&)> run;
        const char* heading;
    };
    const Case cases[] = {
        {"Executar",
         [](TF_Movestoque& f, kit::ui::ScriptedPrompts&) {
             purchasingtest::clickRow(f.ui->DBGrid1, 1);
             f.ui->BitBtn1->click();
         },
         "1 - GRANITO PRETO   Movimento ref. ao período de: 01/03/2024  Até  31/03/2024"},
        {"Ajuste do Estoque Disponível", [](TF_Movestoque& f, kit::ui::ScriptedPrompts&) { f.ui->BitBtn4->click(); },
         "1 - GRANITO PRETO   Movimento ref. ao período de: 06/03/2024  Até  06/03/2024"},
        {"the automatic adjustment, after CUBA INOX's card",
         [](TF_Movestoque& f, kit::ui::ScriptedPrompts& p) {
             f.ui->BitBtn1->click();  // CUBA INOX, the current row
             f.ui->RadioButton1->setChecked(true);
             f.ui->RadioButton2->setChecked(true);
             f.ui->MaskEdit3->setDate(QDate(2024, 3, 31));
             f.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
             p.expectConfirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), true);
             p.expectInformation(QStringLiteral("Operação Concluida"));
             f.ui->BitBtn5->click();
         },
         "1 - GRANITO PRETO   Movimento ref. ao período de: 01/03/2024  Até  31/03/2024"},
        // Dated after "Até", the card is built up to the adjustment's date
        // and titled so.
        {"the automatic adjustment dated after the period",
         [](TF_Movestoque& f, kit::ui::ScriptedPrompts& p) {
             f.ui->RadioButton1->setChecked(true);
             f.ui->RadioButton2->setChecked(true);
             f.ui->MaskEdit3->setDate(QDate(2024, 4, 10));
             f.ui->Edit4->setText(QStringLiteral("INVENTARIO"));
             p.expectConfirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), true);
             p.expectInformation(QStringLiteral("Operação Concluida"));
             f.ui->BitBtn5->click();
         },
         "1 - GRANITO PRETO   Movimento ref. ao período de: 01/03/2024  Até  10/04/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        TF_Movestoque form(context());
        form.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
        c.run(form, prompts.prompts());
        // April typed and another row clicked since
        form.ui->MaskEdit1->setDate(QDate(2024, 4, 1));
        form.ui->MaskEdit2->setDate(QDate(2024, 4, 30));
        purchasingtest::clickRow(form.ui->DBGrid1, 0);
        QStringList texts;
        forms->expect("PreviewDialog", [&texts](QDialog& d) {
            texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
            d.accept();
        });
        form.ui->BitBtn3->click();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.heading))) << texts.join(u'\n').toStdString();
        EXPECT_FALSE(texts.join(u'\n').contains(QStringLiteral("01/04/2024")));
        EXPECT_FALSE(texts.join(u'\n').contains(QStringLiteral("30/04/2024")));
    }
}

// "Relação de Materias/Estoque": a cost in dollars or euros is valued in
// reais at the latest quote; one of no known currency at its cost.
TEST_F(StockPositionTest, TheCostIsValuedInReais)
{
    dollar(1, QDate(2024, 2, 1), 4);
    dollar(2, QDate(2024, 3, 1), 5);
    exec(QStringLiteral("insert into EURO (CODIGO, DATA, VALOR) values (1, '2024-03-01', 6)"));
    struct Case {
        const char* origem;
        double custo, venda;
        const char* cost;  // "VLR. ES.FIS." valued at cost, 100 in stock
        const char* sale;
    };
    const Case cases[] = {
        {"1", 50, 80, "5000", "8000"},
        {"2", 50, 400, "25000", "40000"},  // US$ 50 at 5,00
        {"3", 50, 400, "30000", "40000"},  // € 50 at 6,00
        {"9", 50, 80, "5000", "8000"},     // no known currency: the cost as stored
    };
    QVector<PositionProduct> products;
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        product(i + 1, "2", "PRODUTO", c.custo, c.origem);
        exec(QStringLiteral("update PRODUTOS set VL_VENDA = :v where CODIGO = :c"), {{"v", c.venda}, {"c", i + 1}});
        exec(QStringLiteral("insert into MOVESTOQUE (CODIGO, DATA, CODPRO, QTDE, QTDE_F, IE) values "
                            "(:c, '2024-03-01', :c, 100, 100, 'E')"),
             {{"c", i + 1}});
    }
    for (const PositionValue value : {PositionValue::Cost, PositionValue::Sale}) {
        testsupport::ScriptedPromptsGuard prompts;
        TF_Movestoquel form(context());
        form.ui->RadioButton2->setChecked(value == PositionValue::Sale);
        form.ui->BitBtn1->click();
        kit::db::Transaction tr(db());
        const QVector<QVariantMap> rows = positionRows(tr, 7, PositionFilter{});
        ASSERT_EQ(rows.size(), 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(cases[i].origem);
            const QString expected = QString::fromLatin1(value == PositionValue::Sale ? cases[i].sale : cases[i].cost);
            EXPECT_EQ(rows[i].value(QStringLiteral("ENTRADA")).toString(), expected);
            EXPECT_EQ(rows[i].value(QStringLiteral("SAIDA")).toString(), expected);
        }
    }
}

// The position's print and spreadsheet name the run's day, kinds and price,
// whatever the boxes say by then; before any run a filter box opens none of
// the rows the user's last session left.
TEST_F(StockPositionTest, ThePrintAndTheSheetNameTheRun)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 0);
    product(2, "2", "CUBA INOX", 10, "1", 0);
    for (const auto& [codigo, qtde] : {std::pair{1, 4}, {2, 3}})
        exec(QStringLiteral("insert into MOVESTOQUE (CODIGO, DATA, CODPRO, QTDE, QTDE_F, IE) values "
                            "(:c, '2024-03-01', :c, :q, :q, 'E')"),
             {{"c", codigo}, {"q", qtde}});
    exec(
        QStringLiteral("insert into X_MOV_ESTOQUE2 (CODIGO, PV, CLI_FOR, EST_FISICO, EST_DISPO, USUARIO) values "
                       "(99, '9', 'DE OUTRA VEZ', 1, -1, 7)"));
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Movestoquel form(context());
    form.ui->CheckBox5->click();  // "Estoque Negativo", before any run
    EXPECT_EQ(form.ui->DBGrid2->model()->rowCount(), 0);
    form.ui->CheckBox5->click();
    prompts->expectInformation(QStringLiteral("Não possui dados para serem impressos"));
    form.ui->BitBtn3->click();

    form.ui->MaskEdit2->setDate(QDate(2024, 3, 5));
    form.ui->BitBtn1->click();
    ASSERT_EQ(form.ui->DBGrid2->model()->rowCount(), 2);
    // March's last day typed, resale only, sale value chosen since
    form.ui->MaskEdit2->setDate(QDate(2024, 3, 31));
    form.ui->CheckBox1->click();
    form.ui->RadioButton2->setChecked(true);
    const QString heading =
        QStringLiteral("Estoque dos Produtos com Valor de Custo   Movimento Realizado Até a Data: 05/03/2024");
    QStringList texts;
    forms->expect("PreviewDialog", [&texts](QDialog& d) {
        texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        d.accept();
    });
    form.ui->BitBtn3->click();
    EXPECT_TRUE(texts.contains(heading)) << texts.join(u'\n').toStdString();

    // "Excel": the export dialog with Excel proposed, the sheet headed by the run
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("estoque.xlsx"));
    forms->expect("ExportDialog", [&path](QDialog& f) {
        auto& d = static_cast<kit::xport::ExportDialog&>(f);
        EXPECT_EQ(d.format(), kit::xport::Format::Xlsx);
        d.setFileName(path);
        d.setOpenAfter(false);
        d.accept();
    });
    form.ui->BitBtn4->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const testsupport::Sheet sheet = testsupport::readFirstSheet(file.readAll());
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A1")), heading);
}

}  // namespace
