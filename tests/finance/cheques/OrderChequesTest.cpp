/*
 * Drives the cheque window of an order, TF_Lanchec, through its click handlers and checks what
 * ends up in its list, its boxes and the CHEQUES table. The fixture builds one order on credit,
 * open() creates the window over it with the bank boxes filled, and each test then generates,
 * types, alters or deletes cheques. Changes stay pending in the window until ConfirmarClick keeps
 * them. The answer to a question or message is queued on prompts before the click that raises it.
 */
#include "../FinanceFixture.h"

#include "finance/cheques/U_Lanchec.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DateEdit.h"
#include "ui_U_Lanchec.h"

namespace financetest {

using namespace finance::cheques;

class OrderChequesTest : public FinanceTest {
protected:
    // The order adds up to its total: a down payment of 250 and three instalments of 250 make
    // 1000. Only the down payment and the first and third instalments are by cheque, so generating
    // gives three cheques, the number most tests here count on.
    void SetUp() override
    {
        FinanceTest::SetUp();
        // PLCONC marks a payment form that takes cheques. BOLETO is stored without it, which is
        // why the February instalment gets none.
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "CHEQUE"}, {"PLCONC", "X"}});
        insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        order.order = 40;
        order.client = 1;
        order.clientName = QStringLiteral("ANA");
        order.term = true;
        order.downPayment = Money(250);
        order.downPaymentForm = QStringLiteral("CHEQUE");
        order.total = Money(1000);
        order.date = QDate(2026, 12, 1);
        order.plan = {{QStringLiteral("CHEQUE"), QDate(2027, 1, 1), Money(250)},
                      {QStringLiteral("BOLETO"), QDate(2027, 2, 1), Money(250)},
                      {QStringLiteral("CHEQUE"), QDate(2027, 3, 1), Money(250)}};
    }

    // Gives the test ownership of the window, so that f.reset() can close it before the table is
    // counted. Edit7 holds the first cheque number, from which the generated ones count up.
    std::unique_ptr<TF_Lanchec> open()
    {
        auto f = std::make_unique<TF_Lanchec>(order, nullptr, ctx);
        f->ui->ComboBox1->setCurrentText("341 - Banco Itaú S.A.");
        f->ui->Edit5->setText("1234");
        f->ui->Edit6->setText("55501");
        f->ui->Edit7->setText("100");
        return f;
    }

    registers::Context ctx;
    // Read when open() builds the window, so a test that needs another order changes it before
    // calling open().
    OrderFacts order;
};

// Sixty characters must reach both the box and the stored EMITENTE uncut; the size is asserted
// first so that a shortened sample cannot weaken the test.
TEST_F(OrderChequesTest, TheIssuerIsTheWholeClientName)
{
    order.clientName = QStringLiteral("MARIA APARECIDA DOS SANTOS ALBUQUERQUE CAVALCANTI E MEDEIROS");
    ASSERT_EQ(order.clientName.size(), 60);
    auto f = open();
    EXPECT_EQ(f->ui->Edit3->text(), order.clientName);
    f->IncluirClick();
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    // The window is destroyed before counting, so the rows found are those that outlive it.
    f.reset();
    EXPECT_EQ(count("CHEQUES", "EMITENTE = :n", {{"n", order.clientName}}), 3);
}

// Numbers follow the cheques, not the instalments: the down payment takes 100, January 101, and
// March 102 because the boleto between them uses up no number.
TEST_F(OrderChequesTest, DownPaymentAndChequeInstalmentsGetConsecutiveNumbers)
{
    auto f = open();
    EXPECT_EQ(f->ui->Edit3->text(), "ANA");
    EXPECT_TRUE(f->ui->Incluir->isEnabled());
    f->IncluirClick();
    EXPECT_EQ(f->list().recordCount(), 3);
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    f.reset();
    EXPECT_EQ(count("CHEQUES",
                    "PEDIDO = 40 and CLIENTE = 1 and BANCO = '341' and N_BANCO = 'Banco Itaú S.A.' and "
                    "EMITENTE = 'ANA' and DATA = '2026-12-01'"),
              3);
    // The down payment's cheque falls due today, while its DATA is the order's own date.
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '100' and VALOR = 250 and DTVEN = :d", {{"d", QDate::currentDate()}}), 1);
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '101' and DTVEN = '2027-01-01'"), 1);
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '102' and DTVEN = '2027-03-01'"), 1);
}

// A number typed with its leading zeros is kept as typed, and the next
// cheques follow at its width: a search for "000123" finds the first.
TEST_F(OrderChequesTest, ANumberTypedWithLeadingZerosKeepsThemOnEveryCheque)
{
    auto f = open();
    f->ui->Edit7->setText("000123");
    f->IncluirClick();
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    f.reset();
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '000123' and VALOR = 250 and DTVEN = :d", {{"d", QDate::currentDate()}}),
              1);
    // The width of six typed in the box is kept: 000123 is followed by 000124 and 000125, not by
    // 124 and 125.
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '000124' and DTVEN = '2027-01-01'"), 1);
    EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '000125' and DTVEN = '2027-03-01'"), 1);
}

