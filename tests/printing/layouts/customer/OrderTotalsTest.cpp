// The closing band of the order layouts: the twelve slots or the summary of
// a longer plan, the payment form of a cash sale and of the down payment,
// the totals, the delivery period and who signs.
#include "../PageInk.h"
#include "CustomerFixture.h"

#include "printing/layouts/customer/OrderTotals.h"

#include <gtest/gtest.h>

using namespace customertest;
using kit::report::Document;
using namespace printing::layouts::customer;

namespace {

class OrderTotalsTest : public CustomerTest {
protected:
    void plan(int n, double first = 100, double rest = 90)
    {
        for (int i = 1; i <= n; ++i)
            instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), i == 1 ? first : rest, "BOLETO",
                       QDate(2026, 4, 10).addMonths(i - 1));
    }
    static QString slot(const char* cell, int k)
    {
        return QString::fromLatin1(cell) +
               (qstrcmp(cell, "FP") == 0 ? QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) : QString::number(k));
    }
    static QStringList numbers(const Document& doc)
    {
        QStringList out;
        for (int k = 1; k <= 12; ++k)
            out += textsOf(doc, slot("QN", k));
        return out;
    }
    // The members that print a payment plan.
    static constexpr Member kPlans[] = {Member::ImOrder, Member::BrenolOrder, Member::QrtOrder, Member::VsnOrder,
                                        Member::Lum};
};

// A slot's two-word payment form is never split inside a word.
TEST_F(OrderTotalsTest, ASlotsPaymentFormIsNeverSplitInsideAWord)
{
    for (int i = 1; i <= 12; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 90, "BOLETO BANCARIO");
    for (Member m : kPlans) {
        const Document doc = print(m);
        EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{}) << memberName(m);
        for (const char* name : {"FP01", "FP07"}) {
            SCOPED_TRACE(std::string(memberName(m)) + " " + name);
            const auto items = doc.pages[0].itemsNamed(QString::fromLatin1(name));
            ASSERT_EQ(items.size(), 1);
            EXPECT_TRUE(items.front()->text == QStringLiteral("BOLETO\nBANCARIO") ||
                        items.front()->text == QStringLiteral("BOLETO BANCARIO"))
                << items.front()->text.toStdString();
            EXPECT_FALSE(items.front()->clip);
        }
    }
}

TEST_F(OrderTotalsTest, NoInstalmentsOneOrTwelve)
{
    for (Member m : kPlans)
        EXPECT_TRUE(numbers(print(m)).isEmpty()) << memberName(m);
    plan(1);
    for (Member m : kPlans) {
        const Document doc = print(m);
        EXPECT_EQ(numbers(doc), QStringList{"1/01"}) << memberName(m);
        EXPECT_EQ(textsOf(doc, "QVC1"), QStringList{"10/04/2026"}) << memberName(m);
        EXPECT_EQ(textsOf(doc, "QV1"), QStringList{"100,00"}) << memberName(m);
        EXPECT_EQ(textsOf(doc, "FP01"), QStringList{"BOLETO"}) << memberName(m);
        EXPECT_FALSE(printed(doc, "QRLabel100")) << memberName(m);
    }
    exec("delete from X_PARCETEMP");
    plan(12);
    for (Member m : kPlans) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        QStringList expected;
        for (int k = 1; k <= 12; ++k)
            expected << QStringLiteral("12/%1").arg(k, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(numbers(doc), expected);
        // Slot 7 opens the right half, level with slot 1.
        const auto s1 = itemsOf(doc, "QN1"), s6 = itemsOf(doc, "QN6"), s7 = itemsOf(doc, "QN7");
        ASSERT_TRUE(s1.size() == 1 && s6.size() == 1 && s7.size() == 1);
        EXPECT_DOUBLE_EQ(s7[0]->rect.top(), s1[0]->rect.top());
        EXPECT_GT(s7[0]->rect.left(), s1[0]->rect.right());
        EXPECT_GT(s6[0]->rect.top(), s1[0]->rect.top());
    }
}

