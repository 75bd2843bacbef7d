/*
 * Checks the lines of a period's movement (orders with their instalments, receipts, payments,
 * account balances), first as plain rows, then through the window that stores them per user and
 * the layout that prints them. SetUp writes one fixed set of rows, some of them just past the edge
 * of March 2024, and the expected totals follow from it. The tests read the rows with lines(),
 * pick one by its text with find() and compare a column through amount(). The window tests fill
 * the period, press the button and hold the stored rows against what lines() returns.
 */
#include "reports/ReportsForms.h"
#include "reports/finance/movement/PeriodMovement.h"
#include "reports/finance/movement/U_Movdia.h"
#include "reports/finance/movement/U_Movdia1.h"

#include "ui_U_Movdia.h"

#include "FinanceRowsFixture.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/FormRegistry.h"

#include <QCheckBox>

namespace {

using namespace reports::financial;
using kit::text::Money;

class MovementTest : public reportstest::FinanceRowsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the rows below go into what it prepares. BB's
        // 200,5 is only part of the 1200,5 expected as the sum of the balances; the other 1000 is
        // not set here.
        FinanceRowsTest::SetUp();
        account("BB", "237", "BRADESCO", 200.5);
        insertRow("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
        insertRow("TABDES", {{"CODIGO", 1}, {"PLCON", "5120"}, {"DESCRI", "ALUGUEL"}});
        insertRow("TABDES", {{"CODIGO", 2}, {"PLCON", "5130"}, {"DESCRI", "AGUA"}});
        order(10, "2", QDateTime(QDate(2024, 3, 1), QTime(9, 0)), 1000);
        order(11, "2", QDateTime(QDate(2024, 3, 31), QTime(15, 30)), 500);  // the last day counts whole
        order(12, "1", QDateTime(QDate(2024, 3, 2), QTime(9, 0)), 700);     // a budget
        order(13, "2", QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 900);     // after the period
        // The payment form is matched as a number: "1" and "01" both find code 1, BOLETO. An empty
        // form and the unknown "9" both fall back to ENTRADA.
        instalment(1, 10, 1, QDate(2024, 4, 1), 600, "1");
        instalment(2, 10, 0, QDate(2024, 3, 1), 400, "");   // no payment form: the down payment's line
        instalment(3, 11, 1, QDate(2025, 1, 1), 500, "9");  // a form that is no more
        instalment(4, 11, 2, QDate(2025, 2, 1), 100, "01");
        // Receipts come to 100 - 30 = 70. Payments come to 50 + 20 - 5 = 65 on 5120 plus 10 on
        // 5130, so 75. Rows without a dtlan take the default of cash(), which must lie in March
        // 2024 for these sums to hold.
        cash({.codigo = 1, .dtlan = QDate(2024, 3, 2), .plcon = "1010", .credi = 100, .hist = "PEDIDO 10"});
        cash({.codigo = 2, .dtlan = QDate(2024, 3, 3), .plcon = "1020", .debit = 30, .hist = "ESTORNO"});
        cash({.codigo = 3, .plcon = "0000", .credi = 999, .hist = "TRANSFERENCIA"});
        cash({.codigo = 4, .plcon = "5120", .debit = 50, .hist = "ALUGUEL"});
        cash({.codigo = 5, .plcon = "5130", .debit = 10, .hist = "AGUA"});
        cash({.codigo = 6, .plcon = "5120", .debit = 20, .hist = "ALUGUEL"});
        cash({.codigo = 7, .plcon = "5120", .credi = 5, .hist = "DEVOLUCAO"});
        // One day past the period: if it were counted, the 65 of ALUGUEL would become 142.
        cash({.codigo = 8, .dtlan = QDate(2024, 4, 1), .plcon = "5120", .debit = 77, .hist = "FORA"});
    }
    void order(int codigo, const char* tipo, const QDateTime& data, double valor)
    {
        insertRow("MOVIMENTO", {{"CODIGO", codigo},
                                {"TIPO", QString::fromLatin1(tipo)},
                                {"DATA", data},
                                {"CODCLI", "77"},
                                {"NOMCLI", "ANA"},
                                {"VENDEDOR", "JOAO"},
                                {"VALOR", valor}});
    }
    // venda is the codigo of an order() row and places the instalment under that order. A due date
    // outside the period does not drop the line: those of 2025 are expected in the March 2024
    // list.
    void instalment(int codigo, int venda, int sequ, const QDate& dtven, double valor, const QString& fpgto)
    {
        insertRow("CONTASR", {{"CODIGO", codigo},
                              {"C_VENDA", venda},
                              {"SEQU", sequ},
                              {"DTLAN", QDate(2024, 3, 1)},
                              {"DTVEN", dtven},
                              {"VALOR_PA", valor},
                              {"FPGTO", fpgto}});
    }
    // Each call reads in a transaction of its own, so rows a test has added since the last call
    // are picked up. The rows are returned by value and can be used after the transaction has
    // ended.
    QVector<QVariantMap> lines(bool accounts = true)
    {
        kit::db::Transaction tr(db());
        return movementLines(tr, {QDate(2024, 3, 1), QDate(2024, 3, 31), accounts});
    }
    // The line whose text holds `needle`; an empty map when none.
    static QVariantMap find(const QVector<QVariantMap>& ls, const QString& needle)
    {
        // The first match wins, so the needle has to be text that no earlier line holds.
        for (const QVariantMap& l : ls)
            if (l.value("HISTORICO").toString().contains(needle))
                return l;
        return {};
    }
    // The text has a decimal comma but no thousands dot and no padding: 1000 gives "1000" and
    // 200.5 gives "200,5". The printed page uses another format, "1.000,00".
    static QString amount(const QVariantMap& l, const char* column)
    {
        return Money::fromVariant(l.value(QLatin1String(column))).toString();
    }
    // Only fills the two fields. The dates are checked in BitBtn1Click, so a test can put in text
    // that is no date.
    void period(TF_Movdia& f, const QString& from, const QString& to)
    {
        f.ui->MaskEdit1->setText(from);
        f.ui->MaskEdit2->setText(to);
    }
};

