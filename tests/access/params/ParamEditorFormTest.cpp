// The parameter editors on the screen: boxes clicked and keys typed reach
// the save, a save refused for another seat's change leaves the window able
// to go on, the customer switches show and hide their controls, the label
// logo lands in the seat's logo folder, and the texts editor keeps what it
// does not edit.
#include "access/AccessFixture.h"
#include "access/TestFiles.h"
#include "access/params/LabelLogo.h"
#include "access/params/U_Parametro.h"
#include "access/params/U_Textoorc.h"
#include "access/params/untConfig.h"
#include "kit/core/Settings.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/Keys.h"
#include "shell/Dm.h"
#include "shell/routines/SeatSettings.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"
#include "ui_ParamEditorForm.h"
#include "ui_U_Textoorc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace admin::params;

class ParamForms : public accesstest::AccessTest {
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        kit::settings().setValue(shell::seat::kLabelLogoFolder, folder.filePath(QStringLiteral("Sistema")));
    }
    void TearDown() override
    {
        kit::settings().remove(shell::seat::kLabelLogoFolder);
        AccessTest::TearDown();
    }
    static Saver maria() { return {QStringLiteral("00001"), QStringLiteral("MARIA"), QDateTime::currentDateTime()}; }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return accesstest::writeFile(folder, name, bytes);
    }

    QTemporaryDir folder;
};

TEST_F(ParamForms, ABoxClickedAndANumberTypedAreSavedByGrava)
{
    exec(QStringLiteral("update PARAM set LIM_MED = 4"));
    TF_Parametro form;
    form.saver = maria;
    form.show();
    EXPECT_TRUE(form.isPageShown(Page::AgendaMedicao));
    EXPECT_FALSE(form.ui->bt_grava->isEnabled());
    EXPECT_FALSE(form.editWidget(QStringLiteral("IPI"))->isEnabled());

    form.box(controleBox(2))->click();
    form.ui->bt_alterar->click();
    EXPECT_TRUE(form.ui->bt_grava->isEnabled());
    EXPECT_FALSE(form.ui->bt_sair->isEnabled());
    auto* limit = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("LIM_MED")));
    limit->selectAll();
    uitest::type(limit, QStringLiteral("12"));
    // the seventh budget model
    form.box(budgetModelBox(7))->click();

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    form.ui->bt_grava->click();
    EXPECT_FALSE(form.ui->bt_grava->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select LIM_MED from PARAM")).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("select N_DIAS_LIM from PARAM")).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("select substring(CONTROLE from 2 for 1) from PARAM")).toString(),
              QStringLiteral("V"));
    form.close();
}

// A save that stores another value than a box shows (the interest zeroed
// with "Cobrar Juros Diários" off) leaves the box showing what is stored, so
// the next "&Alterar", "&Grava" starts from it: ticked again, the interest
// is what the boxes say.
TEST_F(ParamForms, AfterASaveTheBoxesShowWhatIsStored)
{
    exec(QStringLiteral("update PARAM set C_JUROS = '1', JUROS = 2, PAR2 = 1"));
    TF_Parametro form;
    form.saver = maria;
    form.show();
    auto* juros = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("JUROS")));
    auto* par2 = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("PAR2")));
    ASSERT_EQ(juros->text(), QStringLiteral("2,00"));
    const auto save = [&] {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        form.ui->bt_grava->click();
    };
    QAbstractButton* cobrar = form.box(flagBox(QStringLiteral("C_JUROS")));
    form.ui->bt_alterar->click();
    cobrar->click();
    save();
    EXPECT_EQ(scalar(QStringLiteral("select C_JUROS || ' ' || cast(JUROS as numeric(15, 2)) || ' ' || cast(PAR2 as "
                                    "numeric(15, 2)) from PARAM"))
                  .toString(),
              QStringLiteral("0 0.00 0.00"));
    EXPECT_EQ(juros->text(), QStringLiteral("0,00"));
    EXPECT_EQ(par2->text(), QStringLiteral("0,00"));

    form.ui->bt_alterar->click();
    cobrar->click();
    save();
    // what the boxes show is what the collection charges
    EXPECT_EQ(scalar(QStringLiteral("select C_JUROS || ' ' || cast(JUROS as numeric(15, 2)) || ' ' || cast(PAR2 as "
                                    "numeric(15, 2)) from PARAM"))
                  .toString(),
              QStringLiteral("1 ") + juros->text().replace(u',', u'.') + u' ' + par2->text().replace(u',', u'.'));
    form.close();
}

