// The installer account (COMICOLO) fed by the installation entries of an
// order: a credit for the installed part of an installation labour item
// (kind "4"), raising the item's installed value and quantity; a reversal
// taking one back into the reversal log (ESTCOLO). Each is one transaction:
// the credit, its history row and the item change land together or not at
// all.
//
// The items are those of the order itself (MOVIMENTO1) or, where the shop
// posts installation by work order, those of the service orders made from it
// (MOVENTREGA1): the credit then carries the O.S. (VENDA its code, NUMOS its
// "order/sequence", NOMCLI, CODITEM), the item keeps its installer in
// COLOCADOR, and no history row is written.
#pragma once

#include "operations/common/Refused.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/text/Money.h"

#include <QDate>
#include <QString>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace operations::installation {

using kit::text::Money;

// A rule refused the entry; nothing was written. text() is the message.
using EntryRefused = operations::Refused;

inline const QString kZeroValue = QStringLiteral("O valor não pode ser 0.00");
inline const QString kOverContract = QStringLiteral("Valor maior do que o contratado");
inline const QString kNoBalance = QStringLiteral("Não tem saldo para este lançamento...");
inline const QString kNegative = QStringLiteral("Não são aceitos valores ou quantidades negativos.");
inline const QString kNoInstallation = QStringLiteral("Não existe coloção para ser lançada...");
inline const QString kNotAuthorised = QStringLiteral("Operação não autorizada.");
inline const QString kAlterRefused = QStringLiteral("Usuario não autorizado");
inline const QString kNoCreditChosen = QStringLiteral("Não possui colocação selecionada");
inline const QString kReversed = QStringLiteral("Estorno Realizado com sucesso...");
inline const QString kHistPlaceEntry = QStringLiteral("Colocação - Lançamento");
inline const QString kHistPlaceReversal = QStringLiteral("Colocação - Estorno");
inline const QString kComplementoUtilizado = QStringLiteral("Já foi utilizado este complemento");
inline const QString kWorkOrderNotAuthorised =
    QStringLiteral("Esta O.S. não está autorizada, o lançamento de colocação não foi feito.");

// Whose installation items: the order's own, or its service orders'.
enum class ItemSource { Order, WorkOrder };
// The item table of a source ("MOVIMENTO1" or "MOVENTREGA1") and the column
// its last installer is kept in ("NOMCOL" or "COLOCADOR").
QString itemTable(ItemSource s);
QString installerColumn(ItemSource s);
// The installer's name as that column keeps it: 40 characters, as the
// installation papers fix it, a longer register name cut there on purpose
// (kit::db::shapedCut). The item shows it and the entry's undo compares it
// with the same cut of the credit's installer.
QString installerOnItem(const QString& name, ItemSource s);

// An installation item as the entry form shows it.
struct InstallItem {
    int iVendas = 0;
    int order = 0;
    QString descricao, ambiente;
    Money qtde, prCusto, maodeobra, metragem;

    Money contracted() const { return prCusto.times(qtde.toDouble(), kit::text::kCents); }
    Money remainingValue() const { return contracted() - maodeobra; }
    Money remainingQuantity() const { return qtde - metragem; }
    // Whether `quantity` installs what remains of the item (to half a
    // hundredth, as the quantities are shown to two decimals).
    bool completedBy(const Money& quantity) const;
    // What an entry of `quantity` credits: always computed, never typed. The
    // quantity times the unit installation value, to the cent; the entry
    // that completes the quantity gets exactly what remains, so the item's
    // value ends on its contract.
    Money entryValue(const Money& quantity) const;
};
InstallItem readItem(kit::db::Transaction& tr, int iVendas, ItemSource source = ItemSource::Order);

// Whether the item `iVendas` of `source` already has a credit of the
// complement `copins`.
bool complementUsed(kit::db::Transaction& tr, int iVendas, const QString& copins, ItemSource source);

struct Installer {
    int code = 0;
    QString name;
};

