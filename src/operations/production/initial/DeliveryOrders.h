// Delivery orders of the initial model (MOVIENTR, items MOVIENTR1): what
// leaves the shop of a production order sent to delivery is confirmed item by
// item, in pieces, m² or linear metres, bundled into a delivery order
// ("order/production/delivery"), dated when delivered and concluded.
//
// A confirmation is held against what remains of the item in its unit; a
// generation, a deletion and each date are one transaction. A delivery item
// keeps the production item it delivered (COD_PRODUTO, which this model
// leaves free otherwise), so deleting a delivery order gives its quantities
// back and the goods can be delivered again.
#pragma once

#include "operations/common/Refused.h"

#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace operations::production {

inline const QString kOverProduced = QStringLiteral("A quantidade esta maior do que a produzida");
inline const QString kZeroDelivery = QStringLiteral("O Valor não pode ser 0.00");
inline const QString kNoConfirmedItems = QStringLiteral("Não possui intens para gerar a Ordem de Entrega");
inline const QString kNoDeliveryDate = QStringLiteral("Não foi informada a data de Entrega");
inline const QString kNoDeliveryDateToPrint = QStringLiteral("Não foi informada a data de entrega");
inline const QString kBeforeDelivery = QStringLiteral("Data inferior à data de entrega");
inline const QString kDeliveryDeleteRefused = QStringLiteral("Operação de exclusão não autorizada...");
inline const QString kOtherUnitPending =
    QStringLiteral("Este item possui quantidade confirmada em outra unidade, ainda sem Ordem de Entrega");
inline const QString kOtherUnitDelivered =
    QStringLiteral("Este item já possui entrega confirmada em outra unidade; confirme na mesma unidade.");
// Its goods left: the initial model has no undo of a delivery date.
inline const QString kDeliveryDelivered =
    QStringLiteral("Esta ordem de entrega já foi entregue; não pode ser excluída.");

// The unit of a confirmation: "1" pieces, "2" m², "3" linear metres.
enum class DeliveryUnit { Pieces = 1, SquareMetres = 2, LinearMetres = 3 };
QString unitCode(DeliveryUnit u);
DeliveryUnit unitOf(const QString& code);  // anything else: pieces
QString unitName(const QString& code);     // "UN", "M2", "ML"

// A production item's total in a unit: pieces its QTDE, m² length x width x
// QTDE, linear metres its length.
double itemTotal(DeliveryUnit u, double qtde, double comprimento, double largura);
// What remains to deliver: the total less what was confirmed (M2_SAIDA).
double proposal(DeliveryUnit u, double qtde, double comprimento, double largura, double m2Saida);

// Why `q` in unit `u` cannot be confirmed for an item of these measures
// with `m2Saida` confirmed already (empty: it can).
QString confirmationRefusal(DeliveryUnit u, double q, double qtde, double comprimento, double largura, double m2Saida);

// Why an item marked `oe` whose last confirmation is in unit `pr`, with
// `m2Saida` confirmed, takes no confirmation in unit `u` (empty: it can).
// What is confirmed and not yet on a delivery order ("X") is one quantity in
// one unit, and so is all an item delivers: a part in pieces and another in
// metres cannot be added or held against what was produced.
QString pendingUnitRefusal(const QString& oe, const QString& pr, double m2Saida, DeliveryUnit u);

// "Confirma": `q` of production item `itemCode` in unit `u`. Refused above
// what remains (a hundredth of tolerance), at 0 or less, or in another unit
// than a confirmation still pending. While the item waits for its delivery
// order ("X"), a further confirmation adds to what is pending (M2_LANC), so
// the delivery order carries all of it.
void confirmDelivery(kit::db::Database& db, int itemCode, DeliveryUnit u, double q);
// A double click on a confirmed item: the whole pending confirmation taken
// back.
void undoDelivery(kit::db::Database& db, int itemCode);

struct GeneratedDelivery {
    int codigo = 0, sequencia = 0, items = 0;
};
// "Gerar Ord. Entrega": the confirmed items of production order `code`.
GeneratedDelivery generateDeliveryOrder(kit::db::Database& db, int code, const QDate& date);

// The delivery date, written into the delivery order and its production
// order; refused (RowChangedError) when the delivery order already has one.
void confirmDeliveryDate(kit::db::Database& db, int productionCode, int deliveryCode, const QDate& date);
// Checked before the conclusion's question (empty: none).
QString conclusionRefusal(kit::db::Transaction& tr, int deliveryCode, const QDate& date);
void concludeDelivery(kit::db::Database& db, int productionCode, int deliveryCode, const QDate& date);

// "Confirma" of the note: the production item's OBS.
void saveProductionItemNote(kit::db::Database& db, int itemCode, const QString& note);

// Deleting a delivery order (right 132): its items' quantities given back to
// the production items they delivered; a production item deleted since (with
// its production order, or alone) is passed over and the order still goes.
// Refused, under the delivery order's lock, once its delivery date is given
// (kDeliveryDelivered): the goods left the shop.
void deleteDeliveryOrder(kit::db::Database& db, const registers::Context& ctx, int deliveryCode);

// The production orders sent to delivery, by the state choice ("A
// Entregar", "Entregues", "Todas").
enum class DeliveryState { ToDeliver, Delivered, All };
QString deliveryListSql(DeliveryState s, bool byForecast);
QString deliveryListTitle(DeliveryState s);
QString deliveryStateCondition(DeliveryState s);  // on DATA_TERMINO, with a leading " and"

}  // namespace operations::production
