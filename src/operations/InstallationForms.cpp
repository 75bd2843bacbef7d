/*
 * Puts the installation windows into the form registry, each under a text key spelled like its
 * class. The compiler does not compare key and class, so renaming a class leaves its key as it
 * was, and whoever opens the window by name depends on that key.
 */
#include "operations/OperationsForms.h"

#include "operations/installation/U_Altcolo.h"
#include "operations/installation/U_Coloca1.h"
#include "operations/installation/U_Cpinst.h"
#include "operations/installation/U_Lancolos.h"
#include "operations/installation/U_Trocac.h"
#include "operations/installation/occurrences/U_Boletim.h"
#include "operations/installation/scheduling/U_Agencol.h"
#include "operations/installation/statements/U_Relcolo.h"

#include "shell/FormRegistry.h"

namespace operations {

void registerInstallationForms()
{
    using namespace operations::installation;
    // The using directive above lets the classes stand without their namespace; being inside the
    // function, it does not spread to the rest of operations.
    shell::registerModal<TF_Lancolos>(QStringLiteral("TF_Lancolos"));
    // The comment forms, opened by the entry forms by these names.
    shell::registerModal<TF_Coloca1>(QStringLiteral("TF_Coloca1"));
    shell::registerModal<TF_Coloca2>(QStringLiteral("TF_Coloca2"));
    shell::registerModal<TF_Coloca3>(QStringLiteral("TF_Coloca3"));
    shell::registerModal<TF_Coloca4>(QStringLiteral("TF_Coloca4"));
    shell::registerModal<TF_Cpinst>(QStringLiteral("TF_Cpinst"));
    shell::registerModal<TF_Trocac>(QStringLiteral("TF_Trocac"));
    shell::registerModal<TF_Altcolo>(QStringLiteral("TF_Altcolo"));
    // Also opened by the production orders' "Agendar Colocação".
    shell::registerModal<TF_Agencol>(QStringLiteral("TF_Agencol"));
    shell::registerModal<TF_Relcolo>(QStringLiteral("TF_Relcolo"));
    shell::registerModal<TF_Boletim>(QStringLiteral("TF_Boletim"));
}

}  // namespace operations
