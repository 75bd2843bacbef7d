/*
 * Drives the cost centre list windows and their edit dialogs against a test database, then checks
 * the prompts raised and the rows left behind. Rows are inserted first, then the form is built and
 * FormShow called, and only then are its handlers run. An edit dialog opens inside the handler
 * that starts it, so its script is queued in forms beforehand, just as an expected prompt is
 * queued in prompts before the click that raises it. The last case adds a second connection that
 * changes a row while the dialog is open.
 */
#include "finance/costcentres/CostCentres.h"
#include "finance/costcentres/untCentroCusto.h"
#include "finance/costcentres/untCentroCustoConta.h"
#include "finance/costcentres/untCentroCustoDados.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include "ui_untCentroCusto.h"
#include "ui_untCentroCustoDados.h"

#include "../FinanceFixture.h"

namespace finance::costcentres {
namespace {

class CostCentresTest : public financetest::FinanceTest {
protected:
    void centre(int code, const QString& name, int level)
    {
        insert("CENTROCUSTO", {{"CCUCODIGO", code}, {"CCUDESCRICAO", name}, {"CCUNIVEL", level}});
    }
    // Walks the dataset from its first row, so the result shows both which rows are listed and in
    // what order; the walk leaves the cursor at the end.
    static QStringList names(kit::db::DataSet& ds)
    {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(QStringLiteral("CCUDESCRICAO")).asString();
        return out;
    }
    static QStringList levels(const TfrmCentroCusto& f)
    {
        QStringList out;
        for (int i = 0; i < f.ui->edtNivel->count(); ++i)
            out << f.ui->edtNivel->itemText(i);
        return out;
    }
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(CostCentresTest, NewCentreStartsAtLevelOneAndRefusesLevelZeroAndNewLevelsJoinTheList)
{
    centre(1, "OBRA", 1);
    TfrmCentroCusto form(db());
    form.FormShow();
    EXPECT_EQ(levels(form), QStringList{"1"});

    forms->expect("frmCentroCustoDados", [this](QDialog& d) {
        auto& f = static_cast<TfrmCentroCustoDados&>(d);
        EXPECT_EQ(f.ui->edtNivel->text(), "1");
        // description first, then the level
        prompts->expectWarning("Campo Descrição, deve ser preenchido obrigatoriamente...");
        // After a refusal click returns with the dialog still open, so the same fields can be
        // corrected and saved again.
        f.ui->btnSalvar->click();
        f.ui->edtDescricao->setText("LOJA CENTRO");
        f.ui->edtNivel->setText("0");
        prompts->expectWarning("Campo Nível, deve ser preenchido obrigatoriamente...");
        f.ui->btnSalvar->click();
        f.ui->edtNivel->setText("x");
        prompts->expectWarning("'x' não é um valor inteiro válido");
        f.ui->btnSalvar->click();
        f.ui->edtNivel->setText("3");
        f.ui->btnSalvar->click();
    });
    form.btnAdicionarClick();
    EXPECT_EQ(count("CENTROCUSTO", "CCUDESCRICAO = 'LOJA CENTRO' and CCUNIVEL = 3"), 1);
    // Level 2 appears though no row has it: the list runs from 1 up to the highest stored level,
    // here 3.
    EXPECT_EQ(levels(form), (QStringList{"1", "2", "3"}));
    // the new row takes a key above the rows already there
    EXPECT_GT(form.qrCentroCusto.field("CCUCODIGO").asInt(), 1);

    form.ui->chkNivel->setChecked(true);
    form.ui->edtNivel->setCurrentIndex(2);
    form.btnPesquisarClick();
    EXPECT_EQ(names(form.qrCentroCusto), QStringList{"LOJA CENTRO"});
    form.ui->chkNivel->setChecked(false);
    form.ui->rbDescricao->setChecked(true);
    form.btnPesquisarClick();
    EXPECT_EQ(names(form.qrCentroCusto), (QStringList{"LOJA CENTRO", "OBRA"}));
}

TEST_F(CostCentresTest, CentreOfAnExistingPayableCannotBeDeletedOnceThePayableIsGoneItCan)
{
    centre(1, "OBRA", 1);
    insert("CONTASP", {{"CODIGO", 50}, {"DEBIT", 10}, {"PC", "0"}});
    insert("PAGARCENTROCUSTO", {{"PCCCODIGO", 1}, {"PAGCODIGO", 50}, {"CCUCODIGO", 1}});
    // a link left behind by a payable deleted long ago does not count
    insert("PAGARCENTROCUSTO", {{"PCCCODIGO", 2}, {"PAGCODIGO", 999}, {"CCUCODIGO", 1}});

    TfrmCentroCusto form(db());
    form.FormShow();
    prompts->expectWarning(kUsadoCentro);
    form.btnExcluirClick();
    EXPECT_EQ(count("CENTROCUSTO"), 1);

    // The payable goes without the form being told and the list is not read again, so the next
    // click gets through only because the check looks at the payables at that moment.
    exec("delete from CONTASP where CODIGO = 50");
    prompts->expectConfirm(kExcluirCentro, false);
    form.btnExcluirClick();
    EXPECT_EQ(count("CENTROCUSTO"), 1);
    prompts->expectConfirm(kExcluirCentro, true);
    form.btnExcluirClick();
    EXPECT_EQ(count("CENTROCUSTO"), 0);
    EXPECT_TRUE(form.qrCentroCusto.isEmpty());
    prompts->expectWarning(kNadaSelecionado);
    form.btnExcluirClick();
}

TEST_F(CostCentresTest, CategorisationAccountsAreLevelZeroAndKeepTheirOwnTexts)
{
    centre(1, "OBRA", 1);
    centre(2, "DESPESAS FIXAS", 0);
    TfrmCentroCustoConta form(db());
    form.FormShow();
    EXPECT_EQ(names(form.qrCentroCusto), QStringList{"DESPESAS FIXAS"});
    // isVisibleTo answers as if the form were on screen, so it tells a box hidden on its own from
    // one whose window is merely not shown.
    EXPECT_FALSE(form.ui->chkNivel->isVisibleTo(&form));

    forms->expect("frmCentroCustoContaDados", [](QDialog& d) {
        auto& f = static_cast<CentroCustoDadosBase&>(d);
        EXPECT_FALSE(f.ui->edtNivel->isVisibleTo(&f));
        // The apostrophe would end a string literal if the text were pasted into SQL, both here on
        // saving and in the search for D'A below.
        f.ui->edtDescricao->setText("D'AGUA");
        f.ui->btnSalvar->click();
    });
    form.btnAdicionarClick();
    // The inserted DESPESAS FIXAS and the new D'AGUA make 2: the dialog stores level 0 although
    // its level box is hidden.
    EXPECT_EQ(count("CENTROCUSTO", "CCUNIVEL = 0"), 2);
    form.ui->edtDescricao->setText("D'A");
    form.btnPesquisarClick();
    EXPECT_EQ(names(form.qrCentroCusto), QStringList{"D'AGUA"});

    insert("CONTASP", {{"CODIGO", 50}, {"DEBIT", 10}, {"PC", "0"}});
    insert("PAGARCENTROCUSTO", {{"PCCCODIGO", 1}, {"PAGCODIGO", 50}, {"CCUCODIGO", 2}});
    form.ui->edtDescricao->clear();
    form.btnPesquisarClick();
    ASSERT_TRUE(form.qrCentroCusto.locate("CCUCODIGO", 2));
    prompts->expectWarning(kUsadaConta);
    form.btnExcluirClick();

    // shown only: nothing can be saved
    forms->expect("frmCentroCustoContaDados", [](QDialog& d) {
        auto& f = static_cast<CentroCustoDadosBase&>(d);
        EXPECT_FALSE(f.ui->btnSalvar->isEnabled());
        f.ui->btnCancelar->click();
    });
    form.btnVisualizarClick();
}

class CostCentresTwoSeats : public CostCentresTest {};

TEST_F(CostCentresTwoSeats, ACentreDeletedElsewhereIsNotSavedIntoNothing)
{
    centre(1, "OBRA", 1);
    TfrmCentroCusto form(db());
    form.FormShow();
    auto other = openAnother();
    forms->expect("frmCentroCustoDados", [&](QDialog& d) {
        auto& f = static_cast<TfrmCentroCustoDados&>(d);
        {
            // The inner block ends the other seat's transaction before the save is tried; without
            // the commit this form's connection would still see the row.
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QStringLiteral("delete from CENTROCUSTO where CCUCODIGO = 1"));
            seat.commit();
        }
        f.ui->edtDescricao->setText("OBRA NOVA");
        prompts->expectError(kit::db::kRowDeletedText);
        f.ui->btnSalvar->click();
        // No key is reported for the failed save, and the typed text stays in the open dialog,
        // which has to be cancelled before btnEditarClick can return.
        EXPECT_EQ(f.savedKey(), 0);
        EXPECT_EQ(f.ui->edtDescricao->text(), "OBRA NOVA");
        f.ui->btnCancelar->click();
    });
    form.btnEditarClick();
    EXPECT_EQ(count("CENTROCUSTO"), 0);
}

}  // namespace
}  // namespace finance::costcentres
