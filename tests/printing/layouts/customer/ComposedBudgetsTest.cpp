// The composed budgets (model 7, the brenol, qrt and vsn budgets) and the
// qrt order: their item lines with the unit rules of each firm, the
// "M.M.(%)" percentage counted once, the zebra rows, the rooms printed
// without lines ("S/Inform.") and the qrt layouts' numbers and stone summary.
#include "CustomerFixture.h"

#include "printing/layouts/customer/ComposedItemLine.h"
#include "printing/layouts/customer/StoneSummary.h"

#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

using namespace customertest;
using kit::report::Document;
using namespace printing::layouts::customer;

namespace {

const Member kComposed[] = {Member::Ma, Member::BrenolBudget, Member::QrtBudget, Member::VsnBudget, Member::QrtOrder};

class ComposedBudgetsTest : public CustomerTest {
protected:
    void SetUp() override
    {
        CustomerTest::SetUp();
        room("Cozinha");
    }
    // A line through the rule alone, from blank cells.
    static ComposedCells line(ComposedVariant v, const ItemRow& r, const ItemOptions& o)
    {
        ComposedCells c;
        RunningValues sums;
        composedItemLine(v, r, o, c, sums);
        return c;
    }
};

ItemRow stoneRow(double c, double l, double q, double m2, double total)
{
    ItemRow r;
    r.linha = QStringLiteral("1");
    r.um = QStringLiteral("M2");
    r.descricao = QStringLiteral("GRANITO");
    r.comprimento = c;
    r.largura = l;
    r.qtde = q;
    r.qtdeM2 = m2;
    r.total = total;
    return r;
}

TEST_F(ComposedBudgetsTest, MarkupLengthensAMaterialOnce)
{
    ctx.RealEdit59 = 10;
    item("Cozinha", {{"DESCRICAO", "GRANITO"},
                     {"COMPRIMENTO", 2.0},
                     {"LARGURA", 0.5},
                     {"QTDE", 3.0},
                     {"QTDE_M2", 3.0},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 330.0}});
    item("Cozinha", {{"DESCRICAO", "INSTALACAO"}, {"QTDE", 4.0}, {"UM", "SE"}, {"LINHA", "3"}, {"TOTAL_VISTA", 40.0}});
    for (Member m : kComposed) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel43").value(0), "2,200");
        // two decimals with the percentage, whatever CONTROLE 9 says
        EXPECT_EQ(textsOf(doc, "QRLabel84").value(0), "3,30");
        if (m == Member::QrtBudget || m == Member::QrtOrder)
            continue;
        EXPECT_EQ(textsOf(doc, "QRLabel52").value(0), "100,00");
        EXPECT_EQ(textsOf(doc, "QR_MAT"),
                  QStringList{m == Member::VsnBudget ? "MAT: 3,30 M2" : "QTDE MAT.:   3,30 M2"});
        EXPECT_EQ(textsOf(doc, "QR_SER"), QStringList{"QTDE SER.:   4,40"});
    }
    // The printed lines of the plain mode already carry the percentage: box
    // "3" reads them, and the length is not lengthened a second time. The
    // items as sold stay: the room's quantities are theirs.
    ctx.CheckBox14 = true;
    item("Cozinha",
         {{"DESCRICAO", "GRANITO"},
          {"COMPRIMENTO", 2.2},
          {"LARGURA", 0.5},
          {"QTDE", 3.0},
          {"QTDE_M2", 3.0},
          {"UM", "M2"},
          {"TOTAL_VISTA", 330.0}},
         kUser, QStringLiteral("X_MOVITEMP2"));
    for (Member m : {Member::Ma, Member::BrenolBudget, Member::QrtBudget}) {
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel43"), QStringList{"2,200"}) << memberName(m);
        EXPECT_EQ(textsOf(doc, "QRLabel84"), QStringList{"3,30"}) << memberName(m);
    }
    EXPECT_EQ(textsOf(print(Member::Ma), "QR_MAT"), QStringList{"QTDE MAT.:   3,30 M2"});
    // Box "5" writes lines without the percentage: those are lengthened here.
    ctx.CheckBox17 = true;
    EXPECT_EQ(textsOf(print(Member::Ma), "QRLabel43"), QStringList{"2,420"});
}

