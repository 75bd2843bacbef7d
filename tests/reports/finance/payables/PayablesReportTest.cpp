/*
 * The tests put payables and cash postings into a test database, run the listing for one user, and
 * compare what comes out in three places: the texts of the printed document, the work-table rows
 * and the spreadsheet copy. The first group builds the options by hand and goes straight from the
 * writer to the layout; the second sets the form's widgets and calls its click handlers, with
 * prompts and dialogs scripted. The work tables hold rows by USUARIO, so most checks on them
 * filter by the test user. A listing has to be printed with the options it was written with.
 */
#include "reports/ReportsForms.h"
#include "reports/finance/payables/PayablesReport.h"
#include "reports/finance/payables/U_Relctap.h"
#include "reports/finance/payables/U_Relctap1.h"

#include "ui_U_Relctap.h"

#include "kit/db/Transaction.h"
#include "kit/export/Export.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "shell/FormRegistry.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

namespace reports::payables {
namespace {

// Has to stay different from 9, the user the spreadsheet test gives its foreign row to.
constexpr int kUser = 4;

// Runs and prints without any form, so a failure here lies in the statement, the writer or the
// layout. RelctapFormTest inherits the same rows and helpers.
class PayablesReportTest : public testsupport::DbTest {
protected:
    // The base goes first, as the inserts below need its database. The chart gets only 5010 and
    // 5020: HeadsByAccountByDueDateAndSimple relies on "9999" having no account.
    void SetUp() override
    {
        testsupport::DbTest::SetUp();
        exec(QStringLiteral("insert into TABDES (CODIGO, PLCON, DESCRI, CL) values (1, '5010', 'ALUGUEL', 'X')"));
        exec(QStringLiteral("insert into TABDES (CODIGO, PLCON, DESCRI) values (2, '5020', 'ENERGIA')"));
        exec(QStringLiteral("insert into FORNECEDORES (CODIGO, RAZAO) values (7, 'PEDREIRA SUL')"));
    }
    // Inserts one payable for supplier 7. The entry date is fixed at 2024-03-01, so the due date,
    // the payment date and the amounts are what set the rows apart; the document number comes from
    // the code, so code 1 prints as "NF1 - PARCELA". Without a valid payment date a typed null is
    // bound, which leaves DTPAG null and its printed item absent.
    void payable(int codigo, const char* plcon, double debit, double credi, const QDate& due,
                 const QDate& paid = QDate(), const char* pc = "0", const char* plconh = "NORMAL")
    {
        exec(QStringLiteral("insert into CONTASP (CODIGO, CODFOR, PLCON, DEBIT, CREDI, PRED, DTLAN, DTPAG, PC, PLCONH, "
                            "NUMD, HIST1, PARC) values (:c, '7', :pl, :d, :cr, :pr, '2024-03-01', :dp, :pc, :h, :n, "
                            "'PARCELA', '1/1')"),
             {{"c", codigo},
              {"pl", QString::fromLatin1(plcon)},
              {"d", debit},
              {"cr", credi},
              {"pr", due},
              {"dp", paid.isValid() ? QVariant(paid) : QVariant(QMetaType(QMetaType::QDate))},
              {"pc", QString::fromLatin1(pc)},
              {"h", QString::fromLatin1(plconh)},
              {"n", QStringLiteral("NF%1").arg(codigo)}});
    }
    // The period is held twice: the dates pick the rows, the texts go into the titles as they
    // stand. A test that moves only the dates, as the empty period does, keeps March in the texts.
    static PayablesOptions march()
    {
        PayablesOptions o;
        o.from = QDate(2024, 3, 1);
        o.to = QDate(2024, 3, 31);
        o.fromText = QStringLiteral("01/03/2024");
        o.toText = QStringLiteral("31/03/2024");
        return o;
    }
    // Commits before returning, so the rows written can be read afterwards through scalar() and
    // spreadsheetRows(). The listing comes back by value and print() needs no transaction.
    PayablesListing run(const PayablesOptions& o)
    {
        kit::db::Transaction tr(db());
        PayablesListing l = writePayablesReport(tr, o, kUser);
        tr.commit();
        return l;
    }
    // Gathers the items of one name over the pages in order, so a comparison checks number and
    // sequence as well as text. A name that was not printed gives an empty list, which is how the
    // tests assert that a head or a date is missing.
    static QStringList texts(const kit::report::Document& doc, const char* name)
    {
        QStringList out;
        for (const auto& page : doc.pages)
            for (const kit::report::Item* it : page.itemsNamed(QLatin1String(name)))
                out << it->text;
        return out;
    }
    static kit::report::Document print(const PayablesOptions& o, const PayablesListing& l)
    {
        TF_Relctap1 layout(o, l, QStringLiteral("MARMORARIA"));
        return layout.generate();
    }
};

TEST_F(PayablesReportTest, RunningSubtotalsRedPartialsAndTotalsByStatus)
{
    // One line unpaid and one partly paid, on the same account, so they share one head and one set
    // of group totals. What is left is 100 − 0 = 100 and 100 − 40 = 60, and the running subtotal
    // goes 100, then 160.
    payable(1, "5010", 100, 0, QDate(2024, 3, 10));
    payable(2, "5010", 100, 40, QDate(2024, 3, 20));
    PayablesOptions o = march();
    kit::report::Document doc = print(o, run(o));
    EXPECT_EQ(texts(doc, "QRLabel2"), (QStringList{"100,00", "160,00"}));
    EXPECT_EQ(texts(doc, "QRLabel16"), (QStringList{"100,00", "60,00"}));
    EXPECT_EQ(texts(doc, "QRLabel26"), (QStringList{"100,00", "200,00"}));
    EXPECT_EQ(texts(doc, "QRLabel27"), (QStringList{"0,00", "40,00"}));
    const auto paid = doc.pages[0].itemsNamed(QStringLiteral("QRLabel8"));
    // Stops the test here if the count is wrong, since the next two lines index the list.
    ASSERT_EQ(paid.size(), 2);
    EXPECT_EQ(paid[0]->color, QColor(Qt::black));
    // Red marks the partial payment, 40 of 100; the line with nothing paid stays black.
    EXPECT_EQ(paid[1]->color, QColor(Qt::red));
    EXPECT_EQ(texts(doc, "GrupoDevido"), QStringList{"200,00"});
    EXPECT_EQ(texts(doc, "GrupoPago"), QStringList{"40,00"});
    EXPECT_EQ(texts(doc, "GrupoDiferenca"), QStringList{"160,00"});
    EXPECT_EQ(texts(doc, "QRDBText4"), QStringList{"5010"});
    EXPECT_EQ(texts(doc, "QRDBText1"), QStringList{"ALUGUEL"});
    // no payment date: none printed
    EXPECT_EQ(texts(doc, "QRDBText5"), QStringList{});
    EXPECT_EQ(texts(doc, "HIST1"), (QStringList{"NF1 - PARCELA", "NF2 - PARCELA"}));
    EXPECT_EQ(texts(doc, "FORNEC"), (QStringList{"PEDREIRA SUL", "PEDREIRA SUL"}));
    EXPECT_EQ(texts(doc, "QRLabel19"), (QStringList{"N", "N"}));

    // the same lines listed as "Pagas" by payment date: the subtotal runs on the paid amounts
    exec(QStringLiteral("update CONTASP set DTPAG = '2024-03-25'"));
    // Both rows still have PC "0" and the first has a CREDI of 0; they are listed as paid because
    // DTPAG is now set. The subtotal therefore goes 0, then 0 + 40.
    o.status = Status::Pagas;
    o.period = PeriodBy::Pagamento;
    doc = print(o, run(o));
    EXPECT_EQ(texts(doc, "QRLabel2"), (QStringList{"0,00", "40,00"}));
    EXPECT_EQ(texts(doc, "QRDBText5"), (QStringList{"25/03/2024", "25/03/2024"}));
    EXPECT_EQ(texts(doc, "QRLabel1"), QStringList{"RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE 01/03/2024 Até 31/03/2024"});
}

// A cash posting has no separate due and paid amounts: debit less credit fills both. The credit of
// 150 gives −150 twice, the debit of 80 gives 80 twice.
TEST_F(PayablesReportTest, CashPostingsListMoneyInAsNegativeDueAndPaid)
{
    exec(
        QStringLiteral("insert into CAIXA (CODIGO, PLCON, DTLAN, DEBIT, CREDI, HIST1, HIST_CP) values "
                       "(1, '5010', '2024-03-05', 0, 150, 'RECEBIMENTO', 'DEVOLUCAO')"));
    exec(
        QStringLiteral("insert into CAIXA (CODIGO, PLCON, DTLAN, DEBIT, CREDI, HIST1) values "
                       "(2, '5010', '2024-03-06', 80, 0, 'PAGAMENTO')"));
    PayablesOptions o = march();
    o.cash = true;
    // The postings inserted above carry an entry date only, so this is the date they can be
    // selected by.
    o.period = PeriodBy::Lancamento;
    const PayablesListing l = run(o);
    // Both amounts are read as one text, so the check depends on the way the database writes out a
    // double, trailing zeros included.
    EXPECT_EQ(scalar(QStringLiteral("select VALOR_PA || '/' || VALOR_PG from X_RECTEMP where CODIGO = 1")).toString(),
              QStringLiteral("-150.0000000000000/-150.0000000000000"));
    const kit::report::Document doc = print(o, l);
    EXPECT_EQ(texts(doc, "QRLabel7"), (QStringList{"-150,00", "80,00"}));
    EXPECT_EQ(texts(doc, "QRLabel8"), (QStringList{"-150,00", "80,00"}));
    // The supplier column shows HIST1. The first posting has a HIST_CP too, "DEVOLUCAO", and it
    // must not take its place.
    EXPECT_EQ(texts(doc, "FORNEC"), (QStringList{"RECEBIMENTO", "PAGAMENTO"}));
}

TEST_F(PayablesReportTest, SpreadsheetCopyHoldsHeadsLinesAndBalance)
{
    payable(1, "5010", 100, 40, QDate(2024, 3, 10));
    // A row of another user, there before the run: writing the copy for kUser may neither return
    // it nor delete it.
    exec(QStringLiteral("insert into X_RELCTAP (CODIGO, TITULO, USUARIO) values (900, 'OUTRO USUARIO', 9)"));
    const PayablesListing l = run(march());
    // The title, an empty row, the head of the account and its one line.
    EXPECT_EQ(l.spreadsheetRows, 4);
    const QVector<QVariantMap> rows = spreadsheetRows(db(), kUser);
    ASSERT_EQ(rows.size(), 4);
    // the title whole, the period's last date with it
    EXPECT_EQ(rows[0].value("TITULO").toString(),
              QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERIODO DE 01/03/2024  Até  31/03/2024"));
    EXPECT_EQ(rows[1].value("TITULO").toString(), QString());
    EXPECT_EQ(rows[2].value("TITULO").toString(), QStringLiteral("5010 - ALUGUEL"));
    EXPECT_EQ(rows[3].value("TITULO").toString(), QStringLiteral("          10/03/2024   PEDREIRA SUL"));
    // 100 due less 40 paid.
    EXPECT_DOUBLE_EQ(rows[3].value("VALOR_SD").toDouble(), 60.0);
    EXPECT_TRUE(rows[3].value("VALOR_AB").isNull());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_RELCTAP where USUARIO = 9")).toInt(), 1);

    // "Contínuo": the line names the due date, the account and the supplier,
    // each whole at its widest
    const QString account = QString(40, u'C');
    const QString supplier = QString(50, u'F');
    exec(QStringLiteral("update TABDES set DESCRI = :d where PLCON = '5010'"), {{"d", account}});
    exec(QStringLiteral("update FORNECEDORES set RAZAO = :r where CODIGO = 7"), {{"r", supplier}});
    // The account moves from a head into each line, so there is one row less and the line is found
    // at index 2.
    PayablesOptions continuous = march();
    continuous.continuous = true;
    ASSERT_EQ(run(continuous).spreadsheetRows, 3);
    EXPECT_EQ(spreadsheetRows(db(), kUser)[2].value("TITULO").toString(),
              QStringLiteral("10/03/2024 - 5010 - ") + account + QStringLiteral(" -    ") + supplier);

    // an empty period: the title and the empty row
    PayablesOptions none = march();
    none.from = none.to = QDate(2025, 1, 1);
    EXPECT_EQ(run(none).spreadsheetRows, 2);
}

// Goes through the SQL text without running it: which date column and which extra condition each
// combination brings, and which combinations have no statement.
TEST_F(PayablesReportTest, StatementsByStatusPeriodAndScope)
{
    struct Case {
        Status status;
        PeriodBy period;
        Scope scope;
        // A fragment that ends in "order" also proves that no further condition follows. The one
        // for Scope::Informada stops at the account, so it leaves the rest of the statement open.
        const char* where;  // nullptr: no listing
    };
    const Case cases[] = {
        {Status::APagar, PeriodBy::Vencimento, Scope::Todas, "PRED >= :d1 and PRED <= :d2 and PC <> '1' order"},
        {Status::APagar, PeriodBy::Competencia, Scope::Todas, nullptr},
        {Status::Pagas, PeriodBy::Vencimento, Scope::Todas, nullptr},
        {Status::Pagas, PeriodBy::Lancamento, Scope::Todas, "DTPAG >= :d1 and DTPAG <= :d2 order"},
        {Status::Pagas, PeriodBy::Pagamento, Scope::Fixo, "DTPAG >= :d1 and DTPAG <= :d2 and PC = '1' order"},
        {Status::Pagas, PeriodBy::Competencia, Scope::Todas, "DATACH >= :d1 and DATACH <= :d2 and PC = '1' order"},
        {Status::Todas, PeriodBy::Lancamento, Scope::Informada, "DTLAN >= :d1 and DTLAN <= :d2 and PLCON = :plcon"},
        {Status::Todas, PeriodBy::Competencia, Scope::Todas, nullptr},
        {Status::None, PeriodBy::Vencimento, Scope::Todas, nullptr},
    };
    for (const Case& c : cases) {
        PayablesOptions o = march();
        o.status = c.status;
        o.period = c.period;
        o.scope = c.scope;
        const auto st = payablesStatement(o);
        // Puts status and period into one number, so that a failure tells which row of the table
        // it came from.
        SCOPED_TRACE(int(c.status) * 10 + int(c.period));
        if (!c.where) {
            EXPECT_FALSE(st);
            continue;
        }
        ASSERT_TRUE(st);
        EXPECT_TRUE(st->sql.contains(QLatin1String(c.where))) << st->sql.toStdString();
    }
    // the firm's lock holds in the supplier's listing too; an unlocked user lists both classifications there
    PayablesOptions o = march();
    // A classification is asked for in both checks below; in the supplier's listing it becomes a
    // condition only once formLocked is set.
    o.bySupplier = true;
    o.supplierCode = 7;
    o.byForm = true;
    o.form = QStringLiteral("NORMAL");
    EXPECT_FALSE(payablesStatement(o)->sql.contains(QLatin1String("upper(PLCONH)")));
    o.formLocked = true;
    EXPECT_TRUE(payablesStatement(o)->sql.contains(QLatin1String("upper(PLCONH) = :forma")));
}

TEST_F(PayablesReportTest, HeadsByAccountByDueDateAndSimple)
{
    // The due dates are out of order on purpose (20, 5, 12), so a list in date order can't come
    // from the order of insertion.
    payable(1, "5010", 100, 0, QDate(2024, 3, 20));
    payable(2, "5020", 50, 0, QDate(2024, 3, 5));
    payable(3, "9999", 30, 0, QDate(2024, 3, 12));  // an account the chart lacks
    PayablesOptions o = march();
    kit::report::Document doc = print(o, run(o));
    EXPECT_EQ(texts(doc, "QRDBText4"), (QStringList{"5010", "5020"}));
    // 100 + 50: the 30 on "9999" has no head to stand under and is left out of the total. The
    // simple listing further down has no heads and reaches 180.
    EXPECT_EQ(texts(doc, "TotalDevido"), QStringList{"150,00"});
    o.orderByDescription = true;
    doc = print(o, run(o));
    EXPECT_EQ(texts(doc, "QRDBText1"), (QStringList{"ALUGUEL", "ENERGIA"}));

    // "Simples": every line by due date, the one without head too
    o.simple = true;
    doc = print(o, run(o));
    EXPECT_EQ(texts(doc, "QRDBText2"), (QStringList{"05/03/2024", "12/03/2024", "20/03/2024"}));
    EXPECT_EQ(texts(doc, "QRDBText4"), QStringList{});
    EXPECT_EQ(texts(doc, "GrupoDevido"), QStringList{"180,00"});

    // by due date, "Pagas" included: one head per due date, in date order
    exec(QStringLiteral("update CONTASP set DTPAG = '2024-03-25', CREDI = DEBIT, PC = '1'"));
    // Starts again from fresh options, which drops the simple listing and the order by
    // description. The three rows now share one payment date, so only the due date can split and
    // order the heads.
    o = march();
    o.byDueDate = true;
    o.status = Status::Pagas;
    o.period = PeriodBy::Pagamento;
    doc = print(o, run(o));
    EXPECT_EQ(texts(doc, "QRDBText4"), (QStringList{"05/03/2024", "12/03/2024", "20/03/2024"}));
    // X_CARTA1 holds one row for each head, here three due dates.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CARTA1 where USUARIO = :u"), {{"u", kUser}}).toInt(), 3);
    EXPECT_EQ(texts(doc, "QRLabel1"),
              QStringList{"RELAÇÃO DE CONTAS PAGAS REF. AO PERÍODO DE 01/03/2024  ATÉ  31/03/2024"});
}

// Drives the form through its widgets and click handlers on the rows of the parent fixture.
class RelctapFormTest : public PayablesReportTest {
protected:
    // Fixes today at 15/03/2024, so the date the form opens with can be checked. Only the lock
    // differs between the tests.
    RelctapContext context(bool locked)
    {
        RelctapContext c;
        c.user = kUser;
        c.company = QStringLiteral("MARMORARIA");
        c.today = QDate(2024, 3, 15);
        c.formLocked = locked;
        return c;
    }
};

TEST_F(RelctapFormTest, ImprimirPreviewsAndOffersTheSpreadsheet)
{
    reports::registerForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Relctap")));
    payable(1, "5010", 100, 40, QDate(2024, 3, 10));
    // Declared before the form, so it is still in place while the form is destroyed.
    testsupport::ScriptedPromptsGuard prompts;
    TF_Relctap f(db(), context(false));
    f.show();
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate(2024, 3, 15));
    EXPECT_FALSE(f.ui->RadioButton11->isVisible());
    EXPECT_TRUE(f.ui->ComboBox1->isEnabled());
    f.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    f.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));

