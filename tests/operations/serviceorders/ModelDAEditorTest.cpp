// The model D.A. editor and search as the user meets them, the comparison
// through the editors' panels, and the stock of an authorisation stepped
// back.
#include "OsFixture.h"

#include "operations/OperationsForms.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/U_Consped_rmd.h"
#include "operations/serviceorders/U_Vendas_rmd.h"
#include "operations/serviceorders/comparison/ComparisonExtra.h"
#include "ui_U_Consped_rm.h"
#include "ui_U_Vendas_rm.h"

#include "kit/report/PreviewDialog.h"
#include "sales/pickers/ItemLine.h"
#include "shell/FormRegistry.h"

using namespace operations::serviceorders;
using kit::text::Money;

namespace {

// Drives the order editors and their search forms against a test database. Tests seed rows, load
// an O.S. through a scripted search dialog, press buttons or call the handlers directly, then read
// the widgets, form.state and the tables. Item changes go to the scratch rows in X_MOVITEMP first
// and reach MOVENTREGA1 only when the editor saves, so the point at which a table is read matters.
// Prompts and dialogs are queued before the call that raises them, and the firm and the PARAM
// switches are set before a form is constructed.
const QString kDAFirm = QStringLiteral("90.000.031/0001-31");

// Seeds the two O.S. the tests work on. 40 belongs to order 1532, is authorised and has one item.
// 41 belongs to order 1533, is not authorised and starts without items, so a test adds its own and
// can alter it without being asked a question.
class ModelDAEditor : public ostest::OsTest {
protected:
    // The base set-up runs first, so the firm and the ENTREGA value set after it are the ones that
    // stand when a test constructs its form.
    void SetUp() override
    {
        OsTest::SetUp();
        ctx.companyCnpj = kDAFirm;
        exec("update PARAM set ENTREGA = '2'");
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"VALOR", 400.0}, {"VALOR_PGTO", 0.0}});
        insert("MOVIMENTO1", {{"I_VENDAS", 1},
                              {"N_VENDAS", 1532},
                              {"AMBIENTE", "COZINHA"},
                              {"COD_PRODUTO", "10"},
                              {"DESCRICAO", "GRANITO"},
                              {"QTDE", 1.0},
                              {"TOTAL_VISTA", 400.0},
                              {"TIPO_ITEM", "1"}});
        // AUTORIZA "1" is what makes "&Alterar" ask before it touches this O.S.
        storeOs(40, 1532, 1, {{"AUTORIZA", "1"}, {"LIBERA", "1"}, {"DATA", QDate(2025, 3, 2)}});
        storeOs(41, 1533, 1, {{"NOMCLI", "BRUNO"}, {"DATA", QDate(2025, 3, 1)}});
        // The item totals 380 against the order's 400, which gives the comparison tests their
        // difference of 20. Its 2 m2 are what authorising takes from the stock.
        storeItem(501, 40, "1", 1, {{"COD_ITEM", 1}, {"TOTAL_VISTA", 380.0}, {"QTDE_M2", 2.0}});
    }
    // Loads an O.S. the way the user does: the dialog script is queued, then BitBtn5Click opens
    // the search and returns once the script has closed it. The cast inside is unchecked, so the
    // name passed must be that of TF_Consped_rm or of a form derived from it.
    void consult(TF_Vendas_rm& form, int codigo, const QString& search)
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(search, [codigo](QDialog& d) {
            auto& s = static_cast<TF_Consped_rm&>(d);
            // A failed ASSERT here leaves only the lambda, not the test, so a caller that depends
            // on the load has to check form.loaded() or the state itself.
            ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), codigo));
            s.ui->BitBtn1->click();
        });
        form.BitBtn5Click();
    }
};

TEST_F(ModelDAEditor, TheEditorOfTheFirmWithItsDifferences)
{
    // The names are looked up in a registry that this call fills, so it has to come before the
    // loop.
    operations::registerForms();
    for (const char* f :
         {"TF_Vendas_rmd", "TF_Vendas_rm.Comparativo", "TF_Vendas_and", "TF_Consped_cq", "TF_DOS", "TF_Movos"})
        EXPECT_TRUE(shell::isFormRegistered(QString::fromLatin1(f))) << f;
    // The editor reads its switches from its own copy of PARAM.
    QString controle1(100, u'F');
    // Switches are counted from 1 and the string from 0, so index 10 is switch 11 of CONTROLE1.
    controle1[10] = u'V';
    // CONTROLE is set to 50 times "F", which turns its number 37 off along with the rest. The
    // update has to come before the constructor below, or the editor would open on the old
    // switches.
    exec("update PARAM set CONTROLE = :c, CONTROLE1 = :c1", {{"c", QString(50, u'F')}, {"c1", controle1}});
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    EXPECT_EQ(form.objectName(), QStringLiteral("TF_Vendas_rmd"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ordem de Serviço - Mod. D.A."));
    EXPECT_EQ(form.ui->BitBtn2->text(), QStringLiteral("&Gravar"));
    EXPECT_EQ(form.ui->BitBtn8->text(), QStringLiteral("&Desenho"));
    // CONTROLE 37 off, CONTROLE1 11 on: the surcharge and the back-step stay.
    EXPECT_TRUE(form.ui->RealEdit9->isVisibleTo(&form));
    EXPECT_TRUE(form.item(QStringLiteral("RetornarOSAutorizada1"))->isVisible());
    EXPECT_FALSE(form.item(QStringLiteral("menPopupImpEtiqLogo"))->isVisible());
    EXPECT_FALSE(form.item(QStringLiteral("GerarOrdemdeInstalao1"))->isVisible());
    // isHidden reads the button's own flag, so the answer holds although the panel around it is
    // still closed. Model B/C hides this choice.
    EXPECT_FALSE(form.ui->RadioButton3->isHidden());

    // An authorised O.S. is altered after the question, even with the stock
    // switch; answered No, the D.A. message.
    consult(form, 40, QStringLiteral("TF_Consped_rmd"));
    ASSERT_TRUE(form.loaded());
    // The first pass answers No and gets the refusal message. The second answers Yes, and only
    // then does the editor enter alteration, which is OSModo "2".
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), false)
        .expectInformation(QStringLiteral("Ordem de serviço autorizada, não alterada"));
    form.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form.BitBtn4Click();
    EXPECT_EQ(form.state.OSModo, QStringLiteral("2"));
}

