// The two stock balances of a product. The available stock ("Est. Disp.") is
// PRODUTOS.SALDO_M2; the physical stock ("Est. Físico") is never stored. Both
// are computed from the same documents:
//
//   available = purchases received + manual entries - manual exits - sold
//   physical  = purchases received + manual entries - manual exits - delivered
//
// A raw material (LINHA "1") counts in m² (QTDE_M2 of items of kind "1"),
// every other kind in pieces (QTDE of items of kind "2"). A product out of
// use (LINHA "5") counts each item as the order's save moved it (a stone's
// m², a resale's pieces), and an item picked while its product was out of
// use (kind "5") counts as its product now moves it. Sold: order items
// (MOVIMENTO1.TIPO "2"). Delivered, by PARAM.CONTROLE1: position 58, the
// completed service-order items; else 53, the delivery orders as issued; else
// the delivery orders once delivered. Manual moves (MOVESTOQUE) add "E" rows
// and subtract "S" rows, QTDE for the available and QTDE_F for the physical.
//
// Every figure is read from committed data, each sum over all products at
// once, so a run over the whole catalogue is a handful of statements.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace purchasing::stock {

enum class DeliveredRule { CompletedServiceOrders, IssuedDeliveries, DeliveredDeliveries };
DeliveredRule deliveredRule(const QString& controle1);

// Rows counted: all dates, those before a day, or those up to a day included.
struct Cutoff {
    enum Kind { All, Before, UpTo } kind = All;
    QDate day;
};

// The figures of every product, by product code as text.
struct Figures {
    QHash<QString, double> purchases;
    // Of the purchases, what a receipt confirmed and has not yet posted
    // (items still "X"): in the yard, but the posting still adds it to the
    // available stock.
    QHash<QString, double> purchasesWaiting;
    QHash<QString, double> entriesAvailable, exitsAvailable, entriesPhysical, exitsPhysical;
    QHash<QString, double> soldRaw, soldOther, deliveredRaw, deliveredOther;
};
// `only`: the figures of that product alone.
Figures readFigures(kit::db::Transaction& tr, const Cutoff& cut, DeliveredRule rule, std::optional<int> only = {});

struct Balances {
    double physical = 0;
    double available = 0;
};
// The balances of one product from the figures, each figure and each
// balance rounded to `decimals`.
Balances balancesOf(const Figures& f, int product, bool rawMaterial, int decimals);

using Progress = std::function<void(int done, int total)>;

// "Acerto do Estoque" / "Ajuste do Estoque Disponível": SALDO_M2 of each of
// `products` set to its available balance (all dates, or before `before`),
// each product locked, read and written in a transaction of its own, so a
// sale another seat saves during the run keeps its decrement. Writes
// SALDO_M2 only; with `cardUser`, the last product's opening line (by
// `rule`) becomes that user's card. Returns the last product's balances.
Balances recomputeAvailable(kit::db::Database& db, const QVector<int>& products, std::optional<QDate> before,
                            const Progress& progress = {}, std::optional<int> cardUser = std::nullopt,
                            DeliveredRule rule = DeliveredRule::DeliveredDeliveries);

// "Acerto do Estoque": SALDO_M2 of each of `products` set as
// recomputeAvailable sets it over all dates. A product whose write the
// database refuses (another seat holds its row, the server refuses) is told,
// `failed` and then why, keeps its stock, and the run goes on with the next
// product. Returns how many were refused.
int settleAvailable(kit::db::Database& db, const QVector<int>& products, const QString& failed,
                    const Progress& progress = {});

// The product codes and kinds of a list (CODIGO, LINHA).
struct StockProduct {
    int codigo = 0;
    bool raw = false;
    QString descricao;
    double saldo = 0;
};

// The card of one product over a period: the opening line, then one line per
// manual move, purchase item, service/delivery order and sales order, each
// with both running balances. Written into the user's rows of
// X_MOV_ESTOQUE1/2 (replacing the previous card) and returned.
struct CardLine {
    QDate data;
    QString oeNfe;
    QString pv;
    QString cliFor;
    double entrada = 0;
    double saida = 0;
    double estFisico = 0;
    double venda = 0;
    double estDispo = 0;
    QString cv1;
    // A purchase line's quantity still waiting to be posted: in the physical
    // balance, not yet in the available one. Not written to the card.
    double waiting = 0;
};
struct Card {
    QVector<CardLine> lines;
    Balances end;
    // The period it was built over (an automatic adjustment dated after the
    // period reads up to its own date): what its print is titled with.
    QDate from, to;
};
// `progress`, when given, follows the period's movements as they are
// written: how many so far of how many in all.
using CardProgress = std::function<void(int done, int total)>;
Card buildCard(kit::db::Database& db, int user, int product, bool rawMaterial, const QDate& from, const QDate& to,
               DeliveredRule rule, const CardProgress& progress = {});