TEST_F(MovementTest, OrdersWithTheirInstalmentsReceiptsPaymentsByCodeAndBalances)
{
    const auto ls = lines();
    const QVariantMap o10 = find(ls, "Pedido: 10");
    EXPECT_EQ(o10.value("HISTORICO").toString(), "Pedido: 10  -  77-ANA   - Vendedor: JOAO");
    EXPECT_EQ(o10.value("DATA").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(amount(o10, "CREDITO"), "1000");
    EXPECT_FALSE(find(ls, "Pedido: 11").isEmpty());
    EXPECT_TRUE(find(ls, "Pedido: 12").isEmpty());
    EXPECT_TRUE(find(ls, "Pedido: 13").isEmpty());
    // The blanks are part of the expected text: 18 in front, then six before "Forma Pgto" for a
    // known form but eight before the ENTRADA fallback.
    EXPECT_EQ(find(ls, "600,00").value("HISTORICO").toString(),
              QString(18, ' ') + "- Parc: 1    Vcto: 01/04/2024    Valor: R$ 600,00      Forma Pgto = BOLETO");
    EXPECT_EQ(find(ls, "400,00").value("HISTORICO").toString(),
              QString(18, ' ') + "- Parc: 0    Vcto: 01/03/2024    Valor: R$ 400,00        Forma Pgto = ENTRADA");
    EXPECT_TRUE(find(ls, "Vcto: 01/01/2025").value("HISTORICO").toString().endsWith("Forma Pgto = ENTRADA"));
    EXPECT_TRUE(find(ls, "Vcto: 01/02/2025").value("HISTORICO").toString().endsWith("Forma Pgto = BOLETO"));
    // Instalment lines have no CREDITO key at all. Their 600 + 400 only break down the 1000
    // already credited on the line of order 10.
    EXPECT_FALSE(find(ls, "Forma Pgto").contains("CREDITO"));
    // 1000 of order 10 plus 500 of order 11; the budget's 700 and the 900 of 1 April stay out.
    EXPECT_EQ(amount(find(ls, "VALOR TOTAL DOS PEDIDOS"), "SALDO"), "1500");

    // A receipt without credit counts its debit against the receipts;
    // the transfer is neither receipt nor payment.
    EXPECT_EQ(amount(find(ls, "CONTA:  CX  -  PEDIDO 10"), "CREDITO"), "100");
    EXPECT_EQ(amount(find(ls, "CONTA:  CX  -  ESTORNO"), "CREDITO"), "-30");
    EXPECT_TRUE(find(ls, "TRANSFERENCIA").isEmpty());
    EXPECT_EQ(amount(find(ls, "VALOR TOTAL DOS RECEBIMENTOS"), "SALDO"), "70");

    // One line per expense code: its debits less its credits.
    const QVariantMap rent = find(ls, "DESP.:ALUGUEL");
    EXPECT_EQ(rent.value("PLCON").toString(), "5120");
    EXPECT_EQ(amount(rent, "DEBITO"), "65");
    // The line sums three entries, so it carries no date of its own.
    EXPECT_FALSE(rent.value("DATA").toDate().isValid());
    EXPECT_EQ(amount(find(ls, "DESP.:AGUA"), "DEBITO"), "10");
    EXPECT_EQ(amount(find(ls, "VALOR TOTAL DOS PAGAMENTOS"), "SALDO"), "75");
    // 70 received less 75 paid.
    EXPECT_EQ(amount(find(ls, "DIFERENÇA ENTRE RECEBIDO E PAGO"), "SALDO"), "-5");

    // The balances as they stand, not at the end of the period.
    EXPECT_EQ(amount(find(ls, "CONTA:  BB  -  BRADESCO"), "DEBITO"), "200,5");
    EXPECT_EQ(amount(find(ls, "VALOR TOTAL DOS SALDO DAS CONTAS"), "SALDO"), "1200,5");
    EXPECT_EQ(ls.last().value("HISTORICO").toString(), QString(107, '='));
    // With the accounts switched off, their total goes too, not just the single balances.
    EXPECT_TRUE(find(lines(false), "SALDO DAS CONTAS").isEmpty());
}

// The receipts' lines add up to their total, also with a negative receipt
// (an advance entered below zero is posted as a negative credit).
TEST_F(MovementTest, TheReceiptLinesAddUpToTheirTotal)
{
    cash({.codigo = 20, .dtlan = QDate(2024, 3, 4), .plcon = "1010", .credi = -50, .hist = "ADIANTAMENTO NEGATIVO"});
    const auto ls = lines();
    EXPECT_EQ(amount(find(ls, "ADIANTAMENTO NEGATIVO"), "CREDITO"), "-50");
    Money sum;
    for (const QVariantMap& l : ls) {
        // The loop must stop at the receipts' total, because the account balances further down
        // also begin with "CONTA:  ".
        if (l.value("HISTORICO").toString().contains("VALOR TOTAL DOS RECEBIMENTOS"))
            break;
        if (l.value("HISTORICO").toString().startsWith("CONTA:  "))
            sum += Money::fromVariant(l.value("CREDITO"));
    }
    // 100 - 30 - 50 = 20.
    EXPECT_EQ(sum.toString(), "20");
    EXPECT_EQ(amount(find(ls, "VALOR TOTAL DOS RECEBIMENTOS"), "SALDO"), "20");
}

TEST_F(MovementTest, ARunReplacesOnlyTheUsersRowsAndAFailedWriteKeepsThem)
{
    // A row of user 7, while the window writes as user 6: it must survive each run below.
    insertRow("X_MOVDIA", {{"CODIGO", 900}, {"HISTORICO", "DE OUTRO USUARIO"}, {"USUARIO", 7}});
    TF_Movdia f(context());
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate(2024, 3, 5));
    period(f, "01/03/2024", "31/03/2024");
    ASSERT_TRUE(f.BitBtn1Click());
    const int rows = count("X_MOVDIA", "USUARIO = 6");
    // The window with CheckBox1 left unchecked stores as many rows as lines() gives with the
    // accounts included.
    EXPECT_EQ(rows, int(lines().size()));
    EXPECT_EQ(f.lines().size(), rows);
    EXPECT_EQ(f.ui->DBGrid1->model()->rowCount(), rows);
    // A second run over the same period: equal counts show that the old rows were replaced, not
    // added to.
    ASSERT_TRUE(f.BitBtn1Click());
    EXPECT_EQ(count("X_MOVDIA", "USUARIO = 6"), rows);
    EXPECT_EQ(count("X_MOVDIA", "USUARIO = 7"), 1);

    // Without the accounts, a write that fails halfway: the previous lines stay.
    exec("create exception E_TESTE 'x'");
    // The trigger lets the order, receipt and payment lines through and fails on the difference
    // line, so the error comes when part of the new rows is already written.
    exec(
        "create trigger T_TESTE for X_MOVDIA before insert as begin "
        "if (new.HISTORICO like '%DIFEREN%') then exception E_TESTE; end");
    // Checking the box leaves the accounts out, so a run that went through would store fewer rows.
    // The unchanged count below therefore shows that the old rows came back.
    f.ui->CheckBox1->setChecked(true);
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(f.BitBtn1Click());
    EXPECT_EQ(count("X_MOVDIA", "USUARIO = 6"), rows);

    // A period that is no date is refused before anything is read.
    period(f, "31/02/2024", "31/03/2024");
    prompts->expectWarning("'31/02/2024' não é uma data válida");
    EXPECT_FALSE(f.BitBtn1Click());
    // An empty date gets a message of its own, different from the one for a date that does not
    // exist.
    period(f, "", "31/03/2024");
    prompts->expectWarning(reports::kInformePeriodo);
    EXPECT_FALSE(f.BitBtn1Click());
}

TEST_F(MovementTest, ThePrintShowsTheLinesAndIsRegistered)
{
    reports::registerForms();
    EXPECT_TRUE(shell::isFormRegistered("TF_Movdia"));
    TF_Movdia f(context());
    period(f, "01/03/2024", "31/03/2024");
    ASSERT_TRUE(f.BitBtn1Click());
    // The layout gets the lines the window already holds, so the print shows the same rows as the
    // grid without another read.
    TF_Movdia1 layout(f.lines(), "MARMORARIA");
    const auto doc = layout.generate();
    ASSERT_GE(doc.pageCount(), 1);
    const auto& p = doc.pages[0];
    for (const char* t : {"Data", "PL.CTA", "Histórico", "Crédito", "Débito", "Saldo", "Pag.:", "MARMORARIA",
                          "1.000,00", "-30,00", "65,00", "1.500,00"})
        EXPECT_NE(p.findText(QString::fromUtf8(t)), nullptr) << t;
    // An empty report still prints its page.
    EXPECT_EQ(TF_Movdia1({}, "MARMORARIA").generate().pageCount(), 1);
}

}  // namespace
