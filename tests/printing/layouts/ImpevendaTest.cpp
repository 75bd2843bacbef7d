// The order layout: the payment plan in its slots, the sale units of the
// item rows, the room texts and the signatures.
#include "printing/layouts/U_Impevenda.h"

#include "LayoutFixture.h"
#include "PageInk.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <cmath>

using namespace layouttest;
using kit::report::Document;
using printing::layouts::TF_Impevenda;

namespace {

// Adds to the shared fixture the values an order print starts from. A test changes ctx or the work
// tables and then calls print(), which reads their state at that moment, so one test can print
// several states in turn.
class ImpevendaTest : public LayoutTest {
protected:
    void SetUp() override
    {
        // Must come before the assignments, which replace whole members of ctx such as vendedor
        // and formasPgto.
        LayoutTest::SetUp();
        ctx.RadioButton1 = false;
        ctx.RadioButton2 = true;
        // The delivery forecast: HeaderTotalsAndDeliveryForecast expects it as "20 Dias Úteis" or
        // as a bare "20", depending on the switches.
        ctx.Edit16 = QStringLiteral("20");
        // Tests refer to these forms by code: a TIPO_PGTO of 1 prints DINHEIRO and an FPGTO of 2
        // prints BOLETO.
        ctx.formasPgto = {{"1", "DINHEIRO"}, {"2", "BOLETO"}};
        ctx.vendedor = {{"NOME", "PEDRO"}, {"EMAIL", "pedro@modelo.com.br"}, {"CELULAR", "(19) 99999-0000"}};
    }
    // Builds a new layout for each call, so nothing is carried over from an earlier print. The
    // fixed date and time keep the result independent of the clock.
    Document print()
    {
        TF_Impevenda layout(ctx);
        layout.setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout.generate();
    }
    // Looks on the first page and gives null when the name is absent or occurs more than once, so
    // callers assert before using the result. The pointer leads into doc: keep the document in a
    // variable, and fetch the item again after assigning a new print to it.
    static const kit::report::Item* only(const Document& doc, const QString& name)
    {
        const auto items = doc.pages[0].itemsNamed(name);
        return items.size() == 1 ? items.front() : nullptr;
    }
};

TEST_F(ImpevendaTest, TwelveInstalmentsFillTheSlotsInTwoColumns)
{
    // The month runs from 3 to 11 and so stays valid: instalment 1 gives 3 + 1, April, which is
    // the 10/04/2026 expected below, and instalment 9 wraps round to March.
    for (int i = 1; i <= 12; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 90, "BOLETO", QDate(2026, 3 + (i % 9), 10));
    const Document doc = print();
    // A slot's label is the number of instalments, a slash and the instalment's own two-digit
    // number, from 12/01 to 12/12.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(textsOf(doc, QStringLiteral("lbParc%1").arg(i)),
                  QStringList{QStringLiteral("12/%1").arg(i, 2, 10, QLatin1Char('0'))});
    EXPECT_EQ(textsOf(doc, "lbValor1"), QStringList{"90,00"});
    EXPECT_EQ(textsOf(doc, "lbVenc1"), QStringList{"10/04/2026"});
    EXPECT_EQ(textsOf(doc, "lbFpgto12"), QStringList{"BOLETO"});
    // Twelve is the largest plan that still uses the slots; MoreThanTwelveInstalmentsAreSummarised
    // covers the step to thirteen.
    EXPECT_FALSE(printed(doc, "lbResumo1"));
}

// A payment form of two words in a slot breaks between them, never inside one.
TEST_F(ImpevendaTest, ASlotsPaymentFormBreaksAtItsSpace)
{
    ctx.formasPgto = {{"1", "BOLETO BANCARIO"}};
    for (int i = 1; i <= 12; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 90, "BOLETO BANCARIO");
    const Document doc = print();
    // Slot 1 stands for the left column and slot 7 for the right.
    for (const char* name : {"lbFpgto1", "lbFpgto7"}) {
        SCOPED_TRACE(name);
        const QStringList texts = textsOf(doc, QString::fromLatin1(name));
        ASSERT_EQ(texts.size(), 1);
        // One line or a break at the space are both accepted, since which one comes out depends on
        // the width of the text. A break inside BANCARIO would match neither.
        EXPECT_TRUE(texts.front() == QStringLiteral("BOLETO\nBANCARIO") || texts.front() == "BOLETO BANCARIO")
            << texts.front().toStdString();
    }
}

