/*
 * Takes the payment windows of sellers (TF_Pgvende) and architects (TF_Pgarqui) from the typed
 * boxes to the rows they write. A plain payment posts to CAIXA and LANDEB, lowers the account's
 * balance, adds a TIPO "0" row to COMISSOES or COMIARQ, marks the picked cheques and logs to
 * ARQLOG. An entry released by a master's password writes the commission row and the log but moves
 * no cash. The refusal and failure tests check that the tables stay as they were. Prompts and
 * modal forms are scripted before the click that opens them.
 */
#include "CommissionFixture.h"

#include "finance/FinanceForms.h"
#include "finance/cheques/ChequePicks.h"
#include "finance/commissions/payment/PayeePickers.h"
#include "finance/commissions/payment/U_Pgarqui.h"
#include "finance/commissions/payment/U_Pgvende.h"
#include "finance/commissions/statements/Pickers.h"
#include "finance/ledger/Posting.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Keys.h"
#include "registers/pattern/SearchDialog.h"
#include "sales/discount/ReleasePassword.h"
#include "shell/FormRegistry.h"
#include "ui_U_Pgarqui.h"
#include "ui_U_Pgvende.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace financetest {

using namespace finance::commissions;

// The template helpers accept either payment form, because both give their boxes the same names
// and offer a payment() object. Renaming a box in one form breaks the helpers for that form.
class CommissionPaymentTest : public CommissionTest {
protected:
    int cheque(int codigo, const char* doc, double valor, const char* emitente = "ANA")
    {
        // BX and DESTINO are left out, so the cheque starts unused; a payment that takes it fills
        // both.
        insert("CHEQUES", {{"CODIGO", codigo},
                           {"EMITENTE", emitente},
                           {"DOCUMENTO", doc},
                           {"DTVEN", QDate(2026, 12, 20)},
                           {"VALOR", valor}});
        return codigo;
    }
    // The boxes of a payment as a user fills them.
    template <class F>
    void fill(F& f, const char* payee, const char* valor, const char* conta = "CX", const char* plcon = "5010")
    {
        // Setting the text does not look the payee up. payeeLeft() stands for the user leaving the
        // box, and that step puts the name in Label9.
        f.ui->Edit3->setText(payee);
        f.payment().payeeLeft();
        if (*conta)
            f.payment().chooseAccount(conta);
        // An empty conta or plcon skips its choice, which lets a test leave that field unfilled or
        // keep what was chosen earlier.
        if (*plcon)
            f.payment().chooseExpense(plcon);
        f.ui->MaskEdit1->setDate(QDate(2026, 12, 15));
        f.ui->RealEdit1->setText(valor);
        f.ui->Edit2->setText("123");
        f.ui->Edit1->setText("PGTO NOVEMBRO");
    }
    template <class F>
    void release(F& f, const char* password)
    {
        // The tick by itself grants nothing: it opens the password panel, and passwordLeft() then
        // judges what was typed.
        f.ui->CheckBox1->click();
        // isHidden() is asked because the form itself may not be shown, and isVisible() would then
        // be false for the panel as well. A failed ASSERT here leaves this helper, not the calling
        // test.
        ASSERT_FALSE(f.ui->Panel11->isHidden());
        f.ui->Edit9->setText(password);
        f.payment().passwordLeft();
    }
};

TEST_F(CommissionPaymentTest, EveryFormOfTheMenuOpensByItsName)
{
    // The names have to be registered before shell::openForm() can find them.
    finance::registerCommissionForms();
    const QStringList names = {"TF_Pgvende", "TF_Pgarqui", "TF_DistRtc", "TF_Concomi", "TF_Corcomi"};
    testsupport::ScriptedModalsGuard forms;
    for (const QString& name : names) {
        ASSERT_TRUE(shell::isFormRegistered(name)) << name.toStdString();
        forms->expect(name, QDialog::Rejected);
        shell::openForm(name);
    }
    // The whole list is compared, so a form that did not open, or opened out of turn, fails the
    // test.
    EXPECT_EQ(forms->opened(), names);
}

