// The receivables of a saved order with their commission and RT rows, as
// the cash desk reads them: a cash order, a down payment with three
// instalments, the firm without commission rows, and a plan redone with one
// instalment received, one half received and one open.
#include "SalesSaveFixture.h"

#include "support/RecordedCuts.h"

using namespace sales;
using namespace sales::save;
using namespace salessavetest;

namespace {

class SaveReceivablesTest : public SalesSaveTest {
protected:
    // A granite of 900 with an RT of 10 % for CLARA: total 1000, RT 100,
    // seller commission 3 % less the RT index = 27.
    SaveDocument withArchitect()
    {
        item("COZINHA", kGranito, "1", 1, 1.8, 500, 1000);
        SaveDocument d = budget();
        d.architect = QStringLiteral("CLARA");
        d.rtPercent = 10;
        return d;
    }

    struct Row {
        int seq;
        double amount;
    };
    std::vector<Row> rows(const QString& table, int code)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(
            tr, QStringLiteral("select SEQ, COMISSAO_ARQ from %1 where C_VENDA = :c order by SEQ, CODIGO").arg(table));
        q.bind(QStringLiteral("c"), code);
        std::vector<Row> out;
        for (q.open(); !q.eof(); q.next())
            out.push_back({q.field(QStringLiteral("SEQ")).asInt(), q.field(QStringLiteral("COMISSAO_ARQ")).asDouble()});
        return out;
    }
    static void expectRows(const std::vector<Row>& got, const std::vector<Row>& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].seq, want[i].seq) << i;
            EXPECT_NEAR(got[i].amount, want[i].amount, 0.00001) << i;
        }
    }
};

TEST_F(SaveReceivablesTest, CashOrderWritesOneReceivableWithItsCommissionAndRt)
{
    const SaveOutcome o = budgetThenOrder(withArchitect(), true);
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(o.grand, Money(1000));
    EXPECT_EQ(o.commission, Money(27));
    const QVariantMap c{{"c", o.code}};
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", c), 1);
    EXPECT_EQ(scalar("select SEQU from CONTASR where C_VENDA = :c", c).toInt(), 99);
    EXPECT_EQ(scalar("select TIPO from CONTASR where C_VENDA = :c", c).toString(), QStringLiteral("3"));
    EXPECT_EQ(scalar("select FPGTO from CONTASR where C_VENDA = :c", c).toString(), QStringLiteral("1"));
    EXPECT_EQ(scalar("select C_OBRA from CONTASR where C_VENDA = :c", c).toInt(), 5);
    EXPECT_EQ(scalar("select HIST_PGTO from CONTASR where C_VENDA = :c", c).toString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(money("select VALOR_PA from CONTASR where C_VENDA = :c", c), 1000.0);
    expectRows(rows("COMISSOES", o.code), {{99, 27}});
    expectRows(rows("COMIARQ", o.code), {{99, 100}});
    EXPECT_EQ(scalar("select CODVEN from COMISSOES where C_VENDA = :c", c).toString(), QStringLiteral("1"));
    EXPECT_EQ(scalar("select VENDEDOR from COMIARQ where C_VENDA = :c", c).toString(), QStringLiteral("CLARA"));
    EXPECT_EQ(scalar("select TIPO from COMIARQ where C_VENDA = :c", c).toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(money("select VALOR from COMISSOES where C_VENDA = :c", c), 1000.0);
    EXPECT_DOUBLE_EQ(money("select COMISSAO_ARQ from MOVIMENTO where CODIGO = :c", c), 100.0);
    EXPECT_DOUBLE_EQ(money("select COMISSAO_VISTA from MOVIMENTO1 where N_VENDAS = :c", c), 27.0);
}

TEST_F(SaveReceivablesTest, DownPaymentAndThreeInstalmentsShareTheCommissionInProportion)
{
    SaveDocument d = withArchitect();
    const SaveOutcome b = save(d);
    for (int i = 1; i <= 3; ++i)
        planRow(i, QDate(2027, i, 10), i < 3 ? 266.67 : 266.66);
    d.downPayment = Money(200);
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(d, b.code, false, Money(1000)));
    const QVariantMap c{{"c", o.code}};
    EXPECT_EQ(scalar("select list(SEQU || ':' || TIPO, ' ') from (select SEQU, TIPO from CONTASR where C_VENDA = :c "
                     "order by SEQU)",
                     c)
                  .toString(),
              QStringLiteral("0:1 1:0 2:0 3:0"));
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 1000.0);
    EXPECT_EQ(scalar("select FPGTO from CONTASR where C_VENDA = :c and SEQU = 2", c).toString(), QStringLiteral("2"));
    // 20 % of the value down: 20 % of the commission; the rest by value.
    expectRows(rows("COMISSOES", o.code), {{0, 5.4}, {1, 7.2}, {2, 7.2}, {3, 7.2}});
    expectRows(rows("COMIARQ", o.code), {{0, 20}, {1, 26.67}, {2, 26.67}, {3, 26.66}});
    EXPECT_EQ(scalar("select PARCELA from COMISSOES where C_VENDA = :c and SEQ = 3", c).toString(),
              QStringLiteral("03"));
    EXPECT_EQ(scalar("select DATA_VENCIMENTO from COMISSOES where C_VENDA = :c and SEQ = 2", c).toDate(),
              QDate(2027, 2, 10));
    // The plan is rebuilt from the receivables, labels zero-padded.
    EXPECT_EQ(scalar("select list(PARCELA, ' ') from (select PARCELA from X_PARCETEMP where USUARIO = 7 "
                     "order by PARCELA)")
                  .toString(),
              QStringLiteral("01 02 03"));
}