// A payment form's name as long as its register keeps it prints whole
// within its cell, on as many lines as it takes: in a slot, short of the
// instalment beside it in the right column, moving down the slots under it;
// beside "Forma  Pgto:" and the down payment, short of the delivery forecast.
TEST_F(ImpevendaTest, ALongPaymentFormGoesOnWithinItsCell)
{
    // Unlike only(), takes the first item of that name on whichever page it stands and accepts
    // repeats. It gives null when no page has one, and its pointer is good just as long as doc
    // keeps its content.
    const auto first = [](const Document& doc, const char* name) -> const kit::report::Item* {
        for (const auto& page : doc.pages)
            for (const auto* it : page.itemsNamed(QString::fromLatin1(name)))
                return it;
        return nullptr;
    };
    // Wrapping changes spaces and line breaks but must not lose a character, so both sides are
    // compared without them. The parameter is a copy, which leaves the item's text as it was.
    const auto letters = [](QString t) { return t.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
    // Sixty characters. The amounts beside it are wide as well, so the neighbouring cells are
    // tested when they too are full.
    const QString longest = QStringLiteral("CARTAO DE CREDITO PARCELADO PELA ADMINISTRADORA DA LOJA CENT");
    ctx.formasPgto = {{"1", longest}};
    for (int i = 1; i <= 12; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 987654.32, longest);
    // On terms, the down payment's form; in cash, the form beside "A VISTA".
    ctx.RealEdit15 = 987654321.98;
    ctx.primeiraReceber = {{"TIPO", "1"}, {"FPGTO", 1}};
    Document doc = print();
    EXPECT_EQ(textsOverTexts(doc), QStringList{});
    EXPECT_EQ(textsOf(doc, "lbParc7"), QStringList{"12/07"});
    EXPECT_TRUE(printed(doc, "lbEntradaFpgto"));
    // The slot's form: the slot's 7 points, in a narrow face.
    const auto* slotForm = first(doc, "lbFpgto1");
    ASSERT_NE(slotForm, nullptr);
    EXPECT_EQ(doc.fontOf(*slotForm).pointSizeF(), 7);
    // QFontInfo describes the font Qt really found, not the one asked for, so this line also needs
    // Liberation Sans Narrow to be installed where the tests run.
    EXPECT_EQ(QFontInfo(doc.fontOf(*slotForm)).family(), QStringLiteral("Liberation Sans Narrow"));
    // The down payment's form, then the top and bottom slots of both columns.
    for (const char* name : {"lbEntradaFpgto", "lbFpgto1", "lbFpgto6", "lbFpgto7", "lbFpgto12"}) {
        SCOPED_TRACE(name);
        const auto* form = first(doc, name);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->clip);
        EXPECT_EQ(letters(form->text), letters(longest));
    }
    // Its lines stay in its column, short of slot 7, and slot 2 comes under them.
    const auto* seventh = first(doc, "lbParc7");
    const auto* second = first(doc, "lbParc2");
    ASSERT_TRUE(seventh && second);
    // Makes sure the name did wrap; on a single line the check that slot 2 moved down would prove
    // little.
    EXPECT_GT(slotForm->lines().size(), 1);
    EXPECT_LE(slotForm->rect.right(), seventh->rect.left());
    EXPECT_GE(second->rect.top(), slotForm->rect.bottom() - 0.01);

    ctx.RadioButton3 = true;
    ctx.header.insert("TIPO_PGTO", 1);
    // This replaces the document that slotForm, seventh and second point into, so they are not to
    // be used from here on.
    doc = print();
    EXPECT_EQ(textsOverTexts(doc), QStringList{});
    const auto* cash = first(doc, "lbFormaPgto");
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->clip);
    EXPECT_EQ(letters(cash->text), letters(QStringLiteral("A VISTA  -  ") + longest));
    EXPECT_LE(cash->rect.right(), first(doc, "capPrevEntrega")->rect.left());
}