// Covers both ways out without saving: destroying the window with cheques pending, and refusing
// the question and then cancelling.
TEST_F(OrderChequesTest, ClosingOrCancellingWithoutGravarLeavesNone)
{
    {
        auto f = open();
        f->IncluirClick();
        EXPECT_EQ(f->list().recordCount(), 3);
    }
    EXPECT_EQ(count("CHEQUES"), 0);
    auto f = open();
    f->IncluirClick();
    prompts->expectConfirm(kConfirmaGerados, false);
    f->ConfirmarClick();  // "Não" keeps them pending
    prompts->expectConfirm("Cancelar a edição?", true);
    f->CancelarClick();
    EXPECT_EQ(f->list().recordCount(), 0);
    f.reset();
    EXPECT_EQ(count("CHEQUES"), 0);
}

// With term off, the down payment and the plan are ignored and a single cheque is made for the
// total of 1000. A number such as 12A is refused with a message and adds nothing to the list, and
// the same window then accepts 12.
TEST_F(OrderChequesTest, CashOrderGetsOneChequeAndANumberMustBeWhole)
{
    order.term = false;
    auto f = open();
    f->ui->Edit7->setText("12A");
    prompts->expectInformation(kNumeroInvalido);
    f->IncluirClick();
    EXPECT_EQ(f->list().recordCount(), 0);
    f->ui->Edit7->setText("12");
    f->IncluirClick();
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "VALOR = 1000 and DOCUMENTO = '12'"), 1);
    EXPECT_EQ(count("CHEQUES"), 1);
}

// The grid is the editor: during "&Alterar" a click on another cheque keeps
// what was typed for the one left and fills the boxes from the one reached,
// which "&Gravar" then writes; neither takes the other's values.
TEST_F(OrderChequesTest, ACheckLeftWhileAlteringKeepsItsOwnValues)
{
    auto f = open();
    f->IncluirClick();
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    ASSERT_EQ(f->list().recordCount(), 3);
    // CODIGO identifies a cheque throughout, since the test changes the document number and the
    // value.
    const auto row = [&](int r) { return f->list().fieldAt(r, "CODIGO").asInt(); };
    const int a = row(0);
    const int b = row(1);
    f->ui->DBGrid1->setCurrentIndex(f->ui->DBGrid1->model()->index(0, 0));
    f->AlterarClick();
    f->ui->RealEdit1->setMoney(Money(260));
    // Moving the selection is what stores 260 on the first cheque; no button is pressed between
    // the two.
    f->ui->DBGrid1->setCurrentIndex(f->ui->DBGrid1->model()->index(1, 0));
    EXPECT_EQ(f->ui->Edit7->text(), "101");  // the boxes show the cheque reached
    f->ui->Edit7->setText("901");
    f->ConfirmarClick();
    EXPECT_EQ(count("CHEQUES", "CODIGO = :c and DOCUMENTO = '100' and VALOR = 260", {{"c", a}}), 1);
    EXPECT_EQ(
        count("CHEQUES", "CODIGO = :c and DOCUMENTO = '901' and VALOR = 250 and DTVEN = '2027-01-01'", {{"c", b}}), 1);
    EXPECT_EQ(count("CHEQUES"), 3);
}

// Adds nothing to the fixture; it only gives the test below a suite name of its own.
class OrderChequesTwoSeats : public OrderChequesTest {};

