// Every window of the register pattern opens on the row its rules name: the
// first row in its list's order, the client's newest cheque for the cheques
// of the cash desk, or none where the list stays closed until a search or
// Incluir. Each table holds two rows stored so that the list's first row is
// neither the first key nor, where the list has an order, the first stored;
// a window that moved before its list was open would stand elsewhere.
#include "EveryWindow.h"
#include "support/DbFixture.h"

#include "finance/cheques/U_Cheques.h"
#include "registers/pattern/RegisterForm.h"

#include "kit/ui/Modal.h"

#include <gtest/gtest.h>
#include <QDialog>

namespace {

struct Opening {
    const char* form;
    QStringList stored;  // the rows, in the order they are stored
    const char* key;     // nullptr: the list is closed at opening
    QVariant standsOn;   // the key of the row the window opens on
};

// A row of a table keyed by CODIGO and named by DESCRICAO.
const QString kDescribedRow = QStringLiteral("insert into %1 (CODIGO, DESCRICAO) values (%2, '%3')");

QString described(const char* table, int key, const char* text)
{
    return kDescribedRow.arg(QLatin1String(table)).arg(key).arg(QLatin1String(text));
}

const Opening kOpenings[] = {
    // Lists in description order: the row stored last comes first.
    {"TF_Grupos", {described("GRUPOS", 1, "GRANITOS"), described("GRUPOS", 2, "CUBAS")}, "CODIGO", 2},
    {"TF_Ambientes", {described("AMBIENTES", 1, "REVISTA"), described("AMBIENTES", 2, "INDICACAO")}, "CODIGO", 2},
    {"TF_Localidades", {described("LOCALIDADE", 1, "SUL"), described("LOCALIDADE", 2, "NORTE")}, "CODIGO", 2},
    {"TF_Servico", {described("SERVICO", 1, "POLIDO"), described("SERVICO", 2, "BOLEADO")}, "CODIGO", 2},
    {"TF_Tmodulo", {described("MODULO_TIT", 1, "PIAS"), described("MODULO_TIT", 2, "BANCADAS")}, "CODIGO", 2},
    {"TF_PlconD",
     {"insert into TABDES (CODIGO, DESCRI) values (1, 'LUZ')",
      "insert into TABDES (CODIGO, DESCRI) values (2, 'AGUA')"},
     "CODIGO",
     2},
    {"TF_PlconDG", {described("TABDES_GRU", 1, "IMPOSTOS"), described("TABDES_GRU", 2, "DESPESAS")}, "CODIGO", 2},
    {"TF_PlconR",
     {"insert into TABREC (CODIGO, DESCRI, PLCON) values (1, 'VENDAS', '2020')",
      "insert into TABREC (CODIGO, DESCRI, PLCON) values (2, 'JUROS', '1010')"},
     "CODIGO",
     2},
    // Lists in key order: the row stored first is not the first key.
    {"TF_Majora",
     {"insert into REAJUSTE (CODIGO) values (2)", "insert into REAJUSTE (CODIGO) values (1)"},
     "CODIGO",
     1},
    {"TF_Fpgto",
     {"insert into TABDESH (CODIGO, DESCRI) values (2, 'BOLETO')",
      "insert into TABDESH (CODIGO, DESCRI) values (1, 'DINHEIRO')"},
     "CODIGO",
     1},
    {"TF_Patrimonio",
     {"insert into PATRIMONIO (CODIGO, DESCRICAO, DATA) values (2, 'SERRA', '2026-01-10')",
      "insert into PATRIMONIO (CODIGO, DESCRICAO, DATA) values (1, 'POLITRIZ', '2026-02-10')"},
     "CODIGO",
     1},
    // Lists in table order: the row stored first.
    {"TF_Marcas", {described("MARCAS", 2, "TRAMONTINA"), described("MARCAS", 1, "FRANKE")}, "CODIGO", 2},
    {"TF_Tabrt", {"insert into TAB_RT (CODIGO) values (2)", "insert into TAB_RT (CODIGO) values (1)"}, "CODIGO", 2},
    {"TF_Transporte",
     {"insert into NFE_TRANSPORTE (CODIGO, NOME) values (2, 'RAPIDO SUL')",
      "insert into NFE_TRANSPORTE (CODIGO, NOME) values (1, 'ALFA')"},
     "CODIGO",
     2},
    {"TF_Conta",
     {"insert into CONTAS (CONTA, DESCRI) values ('002', 'BANCO')",
      "insert into CONTAS (CONTA, DESCRI) values ('001', 'CAIXA')"},
     "CONTA",
     QStringLiteral("002")},
    {"TF_Clientes",
     {"insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
      "values (2, 1, '2026-01-10', 'BETO', '529.982.247-25')",
      "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
      "values (1, 1, '2026-01-10', 'ANA', '111.444.777-35')"},
     "CLI_NUMERO",
     2},
    // The client's newest cheque (the window of the cash desk's client 1).
    {"TF_Cheques",
     {"insert into CHEQUES (CODIGO, CLIENTE) values (101, 1)", "insert into CHEQUES (CODIGO, CLIENTE) values (103, 1)",
      "insert into CHEQUES (CODIGO, CLIENTE) values (105, 2)"},
     "CODIGO",
     103},
    // Closed until a search or Incluir.
    {"TF_Arquiteto", {described("ARQUITETO", 1, "ANA")}, nullptr, {}},
    {"TF_Funcionarios",
     {"insert into FUNCIONARIOS (CODIGO, NOME, DTADM) values (1, 'JOAO', '2020-03-02')"},
     nullptr,
     {}},
    {"TF_Pedreiro", {"insert into PEDREIRO (CODIGO, NOME) values (1, 'JOAO')"}, nullptr, {}},
    {"TF_Contatos", {"insert into CONTATOS (CODIGO, NOME) values (1, 'JOAO')"}, nullptr, {}},
    {"TF_Comprodu", {"insert into COMPRODU (CODIGO, NOME) values (1, 'JOAO')"}, nullptr, {}},
    {"TF_Terceiros", {"insert into TERCERIZADO (CODIGO, NOME) values (1, 'JOAO')"}, nullptr, {}},
    {"TF_Fornecedores", {"insert into FORNECEDORES (CODIGO, RAZAO) values (1, 'PEDRAS SA')"}, nullptr, {}},
    {"TF_Cpinst", {"insert into CPINST (CODIGO, PEDIDO, DESCRI) values (1, 0, 'RODAPE')"}, nullptr, {}},
    {"TF_Produto", {"insert into PRODUTOS (CODIGO, DESCRICAO, LINHA) values (1, 'GRANITO', '1')"}, nullptr, {}},
};

class RegisterOpeningRowTest : public testsupport::DbTest {};

TEST_F(RegisterOpeningRowTest, EachRegisterOpensOnTheRowItsRulesName)
{
    for (const Opening& o : kOpenings)
        for (const QString& sql : o.stored)
            exec(sql);
    apptest::EveryWindow walk(db());
    for (const Opening& o : kOpenings) {
        const QString name = QLatin1String(o.form);
        SCOPED_TRACE(o.form);
        bool checked = false;
        const apptest::EveryWindow::Check check = [&](const QString&, QDialog& form) {
            checked = true;
            auto* reg = dynamic_cast<registers::RegisterForm*>(&form);
            ASSERT_NE(reg, nullptr);
            if (!o.key) {
                EXPECT_FALSE(reg->query().isActive());
                return;
            }
            ASSERT_TRUE(reg->query().isActive());
            ASSERT_FALSE(reg->query().isEmpty());
            EXPECT_EQ(reg->query().value(QLatin1String(o.key)).toString(), o.standsOn.toString());
        };
        if (name == QLatin1String("TF_Cheques")) {
            walk.openWith(
                name,
                [&] {
                    finance::receivables::Instalment instalment;
                    instalment.cCliente = 1;
                    finance::cheques::TF_Cheques form(instalment, nullptr, registers::currentContext());
                    kit::ui::execModal(form);
                },
                check);
        } else {
            walk.open(name, check);
        }
        EXPECT_TRUE(checked);
    }
    EXPECT_TRUE(walk.notOpened().isEmpty()) << walk.notOpened().join(QStringLiteral(", ")).toStdString();
}

}  // namespace
