// The loose labels of the main menu: the typed label, the product search
// and what it leaves on the label, the Code 39 that must fit its box, the
// price label.
#include "printing/PrintingForms.h"
#include "printing/labels/LooseLabels.h"
#include "printing/labels/U_Impetia.h"
#include "printing/labels/U_Impetio.h"
#include "printing/labels/U_Impetiz.h"
#include "printing/labels/U_Pesqproe.h"

#include "ui_U_Impetia.h"
#include "ui_U_Impetio.h"
#include "ui_U_Pesqproe.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"

#include "kit/report/PreviewDialog.h"
#include "kit/report/ReportError.h"
#include "kit/report/Units.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

// Keeps one context that both the forms built here and the registered provider use. The provider's
// lambda captures this fixture, so it has to be replaced before the fixture goes away.
class LooseLabelsTest : public testsupport::DbTest {
protected:
    // The base runs first because both the context and the inserts need its database.
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        previous_ = registers::setContextProvider([this] { return ctx; });
        // The code has eight digits, the longest the Code 39 test below accepts. The second
        // product leaves UNM2 and the maker's fields unset, so its volume later prints as 0,000.
        exec(
            "insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA, MARCA, C_FABRICANTE, UNM2) values "
            "(12345678, '2', 'CUBA INOX 40X34', 'UN', 389.9, 'TRAMONTINA', 'TR-94', 1.5)");
        exec("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, UN, VL_VENDA) values (7, '2', 'ARGAMASSA', 'SC', 30)");
    }
    void TearDown() override
    {
        // The earlier provider goes back before the database is taken down, so no caller can reach
        // this fixture's context afterwards.
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }
    // "Pesquisa de Produtos" answered by typing `text` in the search box.
    void search(TF_Impetio& f, const QString& text, bool found = true)
    {
        // The handler is queued before the click at the end, because that click opens the search
        // as a modal dialog and returns once it is closed. In the same way the "nothing found"
        // message has to be expected before BitBtn1 raises it.
        forms->expect("TF_Pesqproe", [text, found, this](QDialog& d) {
            auto& s = static_cast<TF_Pesqproe&>(d);
            if (!found)
                prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
            s.ui->Edit1->setText(text);
            s.ui->BitBtn1->click();
        });
        f.ui->BitBtn3->click();
    }

    registers::Context ctx;
    registers::ContextProvider previous_;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
};

// Runs four searches on one form, so each step also checks that nothing of the earlier pick is
// left behind: first without values, then with price and volume, then with no match in both modes.
TEST_F(LooseLabelsTest, TheSearchLeavesTheProductOnTheLabel)
{
    TF_Impetio f(nullptr, ctx);
    search(f, QStringLiteral("cuba"));
    EXPECT_EQ(f.ui->Label1->text(), QStringLiteral("12345678"));
    EXPECT_EQ(f.ui->Memo1->toPlainText(), QStringLiteral("12345678\nCUBA INOX 40X34"));
    // With values: the price (and the volume) below; the code follows
    // every pick, so the bar code never carries an earlier product.
    f.ui->CheckBox1->setChecked(true);
    // The form itself is not shown here, so isVisible() would be false whatever the check box did;
    // isVisibleTo() asks whether the logo box would show along with its form.
    EXPECT_TRUE(f.ui->chkLogo->isVisibleTo(&f));
    EXPECT_EQ(f.ui->Memo1->width(), 420);
    f.ui->chkVolume->setChecked(true);
    search(f, QStringLiteral("ARGA"));
    EXPECT_EQ(f.ui->Label1->text(), QStringLiteral("7"));
    // Four lines: code, description, a spacer of two blanks, and volume with price on one line.
    // The volume is 0,000 because this product has no UNM2.
    EXPECT_EQ(f.ui->Memo1->toPlainText(),
              QStringLiteral("7\nARGAMASSA\n  \nQtde/Vol.:  0,000          Valor R$  30,00"));
    // A search that finds nothing hands back an empty product: no code, no
    // description, a value of 0,00; the bar code of the earlier product goes.
    search(f, QStringLiteral("NADA"), false);
    EXPECT_EQ(f.ui->Label1->text(), QString());
    EXPECT_EQ(f.ui->Memo1->toPlainText(), QStringLiteral("\n\n  \nQtde/Vol.:  0,000          Valor R$  0,00"));
    f.ui->CheckBox1->setChecked(false);
    search(f, QStringLiteral("NADA"), false);
    // With values off, just the code and the description remain. Both are empty, so what is left
    // is the single line break between them.
    EXPECT_EQ(f.ui->Memo1->toPlainText(), QStringLiteral("\n"));
    // Starts at -1 so that a preview that never opened cannot pass for a label with zero bar
    // codes.
    int bars = -1;
    forms->expect("PreviewDialog", [&bars](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        bars = int(doc.pages[0].itemsOfKind(kit::report::ItemKind::Barcode).size());
        d.accept();
    });
    f.ui->BitBtn1->click();
    EXPECT_EQ(bars, 0);
}

