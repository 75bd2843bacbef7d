#include "operations/installation/InstallerPayment.h"

#include "operations/MeasureFixture.h"

#include "kit/db/Error.h"

#include <gtest/gtest.h>
#include <thread>

using namespace operations::installation;
using kit::text::Money;

namespace {

class InstallerPaymentTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow(
            "CONTAS",
            {{"CONTA", "001"}, {"BANCO", "237"}, {"DESCRI", "CAIXA"}, {"TITUL", "EMPRESA"}, {"RECUR", "PROPRIO"}});
        insertRow("COMICOLO", {{"CODIGO", 1}, {"CODCOL", 3}, {"CREDI", 300.0}});
        insertRow("COMICOLO", {{"CODIGO", 2}, {"CODCOL", 3}, {"CREDI", 50.25}});
        insertRow("COMICOLO", {{"CODIGO", 3}, {"CODCOL", 3}, {"DEBIT", 100.0}});
        exec("set generator GEN_COMICOLO_ID to 10");
    }
    PaymentInput payment(const char* value = "150,00")
    {
        PaymentInput in;
        in.installer = {3, QStringLiteral("JOÃO")};
        in.conta = QStringLiteral("001");
        in.contaDescri = QStringLiteral("CAIXA");
        in.plcon = QStringLiteral("3010");
        in.dateText = QStringLiteral("10/12/2026");
        in.value = *Money::parse(QString::fromLatin1(value));
        in.valueText = QString::fromLatin1(value);
        in.historico = QStringLiteral("SEMANA 49");
        in.documento = QStringLiteral("REC-2026-000123");
        return in;
    }
    QString refusal(const PaymentInput& in)
    {
        try {
            payInstaller(db(), ctx, in);
        } catch (const EntryRefused& r) {
            return r.text();
        }
        return {};
    }
};

TEST_F(InstallerPaymentTest, BalanceAndStopMessages)
{
    EXPECT_EQ(installerBalance(db(), 3), *Money::parse("250,25"));
    EXPECT_EQ(installerBalance(db(), 99), Money(0));
    PaymentInput in = payment("0");
    EXPECT_EQ(refusal(in), "O valor não pode ser 0.00");
    EXPECT_EQ(refusal(payment("-5,00")), kNegative);
    in = payment();
    in.historico.clear();
    EXPECT_EQ(refusal(in), QStringLiteral("Histórico não pode ser em branco"));
    in = payment();
    in.plcon.clear();
    EXPECT_EQ(refusal(in), QStringLiteral("Ficaram campos obrigatório sem preenchimento..."));
    exec("update PARAM set CONTROLE1 = :c", {{"c", QString(QString(43, u'F') + u'V' + QString(40, u'F'))}});
    EXPECT_EQ(refusal(payment()), QStringLiteral("Não possui Caixa Aberto para esta Data"));
    EXPECT_EQ(countRows("COMICOLO"), 3);
    EXPECT_EQ(countRows("CAIXA"), 0);
    insertRow("CA_CAIXA", {{"CODIGO", 1}, {"DTABE", QDate(2026, 12, 10)}});
    EXPECT_EQ(refusal(payment()), QString());
}

