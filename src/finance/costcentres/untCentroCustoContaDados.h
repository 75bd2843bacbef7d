// The data dialog of a categorisation account: "Código" and "Descrição".
#pragma once

#include "finance/costcentres/untCentroCustoDados.h"

namespace finance::costcentres {

class TfrmCentroCustoContaDados : public CentroCustoDadosBase {
    Q_OBJECT
public:
    TfrmCentroCustoContaDados(kit::db::Database& db, const Centre& row, bool editable, QWidget* parent = nullptr);
};

}  // namespace finance::costcentres
