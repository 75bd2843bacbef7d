// The romaneio's product picker: the same lists, a plain write-back into the
// romaneio form's item line (caller code "3"), nothing in consultation, and
// the orders of the product at once.
#include "PickerFixture.h"

#include "sales/pickers/U_Pespro_and.h"
#include "ui_U_Pespro_and.h"

#include "registers/pattern/RegisterPattern.h"
#include "sales/pickers/PickerLists.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

namespace {

using kit::text::Money;
using sales::pickers::OpenerScope;
using sales::pickers::TF_Pespro_and;

class RomaneioPickerTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        product(1, "1", "Granito Cinza", {{"VL_VENDA", 120.0}, {"PR_VENDA_E", 90.0}});
        product(2, "2", "Cuba Inox", {{"VL_VENDA", 80.0}, {"UN", "PC"}});
        group(1, "Soleira[", {{"INDICE", 10.0}, {"IFP", 5.0}, {"BNTO", 3.0}});
        romaneio.given.currentProduct = 1;
        romaneio.given.currentGroup = 1;
        romaneio.given.controle1 = switches({28});  // rounding: not for the romaneio
        romaneio.given.indSer = QStringLiteral("1");
        shell::PesproModo = QStringLiteral("3");
        shell::PesproConsulta.clear();
    }

    std::unique_ptr<TF_Pespro_and> show()
    {
        auto f = std::make_unique<TF_Pespro_and>(nullptr, context());
        f->show();
        return f;
    }

    testsupport::RecordingItemLine romaneio;
};

TEST_F(RomaneioPickerTest, TheNormalPriceAsItStandsIntoTheRomaneio)
{
    OpenerScope scope(QStringLiteral("3"), &romaneio);
    show()->close();
    ASSERT_EQ(romaneio.fills.size(), 1u);
    const auto& fill = romaneio.fills[0];
    EXPECT_EQ(fill.description, QStringLiteral("Soleira[, Granito Cinza"));
    EXPECT_EQ(fill.unitPrice, Money(120));
    EXPECT_EQ(fill.quantity, 0.0);
    EXPECT_TRUE(fill.measuresEnabled);
    EXPECT_FALSE(fill.groupCodeText.has_value());

    // An item being altered keeps its measures; a resale product has none.
    sales::U_Vendas.ItemModo = QStringLiteral("3");
    auto f = show();
    f->ui->Edit2->setText(QStringLiteral("2"));
    f->Edit2Exit();
    f->EvDBGrid3D2DblClick();
    ASSERT_EQ(romaneio.fills.size(), 2u);
    EXPECT_FALSE(romaneio.fills[1].quantity.has_value());
    EXPECT_FALSE(romaneio.fills[1].measuresEnabled);
    EXPECT_EQ(romaneio.fills[1].unitPrice, Money(80));
}

// Closing on an empty list chooses no product: the romaneio's line is left
// as it was, never filled from the product the romaneio stood on, and the
// user is told so.
TEST_F(RomaneioPickerTest, AnEmptyListWritesNoItem)
{
    OpenerScope scope(QStringLiteral("3"), &romaneio);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(registers::kNoMatch).expectInformation(sales::pickers::kProdutoNaoEncontrado);
    auto f = show();
    f->ui->Edit3->setText(QStringLiteral("nada disso"));
    f->close();
    EXPECT_TRUE(romaneio.fills.empty());
}

TEST_F(RomaneioPickerTest, ConsultationAndOtherCallersWriteNothing)
{
    OpenerScope scope(QStringLiteral("3"), &romaneio);
    shell::PesproConsulta = QStringLiteral("1");
    show()->close();
    shell::PesproConsulta.clear();
    shell::PesproModo = QStringLiteral("1");
    show()->close();
    EXPECT_TRUE(romaneio.fills.empty());
}

TEST_F(RomaneioPickerTest, TheOrdersOfAProductNeverSoldShowAnEmptyList)
{
    OpenerScope scope(QStringLiteral("3"), &romaneio);
    auto f = show();
    f->Pedidos1Click();
    EXPECT_FALSE(f->ui->Panel5->isHidden());
    EXPECT_TRUE(f->orders().list().isEmpty());
    f->BitBtn1Click();
    EXPECT_TRUE(f->ui->Panel5->isHidden());
    f->close();
}

}  // namespace
