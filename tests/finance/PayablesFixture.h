// The finance fixture with a logged-in user (MARIA, every right) as the
// payables, chart and cheque forms read the session, and the rows those
// tests put in: a supplier, expense accounts, payable titles and received
// cheques.
#pragma once

#include "FinanceFixture.h"
#include "registers/pattern/RegisterContext.h"

namespace financetest {

// Base for tests whose forms take the session from the registered provider rather than from a
// constructor argument. SetUp installs that provider last, once ctx is filled, and the row helpers
// below insert only the row they are asked for.
class PayablesTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        // Writes one hundred "F" into CONTROLE1, so each test starts with those switches off and
        // turns on what it needs.
        controle1On({});
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
        ctx.master = false;
        // The lambda reads ctx through this at each call and returns a copy, so a test that
        // changes ctx.libera or ctx.master is seen by forms that ask for the session afterwards.
        previous = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        // Put back before the fixture goes away, since the installed lambda points into it.
        registers::setContextProvider(previous);
        FinanceTest::TearDown();
    }

    // One name serves as both RAZAO and FANTAZIA. title() names supplier 10 without inserting it,
    // so a test that needs the supplier's row calls this too.
    void supplier(int code, const QString& name)
    {
        insert("FORNECEDORES", {{"CODIGO", code}, {"RAZAO", name}, {"FANTAZIA", name}});
    }
    void expense(int code, const QString& plcon, const QString& descri)
    {
        insert("TABDES", {{"CODIGO", code}, {"PLCON", plcon}, {"DESCRI", descri}});
    }
    // One open title of supplier 10 ACME; returns its key.
    int title(const QString& debit, const QDate& due = QDate(2024, 3, 10), const QString& numd = "NF1",
              const QString& parc = "1/1", const QString& codfor = "10", const QString& nomfor = "ACME")
    {
        // Keys are given out from 1 by the fixture itself, so the caller can read the row back
        // with col().
        const int key = nextTitle++;
        insert("CONTASP", {{"CODIGO", key},
                           {"CONTA", " "},
                           {"CODFOR", codfor},
                           {"NOMFOR", nomfor},
                           {"TITUL", nomfor},
                           {"DEBIT", Money::parse(debit).value()},
                           {"CREDI", 0},
                           {"DTLAN", QDate(2024, 3, 1)},
                           {"HIST", "ALUGUEL"},
                           {"HIST1", "ALUGUEL MARÇO"},
                           {"PLCON", "5010"},
                           {"NUMD", numd},
                           {"PRED", due},
                           {"PC", "0"},
                           {"PARC", parc}});
        return key;
    }
    int cheque(const QString& documento, const QString& valor, const QDate& dtven = QDate(2024, 3, 15))
    {
        // Cheques count apart from titles: the first title and the first cheque both get key 1,
        // each in its own table.
        const int key = nextCheque++;
        insert("CHEQUES", {{"CODIGO", key},
                           {"CLIENTE", 1},
                           {"BANCO", "341"},
                           {"N_BANCO", "ITAU"},
                           {"EMITENTE", "JOSE"},
                           {"DOCUMENTO", documento},
                           {"DATA", QDate(2024, 3, 1)},
                           {"DTVEN", dtven},
                           {"VALOR", Money::parse(valor).value()}});
        return key;
    }
    QVariant col(const QString& table, const QString& column, int key)
    {
        // Table and column names cannot be bound as parameters, so they go into the text, the
        // column as %1 and the table as %2; only the key is bound. It serves tables keyed by
        // CODIGO.
        return scalar(QStringLiteral("select %1 from %2 where CODIGO = :c").arg(column, table), {{"c", key}});
    }

    registers::Context ctx;
    registers::ContextProvider previous;
    int nextTitle = 1;
    int nextCheque = 1;
};

}  // namespace financetest
