// The frame of the customer layouts and their set-up: the user's rows only,
// the printed lines under the model boxes "3" and "4", a print from the
// preview repeating the preview, and the option steps as the members run
// them.
#include "CustomerFixture.h"

#include "printing/layouts/customer/SetupSteps.h"

#include "kit/report/Units.h"

#include <gtest/gtest.h>

using namespace customertest;
using kit::report::Document;

namespace {

class CustomerFrameTest : public CustomerTest {
protected:
    // Where a control printed, from the top of the band it printed in (the
    // room name stands 3 pixels into the room header).
    static double bandTop(const Document& doc, const char* name, double offset)
    {
        const auto items = itemsOf(doc, QString::fromLatin1(name));
        return items.isEmpty() ? -1 : items.front()->rect.top() - offset;
    }
};

TEST_F(CustomerFrameTest, EveryMemberPrintsWithEverySwitchOn)
{
    // Every step of every member finds the controls it names.
    ctx.param.insert("CONTROLE", QString(80, u'V'));
    ctx.param.insert("CONTROLE1", QString(80, u'V'));
    ctx.libera = QString(198, u'S');
    for (bool* box :
         {&ctx.CheckBox1, &ctx.CheckBox9, &ctx.CheckBox10, &ctx.CheckBox11, &ctx.CheckBox12, &ctx.CheckBox15,
          &ctx.CheckBox19, &ctx.CheckBox20, &ctx.CheckBox23, &ctx.CheckBox30, &ctx.CheckBox31, &ctx.CheckBox34,
          &ctx.CheckBox35, &ctx.CheckBox40, &ctx.CheckBox46, &ctx.CheckBox59})
        *box = true;
    ctx.RealEdit23 = ctx.RealEdit26 = 10;
    room("Sala");
    item("Sala", {{"DESCRICAO", "PISO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 10.0}});
    for (Member m : kAllMembers) {
        SCOPED_TRACE(memberName(m));
        EXPECT_GE(print(m).pageCount(), 1);
    }
}

TEST_F(CustomerFrameTest, OnlyTheUsersRoomsAndItemsPrint)
{
    room("Cozinha");
    room("Garagem", kUser + 1);
    item("Cozinha", {{"DESCRICAO", "BANCADA"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 100.0}});
    item("Cozinha", {{"DESCRICAO", "DE OUTRO POSTO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 900.0}}, kUser + 1);
    for (Member m : kOrderMembers) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel32"), QStringList{"Cozinha"});
        EXPECT_EQ(textsOf(doc, "QRLabel41"), QStringList{"BANCADA - "});
        EXPECT_EQ(textsOf(doc, "QRLabel47"), QStringList{"100,00"});
    }
}

TEST_F(CustomerFrameTest, BoxThreeOrFourReadsThePrintedLines)
{
    room("Cozinha");
    item("Cozinha", {{"DESCRICAO", "COMO DIGITADO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha",
         {{"DESCRICAO", "COMO IMPRESSO"},
          {"HIST_MOD3", QByteArray("COMO IMPRESSO")},
          {"QTDE", 1.0},
          {"TOTAL_VISTA", 2.0}},
         kUser, QStringLiteral("X_MOVITEMP2"));
    struct Boxes {
        bool three, four;
        const char* printed;
    };
    for (const Boxes b : {Boxes{false, false, "COMO DIGITADO - "}, Boxes{true, false, "COMO IMPRESSO - "},
                          Boxes{false, true, "COMO IMPRESSO"}, Boxes{true, true, "COMO IMPRESSO"}}) {
        ctx.CheckBox14 = b.three;
        ctx.CheckBox16 = b.four;
        for (Member m : kOrderMembers)
            EXPECT_EQ(textsOf(print(m), "QRLabel41"), QStringList{QString::fromLatin1(b.printed)})
                << memberName(m) << b.three << b.four;
    }
}

TEST_F(CustomerFrameTest, APrintFromThePreviewRepeatsThePreview)
{
    // Two rooms whose lines leave cells switched as the line before left
    // them; the second pass starts from the design again.
    ctx.CheckBox1 = true;
    room("Cozinha");
    room("Banho");
    item("Cozinha", {{"DESCRICAO", "A"},
                     {"QTDE", 1.0},
                     {"COMPRIMENTO", 2.0},
                     {"LARGURA", 0.5},
                     {"QTDE_M2", 1.0},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 100.0}});
    item("Cozinha",
         {{"DESCRICAO", "B"}, {"QTDE", 2.0}, {"UM", "PC"}, {"UN", "PC"}, {"TOTAL_VISTA", 30.0}, {"LINHA", "2"}});
    item("Banho", {{"DESCRICAO", "C"},
                   {"QTDE", 1.0},
                   {"COMPRIMENTO", 1.0},
                   {"LARGURA", 1.0},
                   {"QTDE_M2", 1.0},
                   {"UM", "M2"},
                   {"TOTAL_VISTA", 50.0}});
    for (int i = 1; i <= 13; ++i)
        instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 10 + i);
    for (Member m : kAllMembers) {
        SCOPED_TRACE(memberName(m));
        asKindOf(m);
        auto layout = makeLayout(m, ctx);
        layout->setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        const QString preview = layout->generate().dump();
        EXPECT_EQ(layout->generate().dump(), preview);
    }
}

// ---- the set-up ---------------------------------------------------------------

TEST_F(CustomerFrameTest, TheMembersRunTheirOwnSteps)
{
    using printing::layouts::customer::setupSteps;
    const auto steps = [](Member m) {
        const auto s = setupSteps(m);
        return std::vector<int>(s.begin(), s.end());
    };
    // The dot-matrix order ends with the freight firm's wording (24).
    EXPECT_EQ(steps(Member::ImOrder), (std::vector<int>{9, 11, 1, 6, 13, 14, 16, 17, 20, 24}));
    EXPECT_EQ(steps(Member::Lum),
              (std::vector<int>{1, 2, 3, 4, 5, 9, 10, 11, 12, 6, 13, 14, 16, 17, 20, 21, 19, 22, 8}));
}

TEST_F(CustomerFrameTest, NoJobSiteNorArchitectLeavesAShortClientBand)
{
    room("Sala");
    ctx.header.insert("OBRA", "RESIDENCIA");
    ctx.DBLookupComboBox2 = QStringLiteral("CLARA");
    ctx.arquiteto = {{"DESCRICAO", "CLARA"}, {"EMAIL", "clara@arq.com"}};
    setSwitch("CONTROLE", 30, u'V');
    setSwitch("CONTROLE1", 69, u'V');
    for (Member m : {Member::VsnOrder, Member::Lum}) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        // The room header follows the client band.
        EXPECT_NEAR(bandTop(doc, "QRLabel32", 3) - bandTop(doc, "QRLabel18", 3), 138, 0.01);
        for (const char* n : {"QRLabel78", "QRLabel30", "QRLabel106"})
            EXPECT_FALSE(printed(doc, n)) << n;
        EXPECT_EQ(doc.pages[0].findText(QStringLiteral("Nome da Obra...:")), nullptr);
        EXPECT_EQ(doc.pages[0].findText(QStringLiteral("Arquiteto:")), nullptr);
    }
    // Without the job site alone the band is short, and the architect's row
    // below its height goes with it.
    setSwitch("CONTROLE1", 69, u'F');
    const Document doc = print(Member::VsnOrder);
    EXPECT_NEAR(bandTop(doc, "QRLabel32", 3) - bandTop(doc, "QRLabel18", 3), 99, 0.01);
    EXPECT_FALSE(printed(doc, "QRLabel106"));
    // Everything in: the full height.
    setSwitch("CONTROLE", 30, u'F');
    EXPECT_NEAR(bandTop(print(Member::VsnOrder), "QRLabel32", 3) - bandTop(doc, "QRLabel18", 3), 159, 0.01);
}

TEST_F(CustomerFrameTest, HiddenColumnsOfTheOrdersUnlessTheShopHidesNothing)
{
    room("Cozinha");
    item("Cozinha", {{"DESCRICAO", "BANCADA"},
                     {"QTDE", 1.0},
                     {"COMPRIMENTO", 2.0},
                     {"LARGURA", 0.6},
                     {"QTDE_M2", 1.2},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 600.0}});
    ctx.CheckBox9 = ctx.CheckBox20 = ctx.CheckBox11 = true;
    const char* const hidden[] = {"QRLabel37", "QRLabel38", "QRLabel33", "QRLabel67", "QRLabel34",  // captions
                                  "QRLabel43", "QRLabel75", "QRLabel44", "QRLabel70", "QRLabel40"};
    for (Member m : {Member::BrenolOrder, Member::VsnOrder, Member::Lum}) {
        SCOPED_TRACE(memberName(m));
        Document doc = print(m);
        for (const char* n : hidden)
            EXPECT_FALSE(printed(doc, n)) << n;
        EXPECT_TRUE(printed(doc, "QRLabel41"));
        setSwitch("CONTROLE1", 45, u'V');
        doc = print(m);
        for (const char* n : hidden)
            EXPECT_TRUE(printed(doc, n)) << n;
        setSwitch("CONTROLE1", 45, u'F');
    }
}

TEST_F(CustomerFrameTest, PrePrintedPaperTakesThePageHeaderHeightFromTheParameters)
{
    setSwitch("CONTROLE", 14, u'V');
    const double pageTop = kit::report::mm(10);
    for (Member m : kOrderMembers) {
        SCOPED_TRACE(memberName(m));
        // No height: the client block at the top of the page, nothing of the
        // header printed.
        ctx.param.insert("NVIAS", QVariant());
        Document doc = print(m);
        EXPECT_NEAR(bandTop(doc, "QRLabel18", 3), pageTop, 0.01);
        EXPECT_FALSE(printed(doc, "QRLabel68"));
        ctx.param.insert("NVIAS", 120);
        doc = print(m);
        EXPECT_NEAR(bandTop(doc, "QRLabel18", 3), pageTop + 120, 0.01);
        EXPECT_TRUE(printed(doc, "QRLabel68"));
        // the address the stationery carries does not print
        EXPECT_FALSE(printed(doc, "qrLblEndereco"));
        EXPECT_FALSE(printed(doc, "QRLabel31"));
    }
}

TEST_F(CustomerFrameTest, TheVerticalWordNeedsItsWholeSwitch)
{
    ctx.param.insert("CONTROLE", QString(46, u'V'));
    EXPECT_FALSE(printed(print(Member::Ma), "QRLabel86"));
    ctx.param.insert("CONTROLE", QString(47, u'V'));
    EXPECT_TRUE(printed(print(Member::Ma), "QRLabel86"));
}

TEST_F(CustomerFrameTest, LumsDeliveryCaption)
{
    ctx.CheckBox59 = true;
    EXPECT_EQ(textsOf(print(Member::Lum), "QRLabel83"), QStringList{"Entrega:"});
    EXPECT_EQ(textsOf(print(Member::VsnOrder), "QRLabel83"), QStringList{"Prev. Entrega"});
    setSwitch("CONTROLE1", 61, u'V');
    const Document doc = print(Member::Lum);
    EXPECT_FALSE(printed(doc, "QRLabel83"));
    EXPECT_FALSE(printed(doc, "QRLabel84"));
}

TEST_F(CustomerFrameTest, TheVsnBudgetWithoutDeliveryHoldsItsSignatures)
{
    setSwitch("CONTROLE1", 61, u'V');
    const Document doc = print(Member::VsnBudget);
    EXPECT_FALSE(printed(doc, "QRLabel53"));
    // The signatures moved up to 303, below the band's new 237: the band
    // holds them, and nothing prints over them.
    const auto cel = itemsOf(doc, "QRLabel8");
    const auto sub = itemsOf(doc, "QRLabel55");
    ASSERT_EQ(cel.size(), 1);
    ASSERT_EQ(sub.size(), 1);
    EXPECT_NEAR(cel[0]->rect.top() - (sub[0]->rect.top() - 3), 288, 0.01);
    for (const auto& it : doc.pages.back().items) {
        if (it.kind == kit::report::ItemKind::Text && it.rect.top() > cel[0]->rect.top()) {
            EXPECT_EQ(it.name, QStringLiteral("QRLabel31")) << it.text.toStdString();
        }
    }
}

TEST_F(CustomerFrameTest, ValuesHiddenAndTotalsShownAgainInModelSeven)
{
    room("Sala");
    ctx.RealEdit10 = 500;
    ctx.RealEdit13 = 50;
    ctx.RealEdit11 = 450;
    ctx.CheckBox30 = true;
    const Document doc = print(Member::Ma);
    // The total prints, and with it the discount that makes the sub-total
    // into it; the room subtotal stays hidden.
    for (const char* n : {"QRLabel55", "QRLabel57", "QRShape7", "QRLabel71"})
        EXPECT_FALSE(itemsOf(doc, QString::fromLatin1(n)).isEmpty()) << n;
    for (const char* n : {"QRLabel46"})
        EXPECT_TRUE(itemsOf(doc, QString::fromLatin1(n)).isEmpty()) << n;
    // Both ticked: no totals either.
    ctx.CheckBox40 = true;
    EXPECT_TRUE(itemsOf(print(Member::Ma), QStringLiteral("QRLabel55")).isEmpty());
}

}  // namespace
