// The sales form's item line as the product picker sees it (caller code
// "1"): read from and written into the live F_Vendas. Its lists follow the
// choice: Qy_Produtos and Qy_Servico stand on the chosen product and group,
// Qy_Cliente on the document's client, for the item entry that prices and
// confirms the line afterwards.
#pragma once

#include "sales/pickers/ItemLine.h"

namespace sales::pickers {

class SalesItemLine : public ItemLineOpener {
public:
    OpenerFacts facts() const override;
    void fill(const ItemLineFill& f) override;
};

// The sales form's item line while F_Vendas lives, else null.
ItemLineOpener* salesItemLine();

}  // namespace sales::pickers
