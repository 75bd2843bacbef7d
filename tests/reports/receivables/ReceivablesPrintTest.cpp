/*
 * Checks the receivables print from its calculation up to its window. The direct tests put
 * instalments into the database, run a report function and compare the returned data, the lines
 * saved for the user and the generated page. The form tests type a period, call the button's
 * handler and answer the preview or the prompt through a script registered beforehand. The report
 * lines are kept per user in shared tables, so the tests also look at whose rows a run touches.
 * Refused runs matter as much as good ones: the buttons must come back and the user's choices must
 * stay.
 */
#include "reports/receivables/ReceivablesPrint.h"
#include "reports/receivables/ReceivablesTotals.h"
#include "reports/receivables/U_Ctarec.h"
#include "reports/receivables/U_Ctarec1.h"

#include "ui_U_Ctarec.h"

#include "ReceivablesFixture.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/text/Format.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"
#include "support/ScriptedPromptsGuard.h"

#include <QLabel>
#include <QProgressBar>

using namespace reports::receivables;
using reportstest::Instalment;

namespace {

const QDate kPrintFrom(2024, 3, 1);
const QDate kPrintTo(2024, 3, 31);
// The report lines in the database are tagged with this number; rows of another user, 9 in one
// test, must survive a run.
constexpr int kPrintUser = 3;

class ReceivablesPrintTest : public reportstest::ReceivablesDbTest {
protected:
    // Options for the whole of March 2024. The dates and their texts are separate fields, so a
    // test that changes the period has to change both.
    static ReceivablesOptions march()
    {
        ReceivablesOptions o;
        o.from = kPrintFrom;
        o.to = kPrintTo;
        o.fromText = QStringLiteral("01/03/2024");
        o.toText = QStringLiteral("31/03/2024");
        return o;
    }
    // Brings a stored value to the printed form with two decimals, so a comparison does not depend
    // on how the database returns the number.
    static QString money(const QVariant& v) { return kit::text::money(kit::text::Money::fromVariant(v)); }
};

TEST_F(ReceivablesPrintTest, TitlesByPeriodAndCondition)
{
    struct Case {
        PeriodBy period;
        Condition condition;
        const char* title;
    };
    // The wording depends on the pair, not on either field alone: by Realizacao, settled titles
    // read "CONTAS LANÇADAS" and received ones "VALORES RECEBIDOS". The joining word changes as
    // well, "E" in some titles and "ATÉ" in others.
    const Case cases[] = {
        {PeriodBy::Vencimento, Condition::AReceber,
         "CONTAS A RECEBER COM VENCIMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {PeriodBy::Lancamento, Condition::Todas,
         "CONTAS A RECEBER E RECEBIDAS COM DATA DE LANÇAMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {PeriodBy::Realizacao, Condition::Liquidadas, "CONTAS LANÇADAS NO PERÍODO DE:  01/03/2024  E  31/03/2024"},
        {PeriodBy::Pagamento, Condition::Liquidadas,
         "CONTAS RECEBIDAS COM DATA DE PAGAMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {PeriodBy::Realizacao, Condition::Recebidas, "VALORES RECEBIDOS NO PERÍODO DE:  01/03/2024  ATÉ  31/03/2024"},
        {PeriodBy::Vencimento, Condition::Protestados,
         "TITULOS PROTESTADOS NO PERÍODO DE:  01/03/2024  ATÉ  31/03/2024"},
    };
    for (const Case& c : cases) {
        ReceivablesOptions o = march();
        o.period = c.period;
        o.condition = c.condition;
        EXPECT_EQ(ctarecTitle(o), QString::fromUtf8(c.title));
    }
}

// ANA's title has three different open amounts, and each must stay as it is: 700,00 in the saved
// line (1000 - 300), 680,00 in the sum by payment form (1000 - 300 - 20) and 685,00 on the page
// (1000 - 20 - 300 + 5). CAIO's due date, 20/02 plus 20 days, is 11/03 because 2024 is a leap
// year.
TEST_F(ReceivablesPrintTest, SummaryLinesAndLayoutKeepTheirOwnOpenAmounts)
{
    paymentForm(1, QStringLiteral("BOLETO"));
    paymentForm(2, QStringLiteral("CHEQUE"));
    order(50, "2", QStringLiteral("JOAO"));
    // boleto: 1000 less 300 received less 20 discount, 5 interest
    instalment({.codigo = 1,
                .venda = 50,
                .nome = "ANA",
                .dtven = QDate(2024, 3, 10),
                .pa = 1000,
                .pg = 300,
                .fpgto = "1",
                .cartorio = 20,
                .juros = 5});
    // unknown form and no sales document: "Manual", summed under "MANUAL"
    instalment({.codigo = 2, .venda = 999, .nome = "BIA", .dtven = QDate(2024, 3, 5), .pa = 200, .fpgto = "77"});
    // a credit: printed in red, makes the cheque's sum negative
    instalment(
        {.codigo = 3, .venda = 50, .nome = "CAIO", .dtven = QDate(2024, 2, 20).addDays(20), .pa = -40, .fpgto = "2"});
    // another user's lines stay
    exec(QStringLiteral("insert into X_RELCTAR (CLIENTE, USUARIO) values ('OUTRO', 9)"));
    ReceivablesOptions o = march();
    o.condition = Condition::Todas;

    // Returns the sums by payment form and also leaves the detail lines in the database under the
    // user's number, where userReportLines reads them back.
    const auto data = runReceivablesPrint(db(), o, kPrintUser);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->paymentForms.size(), 2);  // the cheque (negative) is left out
    EXPECT_EQ(data->paymentForms[0].name, "BOLETO");
    EXPECT_EQ(kit::text::money(data->paymentForms[0].amount), "680,00");
    EXPECT_EQ(data->paymentForms[1].name, "MANUAL");
    EXPECT_EQ(kit::text::money(data->paymentForms[1].amount), "200,00");
    // Three rows are stored although the returned list has two: the negative sum is dropped from
    // the list, not from the table.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_MOVDESP1 where USUARIO = 3")).toInt(), 3);

    const QVector<QVariantMap> lines = userReportLines(db(), kPrintUser);
    ASSERT_EQ(lines.size(), 3);
    // by the due date itself: 05/03, 10/03, 11/03 (not by the text)
    EXPECT_EQ(lines[0].value("CLIENTE").toString(), "BIA");
    EXPECT_EQ(lines[1].value("CLIENTE").toString(), "ANA");
    EXPECT_EQ(lines[1].value("DT_VENCIMENTO").toString(), "10/03/2024");
    EXPECT_EQ(money(lines[1].value("ABERTO")), "700,00");
    EXPECT_EQ(lines[1].value("VENDEDOR").toString(), "JOAO");
    EXPECT_EQ(lines[1].value("FPGTO").toString(), "BOLETO");
    // The row of user 9 inserted above is still there, so the run clears no more than its own
    // user's lines.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_RELCTAR where USUARIO = 9")).toInt(), 1);

    // The layout gets the sums as an argument; its detail lines are the ones the run has just
    // saved.
    TF_Ctarec1 layout(o, *data, {}, true);
    const kit::report::Document doc = layout.generate();
    const auto& page = doc.pages[0];
    const auto forma = page.itemsNamed(QStringLiteral("FORMA"));
    ASSERT_EQ(forma.size(), 3);
    // by due date: BIA 05/03, ANA 10/03, CAIO 11/03
    EXPECT_EQ(forma[0]->text, "Manual");
    EXPECT_EQ(forma[1]->text, "BOLETO");
    const auto open = page.itemsNamed(QStringLiteral("ABERTO_L"));
    // 1000 - (20 + 300 - 5)
    EXPECT_EQ(open[1]->text, "685,00");
    const auto names = page.itemsNamed(QStringLiteral("CLIENTE_TXT"));
    // The negative title is the one in red, and checking all the names also shows that the colour
    // does not carry over to the next line.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i]->color, names[i]->text == "CAIO" ? QColor(Qt::red) : QColor(Qt::black)) << i;
    EXPECT_NE(page.findText(QStringLiteral("Localização")), nullptr);
    QStringList summary;
    for (const auto* it : page.itemsNamed(QStringLiteral("QRFormaNome")))
        summary << it->text;
    EXPECT_EQ(summary, (QStringList{"BOLETO", "MANUAL"}));
    // a rule closes the report under the payment forms
    const auto closing = page.itemsNamed(QStringLiteral("QRFechamento"));
    ASSERT_EQ(closing.size(), 1);
    EXPECT_EQ(closing[0]->kind, kit::report::ItemKind::Line);
    // Page coordinates grow downwards, so a top at or beyond the bottom of the last amount means
    // the rule lies below it.
    EXPECT_GE(closing[0]->rect.top(), page.itemsNamed(QStringLiteral("QRFormaValor")).back()->rect.bottom());
}

// Every column fits the landscape Letter sheet: the seller's name prints
// whole inside the margins, large amounts and dates too.
TEST_F(ReceivablesPrintTest, EveryColumnFitsThePaper)
{
    // Long names and wide amounts fill the columns. The second title's fee and interest are equal
    // and cancel out, so its open amount is 99999.99 - 88888.88 = 11111.11.
    paymentForm(1, QStringLiteral("BOLETO BANCARIO"));
    order(50, "2", QStringLiteral("CARLOS VENDEDOR"));
    order(51, "2", QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    instalment({.codigo = 1,
                .venda = 50,
                .nome = "ANA",
                .dtven = QDate(2024, 3, 10),
                .pa = 123456.78,
                .fpgto = "1",
                .dtlan = QDate(2024, 2, 28)});
    instalment({.codigo = 2,
                .venda = 51,
                .nome = "BIA",
                .dtven = QDate(2024, 3, 12),
                .pa = 99999.99,
                .pg = 88888.88,
                .fpgto = "1",
                .cartorio = 9999.99,
                .juros = 9999.99});
    ReceivablesOptions o = march();
    o.condition = Condition::Todas;
    const auto data = runReceivablesPrint(db(), o, kPrintUser);
    ASSERT_TRUE(data);
    TF_Ctarec1 layout(o, *data, {}, true);
    const kit::report::Document doc = layout.generate();
    const auto& page = doc.pages[0];
    // The right edge the text may reach: the page width less a margin of 10 mm. The half unit
    // added in the comparison absorbs rounding.
    const double printable = page.size.width() - kit::report::mm(10);
    for (const auto& it : page.items)
        if (it.kind == kit::report::ItemKind::Text) {
            EXPECT_LE(it.rect.right(), printable + 0.5) << it.name.toStdString() << " " << it.text.toStdString();
        }
    // Lying inside the margin is not enough, since a text can be cut to the width of its own
    // column. This looks at the clip flag of each printed item.
    for (const char* column :
         {"VEND", "DTLAN", "DT_COL", "VALOR_PA", "JUROS", "CARTORIO", "VALOR_PG", "ABERTO_L", "FORMA"})
        for (const auto* it : page.itemsNamed(QLatin1String(column)))
            EXPECT_FALSE(it->clip) << column << " " << it->text.toStdString();
    const auto sellers = page.itemsNamed(QStringLiteral("VEND"));
    ASSERT_EQ(sellers.size(), 2);
    EXPECT_EQ(sellers[0]->text, "CARLOS VENDEDOR");
    EXPECT_EQ(sellers[1]->text, "MARIA APARECIDA DOS SANTOS");
}

// The database has a payment form but no instalment, so a valid period finds nothing; an
// impossible date is tried afterwards on the same form.
TEST_F(ReceivablesPrintTest, NothingToPrintTellsAndGivesTheButtonsBack)
{
    TF_Ctarec form(db(), CtarecContext{kPrintUser, QDate(2024, 3, 20)});
    // Called by hand because the window itself is never shown in this test.
    form.FormShow();
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    paymentForm(1, QStringLiteral("BOLETO"));
    // Ticking the box is what loads the list, so the payment form has to be in its table by now;
    // the row count of 1 below depends on it.
    form.ui->CheckBox2->setChecked(true);  // "Por Forma de Pagamento"
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kSemDados);
    form.cmdImprimirClick();
    EXPECT_TRUE(form.ui->cmdImprimir->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn1->isEnabled());
    // Only the two buttons come back: the payment-form choice and its list stay.
    EXPECT_TRUE(form.ui->CheckBox2->isChecked());
    EXPECT_EQ(form.ui->EvDBGrid3D2->model()->rowCount(), 1);

    // The field accepts the text as typed; the date is refused when the print starts, and the
    // button must come back here too.
    form.ui->MaskEdit2->setText(QStringLiteral("31/02/2024"));
    prompts->expectWarning(QStringLiteral("'31/02/2024' não é uma data válida"));
    form.cmdImprimirClick();
    EXPECT_TRUE(form.ui->cmdImprimir->isEnabled());
}

// Leaving "Até" goes on to "Imprimir", by Enter as by Tab.
TEST_F(ReceivablesPrintTest, LeavingAteGoesOnToImprimir)
{
    TF_Ctarec form(db(), CtarecContext{kPrintUser, QDate(2024, 3, 20)});
    // Keyboard focus needs an active window, so this form is really shown.
    uitest::showActive(&form);
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
        SCOPED_TRACE(key);
        // Each pass starts from "Até" again, as the previous key has moved the focus on.
        form.ui->MaskEdit2->setFocus();
        form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
        uitest::press(form.ui->MaskEdit2, key);
        // Lets a focus change that was queued by the key take place before it is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.focusWidget(), form.ui->cmdImprimir);
    }
}

TEST_F(ReceivablesPrintTest, FormPrintsThroughThePreview)
{
    // No order, client or payment form goes with this title, and it must be printed all the same.
    instalment({.codigo = 1, .nome = "ANA", .dtven = QDate(2024, 3, 10), .pa = 150});
    TF_Ctarec form(db(), CtarecContext{kPrintUser, QDate(2024, 3, 20)});
    form.FormShow();
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    // The preview is modal and opens inside the handler called below, so its script has to be in
    // place first; accept closes it.
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("ANA")), nullptr);
        f.accept();
    });
    form.cmdImprimirClick();
}

