// The commission tests' shop: a seller (5 JOAO, sector "1"), an architect
// (8 CLARA), an expense "COMISSOES" (5010), a master (SENHA "chefe") and a
// clerk (SENHA "caixa"), and a session context of a clerk who is no master.
#pragma once

#include "../FinanceFixture.h"

#include "registers/pattern/RegisterContext.h"
#include "shell/Passwords.h"

namespace financetest {

class CommissionTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("FUNCIONARIOS", {{"CODIGO", 5}, {"NOME", "JOAO"}, {"SETOR", "1"}, {"DTADM", QDate(2020, 1, 2)}});
        insert("FUNCIONARIOS", {{"CODIGO", 6}, {"NOME", "PEDRO"}, {"SETOR", "6"}, {"DTADM", QDate(2020, 1, 2)}});
        insert("ARQUITETO", {{"CODIGO", 8}, {"DESCRICAO", "CLARA"}});
        insert("TABDES", {{"CODIGO", 1}, {"DESCRI", "COMISSOES"}, {"PLCON", "5010"}});
        user("00001", "CHEFE", "S", "chefe");
        user("00007", "MARIA", "N", "caixa");
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
        ctx.master = false;
        previous = registers::setContextProvider([this] { return ctx; });
    }
    void TearDown() override
    {
        registers::setContextProvider(previous);
        FinanceTest::TearDown();
    }
    void user(const char* code, const char* name, const char* master, const char* password)
    {
        insert("USUARIOS", {{"CODIGO", code},
                            {"NOME", name},
                            {"MASTER", master},
                            {"SENHA_HASH", shell::hashPassword(shell::normalisePassword(password))}});
    }
    QVariant col(const QString& table, const QString& column, int codigo)
    {
        return scalar(QStringLiteral("select %1 from %2 where CODIGO = :c").arg(column, table), {{"c", codigo}});
    }
    registers::Context ctx;
    registers::ContextProvider previous;
};

}  // namespace financetest
