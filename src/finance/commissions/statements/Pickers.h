// The payee pickers of the statements: "Pesquisa de Vendedor" (TF_Pesqven),
// which lists the sellers (mode "1", the seller statement) or the measurers
// (mode "2", production per measurer) and searches the same sector it
// lists, and "Pesquisa de Arquiteto" (TF_Pesqarqui1), the active architects.
#pragma once

#include "registers/pattern/SearchDialog.h"

namespace finance::commissions::statements {

registers::SearchSpec pesqvenSearch(const QString& mode);
registers::SearchSpec pesqarqui1Search();

}  // namespace finance::commissions::statements
