// A database of the test's own for the budget and order layouts: the test
// writes the user's work rows (rooms, items, room texts, instalments) as
// the print dispatch leaves them, and fills the layout's view of the sales
// form by hand.
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include "kit/report/PageModel.h"
#include "support/DbFixture.h"

#include <QDate>
#include <QVariantMap>

namespace layouttest {

// The work rows carry this user number by default, and SetUp() puts the same number in ctx.user,
// so the context and the rows agree. A test that passes another number to room() or item() writes
// rows belonging to someone else.
inline constexpr int kUser = 7;

// SetUp() fills ctx with a complete set of values; a test then changes single entries and adds
// work rows through the helpers. Changes to ctx must come after SetUp(), which assigns these maps
// whole.
class LayoutTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.user = kUser;
        ctx.programFolder = QStringLiteral("/nonexistent-folder");
        ctx.empresa = {{"NOME", "MARMORARIA MODELO"},
                       {"CNPJ", "90.000.001/0001-01"},
                       {"ENDERECO", "RUA DAS PEDRAS"},
                       {"NLOCAL", "100"},
                       {"BAIRRO", "CENTRO"},
                       {"CIDADE", "CAMPINAS"},
                       {"ESTADO", "sp"},
                       {"CEP", "13000-000"},
                       {"EMAIL", "contato@modelo.com.br"},
                       {"SITE", "www.modelo.com.br"},
                       {"TELEFONE", "(19) 3333-4444"}};
        // Both switch strings start with every position at 'F', 50 in CONTROLE and 80 in
        // CONTROLE1. Tests turn single positions on with setSwitch().
        ctx.param = {{"CONTROLE", QString(50, u'F')},
                     {"CONTROLE1", QString(80, u'F')},
                     {"NVIAS", 0},
                     {"DIAS_ENTREGA", 10},
                     {"N_DIAS_LIM", 1}};
        ctx.header = {{"DATA", QDate(2026, 3, 2)},
                      {"ENDERECO", "AV. BRASIL, 50"},
                      {"BAIRRO", "JARDIM"},
                      {"CIDADE", "CAMPINAS"},
                      {"UF", "SP"},
                      {"USUARIO", "MARIA"},
                      {"CONTRATO", 321}};
        ctx.cliente = {{"CLI_NOME", "ANA SOUZA"}, {"CLI_CPF", "529.982.247-25"}, {"CLI_TIPO", 1}};
        ctx.Edit1 = QStringLiteral("1234");
        ctx.MaskEdit1 = QStringLiteral("02/03/2026");
        ctx.Edit2 = QStringLiteral("CLIENTE DO BALCAO");
        ctx.DBLookupComboBox1 = QStringLiteral("PEDRO");
        ctx.DBLookupComboBox3 = QStringLiteral("INDICACAO");
    }

    // Values are bound, but table and column names go into the SQL text as they are, so they must
    // be valid identifiers. QVariantMap iterates in key order, and the same counter names
    // placeholder and value: NOME and COD1 give "(COD1,NOME) values (:p0,:p1)", with p0 holding
    // COD1.
    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), bound);
    }

    void room(const QString& name, int user = kUser)
    {
        insert(QStringLiteral("X_AMBIENTE"), {{"COD1", ++key_}, {"NOME", name}, {"USUARIO", user}});
    }

    // An item of X_MOVITEMP (or, with table, of the printed lines).
    void item(const QString& room, const QVariantMap& cols, int user = kUser,
              const QString& table = QStringLiteral("X_MOVITEMP"))
    {
        // A braced list is evaluated left to right, so key_ has already been raised when COD2
        // reads it, and both columns get the same number.
        QVariantMap row{{"COD1", ++key_}, {"COD2", key_}, {"AMBIENTE", room}, {"USUARIO", user}, {"LINHA", "1"}};
        // The caller's columns go in last and replace a default of the same name, so a test can
        // set its own LINHA or COD2.
        for (auto it = cols.begin(); it != cols.end(); ++it)
            row.insert(it.key(), it.value());
        insert(table, row);
    }

    // The row always belongs to kUser. The payment form is a QVariant, so a test can also pass a
    // null one.
    void instalment(const QString& parcela, double valor, const QVariant& fpgto = QStringLiteral("BOLETO"),
                    const QDate& due = QDate(2026, 4, 2))
    {
        insert(QStringLiteral("X_PARCETEMP"), {{"COD1", ++key_},
                                               {"PARCELA", parcela},
                                               {"VENCIMENTO", due},
                                               {"VALOR", valor},
                                               {"FPGTO", fpgto},
                                               {"USUARIO", kUser}});
    }

    // Positions count from 1: pos 3 changes index 2. The position must lie within the string, so 1
    // to 50 for a CONTROLE left as SetUp() made it. The edit is made on a copy, which is then put
    // back into the map.
    void setSwitch(const char* field, int pos, QChar value)
    {
        QString s = ctx.param.value(QString::fromLatin1(field)).toString();
        s[pos - 1] = value;
        ctx.param.insert(QString::fromLatin1(field), s);
    }

    printing::layouts::SalesPrintContext ctx;
    // Last key handed out, shared by the rows of all tables. It is raised before use, so the first
    // row gets 1 and later rows get higher numbers in the order written.
    int key_ = 0;
};

// Texts a control printed over the whole document.
inline QStringList textsOf(const kit::report::Document& doc, const QString& name)
{
    // Texts come out in page order, and a control printed on several pages gives one entry for
    // each time.
    QStringList out;
    for (const auto& p : doc.pages)
        for (const auto* it : p.itemsNamed(name))
            out << it->text;
    return out;
}

// An item with an empty text still counts as printed, because the list then holds one empty
// string.
inline bool printed(const kit::report::Document& doc, const QString& name)
{
    return !textsOf(doc, name).isEmpty();
}

}  // namespace layouttest
