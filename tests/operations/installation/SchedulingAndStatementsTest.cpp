/*
 * Tests how installation items are scheduled on an order and how the installation order, the
 * control print and the installers' statements come out. Two fixtures seed the database; the tests
 * then drive the forms by calling their handlers directly, or call the read functions, and check
 * the rows written back and the named items on the generated pages. The prints are generated from
 * data already read, so some tests build that data by hand and need no order in the database.
 * Prompts and modal dialogs are scripted: an expectation has to be queued before the call that
 * raises it, because the handler shows the message or runs the dialog before it returns.
 */
#include "operations/installation/U_Ctrcolo.h"
#include "operations/installation/scheduling/U_Agencol.h"
#include "operations/installation/scheduling/U_Impordcol.h"
#include "operations/installation/statements/InstallerStatements.h"
#include "operations/installation/statements/U_Relcolo.h"
#include "operations/installation/statements/U_Relcolo1.h"
#include "operations/installation/statements/U_impcolo.h"

#include "operations/MeasureFixture.h"
#include "printing/layouts/PageInk.h"

#include "registers/pattern/SearchDialog.h"

#include "kit/db/DataSet.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace operations::installation;
using kit::report::Document;
using kit::text::Money;

namespace {

// Seeds order 700 with two installation items, budget 701 and installers ANTONIO (1) and ZECA (2).
// Order 700 has no postcode of its own, and its job site name differs from its client's name, so
// the prints show which source each text came from.
class SchedulingTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 700},
                                {"TIPO", "2"},
                                {"NOMCLI", "CLIENTE"},
                                {"OBRA", "OBRA DO PEDIDO"},
                                {"CODCLI", "33"},
                                {"VENDEDOR", "VENDEDORA"}});
        // TIPO tells the two apart: "2" is an order that can be scheduled, "1" a budget that the
        // form reports as not found.
        insertRow("MOVIMENTO", {{"CODIGO", 701}, {"TIPO", "1"}, {"NOMCLI", "ORÇAMENTO"}});
        insertRow("CLIENTES", {{"CLI_NUMERO", 33},
                               {"CLI_NOME", "CLIENTE"},
                               {"CLI_TIPO", 1},
                               {"CLI_DATA_CADASTRO", QDate(2020, 1, 1)},
                               {"CLI_CPF", "1"},
                               {"CLI_CEP", "13560-000"}});
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ANTONIO"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "ZECA"}});
        // Both items start unscheduled (no OC, no CODCOL) but with an old installer name, so a
        // test can tell a name that was kept from one that was written. Only item 1 has a length.
        for (int i = 1; i <= 2; ++i)
            insertRow("MOVIMENTO1", {{"I_VENDAS", i},
                                     {"N_VENDAS", 700},
                                     {"TIPO_ITEM", "4"},
                                     {"DESCRICAO", QStringLiteral("COLOCAÇÃO %1").arg(i)},
                                     {"AMBIENTE", "SALA"},
                                     {"QTDE", 3},
                                     {"COMPRIMENTO", i == 1 ? 2.5 : 0.0},
                                     {"LARGURA", 0.6},
                                     {"NOMCOL", "ANTIGO"}});
        exec("update TEXTOS set COLOCACAO = 'Termos da colocação.'");
    }
    // Setting the text does not look the order up; the exit handler does, so it is called here in
    // place of a real change of focus.
    void load(TF_Agencol& f, const char* order)
    {
        f.Edit1->setText(QLatin1String(order));
        f.Edit1Exit();
    }
};

