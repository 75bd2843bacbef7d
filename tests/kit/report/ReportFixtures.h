// Small helpers shared by the report tests.
#pragma once

#include "kit/report/PageModel.h"
#include "kit/report/RowSource.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QVariantMap>
#include <QVector>
#include <ostream>

// Readable QString / QStringList in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (int i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

namespace reporttest {

inline const QDateTime kPrinted(QDate(2024, 3, 5), QTime(14, 30, 0));

// Rows of (VENDEDOR, NOME, VALOR).
inline QVector<QVariantMap> salesRows(const QVector<std::tuple<QString, QString, double>>& rows)
{
    QVector<QVariantMap> out;
    for (const auto& [seller, name, value] : rows)
        out.append(QVariantMap{{"VENDEDOR", seller}, {"NOME", name}, {"VALOR", value}});
    return out;
}

// Texts of the items a control printed, page after page.
inline QStringList textsNamed(const kit::report::Document& doc, const QString& name)
{
    QStringList out;
    for (const auto& page : doc.pages)
        for (const auto* it : page.itemsNamed(name))
            out << it->text;
    return out;
}

// The page (1-based) on which the first item with this text printed; 0 when none.
inline int pageOf(const kit::report::Document& doc, const QString& text)
{
    for (const auto& page : doc.pages)
        for (const auto& it : page.items)
            if (it.text == text)
                return page.number;
    return 0;
}

inline const kit::report::Item* itemWithText(const kit::report::Document& doc, const QString& text)
{
    for (const auto& page : doc.pages)
        for (const auto& it : page.items)
            if (it.text == text)
                return &it;
    return nullptr;
}

}  // namespace reporttest