// Model D.A.: item "Alterar" leaves "Desdobrar", "Incluir", "Excluir" and the
// grid as the grid left them. "Desdobrar" is a copy of the row, its unit
// included: a product of a group sold by the metre picked through "Incluir"
// and not confirmed (IND_SER "1") leaves the split of the stone in "M2".
TEST_F(ModelDAEditor, AnItemAlteredKeepsTheItemButtonsAndASplitTakesTheRowsUnit)
{
    // Lives to the end of the test, because TF_Pespro is opened well after this line by
    // cmdIncluirClick.
    const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro"));
    exec("update PARAM set IND_SER = '1'");
    insert("PRODUTOS", {{"CODIGO", 30}, {"LINHA", "3"}, {"DESCRICAO", "RODAPE"}});
    storeItem(511, 41, "1", 2, {{"UN", "M2"}});
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 41, QStringLiteral("TF_Consped_rmd"));
    ASSERT_TRUE(form.loaded());
    form.BitBtn4Click();
    ASSERT_EQ(form.state.OSModo, QStringLiteral("2"));
    form.DBGrid1CellClick();
    EXPECT_EQ(form.ui->Edit17->text(), QStringLiteral("M2"));
    // Puts the item itself under alteration. The loop then checks that the three item buttons and
    // the grid are still enabled.
    form.BitBtn15Click();
    for (QWidget* w : {static_cast<QWidget*>(form.ui->cmdNovo), static_cast<QWidget*>(form.ui->cmdIncluir),
                       static_cast<QWidget*>(form.ui->cmdExcluir), static_cast<QWidget*>(form.ui->DBGrid1)})
        EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
    {
        // The guard lives in its own block, so the script covers this one click and is gone before
        // the split and the save.
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 30;
            f.description = QStringLiteral("RODAPE");
            f.unit = QStringLiteral("ML");
            f.groupUnit = QStringLiteral("ML");
            // The choice travels through the opener registered for line "3", not through the
            // dialog's result. It has to be filled in before accept(), which only closes the
            // dialog.
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form.cmdIncluirClick();
    }
    // The box now shows the picked product's unit while the row underneath still has "M2". Without
    // this difference the split below would prove nothing.
    ASSERT_EQ(form.ui->Edit17->text(), QStringLiteral("ML"));
    form.ui->cmdNovo->click();
    // The row and its copy; the pick that was not confirmed adds no third row.
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = :u", {{"u", kUser}}), 2);
    form.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41"), 2);
    // The same count as for all rows of the O.S., so neither the row nor its copy took "ML" from
    // the box.
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41 and UN = 'M2'"), 2);
}

// "Incluir" in model D.A. holds the item grid still until "&Confirma", as
// B/C does; "Desdobrar", "Excluir" and item "Alterar" keep their state.
TEST_F(ModelDAEditor, IncluirHoldsTheGridAndKeepsTheItemButtons)
{
    const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro"));
    storeItem(511, 41, "1", 2, {{"UN", "M2"}});
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 41, QStringLiteral("TF_Consped_rmd"));
    ASSERT_TRUE(form.loaded());
    form.BitBtn4Click();
    form.DBGrid1CellClick();
    // Lists the names of the enabled widgets instead of counting them, so a failure shows which
    // one changed. It captures the form by reference and reads it afresh at each call.
    const auto state = [&form] {
        QStringList on;
        for (QWidget* w : {static_cast<QWidget*>(form.ui->cmdNovo), static_cast<QWidget*>(form.ui->cmdExcluir),
                           static_cast<QWidget*>(form.ui->BitBtn15), static_cast<QWidget*>(form.ui->DBGrid1)})
            if (w->isEnabled())
                on << w->objectName();
        return on;
    };
    QStringList before = state();
    // The grid is the one widget "Incluir" is expected to turn off, so it is taken out of the
    // earlier list; the others must match exactly.
    before.removeAll(QStringLiteral("DBGrid1"));
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 10;
            f.description = QStringLiteral("GRANITO");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form.cmdIncluirClick();
    }
    EXPECT_EQ(state(), before);
}

// "Mod. B" "Incluir" in model D.A., then "Excluir" (left on): the row
// removed goes, and the next row reached leaves the pick in the boxes, so
// "&Confirma" stores the picked product under its own description.
TEST_F(ModelDAEditor, ExcluirDuringAModelBPickKeepsThePick)
{
    const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro"));
    insert("PRODUTOS", {{"CODIGO", 31}, {"LINHA", "3"}, {"DESCRICAO", "PUXADOR"}});
    // Two rows are needed: one is removed, and the other becomes the current row that could
    // overwrite the boxes.
    storeItem(511, 41, "2", 1, {{"DESCRICAO", "SOLEIRA"}, {"AMBIENTE", "SALA"}, {"TOTAL_VISTA", 750.0}});
    storeItem(512, 41, "2", 1, {{"DESCRICAO", "VALVULA"}, {"AMBIENTE", "SALA"}, {"TOTAL_VISTA", 20.0}});
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 41, QStringLiteral("TF_Consped_rmd"));
    ASSERT_TRUE(form.loaded());
    form.BitBtn4Click();
    form.DBGrid1CellClick();
    // With RadioButton1 ticked cmdNovoClick opens the product picker; in the tests that leave it
    // alone the same button splits the row.
    form.ui->RadioButton1->setChecked(true);
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 31;
            f.description = QStringLiteral("PUXADOR");
            f.unit = QStringLiteral("UN");
            f.unitPrice = Money(10);
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form.cmdNovoClick();
    }
    // Both stored rows have "SALA", so "COZINHA" in the saved row shows that the boxes were not
    // refilled when the current row changed.
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    ASSERT_TRUE(form.ui->cmdExcluir->isEnabled());
    form.ui->cmdExcluir->click();
    EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("PUXADOR"));
    // "&Gravar" waits while a picked product is not confirmed; BitBtn13 below confirms it.
    EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
    // The focus is not really moved in the test, so the exit handler is called by hand before
    // confirming.
    form.RealEdit1Exit();
    form.ui->BitBtn13->click();
    form.ui->BitBtn2->click();
    // 2 rows less the one removed, plus the pick, are 2 again. The next check tells the pick from
    // the row that was left.
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41"), 2);
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 41 and COD_PRODUTO = '31' and DESCRICAO = 'PUXADOR' "
                    "and AMBIENTE = 'COZINHA' and TOTAL_VISTA = 10"),
              1);
}

