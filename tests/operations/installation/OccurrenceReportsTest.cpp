#include "operations/installation/U_Cpinst.h"
#include "operations/installation/occurrences/U_Boletim.h"
#include "operations/installation/occurrences/U_Consbol.h"
#include "operations/installation/occurrences/U_Rboletim.h"

#include "operations/MeasureFixture.h"
#include "printing/layouts/PageInk.h"

#include "sales/consult/U_Consvenda.h"
#include "shell/FormRegistry.h"

#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Keys.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace operations::installation;

namespace {

class OccurrenceReportsTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 40}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE"}, {"VENDEDOR", "VERA"}});
        // Two installers of one name: the one chosen is stored.
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "ZECA"}});
        insertRow("FUNCIONARIOS", {{"CODIGO", 5}, {"NOME", "INSPETOR"}, {"DTADM", QDate(2020, 1, 1)}});
        shell::registerModal<sales::consult::TF_Consvenda>(QStringLiteral("TF_Consvenda"));
        insertRow("BOLETIM", {{"CODIGO", 90}, {"PEDIDO", 40}, {"CLIENTE", "CLIENTE"}, {"CPD", 9}});
    }
    // "Incluir", the order chosen in "Consulta de Vendas".
    void include(TF_Boletim& f, testsupport::ScriptedModalsGuard& forms)
    {
        forms->expect("TF_Consvenda", [](QDialog& d) { d.reject(); });
        f.IncluirClick();
    }
};

// The window opens with every field closed, "Telefones:" too: the focus is
// on "Incluir".
TEST_F(OccurrenceReportsTest, TheWindowOpensOnIncluir)
{
    TF_Boletim f;
    uitest::showActive(&f);
    kit::ui::placeFirstFocus(f);
    EXPECT_FALSE(f.Edit7->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.BitBtn1);
    testsupport::ScriptedModalsGuard forms;
    include(f, forms);
    EXPECT_FALSE(f.Edit7->isEnabled());
}

TEST_F(OccurrenceReportsTest, SaveRefusalsStoredCodesAndTheConsultation)
{
    exec("update TEXTOS set BOLETIM = 'Texto da empresa.'");
    TF_Boletim f;
    EXPECT_EQ(f.Memo2->toPlainText(), "Texto da empresa.");
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_FALSE(f.BitBtn5->isEnabled());
    testsupport::ScriptedModalsGuard forms;
    include(f, forms);
    EXPECT_EQ(f.Edit1->text(), "40");  // the highest order, as the look-up stands
    EXPECT_EQ(f.Edit5->text(), "VERA");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kNeedOccurrence);
    f.GravarClick();
    f.Memo1->setPlainText("Peça quebrada");
    prompts->expectInformation(kNeedInstaller);
    f.GravarClick();
    f.DBLookupComboBox1->setCurrentIndex(1);  // the second ZECA
    prompts->expectInformation(kNeedInspector);
    f.GravarClick();
    f.DBLookupComboBox2->setCurrentIndex(0);
    f.GravarClick();
    EXPECT_EQ(countRows("BOLETIM", "CPD = 0"), 1);
    EXPECT_EQ(scalar("select CODCOL from BOLETIM where CPD = 0").toInt(), 2);
    EXPECT_EQ(scalar("select CODVEN from BOLETIM where CPD = 0").toInt(), 5);
    EXPECT_EQ(scalar("select TEXTO from BOLETIM where CPD = 0").toString(), "Texto da empresa.");
    const int code = scalar("select CODIGO from BOLETIM where CPD = 0").toInt();
    EXPECT_EQ(f.Edit6->text(), QString::number(code));
    EXPECT_TRUE(f.BitBtn2->isEnabled());

    // The consultation never lists the follow-up notes (CPD 9).
    TF_Consbol c;
    EXPECT_EQ(c.reports().recordCount(), 1);
    c.search("cli", false);
    EXPECT_EQ(c.reports().recordCount(), 1);
    prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
    c.search("XYZ", true);
}

