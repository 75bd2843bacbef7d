// The delivery romaneio of model A ("Romaneio de Entrega"): a delivery order
// (MOVENTREGA, TIPO "1" to deliver, "2" delivered) and its items. The sales
// save creates it; the editor loads it into the user's scratch items,
// alters the client's name, the seller, the architect and the items of one
// not yet delivered, and writes it back, each stored item under its key.
//
//   Romaneio r(db, user);
//   auto h = r.load(codigo);                 // the stored header, items in X_MOVITEMP
//   in.version = r.loadedVersion();          // what was stored at the load
//   if (auto refusal = r.alterRefusal(codigo, rights)) ...
//   r.save(in);                              // one transaction
#pragma once

#include "operations/serviceorders/OsDocument.h"

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

inline const QString kRomaneioEntregue = QStringLiteral("Ordem de Entrega Concluida, não pode ser alterada...");
inline const QString kRomaneioSemDados = QStringLiteral("Não ha Dados à Serem Alterados...");
inline const QString kRomaneioSemDireito = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
inline const QString kRomaneioNadaGravar = QStringLiteral("Não existe nada a ser gravado");

// The right to alter sales documents (position 50 of LIBERA).
constexpr int kRightAlterarVendas = 50;

// Delivered: TIPO "2" or a delivery date.
bool romaneioDelivered(const OsHeader& h);

struct RomaneioSaveInput {
    int codigo = 0;
    QString codcli;    // Edit5
    QString nomcli;    // Edit2
    QString vendedor;  // the seller list's row
    QString repCom;    // the seller box's text
    QString arquiteto;
    QDate data;  // the editor's date: the day "&Alterar" was pressed
    // The stored romaneio as it was when the seat loaded it
    // (Romaneio::loadedVersion()): the save is refused when another seat
    // saved it since.
    QString version;
    // CONTROLE 49 and CONTROLE1 11 as they stand: an authorised O.S. saved
    // here holds the stock of its items as written.
    bool stockWithLoss = false;
    bool stockAtAuthorisation = false;
};

// The total of an item line when it is confirmed: kinds "2" to "4" by the
// quantity; raw material (a stone sold out of use, "5", with it) by its area
// in "M2" (a size of 0 counts as 1), by its length in "ML", otherwise by the
// quantity.
kit::text::Money romaneioItemTotal(const QString& linha, const QString& um, kit::text::Money unit, double qtde,
                                   double comprimento, double largura);

class Romaneio {
public:
    Romaneio(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // The stored romaneio, read by its code, its items appended to the
    // user's scratch rows; none when it is gone.
    std::optional<OsHeader> load(int codigo);
    // What identified the stored romaneio at the last load, for the save.
    const QString& loadedVersion() const { return version_; }
    // Why "&Alterar" may not start, read from the stored romaneio and the
    // user's rows; none: it may.
    std::optional<QString> alterRefusal(int codigo, bool mayAlter);
    // "&Gravar": the header's client, seller and architect, the items from
    // the scratch rows (a stored item updated under its key with what the
    // item line sets, keeping what other windows record on it; a new one
    // inserted; one taken off the list deleted) and the total, in one
    // transaction.
    // An item a delivery order carries is kept as it is (only the date,
    // seller and client written on it).
    // Refused, writing nothing, when the romaneio was delivered meanwhile or
    // there are no items (told; returns none), or when another seat saved it
    // since the load, or delivered an item still open in this copy or taken
    // off its list (kit::db::RowChangedError). Returns the total written.
    std::optional<kit::text::Money> save(const RomaneioSaveInput& in);

private:
    kit::db::Database& db_;
    int user_;
    QString version_;
};

}  // namespace operations::serviceorders
