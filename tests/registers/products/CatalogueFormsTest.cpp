// The catalogue's windows wired to their rules: the register with its search,
// the picture maintenance and the catalogue viewer.
#include "../CatalogueFixture.h"

#include "registers/catalogue/U_Catalogo.h"
#include "registers/catalogue/U_Imagem.h"
#include "registers/pattern/RegisterPattern.h"
#include "registers/products/U_Pesqpro.h"
#include "registers/products/U_Produto.h"

#include "kit/core/Settings.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/RealEdit.h"
#include "shell/routines/SeatSettings.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using registers::ProductKind;

// A control of a form, by its name.
template <class T>
T* w(QObject& form, const char* name)
{
    T* found = form.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class CatalogueFormsTest : public testsupport::CatalogueTest {};

TEST_F(CatalogueFormsTest, TheSearchFollowsTheCursorAndLeavesTheRegisterOnTheRowItClosedOn)
{
    product(1, "2", "CUBA INOX", {{"GRUPO", "CUBAS"}, {"ORIGEM", "3"}});
    product(2, "2", "PIA GRANITO");
    product(3, "1", "GRANITO PRETO");
    registers::TF_Produto form(nullptr, context({37, 38, 39, 40}));
    form.show();
    w<QRadioButton>(form, "RadioButton2")->click();
    ASSERT_EQ(form.rules().kind(), ProductKind::Revenda);
    EXPECT_EQ(form.query().value("DESCRICAO"), "CUBA INOX");

    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqpro", [](QDialog& d) {
        auto& pesq = static_cast<registers::TF_Pesqpro&>(d);
        // Only the register's kind can be listed.
        EXPECT_TRUE(w<QRadioButton>(pesq, "RadioButton5")->isChecked());
        EXPECT_FALSE(w<QRadioButton>(pesq, "RadioButton4")->isEnabled());
        EXPECT_FALSE(w<QWidget>(pesq, "Panel4")->isVisible());  // rounding: masters only
        w<QLineEdit>(pesq, "Edit1")->setText("granito");
        EXPECT_EQ(pesq.search().list().recordCount(), 1);
        pesq.close();
    });
    w<QAbstractButton>(form, "bt_pesquisa")->click();
    EXPECT_EQ(form.query().value("DESCRICAO"), "PIA GRANITO");
    EXPECT_TRUE(w<QAbstractButton>(form, "bt_alterar")->isEnabled());
    EXPECT_TRUE(w<QRadioButton>(form, "RadioButton2")->isChecked());
    form.close();
}

