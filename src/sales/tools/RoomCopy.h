// Copying the items of one room into another (a second bathroom like the
// first), or giving a room a new name, on the user's scratch rows of the
// document being edited. A rename takes the room's text along; a copy does
// not, and the copied items start without a multiplier.
#pragma once

#include "sales/form/ItemEntry.h"
#include "sales/tools/ToolOutcome.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kSemItensParaCopiar = QStringLiteral("Não possui itens a ser copiados");
inline const QString kAmbientesIguais = QStringLiteral("Os ambientes não podem ser iguais...");

// Rooms are compared as typed, but two names that differ only in capitals
// are one room to the seller.
bool sameRoomName(const QString& a, const QString& b);

class RoomCopy {
public:
    RoomCopy(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Items of the user in `room`.
    int itemCount(const QString& room) const;

    // "Con&firma": renames `from` to `to` (items and room text) when
    // `renameOnly`, else appends a copy of every item of `from` in `to`,
    // carrying `documentNumber` (the header's number; empty for a document
    // not yet saved). One transaction.
    ToolOutcome confirm(const QString& from, const QString& to, bool renameOnly, const QString& documentNumber) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