TEST_F(ComposedBudgetsTest, LinearAndSquareMetresByFirm)
{
    // C the length, Q 3, T 120, sold by "ML" (or "M2"): the firms differ.
    struct Case {
        ComposedVariant v;
        bool model2, model3;
        const char* un;
        double c;
        const char* qtde;
        const char* price;
    };
    const Case cases[] = {
        // model "2": without a length the quantity and the price of one, qrt keeps Q
        {ComposedVariant::Ma, true, false, "ML", 0, "3,00", "40,00"},
        {ComposedVariant::Ma, true, false, "ML", 2, "6,00", "20,00"},
        {ComposedVariant::Vsn, true, false, "ML", 0, "3,00", "40,00"},
        {ComposedVariant::Brenol, true, false, "ML", 0, "3,00", "40,00"},
        {ComposedVariant::Brenol, true, false, "ML", 2, "6,00", "20,00"},
        {ComposedVariant::Qrt, true, false, "ML", 2, "3,00", "20,00"},
        {ComposedVariant::Qrt, true, false, "ML", 0, "3,00", "40,00"},
        // models "3" and "4": the run, and without a length the quantity (qrt
        // too: the length does not print beside it)
        {ComposedVariant::Brenol, false, true, "ML", 0, "3,00", "40,00"},
        {ComposedVariant::Qrt, false, true, "ML", 2, "6,00", "20,00"},
        {ComposedVariant::Qrt, false, true, "ML", 0, "3,00", "40,00"},
        {ComposedVariant::Ma, false, true, "ML", 0, "3,00", "40,00"},
        {ComposedVariant::Ma, false, true, "M2", 2, "6,00", "20,00"},
        {ComposedVariant::Qrt, false, true, "M2", 2, "3,00", "20,00"},
        // no model: three decimals; model 7 keeps both cells without a length,
        // the others print the quantity and the price of one
        {ComposedVariant::Ma, false, false, "ML", 0, "3,00", "20,00"},
        {ComposedVariant::Brenol, false, false, "ML", 2, "6,00", "20,000"},
        {ComposedVariant::Brenol, false, false, "ML", 0, "3,00", "40,000"},
        {ComposedVariant::Vsn, false, false, "ML", 0, "3,00", "40,000"},
        {ComposedVariant::Qrt, false, false, "ML", 2, "3,00", "20,000"},
        {ComposedVariant::Qrt, false, false, "ML", 0, "3,00", "40,000"},
    };
    for (const Case& k : cases) {
        ItemRow r = stoneRow(k.c, 0.5, 3, 6, 120);
        r.un = QString::fromLatin1(k.un);
        r.precoUnit = 20;
        ItemOptions o;
        o.model2 = k.model2;
        o.model3 = k.model3;
        const ComposedCells c = line(k.v, r, o);
        EXPECT_EQ(c.cells.qtde.text, k.qtde) << int(k.v) << k.model2 << k.model3 << k.un << k.c;
        EXPECT_EQ(c.cells.unitario.text, k.price) << int(k.v) << k.model2 << k.model3 << k.un << k.c;
        EXPECT_EQ(c.cells.unidade.text, k.un);
    }
    // "2" beside "3": the block of "3" and "4" runs after and wins.
    ItemRow pc = stoneRow(2, 0.5, 3, 3, 120);
    pc.un = QStringLiteral("PC");
    ItemOptions o;
    o.model2 = true;
    EXPECT_EQ(line(ComposedVariant::Ma, pc, o).cells.unitario.text, "40,00");
    o.model3 = true;
    EXPECT_EQ(line(ComposedVariant::Ma, pc, o).cells.unitario.text, "40,000");
    // the qrt base price is the price as entered; a printed line of several
    // items has none and prints its total over its square metres
    pc.un.clear();
    pc.precoUnit = 37.5;
    pc.hasPrecoUnit = true;
    EXPECT_EQ(line(ComposedVariant::Qrt, pc, {}).cells.unitario.text, "37,50");
    pc.precoUnit = 0;
    pc.hasPrecoUnit = false;
    EXPECT_EQ(line(ComposedVariant::Qrt, pc, {}).cells.unitario.text, "40,00");
}

