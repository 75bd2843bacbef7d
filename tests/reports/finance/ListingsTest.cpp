/*
 * Follows credits and debits from the journals to paper and sheet. Rows written to LANCRE and
 * LANDEB are read by journalLines under a filter, and the tests trace these lines into the print
 * rows of X_RECTEMP, the export rows of X_CREDEB and the previewed document. Print and export rows
 * are kept per user, so a user's new run may replace only that user's own. The forms are driven
 * through their widgets, and each prompt or dialog must be scripted before the click that opens
 * it.
 */
#include "reports/finance/listings/JournalListing.h"
#include "reports/finance/listings/U_Recfun.h"
#include "reports/finance/listings/U_Relan.h"
#include "reports/finance/listings/U_Relan1.h"

#include "ui_U_Recfun.h"
#include "ui_U_Relan.h"

#include "FinanceRowsFixture.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/text/Money.h"

#include <QCheckBox>

namespace {

using namespace reports::financial;
using kit::report::Document;
using kit::text::Money;

class ListingsTest : public reportstest::FinanceRowsTest {
protected:
    // The codes do not follow the dates (credit 2 is the earliest), so order by date shows. Client
    // 5 and supplier 5 share a code to catch a filter applied to the wrong journal, and credit 5
    // falls one day after March. March holds credits of 185 and debits of 70.
    void SetUp() override
    {
        FinanceRowsTest::SetUp();
        account("BB", "237", "BRADESCO", 0);
        credit(1, "CX", QDate(2024, 3, 2), 5, 100, "PEDIDO Nº 1234- ANA", "CH1", 2, "BETO");
        credit(2, "BB", QDate(2024, 3, 1), 6, 50, "PEDIDO Nº 1300- BIA", "", 1, "ANA");
        credit(3, "CX", QDate(2024, 3, 4), 5, 25, "RECEBIMENTO", "", 2, "BETO");
        credit(4, "CX", QDate(2024, 3, 3), 7, 10, "AVULSO", "", 0, "");
        credit(5, "CX", QDate(2024, 4, 1), 5, 999, "FORA DO PERIODO", "", 2, "BETO");
        debit(1, "CX", QDate(2024, 3, 2), 5, 30, "ALUGUEL", "CH9", "1/3");
        debit(2, "BB", QDate(2024, 3, 3), 8, 40, "AGUA", "", "");
    }
    void credit(int codigo, const QString& conta, const QDate& d, int codfor, double v, const QString& hist,
                const QString& cheque, int codven, const QString& vendedor)
    {
        // A salesperson of 0 is stored as null, which is how a credit without one looks in the
        // table.
        insertRow("LANCRE", {{"CODIGO", codigo},
                             {"CONTA", conta},
                             {"DTLAN", d},
                             {"CODFOR", codfor},
                             {"CREDI", v},
                             {"HIST", hist},
                             {"N_CHEQUE", cheque},
                             {"CODVEN", codven == 0 ? QVariant() : QVariant(codven)},
                             {"VENDEDOR", vendedor}});
    }
    void debit(int codigo, const QString& conta, const QDate& d, int codfor, double v, const QString& hist,
               const QString& cheque, const QString& recur)
    {
        insertRow("LANDEB", {{"CODIGO", codigo},
                             {"CONTA", conta},
                             {"DTLAN", d},
                             {"CODFOR", codfor},
                             {"DEBIT", v},
                             {"HIST", hist},
                             {"N_CHEQUE", cheque},
                             {"RECUR", recur}});
    }
    // FORNEC carries the history text of credits and debits alike, so the result names the rows in
    // the order they were read.
    QStringList listed(const JournalFilter& f)
    {
        kit::db::Transaction tr(db());
        QStringList out;
        for (const QVariantMap& l : journalLines(tr, f))
            out << l.value("FORNEC").toString();
        return out;
    }
    static JournalFilter march(Journals j)
    {
        JournalFilter f;
        f.from = QDate(2024, 3, 1);
        f.to = QDate(2024, 3, 31);
        f.journals = j;
        return f;
    }
    // The dates are typed as a user would, day first. The casts are unchecked: only a form's date
    // boxes may be passed.
    static void period(QWidget* a, QWidget* b)
    {
        static_cast<kit::ui::DateEdit*>(a)->setText("01/03/2024");
        static_cast<kit::ui::DateEdit*>(b)->setText("31/03/2024");
    }
};

TEST_F(ListingsTest, TheFiltersChooseTheJournalsTheClientTheSupplierAndTheAccount)
{
    // Credits by date, then debits by date.
    EXPECT_EQ(listed(march(Journals::Both)),
              (QStringList{"PEDIDO Nº 1300- BIA", "PEDIDO Nº 1234- ANA", "AVULSO", "RECEBIMENTO", "ALUGUEL", "AGUA"}));
    // One client's credits and no debit, although a supplier has that code.
    JournalFilter client = march(Journals::Credits);
    // Credits 1, 3 and 5 are client 5's, but the last is dated 01/04/2024 and stays out.
    client.client = 5;
    EXPECT_EQ(listed(client), (QStringList{"PEDIDO Nº 1234- ANA", "RECEBIMENTO"}));
    JournalFilter supplier = march(Journals::Debits);
    supplier.supplier = 5;
    EXPECT_EQ(listed(supplier), QStringList{"ALUGUEL"});
    JournalFilter bank = march(Journals::Both);
    bank.account = "BB";
    EXPECT_EQ(listed(bank), (QStringList{"PEDIDO Nº 1300- BIA", "AGUA"}));

    kit::db::Transaction tr(db());
    const auto lines = journalLines(tr, march(Journals::Debits));
    ASSERT_EQ(lines.size(), 2);
    // A debit borrows columns of the credit's layout: RECUR arrives as PARC, the cheque number as
    // VENDEDOR and the account as HIST1.
    EXPECT_EQ(lines[0].value("PARC").toString(), "1/3");
    EXPECT_EQ(lines[0].value("VENDEDOR").toString(), "CH9");
    EXPECT_EQ(lines[0].value("HIST1").toString(), "CX");
    EXPECT_EQ(lines[0].value("C_VENDA").toInt(), 1);
}

// A commission paid from an account whose group is "CONTA CORRENTE": the
// debit carries the group (up to 20 characters) where the listing prints a
// parcel of ten. The listing prints, the parcel cut to its ten.
TEST_F(ListingsTest, ADebitCarryingAnAccountsGroupPrintsWithItsParcelCut)
{
    // The group has 14 characters and the parcel column ten, so "CONTA CORRENTE" must become
    // "CONTA CORR" before it is written; the server would refuse the longer text and nothing would
    // print.
    debit(3, "BB", QDate(2024, 3, 5), 9, 70, "PAGTO COMISSAO", "", "CONTA CORRENTE");
    QVector<QVariantMap> lines;
    {
        // The block ends the reading transaction before storedForPrint, which is given the
        // database itself, starts its work.
        kit::db::Transaction tr(db());
        lines = journalLines(tr, march(Journals::Debits));
    }
    const auto stored = storedForPrint(db(), 6, lines);
    ASSERT_TRUE(stored.has_value());
    QStringList parcels;
    for (const QVariantMap& l : *stored)
        parcels << l.value("PARC").toString();
    EXPECT_EQ(parcels, (QStringList{"1/3", "", "CONTA CORR"}));
}

TEST_F(ListingsTest, AnOrderHistoryIsExportedWithItsNumber)
{
    struct Case {
        const char* fornec;
        int pedido;
        const char* historico;
    };
    // The number is taken only from a text that begins with PEDIDO, with or without "Nº", and the
    // history is what follows the hyphen, its space included: "PEDIDO 77 - JOSE 1" gives 77 and "
    // JOSE 1". Otherwise the order is 0 and the text stays whole, as with "ALUGUEL 12-B", which
    // has a number and a hyphen but is no order.
    const Case cases[] = {{"PEDIDO Nº 1234- ANA", 1234, " ANA"},
                          {"PEDIDO 77 - JOSE 1", 77, " JOSE 1"},
                          {"PEDIDO SEM NUMERO", 0, "PEDIDO SEM NUMERO"},
                          {"ALUGUEL 12-B", 0, "ALUGUEL 12-B"}};
    for (const Case& c : cases) {
        const QVariantMap l = exportLine({{"FORNEC", QString::fromUtf8(c.fornec)}, {"HIST1", "CX"}});
        EXPECT_EQ(l.value("PEDIDO").toInt(), c.pedido) << c.fornec;
        EXPECT_EQ(l.value("HISTORICO").toString(), QString::fromUtf8(c.historico)) << c.fornec;
        EXPECT_EQ(l.value("CONTA").toString(), "CX");
    }
}

// "Crédito/Débito": the listing gives all credits, then all debits; its
// sheet goes by date, a day's credits and debits together as written.
TEST_F(ListingsTest, TheSheetOfCreditsAndDebitsGoesByDate)
{
    QVector<QVariantMap> lines;
    {
        kit::db::Transaction tr(db());
        lines = journalLines(tr, march(Journals::Both));
    }
    ASSERT_EQ(writeExport(db(), 6, lines), ::finance::ledger::ActionEnd::Committed);
    QStringList sheet;
    kit::db::Transaction tr(db());
    for (const QVariantMap& r : storedExport(tr, 6))
        sheet << r.value("DATA").toDate().toString("dd") + u' ' + r.value("HISTORICO").toString();
    // The two spaces after 01 and the first 02 are the separator and the space kept from the
    // order's history. On days 02 and 03 the credit comes before the debit, the order in which the
    // lines were written.
    EXPECT_EQ(sheet, (QStringList{"01  BIA", "02  ANA", "02 ALUGUEL", "03 AVULSO", "03 AGUA", "04 RECEBIMENTO"}));
}

TEST_F(ListingsTest, ThePrintWritesTheUsersLinesAndTheExportItsOwn)
{
    // A line of user 7, to show that printing for user 6 clears and counts only its own.
    insertRow("X_RECTEMP", {{"COD1", 900}, {"FORNEC", "DE OUTRO"}, {"USUARIO", 7}});
    TF_Relan f(context());
    // Export is offered only after a print. The form is never shown, so the button is asked with
    // isVisibleTo; isVisible would be false in either case.
    EXPECT_FALSE(f.ui->BitBtn1->isVisibleTo(&f));
    period(f.ui->MaskEdit1, f.ui->MaskEdit2);

    // "Crédito" takes the client group, "Débito" the supplier group.
    f.ui->RadioButton5->setChecked(true);
    f.ui->CheckBox2->setChecked(true);
    EXPECT_TRUE(f.ui->Edit2->isEnabled());
    EXPECT_FALSE(f.ui->CheckBox1->isEnabled());
    // Changing to the other journal unticks and closes the group left behind, so a supplier filter
    // cannot stay on while credits are listed.
    f.ui->RadioButton4->setChecked(true);
    EXPECT_FALSE(f.ui->CheckBox2->isChecked());
    EXPECT_FALSE(f.ui->Edit2->isEnabled());
    f.ui->CheckBox1->setChecked(true);
    // Client 5 owns the credits of 100 and 25. "zz" finds nobody and is told; "souza" finds ANA
    // SOUZA whatever the case, and that client then stands in the printed heading.
    insertRow("CLIENTES", {{"CLI_NUMERO", 5},
                           {"CLI_TIPO", 1},
                           {"CLI_DATA_CADASTRO", QDate(2024, 1, 1)},
                           {"CLI_NOME", "ANA SOUZA"},
                           {"CLI_CPF", ""}});
    f.ui->Edit1->setText("zz");
    prompts->expectInformation("Nenhum registro encontrado!");
    f.searchClients();
    f.ui->Edit1->setText("souza");
    f.searchClients();

    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const Document& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        const auto& p = doc.pages[0];
        EXPECT_NE(p.findText("Relação de Lançamentos de Créditos no Período de: 01/03/2024 Até 31/03/2024"), nullptr);
        EXPECT_NE(p.findText("Cliente : 5 - ANA SOUZA"), nullptr);
        EXPECT_NE(p.findText("CH1"), nullptr);
        EXPECT_EQ(p.findText("AGUA"), nullptr);
        const auto totals = p.itemsNamed("Total_VALOR_PA");
        ASSERT_EQ(totals.size(), 1);
        // 100 + 25, the client's two credits within March.
        EXPECT_EQ(totals[0]->text, "125,00");
        d.accept();
    });
    ASSERT_TRUE(f.cmdImprimirClick());
    EXPECT_TRUE(f.ui->BitBtn1->isVisibleTo(&f));
    EXPECT_EQ(count("X_RECTEMP", "USUARIO = 6"), 2);
    EXPECT_EQ(count("X_RECTEMP", "USUARIO = 7"), 1);

    // The dialog is refused, yet the rows of X_CREDEB are there afterwards: they are written
    // before it opens. The button is hidden again until the next print.
    forms->expect("ExportDialog", QDialog::Rejected);
    f.BitBtn1Click();
    EXPECT_FALSE(f.ui->BitBtn1->isVisibleTo(&f));
    EXPECT_EQ(count("X_CREDEB", "USUARIO = 6 and PEDIDO = 1234 and HISTORICO = ' ANA' and NDOC = 'CH1'"), 1);
    EXPECT_EQ(count("X_CREDEB", "USUARIO = 6"), 2);

    // A failed write keeps the previous lines; an empty period prints nothing.
    exec("create exception E_TESTE 'x'");
    exec("create trigger T_TESTE for X_RECTEMP before insert as begin exception E_TESTE; end");
    prompts->expectInformation(kErroExclusao + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(f.cmdImprimirClick());
    EXPECT_EQ(count("X_RECTEMP", "USUARIO = 6"), 2);
    f.ui->MaskEdit1->setText("01/01/2020");
    f.ui->MaskEdit2->setText("31/01/2020");
    // The trigger is still in place, so this message shows that an empty period is noticed before
    // anything is written.
    prompts->expectInformation(kSemLancamentos);
    EXPECT_FALSE(f.cmdImprimirClick());
}

