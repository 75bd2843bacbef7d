// What a register reads of the running session: the logged-in user (code,
// name, rights string, master mark), the company's CNPJ (customer rules) and
// the parameter switches, plus the database the forms attach to.
//
// Forms take a Context when they are built (`registers::currentContext()`);
// the program installs a provider that reads the shell's session, and tests
// install one of their own, so every rule can be driven without a login.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
}

namespace registers {

struct Context {
    kit::db::Database* db = nullptr;
    QString userCode;     // USUARIOS.CODIGO
    QString userName;     // USUARIOS.NOME
    QString libera;       // USUARIOS.LIBERA, one "S" per granted position
    bool master = false;  // USUARIOS.MASTER = "S"
    QString companyCnpj;  // EMPRESA.CNPJ as stored ("90.000.001/0001-01")
    QString companyName;  // EMPRESA.NOME (report headers)
    QString controle;     // PARAM.CONTROLE
    QString controle1;    // PARAM.CONTROLE1
    QVariant nvias;       // PARAM.NVIAS

    // Position `pos` (1-based) of LIBERA is "S". Past the end: refused.
    bool granted(int pos) const;
    // Position `pos` of CONTROLE / CONTROLE1 is "V".
    bool controleOn(int pos) const;
    bool controle1On(int pos) const;
    // Right 134 holds a user who is no master to today's date: the dates of
    // money moved (entries, payments, receipts) are not typed.
    bool datesLocked() const { return granted(134) && !master; }
    // Pre-printed paper: the height of the blank page header, none when the
    // shop prints on plain paper (shell/Switches.h).
    std::optional<int> preprintedHeader() const;
    bool companyIs(const QString& cnpj) const { return companyCnpj == cnpj; }

    kit::db::Database& database() const;  // throws when none
};

using ContextProvider = std::function<Context()>;

// The context of the session as it stands now (read afresh at every call).
Context currentContext();
// Installs the provider (the program: the shell's session; tests: their own).
// Returns the previous one.
ContextProvider setContextProvider(ContextProvider provider);

}  // namespace registers
