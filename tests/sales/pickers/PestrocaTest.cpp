// The exchange picker: the catalogue by kind searched as typed, and the
// product under the cursor written into the sales form's "Para o Material:".
#include "PickerFixture.h"

#include "sales/form/U_Vendas.h"
#include "sales/pickers/U_Pestroca.h"
#include "ui_U_Pestroca.h"
#include "ui_U_Vendas.h"

#include "kit/db/DataSetModel.h"
#include "registers/pattern/RegisterPattern.h"

#include <gtest/gtest.h>

namespace {

using sales::pickers::TF_Pestroca;

class PestrocaTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        product(1, "1", "GRANITO PRETO [POLIDO]");
        product(2, "2", "CUBA A [B] C [D]", {{"VL_VENDA", 80.0}, {"PR_VENDA_E", 70.0}});
        product(3, "5", "[ANTIGO]");
        vendas = std::make_unique<sales::TF_Vendas>(nullptr, context());
        vendas->show();
    }
    void TearDown() override
    {
        vendas->close();
        vendas.reset();
        PickerTest::TearDown();
    }
    std::unique_ptr<sales::TF_Vendas> vendas;
};

TEST_F(PestrocaTest, TheChosenProductGoesIntoTheSubstitutionPanel)
{
    vendas->ui->CheckBox32->setChecked(true);  // the document's special table
    TF_Pestroca f(nullptr, context());
    f.show();
    EXPECT_EQ(f.search().list().recordCount(), 3);  // every item at first
    EXPECT_EQ(f.ui->DBGrid1->dataSetModel()->columns().at(3).field, QStringLiteral("PR_VENDA_E"));
    {
        // Typing searches within the kind checked, raw material at first.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kNoMatch);
        f.ui->Edit1->setText(QStringLiteral("cuba"));
    }
    f.ui->RadioButton5->click();  // "Revenda": the whole kind
    EXPECT_EQ(f.search().list().recordCount(), 1);
    {
        // A search that finds nothing, then a click on the kind already
        // ticked: the whole kind again.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kNoMatch);
        f.ui->Edit1->setText(QStringLiteral("nada disso"));
    }
    EXPECT_EQ(f.search().list().recordCount(), 0);
    f.ui->RadioButton5->click();
    EXPECT_EQ(f.search().list().recordCount(), 1);
    f.ui->Edit1->setText(QStringLiteral("a [b"));
    ASSERT_EQ(f.search().list().recordCount(), 1);
    f.ui->BitBtn1->click();
    EXPECT_EQ(vendas->ui->Edit27->text(), QStringLiteral("2"));
    EXPECT_EQ(vendas->ui->Edit25->text(), QStringLiteral("CUBA A [B] C "));
}

TEST_F(PestrocaTest, ClosingOnAnEmptyListChoosesNoProduct)
{
    vendas->ui->Edit27->setText(QStringLiteral("9"));
    vendas->ui->Edit25->setText(QStringLiteral("OUTRO"));
    TF_Pestroca f(nullptr, context());
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(registers::kNoMatch);
    f.ui->Edit1->setText(QStringLiteral("nada disso"));
    f.close();
    EXPECT_EQ(vendas->ui->Edit27->text(), QStringLiteral("0"));
    EXPECT_EQ(vendas->ui->Edit25->text(), QString());
}

}  // namespace
