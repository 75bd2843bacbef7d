// The editor's item line as the product picker sees it (caller code "3"):
// what the picker reads of the editor and what it writes back into its boxes
// when it closes.
#pragma once

#include "sales/pickers/ItemLine.h"

namespace operations::serviceorders {

class TF_Vendas_rm;

class OsItemLine : public sales::pickers::ItemLineOpener {
public:
    explicit OsItemLine(TF_Vendas_rm& form) : form_(form) {}
    sales::pickers::OpenerFacts facts() const override;
    void fill(const sales::pickers::ItemLineFill& f) override;

private:
    TF_Vendas_rm& form_;
};

}  // namespace operations::serviceorders