// "Incluir" leaves "Desdobrar" on in model D.A.: a split with a product
// picked and not confirmed drops the pick, "&Confirma" stays off, and
// "&Gravar" stores the row and its copy only.
TEST_F(ModelDAEditor, DesdobrarDuringAnAdditionDropsThePick)
{
    const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro"));
    insert("PRODUTOS", {{"CODIGO", 30}, {"LINHA", "3"}, {"DESCRICAO", "FURO"}});
    // Product "12" and "SOLEIRA" share nothing with the picked 30 and "FURO", so a mixture of the
    // two would show in the saved rows.
    storeItem(511, 41, "1", 2, {{"DESCRICAO", "SOLEIRA"}, {"COD_PRODUTO", "12"}});
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 41, QStringLiteral("TF_Consped_rmd"));
    ASSERT_TRUE(form.loaded());
    form.BitBtn4Click();
    form.DBGrid1CellClick();
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 30;
            f.description = QStringLiteral("FURO");
            f.unit = QStringLiteral("UN");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form.cmdIncluirClick();
    }
    ASSERT_TRUE(form.ui->cmdNovo->isEnabled());
    // The split is asked for while the picked product is still only in the boxes.
    form.cmdNovoClick();
    EXPECT_FALSE(form.ui->BitBtn13->isEnabled());
    form.RealEdit1Exit();
    // Qt ignores click() on a disabled button, so this line adds nothing as long as "&Confirma" is
    // off. If the button stayed on, the pick would be stored and the counts below would fail.
    form.ui->BitBtn13->click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41 and DESCRICAO = 'SOLEIRA' and COD_PRODUTO = '12'"), 2);
    // Together with the count above, this shows that the two copies of the row are all there is
    // and that "FURO" was not saved.
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41"), 2);
}

// Item "Alterar" on one row, then a click on another: the boxes show the
// row clicked, and "&Confirma" rewrites that row with what they show; the
// first row keeps its own values. "Incluir" meanwhile drops the alteration
// as typed, and a picker that hands nothing back gives the grid back.
TEST_F(ModelDAEditor, ARowClickedDuringAnItemsAlterationIsTheRowConfirmed)
{
    const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro"));
    insert("PRODUTOS", {{"CODIGO", 20}, {"DESCRICAO", "CUBA"}, {"LINHA", "2"}});
    // The two rows differ in product, quantity and measures, so values carried from one to the
    // other would be seen.
    storeItem(511, 41, "1", 2, {{"DESCRICAO", "BANCADA"}, {"COMPRIMENTO", 2.0}, {"LARGURA", 0.6}});
    storeItem(512, 41, "2", 3, {{"DESCRICAO", "CUBA"}, {"COD_PRODUTO", "20"}, {"PRECO_UNIT", 50.0}});
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 41, QStringLiteral("TF_Consped_rmd"));
    form.BitBtn4Click();
    ASSERT_EQ(form.state.OSModo, QStringLiteral("2"));
    // Finds the grid row of an item by its ITEM_IND, which holds the stored item's I_VENDAS, so
    // the test does not depend on the order of the grid. It gives -1 when the item is not there.
    const auto rowOf = [&form](int itemInd) {
        for (int r = 0; r < form.tMovitemp.recordCount(); ++r)
            if (form.tMovitemp.fieldAt(r, QStringLiteral("ITEM_IND")).asInt() == itemInd)
                return r;
        return -1;
    };
    ostest::clickCell(form.ui->DBGrid1, form.ui->DBGrid1->model()->index(rowOf(511), 1));
    form.BitBtn15Click();
    // The 9 is typed but not confirmed. It must be lost with the click on the other row.
    form.ui->RealEdit1->setValue(9);
    ostest::clickCell(form.ui->DBGrid1, form.ui->DBGrid1->model()->index(rowOf(512), 1));
    EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("CUBA"));
    // 3 is the stored quantity of item 512; a 9 here would mean the boxes had kept what was typed
    // for item 511.
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 3);
    EXPECT_FALSE(form.ui->RealEdit2->isEnabled());
    form.ui->RealEdit1->setValue(4);
    // Confirms the 4 into item 512, the row clicked last, not into 511 where the alteration began.
    form.BitBtn13Click();

    form.BitBtn15Click();
    // A second alteration is left half typed, this time to be dropped by "Incluir".
    form.ui->RealEdit1->setValue(8);
    {
        testsupport::ScriptedModalsGuard forms;
        // The picker closes without filling the opener, as when the user cancels it.
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) { d.reject(); });
        form.cmdIncluirClick();
    }
    EXPECT_TRUE(form.ui->DBGrid1->isEnabled());
    // Both modes have to be empty: neither the alteration nor the addition may linger and take the
    // next "&Confirma".
    EXPECT_TRUE(form.state.ItemModo.isEmpty());
    EXPECT_TRUE(form.state.InclusaoModo.isEmpty());
    EXPECT_FALSE(form.ui->BitBtn13->isEnabled());

    form.BitBtn2Click();
    EXPECT_EQ(scalar("select DESCRICAO from MOVENTREGA1 where I_VENDAS = 511").toString(), QStringLiteral("BANCADA"));
    // Still the stored 2: neither the 9 nor the 8 typed along the way was kept.
    EXPECT_DOUBLE_EQ(scalar("select QTDE from MOVENTREGA1 where I_VENDAS = 511").toDouble(), 2);
    EXPECT_DOUBLE_EQ(scalar("select LARGURA from MOVENTREGA1 where I_VENDAS = 511").toDouble(), 0.6);
    EXPECT_EQ(scalar("select DESCRICAO from MOVENTREGA1 where I_VENDAS = 512").toString(), QStringLiteral("CUBA"));
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVENTREGA1 where I_VENDAS = 512").toString(), QStringLiteral("20"));
    // The 4 confirmed for this row; the 8 typed afterwards was dropped.
    EXPECT_DOUBLE_EQ(scalar("select QTDE from MOVENTREGA1 where I_VENDAS = 512").toDouble(), 4);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41"), 2);
}

