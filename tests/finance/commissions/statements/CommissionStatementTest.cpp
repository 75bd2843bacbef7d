/*
 * Checks the account statements of sellers and architects and the list of RT balances to pay,
 * first as data from buildStatement() and rtPayable(), then as the text printed by the forms. Most
 * tests share one set of rows written by account(), whose dates fall before, in and after February
 * 2024. A switch in PARAM decides whether a row counts by its order date or by its release date,
 * which moves amounts between the opening balance, the period and the sums still to come. Modal
 * dialogs are scripted before the call that opens them, and the preview's document is read inside
 * that script.
 */
#include "../../FinanceFixture.h"

#include "finance/commissions/statements/CommissionStatement.h"
#include "finance/commissions/statements/StatementLayouts.h"
#include "finance/commissions/statements/U_Relexarque.h"
#include "finance/commissions/statements/U_Relextraven.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "registers/pattern/SearchDialog.h"
#include "ui_U_Relexarque.h"
#include "ui_U_Relextraven.h"

namespace financetest {

using namespace finance::commissions::statements;

class CommissionStatementTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // Seller and architect share the code 5, so the same account rows serve either payee,
        // according to the table they are put in.
        insert("FUNCIONARIOS", {{"CODIGO", 5}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "CARLOS"}, {"SETOR", "1"}});
        insert("ARQUITETO", {{"CODIGO", 5},
                             {"DESCRICAO", "CLARA"},
                             {"CPF", "111.444.777-35"},
                             {"EMAIL", "clara@ex.com"},
                             {"BANCO", "ITAU"},
                             {"AGENCIA", "0001"},
                             {"CONTA", "12345-6"}});
        insert("MOVIMENTO", {{"CODIGO", 100}, {"TIPO", "2"}, {"IND_COMARQ", 5}});
        ctx.db = &db();
        // The RT list test puts a row for USUARIO 7, the number in this code, in X_MOVITEMP to see
        // that printing leaves it there.
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.companyName = QStringLiteral("MARMORARIA PEDRA BELA");
        ctx.libera = QString(200, u'S');
    }
    // One row of the payee's account.
    void row(const char* table, const char* codven, const QVariant& tipo, double amount, const QDate& data,
             const QDate& pgto, const char* hist, const QDate& venc = {}, const QVariant& pedido = {},
             const char* vendedor = "CLARA")
    {
        // The key rises across both tables and is never reset within a test, so CODIGO cannot
        // repeat.
        insert(table, {{"CODIGO", ++key_},
                       {"CODVEN", codven},
                       {"VENDEDOR", vendedor},
                       {"TIPO", tipo},
                       {"COMISSAO_ARQ", amount},
                       {"DATA", data},
                       {"DATA_PGTO", pgto.isValid() ? QVariant(pgto) : QVariant(QMetaType(QMetaType::QDate))},
                       {"HIST_PGTO", hist},
                       {"DATA_VENCIMENTO", venc.isValid() ? QVariant(venc) : QVariant(QMetaType(QMetaType::QDate))},
                       {"C_VENDA", pedido},
                       {"NOMCLI", "ANA"}});
    }
    // Earned before and in the period, released in, after or not at all; a
    // payment before and in it; a credit of empty kind.
    void account(const char* table)
    {
        // The period used with these rows is 01/02 to 29/02/2024. Kind "2" is earned, "0" is a
        // payment, and HIST_PGTO "1" goes with a release date. This 100 was earned in January but
        // released in February, so it is in the opening balance by order date and among the lines
        // by release date.
        row(table, "5", "2", 100, {2024, 1, 10}, {2024, 2, 10}, "1", {2024, 2, 10}, 100);
        row(table, "5", "2", 50, {2024, 2, 5}, {}, "0", {2024, 3, 15}, 100);
        row(table, "5", "0", 30, {2024, 2, 20}, {2024, 2, 20}, "");
        row(table, "5", "", 10, {2024, 2, 12}, {2024, 2, 12}, "");
        row(table, "5", "2", 40, {2024, 2, 8}, {2024, 3, 5}, "1", {2024, 3, 5}, 100);
        // Three decimals on purpose: they show which statement rounds its opening balance and
        // which keeps the exact value.
        row(table, "5", "0", 20.005, {2024, 1, 5}, {2024, 1, 5}, "");
        // A row of value zero tells the payees apart: the seller's statement lists it, the
        // architect's does not.
        row(table, "5", "2", 0, {2024, 2, 6}, {2024, 2, 6}, "1", {2024, 2, 6}, 100);
        row(table, "6", "2", 999, {2024, 2, 6}, {2024, 2, 6}, "1");  // another payee
    }
    Statement statement(Payee p, const char* switchValue)
    {
        // Both columns get the same value, so the helper works for either payee. The switch is
        // written before the transaction that reads it is opened.
        exec("update PARAM set CM_VENDEDOR = :s, CM_ARQUITETO = :s", {{"s", switchValue}});
        kit::db::Transaction tr(db());
        return buildStatement(tr, p, "5", QDate(2024, 2, 1), QDate(2024, 2, 29));
    }
    registers::Context ctx;
    int key_ = 0;
};