TEST_F(ImpevendaTest, SlotSevenOpensTheRightColumn)
{
    // Seven is the smallest plan that reaches the right column: slots 1 to 6 go down the left one
    // and slot 7 starts again at the height of slot 1.
    for (int i = 1; i <= 7; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 100);
    const Document doc = print();
    const auto* s1 = only(doc, "lbParc1");
    const auto* s6 = only(doc, "lbParc6");
    const auto* s7 = only(doc, "lbParc7");
    ASSERT_TRUE(s1 && s6 && s7);
    EXPECT_EQ(s7->text, QStringLiteral("7/07"));
    EXPECT_DOUBLE_EQ(s7->rect.top(), s1->rect.top());
    EXPECT_GT(s7->rect.left(), s1->rect.right());
    EXPECT_GT(s6->rect.top(), s1->rect.top());
    EXPECT_DOUBLE_EQ(s6->rect.left(), s1->rect.left());
    // Slots past the end of the plan print nothing, not even an empty label.
    EXPECT_FALSE(printed(doc, "lbParc8"));
}

TEST_F(ImpevendaTest, AnInstalmentWithoutPaymentFormPrintsNone)
{
    instalment("01", 100, "PIX");
    // A null form leaves the form's item out altogether, while the slot still prints its number,
    // 2/02.
    instalment("02", 100, QVariant());
    const Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbFpgto1"), QStringList{"PIX"});
    EXPECT_FALSE(printed(doc, "lbFpgto2"));
    EXPECT_EQ(textsOf(doc, "lbParc2"), QStringList{"2/02"});
}

TEST_F(ImpevendaTest, MoreThanTwelveInstalmentsAreSummarised)
{
    // The first instalment differs from the rest on purpose. The summary gives it a line of its
    // own and joins the other twelve, all of 90, in a second line.
    instalment("01", 100);
    for (int i = 2; i <= 13; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 90);
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbResumo1"), QStringList{" 1 Parcela de Valor de R$  100,00"});
    EXPECT_EQ(textsOf(doc, "lbResumo2"), QStringList{" + 12 Parcelas no Valor de R$  90,00"});
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(printed(doc, QStringLiteral("lbParc%1").arg(i)));

    // One of the later twelve differs: the count alone.
    exec("update X_PARCETEMP set VALOR = 95 where PARCELA = '13'");
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbResumo1"), QStringList{"13 Parcelas"});
    EXPECT_FALSE(printed(doc, "lbResumo2"));

    // The lines stand in the payment box, where the slots would be: the
    // widest plan's second line would overrun the delivery column into the
    // totals.
    exec("update X_PARCETEMP set VALOR = 1234.56");
    doc = print();
    const auto* second = only(doc, "lbResumo2");
    const auto* prazo = only(doc, "capPrevEntrega");
    ASSERT_TRUE(second && prazo);
    EXPECT_EQ(second->text, QStringLiteral(" + 12 Parcelas no Valor de R$  1.234,56"));
    EXPECT_LT(second->rect.right(), prazo->rect.left());
    // Makes the last instalment differ again, so that the print below falls back to the single
    // line with the count.
    exec("update X_PARCETEMP set VALOR = 95 where PARCELA = '13'");

    // The summary lines stay when the payment box is switched off.
    setSwitch("CONTROLE1", 54, u'V');
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbResumo1"), QStringList{"13 Parcelas"});
    EXPECT_FALSE(printed(doc, "capFormaPgto"));
}

