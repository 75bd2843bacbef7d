// The finance forms' client search ("Pesquisa de Clientes"): every client
// by name, narrowed by a part of the name as it is typed; the whole row of
// the client chosen is the choice. Each form names its own search.
#pragma once

#include "registers/pattern/SearchDialog.h"

namespace finance {

// `withCpf`: a third column "CPF/CNPJ".
registers::SearchSpec clientSearch(const QString& formName, bool withCpf = false);

}  // namespace finance