TEST_F(CommissionStatementTest, TheStatementPerSwitchAndPayee)
{
    account("COMISSOES");
    account("COMIARQ");
    struct Case {
        Payee payee;
        const char* sw;
        qint64 opening, available, awaiting, released, total;  // in ten-thousandths
        int lines, awaitingLines;
    };
    const Case cases[] = {
        // By order date: the earned row before the period counts, released or not.
        {Payee::Seller, "0", 799950, 1499950, 0, 0, 1499950, 5, 0},
        {Payee::Architect, "0", 800000, 1500000, 0, 0, 1500000, 4, 0},  // rounded; the 0 row left out
        // By release date: only what was released counts; the rest comes after.
        {Payee::Seller, "1", -200050, 599950, 500000, 400000, 1499950, 4, 1},
        {Payee::Architect, "1", -200100, 599900, 500000, 400000, 1499900, 3, 1},
    };
    for (const Case& c : cases) {
        const Statement st = statement(c.payee, c.sw);
        SCOPED_TRACE(std::string(c.payee == Payee::Seller ? "seller " : "architect ") + c.sw);
        EXPECT_EQ(st.byRelease, QString(c.sw) == "1");
        EXPECT_EQ(st.opening, Money::fromRaw(c.opening));
        EXPECT_EQ(st.lines.size(), c.lines);
        EXPECT_EQ(st.available, Money::fromRaw(c.available));
        EXPECT_EQ(st.awaitingSum, Money::fromRaw(c.awaiting));
        EXPECT_EQ(st.awaiting.size(), c.awaitingLines);
        EXPECT_EQ(st.releasedSum, Money::fromRaw(c.released));
        EXPECT_EQ(st.total(), Money::fromRaw(c.total));
        // Only the payment inside the period counts as debit; the 20,005 of January is already in
        // the opening balance.
        EXPECT_EQ(st.debitTotal, Money(30));
        // Lines by date, each with its running balance; the empty kind a credit.
        for (int i = 1; i < st.lines.size(); ++i)
            EXPECT_LE(st.lines[i - 1].date, st.lines[i].date);
        EXPECT_EQ(st.lines.last().balance, st.available);
        // The payment of 20/02 has the latest date in the period under either switch, so it closes
        // the lines.
        EXPECT_TRUE(st.lines.last().debit);
    }
}

TEST_F(CommissionStatementTest, APayeeWithoutRowsPrintsZeroBalances)
{
    const Statement st = statement(Payee::Seller, "1");
    EXPECT_TRUE(st.lines.isEmpty());
    EXPECT_EQ(st.total(), Money());
    // The layout is built straight from the statement, without a form. The headings of the
    // balances and of the future entries are still printed on the single page when there are no
    // rows.
    TF_Relextraven1 layout(st, {.companyName = "MARMORARIA PEDRA BELA", .payee = {.name = "CARLOS"}});
    const auto doc = layout.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto& page = doc.pages[0];
    EXPECT_NE(page.findText("Vendedor:  CARLOS"), nullptr);
    EXPECT_NE(page.findText(QString::fromUtf8("Saldo Disponível")), nullptr);
    EXPECT_NE(page.findText(QString::fromUtf8("Lançamentos Futuros, Não Liberados")), nullptr);
    EXPECT_EQ(page.itemsNamed("QRLabelSaldoTotal")[0]->text, "0,00");
    EXPECT_EQ(page.itemsNamed("QRLabelTotDebito")[0]->text, QString::fromUtf8("Tot. Débito: 0,00"));
}

