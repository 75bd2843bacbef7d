/*
 * Computes item-line totals from plain values, without touching the form. The caller passes what
 * the boxes hold and applies the result, so the same input gives the same answer however often a
 * box is left. Multiplications and percentages are taken with kCents.
 */
#include "operations/serviceorders/OsItemPricing.h"

namespace operations::serviceorders {

using kit::text::kCents;
using kit::text::Money;

bool quantityAccepted(double qtde)
{
    return qtde > -0.01 + 0.000001;
}

Money quantityTotal(const Money& unit, double qtde, const Money& surchargeBox, const OsRowPrices& row)
{
    const Money base = unit.times(qtde, kCents);
    return row.surchargeInTotal() ? base : base + surchargeBox;
}

WidthExitResult widthExit(const WidthExitInput& in)
{
    WidthExitResult r;
    r.comprimento = in.comprimento;
    r.largura = in.largura;
    if (in.um.trimmed() != QLatin1String("M2"))
        return r;
    r.priced = true;
    if (in.indSer && in.heightCheck && in.qMax > 0) {
        if (in.largura < in.qMin)
            r.refusals << kAlturaForaEspecificacao;
        if (in.largura > in.qMax)
            r.refusals << kAlturaForaEspecificacao;
    }
    // One missing side turns both into 1, so the item is priced by quantity: 3 pieces of 2.5 x 0
    // give area 3. The height test above used the width as typed.
    if (r.comprimento == 0 || r.largura == 0) {
        r.comprimento = 1;
        r.largura = 1;
    }
    r.area = in.qtde * r.comprimento * r.largura;
    const bool linear = in.indSer && in.un.trimmed() == QLatin1String("ML");
    if (!in.indSer) {
        r.total = in.unit.times(r.area, kCents) + in.row.totalPrazo;
    } else if (!linear) {
        const Money base = in.unit.times(r.area, kCents);
        r.total = in.row.surchargeInTotal() ? base : base + in.row.totalPrazo;
    } else {
        // With a picked price of 100, width 0.6, length 1.5 and quantity 2, the unit becomes 60
        // and the total 60 x 3 = 180 plus the surcharge. Starting from the unit box each time
        // would multiply by the width again.
        Money unit = in.unit;
        if (in.c1_17 && in.precoMLModo) {
            unit = in.pickedUnit.value_or(in.unit).times(r.largura, kCents);
            r.unit = unit;
        }
        r.total = unit.times(r.comprimento * in.qtde, kCents) + in.row.totalPrazo;
    }
    return r;
}

UnitPriceExitResult unitPriceExit(const UnitPriceExitInput& in)
{
    UnitPriceExitResult r;
    if (in.byMeasures) {
        r.total = in.comprimento > 0 && in.unit > Money(0)
                      ? in.unit.times(in.largura * in.comprimento * in.qtde, kCents)
                      : in.unit.times(in.qtde, kCents);
        return r;
    }
    if (in.master || in.percent >= 0)
        return r;
    if (!in.negativeAllowed) {
        r.refusal = kValorNegativo;
        return r;
    }
    // The percentage is negative here: -5 passes a limit of 10, and a total of 200 becomes 190
    // with a change of -10.
    if (-in.percent > in.maxDiscount) {
        r.refusal = kAcimaDoPermitido;
        return r;
    }
    r.total = in.total + in.total.percent(in.percent, kCents);
    r.change = *r.total - in.total;
    return r;
}

SurchargeResult surchargeExit(const Money& total, double percent)
{
    SurchargeResult r;
    r.total = total + total.percent(percent, kCents);
    // Taken as the difference, so the old total plus this amount gives the new one: 200 at 10%
    // gives 220 and 20.
    r.amount = r.total - total;
    return r;
}

}  // namespace operations::serviceorders
