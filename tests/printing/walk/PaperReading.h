// Reading a printed document's figures the way a client reads the paper: the
// rooms under their headers, each line's quantity, unit price and total, the
// room's subtotal, the totals box with its captions, each room's stone list;
// and the checks that they add up. Every figure is read from the page model
// by the control that printed it (a layout's cell names) or, in the totals
// box, by the caption it stands beside.
#pragma once

#include "kit/report/PageModel.h"
#include "kit/text/Money.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace paperwalk {

using kit::text::Money;

// A printed figure: its value, and the step of its last printed decimal
// (0,01 for "1.234,56", 0,001 for "1,250").
struct Figure {
    double value = 0;
    double step = 1;
    Money money;
};
std::optional<Figure> figureOf(const QString& text);

// Which controls of a layout print what, by name.
struct Reading {
    QString room;                 // the room's name
    QString lineTotal;            // a line's total, in a cell of its own
    QString lineTotalInMemo;      // or in a memo, after this text (the budget by sets)
    QString lineMemo;             // the memo that text stands in
    QStringList quantities;       // the cells a line's quantity prints in
    QString unitPrice;            // the line's unit price
    QString length, width, area;  // its measures and square metres
    QString unit;                 // its unit ("M2", "ML", "PC" ...)
    QString roomTotal;            // the room's subtotal
    QString stones;               // the room footer's memo of stones ("GRANITO = 3,75 M2")
    // The room footer's quantities by kind, "QTDE MAT.:   5,05 M2" and the
    // like: material, resale, service, labour, in that order.
    QStringList roomKinds;
    QString totalsCaptionPrefix;  // only captions of the totals box start so ("" any)
    // The quick budget prints rooms, lines and totals in one band: the room
    // is a description with no total beside it (a group's title starts with
    // blanks), the room's total a line whose description says so.
    QString lineText;          // the description cell of the one band
    QString roomTotalText;     // a line that is the room's total ("TOTAL DO AMBIENTE")
    QString skippedTotalText;  // a line that is a group's total ("TOTAL DO ITEM")
};

struct PrintedLine {
    int page = 0;
    double top = 0;
    Figure total;
    std::vector<Figure> quantities;  // each quantity cell that printed a figure
    std::optional<Figure> unitPrice, length, width, area;
    QString unit;
};

struct PrintedRoom {
    QString name;
    std::vector<PrintedLine> lines;
    std::optional<Figure> subtotal;
    QMap<QString, Figure> stones;  // description -> m²
    QMap<int, Figure> kinds;       // the footer's quantity by kind (0 material ... 3 labour)
};

// A line of the totals box: its caption, its value and the sign its caption
// gives ("(+)" adds, "(-)" takes off, 0 for the sub-total and the total).
struct TotalsLine {
    QString caption;
    Figure value;
    int sign = 0;
    bool subTotal = false;
    bool total = false;
};

struct PrintedDocument {
    std::vector<PrintedRoom> rooms;
    std::vector<TotalsLine> totals;
    int figures = 0;  // room headers, line totals and room subtotals read
};

PrintedDocument readDocument(const kit::report::Document& doc, const Reading& reading);

// What the paper must say, from the document that was printed.
struct Expected {
    struct Room {
        QString name;
        Money total;
        QMap<QString, double> stones;  // description -> m² (only where the layout lists them)
        bool subtotal = true;          // the layout prints the room's subtotal
        // The room's quantities by kind (material m², resale, service,
        // labour), where the layout's footer prints them.
        std::optional<std::array<double, 4>> kinds{};
        // The square metres of its stones sold by the square metre: what its
        // lines sold by "M2" print beside their area, where each does.
        std::optional<double> squareMetres{};
    };
    std::vector<Room> rooms;
    Money itemsTotal;  // "Total de Vendas:"
    Money discount;
    Money ipi;                               // IPI or freight
    Money installation;                      // "COLOCAÇÃO:" as entered
    bool installationDeducted = false;       // the firm that takes the installation off
    bool foldsNegativeInstallation = false;  // the layout folds it into the freight line
    Money documentTotal;                     // "Total Geral:"
    int lines = 0;                           // the lines the layout prints (items or printed lines)
    bool listsStones = false;
    bool totalsBox = true;  // the layout prints a totals box
    // The lines' figures are money (a quantity sheet's are quantities: only
    // the rooms, the count and each line's own figures are checked).
    bool money = true;
    // Each room's subtotal runs on over the rooms before it (the comparison
    // sheet's "Total:").
    bool runningSubtotals = false;
    // "Valores" ticked: the room subtotals and the totals box print what the
    // layout leaves of them; a "Valor Total" that prints still adds up.
    bool valuesHidden = false;
    // "M.M.(%)": the layout lengthens a material's length itself (or over a
    // copy that carries it) and prints it so.
    double markup = 0;
    bool appliesMarkup = false;
    QList<double> materialLengths;  // the materials' lengths as entered
};

// Each failure as one line of text; `checks` counts every comparison made.
QStringList checkPaper(const PrintedDocument& paper, const Expected& e, int& checks);

}  // namespace paperwalk
