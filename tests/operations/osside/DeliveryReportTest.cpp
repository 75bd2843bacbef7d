// "Relação de Serviços a Serem Entregues": which service orders and items the
// period and the production status list, and what the report prints.
#include "operations/osside/DeliveryReport.h"
#include "operations/osside/U_Relentrega.h"
#include "operations/osside/U_Relentrega1.h"

#include "ui_U_Relentrega.h"

#include "OsSideFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"

#include <gtest/gtest.h>

using namespace ossidetest;
using operations::osside::DeliveryReportRequest;
using operations::osside::OsStatus;

namespace {

// Seeds four service orders around the period 10 to 12 December 2026. The tests call fill() to
// build the work tables X_RELENTRE (orders) and X_MOVPRAZO1 (items), then read these or print from
// them.
class DeliveryReportTest : public OsSideTest {
protected:
    void SetUp() override
    {
        OsSideTest::SetUp();
        // In production, planned inside the period, one item sent for delivery.
        order(1, {{"ENTREGA", QDateTime(QDate(2026, 12, 10), QTime(0, 0))}, {"CODCLI", "12"}});
        // This item has no LIQUIDACAO, so it is still to be sent, and it is the only one with
        // measures.
        orderItem(1, {{"DESCRICAO", "BANCADA"},
                      {"AMBIENTE", "COZINHA"},
                      {"QTDE", 2.0},
                      {"COMPRIMENTO", 1.5},
                      {"LARGURA", 0.6},
                      {"TIPO_ITEM", "1"}});
        // LIQUIDACAO "E" marks the item as sent for delivery. It has no quantity or length, which
        // the report test relies on.
        orderItem(1, {{"DESCRICAO", "SOLEIRA"}, {"AMBIENTE", "BANHO"}, {"TIPO_ITEM", "1"}, {"LIQUIDACAO", "E"}});
        // Concluded, planned on the last day with a time of day.
        order(2, {{"ENTREGA", QDateTime(QDate(2026, 12, 12), QTime(15, 30))},
                  {"DT_CONCLUSAO", QDateTime(QDate(2026, 12, 1), QTime(0, 0))}});
        // Kind "3" is a service, and at first it is all that order 2 holds.
        orderItem(2, {{"DESCRICAO", "INSTALACAO"}, {"TIPO_ITEM", "3"}});
        // Outside the period; and a delivery order inside it.
        order(3, {{"ENTREGA", QDateTime(QDate(2026, 12, 13), QTime(0, 0))}});
        orderItem(3, {{"DESCRICAO", "FORA"}});
        // The date falls inside the period, so only TIPO "2" can keep this order out of the list.
        order(4, {{"TIPO", "2"}, {"ENTREGA", QDateTime(QDate(2026, 12, 11), QTime(0, 0))}});
        orderItem(4, {{"DESCRICAO", "ENTREGA"}});
        insertRow("CLIENTES", {{"CLI_NUMERO", 12},
                               {"CLI_TIPO", 1},
                               {"CLI_DATA_CADASTRO", QDate(2020, 1, 1)},
                               {"CLI_NOME", "ANA SOUZA"},
                               {"CLI_CPF", "1"},
                               {"CLI_BAIRRO", "CENTRO"},
                               {"CLI_CIDADE", "CAMPINAS"}});
    }