TEST_F(ListingsTest, OnlyDebitsPrintACreditTotalOfZero)
{
    kit::db::Transaction tr(db());
    JournalFilter f = march(Journals::Both);
    f.from = QDate(2024, 3, 3);
    f.to = QDate(2024, 3, 3);
    // On 03/03/2024 account BB has only the debit of 40. The credit total must then be printed as
    // "0,00" and not left blank.
    f.account = "BB";
    const auto doc = reports::GroupedListing(relan1Spec(journalLines(tr, f), "MARMORARIA", "Relação", {})).generate();
    EXPECT_EQ(doc.pages[0].itemsNamed("Total_VALOR_PA").at(0)->text, "0,00");
    EXPECT_EQ(doc.pages[0].itemsNamed("Total_VALOR_PG").at(0)->text, "40,00");
}

TEST_F(ListingsTest, SellersComeInTheOrderTheyFirstAppearWithRunningTotals)
{
    kit::db::Transaction tr(db());
    // Without a seller given, all are read, by date: ANA on 01/03, BETO on 02/03, the credit
    // without a salesperson on 03/03, BETO again on 04/03. The last line joins BETO's group
    // instead of opening a fourth.
    const auto groups = sellerGroups(sellerLines(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), std::nullopt));
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].heading, "1 - ANA");  // first on 01/03
    EXPECT_EQ(groups[1].heading, "2 - BETO");
    // The null salesperson becomes code 0 with an empty name.
    EXPECT_EQ(groups[2].heading, "0 - ");  // no salesperson
    ASSERT_EQ(groups[1].rows.size(), 2);
    EXPECT_EQ(Money::fromVariant(groups[1].rows[0].value("TOTAL")), Money(100));
    // TOTAL runs within the group: 100, then 100 + 25; the 10 credited in between belongs to
    // another group and is not counted.
    EXPECT_EQ(Money::fromVariant(groups[1].rows[1].value("TOTAL")), Money(125));

    // The employees must be stored before the form is built, as its grid lists them. Row 1 is the
    // second, BETO, and with the box ticked the print keeps to the selected one.
    insertRow("FUNCIONARIOS", {{"CODIGO", 1}, {"NOME", "ANA"}, {"SETOR", "1"}, {"DTADM", QDate(2020, 1, 1)}});
    insertRow("FUNCIONARIOS", {{"CODIGO", 2}, {"NOME", "BETO"}, {"SETOR", "1"}, {"DTADM", QDate(2020, 1, 1)}});
    TF_Recfun form(context());
    period(form.ui->MaskEdit1, form.ui->MaskEdit2);
    form.ui->DBGrid1->selectRow(1);
    form.ui->CheckBox1->setChecked(true);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const Document& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        const auto& p = doc.pages[0];
        EXPECT_NE(p.findText("Relação de Recebimentos por Vendedor: 01/03/2024 Até 31/03/2024"), nullptr);
        EXPECT_NE(p.findText("2 - BETO"), nullptr);
        EXPECT_EQ(p.findText("1 - ANA"), nullptr);
        EXPECT_EQ(p.itemsNamed("QRTotal").at(0)->text, "125,00");
        d.accept();
    });
    ASSERT_TRUE(form.BitBtn1Click());
    // The print rows hold BETO's two March credits, while X_CARTA has nothing of this user once
    // the print is over.
    EXPECT_EQ(count("X_RECTEMP", "USUARIO = 6 and CODVEN = 2"), 2);
    EXPECT_EQ(count("X_CARTA", "USUARIO = 6"), 0);
}

}  // namespace
