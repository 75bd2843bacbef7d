/*
 * Maps each document state to the command buttons it enables and tests whether a budget has
 * outlived its validity.
 */
#include "sales/form/LifeCycle.h"

namespace sales {

StateButtons buttonsOf(DocumentState s)
{
    StateButtons b;
    switch (s) {
    case DocumentState::Idle: b.novo = b.consultar = b.sair = true; break;
    case DocumentState::Loaded: b.novo = b.alterar = b.consultar = b.visualizar = b.imprimir = b.sair = true; break;
    case DocumentState::New: b.cancelar = true; break;
    case DocumentState::Altering:
    case DocumentState::Derived: b.cancelar = b.gravar = true; break;
    }
    return b;
}

bool budgetExpired(const QDate& documentDate, int days, const QDate& today)
{
    // The last day still counts: dated the 1st with 10 days, it expires on the 12th.
    return documentDate.isValid() && today > documentDate.addDays(days);
}

}  // namespace sales
