// The amount of money written out in Portuguese words, as the receipts of paid
// payables print it after ", o valor de R$ 1.234,56 ( ". The words, the blanks
// between them and the spelling ("TREIS", "MIL,") are the ones the shop's
// receipts have always carried, so printed receipts keep their look.
#pragma once

#include <QString>

namespace shell {

// The two plain choosers the amount in words is written with.
inline QString seEntaoStr(bool condition, const QString& a, const QString& b)
{
    return condition ? a : b;
}
inline int seEntaoInt(bool condition, int a, int b)
{
    return condition ? a : b;
}

// One group of exactly three digit characters in words, blanks included:
// "001" -> " UM ", "010" -> " DEZ   ", "100" -> "CEM ", "000" -> " ".
QString centenaExtenso(const QString& group);

// The amount in words: 1234.56 -> " UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E
// CINQUENTA E SEIS CENTAVOS". Zero and negative amounts give " ". The amount
// is taken to the nearest cent first and every word comes from that value, so
// 0.996 is " UM REAL " (one real), never a bare " UM ".
// Throws std::out_of_range from one quadrillion reais up (15 integer digits).
QString valorExtenso(double amount);

}  // namespace shell
