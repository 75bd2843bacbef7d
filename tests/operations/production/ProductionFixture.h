// A database of the test's own with a session user, scripted prompts and
// forms, and small writers of the rows the production screens read: plans as
// the service-order editor writes them, sold orders, O.S. items.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Query.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

namespace productiontest {

// Holds what the production screens take from their surroundings: the session context, the
// scripted prompts and the scripted forms. The row writers insert directly and check nothing, so a
// test may leave out any related row it does not need.
class ProductionTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        // The database must be ready before its address goes into the context.
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        // Every position holds the same letter, so a test that needs another answer at one
        // position changes that character in ctx.
        ctx.libera = QString(198, u'S');
        ctx.master = false;
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
        ctx.controle = QString(90, u'F');
        ctx.controle1 = QString(90, u'F');
        // The provider returns a copy of ctx at each call, so a test can change ctx later and the
        // next call sees it. The former provider is kept for TearDown.
        previous_ = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        // Put back before the database goes: the installed lambda points at this fixture, and
        // ctx.db at its database.
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

    // Builds the insert from the map, one numbered parameter per entry. Values are bound, so
    // quotes and nulls need no care, while table and column names go into the text as given. The
    // row must not be empty, or the statement would have no columns.
    void insert(const QString& table, const QVariantMap& row)
    {
        QStringList cols, params;
        QVariantMap bound;
        int i = 0;
        // Column, placeholder and value are added in the same pass, which keeps them paired
        // whatever order the map iterates in.
        for (auto it = row.begin(); it != row.end(); ++it, ++i) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(i);
            bound.insert(QStringLiteral("p%1").arg(i), it.value());
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), bound);
    }

    // A plan as the service-order editor writes it: PCP (LANCADO null),
    // MOVENTREGA.PCP = "PCP" when the O.S. row exists.
    void plan(int codigo, int os, const QString& opd = QStringLiteral("1520/1"),
              const QString& cliente = QStringLiteral("JOSE DA SILVA"), QDate data = QDate(2024, 3, 5))
    {
        // OP takes the O.S. number and CODIGO the plan's own. LANCADO is left out, so the plan
        // starts as not finalised.
        insert(QStringLiteral("PCP"), {{QStringLiteral("CODIGO"), codigo},
                                       {QStringLiteral("TIPO"), QStringLiteral("2")},
                                       {QStringLiteral("OP"), os},
                                       {QStringLiteral("OPD"), opd},
                                       {QStringLiteral("CODCLI"), 12},
                                       {QStringLiteral("NOMCLI"), cliente},
                                       {QStringLiteral("DATA"), data}});
        // Matches no row when the O.S. was not inserted, and that is no error. To get the mark,
        // insert the MOVENTREGA row before calling plan().
        exec(QStringLiteral("update MOVENTREGA set PCP = 'PCP' where CODIGO = :c"), {{QStringLiteral("c"), os}});
    }
    // A plan line as the editor writes it (UN null).
    void line(int codigo, int cpcp, const QString& linha, qint64 servico, double qtde, double valor,
              const QString& dservico = QStringLiteral("SERRADA DE MATERIA PRIMA"))
    {
        // cpcp ties the line to its plan; OP and OPD are fixed at 900 and 1520/1 whatever that
        // plan holds. valor is for the whole line, not per unit. The minute columns are not
        // written.
        insert(QStringLiteral("PCP1"), {{QStringLiteral("CODIGO"), codigo},
                                        {QStringLiteral("OP"), 900},
                                        {QStringLiteral("OPD"), QStringLiteral("1520/1")},
                                        {QStringLiteral("CPCP"), cpcp},
                                        {QStringLiteral("CODCLI"), 12},
                                        {QStringLiteral("NOMCLI"), QStringLiteral("JOSE DA SILVA")},
                                        {QStringLiteral("LINHA"), linha},
                                        {QStringLiteral("SERVICO"), servico},
                                        {QStringLiteral("DSERVICO"), dservico},
                                        {QStringLiteral("QTDE"), qtde},
                                        {QStringLiteral("VALOR"), valor},
                                        {QStringLiteral("DATA"), QDate(2024, 3, 5)}});
    }
    void employee(int codigo, const QString& nome, const QString& setor = QStringLiteral("2"))
    {
        insert(QStringLiteral("FUNCIONARIOS"), {{QStringLiteral("CODIGO"), codigo},
                                                {QStringLiteral("NOME"), nome},
                                                {QStringLiteral("SETOR"), setor},
                                                {QStringLiteral("DTADM"), QDate(2020, 1, 2)}});
    }

    // A sold order (MOVIMENTO, TIPO "2").
    void order(int codigo, QDate data, const QString& nomcli, double valor = 0, double desconto = 0)
    {
        // Writes the order's header alone; its items come from sold().
        insert(QStringLiteral("MOVIMENTO"), {{QStringLiteral("CODIGO"), codigo},
                                             {QStringLiteral("TIPO"), QStringLiteral("2")},
                                             {QStringLiteral("DATA"), QDateTime(data, QTime(9, 0))},
                                             {QStringLiteral("NOMCLI"), nomcli},
                                             {QStringLiteral("VALOR"), valor},
                                             {QStringLiteral("DESCONTO"), desconto}});
    }
    // Values for one sold item, meant for designated initialisers: key, order, kind and code have
    // no default, and the rest can be omitted.
    struct Sold {
        int key;
        int order;
        QString kind;
        QString code;
        double qtde = 1;
        double m2 = 0;
        double total = 0;
        // An invalid QVariant is written as null, which leaves the item without an O.S.
        QVariant os = {};
        QDate data = QDate(2024, 3, 5);
        QString descricao = QStringLiteral("ITEM");
    };
    void sold(const Sold& s)
    {
        // order goes to N_VENDAS and key to I_VENDAS. No MOVIMENTO row is created or looked for,
        // so order() must be called separately when the header matters.
        insert(QStringLiteral("MOVIMENTO1"), {{QStringLiteral("I_VENDAS"), s.key},
                                              {QStringLiteral("N_VENDAS"), s.order},
                                              {QStringLiteral("TIPO"), QStringLiteral("2")},
                                              {QStringLiteral("TIPO_ITEM"), s.kind},
                                              {QStringLiteral("COD_PRODUTO"), s.code},
                                              {QStringLiteral("DESCRICAO"), s.descricao},
                                              {QStringLiteral("UM"), QStringLiteral("M2")},
                                              {QStringLiteral("QTDE"), s.qtde},
                                              {QStringLiteral("QTDE_M2"), s.m2},
                                              {QStringLiteral("TOTAL_VISTA"), s.total},
                                              {QStringLiteral("OS"), s.os},
                                              {QStringLiteral("DATA"), QDateTime(s.data, QTime(10, 0))}});
    }
    // The user's lines in the order written: (PEDIDO, CLIENTE, DESCRI, QTDE, VALOR_U, VALOR_T) as text.
    QStringList lines(int user = 7, bool synthetic = false)
    {
        kit::db::Transaction tr(db());
        // With synthetic set, the rows without a PEDIDO are left out; otherwise the placeholder
        // becomes empty text. The default user 7 is the number in the session's code 00007.
        kit::db::Query q(tr, QStringLiteral("select * from X_PRODUCAO where USUARIO = :u %1 order by CODIGO")
                                 .arg(synthetic ? QStringLiteral("and PEDIDO is not null") : QString()));
        q.bind(QStringLiteral("u"), user);
        QStringList out;
        // Reads the query's current row, so it is valid inside the loop below. A null shows as "-"
        // and can be told from an empty text.
        auto t = [&](const char* f) {
            const kit::db::Field v = q.field(QLatin1String(f));
            return v.isNull() ? QStringLiteral("-") : v.asString();
        };
        for (q.open(); !q.eof(); q.next())
            out << QStringList{t("PEDIDO"), t("CLIENTE"), t("DESCRI"), t("QTDE"), t("VALOR_U"), t("VALOR_T")}.join(
                u'|');
        return out;
    }

    // Read by the installed provider until TearDown, so changes made in a test body take effect.
    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    // The provider that was in place before SetUp, restored by TearDown.
    registers::ContextProvider previous_;
};

}  // namespace productiontest
