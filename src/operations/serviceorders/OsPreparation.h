// Preparing a new document from the loaded O.S.: the checks of "Gerar Ordem
// de Entrega", the conversion of the scratch items into installation items
// for "Gerar Ordem de Instalação", and "Corrigir" of an over-delivered item.
// "Gravar" (OsSave) then writes the document.
#pragma once

#include "operations/serviceorders/OsDocument.h"

#include <QString>
#include <optional>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

inline const QString kOsNaoAutorizadaEntrega = QStringLiteral("O.S. Não autorizada");
inline const QString kEntregaDeRomaneio =
    QStringLiteral("Não pode ser gerado uma ordem de entrega a partir de um romaneio...");
inline const QString kSemItensEntrega = QStringLiteral("Não possui itens para entrega.");
inline const QString kOsNaoAutorizadaInstalacao = QStringLiteral("O.S. não autorizada");
inline const QString kInstalacaoJaGerada = QStringLiteral("Já foi gerado ordem de instalação para esta O.S.");
inline const QString kJaEInstalacao = QStringLiteral("Esta já é uma Ordem de Instalação");
inline const QString kConfirmaInstalacao = QStringLiteral("= CONFIRMA GERAR ORDEM DE INSTALAÇÃO A PARTIR DESTA O.S. ");
inline const QString kSemItensInstalar = QStringLiteral("Não possui itens a serem instalados");
inline const QString kSemEntregaParaInstalar =
    QStringLiteral("Não foi GERADO ORDEM DE ENTREGA, não pode ser GERADO ORDEM DE INSTALAÇÃO");
inline const QString kConfirmaCorrecao = QStringLiteral("Confirma a correção do lançamento de entrega?");

// The sold-item reference of installation rows.
constexpr int kInstallationItem = 99999;

// The scratch rows the "Mod. C" delivery panel lists: not delivered in full,
// raw material and resale products, with a quantity (":usuario" bound).
QString deliveryPanelSql();

// "Gerar Ordem de Entrega": the refusal, if any (CONTROLE1 27: authorised
// O.S. only; never from a delivery order).
std::optional<QString> deliveryRefusal(const OsHeader& h, bool onlyAuthorised);

enum class InstallationOutcome { Prepared, Refused, Declined };

class OsPreparation {
public:
    OsPreparation(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // "Gerar Ordem de Instalação": the checks and question, then the user's
    // scratch rows become installation rows (kept when their service group
    // has an installation product of kind "4"; the others deleted), in one
    // transaction.
    InstallationOutcome prepareInstallation(const OsHeader& h);

    // "Corrigir": the scratch row and its O.S. item are set to delivered in
    // full, in one transaction. False when declined.
    bool correctOverDelivery(int scratchKey, int itemKey);

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace operations::serviceorders