// The seller and architect pickers of the payments and the statements offer
// "&Pesquisa", which lists the name typed in the box.
TEST_F(CommissionPaymentTest, ThePickersSearchTheTypedNameWithTheirButton)
{
    // JOANA and CLAUDIA sit beside the fixture's JOAO and CLARA, so "joana" and "clau" must each
    // narrow the list to one name. They are typed in lower case while the names are stored in
    // capitals.
    insert("FUNCIONARIOS", {{"CODIGO", 7}, {"NOME", "JOANA"}, {"SETOR", "1"}, {"DTADM", QDate(2020, 1, 2)}});
    insert("ARQUITETO", {{"CODIGO", 9}, {"DESCRICAO", "CLAUDIA"}});
    struct Case {
        registers::SearchSpec spec;
        const char* typed;
        int listed;
    };
    const Case cases[] = {{finance::commissions::pesqfun1(), "joana", 1},
                          {finance::commissions::pesqarqui(), "clau", 1},
                          {finance::commissions::statements::pesqvenSearch(QStringLiteral("1")), "joana", 1},
                          {finance::commissions::statements::pesqarqui1Search(), "clau", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec.formName.toStdString());
        registers::SearchDialog d(c.spec, ctx);
        auto* button = d.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("&Pesquisa"));
        auto* box = d.findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        {
            // With the box's signals blocked, setting the text cannot start a search by itself, so
            // the count below can come only from the button.
            const QSignalBlocker untyped(box);
            box->setText(QString::fromLatin1(c.typed));
        }
        button->click();
        EXPECT_EQ(d.list().recordCount(), c.listed);
    }
}

TEST_F(CommissionPaymentTest, ASellerIsPaidFromAnAccountWithReceivedCheques)
{
    const int c1 = cheque(1, "000111", 100);
    cheque(2, "000222", 30);
    TF_Pgvende f(nullptr, ctx);
    // An untouched form keeps the pay button and the credit box asleep; filling the boxes wakes
    // the button.
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->CheckBox2->isEnabled());
    fill(f, "5", "150,00");
    EXPECT_EQ(f.ui->Label9->text(), "JOAO");
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->CheckBox3->click();
    ASSERT_EQ(f.Qy_Cheques().recordCount(), 2);
    ASSERT_TRUE(f.Qy_Cheques().locate("CODIGO", c1));
    // Calls the grid's double-click handler directly; it marks the cheque under the cursor, hence
    // the locate() before it.
    f.EvDBGrid3D2DblClick();
    EXPECT_EQ(f.ui->RealEdit4->money(), Money(100));
    // The difference is the amount less the marked cheques: 150 - 100 = 50.
    EXPECT_EQ(f.ui->RealEdit5->money(), Money(50));
    EXPECT_EQ(count("CHEQUES", "BX is not null"), 0);  // picks are the window's

    f.ui->BitBtn1->click();
    // The cash entry carries the full 150, not the 50 left after the cheque.
    EXPECT_EQ(count("CAIXA",
                    "DEBIT = 150 and HIST = 'PAGAMENTO DO VENDEDOR  JOAO' and HIST1 = 'PGTO NOVEMBRO' and "
                    "PLCON = '5010' and NUMD = '123' and CONTA = 'CX' and TITUL = 'LOJA' and "
                    "DTLAN = '2026-12-15'"),
              1);
    EXPECT_EQ(count("LANDEB",
                    "DEBIT = 150 and HIST = 'PAGAMENTO DO VENDEDOR  JOAO' and N_CHEQUE = '123' and "
                    "CODFOR = 0 and PLCON = '5010'"),
              1);
    // A payment is kept in the same table as earned commissions. TIPO "0" and the null C_VENDA and
    // HIST_PGTO set it apart from a row earned on an order.
    EXPECT_EQ(count("COMISSOES",
                    "TIPO = '0' and CODVEN = '5' and VENDEDOR = 'JOAO' and NOMCLI = 'PGTO NOVEMBRO' and "
                    "COMISSAO_ARQ = 150 and VALOR_PGTO = 150 and DATA = '2026-12-15' and "
                    "DATA_PGTO = '2026-12-15' and C_VENDA is null and HIST_PGTO is null"),
              1);
    // The account has no balance before its first movement, so a payment of 150 brings it to -150.
    EXPECT_EQ(Money::fromVariant(saldo()), Money(-150));
    // Marking is written with the payment: the picked cheque gets BX "1" and the payee's code and
    // name, while cheque 2, listed but not picked, stays free.
    EXPECT_EQ(col("CHEQUES", "BX", c1).toString(), "1");
    EXPECT_EQ(col("CHEQUES", "DESTINO", c1).toString(), "COM. DE:  5-JOAO");
    EXPECT_TRUE(col("CHEQUES", "BX", 2).isNull());
    const QString log = scalar("select TEXTO from ARQLOG").toString();
    EXPECT_TRUE(log.contains("-FINANCEIRO - PAGAMENTO DE COMISSOES"));
    EXPECT_TRUE(
        log.contains(" - PAGAMENTO DE COMISSOES - DATA = 15/12/2026 - NOME = 5-JOAO - DOCUMENTO = 123 - "
                     "CONTA CORRENTE = CX - CAIXA - PLANO CONTAS = 5010 - HISTORICO = PGTO NOVEMBRO - "
                     "VALOR R$ 150,00."))
        << log.toStdString();
    // The form is cleared for the next payment, which needs the expense again.
    EXPECT_TRUE(f.ui->Edit3->text().isEmpty());
    EXPECT_TRUE(f.ui->Label9->text().isEmpty());
    EXPECT_EQ(f.ui->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_TRUE(f.picks().isEmpty());
}