    // "Pagas" by due date has no listing: refused, nothing written
    f.ui->RadioButton2->setChecked(true);
    // Checking RadioButton2 moves the period from due date to RadioButton7. The two choices
    // exclude each other both ways: checking RadioButton6 next clears RadioButton2, and the click
    // is then answered with a message.
    EXPECT_TRUE(f.ui->RadioButton7->isChecked());
    f.ui->RadioButton6->setChecked(true);
    EXPECT_FALSE(f.ui->RadioButton2->isChecked());
    // Has to be registered before the click, because the message comes up inside BitBtn1Click.
    prompts->expectInformation(kSemCombinacao);
    f.BitBtn1Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_RECTEMP")).toInt(), 0);

    f.ui->RadioButton1->setChecked(true);
    testsupport::ScriptedModalsGuard forms;
    // The handler runs while the preview is open inside BitBtn1Click and must accept it for the
    // click to return. The cast relies on the expected name being that of the dialog's class. The
    // text looked for is 100 − 40.
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("60,00")), nullptr);
        d.accept();
    });
    // The button for the spreadsheet appears only after a print; the refused click above has not
    // brought it up.
    EXPECT_FALSE(f.ui->BitBtn4->isVisible());
    f.BitBtn1Click();
    EXPECT_TRUE(f.ui->BitBtn4->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_RECTEMP where USUARIO = :u"), {{"u", kUser}}).toInt(), 1);

    // the cash postings take the entry date and leave the supplier listing
    f.ui->CheckBox5->setChecked(true);
    EXPECT_TRUE(f.ui->RadioButton7->isChecked());
    EXPECT_FALSE(f.ui->RadioButton6->isEnabled());
    EXPECT_FALSE(f.ui->CheckBox1->isEnabled());
    f.ui->CheckBox5->setChecked(false);
    // Leaving the cash postings brings back the due date that was chosen before them.
    EXPECT_TRUE(f.ui->RadioButton6->isChecked());
    EXPECT_FALSE(f.ui->CheckBox3->isEnabled());
}

