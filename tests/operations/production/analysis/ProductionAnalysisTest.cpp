// "Análise da Produção" over both models: what counts, how equal codes join,
// the totals by unit, the per-product list, the form and its print.
#include "operations/production/analysis/ProductionAnalysis.h"
#include "operations/production/analysis/U_Relprodu.h"
#include "operations/production/initial/DeliveryOrders.h"
#include "operations/production/initial/ProductionOrders.h"

#include "operations/production/ProductionFixture.h"

#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

using namespace operations::production;

namespace {

class ProductionAnalysisTest : public productiontest::ProductionTest {
protected:
    void productionOrder(int code, QDate produced, const QVariant& final)
    {
        insert("MOVIPRO", {{"CODIGO", code},
                           {"N_VENDA", 1},
                           {"SEQUENCIA", code},
                           {"FINAL", final},
                           {"DATA_PRODUCAO", QDateTime(produced, QTime(15, 0))}});
    }
    void productionItem(int key, int order, int product, const char* kind, double qtde, double m2 = 0)
    {
        insert("MOVIPRO1", {{"CODIGO", key},
                            {"N_VENDA", order},
                            {"COD_PRODUTO", product},
                            {"DESCRICAO", QStringLiteral("ITEM %1").arg(product)},
                            {"JUNTA", QLatin1String(kind)},
                            {"QTDE", qtde},
                            {"M2_LANC", m2}});
    }
    void workOrder(int code, QDate concluded)
    {
        insert("MOVENTREGA", {{"CODIGO", code}, {"TIPO", "1"}, {"DT_CONCLUSAO", QDateTime(concluded, QTime(9, 0))}});
    }
    void workItem(int key, int os, const char* product, const char* kind, double qtde, const char* um, double m2 = 0)
    {
        insert("MOVENTREGA1", {{"I_VENDAS", key},
                               {"N_VENDAS", os},
                               {"COD_PRODUTO", QLatin1String(product)},
                               {"DESCRICAO", QStringLiteral("SERVICO %1").arg(QLatin1String(product))},
                               {"TIPO_ITEM", QLatin1String(kind)},
                               {"QTDE", qtde},
                               {"QTDE_M2", m2},
                               {"UM", QLatin1String(um)}});
    }
    ProductionAnalysisResult run(bool initial)
    {
        kit::db::Transaction tr(db());
        return analyseProduction(tr, initial, QDate(2024, 3, 1), QDate(2024, 3, 31));
    }
    static QStringList lines(const ProductionAnalysisResult& r)
    {
        QStringList out;
        for (const ProducedLine& l : r.lines)
            out << QStringLiteral("%1|%2|%3|%4").arg(l.code, l.descricao).arg(l.qtde).arg(l.um);
        return out;
    }
};

TEST_F(ProductionAnalysisTest, InitialModelCountsRawMaterialAndServicesJoiningEqualCodes)
{
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO"}, {"LINHA", "1"}, {"UN", "M2"}});
    insert("PRODUTOS", {{"CODIGO", 20}, {"DESCRICAO", ".,POLIMENTO"}, {"LINHA", "3"}, {"UN", "ML"}});
    insert("PRODUTOS", {{"CODIGO", 50}, {"DESCRICAO", "FURO"}, {"LINHA", "3"}, {"UN", "UN"}});
    productionOrder(1, QDate(2024, 3, 1), "1");
    productionItem(1, 1, 10, "1", 2, 2.5);
    productionItem(2, 1, 20, "3", 3);
    productionItem(3, 1, 30, "2", 9);  // resale: never counted
    productionOrder(2, QDate(2024, 3, 31), "1");
    productionItem(4, 2, 20, "3", 1);  // joins the previous order's last line
    productionItem(5, 2, 40, "3", 2);  // not in the catalogue: a service in ML
    productionItem(6, 2, 60, "4", 9);  // labour: never counted
    productionOrder(3, QDate(2024, 3, 15), "1");
    productionItem(7, 3, 20, "3", 1);  // reappears: a line of its own, joined per product
    productionItem(8, 3, 50, "3", 7);
    productionOrder(4, QDate(2024, 3, 15), QVariant());  // not sent to delivery
    productionItem(9, 4, 20, "3", 100);
    productionOrder(5, QDate(2024, 4, 1), "1");  // out of the period
    productionItem(10, 5, 20, "3", 100);
    // The user's sales document in the scratch rows stays as it is.
    insert("X_MOVITEMP", {{"COD1", 1}, {"USUARIO", 7}, {"DESCRICAO", "ITEM DO PEDIDO"}});

    const ProductionAnalysisResult r = run(true);
    EXPECT_DOUBLE_EQ(r.m2, 2.5);
    EXPECT_DOUBLE_EQ(r.serviceMl, 3 + 1 + 2 + 1);
    EXPECT_DOUBLE_EQ(r.serviceM2, 0);
    EXPECT_DOUBLE_EQ(r.others, 7);
    EXPECT_EQ(lines(r), (QStringList{"20|.,POLIMENTO|5|ML", "50|FURO|7|UN", "40|ITEM 40|2|ML"}));
    EXPECT_EQ(scalar("select count(*) from X_MOVITEMP where USUARIO = 7").toInt(), 1);

    // The form shows the same, its print drops the ".," mark.
    TF_Relprodu f;
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.ProcessarClick();
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    EXPECT_EQ(f.Label4->text(), "2,50");
    EXPECT_EQ(f.Label5->text(), "7,00");
    EXPECT_EQ(f.Label7->text(), "7,00");
    TF_Relproducao layout(f.result(), f.MaskEdit1->text(), f.MaskEdit2->text());
    const kit::report::Document doc = layout.generate();
    EXPECT_EQ(doc.pages[0].itemsNamed("Servico")[0]->text, "POLIMENTO");
    EXPECT_EQ(doc.pages[0].itemsNamed("Total1")[0]->text, "2,50");
    EXPECT_NE(doc.pages[0].findText("Relatório no Período de: 01/03/2024   Até   31/03/2024"), nullptr);
}

// A granite and a polishing put out of use after they were produced
// ("Desativar" writes "5" over the product's line) keep the kind they were
// produced as: the granite's area, the polishing's line, no line of 0,00.
TEST_F(ProductionAnalysisTest, AProductPutOutOfUseKeepsTheKindItWasProducedAs)
{
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO"}, {"LINHA", "1"}, {"UN", "M2"}});
    insert("PRODUTOS", {{"CODIGO", 20}, {"DESCRICAO", ".,POLIMENTO"}, {"LINHA", "3"}, {"UN", "ML"}});
    productionOrder(1, QDate(2024, 3, 1), "1");
    productionItem(1, 1, 10, "1", 2, 2.5);
    productionItem(2, 1, 20, "3", 3);
    const ProductionAnalysisResult inUse = run(true);
    EXPECT_EQ(lines(inUse), QStringList{"20|.,POLIMENTO|3|ML"});
    exec("update PRODUTOS set LINHA = '5'");
    const ProductionAnalysisResult outOfUse = run(true);
    EXPECT_DOUBLE_EQ(outOfUse.m2, inUse.m2);
    EXPECT_DOUBLE_EQ(outOfUse.serviceMl, inUse.serviceMl);
    EXPECT_EQ(lines(outOfUse), lines(inUse));
}

// The orders counted are those sent to delivery, whose items the delivery
// window confirms: the area of a stone is the one it was made with, however
// much of it has been confirmed for delivery since.
TEST_F(ProductionAnalysisTest, TheAreaProducedStaysAfterADeliveryConfirmation)
{
    order(1532, QDate(2024, 3, 1), QStringLiteral("JOSE"));
    insert("MOVIMENTO1", {{"I_VENDAS", 1},
                          {"N_VENDAS", 1532},
                          {"TIPO_ITEM", "1"},
                          {"COD_PRODUTO", "10"},
                          {"DESCRICAO", "GRANITO"},
                          {"QTDE", 2}});
    pickItem(db(), 1, 2, 1.5, 0.6);
    const int code = generateProductionOrder(db(), 1532, QDate(2024, 3, 5)).codigo;
    exec(QStringLiteral("update MOVIPRO set FINAL = '1', DATA_PRODUCAO = '2024-03-06' where CODIGO = %1").arg(code));
    const int item = scalar("select CODIGO from MOVIPRO1").toInt();
    EXPECT_NEAR(run(true).m2, 1.8, 1e-9) << "nothing confirmed";
    const struct {
        const char* what;
        DeliveryUnit unit;
        double confirmed;
    } cases[] = {{"one piece of two", DeliveryUnit::Pieces, 1},
                 {"half the area", DeliveryUnit::SquareMetres, 0.9},
                 {"the whole length", DeliveryUnit::LinearMetres, 1.5}};
    for (const auto& c : cases) {
        exec("update MOVIPRO1 set OE = null, PR = null, M2_SAIDA = 0, M2_LANC = 1.8");
        confirmDelivery(db(), item, c.unit, c.confirmed);
        EXPECT_NEAR(run(true).m2, 1.8, 1e-9) << c.what;
    }
}

TEST_F(ProductionAnalysisTest, WorkOrderModelCountsEveryKindOfConcludedOrders)
{
    workOrder(1, QDate(2024, 3, 10));
    workItem(1, 1, "10", "1", 1, "M2", 1.5);
    workItem(2, 1, "30", "2", 2, "PC");  // resale: under "Outras"
    workItem(3, 1, "60", "4", 3, "ML");
    workItem(4, 1, "20", "3", 1, "M2");
    workItem(7, 1, "11", "5", 1, "M2", 0.5);  // a stone added while out of use: a stone
    workOrder(2, QDate(2024, 3, 11));
    workItem(5, 2, "30", "2", 1, "PC");
    workOrder(3, QDate(2024, 4, 11));  // concluded after the period
    workItem(6, 3, "30", "2", 50, "PC");
    const ProductionAnalysisResult r = run(false);
    EXPECT_DOUBLE_EQ(r.m2, 2);
    EXPECT_DOUBLE_EQ(r.serviceMl, 3);
    EXPECT_DOUBLE_EQ(r.serviceM2, 1);
    EXPECT_DOUBLE_EQ(r.others, 3);
    EXPECT_EQ(lines(r), (QStringList{"20|SERVICO 20|1|M2", "30|SERVICO 30|3|PC", "60|SERVICO 60|3|ML"}));
}

TEST_F(ProductionAnalysisTest, TheFormOpensEmptyMovesByTheArrowsAndShowsItsRun)
{
    TF_Relprodu f;
    uitest::showActive(&f);
    for (const QLabel* total : {f.Label4, f.Label5, f.Label9, f.Label7})
        EXPECT_EQ(total->text(), QString()) << total->objectName().toStdString();
    auto* gauge = f.findChild<QProgressBar*>(QStringLiteral("Gauge1"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->value(), gauge->minimum());
    bool processando = false;
    for (const QLabel* l : f.findChildren<QLabel*>())
        processando = processando || l->text() == QLatin1String("Processando");
    EXPECT_TRUE(processando);

    // Down and Enter move on, Up moves back.
    f.MaskEdit1->setFocus();
    uitest::press(f.MaskEdit1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit2);
    uitest::press(f.MaskEdit2, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit1);
    uitest::pressEnter(f.MaskEdit1);
    EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit2);

    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.ProcessarClick();
    EXPECT_EQ(f.Label4->text(), "0,00");
    EXPECT_EQ(gauge->value(), gauge->maximum());
}

// The gauge runs from 0 to the number of orders of the period and steps at
// each one read, an order without a counted item too; in both models.
TEST_F(ProductionAnalysisTest, TheGaugeStepsThroughTheOrdersOfThePeriod)
{
    for (int code : {1, 2, 3}) {
        productionOrder(code, QDate(2024, 3, code), "1");
        workOrder(code, QDate(2024, 3, code));
    }
    productionItem(1, 1, 10, "1", 1, 1.5);
    productionItem(2, 2, 30, "2", 9);  // resale: never counted
    productionItem(3, 3, 20, "3", 2);
    workItem(1, 1, "10", "1", 1, "M2", 1.5);
    workItem(2, 3, "20", "3", 2, "ML");  // O.S. 2 has no item
    using Steps = QVector<std::pair<int, int>>;
    const Steps expected{{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    for (bool initial : {true, false}) {
        Steps steps;
        kit::db::Transaction tr(db());
        analyseProduction(tr, initial, QDate(2024, 3, 1), QDate(2024, 3, 31), [&steps](int done, int total) {
            steps.append({done, total});
        });
        EXPECT_EQ(steps, expected) << initial;
    }
    TF_Relprodu f;
    auto* gauge = f.findChild<QProgressBar*>(QStringLiteral("Gauge1"));
    QVector<int> values;
    QObject::connect(gauge, &QProgressBar::valueChanged, [&values](int v) { values.append(v); });
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.ProcessarClick();
    EXPECT_EQ(gauge->maximum(), 3);
    EXPECT_EQ(values.mid(values.indexOf(1)), (QVector<int>{1, 2, 3}));
}

TEST_F(ProductionAnalysisTest, TheModelFollowsTheParameter)
{
    EXPECT_TRUE(isInitialModel(""));
    EXPECT_TRUE(isInitialModel("0"));
    EXPECT_FALSE(isInitialModel("1"));
    EXPECT_FALSE(isInitialModel("3"));
}

// The print names the period its figures were worked out for: dates typed
// after "Processar" change nothing on the page; before any run it names no
// period.
TEST_F(ProductionAnalysisTest, ThePrintNamesThePeriodOfItsRun)
{
    productionOrder(1, QDate(2024, 3, 10), "1");
    productionItem(1, 1, 10, "1", 1, 1.5);
    productionOrder(2, QDate(2024, 4, 10), "1");
    productionItem(2, 2, 10, "1", 1, 9.0);
    TF_Relprodu f;
    const auto printed = [this, &f] {
        QString period, total;
        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
            for (const auto& item : page.items)
                if (item.text.startsWith(QStringLiteral("Relatório no Período de:")))
                    period = item.text;
            total = page.itemsNamed("Total1")[0]->text;
            d.accept();
        });
        f.ImprimirClick();
        return std::pair{period, total};
    };
    EXPECT_EQ(printed().first, QStringLiteral("Relatório no Período de:    Até   "));
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    f.ProcessarClick();
    f.MaskEdit1->setDate(QDate(2024, 4, 1));
    f.MaskEdit2->setDate(QDate(2024, 4, 30));
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(printed(), std::pair(QStringLiteral("Relatório no Período de: 01/03/2024   Até   31/03/2024"),
                                       QStringLiteral("1,50")));
}

}  // namespace