// One entry as "&Confirma" posts it; its value is the item's entryValue of
// the quantity, worked out under the item's lock.
struct Entry {
    int iVendas = 0;
    QDate date;
    Money quantity;
    Installer installer;
    QString complement;    // COPINS, empty when none
    bool signedBy = true;  // CODFUN/NOMFUN of the user (single entries by order)
    ItemSource source = ItemSource::Order;
};

// The checks "&Confirma" makes before its question, on the value the
// quantity credits (entryValue): a zero value, a negative quantity, a value
// above the whole contracted value. Empty: none.
QString checkEntry(const InstallItem& item, const Money& quantity);

// Posts one entry: the item is read (and held) inside the transaction, its
// balance tested ("Não tem saldo para este lançamento..." throws
// EntryRefused), its value computed (entryValue) and refused when it would
// take the item's installed value past the contract by more than a cent an
// entry (kOverContract), then the credit, the history row and the item's
// totals. By work order, with CONTROLE1 56 on, an O.S. not authorised is
// refused (kWorkOrderNotAuthorised). Returns the credit's CODIGO.
int postEntry(kit::db::Database& db, const registers::Context& ctx, const Entry& e);

// "Lançar Marcados": every marked item of the order without an installed
// quantity is credited in full to the installer (today), the marks cleared
// and, when something was credited, one history row written, in one
// transaction. Returns the credits written. `order` is the items' N_VENDAS:
// the sales order, or the O.S.'s CODIGO by work order (refused as postEntry
// refuses it). `shown` are the items the seat's list shows marked: the marks
// are stored on the items, so when those stored now differ (another seat
// marked, unmarked or cleared some) nothing is credited and
// kit::db::RowChangedError tells it.
int postMarked(kit::db::Database& db, const registers::Context& ctx, int order, const QList<int>& shown,
               const Installer& inst, ItemSource source = ItemSource::Order);

// The credits of one item a reversal offers to choose from (":i" the item's
// I_VENDAS), by CODIGO: an order item's carry no O.S., an O.S. item's name
// it in CODITEM. The two kinds of item take their keys apart, so an order
// item and an O.S. item may share a number: each window lists its own.
QString itemCreditsSql(ItemSource source);
// The installation items of an order, or of an O.S. (":n" its code), that
// hold a credit of their own window, by I_VENDAS: what a reversal offers.
QString creditedItemsSql(ItemSource source);
// The credits of an order, or of an O.S. (":v" its code), by CODIGO.
QString documentCreditsSql(ItemSource source);

// Reverses one credit: the item loses its value and quantity (and its last
// installer), the reversal log gains the credit signed by the user, the
// history tells of it and the credit goes; the order's marks are cleared.
// A credit that is not of `source` (one by O.S. reversed by order, or the
// other way), or with `forItem` not of that item, is refused
// (kNoCreditChosen), nothing written.
void reverseCredit(kit::db::Database& db, const registers::Context& ctx, int creditCode,
                   ItemSource source = ItemSource::Order, int forItem = 0);
// The item's last installer and date (NOMCOL or COLOCADOR, and DTCOL) set
// from its last entry left, by CODIGO; none when no entry is left. What a
// reversal or an installer change leaves the item naming.
void showLastEntry(kit::db::Transaction& tr, ItemSource source, int iVendas);
// The item a credit was made for and what its entry wrote on it: the
// installer as the item's column holds it, and the entry's date. None for a
// payment row.
struct EntryOnItem {
    bool ofItem = false;
    ItemSource source = ItemSource::Order;
    int item = 0;
    QString installer;
    QVariant date;
};
EntryOnItem entryOnItem(kit::db::Transaction& tr, int creditCode);
// After the entry changed (moved to another installer): the item names the
// installer and date of its last entry, but only while it still showed this
// entry; a schedule or another entry written on it since stays.
void followEntry(kit::db::Transaction& tr, const EntryOnItem& e);

// The reversal log's "who and when" text.
QString reversalSignature(const QDateTime& when, const QString& userName);

// "Alterar": the item's unit installation value and quantity (right 137 or a
// master user; kAlterRefused otherwise).
void alterItem(kit::db::Database& db, const registers::Context& ctx, int iVendas, const Money& prCusto,
               const Money& qtde, ItemSource source = ItemSource::Order);

}  // namespace operations::installation
