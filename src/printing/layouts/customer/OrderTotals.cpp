/*
 * Builds and fills the summary band that closes a customer order. The constructor picks a list of
 * Spec entries by member, has buildDesign turn them into controls on the band, sets the notice and
 * hooks beforePrint to the band. When the band is about to print, beforePrint finds those controls
 * by name and writes amounts, signatures and payment texts from the context, calling
 * fillInstalments for the plan. The control names are the one link between the two halves, so a
 * name changed in a Spec must change in the filling code too. Both halves go through totalsNames
 * where members name a role differently.
 */
#include "printing/layouts/customer/OrderTotals.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Design.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/text/Format.h"

#include <QDate>
#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;

namespace {

// The three masks differ in the number of places before the comma. kTotalsMask serves the totals
// block, kTotalsMaskTwo the down payment and the slots, and kTotalsMaskSummary the two lines of
// planSummary.
const QString kTotalsMask = QStringLiteral("##########,0.00");
const QString kTotalsMaskTwo = QStringLiteral("#########,0.00");
const QString kTotalsMaskSummary = QStringLiteral("###########,0.00");

// The notice of the terms box when the text record has no order text.
const char* const kTotalsNotice[] = {
    "*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade veios  e ou  manchas. "
    "Ao comparar ",
    "preços com outras empresas, ",
    "certifique-se de que estão constando os materiais  com respectiva procedência, qualidade dos itens orçados, "
    "metragem ",
    "quadrada, linear, espessura e",
    " tipo de acabamento.",
};
// Three entries, hence three lines once joined. Neighbouring literals with no comma between them
// form one entry, so a comma added or dropped here moves a line break in the printed notice.
const char* const kTotalsNoticeLum[] = {
    "*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade veios e ou manchas. Ao "
    "comparar preços com outras empresas, certifique-se de ",
    "que estão constando os materiais com respectiva procedência, qualidade dos itens orçados, metragem quadrada, "
    "linear, espessura e tipo de acabamento.",
    "*   Caso não haja condições para colocação à contratante deverá informar à contratada a nova data de "
    "instalação com no mínimo, 05 (cinco) dias de antecedência.",
};
// The dot-matrix order's notice, cut into short lines for its narrow box.
const char* const kTotalsNoticeIm[] = {
    "*   Os mármores ",  "e granitos, por sua ",
    "natureza, estão ",  "sujeitos a ",
    "variações de ",     "tonalidade veios   ",
    "ou  manchas.",      "Ao comparar preços ",
    "com outras ",       "empresas, ",
    "certifique-se de ", "que estão ",
    "constando os ",     "materiais com ",
    "respectiva ",       "procedência, ",
    "qualidade dos ",    "itens orçados, ",
    "metragem ",         "quadrada, linear, ",
    "espessura e ",      "tipo ",
    "de acabamento.",
};

// Each array entry becomes one line of the notice, since the entries are joined with a line feed.
// The accented text in the literals is decoded as UTF-8; reading it as Latin-1 would garble the
// accents.
QString joinNotice(std::span<const char* const> lines)
{
    QStringList l;
    for (const char* s : lines)
        l << QString::fromUtf8(s);
    return l.join(u'\n');
}

// Names of the band's controls by role, where the members differ.
struct TotalsNames {
    // totalsNames fills these fields by position, so a field moved or inserted here needs the same
    // change in both of its return lists.
    const char* entradaCap;
    const char* entrada;
    const char* entradaFp;
    const char* prevCap;
    const char* prev;
    const char* colocCap;
    const char* coloc;
    const char* obs;
};

// The same name can stand for different roles: QRLabel98 is the observations in QrtOrder but the
// "Colocação" caption elsewhere, and QRLabel103 is the "Colocação" value there but the down
// payment's form elsewhere. Code that serves several members must therefore take these names from
// here. The builders also write some of them out as literals, such as QRLabel84 and QRLabel28 for
// the delivery period, and these have to agree with this table.
TotalsNames totalsNames(Member m)
{
    if (m == M::QrtOrder)
        return {"QRLabel20", "QRLabel21",  "QRLabel24",  "QRLabel26",
                "QRLabel28", "QRLabel102", "QRLabel103", "QRLabel98"};
    return {"QRLabel1", "QRLabel2", "QRLabel103", "QRLabel83", "QRLabel84", "QRLabel98", "QRLabel99", "QRLabel52"};
}

// Adds four controls per slot: count, due date, value and payment form. The entries of cols are
// offsets from the left of the slot's half, and widths go with them one to one. With half 181 and
// top 35, the eighth slot (k = 7) starts at x 181 and y 35 + 11 * 1 = 46, and its value sits at
// 181 + 78 = 259. fillInstalments composes the same names from the slot number.
void addSlots(std::vector<Spec>& s, double left, double top, double half, const double (&cols)[4],
              const double (&widths)[4])
{
    static const char* const qn[] = {"QN1", "QN2", "QN3", "QN4",  "QN5",  "QN6",
                                     "QN7", "QN8", "QN9", "QN10", "QN11", "QN12"};
    static const char* const qvc[] = {"QVC1", "QVC2", "QVC3", "QVC4",  "QVC5",  "QVC6",
                                      "QVC7", "QVC8", "QVC9", "QVC10", "QVC11", "QVC12"};
    static const char* const qv[] = {"QV1", "QV2", "QV3", "QV4",  "QV5",  "QV6",
                                     "QV7", "QV8", "QV9", "QV10", "QV11", "QV12"};
    // These names carry a leading zero up to FP09, unlike the three tables above, and
    // fillInstalments pads its number to two digits to match.
    static const char* const fp[] = {"FP01", "FP02", "FP03", "FP04", "FP05", "FP06",
                                     "FP07", "FP08", "FP09", "FP10", "FP11", "FP12"};
    for (int k = 0; k < 12; ++k) {
        // Slots 1 to 6 down the left half, 7 to 12 down the right, row by row.
        const double x = left + (k < 6 ? 0 : half);
        const double y = top + 11 * (k % 6);
        s.push_back({Spec::Text, qn[k], x + cols[0], y, widths[0], 10, nullptr, 7});
        s.push_back({Spec::Text, qvc[k], x + cols[1], y, widths[1], 10, nullptr, 7});
        s.push_back({Spec::Text, qv[k], x + cols[2], y, widths[2], 10, nullptr, 7, kRight});
        s.push_back({Spec::Text, fp[k], x + cols[3], y, widths[3], 10, nullptr, 7, kFixed | kNarrow});
    }
}

Spec totalsCap(const char* name, double x, double y, double w, const char* text, double pt = 8)
{
    return {Spec::Text, name, x, y, w, 13, text, pt, kBold | kItalic};
}

// The text stays null because beforePrint supplies it. The flags argument replaces the default, so
// a caller that wants bold and right-aligned has to pass both, as the grand total does.
Spec totalsVal(const char* name, double x, double y, double w, unsigned flags = kRight, double pt = 8)
{
    return {Spec::Text, name, x, y, w, 13, nullptr, pt, flags};
}

// The totals block: captions and values one under the other.
void addTotalsBlock(std::vector<Spec>& s, M m, double x, double capW, double valW, double pt = 8)
{
    const bool qrt = m == M::QrtOrder;
    // The "Colocação" row takes its two names from here because they change with the member; the
    // other rows of the block have the same names in all orders.
    const TotalsNames n = totalsNames(m);
    // The values start a little past the captions' cells: the dotted
    // captions run beyond them (by 11 pixels in the dot-matrix order's
    // monospaced face).
    const double v = x + capW + 12;
    // Taking the same 12 off the width keeps the values' right edge where the caller put it. For x
    // 545, capW 115 and valW 58, the values start at 672 and are 46 wide, ending at 718, the same
    // as 545 + 115 + 58.
    valW -= 12;
    s.push_back(totalsCap("QRLabel55", x, 3, capW, "Sub-Total", pt));
    s.push_back(totalsVal("QRLabel58", v, 3, valW, kRight, pt));
    s.push_back(
        totalsCap("QRLabel71", x, 16, capW, qrt ? "(-)Desconto.......:" : "(-)Desconto..................:", pt));
    s.push_back(totalsVal("QRLabel72", v, 16, valW, kRight, pt));
    s.push_back(totalsCap("QRLabel56", x, 29, capW,
                          qrt ? "(+)IPI.................:" : "(+)IPI...........................:", pt));
    s.push_back(totalsVal("QRLabel59", v, 29, valW, kRight, pt));
    s.push_back(totalsCap(n.colocCap, x, 42, capW, qrt ? "(+)Colocação...:" : "(+)Colocação..............:", pt));
    s.push_back(totalsVal(n.coloc, v, 42, valW, kRight, pt));
    // The four rows above sit at 3, 16, 29 and 42, one text height of 13 apart, so 55 is where a
    // fifth would start. The rule goes at 57 and the total at 61, leaving a small gap on both
    // sides of the rule.
    const double y = 55;
    s.push_back({Spec::HLine, "QRShape7", x, y + 2, capW + valW, 1});
    s.push_back(totalsCap("QRLabel57", x, y + 6, capW, qrt ? "Valor Total..R$:" : "Valor Total..............:", pt));
    s.push_back(totalsVal("QRLabel60", v, y + 6, valW, kRight | kBold, pt));
}

// The payment block: payment form, down payment, the slots.
void addPaymentBlock(std::vector<Spec>& s, M m, double slotHalf, const double (&cols)[4], const double (&widths)[4],
                     double pt = 8)
{
    // Twice slotHalf is the width of the whole block, and the payment form and the rule are sized
    // to end there. With 181 the block is 362 wide, so the value at 74 gets 288.
    const TotalsNames n = totalsNames(m);
    s.push_back(totalsCap("QRLabel86", 0, 3, 64, "Forma  Pgto:", pt));
    s.push_back(totalsVal("QRLabel87", 74, 3, 2 * slotHalf - 74, kFixed, pt));
    s.push_back(totalsCap(n.entradaCap, 0, 17, 64, "Entrada:", pt));
    s.push_back(totalsVal(n.entrada, 66, 17, 66, kRight, pt));
    // Starts disabled. beforePrint enables it for a plan whose first receivable has TIPO "1", and
    // then just where the payment block is shown.
    s.push_back(totalsVal(n.entradaFp, 138, 17, 2 * slotHalf - 138, kFixed | kDisabled, pt));
    if (m == M::VsnOrder || m == M::Lum || m == M::BrenolOrder)
        s.push_back({Spec::HLine, "QRShape8", 0, 32, 2 * slotHalf, 1});
    // Six rows from 35, 11 apart, put the last one at 90 and its end at 100, which keeps the slots
    // clear of the notice that the designs place at 106.
    addSlots(s, 0, 35, slotHalf, cols, widths);
}

std::vector<Spec> customerOrderTotals(M m)
{
    const bool lum = m == M::Lum;
    std::vector<Spec> s;
    addPaymentBlock(s, m, 181, {0, 28, 78, 128}, {26, 48, 46, 52});
    s.push_back(totalsCap("QRLabel83", 368, 3, 100, "Prev. Entrega"));
    s.push_back(totalsVal("QRLabel84", 368, 17, 172, kFixed));
    // The two summary lines start disabled and are turned on by fillInstalments past twelve
    // instalments. In this design they stand in the delivery column, beside the slots.
    s.push_back({Spec::Text, "QRLabel100", 368, 35, 172, 12, nullptr, 7, kDisabled});
    s.push_back({Spec::Text, "QRLabel101", 368, 47, 172, 12, nullptr, 7, kDisabled});
    addTotalsBlock(s, m, 545, 115, 58);
    s.push_back({Spec::Rich, "QRRichText1", 0, 106, 718, 36, nullptr, lum ? 7.0 : 7.0,
                 (lum ? 0u : unsigned(kBold)) | kStretch});
    return s;
}

std::vector<Spec> customerOrderClosing(M m)
{
    // The lum design has no "Obs.:" caption, so its memo takes the full width instead of starting
    // at 32. Code that touches QRLabel53 must therefore leave lum out, as step 1 of beforePrint
    // does by naming its two members.
    const bool lum = m == M::Lum;
    std::vector<Spec> s;
    if (lum) {
        s.push_back({Spec::Memo, "QRLabel52", 0, 3, 718, 13, nullptr, 8, kStretch});
    } else {
        s.push_back(totalsCap("QRLabel53", 0, 3, 30, "Obs.:"));
        s.push_back({Spec::Memo, "QRLabel52", 32, 3, 686, 13, nullptr, 8, kStretch});
    }
    // The heights here count from the top of the child band, not of the summary band. The left
    // block is for whoever signs for the shop, the right one for the client. The lowest row ends
    // at 81 + 13 = 94, within the 96 the constructor gives the child band.
    s.push_back({Spec::HLine, "", 20, 50, 260, 1});
    s.push_back({Spec::Text, "QRLabel62", 20, 53, 260, 13, nullptr, 8, kCenter | kBold | kFixed});
    // This caption and QRLabel95 have names because beforePrint changes them when lum signs with
    // the company: this one turns into "CNPJ:" and the phone row is disabled.
    s.push_back(totalsCap("QRLabel92", 20, 68, 40, "E-Mail:"));
    s.push_back(totalsVal("QRLabel93", 62, 68, 218, kFixed));
    s.push_back(totalsCap("QRLabel95", 20, 81, 40, "Fone:"));
    s.push_back(totalsVal("QRLabel94", 62, 81, 218, kFixed));
    s.push_back({Spec::HLine, "", 438, 50, 260, 1});
    s.push_back({Spec::Text, "QRLabel64", 438, 53, 260, 13, nullptr, 8, kCenter | kBold | kFixed});
    s.push_back({Spec::Text, "QRLabel96", 438, 68, 260, 13, nullptr, 8, kCenter | kFixed});
    return s;
}

// The dot-matrix order: Letter, in the printer's small monospaced type; the
// notice in a narrow column, the signatures under the delivery period and
// the totals. Past twelve instalments the summary takes the slots' place.
std::vector<Spec> imOrderTotals()
{
    // This one list holds the observations and the signatures as well, so the constructor adds no
    // child band for this member. It has no contact lines and no QRLabel96, which is why
    // beforePrint treats the client's name apart and returns before its last step.
    std::vector<Spec> s;
    // Halves of 200 make the block 400 wide, so the delivery column can start at 404. The totals
    // follow at 500 and end at 500 + 172 + 68 = 740.
    addPaymentBlock(s, M::ImOrder, 200, {0, 30, 88, 142}, {28, 56, 50, 56}, 7);
    s.push_back(totalsCap("QRLabel83", 404, 3, 90, "Prev. Entrega", 7));
    s.push_back(totalsVal("QRLabel84", 404, 17, 90, kFixed, 7));
    s.push_back({Spec::Text, "QRLabel100", 0, 35, 400, 12, nullptr, 7, kDisabled});
    s.push_back({Spec::Text, "QRLabel101", 0, 47, 400, 12, nullptr, 7, kDisabled});
    addTotalsBlock(s, M::ImOrder, 500, 172, 68, 7);
    s.push_back({Spec::Rich, "QRRichText1", 0, 106, 120, 40, nullptr, 6, kStretch});
    s.push_back(totalsCap("QRLabel53", 130, 106, 40, "Obs.:", 7));
    s.push_back({Spec::Memo, "QRLabel52", 170, 106, 226, 13, nullptr, 7, kStretch});
    s.push_back({Spec::HLine, "", 404, 130, 150, 1});
    s.push_back({Spec::Text, "QRLabel62", 404, 133, 150, 13, nullptr, 7, kCenter | kFixed});
    s.push_back({Spec::HLine, "", 570, 130, 170, 1});
    s.push_back({Spec::Text, "QRLabel64", 570, 133, 170, 13, nullptr, 7, kCenter | kFixed});
    return s;
}

std::vector<Spec> qrtOrderTotals()
{
    std::vector<Spec> s;
    addPaymentBlock(s, M::QrtOrder, 181, {0, 28, 78, 128}, {26, 48, 46, 52});
    // The delivery period is QRLabel26 and QRLabel28 here, where the other orders use QRLabel83
    // and QRLabel84. beforePrint reaches the value through totalsNames, so the literal and the
    // table must stay equal.
    s.push_back(totalsCap("QRLabel26", 368, 3, 100, "Prev. Entrega"));
    s.push_back(totalsVal("QRLabel28", 368, 17, 172, kFixed));
    s.push_back({Spec::Text, "QRLabel100", 368, 35, 172, 12, nullptr, 7, kDisabled});
    s.push_back({Spec::Text, "QRLabel101", 368, 47, 172, 12, nullptr, 7, kDisabled});
    addTotalsBlock(s, M::QrtOrder, 560, 100, 58);
    s.push_back({Spec::Rich, "QRRichText1", 0, 106, 718, 36, nullptr, 7, kBold | kStretch});
    return s;
}

std::vector<Spec> qrtOrderClosing()
{
    return {
        {Spec::Memo, "QRLabel98", 0, 3, 718, 13, nullptr, 8, kStretch},
        {Spec::HLine, "", 20, 50, 260, 1},
        {Spec::Text, "QRLabel62", 20, 53, 260, 13, nullptr, 8, kCenter | kBold | kFixed},
        totalsCap("", 20, 68, 40, "E-Mail:"),
        totalsVal("QRLabel93", 62, 68, 218, kFixed),
        totalsCap("", 20, 81, 40, "Fone:"),
        totalsVal("QRLabel94", 62, 81, 218, kFixed),
        {Spec::HLine, "", 438, 50, 260, 1},
        {Spec::Text, "QRLabel64", 438, 53, 260, 13, nullptr, 8, kCenter | kBold | kFixed},
        {Spec::Text, "QRLabel96", 438, 68, 260, 13, nullptr, 8, kCenter | kFixed},
    };
}

}  // namespace