// "Somente a Informada" on the account a search found: after the print the
// list still shows the search's accounts, on the one chosen, so a second
// "Imprimir" lists that account again, as the search box says.
TEST_F(RelctapFormTest, TheAccountChosenStaysChosenForTheNextPrint)
{
    payable(1, "5010", 100, 0, QDate(2024, 3, 10));
    payable(2, "5020", 70, 0, QDate(2024, 3, 11));
    testsupport::ScriptedPromptsGuard prompts;
    TF_Relctap f(db(), context(false));
    f.show();
    f.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    f.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    f.ui->RadioButton5->setChecked(true);
    f.ui->Edit1->setText(QStringLiteral("ENER"));
    testsupport::ScriptedModalsGuard forms;
    // The second pass changes no widget, so it passes only if the first print left the chosen
    // account in place.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Registered anew in each pass, one for each preview that opens.
        forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            EXPECT_NE(doc.pages[0].findText(QStringLiteral("ENERGIA")), nullptr);
            EXPECT_EQ(doc.pages[0].findText(QStringLiteral("ALUGUEL")), nullptr);
            d.accept();
        });
        f.BitBtn1Click();
        // The codes are joined into one text, so "2" proves two things: the other account is out,
        // and the rows of the first pass were replaced, as otherwise the second would give "2,2".
        EXPECT_EQ(
            scalar(QStringLiteral("select list(CODIGO) from X_RECTEMP where USUARIO = :u"), {{"u", kUser}}).toString(),
            QStringLiteral("2"));
        EXPECT_EQ(f.ui->Edit1->text(), QStringLiteral("ENER"));
    }
}

