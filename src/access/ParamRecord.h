// The parameter record PARAM (one row) as the rest of the system reads it:
// the switch strings by position, the one-character flags, the selectors.
// Read from a row a form has open (the session's Qy_Param, opened at start
// and never refreshed, or a query of the form's own over PARAM).
#pragma once

#include "kit/db/DataSet.h"
#include "shell/Switches.h"

namespace admin {

class ParamRecord {
public:
    // The current row of `param` (an empty or closed set reads as all off).
    explicit ParamRecord(const kit::db::DataSet& param) : ds_(param) {}

    bool controle(int p) const { return shell::switchOn(text(QStringLiteral("CONTROLE")), p); }
    bool controle1(int p) const { return shell::switchOn(text(QStringLiteral("CONTROLE1")), p); }
    // CONTROLE position 1: "C" register code, "F" maker's code, "V" neither.
    QChar purchaseCodeChoice() const;
    // A flag column: "1" on; RT alone is on with "X".
    bool flag(const QString& column) const;

    // N_DIAS_LIM: the standard budget print model 1..7, 0 for none.
    int budgetModel() const { return intValue(QStringLiteral("N_DIAS_LIM")); }
    // ENTREGA: the service-order model, "0" initial, "1" Mod. B, "2" Mod. C, "3" Mod. A.
    QString serviceOrderModel() const { return text(QStringLiteral("ENTREGA")); }
    int measurementLimit() const { return intValue(QStringLiteral("LIM_MED")); }
    int streetMeasurementLimit() const { return intValue(QStringLiteral("LIM_MEDR")); }
    // SKIN: the look's name; empty is the plain look.
    QString skin() const { return text(QStringLiteral("SKIN")); }
    // TABDEF: the schema version of the database.
    int schemaVersion() const { return intValue(QStringLiteral("TABDEF")); }

    QString text(const QString& column) const;
    int intValue(const QString& column) const;

private:
    bool hasRow() const { return ds_.isActive() && !ds_.isEmpty(); }
    const kit::db::DataSet& ds_;
};

}  // namespace admin
