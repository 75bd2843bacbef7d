// The sales form's database (seller PEDRO, client 1 ANA, architect CLARA,
// the catalogue) with two payment forms, items put straight into the user's
// scratch rows and a document as the form would hand it to the save.
#pragma once

#include "../form/SalesFormFixture.h"

#include "sales/save/SalesSave.h"

namespace salessavetest {

using kit::text::Money;
using sales::save::SaveDocument;
using sales::save::SaveOutcome;
using salesformtest::kCuba;
using salesformtest::kGranito;
using salesformtest::kInstalar;

class SalesSaveTest : public salesformtest::SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}, {"PLCON", "X"}});
        insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "BOLETO"}});
        insert("END_OBRA", {{"CODIGO", 5}, {"CODCLI", 1}, {"OBRA", "CASA"}});
        // Off: the order's delivery term and job-site address; the test that
        // wants them asks for them.
        switches({30}, {61});
        sales::U_Vendas = sales::SalesState{};
        sales::U_Vendas.VendaModo = QStringLiteral("1");
    }

    sales::save::SaveSession session(int user = 7) const
    {
        return {user, QStringLiteral("%1").arg(user, 5, 10, QLatin1Char('0')), QStringLiteral("MARIA"), cnpj};
    }

    // Scratch rows are each seat's own: they are put in on the seat that
    // saves (this test's own connection unless `seat` is given).
    void scratch(kit::db::Database* seat, const QString& sql, const QVariantMap& params)
    {
        if (!seat) {
            exec(sql, params);
            return;
        }
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr, sql, params);
        tr.commit();
    }

    // One scratch item of the user.
    void item(const QString& room, int product, const QString& kind, double qty, double area, double price,
              double total, double addition = 0, int user = 7, kit::db::Database* seat = nullptr)
    {
        scratch(seat,
                QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, AMBIENTE, COD_PRODUTO, LINHA, QTDE, QTDE_M2, "
                               "COMPRIMENTO, LARGURA, PRECO_UNIT, TOTAL_VISTA, TOTAL_PRAZO, DESCRICAO, COD2) values "
                               "(gen_id(GEN_X_MOVITEMP_ID, 1), :u, :room, :p, :k, :q, :a, :l, 1, :price, :t, :ad, :d, "
                               "(select count(*) + 1 from X_MOVITEMP where USUARIO = :u))"),
                {{"u", user},
                 {"room", room},
                 {"p", QString::number(product)},
                 {"k", kind},
                 {"q", qty},
                 {"a", area},
                 {"l", kind == QLatin1String("1") || kind == QLatin1String("5") ? area / qty : 0.0},
                 {"price", price},
                 {"t", total},
                 {"ad", addition},
                 {"d", QStringLiteral("ITEM %1").arg(product)}});
    }

    void planRow(int parcela, const QDate& due, double value, const QString& payment = QStringLiteral("BOLETO"),
                 int user = 7, kit::db::Database* seat = nullptr)
    {
        scratch(seat,
                QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, FPGTO, USUARIO) values "
                               "(gen_id(GEN_X_PARCETEMP_ID, 1), :p, :v, :valor, :f, :u)"),
                {{"p", QString::number(parcela)}, {"v", due}, {"valor", value}, {"f", payment}, {"u", user}});
    }

    // A budget of client 1 sold by PEDRO, as the form hands it over.
    SaveDocument budget() const
    {
        SaveDocument d;
        d.date = QDate(2026, 12, 1);
        d.client = 1;
        d.clientName = QStringLiteral("ANA");
        d.seller = QStringLiteral("PEDRO");
        d.deliveryTerm = QStringLiteral("30 DIAS");
        d.site.endereco = QStringLiteral("RUA A, 1");
        d.site.bairro = QStringLiteral("CENTRO");
        d.site.cidade = QStringLiteral("SAO PAULO");
        d.site.uf = QStringLiteral("SP");
        d.site.telefone = QStringLiteral("1133334444");
        d.site.code = 5;
        d.cashForm = QStringLiteral("DINHEIRO");
        d.instalmentForm = QStringLiteral("BOLETO");
        return d;
    }

    // The same document turned into an order ("Alterar", "Pedido").
    static SaveDocument asOrder(SaveDocument d, int code, bool cash, Money total)
    {
        d.document = code;
        d.order = true;
        d.cash = cash;
        d.instalments = !cash;
        d.total = total;
        return d;
    }

    SaveOutcome save(const SaveDocument& d)
    {
        prompts->expectConfirm(d.deliveryTerm + sales::save::kConfirmaPrazo, true);
        sales::save::SalesSave s(db(), session(), sales::U_Vendas);
        return s.run(d);
    }

    // Saves a new budget, then turns it into an order (mode "2").
    SaveOutcome budgetThenOrder(const SaveDocument& d, bool cash)
    {
        const SaveOutcome b = save(d);
        EXPECT_TRUE(b.saved);
        sales::U_Vendas.VendaModo = QStringLiteral("2");
        return save(asOrder(d, b.code, cash, b.grand));
    }

    double money(const QString& sql, const QVariantMap& params = {}) { return scalar(sql, params).toDouble(); }

    QString cnpj;
};

}  // namespace salessavetest