TEST_F(SchedulingTest, ConfirmSchedulesWithItsHistoryAndThePrintListsScheduledItems)
{
    TF_Agencol f;
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kNoOrderLoaded);
    f.ConfirmaClick();
    prompts->expectInformation(kOrderNotFound);
    load(f, "701");  // a budget
    load(f, "700");
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    // ZECA is the second installer, so CODCOL 2 below shows that the chosen row is used and not
    // simply the first one.
    f.installers().locate("NOME", "ZECA");
    // Yesterday is refused and today, further down, is accepted: the current date is the earliest
    // one that can be scheduled.
    f.MaskEdit1->setDate(QDate::currentDate().addDays(-1));
    prompts->expectInformation(QStringLiteral("Data Invalida"));
    f.ConfirmaClick();
    // The refusal comes before any write, so neither item is marked.
    EXPECT_EQ(countRows("MOVIMENTO1", "OC = 'X'"), 0);
    f.MaskEdit1->setDate(QDate::currentDate());
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select OC from MOVIMENTO1 where I_VENDAS = 1").toString(), "X");
    EXPECT_EQ(scalar("select CODCOL from MOVIMENTO1 where I_VENDAS = 1").toInt(), 2);
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 1").toString(), "ZECA");
    EXPECT_EQ(scalar("select cast(DTCOL as date) from MOVIMENTO1 where I_VENDAS = 1").toDate(), QDate::currentDate());
    // The query has no filter and so counts on the confirmed schedule's row being the one it
    // reads; a row left by the refused attempt would carry yesterday's date.
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QStringLiteral("Agendamento de colocação para ") + QDate::currentDate().toString("dd/MM/yyyy"));

    // A double click unschedules, keeping the installer's name and the date.
    f.items().first();
    f.itemDoubleClick();
    // OC and CODCOL go back to null together. Code that asks whether an item is scheduled must
    // therefore look at OC, since a name and a date remain on an unscheduled item.
    EXPECT_TRUE(scalar("select OC from MOVIMENTO1 where I_VENDAS = 1").isNull());
    EXPECT_TRUE(scalar("select CODCOL from MOVIMENTO1 where I_VENDAS = 1").isNull());
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 1").toString(), "ZECA");
    EXPECT_FALSE(scalar("select DTCOL from MOVIMENTO1 where I_VENDAS = 1").isNull());
    // And marks again without a date.
    f.itemDoubleClick();
    EXPECT_EQ(scalar("select OC from MOVIMENTO1 where I_VENDAS = 1").toString(), "X");

    // The print lists the scheduled item only.
    kit::db::Transaction tr(db());
    // The order is read after the double clicks, when item 1 is marked again and item 2 never was,
    // hence the single description expected.
    TF_Impordcol layout(readInstallationOrder(tr, 700));
    const Document doc = layout.generate();
    const auto descs = doc.pages[0].itemsNamed("Descricao");
    ASSERT_EQ(descs.size(), 1);
    // The room is put in front of the description: "SALA" and "COLOCAÇÃO 1" are joined by " - ".
    EXPECT_EQ(descs[0]->text, QStringLiteral("SALA - COLOCAÇÃO 1"));
    EXPECT_NE(doc.pages[0].findText("Pedido: 700"), nullptr);
    // The text after "Nome do Cliente" is the order's OBRA, although NOMCLI is filled with
    // "CLIENTE".
    EXPECT_NE(doc.pages[0].findText("Nome do Cliente: OBRA DO PEDIDO"), nullptr);
    EXPECT_NE(doc.pages[0].findText("CEP: 13560-000"), nullptr);
    // The length 2.5 is printed with a decimal comma and three decimals.
    EXPECT_EQ(doc.pages[0].itemsNamed("Comp")[0]->text, "2,500");
    EXPECT_FALSE(doc.pages[0].itemsNamed("QRRichText1").isEmpty());
}

// The installation order carries the job site's own postcode, the client's
// only where the order has none.
TEST_F(SchedulingTest, TheInstallationOrderPrintsTheJobSitesPostcode)
{
    exec("update MOVIMENTO1 set OC = 'X' where I_VENDAS = 1");
    // Each pair is the postcode stored on the order and the line expected on paper; 13560-000 is
    // the client's, from the fixture.
    const std::pair<QVariant, const char*> cases[] = {
        {QStringLiteral("13100-000"), "CEP: 13100-000"},
        {QString(), "CEP: 13560-000"},
        {QVariant(), "CEP: 13560-000"},
    };
    for (const auto& [orderCep, printed] : cases) {
        SCOPED_TRACE(printed);
        exec("update MOVIMENTO set CEP = :c where CODIGO = 700", {{"c", orderCep}});
        kit::db::Transaction tr(db());
        const Document doc = TF_Impordcol(readInstallationOrder(tr, 700)).generate();
        // Every postcode line in the document is collected and the whole list compared, so
        // printing both the order's and the client's would fail as well.
        QStringList postcodes;
        for (const QString& t : doc.allTexts())
            if (t.startsWith(QStringLiteral("CEP: ")))
                postcodes << t;
        EXPECT_EQ(postcodes, QStringList{QString::fromLatin1(printed)});
    }
}