// A row delivered in full or in part, clicked while an item is altered,
// ends the alteration: its boxes stay closed and "&Confirma" off, so nothing
// is typed into a row the save keeps as it is.
TEST_F(ModelDAEditor, ADeliveredRowClickedDuringAnItemsAlterationEndsIt)
{
    for (const char* state : {"E", "P"}) {
        SCOPED_TRACE(state);
        // Both passes use the same database and item numbers, so the scratch rows and the items of
        // the first pass are cleared before the second.
        exec("delete from X_MOVITEMP");
        exec("delete from MOVENTREGA1 where N_VENDAS = 41");
        storeItem(511, 41, "2", 2, {{"DESCRICAO", "BANCADA"}});
        // 2 of 5 pieces are delivered in both passes; only the state differs, so the state alone
        // is what closes the row.
        storeItem(512, 41, "2", 5, {{"DESCRICAO", "CUBA"}, {"LIQUIDACAO", state}, {"QTDE_E", 2}});
        TF_Vendas_rmd form(nullptr, ctx);
        form.show();
        consult(form, 41, QStringLiteral("TF_Consped_rmd"));
        form.BitBtn4Click();
        ASSERT_EQ(form.state.OSModo, QStringLiteral("2"));
        const auto rowOf = [&form](int itemInd) {
            for (int r = 0; r < form.tMovitemp.recordCount(); ++r)
                if (form.tMovitemp.fieldAt(r, QStringLiteral("ITEM_IND")).asInt() == itemInd)
                    return r;
            return -1;
        };
        ostest::clickCell(form.ui->DBGrid1, form.ui->DBGrid1->model()->index(rowOf(511), 1));
        form.BitBtn15Click();
        // Shows that "&Confirma" was on during the alteration, so that finding it off after the
        // next click means something.
        ASSERT_TRUE(form.ui->BitBtn13->isEnabled());
        ostest::clickCell(form.ui->DBGrid1, form.ui->DBGrid1->model()->index(rowOf(512), 1));
        EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("CUBA"));
        EXPECT_TRUE(form.state.ItemModo.isEmpty());
        EXPECT_FALSE(form.ui->RealEdit1->isEnabled());
        EXPECT_FALSE(form.ui->BitBtn13->isEnabled());
        // setValue works on a disabled box and the handler is called directly, so both get past
        // the closed widgets. The handler itself has to refuse.
        form.ui->RealEdit1->setValue(3);
        form.BitBtn13Click();
        // Read from the scratch rows, where "&Confirma" writes. Both keep their quantities, 5 and
        // 2, so the 3 went into neither.
        EXPECT_DOUBLE_EQ(scalar("select QTDE from X_MOVITEMP where ITEM_IND = 512").toDouble(), 5);
        EXPECT_DOUBLE_EQ(scalar("select QTDE from X_MOVITEMP where ITEM_IND = 511").toDouble(), 2);
    }
}

TEST_F(ModelDAEditor, AuthoriseStepBackAndAuthoriseLowerTheStockOnce)
{
    switches({}, {11});
    insert("PRODUTOS", {{"CODIGO", 10}, {"LINHA", "1"}, {"SALDO_M2", 10.0}});
    // The set-up stores O.S. 40 as authorised without touching the stock, so the mark is cleared
    // and the test authorises it itself.
    exec("update MOVENTREGA set AUTORIZA = null where CODIGO = 40");
    OsWorkflow wf(ctx);
    prompts->expectConfirm(kConfirmaAutorizacao, true);
    ASSERT_EQ(wf.authorise(40, QDate(2025, 3, 3)), WorkflowOutcome::Done);
    // 10 less the 2 m2 of the item leaves 8. Stepping back gives the 2 back, and authorising again
    // takes them once more: 8, not 6.
    EXPECT_DOUBLE_EQ(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 8.0);
    prompts->expectConfirm(kConfirmaRetornoLiberado, true);
    ASSERT_EQ(wf.backToConferred(40), WorkflowOutcome::Done);
    EXPECT_DOUBLE_EQ(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 10.0);
    prompts->expectConfirm(kConfirmaAutorizacao, true);
    ASSERT_EQ(wf.authorise(40, QDate(2025, 3, 4)), WorkflowOutcome::Done);
    EXPECT_DOUBLE_EQ(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 8.0);
}

TEST_F(ModelDAEditor, ComparisonKeptDefinitiveClosesTheOrder)
{
    operations::registerForms();
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 40, QStringLiteral("TF_Consped_rmd"));
    // Opens Panel1, where the comparison is asked for; BitBtn9 then runs it and puts the result in
    // Panel5.
    form.item(QStringLiteral("Comparativo1"))->trigger();
    ASSERT_TRUE(form.ui->Panel1->isVisibleTo(&form));
    form.ui->BitBtn9->click();
    EXPECT_FALSE(form.ui->Panel1->isVisibleTo(&form));
    ASSERT_TRUE(form.ui->Panel5->isVisibleTo(&form));
    EXPECT_GT(form.Qy_Movdia.recordCount(), 5);
    // The order's 400, the 380 of the O.S. items and the difference, 400 - 380 = 20.
    EXPECT_EQ(form.ui->RealEdit18->money(), Money(400));
    EXPECT_EQ(form.ui->RealEdit19->money(), Money(380));
    EXPECT_EQ(form.ui->RealEdit20->money(), Money(20));

    // Opens the panel from which the result is saved. With nothing stored for the order yet, it
    // starts on kExtraProvisorio.
    form.BitBtn24Click();
    EXPECT_EQ(form.ui->DBEdit3->text(), kExtraProvisorio);
    EXPECT_EQ(form.ui->DBEdit1->text(), QStringLiteral("ANA"));
    form.ui->RadioButton4->setChecked(true);
    EXPECT_FALSE(form.ui->RadioButton3->isChecked());
    // Saves the ticked choice. The row in EXTRA is found by the order number, 1532, not by the
    // number of the O.S., 40.
    form.Button5Click();
    EXPECT_EQ(form.ui->DBEdit3->text(), kExtraDefinitivo);
    EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = 1532").toString(), kExtraDefinitivo);
    // O.S. 40 is authorised as well, but no question is queued: the settled result stops
    // "&Alterar" before it would ask, and OSModo stays empty.
    prompts->expectInformation(QStringLiteral("Apuração de Diferença entre Pedido e Ordem de Serviços Concluida"));
    form.BitBtn4Click();
    EXPECT_TRUE(form.state.OSModo.isEmpty());

    // Nothing to export before a run: the message.
    form.Qy_Movdia.close();
    // The result was closed above, so the export finds no query open and answers with this
    // message.
    prompts->expectInformation(QStringLiteral("Não existe lançamentos para gerar o arquivo EXCEL"));
    form.BitBtn25Click();
}

