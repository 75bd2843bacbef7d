// Sold orders and items written straight into MOVIMENTO and MOVIMENTO1, as
// the sales save leaves them.
#pragma once

#include "support/DbFixture.h"

#include <QDate>
#include <QVariant>

namespace reportstest {

// The defaults describe one sold item, so a test sets just the fields it is about. The text fields
// are bare pointers that are not copied here, so what they point to must live until item() has
// run; literals do.
struct SoldItem {
    int id = 0;
    int order = 0;
    QVariant data;  // a date, or a date with its hour
    // "2" marks a sale, the same default orderRow() uses; SalesMovementTest uses "1" for a budget.
    const char* tipo = "2";
    const char* codcli = "1";
    const char* produto = "1";
    const char* descricao = "ITEM";
    const char* grupo = "";
    double qtde = 0;
    double m2 = 0;
    // preco and total are written as given. Nothing multiplies qtde or m2 by preco, so a test that
    // needs them to agree must set a matching total itself.
    double preco = 0;
    double total = 0;
    const char* ambiente = "";
    const char* tipoItem = "1";
    int servico = 0;
    const char* um = "M2";
};

// Each helper writes one row into one table and leaves the others alone: item() creates neither
// its order nor its product, and does not add to the order's VALOR.
class SalesItemsTest : public testsupport::DbTest {
protected:
    // desconto is an amount, not a percentage, and is not taken off valor here. To pass a tipo,
    // desconto has to be given too.
    void orderRow(int codigo, const QDate& d, const char* codcli, const char* nome, double valor, double desconto = 0,
                  const char* tipo = "2")
    {
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VALOR, DESCONTO) values (:c, "
                            ":t, :d, :cc, :n, :v, :ds)"),
             {{"c", codigo},
              {"t", QString::fromLatin1(tipo)},
              {"d", d},
              {"cc", QString::fromLatin1(codcli)},
              {"n", QString::fromLatin1(nome)},
              {"v", valor},
              {"ds", desconto}});
    }
    void item(const SoldItem& i)
    {
        // Values are bound by name, so the list must keep a pair for each placeholder. descricao,
        // grupo and ambiente are read as UTF-8 and may carry accents; the other texts go through
        // Latin-1.
        exec(
            QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, CODCLI, COD_PRODUTO, DESCRICAO, "
                           "GRUPO, QTDE, QTDE_M2, PRECO_VISTA, TOTAL_VISTA, AMBIENTE, TIPO_ITEM, ITEM_SERV, UM) values "
                           "(:i, :n, :t, :d, :cc, :p, :ds, :g, :q, :m, :pv, :tv, :a, :ti, :s, :um)"),
            {{"i", i.id},
             {"n", i.order},
             {"t", QString::fromLatin1(i.tipo)},
             {"d", i.data},
             {"cc", QString::fromLatin1(i.codcli)},
             {"p", QString::fromLatin1(i.produto)},
             {"ds", QString::fromUtf8(i.descricao)},
             {"g", QString::fromUtf8(i.grupo)},
             {"q", i.qtde},
             {"m", i.m2},
             {"pv", i.preco},
             {"tv", i.total},
             {"a", QString::fromUtf8(i.ambiente)},
             {"ti", QString::fromLatin1(i.tipoItem)},
             {"s", i.servico},
             {"um", QString::fromLatin1(i.um)}});
    }
    // codigo is a number here but text in SoldItem: product 5 goes with an item whose produto is
    // "5".
    void product(int codigo, const char* descricao, const char* grupo = "", double custo = 0, double frete = 0,
                 double perda = 0)
    {
        exec(QStringLiteral("insert into PRODUTOS (CODIGO, DESCRICAO, GRUPO, CUSTO, FRETE, PERDA) values (:c, :d, :g, "
                            ":cu, :f, :p)"),
             {{"c", codigo},
              {"d", QString::fromUtf8(descricao)},
              {"g", QString::fromUtf8(grupo)},
              {"cu", custo},
              {"f", frete},
              {"p", perda}});
    }
};

}  // namespace reportstest
