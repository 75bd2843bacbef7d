// "Utilitários > Exclusão de Modulos": a module deleted with all its items,
// and the deletion written in the user's audit row of the day. Audit line,
// items and header are one transaction: all of it or nothing. The module's
// title stays.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDateTime>

namespace sales::modules {

class ModuleDeletion {
public:
    explicit ModuleDeletion(const registers::Context& ctx) : ctx_(ctx) {}

    // After "Tem certeza que deseja excluir este MODULO?" deletes module
    // `code` named `description`. True when deleted and committed; a failure
    // shows "Houve erro na exclusão!" and changes nothing.
    bool remove(int code, const QString& description, const QDateTime& now = QDateTime::currentDateTime());

private:
    registers::Context ctx_;
};

}  // namespace sales::modules