// A comparison belongs to the O.S. it was run for: loading another one
// closes the result, its figures and the extra panel, so neither its print
// nor "Salvar" can carry the first order's figures into the second's.
TEST_F(ModelDAEditor, LoadingAnotherOrderDropsTheComparison)
{
    operations::registerForms();
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 40, QStringLiteral("TF_Consped_rmd"));
    form.item(QStringLiteral("Comparativo1"))->trigger();
    form.ui->BitBtn9->click();
    form.BitBtn24Click();
    ASSERT_TRUE(form.ui->Panel7->isVisibleTo(&form));
    // A figure typed by hand, so that the check for zero below also covers a value the comparison
    // did not put there.
    form.ui->RealEdit21->setMoney(Money(15));
    consult(form, 41, QStringLiteral("TF_Consped_rmd"));
    for (QWidget* panel : {form.ui->Panel1, form.ui->Panel5, form.ui->Panel7})
        EXPECT_FALSE(panel->isVisibleTo(&form)) << panel->objectName().toStdString();
    // The three compared figures and the typed one go back to zero, so no amount of order 1532 can
    // be saved under order 1533.
    for (auto* figure : {form.ui->RealEdit18, form.ui->RealEdit19, form.ui->RealEdit20, form.ui->RealEdit21})
        EXPECT_EQ(figure->money(), Money()) << figure->objectName().toStdString();
    EXPECT_FALSE(form.Qy_Movdia.isActive());
    // The comparison is dropped, not saved: changing the order writes no result.
    EXPECT_EQ(count("EXTRA"), 0);
}

// The result's choice is one choice: a click on the ticked one keeps it, and
// "Salvar" stores what is ticked.
TEST_F(ModelDAEditor, TheResultStoredIsTheChoiceClicked)
{
    operations::registerForms();
    TF_Vendas_rmd form(nullptr, ctx);
    form.show();
    consult(form, 40, QStringLiteral("TF_Consped_rmd"));
    form.item(QStringLiteral("Comparativo1"))->trigger();
    form.ui->BitBtn9->click();
    // The table holds pointers to this form's buttons, so it is built after the form, and the
    // three cases share one editor.
    const struct {
        const char* name;
        QList<QRadioButton*> clicks;
        QString stored;
    } cases[] = {
        {"the ticked Provisório clicked", {form.ui->RadioButton3}, kExtraProvisorio},
        {"Definitivo", {form.ui->RadioButton4}, kExtraDefinitivo},
        {"Definitivo, then Provisório", {form.ui->RadioButton4, form.ui->RadioButton3}, kExtraProvisorio},
    };
    // The cases also share the stored result: after the first, the panel opens over what the case
    // before it saved. The third therefore starts from a stored "Definitivo".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.ui->RadioButton3->setChecked(true);  // as the editor opens
        form.BitBtn24Click();
        ASSERT_TRUE(form.ui->Panel7->isVisibleTo(&form));
        // click() goes the way of the mouse, unlike setChecked, so it also shows that a second
        // click on a ticked button does not clear it.
        for (QRadioButton* r : c.clicks)
            r->click();
        // The two must differ, so exactly one is ticked: neither both nor none.
        EXPECT_NE(form.ui->RadioButton3->isChecked(), form.ui->RadioButton4->isChecked());
        form.ui->Button5->click();
        EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = 1532").toString(), c.stored);
    }
}

// "Salvar Resultado" over an order's stored result stands the choice on its
// stored status: "Salvar" with no click keeps a settled "Definitivo" (and
// "&Alterar" still refuses), and a click is what makes it provisional again.
TEST_F(ModelDAEditor, SavingOverAStoredResultKeepsItsStatusUntilAClick)
{
    operations::registerForms();
    // The clicks are functions of the form here, because each case opens a new editor and the
    // buttons do not exist yet when the table is built.
    const struct {
        const char* name;
        QString stored;
        QList<QRadioButton*> (*clicks)(TF_Vendas_rm&);
        QString saved;
    } cases[] = {
        {"Definitivo, no click", kExtraDefinitivo, [](TF_Vendas_rm&) { return QList<QRadioButton*>{}; },
         kExtraDefinitivo},
        {"Definitivo, Provisório clicked", kExtraDefinitivo,
         [](TF_Vendas_rm& f) { return QList<QRadioButton*>{f.ui->RadioButton3}; }, kExtraProvisorio},
        {"Provisório, no click", kExtraProvisorio, [](TF_Vendas_rm&) { return QList<QRadioButton*>{}; },
         kExtraProvisorio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from EXTRA");
        // The stored figures, 390 and 10, are not those of the new comparison, 380 and 20, so a
        // result is saved over an older and different one.
        insert("EXTRA", {{"CODIGO", 7},
                         {"PEDIDO", 1532},
                         {"DESCRI", "ANA"},
                         {"DATA", QDate(2025, 3, 3)},
                         {"VLR_PEDIDO", 400.0},
                         {"VLR_EXECUC", 390.0},
                         {"VLR_DIFERE", 10.0},
                         {"VLR_EXTRA", 0.0},
                         {"VLR_ABONO", 0.0},
                         {"STATUS", c.stored}});
        // The next day: a fresh editor, the O.S. consulted and compared again.
        TF_Vendas_rmd form(nullptr, ctx);
        form.show();
        consult(form, 40, QStringLiteral("TF_Consped_rmd"));
        form.item(QStringLiteral("Comparativo1"))->trigger();
        form.ui->BitBtn9->click();
        form.BitBtn24Click();
        ASSERT_TRUE(form.ui->Panel7->isVisibleTo(&form));
        // The panel takes the stored status, and the ticked button has to agree with it before
        // anything is clicked.
        EXPECT_EQ(form.ui->DBEdit3->text(), c.stored);
        EXPECT_EQ(form.ui->RadioButton4->isChecked(), c.stored == kExtraDefinitivo);
        for (QRadioButton* r : c.clicks(form))
            r->click();
        form.ui->Button5->click();
        EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = 1532").toString(), c.saved);
        // Saving again rewrites the order's result instead of adding a second one.
        EXPECT_EQ(count("EXTRA"), 1);
        EXPECT_EQ(form.ui->DBEdit3->text(), c.saved);
        // Checked only for the settled result. After a provisional one "&Alterar" would go on to
        // the question about the authorised O.S., which is not queued here.
        if (c.saved == kExtraDefinitivo) {
            prompts->expectInformation(
                QStringLiteral("Apuração de Diferença entre Pedido e Ordem de Serviços Concluida"));
            form.BitBtn4Click();
            EXPECT_TRUE(form.state.OSModo.isEmpty());
        }
    }
}

TEST_F(ModelDAEditor, ModelBSummaryPrintsAtOnce)
{
    // Replaces the firm and the ENTREGA value of the set-up before the editor is constructed, so
    // the base editor opens under another model.
    ctx.companyCnpj = QStringLiteral("11.222.333/0001-44");
    exec("update PARAM set ENTREGA = '1'");
    TF_Vendas_rm form(nullptr, ctx);
    form.show();
    // The print work rows the editor leaves (its opening empties them).
    insert("X_MOVITEMP2", {{"COD1", 1},
                           {"USUARIO", kUser},
                           {"LINHA", "1"},
                           {"COD_PRODUTO", "10"},
                           {"QTDE", 2.0},
                           {"QTDE_M2", 3.0},
                           {"QTDE_M2_E", 2.0}});
    // A row of line "2", which must not bring a class heading of its own into the summary.
    insert("X_MOVITEMP2", {{"COD1", 2}, {"USUARIO", kUser}, {"LINHA", "2"}, {"COD_PRODUTO", "20"}, {"QTDE", 1.0}});
    // A label row has no class.
    insert("X_MOVITEMP2", {{"COD1", 3}, {"USUARIO", kUser}, {"COD_PRODUTO", "10"}, {"QTDE", 1.0}});
    ASSERT_TRUE(form.ui->RadioButton1->isChecked());
    testsupport::ScriptedModalsGuard forms;
    // The preview is read as a document: the text of each "lbClasse" item is collected over all
    // pages.
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        QStringList classes;
        for (const auto& p : doc.pages)
            for (const auto* it : p.itemsNamed(QStringLiteral("lbClasse")))
                classes << it->text;
        // One heading for three work rows: neither the row of line "2" nor the one without a line
        // adds another.
        EXPECT_EQ(classes, QStringList{"MATERIA PRIMA"});
        d.accept();
    });
    // The preview opens inside this call, with no panel in between, so the script had to be queued
    // first.
    form.Comparativo1Click();
    // From three work rows, one row remains in each of the two summary tables for this user.
    EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = :u", {{"u", kUser}}), 1);
    EXPECT_EQ(count("X_MOVITEMP1", "where USUARIO = :u", {{"u", kUser}}), 1);
}