// A number that brings nothing to schedule leaves nothing of the order
// before on show: neither its client's name nor its buttons.
TEST_F(SchedulingTest, ANumberFindingNothingClearsTheOrderBefore)
{
    // An order of the right type but without items, which gets a different message from a number
    // that is not found.
    insertRow("MOVIMENTO", {{"CODIGO", 702}, {"TIPO", "2"}, {"NOMCLI", "SEM COLOCACAO"}});
    TF_Agencol f;
    testsupport::ScriptedPromptsGuard prompts;
    struct Case {
        const char* number;
        QString told;
    };
    const Case cases[] = {{"701", kOrderNotFound}, {"999", kOrderNotFound}, {"702", kNothingToSchedule}};
    for (const Case& c : cases) {
        // Order 700 is loaded again on each pass so that there is something to clear; the
        // assertion on its client's name keeps an already empty label from passing as a cleared
        // one.
        load(f, "700");
        ASSERT_EQ(f.Label2->text(), "CLIENTE");
        prompts->expectInformation(c.told);
        load(f, c.number);
        EXPECT_EQ(f.Label2->text(), QString()) << c.number;
        EXPECT_FALSE(f.BitBtn1->isEnabled()) << c.number;
        EXPECT_FALSE(f.BitBtn2->isEnabled()) << c.number;
    }
}

TEST_F(SchedulingTest, TheInstallationOrdersLongLinesStayOnThePaper)
{
    // The data is filled in by hand with long values, so the layout is tested on widths alone,
    // without reading an order.
    InstallationOrderData d;
    d.order = {{"CODIGO", 700}, {"CIDADE", QString(30, u'C')}, {"UF", "SP"}};
    d.client = {{"CLI_TELEFONE", QString(30, u'9')}, {"CLI_CELULAR", "19 99999-0000"}};
    d.company = {{"ENDERECO", QString(50, u'E')},
                 {"TELEFONE", QString(20, u'9')},
                 {"BAIRRO", QString(30, u'B')},
                 {"CIDADE", QString(30, u'C')},
                 {"ESTADO", "SP"},
                 {"EMAIL", QString(40, u'M')}};
    d.items = {{{"DESCRICAO", QString(60, u'D')}, {"AMBIENTE", QString(30, u'A')}, {"QTDE", 2.0}}};
    TF_Impordcol layout(d);
    const Document doc = layout.generate();
    EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});
    // The company's line is cut at the margin, never wrapped or moved.
    ASSERT_EQ(doc.pages[0].itemsNamed("QRLabelEndereco").size(), 1);
    // Only the start is compared because the end of the line may be cut: the 50 characters of the
    // street must survive, whatever follows them.
    EXPECT_TRUE(doc.pages[0].itemsNamed("QRLabelEndereco")[0]->text.startsWith(QString(50, u'E')));
}

TEST_F(SchedulingTest, MarkAllWithoutAnInstallerKeepsTheItemsOwn)
{
    TF_Agencol f;
    load(f, "700");
    f.Edit2Change("NINGUEM");  // the search finds no installer
    f.MarcarTodosClick();
    // With no installer found, marking still sets OC on both items but leaves CODCOL null and the
    // old name in place, instead of blanking it.
    EXPECT_EQ(countRows("MOVIMENTO1", "OC = 'X' and CODCOL is null and NOMCOL = 'ANTIGO'"), 2);
}

