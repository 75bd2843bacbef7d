/*
 * Checks the sheet of rules printed for an order: which text it holds, who signs it and where it
 * lies on the page. The first group prints the layout directly from values set in ctx.faces, and
 * reads the QRMemo1 items and the signature labels back from the document. The second group opens
 * the sales form, triggers the print from its menu and catches the preview, so that it sees what
 * the form holds at that moment. There a stored order is loaded, changed without saving and
 * printed again, and the two prints are compared with the database or with each other.
 */
#include "printing/layouts/U_Normas.h"

#include "SheetFixture.h"

#include "printing/PrintingForms.h"
#include "sales/form/SalesFormFixture.h"
#include "sales/load/VendasLoad.h"
#include "sales/summaries/RuleItemsPanel.h"
#include "sales/summaries/VendasSummaries.h"
#include "ui_U_Vendas.h"

#include "kit/report/PreviewDialog.h"
#include "kit/report/Units.h"

#include <QAbstractButton>
#include <QAction>
#include <QPlainTextEdit>

namespace {

class NormasTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the lines below replace parts of the context it sets
        // up. All CONTROLE1 switches start off.
        SheetTest::SetUp();
        ctx.faces.header = {{"VENDEDOR", "PEDRO"}};
        ctx.faces.param = {{"CONTROLE1", switchesOn({})}};
    }
    // The memo as printed, its lines joined again.
    static QString memo(const kit::report::Document& doc) { return textsNamed(doc, "QRMemo1").join(u'\n'); }
};

