// The refusal of a save whose row another seat changed or deleted since this
// seat read it: nothing is written, the user cancels and reads the row again.
#pragma once

#include "kit/db/Error.h"

namespace kit::db {

class RowChangedError : public DbError {
public:
    using DbError::DbError;
};

inline const QString kRowChangedText =
    QStringLiteral("Este registro foi alterado por outro usuário. Cancele e consulte novamente.");
inline const QString kRowDeletedText = QStringLiteral(
    "Este registro foi excluído por outro usuário e não pode ser gravado. Cancele e consulte "
    "novamente.");
// An action asked about a row (a delete, "Desativar", "Baixar") whose row is
// gone by the time the user answered: nothing is written.
inline const QString kRowGoneText = QStringLiteral("Este registro foi excluído por outro usuário.");

}  // namespace kit::db
