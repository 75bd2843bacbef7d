// "&Importar os dados" of a read NF-e: its issuer registered in PESSOA and,
// when no supplier carries its CNPJ (as digits or punctuated), as a supplier,
// in one transaction. Returns the status log's lines.
#pragma once

#include "purchasing/nfe/NfeReader.h"

#include <QDate>
#include <optional>

namespace kit::db {
class Database;
}

namespace purchasing::nfe {

inline const QString kLeiaXml = QStringLiteral("Leia o Arquivo XML para importar...");
inline const QString kChaveInvalida = QStringLiteral("Chave da NFe Inválida...");

// Throws NfeError(kLeiaXml / kChaveInvalida) before writing.
QStringList importIssuer(kit::db::Database& db, const std::optional<Nfe>& note, const QDate& today);

}  // namespace purchasing::nfe
