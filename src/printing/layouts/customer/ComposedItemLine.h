// The item lines of the composed budgets (model 7, the brenol, qrt and vsn
// budgets) and of the qrt order, a copy of the qrt budget: one line per item
// of the room, its cells filled from the item and shown or hidden by the
// sales form's boxes, the line shaded alternately (CONTROLE1 23), numbered
// room.item in the qrt layouts, the item added to the room's sums and, in
// the qrt layouts, the stone it uses to the room's summary.
//
// The four variants are one rule: they differ in the points of a table
// (numbering, quantities by kind, picture, the base unit price and the "ML"
// and "M2" unit rules), below as data.
//
// The "M.M.(%)" percentage lengthens a material's length once: the printed
// lines of the plain mode (boxes "3" and "4" without "5") already carry it,
// and are not lengthened again here nor by the silent pass.
#pragma once

#include "printing/layouts/customer/OrderItemLine.h"

#include <QColor>
#include <optional>

namespace printing::layouts::customer {

enum class ComposedVariant { Ma, Brenol, Vsn, Qrt };
ComposedVariant composedVariant(Member m);

// The length and area of an item with the percentage (the area of a
// material only, from its measures: QTDE_M2 is not read).
double lengthWithMarkup(const ItemRow& r, const ItemOptions& o);
double areaWithMarkup(const ItemRow& r, const ItemOptions& o);

// One item added to the room's sums: its total, and (where the layout keeps
// them) its quantity by kind, a material by its square metres (with the
// percentage, by its measures) and a service by its quantity with the
// percentage. The item line and the silent pass of "S/Inform." add alike.
void addItemToRoom(const ItemRow& r, const ItemOptions& o, bool byKind, RunningValues& sums);

// One line: the cells as the line before left them go in, the line's come
// out. Returns the band's colour when the line is shaded or not (zebra
// rows), nothing when the shop prints no zebra.
struct ComposedCells {
    ItemCells cells;
    QString number;  // the qrt item number, "2.3 - "
};
std::optional<QColor> composedItemLine(ComposedVariant v, const ItemRow& r, const ItemOptions& o, ComposedCells& c,
                                       RunningValues& sums);

// The shaded colour of a zebra row (the layouts' 14150892).
inline const QColor kZebra = QColor(236, 236, 215);

class ComposedItemLines : public BandPart {
public:
    explicit ComposedItemLines(CustomerFrame& frame);

private:
    void beforePrint();
    CustomerFrame& f_;
    ComposedVariant variant_;
    kit::report::Label *number_ = nullptr, *qtde_, *comp_, *x_, *larg_, *m2_, *unidade_, *unitario_, *total_;
    kit::report::Memo* descricao_;
    kit::report::Image* picture_ = nullptr;
};

}  // namespace printing::layouts::customer