TEST_F(SchedulingTest, ControlPrintValuesAndInstaller)
{
    // Each item has quantity 3, unit cost 10 and 1 installed: contract 3 x 10 = 30,00, installed 1
    // x 10 = 10,00, remaining 20,00, and 2,00 of quantity still to install.
    exec("update MOVIMENTO1 set PR_CUSTO = 10, METRAGEM = 1, NOMCOL = 'ZECA'");
    kit::db::Transaction tr(db());
    QVector<QVariantMap> items = kit::report::queryRows(tr, "select * from MOVIMENTO1 order by I_VENDAS");
    {
        TF_Ctrcolo layout(items, "OBRA", "EMPRESA", false);
        const Document doc = layout.generate();
        EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});  // its 285 mm of columns, the installer's included
        EXPECT_NE(doc.pages[0].findText("Controle de Colocaçao do Pedido:  700  -  OBRA"), nullptr);
        // The last argument, false here, leaves the money columns out; the quantities and the
        // installer are printed either way.
        EXPECT_TRUE(doc.pages[0].itemsNamed("Vlr. Contr.").isEmpty());
        EXPECT_TRUE(doc.pages[0].itemsNamed("Vlr. Rest.").isEmpty());
        EXPECT_EQ(doc.pages[0].itemsNamed("Qtde. Rest")[0]->text, "2,00");
        EXPECT_EQ(doc.pages[0].itemsNamed("Colocador")[0]->text, "ZECA");
    }
    {
        TF_Ctrcolo layout(items, "OBRA", "EMPRESA", true);
        const Document doc = layout.generate();
        EXPECT_EQ(doc.pages[0].itemsNamed("Vlr. Contr.")[0]->text, "30,00");
        EXPECT_EQ(doc.pages[0].itemsNamed("Vlr. Inst.")[0]->text, "10,00");
        EXPECT_EQ(doc.pages[0].itemsNamed("Vlr. Rest.")[0]->text, "20,00");
    }
    // The service orders' layout prints the item's COLOCADOR.
    items[0].insert("COLOCADOR", "BETO");
    // The item still has NOMCOL "ZECA", so "BETO" shows that the item source decides which of the
    // two fields is printed.
    TF_Ctrcolo layout(items, "OBRA", "EMPRESA", false, ItemSource::WorkOrder);
    EXPECT_EQ(layout.generate().pages[0].itemsNamed("Colocador")[0]->text, "BETO");
}

// Each line of the control print adds up: what remains of the contract is
// the contract less what is installed, as printed, also where installed and
// remaining both end in half a cent (3,54 x 45,50 with 1,77 installed).
TEST_F(SchedulingTest, ControlPrintLineAddsUp)
{
    // 3,54 x 45,50 is 161,07 and 1,77 x 45,50 is 80,535, printed as 80,54. Rounding the remaining
    // 80,535 by itself would also give 80,54 and a total of 161,08, so what remains has to be
    // taken from the printed amounts: 161,07 - 80,54 = 80,53.
    exec("update MOVIMENTO1 set QTDE = 3.54, PR_CUSTO = 45.50, METRAGEM = 1.77");
    kit::db::Transaction tr(db());
    TF_Ctrcolo layout(kit::report::queryRows(tr, "select * from MOVIMENTO1 order by I_VENDAS"), "OBRA", "EMPRESA",
                      true);
    const Document doc = layout.generate();
    auto money = [&doc](const char* column) {
        // Text that is not an amount becomes -1, which matches none of the expected values, so the
        // test fails on a comparison instead of reading an empty optional.
        return Money::parse(doc.pages[0].itemsNamed(QLatin1String(column))[0]->text).value_or(Money(-1));
    };
    EXPECT_EQ(money("Vlr. Contr."), Money::fromCents(16107));
    EXPECT_EQ(money("Vlr. Inst."), Money::fromCents(8054));
    EXPECT_EQ(money("Vlr. Contr."), money("Vlr. Inst.") + money("Vlr. Rest."));
}