// Enter from "Diferença:" passes "&Limpar", so a second Enter cannot clear the
// marked cheques.
TEST_F(CommissionPaymentTest, EnterFromTheDifferencePassesLimpar)
{
    const int c1 = cheque(1, "000111", 100);
    TF_Pgvende f(nullptr, ctx);
    // Keyboard focus moves only in a shown, active window, so this test cannot work on a hidden
    // form as the others do.
    uitest::showActive(&f);
    fill(f, "5", "150,00");
    f.ui->CheckBox3->click();
    ASSERT_TRUE(f.Qy_Cheques().locate("CODIGO", c1));
    f.EvDBGrid3D2DblClick();
    ASSERT_EQ(f.ui->RealEdit4->money(), Money(100));
    f.ui->RealEdit5->setFocus(Qt::OtherFocusReason);
    uitest::pressEnter(f.ui->RealEdit5);
    EXPECT_NE(f.focusWidget(), f.ui->BitBtn6);
    // The marked sum is still 100, which shows that passing the button did not press it either.
    EXPECT_EQ(f.ui->RealEdit4->money(), Money(100));
}

TEST_F(CommissionPaymentTest, AnArchitectsPaymentNamesHimInTheSecondHistory)
{
    // A second architect makes the count of 2 in the picker prove that it opens with the full
    // list.
    insert("ARQUITETO", {{"CODIGO", 9}, {"DESCRICAO", "BETO"}});
    TF_Pgarqui f(nullptr, ctx);
    testsupport::ScriptedModalsGuard forms;
    // The script is queued first and runs while the picker is open: typing "cla" leaves the cursor
    // on CLARA, and accepting hands her code 8 to the form.
    forms->expect("TF_Pesqarqui", [](QDialog& d) {
        auto& pick = static_cast<registers::SearchDialog&>(d);
        EXPECT_EQ(pick.list().recordCount(), 2);
        pick.searchBox()->setText("cla");
        d.accept();
    });
    f.ui->SpeedButton1->click();
    EXPECT_EQ(f.ui->Edit3->text(), "8");
    EXPECT_EQ(f.ui->Label9->text(), "CLARA");
    fill(f, "8", "150,00");
    f.ui->BitBtn1->click();
    // The two histories trade places here: a seller's payment puts the fixed text in HIST and the
    // typed text in HIST1, an architect's does the reverse.
    EXPECT_EQ(count("CAIXA", "DEBIT = 150 and HIST = 'PGTO NOVEMBRO' and HIST1 = 'PGTO DO ARQUITETO CLARA'"), 1);
    EXPECT_EQ(count("LANDEB", "HIST1 = 'PGTO DO ARQUITETO CLARA' and N_CHEQUE = '123'"), 1);
    EXPECT_EQ(count("COMIARQ",
                    "TIPO = '0' and CODVEN = '8' and VENDEDOR = 'CLARA' and COMISSAO_ARQ = 150 and "
                    "VALOR_PGTO = 150 and NOMCLI = 'PGTO NOVEMBRO'"),
              1);
    // An architect's payment belongs in COMIARQ alone; a row here would charge it to the seller
    // who has the same code.
    EXPECT_EQ(count("COMISSOES"), 0);
    EXPECT_TRUE(scalar("select TEXTO from ARQLOG")
                    .toString()
                    .contains(" - PAGAMENTO DE ARQUITETO - DATA = 15/12/2026 - ARQUITETO = 8-CLARA - "));
}