// The print marks the special clients' instalments first: one another seat
// holds stops it with the window's words, then why; the mark is not set and
// nothing is previewed.
class CtarecTwoSeats : public ReceivablesPrintTest {};

// Two connections compete for one CONTASR row. The client is special and the instalment not yet
// marked, so the print has to write to the very row the other seat holds.
TEST_F(CtarecTwoSeats, AMarkRefusedTellsTheWindowsWordsThenWhyAndPrintsNothing)
{
    client(5, QStringLiteral("ANA"), true);
    instalment({.codigo = 1, .cliente = 5, .nome = "ANA", .dtven = QDate(2024, 3, 10), .pa = 150});
    // Keeps the wait for the held row short, so the refusal comes quickly instead of stalling the
    // test.
    db().setLockTimeout(1);
    TF_Ctarec form(db(), CtarecContext{kPrintUser, QDate(2024, 3, 20)});
    form.FormShow();
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    // the payment-form choice made before "Imprimir"
    paymentForm(1, QStringLiteral("BOLETO"));
    form.ui->CheckBox2->setChecked(true);
    // Makes sure the list was filled before the refusal, otherwise the same check at the end would
    // prove nothing.
    ASSERT_EQ(form.ui->EvDBGrid3D2->model()->rowCount(), 1);
    // Declared before the transaction that uses it, so it is destroyed after it.
    const std::unique_ptr<kit::db::Database> other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // Writes the value back unchanged: the row is locked but its data stays the same.
    kit::db::execute(seat, QStringLiteral("update CONTASR set VALOR_PA = VALOR_PA where CODIGO = 1"));
    testsupport::ScriptedPromptsGuard prompts;
    // One prompt with two lines: the window's own message, then the reason from the database
    // layer.
    prompts->expectInformation(kErroGravacaoLinhas + u'\n' + kit::db::kRowHeldElsewhere);
    form.cmdImprimirClick();
    // Frees the row before the checks; the mark is still null because the print gave up and did
    // not wait for a later chance.
    seat.rollback();
    EXPECT_TRUE(scalar(QStringLiteral("select T_ESP from CONTASR where CODIGO = 1")).isNull());
    EXPECT_TRUE(form.ui->cmdImprimir->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn1->isEnabled());
    // nothing was printed: the choice and its list stay for the next "Imprimir"
    EXPECT_TRUE(form.ui->CheckBox2->isChecked());
    EXPECT_EQ(form.ui->EvDBGrid3D2->model()->rowCount(), 1);
}

