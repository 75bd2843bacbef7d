/*
 * One process-wide slot holds the handler; installing again replaces it.
 */
#include "sales/save/ProductionOrderHook.h"

namespace sales::save {

namespace {

ProductionOrderHandler& productionOrderHandler()
{
    // Built on first use, so it can be set even during static initialisation.
    static ProductionOrderHandler handler;
    return handler;
}

}  // namespace

void setProductionOrderHandler(ProductionOrderHandler handler)
{
    productionOrderHandler() = std::move(handler);
}

bool gerarOrdemProducao(TF_Vendas& form)
{
    if (!productionOrderHandler())
        return false;
    productionOrderHandler()(form);
    return true;
}

}  // namespace sales::save
