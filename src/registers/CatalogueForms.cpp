#include "registers/CatalogueForms.h"

#include "registers/U_Catalogo.h"
#include "registers/U_Imagem.h"
#include "registers/U_Produto.h"
#include "registers/euro/U_Euro.h"

#include "shell/FormRegistry.h"

namespace registers {

void registerCatalogueForms()
{
    shell::registerModal<TF_Produto>(QStringLiteral("TF_Produto"));
    shell::registerModal<TF_Imagem>(QStringLiteral("TF_Imagem"));
    shell::registerModal<TF_Catalogo>(QStringLiteral("TF_Catalogo"));
    shell::registerModal<euro::TF_Euro>(QStringLiteral("TF_Euro"));
}

}  // namespace registers
