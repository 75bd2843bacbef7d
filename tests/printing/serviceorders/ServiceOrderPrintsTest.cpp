// The print commands of the service-order editor: which previews open, in
// which order, with which label rows, and what refuses a print.
#include "printing/serviceorders/LabelRows.h"
#include "printing/serviceorders/ServiceOrderPrintPlan.h"
#include "printing/serviceorders/ServiceOrderPrints.h"

#include "ServiceOrderFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/core/Settings.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/report/Units.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace sotest;
using namespace printing::serviceorders;
using kit::report::Document;

namespace {

// Adds three items in two rooms to the base order. COZINHA is inserted first although the prints
// list BANHO first, so the expected orders prove the sorting. The goods make six pieces, 3 of
// BANCADA plus 2.5 of SOLEIRA counted as 3; INSTALACAO, with LINHA 3, is a service and no goods
// piece.
class ServiceOrderPrintsTest : public ServiceOrderTest {
protected:
    void SetUp() override
    {
        ServiceOrderTest::SetUp();
        item("COZINHA",
             {{"DESCRICAO", "BANCADA"}, {"QTDE", 3.0}, {"ITEM_SERV", 77}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.6}});
        item("BANHO", {{"DESCRICAO", "SOLEIRA"}, {"QTDE", 2.5}, {"ITEM_SERV", 78}});
        item("BANHO", {{"DESCRICAO", "INSTALACAO"}, {"QTDE", 1.0}, {"LINHA", "3"}, {"ITEM_SERV", 79}});
    }

    // The label rows as written: (description, ITEM_SERV).
    QStringList labels()
    {
        // Reads through a transaction of its own, so a test that fills the rows itself commits
        // before calling this.
        kit::db::Transaction tr(db());
        QStringList out;
        for (const QVariantMap& r : labelRows(tr, kSoUser))
            out << r.value("DESCRICAO").toString() + u'/' + r.value("ITEM_SERV").toString();
        return out;
    }

    // Queues a preview and keeps its pages.
    void expectPreview(testsupport::ScriptedModalsGuard& forms, QVector<Document>& seen)
    {
        // The pages are stored before accept() closes the dialog, so the test can examine them
        // after the print command returns. Previews land in seen in the order they open, and seen
        // is captured by reference, so it must still exist when the command runs.
        forms->expect("PreviewDialog", [&seen](QDialog& f) {
            seen.push_back(static_cast<kit::report::PreviewDialog&>(f).document());
            f.accept();
        });
    }
    // Measures the first page only, so the document must have one. The tests use the height to
    // tell label layouts apart.
    static double pageHeightMm(const Document& d) { return kit::report::toMm(d.pages[0].size.height()); }
};

TEST_F(ServiceOrderPrintsTest, OneLabelPerPieceAFractionCountingAsOneMore)
{
    // The items go in unfiltered, so the service gets a label too. The number after the slash is
    // the item's place in the list, repeated on each of its pieces: SOLEIRA with 2.5 gives three
    // labels numbered 1.
    kit::db::Transaction tr(db());
    fillLabelsPerPiece(tr, kSoUser, documentItems(tr, kSoUser));
    tr.commit();
    // Items by room: BANHO first.
    EXPECT_EQ(labels(), (QStringList{"SOLEIRA/1", "SOLEIRA/1", "SOLEIRA/1", "INSTALACAO/2", "BANCADA/3", "BANCADA/3",
                                     "BANCADA/3"}));
    // Filling again replaces the seven earlier rows instead of adding to them. This time
    // productItems drops the service, and each item gives one row carrying its own ITEM_SERV, 78
    // or 77, instead of a running number.
    kit::db::Transaction again(db());
    fillLabelsPerItem(again, kSoUser, productItems(documentItems(again, kSoUser)));
    again.commit();
    EXPECT_EQ(labels(), (QStringList{"SOLEIRA/78", "BANCADA/77"}));
    // A quantity of zero gives none.
    exec("update X_MOVITEMP set QTDE = 0");
    // The fill still has to run with nothing to write, since it must clear the two rows left by
    // the previous one.
    kit::db::Transaction none(db());
    fillLabelsPerPiece(none, kSoUser, documentItems(none, kSoUser));
    none.commit();
    EXPECT_TRUE(labels().isEmpty());
}

