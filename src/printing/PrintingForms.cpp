#include "printing/PrintingForms.h"

#include "printing/layouts/U_Resumo.h"

#include "shell/FormRegistry.h"

namespace printing {

void registerForms()
{
    shell::registerForm(QStringLiteral("TF_Resumo"), shell::LaunchStyle::Modal, &showSheet<TF_Resumo>);
}

}  // namespace printing
