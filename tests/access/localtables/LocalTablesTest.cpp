// The seat's local work tables and the users' remote alias.
#include "access/AccessFixture.h"

#include "access/localtables/LocalTables.h"
#include "access/localtables/U_Indexa.h"
#include "access/localtables/U_Remoto.h"
#include "kit/core/Settings.h"
#include "kit/db/Database.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/Keys.h"
#include "shell/routines/SeatSettings.h"
#include "ui_U_Indexa.h"
#include "ui_U_Remoto.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

using namespace admin::localtables;

// Drives two windows through their widgets: the index rebuild of the local work tables and the
// edit of the alias kept in USUARIOS. The setting written in SetUp sends openLocalTables and
// TFrmIndexa to the same temporary folder, so a test can prepare the file, let the window work on
// it and open it again to look. Outcomes are read back by SQL as well as from the widgets. A
// message has to be announced to prompts before the click that raises it.
class LocalTablesTest : public accesstest::AccessTest {
protected:
    void SetUp() override
    {
        // The setting goes in after the base SetUp and out before the base TearDown, so it is
        // present only while the base fixture stands.
        AccessTest::SetUp();
        kit::settings().setValue(shell::seat::kLocalTablesFolder, folder.path());
    }
    void TearDown() override
    {
        kit::settings().remove(shell::seat::kLocalTablesFolder);
        AccessTest::TearDown();
    }
    QTemporaryDir folder;
    testsupport::ScriptedPromptsGuard prompts;
};

TEST_F(LocalTablesTest, TheRebuildGoesThroughTheSixTablesAndPassesOverAMissingOne)
{
    {
        // Transaction and connection both end with this block, so this connection is off the file
        // when the window rebuilds it.
        kit::db::Database local;
        openLocalTables(local);  // the seat's first use makes the file
        EXPECT_TRUE(local.hasTable(QStringLiteral("CARTA")));
        kit::db::Transaction tr(local);
        kit::db::execute(tr, QStringLiteral("insert into AMBIENTE (COD1, NOME) values (1, 'Cozinha')"));
        // This makes the missing table. The commit below is needed for the window's own connection
        // to see both the row and the drop.
        kit::db::execute(tr, QStringLiteral("drop table CARTA"));
        tr.commit();
    }
    TFrmIndexa form;
    form.show();
    QStringList files;
    form.ui->SpeedButton1->click();
    EXPECT_FALSE(form.ui->SpeedButton1->isEnabled());  // once per opening
    // CARTA is gone, yet the count still ends at 6: a table passed over is counted as a step.
    EXPECT_EQ(form.statusPanel(0)->text(), QStringLiteral("No.6"));
    EXPECT_EQ(form.statusPanel(1)->text(), QStringLiteral("Arquivo: Rectemp.DB"));
    EXPECT_EQ(form.ui->ProgressBar1->value(), 100);
    EXPECT_EQ(form.ui->Label1->text(), QStringLiteral("Operação Concluida com Sucesso"));
    form.close();

    kit::db::Database local;
    openLocalTables(local);
    // Neither the rebuild nor opening an existing file again brings the dropped table back.
    EXPECT_FALSE(local.hasTable(QStringLiteral("CARTA")));
    kit::db::Transaction tr(local, kit::db::EndAction::Rollback);
    // rdb$indices is Firebird's own catalogue, and system_flag = 0 leaves the indexes made by
    // users. The 6 here counts the indexes of MOVITEMP alone, not the tables.
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select count(*) from rdb$indices where rdb$relation_name = "
                                                 "'MOVITEMP' and rdb$system_flag = 0"))
                  .toInt(),
              6);
    // the indexes read the names without regard to case
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select COD1 from AMBIENTE where NOME = 'COZINHA'")).toInt(), 1);
}

TEST_F(LocalTablesTest, AFolderThatDoesNotExistIsToldAndNothingRuns)
{
    kit::settings().setValue(shell::seat::kLocalTablesFolder, folder.filePath(QStringLiteral("nao/existe")));
    TFrmIndexa form;
    form.show();
    prompts->expectError(QStringLiteral("A pasta dos arquivos temporários não existe: ") +
                         folder.filePath(QStringLiteral("nao/existe")));
    form.ui->SpeedButton1->click();
    // The button is spent even by a refused run, and the empty label shows that no success text
    // was written.
    EXPECT_FALSE(form.ui->SpeedButton1->isEnabled());
    EXPECT_TRUE(form.ui->Label1->text().isEmpty());
    form.close();
}

