// The windows of the composed services, by name for the main menu and the
// sales form's "S. Comp.".
#pragma once

namespace sales::modules {

// TF_Vendas_mod, TF_Imagem_mod, TF_Excluped_mod and TF_Consped_mdf.
void registerModuleForms();

}  // namespace sales::modules
