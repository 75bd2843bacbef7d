// Where the item columns stand, shared by the room header's captions and
// the item lines' cells so they line up: A4 for the customer layouts, the
// Letter width of the dot-matrix ones in their monospaced face.
#pragma once

#include "printing/layouts/customer/CustomerMembers.h"

namespace printing::layouts::customer {

struct ItemColumn {
    double x, w;
};

struct ItemColumns {
    ItemColumn number;  // the qrt layouts' item number
    ItemColumn qtde, descricao, modelo, m2, comp, x, larg, unidade, unitario, total;
};

ItemColumns itemColumns(Member m);

}  // namespace printing::layouts::customer
