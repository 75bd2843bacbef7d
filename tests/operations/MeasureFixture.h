// A database of the test's own and a session user whose rights and
// switches the test chooses, for the measurement and installation tests.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "support/DbFixture.h"

#include <QVariantMap>

namespace measuretest {

// Gives each test a session context of its own choosing on top of the shared database fixture.
// SetUp fills ctx and installs a provider that returns a copy of it on each call, so grants and
// switches set later reach code that asks again. TearDown restores the previous provider before
// the base fixture ends. Positions given to the setters count from 1.
class MeasureTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("7");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(198, u'N');
        ctx.controle = QString(50, u'F');
        ctx.controle1 = QString(100, u'F');
        previous_ = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    // grant(3) writes index 2; the position must lie within 1 to 198, the length SetUp gives the
    // string.
    void grant(int pos) { ctx.libera[pos - 1] = u'S'; }
    void switch1On(int pos) { ctx.controle1[pos - 1] = u'V'; }
    void switchOn(int pos) { ctx.controle[pos - 1] = u'V'; }

    void insertRow(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        // Columns and placeholders grow in step: a two-column row becomes (A,B) with (:p0,:p1),
        // bound as p0 and p1 without the colon.
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), bound);
    }

    int countRows(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table +
                          (where.isEmpty() ? QString() : QStringLiteral(" where ") + where),
                      params)
            .toInt();
    }

    registers::Context ctx;

private:
    registers::ContextProvider previous_;
};

}  // namespace measuretest
