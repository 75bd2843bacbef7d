// The summaries and sheets where the seller meets them: the item grid's menu
// of the sales form on a stored order, the layouts opened by name (a
// stand-in that looks at what the form prepared for it), scripted messages.
#include "sales/summaries/BudgetPreviewExport.h"
#include "sales/summaries/ClientMaterialSupport.h"
#include "sales/summaries/RuleItemsPanel.h"
#include "sales/summaries/SummaryCopies.h"
#include "sales/summaries/VendasSummaries.h"
#include "sales/tools/VendasTools.h"
#include "ui_RuleItemsPanel.h"

#include "../form/SalesFormFixture.h"

#include "kit/db/DataSetModel.h"
#include "kit/export/ExportDialog.h"
#include "kit/ui/DbGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

namespace {

class VendasSummariesTest : public salesformtest::SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        insert("MOVIMENTO", {{"CODIGO", 1520},
                             {"TIPO", "2"},
                             {"CODCLI", "1"},
                             {"NOMCLI", "ANA"},
                             {"SERVICO", "Rodapé de 10 cm em todos os ambientes"}});
        // The second order has a different SERVICO text, so a test can load it and see whether
        // text typed for the first one leaks over.
        insert("MOVIMENTO", {{"CODIGO", 1521}, {"TIPO", "2"}, {"CODCLI", "1"}, {"SERVICO", "Sem cortes na pia"}});
        // The granite in two rooms totals 1250 + 500 = 1750, and the installation adds 80. The
        // summary tests expect these figures.
        scratchItem(1, "COZINHA", salesformtest::kGranito, "1", 1250);
        scratchItem(2, "BANHEIRO", salesformtest::kGranito, "1", 500);
        scratchItem(3, "COZINHA", salesformtest::kInstalar, "4", 80);
        open();
        form->openHeader(1520);
        // The number box has to agree with the loaded header, or the measurement sheet takes the
        // document for an unsaved one and refuses.
        form->ui->Edit1->setText(QStringLiteral("1520"));
        form->ui->Edit5->setText(QStringLiteral("1"));
        form->scratch.openItems(form->tMovitemp);
    }
    void TearDown() override
    {
        for (const QString& name : standIns_)
            shell::unregisterForm(name);
        sales::U_Vendas = {};
        SalesFormTest::TearDown();
    }

    void scratchItem(int cod2, const char* room, int product, const char* kind, double total)
    {
        insert("X_MOVITEMP", {{"COD1", 100 + cod2},
                              {"COD2", cod2},
                              {"USUARIO", 7},
                              {"AMBIENTE", room},
                              {"COD_PRODUTO", QString::number(product)},
                              {"LINHA", kind},
                              {"QTDE", 1.0},
                              {"TOTAL_VISTA", total}});
    }

    // An assertion that fails here ends only this helper, not the calling test. The enabled check
    // matters because triggering a disabled action does nothing, which would look like a command
    // without effect.
    void trigger(const char* menuItem)
    {
        QAction* a = form->item(QLatin1String(menuItem));
        ASSERT_NE(a, nullptr) << menuItem;
        ASSERT_TRUE(a->isEnabled()) << menuItem;
        a->trigger();
    }

    // A layout in the registry that looks at the form while it is "shown".
    void standIn(const QString& layout, std::function<void()> look)
    {
        standIns_ << layout;
        shell::registerForm(layout, shell::LaunchStyle::Modal, [this, look](QWidget* owner) {
            EXPECT_EQ(owner, form.get());
            ++shown;
            look();
            return int(QDialog::Accepted);
        });
    }

    QStringList column(const kit::db::DataSet& ds, const char* name)
    {
        QStringList values;
        for (int row = 0; row < ds.recordCount(); ++row)
            values << ds.fieldAt(row, QString::fromLatin1(name)).asString();
        return values;
    }

    int shown = 0;

private:
    QStringList standIns_;
};