TEST_F(ImpevendaTest, CashOrderAndDownPayment)
{
    ctx.RadioButton3 = true;
    ctx.header.insert("TIPO_PGTO", 1);
    // No down payment, so neither its caption nor its value may print.
    ctx.RealEdit15 = 0;
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbFormaPgto"), QStringList{"A VISTA  -  DINHEIRO"});
    EXPECT_EQ(doc.pages[0].findText(QStringLiteral("Entrada:")), nullptr);
    EXPECT_FALSE(printed(doc, "lbEntrada"));

    // On terms with a down payment: its value and its payment form.
    ctx.RadioButton3 = false;
    ctx.RealEdit15 = 250;
    // The form comes from this record, not from TIPO_PGTO, which is still 1: code 2 gives BOLETO
    // where DINHEIRO would show the wrong source.
    ctx.primeiraReceber = {{"TIPO", "1"}, {"FPGTO", 2}};
    doc = print();
    EXPECT_FALSE(printed(doc, "lbFormaPgto"));
    EXPECT_NE(doc.pages[0].findText(QStringLiteral("Entrada:")), nullptr);
    EXPECT_EQ(textsOf(doc, "lbEntrada"), QStringList{"250,00"});
    EXPECT_EQ(textsOf(doc, "lbEntradaFpgto"), QStringList{"BOLETO"});
}

TEST_F(ImpevendaTest, SaleUnitsOfTheItemRows)
{
    room(QStringLiteral("Cozinha"));
    // Linear metres: 3 pieces of 2,5 m for 150,00.
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "RODAPE"},
                                     {"DESCRICAO1", "GRANITO"},
                                     {"QTDE", 3.0},
                                     {"COMPRIMENTO", 2.5},
                                     {"LARGURA", 0.1},
                                     {"QTDE_M2", 0.75},
                                     {"UM", "M2"},
                                     {"UN", "ML"},
                                     {"TOTAL_VISTA", 150.0},
                                     {"LINHA", "2"}});
    // Material by m², three decimals on the unit price.
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "BANCADA"},
                                     {"DESCRICAO1", ""},
                                     {"QTDE", 1.0},
                                     {"COMPRIMENTO", 2.0},
                                     {"LARGURA", 0.6},
                                     {"QTDE_M2", 1.2},
                                     {"UM", "M2"},
                                     {"TOTAL_VISTA", 700.0}});
    // A sub-line, and a piece of 1 x 1 with nothing to divide by.
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", ". ACABAMENTO RETO"},
                                     {"DESCRICAO1", "POLIDO"},
                                     {"QTDE", 1.0},
                                     {"COMPRIMENTO", 1.0},
                                     {"LARGURA", 1.0},
                                     {"QTDE_M2", 0.0},
                                     {"UM", "M2"},
                                     {"TOTAL_VISTA", 30.0}});
    const Document doc = print();
    // The first row is sold by length: 3 pieces x 2,5 m = 7,50. The other two show their number of
    // pieces.
    EXPECT_EQ(textsOf(doc, "lbQtde"), (QStringList{"7,50", "1,00", "1,00"}));
    // 150 / 7,50 = 20,00 and 700 / 1,2 = 583,333. The third row has 0 m², so it prints no unit
    // price, and the list is one shorter than the rows.
    EXPECT_EQ(textsOf(doc, "lbVlUnit"), (QStringList{"20,00", "583,333"}));
    // UN, where a row has it, wins over UM: the first row has M2 in UM but prints ML. The other
    // rows have no UN and show UM.
    EXPECT_EQ(textsOf(doc, "lbUnd"), (QStringList{"ML", "M2", "M2"}));
    // An empty DESCRICAO1 still leaves the " - " after the description, and the leading dot of a
    // sub-line turns into an indent.
    EXPECT_EQ(textsOf(doc, "lbDescricao"),
              (QStringList{"RODAPE - GRANITO", "BANCADA - ", "     ACABAMENTO RETO - POLIDO"}));
    // Measures: only the 2,00 x 0,60 piece.
    EXPECT_EQ(textsOf(doc, "lbComp"), QStringList{"2,000"});
    EXPECT_EQ(textsOf(doc, "lbLarg"), QStringList{"0,600"});
    EXPECT_EQ(textsOf(doc, "lbX").size(), 1);
    // The 1,2 m² of the second row alone. The 0,75 m² of the first row, whose LINHA is 2, is not
    // counted in.
    EXPECT_EQ(textsOf(doc, "lbQtdeMat"), QStringList{"QTDE MAT.:   1,20 M2"});
    EXPECT_EQ(textsOf(doc, "lbQtdePrv"), QStringList{"QTDE PRV.:   3,00"});
    // 150 + 700 + 30: a row without a unit price still counts in the subtotal.
    EXPECT_EQ(textsOf(doc, "lbSubTotal"), QStringList{"880,00"});

    // Two decimals on request.
    setSwitch("CONTROLE1", 24, u'V');
    // The price per linear metre had two decimals already; the switch changes the price per m²
    // alone.
    EXPECT_EQ(textsOf(print(), "lbVlUnit"), (QStringList{"20,00", "583,33"}));
}

