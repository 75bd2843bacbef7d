// Accounts, cash-book rows, receivables, payables, own post-dated cheques
// and orders written straight into their tables, for the statement, the
// cash flow and the financial situation.
#pragma once

#include "kit/report/PageModel.h"
#include "kit/text/Money.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>

namespace statementtest {

using kit::text::Money;

// The period most tests use.
inline const QDate kFrom(2026, 3, 1);
// Belongs to the period: the tests use kTo.addDays(1) for the first day outside it.
inline const QDate kTo(2026, 3, 31);

// Reads an amount in the Brazilian form, such as "1.000,00", so that expected values look the same
// as the printed ones.
inline Money m(const char* text)
{
    return Money::parse(QString::fromUtf8(text)).value();
}

// Each insert helper builds a complete row of defaults and then lays the caller's columns over it,
// so a test names just the columns it is about.
class StatementDbTest : public testsupport::DbTest {
protected:
    void account(const QString& conta, const char* saldo, const QVariantMap& more = {})
    {
        QVariantMap row{{"CONTA", conta}, {"DESCRI", QString(QStringLiteral("CONTA ") + conta)}, {"SALDO", m(saldo)}};
        // Inserting a map replaces the values of keys already present, which is how {"ATIVA", "N"}
        // is added or a default is overridden. It has to come after the defaults.
        row.insert(more);
        insertRow("CONTAS", row);
    }
    void cash(const QString& conta, const QDate& day, const char* credi, const char* debit,
              const QVariantMap& more = {})
    {
        // The braced list is evaluated from left to right, so the texts already see the raised
        // counter: the first row is code 1 with "MOV 1" in both HIST and HIST1.
        QVariantMap row{{"CODIGO", ++cashCode_},
                        {"CONTA", conta},
                        {"DTLAN", day},
                        {"CREDI", m(credi)},
                        {"DEBIT", m(debit)},
                        {"HIST", QStringLiteral("MOV %1").arg(cashCode_)},
                        {"HIST1", QStringLiteral("MOV %1").arg(cashCode_)},
                        {"PLCON", "1010"}};
        row.insert(more);
        insertRow("CAIXA", row);
    }
    void receivable(const QDate& due, const char* pa, const char* pg = "0,00", const QVariantMap& more = {})
    {
        // An open title by default: HIST_PGTO "0", with VALOR_PA the amount and VALOR_PG what was
        // received of it.
        QVariantMap row{{"CODIGO", ++recCode_}, {"C_VENDA", 1},      {"DTVEN", due},
                        {"VALOR_PA", m(pa)},    {"VALOR_PG", m(pg)}, {"HIST_PGTO", "0"}};
        row.insert(more);
        insertRow("CONTASR", row);
    }
    void payable(const QDate& due, const char* debit, const char* credi = "0,00", const QVariantMap& more = {})
    {
        // For a payable DEBIT is the amount owed and CREDI the part already paid; PC "0" leaves it
        // open.
        QVariantMap row{{"CODIGO", ++payCode_}, {"PRED", due}, {"DEBIT", m(debit)}, {"CREDI", m(credi)}, {"PC", "0"}};
        row.insert(more);
        insertRow("CONTASP", row);
    }
    static QString named(const kit::report::Document& d, const char* name)
    {
        for (const auto& page : d.pages)
            for (const kit::report::Item* it : page.itemsNamed(QString::fromLatin1(name)))
                return it->text;
        return QStringLiteral("<none>");
    }
    static QStringList allNamed(const kit::report::Document& d, const char* name)
    {
        QStringList out;
        for (const auto& page : d.pages)
            for (const kit::report::Item* it : page.itemsNamed(QString::fromLatin1(name)))
                out << it->text;
        return out;
    }

    testsupport::ScriptedPromptsGuard prompts;
    // The counters restart with each test, since GoogleTest builds a new fixture object for each
    // one.
    int cashCode_ = 0;
    int recCode_ = 0;
    int payCode_ = 0;
};

}  // namespace statementtest