// Today is 20/03 and the period ends on 15/03. Title 1 has 600,00 open and is ten days late, so
// interest is 600 x 0.001 x 10 = 6,00, and with the tariff of 5,00 totalAReceber is 611,00. Title
// 2 adds 50,00 to give totalGeral 661,00.
TEST_F(ReceivablesPrintTest, TotalsPanelWorkedExample)
{
    exec(QStringLiteral("update PARAM set JUROS = 0.1"));
    const QDate today(2024, 3, 20);
    instalment({.codigo = 1, .dtven = today.addDays(-10), .pa = 1000, .pg = 400, .tarifa = 5});
    instalment({.codigo = 2, .dtven = today, .pa = 50});                      // due today: not overdue
    instalment({.codigo = 3, .dtven = today, .pa = 70, .hist = QVariant()});  // no state: nowhere
    instalment({.codigo = 4, .dtven = QDate(2024, 5, 1), .pa = 30, .pg = 30, .hist = "1"});
    // The rate is read back from the PARAM row updated above, not passed as a number.
    const auto t = computeReceivablesTotals(db(), QDate(2024, 3, 1), QDate(2024, 3, 15), today, parametroJuros(db()));
    // The overdue title counts here as well as under vencidasPeriodo: the "a vencer" figures
    // include what is already late. In the same way totalAVencer is 600 + 50.
    EXPECT_EQ(kit::text::money(t.aVencerPeriodo), "600,00");
    EXPECT_EQ(kit::text::money(t.vencidasPeriodo), "600,00");
    EXPECT_EQ(kit::text::money(t.totalAReceber), "611,00");
    EXPECT_EQ(kit::text::money(t.totalAVencer), "650,00");
    EXPECT_EQ(kit::text::money(t.totalVencidas), "600,00");
    // Title 4 falls due in May, outside the period, and still counts in this total.
    EXPECT_EQ(kit::text::money(t.totalRecebidas), "30,00");
    EXPECT_EQ(kit::text::money(t.totalGeral), "661,00");

    // the form's other options play no part
    TF_Ctarec form(db(), CtarecContext{kPrintUser, today});
    form.FormShow();
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("15/03/2024"));
    form.ui->RadioButton3->setChecked(true);
    form.ui->CheckBox5->setChecked(false);
    // The same figures must come out when the window computes them from its own fields.
    form.BitBtn1Click();
    EXPECT_EQ(form.ui->Label_TotalAReceber->text(), "611,00");
    EXPECT_EQ(form.ui->Label_VencidasPeriodo->text(), "600,00");
    const QList<QProgressBar*> gauges{form.ui->Gauge_AVencerPeriodo,   form.ui->Gauge_VencidasPeriodo,
                                      form.ui->Gauge_RecebidasPeriodo, form.ui->Gauge_TotalAReceber,
                                      form.ui->Gauge_TotalAVencer,     form.ui->Gauge_TotalVencidas,
                                      form.ui->Gauge_TotalRecebidas,   form.ui->Gauge_TotalGeral};
    // A finished run leaves the gauges full, whatever the amount beside them.
    for (QProgressBar* g : gauges)
        EXPECT_EQ(g->value(), g->maximum()) << g->objectName().toStdString();

    // a refused period leaves every figure at the run's starting "0.00"
    form.ui->MaskEdit2->clear();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(kit::ui::kInformePeriodo);
    form.BitBtn1Click();
    for (QLabel* l : {form.ui->Label_AVencerPeriodo, form.ui->Label_VencidasPeriodo, form.ui->Label_RecebidasPeriodo,
                      form.ui->Label_TotalAReceber, form.ui->Label_TotalAVencer, form.ui->Label_TotalVencidas,
                      form.ui->Label_TotalRecebidas, form.ui->Label_TotalGeral})
        EXPECT_EQ(l->text(), "0.00") << l->objectName().toStdString();
    // and every gauge empty, as a fresh window shows them
    for (QProgressBar* g : gauges)
        EXPECT_EQ(g->value(), 0) << g->objectName().toStdString();
}

