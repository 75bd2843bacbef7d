/*
 * Reads the cash book and the account tables to build a statement for one account or for all
 * together, a statement grouped by account, and an export table. Each public read works in a
 * single transaction, either opened here or passed in by the caller. An opening balance is summed
 * from the rows before the period, then readMovements carries it through the period's rows in
 * order, so the closing balance is whatever the running sum holds at the end. The summary figures
 * compare due dates with the start of the period, and the export only rearranges data that has
 * already been read.
 */
#include "reports/finance/statement/AccountStatement.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"

#include <QHash>

namespace reports::statement {

namespace {

// A double column summed exactly: each value as the user sees it (four
// decimals), the sum in NUMERIC.
QString amount(const char* column)
{
    // The coalesce sits inside the sum, so a group whose column is entirely null gives 0 and can
    // still be subtracted from another sum. The column name is spliced into the SQL and must be a
    // constant from this code.
    return QStringLiteral("sum(cast(coalesce(%1, 0) as numeric(18,4)))").arg(QLatin1String(column));
}

// The keys are the parameter names :f (first day) and :l (last day) used in the queries below.
QVariantMap dates(const QDate& from, const QDate& to)
{
    return {{QStringLiteral("f"), from}, {QStringLiteral("l"), to}};
}

// The cash-book rows of a statement, read through in date and code order;
// each one adds its credit less its debit to `running`.
QVector<Movement> readMovements(kit::db::Transaction& tr, const QString& where, const QVariantMap& params,
                                const QString& order, Money& running)
{
    // `where` and `order` become part of the SQL text, while values go through `params`. The field
    // numbers below follow this column list, so a column added in the middle shifts them.
    kit::db::Query q(tr, QStringLiteral("select DTLAN, CONTA, PLCON, NUMD, N_CHEQUE, PARC, HIST, HIST1, CREDI, DEBIT "
                                        "from CAIXA where ") +
                             where + QStringLiteral(" order by ") + order);
    q.bindAll(params);
    QVector<Movement> out;
    for (q.open(); !q.eof(); q.next()) {
        Movement m;
        m.dtlan = q.field(0).asDate();
        m.conta = q.field(1).asString();
        m.plcon = q.field(2).asString();
        m.numd = q.field(3).asString();
        m.nCheque = q.field(4).asString();
        m.parc = q.field(5).asString();
        m.historico = historyLine(q.field(6).asString(), q.field(7).asString());
        m.credi = q.field(8).money();
        m.debit = q.field(9).money();
        // `running` comes in as the opening balance and goes out as the closing one. From 100.00,
        // a row with credit 50.00 and debit 20.00 gets the balance 130.00.
        running += m.credi - m.debit;
        m.saldo = running;
        out.push_back(std::move(m));
    }
    return out;
}

}  // namespace

QString historyLine(const QString& hist, const QString& hist1)
{
    // Two equal texts print once; "Luz" and "Março" become "Luz - Março".
    return hist1 != hist ? hist + QStringLiteral(" - ") + hist1 : hist;
}

// Only the sales use `to`. The receivables and payables are split at `from` into due on or after
// it and due before it, with no upper limit.
StatementFigures statementFigures(kit::db::Transaction& tr, const QDate& from, const QDate& to)
{
    StatementFigures f;
    // MOVIMENTO.DATA carries the hour of the save: the last day counts whole.
    f.vendasPeriodo = Money::fromVariant(
        kit::db::scalar(tr,
                        QStringLiteral("select ") + amount("VALOR") +
                            QStringLiteral(" from MOVIMENTO where DATA >= :f and DATA < :l and TIPO = '2'"),
                        dates(from, to.addDays(1))));
    {
        // The open part of a receivable. arg() puts it in place of all three %1 below, so the
        // three sums share one definition.
        const QString open = QStringLiteral(
            "cast(coalesce(VALOR_PA, 0) as numeric(18,4)) - "
            "cast(coalesce(VALOR_PG, 0) as numeric(18,4))");
        // A row without a due date meets neither condition and enters no sum. Under SQL's null
        // rules the `<>` test also leaves out rows whose HIST_PGTO is null.
        kit::db::Query q(tr, QStringLiteral("select sum(case when DTVEN >= :f then %1 end), "
                                            "sum(case when DTVEN < :f then %1 end), "
                                            "sum(case when DTVEN < :f then %1 - cast(coalesce(CARTORIO, 0) as "
                                            "numeric(18,4)) end) "
                                            "from CONTASR where HIST_PGTO <> '1'")
                                 .arg(open));
        q.bind(QStringLiteral("f"), from);
        q.open();
        f.receberAVencer = q.field(0).money();
        f.receberVencidas = q.field(1).money();
        // The same rows as receberVencidas, with each one's CARTORIO taken off.
        f.receberAntes = q.field(2).money();
    }
    {
        const QString open = QStringLiteral(
            "cast(coalesce(DEBIT, 0) as numeric(18,4)) - "
            "cast(coalesce(CREDI, 0) as numeric(18,4))");
        // The payables follow the same pattern with PRED as due date; rows with a null PC drop
        // out, as nulls do above.
        kit::db::Query q(tr, QStringLiteral("select sum(case when PRED >= :f then %1 end), "
                                            "sum(case when PRED < :f then %1 end) from CONTASP where PC <> '1'")
                                 .arg(open));
        q.bind(QStringLiteral("f"), from);
        q.open();
        f.pagarAVencer = q.field(0).money();
        f.pagarVencidas = q.field(1).money();
    }
    return f;
}

// Sums every row of CONTAS with no filter, whereas runStatement adds up only the accounts it
// lists. Taking the caller's transaction lets the balance be read together with the caller's other
// figures.
Money saldoDasContas(kit::db::Transaction& tr)
{
    kit::db::Query q(tr, QStringLiteral("select ") + amount("SALDO") + QStringLiteral(" from CONTAS"));
    q.open();
    return q.field(0).money();
}

Money StatementData::chequesTotal() const
{
    Money t;
    for (const PreCheque& c : cheques)
        t += c.valor;
    return t;
}

Money StatementData::resultado() const
{
    // Inside the struct `saldoDasContas` is the field, which hides the free function of that name.
    // runStatement adds to it only for the general statement, so for a single account it keeps its
    // initial value.
    return figures.receberAVencer + figures.receberVencidas - figures.pagarAVencer - figures.pagarVencidas +
           saldoDasContas;
}

StatementData runStatement(kit::db::Database& db, const StatementOptions& o)
{
    kit::db::Transaction tr(db);
    StatementData d;
    d.figures = statementFigures(tr, o.from, o.to);
    QVariantMap params = dates(o.from, o.to);
    // Appended to the cheque, opening balance and movement queries, each of which already has a
    // where clause. The parameter :c must be bound exactly when this text is present, hence the
    // repeated tests of caixaGeral.
    const QString oneAccount = o.caixaGeral ? QString() : QStringLiteral(" and CONTA = :c");
    if (!o.caixaGeral)
        params.insert(QStringLiteral("c"), o.conta);

    if (o.caixaGeral) {
        if (!o.saldoNaData) {
            // the current balance of the accounts the options let through
            kit::db::Query q(tr, o.semContabeis
                                     ? QStringLiteral("select CONTA, SALDO from CONTAS where CONTABIL is null and "
                                                      "ATIVA is null order by CONTA")
                                     : QStringLiteral("select CONTA, SALDO from CONTAS where ATIVA is null order by "
                                                      "CONTA"));
            // In this mode the period's debit and credit of each account are left at their
            // defaults; only the stored balance is read.
            for (q.open(); !q.eof(); q.next())
                d.accounts.push_back({q.field(0).asString(), q.field(1).money(), {}, {}});
        } else {
            // every active account: its balance at the last day and the
            // period's sums, all accounts in one grouped read
            QHash<QString, AccountLine> sums;
            // The read covers everything up to the last day. The plain sums give the balance on
            // that day, and the case expressions pick out the period: a credit of 100 before it
            // and a debit of 30 within it give balance 70 and period debit 30.
            kit::db::Query s(tr, QStringLiteral("select CONTA, %1, %2, "
                                                "sum(case when DTLAN >= :f then cast(coalesce(DEBIT, 0) as "
                                                "numeric(18,4)) end), "
                                                "sum(case when DTLAN >= :f then cast(coalesce(CREDI, 0) as "
                                                "numeric(18,4)) end) "
                                                "from CAIXA where DTLAN <= :l group by CONTA")
                                     .arg(amount("DEBIT"), amount("CREDI")));
            s.bindAll(dates(o.from, o.to));
            for (s.open(); !s.eof(); s.next()) {
                AccountLine l;
                l.saldo = s.field(2).money() - s.field(1).money();
                l.debit = s.field(3).money();
                l.credi = s.field(4).money();
                sums.insert(s.field(0).asString(), l);
            }
            kit::db::Query q(tr, QStringLiteral("select CONTA from CONTAS where ATIVA is null order by CONTA"));
            for (q.open(); !q.eof(); q.next()) {
                // An account without movements is missing from the hash and gets a default line,
                // so its name has to be filled in afterwards. Sums of accounts that are not active
                // are never looked up.
                AccountLine l = sums.value(q.field(0).asString());
                l.conta = q.field(0).asString();
                d.accounts.push_back(l);
            }
        }
        for (const AccountLine& l : d.accounts)
            d.saldoDasContas += l.saldo;
    } else {
        d.limite = Money::fromVariant(kit::db::scalar(tr, QStringLiteral("select LIMITE from CONTAS where CONTA = :c"),
                                                      {{QStringLiteral("c"), o.conta}}));
    }

    {
        // The period does not limit the cheques: those whose BAIXA is set and not '1' are listed
        // whatever their date.
        kit::db::Query q(tr, QStringLiteral("select CONTA, DTVEN, DATA, DOCUMENTO, VALOR from PRED "
                                            "where BAIXA <> '1'") +
                                 oneAccount + QStringLiteral(" order by DTVEN, CODIGO"));
        if (!o.caixaGeral)
            q.bind(QStringLiteral("c"), o.conta);
        for (q.open(); !q.eof(); q.next())
            d.cheques.push_back({q.field(0).asString(), q.field(1).asDate(), q.field(2).asDate(), q.field(3).asString(),
                                 q.field(4).money()});
    }

    {
        // Strictly before the first day, while the movements start on it, so no row is counted
        // twice or left out between the two.
        kit::db::Query q(
            tr, QStringLiteral("select %1, %2 from CAIXA where DTLAN < :f").arg(amount("CREDI"), amount("DEBIT")) +
                    oneAccount);
        q.bind(QStringLiteral("f"), o.from);
        if (!o.caixaGeral)
            q.bind(QStringLiteral("c"), o.conta);
        q.open();
        d.saldoAnterior = q.field(0).money() - q.field(1).money();
    }
    Money running = d.saldoAnterior;
    // CODIGO settles the order within a day, which keeps the balance after each row the same from
    // run to run.
    d.movements = readMovements(tr, QStringLiteral("DTLAN >= :f and DTLAN <= :l") + oneAccount, params,
                                QStringLiteral("DTLAN, CODIGO"), running);
    // Valid only after readMovements has advanced `running`. An opening 1000 with credits of 300
    // and debits of 200 closes at 1100; without movements the closing balance equals the opening
    // one.
    d.saldoFinal = running;
    for (const Movement& m : d.movements) {
        d.totalCredi += m.credi;
        d.totalDebit += m.debit;
    }
    return d;
}

QVector<AccountMovements> groupedStatement(kit::db::Database& db, const QDate& from, const QDate& to)
{
    kit::db::Transaction tr(db);
    QHash<QString, QString> chart;  // PLCON -> the expense chart's name
    {
        // Descending order matters when a PLCON occurs more than once: insert() replaces the
        // earlier entry, so the name with the lowest CODIGO remains.
        kit::db::Query q(tr, QStringLiteral("select PLCON, DESCRI from TABDES where PLCON is not null order by "
                                            "CODIGO desc"));
        for (q.open(); !q.eof(); q.next())
            chart.insert(q.field(0).asString(), q.field(1).asString());
    }
    QHash<QString, Money> before;
    {
        // One grouped read fetches the opening balances of all accounts, so the loop below needs a
        // query per account only for the movements.
        kit::db::Query q(tr, QStringLiteral("select CONTA, %1 - %2 from CAIXA where DTLAN < :f group by CONTA")
                                 .arg(amount("CREDI"), amount("DEBIT")));
        q.bind(QStringLiteral("f"), from);
        for (q.open(); !q.eof(); q.next())
            before.insert(q.field(0).asString(), q.field(1).money());
    }
    QVector<AccountMovements> out;
    // Accounts come out in CONTA order, including those with nothing in the period, whose closing
    // balance is then their opening one.
    kit::db::Query acc(tr, QStringLiteral("select CONTA, DESCRI from CONTAS order by CONTA"));
    for (acc.open(); !acc.eof(); acc.next()) {
        AccountMovements a;
        a.conta = acc.field(0).asString();
        a.descri = acc.field(1).asString();
        // An account with no earlier rows is absent from the hash and starts from a default Money.
        a.saldoAnterior = before.value(a.conta);
        Money running = a.saldoAnterior;
        QVariantMap params = dates(from, to);
        params.insert(QStringLiteral("c"), a.conta);
        a.movements = readMovements(tr, QStringLiteral("DTLAN >= :f and DTLAN <= :l and CONTA = :c"), params,
                                    QStringLiteral("DTLAN, CODIGO"), running);
        // A PLCON unknown to the chart leaves the name empty.
        for (Movement& m : a.movements)
            m.plconNome = chart.value(m.plcon);
        a.saldoAtual = running;
        out.push_back(std::move(a));
    }
    return out;
}

kit::xport::Table statementTable(const StatementData& data, const QString& title)
{
    using kit::xport::Column;
    kit::xport::Table t;
    const QString money = QStringLiteral("#,##0.00");
    // The rows below are filled by position, so each must supply eight cells in this order.
    t.columns = {Column{QStringLiteral("DATA"), {}, 11, Qt::AlignLeft, QStringLiteral("dd/MM/yyyy")},
                 Column{QStringLiteral("HISTORICO"), {}, 50},
                 Column{QStringLiteral("CONTA"), {}, 10},
                 Column{QStringLiteral("PLCON"), {}, 6},
                 Column{QStringLiteral("NUMD"), {}, 10},
                 Column{QStringLiteral("DEBITO"), {}, 14, Qt::AlignRight, money},
                 Column{QStringLiteral("CREDITO"), {}, 14, Qt::AlignRight, money},
                 Column{QStringLiteral("SALDO"), {}, 14, Qt::AlignRight, money}};
    // Builds a row with only a text in the second column and a balance in the last; called with
    // empty arguments it makes a spacer.
    const auto line = [&t](const QString& hist, const QVariant& saldo) {
        t.rows.push_back({QVariant(), hist, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), saldo});
    };
    line(title, {});
    line({}, {});
    line(QStringLiteral("             Saldo Anterior"), QVariant(data.saldoAnterior));
    for (const Movement& m : data.movements) {
        // amounts copied only when there is one
        const auto nonZero = [](const Money& v) { return v.isZero() ? QVariant() : QVariant(v); };
        // The balance is written even when it is zero, unlike debit and credit, because a zero
        // balance is information.
        t.rows.push_back(
            {m.dtlan, m.historico, m.conta, m.plcon, m.numd, nonZero(m.debit), nonZero(m.credi), QVariant(m.saldo)});
    }
    line({}, {});
    line(QStringLiteral("             Saldo Atual"), QVariant(data.saldoFinal));
    return t;
}

}  // namespace reports::statement
