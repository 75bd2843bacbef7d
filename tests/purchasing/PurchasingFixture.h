// A fresh database with the rows the purchasing rules read: products of both
// stock kinds, a supplier, quotes; and the context of a user with every
// right.
#pragma once

#include "purchasing/common/PurchasingContext.h"

#include "support/DbFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QMouseEvent>

namespace purchasingtest {

// A left click on a grid's row, pressed and released as the mouse does it
// (a grid that is off takes none).
inline void clickRow(QAbstractItemView* grid, int row)
{
    const QPointF at = grid->visualRect(grid->model()->index(row, 0)).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
}

class PurchasingTest : public testsupport::DbTest {
protected:
    purchasing::Context context()
    {
        purchasing::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("7");
        c.userName = QStringLiteral("COMPRADOR");
        c.libera = QString(200, u'S');
        c.master = true;
        c.companyName = QStringLiteral("MARMORARIA TESTE");
        c.controle = QString(60, u'N');
        c.controle1 = QString(100, u'N');
        c.today = QDate(2024, 3, 5);
        return c;
    }
    void product(int codigo, const char* linha, const char* descricao, double custo = 0, const char* origem = "1",
                 double saldo = 0, const char* fab = "")
    {
        exec(
            QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, CUSTO, ORIGEM, SALDO_M2, C_FABRICANTE, UN) "
                           "values (:c, :l, :d, :cu, :o, :s, :f, :un)"),
            {{"c", codigo},
             {"l", QString::fromLatin1(linha)},
             {"d", QString::fromUtf8(descricao)},
             {"cu", custo},
             {"o", QString::fromLatin1(origem)},
             {"s", saldo},
             {"f", QString::fromLatin1(fab)},
             {"un", QString::fromLatin1(*linha == '1' ? "M2" : "PC")}});
    }
    void supplier(int codigo, const char* razao, const char* cgc = "")
    {
        exec(QStringLiteral("insert into FORNECEDORES (CODIGO, RAZAO, CGC) values (:c, :r, :g)"),
             {{"c", codigo}, {"r", QString::fromUtf8(razao)}, {"g", QString::fromLatin1(cgc)}});
    }
    void dollar(int codigo, const QDate& d, double valor)
    {
        exec(QStringLiteral("insert into DOLAR (CODIGO, DATA, VALOR) values (:c, :d, :v)"),
             {{"c", codigo}, {"d", d}, {"v", valor}});
    }
    void sold(int item, int order, const char* tipo, int product, const char* tipoItem, double qtde, double m2,
              const QDate& d = QDate(2024, 3, 1), const char* codcli = "1")
    {
        exec(QStringLiteral(
                 "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, CODCLI, COD_PRODUTO, QTDE, QTDE_M2, "
                 "TIPO_ITEM, QTDE_BAIXA) values (:i, :n, :t, :d, :cc, :p, :q, :m, :ti, :b)"),
             {{"i", item},
              {"n", order},
              {"t", QString::fromLatin1(tipo)},
              {"d", d},
              {"cc", QString::fromLatin1(codcli)},
              {"p", QString::number(product)},
              {"q", qtde},
              {"m", m2},
              {"ti", QString::fromLatin1(tipoItem)},
              // An item picked out of use ("5") keeps the area its save took,
              // as saves keep it now; the others are left as the earlier
              // program stored them, keeping nothing.
              {"b", qstrcmp(tipoItem, "5") == 0 ? QVariant(m2) : QVariant()}});
    }
    double saldo(int product)
    {
        return scalar(QStringLiteral("select SALDO_M2 from PRODUTOS where CODIGO = :c"), {{"c", product}}).toDouble();
    }
};

}  // namespace purchasingtest
