// Paper whose heading is already printed (CONTROLE position 14 with
// PARAM.NVIAS) under every budget and order layout: the page header is
// exactly NVIAS pixels tall (none when NVIAS is empty), nothing of it prints
// below that, the letterhead parts the shop's paper carries do not print,
// and the client block starts right under the blank.
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"
#include "printing/layouts/customer/U_Impedido_cvl.h"

#include "customer/CustomerFixture.h"

#include "kit/report/Units.h"

#include <functional>

using namespace customertest;
using namespace printing::layouts;
using kit::report::Document;
using kit::report::Item;

namespace {

// One row of the table of layouts under test. `make` is kept as a function, not a finished report,
// because the test builds a new layout for each paper once the context holds that paper's
// settings.
struct SalesPrint {
    QString name;
    bool budget;
    std::function<std::unique_ptr<kit::report::Report>(const SalesPrintContext&)> make;
    QStringList letterhead;  // controls the pre-printed paper carries instead
};

// Wraps a layout class in the signature `SalesPrint::make` expects, so that separate classes and
// the members built by `makeLayout` can stand in one table. T must be constructible from the
// context and convert to a Report pointer.
template <class T>
std::function<std::unique_ptr<kit::report::Report>(const SalesPrintContext&)> maker()
{
    return [](const SalesPrintContext& c) { return std::make_unique<T>(c); };
}

class PreprintedPaperTest : public CustomerTest {};

}  // namespace