TEST_F(VendasSummariesTest, SummaryFromTheMenuFillsItsCopiesBeforeTheLayoutShows)
{
    // The layout finds the copies and the mode ready when it is shown.
    standIn(sales::kLayoutResumo, [this] {
        EXPECT_EQ(sales::U_Vendas.ResumoModo, QStringLiteral("4"));
        // Three items become two lines: the granite of both rooms merged, and the installation.
        EXPECT_EQ(count("X_MOVITEMP1", "where USUARIO = 7"), 2);
        EXPECT_EQ(scalar("select sum(TOTAL_VISTA) from X_MOVITEMP1 where USUARIO = 7 and LINHA = '1'").toDouble(),
                  1750);
        EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = 7"), 2);
    });
    trigger("ResumoSimplesSemValoresdeVenda1");
    EXPECT_EQ(shown, 1);
    // The grid is back in the items tools' order.
    EXPECT_EQ(column(form->tMovitemp, "AMBIENTE"), (QStringList{"BANHEIRO", "COZINHA", "COZINHA"}));
}

TEST_F(VendasSummariesTest, InstallationSummaryGetsTheDocumentsDiscountAndClient)
{
    // The discount typed in the form must reach the summary: 80 less 10 % is the 72 checked below.
    form->ui->RealEdit9->setValue(10);
    form->openClient({});
    standIn(sales::kLayoutResumo, [this] {
        EXPECT_EQ(sales::U_Vendas.ResumoModo, QStringLiteral("5"));
        // The form's copies stand on the user's rows for the layout.
        EXPECT_EQ(column(form->tAmbiente, "NOME"), QStringList{QStringLiteral("4")});
        // An assertion and not an expectation, because the next line reads a field of the current
        // row and needs one to be there.
        ASSERT_EQ(form->tMovitemp1.recordCount(), 1);
        EXPECT_DOUBLE_EQ(form->tMovitemp1.field(QStringLiteral("TOTAL_VISTA")).asDouble(), 72);
        EXPECT_EQ(form->Qy_Cliente.field(QStringLiteral("CLI_NUMERO")).asInt(), 1);
    });
    trigger("ResumoSimplesSomenteInstalao1");
    EXPECT_EQ(shown, 1);
    // The form's copies are open only while the layout shows, and must be closed again once it
    // returns.
    EXPECT_FALSE(form->tMovitemp1.isActive());
    EXPECT_FALSE(form->tAmbiente.isActive());
}

