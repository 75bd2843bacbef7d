/*
 * Builds three parts of the customer budgets on a CustomerFrame: the item row, the closing band
 * and the word down the left margin. Each constructor takes a band from the frame and has
 * buildDesign fill it from a list of Spec entries. The frame's member selects the columns,
 * captions and blocks of the first two, which also store their band in the frame. The frame must
 * therefore already know its member, face, width, page and items.
 */
#include "printing/layouts/customer/BudgetBands.h"

#include "printing/layouts/customer/Design.h"
#include "printing/layouts/customer/ItemColumns.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"

#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;

namespace {

// One item row, placed by the column table of the member. The control names are fixed whatever the
// columns, so code that looks a cell up by name works for each member, except for the number and
// the picture, which depend on the qrt test.
std::vector<Spec> composedItemDesign(Member m)
{
    const ItemColumns col = itemColumns(m);
    const bool qrt = m == M::QrtBudget || m == M::QrtOrder;
    // The nullptr holds the place of the text, since Spec is filled by position and the font size
    // and flags follow it. Cells align right unless the caller passes false.
    const auto cell = [](const char* name, ItemColumn cc, bool right = true) {
        return Spec{Spec::Text, name, cc.x, 3, cc.w, 13, nullptr, 8, right ? unsigned(kRight) : 0u};
    };
    std::vector<Spec> s;
    if (qrt)
        s.push_back(cell("QRLabel12", col.number, false));
    s.push_back(cell("QRLabel40", col.qtde));
    // The only cell of the row that stretches, so a long description wraps downwards while the
    // figures beside it keep their 13 units.
    s.push_back({Spec::Memo, "QRLabel41", col.descricao.x, 3, col.descricao.w, 13, nullptr, 8, kStretch});
    // The two qrt members have no picture; they get the line number above instead.
    if (!qrt)
        s.push_back({Spec::Image, "QRImage1", col.modelo.x, 1, col.modelo.w, 38});
    s.push_back(cell("QRLabel43", col.comp));
    s.push_back({Spec::Text, "QRLabel75", col.x.x, 3, col.x.w, 13, "X", 8, kCenter});
    s.push_back(cell("QRLabel44", col.larg));
    s.push_back(cell("QRLabel84", col.m2));
    s.push_back(cell("QRLabel42", col.unidade, false));
    s.push_back(cell("QRLabel52", col.unitario));
    s.push_back(cell("QRLabel45", col.total));
    return s;
}

Spec budgetCap(const char* name, double x, double y, double w, const char* text)
{
    return {Spec::Text, name, x, y, w, 13, text, 8, kBold};
}

// The flags passed replace the default and are not added to it: the grand total has to repeat
// kRight to stay aligned when it asks for kBold, and the values passing kFixed alone lose the
// right alignment.
Spec budgetVal(const char* name, double x, double y, double w, unsigned flags = kRight)
{
    return {Spec::Text, name, x, y, w, 13, nullptr, 8, flags};
}

struct BudgetCaptions {
    const char* desconto;
    const char* ipi;
    // Null also closes the gap: the rule and the total move up by one row of 13.
    const char* colocacao;  // nullptr: no installation line
    const char* total;
};

BudgetCaptions budgetCaptions(Member m)
{
    switch (m) {
    case M::ImBudget:
        return {"(-)Desconto.................:", "(+)IPI...........................:", nullptr,
                "Valor Total...........R$:"};
    case M::Ma:
        return {"(-)Desconto:", "(+)IPI..........................:", "(+)Instalação..............:",
                "Valor Total...........R$:"};
    case M::BrenolBudget:
        return {"(-)Desconto.................:", "(+)IPI..........................:", "(+)Colocação.............:",
                "Valor Total...........R$:"};
    case M::QrtBudget:
        return {"(-)Desconto.......:", "(+)IPI.................:", "(+)Colocação...:", "Valor Total..R$:"};
    default: return {"(-)Desconto:", "(+)IPI:", "(+)Colocação:", "Valor Total:"};
    }
}

// The money lines at the top right, the delivery and the conditions at the
// left; the label kind writes the observations and signatures into labels,
// the rich-text kind (ma, qrt) into QrTxt.
std::vector<Spec> budgetTotalsDesign(Member m, double w)
{
    const BudgetCaptions t = budgetCaptions(m);
    // Captions start at x and are 130 wide, values start at v and are 70 wide, so both columns
    // meet and end at the right edge. With w = 718, x is 518 and v is 648.
    const double x = w - 200, v = w - 70;
    std::vector<Spec> s{
        budgetCap("QRLabel55", x, 3, 130, "Sub-Total"), budgetVal("QRLabel58", v, 3, 70),
        budgetCap("QRLabel71", x, 16, 130, t.desconto), budgetVal("QRLabel72", v, 16, 70),
        budgetCap("QRLabel56", x, 29, 130, t.ipi),      budgetVal("QRLabel59", v, 29, 70),
    };
    // First free row under the IPI line. Without an installation line the rule falls at 44 and the
    // total at 48; with one, y is 55 and they fall at 57 and 61.
    double y = 42;
    if (t.colocacao) {
        s.push_back(budgetCap("QRLabel102", x, 42, 130, t.colocacao));
        s.push_back(budgetVal("QRLabel103", v, 42, 70));
        y = 55;
    }
    s.push_back({Spec::HLine, "QRShape7", x, y + 2, 200, 1});
    s.push_back(budgetCap("QRLabel57", x, y + 6, 130, t.total));
    s.push_back(budgetVal("QRLabel60", v, y + 6, 70, kRight | kBold));
    s.push_back(budgetCap("QRLabel53", 0, 3, 110, "Previsão de entrega:"));
    s.push_back(budgetVal("QRLabel54", 112, 3, 200, kFixed));
    // The width stops 10 short of the money column, so wrapped text grows downwards and never
    // sideways into the figures.
    s.push_back({Spec::Text, "QRLabel97", 0, 19, x - 10, 13, nullptr, 8, kWrap | kStretch});
    const bool richKind = m == M::Ma || m == M::QrtBudget;
    // The rich-text kind ends here at 129, inside its band of 132. Anything added after this
    // return reaches the label kind only.
    if (richKind) {
        s.push_back({Spec::Rich, "QRRichText1", 0, 80, w, 30, nullptr, 7, kStretch});
        s.push_back({Spec::Memo, "QrTxt", 0, 116, w, 13, nullptr, 8, kStretch});
        return s;
    }
    if (m == M::VsnBudget) {
        // The delivery box, moved out of the way by the set-up when the shop
        // uses no delivery period.
        s.push_back({Spec::VLine, "QRShape9", x - 12, 0, 1, 76});
        s.push_back({Spec::VLine, "QRShape4", -1, 0, 1, 76});
        s.push_back({Spec::VLine, "QRShape13", 320, 0, 1, 16});
    }
    s.push_back({Spec::Rich, "QRRichText1", 0, 80, w, 26, nullptr, 7, kStretch});
    s.push_back({Spec::Frame, "QRShape8", 0, 160, w, 40});
    s.push_back({Spec::Memo, "QRLabel61", 4, 164, w - 8, 13, nullptr, 8});
    s.push_back({Spec::Text, "QRLabel74", 0, 205, w, 13, nullptr, 8, kCenter | kFixed});
    // These two lines use the space between the centred line, which ends at 218, and the signature
    // rules at 285.
    if (m == M::VsnBudget) {
        s.push_back({Spec::Text, "QRLabel48", 0, 220, w, 13, nullptr, 8});
        s.push_back({Spec::Text, "QRLabel49", 0, 234, w, 13, nullptr, 8});
    }
    const bool document = m != M::ImBudget;
    s.push_back({Spec::HLine, "QRShape10", 20, 285, 260, 1});
    s.push_back({Spec::Text, "QRLabel62", 20, 292, 260, 13, nullptr, 8, kCenter | kFixed});
    s.push_back({Spec::Text, "QRLabel63", 20, 309, 260, 13, "Departamento Comercial", 8, kCenter | kFixed});
    s.push_back(budgetCap("QRLabel7", 20, 325, 40, "E-Mail:"));
    s.push_back(budgetVal("QRLabel87", 62, 325, 218, kFixed));
    s.push_back(budgetCap("QRLabel8", 20, 341, 40, m == M::ImBudget ? "Fone:" : "Cel.:"));
    s.push_back(budgetVal("QRLabel88", 62, 341, 218, kFixed));
    // Mirrors the left signature: that one spans 20 to 280, this one w - 280 to w - 20. With w =
    // 718 it runs from 438 to 698, and the two would overlap if w fell below 560.
    s.push_back({Spec::HLine, "QRShape11", w - 280, 285, 260, 1});
    s.push_back({Spec::Text, "QRLabel64", w - 280, 292, 260, 13, nullptr, 8, kCenter | kFixed});
    if (document)
        s.push_back({Spec::Text, "QRLabel85", w - 280, 309, 260, 13, nullptr, 8, kCenter | kFixed});
    return s;
}

}  // namespace

