#include "registers/PatternForms.h"

#include "registers/U_Ambientes.h"
#include "registers/U_Arquiteto.h"
#include "registers/U_Contatos.h"
#include "registers/U_Funcionarios.h"
#include "registers/U_Grupos.h"
#include "registers/U_Localidades.h"
#include "registers/U_Majora.h"
#include "registers/U_Marcas.h"
#include "registers/U_Pedreiro.h"
#include "registers/U_Servico.h"
#include "registers/U_Tabrt.h"
#include "registers/U_Tmodulo.h"
#include "registers/U_Transporte.h"

#include "shell/FormRegistry.h"

namespace registers {

void registerPatternForms()
{
    shell::registerModal<TF_Grupos>(QStringLiteral("TF_Grupos"));
    shell::registerModal<TF_Ambientes>(QStringLiteral("TF_Ambientes"));
    shell::registerModal<TF_Marcas>(QStringLiteral("TF_Marcas"));
    shell::registerModal<TF_Localidades>(QStringLiteral("TF_Localidades"));
    shell::registerModal<TF_Transporte>(QStringLiteral("TF_Transporte"));
    shell::registerModal<TF_Majora>(QStringLiteral("TF_Majora"));
    shell::registerModal<TF_Pedreiro>(QStringLiteral("TF_Pedreiro"));
    shell::registerModal<TF_Contatos>(QStringLiteral("TF_Contatos"));
    shell::registerModal<TF_Servico>(QStringLiteral("TF_Servico"));
    shell::registerModal<TF_Tmodulo>(QStringLiteral("TF_Tmodulo"));
    shell::registerModal<TF_Funcionarios>(QStringLiteral("TF_Funcionarios"));
    shell::registerModal<TF_Arquiteto>(QStringLiteral("TF_Arquiteto"));
    shell::registerModal<TF_Tabrt>(QStringLiteral("TF_Tabrt"));
}

}  // namespace registers
