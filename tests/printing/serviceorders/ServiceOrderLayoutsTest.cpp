// The service-order layouts on the page: what each prints of the document,
// the items each keeps, the figures, the switches and the pictures.
#include "printing/serviceorders/U_Desenho.h"
#include "printing/serviceorders/U_Impedido_bs.h"
#include "printing/serviceorders/U_Impedido_bs1.h"
#include "printing/serviceorders/U_Impedido_bs2.h"
#include "printing/serviceorders/U_Impedido_bs3.h"
#include "printing/serviceorders/U_Impedido_bsd1.h"
#include "printing/serviceorders/U_Impedido_bsd2.h"
#include "printing/serviceorders/U_Impedido_dkt.h"
#include "printing/serviceorders/U_Impedido_rm.h"

#include "ServiceOrderFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sotest;
using namespace printing::serviceorders;
using kit::report::Document;

namespace {

// Holds the kitchen that most figures below are worked out from: 5 pieces of stone with 3,8 m² in
// two lines, one sink and one service, worth 300 + 270 + 150 + 80.
class ServiceOrderLayoutsTest : public ServiceOrderTest {
protected:
    // `stone` the kind the two granites were sold as: "5" when picked while
    // out of use.
    void kitchen(const char* stone = "1")
    {
        room("COZINHA");
        // A material cut to whole m² pieces, one measured otherwise, a resale
        // product and a service.
        item("COZINHA", {{"COD_PRODUTO", "10"},
                         {"DESCRICAO", "GRANITO"},
                         {"DESCRICAO1", "BANCADA"},
                         {"QTDE", 2.0},
                         {"QTDE_M2", 2.0},
                         {"COMPRIMENTO", 1.0},
                         {"LARGURA", 1.0},
                         {"TOTAL_VISTA", 300.0},
                         {"UM", "M2"},
                         {"LINHA", stone},
                         {"LIB", "X"}});
        // The one line without LIB "X", and the one whose m² differs from its pieces: 3 pieces of
        // 1,00 x 0,60 make 1,8 m².
        item("COZINHA", {{"COD_PRODUTO", "10"},
                         {"DESCRICAO", "GRANITO"},
                         {"QTDE", 3.0},
                         {"QTDE_M2", 1.8},
                         {"COMPRIMENTO", 1.0},
                         {"LARGURA", 0.6},
                         {"TOTAL_VISTA", 270.0},
                         {"UM", "M2"},
                         {"LINHA", stone}});
        // Resale has no size and no m²; its weight counts by the piece, 1 x 5.
        item("COZINHA", {{"COD_PRODUTO", "20"},
                         {"DESCRICAO", "CUBA INOX"},
                         {"QTDE", 1.0},
                         {"LINHA", "2"},
                         {"TOTAL_VISTA", 150.0},
                         {"UM", "UN"},
                         {"LIB", "X"}});
        // A service: code 30 has no PRODUTOS row, and layouts differ on whether the line is
        // printed at all.
        item("COZINHA", {{"COD_PRODUTO", "30"},
                         {"DESCRICAO", "INSTALACAO"},
                         {"QTDE", 1.0},
                         {"LINHA", "3"},
                         {"TOTAL_VISTA", 80.0},
                         {"UM", "SE"},
                         {"LIB", "X"}});
        // The stones weigh (2 + 1,8) x 70 = 266, the figure expected in the footers.
        insert("PRODUTOS", {{"CODIGO", 10}, {"PESO", 70.0}});
        insert("PRODUTOS", {{"CODIGO", 20}, {"PESO", 5.0}});
    }
};

TEST_F(ServiceOrderLayoutsTest, DeliveryOrderWithValuesKeepsMaterialsAndProductsAndTotalsThem)
{
    kitchen();
    ctx.TIPO = QStringLiteral("2");
    // These two boxes bring the values and the totals; ValuesStayOffWithoutTheirBoxes prints the
    // same document without them.
    ctx.CheckBox5 = true;
    ctx.CheckBox11 = true;
    // The carrier and the plate are printed joined in one line, checked in lbTransp.
    ctx.DBLookupComboBox3 = QStringLiteral("TRANSPORTES RAPIDO");
    ctx.Edit10 = QStringLiteral("ABC-1234");
    const Document doc = print<TF_Impedido_bs2>();
    EXPECT_EQ(soTexts(doc, "lbCaption"), QStringList{"Romaneio de Entrega"});
    EXPECT_EQ(soTexts(doc, "lbNumber"), QStringList{"900/1"});
    // Without "Imprimir Valores na Ordem de Serviço" services stay out.
    EXPECT_EQ(soTexts(doc, "lbDescricao"), (QStringList{"GRANITO - BANCADA", "GRANITO", "CUBA INOX"}));
    // A material whose m² equals its pieces prints two decimals; others whole.
    EXPECT_EQ(soTexts(doc, "lbQtde"), (QStringList{"2,00", "3", "1"}));
    // Numbered over the lines that are printed, so the service left out takes no number.
    EXPECT_EQ(soTexts(doc, "lbItem"), (QStringList{"1", "2", "3"}));
    // Two entries for three lines: the sink has no size to print.
    EXPECT_EQ(soTexts(doc, "lbComp"), (QStringList{"1,000", "1,000"}));
    EXPECT_EQ(soTexts(doc, "lbValor"), (QStringList{"300,00", "270,00", "150,00"}));
    EXPECT_EQ(soTexts(doc, "lbTotalM2"), QStringList{"3,80"});
    // 300 + 270 + 150 = 720, without the 80 of the service that is not listed. The discount of 10
    // % is 72 and leaves 648.
    EXPECT_EQ(soTexts(doc, "lbValorTotal"), QStringList{"720,00"});
    EXPECT_EQ(soTexts(doc, "lbDesconto"), QStringList{"72,00"});
    EXPECT_EQ(soTexts(doc, "lbComDesc"), QStringList{"648,00"});
    EXPECT_EQ(soTexts(doc, "lbTransp"), QStringList{"TRANSP.: TRANSPORTES RAPIDO - Placa: ABC-1234"});
    EXPECT_TRUE(soTexts(doc, "mmTexto").constFirst().startsWith("Sr. Cliente: Favor conferir"));
    // Footer: m², kilograms and pieces of materials; resale weight.
    EXPECT_EQ(soTexts(doc, "ftM2"), QStringList{"3,80"});
    EXPECT_EQ(soTexts(doc, "ftKg"), QStringList{"266,00"});
    EXPECT_EQ(soTexts(doc, "ftMat"), QStringList{"5"});
    EXPECT_EQ(soTexts(doc, "ftRev"), QStringList{"5"});
    EXPECT_TRUE(doc.allTexts().contains("O. E."));
}

// Granites picked while out of use and sent to production: the client's
// "Romaneio de Entrega" lists them, its footer counts their m², weight and
// pieces, and the work sheet prints their sizes, as for any stone.
TEST_F(ServiceOrderLayoutsTest, AStonePickedOutOfUsePrintsAsTheStoneItIs)
{
    // Both granites get LINHA "5". The figures expected below are those of the same kitchen with
    // LINHA "1", so a layout that knows "1" alone as stone would lose them.
    kitchen("5");
    ctx.TIPO = QStringLiteral("2");
    const Document romaneio = print<TF_Impedido_bs2>();
    EXPECT_EQ(soTexts(romaneio, "lbDescricao"), (QStringList{"GRANITO - BANCADA", "GRANITO", "CUBA INOX"}));
    EXPECT_EQ(soTexts(romaneio, "ftM2"), QStringList{"3,80"});
    EXPECT_EQ(soTexts(romaneio, "ftKg"), QStringList{"266,00"});
    EXPECT_EQ(soTexts(romaneio, "ftMat"), QStringList{"5"});
    const Document sheet = print<TF_impedido_bs1>();
    EXPECT_EQ(soTexts(sheet, "lbComp"), (QStringList{"1,000", "1,000"}));
}

// The same kitchen as in the delivery order with values, but with the boxes unticked: each amount
// has to vanish and not print as zero.
TEST_F(ServiceOrderLayoutsTest, ValuesStayOffWithoutTheirBoxes)
{
    kitchen();
    ctx.TIPO = QStringLiteral("2");
    // A text of the shop's own takes the place of the standard sentences, so mmTexto has to hold
    // this and nothing more.
    exec("update TEXTOS set ENTREGA = 'Entrega combinada com o cliente.'");
    const Document doc = print<TF_Impedido_bs2>();
    EXPECT_TRUE(soTexts(doc, "lbValor").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbM2Item").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbValorTotal").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbDesconto").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbTransp").isEmpty());
    EXPECT_EQ(soTexts(doc, "mmTexto"), QStringList{"Entrega combinada com o cliente."});
}

