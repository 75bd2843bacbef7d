// The prints of model D.A. (the work sheet, the client copy, the drawings
// and the label) and of the comparison (its print and the class summary),
// on the page model.
#include "printing/serviceorders/ServiceOrderPrintPlan.h"
#include "printing/serviceorders/U_Comparad.h"
#include "printing/serviceorders/U_Desenho.h"
#include "printing/serviceorders/U_Impedido_bsd1.h"
#include "printing/serviceorders/U_Impedido_bsd2.h"
#include "printing/serviceorders/U_Resumo_rm.h"

#include "ServiceOrderFixture.h"

#include "kit/report/PreviewDialog.h"
#include "kit/text/Format.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

using namespace sotest;
using namespace printing::serviceorders;
using kit::report::Document;

namespace {

// Adds the D.A. flag and two ready-made documents to the base fixture. A test fills the rows, then
// calls print<Layout>(), which builds a new layout from ctx, so changing ctx or the tables between
// two prints is enough to see the effect on the second.
class ModelDAPrintsTest : public ServiceOrderTest {
protected:
    void SetUp() override
    {
        // The base step comes first: it opens the database that the rows below go into and inserts
        // document 31, order 900 and client 12, which the prints start from.
        ServiceOrderTest::SetUp();
        ctx.modelDA = true;
    }
    // Three lines that differ in what the layouts decide on: a released stone in whole pieces, a
    // resale product with a fractional quantity, and a line of quantity 0. Totals are 600 + 400 =
    // 1.000,00.
    void kitchen()
    {
        room("COZINHA");
        // No LINHA is given, so the "1" that item() fills in stands. This is the one line with LIB
        // "X", hence the one left when a test asks for released items.
        item("COZINHA", {{"COD_PRODUTO", "10"},
                         {"DESCRICAO", "GRANITO"},
                         {"QTDE", 3.0},
                         {"QTDE_M2", 1.8},
                         {"COMPRIMENTO", 1.0},
                         {"LARGURA", 0.6},
                         {"TOTAL_VISTA", 600.0},
                         {"LIB", "X"}});
        // LINHA "2" makes it resale. Code 20 gets no PRODUTOS row, which lets a test see that an
        // unknown product adds nothing to the weight.
        item("COZINHA",
             {{"COD_PRODUTO", "20"}, {"DESCRICAO", "CUBA"}, {"QTDE", 2.5}, {"LINHA", "2"}, {"TOTAL_VISTA", 400.0}});
        item("COZINHA", {{"COD_PRODUTO", "99"}, {"DESCRICAO", "RETALHO"}, {"QTDE", 0.0}, {"LINHA", "1"}});
        // The weight is per m²: 1,8 m² x 70 gives the 126,00 expected in ftKg.
        insert("PRODUTOS", {{"CODIGO", 10}, {"PESO", 70.0}});
    }
    // 110 floor tiles of 1 m², three pages of items.
    void floorOfThreePages()
    {
        // One piece and one m² a line, so the running m² and the piece count both have to end at
        // 110.
        room("SALA");
        for (int i = 0; i < 110; ++i)
            item("SALA", {{"COD_PRODUTO", "10"}, {"DESCRICAO", "PISO"}, {"QTDE", 1.0}, {"QTDE_M2", 1.0}});
    }
};

// Builds a bare context with no database, enough for the functions that choose layouts by name.
// The arguments are named after 1-based switch positions while the strings are indexed from 0, so
// position 6 is index 5, 41 is 40, 30 is 29 and 52 is 51.
ServiceOrderPrintContext daPlan(const QString& tipo, bool values, QChar pos6, QChar c41 = u'F', QChar c30 = u'F',
                                QChar c52 = u'F')
{
    ServiceOrderPrintContext c;
    c.modelDA = true;
    c.TIPO = tipo;
    c.CheckBox9 = values;
    // Filled with F, so a switch that is not passed in counts as off. The length has to stay above
    // 51, the highest index written below.
    QString controle(60, u'F'), controle1(60, u'F');
    controle[5] = pos6;
    controle1[40] = c41;
    controle1[29] = c30;
    controle1[51] = c52;
    c.param.insert(QStringLiteral("CONTROLE"), controle);
    c.param.insert(QStringLiteral("CONTROLE1"), controle1);
    return c;
}

// A plain TEST, since choosing a layout reads the context alone and needs no tables.
TEST(ModelDAPrintPlan, DocumentLabelsAndDrawingsBySwitches)
{
    struct Case {
        const char* tipo;
        bool values;
        QChar pos6;
        const char* layout;
    };
    // Two choices cross here. The layout with values is taken when TIPO is "2" or the values box
    // is on; position 6 then decides between the plain and the D.A. sheet. The last row shows that
    // a blank in position 6 counts as on: what matters is that it is not F.
    const Case cases[] = {{"1", false, u'F', "TF_Impedido_bs"},  {"1", false, u'V', "TF_Impedido_bsd1"},
                          {"1", true, u'F', "TF_Impedido_bs2"},  {"1", true, u'V', "TF_Impedido_bsd2"},
                          {"2", false, u'F', "TF_Impedido_bs2"}, {"2", true, u' ', "TF_Impedido_bsd2"}};
    for (const Case& k : cases)
        EXPECT_EQ(documentLayout(daPlan(QString::fromLatin1(k.tipo), k.values, k.pos6)), QString::fromLatin1(k.layout))
            << k.tipo << k.values << k.pos6.toLatin1();
    // Labels: TF_Impetiopd, whatever 30, 41 and 52 hold, unless the shop
    // prints model 1 with all three off.
    EXPECT_EQ(pieceLabelLayouts(daPlan("1", true, u'V', u'V', u'V', u'V')), QStringList{"TF_Impetiopd"});
    // Position 41 alone, with 6, 30 and 52 off, is enough to bring the D.A. label.
    EXPECT_EQ(pieceLabelLayouts(daPlan("1", true, u'F', u'V')), QStringList{"TF_Impetiopd"});
    EXPECT_EQ(pieceLabelLayouts(daPlan("1", true, u'F')), QStringList{"TF_impeti"});
    // With the same TIPO and values box in both calls, position 6 is what switches the drawings
    // between the two layouts.
    EXPECT_EQ(drawingsLayout(daPlan("1", false, u'V')), QStringLiteral("TF_Desenhod"));
    EXPECT_EQ(drawingsLayout(daPlan("1", false, u'F')), QStringLiteral("TF_Desenho"));
    // The answer depends on the layout's name: the client copy carries values and the work sheet
    // does not.
    EXPECT_TRUE(valuesLayout(QStringLiteral("TF_Impedido_bsd2")));
    EXPECT_FALSE(valuesLayout(QStringLiteral("TF_Impedido_bsd1")));
}

// The title comes from two places, TIPO and the pick-up box in the context and TIPO_V in the
// MOVENTREGA row, so each round sets them all before printing.
TEST_F(ModelDAPrintsTest, TitleRule)
{
    kitchen();
    struct Case {
        const char* tipo;
        const char* tipoV;
        bool retirar;
        const char* title;
    };
    // For TIPO "2" the pick-up box decides the title. For TIPO "1" TIPO_V does, and the last row
    // proves that the box has no say there: it is ticked and the title is still "O. S.".
    const Case cases[] = {{"2", "", true, "Retirar na Empresa"},
                          {"2", "", false, "Romaneio de Entrega"},
                          {"1", "1", false, "O. I."},
                          {"1", "", true, "O. S."}};
    for (const Case& k : cases) {
        // Document 31 is the one ctx.CODIGO points to. The value is written on every round, so
        // that the "1" of the third case does not linger into the fourth.
        exec("update MOVENTREGA set TIPO_V = :v where CODIGO = 31", {{"v", QString::fromLatin1(k.tipoV)}});
        ctx.TIPO = QString::fromLatin1(k.tipo);
        ctx.CheckBox16 = k.retirar;
        EXPECT_EQ(soTexts(print<TF_Impedido_bsd1>(), "lbCaption"), QStringList{k.title}) << k.title;
        // The client copy has to agree with the work sheet on the title in the same state.
        EXPECT_EQ(soTexts(print<TF_Impedido_bsd2>(), "lbCaption"), QStringList{k.title}) << k.title;
    }
}

TEST_F(ModelDAPrintsTest, WorkSheetAndClientCopy)
{
    kitchen();
    // With this complement the address line has to print as the bare "AV. BRASIL, 50", on the work
    // sheet and on the client copy alike.
    exec("update MOVIMENTO set COMPLEMENTO = '-.-' where CODIGO = 900");
    const Document sheet = print<TF_Impedido_bsd1>();
    // Quantity 0 stays off the work sheet; the resale's fraction shows.
    EXPECT_EQ(soTexts(sheet, "lbDescricao"), (QStringList{"GRANITO", "CUBA"}));
    // A whole quantity prints without decimals and a fraction with two, so 3.0 gives "3" and 2.5
    // gives "2,50".
    EXPECT_EQ(soTexts(sheet, "lbQtde"), (QStringList{"3", "2,50"}));
    EXPECT_EQ(soTexts(sheet, "lbEndereco"), QStringList{"AV. BRASIL, 50"});
    // A product the catalogue lacks weighs nothing.
    EXPECT_EQ(soTexts(sheet, "ftKg"), QStringList{"126,00"});
    // EMPRESA.TIPO "1": the logo stands without the company's name.
    EXPECT_TRUE(soTexts(sheet, "lbEmpresa").isEmpty());
    // ctx.empresa is changed in place and read by the next print; the document already in sheet is
    // not affected.
    ctx.empresa.insert(QStringLiteral("TIPO"), QStringLiteral("2"));
    EXPECT_EQ(soTexts(print<TF_Impedido_bsd1>(), "lbEmpresa"), QStringList{"MARMORARIA MODELO"});

    // Both boxes are ticked before the client copy is printed, and its total, discount and net
    // lines are checked below.
    ctx.CheckBox9 = true;
    ctx.CheckBox11 = true;
    const Document copy = print<TF_Impedido_bsd2>();
    // Unlike the work sheet, the client copy keeps the line of quantity 0 and prints it as "0,00".
    EXPECT_EQ(soTexts(copy, "lbDescricao"), (QStringList{"GRANITO", "CUBA", "RETALHO"}));
    EXPECT_EQ(soTexts(copy, "lbQtde"), (QStringList{"3", "2,50", "0,00"}));
    // VALOR_PGTO 10 on 1.000,00.
    EXPECT_EQ(soTexts(copy, "lbValorTotal"), QStringList{"1.000,00"});
    // VALOR_PGTO acts as a percentage: 10 % of 1.000,00 is 100,00, which leaves 900,00. Taken as
    // an amount it would give 10,00 and 990,00.
    EXPECT_EQ(soTexts(copy, "lbDesconto"), QStringList{"100,00"});
    EXPECT_EQ(soTexts(copy, "lbComDesc"), QStringList{"900,00"});
    EXPECT_EQ(soTexts(copy, "lbEndereco"), QStringList{"AV. BRASIL, 50"});
    // allTexts() is a list, so contains() looks for an entry equal to the whole name, not for a
    // text that has it somewhere inside.
    EXPECT_FALSE(copy.allTexts().contains("U_Impedido_bs2"));
    // "Não Imprimir Texto de Conferência" without a delivery text: no sentences.
    ctx.CheckBox4 = true;
    EXPECT_TRUE(soTexts(print<TF_Impedido_bsd2>(), "mmTexto").isEmpty());

    // Released items only, on both.
    setSwitch("CONTROLE", 46, u'V');
    // The granite is the one kitchen line with LIB "X"; the sink has none and drops out although
    // its quantity is above zero.
    EXPECT_EQ(soTexts(print<TF_Impedido_bsd1>(), "lbDescricao"), QStringList{"GRANITO"});
    EXPECT_EQ(soTexts(print<TF_Impedido_bsd2>(), "lbDescricao"), QStringList{"GRANITO"});
}

// Walks one document through the sheet's print options in turn, each left on for the next step, so
// the order of the blocks matters: the checks that something is missing come before the step that
// turns it on.
TEST_F(ModelDAPrintsTest, CentimetresPhotoAndTheNotAuthorisedStrip)
{
    kitchen();
    ctx.CheckBox2 = true;
    Document doc = print<TF_Impedido_bsd1>();
    EXPECT_EQ(soTexts(doc, "hdComp"), QStringList{"Comp.(CM)"});
    // Metres are multiplied by 100 and shown with one decimal: 1.0 becomes "100,0" and 0.6 becomes
    // "60,0".
    EXPECT_EQ(soTexts(doc, "lbComp"), QStringList{"100,0"});
    EXPECT_EQ(soTexts(doc, "lbLarg"), QStringList{"60,0"});
    // Checked before CheckBox1 is ticked: without that box the picture column has no caption.
    EXPECT_TRUE(soTexts(doc, "hdModelo").isEmpty());
    ctx.CheckBox1 = true;
    // The picture belongs to product 10, so one of the two printed lines has one and the page must
    // hold exactly one image.
    exec("update PRODUTOS set IMAGEM = :i where CODIGO = 10", {{"i", jpeg(Qt::red)}});
    doc = print<TF_Impedido_bsd1>();
    EXPECT_EQ(soTexts(doc, "hdModelo"), QStringList{"Modelo:"});
    EXPECT_EQ(doc.pages[0].itemsNamed("imgProduto").size(), 1u);

    // This document was printed before the two switches were set, which makes it the negative
    // case.
    EXPECT_TRUE(soTexts(doc, "lbNaoAutorizado").isEmpty());
    // The strip is printed with positions 1 and 6 of CONTROLE1 on and AUTORIZA left unset by the
    // fixture. Setting AUTORIZA to '1' further down removes it with the switches still on.
    setSwitch("CONTROLE1", 1, u'V');
    setSwitch("CONTROLE1", 6, u'V');
    EXPECT_EQ(soTexts(print<TF_Impedido_bsd1>(), "lbNaoAutorizado").size(), 1);
    exec("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 31");
    EXPECT_TRUE(soTexts(print<TF_Impedido_bsd1>(), "lbNaoAutorizado").isEmpty());
}

// The footer carries the sum from the start of the document to the end of its page, not the page's
// own sum, which is why the figures must grow and the last one must be the grand total.
TEST_F(ModelDAPrintsTest, FootersRunTheSumsPageByPage)
{
    floorOfThreePages();
    const Document doc = print<TF_Impedido_bsd1>();
    // At least three pages are needed: the second must not be the last for the check against 110
    // to hold.
    ASSERT_GE(doc.pageCount(), 3);
    const QStringList m2 = soTexts(doc, "ftM2");
    // One m² figure a page. The size is asserted because the entries are indexed right after.
    ASSERT_EQ(m2.size(), doc.pageCount());
    const double first = kit::text::parseFloat(m2[0]).value(), second = kit::text::parseFloat(m2[1]).value();
    EXPECT_GT(first, 0);
    // If the footer restarted on each page, two full pages of equal tiles would show the same
    // figure and this would fail.
    EXPECT_LT(first, second);
    EXPECT_LT(second, 110);
    EXPECT_EQ(m2.last(), QStringLiteral("110,00"));
    EXPECT_EQ(soTexts(doc, "ftMat").last(), QStringLiteral("110"));
}

// The receipt (date, name and CPF to fill in) belongs to the end of the document, so a document of
// several pages is needed to tell it from something repeated on each page.
TEST_F(ModelDAPrintsTest, TheClientCopySignsOnceAfterTheConferenceTexts)
{
    floorOfThreePages();
    const Document doc = print<TF_Impedido_bsd2>();
    ASSERT_GE(doc.pageCount(), 3);
    int receipts = 0;
    // Counted over all the pages, so that a second receipt on an earlier page would be noticed and
    // not just a missing one on the last.
    for (const auto& page : doc.pages)
        receipts += page.itemsNamed("lbRecData").size();
    EXPECT_EQ(receipts, 1);
    const auto& last = doc.pages.last();
    const auto data = last.itemsNamed("lbRecData");
    // Asserted, since data[0] is read on the next lines.
    ASSERT_EQ(data.size(), 1);
    EXPECT_EQ(data[0]->text, QStringLiteral("Data:____/____/_______"));
    const auto* conference = last.findText("Recebemos os materiais acima descritos");
    ASSERT_NE(conference, nullptr);
    // The vertical position grows downwards, so a top greater than the sentence's bottom means the
    // receipt stands below it.
    EXPECT_GT(data[0]->rect.top(), conference->rect.bottom());
    EXPECT_EQ(soTexts(doc, "lbRecNome"), QStringList{"Nome:"});
    EXPECT_EQ(soTexts(doc, "lbRecCpf"), QStringList{"CPF:"});
    // The footer keeps the sums, "O. E." and the number on every page.
    EXPECT_EQ(soTexts(doc, "ftTitulo"), QStringList(doc.pageCount(), QStringLiteral("O. E.")));
}

// Prints both layouts once and checks fonts and positions on their first pages. The tables below
// point to the two documents, which therefore have to outlive the loops.
TEST_F(ModelDAPrintsTest, PointSizesOfEachLayout)
{
    kitchen();
    const Document sheet = print<TF_Impedido_bsd1>();
    // Ticked after the work sheet is printed, so it bears on the client copy alone.
    ctx.CheckBox9 = true;
    const Document copy = print<TF_Impedido_bsd2>();
    struct Case {
        const Document* doc;
        const char* element;
        double points;
    };
    // The two layouts differ in the columns: quantity and the length caption are 10 pt on the work
    // sheet and 8 pt on the client copy. Description and footer title are 10 pt on both, and the
    // footer number is 20 pt.
    const Case cases[] = {{&sheet, "hdComp", 10},   {&sheet, "lbQtde", 10},      {&sheet, "lbComp", 10},
                          {&sheet, "lbCodigo", 10}, {&sheet, "lbDescricao", 10}, {&sheet, "ftTitulo", 10},
                          {&sheet, "ftNumero", 20}, {&copy, "hdComp", 8},        {&copy, "lbQtde", 8},
                          {&copy, "lbValor", 8},    {&copy, "lbDescricao", 10},  {&copy, "ftTitulo", 10},
                          {&copy, "ftNumero", 20}};
    for (const Case& k : cases) {
        const auto items = k.doc->pages[0].itemsNamed(QString::fromLatin1(k.element));
        // Without this a misspelt or missing element would be read through items[0] of an empty
        // list.
        ASSERT_FALSE(items.isEmpty()) << k.element;
        EXPECT_EQ(k.doc->fontOf(*items[0]).pointSizeF(), k.points)
            << (k.doc == &sheet ? "bsd1 " : "bsd2 ") << k.element;
    }
    // The footer's captions, 8 pt bold on both.
    for (const Document* d : {&sheet, &copy}) {
        // This caption is looked up by its text, and the null check after it keeps a renamed
        // caption from being dereferenced.
        const auto* caption = d->pages[0].findText("QT.PÇ.MAT");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(d->fontOf(*caption).pointSizeF(), 8);
        EXPECT_TRUE(d->fontOf(*caption).bold());
    }
    // The measurer and the seller with their captions, 8 pt bold (not
    // italic) on both.
    for (const Document* d : {&sheet, &copy}) {
        const char* sheetName = d == &sheet ? "bsd1 " : "bsd2 ";
        // Collects the two values by element name and the two captions by their text, so that one
        // loop can check the same font on the four. The pointers refer to items inside the
        // document.
        QVector<const kit::report::Item*> who;
        for (const char* name : {"lbMedidor", "lbVendedor"}) {
            const auto items = d->pages[0].itemsNamed(QString::fromLatin1(name));
            ASSERT_EQ(items.size(), 1) << sheetName << name;
            who << items[0];
        }
        for (const auto& it : d->pages[0].items)
            if (it.text == QLatin1String("Medidor:") || it.text == QLatin1String("Vendedor:"))
                who << &it;
        // Two values plus two captions. A caption that is missing or printed twice changes the
        // count and stops the test before the fonts are compared.
        ASSERT_EQ(who.size(), 4) << sheetName;
        for (const auto* it : who) {
            const QFont f = d->fontOf(*it);
            EXPECT_EQ(f.pointSizeF(), 8) << sheetName << it->text.toStdString();
            EXPECT_TRUE(f.bold()) << sheetName << it->text.toStdString();
            EXPECT_FALSE(f.italic()) << sheetName << it->text.toStdString();
        }
    }
    // The title block's captions, 10 pt bold italic, each ahead of its value
    // on its row, the values 8 pt.
    struct Pair {
        const Document* doc;
        const char* caption;
        const char* value;
    };
    // The lists are not the same for both layouts: the work sheet writes "Telefone.:" and has
    // "Contato:", while the client copy writes "Telefone:" and adds "Fax:" and "Referência:".
    const Pair pairs[] = {{&sheet, "Cliente:", "lbCliente"},
                          {&sheet, "Obra:", "lbObra"},
                          {&sheet, "Endereço:", "lbEndereco"},
                          {&sheet, "Bairro:", "lbBairro"},
                          {&sheet, "Cidade:", "lbCidade"},
                          {&sheet, "UF:", "lbUf"},
                          {&sheet, "CEP:", "lbCep"},
                          {&sheet, "Telefone.:", "lbTelefone"},
                          {&sheet, "Celular:", "lbCelular"},
                          {&sheet, "Contato:", "lbContato"},
                          {&copy, "Cliente:", "lbCliente"},
                          {&copy, "Obra:", "lbObra"},
                          {&copy, "Endereço:", "lbEndereco"},
                          {&copy, "Bairro:", "lbBairro"},
                          {&copy, "Cidade:", "lbCidade"},
                          {&copy, "UF:", "lbUf"},
                          {&copy, "CEP:", "lbCep"},
                          {&copy, "Telefone:", "lbTelefone"},
                          {&copy, "Celular:", "lbCelular"},
                          {&copy, "Fax:", "lbFax"},
                          {&copy, "Referência:", "lbReferencia"}};
    for (const Pair& k : pairs) {
        const char* which = k.doc == &sheet ? "bsd1 " : "bsd2 ";
        const kit::report::Item* caption = nullptr;
        // Takes the first item with that text. The caption is converted from UTF-8 because some
        // have accents, such as "Endereço:"; the element names are plain ASCII.
        for (const kit::report::Item& it : k.doc->pages[0].items)
            if (!caption && it.text == QString::fromUtf8(k.caption))
                caption = &it;
        const auto values = k.doc->pages[0].itemsNamed(QString::fromLatin1(k.value));
        // The caption must be there even if its value is empty, so this check and the font checks
        // come before the skip below.
        ASSERT_NE(caption, nullptr) << which << k.caption;
        const QFont f = k.doc->fontOf(*caption);
        EXPECT_EQ(f.pointSizeF(), 10) << which << k.caption;
        EXPECT_TRUE(f.bold() && f.italic()) << which << k.caption;
        if (values.isEmpty())  // an empty value prints nothing
            continue;
        EXPECT_EQ(k.doc->fontOf(*values[0]).pointSizeF(), 8) << which << k.value;
        // The caption has to end before the value begins, or the two would print over each other.
        EXPECT_LE(caption->rect.right(), values[0]->rect.left()) << which << k.caption;
        // Together with the next check this means the two overlap vertically: each starts above
        // the other's bottom. Equal tops cannot be asked for, since the caption is 10 pt and the
        // value 8 pt.
        EXPECT_LT(values[0]->rect.top(), caption->rect.bottom()) << which << k.caption;
        EXPECT_LT(caption->rect.top(), values[0]->rect.bottom()) << which << k.caption;
    }
}

// The page header is the document box's height, 19,8 mm: the O.S. date, the
// print date and time go inside the box, 8 pt bold, under the client copy's
// CPF line too.
TEST_F(ModelDAPrintsTest, ThePageHeaderHoldsItsDatesInsideItsBox)
{
    using kit::report::mm;
    kitchen();
    const Document sheet = print<TF_Impedido_bsd1>();
    ctx.CheckBox9 = true;
    // Set for the client copy alone, whose CPF line is checked at the end against the dates that
    // must stay below it.
    setSwitch("CONTROLE", 29, u'V');
    const Document copy = print<TF_Impedido_bsd2>();
    // Measured from the top of the page: 10 mm of margin and 19,8 mm of box, so the header ends at
    // 29,8 mm.
    const double headerBottom = mm(10) + mm(19.8);
    for (const Document* d : {&sheet, &copy}) {
        const char* which = d == &sheet ? "bsd1 " : "bsd2 ";
        const kit::report::Page& p = d->pages[0];
        const auto cliente = p.itemsNamed(QStringLiteral("lbCliente"));
        ASSERT_EQ(cliente.size(), 1) << which;
        // The client's name stands 2 px into the title block, which proves that the block starts
        // right where the header ends.
        EXPECT_NEAR(cliente[0]->rect.top(), headerBottom + 2, 0.01) << which;
        for (const char* name : {"hdData", "lbData", "hdDtImp", "lbDtImp", "hdHora", "lbHora"}) {
            const auto items = p.itemsNamed(QString::fromLatin1(name));
            ASSERT_EQ(items.size(), 1) << which << name;
            EXPECT_EQ(d->fontOf(*items[0]).pointSizeF(), 8) << which << name;
            EXPECT_TRUE(d->fontOf(*items[0]).bold()) << which << name;
            // A header text that reaches past this line would run into the title block.
            EXPECT_LE(items[0]->rect.bottom(), headerBottom) << which << name;
        }
    }
    const auto cpf = copy.pages[0].itemsNamed(QStringLiteral("lbCpf"));
    ASSERT_EQ(cpf.size(), 1);
    EXPECT_EQ(cpf[0]->text, QStringLiteral("CNPJ/CPF: 529.982.247-25"));
    // The CPF line must end before the caption of the O.S. date begins, as both share the box.
    EXPECT_LE(cpf[0]->rect.bottom(), copy.pages[0].itemsNamed(QStringLiteral("hdData"))[0]->rect.top());
}

// Each band of the work sheet and the client copy at its height, read on the
// printed page: where the room, its items and the footer start under the
// title block, and the not-authorised strip down the left edge.
TEST_F(ModelDAPrintsTest, TheBandsStandAtTheirHeights)
{
    using kit::report::mm;
    kitchen();
    // These two switches bring the not-authorised strip, measured on the work sheet at the end of
    // the test.
    setSwitch("CONTROLE1", 1, u'V');
    setSwitch("CONTROLE1", 6, u'V');
    const Document sheet = print<TF_Impedido_bsd1>();
    ctx.CheckBox9 = true;
    const Document copy = print<TF_Impedido_bsd2>();
    const double headerBottom = mm(10) + mm(19.8);
    // The title block and the bottom margin are what differ between the two layouts; the other
    // heights are checked with the same numbers for both.
    struct Case {
        const Document* doc;
        const char* which;
        double titleMm;
        double bottomMarginMm;
    };
    // Added to the 29,8 mm of margin and header, these put the first room at 84,3 mm on the work
    // sheet and at 62,6 mm on the client copy.
    const Case cases[] = {{&sheet, "bsd1", 54.5, 10}, {&copy, "bsd2", 32.8, 14}};
    for (const Case& k : cases) {
        const kit::report::Page& p = k.doc->pages[0];
        // Gives the top of the first element of that name. The -1000 for a missing one is far from
        // any expected height, so the comparison fails with a message instead of reading an empty
        // list.
        const auto first = [&](const char* name) {
            const auto items = p.itemsNamed(QString::fromLatin1(name));
            return items.isEmpty() ? -1000.0 : items[0]->rect.top();
        };
        // The room's name stands 2 px into its band, an item's quantity 3 px
        // and the footer's m² 20 px.
        const double roomTop = first("lbAmbiente") - 2;
        EXPECT_NEAR(roomTop, headerBottom + mm(k.titleMm), 0.01) << k.which;
        // Taking off the 3 px inside the band gives the start of the first item's band, 10,3 mm
        // under the start of the room's.
        EXPECT_NEAR(first("lbQtde") - 3, roomTop + mm(10.3), 0.01) << k.which;
        // The footer is measured from the bottom edge up: margin first, then its own 11,4 mm. With
        // margins of 10 and 14 mm it stands 4 mm higher on the client copy.
        EXPECT_NEAR(first("ftM2") - 20, p.size.height() - mm(k.bottomMarginMm) - mm(11.4), 0.01) << k.which;
        // The O.S. origin number, centred.
        const auto numero = p.itemsNamed(QStringLiteral("ftNumero"));
        ASSERT_EQ(numero.size(), 1) << k.which;
        EXPECT_EQ(numero[0]->text, QStringLiteral("900/1")) << k.which;
        // align is a set of flags, so the horizontal bit is tested by itself and the vertical
        // alignment is left free.
        EXPECT_TRUE(numero[0]->align & Qt::AlignHCenter) << k.which;
    }
    // The summaries: the work sheet's picture box and the client copy's
    // totals, texts and receipt.
    TF_Impedido_bsd1 bsd1(ctx);
    // Read from the band of a layout that has been built but not generated: this is the designed
    // height and needs no page.
    EXPECT_NEAR(bsd1.band(kit::report::BandKind::Summary)->height, mm(91.8), 0.01);
    TF_Impedido_bsd2 bsd2(ctx);
    const kit::report::Band* summary = bsd2.band(kit::report::BandKind::Summary);
    // The client copy splits its summary into a band and a child band, and the 55,8 mm are the two
    // together. Asserted, since the child is dereferenced next.
    ASSERT_NE(summary->child(), nullptr);
    EXPECT_NEAR(summary->height + summary->child()->height, mm(55.8), 0.01);
    // A delivery text of the shop's own prints in its box of 187 mm by 28,6 mm.
    const auto texto = copy.pages.last().itemsNamed(QStringLiteral("mmTexto"));
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_NEAR(texto[0]->rect.width(), mm(187), 0.01);

    // "N Ã O    A U T O R I Z A D O" from 68 mm to 163 mm under the top margin.
    const auto strip = sheet.pages[0].itemsNamed(QStringLiteral("lbNaoAutorizado"));
    ASSERT_EQ(strip.size(), 1);
    // Under the 10 mm margin the strip runs from 78 mm to 173 mm of the page, 95 mm long.
    EXPECT_NEAR(strip[0]->rect.top(), mm(10) + mm(68), 0.01);
    EXPECT_NEAR(strip[0]->rect.bottom(), mm(10) + mm(163), 0.01);
}

// Runs the whole print command instead of a single layout and reads the labels from the preview it
// opens.
TEST_F(ModelDAPrintsTest, TheDispatchPrintsOneLabelAPiece)
{
    room("COZINHA");
    // One line with a quantity of 4: the labels follow the pieces, not the lines, so four are
    // expected.
    item("COZINHA",
         {{"COD_PRODUTO", "10"}, {"DESCRICAO", "SOLEIRA"}, {"QTDE", 4.0}, {"COMPRIMENTO", 0.9}, {"LARGURA", 0.15}});
    setSwitch("CONTROLE", 6, u'V');
    ctx.CheckBox9 = true;
    ctx.CheckBox6 = true;
    // The guards answer the prompts and windows that the command opens, so it can run with nobody
    // at the screen.
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    QStringList titles;
    int labels = 0;
    // One handler serves both previews. The labels are recognised by lbNomeFantasia, so the test
    // does not depend on which preview comes first. The cast relies on the class name given to
    // expect() below.
    auto look = [&](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        titles << d.windowTitle();
        if (!soTexts(doc, "lbNomeFantasia").isEmpty()) {
            labels = doc.pageCount();
            // The four labels come from the same line, so they all bear its number, 1.
            EXPECT_EQ(soTexts(doc, "lbItem"), QStringList(4, QStringLiteral("Item: 1")));
        }
        // Closes the preview so that the command can go on to the next one.
        d.accept();
    };
    // Two previews are scripted, for the document and for its labels, hence the same expectation
    // twice.
    forms->expect(QStringLiteral("PreviewDialog"), look);
    forms->expect(QStringLiteral("PreviewDialog"), look);
    imprimir(ctx, nullptr);
    // labels stays 0 if no preview had the label's element, so this also fails when the labels are
    // not printed at all.
    EXPECT_EQ(labels, 4);
}

TEST_F(ModelDAPrintsTest, ComparisonPrintStylesAndHidesTheValues)
{
    // Writes one ready line of the comparison for the user of the context. In the checks below CP7
    // is the balance that QRLabel4 prints and CD3 the line's style.
    auto line = [this](int n, const char* hist, const char* cp3, const char* cp7, const char* cp8, const char* cd3) {
        insert("X_MOVDIA", {{"CODIGO", n},
                            {"USUARIO", kSoUser},
                            {"HISTORICO", hist},
                            {"CP3", cp3},
                            {"CP7", cp7},
                            {"CP8", cp8},
                            {"CD3", cd3}});
    };
    line(1, "COZINHA", "", "", "", "2");
    line(2, "      100 - GRANITO", "400,00", "0,00", "A", "4");
    // The style is left empty on purpose, so the line has to take over the "4" of the line before
    // it.
    line(3, "      200 - CUBA", "150,00", "150,00", "", "");
    ctx.N_VENDA = 1532;
    Document doc = print<TF_Comparad>();
    EXPECT_EQ(soTexts(doc, "lbPedido"), QStringList{"Comparativo referente a execução do Pedido: 1532"});
    EXPECT_EQ(soTexts(doc, "lbPagina"), QStringList{"PAG 1/1"});
    // A zero balance prints blank; a line without a style keeps the last one.
    EXPECT_EQ(soTexts(doc, "QRLabel4"), QStringList{"150,00"});
    // The leading spaces are part of the stored text and have to be matched too.
    const auto* cuba = doc.pages[0].findText("      200 - CUBA");
    ASSERT_NE(cuba, nullptr);
    // Not bold is the look of style "4", inherited from the granite line.
    EXPECT_FALSE(doc.fonts[cuba->font].bold());
    EXPECT_EQ(doc.pages[0].itemsNamed("QRShape2").size(), 1u);
    EXPECT_TRUE(
        doc.allTexts().contains("N=Não Autorizada     A=Autorizada       C=Concluida      E=Romaneio de Entrega"));
    // Hides the values. The layout is printed again because the box takes effect while printing.
    ctx.CheckBox15 = true;
    doc = print<TF_Comparad>();
    EXPECT_TRUE(soTexts(doc, "QRLabel10").isEmpty());
    EXPECT_TRUE(soTexts(doc, "QRLabel12").isEmpty());
}

// The class travels in the room tables: NOME of X_AMBIENTE holds the class number, matched here by
// LINHA of the items. The columns ending in _E hold the second quantity, compared with the one
// without the suffix.
TEST_F(ModelDAPrintsTest, ClassSummaryByClass)
{
    insert("X_AMBIENTE", {{"COD1", 1}, {"NOME", "1"}, {"USUARIO", kSoUser}});
    // 2,5 against 3 m² gives -0,50. The pieces are equal, 2 and 2, so a comparison by pieces would
    // show no difference.
    insert("X_MOVITEMP1", {{"COD1", 1},
                           {"USUARIO", kSoUser},
                           {"LINHA", "1"},
                           {"COD_PRODUTO", "10"},
                           {"DESCRICAO", "GRANITO"},
                           {"QTDE", 2.0},
                           {"QTDE_E", 2.0},
                           {"QTDE_M2", 3.0},
                           {"QTDE_M2_E", 2.5}});
    // The opposite sign: 1,5 against 1 m² gives 0,50.
    insert("X_MOVITEMP1", {{"COD1", 2},
                           {"USUARIO", kSoUser},
                           {"LINHA", "1"},
                           {"COD_PRODUTO", "11"},
                           {"DESCRICAO", "MARMORE"},
                           {"QTDE", 1.0},
                           {"QTDE_E", 1.0},
                           {"QTDE_M2", 1.0},
                           {"QTDE_M2_E", 1.5}});
    insert("X_AMBIENTE", {{"COD1", 2}, {"NOME", "2"}, {"USUARIO", kSoUser}});
    // No m² at all: resale is compared by pieces, 4 against 3, which gives 1,00.
    insert("X_MOVITEMP1", {{"COD1", 3},
                           {"USUARIO", kSoUser},
                           {"LINHA", "2"},
                           {"COD_PRODUTO", "20"},
                           {"DESCRICAO", "CUBA"},
                           {"QTDE", 3.0},
                           {"QTDE_E", 4.0}});
    Document doc = print<TF_Resumo_rm>();
    EXPECT_EQ(soTexts(doc, "lbClasse"), (QStringList{"MATERIA PRIMA", "PRODUTOS DE REVENDA"}));
    EXPECT_EQ(soTexts(doc, "lbDiferenca"), (QStringList{"-0,50", "0,50", "1,00"}));
    // Raw material compares its m²: its pieces print on no line.
    EXPECT_EQ(soTexts(doc, "lbQtdeP"), QStringList{"3"});
    EXPECT_EQ(soTexts(doc, "lbQtdeV"), QStringList{"4"});
    EXPECT_EQ(soTexts(doc, "lbM2P"), (QStringList{"3", "1"}));
    const auto diffs = doc.pages[0].itemsNamed("lbDiferenca");
    // The next two lines index the list, so its size is settled first.
    ASSERT_EQ(diffs.size(), 3u);
    // A shortfall prints in red and an excess in blue.
    EXPECT_EQ(diffs[0]->color, QColor(Qt::red));
    EXPECT_EQ(diffs[1]->color, QColor(Qt::blue));
    // This is the name in ctx.Edit2, not the "ANA SOUZA" of the client register.
    EXPECT_EQ(soTexts(doc, "lbCliente"), QStringList{"CLIENTE DO BALCAO"});
    // No class: the header and the client only.
    exec("delete from X_AMBIENTE");
    doc = print<TF_Resumo_rm>();
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(soTexts(doc, "lbClasse").isEmpty());
    EXPECT_EQ(soTexts(doc, "lbTitulo"), QStringList{"COMPARATIVO"});
}

}  // namespace
