// Orders and commission rows name their seller and architect by name, not by
// code, and products and sold items their group; a saved change of an
// employee, an architect or a product group carries the name into every row
// that held the old one. The cascade runs in the caller's
// transaction, in statements with bound names, so the register's change
// and the rows it renames are committed together or not at all.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace registers {

// An empty new name is refused (kit::db::DbError with this text): every row
// that named the person would name nobody.
inline const QString kNomeEmBranco = QStringLiteral("Informe o nome: ele não pode ficar em branco.");

struct CascadeResult {
    int movimento = 0;  // orders rewritten
    int comissoes = 0;  // commission (or RT) rows rewritten
};

// MOVIMENTO and COMISSOES whose VENDEDOR is `oldName` get VENDEDOR and
// REP_COM := `newName` (REP_COM is rewritten even when the name did not
// change; a row whose REP_COM alone held the old name keeps it). The copies
// of the name go with them: the items (MOVIMENTO1), the service and delivery
// orders (MOVENTREGA, with REP_COM as the orders, and MOVENTREGA1), the dead
// archive's documents (MOVIMENTO_M, MOVIMENTO1_M) and the clients' seller
// (CLIENTES.CLI_VENDEDOR), each where it held the old name.
CascadeResult renameSeller(kit::db::Transaction& tr, const QString& oldName, const QString& newName);

// MOVIMENTO whose ARQUITETO is `oldName` gets ARQUITETO := `newName`, and
// so do the dead archive's documents (MOVIMENTO_M); in COMIARQ, ARQUITETO (the document's architect) takes `newName` where it held
// `oldName`, and VENDEDOR (the professional of the share, 30 characters)
// takes it on the shares that are the architect's: those carrying his
// `code`, and those without a code that name him.
CascadeResult renameArchitect(kit::db::Transaction& tr, const QString& oldName, const QString& newName,
                              const QString& code = {});

struct GroupRenameResult {
    int produtos = 0;  // products rewritten
    int itens = 0;     // order and budget items rewritten, archived ones too
};

// PRODUTOS, MOVIMENTO1 and MOVIMENTO1_M whose GRUPO is `oldName` get `newName`: the sales
// by group, the product sales and the listings by group find a product and
// its sold items by the group's name. Nothing is written when the name did
// not change or the old one was empty (a product without a group belongs to
// none); the register refuses an empty new name itself.
GroupRenameResult renameProductGroup(kit::db::Transaction& tr, const QString& oldName, const QString& newName);

}  // namespace registers