// An installer of 39 characters is stored whole: the consultation by
// installer finds the report by the end of the name.
TEST_F(OccurrenceReportsTest, AnInstallersWholeNameIsStoredAndFound)
{
    const QString name = QStringLiteral("JOSE CARLOS DA SILVA PEREIRA DOS SANTOS");
    insertRow("TERCERIZADO", {{"CODIGO", 3}, {"NOME", name}});
    TF_Boletim f;
    testsupport::ScriptedModalsGuard forms;
    include(f, forms);
    f.Memo1->setPlainText("Peça quebrada");
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(name));
    f.DBLookupComboBox2->setCurrentIndex(0);
    f.GravarClick();
    EXPECT_EQ(scalar("select COLOCADOR from BOLETIM where CPD = 0").toString(), name);
    TF_Consbol c;
    c.search("SANTOS", true);
    EXPECT_EQ(c.reports().recordCount(), 1);
}

// No order to choose: "Consulta de Vendas" closes on an empty list and
// hands over no order ("0"); "Gravar" refuses it, nothing is written.
TEST_F(OccurrenceReportsTest, AReportWithoutAnOrderIsRefused)
{
    exec("delete from MOVIMENTO");
    TF_Boletim f;
    testsupport::ScriptedModalsGuard forms;
    include(f, forms);
    EXPECT_EQ(f.Edit1->text(), "0");
    f.Memo1->setPlainText("Peça quebrada");
    f.DBLookupComboBox1->setCurrentIndex(0);
    f.DBLookupComboBox2->setCurrentIndex(0);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Escolha o pedido do boletim em \"Incluir\"."));
    f.GravarClick();
    EXPECT_EQ(countRows("BOLETIM", "CPD = 0"), 0);
    EXPECT_TRUE(f.BitBtn5->isEnabled());
}

TEST_F(OccurrenceReportsTest, AlterAndDeleteTheReportShown)
{
    insertRow("BOLETIM", {{"CODIGO", 91},
                          {"PEDIDO", 40},
                          {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                          {"CLIENTE", "CLIENTE"},
                          {"OCORRENCIA", "antes"},
                          {"COLOCADOR", "ZECA"},
                          {"CODCOL", 2},
                          {"VISTORIADOR", "INSPETOR"},
                          {"CODVEN", 5},
                          {"CPD", 0}});
    insertRow("BOLETIM", {{"CODIGO", 92}, {"PEDIDO", 40}, {"OCORRENCIA", "outro"}, {"CPD", 0}});
    TF_Boletim f;
    f.showReport(91);
    EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), 1);
    EXPECT_EQ(f.MaskEdit1->date(), QDate(2026, 5, 4));
    f.AlterarClick();
    f.Memo1->setPlainText("depois");
    f.GravarClick();
    EXPECT_EQ(scalar("select OCORRENCIA from BOLETIM where CODIGO = 91").toString(), "depois");
    EXPECT_EQ(scalar("select OCORRENCIA from BOLETIM where CODIGO = 92").toString(), "outro");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    f.ExcluirClick();
    EXPECT_EQ(countRows("BOLETIM", "CODIGO = 91"), 0);
    EXPECT_EQ(countRows("BOLETIM", "CODIGO = 92"), 1);
    // The form is cleared: nothing left to alter or delete.
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_TRUE(f.Edit6->text().isEmpty());
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    EXPECT_FALSE(f.BitBtn3->isEnabled());
}

// A report with no inspector shows none, and "Alterar", "Gravar" with
// nothing chosen asks for one: it never stores the first employee of the
// list in the inspector's place.
TEST_F(OccurrenceReportsTest, AReportWithNoInspectorKeepsNone)
{
    insertRow("BOLETIM", {{"CODIGO", 91},
                          {"PEDIDO", 40},
                          {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                          {"OCORRENCIA", "antes"},
                          {"COLOCADOR", "ZECA"},
                          {"CODCOL", 2},
                          {"CPD", 0}});
    TF_Boletim f;
    f.showReport(91);
    EXPECT_EQ(f.DBLookupComboBox2->currentIndex(), -1);
    f.AlterarClick();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kNeedInspector);
    f.GravarClick();
    EXPECT_EQ(scalar("select coalesce(VISTORIADOR, '') || '/' || coalesce(CODVEN, 0) from BOLETIM where CODIGO = 91")
                  .toString(),
              "/0");
}