TEST_F(OrderTotalsTest, MoreThanTwelveInstalmentsPrintTheirSummaryInEveryOrder)
{
    // Equal from the second on, the first equal too: still two lines.
    plan(13, 90, 90);
    for (Member m : kPlans) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel100"), QStringList{" 1 Parcela de Valor de R$  90,00"});
        EXPECT_EQ(textsOf(doc, "QRLabel101"), QStringList{" + 12 Parcelas no Valor de R$  90,00"});
        EXPECT_TRUE(numbers(doc).isEmpty());
    }
    // One of the twelve differs: the count alone.
    exec("update X_PARCETEMP set VALOR = 95 where PARCELA = '07'");
    for (Member m : kPlans) {
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel100"), QStringList{"13 Parcelas"}) << memberName(m);
        EXPECT_FALSE(printed(doc, "QRLabel101")) << memberName(m);
    }
    // The summary follows the payment block: "Valores", and CONTROLE1 54
    // where the layout drops the block.
    ctx.CheckBox30 = true;
    EXPECT_FALSE(printed(print(Member::VsnOrder), "QRLabel100"));
    ctx.CheckBox30 = false;
    setSwitch("CONTROLE1", 54, u'V');
    EXPECT_FALSE(printed(print(Member::Lum), "QRLabel100"));
    EXPECT_TRUE(printed(print(Member::BrenolOrder), "QRLabel100"));

    const QVector<QVariantMap> two{{{"VALOR", 100}}, {{"VALOR", 50}}};
    EXPECT_EQ(planSummary(two).second, " + 1 Parcelas no Valor de R$  50,00");
}

TEST_F(OrderTotalsTest, CashSaleAndDownPayment)
{
    ctx.RadioButton3 = true;
    ctx.header.insert("TIPO_PGTO", 1);
    for (Member m : kOrderMembers) {
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel87"), QStringList{"A VISTA  -  DINHEIRO"}) << memberName(m);
        EXPECT_EQ(doc.pages[0].findText(QStringLiteral("Entrada:")), nullptr) << memberName(m);
        EXPECT_FALSE(printed(doc, "QRLabel2")) << memberName(m);
    }
    // A code no payment form has: no name, never another row's.
    ctx.header.insert("TIPO_PGTO", 7);
    EXPECT_EQ(textsOf(print(Member::VsnOrder), "QRLabel87"), QStringList{"A VISTA  -  "});

    // On terms with a down payment: its value and its payment form.
    ctx.RadioButton3 = false;
    ctx.RealEdit15 = 250;
    ctx.primeiraReceber = {{"TIPO", "1"}, {"FPGTO", 2}};
    Document doc = print(Member::Lum);
    EXPECT_FALSE(printed(doc, "QRLabel87"));
    EXPECT_EQ(textsOf(doc, "QRLabel2"), QStringList{"250,00"});
    EXPECT_EQ(textsOf(doc, "QRLabel103"), QStringList{"BOLETO"});
    EXPECT_EQ(textsOf(print(Member::QrtOrder), "QRLabel24"), QStringList{"BOLETO"});
    ctx.primeiraReceber.insert("FPGTO", 9);
    EXPECT_FALSE(printed(print(Member::Lum), "QRLabel103"));
    // Without a down-payment receivable the label stays off; with "Valores"
    // too.
    ctx.primeiraReceber.insert("FPGTO", 2);
    ctx.CheckBox30 = true;
    EXPECT_FALSE(printed(print(Member::Lum), "QRLabel103"));
    ctx.CheckBox30 = false;
    ctx.primeiraReceber = {{"TIPO", "2"}, {"FPGTO", 2}};
    EXPECT_FALSE(printed(print(Member::Lum), "QRLabel103"));
}