// A service group's installation labour sold by the metre has no length:
// 1,8 at 120,00 makes 216,00, with no model box and under box "3" (which
// prints the printed lines).
TEST_F(ImpevendaTest, LabourSoldByTheMetreWithoutALengthCountsItsQuantity)
{
    room(QStringLiteral("Cozinha"));
    // With COMPRIMENTO at 0, quantity times length would give 0 and leave nothing to divide the
    // total by. The quantity itself has to serve: 216 / 1,8 = 120.
    const QVariantMap labour{{"DESCRICAO", "MAO DE OBRA DE INSTALACAO"},
                             {"HIST_MOD3", QByteArray("MAO DE OBRA DE INSTALACAO")},
                             {"QTDE", 1.8},
                             {"COMPRIMENTO", 0.0},
                             {"UM", "ML"},
                             {"UN", "ML"},
                             {"TOTAL_VISTA", 216.0},
                             {"LINHA", "4"}};
    item(QStringLiteral("Cozinha"), labour);
    // The same row goes into both tables because box 3 makes the layout read X_MOVITEMP2 instead
    // of X_MOVITEMP. Each print then finds it once, and the expected texts are the same for both.
    item(QStringLiteral("Cozinha"), labour, kUser, QStringLiteral("X_MOVITEMP2"));
    for (const bool box3 : {false, true}) {
        SCOPED_TRACE(box3 ? "box 3" : "no model box");
        ctx.CheckBox14 = box3;
        const Document doc = print();
        EXPECT_EQ(textsOf(doc, "lbQtde"), QStringList{"1,80"});
        EXPECT_EQ(textsOf(doc, "lbVlUnit"), QStringList{"120,00"});
        EXPECT_EQ(textsOf(doc, "lbVlTotal"), QStringList{"216,00"});
    }
}

TEST_F(ImpevendaTest, ModelBoxFourPrintsTheLinesOfTheSecondTable)
{
    ctx.CheckBox16 = true;
    room(QStringLiteral("Cozinha"));
    // X_MOVITEMP holds the items as typed; the printed lines are another table.
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "NAO IMPRIME"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    const QString lines = QStringLiteral("X_MOVITEMP2");
    item(QStringLiteral("Cozinha"),
         {{"DESCRICAO", "GRANITO"},
          {"HIST_MOD3", QByteArray("2 DESC - 1,20 X 0,60 - COMPL. ")},
          {"QTDE", 2.0},
          {"COMPRIMENTO", 1.2},
          {"LARGURA", 0.6},
          {"QTDE_M2", 1.44},
          {"UM", "M2"},
          {"UN", "M2"},
          {"TOTAL_VISTA", 720.0}},
         kUser, lines);
    item(QStringLiteral("Cozinha"),
         {{"DESCRICAO", "CUBA"},
          {"HIST_MOD3", QByteArray("CUBA INOX")},
          {"QTDE", 2.0},
          {"UM", "UN"},
          {"UN", "PC"},
          {"TOTAL_VISTA", 300.0},
          {"LINHA", "2"}},
         kUser, lines);
    const Document doc = print();
    // The description comes from HIST_MOD3 as it stands, trailing space included, and not from
    // DESCRICAO.
    EXPECT_EQ(textsOf(doc, "lbDescricao"), (QStringList{"2 DESC - 1,20 X 0,60 - COMPL. ", "CUBA INOX"}));
    // "M2" by its square metres: 1,44 for 720,00, never the run of 2 x 1,20.
    EXPECT_EQ(textsOf(doc, "lbQtde"), (QStringList{"1,44", "2,00"}));
    // 720 / 1,44 = 500,00 for the stone and 300 / 2 = 150,00 for the piece.
    EXPECT_EQ(textsOf(doc, "lbVlUnit"), (QStringList{"500,00", "150,00"}));
    EXPECT_EQ(textsOf(doc, "lbUnd"), (QStringList{"M2", "PC"}));
    // CUBA has no length or width, so one measure prints for the two rows.
    EXPECT_EQ(textsOf(doc, "lbComp"), QStringList{"1,200"});
    EXPECT_EQ(textsOf(doc, "lbM2"), QStringList{"1,44"});
}

