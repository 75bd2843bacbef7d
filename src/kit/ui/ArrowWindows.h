// The windows whose users move between boxes with the arrows as well as with
// Enter: Down goes to the next control and Up to the previous one, except in a
// memo, a grid or a list, which keep their arrows. Each of them installs
// kit::ui::installArrowNavigation (a register: setArrowNavigation(true)); the
// walk over every window holds each one listed here to it. A window whose
// users move with Enter alone is not listed.
#pragma once

namespace kit::ui {

inline constexpr const char* kArrowWindows[] = {
    // registers
    "TF_Arquiteto",
    "TF_Cheques",
    "TF_Clientes",
    "TF_Comprodu",
    "TF_Conta",
    "TF_Contatos",
    "TF_Fornecedores",
    "TF_Funcionarios",
    "TF_Patrimonio",
    "TF_Pedreiro",
    "TF_PlconD",
    "TF_PlconDG",
    "TF_PlconR",
    "TF_Produto",
    "TF_Terceiros",
    "TF_Transporte",
    // entries, statements and reports
    "TF_Boletim",
    "TF_Ctarec",
    "TF_Entrada",
    "TF_Extcon",
    "TF_Recibos",
    "TF_Relarqui",
    "TF_Relcolo",
    "TF_Relcomi",
    "TF_Relctap",
    "TF_Relexarque",
    "TF_Relextraven",
    "TF_Relprodu",
    "TF_Relven",
    "TF_Relvenda",
    "TF_Relvendam",
    "TF_Relvenp",
    "TF_Transfere",
    "TF_Vencli",
};

}  // namespace kit::ui
