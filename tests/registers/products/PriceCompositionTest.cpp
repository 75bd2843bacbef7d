// The price composition of the catalogue, on the shop's worked cases.
#include "registers/products/PriceComposition.h"

#include <gtest/gtest.h>

namespace {

using registers::CompositionTerms;
using registers::CostCurrency;
using registers::PriceComposition;
using registers::ProductKind;

CompositionTerms terms(ProductKind kind, CostCurrency cur, double cost, double freight, double loss, double tax,
                       double margin, double commission, double discount, double special = 0)
{
    CompositionTerms t;
    t.kind = kind;
    t.currency = cur;
    t.cost = cost;
    t.dollarQuote = 5.0;
    t.euroQuote = 6.256;  // the box shows 6,26
    t.freight = freight;
    t.loss = loss;
    t.tax = tax;
    t.margin = margin;
    t.commission = commission;
    t.discount = discount;
    t.specialMargin = special;
    return t;
}

constexpr auto MP = ProductKind::MateriaPrima;
constexpr auto RV = ProductKind::Revenda;
constexpr auto SV = ProductKind::Servico;
constexpr auto MO = ProductKind::MaoDeObra;
constexpr auto BRL = CostCurrency::Real;
constexpr auto USD = CostCurrency::Dolar;
constexpr auto EUR = CostCurrency::Euro;

struct ComposeCase {
    const char* name;
    CompositionTerms t;
    std::optional<double> sale;
    std::optional<double> special;
    QString refusal;
    QString specialRefusal;
};

class Compose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, GivesThePricesOfTheTerms)
{
    const auto& c = GetParam();
    const auto r = PriceComposition::compose(c.t);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(r.salePrice, c.sale);
    EXPECT_EQ(r.specialPrice, c.special);
    EXPECT_EQ(r.specialRefusal, c.specialRefusal);
    if (c.refusal.isEmpty()) {
        EXPECT_DOUBLE_EQ(r.netMargin, c.t.margin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Compose,
    ::testing::Values(
        // 50 US$ at 5,00 = 250; + freight 10 = 260; + 10 % loss = 286; S = 50.
        ComposeCase{"dollar_raw_material", terms(MP, USD, 50, 10, 10, 12, 30, 3, 5), 572.0, {}, {}, {}},
        ComposeCase{"special_margin_20", terms(MP, USD, 50, 10, 10, 12, 30, 3, 5, 20), 572.0, 476.67, {}, {}},
        // Labour adds the assistant's cost as an amount: 80 + 20 at 50 %.
        ComposeCase{"labour_assistant_cost", terms(MO, BRL, 80, 0, 20, 0, 50, 0, 0), 200.0, {}, {}, {}},
        ComposeCase{
            "sum_of_100_refused", terms(SV, BRL, 10, 0, 0, 40, 40, 10, 10), {}, {}, registers::kSomaIndices, {}},
        ComposeCase{"sum_of_99_99_accepted", terms(SV, BRL, 10, 0, 0, 40, 40, 10, 9.99), 100000.0, {}, {}, {}},
        // A resale product bought in reais takes no loss.
        ComposeCase{"resale_in_reais_ignores_loss", terms(RV, BRL, 100, 5, 10, 10, 20, 0, 0), 150.0, {}, {}, {}},
        // In euros the loss is taken; the quote as the box shows it (6,26):
        // 62,60 + 10 % = 68,86, at 20 % = 86,075, rounded up to 86,08.
        ComposeCase{"resale_in_euros_takes_loss", terms(RV, EUR, 10, 0, 10, 0, 20, 0, 0), 86.08, {}, {}, {}},
        // A service is priced from its cost alone, in reais.
        ComposeCase{
            "service_ignores_currency_and_freight", terms(SV, USD, 100, 10, 0, 10, 30, 5, 5), 200.0, {}, {}, {}},
        ComposeCase{"no_percentages_price_is_base", terms(MP, BRL, 80, 0, 0, 0, 0, 0, 0), 80.0, {}, {}, {}},
        // The special sum reaching 100 leaves the special price as it was.
        ComposeCase{"special_sum_of_100_refused",
                    terms(MP, BRL, 70, 0, 0, 40, 10, 10, 10, 40),
                    233.33,
                    {},
                    {},
                    registers::kSomaIndicesEspecial}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct TargetCase {
    const char* name;
    CompositionTerms t;
    double target;
    double specialPrice;
    QString refusal;
    std::optional<double> margin;
    std::optional<double> specialMargin;
    std::optional<double> sale;
};

class Target : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Target, WorksTheMarginBackFromTheWantedPrice)
{
    const auto& c = GetParam();
    const auto r = PriceComposition::fromTarget(c.t, c.target, c.specialPrice);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(r.margin, c.margin);
    EXPECT_EQ(r.specialMargin, c.specialMargin);
    EXPECT_EQ(r.salePrice, c.sale);
    EXPECT_EQ(r.netMargin, c.sale ? c.margin : std::nullopt);
    EXPECT_EQ(r.targetCleared, c.margin.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Target,
    ::testing::Values(
        TargetCase{"service_at_200", terms(SV, BRL, 100, 0, 0, 10, 0, 5, 5), 200, 0, {}, 30.0, 0.0, 200.0},
        TargetCase{"zero_refused", terms(SV, BRL, 100, 0, 0, 10, 0, 5, 5), 0, 0, registers::kVendaZero, {}, {}, {}},
        TargetCase{"below_cost_refused",
                   terms(MP, BRL, 100, 0, 0, 0, 0, 0, 0),
                   99.99,
                   0,
                   registers::kVendaAbaixoCusto,
                   {},
                   {},
                   {}},
        // At the cost itself the margin pays the charges back: S = 0, price = base.
        TargetCase{"equal_to_cost", terms(SV, BRL, 100, 0, 0, 10, 0, 5, 5), 100, 0, {}, -20.0, 0.0, 100.0},
        // The worked raw material, both prices worked back to their margins.
        TargetCase{"round_trip_with_special_price",
                   terms(MP, USD, 50, 10, 10, 12, 0, 3, 5),
                   572,
                   476.67,
                   {},
                   30.0,
                   20.0,
                   572.0},
        TargetCase{"labour_adds_assistant_cost", terms(MO, BRL, 80, 0, 20, 0, 0, 0, 0), 200, 0, {}, 50.0, 0.0, 200.0},
        // A special price below what the charges need gives a negative
        // margin, which the recomposition puts back to 0.
        TargetCase{
            "negative_special_margin_reset", terms(SV, BRL, 100, 0, 0, 10, 0, 5, 5), 200, 110, {}, 30.0, 0.0, 200.0},
        // A price far above the cost leaves a margin the sum check refuses;
        // the margin is already written.
        TargetCase{"derived_sum_refused",
                   terms(MP, BRL, 0.01, 0, 0, 10, 0, 0, 0),
                   1000,
                   0,
                   registers::kSomaIndices,
                   90.0,
                   {},
                   {}},
        // A service or labour item is priced in reais whatever currency the
        // radios show: the margin is worked from that cost, so the price
        // composed again is the one wanted.
        TargetCase{"service_with_dollar_radio_prices_in_reais",
                   terms(SV, USD, 100, 0, 0, 10, 0, 5, 5),
                   200,
                   0,
                   {},
                   30.0,
                   0.0,
                   200.0},
        TargetCase{"labour_with_euro_radio_prices_in_reais",
                   terms(MO, EUR, 80, 0, 20, 0, 0, 0, 0),
                   200,
                   0,
                   {},
                   50.0,
                   0.0,
                   200.0}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct PurchaseCase {
    const char* name;
    QString shown;
    double price, icms, ipi, others;
    bool copy;
    double cost;
};

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, BuildsTheCostOrCopiesIt)
{
    const auto& c = GetParam();
    const auto r = PriceComposition::purchaseCost(c.shown, c.price, c.icms, c.ipi, c.others);
    EXPECT_EQ(r.copyCostToPurchase, c.copy);
    if (!c.copy) {
        EXPECT_DOUBLE_EQ(r.cost, c.cost);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Purchase,
                         ::testing::Values(PurchaseCase{"empty_copies", "", 0, 0, 0, 0, true, 0},
                                           PurchaseCase{"negative_copies", "-5,00", -5, 0, 0, 0, true, 0},
                                           PurchaseCase{"zero_shown_gives_zero", "0,00", 0, 12, 5, 0, false, 0},
                                           PurchaseCase{"taxes_added", "100,00", 100, 12, 5, 1.5, false, 118.5},
                                           // each tax rounded on its own: 5,6661 -> 5,67; 1,16655 -> 1,17
                                           PurchaseCase{"each_tax_rounded", "33,33", 33.33, 17, 3.5, 0, false, 40.17}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(CompositionText, SortsAsTheOldBoxesDid)
{
    const struct {
        QString text;
        bool before, atOrBefore;
    } cases[] = {
        {"", true, true},   {"-5", true, true},     {",5", true, true},  {" 5", true, true},
        {"0", false, true}, {"0,00", false, false}, {"5", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registers::sortsBeforeZero(c.text), c.before) << c.text.toStdString();
        EXPECT_EQ(registers::sortsAtOrBeforeZero(c.text), c.atOrBefore) << c.text.toStdString();
    }
}

}  // namespace
