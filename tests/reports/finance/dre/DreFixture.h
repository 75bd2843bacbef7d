// Orders, items, the expense chart and the money moved on it, written
// straight into the tables as the sales save, the chart forms and the
// postings leave them; and the statement's lines looked up by their text.
#pragma once

#include "reports/finance/dre/DreLines.h"

#include "support/DbFixture.h"

#include <QDate>
#include <QDateTime>

namespace dretest {

using reports::finance::dre::DreLine;

// Seeds orders, items, products, chart groups, accounts and movements through the base fixture's
// insertRow, and finds computed statement lines again by text. The rows hang together only by the
// codes a test passes: an item names its order and product, an account its group, a movement its
// account's PLCON. Nothing here checks those links, so a test can leave an item without its order
// or product on purpose. The lookups are static and work on lines in memory, not on the tables.
class DreTest : public testsupport::DbTest {
protected:
    // The amounts are stored as given and not reconciled with the items, so the caller keeps them
    // consistent. The grouped statement's tests treat valorPgto as a percentage: 50 on order 301
    // cuts an item of 400 to a tax base of 200.
    void order(int codigo, const QDateTime& data, double valor, double desconto, double comissaoVen = 0,
               double comissaoArq = 0, double valorPgto = 0, const char* tipo = "2")
    {
        insertRow(QStringLiteral("MOVIMENTO"), {{"CODIGO", codigo},
                                                {"TIPO", QString::fromLatin1(tipo)},
                                                {"DATA", data},
                                                {"VALOR", valor},
                                                {"DESCONTO", desconto},
                                                {"COMISSAO_VEN", comissaoVen},
                                                {"COMISSAO_ARQ", comissaoArq},
                                                {"VALOR_PGTO", valorPgto}});
    }
    // The kind selects the revenue line. In the grouped tests it also selects the cost quantity:
    // kind "1" costs 33,33 × 7,5 m² = 249,98, while kind "2" costs 41,17 × 3 pieces = 123,51.
    void item(int id, int order, const QDateTime& data, const char* kind, double total, double qtde, double m2,
              double cost, const char* product = "1", const char* tipo = "2")
    {
        insertRow(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", id},
                                                 {"N_VENDAS", order},
                                                 {"TIPO", QString::fromLatin1(tipo)},
                                                 {"DATA", data},
                                                 {"COD_PRODUTO", QString::fromLatin1(product)},
                                                 {"TIPO_ITEM", QString::fromLatin1(kind)},
                                                 {"TOTAL_VISTA", total},
                                                 {"QTDE", qtde},
                                                 {"QTDE_M2", m2},
                                                 {"PR_CUSTO", cost}});
    }
    void product(int codigo, double icms)
    {
        insertRow(QStringLiteral("PRODUTOS"), {{"CODIGO", codigo}, {"DESCRICAO", "PRODUTO"}, {"ICMS_D", icms}});
    }
    // In the grouped tests, CODEMP 1 puts a group among the deductions; otherwise da "0" means
    // costs of sales and "X" administrative expenses.
    void group(int codigo, const char* name, const char* da, QVariant codemp = {})
    {
        insertRow(QStringLiteral("TABDES_GRU"), {{"CODIGO", codigo},
                                                 {"DESCRICAO", QString::fromUtf8(name)},
                                                 {"DA", QString::fromLatin1(da)},
                                                 {"CODEMP", codemp}});
    }
    // Marks are "X" or null, as the chart form flips them.
    void account(int codigo, const char* plcon, const char* name, int grupo, bool cl = false, bool rt = false,
                 bool eadre = false)
    {
        auto mark = [](bool on) { return on ? QVariant(QStringLiteral("X")) : QVariant(); };
        insertRow(QStringLiteral("TABDES"), {{"CODIGO", codigo},
                                             {"PLCON", QString::fromLatin1(plcon)},
                                             {"DESCRI", QString::fromUtf8(name)},
                                             {"COD_GRU", grupo},
                                             {"CL", mark(cl)},
                                             {"RT", mark(rt)},
                                             {"EADRE", mark(eadre)}});
    }
    // A movement of an expense code in CAIXA, CONTASP or LANDEB.
    void moved(const char* table, const char* plcon, const QDate& d, double debit, double credit = 0)
    {
        // The counter rises before use, so the first key is 1, and it is shared by the tables, so
        // no key repeats within a test.
        insertRow(QString::fromLatin1(table), {{"CODIGO", ++key_},
                                               {"PLCON", QString::fromLatin1(plcon)},
                                               {"DTLAN", d},
                                               {"DEBIT", debit},
                                               {"CREDI", credit}});
    }

    // Both texts are trimmed, so indentation does not matter, but the rest must match exactly and
    // the first match wins. The pointer refers into the caller's vector, which must outlive it and
    // stay unchanged.
    static const DreLine* line(const QVector<DreLine>& lines, const QString& text)
    {
        for (const DreLine& l : lines)
            if (l.text.trimmed() == text.trimmed())
                return &l;
        return nullptr;
    }
    static double value(const QVector<DreLine>& lines, const QString& text)
    {
        // A function that returns a value cannot use ASSERT, so a missing line or amount is
        // recorded as a failure and -1e9 is returned instead of dereferencing null.
        const DreLine* l = line(lines, text);
        EXPECT_NE(l, nullptr) << text.toStdString();
        EXPECT_TRUE(l && l->vl1) << text.toStdString();
        return l && l->vl1 ? *l->vl1 : -1e9;
    }
    static QStringList texts(const QVector<DreLine>& lines)
    {
        // Texts stay untrimmed and in statement order, so tests can check position and
        // indentation.
        QStringList out;
        for (const DreLine& l : lines)
            out << l.text;
        return out;
    }

private:
    int key_ = 0;
};

}  // namespace dretest
