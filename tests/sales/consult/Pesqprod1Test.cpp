// "Pesquisa de Produtos" of the item exchange where the master meets it:
// the kinds and search columns, a code found anywhere in the number, and
// what the window hands back to "Trocar Por:" however it closes.
#include "ConsultFixture.h"

#include "ui_U_Consped.h"
#include "ui_U_Pesqprod1.h"

#include "sales/consult/U_Pesqprod1.h"

#include <QRadioButton>

// In a namespace of their own, so the names stay out of the units built
// with this one.
namespace pesqprod1test {

using namespace sales::consult;
using namespace salesconsulttest;

namespace {

class Pesqprod1Test : public ConsultTest {
protected:
    void SetUp() override
    {
        ConsultTest::SetUp();
        // Beside the fixture's 10 GRANITO PRETO, 20 CUBA INOX, 30 PISO and
        // 40 INSTALACAO.
        product(12, "1", "MARMORE BRANCO", "M2", 400, 0, {{"MARCA", "PIAZZA"}});
        product(112, "2", "PIA INOX", "UN", 300, 0);
        product(120, "3", "POLIMENTO", "M2", 50, 0);
        product(121, "2", "TORNEIRA", "UN", 90, 0, {{"MARCA", "PIAZZA"}});
        consult_ = std::make_unique<TF_Consped>(nullptr, ctx);
    }
    void TearDown() override
    {
        consult_.reset();
        ConsultTest::TearDown();
    }
    QStringList codes(const TF_Pesqprod1& w)
    {
        QStringList out;
        for (int row = 0; row < w.Query1.recordCount(); ++row)
            out << w.Query1.fieldAt(row, QStringLiteral("CODIGO")).asString();
        out.sort();
        return out;
    }
    std::unique_ptr<TF_Consped> consult_;
};

struct PickSearch {
    const char* name;
    QRadioButton* Ui::TF_Pesqprod1::*kind;  // none: every kind
    QRadioButton* Ui::TF_Pesqprod1::*column;
    const char* typed;
    QStringList found;
};

const PickSearch kPickSearches[] = {
    {"CodeAnywhereInTheNumber", nullptr, &Ui::TF_Pesqprod1::RadioButton1, "12", {"112", "12", "120", "121"}},
    {"CodeWithinAKind", &Ui::TF_Pesqprod1::RadioButton5, &Ui::TF_Pesqprod1::RadioButton1, "12", {"112", "121"}},
    {"DescriptionAnywhere", nullptr, &Ui::TF_Pesqprod1::RadioButton2, "pia", {"112"}},
    {"DescriptionWithinInsumos",
     &Ui::TF_Pesqprod1::RadioButton5,
     &Ui::TF_Pesqprod1::RadioButton2,
     "INOX",
     {"112", "20"}},
    {"DescriptionWithinMateriaPrima", &Ui::TF_Pesqprod1::RadioButton4, &Ui::TF_Pesqprod1::RadioButton2, "INOX", {}},
    {"BrandWithinServicos", &Ui::TF_Pesqprod1::RadioButton6, &Ui::TF_Pesqprod1::RadioButton3, "PIAZZA", {}},
    {"BrandAnywhere", nullptr, &Ui::TF_Pesqprod1::RadioButton3, "piazza", {"12", "121"}},
};

void PrintTo(const PickSearch& row, std::ostream* os)
{
    *os << row.name;
}

class Pesqprod1Search : public Pesqprod1Test, public ::testing::WithParamInterface<PickSearch> {};

TEST_P(Pesqprod1Search, FindsTheProductsOfTheKindAndColumn)
{
    const PickSearch& p = GetParam();
    TF_Pesqprod1 w(consult_.get(), ctx);
    if (p.kind)
        (w.ui.get()->*p.kind)->setChecked(true);
    (w.ui.get()->*p.column)->setChecked(true);
    if (p.found.isEmpty())
        prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
    w.ui->Edit1->setText(QString::fromLatin1(p.typed));
    EXPECT_EQ(codes(w), p.found);
}

INSTANTIATE_TEST_SUITE_P(Rows, Pesqprod1Search, ::testing::ValuesIn(kPickSearches),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(Pesqprod1Test, AKindListsTheWholeKindWhateverWasTyped)
{
    TF_Pesqprod1 w(consult_.get(), ctx);
    w.ui->Edit1->setText(QStringLiteral("INOX"));
    w.ui->RadioButton6->setChecked(true);
    EXPECT_EQ(codes(w), (QStringList{"120"}));
    EXPECT_EQ(w.ui->Edit1->text(), QStringLiteral("INOX"));
    // The kind stays: the next search is within it.
    w.ui->Edit1->setText(QStringLiteral("POLI"));
    EXPECT_EQ(codes(w), (QStringList{"120"}));
}

// However the window closes it hands back the row under the cursor: at once,
// the first product by description; after "&Sair", the row chosen; after a
// search that finds nothing, two empty boxes.
TEST_F(Pesqprod1Test, ClosingHandsBackTheRowUnderTheCursor)
{
    Ui::TF_Consped& c = *consult_->ui;
    {
        TF_Pesqprod1 w(consult_.get(), ctx);
        w.show();
        w.close();
    }
    EXPECT_EQ(c.Edit6->text(), QStringLiteral("20"));
    EXPECT_EQ(c.Edit7->text(), QStringLiteral("CUBA INOX"));
    {
        TF_Pesqprod1 w(consult_.get(), ctx);
        w.show();
        ASSERT_TRUE(w.Query1.locate(QStringLiteral("CODIGO"), 121));
        w.ui->BitBtn2->click();
    }
    EXPECT_EQ(c.Edit6->text(), QStringLiteral("121"));
    EXPECT_EQ(c.Edit7->text(), QStringLiteral("TORNEIRA"));
    {
        TF_Pesqprod1 w(consult_.get(), ctx);
        w.show();
        prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
        w.ui->Edit1->setText(QStringLiteral("XYZ"));
        w.close();
    }
    EXPECT_TRUE(c.Edit6->text().isEmpty());
    EXPECT_TRUE(c.Edit7->text().isEmpty());
}

}  // namespace

}  // namespace pesqprod1test
