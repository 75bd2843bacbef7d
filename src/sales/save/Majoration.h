// The majoration of a saved budget, for the one firm that marks its budgets
// up by the value band of the majoration table (REAJUSTE): the index of a
// value, and the raw-material items raised by it with their old values kept.
#pragma once

#include "kit/text/Money.h"

#include <QString>

namespace kit::db {
class Transaction;
}

namespace sales::save {

inline const QString kConfirmaMajoracao =
    QStringLiteral("ORÇAMENTO NÃO MAJORADO - Confirma a Majoração Deste Orçamento");
inline const QString kSemIndiceMajoracao = QStringLiteral("Não possui indice para majoramento");
inline const QString kFirmaMajoracao = QStringLiteral("90.000.001/0001-01");
inline const QString kFirmaMajoracaoVendedor = QStringLiteral("90.000.005/0001-05");

// The index for a document value: the first REAJUSTE row whose range holds
// it (0: none).
double majorationIndex(kit::db::Transaction& tr, kit::text::Money value);

// Raises TOTAL_PRAZO, PRECO_UNIT and TOTAL_VISTA of the user's raw-material
// items by `index` percent, the raise to whole reais (halves to even) when
// `whole`, each value to the cent,
// keeping the old values in the *_M columns. Other kinds stay.
void applyMajoration(kit::db::Transaction& tr, int user, double index, bool whole);

// Undoes a majoration of the user's items: each of TOTAL_PRAZO, PRECO_UNIT
// and TOTAL_VISTA that kept a value takes it back, and the kept value goes
// to 0. A kept 0 (an increment that was 0) leaves its column alone; a credit
// line's negative kept values come back too, or the credit would stay
// raised on a document that is no longer majorated. Returns the columns
// restored, counted per row.
int restoreMajoratedValues(kit::db::Transaction& tr, int user);

}  // namespace sales::save
