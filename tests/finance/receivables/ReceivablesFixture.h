// An order of client 1 ANA sold by PEDRO (code 3) with its instalments as
// the sales save writes them: per instalment one CONTASR row, one seller row
// in COMISSOES and one RT row per architect in COMIARQ, SEQ = SEQU, linked
// by the due date as well.
#pragma once

#include "../FinanceFixture.h"
#include "finance/receivables/Collection.h"

namespace financetest {

using finance::receivables::Outcome;

// Seeds a fresh test database with one user and one seller, then offers helpers that write an
// order with its instalments, settle an instalment and read the stored rows back. SetUp must run
// first, since it points ctx at the database the helpers write to. A test then calls order, passes
// the same number to instalment, and hands the key it returns to entry, field or paid. released
// takes the order and SEQ instead.
class ReceivablesTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        controle1On({});
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        insert("FUNCIONARIOS", {{"CODIGO", 3}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        ctx.db = &db();
        // Code and name match the USUARIOS row inserted above, and master false matches its MASTER
        // "N".
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
        // Rights count from 1 and QString indexes from 0, so right 123 sits at index 122; the
        // other 199 stay "S".
        ctx.libera[122] = u'N';  // 123: the cash desk may receive what a boleto was issued for
        ctx.master = false;
    }

    // Writes the order row only. VALOR is not derived from the instalments, so a test that needs
    // the two to agree must pass matching sums.
    void order(int code, double valor = 1000, double desconto = 0)
    {
        insert("MOVIMENTO", {{"CODIGO", code},
                             {"TIPO", "2"},
                             {"CODCLI", "1"},
                             {"NOMCLI", "ANA"},
                             {"VENDEDOR", "PEDRO"},
                             {"VALOR", valor},
                             {"DESCONTO", desconto}});
    }

    // One instalment with its seller row and `architects` RT rows; returns
    // the CONTASR key.
    int instalment(int order, int sequ, const QDate& due, const QString& amount, int architects = 0,
                   const QString& tipo = QStringLiteral("0"))
    {
        const int key = nextKey++;
        insert("CONTASR", {{"CODIGO", key},
                           {"C_VENDA", order},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"DTLAN", QDate(2026, 11, 1)},
                           {"DTVEN", due},
                           {"VALOR_PA", Money::parse(amount).value()},
                           {"VALOR_PG", 0},
                           {"HIST_PGTO", "0"},
                           {"SEQU", sequ},
                           {"TIPO", tipo}});
        commissionRow("COMISSOES", order, sequ, due, "3", "PEDRO");
        // Architects are numbered from 1: with 2, COMIARQ gets "ARQ 1" and "ARQ 2"; with 0, none.
        for (int a = 1; a <= architects; ++a)
            commissionRow("COMIARQ", order, sequ, due, QString::number(a), QStringLiteral("ARQ %1").arg(a));
        return key;
    }

    void commissionRow(const QString& table, int order, int seq, const QDate& due, const QString& codven,
                       const QString& name)
    {
        // One counter numbers both tables: a first instalment with two architects takes 1 in
        // COMISSOES, then 2 and 3 in COMIARQ. The null QTime makes the due date midnight.
        insert(table, {{"CODIGO", nextCommission++},
                       {"C_PARCELA", 0},
                       {"C_VENDA", order},
                       {"TIPO", "2"},
                       {"CODCLI", "1"},
                       {"NOMCLI", "ANA"},
                       {"CODVEN", codven},
                       {"VENDEDOR", name},
                       {"COMISSAO_ARQ", 10},
                       {"HIST_PGTO", "0"},
                       {"DATA_VENCIMENTO", QDateTime(due, QTime())},
                       {"SEQ", seq}});
    }

    QString field(int key, const QString& column)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; only the key
        // is bound. NULL reads as an empty string here.
        return scalar(QStringLiteral("select %1 from CONTASR where CODIGO = :k").arg(column), {{"k", key}}).toString();
    }
    Money paid(int key) { return money("select VALOR_PG from CONTASR where CODIGO = :k", {{"k", key}}); }
    // Counts seller and architect rows together: an instalment with one architect gives 2 once
    // settled, 0 while open.
    int released(int order, int seq)
    {
        return count("COMISSOES", "C_VENDA = :o and SEQ = :s and HIST_PGTO = '1'", {{"o", order}, {"s", seq}}) +
               count("COMIARQ", "C_VENDA = :o and SEQ = :s and HIST_PGTO = '1'", {{"o", order}, {"s", seq}});
    }

    finance::receivables::SettlementEntry entry(int key, const QString& received, const QString& desconto = "0")
    {
        finance::receivables::SettlementEntry e;
        e.codigo = key;
        // Fixed at 13 days after due1, so the receipt is a late one.
        e.date = QDate(2026, 12, 14);
        e.received = Money::parse(received).value();
        e.desconto = Money::parse(desconto).value();
        e.conta = QStringLiteral("CX");
        return e;
    }

    Outcome settle(const finance::receivables::SettlementEntry& e)
    {
        return finance::receivables::Collection(ctx).settle(e);
    }

    registers::Context ctx;
    // SetUp leaves both counters alone; a test that runs it again on a new database resets them
    // itself to get keys from 1.
    int nextKey = 1;
    int nextCommission = 1;
    const QDate due1 = QDate(2026, 12, 1);
};

}  // namespace financetest
