// The price list: a kind at a time, searched as the user types, never an item
// out of use.
#include "PickerFixture.h"

#include "sales/pickers/U_Provenda.h"
#include "ui_U_Provenda.h"

#include "registers/pattern/RegisterPattern.h"

#include <gtest/gtest.h>

namespace {

using sales::pickers::TF_Provenda;

class ProvendaTest : public testsupport::PickerTest {
protected:
    QList<int> listed(TF_Provenda& f)
    {
        QList<int> out;
        for (int i = 0; i < f.search().list().recordCount(); ++i)
            out << f.search().list().fieldAt(i, "CODIGO").asInt();
        return out;
    }
};

TEST_F(ProvendaTest, AKindAtATimeSearchedAsTyped)
{
    product(1, "1", "GRANITO PRETO");
    product(2, "1", "Granito Branco");
    product(3, "1", "MARMORE", {{"MARCA", "GRANITOS SA"}});
    product(4, "5", "GRANITO VELHO");
    product(5, "2", "CUBA DE GRANITO");
    TF_Provenda f(nullptr, context());
    f.show();
    EXPECT_EQ(listed(f), (QList<int>{1, 2, 3}));  // raw material, by description
    f.ui->Edit1->setText(QStringLiteral("granito"));
    EXPECT_EQ(listed(f), (QList<int>{1, 2}));  // any case; never the item out of use
    f.ui->RadioButton3->setChecked(true);      // "Por Marca"
    f.ui->Edit1->setText(QStringLiteral("granitos"));
    EXPECT_EQ(listed(f), QList<int>{3});
    // Another kind lists the whole kind until the text changes again.
    f.ui->RadioButton6->click();
    EXPECT_EQ(listed(f), QList<int>{5});
    f.ui->RadioButton2->setChecked(true);
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(registers::kNoMatch);
        f.ui->Edit1->setText(QStringLiteral("preto"));
        EXPECT_TRUE(listed(f).isEmpty());
    }
    // A click on the kind already ticked lists the whole kind again.
    f.ui->RadioButton6->click();
    EXPECT_EQ(listed(f), QList<int>{5});
    f.ui->Edit1->clear();
    EXPECT_EQ(listed(f), QList<int>{5});
    f.ui->BitBtn2->click();
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
