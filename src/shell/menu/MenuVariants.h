// Which menu items and tool-bar buttons an installation and a user get. The
// start rules run once when the main window is shown, before any login; the
// login rules run once at each successful login. Each rule sets both states
// it names: shown when its condition holds, hidden otherwise.
#pragma once

#include "shell/Rights.h"
#include "shell/menu/MenuState.h"

#include <QString>

namespace shell::menu {

// What the rules and the menu's choices between forms read of the parameter
// and company records.
struct Installation {
    QString controle;   // PARAM.CONTROLE
    QString controle1;  // PARAM.CONTROLE1
    QString entrega;    // PARAM.ENTREGA, "0" to "3"
    int limMed = 0;     // PARAM.LIM_MED (null reads as 0)
    int limMedr = 0;    // PARAM.LIM_MEDR (null reads as 0)
    QString cnpj;       // EMPRESA.CNPJ, compared with its punctuation
};

// What the login rules read of the user who logged in.
struct LoginUser {
    Rights rights;  // LIBERA and MASTER
    // The password typed at the login is the maintenance password.
    bool maintenancePassword = false;
};

// Rules at start (they also disable the "VENDAS" button).
void applyStartRules(MenuState& state, const Installation& inst);
// Rules at a successful login.
void applyLoginRules(MenuState& state, const Installation& inst, const LoginUser& user);
// A login with the first-access code only opens "Cadastro de Usuários".
void applyFirstAccess(MenuState& state);

}  // namespace shell::menu