// Adds nothing to the set-up it inherits; it only gives the test below a suite name of its own.
class ScheduleDatesTwoSeats : public ModelDAEditor {};

TEST_F(ScheduleDatesTwoSeats, ADateTypedInTheListIsWrittenAloneWhenTheRowIsLeft)
{
    switches({}, {1});
    TF_Consped_rmd search(nullptr, ctx);
    search.show();
    ASSERT_TRUE(search.scheduleEditable());
    auto* model = search.ui->DBGrid1->dataSetModel();
    // Finds a column by its field, so the test does not depend on the order of the columns. It
    // gives -1 when the list has no such field.
    auto column = [model](const char* field) {
        for (int i = 0; i < model->columns().size(); ++i)
            if (model->columns().at(i).field == QLatin1String(field))
                return i;
        return -1;
    };
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 40));
    // recNo counts from 0 here and serves directly as the row of the model.
    const int row = search.search().list().recNo();
    // Being allowed to type dates does not open the whole row: the conclusion date and the client
    // stay read-only, while PREV_CORTE accepts text below.
    EXPECT_FALSE(model->flags(model->index(row, column("DT_CONCLUSAO"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(row, column("NOMCLI"))) & Qt::ItemIsEditable);
    // A text that is no date is refused and writes nothing.
    prompts->expectError(QStringLiteral("'31/02/2025' não é uma data válida"));
    EXPECT_FALSE(model->setData(model->index(row, column("PREV_CORTE")), QStringLiteral("31/02/2025")));
    ASSERT_TRUE(model->setData(model->index(row, column("PREV_CORTE")), QStringLiteral("10/04/2025")));
    // Another seat renames the client meanwhile: only the date goes back.
    {
        auto other = openAnother();
        // Commits through a second connection while the typed date is still waiting in the list.
        // Were the whole row written back later, the old client name would overwrite this one.
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update MOVENTREGA set NOMCLI = 'ANA PAULA' where CODIGO = 40"));
        tr.commit();
    }
    // The accepted date is still only in the list; nothing reaches the table until the row is
    // left.
    EXPECT_TRUE(scalar("select PREV_CORTE from MOVENTREGA where CODIGO = 40").isNull());
    // Leaving the row is what writes the date. The set-up stores two O.S., so there is another row
    // to go to.
    search.search().list().moveTo(row == 0 ? 1 : 0);
    EXPECT_EQ(scalar("select cast(PREV_CORTE as date) from MOVENTREGA where CODIGO = 40").toDate(), QDate(2025, 4, 10));
    // The other seat's name survived, so only the changed field was written.
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("ANA PAULA"));

    // A delivery list chosen once leaves the list for reading, back on
    // "Em Produção" too.
    search.ui->RadioButton6->setChecked(true);
    search.ui->RadioButton4->setChecked(true);
    EXPECT_FALSE(search.scheduleEditable());
    EXPECT_FALSE(model->flags(model->index(0, column("PREV_CORTE"))) & Qt::ItemIsEditable);
}

// A planned date typed in the list is written before a half-typed period is
// told and closes the list.
TEST_F(ModelDAEditor, ADateTypedInTheListIsWrittenBeforeAHalfTypedPeriodClosesIt)
{
    switches({}, {1});
    TF_Consped_rmd search(nullptr, ctx);
    search.show();
    ASSERT_TRUE(search.scheduleEditable());
    auto* model = search.ui->DBGrid1->dataSetModel();
    // Stays -1 if the list has no PREV_CORTE, and setData below would then have no valid cell to
    // write to.
    int column = -1;
    for (int i = 0; i < model->columns().size(); ++i)
        if (model->columns().at(i).field == QLatin1String("PREV_CORTE"))
            column = i;
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 40));
    const int row = search.search().list().recNo();
    // Accepted into the list but not yet written, since the row is not left.
    ASSERT_TRUE(model->setData(model->index(row, column), QStringLiteral("10/04/2025")));
    search.ui->MaskEdit1->setDate(QDate(2025, 3, 1));
    // Day and month only: the year stays blank in the message, "31/03/    ".
    search.ui->MaskEdit2->setText(QStringLiteral("3103"));
    prompts->expectInformation(QStringLiteral("'31/03/    ' não é uma data válida"));
    // No row is changed in this test, so the write has to come from this handler, ahead of its
    // message.
    search.MaskEdit2Exit();
    EXPECT_EQ(scalar("select cast(PREV_CORTE as date) from MOVENTREGA where CODIGO = 40").toDate(), QDate(2025, 4, 10));
}