// "&Alterar" on an order's cheque another seat changes meanwhile: "&Gravar"
// writes only the boxes changed here, over the cheque as read. Another
// seat's change to another column stays; one to the value changed here
// refuses the save, keeping that seat's value and the boxes as typed.
TEST_F(OrderChequesTwoSeats, AnAlterationKeepsWhatAnotherSeatChangedMeanwhile)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        bool refused;
        const char* stored;  // VALOR/EMITENTE of the cheque after "&Gravar"
    };
    const Case cases[] = {
        {"another column", "update CHEQUES set EMITENTE = 'OUTRO' where CODIGO = :c", false, "260/OUTRO"},
        {"the same column", "update CHEQUES set VALOR = 270 where CODIGO = :c", true, "270/ANA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the cheques saved by the previous case, so that each window starts with an order
        // that has none.
        exec("delete from CHEQUES");
        auto f = open();
        f->IncluirClick();
        prompts->expectConfirm(kConfirmaGerados, true);
        f->ConfirmarClick();
        f->ui->DBGrid1->setCurrentIndex(f->ui->DBGrid1->model()->index(0, 0));
        const int a = f->list().fieldAt(0, "CODIGO").asInt();
        f->AlterarClick();
        f->ui->RealEdit1->setMoney(Money(260));
        {
            // The second connection commits after this window has read the cheque and before it
            // saves, which is the overlap being tested.
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.elsewhere), {{"c", a}});
            seat.commit();
        }
        if (c.refused)
            prompts->expectError(kit::db::kRowChangedText);
        f->ConfirmarClick();
        // The cast drops the decimals so that value and issuer compare as one text, such as
        // 260/OUTRO. In the refused case 270/ANA shows that the 260 typed here was not written.
        EXPECT_EQ(scalar("select cast(VALOR as integer) || '/' || EMITENTE from CHEQUES where CODIGO = :c", {{"c", a}})
                      .toString(),
                  QString::fromLatin1(c.stored));
        // The save button stays on only after a refusal, because the alteration is then still
        // open.
        EXPECT_EQ(f->ui->Confirmar->isEnabled(), c.refused);
        if (c.refused) {
            EXPECT_EQ(f->ui->RealEdit1->money(), Money(260));
        }
    }
}

// A cheque typed by hand without its dates, or holding no date, is told
// before anything is written; the entry stays as typed for another "&Gravar".
TEST_F(OrderChequesTest, AChequeTypedWithoutItsDatesIsToldAndStaysAsTyped)
{
    auto f = open();
    // One window serves both passes. Both dates are filled and then one is emptied, so the message
    // can only come from the box named in the trace.
    for (kit::ui::DateEdit* emptied : {f->ui->MaskEdit1, f->ui->MaskEdit2}) {
        SCOPED_TRACE(emptied->objectName().toStdString());
        f->bt_incluiClick();
        f->ui->Edit7->setText("300");
        f->ui->RealEdit1->setMoney(Money(80));
        f->ui->MaskEdit1->setDate(QDate(2026, 12, 1));
        f->ui->MaskEdit2->setDate(QDate(2027, 1, 1));
        emptied->setText(QString());
        prompts->expectInformation("Data inválida!");
        f->ConfirmarClick();
        EXPECT_TRUE(f->ui->Confirmar->isEnabled());
        EXPECT_EQ(f->ui->Edit7->text(), "300");
        emptied->setDate(QDate(2027, 1, 1));
        // No question is queued here: a cheque typed by hand is saved without the confirmation
        // that generated ones ask for.
        f->ConfirmarClick();
        EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '300' and DATA is not null and DTVEN is not null"), 1);
        exec("delete from CHEQUES");
    }
}

// A list left empty shows no cheque that is gone: the boxes of one cheque as
// at opening; and with every cheque deleted and kept they may be generated
// again.
TEST_F(OrderChequesTest, AListLeftEmptyStartsTheBoxesAgainAndMayBeGeneratedAgain)
{
    auto f = open();
    f->IncluirClick();
    ASSERT_EQ(f->list().recordCount(), 3);
    // Makes sure the boxes did show a cheque, otherwise finding them empty after the cancel would
    // prove nothing.
    ASSERT_NE(f->ui->RealEdit1->money(), Money());
    prompts->expectConfirm("Cancelar a edição?", true);
    f->CancelarClick();
    ASSERT_EQ(f->list().recordCount(), 0);
    EXPECT_EQ(f->ui->RealEdit1->money(), Money());
    EXPECT_EQ(f->ui->Edit7->text(), "");
    EXPECT_EQ(f->ui->MaskEdit2->date(), QDate::currentDate());
    EXPECT_EQ(f->ui->Edit3->text(), "ANA");
    EXPECT_TRUE(f->ui->Incluir->isEnabled());

    // The cancel emptied the number box, so the first number is typed again before generating.
    f->ui->Edit7->setText("100");
    f->IncluirClick();
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    ASSERT_EQ(count("CHEQUES"), 3);
    // Once the order's cheques are saved they cannot be generated a second time; the button comes
    // back only when the list is empty again.
    EXPECT_FALSE(f->ui->Incluir->isEnabled());
    for (int i = 0; i < 3; ++i) {
        prompts->expectConfirm("Confirma a Exclusão?", true);
        f->ExcluirClick();
    }
    ASSERT_EQ(f->list().recordCount(), 0);
    EXPECT_EQ(f->ui->RealEdit1->money(), Money());
    EXPECT_EQ(f->ui->Edit7->text(), "");
    // Emptying the list is not the end of it: the deletions are confirmed through the same
    // question as generated cheques, and only after that is generating allowed again.
    prompts->expectConfirm(kConfirmaGerados, true);
    f->ConfirmarClick();
    EXPECT_EQ(count("CHEQUES"), 0);
    EXPECT_TRUE(f->ui->Incluir->isEnabled());
}

}  // namespace financetest