TEST_F(LocalTablesTest, TheAliasOfEachUser)
{
    insert(QStringLiteral("USUARIOS"), {{"CODIGO", "00001"}, {"NOME", "ANA"}, {"SENHA_HASH", "h1"}});
    insert(QStringLiteral("USUARIOS"), {{"CODIGO", "00002"}, {"NOME", "BIA"}, {"ALIAS_REMOTO", "LOJA2"}});
    // The explicit null gives ANA no alias whatever the column's default is.
    exec(QStringLiteral("update USUARIOS set ALIAS_REMOTO = null where CODIGO = '00001'"));
    TF_Remoto form;
    form.show();
    // Grava straight away saves nothing
    prompts->expectError(QStringLiteral("O registro não está em edição."));
    form.ui->bt_grava->click();
    EXPECT_TRUE(form.ui->bt_alterar->isEnabled());
    EXPECT_FALSE(form.ui->bt_grava->isEnabled());

    const auto alias = [this](const char* code) {
        return scalar(QStringLiteral("select ALIAS_REMOTO from USUARIOS where CODIGO = :c"), {{"c", code}});
    };
    form.ui->bt_alterar->click();  // ANA, without an alias
    form.ui->bt_grava->click();
    // Nothing was typed, so a user without an alias is saved with TMP_M.
    EXPECT_EQ(alias("00001").toString(), QStringLiteral("TMP_M"));
    form.aliases().Query1.next();  // BIA keeps hers
    form.ui->bt_alterar->click();
    form.ui->bt_grava->click();
    EXPECT_EQ(alias("00002").toString(), QStringLiteral("LOJA2"));
    form.ui->Edit1->setText(QStringLiteral("FILIAL_CENTRO"));
    form.ui->bt_alterar->click();
    form.ui->bt_grava->click();
    // FILIAL_CENTRO has 13 characters and the first 10 are stored, which gives FILIAL_CEN.
    EXPECT_EQ(alias("00002").toString(), QStringLiteral("FILIAL_CEN"));
    EXPECT_EQ(scalar(QStringLiteral("select SENHA_HASH from USUARIOS where CODIGO = '00001'")).toString(),
              QStringLiteral("h1"));
    form.close();
}

// While an alias is typed the users' list stands still: a click on another
// user moved the row being changed (posting it bare) and "&Grava" then had
// nothing to save; now the alias goes to the user "&Alterar" began on.
TEST_F(LocalTablesTest, TheAliasGoesToTheUserAlterarBeganOn)
{
    insert(QStringLiteral("USUARIOS"), {{"CODIGO", "00001"}, {"NOME", "ANA"}});
    insert(QStringLiteral("USUARIOS"), {{"CODIGO", "00002"}, {"NOME", "BIA"}, {"ALIAS_REMOTO", "LOJA2"}});
    TF_Remoto form;
    uitest::showActive(&form);
    form.ui->bt_alterar->click();  // ANA
    EXPECT_FALSE(form.ui->DBGrid1->isEnabled());
    // Row 1 is BIA. The grid is disabled, so the click must not move the row being changed away
    // from ANA.
    uitest::clickCell(form.ui->DBGrid1, form.ui->DBGrid1->model()->index(1, 0));
    form.ui->Edit1->setText(QStringLiteral("LOJA1"));
    form.ui->bt_grava->click();
    const auto alias = [this](const char* code) {
        return scalar(QStringLiteral("select ALIAS_REMOTO from USUARIOS where CODIGO = :c"), {{"c", code}});
    };
    EXPECT_EQ(alias("00001").toString(), QStringLiteral("LOJA1"));
    EXPECT_EQ(alias("00002").toString(), QStringLiteral("LOJA2"));
    EXPECT_TRUE(form.ui->DBGrid1->isEnabled());
    form.close();
}

}  // namespace
