// The item lines of the dot-matrix layouts and of the brenol, vsn and lum
// orders: one line per item of the room, its cells filled from the item and
// shown or hidden by the sales form's boxes, the item added to the room's
// sums.
//
// The rule works on the cells as they stand: a cell no step sets keeps what
// the line before (or the set-up) left in it, as the layouts always printed
// (a 1 x 1 material's square-metre cell keeps the previous line's state).
// The band reads the cells from its controls, runs the rule and writes them
// back; tests run the rule on cells of their own.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts::customer {

enum class ItemLineKind {
    ImBudget,       // TF_Impedido_im
    ImOrder,        // TF_Impevenda_im
    CustomerOrder,  // TF_impevenda_brenol, TF_Impevenda_vsn, TF_Impevenda_lum
};

struct ItemRow {
    QString linha, um, un, descricao, descricao1, histMod3;
    double qtde = 0, qtdeM2 = 0, comprimento = 0, largura = 0, total = 0;
    double precoUnit = 0;       // the unit price as entered (the qrt lines)
    bool hasPrecoUnit = false;  // a printed line of several items has none
    QString codProduto;

    // The current item of a layout's pass.
    static ItemRow of(CustomerFrame& f);
    static ItemRow fromRow(const QVariantMap& row);
};

// The sales form's boxes and switches the lines read.
struct ItemOptions {
    bool picture = false;        // "Orç/Ped. c/Imagem"
    bool largePicture = false;   // "Ocultar N° Ped/Orç" (the dot-matrix budget's big picture)
    bool hideUnit = false;       // "Un."
    bool hideQtdes = false;      // "Qtdes."
    bool hideUnitPrice = false;  // "V.Unit."
    bool hideTotal = false;      // "Tot.p/Item"
    bool hideMeasures = false;   // "Medidas"
    bool hideM2 = false;         // "M2"
    bool model2 = false, model3 = false, model4 = false;
    // CONTROLE 9 (the dot-matrix and composed budgets) or CONTROLE1 24 (the
    // customer orders).
    bool twoDecimals = false;
    // The composed budgets.
    double markup = 0;        // "M.M.(%)"
    bool lengthened = false;  // the printed lines' materials already carry it
    bool shading = false;     // CONTROLE1 23: zebra rows
};
ItemOptions itemOptions(Member m, const SalesPrintContext& c);

struct ItemCell {
    QString text;
    bool enabled = true;
};
// A cell as its label stands, and put back on a label.
ItemCell readCell(const kit::report::Label* l);
void writeCell(kit::report::Label* l, const ItemCell& c);

struct ItemCells {
    ItemCell qtde, descricao, comp, x, larg, m2, unidade, unitario, total;
    bool picture = false;
    double descricaoPoints = 8;
    // The dot-matrix budget's big picture: picture 180 x 120 at 250, the
    // description 210 wide.
    bool largePicture = false;
};

// One line. `sums` gets the item's total and, where the layout keeps them,
// its quantity by kind.
void itemLine(ItemLineKind kind, const ItemRow& row, const ItemOptions& o, ItemCells& cells, RunningValues& sums);
// A line with no measures (a printed line of a set of several stones, whose
// square metres are theirs together) prints neither length nor width.
void hideAbsentMeasures(const ItemRow& row, ItemCells& cells);

class OrderItemLines : public BandPart {
public:
    explicit OrderItemLines(CustomerFrame& frame);

private:
    void beforePrint();
    CustomerFrame& f_;
    ItemLineKind kind_;
    kit::report::Label *qtde_, *comp_, *x_, *larg_, *m2_, *unidade_, *unitario_, *total_;
    kit::report::Memo* descricao_;
    kit::report::Image* picture_;
};

}  // namespace printing::layouts::customer