TEST_F(ImpevendaTest, WorkSiteAndArchitectRows)
{
    ctx.header.insert("OBRA", "RESIDENCIA");
    ctx.DBLookupComboBox2 = QStringLiteral("CLARA");
    ctx.arquiteto = {{"DESCRICAO", "CLARA"}, {"TELEFONE", "3232-1111"}, {"EMAIL", "clara@arq.com"}};
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbObra"), QStringList{"RESIDENCIA"});
    EXPECT_EQ(textsOf(doc, "lbArquiteto"), QStringList{"CLARA"});
    EXPECT_EQ(textsOf(doc, "lbArqFone"), QStringList{"3232-1111"});

    // Hides the architect's name and telephone and leaves the work site in place.
    setSwitch("CONTROLE1", 69, u'V');
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbObra"), QStringList{"RESIDENCIA"});
    EXPECT_FALSE(printed(doc, "lbArquiteto"));
    EXPECT_FALSE(printed(doc, "lbArqFone"));

    // Switched back off first, so that the architect's absence in the next print is the work of
    // CONTROLE 30, which hides the work site with its caption too.
    setSwitch("CONTROLE1", 69, u'F');
    setSwitch("CONTROLE", 30, u'V');
    doc = print();
    EXPECT_FALSE(printed(doc, "lbObra"));
    EXPECT_FALSE(printed(doc, "lbArquiteto"));
    EXPECT_EQ(doc.pages[0].findText(QStringLiteral("Nome da Obra...:")), nullptr);
}

TEST_F(ImpevendaTest, RoomTextMovesTheHeadings)
{
    room(QStringLiteral("Cozinha"));
    room(QStringLiteral("Banho"));
    // Just the first room gets a text; the second shows where the headings stand without one.
    insert("X_HIST_AMBIENTE", {{"CODIGO", 1},
                               {"AMBIENTE", "Cozinha"},
                               {"TEXTO", QByteArray("linha um\nlinha dois\nlinha tres")},
                               {"USUARIO", kUser}});
    const Document doc = print();
    const auto rooms = doc.pages[0].itemsNamed("lbAmbiente");
    const auto heads = doc.pages[0].itemsNamed("hdDescricao");
    ASSERT_EQ(rooms.size(), 2);
    ASSERT_EQ(heads.size(), 2);
    // The room name sits 3 pixels into its band.
    EXPECT_NEAR(heads[0]->rect.top() - (rooms[0]->rect.top() - 3), 70, 0.01);
    // Without a text the headings start 26 pixels into the band, against 70 with the three lines:
    // the text pushes them down by 44.
    EXPECT_NEAR(heads[1]->rect.top() - (rooms[1]->rect.top() - 3), 26, 0.01);
    EXPECT_EQ(textsOf(doc, "mmTexto"), QStringList{"linha um\nlinha dois\nlinha tres"});
}

