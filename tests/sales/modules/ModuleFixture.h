// A fresh database for the composed services: a logged-in user whose rights
// and switches the test chooses, scripted prompts and forms, and helpers
// that put catalogue items, service groups, titles and stored modules in.
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "sales/form/SalesState.h"

#include "shell/CallerCodes.h"

#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariantMap>
#include <QWidget>
#include <initializer_list>

namespace moduletest {

// A key pressed and released on a control, as the keyboard gives it.
inline void pressKey(QWidget* w, int key)
{
    // The events carry no text, so this suits keys a control handles by code, such as Enter,
    // Escape or the arrows; a letter sent this way types nothing into a line edit. sendEvent is
    // synchronous, so the control's handlers have run when the function returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// Tests steer the code under test through `ctx`: they change its rights or switches, and whatever
// next asks the context provider gets the changed copy. The provider and the two shell globals
// outlive a test, so SetUp saves them and TearDown puts them back.
class ModuleTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        // The base comes first because context() takes the address of db() and the insert below
        // needs the database.
        DbTest::SetUp();
        ctx = context();
        // The lambda reads `ctx` at each call, so a test may reassign it after SetUp. It holds
        // `this`, so it must not stay installed once the fixture is gone.
        previous_ = registers::setContextProvider([this] { return ctx; });
        savedModo_ = shell::PesproModo;
        savedConsulta_ = shell::PesproConsulta;
        // Only PesproConsulta is cleared; PesproModo keeps its earlier value, so a test that
        // depends on it sets it itself.
        shell::PesproConsulta.clear();
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
    }
    void TearDown() override
    {
        shell::PesproModo = savedModo_;
        shell::PesproConsulta = savedConsulta_;
        // The provider goes back before the base tears down, since the installed one hands out a
        // pointer to this test's database.
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    // A user holding every right but the positions listed.
    registers::Context context(std::initializer_list<int> refused = {}, bool master = false)
    {
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00007");
        c.userName = QStringLiteral("MARIA");
        c.libera = QString(198, QLatin1Char('S'));
        // Positions count from 1: refusing 95 puts "N" at index 94. Nothing checks the range, so a
        // position must lie within 1 to 198.
        for (int p : refused)
            c.libera[p - 1] = QLatin1Char('N');
        c.master = master;
        // Every switch starts off here, whatever PARAM holds; params() changes the record and
        // leaves `ctx` as it was.
        c.controle = QString(50, QLatin1Char('F'));
        c.controle1 = QString(90, QLatin1Char('F'));
        return c;
    }

    // Positions count from 1, so switches({45}) is 50 characters with "V" at index 44; pass size
    // 90 for a string as long as controle1.
    static QString switches(std::initializer_list<int> on, int size = 50)
    {
        QString s(size, QLatin1Char('F'));
        for (int p : on)
            s[p - 1] = QLatin1Char('V');
        return s;
    }
    // The parameter record's CONTROLE with the positions on, and IND_SER.
    void params(std::initializer_list<int> controleOn, const QString& indSer = {})
    {
        // There is no where clause, so every PARAM row is updated. An empty indSer is stored as
        // null, not as an empty text.
        exec(QStringLiteral("update PARAM set CONTROLE = :c, IND_SER = :i"),
             {{"c", switches(controleOn)}, {"i", indSer.isEmpty() ? QVariant() : QVariant(indSer)}});
    }

    void insert(const QString& table, const QVariantMap& row)
    {
        // Columns and placeholders are built in the same pass, so they stay paired: {CODIGO,
        // DESCRICAO} gives "(CODIGO,DESCRICAO) values (:p0,:p1)". Only values are bound; table and
        // column names go into the text as they are, and an empty row would give invalid SQL.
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

    // A catalogue item; `more` adds or replaces columns.
    void product(int code, const char* linha, const char* description, double price, const QVariantMap& more = {})
    {
        QVariantMap row{{"CODIGO", code},    {"LINHA", linha},         {"DESCRICAO", description}, {"UN", "M2"},
                        {"VL_VENDA", price}, {"C_FABRICANTE", "0001"}, {"GRUPO", "PEDRAS"},        {"MARCA", "CASA"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("PRODUTOS"), row);
    }
    void group(int code, const char* description, const QVariantMap& more = {})
    {
        QVariantMap row{{"CODIGO", code}, {"DESCRICAO", description}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("SERVICO"), row);
    }
    void title(int code, const char* description)
    {
        insert(QStringLiteral("MODULO_TIT"), {{"CODIGO", code}, {"DESCRICAO", description}});
    }
    void module(int code, const char* description, int title = 1)
    {
        // `title` is only the number stored in CODTIT; a test that needs the title's row adds it
        // with title().
        insert(QStringLiteral("MODULO"), {{"CODIGO", code}, {"DESCRICAO", description}, {"CODTIT", title}});
    }
    // A stored item of a module; `more` adds or replaces columns.
    void moduleItem(int module, int cod1, const char* kind, const char* product, const char* description,
                    const QVariantMap& more = {})
    {
        // The caller chooses cod1, and the module's own row is not created here; module() does
        // that.
        QVariantMap row{{"COD1", cod1},
                        {"N_VENDAS", module},
                        {"TIPO_ITEM", kind},
                        {"COD_PRODUTO", product},
                        {"DESCRICAO", description},
                        {"QTDE", 1},
                        {"UM", "M2"},
                        {"CODCLI", "1"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("MODULO1"), row);
    }

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {})
    {
        // `where` brings its own keyword, as in "where N_VENDAS = :m" with {"m", 8}; left empty,
        // all rows are counted.
        return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : u' ' + where),
                      params)
            .toInt();
    }

    // A trigger that fails every insert into `table` whose `column` is `value`.
    void failInsertWhen(const QString& table, const QString& column, const QString& value)
    {
        // The exception must exist before the trigger that names it. Both names are fixed, so a
        // second call on the same database fails.
        exec(QStringLiteral("create exception E_FALHA_MODULO 'falha de teste'"));
        exec(QStringLiteral("create trigger T_FALHA_MODULO for %1 before insert as begin if (new.%2 = '%3') then "
                            "exception E_FALHA_MODULO; end")
                 .arg(table, column, value));
    }

    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    registers::ContextProvider previous_;
    QString savedModo_;
    QString savedConsulta_;
};

}  // namespace moduletest
