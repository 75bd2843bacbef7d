// The older registers' own CPF and CNPJ checks (employees, architects,
// clients, suppliers). They read the digits at the positions of the box's
// mask ("000.000.000-00", "00.000.000/0000-00"), accept numbers made of one
// repeated digit and show their own message boxes — unlike the data module's
// validaCPF / validaCNPJ, which take the digits alone, refuse repeated digits
// and show nothing.
#pragma once

#include <QString>

namespace registers {

enum class DocCheck {
    Empty,     // no digit typed (only the mask's separators and blanks)
    TooShort,  // fewer characters than the number has digits
    Invalid,   // the check digits do not match (or a position is not a digit)
    Valid,
};

// The verdict alone, no message.
DocCheck checkMaskedCpf(const QString& boxText);
DocCheck checkMaskedCnpj(const QString& boxText);

// The check as the employee and architect registers run it when the box is
// left: an empty box fails without a message; a short or wrong number shows
// "CPF Inválido !" (title "Atenção!", error icon). True when it passes.
bool registerCpfCheck(const QString& boxText);
// The same for a CNPJ: a short number shows "CNPJ Inválido !", wrong check
// digits "CGC Inválido !".
bool registerCnpjCheck(const QString& boxText);

inline const QString kCpfInvalido = QStringLiteral("CPF Inválido !");
inline const QString kCnpjInvalido = QStringLiteral("CNPJ Inválido !");
inline const QString kCgcInvalido = QStringLiteral("CGC Inválido !");
inline const QString kAtencao = QStringLiteral("Atenção!");

}  // namespace registers
