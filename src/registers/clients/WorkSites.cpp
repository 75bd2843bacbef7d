#include "registers/clients/WorkSites.h"

#include "registers/clients/ClientRules.h"

namespace registers {

RegisterSpec workSiteSpec()
{
    RegisterSpec s;
    s.table = QStringLiteral("END_OBRA");
    s.listSql = clients::kWorkSitesSql;
    s.generator = QStringLiteral("GEN_END_OBRA_ID");
    // A new site needs no right of its own: the client's alter and exclude
    // rights guard the others.
    s.rights = {0, clients::kRightAltera, clients::kRightExclui};
    s.alterByState = true;
    s.deleteError = kSaveError;
    return s;
}

void installWorkSiteRules(RegisterCore& core, const kit::db::DataSet& client)
{
    core.query().bind(QStringLiteral("cli"), client.value(QStringLiteral("CLI_NUMERO")));
    core.onAppend = [&client](kit::db::DataSet& site) { clients::prefillWorkSite(site, client); };
}

}  // namespace registers