// The search runs as the text is typed: the record count is already 1 without a click on BitBtn1.
// Lower-case "tr-9" finds "TR-94", so part of the maker's code is enough and case does not matter.
// The dialog is then closed with reject(), and the product found still reaches the label.
TEST_F(LooseLabelsTest, TheSearchByMakersCode)
{
    TF_Impetio f(nullptr, ctx);
    forms->expect("TF_Pesqproe", [](QDialog& d) {
        auto& s = static_cast<TF_Pesqproe&>(d);
        s.ui->RadioButton4->setChecked(true);
        s.ui->Edit1->setText(QStringLiteral("tr-9"));
        EXPECT_EQ(s.Query1.recordCount(), 1);
        s.reject();
    });
    f.ui->BitBtn3->click();
    EXPECT_EQ(f.ui->Label1->text(), QStringLiteral("12345678"));
}

// Eight characters fit: the right edge of the last bar stays inside the item's rectangle. A ninth
// makes generate() throw a ReportError, so a code that is too long stops the print instead of
// running out of its box.
TEST_F(LooseLabelsTest, ACode39MustFitItsBox)
{
    const kit::report::Document doc = TF_Impetiz(QStringLiteral("12345678"), {QStringLiteral("CUBA")}).generate();
    ASSERT_EQ(doc.pages.size(), 1);
    const auto bars = doc.pages[0].itemsOfKind(kit::report::ItemKind::Barcode);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0]->text, QStringLiteral("12345678"));
    EXPECT_LE(bars[0]->bars.last().right(), bars[0]->rect.right());
    EXPECT_THROW(TF_Impetiz(QStringLiteral("123456789"), {}).generate(), kit::report::ReportError);
}

// The form is opened by its registered name, so registerForms() has to come first. Both handlers
// are queued before openForm(): the click on BitBtn1 inside the first one opens the preview that
// the second one answers, and close() then ends the outer dialog.
TEST_F(LooseLabelsTest, TheTypedLabelsOpenFromTheMenuNames)
{
    printing::registerForms();
    forms->expect("TF_Impetia", [](QDialog& d) {
        auto& f = static_cast<TF_Impetia&>(d);
        f.ui->Edit35->setText(QStringLiteral("PRATELEIRA 3"));
        f.ui->Edit37->setText(QStringLiteral("GRANITOS"));
        f.ui->CheckBox1->setChecked(true);
        f.ui->BitBtn1->click();
        f.close();
    });
    QStringList texts;
    double left = 0;
    forms->expect("PreviewDialog", [&](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        // Texts and position are copied out here because the document is reached through the
        // dialog, which is gone by the time the checks run.
        texts = doc.allTexts();
        left = doc.pages[0].itemsNamed(QStringLiteral("QRLabel1")).value(0)->rect.left();
        d.accept();
    });
    shell::openForm(QStringLiteral("TF_Impetia"));
    EXPECT_TRUE(texts.contains(QStringLiteral("PRATELEIRA 3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("GRANITOS")));
    // With the logo the lines start beside it, 2 + 19,8 mm in.
    EXPECT_NEAR(left, kit::report::mm(21.8), 1);
}

TEST(LooseLabelLines, PriceAndVolume)
{
    const QVariantMap p{{"CODIGO", 10}, {"DESCRICAO", "CUBA"}, {"VL_VENDA", 1234.5}, {"UNM2", 2.5}};
    // The volume depends on the price: with values off, asking for it adds no line.
    EXPECT_EQ(looseLabelLines(p, false, true), (QStringList{"10", "CUBA"}));
    EXPECT_EQ(looseLabelLines(p, true, false), (QStringList{"10", "CUBA", "  ", "Valor R$  1.234,50"}));
    // Volume and price share the last line, with three decimals for the volume (2.5 gives 2,500)
    // and two for the price, with a dot for thousands.
    EXPECT_EQ(looseLabelLines(p, true, true).last(), QStringLiteral("Qtde/Vol.:  2,500          Valor R$  1.234,50"));
}

}  // namespace