TEST_F(ServiceOrderPrintsTest, DeliveryOrderPrintsTheValuesLayoutThenEachLabelSetInOrder)
{
    ctx.TIPO = QStringLiteral("2");
    ctx.CheckBox5 = true;
    ctx.CheckBox6 = true;
    setSwitch("CONTROLE1", 41, u'V');
    setSwitch("CONTROLE1", 30, u'V');
    testsupport::ScriptedModalsGuard forms;
    QVector<Document> seen;
    // One preview for the sheet and one for each label set called for by V at positions 41 and 30.
    for (int i = 0; i < 3; ++i)
        expectPreview(forms, seen);
    imprimir(ctx, nullptr);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[0].allTexts().contains("U_Impedido_bs2"));
    EXPECT_EQ(soTexts(seen[0], "lbAmbiente"), (QStringList{"BANHO", "COZINHA"}));
    // 100 x 20 mm, then the trade-name labels; the six pieces of the goods
    // each (the installation is no piece).
    EXPECT_NEAR(pageHeightMm(seen[1]), 20.0, 0.1);
    EXPECT_EQ(seen[1].pageCount(), 6);
    EXPECT_NEAR(pageHeightMm(seen[2]), 30.0, 0.1);
    EXPECT_EQ(soTexts(seen[2], "lbNomeFantasia").size(), 6);
    EXPECT_EQ(soTexts(seen[2], "lbOrdem").constFirst(), "N° 900/1 - EDIFICIO SOL");
    // CheckBox5 was set before printing and must come back cleared. X_AMBIENTE holds two rows for
    // user 9, matching the two rooms on the sheet.
    EXPECT_FALSE(ctx.CheckBox5);
    EXPECT_EQ(scalar("select count(*) from X_AMBIENTE where USUARIO = 9").toInt(), 2);
}

