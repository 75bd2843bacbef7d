/*
 * Prints the TF_Conven sheet for one sale and checks which of its parts appear. SetUp lays down
 * the values both tests share; each test then sets the labour amount and the param switches before
 * printing, and reads the texts back by item name or by content.
 */
#include "printing/layouts/U_Conven.h"

#include "SheetFixture.h"

namespace {

class ConvenTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the values below are laid over what it puts into
        // ctx.
        SheetTest::SetUp();
        ctx.session.company.insert("SITE", "www.pedraboa.com.br");
        ctx.faces.vendedor = QStringLiteral("PEDRO");
        ctx.faces.totalGeral = 1800;
        ctx.faces.comissao = 54;
        ctx.faces.valorDesconto = 200;
        ctx.faces.client = {{"CLI_NOME", "ANA MARIA SOUZA"},
                            {"CLI_ENDERECO", "RUA DAS FLORES, 45"},
                            {"CLI_TELEFONE", "(13) 3222-1111"}};
    }
};

TEST_F(ConvenTest, SaleAndOutsourcedInstallationWhenSwitchedOn)
{
    ctx.faces.maoDeObra = 200;
    ctx.faces.param = {{"FICHA_CONTROLE", "1"}, {"VERCOLO", "1"}, {"INDICE_COLOCACAO", 30}};
    const kit::report::Document doc = print<printing::TF_Conven>();

    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(textsNamed(doc, "lbValorVenda"), QStringList{"1.800,00"});
    EXPECT_EQ(textsNamed(doc, "lbDesconto"), QStringList{"200,00"});
    EXPECT_EQ(textsNamed(doc, "lbSite"), QStringList{"Site:  www.pedraboa.com.br"});
    EXPECT_EQ(textsNamed(doc, "lbCliNome"), QStringList{"ANA MARIA SOUZA"});
    EXPECT_EQ(textsNamed(doc, "lbCliNomeAssinatura"), QStringList{"ANA MARIA SOUZA"});
    // 30 % of the labour amount goes to the installer.
    EXPECT_EQ(textsNamed(doc, "lbValorColocacao"), QStringList{"60,00"});
    EXPECT_NE(doc.pages[0].findText("CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO"), nullptr);
}

TEST_F(ConvenTest, WithoutSalePartOrInstallationOnlyTheValueLineStays)
{
    ctx.faces.maoDeObra = 0;
    // VERCOLO stays on while the other two are off, which is why the line with the installation
    // value remains and reads 0,00.
    ctx.faces.param = {{"FICHA_CONTROLE", "0"}, {"VERCOLO", "1"}, {"INDICE_COLOCACAO", 0}};
    const kit::report::Document doc = print<printing::TF_Conven>();

    const QStringList texts = doc.pages[0].texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front(), "MARMORARIA PEDRA BOA");
    EXPECT_FALSE(texts.contains("Vendedor..:"));
    EXPECT_FALSE(texts.contains("CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO"));
    EXPECT_FALSE(texts.contains("Nome do Colocador"));
    EXPECT_TRUE(texts.contains("Valor da Colocação:"));
    EXPECT_EQ(textsNamed(doc, "lbValorColocacao"), QStringList{"0,00"});
    EXPECT_NE(doc.pages[0].findText("O tercerizado, somente receberá"), nullptr);
    EXPECT_NE(doc.pages[0].findText("Obs.:- No caso do assinante"), nullptr);

    // Nothing else changes from the print above, so the value line's disappearance is down to
    // VERCOLO.
    ctx.faces.param.insert("VERCOLO", "0");
    EXPECT_FALSE(print<printing::TF_Conven>().pages[0].texts().contains("Valor da Colocação:"));
}

}  // namespace