// Statements. Installer 1 has movements on order 1532, on O.S. 1532/2 (code
// 90) and on an O.S. whose code is 1532 (of order 800), a payment, and one
// row before the period.
class StatementsTest : public measuretest::MeasureTest {
protected:
    // Installers 1 and 2 share a name, so only CODCOL separates their movements. The rows are also
    // inserted out of date order, which lets the tests tell sorting by date from sorting by code.
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "DONO DO PEDIDO"}, {"USUARIO", "ANA"}});
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "ZECA"}});  // a namesake
        // ATIVO "X" marks the installer as inactive, the reverse of what the column name suggests.
        insertRow("TERCERIZADO", {{"CODIGO", 3}, {"NOME", "INATIVO"}, {"ATIVO", "X"}});
        credit(1, 1, QDate(2026, 1, 5), 1532, {}, 100, 0);      // before the period
        credit(2, 2, QDate(2026, 2, 10), 1532, {}, 50, 0);      // namesake, first in the period
        credit(3, 1, QDate(2026, 2, 12), 90, "1532/2", 80, 0);  // O.S. of 1532
        credit(4, 1, QDate(2026, 2, 11), 1532, {}, 40, 0);
        credit(5, 1, QDate(2026, 2, 13), 1532, "800/1", 30, 0);  // an O.S. coded 1532
        credit(6, 1, QDate(2026, 2, 14), 0, {}, 0, 60, "Pagamento");
    }
    // VENDA holds either an order's number or a service order's code, and NUMOS tells which: when
    // it is filled, the number before the slash is the order. A credit gets 2 units of METRAGEM,
    // so its unit value is half of it; a payment gets none.
    void credit(int code, int codcol, const QDate& d, int venda, const QVariant& numos, double credi, double debit,
                const QString& cliente = "SALA")
    {
        insertRow("COMICOLO", {{"CODIGO", code},
                               {"CODCOL", codcol},
                               {"COLOCADOR", "ZECA"},
                               {"DATA", QDateTime(d, QTime(0, 0))},
                               {"VENDA", venda},
                               {"NUMOS", numos},
                               {"CREDI", credi},
                               {"DEBIT", debit},
                               {"CLIENTE", cliente},
                               {"HISTORICO", QStringLiteral("H%1").arg(code)},
                               {"METRAGEM", credi > 0 ? 2.0 : 0.0}});
    }
    const QDate from{2026, 2, 1}, to{2026, 2, 28};
};

TEST_F(StatementsTest, OneInstallerWithThePreviousBalance)
{
    kit::db::Transaction tr(db());
    EXPECT_FALSE(activeInstaller(tr, 3).has_value());
    // Without an order the statement takes all four of installer 1's rows in the period; the
    // credit of 5 January only counts towards the previous balance.
    InstallerStatement all = installerStatement(tr, {1, "ZECA"}, from, to, std::nullopt);
    EXPECT_EQ(all.previousBalance, Money(100));
    ASSERT_EQ(all.rows.size(), 4);
    // With an order: its own rows and its O.S.'s, never the O.S. coded 1532;
    // the previous balance still covers every order.
    InstallerStatement one = installerStatement(tr, {1, "ZECA"}, from, to, 1532);
    EXPECT_EQ(one.previousBalance, Money(100));
    ASSERT_EQ(one.rows.size(), 2);
    // Rows come by date and not by code: credit 4 is of 11 February, credit 3 of the 12th.
    EXPECT_EQ(one.rows[0].value("CODIGO").toInt(), 4);
    EXPECT_EQ(one.rows[1].value("CODIGO").toInt(), 3);

    TF_Relcolo1 layout(all, "EMPRESA", "observação");
    const Document doc = layout.generate();
    EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});  // the typist's column and the rules included
    const auto& p = doc.pages[0];
    EXPECT_EQ(p.itemsNamed("QRLabelSaldoAnterior")[0]->text, "100,00");
    const auto saldo = p.itemsNamed("Saldo");
    ASSERT_EQ(saldo.size(), 4);
    // The balance runs on from the previous 100: +40 = 140, +80 = 220, +30 = 250, and the payment
    // of 60 leaves 190.
    EXPECT_EQ(saldo[0]->text, "140,00");
    EXPECT_EQ(saldo[3]->text, "190,00");
    // The payment: "Pagamento" as room, no order, "---" as client.
    EXPECT_EQ(p.itemsNamed("Ambiente")[3]->text, "Pagamento");
    EXPECT_EQ(p.itemsNamed("Pedido").size(), 3);  // no order: nothing printed
    // The O.S. row of an O.S. without its client prints none.
    ASSERT_EQ(p.itemsNamed("Cliente").size(), 3);
    // A blank value produces no item, so these indexes count printed cells and not rows: the
    // payment is the fourth row, yet its client is the third one printed.
    EXPECT_EQ(p.itemsNamed("Cliente")[2]->text, "---");
    EXPECT_EQ(p.itemsNamed("Cliente")[0]->text, "DONO DO PEDIDO");
    // The credit of 40 divided by its 2 units.
    EXPECT_EQ(p.itemsNamed("Vl.Un.")[0]->text, "20,00");
    EXPECT_EQ(p.itemsNamed("Vl.Un.").size(), 3);  // none for the payment
    EXPECT_EQ(p.itemsNamed("TotalSaldo")[0]->text, "190,00");
}

