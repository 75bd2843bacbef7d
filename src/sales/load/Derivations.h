// The rules behind the budgets derived from a loaded document, without
// widgets: undoing a mark-up of the scratch items, turning them into an
// installation budget, and bringing the items of another budget in. Each
// works on the user's scratch items in the caller's transaction, which it
// commits when it has changed them and rolls back when it refuses, so a
// refused command leaves the scratch copy exactly as it was.
#pragma once

#include <QString>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace sales {

inline const QString kSemItensInstalacao = QStringLiteral("Não possui itens a serem instalados");
inline const QString kNumeroOrcamentoInvalido = QStringLiteral("Número de orçamento inválido");

// The values before "Majorar Orçamento" put back into TOTAL_PRAZO,
// PRECO_UNIT and TOTAL_VISTA of every scratch item that kept them, and the
// kept values set to 0. Commits.
void undoMarkup(kit::db::Transaction& tr, int user);

enum class InstallationOutcome { Converted, NothingToInstall };

// "Gerar Orçamento de Instalação": each item of a known service group whose
// installation product (SERVICO.CODCOL) is installation labour becomes that
// labour, measured by the product's unit, and every other item goes. With no
// item of a known service group nothing changes (NothingToInstall).
InstallationOutcome convertToInstallation(kit::db::Transaction& tr, int user);

// The number typed in "N.Orçamento:" as a document number: digits only, a
// positive integer; nullopt for anything else.
std::optional<int> parseBudgetNumber(const QString& typed);

// How many items budget `codigo` has; nullopt when `codigo` is no budget
// (no document, or an order).
std::optional<int> budgetItemCount(kit::db::Transaction& tr, int codigo);

// Appends the items of budget `codigo` to the user's scratch items, COD2
// counted on from the other budget's item count. Commits; returns how many.
int joinBudgetItems(kit::db::Transaction& tr, int user, int codigo);

}  // namespace sales
