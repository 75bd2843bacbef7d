/*
 * Tests for a missing quote first, since an empty optional must not be read, then refuses 0 or
 * less; 0.01 already passes and returns the empty go-ahead text.
 */
#include "registers/products/QuoteRun.h"

namespace registers {

QString quoteRunRefusal(const std::optional<double>& quote, const QString& currency)
{
    if (!quote)
        return QStringLiteral("Não há cotação do %1 cadastrada: inclua a cotação antes de calcular o valor de venda.")
            .arg(currency);
    if (*quote <= 0)
        return QStringLiteral(
                   "A cotação do %1 escolhida é de 0,00 ou menos: altere a cotação ou escolha outra antes "
                   "de calcular o valor de venda.")
            .arg(currency);
    return {};
}

}  // namespace registers