// The sheet's own print choices on model 2: sizes in centimetres, the
// conference sentences left out, the picture column.
TEST_F(ServiceOrderLayoutsTest, ModelTwoFollowsTheSheetsPrintChoices)
{
    kitchen();
    ctx.TIPO = QStringLiteral("2");
    Document doc = print<TF_Impedido_bs2>();
    EXPECT_EQ(soTexts(doc, "hdComp"), QStringList{"Comp.(M2)"});
    EXPECT_EQ(soTexts(doc, "lbLarg"), (QStringList{"1,000", "0,600"}));
    // The texts are joined into one string because the sentence is just a part of a longer text;
    // contains() on the list would ask for a whole entry.
    EXPECT_TRUE(doc.allTexts().join(u'\n').contains("Sr. Cliente: Favor conferir"));

    ctx.CheckBox2 = true;
    doc = print<TF_Impedido_bs2>();
    EXPECT_EQ(soTexts(doc, "hdComp"), QStringList{"Comp.(CM)"});
    EXPECT_EQ(soTexts(doc, "hdLarg"), QStringList{"Larg.(CM)"});
    // The same sizes as before, times 100 and with one decimal: 1,000 becomes "100,0" and 0,600
    // becomes "60,0".
    EXPECT_EQ(soTexts(doc, "lbComp"), (QStringList{"100,0", "100,0"}));
    EXPECT_EQ(soTexts(doc, "lbLarg"), (QStringList{"100,0", "60,0"}));

    // CheckBox2 is still on; CheckBox4 is what removes the sentences.
    ctx.CheckBox4 = true;
    doc = print<TF_Impedido_bs2>();
    const QString all = doc.allTexts().join(u'\n');
    for (const char* sentence :
         {"Sr. Cliente: Favor conferir", "Obs.: Os granitos / Ruderors", "Recebemos os materiais acima descritos"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(sentence))) << sentence;

    // The O.S. shows its "Modelo:" column only with "Imprimir com foto".
    ctx.TIPO = QStringLiteral("1");
    setSwitch("CONTROLE", 6, u'V');
    // Even with position 6 on, the column stays away until CheckBox1 is ticked.
    EXPECT_TRUE(soTexts(print<TF_impedido_bs1>(), "hdModelo").isEmpty());
    ctx.CheckBox1 = true;
    EXPECT_EQ(soTexts(print<TF_impedido_bs1>(), "hdModelo"), QStringList{"Modelo:"});
}

