/*
 * Registers the four module windows as modal forms, each under a string spelled like its class, so
 * registerModuleForms() has to run before one of them is asked for by name.
 */
#include "sales/modules/ModuleForms.h"

#include "sales/modules/U_Consped_mdf.h"
#include "sales/modules/U_Excluped_mod.h"
#include "sales/modules/U_Imagem_mod.h"
#include "sales/modules/U_Vendas_mod.h"

#include "shell/FormRegistry.h"

namespace sales::modules {

void registerModuleForms()
{
    shell::registerModal<TF_Vendas_mod>(QStringLiteral("TF_Vendas_mod"));
    shell::registerModal<TF_Imagem_mod>(QStringLiteral("TF_Imagem_mod"));
    shell::registerModal<TF_Excluped_mod>(QStringLiteral("TF_Excluped_mod"));
    shell::registerModal<TF_Consped_mdf>(QStringLiteral("TF_Consped_mdf"));
}

}  // namespace sales::modules
