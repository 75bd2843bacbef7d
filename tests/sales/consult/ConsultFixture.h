// The consultation's fixture: the sales form's database with stored
// documents (LoadFixture), the session's switches as the context carries
// them, stock balances, and a way to make a write fail on the server.
#pragma once

#include "../load/LoadFixture.h"

#include "sales/consult/U_Consped.h"

namespace salesconsulttest {

class ConsultTest : public salesloadtest::LoadTest {
protected:
    void SetUp() override
    {
        LoadTest::SetUp();
        ctx.controle = QString(50, u'F');
        ctx.controle1 = QString(100, u'F');
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
        exec(QStringLiteral("update PRODUTOS set SALDO_M2 = 100"));
    }
    void TearDown() override
    {
        sales::consult::setCurrentConsultation(std::nullopt);
        LoadTest::TearDown();
    }
    void switchOn(bool first, int pos)
    {
        QString& s = first ? ctx.controle : ctx.controle1;
        s[pos - 1] = u'V';
    }
    double saldo(int product)
    {
        return scalar(QStringLiteral("select SALDO_M2 from PRODUTOS where CODIGO = %1").arg(product)).toDouble();
    }
    QString header(int codigo, const char* column)
    {
        return scalar(
                   QStringLiteral("select %1 from MOVIMENTO where CODIGO = %2").arg(QLatin1String(column)).arg(codigo))
            .toString();
    }
    // Every write to `table` fails on the server from now on.
    void failWritesTo(const QString& table, const QString& events = QStringLiteral("insert or update or delete"))
    {
        exec(QStringLiteral("create exception E_FALHA_TESTE 'falha provocada'"));
        exec(QStringLiteral("create trigger T_FALHA_TESTE for %1 before %2 as begin exception E_FALHA_TESTE; end")
                 .arg(table, events));
    }
    void storeOrderItem(int codigo, int item, int product, double area, double qty, const char* kind)
    {
        storeItem(codigo, item, "SALA", "PECA", 100,
                  {{"COD_PRODUTO", QString::number(product)},
                   {"QTDE_M2", area},
                   {"QTDE", qty},
                   {"TIPO_ITEM", kind},
                   {"TIPO", "2"}});
    }
};

}  // namespace salesconsulttest