// The salesperson's print of one job site is headed by that job site, as the
// detailed print is.
TEST_F(ReceivablesPrintTest, TheSalespersonsPrintByJobSiteNamesTheJobSite)
{
    // The seller and the job site need their own rows, since the print combines both choices and
    // the heading shows the job site's name beside its code.
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, DTADM, NOME, SETOR) values (1, '2024-01-01', 'JOAO', '1')"));
    exec(QStringLiteral("insert into END_OBRA (CODIGO, CODCLI, OBRA) values (7, 1, 'EDIFICIO SOL')"));
    client(1, QStringLiteral("ANA"), false);
    order(10, "2", QStringLiteral("JOAO"));
    instalment(
        {.codigo = 1, .venda = 10, .cliente = 1, .nome = "ANA", .dtven = QDate(2024, 3, 10), .pa = 150, .obra = 7});
    TF_Ctarec form(db(), CtarecContext{kPrintUser, QDate(2024, 3, 20)});
    form.FormShow();
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    // Both boxes are ticked together, and the heading must still come from the job site. The test
    // picks no entry from a list; the table holds a single job site.
    form.ui->CheckBox3->setChecked(true);  // "Por Obra"
    form.ui->CheckBox7->setChecked(true);  // "Por Vendedor"
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("Obra: 7 - EDIFICIO SOL")), nullptr);
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("ANA")), nullptr);
        f.accept();
    });
    form.cmdImprimirClick();
}

