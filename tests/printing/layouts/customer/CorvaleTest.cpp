// The Corvale budget and order: the architect only when the register knows
// his CEP, the client and job site, the lines by unit with their room's
// subtotal, the totals under "Valores" and the conditions' text.
#include "CustomerFixture.h"

#include "printing/layouts/customer/U_Impedido_cvl.h"

#include <gtest/gtest.h>

using namespace customertest;
using printing::layouts::TF_Impedido_cvl;

namespace {

// Each test fills the shared ctx and the tables through the fixture, prints with printCvl and
// compares the text of named labels. A test may change ctx and print again, so a switch set for
// one print stays on for the next until it is reset.
class CorvaleTest : public CustomerTest {
protected:
    void SetUp() override
    {
        CustomerTest::SetUp();
        ctx.Edit10 = QStringLiteral("RUA DAS PEDRAS, 10");
        ctx.Edit32 = QStringLiteral("CASA 2");
        ctx.Edit11 = QStringLiteral("CENTRO");
        ctx.Edit12 = QStringLiteral("CAMPINAS");
        ctx.Edit13 = QStringLiteral("SP");
        ctx.Edit16 = QString();
        ctx.texto = {{"ORCAMENTO", "Validade de 10 dias."}, {"PEDIDO", "Pedido sujeito a medição."}};
    }
    // The lines go to X_MOVITEMP2 rather than the default item table. The total is the whole
    // line's money, so the expected unit prices are divisions of it.
    void line(const QString& room, const char* um, double qtde, double m2, double total)
    {
        item(room,
             {{"UM", um}, {"QTDE", qtde}, {"QTDE_M2", m2}, {"TOTAL_VISTA", total}, {"HIST_MOD3", "BANCADA GRANITO"}},
             kUser, QStringLiteral("X_MOVITEMP2"));
    }
    // A fresh layout per call, so every print reads ctx as it stands at that moment.
    kit::report::Document printCvl()
    {
        TF_Impedido_cvl layout(ctx);
        return layout.generate();
    }
    // Texts come in document order, and a label that was not printed adds nothing. Comparing with
    // a whole list therefore also checks how often the label appears.
    static QStringList texts(const kit::report::Document& d, const char* name)
    {
        QStringList out;
        for (const kit::report::Item* it : itemsOf(d, QString::fromLatin1(name)))
            out << it->text;
        return out;
    }
};

TEST_F(CorvaleTest, LinesByUnitAndTheRoomsSubtotal)
{
    room("Cozinha");
    room("Banho");
    line("Cozinha", "UN", 2, 0, 300);
    line("Cozinha", "M2", 3, 1.5, 600);
    line("Banho", "ML", 1, 0, 90);  // no metres: by its count
    line("Banho", "M2", 0, 0, 10);  // nothing to divide by: an empty unit price
    const kit::report::Document d = printCvl();
    // The rooms print in the order they were added here, not by name.
    EXPECT_EQ(texts(d, "lbAmbiente"), (QStringList{"Cozinha", "Banho"}));
    EXPECT_EQ(texts(d, "cQuant"), (QStringList{"2,00", "1,50", "1,00", "0,00"}));
    // UN divides by the count, 300 / 2 = 150, and M2 by the square metres, 600 / 1,5 = 400. The ML
    // line without metres falls back to its count, 90 / 1. The last line has no divisor, so four
    // lines give only three prices.
    EXPECT_EQ(texts(d, "cUnit"), (QStringList{"150,00", "400,00", "90,00"}));
    EXPECT_EQ(texts(d, "cTotal"), (QStringList{"300,00", "600,00", "90,00", "10,00"}));
    // The line without a unit price still counts in its room: 90 + 10 = 100.
    EXPECT_EQ(texts(d, "vlSubAmbiente"), (QStringList{"900,00", "100,00"}));
    EXPECT_EQ(texts(d, "cDescricao").first(), QStringLiteral("BANCADA GRANITO\n   "));
    EXPECT_EQ(itemsOf(d, "lnItem").size(), 4);
}

TEST_F(CorvaleTest, TheArchitectTheClientAndTheSite)
{
    ctx.DBLookupComboBox2 = QStringLiteral("JOANA");
    ctx.arquiteto = {{"DESCRICAO", "JOANA"}, {"CIDADE", "CAMPINAS"}, {"UF", "SP"}, {"CEP", "13000-000"}};
    kit::report::Document d = printCvl();
    EXPECT_EQ(texts(d, "lbArquiteto"), QStringList{"JOANA"});
    EXPECT_FALSE(d.allTexts().contains(QStringLiteral("Arquiteto(a):")));  // the name alone, no caption
    EXPECT_EQ(texts(d, "lbArqCidade"), QStringList{"CAMPINAS   SP         13000-000"});
    EXPECT_EQ(texts(d, "lbLocal"), QStringList{"Local:  RUA DAS PEDRAS, 10 - CASA 2 - CENTRO"});
    EXPECT_EQ(texts(d, "lbCidade"), QStringList{"CAMPINAS - SP"});
    EXPECT_EQ(texts(d, "lbCliente"), QStringList{"Cliente:  ANA SOUZA"});

    // Without CEP the architect is none; the client still prints.
    ctx.arquiteto.remove("CEP");
    // This text counts as no complement: its separators go and two spaces stay between street and
    // district.
    ctx.Edit32 = QStringLiteral("-.-");
    ctx.cliente.insert("CLI_CPF", "000.000.000-00");
    d = printCvl();
    // The architect is still chosen in DBLookupComboBox2; the missing CEP alone drops the name.
    EXPECT_TRUE(texts(d, "lbArquiteto").isEmpty());
    EXPECT_EQ(texts(d, "lbLocal"), QStringList{"Local:  RUA DAS PEDRAS, 10  CENTRO"});
    EXPECT_EQ(texts(d, "lbCliente"), QStringList{"Cliente:  CLIENTE DO BALCAO"});
}

TEST_F(CorvaleTest, TheTitleAndTheConditions)
{
    ctx.RadioButton1 = false;
    ctx.RadioButton2 = true;
    ctx.CheckBox23 = true;
    kit::report::Document d = printCvl();
    EXPECT_TRUE(texts(d, "lbTipo").isEmpty());  // the word hidden, the number not
    EXPECT_EQ(texts(d, "lbCodigo"), QStringList{"1234"});
    // With no payment text and no delivery term the list starts straight at the general
    // conditions, here with the PEDIDO text because RadioButton2 is on.
    const QStringList empty = TF_Impedido_cvl::conditionsText(ctx);
    const QStringList expected{"CONDIÇÕES GERAIS",
                               "Pedido sujeito a medição.",
                               "",
                               "",
                               "APROVO" + QString(66, u' ') + "Corvale - Mármores, Granitos e Pedras",
                               "",
                               "",
                               QString(30, u'_')};
    EXPECT_EQ(empty, expected);

    ctx.RadioButton1 = true;
    ctx.RadioButton2 = false;
    ctx.CheckBox23 = false;
    ctx.Memo1 = QStringLiteral("50% NA APROVAÇÃO");
    ctx.Edit16 = QStringLiteral("30");
    const QStringList full = TF_Impedido_cvl::conditionsText(ctx);
    // Payment and delivery come first, each closed by a dashed rule, which moves the general
    // heading to index 5 and its text to index 6.
    EXPECT_EQ(full.mid(0, 6), (QStringList{"CONDIÇOES DE PAGAMENTO:", "50% NA APROVAÇÃO", QString(165, u'-'),
                                           "# Prazo de entrega: 30 dias da aprovação dos desenhos", QString(165, u'-'),
                                           "CONDIÇÕES GERAIS"}));
    EXPECT_EQ(full[6], QStringLiteral("Validade de 10 dias."));
    d = printCvl();
    EXPECT_EQ(texts(d, "lbTipo"), QStringList{"ORÇAMENTO"});
}

TEST_F(CorvaleTest, ValuesHidesTheMoneySums)
{
    room("Cozinha");
    line("Cozinha", "M2", 1, 2, 500);
    ctx.RealEdit10 = 500;
    ctx.RealEdit13 = 50;
    ctx.RealEdit11 = 450;
    kit::report::Document d = printCvl();
    EXPECT_EQ(texts(d, "vlDesconto"), QStringList{"50,00"});
    EXPECT_EQ(texts(d, "vlTotal"), QStringList{"450,00"});
    EXPECT_EQ(itemsOf(d, "lnTotal").size(), 1);
    // The box removes the room subtotal and the closing sums with their rule, but each line keeps
    // its own total.
    ctx.CheckBox30 = true;
    d = printCvl();
    for (const char* name : {"vlDesconto", "vlTotal", "vlSubTotal", "vlSubAmbiente", "lnTotal"})
        EXPECT_TRUE(itemsOf(d, QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(texts(d, "cTotal"), QStringList{"500,00"});
    ctx.CheckBox30 = false;
    // The box is off again, so only the zero discount can be what leaves vlDesconto out.
    ctx.RealEdit13 = 0;
    EXPECT_TRUE(itemsOf(printCvl(), "vlDesconto").isEmpty());
}

}  // namespace
