// Budget model 1: what prints and what the boxes of the sales form hide.
#include "printing/layouts/U_Impedido.h"

#include "LayoutFixture.h"
#include "PageInk.h"

#include <gtest/gtest.h>

using namespace layouttest;
using kit::report::Document;
using printing::layouts::TF_Impedido;

namespace {

class ImpedidoTest : public LayoutTest {
protected:
    Document print()
    {
        TF_Impedido layout(ctx);
        layout.setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout.generate();
    }
    void twoRooms()
    {
        room(QStringLiteral("Cozinha"));
        room(QStringLiteral("cozinha"));
        item(QStringLiteral("Cozinha"), {{"DESCRICAO", "GRANITO PRETO"},
                                         {"DESCRICAO1", "BANCADA"},
                                         {"QTDE", 2.0},
                                         {"UM", "M2"},
                                         {"TOTAL_VISTA", 1000.0}});
        item(QStringLiteral("Cozinha"),
             {{"DESCRICAO", "INSTALACAO"}, {"QTDE", 1.0}, {"UM", "SE"}, {"TOTAL_VISTA", 150.5}, {"LINHA", "3"}});
        item(QStringLiteral("cozinha"),
             {{"DESCRICAO", "CUBA INOX"}, {"QTDE", 0.0}, {"UM", "UN"}, {"TOTAL_VISTA", 80.0}});
        // Another seller's rows in the same work tables.
        room(QStringLiteral("Banho"), 8);
        item(QStringLiteral("Cozinha"), {{"DESCRICAO", "DE OUTRO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 9.0}}, 8);
    }
};

TEST_F(ImpedidoTest, RoomsItemsAndSubtotalsOfTheUserOnly)
{
    twoRooms();
    const Document doc = print();
    const QStringList all = doc.allTexts();
    EXPECT_EQ(textsOf(doc, "lbAmbiente"), (QStringList{"Cozinha", "cozinha"}));
    EXPECT_EQ(textsOf(doc, "lbDescricao"), (QStringList{"BANCADA, GRANITO PRETO", "INSTALACAO", "CUBA INOX"}));
    EXPECT_FALSE(all.contains(QStringLiteral("DE OUTRO")));
    EXPECT_FALSE(all.contains(QStringLiteral("Banho")));
    EXPECT_EQ(textsOf(doc, "lbSubTotal"), (QStringList{"1.150,50", "80,00"}));
    // Unit "SE" prints no quantity; a quantity of 0 leaves the unit value
    // empty instead of stopping the print.
    EXPECT_EQ(textsOf(doc, "lbQtde"), (QStringList{"2,00", "0,00"}));
    EXPECT_EQ(textsOf(doc, "lbVlUnit"), (QStringList{"500,00", "150,50"}));
    EXPECT_EQ(textsOf(doc, "lbVlTotal"), (QStringList{"1.000,00", "150,50", "80,00"}));
    EXPECT_TRUE(all.contains(QStringLiteral("Sub Total..........:")));
    EXPECT_EQ(textsOf(doc, "lbNumero"), QStringList{"Numero.: 1234"});
    EXPECT_EQ(textsOf(doc, "lbValidade"), QStringList{"Validade..: 12/03/2026"});
    EXPECT_EQ(textsOf(doc, "lbMarketing"), QStringList{});  // CONTROLE1 38 off
    EXPECT_EQ(textsOf(doc, "mmEndereco"),
              QStringList{"RUA DAS PEDRAS, 100, CENTRO, CAMPINAS-SP, CEP: 13000-000 - contato@modelo.com.br\n"
                          "www.modelo.com.br - Fone: (19) 3333-4444"});
}

TEST_F(ImpedidoTest, ASecondPassPrintsTheSameSubtotals)
{
    twoRooms();
    TF_Impedido layout(ctx);
    const Document first = layout.generate();
    const Document second = layout.generate();
    EXPECT_EQ(textsOf(second, "lbSubTotal"), textsOf(first, "lbSubTotal"));
    EXPECT_EQ(textsOf(second, "lbSubTotal"), (QStringList{"1.150,50", "80,00"}));
}

TEST_F(ImpedidoTest, ColumnBoxesHideTheirColumns)
{
    twoRooms();
    ctx.CheckBox10 = true;  // "V.Unit." hides the total column
    ctx.CheckBox9 = true;   // "Medidas" hides the unit value's heading only
    ctx.CheckBox12 = true;  // "Un."
    const Document doc = print();
    EXPECT_FALSE(printed(doc, "lbVlTotal"));
    EXPECT_FALSE(printed(doc, "hdVlTotal"));
    EXPECT_FALSE(printed(doc, "hdVlUnit"));
    EXPECT_TRUE(printed(doc, "lbVlUnit"));
    EXPECT_FALSE(printed(doc, "lbUnd"));
    EXPECT_FALSE(printed(doc, "hdUnd"));
    EXPECT_TRUE(printed(doc, "hdQtde"));
    EXPECT_FALSE(printed(doc, "hdModelo"));
}

// The totals box under "Valores" and "Totais", with an installation and a
// discount to show.
struct TotalsCase {
    bool valores, totais;
    bool roomSubtotal, subAndTotal, acrescimo, desconto;
};

TEST_F(ImpedidoTest, ValoresAndTotaisBoxes)
{
    room(QStringLiteral("Sala"));
    item(QStringLiteral("Sala"), {{"DESCRICAO", "PISO"}, {"QTDE", 1.0}, {"UM", "M2"}, {"TOTAL_VISTA", 100.0}});
    ctx.RealEdit10 = 100;
    ctx.RealEdit26 = 20;
    ctx.RealEdit13 = 10;
    ctx.RealEdit11 = 110;
    // Under "Totais" alone the discount shows again in the closing block.
    const TotalsCase cases[] = {
        {false, false, true, true, true, true},
        {true, false, false, true, false, false},
        {false, true, true, false, false, true},
        {true, true, false, false, false, false},
    };
    for (const TotalsCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "Valores " << t.valores << " Totais " << t.totais);
        ctx.CheckBox30 = t.valores;
        ctx.CheckBox40 = t.totais;
        const Document doc = print();
        EXPECT_EQ(printed(doc, "lbSubTotal"), t.roomSubtotal);
        EXPECT_EQ(printed(doc, "lbSubTotalCap"), t.roomSubtotal);
        EXPECT_EQ(printed(doc, "vlSubTotal"), t.subAndTotal);
        EXPECT_EQ(printed(doc, "capTotal"), t.subAndTotal);
        EXPECT_EQ(textsOf(doc, "vlTotal"), t.subAndTotal ? QStringList{"110,00"} : QStringList{});
        EXPECT_EQ(printed(doc, "capAcrescimo"), t.acrescimo);
        EXPECT_EQ(printed(doc, "vlAcrescimo"), t.acrescimo);
        EXPECT_EQ(printed(doc, "capDesconto"), t.desconto);
        EXPECT_EQ(textsOf(doc, "vlDesconto"), t.desconto ? QStringList{"10,00"} : QStringList{});
    }
    // Nothing to add and no discount: neither line.
    ctx.CheckBox30 = ctx.CheckBox40 = false;
    ctx.RealEdit26 = ctx.RealEdit13 = 0;
    const Document doc = print();
    EXPECT_FALSE(printed(doc, "capAcrescimo"));
    EXPECT_FALSE(printed(doc, "capDesconto"));
}

// The box adds up to "Valor Total" whatever the document holds: the
// installation as "COLOCAÇÃO:" holds it now (typed over since the document
// was loaded, negative here), the IPI or freight on a line of its own, with
// the words and the sign of the firm that takes its installation off.
TEST_F(ImpedidoTest, TheTotalsBoxPrintsEveryAmountOfTheDocument)
{
    room(QStringLiteral("Sala"));
    item(QStringLiteral("Sala"), {{"DESCRICAO", "PISO"}, {"QTDE", 1.0}, {"UM", "M2"}, {"TOTAL_VISTA", 1000.0}});
    ctx.RealEdit10 = 1000;
    ctx.RealEdit12 = 200;  // as loaded
    ctx.RealEdit26 = -50;  // as typed since
    ctx.RealEdit23 = 60;
    ctx.RealEdit13 = 100;
    ctx.RealEdit11 = 910;
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "capAcrescimo"), QStringList{"(+) Acréscimo:"});
    EXPECT_EQ(textsOf(doc, "vlAcrescimo"), QStringList{"-50,00"});
    EXPECT_EQ(textsOf(doc, "capIpi"), QStringList{"(+)IPI:"});
    EXPECT_EQ(textsOf(doc, "vlIpi"), QStringList{"60,00"});
    EXPECT_EQ(textsOf(doc, "vlDesconto"), QStringList{"100,00"});
    EXPECT_EQ(textsOf(doc, "vlTotal"), QStringList{"910,00"});
    // The freight firm: freight, and its installation taken off.
    ctx.empresa.insert("CNPJ", "90.000.009/0001-09");
    ctx.RealEdit26 = 200;
    ctx.RealEdit11 = 760;
    doc = print();
    EXPECT_EQ(textsOf(doc, "capAcrescimo"), QStringList{"(-)Desc. Frete:"});
    EXPECT_EQ(textsOf(doc, "vlAcrescimo"), QStringList{"200,00"});
    EXPECT_EQ(textsOf(doc, "capIpi"), QStringList{"(+)Frete:"});
    // Nothing to add: neither line.
    ctx.RealEdit26 = ctx.RealEdit23 = 0;
    doc = print();
    EXPECT_FALSE(printed(doc, "capAcrescimo"));
    EXPECT_FALSE(printed(doc, "capIpi"));
}

// Where model 1 prints the job site's address it prints the job site's CEP,
// not the client's.
TEST_F(ImpedidoTest, TheJobSitePrintsItsOwnCep)
{
    room(QStringLiteral("Sala"));
    ctx.cliente.insert("CLI_CEP", "12246000");
    ctx.header.insert("ENDERECO", "RUA DAS PALMEIRAS 500");
    ctx.header.insert("CEP", "12210000");
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbEndereco"), QStringList{"RUA DAS PALMEIRAS 500"});
    EXPECT_EQ(textsOf(doc, "lbCep"), QStringList{"12210000"});
    // No job site: the client's address and CEP.
    ctx.header.remove("ENDERECO");
    ctx.cliente.insert("CLI_ENDERECO", "RUA A");
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbCep"), QStringList{"12246000"});
}

struct ClientCase {
    const char* cpf;
    int tipo;
    const char* blockName;
    const char* signName;
    const char* signLine;
};

// A budget consulted and printed: no job site, a fully registered client,
// two measured pieces. The block gives the client's address and each line
// its pieces, measures, area and the price of the square metre.
TEST_F(ImpedidoTest, ABudgetWithoutAJobSiteOfTwoMeasuredPieces)
{
    ctx.header = {{"DATA", QDate(2026, 3, 2)}, {"USUARIO", "MARIA"}};
    ctx.cliente = {{"CLI_NOME", "ANA SOUZA"},
                   {"CLI_CPF", "529.982.247-25"},
                   {"CLI_TIPO", 1},
                   {"CLI_ENDERECO", "RUA A"},
                   {"CLI_NUM", "12"},
                   {"CLI_BAIRRO", "CENTRO"},
                   {"CLI_CIDADE", "SÃO CARLOS"},
                   {"CLI_UF", "SP"},
                   {"CLI_CEP", "13560-000"},
                   {"CLI_TELEFONE", "(16) 3333-0000"}};
    room(QStringLiteral("COZINHA"));
    item(QStringLiteral("COZINHA"), {{"DESCRICAO", "BANCADA"},
                                     {"LINHA", "1"},
                                     {"QTDE", 1.0},
                                     {"COMPRIMENTO", 2.0},
                                     {"LARGURA", 0.6},
                                     {"QTDE_M2", 1.2},
                                     {"UM", "M2"},
                                     {"TOTAL_VISTA", 372.30}});
    item(QStringLiteral("COZINHA"), {{"DESCRICAO", "ILHA"},
                                     {"LINHA", "1"},
                                     {"QTDE", 2.0},
                                     {"COMPRIMENTO", 1.5},
                                     {"LARGURA", 0.55},
                                     {"QTDE_M2", 1.65},
                                     {"UM", "M2"},
                                     {"TOTAL_VISTA", 511.91}});
    Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbEndereco"), QStringList{"RUA A, 12"});
    EXPECT_EQ(textsOf(doc, "lbBairro"), QStringList{"CENTRO"});
    EXPECT_EQ(textsOf(doc, "lbCidade"), QStringList{"SÃO CARLOS"});
    EXPECT_EQ(textsOf(doc, "lbUf"), QStringList{"SP"});
    EXPECT_EQ(textsOf(doc, "lbTelefone"), QStringList{"(16) 3333-0000"});
    EXPECT_EQ(textsOf(doc, "lbDescricao"), (QStringList{"BANCADA - 1 x 2,000 x 0,600", "ILHA - 2 x 1,500 x 0,550"}));
    EXPECT_EQ(textsOf(doc, "lbQtde"), (QStringList{"1,20", "1,65"}));
    EXPECT_EQ(textsOf(doc, "lbVlUnit"), (QStringList{"310,25", "310,25"}));
    // "Medidas" ticked hides the measures; a job site given is the address.
    ctx.CheckBox9 = true;
    ctx.header.insert("ENDERECO", "AV. BRASIL, 50");
    doc = print();
    EXPECT_EQ(textsOf(doc, "lbDescricao"), (QStringList{"BANCADA", "ILHA"}));
    EXPECT_EQ(textsOf(doc, "lbEndereco"), QStringList{"AV. BRASIL, 50"});
    EXPECT_EQ(textsOf(doc, "lbCidade"), QStringList{});
}

TEST_F(ImpedidoTest, ClientsWithoutADocument)
{
    const ClientCase cases[] = {
        {"529.982.247-25", 1, "ANA SOUZA", "ANA SOUZA", "CPF - 529.982.247-25"},
        {"11.222.333/0001-81", 2, "ANA SOUZA", "ANA SOUZA", "CNPJ - 11.222.333/0001-81"},
        {"000.000.000-00", 1, "CLIENTE DO BALCAO", "CLIENTE DO BALCAO", ""},
        {"00.000.000/0000-00", 2, "ANA SOUZA", "CLIENTE DO BALCAO", ""},
    };
    for (const ClientCase& c : cases) {
        SCOPED_TRACE(c.cpf);
        ctx.cliente.insert("CLI_CPF", c.cpf);
        ctx.cliente.insert("CLI_TIPO", c.tipo);
        const Document doc = print();
        EXPECT_EQ(textsOf(doc, "lbCliente"), QStringList{c.blockName});
        EXPECT_EQ(textsOf(doc, "lbClienteAss"), QStringList{c.signName});
        EXPECT_EQ(textsOf(doc, "lbClienteDoc").join(""), QString::fromUtf8(c.signLine));
    }
}

TEST_F(ImpedidoTest, SignaturesAndTheMeasurer)
{
    ctx.DBLookupComboBox3 = QStringLiteral("INDICACAO");
    const Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbVendedor"), QStringList{"PEDRO"});
    EXPECT_EQ(textsOf(doc, "capVendedor"), QStringList{"Departamento Comercial"});
    // The measurer's line is signed on the visit: no marketing text on it.
    EXPECT_FALSE(printed(doc, "lbMedidor"));
    EXPECT_NE(doc.pages[0].findText(QStringLiteral("Medidor")), nullptr);
    EXPECT_FALSE(doc.allTexts().contains(QStringLiteral("INDICACAO")));

    // The marketing modality prints beside the client's name on request.
    setSwitch("CONTROLE1", 38, u'V');
    EXPECT_EQ(textsOf(print(), "lbMarketing"), QStringList{"Marketing: INDICACAO"});
    // "Dados Empr.": no company, no seller's signature.
    ctx.CheckBox46 = true;
    const Document semEmpresa = print();
    EXPECT_FALSE(printed(semEmpresa, "lbEmpresa"));
    EXPECT_FALSE(printed(semEmpresa, "lbVendedor"));
    EXPECT_FALSE(printed(semEmpresa, "capVendedor"));
    EXPECT_FALSE(printed(semEmpresa, "mmEndereco"));
}

TEST_F(ImpedidoTest, PrePrintedFormsHeaderOfNviasPixelsOnEveryPage)
{
    setSwitch("CONTROLE", 14, u'V');
    ctx.param.insert("NVIAS", 120);
    room(QStringLiteral("Sala"));
    for (int i = 0; i < 40; ++i)
        item(QStringLiteral("Sala"),
             {{"DESCRICAO", QStringLiteral("PECA %1").arg(i)}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    const Document doc = print();
    ASSERT_GE(doc.pageCount(), 2);
    const double top = kit::report::mm(10);
    for (const auto& page : doc.pages) {
        EXPECT_EQ(page.itemsNamed("lbEmpresa").size(), 0);
        EXPECT_EQ(page.itemsNamed("mmEndereco").size(), 0);
        ASSERT_EQ(page.itemsNamed("lbNumero").size(), 1);
    }
    // The rows of the second page start under a header of 120 pixels.
    const auto rows = doc.pages[1].itemsNamed("lbDescricao");
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_NEAR(rows.front()->rect.top(), top + 120 + 2, 0.5);
}

TEST_F(ImpedidoTest, TheVerticalWordInTheMargin)
{
    room(QStringLiteral("Sala"));
    for (int i = 0; i < 40; ++i)
        item(QStringLiteral("Sala"),
             {{"DESCRICAO", QStringLiteral("PECA %1").arg(i)}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    EXPECT_FALSE(printed(print(), "lbVertical"));
    setSwitch("CONTROLE", 47, u'V');
    const Document doc = print();
    ASSERT_GE(doc.pageCount(), 2);
    for (const auto& page : doc.pages) {
        const auto v = page.itemsNamed("lbVertical");
        ASSERT_EQ(v.size(), 1);
        // One letter a line, in the left margin.
        EXPECT_EQ(v.front()->lines(), (QStringList{"O", "R", "Ç", "A", "M", "E", "N", "T", "O"}));
        EXPECT_LT(v.front()->rect.right(), kit::report::mm(10));
    }
}

TEST_F(ImpedidoTest, ClosingBlockTexts)
{
    ctx.Memo1 = QString(600, u'x');
    ctx.header.insert("PRENTREGA", "15");
    ctx.param.insert("DIAS_ENTREGA", 0);
    ctx.param.insert("FRASE", QVariant());
    ctx.texto.insert("ORCAMENTO", QByteArray("Condições da casa."));
    const Document doc = print();
    EXPECT_EQ(textsOf(doc, "lbObs").join("").remove('\n').size(), 500);
    EXPECT_EQ(textsOf(doc, "lbPrazo"), QStringList{"PRAZO DE ENTREGA: 15 DIAS APÓS MEDIÇÃO"});
    EXPECT_FALSE(printed(doc, "lbDataEntrega"));
    EXPECT_EQ(textsOf(doc, "lbValidade"), QStringList{"Validade..: 02/03/2026"});
    EXPECT_EQ(textsOf(doc, "lbFrase"), QStringList{"www.modelo.com.br"});
    bool condicoes = false;
    for (const auto* it : doc.pages.last().itemsOfKind(kit::report::ItemKind::RichText))
        condicoes = condicoes || it->text.contains(QStringLiteral("Condições da casa."));
    EXPECT_TRUE(condicoes);
}

// Eight observation lines (the box takes 500 characters): every line
// prints, and the box, the sentence under it, the delivery line and the
// signatures follow the text down.
TEST_F(ImpedidoTest, AnObservationOfEightLinesPrintsWholeAndPushesWhatIsUnderIt)
{
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("ITEM %1 DA OBSERVACAO").arg(i);
    ctx.Memo1 = lines.join('\n');
    ctx.header.insert("PRENTREGA", "15");
    ctx.cliente.insert("CLI_CPF", "111.111.111-11");
    const Document doc = print();
    const auto obs = doc.pages.last().itemsNamed("lbObs");
    ASSERT_EQ(obs.size(), 1);
    EXPECT_EQ(obs.front()->text, lines.join('\n'));
    EXPECT_FALSE(obs.front()->clip);
    const QVector<QRectF> memo = inkOf(doc, *obs.front());
    for (const char* under : {"lbFrase", "lbPrazo", "lbVendedor", "capVendedor", "lbClienteAss", "lbClienteDoc"}) {
        SCOPED_TRACE(under);
        const auto items = doc.pages.last().itemsNamed(under);
        ASSERT_EQ(items.size(), 1);
        for (const QRectF& ink : inkOf(doc, *items.front()))
            EXPECT_GE(ink.top(), memo.last().bottom() - 0.5);
    }
    EXPECT_EQ(textsOverTexts(doc), QStringList{});
    EXPECT_EQ(textsOnStrokes(doc), QStringList{});
}

// Seventy short observation lines (within the box's 500 characters) make the
// closing block taller than a page: it starts under the client block, as no
// page could hold it whole, and goes on over the next page between two
// lines, every line printed once, nothing under the footer or past the
// bottom margin, and the signatures after the last line.
TEST_F(ImpedidoTest, AnObservationTallerThanThePageGoesOnOverTheNextPage)
{
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("OBS %1").arg(i, 2, 10, QLatin1Char('0'));
    ctx.Memo1 = lines.join('\n');
    ASSERT_LE(ctx.Memo1.size(), 500);
    ctx.cliente.insert("CLI_CPF", "111.111.111-11");
    const Document doc = print();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_FALSE(doc.pages.first().itemsNamed("lbObs").isEmpty());
    QStringList printedLines;
    for (const auto& page : doc.pages)
        for (const auto* obs : page.itemsNamed("lbObs")) {
            EXPECT_FALSE(obs->clip);
            printedLines << obs->lines();
        }
    EXPECT_EQ(printedLines, lines);
    EXPECT_EQ(textsPastTheMargins(doc), QStringList{});
    EXPECT_EQ(textsOverTexts(doc), QStringList{});
    const auto& last = doc.pages.last();
    const auto obs = last.itemsNamed("lbObs");
    ASSERT_EQ(obs.size(), 1);
    for (const char* under : {"lbVendedor", "lbClienteAss"}) {
        SCOPED_TRACE(under);
        const auto items = last.itemsNamed(under);
        ASSERT_EQ(items.size(), 1);
        EXPECT_GE(items.front()->rect.top(), obs.front()->rect.bottom() - 0.5);
    }
}

// The address footer holds three lines: the seller's address with the
// company's WhatsApp and site, or the company's own address long enough to
// wrap over its second line.
TEST_F(ImpedidoTest, TheAddressFooterHoldsThreeLines)
{
    const QString wide = QStringLiteral("AVENIDA DOS EXPEDICIONARIOS BRASILEIROS DA SEGUNDA GUERRA");
    ctx.empresa.insert("WHATSAPP", "(19) 98888-7777");
    ctx.empresa.insert("SITE", "www.marmorariamodelo.com.br");
    for (const bool seller : {true, false}) {
        SCOPED_TRACE(seller ? "the seller's address" : "the company's");
        setSwitch("CONTROLE", 25, seller ? u'V' : u'F');
        if (seller) {
            ctx.vendedor.insert("END_EMP", wide);
            ctx.vendedor.insert("BAIRRO_EMP", "JARDIM DAS PALMEIRAS");
        } else {
            ctx.empresa.insert("ENDERECO", wide);
            ctx.empresa.insert("BAIRRO", "JARDIM DAS PALMEIRAS DO SUL");
            ctx.empresa.insert("COMPL", "SALA 1203 BLOCO B");
            ctx.empresa.insert("EMAIL", "atendimento@marmorariamodelo.com.br");
        }
        const Document doc = print();
        for (const kit::report::Page& p : doc.pages) {
            const auto footer = p.itemsNamed("mmEndereco");
            ASSERT_EQ(footer.size(), 1);
            EXPECT_EQ(footer.front()->lines().size(), 3);
            EXPECT_FALSE(footer.front()->clip);
            EXPECT_TRUE(footer.front()->text.contains("www.marmorariamodelo.com.br"));
            EXPECT_LE(footer.front()->rect.bottom(), p.printable.bottom() + 0.5);
        }
        EXPECT_EQ(textsPastTheMargins(doc), QStringList{});
    }
}

}  // namespace