TEST_F(ComposedBudgetsTest, CellsByTheBoxesAndTheItem)
{
    ItemOptions o;
    // a 1 x 1 material prints no measures but its square metres
    ComposedCells c = line(ComposedVariant::Ma, stoneRow(1, 1, 1, 1, 50), o);
    EXPECT_FALSE(c.cells.comp.enabled);
    EXPECT_TRUE(c.cells.m2.enabled);
    // a resale product no measures, unless model "3" and "M2"
    ItemRow cuba = stoneRow(2, 0.5, 1, 1, 50);
    cuba.linha = QStringLiteral("2");
    EXPECT_FALSE(line(ComposedVariant::Brenol, cuba, o).cells.comp.enabled);
    o.model3 = true;
    cuba.un = QStringLiteral("PC");
    c = line(ComposedVariant::Brenol, cuba, o);
    EXPECT_TRUE(c.cells.comp.enabled);
    EXPECT_EQ(c.cells.unidade.text, "PC");
    EXPECT_EQ(c.cells.unitario.text, "50,000");
    // "Medidas" hides the measures, never the square metres; "SE" no quantity
    o = {};
    o.hideMeasures = true;
    ItemRow servico = stoneRow(2, 0.5, 1, 1, 50);
    servico.um = QStringLiteral("SE");
    c = line(ComposedVariant::Vsn, servico, o);
    EXPECT_FALSE(c.cells.comp.enabled);
    EXPECT_TRUE(c.cells.m2.enabled);
    EXPECT_FALSE(c.cells.qtde.enabled);
    // sub-lines under model "4"
    ItemRow sub = stoneRow(2, 0.5, 1, 1, 50);
    sub.descricao = QStringLiteral(".x");
    sub.descricao1 = QStringLiteral("POLIDO");
    EXPECT_EQ(line(ComposedVariant::Ma, sub, {}).cells.descricao.text, "  - POLIDO");
    o = {};
    o.model4 = true;
    sub.histMod3 = QStringLiteral("..TEXTO DO MODELO 4");
    EXPECT_EQ(line(ComposedVariant::Ma, sub, o).cells.descricao.text, " TEXTO DO MODELO 4");
}

