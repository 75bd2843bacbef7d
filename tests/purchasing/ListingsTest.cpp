/*
 * Checks the stock situation and the price and cost lists, from the rows they select to the
 * figures, fonts and pictures they print. Products and dollar rates are put in the database, a
 * function such as priceListSpec turns them into a listing spec, and GroupedListing lays that spec
 * out as a document whose texts or named items are read back. The form tests drive the widgets and
 * then look at the selection, the prompts or the preview. Specs are built from the rows as they
 * are at that moment, so the data must be in place before the spec is made.
 */
#include "purchasing/prices/CatalogueListings.h"
#include "purchasing/prices/U_Precos.h"
#include "purchasing/stock/U_Relestoque.h"

#include "ui_U_Precos.h"
#include "ui_U_Relestoque.h"

#include "PurchasingFixture.h"

#include "registers/products/ProductPictures.h"

#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/ScriptedModals.h"
#include "support/ScriptedPromptsGuard.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>

using namespace purchasing::prices;

namespace {

// The later of the two seeded rates also has the higher key, so a cost of 100 dollars is 500,00
// whether the rate is chosen by key or by date. The test that has to tell these apart adds a third
// rate.
class ListingsTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        dollar(1, QDate(2024, 3, 1), 4);
        dollar(2, QDate(2024, 3, 4), 5);
    }
    // The assignments are spliced into the statement as they are and only the key is bound, so an
    // apostrophe inside a value has to be doubled by the caller, as in 'D''AGUA'.
    void set(int codigo, const QString& assignments)
    {
        exec(QStringLiteral("update PRODUTOS set ") + assignments + QStringLiteral(" where CODIGO = :c"),
             {{"c", codigo}});
    }
    QStringList texts(const reports::ListingSpec& spec)
    {
        reports::GroupedListing l(spec);
        return l.generate().allTexts();
    }
    // Keeps the order of the query, so comparing the result with a list checks the sorting as well
    // as the selection.
    QStringList codes(const PriceSelection& s)
    {
        QStringList out;
        for (const QVariantMap& r : priceRows(db(), s))
            out << r.value(QStringLiteral("CODIGO")).toString();
        return out;
    }
};

