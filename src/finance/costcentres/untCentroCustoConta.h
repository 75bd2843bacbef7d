// "Cadastro de Conta de Categorização - Centro de Custo": the level-0 rows.
#pragma once

#include "finance/costcentres/untCentroCusto.h"

namespace finance::costcentres {

class TfrmCentroCustoConta : public CentroCustoRegister {
    Q_OBJECT
public:
    explicit TfrmCentroCustoConta(kit::db::Database& db, QWidget* parent = nullptr);
};

}  // namespace finance::costcentres
