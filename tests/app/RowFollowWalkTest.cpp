// What a window shows for a list's current row follows every way the row
// becomes current. The walk opens every window over a database with two rows
// in each list, rows that differ in every column the lists show, and for each
// list of two rows or more:
//
// - it clicks the first row, the second, the first again: the boxes, panels,
//   other lists and buttons that changed between the two rows (and not
//   between the two clicks of the first) stand for the row; a list with none
//   stands for nothing;
// - with the first row shown it makes the second current each other way a
//   user or the window does: a right-button press, a press on one row and a
//   release on the other, a letter typed in the list (its search), the data
//   set moved (a search, a delete, a print), the navigator, and a re-list
//   (the list read again, from the second row back to the first): each of
//   those widgets then shows what a click on that row shows.
//
// Every list found standing for its row is in the table below, with how it
// follows: every road (most), the user's own roads in the list only (boxes
// that keep "the row the user chose", not a list a load moved), or apart
// (the boxes keep the row the user picked on purpose, and the buttons that
// act on that row turn off while it is not the current one). A list found
// standing for its row and missing from the table fails the walk, and so
// does a row of the table the walk never met.
//
// Some lists only come up over a document or a panel: the table says how to
// bring them up. Where the table gives a confirm, the walk also alters the
// row reached by a right-button press, confirms, and reads the rows back:
// the row reached holds the change and its own other values, the row shown
// before is as it was.
//
// ROW_WALK_TRACE=1 prints every list walked and what it found.
#include "EveryWindow.h"
#include "support/DbFixture.h"

#include "finance/payables/U_Bpagar01.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DbNavigator.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "printing/dispatch/ClientMaterialPanel.h"
#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/modules/U_Vendas_mod.h"
#include "sales/tools/VendasPriceTools.h"
#include "shell/CallerCodes.h"
#include "shell/audit/U_Arqlog.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