// A product altered in its description keeps its stock as the stock
// movements left it, at four decimals, though the register shows it at two:
// the stock boxes write only what is typed in them, the focus passing
// through them included.
TEST_F(CatalogueFormsTest, AProductAlteredElsewhereKeepsItsStockWhole)
{
    product(1, "1", "GRANITO PRETO", {{"SALDO_M2", 12.3456}, {"SALDO_MINIMO", 1.2345}});
    registers::TF_Produto form(nullptr, context({37, 38, 39, 40}));
    form.show();
    w<QRadioButton>(form, "RadioButton1")->click();
    ASSERT_EQ(form.query().value("DESCRICAO"), "GRANITO PRETO");
    w<QAbstractButton>(form, "bt_alterar")->click();
    for (const char* box : {"DBEditSALDO_M2", "DBEditSALDO_MINIMO"}) {
        auto* stock = w<kit::ui::RealEdit>(form, box);
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
        QApplication::sendEvent(stock, &in);
        QApplication::sendEvent(stock, &out);
    }
    w<QLineEdit>(form, "DBEdit2")->setText(QStringLiteral("GRANITO PRETO ABSOLUTO"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true);
    w<QAbstractButton>(form, "bt_grava")->click();
    EXPECT_EQ(column(1, "DESCRICAO"), "GRANITO PRETO ABSOLUTO");
    EXPECT_DOUBLE_EQ(column(1, "SALDO_M2").toDouble(), 12.3456);
    EXPECT_DOUBLE_EQ(column(1, "SALDO_MINIMO").toDouble(), 1.2345);
    form.close();
}

// The search closed on an item it took out of use, or on one it brought
// back as another kind, tells no deletion: an item out of use leaves the
// register on its kind, and one brought back as another kind lists that
// kind standing on it.
TEST_F(CatalogueFormsTest, TheSearchClosedOnAnItemItTookOutOfUseOrBroughtBackTellsNoDeletion)
{
    product(1, "3", "POLIMENTO");
    product(2, "3", "RESINAGEM");
    product(3, "5", "BOLEAMENTO");
    product(4, "4", "ASSENTAMENTO");
    registers::TF_Produto form(nullptr, context({37, 38, 39, 40}, true));
    form.show();
    w<QRadioButton>(form, "RadioButton3")->click();
    ASSERT_EQ(form.rules().kind(), ProductKind::Servico);
    ASSERT_EQ(form.query().value("DESCRICAO"), "POLIMENTO");

    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // "Desativar" on the highlighted service, then closed on it.
    forms->expect("TF_Pesqpro", [&prompts](QDialog& d) {
        auto& pesq = static_cast<registers::TF_Pesqpro&>(d);
        ASSERT_EQ(pesq.search().list().value("DESCRICAO"), "POLIMENTO");
        prompts->expectConfirm(registers::kConfirmaDesativar, true);
        w<QAbstractButton>(pesq, "BitBtn1")->click();
        pesq.close();
    });
    w<QAbstractButton>(form, "bt_pesquisa")->click();
    EXPECT_EQ(column(1, "LINHA"), "5");
    EXPECT_TRUE(w<QRadioButton>(form, "RadioButton3")->isChecked());
    EXPECT_FALSE(form.query().locate(QStringLiteral("CODIGO"), 1));

    // An item out of use listed and chosen: the register stays where it was.
    ASSERT_TRUE(form.query().locate(QStringLiteral("CODIGO"), 2));
    forms->expect("TF_Pesqpro", [](QDialog& d) {
        auto& pesq = static_cast<registers::TF_Pesqpro&>(d);
        w<QCheckBox>(pesq, "CheckBox1")->setChecked(true);
        w<QLineEdit>(pesq, "Edit1")->setText("BOLEA");
        ASSERT_EQ(pesq.search().list().recordCount(), 1);
        pesq.close();
    });
    w<QAbstractButton>(form, "bt_pesquisa")->click();
    EXPECT_TRUE(w<QRadioButton>(form, "RadioButton3")->isChecked());
    EXPECT_EQ(form.query().value("DESCRICAO"), "RESINAGEM");

    // Brought back as labour: the register lists labour, on that item.
    forms->expect("TF_Pesqpro", [&prompts](QDialog& d) {
        auto& pesq = static_cast<registers::TF_Pesqpro&>(d);
        w<QCheckBox>(pesq, "CheckBox1")->setChecked(true);
        w<QLineEdit>(pesq, "Edit1")->setText("BOLEA");
        prompts->expectConfirm(registers::kAbrirReativacao, true);
        w<QAbstractButton>(pesq, "BitBtn1")->click();
        w<QRadioButton>(pesq, "RadioButton12")->click();
        prompts->expectConfirm(registers::kConfirmaReativacao, true);
        w<QAbstractButton>(pesq, "BitBtn3")->click();
        pesq.close();
    });
    w<QAbstractButton>(form, "bt_pesquisa")->click();
    EXPECT_EQ(column(3, "LINHA"), "4");
    EXPECT_TRUE(w<QRadioButton>(form, "RadioButton4")->isChecked());
    EXPECT_EQ(form.rules().kind(), ProductKind::MaoDeObra);
    EXPECT_EQ(form.query().value("DESCRICAO"), "BOLEAMENTO");
    EXPECT_TRUE(w<QAbstractButton>(form, "bt_alterar")->isEnabled());
    form.close();
}

// Prices rounded in the search are what the register shows once the search
// closes: a change of one of them is saved, not refused as changed by
// another seat.
TEST_F(CatalogueFormsTest, PricesRoundedInTheSearchAreTheRegistersOnceItCloses)
{
    product(1, "1", "GRANITO PRETO", {{"VL_VENDA", 12.5}});
    product(2, "1", "GRANITO VERDE", {{"VL_VENDA", 13.5}});
    registers::TF_Produto form(nullptr, context({37, 38, 39, 40}, true));
    form.show();
    w<QRadioButton>(form, "RadioButton1")->click();
    ASSERT_EQ(form.rules().kind(), ProductKind::MateriaPrima);
    ASSERT_DOUBLE_EQ(form.query().value("VL_VENDA").toDouble(), 12.5);

    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesqpro", [](QDialog& d) {
        auto& pesq = static_cast<registers::TF_Pesqpro&>(d);
        ASSERT_TRUE(w<QWidget>(pesq, "Panel4")->isVisible());
        w<QAbstractButton>(pesq, "BitBtn4")->click();
        pesq.close();
    });
    w<QAbstractButton>(form, "bt_pesquisa")->click();
    EXPECT_EQ(form.query().value("DESCRICAO"), "GRANITO PRETO");
    EXPECT_DOUBLE_EQ(form.query().value("VL_VENDA").toDouble(), 12);
    ASSERT_TRUE(form.query().locate(QStringLiteral("CODIGO"), 2));
    EXPECT_DOUBLE_EQ(form.query().value("VL_VENDA").toDouble(), 14);

    // A new price composed for the first: saved.
    ASSERT_TRUE(form.query().locate(QStringLiteral("CODIGO"), 1));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmSave, true);
    ASSERT_TRUE(form.bt_alterarClick());
    form.query().setValue("GANHO", 35.0);
    form.query().setValue("VL_VENDA", 20.0);
    EXPECT_TRUE(form.bt_gravaClick());
    EXPECT_DOUBLE_EQ(column(1, "VL_VENDA").toDouble(), 20);
    form.close();
}