TEST_F(ListingsTest, StockSituationValuesDollarCost)
{
    // The "2" marks a cost in dollars, printed as "D": 100 at the rate of 5 is 500,00 a unit, and
    // 10 in stock make 5.000,00.
    product(1, "1", "GRANITO IMPORTADO", 100, "2", 10);
    const auto s = stockSituation(db(), QStringLiteral("MARMORARIA"), StockFilter{});
    ASSERT_TRUE(s);
    const QStringList t = texts(s->spec);
    EXPECT_TRUE(t.contains(QStringLiteral("500,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("D")));
    EXPECT_EQ(t.count(QStringLiteral("5.000,00")), 2);  // the line and the total
    EXPECT_TRUE(t.contains(QStringLiteral("Situação do estoque")));

    // With conferencia set the product is still listed, but its cost is gone and the totals print
    // as zero, so the list shows no amounts.
    StockFilter conf;
    conf.conferencia = true;
    const QStringList c = texts(stockSituation(db(), QString(), conf)->spec);
    EXPECT_FALSE(c.contains(QStringLiteral("500,00")));
    EXPECT_EQ(c.count(QStringLiteral("0,00")), 2);
    EXPECT_EQ(c.count(QStringLiteral("0,000")), 1);  // the balance's total, with its three decimals
    EXPECT_TRUE(c.contains(QStringLiteral("GRANITO IMPORTADO")));
}

TEST_F(ListingsTest, StockSituationSelections)
{
    product(1, "1", "CHAPA", 10, "1", 0);
    product(2, "2", "CUBA", 10, "1", 3);
    product(3, "3", "SERVICO", 10, "1", 0);
    product(4, "4", "MAO DE OBRA", 10, "1", -2);
    product(5, "5", "INATIVO", 10, "1", 0);
    // Takes the place of the fixture's helper of the same name, which reads price rows. A
    // selection that yields no situation gives an empty list.
    const auto codes = [this](StockFilter f) {
        QStringList out;
        if (const auto s = stockSituation(db(), QString(), f))
            for (const QVariantMap& r : s->rows)
                out << r.value(QStringLiteral("CODIGO")).toString();
        return out;
    };
    StockFilter f;
    // Kinds 3 and 5 stay out of the default list even though they have the same balance as CHAPA.
    EXPECT_EQ(codes(f), (QStringList{"1", "2", "4"}));  // by description: CHAPA, CUBA, MAO DE OBRA
    // 2 keeps the product with a zero balance and 3 the one below zero. CUBA, with 3 in stock,
    // drops out of both.
    f.saldo = 2;
    EXPECT_EQ(codes(f), QStringList{"1"});
    f.saldo = 3;
    EXPECT_EQ(codes(f), QStringList{"4"});
    // The two conditions combine: the only product of kind 1 has a zero balance, so none is left
    // below zero.
    f.kind = 1;
    EXPECT_TRUE(codes(f).isEmpty());
    EXPECT_EQ(stockSubtitle(f), QStringLiteral("Situação do estoque de materia prima, com saldo netativo"));

    testsupport::ScriptedPromptsGuard prompts;
    purchasing::stock::TF_Relestoque form(context());
    // The radio buttons must give the same kind and balance numbers as the filter set by hand
    // above. That selection is empty, so the print button has to answer with the warning instead
    // of a preview.
    form.ui->RadioButton1->setChecked(true);
    form.ui->RadioButton8->setChecked(true);
    EXPECT_EQ(form.filter().kind, 1);
    EXPECT_EQ(form.filter().saldo, 3);
    prompts->expectWarning(kSemItens);
    form.BitBtn1Click();
    form.ui->CheckBox4->click();
    EXPECT_EQ(form.ui->BitBtn1->text(), QStringLiteral("Exportar Excel"));
}

TEST_F(ListingsTest, CostListTaxesOnTheCostInReais)
{
    // The cost is 100 x 5 = 500,00 in reais. The freight of 10 is added as it stands, while the
    // ICMS of 10 is a percentage of the 500,00 and gives 50,00; taken on the 100 dollars it would
    // give only 10,00. Without these charges the two in stock are worth 1.000,00.
    product(1, "1", "GRANITO IMPORTADO", 100, "2", 2);
    set(1, QStringLiteral("FRETE = 10, ICMS_D = 10, IPI = 0"));
    const QStringList t = texts(priceListSpec(db(), QString(), PriceModel::Custos03, PriceSelection{}, PriceOptions{}));
    EXPECT_TRUE(t.contains(QStringLiteral("US$")));
    EXPECT_EQ(t.count(QStringLiteral("1.120,00")), 2);  // (500 + 10 + 0 + 50) x 2, and its total
    EXPECT_TRUE(t.contains(QStringLiteral("1.000,00")));
}

// Paper adds up: two products priced between two cents (10,005 a unit,
// as a quote run stores them), with 3 in stock, then with 0,125 m² each (a
// slab's balance after sales of a fraction of a square metre). On the stock
// situation and on the cost list, each line's amount is its printed unit
// times its printed stock, and each total the sum of its printed lines.
TEST_F(ListingsTest, StockAndCostListsAddUpAsPrinted)
{
    const auto figure = [](const kit::report::Item* it) {
        // An unreadable text turns into a negative amount, so it cannot be mistaken for a printed
        // zero.
        return kit::text::Money::parse(it->text.trimmed()).value_or(kit::text::Money(-1));
    };
    // If 10,005 prints as 10,01, three of them must print as 30,03 and the total as 60,06, where
    // the raw values would give 60,03. The stock of 0,125 puts the same demand on a quantity with
    // three decimals.
    for (const double stock : {3.0, 0.125}) {
        SCOPED_TRACE(stock);
        // Each pass inserts products 1 and 2 again with another stock, so the rows of the pass
        // before are removed.
        exec("delete from PRODUTOS");
        for (int p : {1, 2}) {
            // Cost and sale price are the same number, so one set of checks serves both columns.
            // Freight and taxes are set to zero because the cost list adds them to the line's
            // amount, which would then differ from unit times stock.
            product(p, "1", p == 1 ? "GRANITO PRETO" : "GRANITO VERDE", 10.005, "1", stock);
            set(p, QStringLiteral("VL_VENDA = 10.005, FRETE = 0, IPI = 0, ICMS_D = 0"));
        }
        struct Case {
            const char* list;
            reports::ListingSpec spec;
            const char* unit;
            const char* line;
            bool stockTotal;  // the list sums the stock too
        };
        // Built inside the loop, since each spec holds the figures of the products as they are in
        // this pass. The stock situation appears twice because it has two pairs of unit and amount
        // columns.
        const Case cases[] = {
            {"stock situation, sale", stockSituation(db(), QString(), StockFilter{})->spec, "VL_VENDA", "VLR_EST",
             true},
            {"stock situation, cost", stockSituation(db(), QString(), StockFilter{})->spec, "CUSTO_UNIT", "CUSTO_TOT",
             true},
            {"cost list", priceListSpec(db(), QString(), PriceModel::Custos03, PriceSelection{}, PriceOptions{}),
             "CUSTO_UN", "CUSTO_TOTAL", false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.list);
            reports::GroupedListing layout(c.spec);
            const kit::report::Document doc = layout.generate();
            // Only the first page is read below, so lines running on to a second one would go
            // unchecked.
            ASSERT_EQ(doc.pageCount(), 1);
            const kit::report::Page& page = doc.pages[0];
            const QVector<const kit::report::Item*> units = page.itemsNamed(QString::fromLatin1(c.unit));
            const QVector<const kit::report::Item*> stocks = page.itemsNamed(QStringLiteral("SALDO_M2"));
            const QVector<const kit::report::Item*> lines = page.itemsNamed(QString::fromLatin1(c.line));
            // The total of a column is an item named after that column with "Total_" in front.
            const QVector<const kit::report::Item*> total = page.itemsNamed(QStringLiteral("Total_") + c.line);
            ASSERT_EQ(units.size(), 2);
            ASSERT_EQ(stocks.size(), 2);
            ASSERT_EQ(lines.size(), 2);
            ASSERT_EQ(total.size(), 1);
            // The product is taken from the figures read off the paper and rounded to cents, as a
            // reader with a calculator would do it.
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(figure(units[i]).times(figure(stocks[i]).toDouble(), kit::text::kCents), figure(lines[i]))
                    << doc.dump().toStdString();
            EXPECT_EQ(figure(lines[0]) + figure(lines[1]), figure(total[0])) << doc.dump().toStdString();
            if (c.stockTotal) {
                const QVector<const kit::report::Item*> stockTotal = page.itemsNamed(QStringLiteral("Total_SALDO_M2"));
                ASSERT_EQ(stockTotal.size(), 1);
                EXPECT_EQ(figure(stocks[0]) + figure(stocks[1]), figure(stockTotal[0])) << doc.dump().toStdString();
            }
        }
    }
}

TEST_F(ListingsTest, PriceListModels)
{
    product(1, "2", "CUBA", 10, "1", 3, "F-1");
    set(1, QStringLiteral("VL_VENDA = 99, PR_VENDA_E = null, NCM = '69109000'"));
    // The options are changed step by step and never reset: once especial is set and p1Saldo
    // cleared, they hold for the models that follow.
    PriceOptions o;
    QStringList t = texts(priceListSpec(db(), QString(), PriceModel::Precos01, PriceSelection{}, o));
    EXPECT_TRUE(t.contains(QStringLiteral("99,00")));
    // The special price of this product is null, so the special table has to print 0,00 and not
    // fall back to the ordinary 99,00.
    o.especial = true;
    t = texts(priceListSpec(db(), QString(), PriceModel::Precos01, PriceSelection{}, o));
    EXPECT_TRUE(t.contains(QStringLiteral("Tabela de Preços Especial")));
    EXPECT_TRUE(t.contains(QStringLiteral("0,00")));  // no special price
    o.p1Saldo = false;
    t = texts(priceListSpec(db(), QString(), PriceModel::Precos01, PriceSelection{}, o));
    EXPECT_FALSE(t.contains(QStringLiteral("Saldo")));
    t = texts(priceListSpec(db(), QString(), PriceModel::Ncm, PriceSelection{}, o));
    EXPECT_TRUE(t.contains(QStringLiteral("69109000")));
    t = texts(priceListSpec(db(), QString(), PriceModel::Revenda04, PriceSelection{}, o));
    EXPECT_TRUE(t.contains(QStringLiteral("|__________|")));
    t = texts(priceListSpec(db(), QString(), PriceModel::Completa02, PriceSelection{}, o));
    // The caption keeps its column in its own face: on two lines there.
    EXPECT_TRUE(QStringList(t)
                    .replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "))
                    .contains(QStringLiteral("Custo em Reais:")));
    // This title depends on especial still being set from the steps above. The line breaks were
    // replaced in a copy, so t still holds the texts as printed.
    EXPECT_TRUE(t.contains(QStringLiteral("Relação de Custos - [ TABELA ESPECIAL ]")));

    // The company's name: model 01 in large bold italic underlined type,
    // model 02 bold and underlined.
    struct Case {
        PriceModel model;
        bool italic;
    };
    for (const Case c : {Case{PriceModel::Precos01, true}, Case{PriceModel::Completa02, false}}) {
        SCOPED_TRACE(int(c.model));
        reports::GroupedListing l(priceListSpec(db(), QStringLiteral("MARMORARIA"), c.model, PriceSelection{}, o));
        const auto doc = l.generate();
        const auto names = doc.pages[0].itemsNamed(QStringLiteral("QREmpresa"));
        ASSERT_EQ(names.size(), 1);
        const QFont f = doc.fontOf(*names[0]);
        EXPECT_TRUE(f.bold());
        EXPECT_TRUE(f.underline());
        EXPECT_EQ(f.italic(), c.italic);
        EXPECT_GE(f.pointSizeF(), c.italic ? 14 : 11);
    }
}

TEST_F(ListingsTest, PriceFormSelection)
{
    // Three products of kind 4 are entered out of alphabetical order, and the expected 2, 1, 4 is
    // their order by description. Product 3 shares its supplier with product 1 but is of another
    // kind, which shows whether the kind still applies once a supplier is chosen.
    product(1, "4", "COLOCACAO B", 10);
    product(2, "4", "COLOCACAO A", 10);
    product(3, "2", "CUBA", 10);
    product(4, "4", "COLOCACAO C", 10);
    set(1, QStringLiteral("FORNECEDOR = 'D''AGUA', GRUPO = 'G1'"));
    set(3, QStringLiteral("FORNECEDOR = 'D''AGUA'"));
    set(4, QStringLiteral("GRUPO = 'G1'"));
    // The apostrophe in the supplier's name has to survive the way from the list into the
    // selection's query.
    supplier(1, "D'AGUA");
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'G1')"));

    TF_Precos f(context());
    f.ui->RadioButton15->click();  // "Mão de Obra"
    EXPECT_EQ(codes(f.selection()), (QStringList{"2", "1", "4"}));
    f.ui->DBLookupComboBox1->setCurrentIndex(0);
    // Changing the index in code is not a user's click, so the form's handler is called directly.
    // The first list holds the groups: G1 leaves products 1 and 4.
    f.listClicked(f.ui->DBLookupComboBox1);
    EXPECT_EQ(codes(f.selection()), (QStringList{"1", "4"}));
    f.ui->DBLookupComboBox2->setCurrentIndex(0);
    f.listClicked(f.ui->DBLookupComboBox2);
    // Group and supplier exclude each other: choosing the supplier clears the group list, and only
    // product 1 is both of kind 4 and from D'AGUA.
    EXPECT_EQ(f.ui->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_EQ(codes(f.selection()), QStringList{"1"});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the next line already sees the selection
    // without the supplier.
    QApplication::sendEvent(f.ui->DBLookupComboBox2, &esc);
    EXPECT_EQ(codes(f.selection()), (QStringList{"2", "1", "4"}));
    // the order alone waits for the next rebuild
    f.ui->RadioButton9->setChecked(true);
    EXPECT_EQ(f.selection().order, QStringLiteral("DESCRICAO"));

    f.ui->RadioButton14->click();  // "Todos"
    f.ui->RadioButton13->click();  // model (04)
    // Choosing model (04) also moves the kind to RadioButton4, which leaves only CUBA, the one
    // product of kind 2.
    EXPECT_TRUE(f.ui->RadioButton4->isChecked());
    EXPECT_EQ(codes(f.selection()), QStringList{"3"});
    f.ui->RadioButton5->click();  // "Serviços"
    // "Serviços" takes the chosen model away, so the form is left with none.
    EXPECT_EQ(f.model(), PriceModel::None);
}

TEST_F(ListingsTest, PriceList01PrintsEachPictureAndSaysWhichIsNone)
{
    product(1, "2", "CUBA COM FOTO", 10);
    product(2, "2", "CUBA FOTO ESTRAGADA", 10);
    product(3, "2", "CUBA SEM FOTO", 10);
    // The three products cover the three states of the column: a real PNG encoded in memory, bytes
    // that are no image, and null.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    photo.save(&out, "PNG");
    exec(QStringLiteral("update PRODUTOS set IMAGEM = :i where CODIGO = 1"), {{"i", png}});
    exec(QStringLiteral("update PRODUTOS set IMAGEM = :i where CODIGO = 2"), {{"i", QByteArray("isto nao e foto")}});

    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Precos f(context());  // model (01), every option ticked
    // A single notice is scripted, for the product whose bytes cannot be read.
    prompts->expectInformation(registers::kNaoEImagem);
    // The preview opens inside the click below, so what to do with it has to be scripted first.
    // The handler reads the document while the dialog still exists, then rejects it so that the
    // click can return.
    forms->expect("PreviewDialog", [](QDialog& d) {
        const kit::report::Document& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        ASSERT_EQ(doc.pageCount(), 1);
        // the one picture there is; the other two lines print without one
        EXPECT_EQ(doc.pages[0].itemsOfKind(kit::report::ItemKind::Image).size(), 1);
        for (const char* name : {"CUBA COM FOTO", "CUBA FOTO ESTRAGADA", "CUBA SEM FOTO"})
            EXPECT_TRUE(doc.allTexts().contains(QString::fromLatin1(name))) << name;
        d.reject();
    });
    f.SpeedButton5Click();

    // without "Descrição dos Produtos" no picture, and nothing to say
    PriceOptions o;
    o.p1Desc = false;
    QStringList notPictures;
    // The last argument collects the pictures that could not be read. Product 2 still has its bad
    // bytes, so an empty list means they were not even tried.
    reports::GroupedListing plain(
        priceListSpec(db(), QString(), PriceModel::Precos01, PriceSelection{}, o, &notPictures));
    EXPECT_TRUE(plain.generate().pages[0].itemsOfKind(kit::report::ItemKind::Image).isEmpty());
    EXPECT_TRUE(notPictures.isEmpty());
}

TEST_F(ListingsTest, CompleteListQuotesAtTheHighestKeyCostListByDate)
{
    // Key 3 has the rate 6 but the oldest date, and key 2 the rate 5 with the newest. The complete
    // list goes by key and prints 100 x 6 = 600,00; the cost list goes by date and prints 100 x 5
    // = 500,00.
    dollar(3, QDate(2024, 2, 1), 6);  // the highest key, the oldest date
    product(1, "1", "GRANITO IMPORTADO", 100, "2", 2);
    const QStringList complete =
        texts(priceListSpec(db(), QString(), PriceModel::Completa02, PriceSelection{}, PriceOptions{}));
    EXPECT_TRUE(complete.contains(QStringLiteral("600,00")));
    const QStringList costs =
        texts(priceListSpec(db(), QString(), PriceModel::Custos03, PriceSelection{}, PriceOptions{}));
    EXPECT_TRUE(costs.contains(QStringLiteral("500,00")));
}

TEST_F(ListingsTest, CostListTotalColumnInBold)
{
    // One product gives one item per column, which lets each column's font be read from its only
    // item. The column's total does not disturb the count, as its name begins with "Total_".
    product(1, "1", "GRANITO", 100, "1", 2, "F-1");
    reports::GroupedListing l(priceListSpec(db(), QString(), PriceModel::Custos03, PriceSelection{}, PriceOptions{}));
    const kit::report::Document doc = l.generate();
    const kit::report::Page& page = doc.pages[0];
    ASSERT_EQ(page.itemsNamed(QStringLiteral("CUSTO_TOTAL")).size(), 1);
    EXPECT_TRUE(doc.fontOf(*page.itemsNamed(QStringLiteral("CUSTO_TOTAL"))[0]).bold());
    for (const char* other : {"C_FABRICANTE", "DESCRICAO", "SALDO_M2", "CUSTO_UN", "FRETE"}) {
        const auto items = page.itemsNamed(QString::fromLatin1(other));
        ASSERT_EQ(items.size(), 1) << other;
        EXPECT_FALSE(doc.fontOf(*items[0]).bold()) << other;
    }
}

}  // namespace