// The labels after the sheet of values are the pieces of the goods that sheet
// lists, each under the item number the sheet gives it: the delivery order
// (goods only), the service order with its values (every item, its service
// numbered but given no label), and only what is released for production
// where the shop prints only that.
TEST_F(ServiceOrderPrintsTest, EachLabelCarriesTheItemNumberOfTheSheetBeforeIt)
{
    // RODAPE and BANCADA now carry the release mark while SOLEIRA and INSTALACAO do not, so the
    // released-only case has something to leave out.
    item("BANHO", {{"DESCRICAO", "RODAPE"}, {"QTDE", 1.0}, {"LIB", "X"}});
    exec("update X_MOVITEMP set LIB = 'X' where DESCRICAO = 'BANCADA'");
    // The same goods change number with the sheet. With values, INSTALACAO takes number 2, which
    // pushes RODAPE to 3 and BANCADA to 4. On the delivery order it is not listed, so they are 2
    // and 3. With released items only, SOLEIRA drops out as well and they become 1 and 2.
    const struct {
        const char* what;
        const char* tipo;
        bool values;
        bool releasedOnly;
        QStringList labels;
    } roads[] = {
        {"entrega",
         "2",
         false,
         false,
         {"SOLEIRA/1", "SOLEIRA/1", "SOLEIRA/1", "RODAPE/2", "BANCADA/3", "BANCADA/3", "BANCADA/3"}},
        {"O.S. com valores",
         "1",
         true,
         false,
         {"SOLEIRA/1", "SOLEIRA/1", "SOLEIRA/1", "RODAPE/3", "BANCADA/4", "BANCADA/4", "BANCADA/4"}},
        {"liberados", "2", false, true, {"RODAPE/1", "BANCADA/2", "BANCADA/2", "BANCADA/2"}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        ctx.TIPO = QString::fromLatin1(road.tipo);
        ctx.CheckBox9 = road.values;
        ctx.CheckBox6 = true;
        // Written on every pass, V or F, so that one case does not leave its setting to the next.
        setSwitch("CONTROLE", 46, road.releasedOnly ? u'V' : u'F');
        testsupport::ScriptedModalsGuard forms;
        QVector<Document> seen;
        for (int i = 0; i < 2; ++i)
            expectPreview(forms, seen);
        imprimir(ctx, nullptr);
        ASSERT_EQ(seen.size(), 2);
        // The sheet's own numbers, each beside its description.
        QStringList sheet;
        const QStringList numbers = soTexts(seen[0], "lbItem");
        const QStringList descriptions = soTexts(seen[0], "lbDescricao");
        // The two lists are paired by index below, so a difference in length has to stop the test
        // here.
        ASSERT_EQ(numbers.size(), descriptions.size());
        for (int i = 0; i < numbers.size(); ++i)
            sheet << descriptions[i] + u'/' + numbers[i];
        EXPECT_EQ(labels(), road.labels) << "the sheet: " << sheet.join(u',').toStdString();
        // Containment and not equality, because the sheet may list a line without a label, such as
        // INSTALACAO/2 on the service order with values.
        for (const QString& label : labels())
            EXPECT_TRUE(sheet.contains(label)) << label.toStdString();
    }
}

TEST_F(ServiceOrderPrintsTest, LabelSwitchesHoldingNeitherLetterPrintNoLabels)
{
    ctx.TIPO = QStringLiteral("2");
    ctx.CheckBox6 = true;
    ctx.param.insert("CONTROLE1", QString(80, u' '));
    testsupport::ScriptedModalsGuard forms;
    QVector<Document> seen;
    // Only the sheet is expected. The label step opens no preview, although its rows are written.
    expectPreview(forms, seen);
    imprimir(ctx, nullptr);
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(labels().size(), 6);  // asked for, written, none printed
}

TEST_F(ServiceOrderPrintsTest, SizedLabelsTakeThePaperOfTheParameterRecord)
{
    ctx.TIPO = QStringLiteral("2");
    ctx.CheckBox6 = true;
    // Position 52 on V selects the sized label, whose page takes its width from ETI_COMP and its
    // height from ETI_ALTU, here 80 by 40 mm.
    setSwitch("CONTROLE1", 52, u'V');
    ctx.param.insert("ETI_COMP", 80.0);
    ctx.param.insert("ETI_ALTU", 40.0);
    testsupport::ScriptedModalsGuard forms;
    QVector<Document> seen;
    expectPreview(forms, seen);
    expectPreview(forms, seen);
    imprimir(ctx, nullptr);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_NEAR(kit::report::toMm(seen[1].pages[0].size.width()), 80.0, 0.1);
    EXPECT_NEAR(pageHeightMm(seen[1]), 40.0, 0.1);
    EXPECT_EQ(seen[1].pageCount(), 6);  // the goods' pieces
}

TEST_F(ServiceOrderPrintsTest, TheFirmsOwnLabelsShowUnderTheirCaption)
{
    // The company number alone selects this label; no label switch is set in this test. Its page
    // is 92 by 50 mm.
    ctx.empresa.insert("CNPJ", kCnpjFerlau);
    ctx.TIPO = QStringLiteral("2");
    ctx.CheckBox6 = true;
    testsupport::ScriptedModalsGuard forms;
    QVector<Document> seen;
    expectPreview(forms, seen);
    expectPreview(forms, seen);
    imprimir(ctx, nullptr);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].title, QStringLiteral("Impressao de Etiqueta (Ferlau)"));
    EXPECT_NEAR(kit::report::toMm(seen[1].pages[0].size.width()), 92.0, 0.1);
    EXPECT_NEAR(pageHeightMm(seen[1]), 50.0, 0.1);
    EXPECT_EQ(soTexts(seen[1], "lbItem").constFirst(), QStringLiteral("Item: 1"));
}

