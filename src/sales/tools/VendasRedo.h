// "Refazer forma de pagamento" on the sales form: a saved order's open
// instalments back in the plan's rows, the form in the redo state
// (VendaModo "3"), the balance to split shown. The save then rewrites the
// order's open receivables and keeps what was received.
#pragma once

namespace sales {

class TF_Vendas;

void installRedo(TF_Vendas& form);
void Refazerformadepagamento1Click(TF_Vendas& form);

}  // namespace sales
