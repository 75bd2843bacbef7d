// The stock an order moves: the save lowers it, the cancel, the return to
// budget, the deletion and the item exchange of the consultation give it
// back; with the stock leaving at the service order's authorisation
// (CONTROLE1 11), the authorisation lowers it and its step back gives it
// back. A raw material (the product's LINHA "1") moves by the item's area,
// grown by the product's loss when CONTROLE 49 is on; a resale product
// ("2") by the item's quantity; other kinds leave the stock alone.
//
// What an action takes is kept on each item it took it for (QTDE_BAIXA of
// MOVIMENTO1 or MOVENTREGA1, in the product's unit, written in the action's
// transaction), and every give-back gives back that, whatever the product's
// kind, its loss or the switches became since. An item stored before that
// was kept (QTDE_BAIXA null) is given back by the rule as it stands now; one
// picked while its product was out of use ("5"), nothing: the earlier
// program took none for it.
//
//   StockSwitches now{params.on(49), params.on1(11)};
//   giveBackDocumentStock(tr, order, now);
#pragma once

#include <QString>

#include <map>

namespace kit::db {
class Transaction;
}  // namespace kit::db

namespace sales {

enum class StockDirection { Lower, GiveBack };

// The switches the stock moves by, as they stand at an action.
struct StockSwitches {
    bool withLoss = false;         // CONTROLE 49 "Fazer baixa do estoque considerando a perda"
    bool atAuthorisation = false;  // CONTROLE1 11 "Baixa no Estoque na Autorização da Ordem de Serviço"
};

// The quantity one item of a product of kind `kind` and loss `loss` % takes
// from stock, to four decimals: its area (with the loss) for kind "1", its
// quantity for "2", nothing for the others.
double stockQuantity(const QString& kind, double loss, double area, double qty, bool withLoss);

class StockLines {
public:
    // `quantity` (in the product's unit) of product `product`.
    void add(int product, double quantity);
    bool isEmpty() const { return moved_.empty(); }
    // What each product moves, summed (positive: the quantity taken out).
    const std::map<int, double>& byProduct() const { return moved_; }

private:
    std::map<int, double> moved_;
};

// Moves the summed quantities on the server, one statement per product, in
// the caller's transaction: two seats moving the same stone lose nothing.
void moveStock(kit::db::Transaction& tr, const StockLines& lines, StockDirection dir);

// The kind a stored item's product moves stock by: for an item picked while
// its product was out of use ("5", MOVIMENTO1.TIPO_ITEM) a stone's ("1"), by
// its area, whatever the product's kind was at the save or is now; else the
// product's own kind (LINHA), or, for a product put out of use since
// ("Desativar" writes "5" over its kind), the kind the item was sold as.
QString stockKind(const QString& productKind, const QString& soldKind);

// Whether a stored item took stock by its kind (stockKind): every one but an
// item picked out of use ("5") stored before items kept what they took
// (`keptStored` false: QTDE_BAIXA null), for which the earlier program's
// save took nothing. "Acerto do Estoque" counts an item by this rule and
// the cancel gives back by it, so the two agree whichever runs first.
bool itemTookStock(const QString& soldKind, bool keptStored);

// Gives back what the items of stored order `codigo` hold: each item the
// quantity its save (or a later exchange) took; an item stored before that
// was kept, by the rule as it stands now (stockKind, the loss with
// `now.withLoss`; nothing when the stock leaves at the authorisation), less
// what the order's authorised O.S.s hold of the product with the stock
// leaving at the save, or, with it leaving at the authorisation, what they
// carry and held nothing for. The items then hold nothing. Items whose
// product is gone move nothing.
void giveBackDocumentStock(kit::db::Transaction& tr, int codigo, const StockSwitches& now);

// The item exchange of an order ("Alterar Pedido"): item `item` gives back
// what it holds to the product it names, and the product `newCode` loses it
// by its own kind and loss (out of use, by the kind the item was sold as;
// an item picked out of use, by its area),
// unless the stock leaves at the authorisation now; the item keeps what it
// took. An item of stone stored before that was kept gives back what the
// cancel would give back for it (giveBackDocumentStock: what the order's
// authorised O.S.s keep tells), and the new product takes only where it
// gives back. Call before the item's COD_PRODUTO is written.
void exchangeItemStock(kit::db::Transaction& tr, int item, const QString& newCode, const StockSwitches& now);

// The "99999" prefix of items added in the service-order editor.
inline const QString kAddedItemPrefix = QStringLiteral("99999");

// The product code a service-order item stands for: an added item's code
// after the prefix.
QString productCodeOf(const QString& codProduto, int maxLength = 8);

// The O.S. authorisation: service order `serviceOrder` takes the stock of
// its stored items by the rule as it stands now (a product put out of use
// since, by the kind the item was sold as), or nothing when the stock
// does not leave at the authorisation; each item keeps what it took. A
// delivery order's line takes nothing where its O.S. item stands authorised
// (the O.S., or the order's save, holds that stone), and what it carries
// otherwise; an O.S. item takes only what its delivery lines do not hold,
// and they hand theirs over to it.
void lowerServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now);