TEST_F(ParamForms, OnceTheEditorOpensAHintStaysFiveSeconds)
{
    TF_Parametro form;
    form.show();
    QWidget* ipi = form.editWidget(QStringLiteral("IPI"));
    ASSERT_FALSE(ipi->toolTip().isEmpty());
    // the hint asked for, as the mouse resting on the box asks
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), ipi->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ipi, &hover);
    EXPECT_EQ(ipi->toolTipDuration(), 5000);
    form.close();
}

TEST_F(ParamForms, ARefusalAndANoLeaveTheRowInEditing)
{
    TF_Parametro form;
    form.saver = maria;
    form.show();
    form.ui->bt_alterar->click();
    form.box(controleBox(48))->click();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(
        QStringLiteral("Não é possível marcar a opção para criação de pasta, e não informar o caminho"));
    form.ui->bt_grava->click();
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), false);
    form.box(controleBox(48))->click();
    form.ui->bt_grava->click();
    EXPECT_TRUE(form.ui->bt_grava->isEnabled());
    EXPECT_FALSE(form.editWidget(QStringLiteral("IPI"))->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ARQLOG")).toInt(), 0);
    form.close();
}

class ParamFormsTwoSeats : public ParamForms {};

// The editor has no "Cancelar": a save refused because another seat saved
// the same switches shows what that seat stored with what this seat changed
// put back over it (a tick, a limit, an index typed), says so, and leaves
// the edit open, so the next "&Grava" writes what was typed over that seat's
// save without undoing the switches that seat changed.
TEST_F(ParamFormsTwoSeats, ASaveRefusedForAnotherSeatsChangeKeepsWhatWasTypedAndTheNextSaveWritesIt)
{
    exec(QStringLiteral("update PARAM set LIM_MED = 4, LIM_MEDR = 6, CONTROLE = :c"),
         {{"c", QString(QStringLiteral("C") + QString(49, u'F'))}});
    const auto position = [this](int p) {
        return scalar(QStringLiteral("select substring(CONTROLE from %1 for 1) from PARAM").arg(p)).toString();
    };
    TF_Parametro form;
    form.saver = maria;
    form.show();
    auto* limit = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("LIM_MED")));
    auto* street = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("LIM_MEDR")));
    auto* firstIndex = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("I1")));
    form.ui->bt_alterar->click();
    form.box(controleBox(2))->click();
    limit->selectAll();
    uitest::type(limit, QStringLiteral("12"));
    firstIndex->selectAll();
    uitest::type(firstIndex, QStringLiteral("3"));
    {
        // meanwhile another seat saves its switches and the street limit
        auto seat = openAnother();
        ParamStore theirs(*seat, Editor::Parametro);
        theirs.open();
        ParamEditor editor(Editor::Parametro, QString());
        editor.load(theirs.param(), theirs.financa());
        editor.setChecked(controleBox(3), true);
        editor.setText(QStringLiteral("LIM_MEDR"), QStringLiteral("9"));
        ASSERT_TRUE(theirs.save(editor.changes(), maria()));
        theirs.close();
    }

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true).expectError(kParamChangedText);
    form.ui->bt_grava->click();
    EXPECT_EQ(position(2), QStringLiteral("F"));
    EXPECT_EQ(scalar(QStringLiteral("select LIM_MED from PARAM")).toInt(), 4);
    // the screen: that seat's save, with what this seat typed over it
    EXPECT_TRUE(form.box(controleBox(2))->isChecked());
    EXPECT_TRUE(form.box(controleBox(3))->isChecked());
    EXPECT_EQ(limit->text(), QStringLiteral("12"));
    EXPECT_EQ(street->text(), QStringLiteral("9"));
    EXPECT_TRUE(firstIndex->text().startsWith(QStringLiteral("3")));
    // and the edit goes on: "&Grava" is live, the index can still be typed
    EXPECT_TRUE(form.store().isEditing());
    EXPECT_TRUE(form.ui->bt_grava->isEnabled());
    EXPECT_FALSE(form.ui->bt_alterar->isEnabled());
    EXPECT_TRUE(firstIndex->isEnabled());

    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    form.ui->bt_grava->click();
    EXPECT_FALSE(form.store().isEditing());
    EXPECT_EQ(position(2), QStringLiteral("V"));
    EXPECT_EQ(position(3), QStringLiteral("V"));
    EXPECT_EQ(scalar(QStringLiteral("select LIM_MED from PARAM")).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("select LIM_MEDR from PARAM")).toInt(), 9);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select I1 from TAB_FINANCA")).toDouble(), 3.0);
    EXPECT_TRUE(form.ui->bt_sair->isEnabled());
    form.close();
}

