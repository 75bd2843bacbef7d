// Deleting a service or delivery order that was not authorised: its audit
// line, the production marks of the sold items it had taken, its items and
// its header go in one transaction, all or nothing. Its production plan stays.
#pragma once

#include "registers/pattern/RegisterContext.h"

namespace operations::production {

inline const QString kOsAutorizada = QStringLiteral("Ordem de Serviço Autorizada, Não Pode Ser Excluida");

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