// Needs at least one row, since the first value is read whenever no difference is found. For 13
// instalments, one of 500 and twelve of 100, the loop finds no difference and the lines carry 1
// with 500 and 12 with 100. If a single one of the twelve were 101, the result would be "13
// Parcelas" and an empty second line, which fillInstalments takes as the sign to disable that
// control.
PlanSummary planSummary(const QVector<QVariantMap>& p)
{
    const int n = int(p.size());
    const auto valor = [&p](int i) { return p[i].value(QStringLiteral("VALOR")); };
    // Comparing each value with the one before it is enough to prove them all equal. The loop
    // starts at index 2, whose neighbour is index 1, so the first instalment stays out. With one
    // or two rows it does not run and the flag stays true.
    bool iguais = true;
    for (int i = 2; i < n; ++i)
        if (kit::text::Money::fromVariant(valor(i)) != kit::text::Money::fromVariant(valor(i - 1)))
            iguais = false;
    if (!iguais)
        return {QString::number(n) + QStringLiteral(" Parcelas"), {}};
    return {QStringLiteral(" 1 Parcela de Valor de R$  ") + fmt(kTotalsMaskSummary, valor(0).toDouble()),
            QStringLiteral(" + ") + QString::number(n - 1) + QStringLiteral(" Parcelas no Valor de R$  ") +
                fmt(kTotalsMaskSummary, n > 1 ? valor(1).toDouble() : 0.0)};
}

