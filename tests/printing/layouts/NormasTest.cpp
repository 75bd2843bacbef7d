#include "printing/layouts/U_Normas.h"

#include "SheetFixture.h"

#include "kit/report/Units.h"

namespace {

class NormasTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        ctx.faces.header = {{"VENDEDOR", "PEDRO"}};
        ctx.faces.param = {{"CONTROLE1", switchesOn({})}};
    }
    // The memo as printed, its lines joined again.
    static QString memo(const kit::report::Document& doc) { return textsNamed(doc, "QRMemo1").join(u'\n'); }
};

TEST_F(NormasTest, DefaultRulesWithTheOrdersOwnGluedAfterThem)
{
    ctx.faces.header.insert("SERVICO", "13 - Entrega no 2º andar por escada.");
    const kit::report::Document doc = print<printing::TF_Normas>();
    const QString text = memo(doc);
    EXPECT_TRUE(text.startsWith("Normas para execução do pedido")) << text.toStdString();
    for (const char* rule : {"\n1 - ", "\n2 - ", "\n2.1 - ", "\n2.2 - ", "\n2.3 - ", "\n2.4 - ", "\n2.5 - ", "\n4 - ",
                             "\n9 - ", "\n12 - "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(rule))) << rule;
    EXPECT_FALSE(text.contains("\n3 - "));
    // Nothing between the last rule and the order's own.
    EXPECT_TRUE(text.endsWith("tonalidade.13 - Entrega no 2º andar por escada.")) << text.toStdString();

    EXPECT_EQ(textsNamed(doc, "lbAssCliente"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsNamed(doc, "lbAssVendedor"), QStringList{"PEDRO"});
    EXPECT_TRUE(textsNamed(doc, "lbAssCnpj").isEmpty());
}

TEST_F(NormasTest, TheShopsTextRunsOverThePagesAndTheCompanySigns)
{
    QStringList rules;
    for (int i = 1; i <= 150; ++i)
        rules << QStringLiteral("%1 - Regra da casa.").arg(i);
    ctx.faces.texts = {{"NORMAS", QString(rules.join(u'\n') + u'\n')}};
    ctx.faces.header.insert("SERVICO", "151 - Regra do pedido.");
    ctx.faces.param = {{"CONTROLE1", switchesOn({34, 69})}};
    const kit::report::Document doc = print<printing::TF_Normas>();

    EXPECT_GT(doc.pageCount(), 1);
    const QString text = memo(doc);
    EXPECT_TRUE(text.startsWith("1 - Regra da casa.\n2 - "));
    EXPECT_TRUE(text.endsWith("150 - Regra da casa.\n151 - Regra do pedido."));
    EXPECT_FALSE(text.contains("Normas para execução do pedido"));
    // The company signs, its CNPJ below; no architect line.
    EXPECT_EQ(textsNamed(doc, "lbAssVendedor"), QStringList{"MARMORARIA PEDRA BOA"});
    EXPECT_EQ(textsNamed(doc, "lbAssCnpj"), QStringList{"CNPJ: 11.222.333/0001-81"});
    EXPECT_EQ(doc.pages[0].findText("Profissional"), nullptr);
    EXPECT_NE(doc.pages[1].findText("Pag.:"), nullptr);

    // The rules start on the first page under the client block (61 high
    // without the architect), and on each next page under the header's rule,
    // clear of both rules.
    ASSERT_FALSE(doc.pages[0].itemsNamed("QRMemo1").isEmpty());
    const double headerRule = kit::report::mm(10 + 21);
    for (const kit::report::Page& page : doc.pages) {
        SCOPED_TRACE(page.number);
        const double rule = page.number == 1 ? headerRule + 61 : headerRule;
        for (const kit::report::Item* m : page.itemsNamed("QRMemo1"))
            EXPECT_GE(m->rect.top(), rule + 1 - 0.01);
    }
}

}  // namespace
