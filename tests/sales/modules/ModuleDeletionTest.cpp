// Deleting a module: its items go with it, its title stays, the user's audit
// row of the day grows by one entry per deletion, and a failure changes
// nothing. Also the module pictures and the names the menu opens.
#include "ModuleFixture.h"

#include "sales/modules/ModuleDeletion.h"
#include "sales/modules/ModuleForms.h"
#include "sales/modules/ModuleTexts.h"
#include "sales/modules/U_Excluped_mod.h"
#include "sales/modules/U_Imagem_mod.h"
#include "ui_U_Excluped_mod.h"

#include "registers/PatternForms.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductPictures.h"

#include "shell/FormRegistry.h"

#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace {

using namespace moduletest;
using sales::modules::ModuleDeletion;
using sales::modules::ModuleDeletionResult;

// Exercises the deletion of modules against the database, both by calling ModuleDeletion directly
// and through its window, then turns to the picture window and the form registry. SetUp stores
// three modules under one title, with two items on module 8, one on 12 and none on 120, and the
// counts in the tests rest on these numbers. The two-seat tests store their own rows and use a
// second connection to delete a module that the first window still shows. Expected prompts are
// queued before the action that raises them.
class ModuleDeletionTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        title(1, "BANCADAS");
        module(8, "PIA", 1);
        module(12, "BANCADA", 1);
        module(120, "LAVATORIO", 1);
        moduleItem(8, 1, "1", "10", "PIA, ");
        moduleItem(8, 2, "2", "20", "CUBA");
        moduleItem(12, 3, "2", "20", "CUBA");
    }
};

TEST_F(ModuleDeletionTest, TheItemsGoTheTitleStaysAndTheDaysAuditRowGrows)
{
    const QDateTime morning(QDate(2024, 6, 3), QTime(9, 15, 2));
    ModuleDeletion deletion(ctx);
    // The moment is passed in so that the audit text can be compared to the second. The other
    // deletion comes 60 seconds later on the same day, which is why a single ARQLOG row is
    // expected for both.
    ASSERT_EQ(deletion.remove(8, QStringLiteral("PIA"), morning), ModuleDeletionResult::Deleted);
    ASSERT_EQ(deletion.remove(12, QStringLiteral("BANCADA"), morning.addSecs(60)), ModuleDeletionResult::Deleted);
    EXPECT_EQ(count(QStringLiteral("MODULO")), 1);
    EXPECT_EQ(count(QStringLiteral("MODULO1")), 0);
    EXPECT_EQ(count(QStringLiteral("MODULO_TIT")), 1);
    ASSERT_EQ(count(QStringLiteral("ARQLOG")), 1);
    const QString text = scalar(QStringLiteral("select TEXTO from ARQLOG")).toString();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("-UTILITARIOS - EXCLUSÃO DE MODULOS\r\n*MARIA - 03/06/2024 hr: "
                                       "09:15:02\r\n - EXCLUSÃO DO MODULO N° 8-PIA   EM 03/06/2024")))
        << text.toStdString();
    // Only the presence of the second entry is checked, not its exact position or its time.
    EXPECT_TRUE(text.contains(QStringLiteral(" - EXCLUSÃO DO MODULO N° 12-BANCADA   EM 03/06/2024")));
}

TEST_F(ModuleDeletionTest, AFailureLeavesTheModuleItsItemsAndTheAuditAsTheyWere)
{
    exec(QStringLiteral("create exception E_FALHA_MODULO 'falha de teste'"));
    // The trigger refuses the delete of the MODULO row itself. Whatever else the deletion did in
    // the same run has to be undone with it, which the unchanged counts of 3 modules, 3 items and
    // 0 audit rows show.
    exec(QStringLiteral(
        "create trigger T_FALHA_MODULO for MODULO before delete as begin exception E_FALHA_MODULO; end"));
    prompts->expectInformation(sales::modules::kErroExclusao + u'\n' + kit::db::kServerRefused);
    EXPECT_EQ(ModuleDeletion(ctx).remove(8, QStringLiteral("PIA")), ModuleDeletionResult::NotDeleted);
    EXPECT_EQ(count(QStringLiteral("MODULO")), 3);
    EXPECT_EQ(count(QStringLiteral("MODULO1")), 3);
    EXPECT_EQ(count(QStringLiteral("ARQLOG")), 0);
}