TEST_F(ParamForms, ATabDefThatIsNoNumberStopsGravaWithNothingWritten)
{
    exec(QStringLiteral("update PARAM set TABDEF = 1646, LANCCHEQUECAIXA = ' '"));
    exec(QStringLiteral("delete from TAB_FINANCA"));
    insert(QStringLiteral("TAB_FINANCA"), {{"CODIGO", 1}, {"C1", 2}, {"C2", 4}});
    const auto stored = [this] {
        return scalar(QStringLiteral("select TABDEF || '|' || LANCCHEQUECAIXA || '|' || coalesce(CONTROLE1, '') || "
                                     "'|' || (select list(CODIGO || ':' || coalesce(C1, '') || ':' || "
                                     "coalesce(C2, '')) from TAB_FINANCA) from PARAM"))
            .toString();
    };
    const QString before = stored();
    TfrmConfig form;
    form.saver = maria;
    form.show();
    form.ui->bt_alterar->click();
    form.box(kLancChequeCaixa)->click();
    auto* tabDef = qobject_cast<QLineEdit*>(form.editWidget(QStringLiteral("TABDEF")));
    ASSERT_NE(tabDef, nullptr);
    tabDef->selectAll();
    uitest::type(tabDef, QStringLiteral("16a"));

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectError(QStringLiteral("'16a' não é um valor inteiro válido"));
    form.ui->bt_grava->click();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from HISTORICO")).toInt(), 0);
    // still editing: the row waits for a number and another "&Grava", and
    // the box is open to take it
    EXPECT_TRUE(form.store().isEditing());
    EXPECT_TRUE(form.ui->bt_grava->isEnabled());
    EXPECT_FALSE(form.ui->bt_sair->isEnabled());
    EXPECT_TRUE(form.box(kLancChequeCaixa)->isChecked());
    ASSERT_TRUE(tabDef->isEnabled());

    tabDef->selectAll();
    uitest::type(tabDef, QStringLiteral("1650"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    form.ui->bt_grava->click();
    EXPECT_EQ(scalar(QStringLiteral("select TABDEF from PARAM")).toInt(), 1650);
    EXPECT_FALSE(form.store().isEditing());
    form.close();
}

TEST_F(ParamForms, TheCustomerSwitchesOfEachEditor)
{
    exec(QStringLiteral("update EMPRESA set CNPJ = :c"), {{QStringLiteral("c"), kRtTableCnpj}});
    {
        TF_Parametro form;
        form.show();
        EXPECT_FALSE(form.rtTableButton()->isHidden());
        EXPECT_TRUE(form.freightPanel()->isHidden());
        EXPECT_TRUE(form.editWidget(QStringLiteral("NDIASEXEC"))->isHidden());
        EXPECT_TRUE(form.box(controle1Box(75))->isHidden());
        form.close();
    }
    TfrmConfig dialog;
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmConfig"));
    EXPECT_TRUE(dialog.rtTableButton()->isHidden());
    EXPECT_FALSE(dialog.editWidget(QStringLiteral("NDIASEXEC"))->isHidden());
    EXPECT_TRUE(dialog.editWidget(QStringLiteral("TABDEF"))->isEnabled());
    EXPECT_EQ(dialog.box(controle1Box(85)), nullptr);
    EXPECT_TRUE(dialog.isPageShown(Page::ContComissoes));
    dialog.close();
}

TEST_F(ParamForms, SelecionarWritesTheLabelLogoIntoTheSeatsFolder)
{
    TF_Parametro form;
    form.show();
    form.showPage(Page::Outros);
    const QByteArray picture = accesstest::picture("PNG");
    struct {
        QString file;
        bool stored;
    } cases[] = {
        {writeFile(QStringLiteral("nao.jpg"), QByteArrayLiteral("texto")), false},
        {folder.filePath(QStringLiteral("sumiu.jpg")), false},
        {writeFile(QStringLiteral("logo.png"), picture), true},
    };
    for (const auto& c : cases) {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("OpenImagemLogo"), [&](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(c.file);
            d.done(QDialog::Accepted);  // as the dialog gives back a typed name
        });
        testsupport::ScriptedPromptsGuard prompts;
        if (!c.stored)
            prompts->expectWarning(QStringLiteral("Imagem inválida..."));
        form.findChild<QPushButton*>(QStringLiteral("btSelecionar"))->click();
        EXPECT_EQ(labelLogoBytes(), c.stored ? picture : QByteArray()) << c.file.toStdString();
    }
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Sistema/logoEtiq.jpg"))));
    EXPECT_TRUE(form.imgLogoEtiq()->hasImage());
    form.close();
}

// Another seat changed two texts while this seat altered one: this seat's
// save is refused, and its second "&Grava" writes the text it changed, never
// the other text as this seat first showed it.
TEST_F(ParamFormsTwoSeats, ASaveOfTheTextsAgainAfterARefusalWritesOnlyTheTextChanged)
{
    exec(QStringLiteral("update TEXTOS set PEDIDO = 'PEDIDO VELHO', ORCAMENTO = 'ORCAMENTO VELHO'"));
    TF_Textoorc form;
    form.show();
    form.ui->bt_alterar->click();
    form.ui->mmPedido->setPlainText(QStringLiteral("PEDIDO DAQUI"));
    {
        auto seat = openAnother();
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr,
                         QStringLiteral("update TEXTOS set PEDIDO = 'PEDIDO DE LA', ORCAMENTO = 'ORCAMENTO DE LA'"));
        tr.commit();
    }
    testsupport::ScriptedPromptsGuard prompts;
    // The window has no "Cancelar": the refusal says what to do in it, and
    // the boxes show what that seat stored beside what this one typed.
    prompts->expectError(kTextosChangedText);
    form.ui->bt_grava->click();
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from TEXTOS")).toString(), QStringLiteral("PEDIDO DE LA"));
    EXPECT_EQ(form.ui->mmPedido->toPlainText(), QStringLiteral("PEDIDO DAQUI"));
    EXPECT_EQ(form.ui->mmOrcamento->toPlainText(), QStringLiteral("ORCAMENTO DE LA"));
    EXPECT_TRUE(form.ui->bt_grava->isEnabled());
    form.ui->bt_grava->click();
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from TEXTOS")).toString(), QStringLiteral("PEDIDO DAQUI"));
    EXPECT_EQ(scalar(QStringLiteral("select ORCAMENTO from TEXTOS")).toString(), QStringLiteral("ORCAMENTO DE LA"));
    form.close();
}

