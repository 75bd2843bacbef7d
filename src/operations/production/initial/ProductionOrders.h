// Production orders of the initial model (MOVIPRO, items MOVIPRO1): the
// items of a sales order are picked, wholly or in part, and bundled into a
// production order numbered within its order ("order/sequence"), which gets a
// delivery forecast, is sent to production, printed and sent to delivery.
//
// Every action here is one transaction: a pick or its undo; a generation
// (the header, its items, the order items marked "G" and the header's value);
// a deletion (the order items given back, the rows deleted). The sequence is
// taken with the sales order's row held, so two seats generating for one
// order at once get 1 and 2.
#pragma once

#include "operations/common/Refused.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/text/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace operations::production {

using kit::text::Money;

inline const QString kZeroQuestion = QStringLiteral("Confirma zerar os dados deste item?");
inline const QString kZeroRefused =
    QStringLiteral("Possui ordem de Produção Geradas em Andamento, estes itens não pode ser zerados ");
inline const QString kAlreadyPicked = QStringLiteral("Opção já marcada");
inline const QString kNoPickedItems = QStringLiteral("Não possui intens para gerar a Ordem de Serviço");
inline const QString kNoProductionOrder = QStringLiteral("Não possui ordem de produção");
inline const QString kNoForecast = QStringLiteral("Não foi informada a data de previsão de entrega...");
inline const QString kNotInProduction = QStringLiteral("Não foi enviada para produção");
inline const QString kSentToDelivery = QStringLiteral("Foi enviado para entrega com sucesso");
inline const QString kNoProductionDate = QStringLiteral("Não foi informado a data de envio para produção");
inline const QString kNothingToInstall = QStringLiteral("Não existe coloção para ser agendada...");
inline const QString kDeleteRefused = QStringLiteral("Usuario não autorizado à excluir esta ordem de serviço");
inline const QString kNegativeValue = QStringLiteral("Valor não pode ser menor que 0.00");
inline const QString kNoRowsToPrint = QStringLiteral("Não possui registros a serem impressos");
// A production order whose goods went on a delivery order (or wait for the
// next, "X"): deleting it, or one of its items, would give its items back to
// be produced again and delivered twice.
inline const QString kProductionOnDelivery =
    QStringLiteral("Esta ordem de produção possui itens em ordem de entrega; exclua antes a ordem de entrega.");

// A forecast before 01/01/1999 counts as none.
bool forecastGiven(const QDateTime& forecast);

// The area a production item was made with. Generation writes it into
// M2_LANC; the delivery window's confirmations keep there the quantity last
// confirmed, and the first one gives the item its unit (PR). From then the
// area is the item's quantity by its length and width, the very figures it
// was generated from.
double producedArea(const QVariantMap& item);
// The same as a column of a statement over MOVIPRO1 aliased `alias`.
QString producedAreaSql(const QString& alias);

// The order's discount percentage, DESCONTO / (VALOR + DESCONTO) x 100; 0
// when the gross value is 0.
double orderDiscountPercent(const Money& valor, const Money& desconto);
// An item's value net of that discount.
Money netItemValue(const Money& totalVista, double discountPercent);

// The next number of a document of `table` (MOVIPRO, MOVIENTR) within sales
// order `salesOrder`: the order's row held until `tr` ends, then the highest
// SEQUENCIA + 1 (1 for the first).
int takeSequence(kit::db::Transaction& tr, int salesOrder, const QString& table);

// Whether sales order `order` has production orders already.
bool hasProductionOrders(kit::db::Transaction& tr, int order);

// "Confirma": the order item picked with quantity q, length c, width l (q 0:
// the pick zeroed). Refused: an item already picked ("Opção já marcada").
void pickItem(kit::db::Database& db, int iVendas, double q, double c, double l);
// A double click on a picked item: the pick taken back.
void undoPick(kit::db::Database& db, int iVendas);

struct GeneratedProductionOrder {
    int codigo = 0, sequencia = 0, items = 0;
};
// "Gerar Ord. Prod.": the picked items of `order` into a new production order
// dated `date`. Refused: nothing picked.
GeneratedProductionOrder generateProductionOrder(kit::db::Database& db, int order, const QDate& date);

// Deleting (right 124): one production item, or a whole production order.
// The order items are given back as a pick's undo gives them back, and the
// production order's value loses the items' net value. Refused, under the
// production order's lock, while the item (or any item of the order) is on
// a delivery order or confirmed for the next (kProductionOnDelivery).
void deleteProductionItem(kit::db::Database& db, const registers::Context& ctx, int itemCode);
void deleteProductionOrder(kit::db::Database& db, const registers::Context& ctx, int code);

// The steps of a production order. Each refuses with the Part's message
// when its condition is missing.
void setForecast(kit::db::Database& db, int code, const QDate& forecast);
void sendToProduction(kit::db::Database& db, int code, const QDate& date);
void sendToDelivery(kit::db::Database& db, int code);
// Checked before "Enviar para entrega"'s question.
QString deliveryRefusal(kit::db::Transaction& tr, int code);
// The first print stamps DATA_DESENHO.
void stampFirstPrint(kit::db::Database& db, int code);
// "Ok": the order item's note.
void saveItemNote(kit::db::Database& db, int iVendas, const QString& note);
// Whether sales order `order` has installation labour (kind "4") to schedule.
bool hasInstallationItems(kit::db::Transaction& tr, int order);

// "Gravar": the measurer of production order `code` and of the sales order
// it was made from (its N_VENDA), whichever order the window stands on.
void saveMeasurer(kit::db::Database& db, int code, const QString& measurer);

// The production order lists of the state choice ("Não Encaminhado",
// "Andamento", "Encerrado", "Todos", "Somente Selecionado") and their
// period variants; the parameter :o (the sales order) and :s/:e bound by
// the caller.
enum class ProductionList { NotForwarded, InProgress, Closed, All, OnlySelected };
QString productionListSql(ProductionList l);
QString productionPeriodSql(ProductionList l);  // InProgress and Closed only
QString productionListTitle(ProductionList l);

}  // namespace operations::production
