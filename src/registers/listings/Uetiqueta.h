// The prints of the mailing list (the user's X_CARTA rows, by name):
// TfrmEtiqueta, address labels two to a row on Letter paper, and
// TfrmEtiqueta1, the birthday report.
#pragma once

#include "kit/report/Report.h"

#include <QVariantMap>
#include <QVector>

namespace registers {

// The three lines of an address label.
QStringList labelLines(const QVariantMap& row);

class TfrmEtiqueta : public kit::report::Report {
public:
    // `rows`: the list's rows in their order.
    explicit TfrmEtiqueta(const QVector<QVariantMap>& rows);

private:
    kit::report::VariantRows pairs_;
};

class TfrmEtiqueta1 : public kit::report::Report {
public:
    explicit TfrmEtiqueta1(const QVector<QVariantMap>& rows);

private:
    kit::report::VariantRows rows_;
};

}  // namespace registers
