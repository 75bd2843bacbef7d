// The payee pickers of the payment forms: "Pesquisa de Vendedor" (the sellers,
// employees of sector "1") and "Pesquisa de Arquiteto" (every architect).
// Typing searches the name; the row under the cursor when the picker closes
// is the choice.
#pragma once

#include "finance/commissions/PayeeAccounts.h"
#include "registers/pattern/SearchDialog.h"

namespace finance::commissions {

registers::SearchSpec pesqfun1();   // TF_Pesqfun1
registers::SearchSpec pesqarqui();  // TF_Pesqarqui
inline registers::SearchSpec payeePicker(Payee p)
{
    return p == Payee::Seller ? pesqfun1() : pesqarqui();
}

}  // namespace finance::commissions