// Under the job site's address every sheet taken there prints the job
// site's own postcode, the client's only when the order has none.
TEST_F(ServiceOrderLayoutsTest, TheJobSitePrintsItsOwnPostcode)
{
    kitchen();
    // Set to something other than the client's 13100-000, or the test could not tell the two
    // sources apart.
    exec(QStringLiteral("update MOVIMENTO set CEP = '13200-000' where CODIGO = 900"));
    const auto cepOf = [this](const Document& doc) { return soTexts(doc, "lbCep"); };
    ctx.TIPO = QStringLiteral("2");
    EXPECT_EQ(cepOf(print<TF_Impedido_bs2>()), QStringList{"13200-000"});
    ctx.TIPO = QStringLiteral("1");
    EXPECT_EQ(cepOf(print<TF_impedido_bs1>()), QStringList{"13200-000"});
    EXPECT_EQ(cepOf(print<TF_Impedido_bs>()), QStringList{"13200-000"});
    EXPECT_EQ(cepOf(print<TF_Impedido_bs3>()), QStringList{"13200-000"});
    // With no postcode on the order, the print falls back to CLI_CEP of the client.
    exec(QStringLiteral("update MOVIMENTO set CEP = null where CODIGO = 900"));
    EXPECT_EQ(cepOf(print<TF_Impedido_bs>()), QStringList{"13100-000"});
}

