/*
 * Exercises the bank list TfrmBanco and its entry dialog TfrmBancoDados, which work on the same
 * dataset, dm->qrBanco, and checks what ends up in BANCO and HISTORICO. pesquisar() fills the
 * dataset, and editing, viewing and deleting then act on the row under its cursor, so tests search
 * and locate first. Adding, editing and viewing open the dialog modally; what happens inside is
 * queued in forms beforehand. The last tests change data over a second connection while the
 * deletion question is open.
 */
#include "../FinanceFixture.h"

#include "finance/banks/BankRegister.h"
#include "finance/banks/untBanco.h"
#include "finance/banks/untBancoDados.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/ScriptedPrompts.h"
#include "registers/pattern/RegisterPattern.h"
#include "shell/Dm.h"
#include "ui_untBanco.h"
#include "ui_untBancoDados.h"

#include <QPushButton>

namespace financetest {

using namespace finance::banks;

class BanksTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx = mariasContext();
        ctx.libera = QString(200, u'S');
        // The forms are never handed this object, yet they work on its qrBanco, so it must exist
        // before a TfrmBanco is built.
        dm = std::make_unique<shell::Tdm>(db());
        insert("BANCO", {{"BANCODIGO", "001"}, {"BANNOME", "BANCO DO BRASIL"}});
        insert("BANCO", {{"BANCODIGO", "237"}, {"BANNOME", "BRADESCO"}});
    }
    void TearDown() override
    {
        // The module was built on the fixture's database, so it goes before the base class tears
        // down.
        dm.reset();
        FinanceTest::TearDown();
    }
    // The dialog as "Novo" or "Alterar" opens it: the boxes typed, "&Salvar".
    void typeAndSave(const QString& code, const QString& name, const QString& refusal = {})
    {
        // Only queues the script; it runs when adicionar() or editar() opens the dialog. By then
        // the arguments may be gone, hence the capture by value. An empty refusal means the save
        // must succeed.
        forms->expect("frmBancoDados", [=, this](QDialog& d) {
            auto& dlg = static_cast<TfrmBancoDados&>(d);
            EXPECT_TRUE(dlg.ui->grDados->isEnabled());
            dlg.ui->edtCodigo->setText(code);
            dlg.ui->edtNome->setText(name);
            if (!refusal.isEmpty())
                prompts->expectWarning(refusal);
            const bool saved = dlg.salvar();
            EXPECT_EQ(saved, refusal.isEmpty()) << code.toStdString();
            // A refused save leaves the dialog open, so Cancel has to end it before the list's
            // call can return.
            if (!saved)
                dlg.ui->btnCancelar->click();
        });
    }
    registers::Context ctx;
    std::unique_ptr<shell::Tdm> dm;
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(BanksTest, NovoTakesOnlyAWholeCodeAndAName)
{
    TfrmBanco list(nullptr, ctx);
    list.pesquisar();
    struct Case {
        const char* code;
        const char* name;
        QString refusal;
    };
    // A name of blanks counts as missing, and "AB", with or without a leading space, gets the same
    // text as no code. The first row's 341 must not be stored, or the last row would clash with
    // it.
    const Case cases[] = {
        {"341", "  ", missingText(kCaptionNome)},
        {"AB", "ITAU", missingText(kCaptionCodigo)},
        {" AB", "ITAU", missingText(kCaptionCodigo)},
        {"", "ITAU", missingText(kCaptionCodigo)},
        {"341", "ITAU", {}},
    };
    for (const Case& c : cases) {
        typeAndSave(c.code, c.name, c.refusal);
        list.adicionar();
    }
    // Two banks from SetUp plus the one accepted case.
    EXPECT_EQ(count("BANCO"), 3);
    EXPECT_EQ(count("BANCO", "BANCODIGO = '341' and BANNOME = 'ITAU'"), 1);
    EXPECT_FALSE(dm->qrBanco.isEditing());

    // A code already there: the server's refusal is shown, the dialog stays
    // open with the row still being entered.
    forms->expect("frmBancoDados", [this](QDialog& d) {
        auto& dlg = static_cast<TfrmBancoDados&>(d);
        dlg.ui->edtCodigo->setText("237");
        dlg.ui->edtNome->setText("OUTRO");
        // 237 passes the dialog's own checks, which answer with a warning, and fails only at the
        // server, so an error is expected here.
        prompts->expectError(
            QString::fromUtf8("Este registro já existe: um código ou valor que não pode se repetir já está gravado."));
        EXPECT_FALSE(dlg.salvar());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(dm->qrBanco.isEditing());
        // Cancel must also drop the unsaved row: afterwards qrBanco is no longer editing and there
        // are still three banks.
        dlg.ui->btnCancelar->click();
    });
    list.adicionar();
    EXPECT_EQ(count("BANCO"), 3);
    EXPECT_FALSE(dm->qrBanco.isEditing());
}

TEST_F(BanksTest, ChangingTheCodeRewritesThatRowOnlyAndChequesKeepTheirs)
{
    insert("CHEQUES", {{"CODIGO", 1}, {"BANCO", "237"}});
    TfrmBanco list(nullptr, ctx);
    list.ui->edtNome->setText("BRAD");
    list.pesquisar();
    ASSERT_EQ(dm->qrBanco.recordCount(), 1);
    typeAndSave("238", "BRADESCO SA");
    list.editar();
    EXPECT_EQ(count("BANCO", "BANCODIGO = '238' and BANNOME = 'BRADESCO SA'"), 1);
    EXPECT_EQ(count("BANCO", "BANCODIGO = '237'"), 0);
    EXPECT_EQ(count("BANCO", "BANCODIGO = '001'"), 1);
    // The cheque still says 237 although no bank has that code now: a changed code is not carried
    // into CHEQUES.
    EXPECT_EQ(scalar("select BANCO from CHEQUES").toString(), "237");

    // "Visualizar" shows the row without letting it change.
    forms->expect("frmBancoDados", [](QDialog& d) {
        auto& dlg = static_cast<TfrmBancoDados&>(d);
        EXPECT_FALSE(dlg.ui->grDados->isEnabled());
        EXPECT_FALSE(dlg.ui->btnSalvar->isEnabled());
        EXPECT_EQ(dlg.ui->edtCodigo->text(), "238");
        d.reject();
    });
    list.visualizar();
}