TEST_F(SaveReceivablesTest, APlanOfAHundredInstalmentsComesBackNumberedWithThreeDigits)
{
    SaveDocument d = withArchitect();
    const SaveOutcome b = save(d);
    for (int i = 1; i <= 100; ++i)
        planRow(i, QDate(2027, 1, 10).addMonths(i - 1), 10);
    U_Vendas.VendaModo = QStringLiteral("2");
    save(asOrder(d, b.code, false, Money(1000)));
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 100);
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7 and char_length(PARCELA) = 3"), 100);
    // 99 stays the cash order's number: the 99th instalment is number 100.
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU = 99", {{"c", b.code}}), 0);
    EXPECT_EQ(scalar("select min(PARCELA) || '-' || max(PARCELA) from X_PARCETEMP where USUARIO = 7").toString(),
              QStringLiteral("001-101"));
    // The plan as the load reads it back, first due date first.
    EXPECT_EQ(scalar("select first 1 VENCIMENTO from X_PARCETEMP where USUARIO = 7 order by PARCELA").toDate(),
              QDate(2027, 1, 10));
    EXPECT_EQ(scalar("select first 1 FPGTO from X_PARCETEMP where USUARIO = 7").toString(), QStringLiteral("BOLETO"));
}

TEST_F(SaveReceivablesTest, SeveralArchitectsShareTheDownPaymentsRtAsTheyShareEachInstalments)
{
    switches({30}, {61, 86});
    SaveDocument d = withArchitect();
    const SaveOutcome b = save(d);
    // CLARA 6 and BETO 4 of the RT index 10.
    exec("insert into RTPED (CODIGO, C_VENDA, CODARQ, ARQUITETO, INDICE) values (1, :c, 1, 'CLARA', 6)",
         {{"c", b.code}});
    exec("insert into RTPED (CODIGO, C_VENDA, CODARQ, ARQUITETO, INDICE) values (2, :c, 2, 'BETO', 4)",
         {{"c", b.code}});
    for (int i = 1; i <= 2; ++i)
        planRow(i, QDate(2027, i, 10), 400);
    U_Vendas.VendaModo = QStringLiteral("2");
    SaveDocument order = asOrder(d, b.code, false, Money(1000));
    order.downPayment = Money(200);
    // RT rows of 10,00 already stored for the order (it came back from an
    // order): only 90,00 is left to pay.
    order.rtHeld = Money(10);
    order.profile = QStringLiteral("VAREJO");
    exec("update FUNCIONARIOS set IDCOMI = 2.5 where CODIGO = 1");
    const SaveOutcome o = save(order);
    const QVariantMap c{{"c", o.code}};
    auto rtOf = [&](const char* name, int seq) {
        return money("select sum(COMISSAO_ARQ) from COMIARQ where C_VENDA = :c and VENDEDOR = :n and SEQ = :s",
                     {{"c", o.code}, {"n", QString::fromLatin1(name)}, {"s", seq}});
    };
    // The down payment's RT (100 x 200 / 1000 = 20) in the architects' parts.
    EXPECT_DOUBLE_EQ(rtOf("CLARA", 0), 12);
    EXPECT_DOUBLE_EQ(rtOf("BETO", 0), 8);
    // The instalments share what is left (80 - 10 = 70) in the same parts.
    EXPECT_DOUBLE_EQ(rtOf("CLARA", 1) + rtOf("CLARA", 2), 42);
    EXPECT_DOUBLE_EQ(rtOf("BETO", 1) + rtOf("BETO", 2), 28);
    EXPECT_DOUBLE_EQ(money("select sum(COMISSAO_ARQ) from COMIARQ where C_VENDA = :c", c), 90);
    // The seller's rows carry the instalment's value, the seller's index and
    // the document's profile.
    EXPECT_DOUBLE_EQ(money("select VL_PARC from COMISSOES where C_VENDA = :c and SEQ = 0", c), 200);
    EXPECT_DOUBLE_EQ(money("select VL_PARC from COMISSOES where C_VENDA = :c and SEQ = 2", c), 400);
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c and INDCOMI = 2.5 and PERFIL = 'VAREJO'", c), 3);
}