TEST_F(PreprintedPaperTest, EverySalesLayoutKeepsExactlyTheBlankHeaderOfNvias)
{
    room(QStringLiteral("Cozinha"));
    // Both tables get the same item, and its text goes into DESCRICAO as well as HIST_MOD3.
    for (const char* table : {"X_MOVITEMP", "X_MOVITEMP2"})
        item(QStringLiteral("Cozinha"),
             {{"DESCRICAO", "BANCADA"}, {"HIST_MOD3", "BANCADA"}, {"UM", "M2"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 100.0}},
             kUser, QString::fromLatin1(table));
    const QStringList standard{"QRImage1", "lbEmpresa", "mmEndereco"};
    // The letterhead names must match the controls' names exactly: the check below is that no item
    // bears them, so a misspelt name would pass unnoticed.
    std::vector<SalesPrint> prints = {
        {"TF_Impedido", true, maker<TF_Impedido>(), standard},
        {"TF_Impevenda", false, maker<TF_Impevenda>(), standard},
        {"TF_Impedido_a", true, maker<TF_Impedido_a>(), {"QRImage2", "lbEmpresa", "mmEndereco"}},
        {"TF_Impedido_b", true, maker<TF_Impedido_b>(), {"QRImage2", "lbEmpresa", "mmEndereco"}},
        {"TF_impedido_c", true, maker<TF_impedido_c>(), {"QRImage2", "lbEmpresa", "mmEndereco"}},
        {"TF_impedido_d", true, maker<TF_impedido_d>(), {"QRImage2", "lbEmpresa", "mmEndereco"}},
        {"TF_Impedido_e", true, maker<TF_Impedido_e>(), {"QRImage2", "lbEmpresa", "mmEndereco"}},
        {"TF_Impedido_f", true, maker<TF_Impedido_f>(), {"QRImage2", "lbEmpresa", "mmEndereco"}},
        {"TF_Impedido_cvl", true, maker<TF_Impedido_cvl>(), {"QRImage1"}},
    };
    // A member added without a case here would keep an empty list, and no letterhead part would be
    // checked for it.
    for (Member m : kAllMembers) {
        QStringList hidden;
        switch (m) {
        case Member::ImBudget: hidden = {"QRImage2", "qrLblEndereco"}; break;
        case Member::Ma:
        case Member::ImOrder:
        case Member::Lum: hidden = {"QRImage2", "QRLabel1", "qrLblEndereco"}; break;
        case Member::BrenolOrder:
        case Member::VsnOrder: hidden = {"QRLabel1", "QRLabel31"}; break;
        case Member::BrenolBudget:
        case Member::VsnBudget: hidden = {"QRLabel31"}; break;
        case Member::QrtBudget:
        case Member::QrtOrder: hidden = {"QRImage2", "QRLabel1"}; break;
        }
        // The member is captured by value, since the function is called long after this loop step
        // has ended.
        prints.push_back(
            {QString::fromLatin1(memberName(m)), printing::layouts::customer::isBudget(m),
             [m](const SalesPrintContext& c) -> std::unique_ptr<kit::report::Report> { return makeLayout(m, c); },
             hidden});
    }
    struct Paper {
        const char* name;
        bool on;
        QVariant nvias;
    };
    // The empty NVIAS has to come first: its run records the client block's place, against which
    // the runs of 50 and 120 are measured.
    const Paper papers[] = {{"NVIAS vazio", true, QVariant()},
                            {"NVIAS 50", true, 50},
                            {"NVIAS 120", true, 120},
                            {"papel comum", false, 120}};
    const double top = kit::report::mm(10);

    for (const SalesPrint& p : prints) {
        // Exactly one of the two buttons is on, in step with the kind of layout being printed.
        ctx.RadioButton1 = p.budget;
        ctx.RadioButton2 = !p.budget;
        double clientTop = 0;  // where the client block starts under no header
        for (const Paper& paper : papers) {
            SCOPED_TRACE(p.name.toStdString() + ", " + paper.name);
            // The switch and NVIAS are set before the layout is made, so it is built and generated
            // under this paper's settings.
            setSwitch("CONTROLE", 14, paper.on ? u'V' : u'F');
            ctx.param.insert("NVIAS", paper.nvias);
            auto layout = p.make(ctx);
            layout->setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
            const Document doc = layout->generate();
            ASSERT_GE(doc.pageCount(), 1);
            const Item* first = nullptr;  // the first text that lies below the header
            // With the switch off only the presence of a header is checked, though NVIAS still
            // says 120; the measures of the blank are skipped.
            if (!paper.on) {
                // As always: the header takes its place at the top.
                bool header = false;
                // An item of whatever kind counts, if it starts less than 16 pixels below the top
                // margin.
                for (const Item& it : doc.pages[0].items)
                    header = header || it.rect.top() < top + 16;
                EXPECT_TRUE(header);
                continue;
            }
            // A null QVariant converts to 0, so an empty NVIAS is measured as a blank of no
            // height.
            const double h = paper.nvias.toInt();
            for (const auto& page : doc.pages) {
                for (const QString& n : p.letterhead)
                    EXPECT_TRUE(page.itemsNamed(n).isEmpty()) << n.toStdString();
                for (const Item& it : page.items) {
                    // Left out are `lbVertical`, what starts at or below the blank's end, and what
                    // reaches below 250 mm. With NVIAS 50, an item starting 10 pixels into the
                    // blank may be 40 tall, but not 45.
                    if (it.name == QLatin1String("lbVertical") || it.rect.top() >= top + h - 0.01 ||
                        it.rect.bottom() > kit::report::mm(250))
                        continue;
                    // Within the blank only what fits in it.
                    EXPECT_LE(it.rect.bottom(), top + h + 0.01) << it.name.toStdString();
                }
            }
            // (the header's own rule may close the blank at its edge)
            for (const Item& it : doc.pages[0].items)
                if (it.kind == kit::report::ItemKind::Text && it.rect.top() >= top + h - 0.01 &&
                    (!first || it.rect.top() < first->rect.top()))
                    first = &it;
            // Stops the test before the pointer is used, if page one has no text below the blank.
            ASSERT_NE(first, nullptr);
            if (h == 0)
                clientTop = first->rect.top();
            // With NVIAS 120 the topmost text must stand 120 pixels lower than it did with NVIAS
            // empty.
            EXPECT_NEAR(first->rect.top(), clientTop + h, 0.01);
        }
    }
}
