// The seller's commission of a discounted document: the parameter record
// sets how far a seller may discount alone (LIMITE_C) and five discount
// bands (LIMITE_C1 … LIMITE_C5), each reducing the commission by its
// percentage (REDUTOR_1 … REDUTOR_5). The discount is compared with the
// limits exactly, as a share of the sales total, so a discount of exactly
// 10 % of the sales meets a limit of 10.
//
//   DiscountShare d(discount, sales);            // 30 of 1000: 3 %
//   Money c = bandCommission(base, d, bands);
#pragma once

#include "kit/text/Money.h"

#include <array>

namespace kit::db {
class DataSet;
}

namespace sales {

struct DiscountBands {
    double limit = 0;                    // LIMITE_C: the largest discount without a release
    std::array<double, 5> limits{};      // LIMITE_C1 … LIMITE_C5, percent
    std::array<double, 5> reductions{};  // REDUTOR_1 … REDUTOR_5, percent
    bool fullWhenCash = false;           // OSI "1": "Pagar comissão cheia quando venda a vista"

    static DiscountBands fromParam(const kit::db::DataSet& param);
};

// A discount as a percentage of the sales total, kept as the two amounts so
// that it compares with a percentage without a rounding of its own.
class DiscountShare {
public:
    // The sales total must not be zero (the caller refuses that first).
    DiscountShare(kit::text::Money discount, kit::text::Money sales);

    // Below (-1), equal to (0) or above (1) `percent` % of the sales.
    int compare(double percent) const;
    // The percentage, to show it ("Desconto (%)").
    double percent() const;
    bool isZero() const { return discount_.isZero(); }

private:
    kit::text::Money discount_;
    kit::text::Money sales_;
};

// The sales form's band rule. The bands are tried in this order, a later
// match replacing an earlier one, each reducing `base` (never an already
// reduced value): exactly LIMITE_C1 with REDUTOR_1; (C1, C2] with REDUTOR_2;
// (C2, C3] with REDUTOR_3; (C3, C4] with REDUTOR_4; (C4, C5] and from C5 on
// with REDUTOR_5; below C1 the full base. Below the first limit the form
// keeps the full commission, while the save's own per-item rule already
// applies REDUTOR_1 there. Whatever the order of the limits, some test
// matches every discount.
kit::text::Money bandCommission(kit::text::Money base, const DiscountShare& d, const DiscountBands& b);

}  // namespace sales
