// Support mode: a state of the running program (shell::ModoSuporte, never
// stored, off at every start) that lets the receivables and payables forms
// offer their settle button "Quitar". The support-mode button turns it on
// with the support-mode password and off again without asking.
#pragma once

#include <QString>

namespace kit::db {
class Database;
}

namespace shell {

// Is `typed` the support-mode password? Compared exactly (letter case, blanks
// and length) against the hash in PARAM.SENHAMASTER.
bool supportPasswordMatches(kit::db::Database& db, const QString& typed);

// The support-mode button: off when on ("Modo Suporte Desativado..."),
// otherwise the password dialog, and "Modo Suporte Ativado..." when it
// turned the mode on.
void toggleSupportMode(kit::db::Database& db);

}  // namespace shell