TEST_F(CommissionStatementTest, TheSellerFormLooksUpThePayeeAndPrintsOnce)
{
    account("COMISSOES");
    exec("update PARAM set CM_VENDEDOR = '1'");
    TF_Relextraven f(nullptr, ctx);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_EQ(f.ui->MaskEdit2->date(), QDate::currentDate());
    f.ui->Edit1->setText("9");
    // No seller has code 9, so leaving the field informs the user and printing stays off.
    // Edit1Exit() is called directly in place of a real change of focus.
    prompts->expectInformation(finance::commissions::statements::kVendedorNaoLocalizado);
    f.Edit1Exit();
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());

    testsupport::ScriptedModalsGuard forms;
    // The search dialog runs inside SpeedButton1Click(), so its script is set first. Accepting it
    // takes the only seller listed, which fills the name and enables printing.
    forms->expect("TF_Pesqven", [](QDialog& d) {
        auto& s = static_cast<registers::SearchDialog&>(d);
        EXPECT_EQ(s.list().recordCount(), 1);
        d.accept();
    });
    f.SpeedButton1Click();
    EXPECT_EQ(f.ui->Label4->text(), "CARLOS");
    ASSERT_TRUE(f.ui->BitBtn1->isEnabled());

    f.ui->MaskEdit1->setDate(QDate(2024, 2, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 2, 29));
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_EQ(doc.title, "Extrato de Vendedor");
        const auto& page = doc.pages[0];
        EXPECT_NE(
            page.findText(QString::fromUtf8("Extrato de Movimento do Período de:  01/02/2024    Até   29/02/2024")),
            nullptr);
        EXPECT_EQ(page.itemsNamed("QRLabelSaldoAnterior")[0]->text, "-20,01");  // 20,005 shown at two places
        EXPECT_NE(page.findText(QString::fromUtf8("Lançamentos Futuros, Vinculados ao Recebimento")), nullptr);
        // The exact total is 149,995, that is -20,005 + 80 + 50 + 40, and two places show it as
        // 150,00.
        EXPECT_EQ(page.itemsNamed("QRLabelSaldoTotal")[0]->text, "150,00");
        d.accept();
    });
    f.BitBtn1Click();
    // Printing uses the lookup up: the payee has to be found again before another print.
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
}

TEST_F(CommissionStatementTest, TheArchitectStatementShowsBankAndIndexUnlessAsked)
{
    account("COMIARQ");
    TF_Relexarque f(nullptr, ctx);
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate::currentDate().addDays(-7));
    f.ui->Edit1->setText("5");
    f.Edit1Exit();
    ASSERT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->MaskEdit1->setDate(QDate(2024, 2, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 2, 29));
    // The memo cuts its text at 150 characters even when the text is set by code, as the 200
    // letters show.
    f.ui->Memo1->setPlainText(QString(200, u'X'));
    EXPECT_EQ(f.ui->Memo1->toPlainText().size(), 150);
    f.ui->Memo1->setPlainText("PAGAMENTO TODA SEXTA");
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
        EXPECT_NE(page.findText("Arquiteto:  CLARA"), nullptr);
        EXPECT_NE(page.findText("Banco: ITAU"), nullptr);
        EXPECT_NE(page.findText("E-Mail: clara@ex.com"), nullptr);
        // This is the opening balance by order date: 100 - 20,005 = 79,995, rounded to 80,00.
        EXPECT_EQ(page.itemsNamed("QRLabelSaldoAnterior")[0]->text, "80,00");
        EXPECT_FALSE(page.itemsNamed("QRDBText4").isEmpty());  // the order's "%"
        // The percentage comes from IND_COMARQ of order 100, to which the earned rows point
        // through C_VENDA.
        EXPECT_NE(page.findText("5,00"), nullptr);
        EXPECT_NE(page.findText("Saldo Disponivel"), nullptr);
        EXPECT_EQ(page.itemsNamed("QRMemo1")[0]->text, "PAGAMENTO TODA SEXTA");
        d.accept();
    });
    f.BitBtn1Click();

    // The first print switched the button off, so the architect is looked up again; the period is
    // kept from before.
    f.ui->Edit1->setText("5");
    f.Edit1Exit();
    f.ui->CheckBox5->setChecked(true);
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
        EXPECT_TRUE(page.itemsNamed("QRDBText4").isEmpty());
        d.accept();
    });
    f.BitBtn1Click();
}

