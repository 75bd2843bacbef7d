// Deleting a service or delivery order that was not authorised: its audit
// line, the production marks of the sold items it had taken, its items and
// its header go in one transaction, all or nothing. Its production plan stays.
// A delivery order not yet delivered gives its O.S. items back what it
// carried of them; one delivered (dated) stays until its date is reversed;
// an O.S. with items on a delivery order waits for that order's deletion.
#pragma once

#include "registers/pattern/RegisterContext.h"

namespace operations::production {

inline const QString kOsAutorizada = QStringLiteral("Ordem de Serviço Autorizada, Não Pode Ser Excluida");

// An O.S. whose items went, in part or whole, on a delivery order: deleting
// it would free goods already delivered for a new O.S.
inline const QString kOsComEntrega =
    QStringLiteral("Esta O.S. possui itens em ordem de entrega; exclua antes a ordem de entrega.");

// A delivery order whose goods left: its delivery date is reversed first
// (the search's "Informar a Data da Entrega").
inline const QString kEntregaJaEntregue =
    QStringLiteral("Esta ordem de entrega já foi entregue; estorne antes a data da entrega.");

// A delivery order saved before its lines kept the O.S. item they raised, of
// an item split into rows of the same product and room: what it delivered
// cannot be given back to the row it came from.
inline const QString kEntregaDeItemDesdobrado = QStringLiteral(
    "Não é possível saber a qual item desdobrado da O.S. devolver o que esta ordem de entrega "
    "entregou; a ordem de entrega não foi excluída.");

// Another seat deleted the document since the list was read.
inline const QString kOrdemJaExcluida = QStringLiteral("Esta ordem já foi excluída.");

enum class WorkOrderDeletionResult {
    Deleted,
    AlreadyGone,  // told; nothing written
    NotDeleted,   // refused or declined: nothing written
};

class WorkOrderDeletion {
public:
    explicit WorkOrderDeletion(const registers::Context& ctx) : ctx_(ctx) {}

    // "Excluir" on the document `codigo` (MOVENTREGA.CODIGO). Refusals, the
    // question and a document already gone are told through the prompts.
    WorkOrderDeletionResult remove(int codigo);

private:
    registers::Context ctx_;
};

}  // namespace operations::production