// The same inside `tr`, whose read-write part is open: the card sees what
// `tr` locked and wrote.
Card buildCard(kit::db::Transaction& tr, int user, int product, bool rawMaterial, const QDate& from, const QDate& to,
               DeliveredRule rule, const CardProgress& progress = {});

inline const QString kClienteNaoLocalizado = QStringLiteral("CLIENTE NÃO LOCALIZADO");

// The card a correction's shown balances came from.
struct CardSpec {
    int user = 0;
    bool raw = false;
    QDate from;
    QDate to;
    DeliveredRule rule = DeliveredRule::DeliveredDeliveries;
};

// "Confirma": corrections of the available and/or physical balance to typed
// values, each an "S" move of (shown - typed); the available one also sets
// SALDO_M2. One transaction. With `card`, the product row is locked and that
// card built again first: when a balance corrected no longer ends where it
// was shown (another seat sold, delivered or received since, or an
// adjustment was made), nothing is written and kCartaoMudou is raised, so
// the difference is never taken from figures that are no longer true. The
// typed balance is the one at the card's end: SALDO_M2 becomes it plus what
// moved after that end (the typed value itself when the card reaches today).
// A product deleted meanwhile is refused (RowChangedError, kProdutoNaoExiste)
// and nothing is written.
struct Adjustment {
    int product = 0;
    QString nome;
    QDate data;
    QString historico;
    std::optional<std::pair<double, double>> available;  // {shown, typed}
    std::optional<std::pair<double, double>> physical;   // {shown, typed}
    std::optional<CardSpec> card;
};
void adjust(kit::db::Database& db, const Adjustment& a);
inline const QString kProdutoNaoExiste = QStringLiteral("O produto não existe mais.");
inline const QString kCartaoMudou =
    QStringLiteral("O estoque deste produto mudou desde o cartão. Execute o cartão novamente.");

// "Fazer Ajuste Automático do Estoque Utilizando o Saldo da Tabela de
// Produtos", one product in one transaction: the product row is locked and
// its SALDO_M2 read, then the card of the period is built, so a sale saved
// meanwhile on another seat is in both figures or in neither; both balances,
// as they stand over every date, are corrected to that SALDO_M2 by two "S"
// moves and SALDO_M2 stays as read (so a period that ends before the last
// movement keeps what moved since). Returns the card of the period, as it
// stood before the corrections.
struct AutoAdjustment {
    int product = 0;
    bool raw = false;
    QDate from;
    QDate to;
    QDate data;
    QString historico;
};
Card adjustToStored(kit::db::Database& db, int user, const AutoAdjustment& a, DeliveredRule rule);

// The position at a day: both balances of every listed product valued at its
// cost in reais or its sale price, written into the user's rows of
// X_MOV_ESTOQUE2 (one row per product; X_MOV_ESTOQUE1 emptied). One
// transaction. A cost in dollars or euros is turned into reais by the latest
// quote, as the price lists do; a product of no known currency (ORIGEM other
// than "1" to "3") is valued at its cost as stored.
struct PositionProduct {
    int codigo = 0;
    QString descricao;
    bool raw = false;
    double custo = 0;  // CUSTO, in the currency of ORIGEM
    QString origem = QStringLiteral("1");
    double venda = 0;  // VL_VENDA
};
enum class PositionValue { Cost, Sale };
void buildPosition(kit::db::Database& db, int user, const QVector<PositionProduct>& products, const QDate& day,
                   DeliveredRule rule, PositionValue value, const Progress& progress = {});

// The position's filters: the conditions of the boxes.
struct PositionFilter {
    bool physicalPositive = true;
    bool availablePositive = true;
    bool negative = false;
};
// The user's position rows the boxes let through, by product code as text
// (:u the user); the window's grid and positionRows read it alike.
QString positionSql(const PositionFilter& f);
QVector<QVariantMap> positionRows(kit::db::Transaction& tr, int user, const PositionFilter& f);

}  // namespace purchasing::stock