// The export's grid shows the copy of the run it was made from: the next
// run closes it, as "X" does, and offers the new copy.
TEST_F(RelctapFormTest, TheNextRunClosesTheExportOfTheRunBefore)
{
    payable(1, "5010", 100, 0, QDate(2024, 3, 10));
    // Due in April, so each of the two periods below selects a different payable.
    payable(2, "5010", 70, 0, QDate(2024, 4, 11));
    testsupport::ScriptedPromptsGuard prompts;
    // Takes the place of opening the exported file: it reports success and starts no program.
    kit::xport::OpenerScope opened([](const QString&) { return true; });
    TF_Relctap f(db(), context(false));
    f.show();
    f.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    f.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("PreviewDialog"), QDialog::Accepted);
    f.BitBtn1Click();
    f.BitBtn4Click();
    // The rest is about closing an open export, so there is no point in going on if the grid did
    // not appear.
    ASSERT_FALSE(f.ui->DBGrid1->isHidden());
    EXPECT_TRUE(f.ui->BitBtn4->isHidden());

    f.ui->MaskEdit1->setText(QStringLiteral("01/04/2024"));
    f.ui->MaskEdit2->setText(QStringLiteral("30/04/2024"));
    forms->expect(QStringLiteral("PreviewDialog"), QDialog::Accepted);
    f.BitBtn1Click();
    EXPECT_TRUE(f.ui->DBGrid1->isHidden());
    EXPECT_TRUE(f.ui->SpeedButton1->isHidden());
    // Hiding the grid is not enough: its model must be emptied too, or the rows of March would
    // still be behind it.
    EXPECT_EQ(f.ui->DBGrid1->model()->rowCount(), 0);
    EXPECT_FALSE(f.ui->BitBtn4->isHidden());
    // the export made now is April's
    f.BitBtn4Click();
    EXPECT_EQ(f.ui->DBGrid1->model()->index(0, 0).data().toString(),
              QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERIODO DE 01/04/2024  Até  30/04/2024"));
}

