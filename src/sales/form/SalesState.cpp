/*
 * Resets the shared edit marks and running sums, for a new document or when the form is shown.
 */
#include "sales/form/SalesState.h"

namespace sales {

void SalesState::startNewDocument()
{
    ItemEmEdicao.clear();
    GeraDocModo.clear();
    NumeroOrigem.clear();
    ValoresAtualizados.clear();
    ComissaoAcumulada = 0;
    RTAcumulada = 0;
    TotalParcelas = 0;
    BaseParcelas.reset();
    ValorEntrada = 0;
    IndiceMajoracao.reset();
    VendaModo = QStringLiteral("1");
}

void SalesState::formShown()
{
    // startNewDocument() leaves this counter alone.
    ItemContador = 0;
    ComissaoAcumulada = 0;
    RTAcumulada = 0;
}

}  // namespace sales