    // Returns the number of service orders listed, not of items: both orders together give 2
    // although they hold three items. A later call replaces the rows of the earlier one.
    int fill(OsStatus status, bool semEnviados)
    {
        DeliveryReportRequest r;
        r.status = status;
        r.from = QDate(2026, 12, 10);
        r.to = QDate(2026, 12, 12);
        r.semEnviados = semEnviados;
        r.user = kOsSideUser;
        r.today = QDate(2026, 12, 14);
        kit::db::Transaction tr(db());
        const int n = operations::osside::fillDeliveryReport(tr, r);
        // The rows must be committed here, as listed() reads them in a transaction of its own.
        tr.commit();
        return n;
    }
    QStringList listed()
    {
        QStringList out;
        kit::db::Transaction tr(db());
        // Rows are kept per user, and CODIGO gives the order in which they were listed.
        kit::db::Query q(tr, "select CODOS from X_RELENTRE where CODUSU = :u order by CODIGO");
        q.bind("u", kOsSideUser);
        for (q.open(); !q.eof(); q.next())
            out << q.field("CODOS").asString();
        return out;
    }
};

TEST_F(DeliveryReportTest, StatusAndPeriodChooseTheServiceOrders)
{
    // DT_CONCLUSAO separates the two states: order 1 has none and counts as in production, order 2
    // has one and counts as concluded.
    EXPECT_EQ(fill(OsStatus::EmProducao, false), 1);
    EXPECT_EQ(listed(), QStringList{"1"});
    // Order 2 is planned for 15:30 on the 12th while the period ends on the plain date of the
    // 12th, so the whole last day has to count.
    EXPECT_EQ(fill(OsStatus::Concluidas, false), 1);
    EXPECT_EQ(listed(), QStringList{"2"});
    EXPECT_EQ(fill(OsStatus::ProdConcl, false), 2);
    EXPECT_EQ(listed(), (QStringList{"1", "2"}));
    // Two items of order 1 and one of order 2; the items of orders 3 and 4 stay out along with
    // their orders.
    EXPECT_EQ(scalar("select count(*) from X_MOVPRAZO1 where USUARIO = 5").toInt(), 3);
    EXPECT_EQ(scalar("select NUMOS from X_RELENTRE where CODOS = '1'").toString(), "900/1");
    EXPECT_EQ(scalar("select CODCLI from X_RELENTRE where CODOS = '1'").toInt(), 12);
}

TEST_F(DeliveryReportTest, LeavingOutWhatWasSentDropsOrdersWithOnlyServicesLeft)
{
    // SOLEIRA goes because it was sent and INSTALACAO because it is a service. Order 2 is then
    // left without items and drops out, so the count falls from 2 to 1.
    EXPECT_EQ(fill(OsStatus::ProdConcl, true), 1);
    EXPECT_EQ(listed(), QStringList{"1"});
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVPRAZO1 where USUARIO = 5").toString(), "BANCADA");
}

// A stone added to the O.S. while out of use keeps the kind "5" its product
// had: it is raw material still to deliver, listed with the other stones.
TEST_F(DeliveryReportTest, LeavingOutWhatWasSentKeepsAStoneAddedWhileOutOfUse)
{
    orderItem(2, {{"DESCRICAO", "FORA DE LINHA"}, {"TIPO_ITEM", "5"}});
    // Order 2 comes back through this stone alone; its service item is still left out, as the
    // single description read below shows.
    EXPECT_EQ(fill(OsStatus::ProdConcl, true), 2);
    EXPECT_EQ(listed(), (QStringList{"1", "2"}));
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVPRAZO1 where N_VENDAS = 2").toString(), "FORA DE LINHA");
}

TEST_F(DeliveryReportTest, ARoomOfFiftyCharactersIsKept)
{
    const QString room = QString(50, u'S');
    orderItem(1, {{"DESCRICAO", "LONGO"}, {"AMBIENTE", room}});
    fill(OsStatus::EmProducao, false);
    EXPECT_EQ(scalar("select AMBIENTE from X_MOVPRAZO1 where DESCRICAO = 'LONGO'").toString(), room);
}

TEST_F(DeliveryReportTest, ReportPrintsClientPlaceAndMeasuresOnlyWhenThereIsALength)
{
    // The report prints the rows stored for the user, so the work tables have to be filled before
    // it is built. The period reaches it only as text inside the title.
    fill(OsStatus::EmProducao, false);
    operations::osside::TF_Relentrega1 report(
        db(), kOsSideUser, operations::osside::deliveryReportTitle(OsStatus::EmProducao, "10/12/2026", "12/12/2026"));
    const kit::report::Document doc = report.generate();
    EXPECT_EQ(osSideTexts(doc, "QRLabel1"),
              QStringList{"RELAÇÃO DE SERVIÇOS NÃO CONCLUÍDOS A SEREM ENTREGUES REF. AO PERÍDO DE: 10/12/2026 Até "
                          "12/12/2026"});
    EXPECT_EQ(osSideTexts(doc, "lbBairro"), QStringList{"CENTRO"});
    EXPECT_EQ(osSideTexts(doc, "lbCidade"), QStringList{"CAMPINAS"});
    // Items by room: BANHO before COZINHA.
    EXPECT_EQ(osSideTexts(doc, "lbDescricao"), (QStringList{"SOLEIRA", "BANCADA"}));
    // SOLEIRA was stored without a quantity and prints as 1,00. Quantities show two decimals and
    // measures three, with a decimal comma.
    EXPECT_EQ(osSideTexts(doc, "lbQtde"), (QStringList{"1,00", "2,00"}));
    // One value for two items: SOLEIRA has no length, so its measures are not printed at all.
    EXPECT_EQ(osSideTexts(doc, "lbComp"), QStringList{"1,500"});
    EXPECT_EQ(osSideTexts(doc, "lbLarg"), QStringList{"0,600"});
}

TEST_F(DeliveryReportTest, DialogRefusesOtherStatusesAndHalfTypedDates)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // The status is taken from the view behind the dialog, so it is set before the dialog is
    // created.
    view.status = OsStatus::AEntregar;
    {
        operations::osside::TF_Relentrega dlg(view);
        prompts->expectInformation("É necessário estar uma das situações do andamento da produção");
        dlg.BitBtn6Click();
    }
    view.status = OsStatus::EmProducao;
    operations::osside::TF_Relentrega dlg(view);
    // The first date is good and the second is not, so the warning must name the second; nothing
    // may be written before both are read.
    dlg.ui->MaskEdit1->setText("10/12/2026");
    dlg.ui->MaskEdit2->setText("31/02/2026");
    prompts->expectWarning("'31/02/2026' não é uma data válida");
    dlg.BitBtn6Click();
    EXPECT_EQ(scalar("select count(*) from X_RELENTRE").toInt(), 0);

    // The same dialog goes on after the refusal once the date is corrected.
    dlg.ui->MaskEdit2->setText("12/12/2026");
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(osSideTexts(doc, "NUMOS"), QStringList{"900/1"});
        f.accept();
    });
    dlg.BitBtn6Click();
    // A period without service orders prints nothing and says nothing.
    dlg.ui->MaskEdit1->setText("01/01/2020");
    // No prompt or preview is queued for this click. The count of 0 also shows that the rows of
    // the previous run were cleared although nothing new was found.
    dlg.ui->MaskEdit2->setText("02/01/2020");
    dlg.BitBtn6Click();
    EXPECT_EQ(scalar("select count(*) from X_RELENTRE").toInt(), 0);
}

}  // namespace
