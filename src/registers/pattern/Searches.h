// The search dialogs of the pattern registers, employees, service groups and
// architects. Each is the register's own search (it positions the register
// when the register opened it) and, opened elsewhere, a plain look-up list
// whose chosenRow() the opener reads.
#pragma once

#include "registers/pattern/SearchDialog.h"

namespace registers {

SearchSpec pesqgru();     // TF_Pesqgru, "Pesquisa de Grupos"
SearchSpec pesqamb();     // TF_Pesqamb, "Pesquisa de Ambientes"
SearchSpec pesqmarc();    // TF_Pesqmarc, "Pesquisa de Marcas"
SearchSpec pesqlocal();   // TF_Pesqlocal, "Pesquisa de Localidades"
SearchSpec pesqped();     // TF_Pesqped, "Pesquisa de Mestre de Obras / Pedreiro"
SearchSpec pesqconta();   // TF_Pesqconta, "Pesquisa de Contatos" (by name or by activity)
SearchSpec pesqtransp();  // TF_Pesqtransp, "Pesquisa de Transportadores"
SearchSpec pesqserv();    // TF_Pesqserv, "Pesquisa de Serviços"
// The module titles (MODULO_TIT), both captioned "Pesquisa de Serviços": the
// title register's own search, and the one through which the module editor
// gives a new module its title.
SearchSpec pesqmod();  // TF_Pesqmod
SearchSpec pesqtmd();  // TF_Pesqtmd
// TF_Pesqfun, "Pesquisa de Funcionários": with caller code "2" it opens on
// the sellers (sector "1") only; typing searches every employee.
SearchSpec pesqfun(const QString& pesqfunModo);
// TF_Pesqarq, "Pesquisa de Arquitetos": "Ativo" / "Inativo".
SearchSpec pesqarq();

}  // namespace registers