TEST_F(RelctapFormTest, TheFirmsLockHoldsANonMasterToTheShownClassification)
{
    // Both rows are unpaid, on the same account and from the same supplier; only the
    // classification tells them apart.
    payable(1, "5010", 100, 0, QDate(2024, 3, 10), QDate(), "0", "NORMAL");
    payable(2, "5010", 70, 0, QDate(2024, 3, 11), QDate(), "0", "ESPECIAL");
    testsupport::ScriptedPromptsGuard prompts;
    TF_Relctap f(db(), context(true));
    f.show();
    EXPECT_TRUE(f.ui->CheckBox3->isChecked());
    EXPECT_FALSE(f.ui->CheckBox3->isEnabled());
    EXPECT_FALSE(f.ui->ComboBox1->isEnabled());
    // The dates are set before CheckBox1 is checked, as that disables the first of them and checks
    // CheckBox2 along with it.
    f.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    f.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    f.ui->CheckBox1->setChecked(true);
    EXPECT_TRUE(f.ui->CheckBox2->isChecked());
    EXPECT_FALSE(f.ui->MaskEdit1->isEnabled());
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("PreviewDialog"), QDialog::Accepted);
    f.BitBtn1Click();
    // Only the "NORMAL" payable was written; nothing but the lock's classification keeps code 2
    // out.
    EXPECT_EQ(
        scalar(QStringLiteral("select list(CODIGO) from X_RECTEMP where USUARIO = :u"), {{"u", kUser}}).toString(),
        QStringLiteral("1"));
}

}  // namespace
}  // namespace reports::payables
