/*
 * Hands the shell's form registry the catalogue's form classes, each under its class name as text.
 */
#include "registers/CatalogueForms.h"

#include "registers/catalogue/U_Catalogo.h"
#include "registers/catalogue/U_Imagem.h"
#include "registers/products/U_Produto.h"
#include "registers/products/euro/U_Euro.h"

#include "shell/FormRegistry.h"

namespace registers {

void registerCatalogueForms()
{
    shell::registerModal<TF_Produto>(QStringLiteral("TF_Produto"));
    shell::registerModal<TF_Imagem>(QStringLiteral("TF_Imagem"));
    shell::registerModal<TF_Catalogo>(QStringLiteral("TF_Catalogo"));
    // This class lives in the namespace euro, but its registered name leaves that out.
    shell::registerModal<euro::TF_Euro>(QStringLiteral("TF_Euro"));
}

}  // namespace registers