TEST_F(CommissionStatementTest, TheRtListFiltersBalancesAndLeavesTheScratchRowsAlone)
{
    insert("ARQUITETO", {{"CODIGO", 7}, {"DESCRICAO", "BETO"}, {"EMAIL", "beto@ex.com"}, {"INATIVO", "S"}});
    insert("ARQUITETO", {{"CODIGO", 8}, {"DESCRICAO", "ANDRE"}});
    row("COMIARQ", "5", "2", 150, {2024, 1, 10}, {2024, 1, 10}, "1", {}, {}, "CLARA");
    row("COMIARQ", "5", "0", 50, {2024, 1, 20}, {2024, 1, 20}, "", {}, {}, "CLARA");
    // The statement takes an empty kind as a credit, but this list does not: CLARA's balance is
    // 150 - 50 = 100, without this 70.
    row("COMIARQ", "5", "", 70, {2024, 1, 20}, {2024, 1, 20}, "", {}, {}, "CLARA");    // empty kind: ignored
    row("COMIARQ", "5", "2", 90, {2024, 3, 20}, {2024, 3, 20}, "1", {}, {}, "CLARA");  // after the date
    row("COMIARQ", "7", "2", 30, {2024, 1, 10}, {2024, 1, 10}, "1", {}, {}, "BETO");
    row("COMIARQ", "7", "0", 30, {2024, 1, 11}, {2024, 1, 11}, "", {}, {}, "BETO");
    row("COMIARQ", "8", "0", 20, {2024, 1, 11}, {2024, 1, 11}, "", {}, {}, "ANDRE");
    insert("X_MOVITEMP", {{"COD1", 1}, {"USUARIO", 7}, {"DESCRICAO", "ITEM DO ORCAMENTO"}});

    struct Case {
        RtFilter filter;
        QStringList names;
    };
    const Case cases[] = {{RtFilter::Todos, {"ANDRE", "BETO", "CLARA"}},
                          {RtFilter::Positivos, {"CLARA"}},
                          {RtFilter::Negativos, {"ANDRE"}}};
    kit::db::Transaction tr(db());
    for (const Case& c : cases) {
        QStringList names;
        for (const RtBalance& b : rtPayable(tr, QDate(2024, 2, 29), c.filter, false))
            names << b.name;
        EXPECT_EQ(names, c.names);
    }
    const auto all = rtPayable(tr, QDate(2024, 2, 29), RtFilter::Todos, false);
    EXPECT_EQ(all[2].balance, Money(100));
    EXPECT_EQ(all[2].conta, "12345-6");
    EXPECT_EQ(all[1].balance, Money());
    // BETO has an address in the register, yet his row comes without it because INATIVO is "S";
    // the balance itself is still listed.
    EXPECT_TRUE(all[1].email.isEmpty());  // no longer active

    TF_Relexarque f(nullptr, ctx);
    f.ui->CheckBox1->setChecked(true);
    // Ticking the list also ticks CheckBox2 and enables printing without any architect looked up.
    // CheckBox2 and CheckBox3 exclude each other, so the filter is put back on CheckBox2 before
    // printing.
    EXPECT_TRUE(f.ui->CheckBox2->isChecked());
    ASSERT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->CheckBox3->setChecked(true);
    EXPECT_FALSE(f.ui->CheckBox2->isChecked());
    f.ui->CheckBox2->setChecked(true);
    EXPECT_FALSE(f.ui->CheckBox3->isChecked());
    // Only the end date matters for the list, which sums each account up to that day.
    f.ui->MaskEdit2->setDate(QDate(2024, 2, 29));
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_EQ(doc.title, QString::fromUtf8("Relação de RT a Pagar"));
        const auto& page = doc.pages[0];
        EXPECT_NE(page.findText(QString::fromUtf8("Relação de RT a pagar até a data de: 29/02/2024")), nullptr);
        EXPECT_EQ(page.itemsNamed("QRDBTextValor").size(), 3);
        // The three balances add up to 100 + 0 - 20 = 80.
        EXPECT_EQ(page.itemsNamed("QRExprTotal")[0]->text, "80,00");
        d.accept();
    });
    f.BitBtn1Click();
    EXPECT_EQ(count("X_MOVITEMP", "USUARIO = 7"), 1);
}

// Unticking the list gives "&Imprimir" back what the statement had: off
// with no architect found (or one already printed), on for one found.
TEST_F(CommissionStatementTest, UntickingTheRtListLeavesImprimirAsTheStatementHadIt)
{
    account("COMIARQ");
    TF_Relexarque f(nullptr, ctx);
    // The list needs no architect, so ticking it enables the button; unticking must bring back the
    // earlier state rather than simply leave it on.
    f.ui->CheckBox1->setChecked(true);
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->CheckBox1->setChecked(false);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());  // no architect: nothing to print

    f.ui->Edit1->setText("5");
    f.Edit1Exit();
    f.ui->CheckBox1->setChecked(true);
    f.ui->CheckBox1->setChecked(false);
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());

    f.ui->MaskEdit1->setDate(QDate(2024, 2, 1));
    f.ui->MaskEdit2->setDate(QDate(2024, 2, 29));
    testsupport::ScriptedModalsGuard forms;
    // The printed content is not checked here; the print is needed only because it uses up the
    // architect found.
    forms->expect("PreviewDialog", [](QDialog& d) { d.accept(); });
    f.BitBtn1Click();
    f.ui->CheckBox1->setChecked(true);
    f.ui->CheckBox1->setChecked(false);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());  // printed once for this architect
}

}  // namespace financetest
