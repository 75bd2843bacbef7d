/*
 * Fills the fixture's context with production rows, prints the TF_Contpro sheet from them and
 * checks which rows appear, in what order and how their amounts read. A second print, after the
 * rows are cleared, shows the sheet's header standing alone.
 */
#include "printing/layouts/U_Contpro.h"

#include "SheetFixture.h"

namespace {

using ContproTest = sheettest::SheetTest;

TEST_F(ContproTest, RolesWithAtLeastOneCentInTheirFixedOrder)
{
    auto role = [](const char* code, const char* column, const QVariant& value) {
        return QVariantMap{{"N_VENDA", code}, {QString::fromLatin1(column), value}};
    };
    // Three of the six rows must drop out: the null, the 0.005 that falls short of one cent, and
    // 12345/1, which begins with the digits 1234 but belongs to another order.
    ctx.faces.producao = {
        role("1234/9", "MEDIDOR", 12.5),  // stored before the others, prints in its place
        role("1234/1", "SERRADOR", 50),    role("1234/2", "AJ_SERRA", QVariant()),  // null
        role("1234/3", "ACABADOR", 0.005), role("1234/4", "MOTORISTA", 0.01),
        role("12345/1", "SERRADOR", 99),  // another order
    };
    const kit::report::Document doc = print<printing::TF_Contpro>();

    EXPECT_EQ(textsNamed(doc, "lbCodigo"), (QStringList{"1234/1", "1234/4", "1234/9"}));
    EXPECT_EQ(textsNamed(doc, "lbFuncao"), (QStringList{"Serrador", "Motorista", "Medidor"}));
    EXPECT_EQ(textsNamed(doc, "lbValor"), (QStringList{"50,00", "0,01", "12,50"}));
    EXPECT_EQ(textsNamed(doc, "lbCliente"), QStringList{"ANA SOUZA"});

    // An order without production rows prints its header only.
    ctx.faces.producao.clear();
    const kit::report::Document empty = print<printing::TF_Contpro>();
    EXPECT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(textsNamed(empty, "lbCodigo").isEmpty());
    EXPECT_NE(empty.pages[0].findText("Para Lançamento de Comissão Pós Venda"), nullptr);
}

}  // namespace