// "Incluir" after a report was shown starts from the shop's standard
// statement, not from the text edited for that report's client.
TEST_F(OccurrenceReportsTest, ANewReportStartsFromTheStandardStatement)
{
    insertRow("BOLETIM", {{"CODIGO", 91}, {"PEDIDO", 40}, {"TEXTO", "trocaremos a peça até 10/12"}, {"CPD", 0}});
    TF_Boletim f;
    const QString standard = f.Memo2->toPlainText();
    ASSERT_EQ(standard, defaultOccurrenceStatement());
    f.showReport(91);
    ASSERT_EQ(f.Memo2->toPlainText(), "trocaremos a peça até 10/12");
    testsupport::ScriptedModalsGuard forms;
    include(f, forms);
    EXPECT_EQ(f.Memo2->toPlainText(), standard);
    // Nor does it show the number of the report shown before, which it is
    // not; "Cancelar" leaves no report, and no number.
    EXPECT_TRUE(f.Edit6->text().isEmpty());
    f.CancelarClick();
    f.showReport(91);
    ASSERT_EQ(f.Edit6->text(), "91");
    f.AlterarClick();
    f.CancelarClick();
    EXPECT_TRUE(f.Edit6->text().isEmpty());
}

// A report whose client is no longer registered shows no telephones, not
// those of the client of the report shown before, and prints none.
TEST_F(OccurrenceReportsTest, AReportWithoutItsClientShowsNoOtherPhones)
{
    insertRow("CLIENTES", {{"CLI_NUMERO", 10},
                           {"CLI_NOME", "CLIENTE"},
                           {"CLI_TIPO", 1},
                           {"CLI_DATA_CADASTRO", QDate(2020, 1, 1)},
                           {"CLI_CPF", "1"},
                           {"CLI_TELEFONE", "3333-1111"},
                           {"CLI_CELULAR", "99999-2222"}});
    insertRow("BOLETIM", {{"CODIGO", 91}, {"PEDIDO", 40}, {"CODCLI", 10}, {"CPD", 0}});
    insertRow("BOLETIM", {{"CODIGO", 92}, {"PEDIDO", 40}, {"CODCLI", 999}, {"CPD", 0}});
    insertRow("BOLETIM", {{"CODIGO", 93}, {"PEDIDO", 40}, {"CODCLI", 0}, {"CPD", 0}});
    TF_Boletim f;
    for (const int without : {92, 93}) {
        SCOPED_TRACE(without);
        f.showReport(91);
        ASSERT_EQ(f.Edit7->text(), "3333-1111 / 99999-2222");
        f.showReport(without);
        EXPECT_EQ(f.Edit6->text(), QString::number(without));
        EXPECT_EQ(f.Edit7->text(), "");
    }
}

using OccurrenceReportsTwoSeats = OccurrenceReportsTest;

// The report being altered is deleted on another seat: "Gravar" says so and
// the alteration stays on screen, in its mode.
TEST_F(OccurrenceReportsTwoSeats, AnAlterationOfAReportDeletedElsewhereIsNotTakenForSaved)
{
    insertRow("BOLETIM", {{"CODIGO", 91},
                          {"PEDIDO", 40},
                          {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                          {"OCORRENCIA", "antes"},
                          {"COLOCADOR", "ZECA"},
                          {"CODCOL", 2},
                          {"VISTORIADOR", "INSPETOR"},
                          {"CODVEN", 5},
                          {"CPD", 0}});
    TF_Boletim f;
    f.showReport(91);
    f.AlterarClick();
    f.Memo1->setPlainText("depois");
    auto other = openAnother();
    {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from BOLETIM where CODIGO = 91"));
        seat.commit();
    }
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + QLatin1Char('\n') + kit::db::kRowDeletedText);
    f.GravarClick();
    EXPECT_EQ(countRows("BOLETIM", "CPD = 0"), 0);
    EXPECT_TRUE(f.BitBtn5->isEnabled());  // "Gravar" still offered, or "Cancelar"
    EXPECT_EQ(f.Memo1->toPlainText(), "depois");
}

