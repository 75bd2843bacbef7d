// Cash-book, journal and order rows written straight into their tables for
// the financial reports' tests; the context of user 6 on 05/03/2024.
#pragma once

#include "reports/common/ReportContext.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>

namespace reportstest {

// The defaults give a movement on account CX dated 05/03/2024, the day of the context, so a test
// names only the fields it is about.
struct CashRow {
    int codigo = 0;
    QString conta = QStringLiteral("CX");
    QDate dtlan = QDate(2024, 3, 5);
    QString plcon;
    double debit = 0;
    double credi = 0;
    QString hist;
    QString hist1;
    QString numd;
};

class FinanceRowsTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Must exist before any cash row: cash() writes bank 001 and, by default, account CX.
        account("CX", "001", "CAIXA", 1000);
    }
    // Holds a pointer to the fixture's database, so it must not outlive the test. Another user can
    // be passed where lines are kept per user.
    reports::ReportContext context(int user = 6)
    {
        return {&db(), user, QStringLiteral("MARMORARIA"), QDate(2024, 3, 5), true};
    }
    void account(const QString& conta, const QString& banco, const QString& descri, double saldo)
    {
        insertRow(QStringLiteral("CONTAS"), {{"CONTA", conta}, {"BANCO", banco}, {"DESCRI", descri}, {"SALDO", saldo}});
    }
    void cash(const CashRow& r)
    {
        // The bank is fixed: a row given another account still says 001.
        insertRow(QStringLiteral("CAIXA"), {{"CODIGO", r.codigo},
                                            {"BANCO", QStringLiteral("001")},
                                            {"CONTA", r.conta},
                                            {"DTLAN", r.dtlan},
                                            {"PLCON", r.plcon},
                                            {"DEBIT", r.debit},
                                            {"CREDI", r.credi},
                                            {"HIST", r.hist},
                                            {"HIST1", r.hist1},
                                            {"NUMD", r.numd}});
    }
    // Table and condition become part of the SQL text, while values belong in `params`. Both are
    // filled in by one arg() call, so a "%1" inside `where` is not replaced.
    int count(const QString& table, const QString& where, const QVariantMap& params = {})
    {
        return scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, where), params).toInt();
    }

    testsupport::ScriptedPromptsGuard prompts;
};

}  // namespace reportstest