TEST_F(ParamForms, TheFirstSaveOfTheTextsCreatesTheirRow)
{
    exec(QStringLiteral("delete from TEXTOS"));
    TF_Textoorc form;
    form.show();
    EXPECT_FALSE(form.ui->mmPedido->isEnabled());
    form.ui->bt_alterar->click();
    form.ui->mmPedido->setPlainText(QStringLiteral("Pedido sujeito a medição."));
    form.ui->edtUnidade->setText(QStringLiteral("CAIXA"));
    form.ui->bt_grava->click();
    EXPECT_FALSE(form.ui->mmPedido->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from TEXTOS")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select PEDIDO from TEXTOS")).toString(),
              QStringLiteral("Pedido sujeito a medição."));
    EXPECT_EQ(scalar(QStringLiteral("select UNIDADE from TEXTOS")).toString(), QStringLiteral("CAIXA"));
    form.close();
}

TEST_F(ParamForms, TheTextsKeepProducaoAndCodemp)
{
    exec(QStringLiteral("update TEXTOS set PRODUCAO = 'P', CODEMP = 3"));
    TF_Textoorc form;
    form.show();
    form.ui->bt_alterar->click();
    form.ui->mmNormas->setPlainText(QStringLiteral("Cláusula 1"));
    form.ui->bt_grava->click();
    EXPECT_EQ(scalar(QStringLiteral("select PRODUCAO from TEXTOS")).toString(), QStringLiteral("P"));
    EXPECT_EQ(scalar(QStringLiteral("select CODEMP from TEXTOS")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select NORMAS from TEXTOS")).toString(), QStringLiteral("Cláusula 1"));
    form.close();
}

}  // namespace