TEST_F(CommissionPaymentTest, UnknownPayeesAndMissingFieldsWriteNothing)
{
    {
        TF_Pgvende f(nullptr, ctx);
        // Sector "6" is no seller; the architect form has no such code.
        f.ui->Label9->setText("ANTES");
        // Code 6 exists in FUNCIONARIOS, so the refusal comes from the sector and not from a
        // missing row. The label set beforehand shows that a failed lookup leaves the old name
        // standing.
        f.ui->Edit3->setText("6");
        prompts->expectInformation(kVendedorNaoLocalizado);
        f.payment().payeeLeft();
        EXPECT_EQ(f.ui->Label9->text(), "ANTES");
    }
    {
        TF_Pgarqui f(nullptr, ctx);
        f.ui->Edit3->setText("9");
        prompts->expectInformation(kVendedorNaoLocalizado);
        f.payment().payeeLeft();
    }
    struct Case {
        const char* what;
        const char* valor;
        const char* conta;
        const char* plcon;
        bool blankDate;
    };
    for (const Case& c : {Case{"zero", "0,00", "CX", "5010", false}, Case{"no account", "10,00", "", "5010", false},
                          Case{"no expense", "10,00", "CX", "", false}, Case{"no date", "10,00", "CX", "5010", true}}) {
        TF_Pgvende f(nullptr, ctx);
        fill(f, "5", c.valor, c.conta, c.plcon);
        // The button is woken by force so that the click reaches the form's own check of the
        // fields, even where a missing field would keep it asleep.
        f.ui->BitBtn1->setEnabled(true);
        if (c.blankDate)
            f.ui->MaskEdit1->setText("");
        prompts->expectInformation(kCamposObrigatorios);
        f.ui->BitBtn1->click();
        EXPECT_EQ(f.ui->Edit3->text(), "5") << c.what;  // the form keeps what was typed
    }
    // A code typed over the last payee's name, or none at all, pays nobody.
    for (const char* code : {"6", ""}) {
        TF_Pgvende f(nullptr, ctx);
        fill(f, "5", "10,00");
        // payeeLeft() is not called after this change, so Label9 still names JOAO. The payment has
        // to look the code up again and not rely on the label.
        f.ui->Edit3->setText(code);
        prompts->expectInformation(kVendedorNaoLocalizado);
        f.ui->BitBtn1->click();
    }
    // Counts cannot be negative, so a sum of 0 means that each of the four tables is empty.
    EXPECT_EQ(count("CAIXA") + count("LANDEB") + count("COMISSOES") + count("ARQLOG"), 0);
    EXPECT_TRUE(saldo().isNull());
}