TEST_F(ServiceOrderLayoutsTest, ReleasedItemsOnlyWhenTheSwitchAsks)
{
    kitchen();
    // The second granite is not released, so 1,8 m² and 3 pieces leave both the list and the
    // footer: 3,80 becomes 2,00 and 5 becomes 2.
    setSwitch("CONTROLE", 46, u'V');
    const Document only = print<TF_impedido_bs1>();
    // Unlike the delivery order without values, the work sheet lists the service too.
    EXPECT_EQ(soTexts(only, "lbDescricao"), (QStringList{"GRANITO - BANCADA", "CUBA INOX", "INSTALACAO"}));
    EXPECT_EQ(soTexts(only, "ftM2"), QStringList{"2,00"});
    EXPECT_EQ(soTexts(only, "ftMat"), QStringList{"2"});
    setSwitch("CONTROLE", 46, u'F');
    const Document all = print<TF_impedido_bs1>();
    EXPECT_EQ(soTexts(all, "lbDescricao").size(), 4);
    EXPECT_EQ(soTexts(all, "ftM2"), QStringList{"3,80"});
    // Model 2 counts materials in whole pieces and numbers the items.
    EXPECT_EQ(soTexts(all, "lbQtde"), (QStringList{"2", "3", "1,00", "1,00"}));
    EXPECT_EQ(soTexts(all, "lbCodigo"), (QStringList{"10", "10", "20", "30"}));
}

// The workshop's sheets print a material's quantity as sold: whole pieces
// as a whole number, a fraction (1,50 pieces; a 1 x 1 piece sold by area,
// 3,50) with its two decimals, never rounded up to a piece more.
TEST_F(ServiceOrderLayoutsTest, AWorkSheetPrintsAFractionOfAPieceAsSold)
{
    room("COZINHA");
    // Takes pieces, m², length and width separately, since for a stone sold by area the quantity
    // is the m² itself and not a count of pieces.
    const auto granite = [this](double qtde, double m2, double length, double width) {
        item("COZINHA", {{"COD_PRODUTO", "10"},
                         {"DESCRICAO", "GRANITO"},
                         {"QTDE", qtde},
                         {"QTDE_M2", m2},
                         {"COMPRIMENTO", length},
                         {"LARGURA", width},
                         {"UM", "M2"}});
    };
    granite(3.0, 1.8, 1.0, 0.6);
    // One and a half pieces of 0,6 m² make 0,9 m²; the quantity must print as "1,50", not as 2.
    granite(1.5, 0.9, 1.0, 0.6);
    // A size of 1 x 1 with quantity equal to m² is how a sale by area looks in the table.
    granite(3.5, 3.5, 1.0, 1.0);
    const QStringList expected{"3", "1,50", "3,50"};
    EXPECT_EQ(soTexts(print<TF_impedido_bs1>(), "lbQtde"), expected) << "model 2";
    // The D.A. sheet is checked with the flag on, as the context would have it when that layout is
    // chosen.
    ctx.modelDA = true;
    EXPECT_EQ(soTexts(print<TF_Impedido_bsd1>(), "lbQtde"), expected) << "model D.A.";
}

// The pieces' total is the sum of the quantities the lines print: with a
// fraction among them it shows the fraction ("1,50" and "3,25" make "4,75",
// never 5), each line as printed (three of 1,333 print 1,33 and make 3,99),
// whole pieces stay a whole number. On the sheets' footer "QT.PÇ.MAT" and
// the plain O.S.'s "UNIDADES" alike.
TEST_F(ServiceOrderLayoutsTest, ThePiecesTotalAddsUpTheQuantitiesPrinted)
{
    room("COZINHA");
    ctx.CheckBox14 = true;  // the plain O.S. prints its totals box
    // The prints are kept as functions so that they run inside the loop, after the items and the
    // flag of each case are in place. The total has two element names, ftMat on the sheets and
    // lbPecas on the plain O.S. layouts.
    const struct {
        const char* name;
        std::function<Document()> print;
        const char* total;
        bool modelDA;
    } layouts[] = {
        {"TF_impedido_bs1", [this] { return print<TF_impedido_bs1>(); }, "ftMat", false},
        {"TF_Impedido_bs2", [this] { return print<TF_Impedido_bs2>(); }, "ftMat", false},
        {"TF_Impedido_bsd1", [this] { return print<TF_Impedido_bsd1>(); }, "ftMat", true},
        {"TF_Impedido_bsd2", [this] { return print<TF_Impedido_bsd2>(); }, "ftMat", true},
        {"TF_Impedido_bs", [this] { return print<TF_Impedido_bs>(); }, "lbPecas", false},
        {"TF_Impedido_dkt", [this] { return print<TF_Impedido_dkt>(); }, "lbPecas", false},
    };
    // A granite of 1,5 pieces (1,00 x 0,60) and a marble sold by area at
    // 1 x 1 of 3,25 m².
    const struct {
        // The totals are worked out on printed quantities: three lines of 1,333 print 1,33 and add
        // up to 3,99, whereas the stored values would add up to 3,999 and print as 4,00.
        const char* what;
        QList<std::pair<double, double>> pieces;  // QTDE, width
        const char* total;
    } cases[] = {
        {"a half and a quarter", {{1.5, 0.6}, {3.25, 1.0}}, "4,75"},
        {"one half alone", {{1.5, 0.6}}, "1,50"},
        {"three thirds", {{1.333, 0.6}, {1.333, 0.6}, {1.333, 0.6}}, "3,99"},
        {"whole pieces", {{2, 0.6}, {3, 0.6}}, "5"},
    };
    for (const auto& c : cases) {
        // Clears the items of the case before and keeps the room, which the new items use again.
        exec("delete from X_MOVITEMP");
        for (const auto& [qtde, width] : c.pieces)
            item("COZINHA", {{"COD_PRODUTO", "10"},
                             {"DESCRICAO", "GRANITO"},
                             {"QTDE", qtde},
                             {"QTDE_M2", width == 1.0 ? qtde : qtde * width},
                             {"COMPRIMENTO", 1.0},
                             {"LARGURA", width},
                             {"UM", "M2"}});
        for (const auto& l : layouts) {
            // Names the case and the layout in a failure, as the checks below are the same for
            // every combination.
            SCOPED_TRACE(std::string(c.what) + ", " + l.name);
            // Set on each round, because the layouts of both models take turns in the list.
            ctx.modelDA = l.modelDA;
            const QStringList totals = soTexts(l.print(), QString::fromLatin1(l.total));
            ASSERT_FALSE(totals.isEmpty());
            // The last entry is the total of the whole document, as footers may print once a page
            // with the sum so far.
            EXPECT_EQ(totals.last(), QString::fromLatin1(c.total));
        }
    }
}