namespace rowfollowwalk {

// Two rows in each list, differing in every column shown.
const char* const kTwoRows[] = {
    // the user register: a master (the walk's own, "00001") and a user of
    // other rights
    "insert into USUARIOS (CODIGO, NOME, LIBERA, MASTER) values ('00002', 'RITA', "
    "'NSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSN"
    "SNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSNSN', 'N')",
    "insert into GRUPOS (CODIGO, DESCRICAO) values (101, 'GRANITOS')",
    "insert into GRUPOS (CODIGO, DESCRICAO) values (202, 'MARMORES')",
    "insert into AMBIENTES (CODIGO, DESCRICAO) values (101, 'REVISTA')",
    "insert into AMBIENTES (CODIGO, DESCRICAO) values (202, 'INDICACAO')",
    "insert into MARCAS (CODIGO, DESCRICAO) values (101, 'FRANKE')",
    "insert into MARCAS (CODIGO, DESCRICAO) values (202, 'TRAMONTINA')",
    "insert into LOCALIDADE (CODIGO, DESCRICAO, INDICE) values (101, 'NORTE', 10)",
    "insert into LOCALIDADE (CODIGO, DESCRICAO, INDICE) values (202, 'SUL', 20)",
    "insert into NFE_TRANSPORTE (CODIGO, NOME) values (101, 'ALFA')",
    "insert into NFE_TRANSPORTE (CODIGO, NOME) values (202, 'RAPIDO SUL')",
    "insert into REAJUSTE (CODIGO, NV1, NV2, INDICE) values (101, 0, 1000, 5)",
    "insert into REAJUSTE (CODIGO, NV1, NV2, INDICE) values (202, 1000, 5000, 3)",
    "insert into PEDREIRO (CODIGO, NOME) values (101, 'JOAO')",
    "insert into PEDREIRO (CODIGO, NOME) values (202, 'PEDRO')",
    "insert into CONTATOS (CODIGO, NOME) values (101, 'JOAO')",
    "insert into CONTATOS (CODIGO, NOME) values (202, 'PEDRO')",
    "insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (101, 'POLIDO', 'M2', 1)",
    "insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (202, 'BOLEADO', 'ML', 2)",
    "insert into MODULO_TIT (CODIGO, DESCRICAO) values (101, 'PIAS')",
    "insert into MODULO_TIT (CODIGO, DESCRICAO) values (202, 'BANCADAS')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (101, 'JOAO', '2020-03-02', '1', '2')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (202, 'PEDRO', '2021-05-03', '1', '2')",
    "insert into ARQUITETO (CODIGO, DESCRICAO) values (101, 'ANA')",
    "insert into ARQUITETO (CODIGO, DESCRICAO) values (202, 'BIA')",
    "insert into TAB_RT (CODIGO, INDICE, INDRT) values (101, 5, 1)",
    "insert into TAB_RT (CODIGO, INDICE, INDRT) values (202, 10, 2)",
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, CLI_ENDERECO, CLI_END_COB, "
    "CLI_CEP, CLI_CEP_COB, CLI_TELEFONE) values (101, 1, '2026-01-10', 'ANA', '111.444.777-35', 'RUA A', 'RUA A', "
    "'88000-000', '88000-000', '4833330000')",
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, CLI_ENDERECO, CLI_END_COB, "
    "CLI_CEP, CLI_CEP_COB, CLI_TELEFONE) values (202, 1, '2026-02-11', 'BETO', '529.982.247-25', 'RUA B', 'RUA B', "
    "'89000-000', '89000-000', '4733330001')",
    "insert into END_OBRA (CODIGO, CODCLI, OBRA) values (101, 101, 'CASA')",
    "insert into END_OBRA (CODIGO, CODCLI, OBRA) values (202, 101, 'PRAIA')",
    "insert into FORNECEDORES (CODIGO, RAZAO, TIPO, CGC) values (101, 'PEDRAS SA', '2', '11.222.333/0001-81')",
    "insert into FORNECEDORES (CODIGO, RAZAO, TIPO, CGC) values (202, 'MARMORES LTDA', '2', '11.444.777/0001-61')",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (101, 'GRANITO', '1', 'M2', '1', "
    "100)",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (202, 'CUBA', '2', 'UN', '2', 300)",
    "insert into EURO (CODIGO, DATA, VALOR) values (101, '2026-01-05', 5.7)",
    "insert into EURO (CODIGO, DATA, VALOR) values (202, '2026-02-12', 6.8)",
    "insert into AGENDA_I (CODIGO, ORIGEM, ORIGEM_NOM, DESTINO, DESTINO_NOM, DATA, HORA, MENSAGEM) "
    "values (101, '00002', 'RITA', '00001', 'MESTRE', '2026-01-10', '10:00', 'BOM DIA')",
    "insert into AGENDA_I (CODIGO, ORIGEM, ORIGEM_NOM, DESTINO, DESTINO_NOM, DATA, HORA, MENSAGEM) "
    "values (202, '00001', 'MESTRE', '00002', 'RITA', '2026-02-11', '11:00', 'OLA')",
    "insert into CHEQUES (CODIGO, CLIENTE, PEDIDO, BANCO, DOCUMENTO, EMITENTE, VALOR, DATA, DTVEN) "
    "values (101, 101, 0, '341', '000101', 'ANA', 100, '2026-01-10', '2026-02-10')",
    "insert into CHEQUES (CODIGO, CLIENTE, PEDIDO, BANCO, DOCUMENTO, EMITENTE, VALOR, DATA, DTVEN) "
    "values (202, 101, 0, '237', '000202', 'JOSE', 200, '2026-01-11', '2026-03-11')",
    // two orders with an architect's share to give out, their items and
    // instalments
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, VALOR, IND_COMARQ, IND_RT, ENDERECO) "
    "values (1200, '2', '2026-01-10', '101', 'ANA', 'JOAO', 1000, 5, 1, 'RUA A')",
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, VALOR, IND_COMARQ, IND_RT, ENDERECO) "
    "values (1300, '2', '2026-02-11', '202', 'BETO', 'PEDRO', 3000, 8, 2, 'RUA B')",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM) values (12001, 1200, '2', '1', 1, 'BANCADA', '101', 'COZINHA', 1000, 1000, 'M2')",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM) values (13001, 1300, '2', '2', 2, 'CUBA', '202', 'SALA', 1500, 3000, 'UN')",
    "insert into COMIARQ (CODIGO, C_VENDA, ARQUITETO, COMISSAO_ARQ, VALOR) values (101, 1200, 'ANA', 10, 1000)",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (101, 1200, 1, 101, 'ANA', '2026-01-10', '2026-02-10', 1000, 0, '0')",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (202, 1300, 2, 202, 'BETO', '2026-02-11', '2026-03-11', 3000, 0, '0')",
    // two receivables typed by hand (no order)
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, TIPO, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
    "HIST_PGTO, CONTABIL) values (303, 0, 0, '0', 101, 'ANA', '2026-01-12', '2026-04-10', 100, 0, '0', 'ALUGUEL')",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, TIPO, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
    "HIST_PGTO, CONTABIL) values (404, 0, 0, '0', 202, 'BETO', '2026-02-13', '2026-05-11', 250, 0, '0', 'FRETE')",
    // the installers, own cheques, occurrences, accounts, payables, service
    // and production orders, quotes, advances, payment forms, assets and
    // charts each window lists as it opens
    "insert into TERCERIZADO (CODIGO, NOME, CIDADE, TELEFONE) values (101, 'ANTONIO', 'SANTOS', '1111')",
    "insert into TERCERIZADO (CODIGO, NOME, CIDADE, TELEFONE) values (202, 'BRUNO', 'CAMPINAS', '2222')",
    "insert into PRED (CODIGO, CLIENTE, BANCO, EMITENTE, DATA, DTVEN, VALOR, DOCUMENTO) "
    "values (101, 101, '341', 'ANA', '2026-01-10', current_date, 100, '000101')",
    "insert into PRED (CODIGO, CLIENTE, BANCO, EMITENTE, DATA, DTVEN, VALOR, DOCUMENTO) "
    "values (202, 202, '237', 'BETO', '2026-02-11', current_date, 200, '000202')",
    "insert into BOLETIM (CODIGO, PEDIDO, DATA, CODCLI, CLIENTE, ENDERECO, VENDEDOR, TEXTO) "
    "values (101, 1200, '2026-01-10', 101, 'ANA', 'RUA A', 'JOAO', 'TRINCA')",
    "insert into BOLETIM (CODIGO, PEDIDO, DATA, CODCLI, CLIENTE, ENDERECO, VENDEDOR, TEXTO) "
    "values (202, 1300, '2026-02-11', 202, 'BETO', 'RUA B', 'PEDRO', 'MANCHA')",
    "insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('CX', '000', 'CAIXA', 100)",
    "insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('BB', '001', 'BANCO DO BRASIL', 200)",
    "insert into CONTASP (CODIGO, CODFOR, NOMFOR, DEBIT, CREDI, DTLAN, DATAD, PRED, HIST, PC) "
    "values (101, 101, 'PEDRAS SA', 100, 0, '2026-01-10', current_date, '2026-01-20', 'CHAPAS', '0')",
    "insert into CONTASP (CODIGO, CODFOR, NOMFOR, DEBIT, CREDI, DTLAN, DATAD, PRED, HIST, PC) "
    "values (202, 202, 'MARMORES LTDA', 200, 50, '2026-02-11', current_date, '2026-02-21', 'FRETE', '0')",
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (60, '1', 1200, 1, '1200/1', '101', 'ANA', 'JOAO', '2026-01-10', 'CASA')",
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (61, '1', 1300, 1, '1300/1', '202', 'BETO', 'PEDRO', '2026-02-11', 'PRAIA')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (601, 60, '1', '1', 1, 'BANCADA', '101', 'COZINHA', 12001, 101, "
    "100, 100, 'M2')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (602, 60, '1', '2', 2, 'SOLEIRA', '202', 'SALA', 12002, 202, 50, "
    "100, 'UN')",
    "insert into DOLAR (CODIGO, DATA, VALOR) values (101, '2026-01-05', 5.1)",
    "insert into DOLAR (CODIGO, DATA, VALOR) values (202, '2026-02-12', 6.2)",
    "insert into CONTASA (CODIGO, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (101, 101, 'ANA', '2026-01-10', 500, 0, '0')",
    "insert into CONTASA (CODIGO, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (202, 202, 'BETO', '2026-02-11', 700, 0, '0')",
    "insert into TABDESH (CODIGO, DESCRI) values (101, 'BOLETO')",
    "insert into TABDESH (CODIGO, DESCRI) values (202, 'CARTAO')",
    "insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, DATA, DATA_PREVISAO, FINAL, CODCLI) "
    "values (101, 1200, 1, 'BANCADA', 1, '2026-01-10', current_date, '1', 101)",
    "insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, DATA, DATA_PREVISAO, FINAL, CODCLI) "
    "values (202, 1300, 1, 'CUBA', 2, '2026-02-11', current_date, '1', 202)",
    "insert into PATRIMONIO (CODIGO, DESCRICAO, DATA, VALOR_AQUISICAO) values (101, 'SERRA', '2026-01-10', 1000)",
    "insert into PATRIMONIO (CODIGO, DESCRICAO, DATA, VALOR_AQUISICAO) values (202, 'POLITRIZ', '2026-02-11', 2000)",
    "insert into TABDES (CODIGO, DESCRI, PLCON) values (101, 'ALUGUEL', '3.01')",
    "insert into TABDES (CODIGO, DESCRI, PLCON) values (202, 'ENERGIA', '3.02')",
    "insert into TABDES_GRU (CODIGO, DESCRICAO) values (101, 'FIXAS')",
    "insert into TABDES_GRU (CODIGO, DESCRICAO) values (202, 'VARIAVEIS')",
    "insert into TABREC (CODIGO, DESCRI, PLCON) values (101, 'VENDAS', '1.01')",
    "insert into TABREC (CODIGO, DESCRI, PLCON) values (202, 'SERVICOS', '1.02')",
    "insert into CAIXA (CODIGO, CONTA, DEBIT, CREDI, DTLAN, HIST, PLCON) "
    "values (101, 'CX', 0, 100, current_date, 'VENDA A', '1.01')",
    "insert into CAIXA (CODIGO, CONTA, DEBIT, CREDI, DTLAN, HIST, PLCON) "
    "values (202, 'CX', 200, 0, current_date, 'ALUGUEL B', '3.01')",
    // a budget with its client's materials, and a module of two items
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, VALOR) "
    "values (50, '1', '2026-01-10', '101', 'ANA', 'JOAO', 4000)",
    "insert into MAT_CLI (CODIGO, PEDIDO, DATA, CODCLI, NOMCLI, AMBIENTE, DESCRICAO) "
    "values (101, 50, '2026-01-10', 101, 'ANA', 'COZINHA', 'CUBA A')",
    "insert into MAT_CLI (CODIGO, PEDIDO, DATA, CODCLI, NOMCLI, AMBIENTE, DESCRICAO) "
    "values (202, 50, '2026-02-11', 202, 'BETO', 'BANHEIRO', 'TORNEIRA B')",
    "insert into MODULO (CODIGO, DESCRICAO, CODTIT) values (8, 'BANCADA SIMPLES', 101)",
    "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI, ITEM_SERV, TOTAL_VISTA) "
    "values (1, 8, '1', '101', 'BANCADA', 1, 'M2', '1', 101, 300)",
    "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI, ITEM_SERV, TOTAL_VISTA) "
    "values (2, 8, '2', '202', 'CUBA INOX', 2, 'PC', '2', 202, 100)",
    // the newer service-order models: an order's delivery list is marked
    "update PARAM set ENTREGA = '2'",
    // the audit log of two users, two banks, two cost centres
    "insert into ARQLOG (CODIGO, DATA, TEXTO, CODUSU, USUARIO) values (101, '2026-01-10', 'INCLUSAO', 1, 'MESTRE')",
    "insert into ARQLOG (CODIGO, DATA, TEXTO, CODUSU, USUARIO) values (202, '2026-02-11', 'EXCLUSAO', 2, 'RITA')",
    "insert into BANCO (BANCODIGO, BANNOME) values ('341', 'ITAU')",
    "insert into BANCO (BANCODIGO, BANNOME) values ('237', 'BRADESCO')",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (101, 'LOJA', 1)",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (202, 'FABRICA', 2)",
};

