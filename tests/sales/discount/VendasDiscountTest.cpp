// The discount where the seller meets it: "Valor do Desc.:" and "Desconto
// (%)" left on the sales form, the release panel's password, "Preparação"
// and the percentage on one material, with scripted messages.
#include "sales/discount/DocumentDiscount.h"
#include "sales/discount/ItemPercent.h"
#include "sales/discount/VendasDiscount.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/SalesSave.h"

#include "../form/SalesFormFixture.h"

#include "shell/Passwords.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <functional>

using namespace sales;
using namespace salesformtest;
using kit::text::Money;

namespace {

class VendasDiscountTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        exec(
            QStringLiteral("update PARAM set LIMITE_C = 20, LIMITE_C1 = 5, LIMITE_C2 = 10, LIMITE_C3 = 15, "
                           "LIMITE_C4 = 15, LIMITE_C5 = 15, REDUTOR_1 = 10, REDUTOR_2 = 20, REDUTOR_3 = 30, "
                           "REDUTOR_4 = 40, REDUTOR_5 = 50, OSI = '0'"));
        user("00009", "S", {}, "chefe1");
        user("00010", "N", {161}, "gerent");
        user("00011", "N", {128}, "luis1");
    }

    void user(const char* code, const char* master, std::initializer_list<int> rights, const char* password)
    {
        QString libera(198, u'N');
        for (int p : rights)
            libera[p - 1] = u'S';
        insert("USUARIOS", {{"CODIGO", code},
                            {"NOME", code},
                            {"MASTER", master},
                            {"LIBERA", libera},
                            {"SENHA_HASH", shell::hashPassword(shell::normalisePassword(password))}});
    }

    // A new document whose items sold 1000 with a commission of 100.
    VendasDiscount& newDocument()
    {
        TF_Vendas& f = open();
        startNew();
        DocumentTotals t;
        t.sales = 1000;
        t.commission = 100;
        t.grand = 1000;
        f.showTotals(t);
        return *discountOf(f);
    }

    void discount(const char* value)
    {
        form->ui->RealEdit13->setMoney(*Money::parse(QString::fromLatin1(value)));
        discountOf(*form)->RealEdit13Enter();
        discountOf(*form)->RealEdit13Exit();
    }

    void password(const char* typed)
    {
        discountOf(*form)->Edit7->setText(QString::fromLatin1(typed));
        discountOf(*form)->Edit7Exit();
    }

    Money shown(kit::ui::RealEdit* e) const { return e->money(); }
};

TEST_F(VendasDiscountTest, WithinTheLimitTheTotalsAndTheBandedCommissionShow)
{
    VendasDiscount& d = newDocument();
    discount("70");
    Ui::TF_Vendas& u = *form->ui;
    EXPECT_EQ(shown(u.RealEdit11), Money(930));
    EXPECT_DOUBLE_EQ(u.RealEdit9->value(), 7);
    // The rate of 10 % on 930 is 93, less REDUTOR_2.
    EXPECT_EQ(shown(u.RealEdit8), *Money::parse("74,4"));
    EXPECT_EQ(U_Vendas.ComissaoAcumulada, Money(93));
    EXPECT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_FALSE(d.Panel6->isVisible());

    // In cash the base stands.
    u.RadioButton3->setEnabled(true);
    u.RadioButton3->setChecked(true);
    form->ui->RealEdit8->setMoney(100);
    discount("70");
    EXPECT_EQ(shown(u.RealEdit8), Money(93));
}

TEST_F(VendasDiscountTest, AboveTheLimitTheReleasePasswordDecides)
{
    VendasDiscount& d = newDocument();
    Ui::TF_Vendas& u = *form->ui;

    discount("250");
    ASSERT_TRUE(d.Panel6->isVisible());
    EXPECT_EQ(d.Panel6->x(), 428);
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    EXPECT_EQ(shown(u.RealEdit11), Money(1000));
    EXPECT_EQ(d.Edit7->echoMode(), QLineEdit::Password);

    // A user without the right, and the seller does not go on: the panel
    // closes with the discount pending and "Gravar" off.
    prompts->expectConfirm(kNaoAutorizadoContinua, false);
    password("luis1");
    EXPECT_FALSE(d.Panel6->isVisible());
    EXPECT_EQ(shown(u.RealEdit13), Money(250));
    EXPECT_FALSE(u.BitBtn2->isEnabled());

    // Nobody's password: the totals as they were before the discount.
    discount("250");
    prompts->expectInformation(QStringLiteral("Usuario Não Localizado"));
    password("errada");
    EXPECT_EQ(shown(u.RealEdit11), Money(1000));
    EXPECT_EQ(shown(u.RealEdit8), Money(100));
    EXPECT_TRUE(shown(u.RealEdit13).isZero());
    EXPECT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_TRUE(d.Edit7->text().isEmpty());

    // A user holding right 161: the discount stands with its band.
    discount("250");
    password("gerent");
    EXPECT_FALSE(d.Panel6->isVisible());
    EXPECT_EQ(shown(u.RealEdit11), Money(750));
    EXPECT_DOUBLE_EQ(u.RealEdit9->value(), 25);
    EXPECT_EQ(shown(u.RealEdit8), *Money::parse("37,5"));
    EXPECT_TRUE(u.BitBtn2->isEnabled());

    // Another discount over a released one starts again from the items'
    // commission and the undiscounted total; a master's password releases.
    discount("300");
    EXPECT_EQ(shown(u.RealEdit8), Money(35));
    password("CHEFE1");
    EXPECT_EQ(shown(u.RealEdit11), Money(700));
    EXPECT_EQ(shown(u.RealEdit8), Money(35));
}