TEST_F(ServiceOrderLayoutsTest, NotAuthorisedMarkerStandsDownTheLeftEdge)
{
    kitchen();
    // Position 1 stays on through the whole test; position 6 and AUTORIZA are then varied one at a
    // time.
    setSwitch("CONTROLE1", 1, u'V');
    setSwitch("CONTROLE1", 6, u'V');
    const Document doc = print<TF_impedido_bs1>();
    const auto marks = doc.pages[0].itemsNamed("lbNaoAutorizado");
    ASSERT_EQ(marks.size(), 1);
    // The marker is written one letter a line, so the line breaks are taken out before comparing.
    EXPECT_EQ(marks.front()->text.split('\n').join(""), "NÃOAUTORIZADO");
    EXPECT_EQ(marks.front()->color, QColor(Qt::red));
    EXPECT_NEAR(kit::report::toMm(marks.front()->rect.left()), 4.5, 0.1);

    exec("update MOVENTREGA set AUTORIZA = '1' where CODIGO = 31");
    EXPECT_TRUE(soTexts(print<TF_impedido_bs1>(), "lbNaoAutorizado").isEmpty());
    // Back to the state that printed the marker, so that its absence in the last check can be put
    // down to position 6 alone.
    exec("update MOVENTREGA set AUTORIZA = null where CODIGO = 31");
    setSwitch("CONTROLE1", 6, u'F');
    EXPECT_TRUE(soTexts(print<TF_impedido_bs1>(), "lbNaoAutorizado").isEmpty());
}

TEST_F(ServiceOrderLayoutsTest, OneFirmsModelTwoHeaderCarriesItsArtwork)
{
    kitchen();
    // A plain red logo, so that the middle pixel tells it from the letterhead.
    ctx.empresa.insert("LOGO", jpeg(Qt::red, 64, 16));
    struct Case {
        const char* cnpj;
        const char* tipo;
        bool artwork;  // the neutral letterhead in the logo's box, not the logo
        bool name;
    };
    // The CNPJ decides between logo and artwork. TIPO decides about the name once the artwork is
    // in use: "1" leaves it out and "2" prints it, while with the logo the name is there under
    // TIPO "1".
    const Case cases[] = {
        {"11.222.333/0001-44", "1", false, true},
        {"90.000.001/0001-01", "1", true, false},
        {"90.000.001/0001-01", "2", true, true},
    };
    for (const Case& c : cases) {
        ctx.empresa.insert("CNPJ", c.cnpj);
        ctx.empresa.insert("TIPO", c.tipo);
        // Both sheets of model 2 are printed for each firm, as the header has to be the same on
        // the two.
        for (bool values : {false, true}) {
            SCOPED_TRACE(std::string(c.cnpj) + " TIPO " + c.tipo + (values ? " bs2" : " bs1"));
            const Document doc = values ? print<TF_Impedido_bs2>() : print<TF_impedido_bs1>();
            const auto pictures = doc.pages[0].itemsNamed("QRImage1");
            ASSERT_EQ(pictures.size(), 1);
            const kit::report::Item& box = *pictures.front();
            // The box keeps its 119 x 18,5 mm whichever picture it holds.
            EXPECT_NEAR(kit::report::toMm(box.rect.width()), 119, 0.1);
            EXPECT_NEAR(kit::report::toMm(box.rect.height()), 18.5, 0.1);
            ASSERT_FALSE(box.image.isNull());
            // The artwork is white in the middle and the logo red. Asking just whether the pixel
            // is white keeps the small colour shifts of JPEG out of the result.
            const QColor middle = box.image.pixelColor(box.image.width() / 2, box.image.height() / 2);
            EXPECT_EQ(middle == QColor(Qt::white), c.artwork);
            EXPECT_EQ(soTexts(doc, "lbEmpresa"), c.name ? QStringList{"MARMORARIA MODELO"} : QStringList{});
        }
    }
}

