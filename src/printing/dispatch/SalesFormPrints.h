// The sales form's other prints, put on every sales form when it is built:
// "Impressão de Romaneio [sem ordem de produção]", "Impressão do Resumo
// Completo" (btResumo), "&Visualizar" (bt_Orcamento, the budget preview
// panel), "Incluir Materiais do Cliente(Ex. Cubas, etc...)" (the materials
// panel) and the Corvale firm's print (btCorvale, also in the form registry
// under that name, which the print dispatch opens).
#pragma once

namespace sales {
class TF_Vendas;
}

namespace printing {

void installSalesFormPrints(sales::TF_Vendas& form);
// Makes every sales form built from now on get them; registers "btCorvale".
void registerSalesFormPrints();

}  // namespace printing
