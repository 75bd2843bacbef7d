// The installer register (TERCERIZADO): the CPF typed on its form, the code
// of a new installer and the audit lines of the register.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace operations::installation {

// Eleven bare digits come back as "000.000.000-00"; anything else as typed.
QString reformatCpf(const QString& typed);

enum class CpfVerdict {
    Skip,     // nothing typed: not checked
    Silent,   // only separators: refused without a message
    Invalid,  // "CPF Inválido !"
    Valid,
};
// The check of the register's CPF box (text after reformatCpf).
CpfVerdict checkInstallerCpf(const QString& text);

// The code of a new installer, the largest plus one, taken in `tr` (the
// save's transaction): the code is held by the transaction until it ends, so
// a second seat saving at the same moment takes the next one.
int takeInstallerCode(kit::db::Transaction& tr);

inline const QString kInstallerAuditHeader = QStringLiteral("-CADASTROS PESSOAIS - TERCEIROS (COLOCADORES)");
QString installerSavedAction(const QString& cadastroModo, const QString& date, const QString& code,
                             const QString& name);
QString installerDeletedAction(const QString& date, const QString& code, const QString& uf);

}  // namespace operations::installation
