// The quick multi-item entry ("Montagem Direta"): what one "Incluir" of the
// panel makes of the chosen service group and product before the item line
// confirms it: the locality addition, the sale prices, the item's
// description, the unit price by the kind of item and the shop's switches,
// and the item's total and architect's share (R.T.). Each value is kept to
// the decimals of the box the shop's screen passed it through.
#pragma once

#include "sales/form/SalesParams.h"

#include "kit/text/Money.h"

#include <QString>

namespace kit::db {
class DataSet;
}

namespace sales {

inline const QString kAlturaForaDaEspecificacao = QStringLiteral("Altura não esta dentro da especificação");
inline const QString kInformarQuantidade = QStringLiteral("É Obrigatório Informar a Quantidade...");

struct QuickGroup {
    int code = 0;
    QString description;         // SERVICO.DESCRICAO
    QString unit;                // UM ("M2", "ML")
    double index = 0;            // INDICE
    double freightDiscount = 0;  // DESC_FRETE, percent
    double ifp = 0;
    double qMin = 0, qMax = 0;  // height limits
};

struct QuickProduct {
    int code = 0;
    QString description;
    QString unit;  // UN
    QString kind;  // LINHA
    kit::text::Money vlVenda, prVendaE;
    double bcfp = 0;
    kit::text::Money rt;  // DESCONTO: the item's R.T. value
    double unm2 = 0;      // area of a box
    double weight = 0;    // PESO: pieces per unit
};

struct QuickEntryInput {
    QuickGroup group;
    QuickProduct product;
    double quantity = 0, length = 0, width = 0;  // QTDE, COMP., LARG.
    SalesParams params;
    kit::text::Money localityIndex;  // LOCALIDADE.INDICE of the document
    bool specialTable = false;       // the document sells at the special table
    double rtPercent = 0;            // RealEdit16
    QString boxUnit;                 // TEXTOS.UNIDADE (empty: "CAIXAS")
};

struct QuickEntryResult {
    QString refusal;             // the height check: nothing is confirmed
    QString message;             // shown, the item goes on (a quantity of 0)
    QString description;         // Edit3
    QString note;                // Edit6: boxes or pieces
    kit::text::Money locality;   // RealEdit60 / RealEdit45
    kit::text::Money unitPrice;  // RealEdit66 -> RealEdit5
    // A piece priced by the linear metre (CONTROLE1 17): the price per piece
    // of the item's width, which the item line stores.
    bool byWidth = false;
    kit::text::Money piecePrice;
    kit::text::Money total;         // RealEdit7
    kit::text::Money rt;            // RealEdit6
    double quantity = 0;            // after the boxes rounding
    double area = 0;                // v_Re7
    bool priced = false;            // a total was worked out
    bool percentIncrement = false;  // CONTROLE1 28: the increment is a percentage
};

// The item's description (E): the group's words before its last "[" among
// the first 41 characters, ", " and the product's description.
QString quickItemDescription(const QString& group, const QString& product);

// The unit price (F) from the sale price P and the locality addition.
kit::text::Money quickUnitPrice(const QuickEntryInput& in, kit::text::Money p, kit::text::Money loc);

QuickEntryResult quickEntryPrice(const QuickEntryInput& in);

// The texts of the panel's searches, the typed text bound as :N. A product
// without a maker's code is a product of the common catalogue.
QString quickGroupSearchSql(bool separateTables, bool specialUser);
QString quickProductSearchSql(bool inactive, bool separateTables, bool specialUser);
// The lists as the panel opens.
QString quickGroupListSql(bool separateTables, bool specialUser);
QString quickProductListSql(bool separateTables, bool specialUser);

// One keystroke of a search: the list read again with the typed text,
// upper-cased between "%", bound as :N.
void runQuickSearch(kit::db::DataSet& list, const QString& sql, const QString& typed);

}  // namespace sales
