/*
 * Ties the administration windows to the names the shell's form registry knows them by. One
 * function registers them all, and the registry must have been filled by it before a window is
 * asked for by name.
 */
#include "access/Forms.h"

#include "access/U_Empresa.h"
#include "access/U_Usuario.h"
#include "access/console/U_Sql.h"
#include "access/localtables/U_Indexa.h"
#include "access/localtables/U_Remoto.h"
#include "access/maintenance/U_Codificacao.h"
#include "access/maintenance/U_Corconta.h"
#include "access/maintenance/U_Corfun.h"
#include "access/params/U_Parametro.h"
#include "access/params/untConfig.h"
#include "shell/FormRegistry.h"

namespace admin {

void registerForms()
{
    shell::registerModal<TF_Usuario>(QStringLiteral("TF_Usuario"));
    shell::registerModal<TF_Empresa>(QStringLiteral("TF_Empresa"));
    shell::registerModal<params::TF_Parametro>(QStringLiteral("TF_Parametro"));
    // Registered through a different call from the others, and under a name without the leading T
    // of its class, so the text cannot be derived from the type.
    shell::registerNewer<params::TfrmConfig>(QStringLiteral("frmConfig"));
    shell::registerModal<maintenance::TF_Codificacao>(QStringLiteral("TF_Codificacao"));
    shell::registerModal<maintenance::TF_Corconta>(QStringLiteral("TF_Corconta"));
    shell::registerModal<maintenance::TF_Corfun>(QStringLiteral("TF_Corfun"));
    shell::registerModal<console::TF_Sql>(QStringLiteral("TF_Sql"));
    shell::registerModal<localtables::TF_Remoto>(QStringLiteral("TF_Remoto"));
    shell::registerModal<localtables::TFrmIndexa>(QStringLiteral("TFrmIndexa"));
}

}  // namespace admin