TEST_F(BanksTest, ExcluirKeepsABankOfAChequeAndTellsTheHistory)
{
    insert("CHEQUES", {{"CODIGO", 1}, {"BANCO", "237"}});
    TfrmBanco list(nullptr, ctx);
    // No bank matches, so excluir() has no current row and warns before asking anything.
    list.ui->edtNome->setText("NADA");
    list.pesquisar();
    prompts->expectWarning(kNenhumBanco);
    EXPECT_FALSE(list.excluir());

    list.ui->edtNome->setText("");
    list.pesquisar();
    auto& q = dm->qrBanco;
    ASSERT_TRUE(q.locate("BANCODIGO", "237"));
    // An N at this position is enough to refuse the deletion. The first list, built before the
    // change, still gets past the rights check below, so a form keeps the rights it was built
    // with.
    ctx.libera[18] = u'N';
    {
        TfrmBanco noRight(nullptr, ctx);
        noRight.pesquisar();
        prompts->expectWarning(registers::kRefusal);
        EXPECT_FALSE(noRight.excluir());
    }
    // noRight searched through the same dataset and moved its cursor, so the row is located again.
    ASSERT_TRUE(q.locate("BANCODIGO", "237"));
    prompts->expectWarning(kComMovimentacao);
    EXPECT_FALSE(list.excluir());
    // 001 has no cheque, so the question is reached. A no leaves the bank and returns false; a yes
    // leaves one bank of two.
    ASSERT_TRUE(q.locate("BANCODIGO", "001"));
    prompts->expectConfirm(kConfirmaExclusao, false);
    EXPECT_FALSE(list.excluir());
    prompts->expectConfirm(kConfirmaExclusao, true);
    ASSERT_TRUE(list.excluir());
    EXPECT_EQ(count("BANCO"), 1);
    EXPECT_EQ(scalar("select HISLOCAL from HISTORICO").toString(), kLugarHistorico);
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              QString::fromUtf8("Exclusão no Cadastro de Bancos - Banco Excluído: 001-BANCO DO BRASIL."));
}

using BanksTwoSeats = BanksTest;

// A cheque another seat records with the bank while "Deseja realmente
// Excluir esse Banco?" is open keeps the bank: nothing deleted, no history.
TEST_F(BanksTwoSeats, AChequeRecordedDuringTheQuestionKeepsTheBank)
{
    auto other = openAnother();
    struct Meanwhile : kit::ui::ScriptedPrompts {
        std::function<void()> atQuestion;
        bool confirm(const QString& text, const QString& caption) override
        {
            // Runs the other seat's work before the answer is given. atQuestion must be set by
            // then, since calling an empty std::function throws.
            atQuestion();
            return ScriptedPrompts::confirm(text, caption);
        }
    } meanwhile;
    // Puts the former prompts back even when an ASSERT leaves the test early. Declared after
    // meanwhile, it is destroyed first, so the installed pointer never outlives its object.
    struct Installed {
        kit::ui::Prompts* previous;
        ~Installed() { kit::ui::installPrompts(previous); }
    } installed{kit::ui::installPrompts(&meanwhile)};
    meanwhile.atQuestion = [&] {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, "insert into CHEQUES (CODIGO, BANCO) values (1, '001')");
        tr.commit();
    };
    TfrmBanco list(nullptr, ctx);
    list.pesquisar();
    ASSERT_TRUE(dm->qrBanco.locate("BANCODIGO", "001"));
    // The question comes first because 001 has no cheque yet. The warning after a yes shows that
    // the cheques are checked again once the answer is in.
    meanwhile.expectConfirm(kConfirmaExclusao, true).expectWarning(kComMovimentacao);
    EXPECT_FALSE(list.excluir());
    EXPECT_TRUE(meanwhile.pending().isEmpty());
    EXPECT_EQ(count("BANCO", "BANCODIGO = '001'"), 1);
    EXPECT_EQ(count("HISTORICO"), 0);
    EXPECT_EQ(dm->qrBanco.field("BANCODIGO").asString(), "001");
}

// The bank deleted is the one asked about: another seat deleted it while the
// question waited and the list was read again, so the list stands on the
// next bank; that one stays, and no history is written.
TEST_F(BanksTwoSeats, TheDeleteAskedAboutABankDeletedElsewhereTouchesNoOther)
{
    TfrmBanco list(nullptr, ctx);
    list.pesquisar();
    ASSERT_TRUE(dm->qrBanco.locate("BANCODIGO", "001"));
    auto other = openAnother();
    prompts->expectConfirm(kConfirmaExclusao, true).meanwhile([&] {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, "delete from BANCO where BANCODIGO = '001'");
        tr.commit();
        // Reading again leaves only 237 under the cursor. A delete that took its code from the
        // current row after the answer would remove that bank.
        list.pesquisar();
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(list.excluir());
    EXPECT_EQ(count("BANCO", "BANCODIGO = '237'"), 1);
    EXPECT_EQ(count("HISTORICO"), 0);
}

}  // namespace financetest
