// Two seats generating production orders of one sales order at the same
// moment: the second waits for the first and takes the next number.
#include "operations/production/initial/ProductionOrders.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "support/DbFixture.h"

#include <QThread>
#include <thread>

using namespace operations::production;
using kit::db::EndAction;
using kit::db::Transaction;

namespace {

class InitialModelTwoSeats : public testsupport::DbTest {};

TEST_F(InitialModelTwoSeats, TheSecondSeatTakesTheNextSequence)
{
    exec("insert into MOVIMENTO (CODIGO, TIPO, VALOR, DESCONTO) values (50, '2', 100, 0)");
    exec(
        "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO_ITEM, DESCRICAO, QTDE, OS, QTDE_PR, QTDE_LAN, "
        "TOTAL_VISTA) values (1, 50, '2', 'CUBA', 1, 'X', 1, 1, 100)");
    auto other = openAnother();

    // The first seat is in the middle of its generation.
    Transaction first(db(), EndAction::Rollback);
    EXPECT_EQ(takeSequence(first, 50, QStringLiteral("MOVIPRO")), 1);
    kit::db::execute(first, "insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA) values (900, 50, 1)");

    GeneratedProductionOrder second;
    QString failure;
    std::thread seat([&] {
        try {
            second = generateProductionOrder(*other, 50, QDate(2024, 3, 1));
        } catch (const kit::db::DbError& e) {
            failure = e.message();
        }
    });
    QThread::msleep(300);  // the second seat waits for the order's row
    first.commit();
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(second.sequencia, 2);
    EXPECT_EQ(scalar("select count(distinct SEQUENCIA) from MOVIPRO where N_VENDA = 50").toInt(), 2);
}

}  // namespace
