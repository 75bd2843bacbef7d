// A column value read from a query or a data set, with the conversions the
// forms use (AsString, AsInteger, AsFloat, AsDateTime ...). A NULL reads as
// "", 0, 0.0 or an invalid date, as the original fields did.
#pragma once

#include "kit/text/Money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace kit::db {

class Field {
public:
    Field() = default;
    explicit Field(QVariant v) : v_(std::move(v)) {}

    bool isNull() const { return v_.isNull() || !v_.isValid(); }
    const QVariant& value() const { return v_; }
    QString asString() const;  // dates as dd/MM/yyyy, numbers plainly
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    // An amount, exactly: a NUMERIC column at its own scale, a DOUBLE column
    // as the user sees it (its first 15 significant digits, as FormatFloat
    // shows it) at four decimals; a text as typed ("1.234,56"). Every NUMERIC
    // of the schema has at most 15 digits, so none loses one here. NULL reads 0.
    kit::text::Money money() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    QTime asTime() const;
    QByteArray asBytes() const;
    bool asBool() const;

private:
    QVariant v_;
};

}  // namespace kit::db