TEST_F(InstallerPaymentTest, PaymentWritesTheRowsOfTheLedger)
{
    payInstaller(db(), ctx, payment());
    EXPECT_EQ(scalar("select CLIENTE from COMICOLO where CODIGO > 10").toString(), "Pagamento");
    EXPECT_EQ(scalar("select VENDA from COMICOLO where CODIGO > 10").toInt(), 0);
    EXPECT_EQ(scalar("select DEBIT from COMICOLO where CODIGO > 10").toDouble(), 150.0);
    EXPECT_TRUE(scalar("select CREDI from COMICOLO where CODIGO > 10").isNull());
    EXPECT_EQ(scalar("select HIST from CAIXA").toString(), QStringLiteral("Pgto mão de obra, conf. pedido n. "));
    EXPECT_EQ(scalar("select HIST1 from CAIXA").toString(), "SEMANA 49");
    EXPECT_EQ(scalar("select TITUL from CAIXA").toString(), "EMPRESA");
    EXPECT_EQ(scalar("select RECUR from CAIXA").toString(), "PROPRIO");
    EXPECT_EQ(scalar("select PLCON from CAIXA").toString(), "3010");
    EXPECT_EQ(scalar("select NUMD from CAIXA").toString(), "REC-2026-0");  // cut to 10
    EXPECT_TRUE(scalar("select N_CHEQUE from CAIXA").isNull());
    EXPECT_EQ(scalar("select DEBIT from LANDEB").toDouble(), 150.0);
    EXPECT_EQ(scalar("select N_CHEQUE from LANDEB").toString(), "REC-2026-0");
    EXPECT_EQ(scalar("select CODFOR from LANDEB").toInt(), 0);
    EXPECT_EQ(scalar("select SALDO from CONTAS").toDouble(), -150.0);  // a null balance counts as 0
    EXPECT_EQ(installerBalance(db(), 3), *Money::parse("100,25"));
    const QString log = scalar("select TEXTO from ARQLOG").toString();
    EXPECT_TRUE(log.contains("-FINANCEIRO - PAGAMENTO DE COLOCADORES"));
    EXPECT_TRUE(log.contains(
        QStringLiteral(" - PAGAMENTO DE COLOCADORES - DATA = 10/12/2026 - COLOCADOR = 3-JOÃO - DOCUMENTO = "
                       "REC-2026-000123 - CONTA CORRENTE = 001 - CAIXA - PLANO CONTAS = 3010 - "
                       "HISTORICO = SEMANA 49 - VALOR R$ 150,00.")));
}

TEST_F(InstallerPaymentTest, ExtraEntriesTouchOnlyTheInstallerAccount)
{
    PaymentInput in = payment("20,00");
    in.kind = PaymentKind::ExtraCredit;
    in.conta.clear();
    in.plcon.clear();
    payInstaller(db(), ctx, in);
    in.kind = PaymentKind::ExtraDebit;
    payInstaller(db(), ctx, in);
    EXPECT_EQ(countRows("COMICOLO", "CODIGO > 10"), 2);
    EXPECT_TRUE(scalar("select CLIENTE from COMICOLO where CODIGO = 11").isNull());
    EXPECT_EQ(scalar("select CREDI from COMICOLO where CODIGO = 11").toDouble(), 20.0);
    EXPECT_EQ(scalar("select DEBIT from COMICOLO where CODIGO = 12").toDouble(), 20.0);
    EXPECT_EQ(countRows("CAIXA") + countRows("LANDEB"), 0);
    EXPECT_TRUE(scalar("select SALDO from CONTAS").isNull());
    const QString log = scalar("select TEXTO from ARQLOG").toString();
    EXPECT_EQ(log.count(QStringLiteral(" - LANÇAMENTO EXTRA CAIXA - A CRÉDITO - DATA = ")), 2);
}

TEST_F(InstallerPaymentTest, AnErrorAtTheJournalLeavesNothing)
{
    exec("create exception E_LANDEB_FALHA 'falha'");
    exec("create trigger T_LANDEB_FALHA for LANDEB before insert as begin exception E_LANDEB_FALHA; end");
    EXPECT_THROW(payInstaller(db(), ctx, payment()), kit::db::DbError);
    EXPECT_EQ(countRows("COMICOLO"), 3);
    EXPECT_EQ(countRows("CAIXA"), 0);
    EXPECT_TRUE(scalar("select SALDO from CONTAS").isNull());
    EXPECT_EQ(countRows("ARQLOG"), 0);
}

class InstallerPaymentTwoSeats : public InstallerPaymentTest {};

TEST_F(InstallerPaymentTwoSeats, TwoSeatsPayingFromOneAccountLowerTheBalanceByBoth)
{
    exec("update CONTAS set SALDO = 1000");
    auto seatB = openAnother();
    registers::Context b = ctx;
    b.db = seatB.get();
    b.userCode = QStringLiteral("8");
    std::thread ta([&] { payInstaller(db(), ctx, payment("150,00")); });
    std::thread tb([&] { payInstaller(*seatB, b, payment("200,00")); });
    ta.join();
    tb.join();
    EXPECT_EQ(scalar("select SALDO from CONTAS").toDouble(), 650.0);
    EXPECT_EQ(countRows("CAIXA"), 2);
    EXPECT_EQ(countRows("LANDEB"), 2);
}

}  // namespace