TEST_F(VendasDiscountTest, TheBoxesRunTheirRulesWhenTheSellerLeavesThem)
{
    VendasDiscount& d = newDocument();
    Ui::TF_Vendas& u = *form->ui;
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    for (QWidget* w : std::initializer_list<QWidget*>{u.RealEdit13, u.RealEdit9, u.Edit16})
        w->setEnabled(true);
    QApplication::processEvents();
    u.Edit16->setFocus(Qt::TabFocusReason);
    u.RealEdit9->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), u.RealEdit9);
    u.RealEdit9->setValue(25);
    // Leaving the percentage puts its value into the discount and the focus
    // there; leaving that one asks the release password.
    u.Edit16->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(shown(u.RealEdit13), Money(250));
    EXPECT_EQ(QApplication::focusWidget(), u.RealEdit13);
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    u.Edit16->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(d.Panel6->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.Edit7);
    d.Edit7->setText(QStringLiteral("gerent"));
    u.Edit16->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(d.Panel6->isVisible());
    EXPECT_EQ(shown(u.RealEdit11), Money(750));
    EXPECT_TRUE(u.BitBtn2->isEnabled());
}

TEST_F(VendasDiscountTest, CancelarClosesTheReleasePanelAndKeepsTheDiscountPending)
{
    VendasDiscount& d = newDocument();
    Ui::TF_Vendas& u = *form->ui;
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    u.RealEdit13->setEnabled(true);
    discount("250");
    ASSERT_TRUE(d.Panel6->isVisible());
    d.Edit7->setText(QStringLiteral("gerent"));
    // No password is weighed: the button takes no focus from the box.
    EXPECT_EQ(d.BitBtnCancelaLiberacao->focusPolicy(), Qt::NoFocus);
    d.BitBtnCancelaLiberacao->click();
    EXPECT_FALSE(d.Panel6->isVisible());
    EXPECT_TRUE(d.Edit7->text().isEmpty());
    EXPECT_EQ(shown(u.RealEdit13), Money(250));
    EXPECT_EQ(shown(u.RealEdit11), Money(1000));
    EXPECT_EQ(shown(u.RealEdit8), *Money::parse("37,5"));
    EXPECT_FALSE(u.BitBtn2->isEnabled());

    // "Cancelar" of the print options closes them.
    u.Panel7->show();
    d.BitBtn12->click();
    EXPECT_FALSE(u.Panel7->isVisible());
}

