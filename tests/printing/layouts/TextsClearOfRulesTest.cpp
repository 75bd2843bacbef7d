// The order and budget layouts on paper: no text touches a line or a frame
// (the totals beside their frames, the quick budget's dotted rule under its
// totals), with a document that fills every money line.
#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"

#include "PageInk.h"
#include "customer/CustomerFixture.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace layouttest;
using namespace printing::layouts;
using namespace kit::report;

namespace {

// Generates the printed layouts from a document with wide amounts and measures the resulting pages
// for collisions. SetUp loads the shared context and rows, a test adds what its layouts need, and
// each generated document goes through textsOnStrokes, with textsOverTexts added for the widest
// form values. Both return a list of texts, so an empty list is a pass and a failure shows the
// entries found. The context must be complete before a layout is generated.
class TextsClearOfRulesTest : public customertest::CustomerTest {
protected:
    void SetUp() override
    {
        CustomerTest::SetUp();
        // Every money line with the widest amounts a shop prints.
        ctx.RealEdit10 = 123456.78;
        ctx.RealEdit13 = 12345.67;
        ctx.RealEdit23 = 1234.56;
        ctx.RealEdit26 = 1234.56;
        // The amounts agree with each other: 123456.78 less 12345.67, plus 1234.56 twice, is
        // 113580.23. Change them together.
        ctx.RealEdit11 = 113580.23;
        ctx.RealEdit15 = 10000;
        // Past twelve instalments: the plan's two summary lines.
        for (int i = 1; i <= 13; ++i)
            instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 1234.56);
        // The item below names this same room, so the two spellings must stay equal.
        room(QStringLiteral("Cozinha"));
        // The figures are consistent: 2 pieces of 2.5 x 0.6 make 3.0 square metres, and 3.0 at
        // 41152.26 is the total of 123456.78.
        item(QStringLiteral("Cozinha"), {{"DESCRICAO", "GRANITO PRETO SAO GABRIEL"},
                                         {"DESCRICAO1", "BANCADA"},
                                         {"QTDE", 2.0},
                                         {"COMPRIMENTO", 2.5},
                                         {"LARGURA", 0.6},
                                         {"QTDE_M2", 3.0},
                                         {"UM", "M2"},
                                         {"PRECO_UNIT", 41152.26},
                                         {"TOTAL_VISTA", 123456.78}});
    }
};

TEST_F(TextsClearOfRulesTest, TheOrderAndTheBudgetModels)
{
    ctx.RadioButton2 = true;
    // Factories rather than ready reports: each layout is built at its turn in the loop, from the
    // ctx as it stands then, and the common Report pointer lets unrelated layout types share a
    // table.
    const std::pair<const char*, std::function<std::unique_ptr<Report>()>> layouts[] = {
        {"TF_Impevenda", [this] { return std::make_unique<TF_Impevenda>(ctx); }},
        {"TF_Impedido", [this] { return std::make_unique<TF_Impedido>(ctx); }},
        {"TF_Impedido_a", [this] { return std::make_unique<TF_Impedido_a>(ctx); }},
        {"TF_Impedido_b", [this] { return std::make_unique<TF_Impedido_b>(ctx); }},
        {"TF_impedido_c", [this] { return std::make_unique<TF_impedido_c>(ctx); }},
        {"TF_impedido_d", [this] { return std::make_unique<TF_impedido_d>(ctx); }},
        {"TF_Impedido_e", [this] { return std::make_unique<TF_Impedido_e>(ctx); }},
        {"TF_Impedido_f", [this] { return std::make_unique<TF_Impedido_f>(ctx); }},
    };
    for (const auto& [name, make] : layouts) {
        // Puts the layout's name in the failure message, as the check below is the same line for
        // them all.
        SCOPED_TRACE(name);
        EXPECT_EQ(textsOnStrokes(make()->generate()), QStringList{});
    }
}

