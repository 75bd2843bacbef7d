#include "printing/layouts/customer/SetupSteps.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/CustomerFrame.h"

#include "kit/report/Controls.h"
#include "kit/report/ReportError.h"
#include "kit/text/Money.h"

#include <array>
#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;

namespace {

// ---- the step lists ---------------------------------------------------------

const std::array<std::vector<int>, kMemberCount>& setupStepLists()
{
    // clang-format off
    static const std::array<std::vector<int>, kMemberCount> lists = {{
        /* ImBudget     */ {9, 11, 1, 6, 13, 14, 15, 16, 17, 20, 19, 24},
        /* ImOrder      */ {9, 11, 1, 6, 13, 14, 16, 17, 20, 24},
        /* Ma           */ {1, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24},
        /* BrenolBudget */ {1, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19},
        /* BrenolOrder  */ {1, 5, 9, 11, 6, 13, 14, 16, 17, 21, 19, 22, 8},
        /* QrtBudget    */ {1, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24},
        /* QrtOrder     */ {1, 5, 6, 2, 11, 13, 14, 16, 17, 18, 19, 20, 24},
        /* VsnBudget    */ {1, 2, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19, 25},
        /* VsnOrder     */ {1, 2, 5, 9, 10, 11, 12, 6, 13, 14, 16, 17, 21, 19, 22, 8},
        /* Lum          */ {1, 2, 3, 4, 5, 9, 10, 11, 12, 6, 13, 14, 16, 17, 20, 21, 19, 22, 8},
    }};
    // clang-format on
    return lists;
}

// ---- helpers ------------------------------------------------------------------

QString setupName(const char* n)
{
    return QString::fromLatin1(n);
}

template <class T>
T* setupControl(CustomerFrame& f, const char* n)
{
    return f.controlAs<T>(setupName(n));
}

void setupMoveTop(CustomerFrame& f, std::initializer_list<const char*> names, double top)
{
    for (const char* n : names)
        f.control(setupName(n))->rect.moveTop(top);
}

// QN1..QN12 and their kin: the twelve instalment slots' cells.
void setupSlots(CustomerFrame& f, bool withPaymentForm, bool on)
{
    for (int k = 1; k <= 12; ++k) {
        f.control(QStringLiteral("QN%1").arg(k))->enabled = on;
        f.control(QStringLiteral("QVC%1").arg(k))->enabled = on;
        f.control(QStringLiteral("QV%1").arg(k))->enabled = on;
        if (withPaymentForm)
            f.control(QStringLiteral("FP%1").arg(k, 2, 10, QLatin1Char('0')))->enabled = on;
    }
}

const SalesPrintContext& setupCtx(const CustomerFrame& f)
{
    return f.context();
}

// ---- the steps --------------------------------------------------------------

// 1. Running values.
void setupStep1(CustomerFrame& f)
{
    f.running.reset();
}

// 2. No delivery period (CONTROLE1 61).
void setupStep2(CustomerFrame& f)
{
    if (!setupCtx(f).on1(61))
        return;
    switch (f.member()) {
    case M::VsnOrder:
    case M::Lum: f.setEnabled({"QRLabel83", "QRLabel84"}, false); break;
    case M::QrtOrder: f.setEnabled({"QRLabel26", "QRLabel28"}, false); break;
    case M::VsnBudget:
        // The delivery box leaves the totals band and the blocks under it
        // move up into its place.
        f.setEnabled({"QRLabel53", "QRLabel54", "QRLabel97", "QRShape9", "QRShape4", "QRShape13"}, false);
        setupMoveTop(f, {"QRShape8"}, 107);
        setupMoveTop(f, {"QRLabel61"}, 111);
        f.setEnabled({"QRLabel74", "QRLabel48", "QRLabel49"}, false);
        setupMoveTop(f, {"QRShape10", "QRShape11"}, 232);
        setupMoveTop(f, {"QRLabel62", "QRLabel64"}, 239);
        setupMoveTop(f, {"QRLabel63", "QRLabel85"}, 256);
        setupMoveTop(f, {"QRLabel7", "QRLabel87"}, 272);
        setupMoveTop(f, {"QRLabel8", "QRLabel88"}, 288);
        // The band stretches to hold the signatures moved down to 303.
        f.QRBand5->height = 237;
        break;
    default: break;
    }
}

// 3. "Entrega:" for "Previsão de Entrega" ("?" of the sales form).
void setupStep3(CustomerFrame& f)
{
    if (setupCtx(f).CheckBox59)
        setupControl<Label>(f, "QRLabel83")->caption = QStringLiteral("Entrega:");
}

// 4. Observations in red (CONTROLE1 76).
void setupStep4(CustomerFrame& f)
{
    if (setupCtx(f).on1(76))
        setupControl<TextControl>(f, "QRLabel52")->color = QColor(Qt::red);
}

// 5. The marketing modality beside the client's name (CONTROLE1 38).
void setupStep5(CustomerFrame& f)
{
    const SalesPrintContext& c = setupCtx(f);
    auto* nome = setupControl<Label>(f, "QRLabel18");
    const bool on = c.on1(38);
    switch (f.member()) {
    case M::Ma:
    case M::BrenolBudget:
    case M::VsnBudget:
        if (on) {
            nome->autoSize = false;
            nome->rect.setWidth(366);
        }
        f.control(QStringLiteral("QRLabel104"))->enabled = on;
        break;
    case M::QrtBudget:
    case M::QrtOrder:
        if (on) {
            nome->autoSize = false;
            nome->rect.setWidth(366);
        }
        break;
    default: {
        nome->autoSize = false;
        nome->rect.setWidth(on ? 378 : 509);
        Control* mkt = f.control(QStringLiteral("QRLabel104"));
        mkt->enabled = on;
        if (on)
            mkt->rect.setWidth(248);
        break;
    }
    }
    if (f.hasControl(QStringLiteral("QRLabel104")))
        setupControl<Label>(f, "QRLabel104")->caption =
            c.DBLookupComboBox3.isEmpty() ? QString() : QStringLiteral("Marketing: ") + c.DBLookupComboBox3;
}

// 6. The installation line whenever there is an installation amount, a
// negative one (a discount on it) too, so the totals add up; the qrt budget
// folds a negative one into its freight line instead.
void setupStep6(CustomerFrame& f)
{
    const double amount = setupCtx(f).RealEdit26;
    const bool on = amount != 0 && !(f.member() == M::QrtBudget && amount < 0);
    if (isCustomerOrder(f.member()) || f.member() == M::ImOrder)
        f.setEnabled({"QRLabel98", "QRLabel99"}, on);
    else
        f.setEnabled({"QRLabel102", "QRLabel103"}, on);
}

// 7. "O R Ç A M E N T O" down the left margin (CONTROLE 47).
void setupStep7(CustomerFrame& f)
{
    f.control(QStringLiteral("QRLabel86"))->enabled = setupCtx(f).on(47);
}

// 8. The room's quantities by kind, unless "Qtde.Amb." hides them.
void setupStep8(CustomerFrame& f)
{
    f.setEnabled({"QR_MAT", "QR_PRV", "QR_SER", "QR_MOB"}, !setupCtx(f).CheckBox34);
}

// 9. The job-site block (CONTROLE 30; in ma and lum also CONTROLE1 79).
const char* const kJobSiteImBudget[] = {"QRLabel9",   "QRLabel11", "QRLabel13", "QRLabel14", "QRLabel101",
                                        "QRLabel100", "QRLabel16", "QRLabel19", "QRLabel67", "QRLabel68",
                                        "QRLabel17",  "QRLabel20", "QRLabel25", "QRLabel27", "QRLabel30",
                                        "QRLabel65",  "QRLabel99", "QRLabel98", "QRLabel22", "QRLabel23",
                                        "QRLabel24",  "QRLabel28", "QRLabel29", "QRLabel66", "QRShape15"};
// The budgets' list: the dot-matrix budget's without QRLabel67.
const char* const kJobSiteBudgets[] = {"QRLabel9",  "QRLabel11", "QRLabel13", "QRLabel14", "QRLabel101", "QRLabel100",
                                       "QRLabel16", "QRLabel19", "QRLabel68", "QRLabel17", "QRLabel20",  "QRLabel25",
                                       "QRLabel27", "QRLabel30", "QRLabel65", "QRLabel99", "QRLabel98",  "QRLabel22",
                                       "QRLabel23", "QRLabel24", "QRLabel28", "QRLabel29", "QRLabel66",  "QRShape15"};
const char* const kJobSiteOrders[] = {"QRLabel76",  "QRLabel78", "QRLabel77", "QRLabel79", "QRLabel80",
                                      "QRLabel102", "QRLabel81", "QRLabel82", "QRLabel88", "QRLabel89",
                                      "QRLabel91",  "QRLabel90", "QRLabel29", "QRLabel30", "QRLabel3",
                                      "QRLabel5",   "QRLabel4",  "QRLabel6",  "QRShape3"};

void setupStep9(CustomerFrame& f)
{
    const SalesPrintContext& c = setupCtx(f);
    const M m = f.member();
    const bool out = c.on(30) || ((m == M::Ma || m == M::Lum) && c.on1(79));
    double shortHeight = 99, fullHeight = 179;
    std::span<const char* const> hidden = kJobSiteOrders;
    switch (m) {
    case M::ImBudget:
        shortHeight = 80, fullHeight = 181;
        hidden = kJobSiteImBudget;
        break;
    case M::Ma:
    case M::BrenolBudget:
    case M::VsnBudget:
        shortHeight = 96, fullHeight = 199;
        hidden = kJobSiteBudgets;
        break;
    case M::VsnOrder:
    case M::Lum: fullHeight = 159; break;
    default: break;
    }
    if (out)
        f.setEnabled(hidden, false);
    f.QRBand3->height = out ? shortHeight : fullHeight;
}

// 10. No payment block (CONTROLE1 54).
void setupStep10(CustomerFrame& f)
{
    if (!setupCtx(f).on1(54))
        return;
    f.setEnabled({"QRLabel86", "QRLabel87", "QRLabel1", "QRLabel2", "QRLabel103", "QRShape8"}, false);
    setupSlots(f, true, false);
}

// 11. Pre-printed stationery (CONTROLE 14): no letterhead parts, the page
// header exactly as tall as PARAM.NVIAS, its rules and boxes included.
void setupStep11(CustomerFrame& f)
{
    const std::optional<int> height = setupCtx(f).preprintedHeader();
    if (!height)
        return;
    f.QRBand1->color = Qt::white;
    f.QRBand2->color = Qt::white;
    switch (f.member()) {
    case M::ImBudget:
        f.setEnabled({"QRImage2", "qrLblEndereco"}, false);
        f.setEnabled({"QRLabel1"}, true);
        break;
    case M::Ma: f.setEnabled({"QRImage2", "QRLabel1", "qrLblEndereco"}, false); break;
    case M::ImOrder:
    case M::Lum: f.setEnabled({"QRImage2", "QRLabel1", "qrLblEndereco"}, false); break;
    case M::BrenolOrder:
    case M::VsnOrder: f.setEnabled({"QRLabel1", "QRLabel31"}, false); break;
    case M::BrenolBudget:
    case M::VsnBudget: f.setEnabled({"QRLabel31"}, false); break;
    case M::QrtBudget:
    case M::QrtOrder: f.setEnabled({"QRImage2", "QRLabel1"}, false); break;
    }
    f.QRBand1->fixedHeight = height;
}

// 12. No architect row (CONTROLE1 69).
void setupStep12(CustomerFrame& f)
{
    if (!setupCtx(f).on1(69))
        return;
    f.setEnabled({"QRShape3", "QRLabel29", "QRLabel30", "QRLabel3", "QRLabel5", "QRLabel105", "QRLabel106"}, false);
    f.QRBand3->height = 138;
    setupMoveTop(f, {"QRShape4"}, 136);
}

// 13. The IPI line when there is an IPI amount. The qrt budget's freight
// line carries a negative installation too (step 6): it prints whenever the
// two together are not 0, so freight 0 beside an installation of -50,00
// prints "Frete -50,00" and the box adds up to its total.
void setupStep13(CustomerFrame& f)
{
    const SalesPrintContext& c = setupCtx(f);
    if (f.member() == M::QrtBudget) {
        const kit::text::Money folded = kit::text::Money::fromDouble(c.RealEdit23) +
                                        kit::text::Money::fromDouble(c.RealEdit26 < 0 ? c.RealEdit26 : 0);
        f.setEnabled({"QRLabel56", "QRLabel59"}, !folded.isZero());
        return;
    }
    f.setEnabled({"QRLabel56", "QRLabel59"}, c.RealEdit23 > 0);
}

// 14. The terms text of TEXTOS, when there is one.
void setupStep14(CustomerFrame& f)
{
    const M m = f.member();
    const bool budgetText = isBudget(m) || m == M::QrtOrder;
    const QString text =
        memoText(setupCtx(f).texto.value(budgetText ? QStringLiteral("ORCAMENTO") : QStringLiteral("PEDIDO")));
    if (!text.isEmpty())
        setupControl<RichText>(f, "QRRichText1")->setPlainText(text);
}

// 15. The payment conditions of the budgets (TEXTOS.COND_PGTO).
void setupStep15(CustomerFrame& f)
{
    const QString cond = memoText(setupCtx(f).texto.value(QStringLiteral("COND_PGTO")));
    if (!cond.isEmpty())
        setupControl<Label>(f, "QRLabel97")->caption = cond;
}

// 16. Item pictures ("Orç/Ped. c/Imagem"): the item band's height; the
// room header and the item band decide the picture column again.
void setupStep16(CustomerFrame& f)
{
    const SalesPrintContext& c = setupCtx(f);
    const M m = f.member();
    const bool qrt = m == M::QrtBudget || m == M::QrtOrder;
    f.QRSubDetail1->height = c.CheckBox1 ? 40 : 20;
    if (!qrt)
        f.setEnabled({"QRImage1", "QRLabel35"}, false);
    if (m == M::ImBudget && c.CheckBox23) {
        f.QRSubDetail1->height = 140;
        f.setEnabled({"QRImage1", "QRLabel35"}, false);
    }
}

// 17. "Valores": no money in the print.
const char* const kSetupValuesBudget[] = {"QRLabel46", "QRLabel47", "QRLabel55", "QRLabel58", "QRLabel71",
                                          "QRLabel72", "QRLabel57", "QRLabel60", "QRShape7"};
const char* const kSetupValuesPayment[] = {"QRLabel86", "QRLabel87", "QRLabel1", "QRLabel2"};

void setupStep17(CustomerFrame& f)
{
    const bool valores = setupCtx(f).CheckBox30;
    const M m = f.member();
    if (m == M::QrtBudget || m == M::QrtOrder) {
        if (valores)
            f.setEnabled(std::span<const char* const>(kSetupValuesBudget).subspan(2), false);
        return;
    }
    if (!valores) {
        f.setEnabled({"QRLabel46", "QRLabel47"}, true);
        return;
    }
    f.setEnabled(kSetupValuesBudget, false);
    if (isOrder(m)) {
        f.setEnabled(kSetupValuesPayment, false);
        setupSlots(f, m != M::ImOrder, false);
    }
}

// 18. "Totais": no totals lines.
void setupStep18(CustomerFrame& f)
{
    if (setupCtx(f).CheckBox40)
        f.setEnabled({"QRLabel55", "QRLabel58", "QRLabel71", "QRLabel72", "QRLabel56", "QRLabel59", "QRLabel57",
                      "QRLabel60", "QRShape7"},
                     false);
    else
        f.setEnabled({"QRLabel55", "QRLabel58", "QRLabel57", "QRLabel60", "QRShape7"}, true);
}

// 19. "Texto": no terms text.
void setupStep19(CustomerFrame& f)
{
    if (setupCtx(f).CheckBox15)
        f.setEnabled({"QRRichText1"}, false);
    else if (!isCustomerOrder(f.member()))
        f.setEnabled({"QRRichText1"}, true);
}

// 20. "Logomarca": no logo nor company name in the page header.
void setupStep20(CustomerFrame& f)
{
    if (!setupCtx(f).CheckBox31)
        return;
    const M m = f.member();
    f.setEnabled({"QRImage2"}, false);
    f.setEnabled({(m == M::ImOrder || m == M::Lum) ? "QRLabel65" : "QRLabel1"}, false);
}

// 21. The "Ocultar:" boxes in the orders (unless CONTROLE1 45): the column
// captions of the room header and the cells of the item lines.
void setupStep21(CustomerFrame& f)
{
    const SalesPrintContext& c = setupCtx(f);
    if (c.on1(45))
        return;
    if (c.CheckBox9)
        f.setEnabled({"QRLabel37", "QRLabel38", "QRLabel43", "QRLabel75", "QRLabel44"}, false);
    if (c.CheckBox19)
        f.setEnabled({"QRLabel39", "QRLabel45"}, false);
    if (c.CheckBox12)
        f.setEnabled({"QRLabel36", "QRLabel42"}, false);
    if (c.CheckBox20)
        f.setEnabled({"QRLabel33", "QRLabel67", "QRLabel70"}, false);
    if (c.CheckBox11)
        f.setEnabled({"QRLabel33", "QRLabel34", "QRLabel67", "QRLabel40", "QRLabel70"}, false);
    if (c.CheckBox10)
        f.setEnabled({"QRLabel54", "QRLabel61"}, false);
}

// 22. The profile, unless its "Ocultar" box is ticked.
void setupStep22(CustomerFrame& f)
{
    f.setEnabled({"QRLabel97"}, !setupCtx(f).CheckBox35);
}

// 23. "Dados Empr." (ma): no company data.
void setupStep23(CustomerFrame& f)
{
    if (setupCtx(f).CheckBox46)
        f.setEnabled({"QRLabel1", "QRImage2", "qrLblEndereco"}, false);
}

// 24. Freight in place of IPI.
void setupStep24(CustomerFrame& f)
{
    const M m = f.member();
    if (m == M::QrtBudget || m == M::QrtOrder) {
        // the qrt layouts open for their one firm, which prints freight
        setupControl<Label>(f, "QRLabel56")->caption = kFreteCaption;
        return;
    }
    // Model 7 and the dot-matrix budget and order: the firm that takes its
    // installation off the total says so, as the other layouts do, so the
    // box adds up to its "Valor Total".
    if (deductsInstallation(setupCtx(f))) {
        setupControl<Label>(f, "QRLabel56")->caption = kFreteCaption;
        setupControl<Label>(f, m == M::ImOrder ? "QRLabel98" : "QRLabel102")->caption = kDescFreteCaption;
    }
}

// 25. A user who consults documents without values (right 184): the vsn
// budget prints no unit price nor item total.
void setupStep25(CustomerFrame& f)
{
    if (setupCtx(f).granted(184))
        f.setEnabled({"QRLabel51", "QRLabel39", "QRLabel52", "QRLabel45"}, false);
}

using SetupStepFn = void (*)(CustomerFrame&);
constexpr SetupStepFn kSetupSteps[] = {
    nullptr,     setupStep1,  setupStep2,  setupStep3,  setupStep4,  setupStep5,  setupStep6,  setupStep7,  setupStep8,
    setupStep9,  setupStep10, setupStep11, setupStep12, setupStep13, setupStep14, setupStep15, setupStep16, setupStep17,
    setupStep18, setupStep19, setupStep20, setupStep21, setupStep22, setupStep23, setupStep24, setupStep25};

}  // namespace

std::span<const int> setupSteps(Member m)
{
    return setupStepLists()[int(m)];
}

void runSetupStep(CustomerFrame& frame, int step)
{
    if (step < 1 || step > 25)
        throw ReportError(QStringLiteral("Passo %1 da preparação inexistente.").arg(step));
    kSetupSteps[step](frame);
}

void runSetup(CustomerFrame& frame)
{
    for (int s : setupSteps(frame.member()))
        runSetupStep(frame, s);
}

}  // namespace printing::layouts::customer
