// Budget models 2 to 6 and the budget by sets on paper: the user's rooms
// and rows, the room sums by kind, model 4's room texts, "S/Inform.", zebra,
// M.M. and freight customer, the consult-only user, and the sets' blocks.
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "../LayoutFixture.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <memory>

using namespace layouttest;
using namespace printing::layouts;
using kit::report::Document;

namespace {

// Prints the budget layouts from a small seeded database and checks the finished documents item by
// item: texts by item name, positions, fills and fonts. A test seeds rooms and items, sets fields
// of the shared ctx and switches, then calls print, which picks the layout class by model number
// and generates the document. Numbers 2 to 6 pick their own class, and any other number gives the
// budget by sets, which is why that test prints model 0. Data and switches must be in place before
// the print that should show them, and they stay set for later prints in the same test.
std::unique_ptr<BudgetLayout> makeModel(int model, const SalesPrintContext& ctx)
{
    switch (model) {
    case 2: return std::make_unique<TF_Impedido_a>(ctx);
    case 3: return std::make_unique<TF_Impedido_b>(ctx);
    case 4: return std::make_unique<TF_impedido_c>(ctx);
    case 5: return std::make_unique<TF_impedido_d>(ctx);
    case 6: return std::make_unique<TF_Impedido_e>(ctx);
    default: return std::make_unique<TF_Impedido_f>(ctx);
    }
}

// Adds to the common fixture one way to print a model and one standard budget; ctx and the room,
// item, insert and setSwitch helpers come from the base class.
class BudgetModelsTest : public LayoutTest {
protected:
    // Builds a new layout on each call, so a test can change ctx between two prints and compare
    // the results. The print time is fixed to keep the output from depending on the clock.
    Document print(int model)
    {
        auto layout = makeModel(model, ctx);
        layout->setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout->generate();
    }
    // Two rooms of three items each: a cut piece, a resale item and a
    // service; another seller's row beside them.
    void twoRooms()
    {
        // Each room sums to 400 + 150 + 60 = 610, and the two rooms to 1220. The rooms go in
        // against alphabetical order, so a layout that sorted them by name would fail the tests
        // that compare the room lists.
        for (const char* r : {"Cozinha", "Banho"}) {
            const QString room = QString::fromLatin1(r);
            this->room(room);
            // The area is 2 pieces x 2,0 x 0,5 = 2,00, the same as QTDE_M2. A length markup
            // therefore shows up as a difference between the counted material and this stored
            // figure.
            item(room, {{"DESCRICAO", "GRANITO PRETO"},
                        {"QTDE", 2.0},
                        {"COMPRIMENTO", 2.0},
                        {"LARGURA", 0.5},
                        {"QTDE_M2", 2.0},
                        {"UM", "M2"},
                        {"UN", "M2"},
                        {"TOTAL_VISTA", 400.0}});
            item(room, {{"DESCRICAO", "CUBA INOX"},
                        {"QTDE", 1.0},
                        {"UM", "UN"},
                        {"UN", "PC"},
                        {"LINHA", "2"},
                        {"TOTAL_VISTA", 150.0}});
            item(room,
                 {{"DESCRICAO", "POLIMENTO"}, {"QTDE", 3.0}, {"UM", "SE"}, {"LINHA", "3"}, {"TOTAL_VISTA", 60.0}});
        }
        // Rows of user 8: a room of its own, and an item inside a room name that the printing user
        // also has. The second one catches a layout that filters the rooms by user but joins the
        // items by room name alone.
        room(QStringLiteral("Sala"), 8);
        item(QStringLiteral("Cozinha"), {{"DESCRICAO", "DE OUTRO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 9.0}}, 8);
    }
};

// Runs the same data through the five models, so the expectations hold what they share; only the
// wording of the material sum differs.
TEST_F(BudgetModelsTest, EveryModelPrintsTheUsersRoomsAndTheirSums)
{
    twoRooms();
    // Both totals are set by hand to the sum of the two rooms, 2 x 610, to agree with the printed
    // rows.
    ctx.RealEdit10 = 1220;
    ctx.RealEdit11 = 1220;
    for (int model : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(model);
        const Document doc = print(model);
        const QStringList all = doc.allTexts();
        EXPECT_EQ(textsOf(doc, "lbAmbiente"), (QStringList{"Cozinha", "Banho"}));
        // The exact list also proves that no row is doubled or lost and that the items stay
        // grouped by room; the other user's 9,00 would make it seven values.
        EXPECT_EQ(textsOf(doc, "lbVlTotal"), (QStringList{"400,00", "150,00", "60,00", "400,00", "150,00", "60,00"}));
        EXPECT_EQ(textsOf(doc, "lbSubTotal"), (QStringList{"610,00", "610,00"}));
        EXPECT_FALSE(all.contains(QStringLiteral("DE OUTRO")));
        EXPECT_FALSE(all.contains(QStringLiteral("Sala")));
        const QString mat = model == 4 ? QStringLiteral("MAT: 2,00 M2") : QStringLiteral("QTDE MAT.:   2,00 M2");
        EXPECT_EQ(textsOf(doc, "lbQtdeMat"), (QStringList{mat, mat}));
        // value(0) looks at the first room only and gives an empty string when nothing was
        // printed, so a missing label fails the comparison instead of crashing.
        EXPECT_EQ(textsOf(doc, "lbQtdeSer").value(0), QStringLiteral("QTDE SER.:   3,00"));
        EXPECT_EQ(textsOf(doc, "lbNumero"), QStringList{"Numero.: 1234"});
        EXPECT_EQ(textsOf(doc, "vlTotal"), QStringList{"1.220,00"});
        EXPECT_FALSE(textsOf(doc, "mmEndereco").isEmpty());
    }
}

// Three items per room is what makes this work: with an odd count, an alternation that restarted
// in the second room would give other colours than one that runs on.
TEST_F(BudgetModelsTest, Model4RoomTextsAndZebraRowsAcrossRooms)
{
    twoRooms();
    // Only Banho has a text, so the single QRMemo1 expected below also shows that Cozinha prints
    // no empty memo.
    insert(QStringLiteral("X_HIST_AMBIENTE"),
           {{"CODIGO", 1}, {"AMBIENTE", "Banho"}, {"TEXTO", "Linha 1\nLinha 2\nLinha 3"}, {"USUARIO", kUser}});
    setSwitch("CONTROLE1", 23, u'V');
    TF_impedido_c layout(ctx);
    const Document doc = layout.generate();
    EXPECT_EQ(textsOf(doc, "QRMemo1"), QStringList{"Linha 1\nLinha 2\nLinha 3"});
    // Rows 1, 3 and 5 of the document are tinted, the alternation running on
    // through the second room.
    QStringList tints;
    // Pairs each item total with the filled rectangle behind it. A rectangle counts when it covers
    // the label's full height and is wider than 700, which leaves out small boxes; the result
    // reads like "400,00@#ececd7".
    for (const auto& p : doc.pages)
        for (const auto* it : p.itemsNamed(QStringLiteral("lbVlTotal")))
            for (const auto& r : p.items)
                if (r.kind == kit::report::ItemKind::Rect && r.fill.isValid() && r.rect.top() <= it->rect.top() &&
                    r.rect.bottom() >= it->rect.bottom() && r.rect.width() > 700)
                    tints << it->text + u'@' + r.fill.name();
    // Six rows and six matches: each row has one band behind it, and the untinted rows have a
    // white one of their own.
    EXPECT_EQ(tints.size(), 6);
    EXPECT_TRUE(tints.value(0).endsWith(QStringLiteral("#ececd7")));
    EXPECT_TRUE(tints.value(1).endsWith(QStringLiteral("#ffffff")));
    // Index 3 is row 4, the first of the second room. It must be white; a restart per room would
    // tint it like row 1.
    EXPECT_TRUE(tints.value(3).endsWith(QStringLiteral("#ffffff")));
    EXPECT_TRUE(tints.value(4).endsWith(QStringLiteral("#ececd7")));
}

// The short print leaves out the item lines, yet its room sums must still count them with the
// markup. The full print of the same data serves as the reference.
TEST_F(BudgetModelsTest, Model4SemInformSumsEqualTheFullPrint)
{
    twoRooms();
    // The 10 % applies to both prints, so it has to be set before the first; the box that drops
    // the item lines is ticked only after the full print is taken.
    ctx.RealEdit59 = 10;
    const Document full = print(4);
    ctx.CheckBox49 = true;
    const Document semInform = print(4);
    EXPECT_FALSE(printed(semInform, "lbDescricao"));
    EXPECT_FALSE(printed(semInform, "hdDescricao"));
    EXPECT_EQ(textsOf(semInform, "lbAmbiente"), (QStringList{"Cozinha", "Banho"}));
    // Whole lists are compared, so both rooms count, not just the first.
    for (const char* name : {"lbQtdeMat", "lbQtdePrv", "lbQtdeSer", "lbQtdeMob", "lbSubTotal"})
        EXPECT_EQ(textsOf(semInform, name), textsOf(full, name)) << name;
    // The M.M. of 10 %: 2 x 0,5 x 2,2 of material, 3 + 0,3 of service.
    EXPECT_EQ(textsOf(full, "lbQtdeMat").value(0), QStringLiteral("MAT: 2,20 M2"));
    EXPECT_EQ(textsOf(full, "lbQtdeSer").value(0), QStringLiteral("QTDE SER.:   3,30"));
    // The printed length carries the markup too: 2,0 x 1,10 = 2,200.
    EXPECT_EQ(textsOf(full, "lbComp").value(0), QStringLiteral("2,200"));
}

// The stored lines already hold the lengthened piece while the percentage is still set in ctx.
// Applying it again would print 2,2 x 1,10 = 2,420 as the length, and 2,42 M2 in the footer if it
// counted from those lines.
TEST_F(BudgetModelsTest, Model4OverPrintedLinesCountsTheMarkupOnce)
{
    // The plain mode of the print stored the piece lengthened by the 10 %.
    room(QStringLiteral("Cozinha"));
    // This row goes to X_MOVITEMP2, the table of the printed lines, and the next one to the
    // helper's default table. Their lengths differ, 2,2 against 2,0, so the two sources can be
    // told apart.
    item(QStringLiteral("Cozinha"),
         {{"DESCRICAO", "GRANITO PRETO"},
          {"QTDE", 2.0},
          {"COMPRIMENTO", 2.2},
          {"LARGURA", 0.5},
          {"QTDE_M2", 2.0},
          {"UM", "M2"},
          {"UN", "M2"},
          {"TOTAL_VISTA", 400.0}},
         kUser, QStringLiteral("X_MOVITEMP2"));
    // The item as sold, from which the room footer counts.
    item(QStringLiteral("Cozinha"), {{"DESCRICAO", "GRANITO PRETO"},
                                     {"LINHA", "1"},
                                     {"QTDE", 2.0},
                                     {"COMPRIMENTO", 2.0},
                                     {"LARGURA", 0.5},
                                     {"QTDE_M2", 2.0},
                                     {"TOTAL_VISTA", 400.0}});
    ctx.RealEdit59 = 10;
    // This box makes the print take its item lines from X_MOVITEMP2; the footer still starts from
    // the sold item: 2 x 0,5 x 2,0 x 1,10 = 2,20.
    ctx.CheckBox14 = true;
    const Document doc = print(4);
    EXPECT_EQ(textsOf(doc, "lbComp"), QStringList{"2,200"});
    EXPECT_EQ(textsOf(doc, "lbQtdeMat"), QStringList{"MAT: 2,20 M2"});
}

// Two independent rules share one print here: the freight line of one firm, chosen by its CNPJ,
// and the prices withheld by a user right.
TEST_F(BudgetModelsTest, Model4FreightCustomerAndTheConsultOnlyUser)
{
    twoRooms();
    ctx.empresa.insert(QStringLiteral("CNPJ"), QStringLiteral("90.000.009/0001-09"));
    // A negative installation raises this firm's freight by its amount: 100 - (-20) = 120,00, not
    // 80,00. It then gets no line of its own, hence the check on capColocacao.
    ctx.RealEdit23 = 100;
    ctx.RealEdit26 = -20;
    // The rights are one character each, counted from 1: 183 times N puts the S at position 184.
    ctx.libera = QString(183, u'N') + u'S';
    const Document doc = print(4);
    EXPECT_EQ(textsOf(doc, "capIpi"), QStringList{"(+)Frete......................:"});
    EXPECT_EQ(textsOf(doc, "vlIpi"), QStringList{"120,00"});
    EXPECT_FALSE(printed(doc, "capColocacao"));
    // Right 184: no unit price and no item total, whatever the boxes.
    EXPECT_FALSE(printed(doc, "lbVlUnit"));
    EXPECT_FALSE(printed(doc, "lbVlTotal"));
    EXPECT_FALSE(printed(doc, "hdVlUnit"));
    // Printing again without the right shows that the prices were missing because of it and not
    // because of the data.
    ctx.libera.clear();
    EXPECT_TRUE(printed(print(4), "lbVlUnit"));
}

// Model 4's closing block and room footer by their switches: the compact
// summary (CONTROLE1 position 61), "Entrega:" under box "?", the company or
// the seller signing (position 34) and the price per m² of firm 005.
TEST_F(BudgetModelsTest, Model4ClosingBlockAndRoomFooterBySwitch)
{
    // Texts for every part of the closing block are filled in up front, so a part absent from a
    // case is hidden by its switch and not for want of data.
    twoRooms();
    ctx.Edit16 = QStringLiteral("20");
    ctx.Memo1 = QStringLiteral("ENTREGA EM DUAS ETAPAS");
    ctx.param.insert(QStringLiteral("FRASE"), QStringLiteral("OBRIGADO PELA PREFERENCIA"));
    ctx.texto.insert(QStringLiteral("COND_PGTO"), QStringLiteral("50% NA ASSINATURA"));
    ctx.vendedor.insert(QStringLiteral("EMAIL"), QStringLiteral("pedro@modelo.com.br"));
    ctx.vendedor.insert(QStringLiteral("CELULAR"), QStringLiteral("(19) 99999-0000"));
    // One row per variant. The tops are pixel offsets from the start of the closing block, so they
    // don't depend on how far down the page the rooms end.
    struct Case {
        const char* what;
        bool compact;     // CONTROLE1 position 61
        bool entrega;     // box "?"
        QChar signature;  // CONTROLE1 position 34
        const char* cnpj;
        // What prints, top first, from the top of the closing block.
        const char* prevEntrega;  // nullptr: no delivery line, conditions or phrase
        double obsTop, nameTop, underTop, emailTop, celTop;
        QStringList seller;  // name, line under it, e-mail, cell phone
        // The first room's material text. For firm 005 it adds the room's price per square metre:
        // 610,00 / 2,00 = 305,00.
        const char* material;
    };
    const QStringList bySeller{"PEDRO", "Departamento Comercial", "pedro@modelo.com.br", "(19) 99999-0000"};
    // When the company signs, only its name and CNPJ print, so the e-mail and phone offsets of
    // that case are not used.
    const QStringList byCompany{"MARMORARIA MODELO", "CNPJ:- 90.000.001/0001-01"};
    const Case cases[] = {
        {"the full block", false, false, u'F', "90.000.001/0001-01", "Previsão de entrega:", 159, 285, 299, 313, 327,
         bySeller, "MAT: 2,00 M2"},
        {"box ?", false, true, u'F', "90.000.001/0001-01", "Entrega:", 159, 285, 299, 313, 327, bySeller,
         "MAT: 2,00 M2"},
        {"compact", true, true, u'F', "90.000.001/0001-01", nullptr, 111, 239, 256, 272, 288, bySeller, "MAT: 2,00 M2"},
        {"the company signs", false, false, u'V', "90.000.001/0001-01", "Previsão de entrega:", 159, 285, 299, 313, 327,
         byCompany, "MAT: 2,00 M2"},
        {"firm 005", false, false, u'F', "90.000.005/0001-05", "Previsão de entrega:", 159, 285, 299, 313, 327,
         bySeller, "MAT: 2,00 M2 - 305,00 P/M2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets all of its switches, both on and off, since they would otherwise carry
        // over from the case before.
        setSwitch("CONTROLE1", 61, c.compact ? u'V' : u'F');
        setSwitch("CONTROLE1", 34, c.signature);
        ctx.CheckBox59 = c.entrega;
        ctx.empresa.insert(QStringLiteral("CNPJ"), QString::fromLatin1(c.cnpj));
        const Document doc = print(4);
        // Looks only at the last page, where the closing block is. A missing item gives -1, which
        // lands far from any expected offset and fails the check.
        const auto top = [&doc](const char* name) {
            const auto items = doc.pages.back().itemsNamed(QString::fromLatin1(name));
            return items.isEmpty() ? -1.0 : items.front()->rect.top();
        };
        // The block starts where its notes frame does, 4 pixels down.
        const kit::report::Item* notes = doc.pages.back().itemsNamed(QStringLiteral("QRRichText1")).value(0);
        // value(0) is null when the frame is missing, and the next line reads through the pointer,
        // so the test must stop here.
        ASSERT_NE(notes, nullptr);
        const double block = notes->rect.top() - 7;
        // The compact case also ticks box "?", so this proves that the compact summary drops the
        // delivery line whatever caption the box would choose.
        if (c.prevEntrega) {
            EXPECT_EQ(textsOf(doc, "capPrevEntrega"), QStringList{QString::fromUtf8(c.prevEntrega)});
            EXPECT_EQ(textsOf(doc, "lbPrevEntrega"), QStringList{"20 Dias Úteis"});
            EXPECT_EQ(textsOf(doc, "lbCondPgto"), QStringList{"50% NA ASSINATURA"});
            EXPECT_EQ(textsOf(doc, "lbFrase"), QStringList{"OBRIGADO PELA PREFERENCIA"});
        } else {
            for (const char* hidden : {"capPrevEntrega", "lbPrevEntrega", "lbCondPgto", "lbFrase"})
                EXPECT_FALSE(printed(doc, QString::fromLatin1(hidden))) << hidden;
        }
        EXPECT_NEAR(top("lbObs") - block, c.obsTop, 0.01);
        EXPECT_NEAR(top("lbVendedor") - block, c.nameTop, 0.01);
        // The client's name and document share the seller's two heights: both signature columns
        // must stay level in each variant.
        EXPECT_NEAR(top("lbClienteAss") - block, c.nameTop, 0.01);
        EXPECT_NEAR(top("capVendedor") - block, c.underTop, 0.01);
        EXPECT_NEAR(top("lbClienteDoc") - block, c.underTop, 0.01);
        // The texts are gathered top to bottom, and the e-mail and phone join only when the seller
        // signs, so one comparison covers both kinds of signature.
        QStringList seller = textsOf(doc, "lbVendedor") + textsOf(doc, "capVendedor");
        if (c.signature == u'F') {
            EXPECT_NEAR(top("capVendEmail") - block, c.emailTop, 0.01);
            EXPECT_NEAR(top("capVendFone") - block, c.celTop, 0.01);
            EXPECT_EQ(textsOf(doc, "capVendFone"), QStringList{"Cel.:"});
            seller += textsOf(doc, "lbVendEmail") + textsOf(doc, "lbVendFone");
        } else {
            for (const char* hidden : {"capVendEmail", "lbVendEmail", "capVendFone", "lbVendFone"})
                EXPECT_FALSE(printed(doc, QString::fromLatin1(hidden))) << hidden;
        }
        EXPECT_EQ(seller, c.seller);
        EXPECT_EQ(textsOf(doc, "lbQtdeMat").value(0), QString::fromUtf8(c.material));
    }
}

TEST_F(BudgetModelsTest, WorkSiteAndClientPlaceholders)
{
    twoRooms();
    ctx.header.insert(QStringLiteral("OBRA"), QStringLiteral("EDIFICIO SOL"));
    // With the walk-in placeholder as CPF the layouts print the client's typed name instead of the
    // registered one, both in the heading and under the signature.
    ctx.cliente.insert(QStringLiteral("CLI_CPF"), printing::layouts::kCpfAvulso);
    for (int model : {2, 3, 5, 6}) {
        SCOPED_TRACE(model);
        const Document doc = print(model);
        EXPECT_EQ(textsOf(doc, "lbCliente"), QStringList{"CLIENTE DO BALCAO"});
        EXPECT_EQ(textsOf(doc, "lbObra"), QStringList{"EDIFICIO SOL"});
        EXPECT_EQ(textsOf(doc, "lbClienteAss"), QStringList{"CLIENTE DO BALCAO"});
    }
    // The work site is still filled in, so it disappears through position 30 of CONTROLE alone.
    setSwitch("CONTROLE", 30, u'V');
    for (int model : {2, 3, 5, 6})
        EXPECT_FALSE(printed(print(model), "lbObra")) << model;
}

// A client's address that wraps moves the rows under it down once, by the
// lines it adds: each caption stays on the line of its value.
TEST_F(BudgetModelsTest, RowsUnderAWrappedClientAddressKeepTheirCaptions)
{
    twoRooms();
    ctx.header.insert(QStringLiteral("OBRA"), QStringLiteral("EDIFICIO SOL"));
    // Street, district and city are all long so that together they can't fit on one line.
    ctx.cliente.insert(QStringLiteral("CLI_ENDERECO"), QStringLiteral("AVENIDA DOS BANDEIRANTES DO PLANALTO CENTRAL"));
    ctx.cliente.insert(QStringLiteral("CLI_BAIRRO"), QStringLiteral("JARDIM DAS MONTANHAS AZUIS"));
    ctx.cliente.insert(QStringLiteral("CLI_CIDADE"), QStringLiteral("SAO JOSE DOS CAMPOS DO NORTE"));
    ctx.cliente.insert(QStringLiteral("CLI_CONTATO"), QStringLiteral("MARIA"));
    ctx.cliente.insert(QStringLiteral("CLI_EMAIL"), QStringLiteral("maria@exemplo.com.br"));
    // Captions have no item name and are found by their text; values are found by name with the
    // text left empty. Only the first page is searched, and a miss is recorded as a failure before
    // -1 is returned.
    const auto top = [](const Document& doc, const QString& name, const QString& text) {
        for (const kit::report::Item& it : doc.pages.front().items)
            if (it.name == name && (text.isEmpty() || it.text == text))
                return it.rect.top();
        ADD_FAILURE() << name.toStdString() << " " << text.toStdString();
        return -1.0;
    };
    for (int model : {2, 4, 5}) {
        SCOPED_TRACE(model);
        const Document doc = print(model);
        // Without a real line break in the address nothing below it would move, and the checks
        // that follow would pass without testing anything.
        ASSERT_GT(textsOf(doc, "lbEndereco").value(0).count(u'\n'), 0);
        for (const auto& [caption, value] :
             {std::pair{"Contato....:", "lbContato"}, {"E-mail:", "lbEmail"}, {"Nome da Obra...:", "lbObra"}}) {
            SCOPED_TRACE(caption);
            // If a value moved twice, or its caption stayed behind, the two would differ by at
            // least a line, well over the half pixel allowed.
            EXPECT_NEAR(top(doc, {}, QString::fromUtf8(caption)), top(doc, QString::fromLatin1(value), {}), 0.5);
        }
    }
}

// Covers the box twice: first the taller rows without pictures, then the same rows with a product
// picture, which must not run over the measures.
TEST_F(BudgetModelsTest, Model3OcultarNumeroGivesLargePictureRowsAndKeepsTheNumber)
{
    twoRooms();
    ctx.CheckBox23 = true;
    const Document doc = print(3);
    EXPECT_EQ(textsOf(doc, "lbNumero").value(0), QStringLiteral("Numero.: 1234"));
    QList<double> tops;
    // Each page adds 10000 to the position, so a row on a later page counts as lower than those
    // before it and the tops keep the order of printing.
    for (const auto& p : doc.pages)
        for (const auto* it : p.itemsNamed(QStringLiteral("lbVlTotal")))
            tops << it->rect.top() + p.number * 10000;
    ASSERT_GE(tops.size(), 2);
    EXPECT_GE(tops[1] - tops[0], 140);
    // Models 2, 4, 5 and 6 hide the kind and the number under the box.
    EXPECT_FALSE(printed(print(2), "lbNumero"));

    // With the products' pictures the large slot reaches under the measures:
    // a cut piece prints its measures and an empty slot, a resale item its
    // picture.
    QImage img(30, 20, QImage::Format_RGB32);
    // A tiny picture is encoded as PNG in memory, so the test needs no image file.
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 10}, {"DESCRICAO", "COM FOTO"}, {"LINHA", "1"}, {"IMAGEM", bytes}});
    // All items get the pictured product, cut pieces included. A cut piece without a picture is
    // then the layout's choice and not a product lacking one.
    exec(QStringLiteral("update X_MOVITEMP set COD_PRODUTO = '10'"));
    ctx.CheckBox1 = true;
    const Document pictured = print(3);
    int pictures = 0;
    for (const auto& p : pictured.pages)
        for (const auto* pic : p.itemsNamed(QStringLiteral("QRImage1"))) {
            // Two rooms with a resale item and a service each make four pictures; the two cut
            // pieces add none. Measures are compared on the same page only, as positions start
            // again on each page.
            ++pictures;
            for (const char* measure : {"lbComp", "lbX", "lbLarg"})
                for (const auto* m : p.itemsNamed(QString::fromLatin1(measure)))
                    EXPECT_FALSE(pic->rect.intersects(m->rect)) << measure << " " << m->text.toStdString();
        }
    EXPECT_EQ(textsOf(pictured, "lbComp"), (QStringList{"2,000", "2,000"}));
    EXPECT_EQ(pictures, 4);  // the resale items and the services
}

// Model 2 is the control: it gets the same payment text and does print it, so its absence in model
// 3 belongs to that model.
TEST_F(BudgetModelsTest, Model3HasNoPaymentConditionsAndKeepsItsDescriptionFont)
{
    twoRooms();
    ctx.texto.insert(QStringLiteral("COND_PGTO"), QStringLiteral("50% NA ENTRADA"));
    for (int model : {2, 3}) {
        SCOPED_TRACE(model);
        const bool conditions = model == 2;
        const Document doc = print(model);
        EXPECT_EQ(textsOf(doc, "lbCondPgto"), conditions ? QStringList{"50% NA ENTRADA"} : QStringList{});
        // The frame must go together with its text, or model 3 would print an empty box.
        EXPECT_EQ(!doc.pages.back().itemsNamed(QStringLiteral("frCondPgto")).isEmpty(), conditions);
        const auto descriptions = doc.pages[0].itemsNamed(QStringLiteral("lbDescricao"));
        ASSERT_FALSE(descriptions.isEmpty());
        EXPECT_EQ(doc.fontOf(*descriptions.front()).pointSizeF(), conditions ? 8.0 : 7.0);
    }
}

// Here each line of X_MOVITEMP2 is a set, printed as one block of text: its description, then a
// dotted line ending in its value.
TEST_F(BudgetModelsTest, BudgetBySetsPrintsBlocksWithTheirDottedValueLines)
{
    room(QStringLiteral("Cozinha"));
    room(QStringLiteral("Banho"));
    item(QStringLiteral("Cozinha"), {{"HIST_MOD3", "BANCADA EM GRANITO"}, {"TOTAL_VISTA", 1500.0}}, kUser,
         QStringLiteral("X_MOVITEMP2"));
    // A set without a description still prints. Its block starts with the line break, so the value
    // line keeps its place below an empty first line.
    item(QStringLiteral("Cozinha"), {{"HIST_MOD3", ""}, {"TOTAL_VISTA", 250.0}}, kUser, QStringLiteral("X_MOVITEMP2"));
    ctx.RealEdit10 = 1750;
    ctx.RealEdit11 = 1750;
    ctx.CheckBox30 = true;  // "Valores": the totals go, the set values stay
    const Document doc = print(0);
    // The dots and the caption are part of the text itself, so the comparison is exact down to the
    // blanks and the closing line with a single space.
    const QString dots = QString(134, u'.') + QStringLiteral("  Vlr. do Conj.:     ");
    EXPECT_EQ(textsOf(doc, "QRMemo1"), (QStringList{QStringLiteral("BANCADA EM GRANITO\n") + dots + "1.500,00\n ",
                                                    QStringLiteral("\n") + dots + "250,00\n "}));
    EXPECT_FALSE(printed(doc, "lbSubTotal"));
    EXPECT_FALSE(printed(doc, "vlTotal"));
    EXPECT_EQ(textsOf(doc, "lbDigitador"), QStringList{"Vendedor: PEDRO"});
    ctx.CheckBox30 = false;
    // With the box cleared the room sums return: 1500 + 250 = 1.750,00 for Cozinha, and 0,00 for
    // Banho, which has no sets but still prints its sum.
    EXPECT_EQ(textsOf(print(0), "lbSubTotal"), (QStringList{"1.750,00", "0,00"}));
}

}  // namespace