TEST_F(CommissionPaymentTest, ANegativePaymentIsMoneyHandedBack)
{
    TF_Pgvende f(nullptr, ctx);
    // The sign is kept throughout: a debit of -10 raises the balance by 10. This differs from an
    // amount of 0, which is refused.
    fill(f, "5", "-10,00");
    f.ui->BitBtn1->click();
    EXPECT_EQ(count("CAIXA", "DEBIT = -10"), 1);
    EXPECT_EQ(count("LANDEB", "DEBIT = -10"), 1);
    EXPECT_EQ(Money::fromVariant(saldo()), Money(10));
    // The payee's balance (earned less paid) rises as well.
    EXPECT_EQ(count("COMISSOES", "TIPO = '0' and COMISSAO_ARQ = -10"), 1);
}

TEST_F(CommissionPaymentTest, WithoutAnOpenCashDayNothingIsPaid)
{
    controle1On({44});
    TF_Pgvende f(nullptr, ctx);
    fill(f, "5", "150,00");
    // The form opens and fills as usual; the missing cash day is reported only when the payment is
    // confirmed.
    prompts->expectInformation(finance::ledger::kNoOpenCashDay);
    f.ui->BitBtn1->click();
    EXPECT_EQ(count("CAIXA") + count("COMISSOES"), 0);
}

TEST_F(CommissionPaymentTest, AFailureAtTheBalanceLeavesNothing)
{
    const int c1 = cheque(1, "000111", 100);
    exec("create exception E_SALDO 'saldo travado'");
    // From here on, an update of CONTAS fails inside the server. The balance is part of the
    // payment, so the other writes must be undone with it, whatever their order.
    exec("create trigger T_SALDO for CONTAS before update as begin exception E_SALDO; end");
    TF_Pgvende f(nullptr, ctx);
    fill(f, "5", "150,00");
    f.ui->CheckBox3->click();
    ASSERT_TRUE(f.Qy_Cheques().locate("CODIGO", c1));
    f.EvDBGrid3D2DblClick();
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    f.ui->BitBtn1->click();
    EXPECT_EQ(count("CAIXA") + count("LANDEB") + count("COMISSOES") + count("ARQLOG"), 0);
    EXPECT_TRUE(col("CHEQUES", "BX", c1).isNull());
    // The form is not cleared after a failure, so the user can try again without retyping.
    EXPECT_EQ(f.ui->Edit3->text(), "5");
}

TEST_F(CommissionPaymentTest, ExtraCaixaIsReleasedByAMastersPasswordOnly)
{
    struct Case {
        const char* password;
        bool ticked;
    };
    // An unknown password gets a message, a clerk's gets a question that is answered No, and a
    // master's ticks the box. Each is tried on both forms, six runs in all.
    for (const Case& c : {Case{"ninguem", false}, Case{"caixa", false}, Case{"chefe", true}}) {
        for (bool architect : {false, true}) {
            // Owns the form beyond the branch that builds it; without this the three widget
            // pointers below would dangle by the time they are checked.
            std::unique_ptr<QDialog> form;
            QCheckBox* extra = nullptr;
            QCheckBox* credit = nullptr;
            QComboBox* conta = nullptr;
            // A generic lambda, because each form is passed as its own type. The prompt is queued
            // before release(), which is where the password is judged.
            auto run = [&](auto& f) {
                extra = f.ui->CheckBox1;
                credit = f.ui->CheckBox2;
                conta = f.ui->DBLookupComboBox1;
                if (QLatin1String(c.password) == QLatin1String("ninguem"))
                    prompts->expectInformation(sales::kUsuarioNaoLocalizadoSenha);
                else if (!c.ticked)
                    prompts->expectConfirm(kUsuarioNaoAutorizado, false);
                release(f, c.password);
                EXPECT_TRUE(f.ui->Panel11->isHidden());
                EXPECT_TRUE(f.ui->Edit9->text().isEmpty());
            };
            if (architect) {
                auto f = std::make_unique<TF_Pgarqui>(nullptr, ctx);
                run(*f);
                form = std::move(f);
            } else {
                auto f = std::make_unique<TF_Pgvende>(nullptr, ctx);
                run(*f);
                form = std::move(f);
            }
            EXPECT_EQ(extra->isChecked(), c.ticked) << c.password;
            EXPECT_EQ(credit->isEnabled(), c.ticked) << c.password;
            // An entry outside the cash box needs no account, so the account list sleeps while the
            // box is ticked and the credit box wakes in its place.
            EXPECT_EQ(conta->isEnabled(), !c.ticked) << c.password;
            if (c.ticked) {
                // Unticking goes back to payments from an account.
                extra->click();
                EXPECT_TRUE(conta->isEnabled());
                EXPECT_FALSE(extra->isChecked());
            }
        }
    }
}