TEST_F(SaveReceivablesTest, FirmWithoutCommissionRowsGetsOnlyReceivables)
{
    cnpj = QStringLiteral("90.000.021/0001-21");
    const SaveOutcome o = budgetThenOrder(withArchitect(), true);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c", {{"c", o.code}}), 1);
    EXPECT_EQ(count("COMISSOES"), 0);
    EXPECT_EQ(count("COMIARQ"), 0);
}

// The seller's commission rows carry the order's observations whole, also
// the 330 characters of the firm whose prints take them.
TEST_F(SaveReceivablesTest, TheCommissionRowsKeepTheObservationsWhole)
{
    cnpj = QStringLiteral("90.000.019/0001-19");
    SaveDocument d = withArchitect();
    d.obs = QString(329, u'O') + u'|';
    const SaveOutcome o = budgetThenOrder(d, true);
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(scalar("select OBS from MOVIMENTO where CODIGO = :c", {{"c", o.code}}).toString(), d.obs);
    EXPECT_EQ(scalar("select OBS from COMISSOES where C_VENDA = :c", {{"c", o.code}}).toString(), d.obs);
}

// With print model 7 the remarks have no limit (MOVIMENTO.OBS1): the
// seller's commission rows keep their first 330 characters, the cut told.
TEST_F(SaveReceivablesTest, TheCommissionRowsKeepWhatTheyHoldOfRemarksWithoutLimit)
{
    cnpj = QStringLiteral("90.000.019/0001-19");
    param(QStringLiteral("N_DIAS_LIM"), 7);
    SaveDocument d = withArchitect();
    d.obs = QString(400, u'O');
    const qsizetype from = testsupport::recordedCuts().size();
    const SaveOutcome o = budgetThenOrder(d, true);
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(scalar("select OBS1 from MOVIMENTO where CODIGO = :c", {{"c", o.code}}).toString(), d.obs);
    EXPECT_EQ(scalar("select first 1 OBS from COMISSOES where C_VENDA = :c", {{"c", o.code}}).toString(),
              d.obs.left(330));
    QStringList cuts;
    for (const kit::db::Cut& c : testsupport::recordedCuts().mid(from))
        if (c.table == QLatin1String("COMISSOES"))
            cuts << QStringLiteral("%1.%2 %3>%4").arg(c.table, c.column).arg(c.given).arg(c.width);
    EXPECT_FALSE(cuts.isEmpty());
    cuts.removeDuplicates();
    EXPECT_EQ(cuts, QStringList{QStringLiteral("COMISSOES.OBS 400>330")});
}

