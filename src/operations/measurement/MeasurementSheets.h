// The measurement order sheets (one booking per A4 page, the site checklist
// filled in by hand) and the continuous list, as the measurement order lists
// print them. `name` chooses the sheet: TF_Impmed1, TF_Impmed3, TF_Impmed4,
// TF_Impmed6 or the street TF_Impmedr1; the continuous list is TF_Impmed2 or
// TF_Impmedr2.
#pragma once

#include "kit/report/Report.h"

#include <QHash>
#include <QVariantMap>

namespace operations::measurement {

struct SheetData {
    QVector<QVariantMap> bookings;  // in the list's order
    QString from, to;               // the period as typed
    QString companyName;
    QByteArray logo;
    QHash<int, QByteArray> profiles;  // finish profile drawings by PRODUTOS.CODIGO
};

class MeasurementSheet : public kit::report::Report {
public:
    MeasurementSheet(const QString& name, const SheetData& data);
    const QString& name() const { return name_; }

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);
    void headerBeforePrint(kit::report::Band& band, bool& print);

    QString name_;
    SheetData data_;
    kit::report::VariantRows rows_;
    kit::report::Label* numero_ = nullptr;
    kit::report::Image* profile_ = nullptr;
    kit::report::Memo* info_ = nullptr;
    kit::report::Label* architect_ = nullptr;
};

class MeasurementRoll : public kit::report::Report {
public:
    MeasurementRoll(bool street, const SheetData& data);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    SheetData data_;
    kit::report::VariantRows rows_;
    kit::report::Memo* info_ = nullptr;
};

}  // namespace operations::measurement
