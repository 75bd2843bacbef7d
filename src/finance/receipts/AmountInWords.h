// The amount of a receipt in Portuguese words, with the currency words
// "real", "reais", "centavo" and "centavos": "três reais", "mil reais",
// "um real e cinquenta centavos", "um milhão de reais"; a negative amount
// reads "menos ...". The receipt stores and prints it in upper case.
#pragma once

#include "kit/text/Money.h"

#include <QString>

namespace finance::receipts {

using kit::text::Money;

QString amountInWords(Money amount);

}  // namespace finance::receipts
