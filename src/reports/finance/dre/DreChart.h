// The expense chart as the income statements read it: the accounts of
// TABDES with their marks, the groups of TABDES_GRU, and a section of
// groups written with their accounts and subtotals.
#pragma once

#include "reports/finance/dre/DreLines.h"

#include <QVector>
#include <functional>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace reports::finance::dre {

struct ChartAccount {
    QString descri, plcon;
    std::optional<QString> cl, rt, eadre;  // the marks: "X", or nothing (null)
    std::optional<int> group;              // COD_GRU
    bool marked(const std::optional<QString>& m) const { return m && *m == QLatin1String("X"); }
    bool fixed() const { return marked(cl); }            // CL = 'X'
    bool tax() const { return marked(rt); }              // RT = 'X'
    bool outOfDre() const { return eadre.has_value(); }  // EADRE is not null
};

struct ChartGroup {
    int codigo = 0;
    QString descricao;
    std::optional<QString> da;
    std::optional<int> codemp;
};

struct DreChart {
    QVector<ChartAccount> accounts;  // in PLCON order
    QVector<ChartGroup> groups;      // in CODIGO order
};

DreChart readChart(kit::db::Transaction& tr);

// One section: for each group its heading (7 blanks, "S"), a line per
// account of the group that `takes` (20 blanks, shaded) with `amount`, and
// its "SUB TOTAL" (49 blanks, "A"). Returns the section's total.
Money writeSection(DreWriter& w, const DreChart& chart, const std::function<bool(const ChartGroup&)>& groupIn,
                   const std::function<bool(const ChartAccount&)>& takes,
                   const std::function<Money(const ChartAccount&)>& amount,
                   kit::text::RoundingPoint running = kit::text::kMoneyPlaces);

}  // namespace reports::finance::dre
