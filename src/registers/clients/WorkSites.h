// The work sites of a client (END_OBRA), maintained from the client register
// ("Obras") in the list style of the register pattern: a new site starts
// with the client's name and address; Alterar and Excluir need no search.
// Incluir tests no right; Alterar and Excluir the clients' alter (11) and
// exclude (17) rights. A delete whose commit fails says "Houve erro na
// gravação!".
#pragma once

#include "registers/pattern/RegisterPattern.h"

namespace registers {

// The register of the sites of one client (bind "cli" before opening).
RegisterSpec workSiteSpec();
// Prefills each new site from `client` (the client register's current row,
// which must outlive the core).
void installWorkSiteRules(RegisterCore& core, const kit::db::DataSet& client);

}  // namespace registers