TEST_F(ModelDAEditor, WithoutTheSwitchNothingIsTyped)
{
    TF_Consped_rmd search(nullptr, ctx);
    search.show();
    EXPECT_FALSE(search.scheduleEditable());
    // "Entregues" by a period takes the order's date.
    storeOs(42, 1534, 1, {{"TIPO", "2"}, {"DATA", QDate(2025, 3, 5)}, {"DT_ENTREGA", QDate(2025, 4, 20)}});
    // The two O.S. tell the dates apart. 42 is dated 5 March and delivered in April; 43 is dated
    // in February and delivered on 6 March. A March period finds 42 by the order's date and would
    // find 43 by the delivery date.
    storeOs(43, 1535, 1, {{"TIPO", "2"}, {"DATA", QDate(2025, 2, 5)}, {"DT_ENTREGA", QDate(2025, 3, 6)}});
    search.ui->RadioButton7->setChecked(true);
    search.ui->RadioButton3->setChecked(true);
    search.ui->MaskEdit1->setDate(QDate(2025, 3, 1));
    search.ui->MaskEdit2->setDate(QDate(2025, 3, 31));
    search.MaskEdit2Exit();
    ASSERT_EQ(search.search().list().recordCount(), 1);
    EXPECT_EQ(search.search().list().field(QStringLiteral("CODIGO")).asInt(), 42);
    // The items are read cell by cell: no whole-row selection there.
    EXPECT_EQ(search.ui->DBGrid2->selectionBehavior(), QAbstractItemView::SelectItems);
    // No status action is offered.
    EXPECT_FALSE(search.item(QStringLiteral("InformaraDatadaEntrega1"))->isVisible());
    EXPECT_FALSE(search.item(QStringLiteral("InformaraDatadeConclusodaOS1"))->isVisible());
}

// Seeds the base editor, model B/C, with one authorised O.S. whose item is already delivered in
// full, 2 of 2. The item points to service 1, whose CODCOL leads to product 50, the one for the
// installation.
class BCInstallation : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        ctx.companyCnpj = QStringLiteral("90.000.001/0001-01");
        exec("update PARAM set ENTREGA = '2'");
        insert("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"VALOR", 100.0}});
        storeOs(40, 1532, 2, {{"AUTORIZA", "1"}});
        insert("SERVICO", {{"CODIGO", 1}, {"DESCRICAO", "RODAPE"}, {"CODCOL", 50}});
        insert("PRODUTOS",
               {{"CODIGO", 50}, {"LINHA", "4"}, {"DESCRICAO", "INSTALAR RODAPE"}, {"UN", "ML"}, {"VL_VENDA", 12.5}});
        storeItem(501, 40, "1", 2, {{"ITEM_SERV", 1}, {"COMPRIMENTO", 1.5}, {"LIQUIDACAO", "E"}, {"QTDE_E", 2}});
    }
};

TEST_F(BCInstallation, AfterTheInstallationPreparationTheResultIsDefinitive)
{
    TF_Vendas_rm form(nullptr, ctx);
    form.show();
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Consped_rm"), [](QDialog& d) {
        auto& s = static_cast<TF_Consped_rm&>(d);
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
        s.ui->BitBtn1->click();
    });
    form.BitBtn5Click();
    // The choice is hidden in this model: a result starts provisional.
    EXPECT_TRUE(form.ui->RadioButton3->isHidden());
    EXPECT_TRUE(form.ui->RadioButton3->isChecked());
    // The preparation asks first; a No would leave no installation order and nothing to check.
    prompts->expectConfirm(kConfirmaInstalacao, true);
    form.GerarOrdemdeInstalao1Click();
    // Neither button is ticked after the preparation, and with neither ticked "Salvar" stores
    // "Definitivo".
    EXPECT_FALSE(form.ui->RadioButton3->isChecked());
    EXPECT_FALSE(form.ui->RadioButton4->isChecked());
    form.Button5Click();
    EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = 1532").toString(), kExtraDefinitivo);
}

// The installation preparation makes the result of its own order
// definitive: cancelled, or with an O.S. of another order loaded, a result
// saved is provisional again; saved, an O.S. of the same order stays so.
TEST_F(BCInstallation, TheDefinitiveResultBelongsToTheOrderOfTheInstallation)
{
    // A second order with its own O.S., so that the cases can move to a result that has nothing to
    // do with the installation.
    insert("MOVIMENTO", {{"CODIGO", 1600}, {"TIPO", "2"}, {"VALOR", 50.0}});
    storeOs(41, 1600, 1, {{"AUTORIZA", "1"}});
    storeItem(511, 41, "2", 1, {{"ITEM_SERV", 1}});
    struct Case {
        const char* what;
        bool saved;  // the installation order saved, else cancelled
        int loaded;  // the O.S. loaded afterwards
        int order;   // its order
        QString stored;
    };
    // The four combinations of saved or cancelled and same or other order; only one of them may
    // keep the result definitive.
    const Case cases[] = {
        {"cancelled, the same order", false, 40, 1532, kExtraProvisorio},
        {"cancelled, another order", false, 41, 1600, kExtraProvisorio},
        {"saved, another order", true, 41, 1600, kExtraProvisorio},
        {"saved, the same order", true, 40, 1532, kExtraDefinitivo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from EXTRA");
        // Removes what an earlier case saved, the items before the orders they belong to, and
        // keeps only the two seeded O.S.
        exec("delete from MOVENTREGA1 where N_VENDAS not in (40, 41)");
        exec("delete from MOVENTREGA where CODIGO not in (40, 41)");
        // Clears the mark that the check after saving counts, so that a case does not count one
        // left by the case before.
        exec("update MOVENTREGA set TIPO_V = null");
        TF_Vendas_rm form(nullptr, ctx);
        form.show();
        const auto consult = [&](int codigo) {
            testsupport::ScriptedModalsGuard forms;
            forms->expect(QStringLiteral("TF_Consped_rm"), [codigo](QDialog& d) {
                auto& s = static_cast<TF_Consped_rm&>(d);
                ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), codigo));
                s.ui->BitBtn1->click();
            });
            form.BitBtn5Click();
        };
        consult(40);
        prompts->expectConfirm(kConfirmaInstalacao, true);
        form.GerarOrdemdeInstalao1Click();
        // Both endings below start from an installation order under preparation; without this
        // check a preparation that failed would pass for a cancelled one.
        ASSERT_EQ(form.state.InstalacaoModo, QStringLiteral("1"));
        if (c.saved) {
            form.BitBtn2Click();
            ASSERT_EQ(count("MOVENTREGA", "where TIPO_V = '1'"), 1);
        } else {
            // Cancels the preparation, which must also take back the definitive result.
            form.BitBtn7Click();
        }
        consult(c.loaded);
        form.Button5Click();
        // Looks under the order of the O.S. loaded last, since that is where the result is saved.
        EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = :p", {{"p", c.order}}).toString(), c.stored);
    }
}

