// The room tools of the document being edited: deleting a room with its
// items, and the free text of a room (at most ten lines), kept in the
// user's X_HIST_AMBIENTE rows until the save stores them with the document.
#pragma once

#include "sales/tools/ToolOutcome.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kNaoSeTrataDeOrcamento = QStringLiteral("Não se trata de orçamento...");
inline const QString kOrcamentoNaoEmEdicaoRoom = QStringLiteral("O orçamento não esta em edição...");
inline const QString kConfirmaExcluirAmbiente = QStringLiteral(", Confirma Excluir Este Ambiente?");
inline const QString kLimiteDezLinhas = QStringLiteral("O limite é de 10 linhas para este campo");
inline const QString kOrcamentoEmEdicao = QStringLiteral("O orçamento esta em edição");
inline const QString kGraveTextoAmbiente = QStringLiteral("Grave o texto do ambiente antes de gravar o documento.");

// "Excluir Ambiente" refusals: an order, or no saved budget being altered.
QString deleteRoomRefusal(bool order, const QString& vendaModo);

// Lines of a memo as the shop counts them.
int textLineCount(const QString& text);

class RoomTools {
public:
    RoomTools(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Every item of `room` (exact); its text stays. One transaction.
    ToolOutcome deleteRoom(const QString& room) const;

    // "Gravar Texto": refused above ten lines; an empty text stores nothing
    // (rows 0). Otherwise the room's text row is written or added, with the
    // document's number when it has one.
    ToolOutcome storeText(const QString& room, const QString& text, const QString& documentNumber) const;
    // The room's text (empty: none).
    QString textOf(const QString& room) const;
    // The text typed for `room` differs from the one stored by "Gravar
    // Texto" (an empty text stores nothing, so it never waits).
    bool textPending(const QString& room, const QString& typed) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