TEST_F(ServiceOrderPrintsTest, ServiceOrderOfModelOneThenItsDrawings)
{
    // F at position 6 without values leads to the model one sheet. CheckBox10 adds the drawings as
    // a second preview, one page for the single PROJETOS row of order 31.
    setSwitch("CONTROLE", 6, u'F');
    ctx.CheckBox10 = true;
    ctx.CheckBox6 = true;  // labels go only with the values layout
    insert("PROJETOS", {{"CODIGO", 1}, {"OS", 31}, {"PEDIDO", 31}, {"DESENHO", jpeg(Qt::red)}});
    testsupport::ScriptedModalsGuard forms;
    QVector<Document> seen;
    expectPreview(forms, seen);
    expectPreview(forms, seen);
    imprimir(ctx, nullptr);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(soTexts(seen[0], "lbCaption"), QStringList{"Ordem de Serviço n.: "});
    EXPECT_EQ(seen[1].pageCount(), 1);
    EXPECT_EQ(seen[1].pages[0].itemsNamed("imgDesenho").size(), 1);
    // The label rows are not even written here, unlike the case of blank switches, where they are
    // written but not printed.
    EXPECT_TRUE(labels().isEmpty());
}

TEST_F(ServiceOrderPrintsTest, MeasuringFormOnlyWhereTheShopPrintsIt)
{
    setSwitch("CONTROLE", 6, u'F');
    ctx.CheckBox5 = true;
    testsupport::ScriptedModalsGuard forms;
    // No preview is queued for this call. CheckBox5 is cleared even though nothing prints.
    formularioParaMedicao(ctx, nullptr);  // model 1 O.S. without values: nothing
    EXPECT_FALSE(ctx.CheckBox5);
    // Asking for values is enough to get the form with position 6 still on F, and CheckBox5 stays
    // cleared from the first call.
    ctx.CheckBox9 = true;
    QVector<Document> seen;
    expectPreview(forms, seen);
    formularioParaMedicao(ctx, nullptr);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].allTexts().contains("Tem molde?"));
}

TEST_F(ServiceOrderPrintsTest, LabelsOnlyOnAuthorisedOrdersWhenTheSwitchSaysSo)
{
    // V at position 27 does two things: it demands an authorised order and it switches to one
    // label per piece. The refusal comes before any label row is written.
    setSwitch("CONTROLE1", 27, u'V');
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    prompts->expectInformation("O.S. não autorizada");
    imprimirEtiquetas(ctx, nullptr);
    EXPECT_TRUE(labels().isEmpty());

    // AUTORIZA set to 1 lifts the refusal, and the same call now prints.
    exec("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 31");
    QVector<Document> seen;
    expectPreview(forms, seen);
    imprimirEtiquetas(ctx, nullptr);
    ASSERT_EQ(seen.size(), 1);
    // Per piece, materials and resale products only, numbered 1, 2 ...
    EXPECT_EQ(seen[0].pageCount(), 6);
    EXPECT_EQ(soTexts(seen[0], "lbItem").constFirst(), "Item: 1");
    EXPECT_NEAR(pageHeightMm(seen[0]), 30.0, 0.1);  // TF_impeti: no trade name
    EXPECT_TRUE(soTexts(seen[0], "lbNomeFantasia").isEmpty());

    // Another value: one per item with its own key, whatever the status.
    setSwitch("CONTROLE1", 27, u'F');
    // With 27 on F the authorisation no longer matters, which the null AUTORIZA below proves.
    // Labels drop from six pieces to two items, showing the keys 78 and 77. V at position 30
    // brings in the layout with the trade name.
    setSwitch("CONTROLE1", 30, u'V');
    exec("update MOVENTREGA set AUTORIZA = null where CODIGO = 31");
    expectPreview(forms, seen);
    imprimirEtiquetas(ctx, nullptr);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(soTexts(seen[1], "lbItem"), (QStringList{"Item: 78", "Item: 77"}));
    EXPECT_EQ(soTexts(seen[1], "lbNomeFantasia").size(), 2);  // TF_Impetiop
}

