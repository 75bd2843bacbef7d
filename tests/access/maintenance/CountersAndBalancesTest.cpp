// The counters rebuilt from the keys in use, the balances worked out again
// from the cash book and the expense chart check: each run reads what is
// stored when it runs and writes all or nothing.
#include "access/AccessFixture.h"

#include "access/maintenance/BalanceRecompute.h"
#include "access/maintenance/CounterRebuild.h"
#include "access/maintenance/ExpenseAccountCheck.h"
#include "access/maintenance/U_Codificacao.h"
#include "access/maintenance/U_Cortabdes.h"
#include "kit/db/Error.h"
#include "kit/ui/RealEdit.h"
#include "ui_U_Cortabdes.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using namespace admin::maintenance;

// Checks three maintenance runs: counters set from the highest key in use, balances summed from
// CAIXA, and movements whose PLCON has no row in TABDES. A test stores its rows, starts the run
// directly or by a window's button, and reads the tables or the memo afterwards. The second
// connection from openAnother plays another seat, either committing a row the run must see or
// holding one the run needs. In the second case a lock timeout of 1 turns the wait into a DbError.
class Counters : public accesstest::AccessTest {
protected:
    // The column name is placed in the SQL text because a column cannot be a bound parameter.
    // There is no where clause, as the counters are columns of one row.
    QVariant counter(const char* column)
    {
        return scalar(QStringLiteral("select %1 from CODIFICADOR").arg(QLatin1String(column)));
    }
};

class CountersTwoSeats : public Counters {};

TEST_F(CountersTwoSeats, TheKeysAreReadWhenTheRunRunsAndVendasCoversTheContracts)
{
    // VENDAS covers both columns, so the larger of 50 and 70 is expected.
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 50}, {"CONTRATO", 70}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 9}, {"N_VENDAS", 50}});
    insert(QStringLiteral("MARCAS"), {{"CODIGO", 3}, {"DESCRICAO", "PORTOBELLO"}});
    // Stale values: CLIENTES must fall from 40 to 0, and PRODUTOS must not remain at 12.
    exec(QStringLiteral("update CODIFICADOR set CLIENTES = 40, PRODUTOS = 12"));

    TF_Codificacao form;
    form.show();
    // another seat adds a brand after the form opened
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("insert into MARCAS (CODIGO, DESCRICAO) values (8, 'ELIANE')"));
        tr.commit();
    }
    // With its box unticked PRODUTOS is not rebuilt, which with no products stored would give 0.
    // The 99 typed is still saved.
    form.box(11)->setChecked(false);                             // products left alone
    form.counterEdit(QStringLiteral("PRODUTOS"))->setValue(99);  // typed by hand
    form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();

    // Keys read when the form opened would have given 3.
    EXPECT_EQ(counter("MARCAS").toInt(), 8);
    EXPECT_EQ(counter("VENDAS").toInt(), 70);  // never below a contract in use
    EXPECT_EQ(counter("VENDAS1").toInt(), 9);
    EXPECT_EQ(counter("CLIENTES").toInt(), 0);   // no client: 0
    EXPECT_EQ(counter("PRODUTOS").toInt(), 99);  // typed, written with the row
    EXPECT_EQ(counter("TERCEIROS").toInt(), 0);
    form.close();
}

TEST_F(Counters, OnlyTheTickedBoxesWriteTheirCounters)
{
    insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", 12}});
    insert(QStringLiteral("ARQUITETO"), {{"CODIGO", 5}, {"DESCRICAO", "ANA"}});
    EXPECT_TRUE(rebuildCounters(db(), {}).isEmpty());
    const QMap<QString, qint64> written = rebuildCounters(db(), {13});
    // Box 13 alone writes two counters. QMap returns its keys sorted, so this order does not
    // depend on the order of writing.
    EXPECT_EQ(written.keys(), (QStringList{QStringLiteral("VENDAS"), QStringLiteral("VENDAS1")}));
    EXPECT_EQ(counter("VENDAS").toInt(), 12);
    EXPECT_EQ(counter("ARQUITETO").toInt(), 0);
}

TEST_F(Counters, ARunWaitsForASeatThatIsTakingANumber)
{
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction taking(*other, kit::db::EndAction::Rollback);
    // Left uncommitted, this holds the row of CODIFICADOR, so the run cannot write its counters
    // and throws when the timeout runs out.
    kit::db::execute(taking, QStringLiteral("update CODIFICADOR set VENDAS = VENDAS + 1"));
    EXPECT_THROW(rebuildCounters(db(), {1, 13}), kit::db::DbError);
    taking.rollback();
    // Zero means that neither the other seat's increment nor anything of the failed run was kept.
    EXPECT_EQ(counter("VENDAS").toInt(), 0);
}

