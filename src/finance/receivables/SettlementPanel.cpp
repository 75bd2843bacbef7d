#include "finance/receivables/SettlementPanel.h"

namespace finance::receivables {

using kit::text::kCents;

PanelFigures panelFor(const Instalment& i, const QDate& receiptDate, bool interestOn, double rate)
{
    PanelFigures f;
    f.desconto = i.cartorio;
    f.vlBaixa = i.valorPa - (i.valorPg + i.cartorio);
    if (receiptDate.isValid() && i.dtven.isValid())
        f.daysLate = std::max<qint64>(0, i.dtven.daysTo(receiptDate));
    if (!interestOn) {
        f.valorTotal = i.valorPa - i.valorPg - f.desconto;
    } else {
        f.juros = i.settled() ? i.juros : f.vlBaixa.percent(rate * f.daysLate, kCents);
        f.valorTotal = i.valorPa - i.valorPg + f.juros + i.multa + i.tarifa - f.desconto;
    }
    f.vlBaixa = i.valorPa - (i.cartorio + i.valorPg) + f.juros;
    return f;
}

DiscountLimit::DiscountLimit(const Money& valorPa, double limiteC, std::optional<OrderDiscount> order)
    : pa_(valorPa), limite_(Money::fromDouble(limiteC) + Money::parse(QStringLiteral("0,5")).value())
{
    if (order) {
        valor_ = order->valor;
        desconto_ = order->desconto;
    }
}

namespace {
using Wide = __int128;
}

bool DiscountLimit::exceeded(const Money& discount) const
{
    // All in units of 1/10000: with W = VALOR + DESCONTO (the order before
    // its discount), discount > PA·L/100 − PA·D/W + 2 becomes, multiplied
    // by 100·W (W > 0): 100·x·W > PA·L·W − 100·PA·D + 200·W, each term
    // brought to the same scale.
    const Wide x = discount.raw(), a = pa_.raw(), l = limite_.raw(), d = desconto_.raw();
    const Wide w = (valor_ + desconto_).raw();
    constexpr Wide k = 10000;
    if (w <= 0) {
        // No order discount to count: discount > PA·L/100 + 2.
        return Wide(100) * x * k > a * l + Wide(200) * k * k;
    }
    const Wide lhs = Wide(100) * x * w * k;  // scale k³
    const Wide rhs = a * l * w - Wide(100) * a * d * k + Wide(200) * w * k * k;
    return lhs > rhs;
}

Money DiscountLimit::shown() const
{
    const Money allowed = pa_.times(limite_.toDouble() / 100.0);
    Money given;
    if (!(valor_ + desconto_).isZero())
        given = pa_.times(desconto_.toDouble() / (valor_ + desconto_).toDouble());
    return (allowed - given + Money(2)).rounded(kCents);
}

}  // namespace finance::receivables
