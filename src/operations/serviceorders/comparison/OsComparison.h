// "Comparativo" of the service-order editors ("Mod. C"): what the client
// bought in the order beside what its service orders executed, item by item
// and room by room, with each room's balance and the totals that the
// comparison's extra stores.
//
// "Executar" writes the user's rows in one transaction: the O.S. items of the
// order (X_MOVCOMPARA), the rooms (X_AMBIENTE: 1 a room of the order, 2 a room
// only in the service orders) and the result lines (X_MOVDIA), which the
// grid, the print and the export read back.
//
//   ComparisonOptions o; o.order = 1532; o.user = 7; ...
//   ComparisonResult r = OsComparison(db).run(o);
//   ui->RealEdit18->setMoney(r.totals.orderValue);
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

// The comparison's words when the database refuses to clear or rewrite the
// user's work rows (another seat holds them): nothing of the run is kept.
inline const QString kErroExclusaoComparativo = QStringLiteral("Houve erro na exclusão!");

// The legend of the result grid and print.
inline const QString kComparisonLegend =
    QStringLiteral("N=Não Autorizada     A=Autorizada       C=Concluida      E=Romaneio de Entrega");
inline const QString kRoomBalance = QStringLiteral("              SALDO DO AMBIENTE");

// Column "S" of an O.S. item: "N" not authorised, "A" authorised, "C"
// concluded, "E" on a delivery romaneio, "" otherwise. A null column has no
// value; an empty string is a value.
QString comparisonLetter(const QVariant& autoriza, const QVariant& liquidacao, const QVariant& parcial);

// One result line (a row of X_MOVDIA): the text, the cells CP1..CP8
// (sold quantity, m², value; O.S. quantity, m², value; balance; letter), the
// screen colour class CD1 and the print style CD3.
struct ComparisonLine {
    QString historico;
    QString cp[8];
    QString cd1, cd3;
};

struct ComparisonOptions {
    int order = 0;  // the O.S.'s sales order (N_VENDA)
    int user = 0;
    bool considerInstallation = false;  // "Considerar Instalação": installation labour on both sides
    bool hideTotals = false;            // "Não Imprimir Vlr Perido/ O.S": no totals block
    bool discountIndex = true;          // "Imprimir Indice de Desconto no Comparativo"
    bool noInstallationData = false;    // CONTROLE1 63 "NÃO APRESENTAR DADOS DE COLOCAÇÃO NO COMPARATIVO"
    bool ipiOutside = false;            // the firm whose order values carry the IPI (CNPJ 90.000.014/0001-14)
    bool roomBalanceM2 = true;          // model B/C: room balances with the ordered and executed m²
};

struct ComparisonTotals {
    kit::text::Money sold;         // R10: the sold items compared
    kit::text::Money executed;     // R11: the O.S. items compared
    kit::text::Money notSent;      // RealEdit11: sold items no O.S. executed
    kit::text::Money notSold;      // RealEdit12: O.S. items the order never sold
    kit::text::Money balance;      // the overall balance of the rooms
    kit::text::Money orderValue;   // RealEdit18 "VL. PEDIDO"
    kit::text::Money executedNet;  // RealEdit19 "EXECUÇÃO": the executed value less the order's discount
    kit::text::Money difference;   // RealEdit20 "DIFERENÇA"
};

struct ComparisonResult {
    QVector<ComparisonLine> lines;
    ComparisonTotals totals;
};

// What the comparison reads, as the database gives it.
struct ComparisonSoldItem {
    int iVendas = 0;
    QString ambiente, codProduto, descricao;
    double qtde = 0, qtdeM2 = 0;
    kit::text::Money total;
};
struct ComparisonOsItem {
    int pedido = 0;  // the sold item it came from; 0 for an item added in the O.S.
    QString ambiente, codProduto, descricao;
    double qtde = 0, qtdeM2 = 0;
    kit::text::Money value;
    QString letter;
};
struct ComparisonOrder {
    bool found = false;
    kit::text::Money valor, desconto, ipi;
    double valorPgto = 0;  // the order's discount, in per cent
};

// The result lines and totals, from the sold items (room, item order), the
// O.S. items (in the order written) and the order's header.
ComparisonResult compareOrder(const QVector<ComparisonSoldItem>& sold, const QVector<ComparisonOsItem>& executed,
                              const ComparisonOrder& order, const ComparisonOptions& o);

class OsComparison {
public:
    explicit OsComparison(kit::db::Database& db) : db_(db) {}

    // Step of the items (O.S. items written) and of the rooms (rooms compared).
    using Progress = std::function<void(int done, int total)>;
    void onItems(Progress p) { items_ = std::move(p); }
    void onRooms(Progress p) { rooms_ = std::move(p); }

    // "Executar": the user's work rows replaced by the comparison, in one
    // transaction.
    ComparisonResult run(const ComparisonOptions& o);

private:
    kit::db::Database& db_;
    Progress items_, rooms_;
};

}  // namespace operations::serviceorders
