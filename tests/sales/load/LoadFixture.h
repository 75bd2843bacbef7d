// The sales form's fixture with stored documents: a header, its items, its
// room texts and its receivables written as a save leaves them.
#pragma once

#include "../form/SalesFormFixture.h"

#include "sales/load/VendasLoad.h"

namespace salesloadtest {

// Writes sales documents straight into the tables, so a load can be tested without running a save
// first. The store functions fill MOVIMENTO, MOVIMENTO1 and CONTASR, tied together by the
// document's number. A test stores its rows, then calls consult to make the form load that number,
// and can read user 7's rows back with scratchColumn.
class LoadTest : public salesformtest::SalesFormTest {
protected:
    void storeHeader(int codigo, const char* tipo, QVariantMap more = {})
    {
        QVariantMap row{{"CODIGO", codigo}, {"TIPO", tipo},      {"DATA", QDate::currentDate()},
                        {"CODCLI", "1"},    {"NOMCLI", "ANA"},   {"VENDEDOR", "PEDRO"},
                        {"DESCONTO", 0},    {"COMISSAO_ARQ", 0}, {"COMISSAO_VEN", 0},
                        {"IND_COMARQ", 0},  {"OBS", "OBS VELHA"}};
        // QVariantMap::insert replaces the value of a key already present, so more can override a
        // default as well as add a column: {"DESCONTO", 10} turns the 0 above into 10.
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("MOVIMENTO"), row);
    }
    // total fills both TOTAL_VISTA and PRECO_UNIT, which agree because QTDE is 1. Nothing is
    // recalculated after more is applied, so 2 pieces at 50 need QTDE 2, PRECO_UNIT 50 and a total
    // of 100.
    void storeItem(int codigo, int item, const char* room, const char* description, double total, QVariantMap more = {})
    {
        QVariantMap row{{"I_VENDAS", item},         {"N_VENDAS", codigo}, {"TIPO", "1"},          {"AMBIENTE", room},
                        {"DESCRICAO", description}, {"QTDE", 1},          {"TOTAL_VISTA", total}, {"PRECO_UNIT", total},
                        {"TIPO_ITEM", "2"},         {"COD_PRODUTO", "20"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("MOVIMENTO1"), row);
    }
    void storeReceivable(int codigo, int sequ, double value, const QDate& due, int paymentForm = 1)
    {
        insert(QStringLiteral("CONTASR"), {{"CODIGO", nextReceivable_++},
                                           {"C_VENDA", codigo},
                                           {"SEQU", sequ},
                                           {"VALOR_PA", value},
                                           {"DTVEN", due},
                                           {"FPGTO", QString::number(paymentForm)},
                                           {"HIST_PGTO", "0"}});
    }
    // "C&onsultar" answered with a typed number (no consultation window yet).
    void consult(const QString& typed)
    {
        // The answer is queued before the click, because the prompt comes up while the click is
        // being handled.
        prompts->expectInput(sales::kConsultaNumero, typed);
        form->ui->BitBtn5->click();
    }
    QStringList scratchColumn(const char* table, const char* column, const char* order)
    {
        QStringList out;
        // Table and column names cannot be bound as SQL parameters, so they are written into the
        // statement's text.
        kit::db::Query q(*tr_, QStringLiteral("select %1 from %2 where USUARIO = 7 order by %3")
                                   .arg(QLatin1String(column), QLatin1String(table), QLatin1String(order)));
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }
    void SetUp() override
    {
        SalesFormTest::SetUp();
        // These tests type the number; the consultation window has tests of its own.
        shell::unregisterForm(QStringLiteral("TF_Consped"));
        tr_ = std::make_unique<kit::db::Transaction>(db());
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
        insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "CHEQUE"}, {"PLCON", "X"}});
    }
    void TearDown() override
    {
        // The transaction belongs to the base fixture's database, so it has to end before the base
        // is torn down.
        tr_.reset();
        SalesFormTest::TearDown();
    }

    std::unique_ptr<kit::db::Transaction> tr_;
    // GoogleTest builds a new fixture object for each test, so numbering restarts at 500; two
    // receivables in one test get 500 and 501.
    int nextReceivable_ = 500;
};

}  // namespace salesloadtest