TEST_F(StatementsTest, OneOrderByInstallerBlocks)
{
    kit::db::Transaction tr(db());
    // Three rows qualify: credit 1 is before the period, credit 5 belongs to order 800 in spite of
    // its code, and the payment has no order.
    const OrderStatement s = orderStatement(tr, 1532, from, to);
    ASSERT_EQ(s.rows.size(), 3);
    // The namesake moved first: his block comes first, apart from the other ZECA.
    EXPECT_EQ(s.rows[0].value("CODIGO").toInt(), 2);
    EXPECT_EQ(s.rows[1].value("CODIGO").toInt(), 4);
    EXPECT_EQ(s.rows[2].value("CODIGO").toInt(), 3);
    // The typist is the USUARIO of the order itself.
    EXPECT_EQ(s.typist, "ANA");
    TF_impcolo layout(s, "EMPRESA", {});
    const Document doc = layout.generate();
    // Two headings for one name: the blocks are split by the installer's code, and grouping by
    // name would merge the namesakes.
    EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelColocador").size(), 2);
    const auto saldo = doc.pages[0].itemsNamed("Saldo");
    ASSERT_EQ(saldo.size(), 3);
    EXPECT_EQ(saldo[0]->text, "50,00");
    // Installer 1's block starts from zero and not from the 100 he had before the period: 40, then
    // 40 + 80 = 120.
    EXPECT_EQ(saldo[1]->text, "40,00");  // the running balance starts again
    EXPECT_EQ(saldo[2]->text, "120,00");
}

TEST_F(StatementsTest, TheInstallerSearchListsEveryInstallerAndLeavesTheCheckToTheBox)
{
    TF_Relcolo f;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // Checked beforehand so that the search can be seen to clear it.
    f.CheckBox1->setChecked(true);
    // This runs inside SearchClick while the dialog is open; once it closes, the form takes the
    // row the dialog's list was left on.
    forms->expect(QStringLiteral("TF_Pescolo"), [](QDialog& d) {
        auto& dlg = static_cast<registers::SearchDialog&>(d);
        EXPECT_EQ(dlg.list().recordCount(), 3);  // the inactive one too
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* button = d.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("&Pesquisa"));
        {
            // With the signals blocked, setting the text cannot start a search as typing might, so
            // the narrowing to one row can only come from the button.
            const QSignalBlocker untyped(box);
            // Lower case on purpose: it has to find "INATIVO" whatever the case.
            box->setText(QStringLiteral("ina"));
        }
        button->click();  // searches the text in the box
        EXPECT_EQ(dlg.list().recordCount(), 1);
        d.close();
    });
    f.SearchClick();
    EXPECT_FALSE(f.CheckBox1->isChecked());
    // The search fills in the inactive installer's code and name but does not enable printing;
    // that is left to the check made on leaving the box.
    EXPECT_EQ(f.Edit1->text(), "3");
    EXPECT_EQ(f.Label4->text(), "INATIVO");
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    // Leaving the box checks the code: an inactive installer is refused.
    prompts->expectInformation(QStringLiteral("Colocador Não Localizado..."));
    f.Edit1Exit();
    EXPECT_FALSE(f.BitBtn1->isEnabled());
}