// The same five titles go through two reports with different rules: the seller report filters by
// seller and order, the client totals do not. The titles carry the name "X" while the results show
// ANA and BIA, so the name comes from the client's record.
TEST_F(ReceivablesPrintTest, SellerMatchesExactlyAndClientTotalsRoundEachSum)
{
    client(1, QStringLiteral("ANA"), false);
    client(2, QStringLiteral("BIA"), false);
    order(10, "2", QStringLiteral("JOAO"));
    // Differs from the seller's name in letter case alone, which is enough to keep its title out.
    order(11, "2", QStringLiteral("Joao"));
    order(12, "3", QStringLiteral("JOAO"));
    const QDate d(2024, 3, 10);
    instalment({.codigo = 1, .venda = 10, .cliente = 1, .nome = "X", .dtven = d, .pa = 100.004});
    instalment({.codigo = 2, .venda = 11, .cliente = 1, .nome = "X", .dtven = d, .pa = 50});
    instalment({.codigo = 3, .venda = 12, .cliente = 2, .nome = "X", .dtven = d, .pa = 70});
    // Fully received but still in state "0", so the seller report keeps it.
    instalment({.codigo = 4, .venda = 10, .cliente = 2, .nome = "X", .dtven = d, .pa = 20, .pg = 20});
    instalment({.codigo = 5, .venda = 10, .cliente = 1, .nome = "X", .dtven = d, .pa = 30, .hist = "3"});
    ReceivablesOptions o = march();
    o.seller = QStringLiteral("JOAO");
    const auto seller = runSellerReport(db(), o, kPrintUser);
    ASSERT_TRUE(seller);
    // Titles 1 and 4 remain.
    ASSERT_EQ(seller->rows.size(), 2);  // not "Joao", not the cancelled order, not protested
    const auto lines = userReportLines(db(), kPrintUser);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("CLIENTE").toString(), "ANA");

    // per client: round2(100,004 + 50 + 70 ...) - round2(received)
    const auto totals = runClientTotals(db(), o, kPrintUser);
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0].value("CLIENTE").toString(), "ANA");
    // 100.004 + 50 = 150.004, rounded to 150,00 before the received sum, zero here, is taken off.
    EXPECT_EQ(money(totals[0].value("ABERTO")), "150,00");
    EXPECT_EQ(totals[1].value("CLIENTE").toString(), "BIA");
    EXPECT_EQ(money(totals[1].value("ABERTO")), "70,00");
    // Makes BIA's received sum equal to her amounts, which brings her open total to zero.
    exec(QStringLiteral("update CONTASR set VALOR_PG = VALOR_PA where C_CLIENTE = 2"));
    EXPECT_EQ(runClientTotals(db(), o, kPrintUser).size(), 1);  // BIA at 0,00 has no line
}

}  // namespace
