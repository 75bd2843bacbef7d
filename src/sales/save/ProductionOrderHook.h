// The production-order branch of "Gravar": while GeraDocModo is "1" the save
// does not run and the loaded order generates its production order instead.
// That generation lives with the documents generated from an order; it plugs
// itself in here, so the save needs none of it.
#pragma once

#include <functional>

namespace sales {

class TF_Vendas;

namespace save {

using ProductionOrderHandler = std::function<void(TF_Vendas&)>;

// Installs the generation "Gravar" runs in the production-order mode.
void setProductionOrderHandler(ProductionOrderHandler handler);
// Runs it; false when none is installed.
bool gerarOrdemProducao(TF_Vendas& form);

}  // namespace save
}  // namespace sales