// The items of a sales document as its consultation copies them into the
// user's work rows (the walk's user is "00001").
const char* const kSalesItems[] = {
    "update or insert into X_MOVITEMP (COD1, COD2, USUARIO, I_VENDAS, AMBIENTE, LINHA, COD_PRODUTO, DESCRICAO, "
    "DESCRICAO1, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, UM) values (9001, 1, 1, 1, 'COZINHA', "
    "'1', '101', 'GRANITO', 'FRONTAO', 1, 2, 0.5, 1, 1000, 1000, 'M2') matching (COD1)",
    "update or insert into X_MOVITEMP (COD1, COD2, USUARIO, I_VENDAS, AMBIENTE, LINHA, COD_PRODUTO, DESCRICAO, "
    "DESCRICAO1, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, PRECO_UNIT, TOTAL_VISTA, UM) values (9002, 2, 1, 2, 'SALA', "
    "'2', '202', 'CUBA', 'INOX', 30, 0, 0, 0, 100, 3000, 'UN') matching (COD1)",
};

// How a list follows its row.
enum class Follows {
    Every,   // every road
    Chosen,  // the user's own roads in the list: the row the user chose
    Apart,   // the boxes keep the row picked; its buttons are off elsewhere
};

struct ListEntry {
    const char* window;  // the window's form name
    const char* list;    // the list's object name
    Follows how;
    const char* why;
    // What brings the list up with two rows (a document loaded, a panel
    // opened); none: the window opens with it.
    std::function<void(QDialog&)> bringUp = nullptr;
    // Apart: the buttons that act on the row the boxes show.
    std::vector<const char*> rowButtons = {};
};

