// The forms of the pattern registers, employees, service groups and
// architects, registered by name for the main menu.
#pragma once

namespace registers {

// Registers TF_Grupos, TF_Ambientes, TF_Marcas, TF_Localidades,
// TF_Transporte, TF_Majora, TF_Pedreiro, TF_Contatos, TF_Servico,
// TF_Funcionarios and TF_Arquiteto.
void registerPatternForms();

}  // namespace registers
