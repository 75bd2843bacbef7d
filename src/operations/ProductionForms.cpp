/*
 * Puts the production windows into the form registry: planning, lists, analysis and the screens
 * for a single order. Each registration ties a class to the text key by which other windows ask
 * for it, and nothing checks that the two agree.
 */
#include "operations/OperationsForms.h"

#include "operations/production/U_Comprodu.h"
#include "operations/production/U_Excluped_rm.h"
#include "operations/production/U_Marcos.h"
#include "operations/production/U_Npcp.h"
#include "operations/production/U_PCP_Inicio.h"
#include "operations/production/U_PCP_Rela.h"
#include "operations/production/U_Produca.h"
#include "operations/production/U_Producao.h"
#include "operations/production/analysis/U_Relprodu.h"
#include "operations/production/initial/U_Ordentr.h"
#include "operations/production/initial/U_Ordprod.h"
#include "operations/production/perorder/U_Medicao_Tolmar.h"
#include "operations/production/perorder/U_Pcp_Tolmar.h"
#include "operations/production/perorder/U_Pendencias.h"
#include "operations/production/perorder/U_Projetos_Tolmar.h"
#include "operations/production/untRelResumoPCP.h"

#include "shell/FormRegistry.h"

namespace operations {

void registerProductionForms()
{
    using namespace production;
    shell::registerModal<TF_PCP_Inicio>(QStringLiteral("TF_PCP_Inicio"));
    shell::registerModal<TF_PCP_Rela>(QStringLiteral("TF_PCP_Rela"));
    // The one window here registered with registerNewer instead of registerModal. Its key also
    // drops the class's leading "T": the class is TfrmRelResumoPCP, the key "frmRelResumoPCP", so
    // a caller that uses the class name would not match it.
    shell::registerNewer<TfrmRelResumoPCP>(QStringLiteral("frmRelResumoPCP"));
    shell::registerModal<TF_Npcp>(QStringLiteral("TF_Npcp"));
    shell::registerModal<TF_Comprodu>(QStringLiteral("TF_Comprodu"));
    shell::registerModal<TF_Excluped_rm>(QStringLiteral("TF_Excluped_rm"));
    // Also opened by the consultation window's context menu, by this name.
    shell::registerModal<TF_Producao>(QStringLiteral("TF_Producao"));
    // Differs from the TF_Producao above by its last letter only. They are two classes with two
    // keys, and swapping either would still compile.
    shell::registerModal<TF_Produca>(QStringLiteral("TF_Produca"));
    shell::registerModal<TF_Marcos>(QStringLiteral("TF_Marcos"));
    shell::registerModal<TF_Ordprod>(QStringLiteral("TF_Ordprod"));
    shell::registerModal<TF_Ordentr>(QStringLiteral("TF_Ordentr"));
    shell::registerModal<TF_Relprodu>(QStringLiteral("TF_Relprodu"));
    // The consultation window's "PCP" screens, for the order under its cursor.
    shell::registerModal<TF_Medicao_Tolmar>(QStringLiteral("TF_Medicao_Tolmar"));
    shell::registerModal<TF_Projetos_Tolmar>(QStringLiteral("TF_Projetos_Tolmar"));
    shell::registerModal<TF_Pendencias>(QStringLiteral("TF_Pendencias"));
    shell::registerModal<TF_Pcp_Tolmar>(QStringLiteral("TF_Pcp_Tolmar"));
}

}  // namespace operations