// A paragraph that wraps over three lines: the headings stand under its
// last printed line, not under its one typed line.
TEST_F(ImpevendaTest, ARoomTextThatWrapsMovesTheHeadingsBelowItsLastLine)
{
    room(QStringLiteral("Cozinha"));
    QString paragraph;
    // The phrase has 44 characters, so seven repeats make 308, cut to 300 below. There is no line
    // break in it, so all the lines that print come from wrapping.
    while (paragraph.size() < 300)
        paragraph += QStringLiteral("BANCADA EM GRANITO PRETO COM CUBA E FRONTAO ");
    paragraph = paragraph.left(300);
    insert("X_HIST_AMBIENTE",
           {{"CODIGO", 1}, {"AMBIENTE", "Cozinha"}, {"TEXTO", paragraph.toUtf8()}, {"USUARIO", kUser}});
    const Document doc = print();
    const auto* text = only(doc, "mmTexto");
    ASSERT_NE(text, nullptr);
    // Guards the test itself: if the text fitted on one line, the positions below would say
    // nothing about wrapping.
    ASSERT_GE(text->lines().size(), 2);
    // Measured from the ink of the last printed line rather than from the item's rectangle, so a
    // rectangle too small for its text cannot hide an overlap.
    const double last = inkOf(doc, *text).last().bottom();
    for (const char* h : {"hdQtde", "hdDescricao", "hdM2", "hdComp", "hdLarg", "hdUnd", "hdVlUnit", "hdVlTotal"}) {
        SCOPED_TRACE(h);
        ASSERT_NE(only(doc, h), nullptr);
        EXPECT_GE(only(doc, h)->rect.top(), last - 0.5);
    }
    EXPECT_EQ(textsOverTexts(doc), QStringList{});
}

// Observations of ten lines: the signature rules and the names under them
// move down below the text.
TEST_F(ImpevendaTest, TenObservationLinesPushTheSignaturesDown)
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("ITEM %1 DA OBSERVACAO DO PEDIDO").arg(i);
    ctx.Memo1 = lines.join('\n');
    ctx.cliente.insert("CLI_CPF", "111.111.111-11");
    const Document doc = print();
    // The observations and signatures are looked for on the last page.
    const kit::report::Page& p = doc.pages.last();
    const auto obs = p.itemsNamed("lbObs");
    ASSERT_EQ(obs.size(), 1);
    EXPECT_EQ(obs.front()->lines().size(), 10);
    const double last = inkOf(doc, *obs.front()).last().bottom();
    for (const char* n : {"lbAssEmpresa", "lbAssEmpresa2", "lbClienteAss", "lbClienteDoc"}) {
        SCOPED_TRACE(n);
        const auto items = p.itemsNamed(n);
        ASSERT_EQ(items.size(), 1);
        EXPECT_GE(items.front()->rect.top(), last - 0.5);
    }
    int rules = 0;
    // The signature rules have no name to look up, so they are recognised by a width of about 260
    // and a place below the top of the observations.
    for (const auto* line : p.itemsOfKind(kit::report::ItemKind::Line))
        if (std::abs(line->rect.width() - 260) < 1 && line->rect.top() > obs.front()->rect.top()) {
            ++rules;
            EXPECT_GE(line->rect.top(), last);
        }
    // One rule for each of the two signatures. Without this count the loop would also pass when it
    // matched no line at all.
    EXPECT_EQ(rules, 2);
    EXPECT_EQ(textsOverTexts(doc), QStringList{});
    EXPECT_EQ(textsOnStrokes(doc), QStringList{});
}

TEST_F(ImpevendaTest, CompanyOrSellerSignsAndTheWalkInClient)
{
    ctx.cliente.insert("CLI_CPF", "111.111.111-11");
    Document doc = print();
    // The same CPF is treated in two ways: the client's row replaces the name with CLIENTE DO
    // BALCAO, while the signature keeps the registered name.
    EXPECT_EQ(textsOf(doc, "lbCliente"), QStringList{"CLIENTE DO BALCAO"});
    // Not a placeholder of the signature: the register's name with its document.
    EXPECT_EQ(textsOf(doc, "lbClienteAss"), QStringList{"ANA SOUZA"});
    EXPECT_EQ(textsOf(doc, "lbClienteDoc"), QStringList{"CPF - 111.111.111-11"});
    // CONTROLE1 34 "F": the seller.
    EXPECT_EQ(textsOf(doc, "lbAssEmpresa"), QStringList{"PEDRO"});
    EXPECT_EQ(textsOf(doc, "lbAssEmpresa2"), QStringList{"E-Mail:pedro@modelo.com.br"});
    EXPECT_EQ(textsOf(doc, "lbAssEmpresa3"), QStringList{"Fone:(19) 99999-0000"});
    // Anything but "F" (a blank too): the company.
    for (QChar c : {u'V', u' '}) {
        setSwitch("CONTROLE1", 34, c);
        doc = print();
        EXPECT_EQ(textsOf(doc, "lbAssEmpresa"), QStringList{"MARMORARIA MODELO"});
        EXPECT_EQ(textsOf(doc, "lbAssEmpresa2"), QStringList{"CNPJ:90.000.001/0001-01"});
        // The third line holds the seller's telephone, so it goes when the company signs.
        EXPECT_FALSE(printed(doc, "lbAssEmpresa3"));
    }
}