TEST_F(SaveReceivablesTest, FirmPayingBySellerIndexWritesTheIndexOfEachInstalment)
{
    cnpj = QStringLiteral("90.000.004/0001-04");
    exec("update FUNCIONARIOS set IDCOMI = 2 where CODIGO = 1");
    item("COZINHA", kGranito, "1", 1, 2, 500, 1000);
    SaveDocument d = budget();
    const SaveOutcome b = save(d);
    planRow(1, QDate(2027, 1, 10), 600);
    planRow(2, QDate(2027, 2, 10), 400);
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(d, b.code, false, Money(1000)));
    // The document's commission by the seller's index: 2 % of 1000.
    EXPECT_EQ(o.commission, Money(20));
    expectRows(rows("COMISSOES", o.code), {{1, 12}, {2, 8}});
}

// The firms that pay the seller by their own index, each by its own list:
// the document's commission becomes the index on the order's total at
// 90.000.002, 003 and 004, and the cash row pays that commission; each
// instalment pays the index on its own value at 002, 004, 005, 006 and 007.
// A firm on one list only keeps the other road as every company has it.
TEST_F(SaveReceivablesTest, EveryFirmPayingBySellerIndexFollowsItsOwnList)
{
    struct Case {
        const char* firm;
        bool cash;
        bool discounted;  // 10 % off (the second band cuts the item's rate) and 50,00 of installation
        double shown;     // the document's commission
        std::vector<Row> commissions;
    };
    // A granite of 1.000,00 at 3 %, the seller's index 5 %: the item's rate is
    // the index at 004 to 007. Discounted: total 950,00, the second band takes
    // 20 % off the rate on 900,00 (36,00 by the index, 21,60 by the item's 3 %).
    const Case cases[] = {
        {"90.000.002/0001-02", true, false, 50, {{99, 50}}},
        {"90.000.002/0001-02", false, false, 50, {{1, 30}, {2, 20}}},
        {"90.000.003/0001-03", true, false, 50, {{99, 50}}},
        {"90.000.003/0001-03", false, false, 50, {{1, 18}, {2, 12}}},
        {"90.000.003/0001-03", true, true, 47.5, {{99, 47.5}}},
        {"90.000.003/0001-03", false, true, 47.5, {{1, 12.96}, {2, 8.64}}},
        {"90.000.004/0001-04", true, false, 50, {{99, 50}}},
        {"90.000.004/0001-04", false, false, 50, {{1, 30}, {2, 20}}},
        {"90.000.004/0001-04", true, true, 47.5, {{99, 47.5}}},
        {"90.000.004/0001-04", false, true, 47.5, {{1, 28.5}, {2, 19}}},
        {"90.000.005/0001-05", true, false, 50, {{99, 50}}},
        {"90.000.005/0001-05", false, false, 50, {{1, 30}, {2, 20}}},
        {"90.000.005/0001-05", true, true, 36, {{99, 36}}},
        {"90.000.005/0001-05", false, true, 36, {{1, 28.5}, {2, 19}}},
        {"90.000.006/0001-06", true, false, 50, {{99, 50}}},
        {"90.000.006/0001-06", false, false, 50, {{1, 30}, {2, 20}}},
        {"90.000.007/0001-07", true, false, 50, {{99, 50}}},
        {"90.000.007/0001-07", false, false, 50, {{1, 30}, {2, 20}}},
        {"", true, true, 21.6, {{99, 21.6}}},
    };
    exec("update FUNCIONARIOS set IDCOMI = 5 where CODIGO = 1");
    exec(
        "update PARAM set LIMITE_C = 20, LIMITE_C1 = 5, LIMITE_C2 = 10, LIMITE_C3 = 15, LIMITE_C4 = 15, "
        "LIMITE_C5 = 15, REDUTOR_1 = 10, REDUTOR_2 = 20, REDUTOR_3 = 30, REDUTOR_4 = 40, REDUTOR_5 = 50");
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.firm) + (k.cash ? " A Vista" : " A Prazo") + (k.discounted ? " discounted" : ""));
        cnpj = QString::fromLatin1(k.firm);
        exec("delete from X_MOVITEMP");
        exec("delete from X_PARCETEMP");
        U_Vendas.VendaModo = QStringLiteral("1");
        item("COZINHA", kGranito, "1", 1, 2, 500, 1000);
        SaveDocument d = budget();
        if (k.discounted) {
            d.discount = Money(100);
            d.discountPercent = 10;
            d.installation = Money(50);
        }
        const SaveOutcome b = save(d);
        ASSERT_TRUE(b.saved) << b.message.toStdString();
        const Money total = k.discounted ? Money(950) : Money(1000);
        if (!k.cash) {
            // 60 % and 40 % of the total.
            planRow(1, QDate(2027, 1, 10), total.toDouble() * 0.6);
            planRow(2, QDate(2027, 2, 10), total.toDouble() * 0.4);
        }
        U_Vendas.VendaModo = QStringLiteral("2");
        SaveDocument order = asOrder(d, b.code, k.cash, total);
        order.planBase = total;
        const SaveOutcome o = save(order);
        ASSERT_TRUE(o.saved) << o.message.toStdString();
        EXPECT_EQ(o.grand, total);
        EXPECT_EQ(o.commission, Money::fromDouble(k.shown));
        expectRows(rows("COMISSOES", o.code), k.commissions);
    }
}

