// What "&Confirma" of the module editor writes into a scratch item: the kind
// ("0" for the group "."), the net gain by kind, the m² through a box of 2 or
// 6 decimals, the total less the R.T., and the commission of a first
// confirmation only.
#include "sales/modules/ModuleItems.h"

#include <gtest/gtest.h>

namespace {

using kit::text::Money;
using sales::modules::moduleItemColumns;
using sales::modules::ModuleLine;

struct ConfirmCase {
    const char* kind;
    const char* group;
    double quantity, length, width;
    int total;
    double rt;
    int m2Decimals;
    bool newItem;
    QVariant gl;  // invalid: not written
    const char* linha;
    double m2;
    int precoVista;
};

const ConfirmCase kConfirmCases[] = {
    // raw material: Q x C x L x GANHO_LIQ (10)
    {"1", "POLIDO", 2, 1.5, 0.6, 300, 0, 2, true, 18.0, "1", 1.8, 300},
    // sizes pass through three decimals, the m² through two or six
    {"1", "POLIDO", 1, 1.2345, 0.3333, 0, 0, 2, true, 4.11255, "1", 0.41, 0},
    {"1", "POLIDO", 1, 1.2345, 0.3333, 0, 0, 6, true, 4.11255, "1", 0.411255, 0},
    // resale and labour: Q x GANHO_LIQ
    {"2", "CUBAS", 3, 0, 0, 150, 0, 2, true, 30.0, "2", 0, 150},
    {"4", "INSTALACAO", 2, 0, 0, 80, 0, 2, false, 20.0, "4", 0, 80},
    // a service: the total; the R.T. taken off the total
    {"3", "ACABAMENTO", 1, 0, 0, 200, 10, 2, true, 200.0, "3", 0, 180},
    // a stone picked while out of use ("5", kept) gains by its area, as a stone
    {"5", "POLIDO", 2, 1.5, 0.6, 300, 0, 2, true, 18.0, "5", 1.8, 300},
    // the group "." makes a free-text item; a product of no kind leaves GL alone
    {"", ".", 1, 0, 0, 0, 0, 2, true, QVariant(), "0", 0, 0},
};

class ModuleConfirmTest : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ModuleConfirmTest, TheScratchItemOfAConfirmation)
{
    const ConfirmCase& c = GetParam();
    sales::ProductFacts p;
    p.code = QStringLiteral("10");
    p.kind = QLatin1String(c.kind);
    p.ganhoLiq = 10;
    p.comissao1 = 3.12345;
    ModuleLine l;
    l.quantity = c.quantity;
    l.length = c.length;
    l.width = c.width;
    l.total = Money(c.total);
    l.rt = c.rt;
    l.description = QStringLiteral("ITEM");
    l.groupCode = QStringLiteral("4");
    const QVariantMap m = moduleItemColumns(l, p, QLatin1String(c.group), c.newItem, c.m2Decimals, 7);
    EXPECT_EQ(m.value("LINHA").toString(), QLatin1String(c.linha));
    if (c.gl.isValid())
        EXPECT_EQ(Money::fromVariant(m.value("GL")), Money::fromDouble(c.gl.toDouble()));
    else
        EXPECT_FALSE(m.contains("GL"));
    EXPECT_DOUBLE_EQ(m.value("QTDE_M2").toDouble(), c.m2);
    EXPECT_EQ(Money::fromVariant(m.value("PRECO_VISTA")), Money(c.precoVista));
    EXPECT_EQ(Money::fromVariant(m.value("TOTAL_VISTA")), Money(c.total));
    // The commission is the product's at the first confirmation only; the
    // commission amount takes it at four decimals.
    EXPECT_EQ(m.contains("ICMS"), c.newItem);
    EXPECT_EQ(Money::fromVariant(m.value("COMISSAO_VISTA")), Money(c.total).percent(3.1235));
    EXPECT_EQ(m.value("ITEM_SERV").toInt(), 4);
    EXPECT_EQ(m.value("USUARIO").toInt(), 7);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModuleConfirmTest, ::testing::ValuesIn(kConfirmCases));

}  // namespace