TEST_F(ServiceOrderPrintsTest, LogoLabelsNeedItemsAndTakeTheLogoOfTheConfiguredFolder)
{
    QTemporaryDir settingsDir;
    // The settings file is redirected before the folder is stored, so the value goes to the
    // temporary file, and both steps must precede forSession, which builds the logo path from that
    // setting.
    kit::setSettingsFile(settingsDir.filePath("marmoraria.ini"));
    QTemporaryDir logoDir;
    kit::settings().setValue("etiquetas/pastaLogo", logoDir.path());
    ServiceOrderPrintContext session = ServiceOrderPrintContext::forSession(db(), kSoUser);
    // The path is built even though the image does not exist yet; it is written just below.
    EXPECT_EQ(session.labelLogoPath, QDir(logoDir.path()).filePath("logoEtiq.jpg"));
    {
        QFile f(session.labelLogoPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg(Qt::blue, 40, 30));
    }
    // Only the path is taken over, so the order and parameters of the fixture's context stay in
    // use.
    ctx.labelLogoPath = session.labelLogoPath;

    testsupport::ScriptedModalsGuard forms;
    QVector<Document> seen;
    expectPreview(forms, seen);
    imprimirEtiquetasLogo(ctx, true, nullptr);
    ASSERT_EQ(seen.size(), 1);
    // One label per goods item, not per piece: two pages for SOLEIRA and BANCADA. BANCADA comes
    // last, and its length of 1.2 prints with a comma and three decimals.
    EXPECT_EQ(seen[0].pageCount(), 2);
    EXPECT_EQ(soTexts(seen[0], "relNomeCliente").constFirst(), "900/1 - CLIENTE DO BALCAO");
    EXPECT_EQ(soTexts(seen[0], "relComprimento").constLast(), "COMP.: 1,200");
    ASSERT_EQ(seen[0].pages[0].itemsNamed("RelLogo").size(), 1);
    EXPECT_FALSE(seen[0].pages[0].itemsNamed("RelLogo").front()->image.isNull());

    // A missing file prints the label bare.
    ctx.labelLogoPath = QDir(logoDir.path()).filePath("nada/logoEtiq.jpg");
    expectPreview(forms, seen);
    imprimirEtiquetasLogo(ctx, true, nullptr);
    EXPECT_TRUE(seen[1].pages[0].itemsNamed("RelLogo").isEmpty());
    expectPreview(forms, seen);
    // Passing false selects the label without a logo, whose description has a text name of its
    // own.
    imprimirEtiquetasLogo(ctx, false, nullptr);
    EXPECT_EQ(soTexts(seen[2], "relEtiquetaSemLogoDescricao"), (QStringList{"SOLEIRA", "BANCADA"}));

    // Without items the command warns instead of opening a preview, so none is queued.
    exec("delete from X_MOVITEMP");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning("Selecione uma OS para imprimir etiquetas...");
    imprimirEtiquetasLogo(ctx, false, nullptr);
    EXPECT_EQ(prompts->shown().back().caption, "Atenção");
}

TEST_F(ServiceOrderPrintsTest, RomaneioOnlyForADeliveryOrderNamingTheSoldArchitect)
{
    exec("update MOVENTREGA set ARQUITETO = 'CLARA ARQ' where CODIGO = 31");
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // The order is neither authorised nor a delivery at this point, and the authorisation message
    // must win. With 27 on F that check is skipped and the delivery check answers instead.
    setSwitch("CONTROLE1", 27, u'V');
    prompts->expectInformation("O.S. Não autorizada");
    romaneioDeEntrega(ctx, nullptr);
    setSwitch("CONTROLE1", 27, u'F');
    prompts->expectInformation("Ordem de Serviço não liberada para entrega...");
    romaneioDeEntrega(ctx, nullptr);

    // Kind 2 is what lets the delivery list print; the order is still not authorised.
    ctx.TIPO = QStringLiteral("2");
    QVector<Document> seen;
    expectPreview(forms, seen);
    romaneioDeEntrega(ctx, nullptr);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(soTexts(seen[0], "lbArquiteto"), QStringList{"CLARA ARQ"});
    // Two lines for three items: the service is left off the delivery list.
    EXPECT_EQ(soTexts(seen[0], "lbDescricao").size(), 2);
}

}  // namespace