TEST_F(SaveReceivablesTest, PlanRedoKeepsWhatWasReceivedAndNumbersAfterIt)
{
    switches({30}, {61, 14});
    SaveDocument d = withArchitect();
    const SaveOutcome b = save(d);
    for (int i = 1; i <= 3; ++i)
        planRow(i, QDate(2027, i, 10), i < 3 ? 333.33 : 333.34);
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(d, b.code, false, Money(1000)));
    const QVariantMap c{{"c", o.code}};
    expectRows(rows("COMISSOES", o.code), {{1, 9}, {2, 9}, {3, 9}});
    // Instalment 1 received and released, instalment 2 half received.
    exec(
        "update CONTASR set VALOR_PG = VALOR_PA, HIST_PGTO = '1', DTPGTO = '2027-01-10' where C_VENDA = :c and "
        "SEQU = 1",
        c);
    exec("update COMISSOES set HIST_PGTO = '1' where C_VENDA = :c and SEQ = 1", c);
    exec("update COMIARQ set HIST_PGTO = '1' where C_VENDA = :c and SEQ = 1", c);
    exec("update CONTASR set VALOR_PG = 166.67, DTPGTO = '2027-02-10' where C_VENDA = :c and SEQU = 2", c);

    // "Refazer forma de pagamento": what is open, 500,00, in two.
    exec("delete from X_PARCETEMP");
    planRow(1, QDate(2027, 5, 10), 250);
    planRow(2, QDate(2027, 6, 10), 250);
    U_Vendas.VendaModo = QStringLiteral("3");
    SaveDocument redo = asOrder(d, o.code, false, Money(1000));
    redo.received = Money::fromDouble(500);
    redo.rtStored = Money(100);
    save(redo);

    EXPECT_EQ(scalar("select list(SEQU || ':' || HIST_PGTO, ' ') from (select SEQU, HIST_PGTO from CONTASR "
                     "where C_VENDA = :c order by SEQU)",
                     c)
                  .toString(),
              QStringLiteral("1:1 2:1 3:0 4:0"));
    EXPECT_DOUBLE_EQ(money("select VALOR_PA from CONTASR where C_VENDA = :c and SEQU = 1", c), 333.33);
    EXPECT_DOUBLE_EQ(money("select VALOR_PA from CONTASR where C_VENDA = :c and SEQU = 2", c), 166.67);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c and SEQU > 2", c), 500.0);
    // The received instalments' commission shrinks to what was received and
    // is released; the open one's is gone; the new ones share the rest.
    expectRows(rows("COMISSOES", o.code), {{1, 9}, {2, 9 * 166.67 / 333.33}, {3, 6.75}, {4, 6.75}});
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c and HIST_PGTO = '1'", c), 2);
    expectRows(rows("COMIARQ", o.code), {{1, 33.33}, {2, 33.33 * 166.67 / 333.33}, {3, 25}, {4, 25}});
    // Header and items stay as they were.
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", c), 1);
    EXPECT_EQ(count("HISTORICO", "where HISTEXTO starting with 'Alteração da Condições de Pagamento'"), 1);
}

