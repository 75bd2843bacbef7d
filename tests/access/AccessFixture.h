// A fresh database with the data module, and rows put in by column.
#pragma once

#include "kit/db/Query.h"
#include "shell/Dm.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace accesstest {

// The data module works on the fixture's database, so it is created after the base SetUp() and
// released before the base TearDown().
class AccessTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dm = std::make_unique<shell::Tdm>(db());
    }
    void TearDown() override
    {
        dm.reset();
        DbTest::TearDown();
    }
    void insert(const QString& table, const QVariantMap& row)
    {
        // Each key serves as column and as parameter name: CODIGO and NOME give "(CODIGO,NOME)
        // values (:CODIGO,:NOME)", and the row itself supplies the values.
        QStringList cols, marks;
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            marks << QStringLiteral(":") + it.key();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), marks.join(u',')), row);
    }
    // `where` brings its own "where" keyword; left empty, the whole table is counted.
    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from %1 %2").arg(table, where), params).toInt();
    }

    std::unique_ptr<shell::Tdm> dm;
};

}  // namespace accesstest