// The row is a sub-detail over the frame's items, so it prints once per item. The band goes into
// the frame's QRSubDetail1 before its cells are built.
ComposedItemCells::ComposedItemCells(CustomerFrame& frame)
{
    Band* b = frame.addSubDetail(&frame.items(), 20, QStringLiteral("QRSubDetail1")).detail;
    frame.QRSubDetail1 = b;
    buildDesign(*b, composedItemDesign(frame.member()), frame.face());
}

BudgetTotals::BudgetTotals(CustomerFrame& frame)
{
    const Member m = frame.member();
    // The same test as in budgetTotalsDesign, and the two must change together: the short band of
    // 132 fits only the design that returns early, while the signatures need the 347.
    const bool richKind = m == M::Ma || m == M::QrtBudget;
    Band* b = frame.addBand(BandKind::Summary, richKind ? 132 : 347, QStringLiteral("QRBand5"));
    frame.QRBand5 = b;
    buildDesign(*b, budgetTotalsDesign(m, frame.width()), frame.face());
}

VerticalWord::VerticalWord(CustomerFrame& frame)
{
    // In the left margin, level with the top of the page's body.
    Band* o = frame.overlay();
    // The overlay is placed from the page's corner, hence the added printable offsets. The column
    // is 20 wide and starts 30 left of the body, leaving a gap of 10; the line breaks stack one
    // letter per line.
    const double left = frame.page.printableRect().left();
    buildDesign(*o,
                std::vector<Spec>{{Spec::Memo, "QRLabel86", left - 30, frame.page.printableRect().top() + 160, 20, 200,
                                   "O\nR\nÇ\nA\nM\nE\nN\nT\nO", 12, kBold | kCenter | kFixed}},
                frame.face());
}

}  // namespace printing::layouts::customer
