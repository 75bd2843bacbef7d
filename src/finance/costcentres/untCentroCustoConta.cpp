/*
 * Builds the register of categorisation accounts by giving the shared register the account kind,
 * an object name and a title.
 */
#include "finance/costcentres/untCentroCustoConta.h"

namespace finance::costcentres {

TfrmCentroCustoConta::TfrmCentroCustoConta(kit::db::Database& db, QWidget* parent)
    : CentroCustoRegister(db, Kind::Account, parent)
{
    setObjectName(QStringLiteral("frmCentroCustoConta"));
    setWindowTitle(QStringLiteral("Cadastro de Conta de Categorização - Centro de Custo"));
}

}  // namespace finance::costcentres