TEST_F(OccurrenceReportsTest, ThePrintTakesTheFormAsTyped)
{
    insertRow("BOLETIM", {{"CODIGO", 91},
                          {"PEDIDO", 40},
                          {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                          {"CODCLI", 12},
                          {"CLIENTE", "CLIENTE"},
                          {"ENDERECO", "RUA A, 1"},
                          {"VENDEDOR", "VERA"},
                          {"OCORRENCIA", "gravada"},
                          {"TEXTO", "texto gravado"},
                          {"COLOCADOR", "ZECA"},
                          {"CODCOL", 2},
                          {"VISTORIADOR", "INSPETOR"},
                          {"CODVEN", 5},
                          {"CPD", 0}});
    exec("update EMPRESA set NOME = 'MARMORARIA MODELO', CIDADE = 'CAMPINAS'");
    TF_Boletim f;
    f.showReport(91);
    // Altered and not saved: the print shows what the form holds.
    f.AlterarClick();
    f.Memo1->setPlainText("digitada e não gravada");
    f.Memo2->setPlainText("outro texto");
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        const auto& p = doc.pages[0];
        EXPECT_EQ(p.itemsNamed("QRMemoOcorrencia")[0]->text, "digitada e não gravada");
        EXPECT_EQ(p.itemsNamed("QRMemoTexto")[0]->text, "outro texto");
        EXPECT_EQ(p.itemsNamed("Data..........:")[0]->text, "04/05/2026");
        EXPECT_EQ(p.itemsNamed("Pedido.......:")[0]->text, "40");
        EXPECT_EQ(p.itemsNamed("Cliente......:")[0]->text, "12 - CLIENTE");
        EXPECT_EQ(p.itemsNamed("Endereço..:")[0]->text, "RUA A, 1");
        EXPECT_EQ(p.itemsNamed("QRLabelProfissional")[0]->text, "Profissional...: ZECA");
        EXPECT_EQ(p.itemsNamed("QRLabelVistoriador")[0]->text, "Vistoriador..: INSPETOR");
        EXPECT_NE(p.findText("MARMORARIA MODELO"), nullptr);
        EXPECT_NE(p.findText("RESPONSÁVEL PELA EMPRESA"), nullptr);
        d.accept();
    });
    f.ImprimirClick();
    EXPECT_EQ(scalar("select OCORRENCIA from BOLETIM where CODIGO = 91").toString(), "gravada");
}

