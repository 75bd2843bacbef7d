// "Utilitários > Exclusão de Modulos": a module deleted with all its items,
// and the deletion written in the user's audit row of the day. Audit line,
// items and header are one transaction: all of it or nothing. The module's
// title stays.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDateTime>

namespace sales::modules {

enum class ModuleDeletionResult {
    Deleted,      // deleted, its audit line written, committed
    AlreadyGone,  // another seat deleted it meanwhile: told, nothing written
    NotDeleted,   // failed (told): nothing changed
};

class ModuleDeletion {
public:
    explicit ModuleDeletion(const registers::Context& ctx) : ctx_(ctx) {}

    // Deletes module `code` named `description`, once the window has asked
    // "Tem certeza que deseja excluir este MODULO?" about it
    // (kit::ui::actOnAskedRow). A failure shows "Houve erro na exclusão!"
    // and changes nothing. The audit line is written only for a module this
    // seat really deleted.
    ModuleDeletionResult remove(int code, const QString& description,
                                const QDateTime& now = QDateTime::currentDateTime());

private:
    registers::Context ctx_;
};

}  // namespace sales::modules
