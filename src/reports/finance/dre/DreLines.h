// The lines of an income statement (DRE) as the window lists and prints
// them: text with its indentation, the three values, the style marks, and
// what both statements share to write them: the revenue lines, the zebra
// shading of detail lines, the colours, and the user's X_DEMORESUL rows.
#pragma once

#include "kit/text/Money.h"

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::dre {

using kit::text::Money;

// The style marks of CD1: section headings, group headings and the revenue
// total, direct expenses, block totals, totals and indicators, group
// subtotals, results. The zebra shades of CD2 are "X" and "Y".
namespace mark {
inline const QChar kHeading = QLatin1Char('X');
inline const QChar kGroup = QLatin1Char('S');
inline const QChar kDirect = QLatin1Char('D');
inline const QChar kBlock = QLatin1Char('Y');
inline const QChar kTotal = QLatin1Char('T');
inline const QChar kSubtotal = QLatin1Char('A');
inline const QChar kResult = QLatin1Char('F');
inline const QChar kShadeX = QLatin1Char('X');
inline const QChar kShadeY = QLatin1Char('Y');
}  // namespace mark

struct DreLine {
    QString text;               // leading blanks are the indentation; empty on a spacer
    std::optional<double> vl1;  // "VALOR"
    std::optional<double> vl2;  // "VL. VENDA" (revenue lines)
    std::optional<double> vl3;  // "DESC." (revenue lines)
    QChar cd1;                  // style of the line (null: none)
    QChar cd2;                  // zebra shade of a detail line, "X" or "Y"
};

// Builds the statement line by line. The zebra state starts at "0": the
// revenue lines alternate by their own rule, the account lines of the
// sections alternate through every group and section.
class DreWriter {
public:
    void add(int indent, const QString& text, QChar cd1 = {}, std::optional<double> vl1 = {});
    void add(int indent, const QString& text, QChar cd1, Money vl1) { add(indent, text, cd1, vl1.toDouble()); }
    void spacer(int count = 1);
    // A revenue line (2 to 5): shaded "X" while the state is "0"; the kinds
    // 1 and 3 leave it "1", 2 and 4 leave it "0".
    void revenue(int kind, Money gross, Money discount, Money net);
    // A line shaded by the revenue rule without moving the state (the
    // direct-expense total, the deductions line).
    void shadedTotal(int indent, const QString& text, QChar cd1, Money value);
    // An account line of a section (20 blanks): "X" when the state is "X",
    // then the state flips between "X" and "Y".
    void account(const QString& name, Money value);

    const QVector<DreLine>& lines() const { return lines_; }

private:
    QChar revenueShade() const { return state_ == QLatin1Char('0') ? QLatin1Char('X') : QLatin1Char('Y'); }
    QVector<DreLine> lines_;
    QChar state_ = QLatin1Char('0');
};

// The sales figures of a period (gross, discount share and net by item
// kind, and the direct expenses).
struct SalesFigures {
    Money gross[4], discount[4], net[4];
    Money sumDiscount;  // the orders' DESCONTO
    Money sumItems;     // the items' TOTAL_VISTA, every kind
    double rate = 0;    // the discount as a percentage of the items
    Money cmv, commissions, rt, taxes;
    Money revenue() const { return net[0] + net[1] + net[2] + net[3]; }
};

// Lines 1 to 11 of both statements: "1.0 - RECEITA BRUTA", a line per
// kind sold (a non-zero gross or net, a negative one included), and, with a positive revenue, its total and the
// direct expenses (their total only with "Cons. C.M.V.").
void writeRevenue(DreWriter& w, const SalesFigures& f, bool cmvTicked);

// The colours of a line: on the screen and in the print (which paints
// white the detail lines of the second shade and keeps the colours of the
// line before it where a line has no mark).
struct LineColours {
    QColor background, text;
};
std::optional<LineColours> gridColours(QChar cd1, QChar cd2);
std::optional<LineColours> printColours(QChar cd1, QChar cd2);

// Replaces the user's X_DEMORESUL rows by the lines in `tr` (the caller
// commits, so a failure leaves the previous rows as they were).
void writeLines(kit::db::Transaction& tr, int user, const QVector<DreLine>& lines);
// The user's rows in line order.
QVector<QVariantMap> storedLines(kit::db::Database& db, int user);

}  // namespace reports::dre
