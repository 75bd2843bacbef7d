// A database of the test's own with a session user, scripted prompts and
// forms, and small writers of the rows the production screens read: plans as
// the service-order editor writes them, sold orders, O.S. items.
#pragma once

#include "registers/RegisterContext.h"

#include "kit/db/Query.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

namespace productiontest {

class ProductionTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(198, u'S');
        ctx.master = false;
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
        ctx.controle = QString(90, u'F');
        ctx.controle1 = QString(90, u'F');
        previous_ = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }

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

    // A plan as the service-order editor writes it: PCP (LANCADO null),
    // MOVENTREGA.PCP = "PCP" when the O.S. row exists.
    void plan(int codigo, int os, const QString& opd = QStringLiteral("1520/1"),
              const QString& cliente = QStringLiteral("JOSE DA SILVA"), QDate data = QDate(2024, 3, 5))
    {
        insert(QStringLiteral("PCP"), {{QStringLiteral("CODIGO"), codigo},
                                       {QStringLiteral("TIPO"), QStringLiteral("2")},
                                       {QStringLiteral("OP"), os},
                                       {QStringLiteral("OPD"), opd},
                                       {QStringLiteral("CODCLI"), 12},
                                       {QStringLiteral("NOMCLI"), cliente},
                                       {QStringLiteral("DATA"), data}});
        exec(QStringLiteral("update MOVENTREGA set PCP = 'PCP' where CODIGO = :c"), {{QStringLiteral("c"), os}});
    }
    // A plan line as the editor writes it (UN null).
    void line(int codigo, int cpcp, const QString& linha, qint64 servico, double qtde, double valor,
              const QString& dservico = QStringLiteral("SERRADA DE MATERIA PRIMA"))
    {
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

    registers::Context ctx;
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;

private:
    registers::ContextProvider previous_;
};

}  // namespace productiontest