sales::TF_Vendas& salesForm(QDialog& f)
{
    return static_cast<sales::TF_Vendas&>(f);
}

// A sales document loaded as its consultation loads it, its items in the
// user's work rows; `alter`: under "Alterar".
void loadSales(QDialog& f, int code, bool alter)
{
    sales::TF_Vendas& v = salesForm(f);
    if (!sales::U_Vendas.VendaModo.isEmpty() || !sales::U_Vendas.GeraDocModo.isEmpty())
        v.BitBtn7Click();
    {
        kit::db::Transaction tr(v.database());
        for (const char* sql : kSalesItems)
            kit::db::execute(tr, QLatin1String(sql));
        tr.commit();
    }
    v.openHeader(code);
    v.documentLoaded();
    if (alter)
        sales::U_Vendas.VendaModo = QStringLiteral("2");
}

// The table: every list that stands for its row.
const std::vector<ListEntry> kLists = {
    {"TF_Agenda_IN", "EvDBGrid3D1", Follows::Every, "the message read is the one the list stands on"},
    {"TF_Arqlog", "DBGrid1", Follows::Every,
     "the text shown, and the user \"Somente do Usuario Selecionado\" keeps, are the current row's",
     [](QDialog& f) {
         auto& v = static_cast<shell::TF_Arqlog&>(f);
         f.findChild<QAbstractButton*>(QStringLiteral("CheckBox2"))->setChecked(true);
         v.CheckBox2Click();
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(QDate(2026, 1, 1));
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(QDate(2026, 12, 31));
         v.MaskEdit2Exit();
     }},
    {"TF_Cadcheq", "DBGrid1", Follows::Every,
     "the cheque's boxes; a cheque reached during \"&Alterar\" is the one altered"},
    {"TF_Bpagar01", "EvDBGrid3D1", Follows::Chosen,
     "the amount proposed and \"Estorno\" are the title the user chose: \"Confirma\" pays it",
     [](QDialog& f) {
         auto& w = static_cast<finance::payables::PayablesSettlementWindow&>(f);
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(QDate(2026, 1, 1));
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(QDate(2026, 12, 31));
         w.MaskEdit2Exit();
     }},
    {"TF_Cadobra", "DBGrid1", Follows::Every, "the work site's boxes are bound to the list"},
    {"TF_Conta", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_ContasP", "DBGrid1", Follows::Every, "the title the boxes show is the one the list stands on"},
    {"TF_Consped_and", "EvDBGrid3D1", Follows::Every, "the romaneio's items are those of the one listed current"},
    {"TF_Consped_cq", "DBGrid1", Follows::Every, "the O.S.'s items are those of the one listed current"},
    {"TF_Consped_rm", "DBGrid1", Follows::Every, "the O.S.'s items are those of the one listed current"},
    {"TF_Consvenda", "EvDBGrid3D1", Follows::Every, "the items shown are those of the order the look-up returns"},
    {"TF_Corrigeos", "DBGrid3", Follows::Chosen,
     "the items listed, which \"Executar\" marks, are those of the header the user chose"},
    {"TF_DOS", "DBGrid1", Follows::Every, "the O.S.'s items are those of the one listed current"},
    {"TF_DistRtc", "DbEd1", Follows::Every, "the index left to give and the slices are the current order's"},
    {"TF_Excluped_rm", "DBGrid1", Follows::Every, "the items shown are those of the O.S. deleted"},
    {"TF_Imagem", "EvDBGrid3D1", Follows::Every, "the picture is the current product's"},
    {"TF_Lanchec", "DBGrid1", Follows::Every, "the cheque's boxes follow the row the grid edits"},
    {"TF_Lanrec", "EvDBGrid3D1", Follows::Chosen,
     "the boxes show the receivable the user picks; a list read again for a client leaves them"},
    {"TF_Lanrea", "DBGrid1", Follows::Chosen,
     "the boxes show the advance the user picked; the list read again for a client leaves them"},
    {"TF_Majora", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_Ordprod", "EvDBGrid3D1", Follows::Every, "the order's items and client are the current order's"},
    {"TF_Patrimonio", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_Pesqmed", "EvDBGrid3D1", Follows::Every, "the items and bookings are those of the document returned"},
    {"TF_PlconD", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_PlconDG", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_PlconR", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_Recebimento",
     "EvDBGrid3D2",
     Follows::Apart,
     "the panel keeps the instalment the cashier picked; its actions are off while the list stands elsewhere",
     nullptr,
     {"BitBtn2", "BitBtn4", "BitBtn10", "BitBtn6", "BitBtn8", "SpeedButton6", "SpeedButton7"}},
    {"TF_Servico", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_Tabrt", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_Tmodulo", "DBGrid1", Follows::Every, "a register: its boxes are bound to the list"},
    {"TF_Usuario", "DBGrid1", Follows::Every, "the rights shown are the current user's; a new user keeps them"},
    {"TF_Vendas", "DBGrid1", Follows::Every, "the item line is the current item's: \"&Alterar\" writes it",
     [](QDialog& f) { loadSales(f, 50, true); }},
    {"TF_Vendas", "DBGrid5", Follows::Chosen, "the line discount's room and material are the row the user chose",
     [](QDialog& f) {
         loadSales(f, 50, true);
         sales::priceToolsOf(salesForm(f))->EfetuarDescontoparaTotosoItensdoOramento1Click();
     }},
    {"TF_Vendas", "DBGrid6", Follows::Chosen, "the room to mark is that of the row the user chose",
     [](QDialog& f) {
         sales::priceToolsOf(salesForm(f))->BitBtn21Click();
         loadSales(f, 1300, false);
         sales::GerarRomaneiodeEntrega1Click(salesForm(f));
     }},
    {"TF_Vendas", "EdGrid1", Follows::Every, "the material's boxes are the current material's",
     [](QDialog& f) {
         loadSales(f, 50, false);
         printing::clientMaterialPanelOf(salesForm(f))->IncluirMateriaisdoCliente1Click();
     }},
    {"TF_Vendas", "DBGrid15", Follows::Chosen, "a new material takes the room of the item the user chose"},
    {"TF_Vendas_and", "DBGrid1", Follows::Every, "the item's boxes are the current item's",
     [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_and&>(f).loadRomaneio(60); }},
    {"TF_Vendas_rm", "DBGrid1", Follows::Every, "the item's boxes are the current item's",
     [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_rm&>(f).loadDocument(60, false); }},
    {"TF_Vendas_rmd", "DBGrid1", Follows::Every, "the item's boxes are the current item's",
     [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_rm&>(f).loadDocument(60, false); }},
    {"TF_Vendas_mod", "DBGrid1", Follows::Every, "the item line is the current item's: \"&Confirma\" writes it",
     [](QDialog& f) {
         testsupport::ScriptedModalsGuard forms;
         forms->expect(QStringLiteral("TF_Consped_mod"), [](QDialog& d) { d.close(); });
         auto& editor = static_cast<sales::modules::TF_Vendas_mod&>(f);
         editor.BitBtn5Click();
         editor.BitBtn4Click();
     }},
};

// Answers "Sim" to every question (a window's preparation).
class SayingYes : public kit::ui::Prompts {
public:
    void information(const QString&, const QString& = {}) override {}
    void timedInformation(const QString&, int, const QString& = {}) override {}
    void warning(const QString&) override {}
    void error(const QString&, const QString& = {}) override {}
    bool confirm(const QString&, const QString& = {}) override { return true; }
    kit::ui::Answer choice(const QString&, const QString& = {}) override { return kit::ui::Answer::Yes; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
};

struct PromptsInstalled {
    explicit PromptsInstalled(kit::ui::Prompts* p) : previous(kit::ui::installPrompts(p)) {}
    ~PromptsInstalled() { kit::ui::installPrompts(previous); }
    kit::ui::Prompts* previous;
};

// What a window shows, widget by widget (its name path, then what it holds).
using Screen = QMap<QString, QString>;

QString cellText(QAbstractItemView* list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

QString rowText(QAbstractItemView* list, int row)
{
    QStringList cells;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        cells << cellText(list, row, c);
    return cells.join(u'|');
}

bool inside(const QWidget* w, const QWidget* ancestor)
{
    return ancestor && (w == ancestor || ancestor->isAncestorOf(w));
}

QString pathOf(const QWidget* w, const QWidget* top)
{
    QStringList parts;
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        QString part = p->objectName();
        if (part.isEmpty()) {
            const QWidget* parent = p->parentWidget();
            int index = 0;
            if (parent)
                for (QObject* o : parent->children()) {
                    if (o == p)
                        break;
                    if (o->isWidgetType() &&
                        QLatin1String(o->metaObject()->className()) == QLatin1String(p->metaObject()->className()))
                        ++index;
                }
            part = QLatin1String(p->metaObject()->className()) + u'#' + QString::number(index);
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

Screen screenOf(QDialog& form, QAbstractItemView* list)
{
    Screen s;
    QList<const QWidget*> lists;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || inside(w, list) || qobject_cast<QMenu*>(w))
            continue;
        // inside another list (its viewport, headers, editors), a navigator,
        // a spin box or a combo box: told by that one
        bool told = false;
        for (const QWidget* p = w->parentWidget(); p && p != &form && !told; p = p->parentWidget())
            told = qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const kit::ui::DbNavigator*>(p) ||
                   qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p);
        if (told || qobject_cast<kit::ui::DbNavigator*>(w) || qobject_cast<QScrollBar*>(w))
            continue;
        const QString at = pathOf(w, &form);
        const QString on = w->isEnabled() ? QString() : QStringLiteral(" (off)");
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            if (!v->model() || qobject_cast<QHeaderView*>(w))
                continue;
            QStringList rows;
            const int n = v->model()->rowCount();
            for (int r = 0; r < qMin(n, 8); ++r)
                rows << rowText(v, r);
            s.insert(at, QStringLiteral("%1 rows: ").arg(n) + rows.join(QStringLiteral(" / ")) + on);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            s.insert(at, e->text() + on);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            s.insert(at, spin->text() + on);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            s.insert(at, plain->toPlainText() + on);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            s.insert(at, rich->toPlainText() + on);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            s.insert(at, c->currentText() + on);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            s.insert(at, b->text() + (b->isCheckable() && b->isChecked() ? QStringLiteral(" [x]") : QString()) + on);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty())
                s.insert(at, l->text());
        }
    }
    return s;
}

QStringList differing(const Screen& a, const Screen& b)
{
    QSet<QString> keys;
    for (auto it = a.begin(); it != a.end(); ++it)
        keys << it.key();
    for (auto it = b.begin(); it != b.end(); ++it)
        keys << it.key();
    QStringList out;
    for (const QString& k : keys)
        if (a.value(k, QStringLiteral("(hidden)")) != b.value(k, QStringLiteral("(hidden)")))
            out << k;
    out.sort();
    return out;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QPoint centre(QAbstractItemView* list, int row, int column)
{
    const QModelIndex cell = list->model()->index(row, column);
    list->scrollTo(cell);
    return list->visualRect(cell).center();
}

void mouse(QAbstractItemView* list, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // a press gives the list the focus first, as the window system does
    if (type == QEvent::MouseButtonPress && list->focusPolicy() & Qt::ClickFocus)
        list->setFocus(Qt::MouseFocusReason);
    const QPointF local(at);
    QMouseEvent e(type, local, list->viewport()->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &e);
}

void leftClick(QAbstractItemView* list, int row, int column = 0)
{
    const QPoint at = centre(list, row, column);
    mouse(list, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(list, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    settle();
}

void closePopups()
{
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

// One way of making row `to` current with row `from` shown.
struct Road {
    const char* name;
    bool usersOwn;  // a road of the user's in the list itself
    // Runs the road; false where it does not apply to this list.
    std::function<bool(QDialog&, QAbstractItemView*, int from, int to)> run;
    // The row shown before (-1: the first of the pair) and the row reached.
    bool backwards = false;
};

kit::db::DataSet* dataSetOf(QAbstractItemView* list)
{
    auto* grid = qobject_cast<kit::ui::DbGrid*>(list);
    return grid && grid->dataSetModel() ? grid->dataSetModel()->dataSet() : nullptr;
}

int dataRowOf(QAbstractItemView* list, int row)
{
    auto* grid = qobject_cast<kit::ui::DbGrid*>(list);
    return grid && grid->dataSetModel() ? grid->dataSetModel()->dataRow(row) : row;
}

// The column in which a letter typed on row `from` finds row `to` first.
std::optional<std::pair<int, QChar>> searchColumn(QAbstractItemView* list, int from, int to)
{
    const int rows = list->model()->rowCount();
    for (int c = 0; c < list->model()->columnCount(); ++c) {
        if (auto* table = qobject_cast<QTableView*>(list); table && table->isColumnHidden(c))
            continue;
        const QString target = cellText(list, to, c).trimmed();
        if (target.isEmpty() || !target.at(0).isLetterOrNumber() || cellText(list, to, c).at(0) != target.at(0))
            continue;
        const QChar letter = target.at(0).toUpper();
        int found = -1;
        for (int i = 1; i < rows && found < 0; ++i) {
            const int r = (from + i) % rows;
            if (cellText(list, r, c).startsWith(letter, Qt::CaseInsensitive))
                found = r;
        }
        if (found == to)
            return std::make_pair(c, letter);
    }
    return std::nullopt;
}

const std::vector<Road> kRoads = {
    {"a right-button press", true,
     [](QDialog&, QAbstractItemView* list, int, int to) {
         const QPoint at = centre(list, to, 0);
         mouse(list, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
         mouse(list, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
         return true;
     }},
    {"a press on one row and a release on the other", true,
     [](QDialog&, QAbstractItemView* list, int from, int to) {
         const QPoint a = centre(list, from, 0);
         const QPoint b = centre(list, to, 0);
         mouse(list, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
         mouse(list, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
         mouse(list, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
         return true;
     }},
    {"a letter typed", true,
     [](QDialog&, QAbstractItemView* list, int from, int to) {
         const auto column = searchColumn(list, from, to);
         if (!column)
             return false;
         leftClick(list, from, column->first);
         list->setFocus();
         const int key = column->second.isDigit() ? Qt::Key_0 + column->second.digitValue()
                                                  : Qt::Key_A + (column->second.unicode() - u'A');
         QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(column->second));
         QApplication::sendEvent(list, &press);
         QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(column->second));
         QApplication::sendEvent(list, &release);
         return true;
     }},
    {"the data set moved", false,
     [](QDialog&, QAbstractItemView* list, int, int to) {
         kit::db::DataSet* ds = dataSetOf(list);
         if (!ds || ds->isEditing())
             return false;
         ds->moveTo(dataRowOf(list, to));
         return true;
     }},
    {"the navigator", false,
     [](QDialog& form, QAbstractItemView* list, int from, int to) {
         kit::db::DataSet* ds = dataSetOf(list);
         if (!ds)
             return false;
         for (kit::ui::DbNavigator* n : form.findChildren<kit::ui::DbNavigator*>()) {
             if (n->dataSet() != ds || !n->isVisible() || !n->isEnabled())
                 continue;
             const int step = dataRowOf(list, to) - dataRowOf(list, from);
             QAbstractButton* b = step == 1    ? static_cast<QAbstractButton*>(n->nextButton())
                                  : step == -1 ? n->priorButton()
                                               : nullptr;
             if (!b || !b->isEnabled())
                 return false;
             b->click();
             return true;
         }
         return false;
     }},
    {"a re-list", false,
     [](QDialog&, QAbstractItemView* list, int, int to) {
         kit::db::DataSet* ds = dataSetOf(list);
         if (!ds || ds->isEditing() || dataRowOf(list, to) != 0)
             return false;
         try {
             ds->close();
             ds->open();
         } catch (...) {
             return false;
         }
         return true;
     },
     true},
};

class RowWalk {
public:
    RowWalk()
    {
        for (const ListEntry& e : kLists)
            entries_.insert(QLatin1String(e.window) + u'.' + QLatin1String(e.list), &e);
    }

    void check(QDialog& form)
    {
        const QString window = kit::ui::formName(form);
        QSet<QAbstractItemView*> walked;
        for (const ListEntry& e : kLists) {
            if (window != QLatin1String(e.window) || !e.bringUp || !form.isVisible())
                continue;
            {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                e.bringUp(form);
                settle();
            }
            auto* list = form.findChild<QAbstractItemView*>(QLatin1String(e.list));
            if (!list || !list->isVisibleTo(&form) || !list->model() || list->model()->rowCount() < 2) {
                fault(window + u'.' + QLatin1String(e.list), QStringLiteral("not brought up with two rows"));
                continue;
            }
            walked << list;
            walk(form, list);
        }
        for (QAbstractItemView* list : form.findChildren<QAbstractItemView*>()) {
            if (walked.contains(list) || !form.isVisible() || !list->isVisibleTo(&form) || !list->isEnabled() ||
                !list->model() || qobject_cast<QHeaderView*>(list) || qobject_cast<QComboBox*>(list->parentWidget()) ||
                list->window()->inherits("QComboBoxPrivateContainer"))
                continue;
            if (list->model()->rowCount() < 2) {
                short_ << window + u'.' + list->objectName();
                continue;
            }
            walked << list;
            walk(form, list);
        }
    }

    QStringList faults;
    QStringList short_;  // lists shown with fewer than two rows
    QSet<QString> met;
    int lists = 0;
    QSet<QString> windows;

private:
    void fault(const QString& where, const QString& what) { faults << where + QStringLiteral(": ") + what; }

    void walk(QDialog& form, QAbstractItemView* list)
    {
        const QString where = kit::ui::formName(form) + u'.' + list->objectName();
        const ListEntry* entry = entries_.value(where);
        QPointer<QAbstractItemView> alive(list);
        const int a = 0, b = 1;
        leftClick(list, a);
        const Screen firstA = screenOf(form, list);
        leftClick(list, b);
        const Screen onB = screenOf(form, list);
        leftClick(list, a);
        const Screen onA = screenOf(form, list);
        if (!alive || !form.isVisible())
            return;
        const QStringList unsteady = differing(firstA, onA);
        QStringList standing;
        for (const QString& k : differing(onA, onB))
            if (!unsteady.contains(k))
                standing << k;
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "list " << where.toStdString() << ": " << standing.join(QStringLiteral(", ")).toStdString()
                      << std::endl;
        if (standing.isEmpty())
            return;
        ++lists;
        windows << kit::ui::formName(form);
        met << where;
        if (!entry)
            fault(where, QStringLiteral("stands for its row (") + standing.mid(0, 4).join(QStringLiteral(", ")) +
                             QStringLiteral(") and is missing from the table"));
        const Follows how = entry ? entry->how : Follows::Every;
        for (const Road& road : kRoads) {
            if (how == Follows::Chosen && !road.usersOwn)
                continue;
            if (!alive || !form.isVisible())
                return;
            const int from = road.backwards ? b : a;
            const int to = road.backwards ? a : b;
            leftClick(list, from);
            const Screen& after = road.backwards ? onA : onB;
            // the first row shown, so the road has something to change
            if (sameOn(standing, screenOf(form, list), after)) {
                faults << where + QStringLiteral(": ") + QLatin1String(road.name) +
                              QStringLiteral(": a click on the row shown first does not show it");
                continue;
            }
            bool ran = false;
            {
                ran = road.run(form, list, from, to);
                settle();
                closePopups();
            }
            if (!ran || !alive)
                continue;
            const Screen reached = screenOf(form, list);
            if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                std::cout << "  " << road.name << ": " << (sameOn(standing, reached, after) ? "shown" : "NOT shown")
                          << std::endl;
            if (how == Follows::Apart) {
                for (const char* name : entry->rowButtons)
                    if (auto* button = form.findChild<QAbstractButton*>(QLatin1String(name));
                        button && button->isEnabled() && !sameOn(standing, reached, after))
                        fault(where, QLatin1String(road.name) + QStringLiteral(": ") + QLatin1String(name) +
                                         QStringLiteral(" stays on while the boxes show another row"));
                continue;
            }
            QStringList wrong;
            for (const QString& k : standing)
                if (reached.value(k, QStringLiteral("(hidden)")) != after.value(k, QStringLiteral("(hidden)")))
                    wrong << k + QStringLiteral(" shows \"") + reached.value(k, QStringLiteral("(hidden)")) +
                                 QStringLiteral("\" for \"") + after.value(k, QStringLiteral("(hidden)")) + u'"';
            if (!wrong.isEmpty())
                fault(where,
                      QLatin1String(road.name) + QStringLiteral(": ") + wrong.mid(0, 3).join(QStringLiteral("; ")) +
                          (wrong.size() > 3 ? QStringLiteral("; and %1 more").arg(wrong.size() - 3) : QString()));
        }
        if (alive)
            leftClick(list, a);
    }

    static bool sameOn(const QStringList& keys, const Screen& a, const Screen& b)
    {
        for (const QString& k : keys)
            if (a.value(k, QStringLiteral("(hidden)")) != b.value(k, QStringLiteral("(hidden)")))
                return false;
        return true;
    }

    QHash<QString, const ListEntry*> entries_;
};

class RowFollowWalkTest : public testsupport::DbTest {};

TEST_F(RowFollowWalkTest, WhatStandsForTheRowFollowsEveryWayItBecomesCurrent)
{
    for (const char* sql : kTwoRows)
        exec(QLatin1String(sql));
    QElapsedTimer clock;
    clock.start();
    RowWalk rows;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString&, QDialog& form) { rows.check(form); });
    for (const ListEntry& e : kLists) {
        const QString where = QLatin1String(e.window) + u'.' + QLatin1String(e.list);
        if (!rows.met.contains(where))
            rows.faults << where + QStringLiteral(": in the table, never met standing for its row");
    }
    // the documents loaded leave no mode to the windows opened after
    sales::U_Vendas = sales::SalesState{};
    shell::PesproModo.clear();
    rows.faults.removeDuplicates();
    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
        std::cout << "Lists with fewer than two rows: " << rows.short_.join(QStringLiteral(", ")).toStdString()
                  << std::endl;
    EXPECT_TRUE(rows.faults.isEmpty()) << rows.faults.join(u'\n').toStdString();
    std::cout << "Lists standing for their row: " << rows.lists << " in " << rows.windows.size() << " windows, "
              << clock.elapsed() << " ms" << std::endl;
}

}  // namespace rowfollowwalk