TEST_F(ModuleDeletionTest, TheWindowOpensOnTheNewestModuleAndDeletesTheOneUnderTheCursor)
{
    sales::modules::TF_Excluped_mod f(nullptr, ctx);
    f.show();
    EXPECT_EQ(f.list().currentCode().toInt(), 120);
    // Lower-case text finds the upper-case PIA, moving the cursor from 120 to 8; the items follow
    // the cursor, so the two of module 8 are listed.
    f.ui->Edit1->setText(QStringLiteral("pi"));
    EXPECT_EQ(f.list().currentCode().toInt(), 8);
    EXPECT_EQ(f.list().items().recordCount(), 2);
    // "Não" deletes nothing.
    prompts->expectConfirm(sales::modules::kConfirmaExclusaoModulo, false);
    f.ui->BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO1")), 3);
    prompts->expectConfirm(sales::modules::kConfirmaExclusaoModulo, true);
    f.ui->BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO"), QStringLiteral("where CODIGO = 8")), 0);
    // Modules 12 and 120 are still stored here, so the list is empty only in the window, where the
    // text "pi" is still typed.
    EXPECT_TRUE(f.list().isEmpty());
    f.close();
}

}  // namespace

namespace {

// Derives from ModuleTest rather than ModuleDeletionTest, so each test starts without the three
// modules and stores just the rows it needs.
class ModuleDeletionTwoSeats : public ModuleTest {};

// Both seats' windows show module 8; the other seat deletes it first. This
// seat's "Excluir" is told the module is gone and writes no audit line for a
// deletion it did not make; its list lets the module go.
TEST_F(ModuleDeletionTwoSeats, AModuleDeletedMeanwhileIsToldAndNotAudited)
{
    title(1, "BANCADAS");
    module(8, "PIA", 1);
    module(12, "BANCADA", 1);
    moduleItem(8, 1, "1", "10", "PIA, ");
    sales::modules::TF_Excluped_mod f(nullptr, ctx);
    f.show();
    f.ui->Edit1->setText(QStringLiteral("pi"));
    ASSERT_EQ(f.list().currentCode().toInt(), 8);

    auto other = openAnother();
    // The copy differs from this seat in its connection and user. It holds a plain pointer to the
    // connection, so other must outlive every use of otherSeat.
    registers::Context otherSeat = ctx;
    otherSeat.db = other.get();
    otherSeat.userCode = QStringLiteral("00009");
    otherSeat.userName = QStringLiteral("JOAO");
    ASSERT_EQ(ModuleDeletion(otherSeat).remove(8, QStringLiteral("PIA")), ModuleDeletionResult::Deleted);

    // Two prompts are expected from one click: the question comes first, and the notice that the
    // module is gone follows only after it is answered yes.
    prompts->expectConfirm(sales::modules::kConfirmaExclusaoModulo, true)
        .expectInformation(sales::modules::kModuloJaExcluido);
    f.ui->BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("ARQLOG")), 1);
    // The single audit row carries the other seat's user code, so it cannot have come from this
    // seat's attempt.
    EXPECT_EQ(count(QStringLiteral("ARQLOG"), QStringLiteral("where CODUSU = '00009'")), 1);
    EXPECT_EQ(count(QStringLiteral("MODULO")), 1);
    EXPECT_TRUE(f.list().isEmpty());
    f.close();
}