// A report whose installer or inspector was deleted or renamed since shows
// the stored code and name as an entry of its own: the print names them,
// "Alterar", "Gravar" keeps them, and the entry leaves with the report.
TEST_F(OccurrenceReportsTest, AStoredInstallerOrInspectorTheListNoLongerHasIsKept)
{
    struct Case {
        const char* what;
        const char* change;  // done to the registers after the report was saved
        int codcol;
        const char* colocador;
        int codven;
        const char* vistoriador;
        int installers, inspectors;  // the lists' entries while the report is shown
    };
    const Case cases[] = {
        {"vistoriador excluído", "delete from FUNCIONARIOS where CODIGO = 5", 2, "ZECA", 5, "INSPETOR", 2, 1},
        {"vistoriador renomeado", "update FUNCIONARIOS set NOME = 'INSPETOR CHEFE' where CODIGO = 5", 2, "ZECA", 5,
         "INSPETOR", 2, 2},
        {"colocador excluído", "delete from TERCERIZADO where CODIGO = 2", 2, "ZECA", 5, "INSPETOR", 2, 1},
        {"colocador renomeado", "update TERCERIZADO set NOME = 'JOSE' where CODIGO = 1", 1, "ZECA", 5, "INSPETOR", 3,
         1},
        {"nada mudou", "update FUNCIONARIOS set NOME = NOME where CODIGO = 5", 2, "ZECA", 5, "INSPETOR", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from BOLETIM where CODIGO = 91");
        exec("delete from TERCERIZADO");
        exec("delete from FUNCIONARIOS");
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "ZECA"}});
        insertRow("FUNCIONARIOS", {{"CODIGO", 5}, {"NOME", "INSPETOR"}, {"DTADM", QDate(2020, 1, 1)}});
        insertRow("BOLETIM", {{"CODIGO", 91},
                              {"PEDIDO", 40},
                              {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                              {"CLIENTE", "CLIENTE"},
                              {"OCORRENCIA", "antes"},
                              {"COLOCADOR", c.colocador},
                              {"CODCOL", c.codcol},
                              {"VISTORIADOR", c.vistoriador},
                              {"CODVEN", c.codven},
                              {"CPD", 0}});
        exec(c.change);
        TF_Boletim f;
        f.showReport(91);
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), QString::fromLatin1(c.colocador));
        EXPECT_EQ(f.DBLookupComboBox1->currentData().toInt(), c.codcol);
        EXPECT_EQ(f.DBLookupComboBox2->currentText(), QString::fromLatin1(c.vistoriador));
        EXPECT_EQ(f.DBLookupComboBox2->currentData().toInt(), c.codven);
        EXPECT_EQ(f.DBLookupComboBox1->count(), c.installers);
        EXPECT_EQ(f.DBLookupComboBox2->count(), c.inspectors);

        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("PreviewDialog"), [&](QDialog& d) {
            const auto& p = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
            EXPECT_EQ(p.itemsNamed("QRLabelProfissional")[0]->text,
                      QStringLiteral("Profissional...: ") + QString::fromLatin1(c.colocador));
            EXPECT_EQ(p.itemsNamed("QRLabelVistoriador")[0]->text,
                      QStringLiteral("Vistoriador..: ") + QString::fromLatin1(c.vistoriador));
            d.accept();
        });
        f.ImprimirClick();

        f.AlterarClick();
        f.Memo1->setPlainText("depois");
        f.GravarClick();
        EXPECT_EQ(scalar("select OCORRENCIA || '/' || CODCOL || '/' || COLOCADOR || '/' || CODVEN || '/' || "
                         "VISTORIADOR from BOLETIM where CODIGO = 91")
                      .toString(),
                  QStringLiteral("depois/%1/%2/%3/%4")
                      .arg(c.codcol)
                      .arg(QString::fromLatin1(c.colocador))
                      .arg(c.codven)
                      .arg(QString::fromLatin1(c.vistoriador)));

        // A new report offers only the registers' own entries.
        forms->expect("TF_Consvenda", [](QDialog& d) { d.reject(); });
        f.IncluirClick();
        EXPECT_EQ(f.DBLookupComboBox1->count(), countRows("TERCERIZADO"));
        EXPECT_EQ(f.DBLookupComboBox2->count(), countRows("FUNCIONARIOS"));
    }
}

// Two installers of one 39-character name: a report saved for the second
// opens on that installer's own entry, whether it keeps the whole name or,
// stored before names were kept whole, its first 30 characters; "Gravar"
// keeps that installer, by his whole name.
TEST_F(OccurrenceReportsTest, AStoredInstallerOfALongNameOpensOnHisOwnEntry)
{
    const QString name = QStringLiteral("JOSE CARLOS DA SILVA PEREIRA DOS SANTOS");
    insertRow("TERCERIZADO", {{"CODIGO", 7}, {"NOME", name}});
    insertRow("TERCERIZADO", {{"CODIGO", 9}, {"NOME", name}});
    for (const QString& stored : {name, name.left(30)}) {
        SCOPED_TRACE(stored.toStdString());
        exec("delete from BOLETIM where CODIGO = 91");
        insertRow("BOLETIM", {{"CODIGO", 91},
                              {"PEDIDO", 40},
                              {"DATA", QDateTime(QDate(2026, 5, 4), QTime(0, 0))},
                              {"CLIENTE", "CLIENTE"},
                              {"OCORRENCIA", "antes"},
                              {"COLOCADOR", stored},
                              {"CODCOL", 9},
                              {"VISTORIADOR", "INSPETOR"},
                              {"CODVEN", 5},
                              {"CPD", 0}});
        TF_Boletim f;
        f.showReport(91);
        EXPECT_EQ(f.DBLookupComboBox1->currentData().toInt(), 9);
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), name);
        EXPECT_EQ(f.DBLookupComboBox1->count(), countRows("TERCERIZADO"));
        f.AlterarClick();
        f.Memo1->setPlainText("depois");
        f.GravarClick();
        EXPECT_EQ(scalar("select CODCOL || '/' || COLOCADOR from BOLETIM where CODIGO = 91").toString(),
                  QStringLiteral("9/") + name);
    }
}