TEST_F(ImpevendaTest, HeaderTotalsAndDeliveryForecast)
{
    ctx.RealEdit10 = 1000;
    ctx.RealEdit13 = 50;
    ctx.RealEdit23 = 0;
    ctx.RealEdit26 = 120;
    // The amounts agree with each other: 1000 - 50 + 0 + 120 = 1070.
    ctx.RealEdit11 = 1070;
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbDigitador"), QStringList{"Digitador: MARIA"});
    EXPECT_EQ(textsOf(doc, "lbTipo"), QStringList{"PEDIDO"});
    EXPECT_EQ(textsOf(doc, "lbContrato"), QStringList{"Contrato.: 321"});
    EXPECT_EQ(textsOf(doc, "vlSubTotal"), QStringList{"1.000,00"});
    EXPECT_EQ(textsOf(doc, "vlDesconto"), QStringList{"50,00"});
    // RealEdit23 is 0, and a zero amount leaves out its caption as well.
    EXPECT_FALSE(printed(doc, "capIpi"));
    EXPECT_EQ(textsOf(doc, "vlColocacao"), QStringList{"120,00"});
    EXPECT_EQ(textsOf(doc, "vlTotal"), QStringList{"1.070,00"});
    EXPECT_EQ(textsOf(doc, "lbPrevEntrega"), QStringList{"20 Dias Úteis"});

    setSwitch("CONTROLE", 13, u'V');
    setSwitch("CONTROLE", 32, u'V');
    ctx.CheckBox59 = true;
    ctx.CheckBox30 = true;
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbPrevEntrega"), QStringList{"20"});
    EXPECT_EQ(textsOf(doc, "capPrevEntrega"), QStringList{"Entrega:"});
    EXPECT_EQ(textsOf(doc, "lbTipo"), QStringList{"*ORÇAMENTO*"});
    EXPECT_FALSE(printed(doc, "vlTotal"));
    EXPECT_FALSE(printed(doc, "vlDesconto"));
    // The installation amount still prints in this state, although the total and the discount are
    // hidden.
    EXPECT_TRUE(printed(doc, "vlColocacao"));
}

// The right end of the client's row: the profile alone, or, with the
// marketing line switched on, the marketing line, never both over each other.
TEST_F(ImpevendaTest, TheProfileOrTheMarketingLineBesideTheClient)
{
    // Both texts stay filled in for the whole test, so which of them prints depends on the switch
    // and the check box and not on missing data.
    ctx.Edit36 = QStringLiteral("ALTO PADRAO RESIDENCIAL");
    ctx.DBLookupComboBox3 = QStringLiteral("INDICACAO DE ARQUITETO");
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbPerfil"), QStringList{"Perfil: ALTO PADRAO RESIDENCIAL"});
    EXPECT_FALSE(printed(doc, "lbMarketing"));

    setSwitch("CONTROLE1", 38, u'V');
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbMarketing"), QStringList{"Marketing: INDICACAO DE ARQUITETO"});
    EXPECT_FALSE(printed(doc, "lbPerfil"));
    EXPECT_EQ(textsOverTexts(doc), QStringList{});

    // "Ocultar" keeps the profile off in any case.
    setSwitch("CONTROLE1", 38, u'F');
    ctx.CheckBox35 = true;
    EXPECT_FALSE(printed(print(), "lbPerfil"));
}

}  // namespace
