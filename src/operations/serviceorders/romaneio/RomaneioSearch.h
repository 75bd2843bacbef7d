// What the search of the model A romaneios lists, as statement text and
// bound values (typed text and names are never written into a statement),
// and the one change of state a romaneio knows: delivered on a date, or
// back to be delivered.
#pragma once

#include "operations/serviceorders/OsSearch.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

inline const QString kColocacaoPendente = QStringLiteral("Possui colocação a ser executada...");
inline const QString kEstornarEntrega =
    QStringLiteral("Já foi informado baixado esta ordem de entrega, deseja estorná-la?");
inline const QString kNenhumItemSelecionado = QStringLiteral("É Necessario Ter Pelo Menos um Item Selecionado...");

// "A Entregar", "Entregues", "Todos".
enum class RomaneioState { AEntregar, Entregues, Todos };
enum class RomaneioTextKey { Cliente, Numero };

// The list at opening: every romaneio to deliver for holders of right 76,
// none for the others.
std::optional<OsSearchQuery> romaneioInitialList(bool allDocuments);
// A state button: every seller's romaneios with right 76, the user's own
// otherwise.
OsSearchQuery romaneioStateList(RomaneioState s, bool allDocuments, const QString& userName);
// A keystroke in "Cliente:" or "Número:" ("Todos" lists those with a value).
OsSearchQuery romaneioTextSearch(RomaneioState s, RomaneioTextKey key, const QString& typed);
// Leaving "Até": both days whole.
OsSearchQuery romaneioPeriodSearch(RomaneioState s, const QDate& from, const QDate& to);
// A seller chosen, within the period when "Data" is chosen; the click stands
// on the last row, a key on the first.
OsSearchQuery romaneioSellerSearch(RomaneioState s, const QString& seller, const std::optional<QDate>& from,
                                   const std::optional<QDate>& to, bool cursorOnLast);

enum class DeliveryOutcome { Delivered, Reversed, Unchanged };

// "&Confirma" of "Informar a Data da Entrega": a romaneio to deliver is
// delivered on `date` (and the user is told when its order still has
// installation labour to carry out); a delivered one goes back to be
// delivered after the user agrees. Read and written under the row's lock,
// in one transaction.
DeliveryOutcome markRomaneioDelivery(kit::db::Database& db, int codigo, const QDate& date);

}  // namespace operations::serviceorders