TEST_F(ServiceOrderLayoutsTest, PlainOsHidesMeasuresAndPrintsTheInternalPictureDecodedInMemory)
{
    kitchen();
    Document doc = print<TF_Impedido_bs>();
    EXPECT_EQ(soTexts(doc, "lbNumber"), QStringList{"900/1"});
    EXPECT_EQ(soTexts(doc, "lbCaption"), QStringList{"Ordem de Serviço n.: "});
    // This layout adds the complement to the address, taken from the sales order.
    EXPECT_EQ(soTexts(doc, "lbEndereco"), QStringList{"AV. BRASIL, 50, Compl.: AP 12"});
    // The second description goes in parentheses, and the space at the end is part of the printed
    // text.
    EXPECT_EQ(soTexts(doc, "lbDescricao").constFirst(), "GRANITO ( BANCADA ) ");
    // No internal picture and no client materials: no totals box.
    EXPECT_TRUE(soTexts(doc, "lbM2").isEmpty());

    // PEDIDO holds the document's code, 31, not the sales order's 900.
    insert("OSI", {{"CODIGO", 1}, {"PEDIDO", 31}, {"IMAGEM", jpeg(Qt::blue)}});
    doc = print<TF_Impedido_bs>();
    // The picture alone brings the totals box: no box was ticked in between. 3,80 m² x 70 gives
    // the 266,00.
    EXPECT_EQ(soTexts(doc, "lbM2"), QStringList{"3,80"});
    EXPECT_EQ(soTexts(doc, "lbKg"), QStringList{"266,00"});
    EXPECT_EQ(soTexts(doc, "lbPecas"), QStringList{"5"});
    const auto pictures = doc.pages.back().itemsNamed("imgOsi");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_FALSE(pictures.front()->image.isNull());

    // Turns off rooms, items and totals even though the picture, which brought the totals before,
    // is still in the table.
    ctx.CheckBox13 = true;
    doc = print<TF_Impedido_bs>();
    EXPECT_TRUE(soTexts(doc, "lbAmbiente").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbDescricao").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbM2").isEmpty());
}

TEST_F(ServiceOrderLayoutsTest, LandscapeOsOfTheFirmCarriesQualityControl)
{
    kitchen();
    // Written straight to the item already inserted, since kitchen() leaves both columns unset.
    exec("update X_MOVITEMP set MARCA = 'PEDRA SUL', QUALICOME = 'CONFERIDO' where COD_PRODUTO = '20'");
    const Document doc = print<TF_Impedido_dkt>();
    // Wider than high, which is what landscape means on the page model.
    EXPECT_GT(doc.pages[0].size.width(), doc.pages[0].size.height());
    EXPECT_TRUE(doc.allTexts().contains("Controle de Qualidade"));
    EXPECT_TRUE(doc.allTexts().contains("Meia Esquadria"));
    EXPECT_TRUE(soTexts(doc, "lbQualicome").contains("CONFERIDO"));
}

