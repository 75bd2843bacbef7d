// Two seats generating production orders from one order at the same moment:
// the second waits for the first to end and takes the next sequence number,
// so no two production orders of an order share one.
#include "sales/generated/ProductionOrder.h"
#include "sales/load/DocumentLoader.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "support/DbFixture.h"

#include <QThread>
#include <thread>

using namespace sales;
using kit::db::EndAction;
using kit::db::Transaction;

namespace {

class ProductionOrderTwoSeats : public testsupport::DbTest {};

TEST_F(ProductionOrderTwoSeats, TheSecondSeatTakesTheNextSequence)
{
    exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO) values (50, '2')"));
    exec(QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, DESCRICAO) values (1, 50, 'CUBA INOX')"));
    QString loaded;
    {
        Transaction tr(db());
        loaded = storedDocumentVersion(tr, 50);
    }
    auto other = openAnother();
    {
        // the second seat's own scratch items of the order
        Transaction items(*other);
        kit::db::execute(items,
                         QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, I_VENDAS, LINHA, DESCRICAO, QTDE, "
                                        "TOTAL_VISTA) values (1, 7, 1, '2', 'CUBA INOX', 1, 100)"));
        items.commit();
    }

    // The first seat is in the middle of its generation.
    Transaction first(db(), EndAction::Rollback);
    first.start();
    kit::db::Query lock(first, QStringLiteral("select CODIGO from MOVIMENTO where CODIGO = 50 with lock"));
    lock.open();
    lock.close();
    kit::db::execute(first, QStringLiteral("insert into MOVENTREGA (CODIGO, N_VENDA, SEQUENCIA, ORC_ORIGEM) "
                                           "values (900, 50, 1, '50/1')"));

    ProductionOrderResult second;
    QString failure;
    std::thread seat([&] {
        try {
            ProductionOrderHeader h;
            h.order = 50;
            h.loadedVersion = loaded;
            ProductionOrderSettings s;
            s.entrega = QStringLiteral("1");
            second = ProductionOrderWriter(*other, 7).write(h, s);
        } catch (const kit::db::DbError& e) {
            failure = e.message();
        }
    });
    QThread::msleep(300);  // the second seat waits for the order's row
    first.commit();
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(second.sequencia, 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct SEQUENCIA) from MOVENTREGA where N_VENDA = 50")).toInt(), 2);
}

}  // namespace