// No NORMAS text is given here, so the layout prints its built-in rules, and with the switches off
// the seller signs and no CNPJ is printed.
TEST_F(NormasTest, DefaultRulesWithTheOrdersOwnGluedAfterThem)
{
    ctx.faces.header.insert("SERVICO", "13 - Entrega no 2º andar por escada.");
    const kit::report::Document doc = print<printing::TF_Normas>();
    const QString text = memo(doc);
    EXPECT_TRUE(text.startsWith("Normas para execução do pedido")) << text.toStdString();
    // The leading line break ties each number to the start of a line; without it "2 - " would also
    // be found inside "12 - ".
    for (const char* rule : {"\n1 - ", "\n2 - ", "\n2.1 - ", "\n2.2 - ", "\n2.3 - ", "\n2.4 - ", "\n2.5 - ", "\n4 - ",
                             "\n9 - ", "\n12 - "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(rule))) << rule;
    // The built-in list goes from 2.5 straight to 4.
    EXPECT_FALSE(text.contains("\n3 - "));
    // Nothing between the last rule and the order's own.
    EXPECT_TRUE(text.endsWith("tonalidade.13 - Entrega no 2º andar por escada.")) << text.toStdString();

    EXPECT_EQ(textsNamed(doc, "lbAssCliente"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsNamed(doc, "lbAssVendedor"), QStringList{"PEDRO"});
    EXPECT_TRUE(textsNamed(doc, "lbAssCnpj").isEmpty());
}

// 150 one-line rules are enough to need more than one page, which brings in the page breaks and
// the header of the following pages.
TEST_F(NormasTest, TheShopsTextRunsOverThePagesAndTheCompanySigns)
{
    QStringList rules;
    for (int i = 1; i <= 150; ++i)
        rules << QStringLiteral("%1 - Regra da casa.").arg(i);
    // The order's own rules are glued on with nothing between, so the line break at the end of the
    // shop's text is what puts rule 151 on a line of its own.
    ctx.faces.texts = {{"NORMAS", QString(rules.join(u'\n') + u'\n')}};
    ctx.faces.header.insert("SERVICO", "151 - Regra do pedido.");
    // With these two switches on, the company takes the seller's place on the signature line and
    // its CNPJ is printed; compare the test above, where both are off.
    ctx.faces.param = {{"CONTROLE1", switchesOn({34, 69})}};
    const kit::report::Document doc = print<printing::TF_Normas>();

    EXPECT_GT(doc.pageCount(), 1);
    const QString text = memo(doc);
    EXPECT_TRUE(text.startsWith("1 - Regra da casa.\n2 - "));
    EXPECT_TRUE(text.endsWith("150 - Regra da casa.\n151 - Regra do pedido."));
    EXPECT_FALSE(text.contains("Normas para execução do pedido"));
    // The company signs, its CNPJ below; no architect line.
    EXPECT_EQ(textsNamed(doc, "lbAssVendedor"), QStringList{"MARMORARIA PEDRA BOA"});
    EXPECT_EQ(textsNamed(doc, "lbAssCnpj"), QStringList{"CNPJ: 11.222.333/0001-81"});
    EXPECT_EQ(doc.pages[0].findText("Profissional"), nullptr);
    // The page number is looked for on the second page, whose header is the one repeated on the
    // following pages.
    EXPECT_NE(doc.pages[1].findText("Pag.:"), nullptr);

    // The rules start on the first page under the client block (61 high
    // without the architect), and on each next page under the header's rule,
    // clear of both rules.
    ASSERT_FALSE(doc.pages[0].itemsNamed("QRMemo1").isEmpty());
    // The header's rule lies 31 mm down the page, converted to page units. The 61 added below is
    // already in page units and is not converted.
    const double headerRule = kit::report::mm(10 + 21);
    for (const kit::report::Page& page : doc.pages) {
        SCOPED_TRACE(page.number);
        // On page 1 the text must clear the client block as well, so its limit is 61 lower than on
        // the other pages.
        const double rule = page.number == 1 ? headerRule + 61 : headerRule;
        // Every piece of the memo must start at least one unit below the rule; the 0.01 only
        // allows for rounding in the floating-point positions.
        for (const kit::report::Item* m : page.itemsNamed("QRMemo1"))
            EXPECT_GE(m->rect.top(), rule + 1 - 0.01);
    }
}

// The rules printed from the item grid's menu while a budget is altered:
// the items the seller has just typed for them print after the rules, as the
// panel shows them and as "Gravar" will store them.
class NormasFromTheFormTest : public salesformtest::SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        printing::registerForms();
    }
    // sales::U_Vendas is global and keeps the form's mode, such as VendaModo "2" after "Alterar".
    // It is reset so that the next test does not start in the mode this one left.
    void TearDown() override
    {
        sales::U_Vendas = {};
        SalesFormTest::TearDown();
    }
    // Prints through the menu action and returns what the preview showed. The handler must be in
    // place before trigger(), which returns only once the modal preview is closed, and the
    // document is copied before the dialog is accepted. If no preview opens, the document returned
    // is empty.
    kit::report::Document printedSheet()
    {
        kit::report::Document doc;
        forms->expect("PreviewDialog", [&doc](QDialog& d) {
            doc = static_cast<kit::report::PreviewDialog&>(d).document();
            d.accept();
        });
        form->item(QStringLiteral("Normasparaexecuodopedido1"))->trigger();
        return doc;
    }
    QString printedRules() { return printedSheet().allTexts().join(u'\n'); }
    // Gathers the signature from every page, so comparing it with a one-name list also checks that
    // it is printed just once.
    QStringList sellerSignature()
    {
        QStringList out;
        const kit::report::Document doc = printedSheet();
        for (const kit::report::Page& p : doc.pages)
            for (const kit::report::Item* it : p.itemsNamed(QStringLiteral("lbAssVendedor")))
                out << it->text;
        return out;
    }
    // Writes order 1520 with seller PEDRO and one item, joined to it by N_VENDAS. It must run
    // before loadConsulted() asks for that number.
    void storedOrder()
    {
        insert("MOVIMENTO", {{"CODIGO", 1520},
                             {"TIPO", "1"},
                             {"DATA", QDate(2026, 3, 2)},
                             {"CODCLI", "1"},
                             {"NOMCLI", "ANA"},
                             {"VENDEDOR", "PEDRO"}});
        insert("MOVIMENTO1", {{"I_VENDAS", 1},
                              {"N_VENDAS", 1520},
                              {"TIPO", "1"},
                              {"AMBIENTE", "COZINHA"},
                              {"COD_PRODUTO", QString::number(salesformtest::kGranito)},
                              {"TIPO_ITEM", "1"},
                              {"DESCRICAO", "GRANITO PRETO"},
                              {"QTDE", 1.0},
                              {"QTDE_M2", 1.0},
                              {"TOTAL_VISTA", 500.0}});
    }
};

// The seller's signature line names the seller the form shows: the one
// chosen for a new document, the one changed to and not yet saved.
TEST_F(NormasFromTheFormTest, TheSellerChosenForANewDocumentSigns)
{
    // This test writes no MOVIMENTO row of its own, so the seller has to come from the new
    // document on the form.
    open();
    startNew();
    EXPECT_EQ(sellerSignature(), QStringList{"PEDRO"});
}

