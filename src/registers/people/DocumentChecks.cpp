/*
 * Checks CPF and CNPJ numbers as their masks lay them out. verdict() serves both: it tests the
 * length, picks the digits by position from the unstripped text and compares the two modulo-11
 * check digits. The register functions turn its verdict into true or false and a message.
 */
#include "registers/people/DocumentChecks.h"

#include "kit/ui/Prompts.h"

#include <QVector>
#include <utility>

namespace registers {

namespace {

// The text without its separators ("." "/" "-" turned into blanks), trimmed.
QString stripped(const QString& s, const QString& separators)
{
    // Separators become blanks, so inner places still count in the length: "123.   .   -  " trims
    // to "123", while an untouched mask trims to nothing.
    QString out = s;
    for (QChar& c : out)
        if (separators.contains(c))
            c = u' ';
    return out.trimmed();
}

// The digits at 1-based ranges of the masked text; false when a position
// holds no digit.
bool digitsAt(const QString& s, const QVector<std::pair<int, int>>& ranges, QVector<int>& out)
{
    out.clear();
    for (const auto& [from, to] : ranges)
        for (int p = from; p <= to; ++p) {
            if (p > s.size() || !s.at(p - 1).isDigit())
                return false;
            out << s.at(p - 1).digitValue();
        }
    return true;
}

// Remainders 0 and 1 give 0, since 11 - r would be 11 or 10, not a digit. `digits` must be at
// least as long as `weights`.
int checkDigit(const QVector<int>& digits, const QVector<int>& weights)
{
    int sum = 0;
    for (int i = 0; i < weights.size(); ++i)
        sum += digits[i] * weights[i];
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

DocCheck verdict(const QString& box, const QString& separators, int length, const QVector<std::pair<int, int>>& ranges,
                 const QVector<int>& w1, const QVector<int>& w2)
{
    const QString s = stripped(box, separators);
    if (s.isEmpty())
        return DocCheck::Empty;
    // A CPF lacking only its check digits still has 11 characters here, separators included; it
    // passes this test and fails in digitsAt() as Invalid.
    if (s.size() < length)
        return DocCheck::TooShort;
    QVector<int> d;
    if (!digitsAt(box, ranges, d))
        return DocCheck::Invalid;
    QVector<int> head = d.mid(0, w1.size());
    const int first = checkDigit(head, w1);
    // The second digit also weighs the first. For 111.111.111-11 the sums are 54 and 65, both
    // leaving 10, so both digits are 1 and the number is valid.
    head << first;
    const int second = checkDigit(head, w2);
    return d[w1.size()] == first && d[w1.size() + 1] == second ? DocCheck::Valid : DocCheck::Invalid;
}

}  // namespace

DocCheck checkMaskedCpf(const QString& boxText)
{
    // The ranges skip the mask's dots at 4 and 8 and its dash at 12.
    return verdict(boxText, QStringLiteral(".-"), 11, {{1, 3}, {5, 7}, {9, 11}, {13, 14}}, {10, 9, 8, 7, 6, 5, 4, 3, 2},
                   {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

DocCheck checkMaskedCnpj(const QString& boxText)
{
    return verdict(boxText, QStringLiteral("./-"), 14, {{1, 2}, {4, 6}, {8, 10}, {12, 15}, {17, 18}},
                   {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool registerCpfCheck(const QString& boxText)
{
    switch (checkMaskedCpf(boxText)) {
    case DocCheck::Valid: return true;
    case DocCheck::Empty: return false;
    // Covers both TooShort and Invalid, which share one message for a CPF.
    default: kit::ui::prompts().error(kCpfInvalido, kAtencao); return false;
    }
}

bool registerCnpjCheck(const QString& boxText)
{
    switch (checkMaskedCnpj(boxText)) {
    case DocCheck::Valid: return true;
    case DocCheck::Empty: return false;
    case DocCheck::TooShort: kit::ui::prompts().error(kCnpjInvalido, kAtencao); return false;
    case DocCheck::Invalid: kit::ui::prompts().error(kCgcInvalido, kAtencao); return false;
    }
    return false;
}

}  // namespace registers
