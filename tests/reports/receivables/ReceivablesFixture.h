// Small receivables fixtures: clients, orders, payment forms and instalments
// written straight into the tables the sales save and the collection fill.
#pragma once

#include "support/DbFixture.h"

#include <QDate>
#include <QVariant>

namespace reportstest {

// One CONTASR row, open and worth 100,00 unless told otherwise. Tests fill it with designated
// initializers, which C++ requires in declaration order, so reordering the fields breaks their
// compilation.
struct Instalment {
    int codigo = 0;
    int venda = 0;
    int cliente = 0;
    QString nome;
    QDate dtven;
    // Plain doubles, not rounded money, so a test can store fractions of a cent such as 100.004.
    double pa = 100;
    double pg = 0;
    // A variant because the column may also be null, which is a state of its own: such a title
    // enters none of the totals.
    QVariant hist = QStringLiteral("0");
    // Left unset it is stored as null, a title with no payment form.
    QVariant fpgto;
    QVariant tesp;
    QDate dtpgto;
    QDate dtlan;
    QDate datad;
    double cartorio = 0;
    double juros = 0;
    double tarifa = 0;
    int obra = 0;
};

// The helpers generate no keys: the caller picks the codes and makes them match, for instance an
// instalment's venda and the code given to order.
class ReceivablesDbTest : public testsupport::DbTest {
protected:
    // The mark of a special client is "X" in T_ESP; for other clients the column is null, not an
    // empty text.
    void client(int numero, const QString& nome, bool special)
    {
        exec(QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, T_ESP) "
                            "values (:n, 1, '2024-01-01', :nome, '', :e)"),
             {{"n", numero}, {"nome", nome}, {"e", special ? QVariant(QStringLiteral("X")) : QVariant()}});
    }
    // The type is a text code: the tests use "2" for a sale and "3" for a cancelled order.
    void order(int codigo, const char* tipo, const QString& vendedor)
    {
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, VENDEDOR) values (:c, :t, :v)"),
             {{"c", codigo}, {"t", QString::fromLatin1(tipo)}, {"v", vendedor}});
    }
    void paymentForm(int codigo, const QString& descri)
    {
        exec(QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (:c, :d)"), {{"c", codigo}, {"d", descri}});
    }
    void instalment(const Instalment& i)
    {
        // Turns an unset date into a null column, so that tests can leave out the dates they do
        // not care about.
        const auto date = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
        exec(QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, DTPGTO, DATAD, "
                            "VALOR_PA, VALOR_PG, HIST_PGTO, FPGTO, T_ESP, CARTORIO, JUROS, TARIFA, C_OBRA, SEQU) "
                            "values (:c, :v, :cl, :n, :dl, :dv, :dp, :dd, :pa, :pg, :h, :f, :t, :ca, :j, :ta, :o, 1)"),
             {{"c", i.codigo},
              {"v", i.venda},
              {"cl", i.cliente},
              {"n", i.nome},
              {"dl", date(i.dtlan)},
              {"dv", date(i.dtven)},
              {"dp", date(i.dtpgto)},
              {"dd", date(i.datad)},
              {"pa", i.pa},
              {"pg", i.pg},
              {"h", i.hist},
              {"f", i.fpgto},
              {"t", i.tesp},
              {"ca", i.cartorio},
              {"j", i.juros},
              {"ta", i.tarifa},
              {"o", i.obra}});
    }
};

}  // namespace reportstest