TEST_F(CatalogueFormsTest, IncludeOpensTheBoxesOfTheKindAndCloseTheKindRadios)
{
    product(1, "3", "POLIMENTO");
    registers::TF_Produto form(nullptr, context({37, 38, 39, 40}));
    form.show();
    EXPECT_FALSE(w<QAbstractButton>(form, "bt_inclui")->isEnabled());
    EXPECT_TRUE(w<QAbstractButton>(form, "bt_sair")->isEnabled());
    w<QRadioButton>(form, "RadioButton3")->click();
    EXPECT_EQ(w<QLabel>(form, "LabelPeso")->text(), "Tempo (Minutos)");
    w<QAbstractButton>(form, "bt_inclui")->click();
    EXPECT_FALSE(w<QRadioButton>(form, "RadioButton1")->isEnabled());
    EXPECT_TRUE(w<QAbstractButton>(form, "BitBtn1")->isEnabled());
    EXPECT_TRUE(w<kit::ui::RealEdit>(form, "DBEditGANHO")->isEnabled());
    EXPECT_FALSE(w<kit::ui::RealEdit>(form, "DBEditFRETE")->isEnabled());  // a service carries no freight
    EXPECT_FALSE(w<QRadioButton>(form, "RadioButton6")->isEnabled());      // nor a currency
    EXPECT_FALSE(w<kit::ui::RealEdit>(form, "DBEditPR_COMPRA")->isEnabled());

    // Leaving a composition box with a negative value writes 0.
    w<kit::ui::RealEdit>(form, "DBEditGANHO")->setText("-5");
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(w<kit::ui::RealEdit>(form, "DBEditGANHO"), &leave);
    EXPECT_EQ(w<kit::ui::RealEdit>(form, "DBEditGANHO")->text(), "0,00");
    EXPECT_DOUBLE_EQ(form.query().value("GANHO").toDouble(), 0.0);

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kConfirmCancel, true);
    w<QAbstractButton>(form, "bt_cancela")->click();
    EXPECT_TRUE(w<QRadioButton>(form, "RadioButton1")->isEnabled());
    form.close();
}

// The file dialog opens in the seat's pictures folder; the file chosen there
// is stored for the row shown.
TEST_F(CatalogueFormsTest, ThePictureFormStoresTheChosenFileForTheRowShown)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QTemporaryDir dir;
    const QString path = dir.filePath("azul.jpg");
    img.save(path, "JPG");
    product(1, "1", "AZUL BAHIA");
    kit::settings().setValue(shell::seat::kPicturesFolder, dir.path());

    registers::TF_Imagem form(nullptr, context({41}));
    form.show();
    EXPECT_FALSE(w<kit::ui::ImageView>(form, "Image1")->hasImage());
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("OpenDialog1"), [&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        EXPECT_EQ(files.directory().absolutePath(), QDir(dir.path()).absolutePath());
        files.selectFile(path);
        d.done(QDialog::Accepted);
    });
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(registers::kDesejaGravarArquivo, true);
    w<QAbstractButton>(form, "SpeedButton3")->click();
    EXPECT_TRUE(w<kit::ui::ImageView>(form, "Image1")->hasImage());
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(column(1, "IMAGEM").toByteArray(), f.readAll());
    form.close();
    kit::settings().remove(shell::seat::kPicturesFolder);
}

TEST(CatalogueViewer, EachRadioShowsItsPictureAlone)
{
    registers::TF_Catalogo form;
    form.show();
    QList<kit::ui::ImageView*> images;
    for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5"})
        images << w<kit::ui::ImageView>(form, name);
    for (auto* img : images)
        EXPECT_FALSE(img->isVisible());
    const struct {
        QRadioButton* radio;
        int shown;
    } steps[] = {{w<QRadioButton>(form, "RadioButton4"), 3}, {w<QRadioButton>(form, "RadioButton3"), 2}};
    for (const auto& s : steps) {
        s.radio->click();
        for (int i = 0; i < images.size(); ++i)
            EXPECT_EQ(images[i]->isVisible(), i == s.shown) << i;
        EXPECT_TRUE(images[s.shown]->hasImage());
    }
}

}  // namespace
