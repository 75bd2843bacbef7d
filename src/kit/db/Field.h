// A column value read from a query or a data set, with the conversions the
// forms use (AsString, AsInteger, AsFloat, AsDateTime ...). A NULL reads as
// "", 0, 0.0 or an invalid date, as the original fields did.
#pragma once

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
    QDate asDate() const;
    QDateTime asDateTime() const;
    QTime asTime() const;
    QByteArray asBytes() const;
    bool asBool() const;

private:
    QVariant v_;
};

}  // namespace kit::db