class Balances : public accesstest::AccessTest {
protected:
    void movement(int code, const char* conta, double debit, double credit, const char* banco = "001")
    {
        insert(QStringLiteral("CAIXA"),
               {{"CODIGO", code}, {"CONTA", conta}, {"BANCO", banco}, {"DEBIT", debit}, {"CREDI", credit}});
    }
    double saldo(const char* conta)
    {
        return scalar(QStringLiteral("select SALDO from CONTAS where CONTA = :c"), {{"c", conta}}).toDouble();
    }
};

class BalancesTwoSeats : public Balances {};

TEST_F(BalancesTwoSeats, EachAccountIsItsCreditsLessItsDebitsAndAHeldAccountChangesNothing)
{
    insert(QStringLiteral("CONTAS"), {{"CONTA", "A"}, {"SALDO", 5.0}});
    insert(QStringLiteral("CONTAS"), {{"CONTA", "B"}, {"SALDO", 5.0}});
    insert(QStringLiteral("CONTAS"), {{"CONTA", "C"}, {"SALDO", 5.0}});
    movement(1, "A", 0, 60);
    movement(2, "A", 30, 0);
    movement(3, "A", 0, 40, "237");  // another bank, the same account
    movement(4, "B", 0.1, 0.3);

    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction held(*other, kit::db::EndAction::Rollback);
    // Only the description changes, but the lock is on the whole row, so the balance of B cannot
    // be written either.
    kit::db::execute(held, QStringLiteral("update CONTAS set DESCRI = 'EM USO' where CONTA = 'B'"));
    EXPECT_THROW(recomputeBalances(db()), kit::db::DbError);
    held.rollback();
    // A was not the held account, so its old 5.0 shows that the failed run is undone as a whole.
    EXPECT_EQ(saldo("A"), 5.0);

    const QVector<AccountBalance> b = recomputeBalances(db());
    ASSERT_EQ(b.size(), 3);
    // 60 + 40 - 30 = 70: both banks count, and the earlier balance of 5.0 plays no part.
    EXPECT_EQ(saldo("A"), 70.0);
    // Compared as Money because 0.3 - 0.1 in binary doubles is not exactly 0.2. Index 1 is B, as
    // the results come in account order.
    EXPECT_EQ(b[1].saldo, kit::text::Money::parse(QStringLiteral("0,2")).value());
    EXPECT_EQ(saldo("C"), 0.0);  // no movement
}

TEST_F(Balances, TheExpenseChartCheckListsTheMovementsWithoutAChartRow)
{
    insert(QStringLiteral("TABDES"), {{"CODIGO", 1}, {"PLCON", "5101"}});
    insert(QStringLiteral("CAIXA"), {{"CODIGO", 1}, {"PLCON", "5101"}, {"HIST", "LUZ"}});
    insert(QStringLiteral("CAIXA"), {{"CODIGO", 2}, {"PLCON", "5102"}, {"HIST", "ALUGUEL"}});
    insert(QStringLiteral("CAIXA"), {{"CODIGO", 3}, {"PLCON", "5102"}, {"HIST", "ALUGUEL MARCO"}});
    // 4000 has no row in TABDES either, yet it is not expected in the memo: not every code without
    // a chart row is reported.
    insert(QStringLiteral("CAIXA"), {{"CODIGO", 4}, {"PLCON", "4000"}, {"HIST", "VENDA"}});
    TF_Cortabdes form;
    form.show();
    form.ui->BitBtn1->click();
    EXPECT_EQ(form.ui->Memo1->toPlainText(), QStringLiteral("5102 - ALUGUEL\n5102 - ALUGUEL MARCO"));
    form.ui->BitBtn1->click();  // a second run appends
    // Two runs of two lines make four lines, hence three line breaks.
    EXPECT_EQ(form.ui->Memo1->toPlainText().count(u'\n'), 3);

    insert(QStringLiteral("CAIXA"), {{"CODIGO", 5}, {"PLCON", "6A"}, {"HIST", "?"}});
    QStringList lines;
    // 6A cannot be read as a number and ends the check with an exception. The two lines found
    // earlier have already reached the callback, so a caller keeps them.
    EXPECT_THROW(checkExpenseAccounts(db(), [&](const QString& l) { lines << l; }), std::invalid_argument);
    EXPECT_EQ(lines.size(), 2);
    form.close();
}

}  // namespace
