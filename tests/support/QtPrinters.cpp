/*
 * Prints Qt values readably in failed expectations; the functions stay in the global namespace
 * because googletest finds PrintTo through the namespace of the argument's type.
 */
#include "support/QtPrinters.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(l[i], os);
    }
    *os << '}';
}

// The type name keeps equal-looking values apart: the number 5 prints as "int 5", the text as
// "QString 5".
void PrintTo(const QVariant& v, std::ostream* os)
{
    if (v.isNull())
        *os << "null";
    else
        *os << v.typeName() << ' ' << v.toString().toStdString();
}

void PrintTo(const QDate& d, std::ostream* os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("invalid date"));
}

void PrintTo(const QDateTime& d, std::ostream* os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("invalid date-time"));
}

void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
