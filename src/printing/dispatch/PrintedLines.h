// The printed lines of a sales document: the items of the sales form merged
// into the lines the budget and order layouts print (X_MOVITEMP2). Materials,
// resale products and installation labour each open a line; a service is
// folded into the line above it, adding its value and its text. With the
// "Modelos:" box "5" the items the seller joined into one set (JUNTA) become
// one line; box "6" composes the sets' texts and, with box "4", moves each
// set's total onto one of its lines.
//
// One builder for every print that needs these lines: the print of
// "&Imprimir", the budget by sets, the delivery slip and the Corvale print
// (each a set of options: LineOptions::deliverySlip, LineOptions::corvale).
//
//   LineOptions o{.box6 = true, .box5 = true, .box4 = true, .model = 4};
//   std::vector<PrintedLine> lines = buildPrintedLines(items, o);
//   if (o.movesSetTotals()) moveSetTotals(lines);
#pragma once

#include "kit/text/Money.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <vector>

namespace printing {

// How the lines are grouped and which text they carry, named by the boxes
// that are checked.
enum class LineMode {
    Plain,   // neither "6" nor "5"
    Sets5,   // "5" without "6": grouped by set, plain texts
    Sets6,   // "6" without "5": the detailed texts of models 4 and 7
    Sets65,  // "6" and "5": the usual sets print, one piece per item
};

struct LineOptions {
    bool box6 = false;         // CheckBox28 "6"
    bool box5 = false;         // CheckBox17 "5"
    bool box4 = false;         // CheckBox16 "4"
    double markupPercent = 0;  // RealEdit59 "M.M.(%)"
    int model = 0;             // PARAM.N_DIAS_LIM

    // Installation labour (kind "4") opens a line of its own; otherwise it
    // folds into the line above it as a service does.
    bool labourOpensLine = true;
    // The plain mode keeps each line's position in its room (COD2).
    bool writesPosition = true;
    // The detailed texts of box "6" under models 4 and 7; false: model 4 only.
    bool detailedTextsOfModel7 = true;
    // The Corvale firm's set lines with box "5": its texts, each set's
    // quantity summed over its items and the set's unit (see below), the
    // service groups' names (SERVICO: CODIGO -> DESCRICAO) for its texts.
    bool firmSets = false;
    QHash<int, QString> serviceGroups;

    LineMode mode() const;
    bool movesSetTotals() const { return box6 && box4; }
    // The plain mode lengthens a material's line by "M.M.(%)": its length and
    // its square metres (pieces x lengthened length x width), so the layouts
    // that read the lines print the two, and the price of the square metre,
    // in step. A layout that lengthens by itself does not lengthen such a
    // line again (printedLinesLengthen).
    bool lengthensMaterials() const { return mode() == LineMode::Plain && markupPercent > 0; }

    // The delivery slip without production order: only materials and resale
    // products open a line, no M.M., no position, detailed texts of model 4
    // only.
    static LineOptions deliverySlip(bool box6, bool box5, bool box4, int model);
    // The Corvale firm's print: as the slip, and with box "5" the firm's set
    // lines.
    static LineOptions corvale(bool box6, bool box5, bool box4, int model, QHash<int, QString> serviceGroups);
};

struct PrintedLine {
    // The X_MOVITEMP2 columns of the line but its total and its text. A line
    // of one item, not lengthened, carries the item's unit price as entered
    // (PRECO_UNIT); a line that merges items, or whose length the M.M.
    // changed, carries none: its price is its total over its quantity.
    QVariantMap columns;
    kit::text::Money total;  // TOTAL_VISTA: the sum of the merged items
    QString text;            // HIST_MOD3
    // The set the line was opened for (empty: none); a set item only ever
    // joins a line of its own set in its own room.
    QString set;
};

// Whether "&Imprimir" lengthened the materials of its printed lines, by the
// boxes it built them under ("6" CheckBox28, "5" CheckBox17) and "M.M.(%)".
bool printedLinesLengthen(bool box6, bool box5, double markupPercent);

// Items are rows of X_MOVITEMP (column names as the table has them), in the
// order the sales form holds them.
std::vector<PrintedLine> buildPrintedLines(const QVector<QVariantMap>& items, const LineOptions& options);

// The Corvale firm's names in its set texts: the service group's name up to
// its first "[" (a blank before it stays), the whole name without one; and
// the material's name after the first comma of the item's description (the
// whole description without a comma).
QString firmGroupName(const QString& groupDescription);
QString firmMaterialName(const QString& description);

// Each set's total (lines of one room sharing a non-empty N_FABRICANTE: the
// same code in another room is another set) onto the set's last line, its
// other lines at 0; lines without a set keep their own.
void moveSetTotals(std::vector<PrintedLine>& lines);

// The pieces of text, for the layouts that compose the same words.
namespace linetext {
// "#########,0.00", "#########,0" and "########,0.00" of the texts.
QString twoDecimals(double v);
QString whole(double v);
// The general form: shortest decimal form, comma, no grouping.
QString general(double v);
// A line's unit price (its total over its quantity) through a mask; a line
// without a quantity prints an empty cell instead of stopping the print.
QString unitPrice(kit::text::Money total, double quantity, const QString& mask = QStringLiteral("#,##0.00"));
}  // namespace linetext

}  // namespace printing