TEST_F(VendasSummariesTest, SummaryOfAnEmptyDocumentIsRefusedAndKeepsTheLastMode)
{
    exec("delete from X_MOVITEMP");
    // "2" is the mode of neither command, so any write to it before the refusal would be seen.
    sales::U_Vendas.ResumoModo = QStringLiteral("2");
    standIn(sales::kLayoutResumo, [] {});
    for (const char* command : {"ResumoSimplesSemValoresdeVenda1", "ResumoSimplesSomenteInstalao1"}) {
        // Queued anew in each pass, because each command has to tell its own refusal.
        prompts->expectInformation(sales::kSemOrcamentoParaResumo);
        trigger(command);
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(sales::U_Vendas.ResumoModo, QStringLiteral("2"));
}

TEST_F(VendasSummariesTest, MeasurementSheetIsOfTheStoredDocumentOnly)
{
    standIn(sales::kLayoutPlanilhaMedicao, [this] {
        EXPECT_EQ(sales::U_Vendas.PlanilhaMedicaoModo, QStringLiteral("1"));
        // The button is off only while the sheet is up; the checks after the trigger make sure it
        // comes back.
        EXPECT_FALSE(form->ui->BitBtn11->isEnabled());
        EXPECT_EQ(column(form->tAmbiente, "NOME"), (QStringList{"BANHEIRO", "COZINHA"}));
        EXPECT_TRUE(form->tMovitemp2.isActive());
        EXPECT_EQ(form->tMovitemp2.recordCount(), 0);
        // Unlike the tests that call openClient themselves, this one doesn't, so the command has
        // to open the client on its own.
        EXPECT_EQ(form->Qy_Cliente.field(QStringLiteral("CLI_NUMERO")).asInt(), 1);
    });
    // A document on screen that is not the loaded one (derived, unsaved).
    form->ui->Edit1->setText(QStringLiteral("0"));
    prompts->expectInformation(sales::kErroPlanilhaMedicao);
    trigger("menVendasPlanilhaMedicaoArq");
    EXPECT_EQ(shown, 0);

    form->ui->Edit1->setText(QStringLiteral("1520"));
    // Shown beforehand so that the later check proves the command hides it, rather than finding it
    // hidden all along.
    form->ui->Panel7->show();
    trigger("menVendasPlanilhaMedicaoArq");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(sales::U_Vendas.PlanilhaMedicaoModo.isEmpty());
    EXPECT_TRUE(form->ui->BitBtn11->isEnabled());
    EXPECT_FALSE(form->ui->Panel7->isVisible());

    // A sheet that fails leaves the form as a finished one does.
    standIn(sales::kLayoutPlanilhaMedicao, [] { throw std::runtime_error("Impressora indisponível"); });
    prompts->expectError(QStringLiteral("Impressora indisponível"));
    trigger("menVendasPlanilhaMedicaoArq");
    EXPECT_TRUE(sales::U_Vendas.PlanilhaMedicaoModo.isEmpty());
    EXPECT_TRUE(form->ui->BitBtn11->isEnabled());
}

TEST_F(VendasSummariesTest, CheckListNeedsAnOrderAndTheRulesTheClient)
{
    standIn(sales::kLayoutCheckList, [] {});
    // First as a budget, which the check list refuses, then as an order, which it accepts.
    form->ui->RadioButton1->setChecked(true);
    prompts->expectInformation(sales::kNaoSeTrataDePedido);
    trigger("ChecklistdeColocao1");
    EXPECT_EQ(shown, 0);

    form->ui->RadioButton2->setChecked(true);
    trigger("ChecklistdeColocao1");
    EXPECT_EQ(shown, 1);

    form->openClient({});
    standIn(sales::kLayoutNormas,
            [this] { EXPECT_EQ(form->Qy_Cliente.field(QStringLiteral("CLI_NUMERO")).asInt(), 1); });
    trigger("Normasparaexecuodopedido1");
    // The check list and the rules, one showing each.
    EXPECT_EQ(shown, 2);
}

TEST_F(VendasSummariesTest, RuleItemsAreTypedWhileAlteringAndGoToTheirOwnDocument)
{
    // No edit has been started, so the command refuses. The panel object must exist even so,
    // because the save asks for the rule items whether or not it was ever opened.
    prompts->expectInformation(sales::kArquivoNaoEmEdicao);
    trigger("Inclusodeitensnasnormasparaexecuodopedido1");
    sales::RuleItemsPanel* panel = sales::ruleItemsPanelOf(*form);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // Not opened: the save keeps what the order holds.
    EXPECT_EQ(sales::ruleItemsToSave(*form), QStringLiteral("Rodapé de 10 cm em todos os ambientes"));

    sales::U_Vendas.VendaModo = QStringLiteral("2");
    trigger("Inclusodeitensnasnormasparaexecuodopedido1");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->objectName(), QStringLiteral("Panel33"));
    EXPECT_EQ(panel->ui->Memo7->toPlainText(), QStringLiteral("Rodapé de 10 cm em todos os ambientes"));
    // The picture is only for looking at. Its result isn't checked, so a folder that can't be
    // written doesn't fail the test.
    const QString pictures = QDir::tempPath() + QStringLiteral("/marmoraria-panels");
    QDir().mkpath(pictures);
    form->grab().save(pictures + QStringLiteral("/TF_Vendas-Panel33.png"));
    panel->ui->Memo7->setPlainText(QStringLiteral("Rodapé de 7 cm"));
    // Closing the panel keeps the typed text for the save, but nothing is written to the order
    // yet.
    panel->ui->BitBtn67->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(sales::ruleItemsToSave(*form), QStringLiteral("Rodapé de 7 cm"));
    // Opened again in the same edit: what was typed, not the stored text.
    trigger("Inclusodeitensnasnormasparaexecuodopedido1");
    EXPECT_EQ(panel->ui->Memo7->toPlainText(), QStringLiteral("Rodapé de 7 cm"));
    panel->ui->BitBtn67->click();

    // Another order loaded: what was typed for the first is not carried over.
    form->openHeader(1521);
    EXPECT_EQ(sales::ruleItemsToSave(*form), QStringLiteral("Sem cortes na pia"));
    // No document has the number 0, so there is neither typed nor stored text to save.
    form->openHeader(0);
    EXPECT_EQ(sales::ruleItemsToSave(*form), QString());
}