TEST_F(OrderTotalsTest, TotalsDeliveryAndDiscount)
{
    ctx.RealEdit10 = 1000;
    ctx.RealEdit13 = 0;
    ctx.RealEdit23 = 50;
    ctx.RealEdit26 = 120;
    ctx.RealEdit11 = 1170;
    Document doc = print(Member::VsnOrder);
    EXPECT_EQ(textsOf(doc, "QRLabel58"), QStringList{"1.000,00"});
    EXPECT_EQ(textsOf(doc, "QRLabel59"), QStringList{"50,00"});
    EXPECT_EQ(textsOf(doc, "QRLabel99"), QStringList{"120,00"});
    EXPECT_EQ(textsOf(doc, "QRLabel60"), QStringList{"1.170,00"});
    EXPECT_FALSE(printed(doc, "QRLabel72"));
    EXPECT_EQ(textsOf(doc, "QRLabel84"), QStringList{"20 Dias Úteis"});
    EXPECT_EQ(textsOf(print(Member::QrtOrder), "QRLabel103"), QStringList{"120,00"});
    // lum writes the suffix with its accent as well.
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel84"), QStringList{"20 Dias Úteis"});
    setSwitch("CONTROLE", 13, u'V');
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel84"), QStringList{"20"});
    // A discount prints unless "Valores" hides it.
    ctx.RealEdit13 = 30;
    EXPECT_EQ(textsOf(print(Member::BrenolOrder), "QRLabel72"), QStringList{"30,00"});
    ctx.CheckBox30 = true;
    EXPECT_FALSE(printed(print(Member::BrenolOrder), "QRLabel72"));
    // Model 7 prints no observations in the brenol and vsn orders.
    ctx.Memo1 = QStringLiteral("Entregar pela manhã.");
    ctx.param.insert("N_DIAS_LIM", 7);
    EXPECT_FALSE(printed(print(Member::VsnOrder), "QRLabel52"));
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel52"), QStringList{"Entregar pela manhã."});
}

TEST_F(OrderTotalsTest, WhoSigns)
{
    ctx.cliente.insert("CLI_CPF", "00.000.000/0000-00");
    Document doc = print(Member::VsnOrder);
    EXPECT_EQ(textsOf(doc, "QRLabel64"), QStringList{"CLIENTE DO BALCAO"});
    EXPECT_FALSE(printed(doc, "QRLabel96"));
    EXPECT_EQ(textsOf(doc, "QRLabel62"), QStringList{"PEDRO"});
    EXPECT_EQ(textsOf(doc, "QRLabel93"), QStringList{"pedro@modelo.com.br"});
    EXPECT_EQ(textsOf(doc, "QRLabel94"), QStringList{"(19) 99999-0000"});
    // The dot-matrix order always signs with the register's name.
    EXPECT_EQ(textsOf(print(Member::ImOrder), "QRLabel64"), QStringList{"ANA SOUZA"});
    ctx.cliente.insert("CLI_CPF", "12.345.678/0001-95");
    ctx.cliente.insert("CLI_TIPO", 2);
    EXPECT_EQ(textsOf(print(Member::BrenolOrder), "QRLabel96"), QStringList{"CNPJ - 12.345.678/0001-95"});

    // lum signs with the company unless CONTROLE1 34 is "F".
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel62"), QStringList{"PEDRO"});
    for (QChar c : {u' ', u'V'}) {
        setSwitch("CONTROLE1", 34, c);
        doc = print(Member::Lum);
        EXPECT_EQ(textsOf(doc, "QRLabel62"), QStringList{"MARMORARIA MODELO"});
        EXPECT_EQ(textsOf(doc, "QRLabel92"), QStringList{"CNPJ:"});
        EXPECT_EQ(textsOf(doc, "QRLabel93"), QStringList{"90.000.001/0001-01"});
        EXPECT_FALSE(printed(doc, "QRLabel95"));
        EXPECT_FALSE(printed(doc, "QRLabel94"));
        // the other firms' orders sign with the seller whatever the switch
        EXPECT_EQ(textsOf(print(Member::VsnOrder), "QRLabel62"), QStringList{"PEDRO"});
    }
    // A switch string too short counts as not "F".
    ctx.param.insert("CONTROLE1", QString(20, u'F'));
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel62"), QStringList{"MARMORARIA MODELO"});
}

}  // namespace