TEST_F(ComposedBudgetsTest, ZebraRowsRunAcrossTheRooms)
{
    ItemOptions o;
    o.shading = true;
    RunningValues sums;
    ComposedCells c;
    QVector<bool> shaded;
    for (int room = 0; room < 2; ++room) {
        sums.startRoom();
        for (int i = 0; i < 3; ++i)
            shaded << (composedItemLine(ComposedVariant::Ma, stoneRow(2, 1, 1, 2, 10), o, c, sums) == kZebra);
    }
    EXPECT_EQ(shaded, (QVector<bool>{true, false, true, false, true, false}));
    // off: the band keeps its colour
    o.shading = false;
    EXPECT_FALSE(composedItemLine(ComposedVariant::Ma, stoneRow(2, 1, 1, 2, 10), o, c, sums).has_value());
    // on paper: the shaded band's fill under the first line only
    setSwitch("CONTROLE1", 23, u'V');
    item("Cozinha", {{"DESCRICAO", "A"}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha", {{"DESCRICAO", "B"}, {"TOTAL_VISTA", 1.0}});
    const Document doc = print(Member::BrenolBudget);
    int zebras = 0;
    for (const auto& it : doc.pages[0].items)
        if (it.kind == kit::report::ItemKind::Rect && it.fill == kZebra)
            ++zebras;
    EXPECT_EQ(zebras, 1);
}

TEST_F(ComposedBudgetsTest, WithoutLinesTheRoomsKeepTheirSums)
{
    // "S/Inform.": the same footers as the full print, no line, no caption.
    room("Banho");
    room("Sala");  // no items: zeros
    item("Cozinha", {{"DESCRICAO", "GRANITO"},
                     {"COMPRIMENTO", 3.0},
                     {"LARGURA", 0.5},
                     {"QTDE", 2.0},
                     {"QTDE_M2", 9.9},
                     {"TOTAL_VISTA", 300.0}});
    item("Cozinha", {{"DESCRICAO", "CUBA"}, {"QTDE", 2.0}, {"LINHA", "2"}, {"TOTAL_VISTA", 80.0}});
    item("Banho", {{"DESCRICAO", "MAO DE OBRA"}, {"QTDE", 4.0}, {"LINHA", "4"}, {"TOTAL_VISTA", 120.0}});
    const QStringList footers = {"QRLabel47", "QR_MAT", "QR_PRV", "QR_SER", "QR_MOB"};
    for (Member m : {Member::BrenolBudget, Member::VsnBudget}) {
        SCOPED_TRACE(memberName(m));
        ctx.CheckBox49 = false;
        const Document full = print(m);
        ctx.CheckBox49 = true;
        const Document without = print(m);
        for (const QString& f : footers)
            EXPECT_EQ(textsOf(without, f), textsOf(full, f)) << f.toStdString();
        // rooms in name order
        EXPECT_EQ(textsOf(without, "QRLabel47"), (QStringList{"120,00", "380,00", "0,00"}));
        EXPECT_FALSE(printed(without, "QRLabel41"));
        EXPECT_FALSE(printed(without, "QRLabel34"));
        EXPECT_TRUE(printed(full, "QRLabel34"));
    }
    // With the percentage a material counts by its measures: 3,3, whatever
    // its QTDE_M2.
    ctx.RealEdit59 = 10;
    EXPECT_EQ(textsOf(print(Member::BrenolBudget), "QR_MAT").value(1), "QTDE MAT.:   3,30 M2");
}

TEST_F(ComposedBudgetsTest, TheQrtLayoutsNumberRoomsAndListTheirStone)
{
    product(10, "GRANITO SAO GABRIEL");
    product(20, "MARMORE CARRARA");
    insert("PRODUTOS", {{"CODIGO", 30}, {"DESCRICAO", "CUBA INOX"}, {"LINHA", "2"}});
    room("Banho");
    // another user's summary stays
    insert("X_QRT",
           {{"COD1", 900}, {"DESCRICAO", "DE OUTRO"}, {"QTDE_M2", 1.0}, {"USUARIO", kUser + 1}, {"CODPRO", 10}});
    const auto add = [this](const char* room, const char* code, double m2, const char* kind = "1") {
        item(QString::fromLatin1(room),
             {{"COD_PRODUTO", code}, {"DESCRICAO", "PECA"}, {"QTDE_M2", m2}, {"LINHA", kind}});
    };
    add("Cozinha", "20", 1.0);
    add("Cozinha", "10", 2.5);
    add("Cozinha", "10", 1.25);
    add("Cozinha", "30", 4.0, "1");  // the register's kind decides: no line
    add("Cozinha", "999", 5.0);      // not in the register: no line
    add("Cozinha", "ABC", 6.0);      // no number: no line, the item prints
    add("Banho", "10", 0.5);
    for (Member m : {Member::QrtBudget, Member::QrtOrder}) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        // rooms in name order: Banho, Cozinha
        EXPECT_EQ(textsOf(doc, "QRLabel10"), (QStringList{"1 - ", "2 - "}));
        EXPECT_EQ(textsOf(doc, "QRLabel12"),
                  (QStringList{"1.1 - ", "2.1 - ", "2.2 - ", "2.3 - ", "2.4 - ", "2.5 - ", "2.6 - "}));
        // first appearance, whatever the codes
        EXPECT_EQ(textsOf(doc, "QRMemo1"), (QStringList{"GRANITO SAO GABRIEL = 0,50 M2",
                                                        "MARMORE CARRARA = 1,00 M2\nGRANITO SAO GABRIEL = 3,75 M2"}));
    }
    EXPECT_EQ(scalar("select count(*) from X_QRT where USUARIO = 8").toInt(), 1);
    // "S/Inform.": no lines, no captions, no stone, the totals still
    ctx.CheckBox49 = true;
    const Document without = print(Member::QrtBudget);
    EXPECT_FALSE(printed(without, "QRLabel12"));
    EXPECT_FALSE(printed(without, "QRMemo1"));
    EXPECT_FALSE(printed(without, "QRLabel34"));
    EXPECT_EQ(textsOf(without, "QRLabel47").size(), 2);
}

// Under the boxes "3" and "4" the lines are the printed ones, which may fold
// a stone into its polishing's line or list a set of two stones under the
// first: each room's stone is still every stone of its items.
TEST_F(ComposedBudgetsTest, TheQrtStoneComesFromTheItemsUnderThePrintedLines)
{
    product(10, "GRANITO PRETO");
    product(11, "MARMORE BRANCO");
    product(12, "GRANITO VERDE");
    insert("PRODUTOS", {{"CODIGO", 30}, {"DESCRICAO", "POLIMENTO"}, {"LINHA", "3"}});
    room("Banho");
    const auto sold = [this](const char* code, double m2, const char* kind) {
        item(QStringLiteral("Banho"), {{"COD_PRODUTO", code}, {"DESCRICAO", "PECA"}, {"QTDE_M2", m2}, {"LINHA", kind}});
    };
    sold("10", 3.75, "1");
    sold("30", 0, "3");
    sold("11", 0.6, "1");
    sold("12", 0.4, "1");
    // the printed lines: the granite's line took the polishing's product
    // code, the set's line the first stone's code and square metres
    const QString lines = QStringLiteral("X_MOVITEMP2");
    item(QStringLiteral("Banho"), {{"COD_PRODUTO", "30"}, {"QTDE_M2", 3.75}, {"TOTAL_VISTA", 800.0}}, kUser, lines);
    item(QStringLiteral("Banho"), {{"COD_PRODUTO", "12"}, {"QTDE_M2", 0.6}, {"TOTAL_VISTA", 300.0}}, kUser, lines);
    ctx.CheckBox14 = true;
    for (Member m : {Member::QrtBudget, Member::QrtOrder}) {
        SCOPED_TRACE(memberName(m));
        EXPECT_EQ(textsOf(print(m), "QRMemo1"),
                  QStringList{"GRANITO PRETO = 3,75 M2\nMARMORE BRANCO = 0,60 M2\nGRANITO VERDE = 0,40 M2"});
    }
}

// The room's stone is listed by the register's whole description (120):
// the thickness and finish at its end stay on the paper.
TEST_F(ComposedBudgetsTest, TheQrtStoneKeepsItsWholeDescription)
{
    const QString name = QStringLiteral("GRANITO BRANCO ITAUNAS ") + QString(89, u'X') + QStringLiteral(" POL 2CM");
    ASSERT_EQ(name.size(), 120);
    product(10, name);
    room("Banho");
    item(QStringLiteral("Banho"), {{"COD_PRODUTO", "10"}, {"DESCRICAO", "PECA"}, {"QTDE_M2", 2.0}, {"LINHA", "1"}});
    const QStringList memo = textsOf(print(Member::QrtBudget), "QRMemo1");
    ASSERT_EQ(memo.size(), 1);
    // the memo wraps its lines; every character is there
    const auto bare = [](QString t) { return t.remove(u'\n').remove(u' '); };
    EXPECT_EQ(bare(memo[0]), bare(name + QStringLiteral(" = 2,00 M2")));
}

TEST_F(ComposedBudgetsTest, AStoneSummaryErrorIsShownOnceAndItsRowsRolledBack)
{
    product(10, "GRANITO");
    product(99, "QUEBRA");
    room("Banho");
    insert(
        "X_QRT",
        {{"COD1", 900}, {"DESCRICAO", "DA IMPRESSAO ANTERIOR"}, {"QTDE_M2", 1.0}, {"USUARIO", kUser}, {"CODPRO", 10}});
    exec("create exception E_QRT 'falha de teste'");
    exec("create trigger T_QRT for X_QRT before insert as begin if (new.CODPRO = 99) then exception E_QRT; end");
    item("Cozinha", {{"COD_PRODUTO", "10"}, {"QTDE_M2", 2.0}});
    item("Cozinha", {{"COD_PRODUTO", "99"}, {"QTDE_M2", 1.0}});
    item("Banho", {{"COD_PRODUTO", "99"}, {"QTDE_M2", 1.0}});
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectError("Houve um erro no banco de dados e a operação não foi concluída.");
    Document doc;
    {
        asKindOf(Member::QrtBudget);
        auto layout = makeLayout(Member::QrtBudget, ctx);
        doc = layout->generate();
        doc = layout->generate();  // printed again from the preview
    }
    ASSERT_EQ(prompts->shown().size(), 1);
    EXPECT_TRUE(prompts->shown()[0].detail.contains("falha de teste"));
    // every line printed, no summary; the rows stand as before the print
    EXPECT_EQ(textsOf(doc, "QRLabel12").size(), 3);
    EXPECT_FALSE(printed(doc, "QRMemo1"));
    EXPECT_EQ(scalar("select DESCRICAO from X_QRT where USUARIO = 7").toString(), "DA IMPRESSAO ANTERIOR");
}

TEST_F(ComposedBudgetsTest, APictureOnlyForTheItemsProduct)
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    product(10, "COM FOTO", bytes);
    item("Cozinha", {{"COD_PRODUTO", "10"}});
    item("Cozinha", {{"COD_PRODUTO", "999"}});
    ctx.CheckBox1 = true;
    const Document doc = print(Member::VsnBudget);
    const auto pics = itemsOf(doc, "QRImage1");
    // the second item's product is not in the register: no picture
    ASSERT_EQ(pics.size(), 1);
    EXPECT_EQ(pics[0]->image.pixelColor(0, 0), QColor(Qt::red));
}

}  // namespace
