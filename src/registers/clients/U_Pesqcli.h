// The client searches. TF_Pesqcli ("Pesquisa de Clientes") is the client
// register's search: seven radio buttons choose the column the typed text is
// looked for in; closing it, however it is closed, positions the register on
// the row under the cursor. The SQL builders also serve the sales form's own
// client searches, which add the special-price-table restriction.
#pragma once

#include "registers/pattern/SearchDialog.h"

namespace registers {

// The radio buttons of "Pesquisar por:", in their order.
enum class ClientSearchBy { Numero, Nome, Telefone, Celular, Cidade, Cpf, Bairro };

// Which clients a list offers by their special-price mark (CLIENTES.T_ESP).
enum class SpecialTable {
    Any,       // every client
    Special,   // T_ESP = 'X'
    Standard,  // T_ESP is null
};

// What a search lists before anything is typed, by name.
QString clientListSql(SpecialTable which = SpecialTable::Any);
// The typed search, with the parameter :N ("%" + upper-case text + "%").
QString clientTypedSql(ClientSearchBy by, SpecialTable which = SpecialTable::Any);

// TF_Pesqcli.
SearchSpec pesqcliSpec();

}  // namespace registers
