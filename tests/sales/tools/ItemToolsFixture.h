// A fresh database with a few catalogue rows and the scratch items of two
// users, for the bulk item tools.
#pragma once

#include "support/DbFixture.h"

#include <QStringList>
#include <QVariantMap>

namespace itemtoolstest {

constexpr int kSeller = 7;  // the user whose document is edited
constexpr int kOther = 8;   // another user, whose rows nothing may touch

class ItemToolsTest : public testsupport::DbTest {
protected:
    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            params << QLatin1Char(':') + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
    }

    // One item row; `row` names the columns that matter to the test.
    int item(int user, const QString& room, const QString& product, QVariantMap row = {})
    {
        const int cod1 = scalar(QStringLiteral("select gen_id(GEN_X_MOVITEMP_ID, 1) from RDB$DATABASE")).toInt();
        row.insert(QStringLiteral("COD1"), cod1);
        row.insert(QStringLiteral("USUARIO"), user);
        row.insert(QStringLiteral("AMBIENTE"), room);
        row.insert(QStringLiteral("COD_PRODUTO"), product);
        insert(QStringLiteral("X_MOVITEMP"), row);
        return cod1;
    }

    QVariant column(int cod1, const QString& name)
    {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP where COD1 = :c").arg(name),
                      {{QStringLiteral("c"), cod1}});
    }

    int count(const QString& where, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from X_MOVITEMP where ") + where, params).toInt();
    }
};

}  // namespace itemtoolstest