// The sales form's values at the widest their columns hold: the typist (or
// the seller) beside the document's date, a client's address that wraps
// over three lines above the contact row, and the CEP and RG beside their
// captions.
TEST_F(TextsClearOfRulesTest, TheSalesFormsWidestValuesPrintNoTextOverAnother)
{
    ctx.RadioButton2 = true;
    // W is about the widest letter of a proportional face, so a column filled with it takes nearly
    // the most room it can.
    const auto widest = [](int length) { return QString(length, u'W'); };
    ctx.header.insert("USUARIO", widest(30));
    ctx.DBLookupComboBox1 = widest(30);
    // Each number is the count of letters given to that column. The address parts alone, 50 + 10 +
    // 60 + 30 + 30 + 2, come to 182 letters before any separator, which is what forces the
    // wrapping.
    const std::pair<const char*, int> client[] = {{"CLI_ENDERECO", 50}, {"CLI_NUM", 10},    {"CLI_COMPLEMENTO", 60},
                                                  {"CLI_BAIRRO", 30},   {"CLI_CIDADE", 30}, {"CLI_UF", 2},
                                                  {"CLI_CONTATO", 40},  {"CLI_EMAIL", 40}};
    for (const auto& [column, length] : client)
        ctx.cliente.insert(QString::fromLatin1(column), widest(length));
    // CEP and RG keep their punctuated form, with digits in place of the letters used above.
    ctx.cliente.insert("CLI_CEP", "99999-999");
    ctx.cliente.insert("CLI_RG", "99.999.999-99");
    // The CEP goes into the header as well as the client, so it is filled whichever of the two a
    // layout reads.
    ctx.header.insert("CEP", "99999-999");
    // Not the same list as in the test above: TF_Comparativo is here and TF_Impedido is not.
    const std::pair<const char*, std::function<std::unique_ptr<Report>()>> layouts[] = {
        {"TF_Impevenda", [this] { return std::make_unique<TF_Impevenda>(ctx); }},
        {"TF_Impedido_a", [this] { return std::make_unique<TF_Impedido_a>(ctx); }},
        {"TF_Impedido_b", [this] { return std::make_unique<TF_Impedido_b>(ctx); }},
        {"TF_impedido_c", [this] { return std::make_unique<TF_impedido_c>(ctx); }},
        {"TF_impedido_d", [this] { return std::make_unique<TF_impedido_d>(ctx); }},
        {"TF_Impedido_e", [this] { return std::make_unique<TF_Impedido_e>(ctx); }},
        {"TF_Impedido_f", [this] { return std::make_unique<TF_Impedido_f>(ctx); }},
        {"TF_Comparativo", [this] { return std::make_unique<TF_Comparativo>(ctx); }},
    };
    for (const auto& [name, make] : layouts) {
        SCOPED_TRACE(name);
        // Kept by value so that both checks look at the same pages; the report itself is destroyed
        // at the end of this statement.
        const Document doc = make()->generate();
        EXPECT_EQ(textsOverTexts(doc), QStringList{});
        EXPECT_EQ(textsOnStrokes(doc), QStringList{});
    }
}

TEST_F(TextsClearOfRulesTest, TheFirmsLayouts)
{
    // Runs over the shared list of members, so one added to kAllMembers is checked here with no
    // change to this test.
    for (customertest::Member m : customertest::kAllMembers) {
        SCOPED_TRACE(customertest::memberName(m));
        EXPECT_EQ(textsOnStrokes(print(m)), QStringList{});
    }
}

TEST_F(TextsClearOfRulesTest, TheQuickBudgets)
{
    // The title row sets the 10-point face the rows after it keep.
    previewRow("2", "Cozinha", 0);
    previewRow("1", "     GRANITO PRETO", 123456.78, 1.8);
    // The item, its total and the room's total all carry 123456.78, so each kind of row with money
    // is tried with a wide amount.
    previewRow("3", "                        TOTAL DO ITEM:", 123456.78);
    previewRow("4", "                        TOTAL DO AMBIENTE:", 123456.78);
    // Both quick budgets are generated from the same rows, which must be in place by now.
    EXPECT_EQ(textsOnStrokes(TF_Impedido_nuvar(ctx).generate()), QStringList{});
    EXPECT_EQ(textsOnStrokes(TF_Impedido_Quildes(ctx).generate()), QStringList{});
}

}  // namespace