// A discount above the limit that nobody released: whatever turns
// "&Gravar" back on (an item confirmed, "A Vista"), the save refuses it and
// asks the password again, and "Preparação" spreads nothing; released, the
// document is stored. Left with the document, it does not reach the next.
TEST_F(VendasDiscountTest, APendingReleaseHoldsTheSaveAndThePreparation)
{
    switches({30}, {61});
    TF_Vendas& f = open();
    VendasDiscount& d = *discountOf(f);
    Ui::TF_Vendas& u = *f.ui;
    startNew();
    include(kCuba);
    measure(QStringLiteral("SALA"), 10);
    f.BitBtn13Click();
    ASSERT_EQ(shown(u.RealEdit10), Money(1000));
    const auto refusedRelease = [&] {
        discount("250");
        prompts->expectConfirm(kNaoAutorizadoContinua, false);
        password("luis1");
        ASSERT_FALSE(d.Panel6->isVisible());
        ASSERT_FALSE(u.BitBtn2->isEnabled());
    };
    const struct {
        const char* name;
        std::function<void()> gravarBackOn;
    } roads[] = {
        {"an item confirmed",
         [&] {
             include(kCuba);
             measure(QStringLiteral("COPA"), 1);
             f.BitBtn13Click();
         }},
        {"\"A Vista\" on a document in alteration",
         [&] {
             U_Vendas.VendaModo = QStringLiteral("2");
             planOf(f)->RadioButton3Click();
             U_Vendas.VendaModo = QStringLiteral("1");
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        refusedRelease();
        road.gravarBackOn();
        ASSERT_TRUE(u.BitBtn2->isEnabled());
        u.BitBtn2->click();
        EXPECT_EQ(count("MOVIMENTO"), 0);
        EXPECT_TRUE(d.Panel6->isVisible());
        EXPECT_FALSE(u.BitBtn2->isEnabled());
    }

    // "Preparação" waits for the release as well.
    const double price = scalar("select max(PRECO_UNIT) from X_MOVITEMP").toDouble();
    u.RealEdit9->setValue(25);
    d.RadioButton8Click();
    EXPECT_TRUE(d.Panel6->isVisible());
    EXPECT_EQ(scalar("select max(PRECO_UNIT) from X_MOVITEMP").toDouble(), price);

    // Released: stored with its discount.
    password("gerent");
    ASSERT_TRUE(u.BitBtn2->isEnabled());
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
    u.BitBtn2->click();
    ASSERT_EQ(count("MOVIMENTO"), 1);
    EXPECT_DOUBLE_EQ(scalar("select DESCONTO from MOVIMENTO").toDouble(), 250.0);

    // Left pending on a cancelled document, it holds back no other.
    startNew();
    include(kCuba);
    measure(QStringLiteral("SALA"), 10);
    f.BitBtn13Click();
    refusedRelease();
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    EXPECT_FALSE(d.discount().pending());
}

TEST_F(VendasDiscountTest, ThePercentageBecomesTheDiscountValue)
{
    VendasDiscount& d = newDocument();
    Ui::TF_Vendas& u = *form->ui;
    u.RealEdit9->setValue(7.5);
    d.RealEdit9Exit();
    EXPECT_EQ(shown(u.RealEdit13), Money(75));

    prompts->expectInformation(kDescontoNegativo);
    u.RealEdit9->setValue(-3);
    d.RealEdit9Exit();
    EXPECT_TRUE(shown(u.RealEdit13).isZero());
    EXPECT_EQ(u.RealEdit9->value(), 0);
}

TEST_F(VendasDiscountTest, ADocumentWithoutSalesRefusesADiscount)
{
    TF_Vendas& f = open();
    startNew();
    prompts->expectInformation(kDescontoSemVendas);
    discount("10");
    EXPECT_TRUE(shown(f.ui->RealEdit13).isZero());
    EXPECT_TRUE(f.ui->RealEdit11->money().isZero());
}

TEST_F(VendasDiscountTest, PreparacaoSpreadsTheDiscountIntoTheItems)
{
    VendasDiscount& d = newDocument();
    for (const auto& [key, kind] : {std::pair{1, "1"}, std::pair{2, "5"}})
        insert("X_MOVITEMP", {{"COD1", key},
                              {"USUARIO", 7},
                              {"LINHA", kind},
                              {"AMBIENTE", "COZINHA"},
                              {"PRECO_UNIT", 99.99},
                              {"TOTAL_VISTA", 99.99},
                              {"TOTAL_PRAZO", 0}});
    form->scratch.openItems(form->tMovitemp);
    Ui::TF_Vendas& u = *form->ui;

    prompts->expectInformation(kNaoExisteDesconto);
    d.RadioButton8Click();

    u.RealEdit9->setValue(10);
    prompts->expectConfirm(kConfirmaRatear, false);
    d.RadioButton8Click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where COD1 = 1")).toDouble(), 99.99);

    prompts->expectConfirm(kConfirmaRatear, true);
    d.RadioButton8Click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where COD1 = 1")).toDouble(), 89.99);
    // a stone picked out of use ("5") takes its share too
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where COD1 = 2")).toDouble(), 89.99);
    EXPECT_EQ(u.RealEdit9->value(), 0);
    EXPECT_TRUE(shown(u.RealEdit13).isZero());
    EXPECT_FALSE(u.RadioButton8->isChecked());
    EXPECT_TRUE(u.RadioButton1->isChecked());  // the document's kind is left alone
    // The grid shows the lowered price.
    form->tMovitemp.locate(QStringLiteral("COD1"), 1);
    EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("PRECO_UNIT")).asDouble(), 89.99);
}

TEST_F(VendasDiscountTest, TheMaterialPercentageActsOnlyOnAStoredDocumentInEdit)
{
    VendasDiscount& d = newDocument();
    insert("X_MOVITEMP", {{"COD1", 1}, {"USUARIO", 7}, {"LINHA", "1"}, {"COD_PRODUTO", "10"}, {"PRECO_UNIT", 100}});
    Ui::TF_Vendas& u = *form->ui;
    u.Edit58->setText(QStringLiteral("10"));
    u.RealEdit18->setValue(-10);
    d.BitBtn61Click();  // a new document: nothing asked, nothing changed
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where COD1 = 1")).toDouble(), 100);

    U_Vendas.VendaModo = QStringLiteral("2");
    prompts->expectConfirm(kConfirmaDescontoMaterial, true);
    d.BitBtn61Click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where COD1 = 1")).toDouble(), 110);
    EXPECT_FALSE(u.Panel13->isVisible());
}

}  // namespace
