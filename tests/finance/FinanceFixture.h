// A fresh database with one cash account "CX" (BANCO 001, holder LOJA) and
// the helpers the finance tests share: rows put in by column, switches set
// by position, counts and sums read back.
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <initializer_list>

namespace financetest {

using kit::text::Money;

class FinanceTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insert("CONTAS",
               {{"CONTA", "CX"}, {"BANCO", "001"}, {"DESCRI", "CAIXA"}, {"TITUL", "LOJA"}, {"RECUR", "GERAL"}});
    }

    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), bound);
    }

    // CONTROLE1 positions switched on ("V"), every other one "F".
    void controle1On(std::initializer_list<int> positions)
    {
        QString c1(100, u'F');
        for (int p : positions)
            c1[p - 1] = u'V';
        exec(QStringLiteral("update PARAM set CONTROLE1 = :c1"), {{"c1", c1}});
    }

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        const QString w = where.isEmpty() ? QString() : QStringLiteral(" where ") + where;
        return scalar(QStringLiteral("select count(*) from %1%2").arg(table, w), params).toInt();
    }

    Money money(const QString& sql, const QVariantMap& params = {}) { return Money::fromVariant(scalar(sql, params)); }

    QVariant saldo(const QString& conta = QStringLiteral("CX"))
    {
        return scalar(QStringLiteral("select SALDO from CONTAS where CONTA = :c"), {{"c", conta}});
    }

    // The session of user 00007, MARIA, on this database.
    registers::Context mariasContext()
    {
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00007");
        c.userName = QStringLiteral("MARIA");
        return c;
    }

    testsupport::ScriptedPromptsGuard prompts;
};

}  // namespace financetest
