// The rights gate of a menu item or button: which test it makes and how it
// refuses. Gates are judged on the logged-in user only (Session::rights()):
// before a login, at the first access and after a declined take-over every
// gate refuses.
//
//   if (!shell::passGate(shell::Gate::right(23))) return;          // position 23
//   if (!shell::passGate(shell::Gate::rightOrMaster(155))) return;
//   if (!shell::passGate(shell::Gate::master(), shell::Refusal::Short)) return;
#pragma once

#include "shell/Rights.h"

namespace shell {

struct Gate {
    enum class Kind { None, Right, RightOrMaster, Master };
    Kind kind = Kind::None;
    int position = 0;

    static Gate none() { return {}; }
    static Gate right(int p) { return {Kind::Right, p}; }
    static Gate rightOrMaster(int p) { return {Kind::RightOrMaster, p}; }
    static Gate master() { return {Kind::Master, 0}; }

    bool passes(const Rights& r) const;
};

enum class Refusal {
    Standard,  // message box "Usuário Não Autorizado..., Acesso Negado..."
    Misspelt,  // message box "Usuário Não Atuorizado..., Acesso Negado..."
    Short,     // message box "Acesso Negado"
    Box,       // warning "Atenção": "Usuário Não Autorizado..., Acesso Negado..."
    Box2,      // warning "Atenção": "Usuário Não Autorizado - Acesso Negado..."
    Silent,    // nothing is shown
};

// Shows the refusal through the prompts.
void refuse(Refusal how);
// Tests the gate on the current session's user; shows the refusal and returns
// false when it does not pass. Without a session nothing passes but a gate of
// kind None.
bool passGate(const Gate& gate, Refusal how = Refusal::Standard);

}  // namespace shell
