#include "access/Forms.h"

#include "access/U_Empresa.h"
#include "access/U_Usuario.h"
#include "shell/FormRegistry.h"

namespace admin {

void registerForms()
{
    shell::registerModal<TF_Usuario>(QStringLiteral("TF_Usuario"));
    shell::registerModal<TF_Empresa>(QStringLiteral("TF_Empresa"));
}

}  // namespace admin