// A code that finds no active installer takes the name looked up before
// off the screen, and "&Imprimir" with it.
TEST_F(StatementsTest, ACodeFindingNothingClearsTheNameBefore)
{
    TF_Relcolo f;
    testsupport::ScriptedPromptsGuard prompts;
    // An inactive installer, a code that does not exist and text that is no number all end in the
    // same message and the same cleared state.
    for (const char* code : {"3", "99", "x"}) {
        f.Edit1->setText("1");
        f.Edit1Exit();
        ASSERT_EQ(f.Label4->text(), "ZECA");
        f.Edit1->setText(QString::fromLatin1(code));
        prompts->expectInformation(kInstallerNotFound);
        f.Edit1Exit();
        EXPECT_EQ(f.Label4->text(), QString()) << code;
        EXPECT_FALSE(f.BitBtn1->isEnabled()) << code;
    }
}

TEST_F(StatementsTest, TheStatementFormChoosesItsPrint)
{
    TF_Relcolo f;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.MaskEdit1->setDate(from);
    f.MaskEdit2->setDate(to);
    // An inactive installer is not found.
    f.Edit1->setText("3");
    prompts->expectInformation(QStringLiteral("Colocador Não Localizado..."));
    f.Edit1Exit();
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.Edit1->setText("1");
    f.Edit1Exit();
    EXPECT_EQ(f.Label4->text(), "ZECA");
    EXPECT_TRUE(f.BitBtn1->isEnabled());

    // "Todos Colocadores" enables "&Imprimir" only with an order typed at
    // that moment; unchecking it disables it.
    struct Step {
        const char* order;
        bool checked, enabled;
    };
    // The steps build on each other. The first takes away the "&Imprimir" that ZECA's lookup
    // enabled; the third types an order with the box left unchecked, which is not enough; the
    // fourth checks the box with that order already there.
    const Step steps[] = {
        {"", true, false}, {"", false, false}, {"1532", false, false}, {"1532", true, true}, {"1532", false, false}};
    for (const Step& st : steps) {
        // The order goes in before the box changes, because it is the change of the box that looks
        // at the order.
        f.Edit2->setText(QString::fromLatin1(st.order));
        f.CheckBox1->setChecked(st.checked);
        EXPECT_EQ(f.BitBtn1->isEnabled(), st.enabled) << st.order << st.checked;
    }

    // Each choice previews its own layout.
    auto previewOf = [&](const char* needle) {
        forms->expect(QStringLiteral("PreviewDialog"), [needle](QDialog& d) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
            EXPECT_FALSE(doc.pages[0].itemsNamed(QString::fromLatin1(needle)).isEmpty()) << needle;
            d.accept();
        });
    };
    // The last step left the button disabled, so the installer is looked up again to enable it.
    f.Edit2->clear();
    f.Edit1->setText("1");
    f.Edit1Exit();
    previewOf("QRLabelSaldoAnterior");  // TF_Relcolo1, the installer's
    f.BitBtn1->click();
    // Printing disables the button again, so each further print needs a new lookup or a new check
    // of the box.
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.Edit2->setText("1532");
    f.CheckBox1->setChecked(true);
    previewOf("QRLabelColocador");  // TF_impcolo, the order's
    f.BitBtn1->click();

    // A period without movement of the installer, who has a balance.
    f.CheckBox1->setChecked(false);
    f.Edit2->clear();
    // Edit1 still holds "1", so leaving it again is enough to enable the button.
    f.Edit1Exit();
    // In March the installer has a balance of 190 carried over but no rows, and a balance alone is
    // not printed.
    f.MaskEdit1->setDate(QDate(2026, 3, 1));
    f.MaskEdit2->setDate(QDate(2026, 3, 31));
    prompts->expectInformation(QStringLiteral("Não possui dados à serem impressos"));
    f.BitBtn1->click();
    EXPECT_FALSE(f.BitBtn1->isEnabled());
}

}  // namespace
