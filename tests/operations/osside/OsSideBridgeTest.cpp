// The search's context menu opens the lists and notes by their form names:
// they read what the open search shows, and the editor's "Projeto" the
// pictures of its O.S.
#include "operations/OperationsForms.h"
#include "operations/osside/U_OS_COM.h"
#include "operations/osside/U_OsBS.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"

#include "../serviceorders/OsFixture.h"
#include "ui_U_OS_COM.h"
#include "ui_U_Vendas_rm.h"

#include "kit/report/PreviewDialog.h"
#include "shell/FormRegistry.h"

#include <gtest/gtest.h>

namespace {

// Opens the side windows through shell::openForm(), by name and with the calling window as second
// argument, which is where they find their order or list. The forms have to be registered before
// that, and the calling window has to have its record located or loaded. The windows run modally,
// so each test first scripts a handler that plays the user's part inside the dialog and closes it,
// then checks the database or the calling window.
class OsSideBridgeTest : public ostest::OsTest {};

TEST_F(OsSideBridgeTest, ListsAndNotesReadWhatTheOpenSearchShows)
{
    storeOs(40, 1532, 1);
    storeOs(41, 1533, 1);
    operations::registerServiceOrderSideForms();
    operations::serviceorders::TF_Consped_rm s(nullptr, ctx);
    s.show();
    ASSERT_EQ(s.search().list().recordCount(), 2);
    // The cursor decides which order the notes belong to: with CODIGO 40 located, the note must
    // end up under 1532.
    ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));

    testsupport::ScriptedModalsGuard forms;
    // The name expected is that of the dialog that appears, not the one asked for: "TF_Relped_rm"
    // is a report layout and is shown in a PreviewDialog.
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        QStringList numbers;
        for (const auto& p : doc.pages)
            for (const auto* it : p.itemsNamed("lbNumero"))
                numbers << it->text;
        // Both orders are printed although the cursor stands on one: the list takes all the rows
        // of the search, unlike the notes.
        EXPECT_EQ(numbers.size(), 2);
        f.accept();
    });
    shell::openForm(QStringLiteral("TF_Relped_rm"), &s);

    forms->expect("TF_OS_COM", [](QDialog& f) {
        auto& notes = static_cast<operations::osside::TF_OS_COM&>(f);
        notes.ui->Memo1->setPlainText(QStringLiteral("ligar ao cliente"));
        notes.BitBtn5Click();
        f.accept();
    });
    shell::openForm(QStringLiteral("TF_OS_COM"), &s);
    // PEDIDO holds the order's number, 1532, and not its key, 40.
    EXPECT_EQ(scalar("select PEDIDO from OS_COM").toInt(), 1532);
    EXPECT_TRUE(scalar("select TEXTO from OS_COM").toString().startsWith("*MARIA - "));
}

TEST_F(OsSideBridgeTest, ProjectPicturesOfTheOsLoadedInTheEditor)
{
    exec("update PARAM set ENTREGA = '2'");
    insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
    storeOs(40, 1532, 1);
    // The picture is tied to the order's key, 40, not to its number 1532. One byte is enough as
    // content, because the test checks only how many pictures are found.
    insert("PROJETOS", {{"CODIGO", 1}, {"OS", 40}, {"PEDIDO", 40}, {"DESENHO", QByteArray("x")}});
    operations::registerServiceOrderSideForms();
    operations::serviceorders::TF_Vendas_rm editor(nullptr, ctx);
    editor.show();
    // Nothing loaded: nothing to show.
    EXPECT_EQ(shell::openForm(QStringLiteral("TF_OsBS"), &editor), QDialog::Rejected);
    editor.loadDocument(40, false);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_OsBS", [](QDialog& f) {
        EXPECT_EQ(static_cast<operations::osside::TF_OsBS&>(f).pictureCount(), 1);
        f.accept();
    });
    // "Projeto": the pictures, and closing them closes the editor.
    editor.ui->BitBtn8->click();
    EXPECT_FALSE(editor.isVisible());
}

}  // namespace