TEST_F(VendasSummariesTest, RuleItemsTypedInACancelledEditAreNotSavedWithTheOrderLoadedAgain)
{
    // Typed while altering order 1520, then "Cancelar": the same order
    // loaded and altered again saves what it stores, not the abandoned text.
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    trigger("Inclusodeitensnasnormasparaexecuodopedido1");
    sales::RuleItemsPanel* panel = sales::ruleItemsPanelOf(*form);
    panel->ui->Memo7->setPlainText(QStringLiteral("Rodapé de 7 cm"));
    panel->ui->BitBtn67->click();
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    form->BitBtn7Click();
    // The load is done in two steps, the header and then documentLoaded. The order has the same
    // number as before, so a change of number can't be what discards the typed text.
    form->openHeader(1520);
    form->documentLoaded();
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    EXPECT_EQ(sales::ruleItemsToSave(*form), QStringLiteral("Rodapé de 10 cm em todos os ambientes"));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(VendasSummariesTest, ClientMaterialPanelFollowsTheItemsRoomAndFillsItsLabel)
{
    kit::db::DataSetModel model(&form->tMovitemp);
    model.setColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200},
                      {QStringLiteral("AMBIENTE"), QStringLiteral("Ambiente"), 100}});
    kit::ui::DbGrid grid;
    grid.setDataSetModel(&model);
    QLineEdit Edit50;
    sales::followItemRoom(grid, Edit50);

    // The items in the grid's order: BANHEIRO, COZINHA, COZINHA.
    grid.setCurrentIndex(model.index(1, 0));
    // Setting the current index emits no click, so the signal is sent by hand.
    Q_EMIT grid.clicked(model.index(1, 0));
    EXPECT_EQ(Edit50.text(), QStringLiteral("COZINHA"));
    // A key release moves no row by itself. The data set is moved first, and the release only
    // makes the box read the room again.
    form->tMovitemp.moveTo(0);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &up);
    EXPECT_EQ(Edit50.text(), QStringLiteral("BANHEIRO"));
    grid.setDataSetModel(nullptr);

    // Asked before the query is opened, the label must come back empty instead of failing.
    EXPECT_EQ(sales::clientMaterialLabelOf(form->Qy_MatCli).cliente, QString());
    insert("MAT_CLI", {{"CODIGO", 1},
                       {"CODCLI", 1},
                       {"NOMCLI", "ANA"},
                       {"AMBIENTE", "COZINHA"},
                       {"DESCRICAO", "CUBA INOX DUPLA"},
                       {"PEDIDO", 1520}});
    form->Qy_MatCli.setSql(QStringLiteral("select * from MAT_CLI where PEDIDO = :p order by AMBIENTE, CODIGO"));
    form->Qy_MatCli.bind(QStringLiteral("p"), 1520);
    form->Qy_MatCli.open();
    const sales::ClientMaterialLabel label = sales::clientMaterialLabelOf(form->Qy_MatCli);
    EXPECT_EQ(label.cliente, QStringLiteral("CLIENTE: 1 - ANA"));
    EXPECT_EQ(label.ambiente, QStringLiteral("AMBIENTE: COZINHA"));
    EXPECT_EQ(label.pedido, QStringLiteral("PED. 1520"));
    EXPECT_EQ(label.descricao, QStringLiteral("CUBA INOX DUPLA"));
}

TEST_F(VendasSummariesTest, BudgetPreviewIsSavedAsTheGridShowsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orcamento.csv"));
    // The dialog's script is queued before the export is called, because the export doesn't return
    // until the dialog is closed.
    forms->expect("ExportDialog", [&](QDialog& f) {
        auto& d = static_cast<kit::xport::ExportDialog&>(f);
        EXPECT_EQ(d.format(), kit::xport::Format::Xlsx);
        // The dialog starts on Xlsx; Csv is chosen so that the test can read the result as plain
        // text.
        d.setFormat(kit::xport::Format::Csv);
        d.setFileName(path);
        // Keeps the test from starting an outside program on the saved file.
        d.setOpenAfter(false);
        f.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    });
    ASSERT_TRUE(sales::exportBudgetPreview(*form->ui->DBGrid1->dataSetModel(), form.get()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // "COD_PRO" is the grid's heading, while the field is COD_PRODUTO, so this match shows that
    // the headings were exported and not the field names.
    EXPECT_TRUE(text.contains(QStringLiteral("COD_PRO;DESCRICAO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BANHEIRO"))) << text.toStdString();
}

}  // namespace