// The suffix is added without looking at Edit16, so an empty period prints " Dias Úteis" alone.
QString deliveryPeriod(const SalesPrintContext& c)
{
    return c.on(13) ? c.Edit16 : c.Edit16 + QStringLiteral(" Dias Úteis");
}

OrderTotals::OrderTotals(CustomerFrame& frame) : f_(frame)
{
    const M m = f_.member();
    // The closing list goes into a child band of its own. ImOrder leaves it empty and so gets no
    // child band.
    std::vector<Spec> top, closing;
    QString notice;
    // Room for the notice, which runs from 106 to 142 in the designs that keep this height.
    double height = 148;
    switch (m) {
    case M::ImOrder:
        top = imOrderTotals();
        notice = joinNotice(kTotalsNoticeIm);
        height = 192;
        break;
    case M::QrtOrder:
        top = qrtOrderTotals();
        closing = qrtOrderClosing();
        notice = joinNotice(kTotalsNotice);
        break;
    default:
        top = customerOrderTotals(m);
        closing = customerOrderClosing(m);
        notice = m == M::Lum ? joinNotice(kTotalsNoticeLum) : joinNotice(kTotalsNotice);
        break;
    }
    Band* b = f_.addBand(BandKind::Summary, height, QStringLiteral("QRBand5"));
    f_.QRBand5 = b;
    buildDesign(*b, top, f_.face());
    // Has to come after buildDesign, which creates the control. The cast is unchecked: it relies
    // on each of the three top designs having a Spec::Rich entry under this name.
    static_cast<RichText*>(b->control(QStringLiteral("QRRichText1")))->setPlainText(notice);
    // The observations and the signatures follow the terms, however long
    // the shop's text is.
    if (!closing.empty())
        buildDesign(*b->addChild(96, QStringLiteral("QRBand5Assinaturas")), closing, f_.face());
    // The callback holds this object's address, so the object must stay alive and in place for as
    // long as the band can print.
    b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

// Runs each time the band is about to print and changes controls in place. Several steps set a
// state in one direction and never reset it, so the outcome relies on the context staying the same
// for the whole print. The label helper takes names as literals or from totalsNames, and the name
// must exist in the member's design.
void OrderTotals::beforePrint()
{
    const SalesPrintContext& c = f_.context();
    const M m = f_.member();
    const TotalsNames n = totalsNames(m);
    const auto label = [this](const char* name) { return f_.controlAs<Label>(QString::fromLatin1(name)); };
    const auto money = [](double v) { return fmt(kTotalsMask, v); };
    // The down payment's form and the summary lines print only where the
    // set-up left the payment block ("Valores", CONTROLE1 54).
    const bool paymentShown = f_.control(QStringLiteral("QRLabel86"))->enabled;
    // 1. Model 7 prints no observations in these orders.
    if ((m == M::BrenolOrder || m == M::VsnOrder) &&
        SalesPrintContext::number(c.param, QStringLiteral("N_DIAS_LIM")) == 7)
        f_.setEnabled({"QRLabel53", "QRLabel52"}, false);
    // 3.
    label("QRLabel58")->caption = money(c.RealEdit10);
    // The amounts are printed as the context holds them; nothing is added up or checked here.
    // Going by the captions beside them, RealEdit23 is the IPI, RealEdit13 the discount,
    // RealEdit26 the "Colocação" and RealEdit11 the grand total.
    label("QRLabel59")->caption = money(c.RealEdit23);
    label("QRLabel72")->caption = money(c.RealEdit13);
    label(n.coloc)->caption = money(c.RealEdit26);
    label("QRLabel60")->caption = money(c.RealEdit11);
    // 4.
    if (m == M::ImOrder) {
        // This design has a single line under the client's signature rule, so the name is taken
        // straight from the client record instead of from clientSignature, whose second line would
        // have no control.
        label("QRLabel64")->caption = SalesPrintContext::text(c.cliente, QStringLiteral("CLI_NOME"));
    } else {
        const ClientSignature s = clientSignature(c);
        label("QRLabel64")->caption = s.name;
        label("QRLabel96")->caption = s.line;
    }
    // 5. lum signs with the company unless CONTROLE1 34 is "F".
    const bool lumCompany = m == M::Lum && !c.is1(34, u'F');
    // The same flag decides the contact lines in step 12, so the company's name goes with its CNPJ
    // and the seller's name with the seller's e-mail and phone.
    label("QRLabel62")->caption =
        lumCompany ? SalesPrintContext::text(c.empresa, QStringLiteral("NOME")) : c.DBLookupComboBox1;
    // 6.
    label(n.prev)->caption = deliveryPeriod(c);
    // 7.
    if (c.RealEdit13 > 0) {
        // With CheckBox30 set and a discount above zero, the two controls keep whatever state they
        // already have; they are neither shown nor hidden here.
        if (!c.CheckBox30)
            f_.setEnabled({"QRLabel71", "QRLabel72"}, true);
    } else {
        // A discount of zero, or a negative one, takes the caption away together with the value.
        f_.setEnabled({"QRLabel71", "QRLabel72"}, false);
    }
    // 8.
    fillInstalments(paymentShown);
    // 9. A payment-form code no row of TABDESH holds prints no name.
    const auto forma = [&c](const QVariant& code) { return c.formasPgto.value(code.toString().trimmed()); };
    if (c.RadioButton3) {
        label("QRLabel87")->caption =
            QStringLiteral("A VISTA  -  ") + forma(c.header.value(QStringLiteral("TIPO_PGTO")));
        // A cash sale has no down payment to show. The control for the down payment's form is left
        // alone because its design already has it disabled.
        f_.setEnabled({n.entradaCap, n.entrada}, false);
    } else {
        if (SalesPrintContext::text(c.primeiraReceber, QStringLiteral("TIPO")) == QLatin1String("1")) {
            Label* fp = label(n.entradaFp);
            fp->enabled = paymentShown;
            fp->caption = forma(c.primeiraReceber.value(QStringLiteral("FPGTO")));
        }
        // On an instalment sale the "Forma  Pgto:" caption stands without a value, and the plan
        // itself tells how the order is paid.
        label("QRLabel87")->caption.clear();
    }
    // 10.
    label(n.entrada)->caption = fmt(kTotalsMaskTwo, c.RealEdit15);
    // 11.
    f_.controlAs<Memo>(QString::fromLatin1(n.obs))->setText(m == M::QrtOrder ? c.Memo1.left(500) : c.Memo1);
    // 12.
    if (m == M::ImOrder)
        return;
    // ImOrder has returned by now, since its design has none of the controls used below. For lum
    // with the company, the e-mail row is turned into the CNPJ row, caption included, and the
    // phone row is dropped. Otherwise the design's captions "E-Mail:" and "Fone:" still fit what
    // is written.
    if (lumCompany) {
        label("QRLabel92")->caption = QStringLiteral("CNPJ:");
        label("QRLabel93")->caption = SalesPrintContext::text(c.empresa, QStringLiteral("CNPJ"));
        f_.setEnabled({"QRLabel95", "QRLabel94"}, false);
    } else {
        label("QRLabel93")->caption = SalesPrintContext::text(c.vendedor, QStringLiteral("EMAIL"));
        label("QRLabel94")->caption = SalesPrintContext::text(c.vendedor, QStringLiteral("CELULAR"));
    }
}

// One to twelve instalments fill the slots, more than twelve fill the two summary lines, and none
// leaves both as the design made them. The paymentShown argument governs the summary lines alone,
// because they start disabled and are enabled here; the slots get captions, and their enabled
// state is not touched.
void OrderTotals::fillInstalments(bool paymentShown)
{
    const QVector<QVariantMap>& p = f_.instalments();
    const int n = int(p.size());
    if (n >= 1 && n <= 12) {
        // Counts from 1 because the control names do; the row for slot k is therefore p[k - 1].
        for (int k = 1; k <= n; ++k) {
            const QVariantMap& row = p[k - 1];
            // The count first: the first of three reads 3/01.
            f_.controlAs<Label>(QStringLiteral("QN%1").arg(k))->caption =
                QString::number(n) + u'/' + row.value(QStringLiteral("PARCELA")).toString();
            // A missing or unreadable due date gives an invalid QDate, and the slot then shows a
            // blank in place of a date.
            const QDate venc = row.value(QStringLiteral("VENCIMENTO")).toDate();
            f_.controlAs<Label>(QStringLiteral("QVC%1").arg(k))->caption =
                venc.isValid() ? kit::text::formatDate(venc) : QString();
            f_.controlAs<Label>(QStringLiteral("QV%1").arg(k))->caption =
                fmt(kTotalsMaskTwo, row.value(QStringLiteral("VALOR")).toDouble());
            // The number is padded to two digits: slot 3 is FP03 here, but QN3, QVC3 and QV3
            // above.
            auto* fp = f_.controlAs<Label>(QStringLiteral("FP%1").arg(k, 2, 10, QLatin1Char('0')));
            // The row's FPGTO is printed as its own text, without the formasPgto lookup that
            // beforePrint makes for the down payment.
            fp->caption = memoText(row.value(QStringLiteral("FPGTO")));
            // A long name goes on to the next lines of its column, breaking
            // at its spaces, and moves down the slots under it.
            const QRectF first = f_.controlAs<Label>(QStringLiteral("QN%1").arg(k <= 6 ? 1 : 7))->rect;
            fp->overflow = TextControl::Overflow::Cut;
            fp->smallestPoints = fp->font.pointSizeF();
            // The cell is the whole half that the slot belongs to, measured from the first count
            // label of that half. With the 181 design, slot 8 takes QN7 as its anchor, so its cell
            // runs from x 181 to the right edge of its FP column at 181 + 128 + 52 = 361, and down
            // six label heights from y 35.
            fp->cell = QRectF(first.left(), first.top(), fp->rect.right() - first.left(), 6 * first.height());
        }
        return;
    }
    // Only an empty plan gets this far with twelve or fewer, and it leaves the summary lines
    // disabled.
    if (n <= 12)
        return;
    // Past twelve: two lines in place of the slots (every order layout, so
    // no order prints without its plan).
    const PlanSummary s = planSummary(p);
    auto* first = f_.controlAs<Label>(QStringLiteral("QRLabel100"));
    auto* second = f_.controlAs<Label>(QStringLiteral("QRLabel101"));
    // Each line carries its amount and is read whole.
    first->overflow = second->overflow = TextControl::Overflow::Shrink;
    first->caption = s.first;
    // Set from the flag, not simply to true, so a payment block switched off in the set-up does
    // not come back through the summary.
    first->enabled = paymentShown;
    second->caption = s.second;
    // The second line is empty when the instalments after the first differ, and its control then
    // stays off.
    second->enabled = paymentShown && !s.second.isEmpty();
}

}  // namespace printing::layouts::customer
