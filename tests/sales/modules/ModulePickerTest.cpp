// The module editor's product picker: what it writes into the editor's item
// line (the normal price, raised by the group's index under IND_SER, the
// surcharge, the group alone with "Não Incluir Material"), and that it writes
// nothing while prices are only consulted.
#include "../pickers/PickerFixture.h"

#include "sales/modules/U_Pespro_md.h"
#include "sales/pickers/PickerPricing.h"
#include "ui_U_Pespro_md.h"

#include <gtest/gtest.h>

namespace {

using kit::text::Money;
using sales::modules::kModuleEditorLine;
using sales::modules::TF_Pespro_md;
using sales::pickers::GroupRow;
using sales::pickers::moduleWriteBack;
using sales::pickers::OpenerFacts;
using sales::pickers::OpenerScope;
using sales::pickers::ProductRow;

struct WriteBackCase {
    const char* kind;
    int price;
    double index;
    const char* unit;
    const char* indSer;
    int unitPrice;
    std::optional<double> surcharge;  // nullopt: left as the editor had it
};

const WriteBackCase kWriteBackCases[] = {
    {"2", 50, 10, "M2", "0", 50, 10.0},  // resale: the price, the index as surcharge
    {"2", 50, 10, "M2", "1", 50, 0.0},   // ... none under IND_SER
    {"1", 100, 20, "M2", "0", 100, 20.0},
    {"1", 100, 20, "ML", "1", 20, 0.0},            // by the linear metre: the index's share of the price
    {"1", 100, 20, "M2", "1", 120, std::nullopt},  // by area: the price raised by the index
    {"1", 100, 0, "ML", "1", 100, std::nullopt},
};

class ModuleWriteBackTest : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(ModuleWriteBackTest, ThePriceAndTheSurchargeOfTheItem)
{
    const WriteBackCase& c = GetParam();
    ProductRow p{.code = 10,
                 .description = QStringLiteral("GRANITO"),
                 .un = QStringLiteral("M2"),
                 .linha = QLatin1String(c.kind),
                 .vlVenda = Money(c.price),
                 .prVendaE = Money(1),
                 .desconto = 5};
    GroupRow g{.code = 4, .description = QStringLiteral("BANCADA"), .indice = c.index, .um = QLatin1String(c.unit)};
    OpenerFacts facts;
    facts.indSer = QLatin1String(c.indSer);
    facts.controle = QString(50, u'F');
    const auto f = moduleWriteBack(p, g, facts, false);
    EXPECT_EQ(f.description, QStringLiteral("BANCADA, GRANITO"));
    EXPECT_TRUE(f.priced);
    EXPECT_EQ(f.unitPrice, Money(c.unitPrice));
    EXPECT_EQ(f.surcharge, c.surcharge);
    EXPECT_EQ(f.rt, 5.0);
    EXPECT_EQ(f.groupCodeText, QStringLiteral("4"));
    EXPECT_EQ(f.quantity, 0.0);
    EXPECT_EQ(f.length, 0.0);
    // Sizes only for raw material; "%" when CONTROLE 8 is "F".
    EXPECT_EQ(f.measuresEnabled, QLatin1String(c.kind) == QLatin1String("1"));
    EXPECT_EQ(f.surchargeCaption, QStringLiteral("%"));
}

INSTANTIATE_TEST_SUITE_P(Prices, ModuleWriteBackTest, ::testing::ValuesIn(kWriteBackCases));

TEST(ModuleWriteBack, WithoutMaterialTheItemIsTheGroupAloneAndAnAlteredItemKeepsItsSizes)
{
    ProductRow p{.code = 10,
                 .description = QStringLiteral("GRANITO"),
                 .un = QStringLiteral("M2"),
                 .linha = QStringLiteral("2"),
                 .vlVenda = Money(100)};
    OpenerFacts facts;
    facts.itemModo = QStringLiteral("3");
    facts.controle = QString(50, u'V');
    auto f = moduleWriteBack(p, GroupRow{.code = 4, .description = QStringLiteral("RECORTE [PIA]")}, facts, true);
    EXPECT_EQ(f.description, QStringLiteral("RECORTE [PIA], "));
    EXPECT_FALSE(f.priced);
    EXPECT_FALSE(f.descriptionEnabled.has_value());
    EXPECT_FALSE(f.length.has_value());
    EXPECT_EQ(f.quantity, 0.0);
    EXPECT_EQ(f.surchargeCaption, QStringLiteral("$"));
    // A group "." lets the user type the item text.
    f = moduleWriteBack(p, GroupRow{.code = 5, .description = QStringLiteral(".")}, facts, true);
    EXPECT_EQ(f.description, QStringLiteral("., "));
    EXPECT_EQ(f.descriptionEnabled, true);
}

class ModulePickerFormTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        product(1, "1", "GRANITO CINZA", {{"VL_VENDA", 100.0}});
        product(2, "2", "CUBA INOX", {{"VL_VENDA", 50.0}});
        group(1, "BANCADA", {{"INDICE", 10.0}, {"UM", "M2"}});
        group(2, ".", {});
        editor.given.currentProduct = 2;
        editor.given.currentGroup = 1;
        editor.given.indSer = QStringLiteral("1");
        shell::PesproModo = QStringLiteral("1");
    }
    testsupport::RecordingItemLine editor;
};

TEST_F(ModulePickerFormTest, ClosingWritesTheRowsTheListsStandOnUnlessPricesAreOnlyConsulted)
{
    OpenerScope scope(kModuleEditorLine, &editor);
    {
        TF_Pespro_md f(nullptr, context());
        f.show();
        // It opened on the editor's item.
        EXPECT_EQ(f.lists().products().field("CODIGO").asInt(), 2);
        f.close();
    }
    ASSERT_EQ(editor.fills.size(), 1u);
    EXPECT_EQ(editor.fills[0].description, QStringLiteral("BANCADA, CUBA INOX"));
    EXPECT_EQ(editor.fills[0].unitPrice, Money(50));

    // "Não Incluir Material" with the group ".": no product needed, the text
    // open for typing.
    {
        TF_Pespro_md f(nullptr, context());
        f.show();
        f.ui->CheckBox2->setChecked(true);
        EXPECT_TRUE(f.ui->Panel2->isHidden());
        f.lists().standOn({}, 2);
        f.close();
    }
    ASSERT_EQ(editor.fills.size(), 2u);
    EXPECT_EQ(editor.fills[1].description, QStringLiteral("., "));
    EXPECT_FALSE(editor.fills[1].priced);

    shell::PesproConsulta = QStringLiteral("1");
    {
        TF_Pespro_md f(nullptr, context());
        f.show();
        f.close();
    }
    EXPECT_EQ(editor.fills.size(), 2u);
}

}  // namespace
