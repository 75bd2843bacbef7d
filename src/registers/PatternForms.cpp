/*
 * Hands the shell's form registry the form classes of the catalogue's and people's smaller
 * registers, each paired with its class name as text.
 */
#include "registers/PatternForms.h"

#include "registers/catalogue/U_Ambientes.h"
#include "registers/catalogue/U_Grupos.h"
#include "registers/catalogue/U_Localidades.h"
#include "registers/catalogue/U_Majora.h"
#include "registers/catalogue/U_Marcas.h"
#include "registers/catalogue/U_Servico.h"
#include "registers/catalogue/U_Tabrt.h"
#include "registers/catalogue/U_Tmodulo.h"
#include "registers/people/U_Arquiteto.h"
#include "registers/people/U_Contatos.h"
#include "registers/people/U_Funcionarios.h"
#include "registers/people/U_Pedreiro.h"
#include "registers/people/U_Transporte.h"

#include "shell/FormRegistry.h"

namespace registers {

// The names are written out by hand beside the classes, so renaming a class leaves its registered
// name as it was, and whoever asks for the form by that name must be kept in step. A new form
// needs its header included above and a line here. All of these go through registerModal.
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