// "Refazer forma de pagamento" turned to "A Vista": the seller's commission
// rows not yet released go with the open instalments, and the cash row takes
// what is still owed on the order, as the instalments of a redo would; the
// RT the same.
TEST_F(SaveReceivablesTest, APlanRedoneAsCashKeepsTheSellersCommission)
{
    const struct {
        const char* name;
        bool firstReceived;
        double commission, rt;  // the cash row's
    } cases[] = {
        {"nothing received", false, 27, 100},
        {"instalment 1 received and released", true, 18, 66.67},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        exec("delete from X_MOVITEMP");
        exec("delete from X_PARCETEMP");
        switches({30}, {61, 14});
        U_Vendas.VendaModo = QStringLiteral("1");
        SaveDocument d = withArchitect();
        const SaveOutcome b = save(d);
        for (int i = 1; i <= 3; ++i)
            planRow(i, QDate(2027, i, 10), i < 3 ? 333.33 : 333.34);
        U_Vendas.VendaModo = QStringLiteral("2");
        const SaveOutcome o = save(asOrder(d, b.code, false, Money(1000)));
        const QVariantMap c{{"c", o.code}};
        ASSERT_DOUBLE_EQ(money("select sum(COMISSAO_ARQ) from COMISSOES where C_VENDA = :c", c), 27.0);
        Money received;
        if (k.firstReceived) {
            exec(
                "update CONTASR set VALOR_PG = VALOR_PA, HIST_PGTO = '1', DTPGTO = '2027-01-10' "
                "where C_VENDA = :c and SEQU = 1",
                c);
            exec("update COMISSOES set HIST_PGTO = '1' where C_VENDA = :c and SEQ = 1", c);
            exec("update COMIARQ set HIST_PGTO = '1' where C_VENDA = :c and SEQ = 1", c);
            received = Money::fromDouble(333.33);
        }

        // The redo shows the commission and RT of every row it found.
        exec("delete from X_PARCETEMP");
        U_Vendas.VendaModo = QStringLiteral("3");
        SaveDocument redo = asOrder(d, o.code, true, Money(1000));
        redo.received = received;
        redo.rtStored = Money(100);
        redo.commissionHeld = Money(27);
        redo.rtHeld = Money(100);
        ASSERT_TRUE(save(redo).saved);

        EXPECT_DOUBLE_EQ(money("select VALOR_PA from CONTASR where C_VENDA = :c and SEQU = 99", c),
                         1000.0 - received.toDouble());
        EXPECT_DOUBLE_EQ(money("select COMISSAO_ARQ from COMISSOES where C_VENDA = :c and SEQ = 99", c), k.commission);
        EXPECT_DOUBLE_EQ(money("select COMISSAO_ARQ from COMIARQ where C_VENDA = :c and SEQ = 99", c), k.rt);
        // With what was released, the seller is owed the order's commission.
        EXPECT_DOUBLE_EQ(money("select sum(COMISSAO_ARQ) from COMISSOES where C_VENDA = :c", c), 27.0);
    }
}

TEST_F(SaveReceivablesTest, PlanRedoFoldsTheOpenDownPaymentIntoTheNewPlan)
{
    switches({30}, {61, 14});
    SaveDocument d = withArchitect();
    const SaveOutcome b = save(d);
    for (int i = 1; i <= 3; ++i)
        planRow(i, QDate(2027, i, 10), 300);
    d.downPayment = Money(100);
    U_Vendas.VendaModo = QStringLiteral("2");
    const SaveOutcome o = save(asOrder(d, b.code, false, Money(1000)));
    const QVariantMap c{{"c", o.code}};
    ASSERT_DOUBLE_EQ(money("select VALOR_PA from CONTASR where C_VENDA = :c and SEQU = 0", c), 100.0);

    // Redone with "Entrada:" at 0: the whole open 1000 in two.
    exec("delete from X_PARCETEMP");
    planRow(1, QDate(2027, 5, 10), 500);
    planRow(2, QDate(2027, 6, 10), 500);
    U_Vendas.VendaModo = QStringLiteral("3");
    SaveDocument redo = asOrder(d, o.code, false, Money(1000));
    redo.downPayment = Money();
    redo.rtStored = Money(100);
    save(redo);

    EXPECT_EQ(count("CONTASR", "where C_VENDA = :c and SEQU = 0", c), 0);
    EXPECT_DOUBLE_EQ(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c), 1000.0);
    EXPECT_EQ(count("COMISSOES", "where C_VENDA = :c and SEQ = 0", c), 0);
}

}  // namespace
