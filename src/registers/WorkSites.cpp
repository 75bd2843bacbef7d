/*
 * Describes the work-site register and ties its core to one client.
 */
#include "registers/WorkSites.h"

#include "registers/ClientRules.h"

namespace registers {

RegisterSpec workSiteSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("END_OBRA");
    s.listSql = clients::kWorkSitesSql;
    s.generator = QStringLiteral("GEN_END_OBRA_ID");
    s.rights = {clients::kRightInclui, clients::kRightAltera, clients::kRightExclui};
    s.alterByState = true;
    return s;
}

// The client is held by reference and read at each append, so it must outlive this hook; the
// number bound to "cli" is read once, here.
void installWorkSiteRules(RegisterCore& core, const kit::db::DataSet& client)
{
    core.query().bind(QStringLiteral("cli"), client.value(QStringLiteral("CLI_NUMERO")));
    core.onAppend = [&client](kit::db::DataSet& site) { clients::prefillWorkSite(site, client); };
}

}  // namespace registers