TEST_F(ServiceOrderLayoutsTest, RomaneioNamesTheWalkInClientAndTheDeliveryDate)
{
    kitchen();
    // With this CPF in the register, the name printed is the one in ctx.Edit2 and not "ANA SOUZA".
    exec("update CLIENTES set CLI_CPF = '000.000.000-00'");
    ctx.TIPO = QStringLiteral("2");
    Document doc = print<TF_Impedido_rm>();
    EXPECT_EQ(soTexts(doc, "lbCliente"), QStringList{"CLIENTE DO BALCAO"});
    // The romaneio adds the document's code to the origin number: "900/1" and 31 give "900/1-31".
    EXPECT_EQ(soTexts(doc, "lbNumber"), QStringList{"900/1-31"});
    EXPECT_EQ(soTexts(doc, "lbDescricao").size(), 3);  // no service
    // The caption depends on DT_ENTREGA of the document: "Data da Entrega:" while it is empty and
    // "Entregue em:" once it is filled, as the second print shows.
    EXPECT_EQ(soTexts(doc, "capDataEntrega"), QStringList{"Data da Entrega:"});
    EXPECT_TRUE(soTexts(doc, "lbArqCelular").isEmpty());
    exec("update MOVENTREGA set DT_ENTREGA = '2026-12-15'");
    doc = print<TF_Impedido_rm>();
    EXPECT_EQ(soTexts(doc, "capDataEntrega"), QStringList{"Entregue em:"});
    EXPECT_EQ(soTexts(doc, "lbDataEntrega"), QStringList{"15/12/2026"});
}

// The O.S. and the romaneio print the same client and item lines from other
// sources: the O.S. the document's district, city, UF and phone and the sales
// order's address, the size whenever there is a length; the romaneio the
// client register and the size of materials only.
TEST_F(ServiceOrderLayoutsTest, OsAndRomaneioFillTheSameLinesFromTheirOwnSources)
{
    // The two items are opposites: a material with no length and a resale piece with one, so each
    // layout prints the size of just one of them.
    room("SALA");
    item("SALA", {{"DESCRICAO", "PISO"}, {"LINHA", "1"}, {"COMPRIMENTO", 0.0}, {"LARGURA", 0.5}});
    item("SALA", {{"DESCRICAO", "SOLEIRA"}, {"LINHA", "2"}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.15}});
    exec("update MOVENTREGA set TELEFONE = '(19) 1111-1111'");
    // The register gets values different from the order's in each of these fields, so that a
    // layout reading the wrong source is caught.
    exec(
        "update CLIENTES set CLI_ENDERECO = 'RUA DO CADASTRO, 9', CLI_BAIRRO = 'VILA NOVA', CLI_CIDADE = 'SUMARE', "
        "CLI_UF = 'MG', CLI_TELEFONE = '(19) 2222-2222'");
    ctx.TIPO = QStringLiteral("2");
    struct Case {
        const char* field;
        QString os;
        QString romaneio;
    };
    // Both prints are taken from the same rows and the same context, so any difference comes from
    // the layouts.
    const Document os = print<TF_Impedido_bs>();
    const Document rm = print<TF_Impedido_rm>();
    // The last two rows are equal on purpose: the order has no postcode, so both layouts show the
    // client's, and the CPF is the register's on both.
    const Case cases[] = {{"lbEndereco", "AV. BRASIL, 50, Compl.: AP 12", "RUA DO CADASTRO, 9"},
                          {"lbBairro", "JARDIM", "VILA NOVA"},
                          {"lbCidade", "CAMPINAS", "SUMARE"},
                          {"lbUf", "SP", "MG"},
                          {"lbTelefone", "(19) 1111-1111", "(19) 2222-2222"},
                          {"lbCep", "13100-000", "13100-000"},
                          {"lbCpf", "529.982.247-25", "529.982.247-25"}};
    for (const Case& c : cases) {
        EXPECT_EQ(soTexts(os, c.field), QStringList{c.os}) << c.field;
        EXPECT_EQ(soTexts(rm, c.field), QStringList{c.romaneio}) << c.field;
    }
    // The O.S. goes by the length: 1.2 prints and 0 leaves no text. The romaneio goes by the
    // class: the material prints even at 0, as "0,000", and the resale piece does not.
    EXPECT_EQ(soTexts(os, "lbComp"), QStringList{"1,200"});
    EXPECT_EQ(soTexts(rm, "lbComp"), QStringList{"0,000"});
}

