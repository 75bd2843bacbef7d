// The check digits of the Brazilian tax numbers: CPF (people) and CNPJ
// (firms). Only the digits of the text count, so "529.982.247-25" and
// "52998224725" get the same answer.
#pragma once

#include <QString>

namespace shell {

// The digits of the text, in order.
QString soNumeros(const QString& text);

// True when the digits are a CPF: exactly 11, not all the same, both check
// digits right.
bool validaCPF(const QString& text);

// True when the digits are a CNPJ: exactly 14, not all the same, both check
// digits right.
bool validaCNPJ(const QString& text);

}  // namespace shell
