/*
 * Reads the discount bands from the parameter record and uses them to reduce a commission.
 * bandCommission places the discount through DiscountShare::compare, which works on the two
 * amounts without dividing.
 */
#include "sales/discount/DiscountBands.h"

#include "kit/db/DataSet.h"

namespace sales {

using kit::text::Money;

DiscountBands DiscountBands::fromParam(const kit::db::DataSet& param)
{
    DiscountBands b;
    // Without a parameter record all limits and reductions stay zero.
    if (!param.isActive() || param.isEmpty())
        return b;
    b.limit = param.field(QStringLiteral("LIMITE_C")).asDouble();
    for (int i = 0; i < 5; ++i) {
        b.limits[std::size_t(i)] = param.field(QStringLiteral("LIMITE_C%1").arg(i + 1)).asDouble();
        b.reductions[std::size_t(i)] = param.field(QStringLiteral("REDUTOR_%1").arg(i + 1)).asDouble();
    }
    b.fullWhenCash = param.field(QStringLiteral("OSI")).asString().trimmed() == QLatin1String("1");
    return b;
}

DiscountShare::DiscountShare(Money discount, Money sales) : discount_(discount), sales_(sales) {}

int DiscountShare::compare(double percent) const
{
    // discount / sales x 100 against percent, both sides multiplied out:
    // discount x 100 against sales x percent, to the fourth decimal.
    const Money left = discount_ * 100;
    const Money right = sales_.times(percent);
    const int sign = left < right ? -1 : left > right ? 1 : 0;
    // Multiplying out by negative sales reverses the order. For -30 of -1000 against 5, -3000 is
    // above -5000, yet 3 % is below 5 %.
    return sales_.sign() < 0 ? -sign : sign;
}

double DiscountShare::percent() const
{
    return discount_ / sales_ * 100.0;
}

Money bandCommission(Money base, const DiscountShare& d, const DiscountBands& b)
{
    auto reduced = [&](int band) { return base - base.percent(b.reductions[std::size_t(band)]); };
    auto above = [&](int limit) { return d.compare(b.limits[std::size_t(limit)]) > 0; };
    auto upTo = [&](int limit) { return d.compare(b.limits[std::size_t(limit)]) <= 0; };
    Money c = base;
    if (d.compare(b.limits[0]) == 0)
        c = reduced(0);
    // With limits 5, 10, 15, 20 and 25, a discount of 12 % matches band 2 alone; a REDUTOR_3 of 20
    // turns a base of 200 into 160.
    for (int band = 1; band < 5; ++band)
        if (above(band - 1) && upTo(band))
            c = reduced(band);
    if (d.compare(b.limits[4]) >= 0)
        c = reduced(4);
    if (d.compare(b.limits[0]) < 0)
        c = base;
    return c;
}

}  // namespace sales