TEST_F(OccurrenceReportsTest, ComplementsOfTheOrderTyped)
{
    grant(8);
    TF_Cpinst f;
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kOrderWithoutInstallation);
    f.Edit1->setText("40");
    f.Edit1Exit();
    EXPECT_EQ(f.Label4->text(), "40 - CLIENTE");
    // The complement is saved for the order even without installation items.
    f.bt_incluiClick();
    f.query().setValue("DESCRI", "RODAPÉ");
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.bt_gravaClick();
    EXPECT_EQ(scalar("select PEDIDO from CPINST").toInt(), 40);
    // A number naming no order lists its complements (none) under no client.
    prompts->expectInformation(kNoSuchOrder);
    f.Edit1->setText("41");
    f.Edit1Exit();
    EXPECT_TRUE(f.Label4->text().isEmpty());
}

// "PEDIDO:" is what the save writes: changed while a complement is typed,
// the order is looked up and told, and the typed complement stays.
TEST_F(OccurrenceReportsTest, AnOrderChangedWhileTypingAComplementIsLookedUp)
{
    grant(8);
    insertRow("MOVIMENTO", {{"CODIGO", 42}, {"TIPO", "2"}, {"NOMCLI", "OUTRO"}});
    insertRow("MOVIMENTO1", {{"I_VENDAS", 1}, {"N_VENDAS", 42}, {"TIPO_ITEM", "4"}});
    TF_Cpinst f;
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kOrderWithoutInstallation);
    f.Edit1->setText("40");
    f.Edit1Exit();
    f.bt_incluiClick();
    f.query().setValue("DESCRI", "RODAPÉ");

    prompts->expectInformation(kNoSuchOrder);
    f.Edit1->setText("41");
    f.Edit1Exit();
    f.Edit1->setText("42");
    f.Edit1Exit();
    EXPECT_EQ(f.Label4->text(), "42 - OUTRO");
    ASSERT_TRUE(f.query().isEditing());
    EXPECT_EQ(f.query().value("DESCRI").toString(), "RODAPÉ");
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.bt_gravaClick();
    EXPECT_EQ(scalar("select PEDIDO from CPINST where DESCRI = 'RODAPÉ'").toInt(), 42);
}

// Saved for another order than the one listed, the list turns to the order
// saved: "PEDIDO:" and the rows beside it agree again, and a row of the
// first order is never moved by an alteration with nothing typed.
TEST_F(OccurrenceReportsTest, AComplementSavedForAnotherOrderListsThatOrder)
{
    grant(8);
    grant(14);
    insertRow("MOVIMENTO", {{"CODIGO", 42}, {"TIPO", "2"}, {"NOMCLI", "OUTRO"}});
    insertRow("MOVIMENTO1", {{"I_VENDAS", 1}, {"N_VENDAS", 42}, {"TIPO_ITEM", "4"}});
    insertRow("CPINST", {{"CODIGO", 900}, {"PEDIDO", 40}, {"DESCRI", "DO QUARENTA"}});
    TF_Cpinst f;
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kOrderWithoutInstallation);
    f.Edit1->setText("40");
    f.Edit1Exit();
    f.bt_incluiClick();
    f.query().setValue("DESCRI", "RODAPÉ");
    f.Edit1->setText("42");
    f.Edit1Exit();
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.bt_gravaClick();
    EXPECT_EQ(f.query().param("pedido").toInt(), 42);
    EXPECT_EQ(f.query().value("DESCRI").toString(), "RODAPÉ");
    EXPECT_FALSE(f.query().locate("CODIGO", 900));

    // Back on order 40, its complement altered with nothing typed stays its own.
    prompts->expectInformation(kOrderWithoutInstallation);
    f.Edit1->setText("40");
    f.Edit1Exit();
    ASSERT_TRUE(f.query().locate("CODIGO", 900));
    f.bt_alterarClick();
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.bt_gravaClick();
    EXPECT_EQ(scalar("select PEDIDO from CPINST where CODIGO = 900").toInt(), 40);
}

