// A database of the test's own, a user whose rights the test chooses, and
// scripted prompts and forms, for the client, supplier, mailing and listing
// tests.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Query.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace peopletest {

// Every right granted ("S" in all 198 positions).
inline QString allRights()
{
    return QString(198, u'S');
}
// All rights but the listed positions.
inline QString rightsWithout(std::initializer_list<int> refused)
{
    QString s = allRights();
    for (int p : refused)
        s[p - 1] = u'N';
    return s;
}

class PeopleTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = allRights();
        ctx.controle = QString(50, u'F');
        ctx.controle1 = QString(90, u'F');
        previous_ = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    // Inserts a row (column -> value) into `table`, committed.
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

    // A client row with everything the save checks ask for.
    void insertClient(int number, const QString& name, const QVariantMap& more = {})
    {
        QVariantMap row{{"CLI_NUMERO", number},
                        {"CLI_TIPO", 1},
                        {"CLI_DATA_CADASTRO", QDate(2024, 1, 10)},
                        {"CLI_NOME", name},
                        {"CLI_CPF", QStringLiteral("529.982.247-25")}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("CLIENTES"), row);
    }

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : u' ' + where),
                      params)
            .toInt();
    }

    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    registers::ContextProvider previous_;
};

}  // namespace peopletest