TEST_F(CommissionPaymentTest, ExtraCaixaCreditsAndDebitsMoveNoMoney)
{
    TF_Pgvende f(nullptr, ctx);
    // The account is chosen before the release, which disables the list. The choice is kept, and
    // the audit text below still names CX.
    f.payment().chooseAccount("CX");
    release(f, "chefe");
    ASSERT_TRUE(f.ui->CheckBox1->isChecked());
    fill(f, "5", "0,00", "", "5010");
    prompts->expectInformation(kCamposObrigatorios);  // no entry of 0 or less
    f.ui->BitBtn1->click();
    f.ui->RealEdit1->setText("80,00");
    f.ui->CheckBox2->click();  // the credit box asks the password again
    // passwordLeft() serves both boxes: the first password released the entry, this one turns it
    // from a debit into a credit.
    f.ui->Edit9->setText("chefe");
    f.payment().passwordLeft();
    ASSERT_TRUE(f.ui->CheckBox2->isChecked());
    f.ui->BitBtn1->click();
    // TIPO "1" marks the credit; the debit further down is stored with TIPO "0", like a payment.
    EXPECT_EQ(count("COMISSOES", "TIPO = '1' and COMISSAO_ARQ = 80 and VALOR_PGTO = 80 and CODVEN = '5'"), 1);
    EXPECT_EQ(count("CAIXA") + count("LANDEB"), 0);
    EXPECT_TRUE(saldo().isNull());
    const QString log = scalar("select TEXTO from ARQLOG").toString();
    EXPECT_TRUE(log.contains("-FINANCEIRO - LANÇAMENTO DE COMISSÕES EXTRA CAIXA - (CREDITO)"));
    EXPECT_TRUE(
        log.contains(" - LANÇAMENTO À CREDITO DE COMISSÕES EXTRA CAIXA - DATA = 15/12/2026 - NOME = 5-JOAO "
                     "- DOCUMENTO = 123 - CONTA CORRENTE = CX - CAIXA - "))
        << log.toStdString();
    // Back to payments: both boxes unticked, the seller's credit box asleep.
    EXPECT_FALSE(f.ui->CheckBox1->isChecked());
    EXPECT_FALSE(f.ui->CheckBox2->isChecked());
    EXPECT_FALSE(f.ui->CheckBox2->isEnabled());
    EXPECT_TRUE(f.ui->DBLookupComboBox1->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());

    // An architect's debit without money: TIPO "0", its own audit lines.
    TF_Pgarqui a(nullptr, ctx);
    // No account is chosen on this form at all, and the debit is still accepted.
    release(a, "chefe");
    fill(a, "8", "40,00", "", "5010");
    a.ui->BitBtn1->click();
    EXPECT_EQ(count("COMIARQ", "TIPO = '0' and COMISSAO_ARQ = 40"), 1);
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_TRUE(a.ui->BitBtn1->isEnabled());  // the architect form keeps it awake
    EXPECT_TRUE(scalar("select TEXTO from ARQLOG")
                    .toString()
                    .contains(" - LANÇAMENTO À DEBITO DE RT EXTRA CAIXA - DATA = 15/12/2026 - ARQUITETO = 8-CLARA"));
}

