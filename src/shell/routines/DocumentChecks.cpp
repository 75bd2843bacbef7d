#include "shell/routines/DocumentChecks.h"

#include "kit/text/Format.h"

#include <vector>

namespace shell {

namespace {

std::vector<int> digitsOf(const QString& text, qsizetype count)
{
    const QString d = soNumeros(text);
    if (d.size() != count)
        return {};
    // "000...0" to "999...9" pass the check digits yet are no one's number.
    if (d.count(d.at(0)) == d.size())
        return {};
    std::vector<int> out;
    for (QChar c : d)
        out.push_back(c.digitValue());
    return out;
}

// CPF: weights n+1 down to 2 over the first n digits; 10 and 11 give 0.
int cpfCheckDigit(const std::vector<int>& d, int n)
{
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += d[i] * (n + 1 - i);
    const int k = 11 - sum % 11;
    return k >= 10 ? 0 : k;
}

// CNPJ: weights 2 to 9 and again from 2, from the n-th digit back to the
// first; a remainder of 0 or 1 gives 0.
int cnpjCheckDigit(const std::vector<int>& d, int n)
{
    int sum = 0;
    int weight = 2;
    for (int i = n - 1; i >= 0; --i) {
        sum += d[i] * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

}  // namespace

QString soNumeros(const QString& text)
{
    return kit::text::digitsOnly(text);
}

bool validaCPF(const QString& text)
{
    const std::vector<int> d = digitsOf(text, 11);
    return !d.empty() && cpfCheckDigit(d, 9) == d[9] && cpfCheckDigit(d, 10) == d[10];
}

bool validaCNPJ(const QString& text)
{
    const std::vector<int> d = digitsOf(text, 14);
    return !d.empty() && cnpjCheckDigit(d, 12) == d[12] && cnpjCheckDigit(d, 13) == d[13];
}

}  // namespace shell