// An O.S. without items has no rooms: each layout still prints its column
// captions once, under no room name, with its totals at zero.
TEST_F(ServiceOrderLayoutsTest, ADocumentWithoutRoomsPrintsTheColumnCaptionsOnce)
{
    ctx.CheckBox9 = true;
    // The order matters: the last checks pick the footer of entry 3 and the totals of entry 4 by
    // index.
    const struct {
        const char* layout;
        Document doc;
    } cases[] = {
        {"TF_Impedido_bs", print<TF_Impedido_bs>()},   {"TF_Impedido_dkt", print<TF_Impedido_dkt>()},
        {"TF_Impedido_rm", print<TF_Impedido_rm>()},   {"TF_impedido_bs1", print<TF_impedido_bs1>()},
        {"TF_Impedido_bs2", print<TF_Impedido_bs2>()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.doc.pageCount(), 1) << c.layout;
        // Counts entries equal to the whole caption. Exactly one is asked for, because captions
        // hung on rooms alone would not appear here at all.
        EXPECT_EQ(c.doc.allTexts().count(QStringLiteral("Descrição:")), 1) << c.layout;
        EXPECT_TRUE(soTexts(c.doc, "lbDescricao").isEmpty()) << c.layout;
    }
    EXPECT_EQ(soTexts(cases[3].doc, "ftM2"), QStringList{"0,00"});
    EXPECT_EQ(soTexts(cases[4].doc, "lbTotalM2"), QStringList{"0,00"});
    // The totals print as zero and are not left out, since CheckBox9 is on.
    EXPECT_EQ(soTexts(cases[4].doc, "lbValorTotal"), QStringList{"0,00"});
}

TEST_F(ServiceOrderLayoutsTest, MeasuringFormIsOnePageWithoutItems)
{
    // The items are there on purpose: the form must leave them out and keep to one page.
    kitchen();
    Document doc = print<TF_Impedido_bs3>();
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(soTexts(doc, "lbDescricao").isEmpty());
    EXPECT_EQ(soTexts(doc, "lbCaption"), QStringList{"O. S."});
    EXPECT_EQ(soTexts(doc, "lbCpf"), QStringList{"CNPJ/CPF: 529.982.247-25"});
    EXPECT_EQ(soTexts(doc, "lbEntrega"), QStringList{"ENTREGA: 20/12/2026"});
    EXPECT_TRUE(doc.allTexts().contains("Tem molde?"));

    ctx.TIPO = QStringLiteral("2");
    // No client has this number, so the CPF line has no source and must vanish.
    ctx.Edit5 = QStringLiteral("77");
    // Without a delivery date the whole "ENTREGA:" line goes, caption included.
    exec("update MOVIMENTO set DT_ENTREGA = null");
    doc = print<TF_Impedido_bs3>();
    EXPECT_EQ(soTexts(doc, "lbCaption"), QStringList{"Romaneio de Entrega"});
    EXPECT_TRUE(soTexts(doc, "lbCpf").isEmpty());
    EXPECT_TRUE(soTexts(doc, "lbEntrega").isEmpty());
}

// Each drawing of the document gets its own page, in the order of CODIGO.
TEST_F(ServiceOrderLayoutsTest, ProjectDrawingsOneAPage)
{
    // Code 2 is inserted before code 1, so the order of insertion and the order of the codes lead
    // to different first pages.
    insert("PROJETOS", {{"CODIGO", 2}, {"OS", 31}, {"PEDIDO", 31}, {"DESENHO", jpeg(Qt::red)}});
    insert("PROJETOS", {{"CODIGO", 1}, {"OS", 31}, {"PEDIDO", 31}, {"DESENHO", jpeg(Qt::green)}});
    insert("PROJETOS", {{"CODIGO", 3}, {"OS", 31}, {"PEDIDO", 31}});
    // Belongs to document 32, so it must not add a fourth page.
    insert("PROJETOS", {{"CODIGO", 4}, {"OS", 32}, {"PEDIDO", 32}, {"DESENHO", jpeg(Qt::red)}});
    const Document doc = print<TF_Desenho>();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(soTexts(doc, "lbNumber"), (QStringList{"900/1", "900/1", "900/1"}));
    EXPECT_EQ(doc.pages[0].itemsNamed("imgDesenho").size(), 1);
    EXPECT_EQ(doc.pages[1].itemsNamed("imgDesenho").size(), 1);
    // A row without a drawing: the header over an empty page.
    EXPECT_TRUE(doc.pages[2].itemsNamed("imgDesenho").isEmpty());
    const QImage first = doc.pages[0].itemsNamed("imgDesenho").front()->image;
    // Code 1 holds the green drawing. JPEG may shift the colour a little, so a high green value is
    // asked for instead of exactly 255; the red one would come out near 0.
    EXPECT_GT(first.pixelColor(first.width() / 2, first.height() / 2).green(), 200);
}

}  // namespace