// The other seat deletes module 8 while this seat's question waits, and the
// list is read again under it: the list now stands on the next module, which
// is not the one asked about and stays.
TEST_F(ModuleDeletionTwoSeats, AListReadAgainDuringTheQuestionDeletesNoNeighbour)
{
    title(1, "BANCADAS");
    module(8, "PIA", 1);
    module(12, "BANCADA", 1);
    moduleItem(8, 1, "1", "10", "PIA, ");
    moduleItem(12, 3, "2", "20", "CUBA");
    sales::modules::TF_Excluped_mod f(nullptr, ctx);
    f.show();
    // The list is not narrowed by a search text here, so that module 12 remains in it as the
    // neighbour the cursor can fall on once 8 is gone.
    ASSERT_TRUE(f.list().modules().locate(QStringLiteral("CODIGO"), 8));
    auto other = openAnother();
    registers::Context otherSeat = ctx;
    otherSeat.db = other.get();
    // The lambda runs while the question is open, between the click on module 8 and the yes. By
    // the time the answer arrives, both the stored rows and the list have changed.
    prompts->expectConfirm(sales::modules::kConfirmaExclusaoModulo, true)
        .meanwhile([&] {
            // A failed ASSERT inside the lambda returns from the lambda only; the test itself goes
            // on.
            ASSERT_EQ(ModuleDeletion(otherSeat).remove(8, QStringLiteral("PIA")), ModuleDeletionResult::Deleted);
            f.list().modules().refresh();
        })
        .expectInformation(kit::db::kRowGoneText);
    f.ui->BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO")), 1);
    // Module 12 still has its item, so the one module left is the neighbour, untouched. The one
    // audit row is that of the other seat's deletion.
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 12")), 1);
    EXPECT_EQ(count(QStringLiteral("ARQLOG")), 1);
    f.close();
}

TEST_F(ModuleDeletionTest, AModulesPictureIsStoredFromAFileAndItsNumberSearchedAsText)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::green);
    // The directory and the picture in it are removed when dir goes out of scope, so path is
    // usable only within this test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pia.jpg"));
    img.save(path, "JPG");
    sales::modules::TF_Imagem_mod f(nullptr, ctx);
    // Replaces the file choice with a fixed path, so no dialog waits for a user.
    f.chooseFile = [&](QWidget*) { return path; };
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Manutenção de Imagens do Modulos"));
    // 12 finds 12 and 120; the list stands on the first by number.
    f.pictures().searchCode(QStringLiteral("12"));
    EXPECT_EQ(f.pictures().list().value(QStringLiteral("CODIGO")).toInt(), 12);
    prompts->expectConfirm(registers::kDesejaGravarArquivo, true);
    f.SpeedButton3Click();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // The stored bytes are compared with the file's own. JPEG is lossy, so an image decoded and
    // encoded again on the way could fail this check.
    EXPECT_EQ(scalar(QStringLiteral("select IMAGEM from MODULO where CODIGO = 12")).toByteArray(), file.readAll());
    EXPECT_EQ(f.pictures().list().value(QStringLiteral("CODIGO")).toInt(), 12);
    f.close();

    // Without right 41 or 42 nothing is stored.
    ctx = context({41, 42});
    // A second window is built after ctx is replaced, so that it starts with the reduced rights.
    sales::modules::TF_Imagem_mod g(nullptr, ctx);
    g.show();
    prompts->expectInformation(registers::kRefusal);
    g.Button3Click();
    // The picture stored through the first window is still there after the refused Button3Click.
    EXPECT_FALSE(scalar(QStringLiteral("select IMAGEM from MODULO where CODIGO = 12")).isNull());
    g.close();
}

TEST_F(ModuleDeletionTest, TheModulesCodeAboveThePictureIsCaptionedCodigo)
{
    sales::modules::TF_Imagem_mod f(nullptr, ctx);
    f.show();
    const auto* caption = f.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Código"));
    // A child widget counts as visible only once its window is shown, so this check depends on the
    // show() above.
    EXPECT_TRUE(caption->isVisible());
    const auto* column = f.findChild<QBoxLayout*>(QStringLiteral("pictureLayout"));
    ASSERT_NE(column, nullptr);
    // The caption has to come immediately before the code in the layout: a caption at index 2
    // needs DBText1 at index 3.
    EXPECT_EQ(column->indexOf(caption) + 1, column->indexOf(f.findChild<QLabel*>(QStringLiteral("DBText1"))));
    f.close();
    // the products' window keeps its code without one
    registers::TF_Imagem products(nullptr, ctx);
    EXPECT_EQ(products.findChild<QLabel*>(QStringLiteral("Label3")), nullptr);
}

TEST(ModuleForms, TheMenuAndSCompOpenTheModuleWindows)
{
    // Both registrations run first, because the loop only asks the registry whether each name is
    // known and opens no window.
    registers::registerPatternForms();
    sales::modules::registerModuleForms();
    for (const char* name : {"TF_Tmodulo", "TF_Vendas_mod", "TF_Imagem_mod", "TF_Excluped_mod", "TF_Consped_mdf"})
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(name))) << name;
}

}  // namespace