// The cheques marked pay part of "Valor:", never more: cheques of 3.000,00
// with 100,00 typed, or a negative amount (money handed back) with a cheque
// marked, pay nobody and leave the cheques in hand. The values are those the
// payment reads under the cheques' locks, not those the list showed.
TEST_F(CommissionPaymentTest, ChequesWorthMoreThanTheAmountPayNobody)
{
    const int big = cheque(1, "000111", 3000);
    const int small = cheque(2, "000222", 50);
    struct Case {
        int cheque;
        const char* amount;
        bool raisedMeanwhile;
    };
    // The first two cases fail on the values as listed: 3000 is more than 100, and 50 is more than
    // -10. In the third, 50 fits within 100 when it is marked, but the cheque is worth 500 by the
    // time of the click.
    for (const Case& c : {Case{big, "100,00", false}, Case{small, "-10,00", false}, Case{small, "100,00", true}}) {
        SCOPED_TRACE(c.amount);
        // Puts the small cheque back to 50 at the start of each round, so a raise made in one
        // round cannot leak into another.
        exec("update CHEQUES set VALOR = 50 where CODIGO = :c", {{"c", small}});
        TF_Pgvende f(nullptr, ctx);
        fill(f, "5", c.amount);
        f.ui->CheckBox3->click();
        ASSERT_TRUE(f.Qy_Cheques().locate("CODIGO", c.cheque));
        f.EvDBGrid3D2DblClick();
        if (c.raisedMeanwhile)  // another seat corrects the cheque's value
            exec("update CHEQUES set VALOR = 500 where CODIGO = :c", {{"c", small}});
        prompts->expectInformation(finance::cheques::kChequesMaiorQuePagamento);
        f.ui->BitBtn1->click();
        EXPECT_EQ(count("CAIXA") + count("LANDEB") + count("COMISSOES"), 0);
        // A refused payment must not leave a cheque half used: neither the mark nor the
        // destination may be written.
        EXPECT_EQ(count("CHEQUES", "BX is not null or DESTINO is not null"), 0);
        EXPECT_TRUE(saldo().isNull());
    }
}

TEST_F(CommissionPaymentTest, AChequeUsedMeanwhileRefusesTheWholePayment)
{
    const int c1 = cheque(1, "000111", 100);
    // Picks live in each window until its payment, so both windows can mark the same cheque
    // without either noticing.
    TF_Pgvende a(nullptr, ctx), b(nullptr, ctx);
    for (TF_Pgvende* f : {&a, &b}) {
        fill(*f, "5", "100,00");
        f->ui->CheckBox3->click();
        ASSERT_TRUE(f->Qy_Cheques().locate("CODIGO", c1));
        f->EvDBGrid3D2DblClick();
    }
    a.ui->BitBtn1->click();
    // The first payment has used the cheque, so the second is refused as a whole and is not paid
    // without it.
    prompts->expectInformation("Cheque nº 000111 já foi utilizado em outro lançamento.");
    b.ui->BitBtn1->click();
    // The single rows are those of window a; b has added nothing.
    EXPECT_EQ(count("CAIXA"), 1);
    EXPECT_EQ(count("COMISSOES"), 1);
    // Unticking the box drops this window's picks.
    b.ui->CheckBox3->click();
    EXPECT_TRUE(b.picks().isEmpty());
    EXPECT_EQ(b.ui->RealEdit4->money(), Money());
}

}  // namespace financetest