// "Cancela" of a complement typed while "PEDIDO:" was changed lists the
// order in "PEDIDO:", as leaving the box does: the rows beside the number
// are that order's, and a complement of the first order altered with
// nothing typed stays its own. The same for an alteration cancelled.
TEST_F(OccurrenceReportsTest, ACancelWithAnotherOrderTypedListsThatOrder)
{
    grant(8);
    grant(14);
    insertRow("MOVIMENTO", {{"CODIGO", 42}, {"TIPO", "2"}, {"NOMCLI", "OUTRO"}});
    insertRow("MOVIMENTO1", {{"I_VENDAS", 1}, {"N_VENDAS", 42}, {"TIPO_ITEM", "4"}});
    insertRow("CPINST", {{"CODIGO", 900}, {"PEDIDO", 40}, {"DESCRI", "DO QUARENTA"}});
    insertRow("CPINST", {{"CODIGO", 901}, {"PEDIDO", 42}, {"DESCRI", "DO QUARENTA E DOIS"}});
    // "&Cancela" takes no focus: the number may be typed and the box never
    // left before it.
    for (const auto& [alteration, leftBox] :
         {std::pair{false, true}, std::pair{true, true}, std::pair{false, false}, std::pair{true, false}}) {
        SCOPED_TRACE(std::string(alteration ? "Alterar" : "Incluir") + (leftBox ? ", box left" : ", box not left"));
        TF_Cpinst f;
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(kOrderWithoutInstallation);
        f.Edit1->setText("40");
        f.Edit1Exit();
        ASSERT_TRUE(f.query().locate("CODIGO", 900));
        if (alteration)
            f.bt_alterarClick();
        else
            f.bt_incluiClick();
        f.query().setValue("DESCRI", "RODAPÉ");
        f.Edit1->setText("42");
        if (leftBox)
            f.Edit1Exit();
        prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
        f.bt_cancelaClick();

        EXPECT_EQ(f.Edit1->text(), "42");
        EXPECT_EQ(f.Label4->text(), "42 - OUTRO");
        EXPECT_EQ(f.query().param("pedido").toInt(), 42);
        EXPECT_EQ(f.query().recordCount(), 1);
        EXPECT_EQ(f.query().value("CODIGO").toInt(), 901);

        // The row the list stands on, altered with nothing typed.
        f.bt_alterarClick();
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        f.bt_gravaClick();
        EXPECT_EQ(scalar("select PEDIDO from CPINST where CODIGO = 900").toInt(), 40);
        EXPECT_EQ(scalar("select PEDIDO from CPINST where CODIGO = 901").toInt(), 42);
        EXPECT_EQ(scalar("select count(*) from CPINST").toInt(), 2);
    }
}

// The order typed and the box left during the edit was told then: the
// cancel lists its complements without telling it a second time.
TEST_F(OccurrenceReportsTest, ACancelAfterTheBoxWasLeftTellsTheOrderOnce)
{
    grant(8);
    grant(14);
    insertRow("CPINST", {{"CODIGO", 900}, {"PEDIDO", 40}, {"DESCRI", "DO QUARENTA"}});
    TF_Cpinst f;
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kOrderWithoutInstallation);
    f.Edit1->setText("40");
    f.Edit1Exit();
    f.bt_incluiClick();
    f.query().setValue("DESCRI", "RODAPÉ");
    f.Edit1->setText("43");
    prompts->expectInformation(kNoSuchOrder);
    f.Edit1Exit();
    prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
    f.bt_cancelaClick();
    EXPECT_EQ(f.query().param("pedido").toInt(), 43);
    EXPECT_EQ(f.query().recordCount(), 0);
    EXPECT_EQ(scalar("select count(*) from CPINST").toInt(), 1);
}

TEST(OccurrenceReportPrint, LongAddressesStopAtTheMargin)
{
    OccurrenceReport r;
    r.pedido = 1532;
    r.data = QDate(2024, 3, 5);
    r.cliente = QString(50, u'C');
    r.endereco = QString(200, u'E');
    r.telefones = QString(60, u'9');
    TF_Rboletim layout(r, QStringLiteral("12"),
                       {{"NOME", QString(40, u'N')},
                        {"ENDERECO", QString(50, u'E')},
                        {"BAIRRO", QString(30, u'B')},
                        {"CIDADE", QString(30, u'C')},
                        {"ESTADO", "SC"},
                        {"TELEFONE", QString(20, u'9')}});
    const kit::report::Document doc = layout.generate();
    EXPECT_EQ(layouttest::itemsOffThePaper(doc), QStringList{});
    EXPECT_EQ(layouttest::textsOverTexts(doc), QStringList{});
}

}  // namespace
