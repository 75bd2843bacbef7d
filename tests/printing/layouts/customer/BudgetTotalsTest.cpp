// The budgets' closing band: the money lines, the delivery, the
// observations and the signatures, in labels (dot-matrix, brenol, vsn) or
// as lines of text lined up with blanks (model 7, qrt).
#include "CustomerFixture.h"

#include "printing/layouts/customer/SignatureBlock.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace customertest;
using kit::report::Document;
using namespace printing::layouts::customer;

namespace {

class BudgetTotalsTest : public CustomerTest {
protected:
    // The lines written into the text of a model 7 or qrt budget (as
    // strings: on paper a long line wraps at the band's width).
    QStringList signatureText(Member m)
    {
        asKindOf(m);
        auto layout = makeLayout(m, ctx);
        layout->generate();
        return layout->controlAs<kit::report::Memo>(QStringLiteral("QrTxt"))->lines;
    }
    // The same block in the quick budget's prints.
    template <class Layout>
    QStringList quickText()
    {
        Layout layout(ctx);
        layout.generate();
        return layout.textBlock();
    }
};

// Blanks between the seller's and the client's names, and before the
// client's document, by the lengths the shop's layouts count them from.
struct Padding {
    bool document;  // the client has one: the register's name
    int seller;     // length of the seller's name
    int email;      // length of the seller's e-mail
    int blanks;     // before the client's name
    int docBlanks;  // before "CPF - " (a client with a document)
};
const Padding kPadding[] = {
    {true, 24, 50, 116, 55}, {true, 25, 51, 105, 0},  {true, 110, 0, 120, 154}, {false, 2, 10, 150, 0},
    {false, 3, 10, 140, 0},  {false, 22, 10, 107, 0}, {false, 23, 10, 103, 0},  {false, 0, 0, 150, 0},
};

TEST_F(BudgetTotalsTest, TheBlanksFollowTheNameAndEMailLengths)
{
    for (const Padding& p : kPadding) {
        SCOPED_TRACE(p.seller);
        if (p.document) {
            EXPECT_EQ(blanksBeforeClientName(p.seller), p.blanks);
        } else {
            EXPECT_EQ(blanksBeforeTypedName(p.seller), p.blanks);
        }
        if (p.document) {
            EXPECT_EQ(blanksBeforeDocument(p.email), p.docBlanks);
        }
    }
    EXPECT_EQ(signatureRules(), "    " + QString(35, u'_') + QString(77, u' ') + QString(38, u'_'));
    EXPECT_EQ(signatureRules().size(), 154);
}

TEST_F(BudgetTotalsTest, TheTextBlockUnderTheObservations)
{
    ctx.Memo1 = QStringLiteral("PAGAMENTO EM 3X\nENTREGA COMBINADA");
    ctx.vendedor.insert("CELULAR", "(19) 99999-0000");
    // The budgets of model 7 and qrt write three empty lines before the
    // rules, the quick budget's prints one.
    struct Layout {
        const char* name;
        std::function<QStringList()> text;
        int emptyLines;
    };
    const Layout layouts[] = {
        {"ma", [this] { return signatureText(Member::Ma); }, 3},
        {"qrt", [this] { return signatureText(Member::QrtBudget); }, 3},
        {"nuvar", [this] { return quickText<printing::layouts::TF_Impedido_nuvar>(); }, 1},
        {"Quildes", [this] { return quickText<printing::layouts::TF_Impedido_Quildes>(); }, 1},
    };
    for (const Layout& layout : layouts) {
        for (const Padding& p : kPadding) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(layout.name)).arg(p.seller).toStdString());
            const QString seller(p.seller, u'V');
            const QString email = QString(p.email, u'e');
            ctx.DBLookupComboBox1 = seller;
            ctx.vendedor.insert("EMAIL", email);
            ctx.cliente.insert("CLI_CPF", p.document ? "529.982.247-25" : "000.000.000-00");
            ctx.Edit2 = QStringLiteral("NOME DIGITADO NO BALCAO, MAIS LONGO QUE TRINTA E CINCO");
            const QStringList l = layout.text();
            // the observations, the empty lines, the rules, the names
            const int e = layout.emptyLines;
            ASSERT_GE(l.size(), 6 + e);
            const QStringList head = QStringList{"PAGAMENTO EM 3X", "ENTREGA COMBINADA"} + QStringList(e, QString()) +
                                     QStringList{signatureRules()};
            EXPECT_EQ(l.mid(0, 3 + e), head);
            if (p.document) {
                EXPECT_EQ(l[3 + e], "     " + seller + QString(p.blanks, u' ') + "ANA SOUZA");
                EXPECT_EQ(l[4 + e], "     " + email + QString(p.docBlanks, u' ') + "CPF - 529.982.247-25");
            } else {
                EXPECT_EQ(l[3 + e], "     " + seller + QString(p.blanks, u' ') + "NOME DIGITADO NO BALCAO, MAIS LONGO");
                EXPECT_EQ(l[4 + e], "     " + email);
            }
            EXPECT_EQ(l[5 + e], "     Cel.: (19) 99999-0000");
        }
    }
    // A firm: "CNPJ - "; a type the register does not know: the names only.
    ctx.cliente.insert("CLI_CPF", "11.222.333/0001-81");
    ctx.cliente.insert("CLI_TIPO", 2);
    EXPECT_TRUE(signatureText(Member::Ma).last().startsWith("     Cel.: "));
    EXPECT_TRUE(signatureText(Member::Ma).at(7).endsWith("CNPJ - 11.222.333/0001-81"));
    ctx.cliente.insert("CLI_TIPO", 3);
    EXPECT_EQ(signatureText(Member::Ma).size(), 7);
    // The firm placeholder counts as no document here.
    ctx.cliente.insert("CLI_CPF", "00.000.000/0000-00");
    EXPECT_TRUE(signatureText(Member::QrtBudget).at(6).endsWith("NOME DIGITADO NO BALCAO, MAIS LONGO"));
}