// Whether the authorisation of service order `serviceOrder`, made now, takes
// its stock: where its order's save did not take it, as the order's items
// still standing keep it (the switch `CONTROLE1` 11 turned between the save
// and the authorisation moves the stone neither twice nor nowhere); where
// nothing kept tells, the switch as it stands now.
bool authorisationTakesStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now);

// Whether the authorisation of service order `serviceOrder` took its stock,
// as its items keep it: one holding more than 0 says it did, a stone or
// resale item holding 0 says it did not (the switch was off then); where
// nothing kept tells (items authorised before that was kept, or only
// services), the switch as it stands now. Read before a give-back.
bool serviceOrderTookStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now);

// Takes the authorised service and delivery orders of sale `order` for the
// caller's transaction (waiting for a seat stepping one back), so what they
// hold is read, and handed over or taken, as it stands until the commit.
void takeAuthorisedServiceOrders(kit::db::Transaction& tr, int order);

// What the authorised service and delivery orders of sale `order` still
// hold from their authorisations, by product.
std::map<int, double> serviceOrdersHolding(kit::db::Transaction& tr, int order);

// Hands over to the order's items, by product, up to `taken` of what the
// authorised service and delivery orders of sale `order` hold: those rows
// keep that much less, so each m² is held by one row (an order item or an
// O.S. item) and given back once, by whichever steps back first.
void handOverServiceOrderHold(kit::db::Transaction& tr, int order, std::map<int, double> taken);

// The authorised service orders of sale `order`, and its authorised
// delivery orders' lines whose O.S. item is not authorised, take what they
// carry of stone or resale products and held nothing for (authorised while
// the order's save held it), by the rule now (the loss with `withLoss`):
// they keep it, and the lines say what to lower.
StockLines serviceOrdersTakeWhatTheyCarry(kit::db::Transaction& tr, int order, bool withLoss);

// Its step back: each item of `serviceOrder` gives back what it took; an
// item authorised before that was kept, by the rule as it stands now. The
// items then hold nothing.
void giveBackServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now);

// "Retornar O.S. Autorizada p/ Liberada" (and the cancel stepping the O.S.s
// back): the O.S.'s authorisation held the whole of each item, its
// authorised delivery orders' lines keeping 0; stepped back, it is no
// longer authorised, so each such line holds its part again (as it would
// had the O.S. never been authorised) and the item gives back the rest.
// An item authorised before that was kept holds, for this, what the rule
// as it stands gives back for it. An alteration, which takes the stock
// again at once, gives back whole.
void stepBackServiceOrderStock(kit::db::Transaction& tr, int serviceOrder, const StockSwitches& now);

}  // namespace sales