// Model B/C keeps the choice hidden: a result stored "Definitivo" (by the
// installation's preparation) is saved again "Definitivo", not reopened by
// the hidden default; an order with no result yet is still provisional.
TEST_F(BCInstallation, AStoredDefinitiveResultIsSavedDefinitiveAgain)
{
    insert("MOVIMENTO", {{"CODIGO", 1600}, {"TIPO", "2"}, {"VALOR", 50.0}});
    storeOs(41, 1600, 1, {{"AUTORIZA", "1"}});
    // Stored directly, without any preparation in this editor, so the status can only come from
    // the table.
    insert("EXTRA", {{"CODIGO", 7},
                     {"PEDIDO", 1532},
                     {"DESCRI", "ANA"},
                     {"VLR_EXTRA", 0.0},
                     {"VLR_ABONO", 0.0},
                     {"STATUS", kExtraDefinitivo}});
    TF_Vendas_rm form(nullptr, ctx);
    form.show();
    const auto consult = [&](int codigo) {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Consped_rm"), [codigo](QDialog& d) {
            auto& s = static_cast<TF_Consped_rm&>(d);
            ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), codigo));
            s.ui->BitBtn1->click();
        });
        form.BitBtn5Click();
    };
    consult(40);
    form.BitBtn24Click();
    EXPECT_EQ(form.ui->DBEdit3->text(), kExtraDefinitivo);
    // No button is touched. The hidden default is provisional, so saving that instead of the
    // stored status would reopen the result.
    form.Button5Click();
    EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = 1532").toString(), kExtraDefinitivo);
    // The next order's result starts provisional.
    consult(41);
    // Order 1600 has no stored result. The "Definitivo" of the order before it must not be carried
    // over.
    form.BitBtn24Click();
    EXPECT_EQ(form.ui->DBEdit3->text(), kExtraProvisorio);
    form.Button5Click();
    EXPECT_EQ(scalar("select STATUS from EXTRA where PEDIDO = 1600").toString(), kExtraProvisorio);
}

// While a delivery or installation order is prepared from the O.S., "Projeto"
// (whose window closes the editor on its way out) waits, and so, while the
// scratch rows are the installation order's items, do the prints of the
// O.S.: "Cancelar" gives them back with the O.S. loaded again.
TEST_F(BCInstallation, WhatEndsOrPrintsTheOsWaitsWhileAnOrderIsPrepared)
{
    storeItem(502, 40, "2", 1, {{"ITEM_SERV", 1}, {"DESCRICAO", "CUBA"}});
    TF_Vendas_rm form(nullptr, ctx);
    form.show();
    const auto consult = [&] {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Consped_rm"), [](QDialog& d) {
            auto& s = static_cast<TF_Consped_rm&>(d);
            ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
            s.ui->BitBtn1->click();
        });
        form.BitBtn5Click();
    };
    const QStringList prints{"ImprimirEtiquetas1", "menPopupImpEtiqLogo", "menPopupImpEtiqSemLogo",
                             "FormularioparaMedio1"};
    // The two preparations differ in what they hold back: both stop "Projeto", but only the
    // installation order stops the prints.
    const struct {
        const char* what;
        std::function<void()> prepare;
        bool printsHeld;
    } cases[] = {
        {"delivery order", [&] { form.GerarOrdemdeEntrega1Click(); }, false},
        {"installation order",
         [&] {
             prompts->expectConfirm(kConfirmaInstalacao, true);
             form.GerarOrdemdeInstalao1Click();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads the O.S. again for each case, so that the second does not start from what the
        // first left behind.
        consult();
        ASSERT_TRUE(form.ui->BitBtn8->isEnabled());
        c.prepare();
        ASSERT_EQ(form.state.OSModo, QStringLiteral("1"));
        EXPECT_FALSE(form.ui->BitBtn8->isEnabled());
        // EXPECT_NE asks for opposites: the button is enabled exactly when the prints are not
        // held. The loop does the same for the menu entries.
        EXPECT_NE(form.ui->BitBtn6->isEnabled(), c.printsHeld);
        for (const QString& name : prints)
            EXPECT_NE(form.item(name)->isEnabled(), c.printsHeld) << qPrintable(name);
        form.BitBtn7Click();
        // Cancelling alone is not taken as enough here; the buttons are checked once the O.S. is
        // loaded again.
        consult();
        EXPECT_TRUE(form.ui->BitBtn8->isEnabled());
        EXPECT_TRUE(form.ui->BitBtn6->isEnabled());
        for (const QString& name : prints)
            EXPECT_TRUE(form.item(name)->isEnabled()) << qPrintable(name);
    }
}

// While the installation order is prepared the scratch rows are its items:
// no delivery order is prepared from them until "Gravar" or "Cancelar".
TEST_F(BCInstallation, NoDeliveryOrderWhileTheInstallationOrderIsPrepared)
{
    TF_Vendas_rm form(nullptr, ctx);
    form.show();
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Consped_rm"), [](QDialog& d) {
        auto& s = static_cast<TF_Consped_rm&>(d);
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
        s.ui->BitBtn1->click();
    });
    form.BitBtn5Click();
    QAction* delivery = form.item(QStringLiteral("GerarOrdemdeEntrega1"));
    // Shows the action was on before the preparation, so that finding it off afterwards is due to
    // the preparation.
    ASSERT_TRUE(delivery->isEnabled());
    prompts->expectConfirm(kConfirmaInstalacao, true);
    form.GerarOrdemdeInstalao1Click();
    ASSERT_EQ(form.state.InstalacaoModo, QStringLiteral("1"));
    EXPECT_FALSE(delivery->isEnabled());
    // Here cancelling alone has to turn the action on again, without loading the O.S. a second
    // time.
    form.BitBtn7Click();
    EXPECT_TRUE(delivery->isEnabled());
}

}  // namespace