TEST_F(BudgetTotalsTest, MoneyLinesByMember)
{
    ctx.RealEdit10 = 1000;
    ctx.RealEdit9 = 10;
    ctx.RealEdit13 = 100;
    ctx.RealEdit23 = 100;
    ctx.RealEdit26 = -50;
    ctx.RealEdit11 = 950;
    // Model 7 shows the discount's percentage.
    Document ma = print(Member::Ma);
    EXPECT_EQ(textsOf(ma, "QRLabel71"), QStringList{"(-)Desconto: (10,00%)"});
    EXPECT_EQ(textsOf(ma, "QRLabel72"), QStringList{"100,00"});
    EXPECT_EQ(textsOf(ma, "QRLabel59"), QStringList{"100,00"});
    EXPECT_EQ(textsOf(ma, "QRLabel58"), QStringList{"1.000,00"});
    EXPECT_EQ(textsOf(ma, "QRLabel60"), QStringList{"950,00"});
    // The qrt firm's freight takes a negative installation in, as its total
    // adds it: 100,00 - 50,00, and no installation line of its own.
    Document qrt = print(Member::QrtBudget);
    EXPECT_EQ(textsOf(qrt, "QRLabel56"), QStringList{"(+)Frete......................:"});
    EXPECT_EQ(textsOf(qrt, "QRLabel59"), QStringList{"50,00"});
    EXPECT_FALSE(printed(qrt, "QRLabel103"));
    // Every other budget prints the negative installation on its own line.
    for (Member m : {Member::ImBudget, Member::Ma, Member::BrenolBudget, Member::VsnBudget}) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel103"), QStringList{"-50,00"});
        EXPECT_EQ(textsOf(doc, "QRLabel59"), QStringList{"100,00"});
    }
    // No discount: no discount line, "Valores" or not.
    ctx.RealEdit13 = 0;
    for (Member m : {Member::ImBudget, Member::Ma, Member::BrenolBudget, Member::QrtBudget, Member::VsnBudget}) {
        const Document doc = print(m);
        EXPECT_FALSE(printed(doc, "QRLabel72")) << memberName(m);
        EXPECT_TRUE(printed(doc, "QRLabel60")) << memberName(m);
    }
    // A discount with "Valores" ticked stays as the set-up hid it.
    ctx.RealEdit13 = 100;
    ctx.CheckBox30 = true;
    EXPECT_FALSE(printed(print(Member::BrenolBudget), "QRLabel72"));
    // The delivery time.
    EXPECT_EQ(textsOf(print(Member::VsnBudget), "QRLabel54"), QStringList{"20 Dias Úteis"});
    setSwitch("CONTROLE", 13, u'V');
    EXPECT_EQ(textsOf(print(Member::VsnBudget), "QRLabel54"), QStringList{"20"});
}

TEST_F(BudgetTotalsTest, TheLabelKindsSignatures)
{
    ctx.Memo1 = QString(60, u'a').repeated(10);  // 600 characters
    ctx.param.insert("FRASE", "Obrigado pela preferência!");
    for (Member m : {Member::ImBudget, Member::BrenolBudget, Member::VsnBudget}) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel61").join(QString()).remove(u'\n').size(), 500);
        EXPECT_EQ(textsOf(doc, "QRLabel62"), QStringList{"PEDRO"});
        EXPECT_EQ(textsOf(doc, "QRLabel64"), QStringList{"ANA SOUZA"});
        EXPECT_EQ(textsOf(doc, "QRLabel74"), QStringList{"Obrigado pela preferência!"});
        EXPECT_EQ(textsOf(doc, "QRLabel87"), QStringList{"pedro@modelo.com.br"});
        EXPECT_EQ(textsOf(doc, "QRLabel88"), QStringList{"(19) 99999-0000"});
        if (m != Member::ImBudget) {
            EXPECT_EQ(textsOf(doc, "QRLabel85"), QStringList{"CPF - 529.982.247-25"});
        }
    }
    // The firm placeholder: only the dot-matrix budget takes it for a document.
    ctx.cliente.insert("CLI_CPF", "00.000.000/0000-00");
    EXPECT_EQ(textsOf(print(Member::ImBudget), "QRLabel64"), QStringList{"ANA SOUZA"});
    const Document brenol = print(Member::BrenolBudget);
    EXPECT_EQ(textsOf(brenol, "QRLabel64"), QStringList{"CLIENTE DO BALCAO"});
    EXPECT_FALSE(printed(brenol, "QRLabel85"));
    ctx.cliente.insert("CLI_CPF", "000.000.000-00");
    EXPECT_EQ(textsOf(print(Member::ImBudget), "QRLabel64"), QStringList{"CLIENTE DO BALCAO"});
}

}  // namespace
