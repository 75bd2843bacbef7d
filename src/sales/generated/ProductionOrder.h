// The production order ("O.S.") generated from a saved order: one MOVENTREGA
// header, one MOVENTREGA1 row per chosen item, and the chosen items of the
// order marked as in production (MOVIMENTO1.OS "G"), written together in one
// transaction or not at all. No widgets: the sales form's "Gravar" calls it
// when the document mode says so, tests drive it. Under the order's lock, an
// order deleted since the form loaded it, or saved or changed by another
// seat, is refused (RowChangedError) and nothing is written.
//
//   ProductionOrderWriter w(db, user);
//   ProductionOrderResult r = w.write(header, settings);
//   if (r.outcome == ProductionOrderOutcome::Written) ... r.codigo ...
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kSemRelacaoEntrega = QStringLiteral("Não possui dados na relação de entrega");
inline const QString kNadaASerGravado = QStringLiteral("Não existe nada a ser gravado");
inline const QString kItemJaEmProducao =
    QStringLiteral("Um item marcado já está em uma ordem de produção deste pedido; desmarque-o.");

// What the production order's header takes from the form showing the order.
struct ProductionOrderHeader {
    int order = 0;  // the order's MOVIMENTO.CODIGO
    QString codcli, nomcli;
    QDate documentDate;  // the order's date, carried by the item rows
    QString seller;      // the chosen seller's name
    QString repCom;      // the "Representante Comercial" box
    QString architect, colocador;
    QDate delivery;  // invalid: none given
    QString obs;
    kit::text::Money discount;         // "Valor do Desc."
    double discountPercent = 0;        // "Desconto (%)"
    double rtIndex = 0;                // "Comissão - Arquiteto (%)"
    kit::text::Money commissionShown;  // "Comissão"
    QString obra, endereco, bairro, cidade, uf, telefone;
    QString userName;     // the logged-in user
    bool pedido = false;  // "Pedido" chosen (the preparation leaves "Orçamento")
    bool aPrazo = false;  // "A Prazo" chosen (the preparation leaves "A Vista")
    // The order's stored version as the form loaded it (storedDocumentVersion):
    // the production order is made from the form's copy of the items only
    // while no other seat has saved or changed the order since.
    QString loadedVersion;
};

// The parameter record's say.
struct ProductionOrderSettings {
    QString entrega;          // PARAM.ENTREGA: "1" every item but labour, "2"/"3" the marked ones
    bool headerOnly = false;  // CONTROLE 15 "Gerar Ordem de Produção Sem os Itens"
    bool indSer = false;      // IND_SER "1"
    // N_DIAS_LIM 7: the observations are a memo, kept whole in OBS1 as the
    // order keeps them (OBS stays empty).
    bool observationsInMemo = false;
};

enum class ProductionOrderOutcome {
    Written,
    NothingMarked,  // ENTREGA "2"/"3" and no item marked in the delivery list
    NothingToSave,  // the user has no items at all
    // ENTREGA "2"/"3": a marked item is already in a production order of the
    // order (nothing written)
    AlreadyInProduction,
};

struct ProductionOrderResult {
    ProductionOrderOutcome outcome = ProductionOrderOutcome::NothingToSave;
    int codigo = 0;     // MOVENTREGA.CODIGO
    int sequencia = 0;  // 1, 2 … per order
    int itemRows = 0;
    int marked = 0;  // MOVIMENTO1 rows marked "G"
};

// An item as the unit-price rule sees it.
struct ProductionItemFacts {
    QString linha;  // kind "1" … "4"
    QString un;
    double qtde = 0, qtdeM2 = 0, comprimento = 0;
    kit::text::Money totalVista, precoVista, precoUnit;
};

// PRECO_UNIT of a production-order item: the item total over the measure it
// is sold by, or the item's own unit price when that cannot be worked out.
kit::text::Money productionUnitPrice(const ProductionItemFacts& item, const ProductionOrderSettings& s);

class ProductionOrderWriter {
public:
    ProductionOrderWriter(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Reads the user's committed scratch items and writes the production
    // order of `h.order`. A database error rolls everything back and goes on
    // as the exception.
    ProductionOrderResult write(const ProductionOrderHeader& h, const ProductionOrderSettings& s);

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
