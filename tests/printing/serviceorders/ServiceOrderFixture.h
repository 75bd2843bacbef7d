// A database of the test's own for the service-order prints: the document as
// the editor's load leaves it (the MOVENTREGA header, the user's X_MOVITEMP
// rows) with its sales order and client, and the editor's print context
// filled by hand.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include "kit/report/PageModel.h"
#include "support/DbFixture.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QVariantMap>

namespace sotest {

// The user number goes both into ctx.user and into USUARIO of the temporary rows. The two have to
// agree for the rows to be this user's; passing another number to item() or room() makes rows of
// somebody else.
inline constexpr int kSoUser = 9;

// Gives each test a complete small document and the context to print it. A test adds rooms and
// items, adjusts ctx or updates the tables, and calls print(). SetUp has to run first, since the
// helpers write to the database and to ctx.param.
class ServiceOrderTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // ctx holds just a pointer; the database belongs to the base class.
        ctx.db = &db();
        ctx.user = kSoUser;
        ctx.empresa = {{"NOME", "MARMORARIA MODELO"},
                       {"NOME1", "MODELO PEDRAS"},
                       {"CNPJ", "11.222.333/0001-44"},
                       {"TIPO", "1"},
                       {"ENDERECO", "RUA DAS PEDRAS, 100"},
                       {"TELEFONE", "(19) 3333-4444"},
                       {"CEP", "13000-000"},
                       {"BAIRRO", "CENTRO"},
                       {"CIDADE", "CAMPINAS"},
                       {"ESTADO", "SP"},
                       {"EMAIL", "contato@modelo.com.br"}};
        // All switches off. The lengths are the limits for setSwitch(): 60 positions in CONTROLE
        // and 80 in CONTROLE1.
        ctx.param = {{"CONTROLE", QString(60, u'F')}, {"CONTROLE1", QString(80, u'F')}};
        ctx.labelLogoPath = QStringLiteral("/nonexistent-folder/logoEtiq.jpg");
        // These values tie ctx to the rows below: CODIGO to MOVENTREGA 31, N_VENDA to MOVIMENTO
        // 900 and Edit5 to client 12. Changing one side alone breaks the link.
        ctx.CODIGO = 31;
        ctx.TIPO = QStringLiteral("1");
        ctx.N_VENDA = 900;
        ctx.Edit5 = QStringLiteral("12");
        ctx.Edit9 = QStringLiteral("900/1");
        // Differs from the registered "ANA SOUZA", so that a test can tell which source a layout
        // took the name from.
        ctx.Edit2 = QStringLiteral("CLIENTE DO BALCAO");
        ctx.MaskEdit1 = QStringLiteral("14/12/2026");
        ctx.DBLookupComboBox1 = QStringLiteral("PEDRO");
        ctx.DBLookupComboBox2 = QStringLiteral("MARCOS");
        // TELEFONE, AUTORIZA, TIPO_V and DT_ENTREGA are left unset; tests that need them update
        // the row. VALOR_PGTO is the discount in per cent.
        insert("MOVENTREGA", {{"CODIGO", 31},
                              {"TIPO", "1"},
                              {"N_VENDA", 900},
                              {"ORC_ORIGEM", "900/1"},
                              {"CODCLI", "12"},
                              {"NOMCLI", "ANA SOUZA"},
                              {"OBRA", "EDIFICIO SOL"},
                              {"BAIRRO", "JARDIM"},
                              {"CIDADE", "CAMPINAS"},
                              {"UF", "SP"},
                              {"VALOR_PGTO", 10.0}});
        // No CEP here, so the sheets fall back to the client's 13100-000 until a test sets one.
        insert("MOVIMENTO", {{"CODIGO", 900},
                             {"ENDERECO", "AV. BRASIL, 50"},
                             {"COMPLEMENTO", "AP 12"},
                             {"OBRA", "EDIFICIO SOL"},
                             {"BAIRRO", "JARDIM"},
                             {"CIDADE", "CAMPINAS"},
                             {"UF", "SP"},
                             {"REFERENCIA", "PERTO DA PRACA"},
                             {"DT_ENTREGA", QDateTime(QDate(2026, 12, 20), QTime(0, 0))}});
        insert("CLIENTES", {{"CLI_NUMERO", 12},
                            {"CLI_TIPO", 1},
                            {"CLI_DATA_CADASTRO", QDate(2020, 1, 1)},
                            {"CLI_NOME", "ANA SOUZA"},
                            {"CLI_CPF", "529.982.247-25"},
                            {"CLI_CEP", "13100-000"}});
    }

    // Values are bound, while table and column names go into the statement as they are. A row
    // {CODIGO, PESO} becomes "insert into PRODUTOS (CODIGO,PESO) values (:p0,:p1)". The row needs
    // at least one column.
    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        // Names and placeholders are gathered in the same pass, so they stay in step whatever
        // order the map keeps its keys in.
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), bound);
    }

    // An item of the user's X_MOVITEMP, as the editor's load writes it.
    void item(const QString& room, const QVariantMap& cols, int user = kSoUser)
    {
        // Braced lists are evaluated from left to right, so COD2 gets the number that COD1 has
        // just taken.
        QVariantMap row{{"COD1", ++key_},  {"COD2", key_}, {"AMBIENTE", room},
                        {"USUARIO", user}, {"LINHA", "1"}, {"QTDE", 1.0}};
        // Written over the defaults: a LINHA or QTDE passed by the test replaces the "1" and the
        // 1.0.
        for (auto it = cols.begin(); it != cols.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("X_MOVITEMP"), row);
    }
    // The rooms of the items, as the print command rebuilds them.
    void room(const QString& name, int user = kSoUser)
    {
        // Rooms and items draw on the same counter, so the order of the calls gives rising
        // numbers. The name has to equal the one passed to item().
        insert(QStringLiteral("X_AMBIENTE"), {{"COD1", ++key_}, {"NOME", name}, {"USUARIO", user}});
    }

    // pos counts from 1, so position 46 writes index 45. It must lie between 1 and the string's
    // length. The map gives out a copy, which is why the changed string is put back.
    void setSwitch(const char* field, int pos, QChar value)
    {
        QString s = ctx.param.value(QString::fromLatin1(field)).toString();
        s[pos - 1] = value;
        ctx.param.insert(QString::fromLatin1(field), s);
    }

    // A picture of one colour in memory. JPEG is lossy, so a decoded pixel may differ slightly
    // from the colour asked for; compare with a tolerance.
    static QByteArray jpeg(QColor color, int w = 16, int h = 16)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(color);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "JPG");
        return bytes;
    }

    // The layout's pages, printed at a fixed moment.
    template <class Layout>
    kit::report::Document print()
    {
        Layout layout(ctx);
        // Has to come before generate(), or the printed date and time would depend on the clock.
        layout.setPrintDateTime(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        return layout.generate();
    }

    printing::serviceorders::ServiceOrderPrintContext ctx;
    // Raised before use, so the first key is 1. The test framework builds a new fixture object for
    // each test, which starts the count again.
    int key_ = 0;
};

// One entry for each printed element of that name, page by page. An element that was not printed
// adds nothing, so an empty list means that the name appears on no page.
inline QStringList soTexts(const kit::report::Document& doc, const QString& name)
{
    QStringList out;
    for (const auto& p : doc.pages)
        for (const auto* it : p.itemsNamed(name))
            out << it->text;
    return out;
}

}  // namespace sotest
