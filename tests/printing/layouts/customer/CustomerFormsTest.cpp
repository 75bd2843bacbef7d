// "&Imprimir" on a stored order opens the dot-matrix order or the firm's own
// order in the preview, over the work rows the dispatch just wrote: the
// whole document prints, and no "not available" message.
#include "ui_U_Vendas.h"

#include "sales/form/SalesFormFixture.h"

#include "printing/dispatch/VendasPrint.h"
#include "printing/layouts/customer/CustomerForms.h"

#include "kit/report/PreviewDialog.h"
#include "shell/FormRegistry.h"

using namespace salesformtest;

namespace {

// TearDown and the registration test both walk this list, so a layout that registers under a new
// name needs it here too, or the registration outlives the test.
const char* const kCustomerOrders[] = {"TF_Impevenda_im", "TF_impevenda_brenol", "TF_Impevenda_vsn",
                                       "TF_Impevenda_lum"};

// Starts each test with the print dispatch and the customer layouts registered; loadedOrder then
// stores a document and opens it in the sales form.
class CustomerFormsTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        printing::registerPrintDispatch();
        printing::layouts::customer::registerCustomerLayouts();
        for (const char* column : {"CONFERENCIA", "RESUMO", "CHECK_L", "CONTRATO", "FORMA", "OD_PRODUCAO"})
            param(QString::fromLatin1(column), "0");
        param("PEDIDO", "1");
        param("N_DIAS_LIM", 1);
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    }
    // The form registry is reached through free functions, not through the fixture, so the names
    // are taken out by hand here.
    void TearDown() override
    {
        for (const char* name : kCustomerOrders)
            shell::unregisterForm(QString::fromLatin1(name));
        SalesFormTest::TearDown();
    }
    // A stored order of two rooms with its down payment and three instalments.
    void loadedOrder()
    {
        insert("MOVIMENTO", {{"CODIGO", 50},
                             {"TIPO", "2"},
                             {"DATA", QDate(2026, 3, 2)},
                             {"CODCLI", "1"},
                             {"NOMCLI", "ANA"},
                             {"CONTRATO", 77}});
        // Braced lists evaluate from left to right, so COD1 takes the key before the increment and
        // COD2 the one after: 5000 and 5001 for the first item, 5001 and 5002 for the second.
        int key = 5000;
        const auto item = [&](const char* room, int product, const char* kind, double total) {
            insert("X_MOVITEMP", {{"COD1", key++},
                                  {"USUARIO", 7},
                                  {"AMBIENTE", room},
                                  {"COD2", key},
                                  {"COD_PRODUTO", QString::number(product)},
                                  {"LINHA", kind},
                                  {"DESCRICAO", "ITEM"},
                                  {"TOTAL_VISTA", total},
                                  {"QTDE", 1}});
        };
        item("Cozinha", kGranito, "1", 500);
        item("Banho", kCuba, "2", 100);
        // Row 0 is the down payment of 420 and rows 1 to 3 are instalments of 60, which add up to
        // the 600 of the two items. They fall due a month apart, from 2 March to 2 June.
        for (int s = 0; s <= 3; ++s)
            insert("CONTASR", {{"CODIGO", 100 + s},
                               {"C_VENDA", 50},
                               {"SEQU", s},
                               {"VALOR_PA", s ? 60 : 420},
                               {"DTVEN", QDate(2026, 3, 2).addMonths(s)},
                               {"FPGTO", "1"}});
        open();
        form->openHeader(50);
        form->documentLoaded();
    }
};

TEST_F(CustomerFormsTest, TheDotMatrixSwitchAndTheFirmsOpenTheirOrders)
{
    struct Case {
        const char* cnpj;
        bool matrix;
        const char* layout;
    };
    // The second and third cases share a CNPJ and differ only in the switch: the dot-matrix order
    // goes before the firm's own order while the switch is on.
    const Case cases[] = {
        {"90.000.001/0001-01", true, "TF_Impevenda_im"},      {"90.000.023/0001-23", true, "TF_Impevenda_im"},
        {"90.000.023/0001-23", false, "TF_impevenda_brenol"}, {"90.000.024/0001-24", false, "TF_Impevenda_vsn"},
        {"90.000.025/0001-25", false, "TF_Impevenda_lum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        ctx.companyCnpj = QString::fromLatin1(c.cnpj);
        // The context is kept from case to case, so the else branch has to clear switch 16, which
        // the second case leaves on.
        if (c.matrix)
            switches({16}, {});
        else
            switches({}, {});
        loadedOrder();
        QStringList texts;
        // The handler is in place before the click because the dialog opens during it. The texts
        // are copied out while the dialog exists, and accepting it lets the click return.
        forms->expect("PreviewDialog", [&texts](QDialog& d) {
            texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
            d.accept();
        });
        const qsizetype before = forms->opened().size();
        form->ui->BitBtn6->click();
        // the layout's preview, and nothing else (no "not available" prompt)
        ASSERT_EQ(forms->opened().size(), before + 1);
        EXPECT_EQ(forms->opened().last(), QStringLiteral("PreviewDialog"));
        for (const char* t :
             {"PEDIDO", "Contrato.: 77", "Cozinha", "Banho", "Forma  Pgto:", "Entrada:", "420,00", "3/01", "3/03"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
        // The next case stores the same codes again (order 50, instalments 100 to 103, items from
        // 5000), so the form is closed and the rows are deleted.
        form.reset();
        exec("delete from CONTASR");
        exec("delete from MOVIMENTO");
        exec("delete from X_MOVITEMP");
    }
}

TEST_F(CustomerFormsTest, TheFourNamesAreRegistered)
{
    for (const char* name : kCustomerOrders)
        EXPECT_TRUE(shell::isFormRegistered(QString::fromLatin1(name))) << name;
}

}  // namespace
