// The commands of the item grid's menu that act on every item of one kind of
// the document being altered: the six "Alterar para 0.00" (price and total,
// or the service increments, set to zero) and the four "Deletar Todos …"
// (every item of a kind deleted). Each runs in one transaction of its own.
#pragma once

#include "sales/tools/ToolOutcome.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

enum class ZeroCommand {
    RawMaterial,         // "Alterar para 0.00 - Materia Prima"
    Resale,              // "… - Produtos de Revenda"
    Services,            // "… - Serviços"
    Labour,              // "… - Mão de Obra de Instalação"
    SelectedMaterial,    // "Alterar para 0.00 Somente o Material Selecionado"
    MaterialIncrements,  // "Alterar para 0.00 os acréscimos dos serviços nos materiais"
};

// The question each command asks.
QString zeroConfirmation(ZeroCommand c);
// The question of "Deletar …" for a kind "1" … "4".
QString deleteConfirmation(const QString& kind);

class KindCommands {
public:
    KindCommands(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // `selectedCode`: the product code of the row current when the command
    // started (only for SelectedMaterial: raw-material rows of that code).
    ToolOutcome zero(ZeroCommand c, const QString& selectedCode = {}) const;
    // Deletes every item of the kind; `rows` is the number deleted.
    ToolOutcome deleteKind(const QString& kind) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
