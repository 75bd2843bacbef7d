/*
 * Builds the data dialog of a categorisation account; the shared base, given the account kind,
 * hides the level field and saves level 0.
 */
#include "finance/costcentres/untCentroCustoContaDados.h"

namespace finance::costcentres {

TfrmCentroCustoContaDados::TfrmCentroCustoContaDados(kit::db::Database& db, const Centre& row, bool editable,
                                                     QWidget* parent)
    : CentroCustoDadosBase(db, Kind::Account, row, editable, parent)
{
    setObjectName(QStringLiteral("frmCentroCustoContaDados"));
    setWindowTitle(QStringLiteral("Dados da Conta de Categorização"));
}

}  // namespace finance::costcentres
