#include "printing/layouts/customer/BudgetTotals.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Design.h"
#include "printing/layouts/customer/OrderTotals.h"
#include "printing/layouts/customer/SignatureBlock.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;

namespace {

Spec budgetCap(const char* name, double x, double y, double w, const char* text)
{
    return {Spec::Text, name, x, y, w, 13, text, 8, kBold};
}

Spec budgetVal(const char* name, double x, double y, double w, unsigned flags = kRight)
{
    return {Spec::Text, name, x, y, w, 13, nullptr, 8, flags};
}

struct BudgetCaptions {
    const char* desconto;
    const char* ipi;
    const char* colocacao;  // nullptr: no installation line
    const char* total;
};

BudgetCaptions budgetCaptions(Member m)
{
    switch (m) {
    case M::ImBudget:
        return {"(-)Desconto.................:", "(+)IPI...........................:", "(+)Colocação.................:",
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
    // The dot-matrix budget prints in a monospaced face, wider than Arial:
    // its dotted captions start further left so they end before the values.
    const bool mono = m == M::ImBudget;
    const double x = w - (mono ? 300 : 200), v = w - 70;
    std::vector<Spec> s{
        budgetCap("QRLabel55", x, 3, 130, "Sub-Total"), budgetVal("QRLabel58", v, 3, 70),
        budgetCap("QRLabel71", x, 16, 130, t.desconto), budgetVal("QRLabel72", v, 16, 70),
        budgetCap("QRLabel56", x, 29, 130, t.ipi),      budgetVal("QRLabel59", v, 29, 70),
    };
    double y = 42;
    if (t.colocacao) {
        s.push_back(budgetCap("QRLabel102", x, 42, 130, t.colocacao));
        s.push_back(budgetVal("QRLabel103", v, 42, 70));
        y = 55;
    }
    s.push_back({Spec::HLine, "QRShape7", x, y + 2, w - x, 1});
    s.push_back(budgetCap("QRLabel57", x, y + 6, 130, t.total));
    s.push_back(budgetVal("QRLabel60", v, y + 6, 70, kRight | kBold));
    s.push_back(budgetCap("QRLabel53", 0, 3, mono ? 140 : 110, "Previsão de entrega:"));
    s.push_back(budgetVal("QRLabel54", mono ? 142 : 112, 3, 200, kFixed));
    s.push_back({Spec::Text, "QRLabel97", 0, 19, x - 10, 13, nullptr, 8, kWrap | kStretch});
    const bool richKind = m == M::Ma || m == M::QrtBudget;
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
    // Observations of many lines grow the frame around them and push the
    // closing sentence and the signatures down, so no typed line is lost.
    s.push_back({Spec::Memo, "QRLabel61", 4, 164, w - 8, 34, nullptr, 8, kWrap | kStretch});
    s.push_back({Spec::Text, "QRLabel74", 0, 205, w, 13, nullptr, 8, kCenter | kFixed});
    if (m == M::VsnBudget) {
        s.push_back({Spec::Text, "QRLabel48", 0, 220, w, 13, nullptr, 8});
        s.push_back({Spec::Text, "QRLabel49", 0, 234, w, 13, nullptr, 8});
    }
    const bool document = m != M::ImBudget;
    s.push_back({Spec::HLine, "QRShape10", 20, 285, 260, 1});
    s.push_back({Spec::Text, "QRLabel62", 20, 292, 260, 13, nullptr, 8, kCenter | kFixed});
    s.push_back({Spec::Text, "QRLabel63", 20, 309, 260, 13, "Departamento Comercial", 8, kCenter | kFixed});
    s.push_back(budgetCap("QRLabel7", 20, 325, 40, "E-Mail:"));
    // The dot-matrix budget's wider face needs a little more room for "E-Mail:".
    const double mailAt = m == M::ImBudget ? 68 : 62;
    s.push_back(budgetVal("QRLabel87", mailAt, 325, 280 - mailAt, kFixed));
    s.push_back(budgetCap("QRLabel8", 20, 341, 40, m == M::ImBudget ? "Fone:" : "Cel.:"));
    s.push_back(budgetVal("QRLabel88", 62, 341, 218, kFixed));
    s.push_back({Spec::HLine, "QRShape11", w - 280, 285, 260, 1});
    s.push_back({Spec::Text, "QRLabel64", w - 280, 292, 260, 13, nullptr, 8, kCenter | kFixed});
    if (document)
        s.push_back({Spec::Text, "QRLabel85", w - 280, 309, 260, 13, nullptr, 8, kCenter | kFixed});
    return s;
}

}  // namespace

BudgetTotals::BudgetTotals(CustomerFrame& frame) : f_(frame)
{
    const Member m = f_.member();
    const bool rich = m == M::Ma || m == M::QrtBudget;
    Band* b = f_.addBand(BandKind::Summary, rich ? 132 : 347, QStringLiteral("QRBand5"));
    f_.QRBand5 = b;
    buildDesign(*b, budgetTotalsDesign(m, f_.width()), f_.face());
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

namespace {

bool richKind(Member m)
{
    return m == M::Ma || m == M::QrtBudget;
}

}  // namespace

void BudgetTotals::beforePrint()
{
    const SalesPrintContext& c = f_.context();
    const Member m = f_.member();
    const auto label = [this](const char* n) { return f_.controlAs<Label>(QString::fromLatin1(n)); };
    const QString mask = QStringLiteral("##########,0.00");
    // 1.
    label("QRLabel54")->caption = deliveryPeriod(c);
    // 2. Model 7 shows the discount's percentage in its caption.
    if (m == M::Ma)
        label("QRLabel71")->caption = QStringLiteral("(-)Desconto: (") +
                                      fmt(QStringLiteral("#########,0.00"), c.RealEdit9) + QStringLiteral("%)");
    // 3.
    label("QRLabel58")->caption = fmt(mask, c.RealEdit10);
    label("QRLabel72")->caption = fmt(mask, c.RealEdit13);
    label("QRLabel60")->caption = fmt(mask, c.RealEdit11);
    label("QRLabel103")->caption = fmt(mask, c.RealEdit26);
    // 4. The qrt firm prints freight there, and a negative installation (a
    // discount on it) goes onto the freight: added, as its total adds it
    // (freight 100,00 and an installation of -50,00 print "Frete 50,00").
    kit::text::Money ipi = kit::text::Money::fromDouble(c.RealEdit23);
    if (m == M::QrtBudget && c.RealEdit26 < 0)
        ipi += kit::text::Money::fromDouble(c.RealEdit26);
    label("QRLabel59")->caption = kit::text::formatFloat(mask, ipi);
    // 5.
    if (richKind(m)) {
        f_.controlAs<Memo>(QStringLiteral("QrTxt"))->lines = textWithSignatures(c.Memo1, 3, signatureParties(c));
    } else {
        f_.controlAs<Memo>(QStringLiteral("QRLabel61"))->setText(c.Memo1.left(500));
        label("QRLabel62")->caption = c.DBLookupComboBox1;
        if (m == M::ImBudget) {
            // The dot-matrix budget knows only the CPF's placeholder.
            const bool document = SalesPrintContext::text(c.cliente, QStringLiteral("CLI_CPF")) != kCpfAvulso;
            label("QRLabel64")->caption =
                document ? SalesPrintContext::text(c.cliente, QStringLiteral("CLI_NOME")) : c.Edit2;
        } else {
            const ClientSignature sig = clientSignature(c);
            label("QRLabel64")->caption = sig.name;
            label("QRLabel85")->caption = sig.line;
        }
        label("QRLabel74")->caption = SalesPrintContext::text(c.param, QStringLiteral("FRASE"));
        label("QRLabel87")->caption = SalesPrintContext::text(c.vendedor, QStringLiteral("EMAIL"));
        label("QRLabel88")->caption = SalesPrintContext::text(c.vendedor, QStringLiteral("CELULAR"));
    }
    // 6. With "Valores" a discount keeps what the set-up decided.
    if (c.RealEdit13 > 0) {
        if (!c.CheckBox30)
            f_.setEnabled({"QRLabel71", "QRLabel72"}, true);
    } else {
        f_.setEnabled({"QRLabel71", "QRLabel72"}, false);
    }
}

}  // namespace printing::layouts::customer
