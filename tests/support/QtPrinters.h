// How a failed expectation prints Qt's values: as text, not as bytes. Every
// test unit sees these (the test build includes this header first), so
// EXPECT_EQ on QString, QStringList, QVariant, QDate… reads like the screen.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <iosfwd>

void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QStringList& l, std::ostream* os);
void PrintTo(const QVariant& v, std::ostream* os);
void PrintTo(const QDate& d, std::ostream* os);
void PrintTo(const QDateTime& d, std::ostream* os);
void PrintTo(const QByteArray& b, std::ostream* os);