TEST_F(NormasFromTheFormTest, TheSellerChangedOnAnOrderNotYetSavedSigns)
{
    // JOAO is put on file before the form opens, so that he can be chosen as seller further down.
    insert("FUNCIONARIOS", {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "JOAO"}, {"SETOR", "1"}});
    storedOrder();
    open();
    sales::loadConsulted(*form, 1520);
    // Printed once as loaded, to show that the stored seller signs before anything is changed.
    EXPECT_EQ(sellerSignature(), QStringList{"PEDRO"});
    form->ui->BitBtn4->click();  // "Alterar"
    ASSERT_EQ(sales::U_Vendas.VendaModo, QStringLiteral("2"));
    // Made an order, its seller changed, not yet saved.
    form->ui->RadioButton2->click();
    ASSERT_TRUE(form->ui->RadioButton2->isChecked());
    sales::TF_Vendas::choose(form->ui->DBLookupComboBox1, QStringLiteral("JOAO"));
    ASSERT_EQ(form->seller(), QStringLiteral("JOAO"));
    EXPECT_EQ(sellerSignature(), QStringList{"JOAO"});
    // The row still names PEDRO, which proves that JOAO was taken from the form and not from an
    // early save.
    EXPECT_EQ(scalar("select VENDEDOR from MOVIMENTO where CODIGO = 1520").toString(), QStringLiteral("PEDRO"));
}

// Prints the same order twice, first as stored and then after its rules are retyped in the panel,
// with no save in between.
TEST_F(NormasFromTheFormTest, TheRuleItemsTypedWhileAlteringPrintBeforeTheSave)
{
    insert("MOVIMENTO", {{"CODIGO", 1520},
                         {"TIPO", "1"},
                         {"DATA", QDate(2026, 3, 2)},
                         {"CODCLI", "1"},
                         {"NOMCLI", "ANA"},
                         {"VENDEDOR", "PEDRO"},
                         {"SERVICO", "13 - Rodape de 10 cm."}});
    insert("MOVIMENTO1", {{"I_VENDAS", 1},
                          {"N_VENDAS", 1520},
                          {"TIPO", "1"},
                          {"AMBIENTE", "COZINHA"},
                          {"COD_PRODUTO", QString::number(salesformtest::kGranito)},
                          {"TIPO_ITEM", "1"},
                          {"DESCRICAO", "GRANITO PRETO"},
                          {"QTDE", 1.0},
                          {"QTDE_M2", 1.0},
                          {"TOTAL_VISTA", 500.0}});
    open();
    sales::loadConsulted(*form, 1520);
    // Confirms that the stored rule does reach the sheet; without this, its absence at the end
    // would prove nothing.
    EXPECT_TRUE(printedRules().contains(QStringLiteral("13 - Rodape de 10 cm.")));

    form->ui->BitBtn4->click();  // "Alterar"
    ASSERT_EQ(sales::U_Vendas.VendaModo, QStringLiteral("2"));
    // The panel is looked up only after this action has opened it, and the order must already be
    // in altering mode.
    form->item(QStringLiteral("Inclusodeitensnasnormasparaexecuodopedido1"))->trigger();
    sales::RuleItemsPanel* panel = sales::ruleItemsPanelOf(*form);
    ASSERT_NE(panel, nullptr);
    // setPlainText() replaces the whole text, so the 10 cm rule is gone from the memo. The leading
    // line break keeps rule 13 off the end of the last general rule, as the two texts are glued
    // together.
    panel->findChild<QPlainTextEdit*>(QStringLiteral("Memo7"))
        ->setPlainText(QStringLiteral("\n13 - Rodape de 7 cm.\n14 - Cuba entregue pelo cliente."));
    panel->findChild<QAbstractButton*>(QStringLiteral("BitBtn67"))->click();

    const QString text = printedRules();
    EXPECT_TRUE(text.contains(QStringLiteral("14 - Cuba entregue pelo cliente."))) << text.toStdString();
    // The old rule must be gone too: finding both would mean that the typed text was added to the
    // stored one instead of taking its place.
    EXPECT_FALSE(text.contains(QStringLiteral("Rodape de 10 cm.")));
}

}  // namespace
