// The item row of the budget models 2 to 6, without the report: what each
// cell of the row prints and whether it prints, from the item and the
// sales form's boxes. Each model has its own steps (a later step overrides
// an earlier one, as the shop's layouts always worked); the layouts only put
// the cells on their bands.
//
//   BudgetItem item = BudgetItem::fromRow(row);
//   BudgetRowCells cells = budgetRowCells(4, item, boxes);
//   sums.add(budgetRoomShare(4, item, boxes));
//
// A quotient whose divisor is 0 (no quantity, no m², no length) prints an
// empty cell instead of stopping the print.
#pragma once

#include <QString>
#include <QVariantMap>

namespace kit::report {
class RowSource;
}

namespace printing::layouts {

// The columns of X_MOVITEMP (or of a printed line) a budget row reads.
struct BudgetItem {
    QString linha;       // "1" material by m², "2" resale, "3" service, "4" labour
    QString um;          // UM
    QString un;          // UN, the sale unit (may be empty)
    QString descricao;   // DESCRICAO
    QString descricao1;  // DESCRICAO1
    QString histMod3;    // HIST_MOD3
    double qtde = 0;
    double qtdeM2 = 0;
    double comprimento = 0;
    double largura = 0;
    double total = 0;      // TOTAL_VISTA
    double precoUnit = 0;  // PRECO_UNIT

    static BudgetItem fromRow(const QVariantMap& row);
    // The current row of a layout's rows.
    static BudgetItem fromSource(const kit::report::RowSource& rows);
    // UN, or UM when UN is empty.
    QString saleUnit() const { return un.isEmpty() ? um : un; }
    bool unitSquare() const { return comprimento == 1 && largura == 1; }
};

// The sales form's boxes a row reads (component names in the comments).
struct BudgetBoxes {
    bool op2 = false;            // CheckBox13 "2"
    bool op3 = false;            // CheckBox14 "3"
    bool op4 = false;            // CheckBox16 "4"
    bool medidas = false;        // CheckBox9 "Medidas"
    bool qtdes = false;          // CheckBox11 "Qtdes."
    bool un = false;             // CheckBox12 "Un."
    bool m2 = false;             // CheckBox20 "M2"
    bool vUnit = false;          // CheckBox10 "V.Unit."
    bool totItem = false;        // CheckBox19 "Tot.p/Item"
    bool imagem = false;         // CheckBox1 "Orç/Ped. c/Imagem"
    bool ocultarNumero = false;  // CheckBox23 "Ocultar N° Ped/Orç" (model 3: large picture rows)
    // Model 4 only.
    bool m2TwoDecimals = false;  // CONTROLE position 9
    double markup = 0;           // RealEdit59 "M.M.(%)"
    // The rows are printed lines whose lengths already carry the M.M. (the
    // plain mode of the print writes them so): the percentage is not added
    // a second time.
    bool lengthened = false;
    bool noValues = false;  // LIBERA position 184: the consult-only user
};

struct BudgetCell {
    QString text;
    bool shown = true;
};

struct BudgetRowCells {
    QString description;
    // Models 2 to 4: "Qtde.:" (QTDE or a linear quantity) and the m² cell
    // sharing its place. Models 5 and 6: "Peças" and "Qtde".
    BudgetCell quantity;
    BudgetCell m2;
    // Length, the "X" and width print together.
    BudgetCell length;
    BudgetCell width;
    BudgetCell unit;
    BudgetCell unitPrice;
    BudgetCell total;
    bool picture = false;
};

// The four quantities of a room by item kind.
struct BudgetRoomSums {
    double material = 0;  // m² of raw material
    double resale = 0;
    double service = 0;
    double labour = 0;

    void add(const BudgetRoomSums& o);
};

// Model 2 to 6.
BudgetRowCells budgetRowCells(int model, const BudgetItem& item, const BudgetBoxes& boxes);
BudgetRoomSums budgetRoomShare(int model, const BudgetItem& item, const BudgetBoxes& boxes);

// Model 4's length and m² with the M.M. percentage (L' and M').
double markedLength(const BudgetItem& item, const BudgetBoxes& boxes);
double markedArea(const BudgetItem& item, const BudgetBoxes& boxes);

}  // namespace printing::layouts
