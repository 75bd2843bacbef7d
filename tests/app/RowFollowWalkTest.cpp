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
//   those widgets then shows what a click on that row shows;
// - after a click on the second row and after each road, no visible box or
//   label (the shape of a box the window fills by hand and a road leaves
//   behind) shows a value found only in the row left: a value of its cells
//   or of its stored fields that the row reached does not hold, neither
//   empty nor a figure of nothing nor today's date, shown whole or, for a
//   text, as a word of a longer text. A box that stands for another list of
//   the window (found so when that list is walked) may show that list's
//   current row, and the document's own boxes are named in a table with why.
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
// before is as it was. The walk types only where the user types: a box
// hidden from the user fails the step, and a window whose item boxes are not
// the user's makes its change in the picker it opens, answered as the user
// answers it. Where the table gives an edit, the walk opens the
// window's edit of the first row, types into one box and moves the list to
// the second row under it (as a refused confirm reading the list again
// does): a held edit keeps every box as typed and its row, a re-target edit
// shows the row reached and keeps that one. A line whose confirm waits for
// its boxes to be passed (each one left prices it again) is passed with
// Enter, as the user does.
//
// Then each window's commands (found by caption, in a table of their own)
// run with the second row chosen, after the table's way to turn a button on
// where it is off over the rows (a payment made, a panel opened, a title
// marked): what stands for the row shows what a second instance of the
// window brought to the row reached by a click shows. Before each command
// the walk types a value of its own into every box the user may type in
// that stands for no list's row (a date, an amount, a text; a search, told
// in a second instance, is left alone), and after it each box must still
// show what was typed, unless a table names the box with why.
//
// ROW_WALK_TRACE=1 prints every list walked and what it found.
#include "EveryWindow.h"
#include "support/BuildPaths.h"
#include "support/DbFixture.h"

#include "finance/cheques/U_Cheques.h"
#include "finance/payables/U_Bpagar.h"
#include "finance/payables/U_Bpagar01.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Field.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DbNavigator.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "printing/dispatch/ClientMaterialPanel.h"
#include "purchasing/purchases/U_Pesqentra.h"
#include "sales/consult/ConsultContext.h"
#include "sales/consult/U_Consped.h"
#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/DocumentLoader.h"
#include "sales/load/VendasLoad.h"
#include "sales/modules/U_Vendas_mod.h"
#include "sales/pickers/ItemLine.h"
#include "sales/tools/QuickEntryPanel.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasRoomTools.h"
#include "shell/BuiltInCodes.h"
#include "shell/CallerCodes.h"
#include "shell/audit/U_Arqlog.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <list>
#include <memory>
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
    // two open titles due after those, each paid by one settlement window's
    // "Baixar Vários Títulos (marcados)"
    // (the cash-book rows those payments and the walk's own write come after
    // the walk's two in every list of the cash book)
    "alter sequence GEN_CAIXA_ID restart with 1000",
    "insert into CONTASP (CODIGO, CODFOR, NOMFOR, DEBIT, CREDI, DTLAN, DATAD, PRED, HIST, PC) "
    "values (303, 101, 'PEDRAS SA', 30, 0, '2026-03-10', current_date, '2026-03-20', 'LIXA', '0')",
    "insert into CONTASP (CODIGO, CODFOR, NOMFOR, DEBIT, CREDI, DTLAN, DATAD, PRED, HIST, PC) "
    "values (404, 202, 'MARMORES LTDA', 40, 0, '2026-04-10', current_date, '2026-04-20', 'DISCO', '0')",
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (60, '1', 1200, 1, '1200/1', '101', 'ANA', 'JOAO', '2026-01-10', 'CASA')",
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (61, '1', 1300, 1, '1300/1', '202', 'BETO', 'PEDRO', '2026-02-11', 'PRAIA')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (601, 60, '1', '1', 1, 'BANCADA', '101', 'COZINHA', 12001, 101, "
    "100, 100, 'M2')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (602, 60, '1', '2', 3, 'SOLEIRA', '202', 'SALA', 12002, 202, 50, "
    "150, 'UN')",
    "insert into DOLAR (CODIGO, DATA, VALOR) values (101, '2026-01-05', 5.1)",
    "insert into DOLAR (CODIGO, DATA, VALOR) values (202, '2026-02-12', 6.2)",
    "insert into CONTASA (CODIGO, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (101, 101, 'ANA', '2026-01-10', 500, 0, '0')",
    "insert into CONTASA (CODIGO, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (202, 202, 'BETO', '2026-02-11', 700, 0, '0')",
    // a second advance of ANA's, to be used on her instalments
    "insert into CONTASA (CODIGO, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (303, 101, 'ANA', '2026-03-12', 900, 100, '0')",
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
    // the sales form lists the client's work sites
    "update PARAM set CONTROLE1 = overlay(rpad(coalesce(CONTROLE1, ''), 100, 'F') placing 'V' from 25 for 1)",
    // the items of each production order, for delivery
    "insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, M2_SALDO, AMBIENTE, COD_PRODUTO, "
    "OE, PR, COMPRIMENTO, LARGURA, JUNTA) values (1011, 101, 1, 'BANCADA', 1, 0, 1, 'COZINHA', 101, '1', '1', 2, 0.5, "
    "'1')",
    "insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, M2_SALDO, AMBIENTE, COD_PRODUTO, "
    "OE, PR, COMPRIMENTO, LARGURA, JUNTA) values (1012, 101, 2, 'SOLEIRA', 3, 0, 2.7, 'SALA', 202, '1', '1', 3, 0.3, "
    "'2')",
    "insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, M2_SALDO, AMBIENTE, COD_PRODUTO, "
    "OE, PR, COMPRIMENTO, LARGURA, JUNTA) values (2021, 202, 1, 'PIA', 1, 0, 1.2, 'COZINHA', 101, '1', '1', 2.4, 0.5, "
    "'1')",
    "insert into MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, M2_SALDO, AMBIENTE, COD_PRODUTO, "
    "OE, PR, COMPRIMENTO, LARGURA, JUNTA) values (2022, 202, 2, 'RODAPE', 4, 0, 0.8, 'QUARTO', 202, '1', '1', 2, 0.1, "
    "'2')",
    // a second item and a second work order of order 1300, the items of
    // its first work order
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM) values (13002, 1300, '2', '1', 3, 'PIA', '101', 'COZINHA', 0, 0, 'M2')",
    // two installations of order 1300, one with labour to reverse
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM, PR_CUSTO, MAODEOBRA, METRAGEM) values (13003, 1300, '2', '4', 2, 'COLOCACAO', "
    "'101', 'COZINHA', 50, 100, 'UN', 50, 100, 2)",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM, PR_CUSTO, MAODEOBRA, METRAGEM) values (13004, 1300, '2', '4', 5, 'ASSENTAMENTO', "
    "'202', 'SALA', 80, 400, 'ML', 80, 0, 5)",
    "insert into MOVENTREGA (CODIGO, TIPO, N_VENDA, SEQUENCIA, ORC_ORIGEM, CODCLI, NOMCLI, VENDEDOR, DATA, OBRA) "
    "values (62, '1', 1300, 2, '1300/2', '101', 'ANA', 'JOAO', '2026-03-12', 'CASA')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (611, 61, '1', '1', 1, 'CUBA', '202', 'SALA', 13001, 202, "
    "1500, 1500, 'UN')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (612, 61, '1', '2', 3, 'PIA', '101', 'COZINHA', 13002, 101, 0, "
    "0, 'M2')",
    // two production plans, each of two service lines
    "insert into PCP (CODIGO, TIPO, OP, OPD, CODCLI, NOMCLI, DATA) values (101, '1', 101, '1200/1', 101, 'ANA', "
    "'2026-01-10')",
    "insert into PCP (CODIGO, TIPO, OP, OPD, CODCLI, NOMCLI, DATA) values (202, '2', 202, '1300/1', 202, 'BETO', "
    "'2026-02-11')",
    "insert into PCP1 (CODIGO, OP, OPD, CPCP, CODCLI, NOMCLI, LINHA, SERVICO, DSERVICO, QTDE, DATA, COMP, LARG, UN, "
    "VALOR) values (1011, 101, '1200/1', 101, 101, 'ANA', '1', 101, 'POLIDO', 4, '2026-01-10', 2, 0.5, 'M2', 10)",
    "insert into PCP1 (CODIGO, OP, OPD, CPCP, CODCLI, NOMCLI, LINHA, SERVICO, DSERVICO, QTDE, DATA, COMP, LARG, UN, "
    "VALOR) values (1012, 101, '1200/1', 101, 101, 'ANA', '2', 202, 'BOLEADO', 6, '2026-01-11', 3, 0.2, 'ML', 20)",
    "insert into PCP1 (CODIGO, OP, OPD, CPCP, CODCLI, NOMCLI, LINHA, SERVICO, DSERVICO, QTDE, DATA, COMP, LARG, UN, "
    "VALOR) values (2021, 202, '1300/1', 202, 202, 'BETO', '1', 101, 'POLIDO', 8, '2026-02-11', 4, 0.6, 'M2', 30)",
    "insert into PCP1 (CODIGO, OP, OPD, CPCP, CODCLI, NOMCLI, LINHA, SERVICO, DSERVICO, QTDE, DATA, COMP, LARG, UN, "
    "VALOR) values (2022, 202, '1300/1', 202, 202, 'BETO', '2', 202, 'BOLEADO', 9, '2026-02-12', 5, 0.3, 'ML', 40)",
    // two postings of work on each plan, one sawing, one finishing
    "insert into PCP_MOV (CODIGO, OP, OPD, CPCP, DATA, CODEXEC, EXEC, TIPO, TCERRA, TACABA, TEXECUTA, LINHA, SERVICO, "
    "DSERVICO, QTDE_CERRA, QTDE_ACABA) values (1011, 101, '1200/1', 101, '2026-01-12', 101, 'JOAO', 'C', 30, 0, 30, "
    "'1', 101, 'POLIDO', 2, 0)",
    "insert into PCP_MOV (CODIGO, OP, OPD, CPCP, DATA, CODEXEC, EXEC, TIPO, TCERRA, TACABA, TEXECUTA, LINHA, SERVICO, "
    "DSERVICO, QTDE_CERRA, QTDE_ACABA) values (1012, 101, '1200/2', 102, '2026-01-13', 202, 'PEDRO', 'A', 0, 45, 45, "
    "'2', 202, 'BOLEADO', 0, 3)",
    "insert into PCP_MOV (CODIGO, OP, OPD, CPCP, DATA, CODEXEC, EXEC, TIPO, TCERRA, TACABA, TEXECUTA, LINHA, SERVICO, "
    "DSERVICO, QTDE_CERRA, QTDE_ACABA) values (2021, 202, '1300/1', 201, '2026-02-12', 101, 'JOAO', 'C', 20, 0, 20, "
    "'1', 101, 'POLIDO', 4, 0)",
    "insert into PCP_MOV (CODIGO, OP, OPD, CPCP, DATA, CODEXEC, EXEC, TIPO, TCERRA, TACABA, TEXECUTA, LINHA, SERVICO, "
    "DSERVICO, QTDE_CERRA, QTDE_ACABA) values (2022, 202, '1300/2', 202, '2026-02-13', 202, 'PEDRO', 'A', 0, 50, 50, "
    "'2', 202, 'BOLEADO', 0, 5)",
    // two measurements booked for today in each agenda
    "insert into ORDMED (CODIGO, NOMEDI, NOMVEN, ORCPED, DTANOT, DTMARC, OBS, CODCLI, NOMCLI, ENDERECO, FONE, BAIRRO, "
    "CIDADE, MOTMED) values (101, 'JOAO', 'ANA', '1200', '2026-01-10', current_date, 'MANHA', 101, 'ANA', 'RUA A', "
    "'1111', 'CENTRO', 'SANTOS', 'BANCADA')",
    "insert into ORDMED (CODIGO, NOMEDI, NOMVEN, ORCPED, DTANOT, DTMARC, OBS, CODCLI, NOMCLI, ENDERECO, FONE, BAIRRO, "
    "CIDADE, MOTMED) values (202, 'PEDRO', 'BIA', '1300', '2026-02-11', current_date, 'TARDE', 202, 'BETO', 'RUA B', "
    "'2222', 'PRAIA', 'CAMPINAS', 'PIA')",
    "insert into ORDMEDR (CODIGO, NOMEDI, NOMVEN, ORCPED, DTANOT, DTMARC, OBS, CODCLI, NOMCLI, ENDERECO, FONE, BAIRRO, "
    "CIDADE, MOTMED) values (101, 'JOAO', 'ANA', '1200', '2026-01-10', current_date, 'MANHA', 101, 'ANA', 'RUA A', "
    "'1111', 'CENTRO', 'SANTOS', 'BANCADA')",
    "insert into ORDMEDR (CODIGO, NOMEDI, NOMVEN, ORCPED, DTANOT, DTMARC, OBS, CODCLI, NOMCLI, ENDERECO, FONE, BAIRRO, "
    "CIDADE, MOTMED) values (202, 'PEDRO', 'BIA', '1300', '2026-02-11', current_date, 'TARDE', 202, 'BETO', 'RUA B', "
    "'2222', 'PRAIA', 'CAMPINAS', 'PIA')",
    // the audit log of two users, two banks, two cost centres
    "insert into ARQLOG (CODIGO, DATA, TEXTO, CODUSU, USUARIO) values (101, '2026-01-10', 'INCLUSAO', 1, 'MESTRE')",
    "insert into ARQLOG (CODIGO, DATA, TEXTO, CODUSU, USUARIO) values (202, '2026-02-11', 'EXCLUSAO', 2, 'RITA')",
    "insert into BANCO (BANCODIGO, BANNOME) values ('341', 'ITAU')",
    "insert into BANCO (BANCODIGO, BANNOME) values ('237', 'BRADESCO')",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (101, 'LOJA', 1)",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (202, 'FABRICA', 2)",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (303, 'OBRAS', 3)",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (404, 'VENDAS', 4)",
    // the lists that come up over a chosen order or period: the installers'
    // credits of a work order, the complements of an order, the seller's
    // commissions, a second instalment and share of order 1200, two archived
    // documents with their items
    "insert into COMICOLO (CODIGO, VENDA, CLIENTE, HISTORICO, DATA, DEBIT, CREDI, CODCOL, COLOCADOR, NUMOS) "
    "values (101, 1300, 'BETO', 'COLOCACAO', '2026-02-11', 0, 100, 101, 'ANTONIO', '61')",
    "insert into COMICOLO (CODIGO, VENDA, CLIENTE, HISTORICO, DATA, DEBIT, CREDI, CODCOL, COLOCADOR, NUMOS) "
    "values (202, 1300, 'BETO', 'ASSENTAMENTO', '2026-02-12', 0, 250, 202, 'BRUNO', '61')",
    "insert into CPINST (CODIGO, PEDIDO, DESCRI) values (101, 1300, 'RODAPE')",
    "insert into CPINST (CODIGO, PEDIDO, DESCRI) values (202, 1300, 'SOLEIRA')",
    "insert into COMISSOES (CODIGO, C_VENDA, VENDEDOR, COMISSAO_ARQ, HIST_PGTO, DATA_VENCIMENTO) "
    "values (101, 1200, 'JOAO', 50, '0', '2026-02-10')",
    "insert into COMISSOES (CODIGO, C_VENDA, VENDEDOR, COMISSAO_ARQ, HIST_PGTO, DATA_VENCIMENTO) "
    "values (202, 1300, 'PEDRO', 240, '0', '2026-03-11')",
    // (due last of ANA's, so the receipts, listed by due date, open on
    // instalments of two orders, hers alone as of two clients)
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (505, 1200, 2, 101, 'ANA', '2026-01-10', '2026-05-20', 500, 0, '0')",
    "insert into COMIARQ (CODIGO, C_VENDA, ARQUITETO, COMISSAO_ARQ, VALOR, HIST_PGTO, DATA_VENCIMENTO) "
    "values (303, 1200, 'BIA', 25, 500, '0', '2026-03-10')",
    "insert into MOVIMENTO_M (CODG, CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR) "
    "values (101, 70, '1', '101', 'ANA', '2025-01-10', 'JOAO', 700)",
    "insert into MOVIMENTO_M (CODG, CODIGO, TIPO, CODCLI, NOMCLI, DATA, VENDEDOR, VALOR) "
    "values (202, 80, '1', '202', 'BETO', '2025-02-11', 'PEDRO', 800)",
    "insert into MOVIMENTO1_M (CODG, I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "TOTAL_VISTA, UM) values (101, 8001, 80, '1', '1', 1, 'BANCADA', '101', 'COZINHA', 300, 'M2')",
    "insert into MOVIMENTO1_M (CODG, I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "TOTAL_VISTA, UM) values (202, 8002, 80, '1', '2', 2, 'CUBA', '202', 'SALA', 500, 'UN')",
    "insert into MOVIMENTO1_M (CODG, I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "TOTAL_VISTA, UM) values (303, 7001, 70, '1', '1', 3, 'PIA', '101', 'QUARTO', 200, 'M2')",
    "insert into MOVIMENTO1_M (CODG, I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "TOTAL_VISTA, UM) values (404, 7002, 70, '1', '2', 4, 'TORNEIRA', '202', 'BANHEIRO', 500, 'PC')",
    // the second item of order 1200, the one its delivery list names
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM) values (12002, 1200, '2', '2', 2, 'SOLEIRA', '202', 'SALA', 50, 100, 'UN')",
    // the items of the third delivery list, a second module, two measurers,
    // two extras of order 1300
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (621, 62, '1', '1', 2, 'RODAPE', '101', 'QUARTO', 13003, 101, "
    "10, 20, 'ML')",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "ITEM_SERV, PRECO_UNIT, TOTAL_VISTA, UM) values (622, 62, '1', '1', 5, 'FILETE', '202', 'BANHEIRO', 13004, 202, "
    "4, 20, 'UN')",
    "insert into MODULO (CODIGO, DESCRICAO, CODTIT) values (9, 'PIA DUPLA', 202)",
    "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI, ITEM_SERV, TOTAL_VISTA) "
    "values (3, 9, '1', '101', 'TAMPO', 2, 'M2', '1', 101, 500)",
    "insert into MODULO1 (COD1, N_VENDAS, TIPO_ITEM, COD_PRODUTO, DESCRICAO, QTDE, UM, CODCLI, ITEM_SERV, TOTAL_VISTA) "
    "values (4, 9, '2', '202', 'CUBA DUPLA', 1, 'PC', '2', 202, 250)",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (303, 'CARLOS', '2020-03-02', '6', '2')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (404, 'DANIEL', '2021-05-03', '6', '2')",
    "insert into EXTRA (CODIGO, PEDIDO, DESCRI, VLR_PEDIDO, VLR_EXECUC, VLR_DIFERE, STATUS, DATA, VLR_EXTRA, "
    "VLR_ABONO) values (101, 1200, 'RECORTE', 1000, 1100, -100, 'Provisório', '2026-01-20', 0, 0)",
    "insert into EXTRA (CODIGO, PEDIDO, DESCRI, VLR_PEDIDO, VLR_EXECUC, VLR_DIFERE, STATUS, DATA, VLR_EXTRA, "
    "VLR_ABONO) values (202, 1300, 'FURO', 3000, 3250, -250, 'Definitivo', '2026-02-20', 0, 0)",
    // two production staff, two authorised service orders on the progress
    // board, two budgets returned with their instalments
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (505, 'EDSON', '2020-03-02', '2', '2')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (606, 'FABIO', '2021-05-03', '2', '2')",
    "update MOVENTREGA set AUTORIZA = '1' where CODIGO in (60, 61)",
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, VALOR, HIST_PGTO) "
    "values (90, '1', '2026-03-10', '101', 'ANA', 'JOAO', 900, '1')",
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, VALOR, HIST_PGTO) "
    "values (91, '1', '2026-04-11', '202', 'BETO', 'PEDRO', 950, '1')",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (606, 90, 1, 101, 'ANA', '2026-03-10', '2026-04-10', 400, 0, '0')",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (707, 90, 2, 101, 'ANA', '2026-03-10', '2026-05-10', 500, 0, '0')",
    // the installation items of two service orders of order 1300
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "PRECO_UNIT, TOTAL_VISTA, UM, PR_CUSTO, MAODEOBRA, METRAGEM) values (613, 61, '1', '4', 2, 'COLOCACAO', '101', "
    "'COZINHA', 13003, 50, 100, 'UN', 50, 100, 2)",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "PRECO_UNIT, TOTAL_VISTA, UM, PR_CUSTO, MAODEOBRA, METRAGEM) values (614, 61, '1', '4', 5, 'ASSENTAMENTO', '202', "
    "'SALA', 13004, 80, 400, 'ML', 80, 0, 5)",
    "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, COD_ITEM, "
    "PRECO_UNIT, TOTAL_VISTA, UM, PR_CUSTO, MAODEOBRA, METRAGEM) values (623, 62, '1', '4', 3, 'REJUNTE', '101', "
    "'QUARTO', 13003, 30, 90, 'M2', 30, 90, 3)",
    // what order 1300 follows up: measurements, projects, pending items
    "insert into MEDICAO (CODIGO, PEDIDO, DATA, RESPONSAVEL, OCORRENCIA, AMBIENTE) "
    "values (101, 1300, '2026-02-12', 'JOAO', 'MEDIDO', 'COZINHA')",
    "insert into MEDICAO (CODIGO, PEDIDO, DATA, RESPONSAVEL, OCORRENCIA, AMBIENTE) "
    "values (202, 1300, '2026-02-13', 'PEDRO', 'REMEDIR', 'SALA')",
    "insert into PROJETOS_TOLMAR (CODIGO, PEDIDO, DATA, EXECUCAO, RESPONSAVEL, OCORRENCIA, AMBIENTE) "
    "values (101, 1300, '2026-02-12', '2026-02-14', 'ANA', 'DESENHO', 'COZINHA')",
    "insert into PROJETOS_TOLMAR (CODIGO, PEDIDO, DATA, EXECUCAO, RESPONSAVEL, OCORRENCIA, AMBIENTE) "
    "values (202, 1300, '2026-02-13', '2026-02-15', 'BIA', 'REVISAO', 'SALA')",
    "insert into PENDENCIAS (CODIGO, PEDIDO, DATA, DESCRICAO, SOLUCAO, DTSOLUCAO) "
    "values (101, 1300, '2026-02-12', 'TRINCA', 'TROCA', '2026-02-20')",
    "insert into PENDENCIAS (CODIGO, PEDIDO, DATA, DESCRICAO, SOLUCAO, DTSOLUCAO) "
    "values (202, 1300, '2026-02-13', 'MANCHA', 'POLIR', '2026-02-21')",
    // two movements of advance 101, a second sale in the cash book
    "insert into CONTASA1 (CODIGO, C_VENDA, N_PEDIDO, CODCLI, NOMCLI, DATA, HISTORICO, DEBIT, CREDI) "
    "values (101, 101, 1200, 101, 'ANA', '2026-01-10', 'ADIANTAMENTO', 0, 500)",
    "insert into CONTASA1 (CODIGO, C_VENDA, N_PEDIDO, CODCLI, NOMCLI, DATA, HISTORICO, DEBIT, CREDI) "
    "values (202, 101, 1200, 101, 'ANA', '2026-01-20', 'USO', 200, 0)",
    "insert into CAIXA (CODIGO, CONTA, DEBIT, CREDI, DTLAN, HIST, PLCON) "
    "values (303, 'CX', 0, 50, current_date, 'VENDA C', '1.01')",
    // the items carry their order's day, as a save writes it
    "update MOVIMENTO1 i set DATA = (select m.DATA from MOVIMENTO m where m.CODIGO = i.N_VENDAS)",
    // two receipts, two products without a price, the occurrences numbered
    "insert into RECIBO (NUMERO, DATA, HISTORICO, VALOR, CODCLI, CLIENTE) "
    "values (101, '2026-01-10', 'SINAL', 100, 101, 'ANA')",
    "insert into RECIBO (NUMERO, DATA, HISTORICO, VALOR, CODCLI, CLIENTE) "
    "values (202, '2026-02-11', 'SALDO', 200, 202, 'BETO')",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (303, 'RALO', '2', 'UN', '2', 0)",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (404, 'SIFAO', '2', 'PC', '1', 0)",
    "update BOLETIM set CPD = CODIGO where CODIGO in (101, 202)",
    // two services a production line can be given by hand
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (505, 'SERRAGEM', '3', 'ML', '1', "
    "15)",
    "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN, ORIGEM, VL_VENDA) values (606, 'TORNEAMENTO', '3', 'UN', '1', "
    "25)",
    // two purchase orders, the second of two items
    "insert into ENTRADA (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, DATA_ENTRADA, DATA_MOVIMENTO, QTDE, VALOR, TIPO) "
    "values (101, 101, 101, 'PEDRAS SA', '2026-01-10', '2026-01-10', 1, 500, '1')",
    "insert into ENTRADA (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, DATA_ENTRADA, DATA_MOVIMENTO, QTDE, VALOR, TIPO) "
    "values (202, 202, 202, 'MARMORES LTDA', '2026-02-11', '2026-02-11', 3, 900, '1')",
    "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, QTDE, VALOR, TIPO) "
    "values (1011, 101, 101, 'PEDRAS SA', 101, 'GRANITO', 1, 500, '1')",
    "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, QTDE, VALOR, TIPO) "
    "values (2021, 202, 202, 'MARMORES LTDA', 202, 'CUBA', 2, 600, '1')",
    "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, QTDE, VALOR, TIPO) "
    "values (2022, 202, 202, 'MARMORES LTDA', 303, 'RALO', 1, 300, '1')",
    // the pieces of two services sold, two NF-e purchases of two issuers,
    // two slabs of one batch sold, two production postings, two accounts of
    // the cost centres, a returned budget of the year before
    "update SERVICO set CHAVE = 'X' where CODIGO in (101, 202)",
    "update MOVIMENTO1 set ITEM_SERV = 101 where I_VENDAS = 12001",
    "update MOVIMENTO1 set ITEM_SERV = 202 where I_VENDAS = 13001",
    "insert into PESSOA (PESDOCUMENTO, PESNOME) values ('11222333000181', 'PEDRAS SA')",
    "insert into PESSOA (PESDOCUMENTO, PESNOME) values ('11444777000161', 'MARMORES LTDA')",
    "insert into COMPRA (COMCODIGO, COMNUMERONFE, COMDATALANC, COMDATAEMISSAONFE, PESDOCUMENTO, COMEMITENTETELEFONE, "
    "COMNOTATOTALNFE, COMNOTABASEICMS, COMNOTAVALORICMS, COMNOTABASEICMSST, COMNOTAVALORICMSST, COMNATOPERNFE, "
    "COMMODELONFE, COMSERIENFE, COMCHAVENFE, COMCHAVENFEDV, COMEMITENTEMUNICIPIO, COMEMITENTEUF) values (101, 1001, "
    "'2026-01-12', '2026-01-10', '11222333000181', '1133330000', 500, 400, 48, 0, 0, 'COMPRA', 55, 1, "
    "'35260111222333000181550010000010011000010011', 1, 'SAO PAULO', 'SP')",
    "insert into COMPRA (COMCODIGO, COMNUMERONFE, COMDATALANC, COMDATAEMISSAONFE, PESDOCUMENTO, COMEMITENTETELEFONE, "
    "COMNOTATOTALNFE, COMNOTABASEICMS, COMNOTAVALORICMS, COMNOTABASEICMSST, COMNOTAVALORICMSST, COMNATOPERNFE, "
    "COMMODELONFE, COMSERIENFE, COMCHAVENFE, COMCHAVENFEDV, COMEMITENTEMUNICIPIO, COMEMITENTEUF) values (202, 2002, "
    "'2026-02-13', '2026-02-11', '11444777000161', '2733330000', 900, 800, 96, 100, 12, 'REMESSA', 65, 2, "
    "'32260211444777000161650020000020021000020022', 2, 'VITORIA', 'ES')",
    "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_IMPOSTOS, VL_VENDA, NLOTE, "
    "DATA, STATUS) values (101, 'CH-01', 'PRETO SAO GABRIEL', 3.1, 1.9, 5.89, 300, 30, 600, 7, '2026-01-10 10:00', "
    "'2')",
    "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_IMPOSTOS, VL_VENDA, NLOTE, "
    "DATA, STATUS) values (202, 'CH-02', 'BRANCO PIGUES', 2.8, 1.7, 4.76, 400, 40, 900, 7, '2026-02-11 11:00', "
    "'2')",
    "insert into PCP_MOV (CODIGO, DATA, CODEXEC, EXEC, SERVICO, DSERVICO, QTDE_CERRA, TCERRA, QTDE_ACABA, TACABA, "
    "VALOR) values (101, '2026-01-12', 505, 'EDSON', 101, 'POLIDO', 2, 30, 1, 10, 20)",
    "insert into PCP_MOV (CODIGO, DATA, CODEXEC, EXEC, SERVICO, DSERVICO, QTDE_CERRA, TCERRA, QTDE_ACABA, TACABA, "
    "VALOR) values (202, '2026-02-12', 606, 'FABIO', 202, 'BOLEADO', 4, 50, 3, 25, 45)",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (505, 'RECEITAS', 0)",
    "insert into CENTROCUSTO (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) values (606, 'DESPESAS', 0)",
    "update MOVIMENTO set DATA = '2025-04-11' where CODIGO = 91",
    // the O.S. of order 1300 concluded: its services, sinks and labour made
    "update MOVENTREGA set DT_CONCLUSAO = '2026-02-20' where CODIGO = 61",
    "update MOVENTREGA set AUTORIZA = '1' where CODIGO = 62",
    // the O.S. items carry their O.S.'s day, as a save writes it
    "update MOVENTREGA1 i set DATA = (select e.DATA from MOVENTREGA e where e.CODIGO = i.N_VENDAS)",
    // the first purchase order's second item
    "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, QTDE, VALOR, TIPO) "
    "values (1012, 101, 101, 'PEDRAS SA', 404, 'SIFAO', 4, 80, '1')",
    // ANA's two open advances differ in every column her advances panel
    // lists but her own code and name and the open mark: the second, partly
    // used, carries the day of that use and what it was paid for
    "update CONTASA set DTPGTO = '2026-03-20', CONTABIL = 'SINAL COZINHA' where CODIGO = 303",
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
    Every,    // every road
    Chosen,   // the user's own roads in the list: the row the user chose
    Apart,    // the boxes keep the row picked; its buttons are off elsewhere
    Nothing,  // brought up with two rows, nothing on the window stands for its row
};

// A form the change is made in (a picker the window opens), answered as the
// user answers it.
struct Answered {
    const char* form;
    std::function<void(QDialog&)> script;
};

// The change-and-confirm step: with the first row shown, the second made
// current by a right-button press, `alter` pressed, `box` given `typed`,
// `confirm` pressed (every question answered "Sim"); then `table` read by
// `key` (the list's own column of that name): the second row holds the
// change in one column and its own other values (but `alsoChanging`, which
// the confirm writes of itself on that row), the first is wholly as it was. Where the window's
// item boxes are not the user's to type in, `box` is none and the change is
// made in the form `answered` (opened by a button of `alter`): `typed` is
// then what the changed column holds.
struct Confirm {
    std::vector<const char*> alter;
    const char* box;
    const char* typed;
    std::vector<const char*> confirm;
    const char* table;
    const char* key;
    std::vector<const char*> alsoChanging = {};
    // The window's changes are committed when it closes: read from its list.
    bool readFromList = false;
    // Columns of the row reached whose figure the confirm must store (the
    // line's total at the quantity typed, say), with that figure.
    std::vector<std::pair<const char*, double>> expected = {};
    // The line is passed box by box as the user does after `alter`: the
    // window's Enter from the box it focuses on to the first `confirm`
    // button, each box left by the focus so its leaving runs, `box` typed
    // when reached (or after, when the keys pass it by: the confirm then
    // takes the focus from it, as a click does).
    bool byKeys = false;
    // The box of the document's total, which moves by the change of the row
    // reached's `rowTotal` alone.
    const char* documentTotal = nullptr;
    const char* rowTotal = nullptr;
    // The column the figure typed is added to (an amount used out of a
    // balance): the row reached holds its own figure plus the one typed.
    const char* addedTo = nullptr;
    std::optional<Answered> answered = std::nullopt;
    // What the user does first to turn the alteration on (a client typed
    // and left lists his rows, "Alterar" on over them).
    std::function<void(QDialog&)> turnOn = nullptr;
};

// The edit step: with the first row shown, `begin` pressed (every question
// answered "Sim") opens the window's edit of that row, `box` is typed, and
// `typed` (a figure where the box takes figures only), and the list is moved
// to the second row under the edit, as a refused confirm that reads the list
// again or a tool walking it moves it; then `end` closes the edit. A held edit keeps every box that stands for the row as it was,
// the typed one included, and the row it began on; a re-target edit shows the
// row reached and keeps that row. As in the confirm step, with no `box` the
// change is made in the form `answered`, opened by a button of `begin`.
struct EditOpen {
    std::vector<const char*> begin;
    const char* box;
    const char* typed;
    std::function<void(QDialog&)> end;
    std::optional<Answered> answered = std::nullopt;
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
    std::optional<Confirm> confirm = std::nullopt;
    std::optional<EditOpen> edit = std::nullopt;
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

// What a user does to bring a list up: a button or menu command pressed, a
// period typed, a box typed and left.
void settleAll()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void pressNamed(QDialog& f, const char* name)
{
    if (auto* b = f.findChild<QAbstractButton*>(QLatin1String(name)))
        b->click();
    else if (auto* a = f.findChild<QAction*>(QLatin1String(name)))
        a->trigger();
    settleAll();
}

// Tab out of the box, as the user passes through it.
void leaveNamed(QDialog& f, const char* name)
{
    if (auto* w = f.findChild<QWidget*>(QLatin1String(name))) {
        QApplication::setActiveWindow(&f);
        w->setFocus(Qt::OtherFocusReason);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(&f, &tab);
    }
    settleAll();
}

// The years the fixture's rows fall in.
void widePeriod(QDialog& f, const char* from, const char* to)
{
    if (auto* d = f.findChild<kit::ui::DateEdit*>(QLatin1String(from)))
        d->setDate(QDate(2020, 1, 1));
    if (auto* d = f.findChild<kit::ui::DateEdit*>(QLatin1String(to)))
        d->setDate(QDate(2030, 12, 31));
}

void typeNamed(QDialog& f, const char* name, const QString& text)
{
    if (auto* e = f.findChild<QLineEdit*>(QLatin1String(name)))
        e->setText(text);
    settleAll();
}

// A search box typed as the user types it (its search follows each key).
void typeEdited(QDialog& f, const char* name, const QString& text)
{
    if (auto* e = f.findChild<QLineEdit*>(QLatin1String(name))) {
        e->setText(text);
        Q_EMIT e->textEdited(text);
    }
    settleAll();
}

// The list's row made current as the user's arrow keys make it.
void rowOf(QDialog& f, const char* list, int row)
{
    if (auto* v = f.findChild<QAbstractItemView*>(QLatin1String(list)); v && v->model())
        v->setCurrentIndex(v->model()->index(row, 0));
    settleAll();
}

// The list's row that shows `text` in a cell made current, as the user's
// arrow keys make it.
void rowWith(QDialog& f, const char* list, const QString& text)
{
    auto* v = f.findChild<QAbstractItemView*>(QLatin1String(list));
    if (!v || !v->model())
        return;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        for (int c = 0; c < v->model()->columnCount(); ++c)
            if (v->model()->index(r, c).data().toString().trimmed() == text) {
                rowOf(f, list, r);
                return;
            }
}

// A double click on the list's row, as the user takes it.
void doubleClickRow(QDialog& f, const char* list, int row)
{
    rowOf(f, list, row);
    if (auto* v = f.findChild<QAbstractItemView*>(QLatin1String(list)); v && v->model())
        Q_EMIT v->doubleClicked(v->model()->index(row, 0));
    settleAll();
}

// A left click on the list's row, as the user picks it.
void clickRow(QDialog& f, const char* list, int row)
{
    auto* v = f.findChild<QAbstractItemView*>(QLatin1String(list));
    if (!v || !v->model())
        return;
    const QModelIndex cell = v->model()->index(row, 0);
    v->scrollTo(cell);
    const QPointF at = v->visualRect(cell).center();
    v->setFocus(Qt::MouseFocusReason);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, v->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &e);
    }
    settleAll();
}

// A supplier's workbook of the import tests' fixtures, prepared ("Preparar")
// and staged ("Criar Arquivo"/"Exportar") as the user does: its sheet and its
// staged rows listed.
void workbookStaged(QDialog& f, const char* workbook, bool line)
{
    typeNamed(
        f, "Edit1",
        QString::fromUtf8(testsupport::testSourceDir()) + QStringLiteral("/purchasing/xls/") + QLatin1String(workbook));
    pressNamed(f, "BitBtn1");
    if (line)
        typeNamed(f, "Edit4", QStringLiteral("2"));
    pressNamed(f, "Button2");
}

// An agenda's bookings of today, its day typed and left.
void bookingsOfToday(QDialog& f)
{
    if (auto* d = f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit4")))
        d->setDate(QDate::currentDate());
    leaveNamed(f, "MaskEdit4");
}

// A client of the walk's rows typed and left, as the user chooses him.
void clientTyped(QDialog& f)
{
    typeNamed(f, "Edit1", QStringLiteral("101"));
    leaveNamed(f, "Edit1");
}

// "Pesquisa de Produtos e Serviços" of the module editor answered as the
// user changes an item's product: the service TORNEAMENTO found by its
// description, "Retorna".
void pickTorneamento(QDialog& picker)
{
    typeEdited(picker, "Edit3", QStringLiteral("TORNEAMENTO"));
    pressNamed(picker, "cmdVoltar");
}

// The table: every list that stands for its row.
// The delivery list with its second row marked in part ("Qtde." 1 of 3,
// "OK"): a row "Marcar Todos" leaves as it is, whose amount still to deliver
// a click shows.
void partlyMarked(operations::serviceorders::TF_Vendas_rm& e)
{
    if (!e.tMovitemp.isActive() || !e.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("SOLEIRA")))
        return;
    e.DBGrid6CellClick();
    if (auto* qtde = e.findChild<kit::ui::RealEdit*>(QStringLiteral("RealEdit4")))
        qtde->setValue(1);
    e.BitBtn14Click();
    e.tMovitemp.first();
}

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
    {"TF_Marcos", "DBGrid2", Follows::Every, "the room to mark is the current order item's",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         pressNamed(f, "Button1");
     }},
    {"TF_Marcos", "DBGrid3", Follows::Every, "the items listed are the current work order's"},
    {"TF_Medicao", "EvDBGrid3D1", Follows::Every, "the booking's boxes are the current booking's", bookingsOfToday,
     // an alteration signs the booking with the user who made it
     {}, Confirm{{"BitBtn3"}, "Edit6", "WALKED", {"BitBtn5"}, "ORDMED", "CODIGO", {"CODUSU", "USUARIO"}}},
    {"TF_Medicaor_01", "EvDBGrid3D1", Follows::Every, "the booking's boxes are the current booking's", bookingsOfToday,
     {}, Confirm{{"BitBtn3"}, "Edit6", "WALKED", {"BitBtn5"}, "ORDMEDR", "CODIGO", {"CODUSU", "USUARIO"}}},
    {"TF_Medicao_01", "EvDBGrid3D1", Follows::Every, "the booking's boxes are the current booking's", nullptr, {},
     // the same bookings as TF_Medicao's, which the walk altered before
     Confirm{{"BitBtn3"}, "Edit6", "CHANGED", {"BitBtn5"}, "ORDMED", "CODIGO", {"CODUSU", "USUARIO"}}},
    {"TF_Relven", "DBGrid1", Follows::Nothing, "a report's rows: the print reads its own",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn2");
     }},
    {"TF_Transch", "DBGrid1", Follows::Nothing, "the cheques of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         leaveNamed(f, "MaskEdit2");
     }},
    {"TF_Lancol",
     "EvDBGrid3D2",
     Follows::Chosen,
     "the cost, quantity and buttons are those of the item the user chose",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         leaveNamed(f, "Edit1");
     },
     {},
     // "Alterar" corrects the cost and quantity shown of the item chosen
     Confirm{{}, "RealEdit3", "7", {"BitBtnAlterar"}, "MOVIMENTO1", "I_VENDAS"}},
    {"TF_Marcos", "EdGrid1", Follows::Chosen,
     "the work item the user chose shows the order item it is linked to, and so the room to mark"},
    {"TF_PCP_Inicio", "EvDBGrid3D1", Follows::Every,
     "the lines are the current plan's; the remaining proposed is that of its line however it became current"},
    {"TF_PCP_Inicio", "EvDBGrid3D2", Follows::Every,
     "the remaining proposed to post is that of the line current, however it became so"},
    {"TF_Ordentr", "EvDBGrid3D1", Follows::Every, "the items listed are the current production order's"},
    {"TF_Ordentr",
     "DBGrid2",
     Follows::Every,
     "the quantity proposed to deliver is the current item's",
     nullptr,
     {},
     // each confirm adds the quantity typed to what the item delivered
     Confirm{{},
             "RealEdit1",
             "1",
             {"BitBtn2"},
             "MOVIPRO1",
             "CODIGO",
             {"OE", "M2_SAIDA", "M2_SALDO", "PR"},
             false,
             {},
             false,
             nullptr,
             nullptr,
             "M2_LANC"}},
    {"TF_Modlanc",
     "DBGrid1",
     Follows::Every,
     "the posting's journal row, account and boxes are the current posting's",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     },
     {},
     Confirm{{"BitBtn2"}, "Edit1", "CORRIGIDO", {"BitBtn5"}, "CAIXA", "CODIGO", {"BANCO"}}},
    {"TF_Altcaixa",
     "DBGrid1",
     Follows::Every,
     "the date and histories shown are the current posting's",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         leaveNamed(f, "MaskEdit2");
     },
     {},
     Confirm{{}, "Edit2", "ALTERADO", {"BitBtn1"}, "CAIXA", "CODIGO"}},
    {"frmPagar", "gridDados", Follows::Nothing, "the title is opened by its own dialog, on the row current then",
     [](QDialog& f) {
         widePeriod(f, "edtDataIni", "edtDataFim");
         f.findChild<QComboBox*>(QStringLiteral("cmbTipoData"))->setCurrentIndex(0);  // by the day posted
         pressNamed(f, "btnPesquisar");
     }},
    {"frmReceber", "gridDados", Follows::Nothing, "the title is opened by its own dialog, on the row current then",
     [](QDialog& f) {
         widePeriod(f, "edtDataIni", "edtDataFim");
         pressNamed(f, "btnPesquisar");
     }},

    {"TF_Cadcheq",
     "DBGrid1",
     Follows::Every,
     "the cheque's boxes; a cheque reached during \"&Alterar\" is the one altered",
     nullptr,
     {},
     // an alteration dates the cheque on its day
     Confirm{{"Alterar"}, "Edit7", "WALKED", {"Confirmar"}, "CHEQUES", "CODIGO", {"DATA"}},
     EditOpen{{"Alterar"}, "Edit4", "WALKED", [](QDialog& f) { pressNamed(f, "Cancelar"); }}},
    {"TF_Bpagar", "EvDBGrid3D1", Follows::Chosen,
     "the amount proposed and \"Estorno\" are the title the user chose: \"Confirma\" pays it",
     [](QDialog& f) {
         auto& w = static_cast<finance::payables::PayablesSettlementWindow&>(f);
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(QDate(2026, 1, 1));
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(QDate(2026, 12, 31));
         w.MaskEdit2Exit();
     }},
    {"TF_Bpagar01", "EvDBGrid3D1", Follows::Chosen,
     "the amount proposed and \"Estorno\" are the title the user chose: \"Confirma\" pays it",
     [](QDialog& f) {
         auto& w = static_cast<finance::payables::PayablesSettlementWindow&>(f);
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(QDate(2026, 1, 1));
         f.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(QDate(2026, 12, 31));
         w.MaskEdit2Exit();
     }},
    {"TF_Cadobra",
     "DBGrid1",
     Follows::Every,
     "the work site's boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEditENDERECO", "WALKED", {"bt_grava"}, "END_OBRA", "CODIGO"}},
    {"TF_Conta",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit3", "WALKED", {"bt_grava"}, "CONTAS", "CONTA"}},
    {"TF_Cheques",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit5", "WALKED", {"bt_grava"}, "CHEQUES", "CODIGO"}},
    // No change-and-confirm here: the second title is partly paid, and a
    // title with a payment is not altered ("Alterar" tells so and opens
    // nothing); the first, unpaid, is the only one the window would change.
    {"TF_ContasP", "DBGrid1", Follows::Every, "the title the boxes show is the one the list stands on"},
    {"TF_Consped", "EvDBGrid3D1", Follows::Every,
     "the client, architect, comment and overdue button are the document's the list stands on",
     [](QDialog& f) { f.findChild<QAbstractButton*>(QStringLiteral("RadioButton6"))->click(); }},
    {"TF_Consped", "DBGrid2", Follows::Nothing, "the order's items: \"Alterar Pedido\" holds the item it opens on",
     [](QDialog& f) {
         f.findChild<QAbstractButton*>(QStringLiteral("RadioButton6"))->click();
         static_cast<sales::consult::TF_Consped&>(f).Qy_Movimento.locate(QStringLiteral("CODIGO"), 1300);
     }},
    {"TF_Consped_and", "EvDBGrid3D1", Follows::Every, "the romaneio's items are those of the one listed current"},
    {"TF_Consped_mdf",
     "DBGrid2",
     Follows::Chosen,
     "the quantity, sizes and material are the work item's the user chose: \"Confirma\" writes it",
     [](QDialog& f) { pressNamed(f, "BitBtn11"); },
     {},
     // the item reached confirmed: the product chosen takes its text, unit
     // and kind
     Confirm{{},
             "RealEdit3",
             "7",
             {"BitBtn13"},
             "X_MODULO1",
             "COD1",
             {"MARCA", "COD_PRODUTO", "DESCRICAO", "UM", "UN", "LINHA", "TIPO_ITEM"},
             true}},
    {"TF_Consped_cq", "DBGrid1", Follows::Every, "the O.S.'s items are those of the one listed current"},
    {"TF_Consped_rm", "DBGrid1", Follows::Every, "the O.S.'s items are those of the one listed current"},
    {"TF_Consvenda", "EvDBGrid3D1", Follows::Every, "the items shown are those of the order the look-up returns"},
    {"TF_Trocac", "DBGrid1", Follows::Nothing, "the credit moved is the one the list stands on when asked",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         leaveNamed(f, "Edit1");
     }},
    {"TF_Trocac", "DBGrid2", Follows::Nothing, "the installer taking it is the one the list stands on when asked",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         leaveNamed(f, "Edit1");
     }},
    {"TF_Corrigeos", "DBGrid3", Follows::Chosen,
     "the items listed, which \"Executar\" marks, are those of the header the user chose"},
    {"TF_DOS", "DBGrid1", Follows::Every, "the O.S.'s items are those of the one listed current"},
    // No change-and-confirm: "Incluir" adds a slice to the order reached and
    // raises its given index by the index typed, it does not store what is
    // typed in the order's row (the order reached goes from 2 to 3 with 1
    // typed, the other order stays as it was).
    {"TF_DistRtc", "DbEd1", Follows::Every, "the index left to give and the slices are the current order's"},
    {"TF_Excluped_rm", "DBGrid1", Follows::Every, "the items shown are those of the O.S. deleted"},
    {"TF_Imagem", "EvDBGrid3D1", Follows::Every, "the picture is the current product's"},
    // No change-and-confirm here: the window is opened by the sales form's
    // save, and its alteration writes the cheque to that document's client;
    // opened with no document, as here, it would move the fixture's cheque to
    // no client and take it from the client's cheque register. Tried with
    // that column let be, the alteration writes the row reached, and only it.
    {"TF_Lanchec", "DBGrid1", Follows::Every, "the cheque's boxes follow the row the grid edits"},
    // "Alterar" is on over the receivables of the client typed.
    {"TF_Lanrec",
     "EvDBGrid3D1",
     Follows::Chosen,
     "the boxes show the receivable the user picks, and the client's last one when the list is read for him",
     nullptr,
     {},
     Confirm{.alter = {"BitBtn2"},
             .box = "Edit3",
             .typed = "WALKED",
             .confirm = {"BitBtn5"},
             .table = "CONTASR",
             .key = "CODIGO",
             .turnOn = clientTyped}},
    // No change-and-confirm here: the window only adds advances; a listed
    // advance is never changed in it.
    {"TF_Lanrea", "DBGrid1", Follows::Chosen,
     "the boxes show the advance the user picked, and the client's last one when the list is read for him"},
    {"TF_Majora",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "INDICE", "9", {"bt_grava"}, "REAJUSTE", "CODIGO", {}, true}},
    {"TF_Ordprod", "EvDBGrid3D1", Follows::Every, "the order's items and client are the current order's"},
    {"TF_Ordprod", "DBGrid2", Follows::Every,
     "the length and width to pick are open for the current item when it is raw material, and empty otherwise"},
    {"TF_Patrimonio", "DBGrid1", Follows::Every,
     "the acquisition date follows the list; the other boxes stay blank until a search, and \"&Alterar\" with them"},
    {"TF_Pesqmed", "EvDBGrid3D1", Follows::Every, "the items and bookings are those of the document returned"},
    {"TF_PlconD",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit2", "WALKED", {"bt_grava"}, "TABDES", "CODIGO"}},
    {"TF_PlconDG",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit2", "WALKED", {"bt_grava"}, "TABDES_GRU", "CODIGO"}},
    {"TF_PlconR",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit2", "WALKED", {"bt_grava"}, "TABREC", "CODIGO"}},
    {"TF_Recebimento",
     "DBGrid1",
     Follows::Every,
     "the amount proposed to use is that of the advance the list stands on",
     [](QDialog& f) {
         // the client's name typed: her instalments listed, the panel on the
         // first open one, her advances under it
         auto* name = f.findChild<QLineEdit*>(QStringLiteral("Edit1"));
         name->setText(QStringLiteral("ANA"));
         Q_EMIT name->textEdited(name->text());
         leaveNamed(f, "Edit1");
         // her first instalment picked: the panel and its actions are its;
         // the account the use is journalled on chosen
         clickRow(f, "EvDBGrid3D2", 0);
         if (auto* account = f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")))
             for (int i = 0; i < account->count(); ++i)
                 if (account->itemData(i).toString().trimmed() == QLatin1String("CX"))
                     account->setCurrentIndex(i);
     },
     {},
     // "Baixar com Adiantamento" uses the amount typed out of the advance
     // reached (its use dated and signed with the instalment's comment),
     // and out of no other
     Confirm{.alter = {},
             .box = "RealEdit11",
             .typed = "50",
             .confirm = {"BitBtn8"},
             .table = "CONTASA",
             .key = "CODIGO",
             .alsoChanging = {"DTPGTO", "TIPO", "JUROS", "MULTA", "TARIFA", "CARTORIO", "DATAD", "COMENTARIO"},
             .addedTo = "VALOR_PG"}},
    // No change-and-confirm: the panel keeps the instalment picked, so after
    // a right-button press on another one its actions are off by design; and
    // they receive, return or protest money rather than store a box typed.
    {"TF_Recebimento",
     "EvDBGrid3D2",
     Follows::Apart,
     "the panel keeps the instalment the cashier picked; its actions are off while the list stands elsewhere",
     nullptr,
     {"BitBtn2", "BitBtn4", "BitBtn10", "BitBtn6", "BitBtn8", "SpeedButton6", "SpeedButton7"}},
    {"TF_Servico",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit2", "WALKED", {"bt_grava"}, "SERVICO", "CODIGO"}},
    {"TF_Tabrt",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit2", "7", {"bt_grava"}, "TAB_RT", "CODIGO"}},
    {"TF_Tmodulo",
     "DBGrid1",
     Follows::Every,
     "a register: its boxes are bound to the list",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit2", "WALKED", {"bt_grava"}, "MODULO_TIT", "CODIGO"}},
    {"TF_Usuario",
     "DBGrid1",
     Follows::Every,
     "the rights shown are the current user's; a new user keeps them",
     nullptr,
     {},
     // the walk's master holds every right, "Apenas Acrécimo" with the line
     // discount it excludes: shown and saved with the first alone
     Confirm{{"bt_alterar"}, "DBEdit1", "WALKED", {"bt_grava"}, "USUARIOS", "CODIGO", {"LIBERA"}}},
    {"TF_Vendas",
     "DBGrid1",
     Follows::Every,
     "the item line is the current item's: \"&Alterar\" writes it",
     [](QDialog& f) { loadSales(f, 50, true); },
     {},
     // The item's quantity altered: "Confirma" turns on only once the line
     // has been passed box by box (each exit prices the item again), so the
     // walk passes it with Enter; the line keeps its product, texts,
     // measures and price, its total is the new quantity at that price, and
     // the document's total moves by that line's difference alone.
     Confirm{.alter = {"BitBtn15"},
             .box = "RealEdit1",
             .typed = "7",
             .confirm = {"BitBtn13"},
             .table = "X_MOVITEMP",
             .key = "COD1",
             // what the confirmation works out of itself: the document's
             // day, number and discount, the product's cost composition,
             // the net gain, surcharge, freight and cash price of the line
             .alsoChanging = {"DATA", "PEDIDO", "DESCONTO", "PR_CUSTO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS",
                              "PR_CUSTO_PRODUCAO", "PR_FRETE", "PR_GANHO_LIQ", "PR_ICMS_D", "GL", "IDS", "TOTAL_PRAZO",
                              "ID_FRETE", "PRECO_VISTA", "TOTAL_VISTA"},
             .expected = {{"TOTAL_VISTA", 7 * 100.0}},
             .byKeys = true,
             .documentTotal = "RealEdit10",
             .rowTotal = "TOTAL_VISTA"},
     // an item's quantity altered, the document cancelled
     EditOpen{{"BitBtn15"}, "RealEdit1", "7", [](QDialog& f) { salesForm(f).BitBtn7Click(); }}},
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
    {"TF_Vendas", "DBGrid7", Follows::Chosen, "the room raised \"Por Ambiente:\" is that of the row the user chose",
     [](QDialog& f) {
         loadSales(f, 50, true);
         sales::VendasPriceTools& t = *sales::priceToolsOf(salesForm(f));
         t.MarjorarOramento1Click();
         t.CheckBox43->setChecked(true);
     }},
    {"TF_Vendas", "DBGridObras", Follows::Chosen, "the work site's fields and code are the site the user chose",
     [](QDialog& f) {
         loadSales(f, 50, true);
         salesForm(f).Edit2Exit();
     }},
    {"TF_Vendas", "Edm2", Follows::Every, "\"COMP.\" and \"LARG.\" are on for a stone only, the product listed current",
     [](QDialog& f) {
         loadSales(f, 50, true);
         sales::quickEntryOf(salesForm(f))->open();
     }},
    {"TF_Vendas",
     "EdGrid1",
     Follows::Every,
     "the material's boxes are the current material's",
     [](QDialog& f) {
         loadSales(f, 50, false);
         printing::clientMaterialPanelOf(salesForm(f))->IncluirMateriaisdoCliente1Click();
     },
     {},
     Confirm{{"BitBtn50"}, "Memo6", "WALKED", {"BitBtn52"}, "MAT_CLI", "CODIGO"},
     EditOpen{{"BitBtn50"}, "Memo6", "WALKED", [](QDialog& f) { pressNamed(f, "BitBtn55"); }}},
    // The room box stands for the material typed or shown as much as for
    // the item clicked: a print that puts the items back on the first one
    // leaves it (allowed to differ after "Imprimir" below).
    {"TF_Vendas", "DBGrid15", Follows::Chosen,
     "a new material takes the room of the item the user chose, never one a print moved to",
     [](QDialog& f) {
         loadSales(f, 50, false);
         printing::clientMaterialPanelOf(salesForm(f))->IncluirMateriaisdoCliente1Click();
     }},
    {"TF_Vendas_and", "DBGrid1", Follows::Every, "the item's boxes are the current item's",
     [](QDialog& f) { static_cast<operations::serviceorders::TF_Vendas_and&>(f).loadRomaneio(60); },
     {},
     // the line confirmed is dated on the alteration's day and numbered in
     // its sequence; its sizes (none stored: 0), m² and total are the
     // boxes', its total the quantity typed at its price
     Confirm{{"BitBtn4", "BitBtn15"},
             "RealEdit1",
             "7",
             {"BitBtn13"},
             "X_MOVITEMP",
             "COD1",
             {"DATA", "I_VENDAS", "COMPRIMENTO", "LARGURA", "QTDE_M2", "TOTAL_VISTA"},
             false,
             {{"TOTAL_VISTA", 7 * 50.0}}}},
    {"TF_Vendas_rm", "DBGrid1", Follows::Every, "the item's boxes are the current item's",
     [](QDialog& f) {
         // the delivery order the other list's walk began given up by the
         // O.S.'s "Cancelar" first, as the user ends it before consulting
         auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
         e.BitBtn7Click();
         e.loadDocument(60, false);
     },
     {},
     // the line confirmed is dated on the alteration's day and numbered in
     // its sequence; its sizes (none stored: 0), m² and term total are the
     // boxes', and its total is the quantity typed at its price, the
     // "Qtde" left by the click on "&Confirma"
     Confirm{{"BitBtn4", "BitBtn15"},
             "RealEdit1",
             "7",
             {"BitBtn13"},
             "X_MOVITEMP",
             "COD1",
             {"DATA", "I_VENDAS", "COMPRIMENTO", "LARGURA", "QTDE_M2", "TOTAL_PRAZO", "TOTAL_VISTA"},
             false,
             {{"TOTAL_VISTA", 7 * 50.0}}}},
    {"TF_Vendas_rm", "DBGrid6", Follows::Every, "the amounts to deliver are the current item's",
     [](QDialog& f) {
         // "Cancelar" empties the items a load before left, as "Consultar" does
         auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
         e.BitBtn7Click();
         e.loadDocument(60, false);
         e.GerarOrdemdeEntrega1Click();
         partlyMarked(e);
     }},
    {"TF_Vendas_rmd", "DBGrid1", Follows::Every, "the item's boxes are the current item's",
     [](QDialog& f) {
         // the delivery order the other list's walk began given up by the
         // O.S.'s "Cancelar" first, as the user ends it before consulting
         auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
         e.BitBtn7Click();
         e.loadDocument(60, false);
     },
     {},
     // the line confirmed is dated on the alteration's day and numbered in
     // its sequence; its sizes (none stored: 0), m² and term total are the
     // boxes', and its total is the quantity typed at its price, the
     // "Qtde" left by the click on "&Confirma"
     Confirm{{"BitBtn4", "BitBtn15"},
             "RealEdit1",
             "7",
             {"BitBtn13"},
             "X_MOVITEMP",
             "COD1",
             {"DATA", "I_VENDAS", "COMPRIMENTO", "LARGURA", "QTDE_M2", "TOTAL_PRAZO", "TOTAL_VISTA"},
             false,
             {{"TOTAL_VISTA", 7 * 50.0}}}},
    {"TF_Vendas_rmd", "DBGrid6", Follows::Every, "the amounts to deliver are the current item's",
     [](QDialog& f) {
         auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
         e.BitBtn7Click();
         e.loadDocument(60, false);
         e.GerarOrdemdeEntrega1Click();
         partlyMarked(e);
     }},
    {"TF_Vendas_mod",
     "DBGrid1",
     Follows::Every,
     "the item line is the current item's: \"&Confirma\" writes it",
     [](QDialog& f) {
         testsupport::ScriptedModalsGuard forms;
         forms->expect(QStringLiteral("TF_Consped_mod"), [](QDialog& d) { d.close(); });
         auto& editor = static_cast<sales::modules::TF_Vendas_mod&>(f);
         editor.BitBtn5Click();
         editor.BitBtn4Click();
     },
     {},
     // the item's boxes are not the user's: "&Alterar", its search button,
     // another product picked, "&Confirma"; the item takes that product's
     // text, kind, unit, price and costs, and the picker's quantity (none)
     // with the total that quantity makes at that price, and keeps its own
     // row and the rest of its line
     Confirm{.alter = {"BitBtn15", "SpeedButton8"},
             .box = nullptr,
             .typed = "BOLEADO, TORNEAMENTO",
             .confirm = {"BitBtn13"},
             .table = "X_MOVITEMP",
             .key = "COD1",
             .alsoChanging = {"COD_PRODUTO", "COMISSAO_VISTA", "COMPRIMENTO", "DESCONTO", "GL", "GRUPO", "LARGURA",
                              "LINHA", "MARCA", "N_FABRICANTE", "PRECO_UNIT", "PRECO_VISTA", "PR_CUSTO",
                              "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_CUSTO_PRODUCAO", "PR_FRETE", "PR_GANHO_LIQ",
                              "PR_ICMS_D", "QTDE", "QTDE_M2", "TOTAL_PRAZO", "TOTAL_VISTA", "UM", "UN"},
             .expected = {{"QTDE", 0.0}, {"PRECO_UNIT", 25.0}, {"TOTAL_VISTA", 0.0}},
             .answered = Answered{"TF_Pespro_md", pickTorneamento}},
     // an item's product picked again, the module cancelled
     EditOpen{.begin = {"BitBtn15", "SpeedButton8"},
              .box = nullptr,
              .typed = "TORNEAMENTO",
              .end = [](QDialog& f) { pressNamed(f, "BitBtn7"); },
              .answered = Answered{"TF_Pespro_md", pickTorneamento}}},
    // lists that come up over a chosen order, period or kind
    {"TF_Agencol", "EvDBGrid3D2", Follows::Nothing, "the installation items of the order typed",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         leaveNamed(f, "Edit1");
     }},
    {"TF_Altcolo", "DBGrid1", Follows::Nothing, "the installers' credits of the work order typed",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("61"));
         pressNamed(f, "BitBtn3");
     }},
    {"TF_Arqmorto", "EvDBGrid3D1", Follows::Every, "the items listed are the current order's",
     [](QDialog& f) { pressNamed(f, "RadioButton5"); }},
    {"TF_Arqmortor", "EvDBGrid3D1", Follows::Every, "the items listed are the current archived budget's",
     [](QDialog& f) { pressNamed(f, "RadioButton4"); }},
    {"TF_Concomi", "EvDBGrid3D1", Follows::Nothing, "the seller's commissions of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "SpeedButton1");
     }},
    {"TF_Cpinst", "DBGrid1", Follows::Every, "the complement's boxes are bound to the list",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         leaveNamed(f, "Edit1");
     }},
    {"TF_Ctarec", "EvDBGrid3D2", Follows::Nothing, "the payment forms to choose",
     [](QDialog& f) { pressNamed(f, "CheckBox2"); }},
    {"TF_Ctarec", "EvDBGrid3D3", Follows::Nothing, "the work sites to choose",
     [](QDialog& f) {
         pressNamed(f, "CheckBox3");
         if (auto* e = f.findChild<QLineEdit*>(QStringLiteral("Edit2")))
             e->setText(QStringLiteral("A"));
         settleAll();
     }},
    {"TF_DOS", "DBGrid3", Follows::Nothing, "the pieces to cut, each typed in its own row",
     [](QDialog& f) { pressNamed(f, "BitBtn3"); }},
    {"TF_Excluped_mod", "EvDBGrid3D1", Follows::Every, "the items listed are the current module's"},
    {"TF_Consped_mod", "EvDBGrid3D1", Follows::Every, "the items listed are the current module's"},
    {"TF_Imagem_mod", "EvDBGrid3D1", Follows::Every, "the module named over the picture is the current one"},
    {"TF_Excluped", "EvDBGrid3D1", Follows::Every, "the items listed are the current order's",
     [](QDialog& f) { pressNamed(f, "RadioButton5"); }},
    {"TF_Impmed", "EvDBGrid3D3", Follows::Nothing, "the bookings of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Impmedr", "EvDBGrid3D3", Follows::Nothing, "the bookings of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Extras", "DBGrid1", Follows::Nothing, "the extras of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn4");
     }},
    {"TF_Financa", "DBGrid1", Follows::Nothing, "the postings of the period within the amounts typed",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         typeNamed(f, "Edit1", QStringLiteral("0"));
         typeNamed(f, "Edit2", QStringLiteral("1000"));
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Lancolos", "DBGrid5", Follows::Every, "the items and credits are the current service order's",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1300"));
         leaveNamed(f, "Edit1");
     }},
    {"TF_Lancolos", "EvDBGrid3D2", Follows::Chosen,
     "the cost, quantity and buttons are those of the item the user chose"},
    {"TF_Pendencias",
     "DBGrid1",
     Follows::Chosen,
     "the pending item's boxes are the current item's, its \"DATA\" the row the user chose; \"Alterar\" writes it",
     nullptr,
     {},
     Confirm{{"bt_alterar"}, "DBEdit1", "WALKED", {"bt_grava"}, "PENDENCIAS", "CODIGO"}},
    {"TF_Medicao_Tolmar",
     "DBGrid1",
     Follows::Every,
     "the measurement's boxes are the current measurement's; \"Lançar\" writes it",
     nullptr,
     {},
     Confirm{{"BitBtn2"}, "DBEdit3", "WALKED", {"BitBtn3"}, "MEDICAO", "CODIGO"}},
    // "Alt.Amb." writes the room typed into the project the list stands on.
    {"TF_Projetos_Tolmar",
     "DBGrid1",
     Follows::Every,
     "the project's dates are the current project's",
     nullptr,
     {},
     Confirm{{}, "Edit4", "WALKED", {"Button7"}, "PROJETOS_TOLMAR", "CODIGO"}},
    {"TF_Correcao_os", "DBGrid1", Follows::Every, "the items listed are the current service order's"},
    {"TF_Corrigeos", "DBGrid1", Follows::Every, "the order item listed is the one the current item comes from"},
    {"TF_Movdia", "DBGrid1", Follows::Nothing, "the movement of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Pedorc", "DBGrid1", Follows::Every, "the instalments listed are the current returned budget's",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Pgvende", "EvDBGrid3D2", Follows::Nothing, "the cheques in hand to pay with",
     [](QDialog& f) { pressNamed(f, "CheckBox3"); }},
    {"TF_Reland", "EvDBGrid3D1", Follows::Every, "the movements listed are the current advance's",
     [](QDialog& f) {
         pressNamed(f, "RadioButton3");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Relcre", "DBGrid1", Follows::Nothing, "the postings of the revenue chosen",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         if (auto* c = f.findChild<QComboBox*>(QStringLiteral("ComboBox1")))
             c->setCurrentText(QStringLiteral("VENDAS"));
         pressNamed(f, "BitBtn1");
     }},
    {"TF_RelMatv", "EvDBGrid3D1", Follows::Nothing, "the materials sold in the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         if (auto* b = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox1")))
             b->setChecked(true);
         pressNamed(f, "BitBtn1");
     }},
    {"TF_SitFinc", "EvDBGrid3D1", Follows::Nothing, "the client's instalments and their situation",
     [](QDialog& f) { pressNamed(f, "BitBtn1"); }},
    {"TF_Vencli", "DBGrid1", Follows::Nothing, "the sales of the period by client",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn2");
     }},
    {"TF_Lisfal", "DBGrid1", Follows::Nothing, "the documents of the range typed",
     [](QDialog& f) {
         typeNamed(f, "Edit1", QStringLiteral("1"));
         typeNamed(f, "Edit2", QStringLiteral("2000"));
         pressNamed(f, "Button1");
     }},
    {"TF_Provenda", "DBGrid1", Follows::Nothing, "the products of the kind chosen: a double click takes one",
     [](QDialog& f) { pressNamed(f, "RadioButton6"); }},
    {"TF_Transch", "DBGrid2", Follows::Nothing, "the cheques chosen to transfer",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         leaveNamed(f, "MaskEdit2");
         for (const char* box : {"DBLookupComboBox1", "DBLookupComboBox2"})
             if (auto* c = f.findChild<QComboBox*>(QLatin1String(box)); c && c->count() > 1)
                 c->setCurrentIndex(box[17] == '1' ? 0 : 1);
         rowOf(f, "DBGrid1", 0);
         pressNamed(f, "Button1");
         rowOf(f, "DBGrid1", 1);
         pressNamed(f, "Button1");
     }},
    {"TF_Result_dre", "DBGrid1", Follows::Nothing, "the income statement of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Result_dreg", "DBGrid1", Follows::Nothing, "the grouped income statement of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Producao", "DBGrid1", Follows::Nothing, "the production of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "Button1");
     }},
    {"TF_Movestoque", "DBGrid2", Follows::Nothing, "the stock card of the product listed current",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"frmCentroCustoRelatorio", "gridTempCentroCusto", Follows::Nothing, "the cost centres chosen to print",
     [](QDialog& f) {
         for (int i = 0; i < 2; ++i) {
             rowOf(f, "gridCentroCusto", 0);
             pressNamed(f, "btnCentroCustoAdd");
         }
     }},
    {"frmCentroCustoSelecao", "gridTempCentroCusto", Follows::Nothing, "the cost centres chosen to list",
     [](QDialog& f) {
         for (int i = 0; i < 2; ++i) {
             rowOf(f, "gridCentroCusto", 0);
             pressNamed(f, "btnCentroCustoAdd");
         }
     }},
    {"frmPesqServico", "gridDados", Follows::Chosen, "the service priced and saved is the one the user picked"},
    {"TF_Pesqentra", "EvDBGrid3D1", Follows::Every, "the items listed are the current purchase order's"},
    // lists that come up over a document found, a period run, a batch or a
    // statement typed
    {"TF_DOS", "DBGrid2", Follows::Nothing,
     "the raw-material pieces of the O.S. listed current: a double click adds one to the cutting list",
     [](QDialog& f) { rowWith(f, "DBGrid1", QStringLiteral("1300/2")); }},
    {"TF_Entrada", "DBGrid1", Follows::Nothing, "the items of the purchase document found",
     [](QDialog& f) {
         testsupport::ScriptedModalsGuard forms;
         forms->expect(QStringLiteral("TF_Pesqentra"), [](QDialog& d) {
             static_cast<purchasing::purchases::TF_Pesqentra&>(d).list().set().locate(QStringLiteral("CODIGO"), 202);
             d.close();
         });
         pressNamed(f, "BitBtn8");
     }},
    {"TF_Mdireta1", "DBGrid5", Follows::Nothing, "the addresses taken to print: a double click takes one out",
     [](QDialog& f) {
         pressNamed(f, "RadioButton1");
         for (int row : {0, 1})
             doubleClickRow(f, "DBGrid1", row);
     }},
    {"TF_Movestoquel", "DBGrid2", Follows::Nothing, "the stock position of the day run, with or without stock",
     [](QDialog& f) {
         for (const char* box : {"CheckBox2", "CheckBox3"})
             f.findChild<QAbstractButton*>(QLatin1String(box))->setChecked(false);
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Produca", "DBGrid1", Follows::Nothing, "the items of the service orders of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "Button1");
     }},
    {"TF_Relprodu", "EvDBGrid3D1", Follows::Nothing, "the production of the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         leaveNamed(f, "MaskEdit2");
         pressNamed(f, "BitBtn2");
     }},
    {"TF_Sitfin", "EvDBGrid3D1", Follows::Nothing, "the instalments of the sales form's client",
     [](QDialog& f) { pressNamed(f, "BitBtn1"); }},
    {"TF_Sql", "DBGrid1", Follows::Nothing, "the rows of the statement run",
     [](QDialog& f) {
         typeNamed(f, "Edit1", shell::consoleCode());
         leaveNamed(f, "Edit1");
         if (auto* m = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
             m->setPlainText(QStringLiteral("select CODIGO, DESCRICAO from GRUPOS where CODIGO in (101, 202)"));
         pressNamed(f, "BitBtn1");
     }},
    {"TF_Totalpc", "DBGrid1", Follows::Nothing, "the pieces sold of each service in the period",
     [](QDialog& f) {
         widePeriod(f, "MaskEdit1", "MaskEdit2");
         pressNamed(f, "BitBtn1");
     }},
    {"frmCompra", "gridDados", Follows::Nothing, "the NF-e purchases of the period: \"Visualizar\" opens the current one",
     [](QDialog& f) {
         widePeriod(f, "edtDataIni", "edtDataFim");
         pressNamed(f, "btnPesquisar");
     }},
    {"frmRelChapasVendidas", "gridDados", Follows::Nothing, "the slabs of the batch sold in the period",
     [](QDialog& f) {
         widePeriod(f, "edtDataIni", "edtDataFim");
         typeNamed(f, "edtNumeroLote", QStringLiteral("7"));
         pressNamed(f, "btnPesquisar");
     }},
    {"TF_Prunit", "DBGrid1", Follows::Nothing, "the latest sale of each product sold, read by the run",
     [](QDialog& f) { pressNamed(f, "BitBtn1"); }},
    {"TF_Entra",
     "DBGrid2",
     Follows::Every,
     "the quantity and value proposed to receive are the current item's: \"&Confirma\" receives it",
     nullptr,
     {},
     // (each confirm adds the quantity typed to what the item received)
     Confirm{.alter = {},
             .box = "RealEdit1",
             .typed = "1",
             .confirm = {"BitBtn6"},
             .table = "ENTRADA1",
             .key = "CODIGO",
             .alsoChanging = {"VLR_ENTRADA", "VLR_LANC", "ENTRADA", "DATA_MOVIMENTO", "N_PEDIDO"},
             .addedTo = "QTDE_ENTRADA"}},
    {"frmRelResumoPCP", "gridDados", Follows::Nothing, "the production posted in the period, by service",
     [](QDialog& f) {
         widePeriod(f, "edtDataIni", "edtDataFim");
         pressNamed(f, "btnPesquisar");
     }},
    {"TF_Excel", "StringGrid1", Follows::Nothing, "the workbook's sheet as read",
     [](QDialog& f) { workbookStaged(f, "excel_atualizar.xls", false); }},
    {"TF_ExcelKv", "StringGrid1", Follows::Nothing, "the workbook's sheet as read",
     [](QDialog& f) { workbookStaged(f, "excelkv.xls", false); }},
    {"TF_ExcelQD", "StringGrid1", Follows::Nothing, "the workbook's sheet as read",
     [](QDialog& f) { workbookStaged(f, "excelqd.xls", false); }},
    {"TF_Excels", "StringGrid1", Follows::Nothing, "the workbook's sheet as read",
     [](QDialog& f) { workbookStaged(f, "excels.xls", true); }},
    {"TF_Corcomi", "DBGrid1", Follows::Every,
     "the instalments and RT rows \"Corrigir\" pairs, and the order's number, are the current order's"},
};

// The lists the windows show with fewer than two rows and the walk does not
// bring up, each with why; `pending`: still to be brought up by the table
// above. A list shown short and missing here fails the walk.
struct ShortList {
    const char* where;  // window.list
    const char* why;
    bool pending;
};

const std::vector<ShortList> kShortLists = {
    {"TF_Cheques.DBGrid1", "from the menu, for no instalment: a client's cheques come up from the collection", false},
    {"TF_Corrigeos.DBGrid2", "the order item the current service-order item comes from: one row", false},
    {"TF_Entra.EvDBGrid3D1", "the purchase order received, by its code: one row", false},
    {"TF_Marcos.DBGrid1", "the order typed: one row", false},
    {"TF_Medicao.DBGrid2", "the strip of days: one row, a day chosen by its column", false},
    {"TF_Medicaor_01.DBGrid2", "the strip of days: one row, a day chosen by its column", false},
    {"TF_Modlanc.DBGrid2", "the journal row of the current posting: one at most", false},
    {"TF_Modlanc.DBGrid3", "the journal row of the current posting: one at most", false},
    {"TF_Modlanc.DBGrid4", "the account of the current posting: one row", false},
    {"TF_OsBS.DBGrid1", "the O.S. the pictures are kept for, by its code: one row", false},
};

// The boxes and labels that show a value of the document or of the user's own
// choice, and stand for no list's row, where the walk cannot tell it from how
// the window is built, each with why. A box that shows a value found only in
// the row a road left fails the walk unless it stands for another list of the
// window and the value is that list's current row's, or is named here (itself,
// its path from the window, or a panel holding it).
struct NotOfTheRow {
    const char* where;  // window.widget, window.path/to/widget or window.panel
    const char* why;
};

const std::vector<NotOfTheRow> kNotOfTheRow = {
    {"TF_Vendas.Panel1/Edit5", "the document's client code, typed or loaded with the document"},
    {"TF_Vendas.Panel1/Edit2", "the document's client name, typed or loaded with the document"},
    {"TF_Vendas.Panel1/MaskEdit1", "the document's day, typed or loaded with the document"},
    {"TF_Vendas_and.Edit5", "the document's client code, loaded with the service order"},
    {"TF_Vendas_rm.Edit5", "the document's client code, loaded with the service order"},
    {"TF_Vendas_rmd.Edit5", "the document's client code, loaded with the service order"},
    {"TF_Vendas_mod.Edit5", "the module's title, chosen for the module edited"},
    {"TF_Pginstal.DBLookupComboBox1", "the installer chosen, whose movements the list then shows"},
    {"TF_Pginstal.RealEdit1", "the amount to pay, proposed as the chosen installer's balance"},
    {"TF_Recebimento.Edit1", "the client's name the cashier typed to find her instalments"},
    {"TF_Pcp_Tolmar.Edit1", "the heading of the order the overview is of: its number, client and day"},
    {"TF_Excels.Edit4", "the product line the user types for the products the workbook stages"},
    {"frmCentroCusto.edtNivel", "the level the user picks to search the cost centres by"},
    {"frmCentroCustoRelatorio.edtNivel", "the level the user picks to print the cost centres of"},
};

// The commands a window runs over its list, found by caption: a print, a
// mode tick turned off, a batch action. After the command, with the second
// row chosen, every widget that stands for the row the list stands on shows
// what the user's own choice of that row shows (a click on it): a window
// whose code moved the list and left its boxes behind fails. Every button of
// these captions in a walked window is in the table below, run or with why
// not yet; a button missing from it fails the walk, and so does an entry
// never met.
const QStringList kCommandCaptions = {
    QStringLiteral("Imprimir"),
    QStringLiteral("Visualizar"),
    QStringLiteral("Baixar Varios Titulos"),
    QStringLiteral("Lançar Marcados"),
    QStringLiteral("Marcar Todos"),
    QStringLiteral("Totaliza M2"),
    // a search closed with nothing chosen (the walk refuses every form a
    // window opens)
    QStringLiteral("Pesquisa"),
    QStringLiteral("Pesquisar"),
    QStringLiteral("Cancelar"),
    QStringLiteral("Excluir"),
    QStringLiteral("Novo"),
    QStringLiteral("Incluir"),
    QStringLiteral("Finalizar"),
    QStringLiteral("Confirma"),
    QStringLiteral("Baixar Vários Títulos (marcados)"),
    QStringLiteral("Marcar Somente do Ambiente"),
    QStringLiteral("Recodificar Tudo"),
    QStringLiteral("Voltar Valor de Origem"),
    QStringLiteral("Pesquisa Individual"),
    QStringLiteral("Executar"),
    QStringLiteral("Desfazer"),
    QStringLiteral("Ordenar"),
    QStringLiteral("Limpa Pesquisa"),
    QStringLiteral("Confirma Desconto/Acréscimo p/ Este Ambiente"),
    QStringLiteral("Soma"),
    QStringLiteral("Zera"),
    QStringLiteral("Desmarcar Todos"),
    QStringLiteral("Ordem Alfabética"),
    QStringLiteral("Ordem de Código"),
    QStringLiteral("Ordem de Data"),
    QStringLiteral("Corrigir"),
    QStringLiteral("Desdobrar"),
    QStringLiteral("Marcar este ambiente"),
    QStringLiteral("Confirma Desconto/Acréscimo p/Este Material"),
};

// The commands of a window's menus found by caption, as its buttons are:
// the sales form's derivations (shown for some firms only, walked for every
// one).
const QStringList kMenuCommandCaptions = {
    QStringLiteral("Gerar Um Orçamento a Partir Deste"),
    QStringLiteral("Gerar um Orçamento a Partir Deste, Com Valores Atualizados"),
    QStringLiteral("Gerar Orçamento de Instalação"),
    QStringLiteral("Criar Novo Juntando Este a Outro"),
};

// The commands of an edit among them, run over the row shown.
const QStringList kEditCommands = {
    QStringLiteral("Desdobrar"), QStringLiteral("Excluir"),  QStringLiteral("Incluir"),
    QStringLiteral("Novo"),      QStringLiteral("Cancelar"),
};

// The batch actions among them, run answered "Não" and "Sim".
const QStringList kBatchCommands = {
    QStringLiteral("Lançar Marcados"),
    QStringLiteral("Marcar Todos"),
    QStringLiteral("Desmarcar Todos"),
};

// An addition only its save ends: what the user types into the new row and
// the save that ends it, and where the row written is read.
struct SavedAddition {
    std::function<void(QDialog&)> typeAndSave;
    const char* table;
    const char* key;
    // The columns of the row written, with what was typed for each.
    std::vector<std::pair<const char*, const char*>> typed;
};

struct Command {
    const char* window;
    const char* caption;
    // Run by the walk; not run: why not yet (a batch that writes every
    // marked row, a print that asks for a form of its own).
    const char* notRun = nullptr;
    // What the user does, with the second row chosen, to turn the button on
    // (a payment made, a panel opened, a title marked), every question
    // answered "Sim"; none: it is on over the row chosen.
    std::function<void(QDialog&)> bringOn = nullptr;
    // The button, where the window has two of one caption (the payment's
    // "Confirma" and the reversal panel's) or the caption is the button's
    // other state (a tick turns it): found by name, shown or not.
    const char* button = nullptr;
    // The boxes the user fills for the command itself (the order searched):
    // the walk types nothing of its own there.
    std::vector<const char*> inputs = {};
    // Why the window's confirm does not follow the command (it leaves off
    // what the confirm needs); none: it follows.
    const char* noConfirmAfter = nullptr;
    // What the user does first to turn the command on over the rows shown
    // (a client typed and left, a room typed, the document read again): the
    // second instance the window is compared with is brought to its row the
    // same way.
    std::function<void(QDialog&)> turnOn = nullptr;
    // The button that begins the edit the command is run within, where it
    // is not the window's "Alterar" (the addition a "Cancelar" abandons).
    const char* within = nullptr;
    // The list the command is run over, where the window has several.
    const char* over = nullptr;
    // The window is compared while the edit the command was run within is
    // still open, and the edit then ends by its "Cancelar".
    bool comparedOpen = false;
    // Not run, and checked so: the button is never on (over the rows shown
    // and within the window's "Alterar"), or it closes the window (pressed
    // last, the window is gone).
    bool neverOn = false;
    bool closes = false;
    std::optional<SavedAddition> saved = std::nullopt;
    // Why the command closes the panel of the list it is run over (its
    // panel's own confirm): the window is then compared with the list
    // hidden. None: a compare made with the list hidden fails.
    const char* closesList = nullptr;
    // A second road of a button the table runs already by another row (the
    // button named): run after that one, brought on its own way.
    bool anotherRoad = false;
    // What the set-up typed that the row shown must hold as stored once the
    // command ran (the document typed into the grid, not written back over
    // by the confirm): what it holds instead, else nothing.
    std::function<std::optional<QString>(QDialog&)> storedAfter = nullptr;
};

// The delivery list's O.S. read again where the form stands emptied (the
// O.S.'s "Cancelar" empties it), as "Consultar" reads it.
void osReadWhereEmpty(QDialog& f)
{
    auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
    if (!e.tMovitemp.isActive() || e.tMovitemp.isEmpty())
        e.loadDocument(60, false);
}

const char* const kDerivedElsewhere =
    "not run here: the walk's master only consults sales, and the form derives nothing for him; run over a stored "
    "budget, the new budget saved and compared with a load of it, by "
    "VendasSaveFormTest.ADerivedBudgetSavedShowsWhatALoadOfItShows";

// The commands run answered "Sim" to every question they ask (the payment
// or the run confirmed).
const QStringList kAnsweredYes = {
    QStringLiteral("Soma"),
    QStringLiteral("Zera"),
    QStringLiteral("Ordem Alfabética"),
    QStringLiteral("Ordem de Código"),
    QStringLiteral("Ordem de Data"),
    QStringLiteral("Corrigir"),
    QStringLiteral("Desdobrar"),
    QStringLiteral("Marcar este ambiente"),
    QStringLiteral("Confirma Desconto/Acréscimo p/Este Material"),
    QStringLiteral("Executar"),
    QStringLiteral("Desfazer"),
    QStringLiteral("Ordenar"),
    QStringLiteral("Limpa Pesquisa"),
    QStringLiteral("Confirma Desconto/Acréscimo p/ Este Ambiente"),
    QStringLiteral("Finalizar"),
    QStringLiteral("Confirma"),
    QStringLiteral("OK"),
    QStringLiteral("Baixar Vários Títulos (marcados)"),
    QStringLiteral("Marcar Somente do Ambiente"),
    QStringLiteral("Recodificar Tudo"),
    QStringLiteral("Voltar Valor de Origem"),
    QStringLiteral("Pesquisa Individual"),
};

// How the walk names a command of the table: its window and caption, and
// the button where the table names one.
QString commandKey(const QString& window, const QString& caption, const char* button)
{
    return window + u'.' + caption + (button ? QStringLiteral(" [") + QLatin1String(button) + u']' : QString());
}

const char* const kConfirmOfTheTable =
    "not run on its own: the list table's change-and-confirm step runs it over the row reached with a box changed "
    "(the line begun as the user begins it) and reads the rows back";

// The settlement's account chosen as the cashier chooses it: "CX".
void accountChosen(QDialog& f)
{
    auto* account = f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"));
    if (!account)
        return;
    const int at = account->findData(QStringLiteral("CX"));
    account->setCurrentIndex(at);
    Q_EMIT account->activated(at);
    settleAll();
}

// The several-titles tick off, the second title chosen again by a click.
void oneTitleChosen(QDialog& f)
{
    if (auto* several = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox3")); several && several->isChecked())
        several->click();
    clickRow(f, "EvDBGrid3D1", 1);
}

// An amount typed as the user types it (the older window's timer leaves a
// typed amount alone).
void amountTyped(QDialog& f, const char* box, double amount)
{
    if (auto* e = f.findChild<kit::ui::RealEdit*>(QLatin1String(box))) {
        e->setValue(amount);
        Q_EMIT e->textEdited(e->text());
    }
    settleAll();
}

// A part of the second title paid: chosen, the account, 10,00, "Confirma",
// "Sim".
void partPaid(QDialog& f)
{
    oneTitleChosen(f);
    accountChosen(f);
    amountTyped(f, "RealEdit1", 10);
    pressNamed(f, "BitBtn1");
}

// The reversal panel open over the second title (partly paid): "Estorno"
// with the account chosen, 10,00 to reverse.
void reversalOpen(QDialog& f)
{
    oneTitleChosen(f);
    accountChosen(f);
    pressNamed(f, "BitBtn7");
    amountTyped(f, "RealEdit6", 10);
}

// The last open title listed marked for a several-titles payment: the tick,
// the account, a double click on it.
void lastTitleMarked(QDialog& f)
{
    if (auto* several = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox3")); several && !several->isChecked())
        several->click();
    accountChosen(f);
    // (a title marked already stays marked: a second double click takes
    // the mark off)
    if (auto* v = f.findChild<QAbstractItemView*>(QStringLiteral("EvDBGrid3D1")); v && v->model()) {
        const int last = v->model()->rowCount() - 1;
        if (v->model()->index(last, 0).data().toString().trimmed() != QLatin1String("X"))
            doubleClickRow(f, "EvDBGrid3D1", last);
    }
}

// The service order under "Alterar" and the item shown under its own
// "Alterar": the item line's "Confirma" on.
void itemAltered(QDialog& f)
{
    pressNamed(f, "BitBtn4");
    pressNamed(f, "BitBtn15");
}

void leftClick(QAbstractItemView* list, int row, int column);

// The current posting's document typed into the grid's "NUMD" column (saved
// as it is left), then the history box emptied. The posting first gets a
// document of its own, typed in the grid and shown in "N. DOC." as the row
// is clicked again, so a confirm that wrote that box back over the document
// typed next would show in what is stored.
void documentTypedInTheGrid(QDialog& f)
{
    if (auto* v = f.findChild<QAbstractItemView*>(QStringLiteral("DBGrid1")); v && v->model()) {
        const int row = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
        v->model()->setData(v->model()->index(row, 9), QStringLiteral("DOC ANTES"), Qt::EditRole);
        leftClick(v, row == 0 ? 1 : 0, 0);
        leftClick(v, row, 0);
        v->model()->setData(v->model()->index(row, 9), QStringLiteral("DOC WALK"), Qt::EditRole);
    }
    typeNamed(f, "Edit2", QString());
}

// The current posting's document as stored, where it is not the one typed
// last into the grid.
std::optional<QString> documentStoredFromTheGrid(QDialog& f)
{
    auto* grid = f.findChild<kit::ui::DbGrid*>(QStringLiteral("DBGrid1"));
    const kit::db::DataSet* ds = grid && grid->dataSetModel() ? grid->dataSetModel()->dataSet() : nullptr;
    if (!ds || !ds->isActive() || ds->isEmpty())
        return QStringLiteral("shows no posting");
    kit::db::Query q(ds->transaction(), QStringLiteral("select NUMD from CAIXA where CODIGO = :c"));
    q.bind(QStringLiteral("c"), ds->value(QStringLiteral("CODIGO")));
    q.open();
    const QString stored = q.eof() ? QString() : q.field(QStringLiteral("NUMD")).asString().trimmed();
    if (stored == QLatin1String("DOC WALK"))
        return std::nullopt;
    return QStringLiteral("the posting stores the document \"") + stored +
           QStringLiteral("\" where \"DOC WALK\" was typed into the grid");
}

// The service order under "Alterar" with every item excluded, one by one
// as the user deletes them (the stored O.S. keeps them).
void everyItemExcluded(QDialog& f)
{
    pressNamed(f, "BitBtn4");
    auto& e = static_cast<operations::serviceorders::TF_Vendas_rm&>(f);
    for (int left = 10; left > 0 && e.tMovitemp.isActive() && !e.tMovitemp.isEmpty(); --left) {
        clickRow(f, "DBGrid1", 0);
        pressNamed(f, "cmdExcluir");
    }
}

const std::vector<Command> kCommands = {
    // the settlement: a payment, the reversal panel's confirm, the several
    // titles marked, "Finalizar" after a payment (the list read again)
    {"TF_Bpagar01", "Confirma", nullptr,
     [](QDialog& f) {
         oneTitleChosen(f);
         accountChosen(f);
         amountTyped(f, "RealEdit1", 10);
     },
     "BitBtn1"},
    {"TF_Bpagar01", "Confirma", nullptr, reversalOpen, "BitBtn8", {"RealEdit6"}},
    {"TF_Bpagar01", "Finalizar", nullptr, partPaid},
    {"TF_Bpagar01", "Baixar Vários Títulos (marcados)", nullptr, lastTitleMarked},
    {"TF_Bpagar", "Confirma", nullptr,
     [](QDialog& f) {
         oneTitleChosen(f);
         accountChosen(f);
         amountTyped(f, "RealEdit1", 10);
     },
     "BitBtn1"},
    {"TF_Bpagar", "Confirma", nullptr, reversalOpen, "BitBtn8", {"RealEdit6"}},
    {"TF_Bpagar", "Baixar Vários Títulos (marcados)", nullptr, lastTitleMarked},
    // the work order's links: the room of the order item shown marked, the
    // whole order coded again, and given back its first values
    {"TF_Marcos", "Marcar Somente do Ambiente"},
    {"TF_Marcos", "Recodificar Tudo", nullptr,
     [](QDialog& f) {
         if (auto* b = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox3")); b && b->isChecked())
             b->click();
     },
     "BitBtn1"},
    {"TF_Marcos", "Voltar Valor de Origem", nullptr,
     [](QDialog& f) {
         if (auto* b = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox3")); b && !b->isChecked())
             b->click();
     },
     "BitBtn1"},
    // the service orders of one order listed
    {"TF_Corrigeos",
     "Pesquisa Individual",
     nullptr,
     [](QDialog& f) { typeNamed(f, "Edit1", QStringLiteral("1300")); },
     nullptr,
     {"Edit1"}},
    // the instalments read again once the comment of the one shown is
    // written
    {"TF_Recebimento",
     "Finalizar",
     nullptr,
     [](QDialog& f) { pressNamed(f, "BitBtn7"); },
     nullptr,
     {},
     "the instalment's panel filled again takes the instalment's own account (none here), and an advance is used "
     "only with an account chosen"},
    // the production plan's posting confirmed and the plan finished
    {"TF_PCP_Inicio", "Confirma"},
    {"TF_PCP_Inicio", "Finalizar"},
    // the confirm of the row shown, as it stands (the posting's date and
    // histories, the module's work item, the item received, the pieces
    // picked, the service order's item line)
    // (the posting's document typed into the grid's own column first, and
    // its history emptied, which keeps the one stored; "N. DOC." left as
    // the grid's write shows it, so the document the confirm keeps is the
    // one typed in the grid)
    {.window = "TF_Altcaixa",
     .caption = "Confirma",
     .bringOn = documentTypedInTheGrid,
     .button = "BitBtn1",
     .inputs = {"Edit4"},
     .storedAfter = documentStoredFromTheGrid},
    {"TF_Consped_mdf", "Confirma", nullptr, nullptr, "BitBtn13"},
    {"TF_Entra", "Confirma", nullptr, nullptr, "BitBtn6"},
    // (the installation posted on the day the item proposes, today, as
    // "Lançar Marcados" posts it, for the second installer: the balance of
    // the first is what the installers' payment shows as it opens)
    {"TF_Lancol", "Confirma", nullptr, [](QDialog& f) { clickRow(f, "EvDBGrid3D1", 1); }, nullptr, {"MaskEdit1"}},
    {"TF_Lancolos", "Confirma", nullptr, nullptr, nullptr, {"MaskEdit1"}},
    {"TF_Ordentr", "Confirma", kConfirmOfTheTable, nullptr, "BitBtn2"},
    {"TF_Ordprod", "Confirma"},
    {"TF_Vendas", "Confirma", kConfirmOfTheTable, nullptr, "BitBtn13"},
    {"TF_Vendas_and", "Confirma", kConfirmOfTheTable, nullptr, "BitBtn13"},
    {"TF_Vendas_mod", "Confirma", kConfirmOfTheTable, nullptr, "BitBtn13"},
    // (the service order under "Alterar", its item under "Alterar")
    {"TF_Vendas_rm", "Confirma", nullptr, itemAltered, "BitBtn13"},
    {"TF_Vendas_rmd", "Confirma", nullptr, itemAltered, "BitBtn13"},
    // the other confirms of these windows, over the row shown: the posting's
    // account changed, the item's note written, the invoice of the purchase
    // received ("Lançar" opens it), the sales form's discount and job site
    {"TF_Altcaixa", "Confirma", nullptr, nullptr, "BitBtn3"},
    {"TF_Entra", "Confirma", nullptr, [](QDialog& f) { pressNamed(f, "BitBtn3"); }, "BitBtn2"},
    {"TF_Ordentr",
     "Confirma",
     nullptr,
     nullptr,
     "BitBtn7",
     {},
     "the confirms after the other commands have delivered all the item's production: one more is refused"},
    // the discount panel's "Confirma" of the discount typed, and the job
    // site panel's "Con&firma", each over its own panel's list (hidden over
    // the others)
    {.window = "TF_Vendas",
     .caption = "Confirma",
     .bringOn =
         [](QDialog& f) {
             // an increase typed and left, as the seller types it (the
             // walk's master may only increase)
             typeNamed(f, "RealEdit18", QStringLiteral("-5"));
             sales::priceToolsOf(salesForm(f))->RealEdit18Exit();
         },
     .button = "BitBtn20",
     .inputs = {"RealEdit18"},
     .over = "DBGrid5",
     .closesList = "the discount or increase of the items confirmed closes the discount panel: the items are shown in "
                   "the document's own list"},
    {.window = "TF_Vendas", .caption = "Confirma", .button = "BitBtn39", .over = "DBGridObras"},
    // runs that rewrite the list: the returned budgets of the period, the
    // service-order items marked in their orders and listed again, the
    // sales form's majoration done and undone, its items put in order of
    // room, a room's discount or increase
    {"TF_Pedorc", "Executar"},
    {"TF_Corrigeos", "Executar"},
    {"TF_Corrigeos", "Limpa Pesquisa"},
    {"TF_Vendas", "Executar"},
    {"TF_Vendas", "Desfazer", nullptr, [](QDialog& f) { sales::priceToolsOf(salesForm(f))->MarjorarOramento1Click(); },
     "BitBtn33"},
    {"TF_Vendas", "Ordenar", nullptr,
     [](QDialog& f) { sales::roomToolsOf(salesForm(f))->OrdenarosItensDentro1Click(); }, "BitBtn42"},
    {.window = "TF_Vendas",
     .caption = "Confirma Desconto/Acréscimo p/ Este Ambiente",
     .closesList = "the room's discount or increase confirmed closes the discount panel: the items are shown in the "
                   "document's own list"},
    {.window = "TF_Vendas",
     .caption = "Confirma Desconto/Acréscimo p/Este Material",
     .closesList = "the material's discount or increase confirmed closes the discount panel: the items are shown in "
                   "the document's own list"},
    {"TF_Vendas", "Marcar este ambiente"},
    // the installations unmarked, the commissions corrected, the assets
    // listed in another order
    {"TF_Lancol", "Desmarcar Todos"},
    {"TF_Lancolos", "Desmarcar Todos"},
    {"TF_Corcomi", "Corrigir"},
    {"TF_Patrimonio", "Ordem Alfabética"},
    {"TF_Patrimonio", "Ordem de Código"},
    {"TF_Patrimonio", "Ordem de Data"},
    // the service order's items summed one by one, the sum emptied, an item
    // split (the service order under "Alterar")
    {"TF_Vendas_rm", "Soma"},
    {"TF_Vendas_rm", "Zera"},
    {"TF_Vendas_rm", "Desdobrar", nullptr, [](QDialog& f) { pressNamed(f, "BitBtn4"); }},
    {"TF_Vendas_rmd", "Soma"},
    {"TF_Vendas_rmd", "Zera"},
    {"TF_Vendas_rmd", "Desdobrar", nullptr, [](QDialog& f) { pressNamed(f, "BitBtn4"); }},
    // the delivered-quantity panel's "OK" over the row shown: marks it
    {"TF_Vendas_rm", "OK", nullptr, nullptr, "BitBtn14"},
    {"TF_Vendas_rmd", "OK", nullptr, nullptr, "BitBtn14"},
    {"TF_Arqlog", "Imprimir"},
    {"TF_Bpagar", "Baixar Varios Titulos"},
    {"TF_Bpagar", "Imprimir"},
    {"TF_Bpagar01", "Baixar Varios Titulos"},
    {"TF_Bpagar01", "Imprimir"},
    {"TF_Consped_mdf", "Totaliza M2"},
    {"TF_Lancol", "Imprimir"},
    {"TF_Lancol", "Lançar Marcados"},
    {"TF_Lancol", "Marcar Todos"},
    {"TF_Lancolos", "Imprimir"},
    {"TF_Lancolos", "Lançar Marcados"},
    {"TF_Lancolos", "Marcar Todos"},
    {"TF_Marcos", "Marcar Todos"},
    // the period run over the day of the order shown (its items linked and
    // marked again), its second item unmarked first
    {"TF_Marcos", "OK", nullptr,
     [](QDialog& f) {
         doubleClickRow(f, "DBGrid2", 1);
         if (auto* b = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox4")); b && !b->isChecked())
             b->click();
         if (auto* b = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox3")); b && b->isChecked())
             b->click();
         for (const char* day : {"MaskEdit1", "MaskEdit2"})
             f.findChild<kit::ui::DateEdit*>(QLatin1String(day))->setDate(QDate(2026, 2, 11));
     },
     "Button4"},
    {"TF_Medicao", "Imprimir"},
    {"TF_Medicao_01", "Imprimir"},
    {"TF_Medicaor_01", "Imprimir"},
    {"TF_Ordentr", "Imprimir"},
    {"TF_Ordentr", "Visualizar"},
    {"TF_Ordprod", "Imprimir"},
    {"TF_Ordprod", "Visualizar"},
    {"TF_PlconD", "Imprimir"},
    {"TF_Reland", "Imprimir"},
    {"TF_Servico", "Imprimir"},
    // the print moves the item lists by code: the room and material boxes of
    // the rows the user chose (DBGrid5, DBGrid6, DBGrid7) follow; the client
    // material's room (DBGrid15) is the material's and stays
    {"TF_Vendas", "Imprimir"},
    {"TF_Vendas", "Marcar Todos"},
    {"TF_Vendas_and", "Imprimir"},
    {"TF_Vendas_rm", "Imprimir"},
    // "Marcar Todos" walks the items to their end: the amounts shown are the
    // last row's (the second row, marked in part, keeps some to deliver)
    {"TF_Vendas_rm", "Marcar Todos"},
    {"TF_Vendas_rmd", "Imprimir"},
    {"TF_Vendas_rmd", "Marcar Todos"},
    {"TF_Patrimonio", "Pesquisa"},
    {"TF_Servico", "Pesquisa"},
    {"TF_Tmodulo", "Pesquisa"},
    {"frmPesqServico", "Pesquisar", nullptr, nullptr, nullptr, {"edtServico"}},
    // the edit's commands over the row shown
    // the new message ends by "Enviar" only
    {.window = "TF_Agenda_IN",
     .caption = "Incluir",
     .saved = SavedAddition{[](QDialog& f) {
                                typeNamed(f, "Edit1", QStringLiteral("00002"));
                                leaveNamed(f, "Edit1");
                                if (auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
                                    memo->setPlainText(QStringLiteral("WALKED"));
                                pressNamed(f, "BitBtn5");
                            },
                            "AGENDA_I",
                            "CODIGO",
                            {{"DESTINO", "00002"}, {"MENSAGEM", "WALKED"}}}},
    {"TF_Cadcheq", "Cancelar"},
    {"TF_Cadcheq", "Excluir"},
    {"TF_Cadcheq", "Novo"},
    {"TF_Cadobra", "Excluir"},
    {"TF_Cadobra", "Incluir"},
    {"TF_Cheques", "Excluir"},
    {"TF_Cheques", "Incluir"},
    {"TF_ContasP", "Excluir"},
    {"TF_ContasP", "Incluir"},
    {"TF_Conta", "Excluir"},
    {"TF_Conta", "Incluir"},
    {"TF_Cpinst", "Excluir"},
    {"TF_Cpinst", "Incluir"},
    {"TF_DistRtc", "Excluir"},
    {"TF_DistRtc", "Incluir"},
    {"TF_Excluped_mod", "Excluir"},
    {"TF_Excluped_rm", "Excluir"},
    {"TF_Excluped", "Excluir"},
    {"TF_Lanchec", "Cancelar"},
    {"TF_Lanchec", "Excluir"},
    {"TF_Lanchec", "Incluir"},
    // the client typed and left turns "Incluir" on over his advances; its
    // "Cancelar" abandons the advance begun over the row shown
    {.window = "TF_Lanrea", .caption = "Cancelar", .turnOn = clientTyped, .within = "BitBtn1"},
    {.window = "TF_Lanrea", .caption = "Incluir", .turnOn = clientTyped},
    // the client typed and left turns "Incluir", "Alterar" and "Excluir" on
    // over his receivables
    {.window = "TF_Lanrec", .caption = "Cancelar", .turnOn = clientTyped},
    {.window = "TF_Lanrec", .caption = "Excluir", .turnOn = clientTyped},
    {.window = "TF_Lanrec", .caption = "Incluir", .turnOn = clientTyped},
    {"TF_Majora", "Excluir"},
    {"TF_Majora", "Incluir"},
    {"TF_Medicao_01", "Cancelar"},
    {"TF_Medicao_01", "Excluir"},
    {"TF_Medicao_01", "Incluir"},
    // "Cancelar" ends the measurement "Lançar Medição" opened
    {.window = "TF_Medicao_Tolmar", .caption = "Cancelar", .within = "BitBtn2"},
    {"TF_Medicaor_01", "Cancelar"},
    {"TF_Medicaor_01", "Excluir"},
    {"TF_Medicaor_01", "Incluir"},
    {"TF_Medicao", "Cancelar"},
    {"TF_Medicao", "Excluir"},
    {"TF_Medicao", "Incluir"},
    // the posting's own boxes typed within "Alterar" and given up: the
    // boxes show the posting again, as a click on it shows it
    {.window = "TF_Modlanc",
     .caption = "Cancelar",
     .bringOn =
         [](QDialog& f) {
             pressNamed(f, "BitBtn2");
             typeNamed(f, "Edit1", QStringLiteral("CANCELADO"));
             typeNamed(f, "Edit2", QStringLiteral("CANCELADO"));
             if (auto* account = f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")))
                 account->setCurrentIndex(account->count() - 1 - account->currentIndex());
         }},
    {.window = "TF_Modlanc",
     .caption = "Excluir",
     .notRun = "not run: the button is on the window with no action and stays off, over the rows and within "
               "\"Alterar\": a posting is corrected here, never deleted",
     .neverOn = true},
    {"TF_Patrimonio", "Excluir"},
    {"TF_Patrimonio", "Incluir"},
    {"TF_Pendencias", "Excluir"},
    {"TF_Pendencias", "Incluir"},
    {"TF_PlconDG", "Excluir"},
    {"TF_PlconDG", "Incluir"},
    {"TF_PlconD", "Excluir"},
    {"TF_PlconD", "Incluir"},
    {"TF_PlconR", "Excluir"},
    {"TF_PlconR", "Incluir"},
    // the project is written by "Incluir" itself, for the room typed, dated
    // by the "DATA" box the row clicked fills
    {.window = "TF_Projetos_Tolmar",
     .caption = "Incluir",
     .turnOn = [](QDialog& f) { typeNamed(f, "Edit4", QStringLiteral("VARANDA")); },
     .saved = SavedAddition{[](QDialog&) {}, "PROJETOS_TOLMAR", "CODIGO", {{"AMBIENTE", "VARANDA"}}}},
    {"TF_Servico", "Excluir"},
    {"TF_Servico", "Incluir"},
    {"TF_Tabrt", "Excluir"},
    {"TF_Tabrt", "Incluir"},
    {"TF_Tmodulo", "Excluir"},
    {"TF_Tmodulo", "Incluir"},
    {"TF_Usuario", "Excluir"},
    {"TF_Usuario", "Incluir"},
    {"TF_Vendas_and", "Cancelar"},
    {"TF_Vendas_and", "Excluir"},
    {"TF_Vendas_and", "Incluir"},
    {"TF_Vendas_mod", "Cancelar"},
    {"TF_Vendas_mod", "Excluir"},
    {"TF_Vendas_mod", "Incluir"},
    {"TF_Vendas_mod", "Novo"},
    // the item's "Excluir" is on within the O.S.'s "Alterar", and asks
    // nothing: the item list is compared while the alteration is open, which
    // its "Cancelar" then drops (the O.S. read again where the form stands
    // emptied by it)
    {.window = "TF_Vendas_rmd",
     .caption = "Cancelar",
     .turnOn = osReadWhereEmpty,
     .within = "BitBtn4",
     .over = "DBGrid1"},
    {.window = "TF_Vendas_rmd",
     .caption = "Excluir",
     .turnOn = osReadWhereEmpty,
     .within = "BitBtn4",
     .over = "DBGrid1",
     .comparedOpen = true},
    {.window = "TF_Vendas_rm",
     .caption = "Cancelar",
     .turnOn = osReadWhereEmpty,
     .within = "BitBtn4",
     .over = "DBGrid1"},
    {.window = "TF_Vendas_rm",
     .caption = "Excluir",
     .turnOn = osReadWhereEmpty,
     .within = "BitBtn4",
     .over = "DBGrid1",
     .comparedOpen = true},
    // the O.S.'s "Cancelar" once every item was excluded within its
    // "Alterar": the O.S. given up as by any "Cancelar"
    {.window = "TF_Vendas_rm",
     .caption = "Cancelar",
     .bringOn = everyItemExcluded,
     .button = "BitBtn7",
     .turnOn = osReadWhereEmpty,
     .over = "DBGrid1",
     .anotherRoad = true},
    {"TF_Vendas", "Cancelar"},
    // the raise by room given up closes its panel
    {.window = "TF_Vendas",
     .caption = "Cancelar",
     .button = "BitBtn34",
     .closesList = "the raise by room given up: its panel closes, nothing raised"},
    {"TF_Vendas", "Excluir"},
    {"TF_Vendas", "Incluir"},
    // a new item begun takes the seller to the item line: the job-site
    // panel closes as he leaves it
    {.window = "TF_Vendas",
     .caption = "Incluir",
     .button = "cmdNovo",
     .closesList = "a new item is typed in the item line: the job-site panel closes as the seller leaves it"},
    {"TF_Vendas", "Novo"},
    // the derivations: a new budget, compared once saved with a load of it
    {"TF_Vendas", "Gerar Um Orçamento a Partir Deste", kDerivedElsewhere},
    {"TF_Vendas", "Gerar um Orçamento a Partir Deste, Com Valores Atualizados", kDerivedElsewhere},
    {"TF_Vendas", "Gerar Orçamento de Instalação", kDerivedElsewhere},
    {"TF_Vendas", "Criar Novo Juntando Este a Outro", kDerivedElsewhere},
    {.window = "frmPesqServico",
     .caption = "Cancelar",
     .notRun = "not run: \"Cancelar\" closes the window and writes no line; no row is left shown",
     .closes = true},
};

// The edit commands whose edit the walk begins or ends by a road of the
// window's own rather than by its "Alterar" and "Cancelar".
struct CommandRoad {
    const char* window;
    const char* button;  // the command's button, by its name
    const char* caption;
    const char* why;
    // Turns the command on over the row shown.
    std::function<void(QDialog&)> begin = nullptr;
    // A form the command opens, answered as the user answers it.
    std::optional<Answered> answered = std::nullopt;
    // Ends the edit the command began.
    std::function<void(QDialog&)> end = nullptr;
    // A button hidden from the walk's master is run over this list of its
    // window all the same, after the window's other commands, its `begin`
    // each time (the document brought back with its rows, the second chosen
    // again).
    const char* hiddenOn = nullptr;
};

void salesItemLineConfirmed(QDialog& f);

const std::vector<CommandRoad> kCommandRoads = {
    {"TF_Vendas", "cmdNovo", "Incluir",
     "a new item is begun within the document's \"&Alterar\" (hidden from the walk's master, who only consults "
     "sales), picked in the product picker, and ended by its own \"Confirma\"",
     [](QDialog& f) { salesForm(f).BitBtn4Click(); },
     // the picker closed on its first product, as closing it chooses
     Answered{"TF_Pespro", [](QDialog& d) { d.accept(); }}, salesItemLineConfirmed},
    // the document's own "&Novo" and "&Cancelar", which the form hides from a
    // user who only consults sales, as the walk's master does
    {"TF_Vendas", "BitBtn1", "Novo", "the document's \"&Novo\" over the document shown, its client search closed",
     [](QDialog& f) { loadSales(f, 50, false); }, std::nullopt, nullptr, "DBGrid1"},
    {"TF_Vendas", "BitBtn7", "Cancelar", "the document's \"&Cancelar\" of its \"&Alterar\"",
     [](QDialog& f) {
         loadSales(f, 50, false);
         salesForm(f).BitBtn4Click();
     },
     std::nullopt, nullptr, "DBGrid1"},
};

// The road of a command's button, if the table names one.
const CommandRoad* roadOf(const QString& window, const QAbstractButton& button)
{
    for (const CommandRoad& r : kCommandRoads)
        if (window == QLatin1String(r.window) && button.objectName() == QLatin1String(r.button) &&
            button.text().remove(u'&').trimmed() == QString::fromUtf8(r.caption))
            return &r;
    return nullptr;
}

// The item line of the sales form measured and passed box by box, as
// "Confirma" asks, then confirmed.
void salesItemLineConfirmed(QDialog& f)
{
    sales::TF_Vendas& v = salesForm(f);
    // a room of its own, none of the rows shown: the panels that show the
    // item chosen tell the item written from the one they showed
    if (auto* room = f.findChild<QLineEdit*>(QStringLiteral("Edit15")); room && room->isEnabled())
        room->setText(QStringLiteral("VARANDA"));
    for (const auto& [box, value] : {std::pair{"RealEdit2", 2.0}, std::pair{"RealEdit3", 0.5}})
        if (auto* e = f.findChild<kit::ui::RealEdit*>(QLatin1String(box)); e && e->isEnabled())
            e->setValue(value);
    if (!v.RealEdit1Exit() || !v.RealEdit2Exit() || !v.RealEdit3Exit())
        return;
    if (auto* confirm = f.findChild<QAbstractButton*>(QStringLiteral("BitBtn13")); confirm && confirm->isEnabled())
        confirm->click();
}

// The document windows a seat has one of (their document's state is the
// seat's): compared with a click on the row in the window itself.
const QStringList kOneInstance = {
    QStringLiteral("TF_Vendas"),     QStringLiteral("TF_Vendas_rm"),  QStringLiteral("TF_Vendas_rmd"),
    QStringLiteral("TF_Vendas_and"), QStringLiteral("TF_Vendas_mod"), QStringLiteral("TF_Consped_mdf"),
};

// Widgets that stand for the row and may show, after a command, something
// else than the user's choice of the row the list stands on: window.widget,
// the command, why, and the line of the window's own description. An entry
// that never differs fails the walk.
struct CommandDifference {
    const char* where;
    const char* caption;
    const char* why;
    // The command's button, where the window has several of the caption
    // (the document's "Cancelar" and its panels'): only that one may.
    const char* button = nullptr;
};

// How the walk names an allowance met: its widget, command and button.
QString allowanceKey(const char* where, const char* caption, const char* button)
{
    return QLatin1String(where) + u'.' + QString::fromUtf8(caption) +
           (button ? QStringLiteral(" [") + QLatin1String(button) + u']' : QString());
}

// Whether an allowance of `caption` (and of `button`, where it names one)
// covers the command run by `pressed`.
bool allowedFor(const char* caption, const char* button, const QString& ran, const QAbstractButton* pressed)
{
    return ran == QString::fromUtf8(caption) &&
           (!button || (pressed && pressed->objectName() == QLatin1String(button)));
}

const std::vector<CommandDifference> kCommandDifferences = {
    // the client material's room is the material's, or the item the seller
    // clicked: a print or a re-sort moving the items by code leaves it
    {"TF_Vendas.Panel30/Edit50", "Imprimir",
     "the items put back on the first one by the print: the material keeps the room the seller chose"},
    {"TF_Vendas.Panel30/Edit50", "Ordenar", "the items sorted again: the material keeps the room the seller chose"},
    {"TF_Bpagar01.Panel7/RealEdit1", "Confirma",
     "a title paid, the amount is emptied for the next payment and \"Confirma\" stays off", "BitBtn1"},
    {"TF_Bpagar01.Panel7/BitBtn7", "Confirma", "the reversal done, \"Estorno\" is off until a title is chosen again",
     "BitBtn8"},
    {"TF_Bpagar.Panel7/RealEdit1", "Baixar Vários Títulos (marcados)",
     "the titles paid, the amount is emptied for the next payment and \"Confirma\" stays off"},
    {"TF_Bpagar.Panel7/BitBtn7", "Confirma", "the reversal done, \"Estorno\" is off until a title is chosen again",
     "BitBtn8"},
    // the pick goes on to the order's next item (its own length and width)
    {"TF_Ordprod.RealEdit2", "Confirma",
     "the item picked, the list goes on to the next one: its length is open when it is a stone"},
    {"TF_Ordprod.RealEdit3", "Confirma",
     "the item picked, the list goes on to the next one: its width is open when it is a stone"},
    // a payment made clears the inputs for the next one: no account, no
    // amount, "Confirma" off until an account is chosen again
    {"TF_Bpagar01.Panel7/RealEdit1", "Baixar Vários Títulos (marcados)",
     "the titles paid, the amount is emptied for the next payment and \"Confirma\" stays off"},
    {"TF_Bpagar.Panel7/RealEdit1", "Confirma",
     "a title paid, the amount is emptied for the next payment and \"Confirma\" stays off", "BitBtn1"},
    // the register's search blanks its boxes whatever it found; the list
    // shows the rows
    {"TF_Servico.Panel1/DBEdit2", "Pesquisa",
     "the search blanks the code and description boxes, the list shows the row"},
    // the new line's service is the one chosen ("&Selecionar", a click, a
    // key): a search lists others under it and "&Salvar" writes the one
    // shown
    {"frmPesqServico.GroupBox3/lblServico", "Pesquisar",
     "the service chosen for the new line stays until another is chosen"},
    {"frmPesqServico.GroupBox3/lblUnitario", "Pesquisar", "the chosen service's price, which \"&Salvar\" writes"},
    {"frmPesqServico.GroupBox3/edtTotal", "Pesquisar", "the line's value at the chosen service's price"},
    // a new item confirmed, the list stands on it and the item line is
    // emptied for the next one ("Und." with it); a click on the item shows it
    {"TF_Vendas.Panel2/Edit3", "Incluir", "the item line is emptied once the new item is confirmed"},
    {"TF_Vendas.Panel2/Edit4", "Incluir", "the item line is emptied once the new item is confirmed"},
    {"TF_Vendas.Panel2/RealEdit2", "Incluir", "the item line is emptied once the new item is confirmed"},
    {"TF_Vendas.Panel2/RealEdit3", "Incluir", "the item line is emptied once the new item is confirmed"},
    // a client's material begun ("Novo") or altered and then cancelled
    // shows the material again, its own room; an item's room comes into
    // the box only by a click on the item
    // a new item confirmed in a room of its own: the client material's room
    // stays the material's (an item's room comes in only by the seller's
    // click on the item), and "&Gravar" of the material stores that
    {"TF_Vendas.Panel30/Edit50", "Incluir",
     "the item list stands on the new item by the form's own move: the material keeps its room", "cmdNovo"},
    {"TF_Vendas.Panel30/Edit50", "Novo", "the material's \"&Cancelar\" shows the material's own room again",
     "BitBtn49"},
    {"TF_Vendas.Panel30/Edit50", "Cancelar", "the material's \"&Cancelar\" shows the material's own room again",
     "BitBtn55"},
    // the job site panel's "Cancelar" empties the site's fields, the site
    // taken for the document and its code, whatever site the list stands
    // on: the seller then chooses one again or types it, and the document
    // names no site whose address it does not hold
    {"TF_Vendas.Panel12/Edit18", "Cancelar", "the site panel's \"Cancelar\" empties the site's name", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit37", "Cancelar", "the site panel's \"Cancelar\" empties the site taken for the document",
     "BitBtn40"},
    {"TF_Vendas.Panel12/Edit38", "Cancelar", "the site panel's \"Cancelar\" empties the site's code with its address",
     "BitBtn40"},
};

// The boxes that stand for no list's row and that a command empties or
// fills of itself, where the walk typed a value of its own before it:
// window.widget, the command, why. An entry that never differs fails the
// walk.
struct TypedNotKept {
    const char* where;
    const char* caption;
    const char* why;
    const char* button = nullptr;  // as CommandDifference's
};

const std::vector<TypedNotKept> kTypedNotKept = {
    {"TF_Consped_mdf.RealEdit3", "Confirma",
     "the work item confirmed, the list goes on to the next one, its quantity started again at one"},
    // the split is run within the O.S.'s "Alterar" and ended by the item's
    // "Cancelar", then the alteration by the O.S.'s own
    {"TF_Vendas_rm.Edit1", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rm.MaskEdit1", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rm.Edit5", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rm.Edit2", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rm.Memo2", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rm.RealEdit17", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rm.Edit6", "Desdobrar",
     "the split ended by the item's \"Cancelar\" as the walk ends it: the item line emptied"},
    // the split is run within the O.S.'s "Alterar" and ended by the item's
    // "Cancelar", then the alteration by the O.S.'s own
    {"TF_Vendas_rmd.Edit1", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rmd.MaskEdit1", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rmd.Edit5", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rmd.Edit2", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rmd.Memo2", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rmd.RealEdit17", "Desdobrar",
     "the O.S.'s \"Cancelar\" ends the \"Alterar\" the split was run within: the O.S. given up, its boxes emptied"},
    {"TF_Vendas_rmd.Edit6", "Desdobrar",
     "the split ended by the item's \"Cancelar\" as the walk ends it: the item line emptied"},
    // the item's deletion is on under the service order's "Alterar", which
    // shows the item the list stands on in the item line
    {"TF_Vendas_rm.MaskEdit1", "Excluir",
     "the O.S.'s \"Alterar\" the deletion is run within dates the alteration today"},
    {"TF_Vendas_rm.Edit6", "Excluir",
     "the service order under \"Alterar\" shows its item line, that of the item shown"},
    {"TF_Vendas_rmd.MaskEdit1", "Excluir",
     "the O.S.'s \"Alterar\" the deletion is run within dates the alteration today"},
    {"TF_Vendas_rmd.Edit6", "Excluir",
     "the service order under \"Alterar\" shows its item line, that of the item shown"},
    // the document's cancel ends it (its "&Novo" is begun over a document
    // only consulted, whose boxes take nothing typed)
    {"TF_Vendas.Panel1/Edit16", "Cancelar", "the document's cancel ends it: the form stands blank for the next one",
     "BitBtn7"},
    {"TF_Vendas.Panel1/Memo1", "Cancelar", "the document's cancel ends it: the form stands blank for the next one",
     "BitBtn7"},
    // the correction given up shows the posting as stored again (the walk's
    // postings share their date and second history, so it takes these two
    // boxes for boxes of no row)
    {"TF_Modlanc.MaskEdit3", "Cancelar", "the correction given up, the posting's date is shown again"},
    {"TF_Modlanc.Edit2", "Cancelar", "the correction given up, the posting's HIST1 is shown again"},
    {"TF_Vendas_rm.RealEdit10", "Soma",
     "\"Soma\" adds the item's quantity to the quantity summed, and goes on to the next item"},
    {"TF_Vendas_rm.RealEdit17", "Zera", "\"Zera\" empties the square metres summed"},
    {"TF_Vendas_rm.RealEdit10", "Zera", "\"Zera\" empties the quantity summed"},
    {"TF_Vendas_rm.RealEdit16", "Zera", "\"Zera\" empties the linear metres summed"},
    {"TF_Vendas_rmd.RealEdit10", "Soma",
     "\"Soma\" adds the item's quantity to the quantity summed, and goes on to the next item"},
    {"TF_Vendas_rmd.RealEdit17", "Zera", "\"Zera\" empties the square metres summed"},
    {"TF_Vendas_rmd.RealEdit10", "Zera", "\"Zera\" empties the quantity summed"},
    {"TF_Vendas_rmd.RealEdit16", "Zera", "\"Zera\" empties the linear metres summed"},
    {"TF_Entra.Edit2", "Confirma",
     "the purchase order number proposed with the item, proposed again as the items are read again"},
    // the site panel's "Cancelar" empties the site's fields, whatever was
    // typed there: the seller chooses a site again or types it
    {"TF_Vendas.Panel12/Edit10", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit11", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit12", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit13", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit14", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit19", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit20", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit31", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit32", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit33", "Cancelar", "the site panel's \"Cancelar\" empties the site's fields", "BitBtn40"},
    {"TF_Vendas.Panel12/Edit10", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit11", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit12", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit13", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit14", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit19", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit20", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit31", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit32", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_Vendas.Panel12/Edit33", "Confirma", "\"Con&firma\" copies the job site the list stands on into the fields"},
    {"TF_PCP_Inicio.GroupBox3/RealEdit1", "Confirma",
     "the work posted, the minutes and the quantity start again at nothing"},
    {"TF_PCP_Inicio.GroupBox3/RealEdit1", "Finalizar",
     "the plan finished leaves the plans not yet posted: the line reached is chosen with its minutes at nothing"},
    {"TF_Vendas_mod.Edit2", "Incluir", "the addition ended by \"Cancelar\", the module abandoned: its name emptied"},
    {"TF_Vendas_mod.Memo1", "Incluir", "the addition ended by \"Cancelar\", the module abandoned: its notes emptied"},
    {"TF_Vendas_mod.Edit2", "Cancelar", "the module abandoned, items or none: its name emptied"},
    {"TF_Vendas_mod.Memo1", "Cancelar", "the module abandoned, items or none: its notes emptied"},
    {"TF_Vendas_and.Edit6", "Incluir", "a new item starts its line empty"},
    {"TF_Vendas_and.Edit2", "Cancelar", "the romaneio abandoned: its client emptied"},
    {"TF_Vendas_and.Edit6", "Cancelar", "the romaneio abandoned: its item line emptied"},
    {"TF_Vendas_rm.Edit6", "Marcar Todos",
     "the item's second line, filled from each item the list walks (none in these items)"},
    {"TF_Vendas_rm.Edit1", "Cancelar", "the service order abandoned: its number emptied"},
    // (typed only within its "Alterar", the items all excluded: "Cancelar"
    // ends the O.S. all the same)
    {"TF_Vendas_rm.Edit2", "Cancelar", "the service order abandoned: the client's name typed over it emptied",
     "BitBtn7"},
    {"TF_Vendas_rm.Edit5", "Cancelar", "the service order abandoned: its client emptied"},
    {"TF_Vendas_rm.Memo2", "Cancelar", "the service order abandoned: its notes emptied"},
    {"TF_Vendas_rm.RealEdit17", "Cancelar", "the service order abandoned: its square metres summed emptied"},
    {"TF_Vendas_rm.Edit6", "Cancelar", "the service order abandoned: the item line emptied"},
    {"TF_Vendas_rm.MaskEdit1", "Cancelar", "the service order abandoned: its day, today again"},
    {"TF_Vendas_rmd.Edit6", "Marcar Todos",
     "the item's second line, filled from each item the list walks (none in these items)"},
    {"TF_Vendas_rmd.Edit1", "Cancelar", "the service order abandoned: its number emptied"},
    {"TF_Vendas_rmd.Edit5", "Cancelar", "the service order abandoned: its client emptied"},
    {"TF_Vendas_rmd.Memo2", "Cancelar", "the service order abandoned: its notes emptied"},
    {"TF_Vendas_rmd.RealEdit17", "Cancelar", "the service order abandoned: its square metres summed emptied"},
    {"TF_Vendas_rmd.Edit6", "Cancelar", "the service order abandoned: the item line emptied"},
    {"TF_Vendas_rmd.MaskEdit1", "Cancelar", "the service order abandoned: its day, today again"},
    {"TF_Recebimento.PageControl1/qt_tabwidget_stackedwidget/TabSheet1/Panel2/MaskEdit1", "Finalizar",
     "\"Finalizar\" fills the instalment's panel again as picking it does: the receipt date, today"},
    {"TF_Recebimento.Panel6/MaskEdit4", "Finalizar",
     "\"Finalizar\" fills the instalment's panel again as picking it does: the date of an advance's use, today"},
    {"TF_Ordprod.RealEdit1", "Confirma", "the item picked, the list goes on to the next one, its quantity at nothing"},
    {"TF_Ordprod.Panel2/MaskEdit5", "Visualizar",
     "the forecast of the production order listed, shown again with the production orders"},
    {"TF_Lanchec.Panel1/Edit3", "Cancelar",
     "the cheque's issuer: a new cheque starts with the client's name, \"Cancelar\" shows the cheque listed"},
    {"TF_Lanchec.Panel1/Edit5", "Cancelar",
     "the cheque's branch: a new cheque starts empty, \"Cancelar\" shows the cheque listed"},
    {"TF_Lanchec.Panel1/Edit6", "Cancelar",
     "the cheque's account: a new cheque starts empty, \"Cancelar\" shows the cheque listed"},
    {"TF_Lanchec.Panel1/Edit3", "Incluir",
     "the cheque's issuer: a new cheque starts with the client's name, \"Cancelar\" shows the cheque listed"},
    {"TF_Lanchec.Panel1/Edit5", "Incluir",
     "the cheque's branch: a new cheque starts empty, \"Cancelar\" shows the cheque listed"},
    {"TF_Lanchec.Panel1/Edit6", "Incluir",
     "the cheque's account: a new cheque starts empty, \"Cancelar\" shows the cheque listed"},
    {"TF_Bpagar01.Panel7/MaskEdit3", "Confirma",
     "a payment made empties the payment date for the next one, with the account and the amount"},
    {"TF_Bpagar01.Panel7/Edit4", "Confirma", "the cheque number is the payment's own: a payment made empties it"},
    {"TF_Bpagar01.Panel7/MaskEdit3", "Baixar Vários Títulos (marcados)",
     "a payment made empties the payment date for the next one, with the account and the amount"},
    {"TF_Bpagar01.Panel7/Edit4", "Baixar Vários Títulos (marcados)",
     "the cheque number is the payment's own: a payment made empties it"},
    {"TF_Bpagar.Panel7/MaskEdit3", "Confirma",
     "a payment made empties the payment date for the next one, with the account and the amount"},
    {"TF_Bpagar.Panel7/Edit4", "Confirma", "the cheque number is the payment's own: a payment made empties it"},
    {"TF_Bpagar.Panel7/MaskEdit3", "Baixar Vários Títulos (marcados)",
     "a payment made empties the payment date for the next one, with the account and the amount"},
    {"TF_Bpagar.Panel7/Edit4", "Baixar Vários Títulos (marcados)",
     "the cheque number is the payment's own: a payment made empties it"},
    {"TF_Consped_mdf.RealEdit3", "Totaliza M2",
     "the square metres of every item of the module summed go into the quantity, on the last item"},
    // the item confirmed, the next one is chosen and dated today; the items
    // posted, the first one is
    {"TF_Lancol.MaskEdit1", "Lançar Marcados", "the marked items posted, the first item is chosen and dated today"},
    {"TF_Lancolos.MaskEdit1", "Lançar Marcados", "the marked items posted, the first item is chosen and dated today"},
};

// Answers "Sim" to every question (a window's preparation).
class SayingYes : public kit::ui::Prompts {
public:
    void information(const QString& t, const QString& = {}) override { said << t; }
    void timedInformation(const QString& t, int, const QString& = {}) override { said << t; }
    void warning(const QString& t) override { said << t; }
    void error(const QString& t, const QString& = {}) override { said << t; }
    QStringList said;
    bool confirm(const QString&, const QString& = {}) override { return true; }
    kit::ui::Answer choice(const QString&, const QString& = {}) override { return kit::ui::Answer::Yes; }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
};

// Answers "Não" to every question (a cancel or a deletion declined).
class SayingNo : public SayingYes {
public:
    bool confirm(const QString&, const QString& = {}) override { return false; }
    kit::ui::Answer choice(const QString&, const QString& = {}) override { return kit::ui::Answer::No; }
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

// What a widget that shows text shows (a box, a label, a combo), trimmed;
// nothing for any other widget.
std::optional<QString> shownText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().trimmed();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text().trimmed();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText().trimmed();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().trimmed();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->toPlainText().trimmed();
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->toPlainText().trimmed();
    return std::nullopt;
}

// A value as the walk compares it: a figure by its amount, however a list or
// a box formats it ("1.000,00", "1000"), a text as shown.
QString valueOf(const QString& shown)
{
    const QString v = shown.trimmed();
    bool number = false;
    const double x = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v, &number);
    return number ? u'#' + QString::number(x, 'f', 4) : v;
}

QSet<QString> storedValues(const kit::db::DataSet& ds, int at);

// The values of a list's row: what it shows cell by cell and, for a list of
// a data set, every field the row holds (a box filled by hand shows fields
// the list has no column for: a note, a phone, a day of notice).
QSet<QString> rowValues(QAbstractItemView* list, int row)
{
    QSet<QString> out;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        if (auto* table = qobject_cast<QTableView*>(list); !table || !table->isColumnHidden(c))
            out << valueOf(cellText(list, row, c));
    if (auto* grid = qobject_cast<kit::ui::DbGrid*>(list); grid && grid->dataSetModel())
        if (const kit::db::DataSet* ds = grid->dataSetModel()->dataSet())
            out += storedValues(*ds, grid->dataSetModel()->dataRow(row));
    return out;
}

// The value of `left` a widget shows: its whole text, or a text of `left`
// standing as a word of the widget's longer text (a label "PEDIDO: 1300 -
// BETO").
std::optional<QString> shownOf(const QString& text, const QSet<QString>& left)
{
    const QString whole = valueOf(text);
    if (left.contains(whole))
        return whole;
    for (const QString& v : left) {
        if (v.startsWith(u'#') || v.size() < 3 || text.size() <= v.size())
            continue;
        // a word of the text, not part of a longer time ("11:00" in a clock's
        // "11:00:24")
        const auto partOfATime = [&](qsizetype colon, qsizetype digit) {
            return colon >= 0 && digit >= 0 && digit < text.size() && text.at(colon) == u':' &&
                   text.at(digit).isDigit();
        };
        for (qsizetype at = text.indexOf(v); at >= 0; at = text.indexOf(v, at + 1)) {
            const qsizetype end = at + v.size();
            if ((at == 0 || (!text.at(at - 1).isLetterOrNumber() && !partOfATime(at - 1, at - 2))) &&
                (end == text.size() || (!text.at(end).isLetterOrNumber() && !partOfATime(end, end + 1))))
                return v;
        }
    }
    return std::nullopt;
}

// Whether a value can tell one row from another: not empty, not a figure of
// nothing (a box left blank shows one), not today's date (the day a window
// proposes for what is done now, and the day a row the walk changed holds).
// A figure of one digit counts: a quantity of 2 left beside an item of 5 is
// the fault itself.
bool telling(const QString& v);

// The values a data set's row holds, field by field: a figure by its amount
// where the field holds a figure, a text (a kind or line code "1" included)
// as stored, a day as shown.
QSet<QString> storedValues(const kit::db::DataSet& ds, int at)
{
    QSet<QString> out;
    if (at < 0 || !ds.hasRow(at))
        return out;
    for (const QString& f : ds.fieldNames()) {
        const kit::db::Field field = ds.fieldAt(at, f);
        const QVariant& v = field.value();
        const bool figure = kit::text::Money::isHeldBy(v) || v.typeId() == QMetaType::Double ||
                            v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                            v.typeId() == QMetaType::Short;
        out << (figure ? valueOf(field.asString()) : field.asString().trimmed());
    }
    return out;
}

// The values of the row a list stands on now: its data set's current row,
// or the row the view has current.
QSet<QString> currentRowValues(QAbstractItemView* list)
{
    const int row = list->currentIndex().row();
    QSet<QString> out = row < 0 ? QSet<QString>{} : rowValues(list, row);
    if (auto* grid = qobject_cast<kit::ui::DbGrid*>(list); grid && grid->dataSetModel())
        if (const kit::db::DataSet* ds = grid->dataSetModel()->dataSet())
            out += storedValues(*ds, ds->recNo());
    return out;
}

bool telling(const QString& v)
{
    if (v.isEmpty() || v == QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
        return false;
    if (!v.startsWith(u'#'))
        return true;
    const double x = v.mid(1).toDouble();
    return x != 0;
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
    // a letter first: in some grids a figure typed goes into the cell of a
    // code, as the window's own typing
    for (const bool digits : {false, true})
        for (int c = 0; c < list->model()->columnCount(); ++c) {
            if (auto* table = qobject_cast<QTableView*>(list); table && table->isColumnHidden(c))
                continue;
            // a key typed in a cell the grid edits goes into the cell
            if (list->model()->flags(list->model()->index(from, c)) & Qt::ItemIsEditable &&
                list->editTriggers() & QAbstractItemView::AnyKeyPressed)
                continue;
            const QString target = cellText(list, to, c).trimmed();
            if (target.isEmpty() || !target.at(0).isLetterOrNumber() || cellText(list, to, c).at(0) != target.at(0) ||
                target.at(0).isDigit() != digits)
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
         if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
             std::cout << "  letter " << QString(column->second).toStdString() << " in column " << column->first
                       << std::endl;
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

void standOnOrder1300()
{
    sales::consult::Consultation c;
    c.row = sales::consult::ConsultRow{1300, "2", "BETO", "202", "PEDRO", {}, QDate(2026, 2, 11)};
    sales::consult::setCurrentConsultation(c);
}

class RowWalk {
public:
    explicit RowWalk(kit::db::Database& db) : db_(db)
    {
        for (const ListEntry& e : kLists)
            entries_.insert(QLatin1String(e.window) + u'.' + QLatin1String(e.list), &e);
    }

    void check(QDialog& form)
    {
        // The windows of one order open on the order the consultation stands
        // on (closing the consultation lets it go).
        if (!sales::consult::currentConsultation())
            standOnOrder1300();
        const QString window = kit::ui::formName(form);
        QList<QAbstractItemView*> walked;
        QSet<QAbstractItemView*> commanded;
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
            commanded << list;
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
        // the commands last, once every list of the window was walked as
        // the window opened; a list brought up is brought up again
        for (const ListEntry& e : kLists) {
            if (window != QLatin1String(e.window) || !e.bringUp || !form.isVisible())
                continue;
            {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                e.bringUp(form);
                settle();
            }
            const QString where = window + u'.' + QLatin1String(e.list);
            auto* list = form.findChild<QAbstractItemView*>(QLatin1String(e.list));
            if (list && form.isVisible() && list->isVisibleTo(&form) && list->model() &&
                list->model()->rowCount() >= 2 && !standingOf_.value(where).isEmpty())
                commandsOn(form, list, where, standingOf_.value(where));
        }
        for (QAbstractItemView* list : std::as_const(walked)) {
            if (commanded.contains(list))
                continue;
            const QString where = window + u'.' + list->objectName();
            if (form.isVisible() && list->isVisibleTo(&form) && list->model() && list->model()->rowCount() >= 2 &&
                !standingOf_.value(where).isEmpty())
                commandsOn(form, list, where, standingOf_.value(where));
        }
        tellStale(window);
    }

    QStringList faults;
    QStringList short_;  // lists shown with fewer than two rows
    QSet<QString> met;
    QSet<QString> namedMet;     // the document's boxes met showing a row's value
    QSet<QString> walkedLists;  // every list walked with two rows or more
    int lists = 0;
    QSet<QString> windows;

private:
    void fault(const QString& where, const QString& what) { faults << where + QStringLiteral(": ") + what; }

    void walk(QDialog& form, QAbstractItemView* list)
    {
        const QString where = kit::ui::formName(form) + u'.' + list->objectName();
        walkedLists << where;
        const ListEntry* entry = entries_.value(where);
        QPointer<QAbstractItemView> alive(list);
        const int a = 0, b = 1;
        leftClick(list, a);
        const Screen firstA = screenOf(form, list);
        leftClick(list, b);
        const Screen onB = screenOf(form, list);
        const QSet<QString> valuesA = rowValues(list, a), valuesB = rowValues(list, b);
        const QSet<QString> onlyA = onlyOf(valuesA, valuesB), onlyB = onlyOf(valuesB, valuesA);
        staleOn(form, list, where, QStringLiteral("a click on the second row"), onlyA);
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
        standingOf_.insert(where, standing);
        if (standing.isEmpty()) {
            if (entry && entry->how == Follows::Nothing)
                met << where;
            return;
        }
        if (entry && entry->how == Follows::Nothing)
            fault(where, QStringLiteral("stands for its row (") + standing.mid(0, 4).join(QStringLiteral(", ")) +
                             QStringLiteral("), and the table says it stands for nothing"));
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
            staleOn(form, list, where, QLatin1String(road.name), road.backwards ? onlyB : onlyA);
            if (!wrong.isEmpty())
                fault(where,
                      QLatin1String(road.name) + QStringLiteral(": ") + wrong.mid(0, 3).join(QStringLiteral("; ")) +
                          (wrong.size() > 3 ? QStringLiteral("; and %1 more").arg(wrong.size() - 3) : QString()));
        }
        if (alive && form.isVisible())
            leftClick(list, a);
        if (alive && form.isVisible() && entry && entry->confirm)
            confirmOn(form, list, where, *entry->confirm);
        if (alive && form.isVisible() && entry && entry->edit)
            editOn(form, list, where, standing, *entry->edit);
    }

    // The window's commands, each run with the second row chosen: then
    // what stands for the row shows what a click on the row the list stands
    // on shows.
    void commandsOn(QDialog& form, QAbstractItemView* list, const QString& where, const QStringList& standing)
    {
        const QString window = kit::ui::formName(form);
        menuCommandsOn(form, list, where, standing);
        QPointer<QAbstractItemView> alive(list);
        // each button shown with a caption of the list (one hidden from the
        // walk's master where the table of roads brings it back), and each
        // button the table names (a panel's, hidden until the command's own
        // step opens it; a caption a tick gives)
        // (with the row of a second road of the button, where the table has one)
        struct Pressed {
            QPointer<QAbstractButton> first;
            QString second;
            const Command* road = nullptr;
        };
        QList<Pressed> buttons;
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            const CommandRoad* road = roadOf(window, *b);
            if ((b->isVisibleTo(&form) ||
                 (road && road->hiddenOn && where.endsWith(u'.' + QLatin1String(road->hiddenOn)))) &&
                kCommandCaptions.contains(b->text().remove(u'&').trimmed()))
                buttons.push_back({b, b->text().remove(u'&').trimmed()});
        }
        for (const Command& c : kCommands)
            if (window == QLatin1String(c.window) && c.button)
                if (auto* b = form.findChild<QAbstractButton*>(QLatin1String(c.button))) {
                    const QString caption = QString::fromUtf8(c.caption);
                    bool listed = false;
                    for (const Pressed& x : std::as_const(buttons))
                        listed = listed || (x.first == b && x.second == caption && !c.anotherRoad);
                    if (!listed)
                        buttons.push_back({b, caption, c.anotherRoad ? &c : nullptr});
                }
        // the edit's commands last, "Novo" and "Cancelar" at the end: they
        // may end the document the other commands act on; those hidden from
        // the walk's master after them
        std::stable_sort(buttons.begin(), buttons.end(), [&window](const Pressed& x, const Pressed& y) {
            const auto rank = [&window](const QAbstractButton* b, const QString& caption) {
                const CommandRoad* road = b ? roadOf(window, *b) : nullptr;
                return kEditCommands.indexOf(caption) + 1 + (road && road->hiddenOn ? int(kEditCommands.size()) : 0);
            };
            return rank(x.first, x.second) < rank(y.first, y.second);
        });
        running_ = nullptr;
        QPointer<QAbstractButton> closing;  // a command that closes the window, pressed last
        for (const auto& [button, caption, secondRoad] : std::as_const(buttons)) {
            if (!button || !alive || !form.isVisible())
                return;
            // the table's row naming this button, else its row of the caption
            const Command* command = secondRoad;
            for (const Command& c : kCommands)
                if (!secondRoad && !c.anotherRoad && window == QLatin1String(c.window) &&
                    caption == QString::fromUtf8(c.caption) && (!command || !command->button) &&
                    (!c.button || button->objectName() == QLatin1String(c.button)))
                    command = &c;
            const QString label = commandKey(window, caption, command ? command->button : nullptr);
            commandsMet << label;
            if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                std::cout << "  command button " << button->objectName().toStdString() << " \"" << caption.toStdString()
                          << "\"" << (command && command->notRun ? " (not run)" : "") << std::endl;
            if (!command) {
                fault(where, QStringLiteral("the command \"") + caption +
                                 QStringLiteral("\" is missing from the table of commands"));
                continue;
            }
            if (command->over && list->objectName() != QLatin1String(command->over))
                continue;
            running_ = command;
            if (command->neverOn)
                neverOnOver(form, list, where, *button, *command);
            if (command->closes)
                closing = button;
            if (command->notRun)
                continue;
            const bool ofTheEdit = kEditCommands.contains(caption);
            // "Cancelar" is run answered "Sim" and answered "Não", a
            // deletion declined only (a deletion would take the row from the
            // windows walked after)
            // a batch runs answered "Não", then "Sim": what it writes is
            // the walk's rows' own (their marks, their postings)
            const bool batch = kBatchCommands.contains(caption);
            const QList<bool> answers = caption == QLatin1String("Cancelar")  ? QList<bool>{true, false}
                                        : caption == QLatin1String("Excluir") ? QList<bool>{false}
                                        : batch                               ? QList<bool>{false, true}
                                                                              : QList<bool>{true};
            const QString named =
                caption + (command->button ? QStringLiteral(" [") + QLatin1String(command->button) + u']' : QString());
            for (const bool answer : answers) {
                if (!button || !alive || !form.isVisible())
                    return;
                if (!ofTheEdit && !command->bringOn && !button->isEnabled())
                    continue;
                turnOn(form, *command);
                leftClick(list, 1);
                // the edits open now are the walk's own clicks' (a job site
                // clicked holds that site for its "Alterar"): those the
                // command's own steps open from here on ("Alterar" to turn
                // it on included) are ended after it, or reported
                std::vector<const kit::ui::EditHold*> before = openHolds(form);
                if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                    for (const kit::ui::EditHold* h : before)
                        std::cout << "  open as " << named.toStdString() << " begins: " << h->name().toStdString()
                                  << " " << h->key().toString().toStdString() << std::endl;
                // the second row chosen again and the button turned on, as
                // before the boxes were typed (a search typed and put back
                // reads the list again)
                const auto bringOn = [&] {
                    if (!command->bringOn)
                        return;
                    SayingYes yes;
                    PromptsInstalled installed(&yes);
                    command->bringOn(form);
                    settle();
                    closePopups();
                    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                        std::cout << "  brought on, said: " << yes.said.join(u';').toStdString() << std::endl;
                };
                if (command->bringOn) {
                    bringOn();
                    if (!button || !alive || !form.isVisible())
                        return;
                    // (off over this list's rows, as any command: one
                    // never run over any fails at the end)
                    if (!ofTheEdit && (!button->isEnabled() || !button->isVisibleTo(&form))) {
                        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                            std::cout << "  " << named.toStdString() << ": off here" << std::endl;
                        endCommandsEdits(form, where, named, before, button);
                        continue;
                    }
                }
                // (an addition only its save ends is typed as the user types
                // the new row, its own boxes: nothing of the walk's there)
                // a button hidden from the walk's master: the document its
                // road brings back comes first, as the user has it before
                // typing, the second row chosen again
                const CommandRoad* road = roadOf(window, *button);
                const bool hiddenRoad = road && road->hiddenOn;
                if (ofTheEdit && hiddenRoad && road->begin) {
                    {
                        SayingYes yes;
                        PromptsInstalled installed(&yes);
                        road->begin(form);
                        settle();
                        closePopups();
                    }
                    if (!button || !alive || !form.isVisible())
                        return;
                    if (list->model() && list->model()->rowCount() >= 2)
                        leftClick(list, 1);
                }
                std::vector<TypedBox> typed =
                    command->saved ? std::vector<TypedBox>{} : typeFreeBoxes(form, list, *command, [&] {
                        if (alive && form.isVisible())
                            leftClick(list, 1);
                        bringOn();
                    });
                if (!button || !alive || !form.isVisible())
                    return;
                // a box typed outside the list's panel closes it as the
                // user leaves it (the job sites'): the panel brought up
                // again as the user brings it up, the row chosen again;
                // a box the bringing up fills again is no longer the walk's
                if (!list->isVisibleTo(&form) || (!hiddenRoad && !command->bringOn && !button->isVisibleTo(&form))) {
                    if (const ListEntry* entry = entries_.value(where); entry && entry->bringUp) {
                        SayingYes yes;
                        PromptsInstalled installed(&yes);
                        entry->bringUp(form);
                        settle();
                        closePopups();
                    }
                    if (!button || !alive || !form.isVisible())
                        return;
                    if (list->isVisibleTo(&form)) {
                        const std::vector<const kit::ui::EditHold*> held = openHolds(form);
                        leftClick(list, 1);
                        for (const kit::ui::EditHold* h : opened(form, held))
                            before.push_back(h);
                        bringOn();
                    }
                    std::erase_if(typed, [](const TypedBox& t) {
                        return !t.box || shownText(t.box).value_or(QString()) != t.shown;
                    });
                    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                        std::cout << "  list brought up again before " << named.toStdString() << std::endl;
                }
                if (!button || !alive || !form.isVisible())
                    return;
                // a user presses no hidden button: one the table does not
                // bring back is a fault, and not pressed
                if (!ofTheEdit && !hiddenRoad && !button->isVisibleTo(&form)) {
                    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                        std::cout << "  " << named.toStdString() << ": hidden here" << std::endl;
                    endCommandsEdits(form, where, named, before, button);
                    continue;
                }
                if (ofTheEdit) {
                    const QSet<QString> ofRowShown = onlyOf(currentRowValues(list), rowValues(list, 0));
                    const QSet<QString> keysBefore = command->saved ? keysOf(*command->saved) : QSet<QString>{};
                    if (!runEditCommand(form, *button, caption, answer, *command, before))
                        continue;
                    if (command->saved && alive && form.isVisible())
                        savedAdditionOn(form, list, where, caption, *command->saved, ofRowShown, keysBefore);
                } else if (button->isCheckable()) {
                    // a mode tick turned on, then off
                    if (!button->isChecked())
                        button->click();
                    settle();
                    if (button && button->isChecked())
                        button->click();
                } else if (batch) {
                    std::unique_ptr<SayingYes> say =
                        answer ? std::make_unique<SayingYes>() : std::make_unique<SayingNo>();
                    PromptsInstalled installed(say.get());
                    button->click();
                } else if (kAnsweredYes.contains(caption)) {
                    SayingYes yes;
                    PromptsInstalled installed(&yes);
                    button->click();
                    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                        std::cout << "  said: " << yes.said.join(u';').toStdString() << std::endl;
                } else {
                    button->click();
                }
                settle();
                closePopups();
                if (!alive || !form.isVisible())
                    return;
                const QString ran =
                    ofTheEdit || batch ? named + (answer ? QStringLiteral(" (Sim)") : QStringLiteral(" (Não)")) : named;
                // (the boxes typed told before the compare's own click)
                keptAfter(form, where, caption, ran, typed, button);
                if (command->storedAfter)
                    if (const std::optional<QString> instead = command->storedAfter(form))
                        fault(where, QStringLiteral("after \"") + ran + QStringLiteral("\" ") + *instead);
                compareAfter(form, list, where, standing, window, caption, ran, *command, button);
                if (ofTheEdit && command->comparedOpen && alive && form.isVisible())
                    endOpenEdit(form, caption);
                if (alive && form.isVisible() && !command->noConfirmAfter)
                    confirmAfter(form, list, where, ran);
                // an edit its own steps opened (the O.S.'s "Alterar" that
                // turns the item's "Confirma" on) ends by the window's
                // "Cancelar", so the next command does not run inside it
                if (!ofTheEdit && alive)
                    endCommandsEdits(form, where, ran, before, button);
            }
        }
        if (closing && alive && form.isVisible())
            closesTheWindow(form, list, where, *closing);
    }

    // The edits a command's own steps opened since `before` (the O.S.'s
    // "Alterar" that turns the item's "Confirma" on) end by the window's
    // "Cancelar", so the next command does not run inside them; one no
    // "Cancelar" ends is a fault.
    void endCommandsEdits(QDialog& form, const QString& where, const QString& ran,
                          const std::vector<const kit::ui::EditHold*>& before, const QWidget* near)
    {
        if (!form.isVisible() || opened(form, before).empty())
            return;
        endOpened(form, before, near);
        if (form.isVisible() && !opened(form, before).empty())
            fault(where,
                  QStringLiteral("\"") + ran + QStringLiteral("\" leaves an edit open that no \"Cancelar\" ends"));
    }

    // The window's menu commands of the menu captions, found as its buttons
    // are: in the table, and run with the second row chosen where the table
    // runs them.
    void menuCommandsOn(QDialog& form, QAbstractItemView* list, const QString& where, const QStringList& standing)
    {
        const QString window = kit::ui::formName(form);
        QPointer<QAbstractItemView> alive(list);
        running_ = nullptr;  // no command of the last list turned on in the second instance
        QList<QPointer<QAction>> actions;
        for (QAction* a : form.findChildren<QAction*>())
            if (kMenuCommandCaptions.contains(a->text().remove(u'&').trimmed()))
                actions << a;
        for (const QPointer<QAction>& action : actions) {
            if (!action || !alive || !form.isVisible())
                return;
            const QString caption = action->text().remove(u'&').trimmed();
            commandsMet << window + u'.' + caption;
            const Command* command = nullptr;
            for (const Command& c : kCommands)
                if (window == QLatin1String(c.window) && caption == QString::fromUtf8(c.caption))
                    command = &c;
            if (!command) {
                fault(where, QStringLiteral("the menu command \"") + caption +
                                 QStringLiteral("\" is missing from the table of commands"));
                continue;
            }
            if (command->notRun || !action->isEnabled())
                continue;
            leftClick(list, 1);
            {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                action->trigger();
                settle();
                closePopups();
            }
            if (!alive || !form.isVisible())
                return;
            compareAfter(form, list, where, standing, window, caption, caption, *command, nullptr);
        }
    }

    // A box the walk typed into before a command, and what it showed then.
    struct TypedBox {
        QPointer<QWidget> box;
        QString path;
        QString shown;
    };

    // What the user may type in a box of its kind that no row of the walk
    // holds: a day beside the one shown (earlier before today, later from
    // today on, so a period typed keeps its rows and what a command dates
    // comes after the walk's rows of today), an amount, a text.
    static QString distinctValue(QWidget* box)
    {
        if (auto* d = qobject_cast<kit::ui::DateEdit*>(box)) {
            const QDate today = QDate::currentDate();
            const QDate at = d->date().isValid() ? d->date() : today;
            return (at >= today ? at.addDays(1) : at.addDays(-1)).toString(QStringLiteral("ddMMyyyy"));
        }
        if (qobject_cast<kit::ui::RealEdit*>(box))
            return QStringLiteral("7,31");
        return QStringLiteral("TECLADO");
    }

    // The lists of the window as they stand: their rows and current row.
    static QString listsOf(QDialog& form)
    {
        QStringList out;
        for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>()) {
            if (!v->model() || qobject_cast<QHeaderView*>(v) || !v->isVisibleTo(&form))
                continue;
            out << v->objectName() + u':' + QString::number(v->currentIndex().row());
            for (int r = 0; r < qMin(v->model()->rowCount(), 8); ++r)
                out << rowText(v, r);
        }
        return out.join(u'\n');
    }

    // `text` typed into the box as the user types it, and the box left for
    // the list (the next box the focus would pass to is not entered: its
    // leaving would be told as this one's).
    static void typeAndLeave(QDialog& form, QWidget* box, const QString& text, QWidget* list)
    {
        QPointer<QWidget> alive(box);
        if (auto* e = qobject_cast<QLineEdit*>(box); e && text.isEmpty()) {
            e->setFocus();
            e->selectAll();
            e->del();
        } else if (!typeInto(form, box->objectName().toLatin1().constData(), text).isEmpty()) {
            return;
        }
        if (alive && list)
            list->setFocus(Qt::MouseFocusReason);
        settle();
        closePopups();
    }

    // Whether typing into the box read a list again or showed another row.
    static bool moved(QDialog& form, QAbstractItemView* list, const QStringList& ofARow, const QString& listing,
                      const Screen& shown)
    {
        return listsOf(form) != listing || !sameOn(ofARow, screenOf(form, list), shown);
    }

    // The boxes among `paths` that are searches: typed in turn in a second
    // instance of the window brought to the row showing `shown`, each reads a
    // list again or shows another row (a new instance after each search
    // found, so one search never hides the next). Nothing where the window
    // has one instance.
    std::optional<QSet<QString>> searchBoxes(QDialog& form, QAbstractItemView* list, const QString& shown,
                                             const QStringList& paths, const QStringList& ofARow)
    {
        const QString window = kit::ui::formName(form);
        if (!every || kOneInstance.contains(window))
            return std::nullopt;
        const ListEntry* entry = entries_.value(window + u'.' + list->objectName());
        QSet<QString> found;
        for (qsizetype next = 0; next < paths.size();) {
            const qsizetype from = next;
            if (!probeFrom(form, list, entry, shown, paths, ofARow, next, found) || next == from)
                return std::nullopt;
        }
        return found;
    }

    // One second instance of searchBoxes: the boxes typed from `next` on
    // until one is a search (added to `found`); false where the instance
    // does not come to the row.
    bool probeFrom(QDialog& form, QAbstractItemView* list, const ListEntry* entry, const QString& shown,
                   const QStringList& paths, const QStringList& ofARow, qsizetype& next, QSet<QString>& found)
    {
        const QString window = kit::ui::formName(form);
        std::optional<QSet<QString>> out;
        every->openFrom(&form, window, [&](const QString&, QDialog& second) {
            if (&second == &form || !second.isVisible())
                return;
            if (entry && entry->bringUp) {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                entry->bringUp(second);
                settle();
            }
            auto* other = second.findChild<QAbstractItemView*>(list->objectName());
            if (!other || !other->model() || !other->isVisibleTo(&second))
                return;
            for (int r = 0; r < other->model()->rowCount(); ++r)
                if (rowText(other, r) == shown) {
                    leftClick(other, r);
                    out = QSet<QString>{};
                    break;
                }
            if (!out)
                return;
            SayingNo no;
            PromptsInstalled installed(&no);
            QApplication::setActiveWindow(&second);
            for (; next < paths.size(); ++next) {
                const QString& path = paths.at(next);
                QWidget* box = nullptr;
                for (QWidget* w : second.findChildren<QWidget*>())
                    if (pathOf(w, &second) == path)
                        box = w;
                if (!box || !box->isVisibleTo(&second) || !box->isEnabled() || !second.isVisible() || !other)
                    continue;
                const QString listing = listsOf(second);
                const Screen before = screenOf(second, other);
                typeAndLeave(second, box, distinctValue(box), other);
                if (second.isVisible() && other && moved(second, other, ofARow, listing, before)) {
                    found << path;
                    ++next;
                    return;
                }
            }
        });
        settle();
        return out.has_value();
    }

    // Before a command, with the row chosen: each box the user may type in
    // that stands for no list's row (a date, an amount, a text) is given a
    // value of its own, as the user types it, and left. A box whose typing
    // reads a list again or shows another row is a search: put back as it
    // was and not counted. What each box typed then shows.
    std::vector<TypedBox> typeFreeBoxes(QDialog& form, QAbstractItemView* list, const Command& command,
                                        const std::function<void()>& again)
    {
        const QString window = kit::ui::formName(form);
        QSet<QString> ofARow;
        for (auto it = standingOf_.begin(); it != standingOf_.end(); ++it)
            if (it.key().startsWith(window + u'.'))
                for (const QString& k : it.value())
                    ofARow << k;
        QList<QPointer<QWidget>> boxes;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&form) || !w->isEnabled())
                continue;
            auto* e = qobject_cast<QLineEdit*>(w);
            auto* p = qobject_cast<QPlainTextEdit*>(w);
            if ((!e || e->isReadOnly()) && (!p || p->isReadOnly()))
                continue;
            bool inner = false;
            for (const QWidget* up = w->parentWidget(); up && up != &form && !inner; up = up->parentWidget())
                inner = qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
                        qobject_cast<const QComboBox*>(up);
            bool input = false;
            for (const char* name : command.inputs)
                input = input || w->objectName() == QLatin1String(name);
            if (!inner && !input && !ofARow.contains(pathOf(w, &form)))
                boxes << w;
        }
        // a box of the same name elsewhere on the window is not typed
        boxes.removeIf(
            [&form](const QPointer<QWidget>& b) { return form.findChildren<QWidget*>(b->objectName()).size() != 1; });
        QStringList paths;
        for (const QPointer<QWidget>& box : std::as_const(boxes))
            paths << pathOf(box, &form);
        // the searches told in a second instance, where the window has one,
        // so the window walked keeps its lists as they stand
        const QStringList rowKeys = ofARow.values();
        const int current = list->currentIndex().isValid() ? list->currentIndex().row() : 1;
        const std::optional<QSet<QString>> searches = searchBoxes(form, list, rowText(list, current), paths, rowKeys);
        std::vector<TypedBox> out;
        QSet<QString> found;  // searches found in the window itself
        // a search typed here and put back reads its list again: the row is
        // chosen again, the command's button turned on again, and the boxes
        // typed again from the first
        for (int round = 0; round < 4 && form.isVisible(); ++round) {
            out.clear();
            bool listsMoved = false;
            {
                SayingNo no;
                PromptsInstalled installed(&no);
                QApplication::setActiveWindow(&form);
                listsMoved = typeEach(form, list, boxes, searches, rowKeys, found, out);
            }
            if (!listsMoved)
                break;
            again();
        }
        return out;
    }

    // One round of typeFreeBoxes: true when a search typed and put back
    // read a list again (the round stops there).
    bool typeEach(QDialog& form, QAbstractItemView* list, const QList<QPointer<QWidget>>& boxes,
                  const std::optional<QSet<QString>>& searches, const QStringList& rowKeys, QSet<QString>& found,
                  std::vector<TypedBox>& out)
    {
        for (const QPointer<QWidget>& box : std::as_const(boxes)) {
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled() || !form.isVisible())
                continue;
            const QString path = pathOf(box, &form);
            if (found.contains(path))
                continue;
            if (searches && searches->contains(path)) {
                if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                    std::cout << "  typing " << path.toStdString() << " moves a list or its row (second instance)"
                              << std::endl;
                continue;
            }
            const QString listing = listsOf(form);
            const Screen shown = screenOf(form, list);
            const QString was = shownText(box).value_or(QString());
            typeAndLeave(form, box, distinctValue(box), list);
            if (!box || !form.isVisible())
                continue;
            if (moved(form, list, rowKeys, listing, shown)) {
                if (qEnvironmentVariableIsSet("ROW_WALK_TRACE")) {
                    const Screen now = screenOf(form, list);
                    QStringList what;
                    for (const QString& k : rowKeys)
                        if (now.value(k) != shown.value(k))
                            what << k + u'=' + now.value(k);
                    std::cout << "  typing " << path.toStdString() << " moves a list or its row "
                              << what.join(u',').toStdString() << std::endl;
                }
                typeAndLeave(form, box, was, list);
                found << path;
                if (listsOf(form) != listing)
                    return true;
                continue;
            }
            out.push_back({box, pathOf(box, &form), shownText(box).value_or(QString())});
        }
        return false;
    }

    // After a command that is not the user's own choice of a row, each box
    // typed before it keeps what it showed, unless the table names it.
    void keptAfter(QDialog& form, const QString& where, const QString& caption, const QString& ran,
                   const std::vector<TypedBox>& typed, const QAbstractButton* pressed)
    {
        const QString window = kit::ui::formName(form);
        QStringList wrong;
        for (const TypedBox& t : typed) {
            if (!t.box || !t.box->isVisibleTo(&form))
                continue;
            const QString now = shownText(t.box).value_or(QString());
            if (now == t.shown)
                continue;
            bool allowed = false;
            for (const TypedNotKept& k : kTypedNotKept)
                if (window + u'.' + t.path == QLatin1String(k.where) &&
                    allowedFor(k.caption, k.button, caption, pressed)) {
                    allowed = true;
                    typedNotKeptMet << allowanceKey(k.where, k.caption, k.button);
                }
            if (!allowed)
                wrong << t.path + QStringLiteral(" shows \"") + now + QStringLiteral("\" for the \"") + t.shown +
                             QStringLiteral("\" typed");
        }
        typedChecked << window + u'.' + ran;
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "  typed before " << ran.toStdString() << ": " << typed.size() << " boxes (" <<
                [&] {
                    QStringList p;
                    for (const TypedBox& t : typed)
                        p << t.path;
                    return p.join(u',').toStdString();
                }() << "), "
                      << (wrong.isEmpty() ? "kept" : "NOT kept") << std::endl;
        if (!wrong.isEmpty())
            fault(where, QStringLiteral("after \"") + ran + QStringLiteral("\" what the user typed is lost: ") +
                             wrong.join(QStringLiteral("; ")));
    }

    // An edit's command over the row shown: "Cancelar" of an edit "Alterar"
    // began on it, "Excluir" declined, "Novo"/"Incluir" ended by the
    // window's own "Cancelar" answered "Sim" (or by the road the table of
    // roads names); a command off while the row is only shown, within the
    // window's "Alterar". False where it does not apply (the button off,
    // with no "Alterar" that turns it on).
    bool runEditCommand(QDialog& form, QAbstractButton& button, const QString& caption, bool answer,
                        const Command& command, std::vector<const kit::ui::EditHold*> before)
    {
        QPointer<QAbstractButton> alive(&button);
        const QString window = kit::ui::formName(form);
        const CommandRoad* road = roadOf(window, button);
        // a command off while the row is only shown is run within the
        // window's "Alterar" of the row (that of the command's own panel
        // first); an "Alterar" that does not turn it on is ended again
        if (!button.isEnabled()) {
            SayingYes yes;
            PromptsInstalled installed(&yes);
            if (road && road->begin && !road->hiddenOn) {
                road->begin(form);
            } else {
                // the edit the table names, else the "Alterar" of the
                // command's own panel first
                QAbstractButton* alter =
                    command.within ? within(form, command) : captionedNear(form, &button, {QStringLiteral("Alterar")});
                if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                    std::cout << "  " << caption.toStdString() << " off, within "
                              << (alter ? alter->objectName().toStdString() : std::string("nothing")) << std::endl;
                if (!alter)
                    return false;
                takeFocusAsAClick(form, alter->objectName().toLatin1().constData());
                alter->click();
            }
            settle();
            closePopups();
            if (!alive || !form.isVisible())
                return false;
            if (!button.isEnabled()) {
                endOpened(form, before, &button);
                return false;
            }
        }
        // a user presses no hidden button
        if (!button.isVisibleTo(&form) && !(road && road->hiddenOn)) {
            if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                std::cout << "  " << caption.toStdString() << ": hidden here" << std::endl;
            endOpened(form, before, &button);
            return false;
        }
        {
            std::unique_ptr<SayingYes> say = answer ? std::make_unique<SayingYes>() : std::make_unique<SayingNo>();
            PromptsInstalled installed(say.get());
            std::unique_ptr<testsupport::ScriptedModalsGuard> answering = road ? answeredBy(road->answered) : nullptr;
            // pressed by the mouse, the button takes the focus first
            takeFocusAsAClick(form, button.objectName().toLatin1().constData());
            button.click();
            settle();
            closePopups();
        }
        if (!form.isVisible() || command.comparedOpen || command.saved)
            return true;
        // the edit the command left open (an addition, a cancel declined)
        // ends by its own button, or by the window's own "Cancelar",
        // answered "Sim"
        if (road && road->end && !opened(form, before).empty()) {
            SayingYes yes;
            PromptsInstalled installed(&yes);
            road->end(form);
            settle();
            closePopups();
        }
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "  edits open before " << caption.toStdString() << ": " << before.size() << ", opened by it "
                      << opened(form, before).size() << std::endl;
        endOpened(form, before, alive);
        if (form.isVisible() && !opened(form, before).empty())
            fault(window,
                  QStringLiteral("\"") + caption + QStringLiteral("\" leaves an edit open that no \"Cancelar\" ends"));
        return true;
    }

    // A visible button of the window, on, with one of these captions.
    static QAbstractButton* captioned(QDialog& form, const QStringList& c)
    {
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&form) && b->isEnabled() && c.contains(b->text().remove(u'&').trimmed()))
                return b;
        return nullptr;
    }

    // The button that begins the edit a command is run within: the one the
    // table names, else the window's "Alterar".
    static QAbstractButton* within(QDialog& form, const Command& command)
    {
        if (!command.within)
            return captioned(form, {QStringLiteral("Alterar")});
        auto* b = form.findChild<QAbstractButton*>(QLatin1String(command.within));
        return b && b->isVisibleTo(&form) && b->isEnabled() ? b : nullptr;
    }

    // The edit a command left open (an addition, a cancel declined) ends by
    // the window's own "Cancelar", answered "Sim".
    void endOpenEdit(QDialog& form, const QString& caption)
    {
        if (openHold(form))
            if (QAbstractButton* cancel = captioned(form, {QStringLiteral("Cancelar"), QStringLiteral("Cancela")})) {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                cancel->click();
                settle();
                closePopups();
            }
        if (form.isVisible() && openHold(form))
            fault(kit::ui::formName(form),
                  QStringLiteral("\"") + caption + QStringLiteral("\" leaves an edit open that no \"Cancelar\" ends"));
    }

    // What the user does first to turn the command on (the table's).
    static void turnOn(QDialog& form, const Command& command)
    {
        if (!command.turnOn)
            return;
        SayingYes yes;
        PromptsInstalled installed(&yes);
        command.turnOn(form);
        settle();
        closePopups();
    }

    // A button the window has without an action: off over the row shown,
    // and within the window's "Alterar" of it.
    void neverOnOver(QDialog& form, QAbstractItemView* list, const QString& where, QAbstractButton& button,
                     const Command& command)
    {
        QPointer<QAbstractButton> alive(&button);
        leftClick(list, 1);
        const QString caption = button.text().remove(u'&').trimmed();
        if (button.isEnabled())
            fault(where, QStringLiteral("\"") + caption + QStringLiteral("\" is on over the row shown"));
        if (QAbstractButton* alter = within(form, command)) {
            SayingYes yes;
            PromptsInstalled installed(&yes);
            alter->click();
            settle();
            closePopups();
            if (alive && button.isEnabled())
                fault(where, QStringLiteral("\"") + caption + QStringLiteral("\" is on within \"") +
                                 alter->text().remove(u'&').trimmed() + u'"');
            endOpenEdit(form, caption);
        }
    }

    // A command that closes the window, pressed last: the window is gone.
    void closesTheWindow(QDialog& form, QAbstractItemView* list, const QString& where, QAbstractButton& button)
    {
        const QString caption = button.text().remove(u'&').trimmed();
        leftClick(list, 1);
        {
            SayingYes yes;
            PromptsInstalled installed(&yes);
            button.click();
            settle();
            closePopups();
        }
        if (form.isVisible())
            fault(where, QStringLiteral("\"") + caption +
                             QStringLiteral("\" is said to close the window, and leaves it open"));
        else
            commandsClosing << kit::ui::formName(form) + u'.' + caption;
    }

    // The keys of the rows of the table an addition writes to.
    QSet<QString> keysOf(const SavedAddition& a)
    {
        kit::db::Transaction tr(db_);
        QSet<QString> keys;
        for (const QVariantMap& r : kit::report::queryRows(
                 tr, QStringLiteral("select %1 from %2").arg(QLatin1String(a.key), QLatin1String(a.table))))
            keys << r.value(QLatin1String(a.key)).toString();
        return keys;
    }

    // An addition begun over the row shown starts blank: no box, combo or
    // memo keeps a value found only in that row (not in the other). The save
    // the window gives it then ends it, and the row written holds what was
    // typed.
    void savedAdditionOn(QDialog& form, QAbstractItemView* list, const QString& where, const QString& caption,
                         const SavedAddition& a, const QSet<QString>& ofRowShown, const QSet<QString>& before)
    {
        QStringList kept;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&form) || inside(w, list) || qobject_cast<QMenu*>(w))
                continue;
            const std::optional<QString> text = shownText(w);
            if (!text)
                continue;
            if (const std::optional<QString> value = shownOf(*text, ofRowShown))
                kept << pathOf(w, &form) + QStringLiteral(" shows \"") + *text + u'"';
        }
        if (!kept.isEmpty())
            fault(where, QStringLiteral("\"") + caption +
                             QStringLiteral("\" over the row shown keeps it in the new row: ") +
                             kept.mid(0, 3).join(QStringLiteral("; ")));
        {
            SayingYes yes;
            PromptsInstalled installed(&yes);
            a.typeAndSave(form);
            settle();
            closePopups();
        }
        if (const kit::ui::EditHold* h = form.isVisible() ? openHold(form) : nullptr; h && h->isAddition())
            fault(where, QStringLiteral("\"") + caption + QStringLiteral("\": the save leaves the addition open"));
        QVector<QVariantMap> rows;
        {
            kit::db::Transaction tr(db_);
            for (const QVariantMap& r :
                 kit::report::queryRows(tr, QStringLiteral("select * from %1").arg(QLatin1String(a.table))))
                if (!before.contains(r.value(QLatin1String(a.key)).toString()))
                    rows << r;
        }
        // a window that commits as it closes: the row as its own list holds it
        if (const kit::db::DataSet* ds = dataSetOf(list); rows.isEmpty() && ds && ds->isActive())
            for (int at = 0; at < ds->recordCount(); ++at)
                if (!before.contains(ds->fieldAt(at, QLatin1String(a.key)).asString())) {
                    QVariantMap r;
                    for (const QString& f : ds->fieldNames())
                        r.insert(f, ds->fieldAt(at, f).value());
                    rows << r;
                }
        if (rows.size() != 1) {
            fault(where, QStringLiteral("\"") + caption +
                             QStringLiteral("\", saved: %1 rows written to %2, not one")
                                 .arg(rows.size())
                                 .arg(QLatin1String(a.table)));
            return;
        }
        for (const auto& [column, typed] : a.typed)
            if (rows.first().value(QLatin1String(column)).toString().trimmed() != QLatin1String(typed))
                fault(where, QStringLiteral("\"") + caption +
                                 QStringLiteral("\", saved: the row written has %1 \"%2\", typed \"%3\"")
                                     .arg(QLatin1String(column), rows.first().value(QLatin1String(column)).toString(),
                                          QLatin1String(typed)));
        additionsSaved << kit::ui::formName(form) + u'.' + caption;
    }

    // Every edit of this window open now (a panel's own included).
    static std::vector<const kit::ui::EditHold*> openHolds(QDialog& form)
    {
        std::vector<const kit::ui::EditHold*> out;
        for (const kit::ui::EditHold* h : kit::ui::EditHold::alive())
            if (h->active() && h->window() && (h->window() == &form || form.isAncestorOf(h->window())))
                out.push_back(h);
        return out;
    }

    // The edits open now that were not open `before`.
    static std::vector<const kit::ui::EditHold*> opened(QDialog& form,
                                                        const std::vector<const kit::ui::EditHold*>& before)
    {
        std::vector<const kit::ui::EditHold*> out;
        for (const kit::ui::EditHold* h : openHolds(form))
            if (std::find(before.begin(), before.end(), h) == before.end())
                out.push_back(h);
        return out;
    }

    // The enabled button of one of `captions`, in the panel of `near` first.
    static QAbstractButton* captionedNear(QDialog& form, const QWidget* near, const QStringList& captions)
    {
        QAbstractButton* found = nullptr;
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&form) || !b->isEnabled() || !captions.contains(b->text().remove(u'&').trimmed()))
                continue;
            if (near && b->parentWidget() == near->parentWidget())
                return b;
            if (!found)
                found = b;
        }
        return found;
    }

    // The edits opened since `before` ended by the window's "Cancelar" (that
    // of the panel of `near` first), answered "Sim".
    void endOpened(QDialog& form, const std::vector<const kit::ui::EditHold*>& before, const QWidget* near)
    {
        QSet<const QAbstractButton*> pressed;
        for (int tries = 0; tries < 4 && form.isVisible() && !opened(form, before).empty(); ++tries) {
            // the panel's own "Cancelar" first; one that ended nothing is
            // not pressed again: the window's other "Cancelar" then (the
            // O.S.'s, where the item's split is ended and the O.S. is
            // still being altered)
            QAbstractButton* cancel = nullptr;
            for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
                if (b->isVisibleTo(&form) && b->isEnabled() && !pressed.contains(b) &&
                    QStringList{QStringLiteral("Cancelar"), QStringLiteral("Cancela")}.contains(
                        b->text().remove(u'&').trimmed()) &&
                    (!cancel || (near && b->parentWidget() == near->parentWidget())))
                    cancel = b;
            if (!cancel)
                return;
            pressed << cancel;
            SayingYes yes;
            PromptsInstalled installed(&yes);
            cancel->click();
            settle();
            closePopups();
        }
    }

    // After a command, the window's confirm: one box changed on the second
    // row and confirmed, the row holds the change and its own other values,
    // the first row is as it was. Each time a value other than the last
    // confirm's is typed, so the change is told from what it stored (a line whose
    // figures the table expects from the value it types is confirmed once).
    void confirmAfter(QDialog& form, QAbstractItemView* list, const QString& where, const QString& ran)
    {
        const ListEntry* e = entries_.value(where);
        if (!e || !e->confirm || !e->confirm->expected.empty() || !list->model() || list->model()->rowCount() < 2)
            return;
        const int n = ++confirmsAfter_[where];
        const QString was = QString::fromLatin1(e->confirm->typed);
        bool number = false;
        const double figure = was.toDouble(&number);
        // the value the table types and one beside it, in turn (a figure
        // one more, within what the row allows; a text with its last letter
        // changed)
        QString typed = was;
        if (n % 2 == 0)
            ;
        else if (number)
            typed = QString::number(figure + 1);
        else if (!typed.isEmpty())
            typed[typed.size() - 1] = typed.back() == u'A' ? u'B' : u'A';
        typedAfter_.push_back(typed.toLatin1());
        Confirm again = *e->confirm;
        again.typed = typedAfter_.back().constData();
        const int before = faults.size();
        confirmOn(form, list, where, again);
        for (int i = before; i < faults.size(); ++i)
            faults[i].replace(QStringLiteral("a right-button press, then the change confirmed"),
                              QStringLiteral("after \"") + ran +
                                  QStringLiteral("\", a right-button press, then the change confirmed"));
        confirmedAfter << kit::ui::formName(form) + u'.' + ran;
    }

    // After a command: every widget that stands for the row shows what a
    // second instance of the window brought to the row the list stands on
    // shows.
    void compareAfter(QDialog& form, QAbstractItemView* list, const QString& where, const QStringList& standing,
                      const QString& window, const QString& caption, const QString& ran, const Command& command,
                      const QAbstractButton* pressed)
    {
        {
            const QString at = window + u'.' + ran;
            commandsRun << at;
            const Screen after = screenOf(form, list);
            // a compare with the list (or all that stands for its row)
            // hidden compares nothing: only a command closing the list's
            // panel may leave it so
            bool anyShown = false;
            for (const QString& k : standing)
                anyShown = anyShown || after.contains(k);
            if ((!list->isVisibleTo(&form) || !anyShown) && !command.closesList)
                fault(where, QStringLiteral("after \"") + ran +
                                 QStringLiteral("\" the list is hidden: the window is compared over nothing"));
            const int reached = list->currentIndex().isValid() ? list->currentIndex().row() : 0;
            // a second instance of the window brought to the row reached by
            // a click, where the window opens again by its name; else a
            // click on that row in this one
            const std::optional<Screen> second = secondInstanceOn(form, list, rowText(list, reached));
            leftClick(list, reached);
            const Screen chosen = second ? *second : screenOf(form, list);
            (second ? comparedWithSecond : comparedInPlace) << at;
            QStringList wrong;
            for (const QString& k : standing) {
                const QString now = after.value(k, QStringLiteral("(hidden)"));
                const QString want = chosen.value(k, QStringLiteral("(hidden)"));
                if (now == want)
                    continue;
                bool allowed = false;
                for (const CommandDifference& d : kCommandDifferences)
                    if (window + u'.' + k == QLatin1String(d.where) &&
                        allowedFor(d.caption, d.button, caption, pressed)) {
                        allowed = true;
                        differencesMet << allowanceKey(d.where, d.caption, d.button);
                    }
                if (!allowed)
                    wrong << k + QStringLiteral(" shows \"") + now + QStringLiteral("\" for \"") + want + u'"';
            }
            if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                std::cout << "  command " << ran.toStdString() << ": " << (wrong.isEmpty() ? "sound" : "WRONG")
                          << std::endl;
            if (!wrong.isEmpty())
                fault(where, QStringLiteral("after \"") + ran +
                                 QStringLiteral("\" the row the list stands on is not the one shown: ") +
                                 wrong.mid(0, 3).join(QStringLiteral("; ")));
        }
    }

    // The window opened again over this one, brought up as the table says
    // and its list clicked on the row showing `shown`: what it shows.
    std::optional<Screen> secondInstanceOn(QDialog& form, QAbstractItemView* list, const QString& shown)
    {
        const QString window = kit::ui::formName(form);
        if (!every || kOneInstance.contains(window))
            return std::nullopt;
        const ListEntry* entry = entries_.value(window + u'.' + list->objectName());
        std::optional<Screen> out;
        every->openFrom(&form, window, [&](const QString&, QDialog& second) {
            if (&second == &form || !second.isVisible())
                return;
            if (entry && entry->bringUp) {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                entry->bringUp(second);
                settle();
            }
            if (running_)
                turnOn(second, *running_);
            auto* other = second.findChild<QAbstractItemView*>(list->objectName());
            if (!other || !other->model() || !other->isVisibleTo(&second))
                return;
            for (int r = 0; r < other->model()->rowCount(); ++r)
                if (rowText(other, r) == shown) {
                    leftClick(other, r);
                    out = screenOf(second, other);
                    break;
                }
        });
        settle();
        return out;
    }

public:
    apptest::EveryWindow* every = nullptr;              // opens the second instances
    QSet<QString> comparedWithSecond, comparedInPlace;  // window.caption
    QSet<QString> commandsMet;                          // window.caption
    QSet<QString> commandsRun;                          // window.caption
    QSet<QString> differencesMet;                       // window.widget.caption
    QSet<QString> typedNotKeptMet;                      // window.widget.caption
    QSet<QString> typedChecked;                         // window.caption: boxes typed before it
    QSet<QString> confirmedAfter;                       // window.caption: a confirm after it
    QSet<QString> commandsClosing;                      // window.caption: closed the window
    QSet<QString> additionsSaved;                       // window.caption: an addition saved

private:
    // The values of one row the other does not show, and that tell a row.
    static QSet<QString> onlyOf(const QSet<QString>& row, const QSet<QString>& other)
    {
        QSet<QString> out;
        for (const QString& v : row)
            if (!other.contains(v) && telling(v))
                out << v;
        return out;
    }

    // The visible widgets that show a value found only in the row left: a
    // box the window fills by hand that the road left on that row. Told at
    // the end of the window, once every list of it has said what stands for
    // its row.
    struct Stale {
        QString where, road, widget, text;
        QSet<QString> rowOf;  // the other lists whose current row holds the value
    };

    void staleOn(QDialog& form, QAbstractItemView* list, const QString& where, const QString& road,
                 const QSet<QString>& left)
    {
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&form) || inside(w, list) || qobject_cast<QMenu*>(w))
                continue;
            bool told = false;
            for (const QWidget* p = w->parentWidget(); p && p != &form && !told; p = p->parentWidget())
                told = qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                       qobject_cast<const QComboBox*>(p);
            if (told)
                continue;
            const std::optional<QString> text = shownText(w);
            if (!text)
                continue;
            const std::optional<QString> value = shownOf(*text, left);
            if (!value)
                continue;
            QSet<QString> rowOf;
            for (QAbstractItemView* other : form.findChildren<QAbstractItemView*>())
                if (other != list && other->model() && !qobject_cast<QHeaderView*>(other) &&
                    currentRowValues(other).contains(*value))
                    rowOf << kit::ui::formName(form) + u'.' + other->objectName();
            stale_.push_back({where, road, pathOf(w, &form), *text, rowOf});
        }
    }

    // The stale widgets of the window that stand for no other list of it
    // and are not named as the document's.
    void tellStale(const QString& window)
    {
        QSet<QString> named;
        for (const NotOfTheRow& n : kNotOfTheRow)
            named << QLatin1String(n.where);
        QMap<QString, QStringList> told;  // where and road: what is stale
        QStringList order;
        // (a window opened from another is told before the other ends)
        std::vector<Stale> others;
        for (const Stale& s : stale_) {
            if (!s.where.startsWith(window + u'.')) {
                others.push_back(s);
                continue;
            }
            bool isNamed = false;
            QStringList parts = s.widget.split(u'/');
            parts << s.widget;
            for (const QString& part : parts)
                if (named.contains(window + u'.' + part)) {
                    isNamed = true;
                    namedMet << window + u'.' + part;
                }
            if (isNamed)
                continue;
            // what stands for this list is told by the check above
            if (standingOf_.value(s.where).contains(s.widget))
                continue;
            QString otherList;
            // (while it shows that list's current row: a box that list fills,
            // left on this list's row, is told)
            for (auto it = standingOf_.begin(); it != standingOf_.end() && otherList.isEmpty(); ++it)
                if (it.key() != s.where && it.key().startsWith(window + u'.') && it.value().contains(s.widget) &&
                    s.rowOf.contains(it.key()))
                    otherList = it.key();
            if (!otherList.isEmpty()) {
                if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                    std::cout << "  " << s.where.toStdString() << ": " << s.widget.toStdString()
                              << " shows another list's row (" << otherList.toStdString() << ")" << std::endl;
                continue;
            }
            const QString key = s.where + QStringLiteral(": ") + s.road;
            if (!told.contains(key))
                order << key;
            told[key] << s.widget + QStringLiteral(" shows \"") + s.text + QStringLiteral("\" of the other row");
        }
        for (const QString& key : order) {
            const QStringList& w = told[key];
            faults << key + QStringLiteral(": ") + w.mid(0, 3).join(QStringLiteral("; ")) +
                          (w.size() > 3 ? QStringLiteral("; and %1 more").arg(w.size() - 3) : QString());
        }
        stale_ = others;
        for (auto it = standingOf_.begin(); it != standingOf_.end();)
            it = it.key().startsWith(window + u'.') ? standingOf_.erase(it) : std::next(it);
    }

    // A button or a menu command of the window, pressed as the user does.
    static bool press(QDialog& form, const char* name)
    {
        if (auto* b = form.findChild<QAbstractButton*>(QLatin1String(name))) {
            if (!b->isVisibleTo(&form) || !b->isEnabled())
                return false;
            b->click();
            settle();
            return true;
        }
        QAction* a = form.findChild<QAction*>(QLatin1String(name));
        for (QWidget* w : QApplication::allWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && !a)
                a = m->findChild<QAction*>(QLatin1String(name));
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        settle();
        return true;
    }

    // A mouse press on a button that takes the focus moves it there first:
    // the box typed is left, and its leaving handler runs, before the click.
    static void takeFocusAsAClick(QDialog& form, const char* name)
    {
        auto* b = form.findChild<QAbstractButton*>(QLatin1String(name));
        if (!b || !b->isVisibleTo(&form) || !b->isEnabled() || !(b->focusPolicy() & Qt::ClickFocus))
            return;
        QApplication::setActiveWindow(&form);
        b->setFocus(Qt::MouseFocusReason);
        settleAll();
    }

    // Types `text` over what the box holds, key by key, as the user types
    // it: only into a box the user sees and may type in. Why not, or empty.
    static QString typeInto(QDialog& form, const char* name, const QString& text)
    {
        auto* box = form.findChild<QWidget*>(QLatin1String(name));
        if (!box)
            return QStringLiteral("is not on the window");
        if (!box->isVisibleTo(&form))
            return QStringLiteral("is not shown to the user: type where the user types");
        if (!box->isEnabled())
            return QStringLiteral("is off");
        box->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(box))
            p->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
            spin->selectAll();
        for (const QChar c : text) {
            const int key = c.isDigit()    ? Qt::Key_0 + c.digitValue()
                            : c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A')
                                           : Qt::Key_unknown;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
        settle();
        return {};
    }

    // The form the change is made in, answered by its script while the
    // result lives (none: every form as the walk of every window takes it).
    static std::unique_ptr<testsupport::ScriptedModalsGuard> answeredBy(const std::optional<Answered>& a)
    {
        if (!a)
            return nullptr;
        auto forms = std::make_unique<testsupport::ScriptedModalsGuard>();
        (*forms)->expect(QLatin1String(a->form), a->script);
        return forms;
    }

    // Enter pressed on the focused box, the key's release going where the
    // focus went, as the keyboard delivers them.
    static void pressEnterOn(QWidget* at)
    {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(at, &down);
        QWidget* now = QApplication::focusWidget();
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(now ? now : at, &up);
        settle();
    }

    // The line passed box by box with Enter, `c.box` typed on the way (see
    // Confirm::byKeys); what went wrong, or nothing.
    static QString passByKeys(QDialog& form, const Confirm& c)
    {
        QApplication::setActiveWindow(&form);
        const QWidget* stop = form.findChild<QWidget*>(QLatin1String(c.confirm.front()));
        bool typed = false;
        QStringList passed;
        for (int step = 0; step < 16; ++step) {
            QWidget* at = QApplication::focusWidget();
            if (!at || at == stop || !inside(at, &form))
                break;
            if (!typed && at->objectName() == QLatin1String(c.box)) {
                if (const QString why = typeInto(form, c.box, QLatin1String(c.typed)); !why.isEmpty())
                    return QLatin1String(c.box) + u' ' + why;
                typed = true;
            }
            passed << at->objectName();
            pressEnterOn(at);
            if (QApplication::focusWidget() == at)
                return QStringLiteral("Enter stays on ") + at->objectName() + QStringLiteral(" (passed: ") +
                       passed.join(QStringLiteral(", ")) + u')';
        }
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "  passed by Enter: " << passed.join(QStringLiteral(", ")).toStdString() << std::endl;
        if (QApplication::focusWidget() != stop)
            return QStringLiteral("Enter never reaches ") + QLatin1String(c.confirm.front()) +
                   QStringLiteral(" (passed: ") + passed.join(QStringLiteral(", ")) + u')';
        if (!typed)
            if (const QString why = typeInto(form, c.box, QLatin1String(c.typed)); !why.isEmpty())
                return QLatin1String(c.box) + u' ' + why;
        return {};
    }

    static double boxFigure(QDialog& form, const char* name)
    {
        auto* box = form.findChild<kit::ui::RealEdit*>(QLatin1String(name));
        return box ? box->value() : std::nan("");
    }

    QVariantMap storedRow(const Confirm& c, const QVariant& key, kit::db::DataSet* ds = nullptr)
    {
        if (c.readFromList && ds) {
            QVariantMap row;
            const int at = ds->recNo();
            if (ds->locate(QLatin1String(c.key), key))
                for (const QString& f : ds->fieldNames())
                    row.insert(f, ds->value(f));
            ds->moveTo(at);
            return row;
        }
        kit::db::Transaction tr(db_);
        const QVector<QVariantMap> rows = kit::report::queryRows(
            tr, QStringLiteral("select * from %1 where %2 = :k").arg(QLatin1String(c.table), QLatin1String(c.key)),
            {{QStringLiteral("k"), key}});
        return rows.isEmpty() ? QVariantMap{} : rows.first();
    }

    // Change one box of the row reached and confirm.
    void confirmOn(QDialog& form, QAbstractItemView* list, const QString& where, const Confirm& c)
    {
        // the edit the confirm's own steps opened (the O.S.'s "Alterar"
        // around its item's) ends by the window's "Cancelar" once the rows
        // are read back: the commands after it do not run inside it
        const std::vector<const kit::ui::EditHold*> before = openHolds(form);
        confirmSteps(form, list, where, c);
        endCommandsEdits(form, where, QStringLiteral("the change confirmed"), before, nullptr);
    }

    void confirmSteps(QDialog& form, QAbstractItemView* list, const QString& where, const Confirm& c)
    {
        if (c.turnOn) {
            SayingYes yes;
            PromptsInstalled installed(&yes);
            c.turnOn(form);
            settle();
        }
        kit::db::DataSet* ds = dataSetOf(list);
        if (!ds) {
            fault(where, QStringLiteral("confirm: the list has no data set"));
            return;
        }
        const int a = 0, b = 1;
        leftClick(list, b);
        const QVariant keyB = ds->value(QLatin1String(c.key));
        leftClick(list, a);
        const QVariant keyA = ds->value(QLatin1String(c.key));
        const QVariantMap beforeA = storedRow(c, keyA, ds), beforeB = storedRow(c, keyB, ds);
        if (beforeA.isEmpty() || beforeB.isEmpty() || keyA == keyB) {
            fault(where, QStringLiteral("confirm: the two rows are not found in ") + QLatin1String(c.table));
            return;
        }
        kRoads.front().run(form, list, a, b);
        settle();
        closePopups();
        const double totalBefore = c.documentTotal ? boxFigure(form, c.documentTotal) : 0.0;
        QStringList said;
        {
            SayingYes yes;
            struct Keep {
                SayingYes& y;
                QStringList& out;
                ~Keep() { out = y.said; }
            } keep{yes, said};
            PromptsInstalled installed(&yes);
            const auto answering = answeredBy(c.answered);
            for (const char* name : c.alter)
                if (!press(form, name)) {
                    fault(where, QStringLiteral("confirm: ") + QLatin1String(name) + QStringLiteral(" is off"));
                    return;
                }
            if (c.byKeys) {
                if (const QString wrong = passByKeys(form, c); !wrong.isEmpty()) {
                    fault(where, QStringLiteral("confirm: ") + wrong);
                    return;
                }
            } else if (c.box) {
                if (const QString why = typeInto(form, c.box, QLatin1String(c.typed)); !why.isEmpty()) {
                    fault(where, QStringLiteral("confirm: ") + QLatin1String(c.box) + u' ' + why);
                    return;
                }
                if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                    if (auto* e = form.findChild<QLineEdit*>(QLatin1String(c.box)))
                        std::cout << "  typed: " << e->text().toStdString() << std::endl;
            }
            for (const char* name : c.confirm) {
                takeFocusAsAClick(form, name);
                if (!press(form, name)) {
                    fault(where, QStringLiteral("confirm: ") + QLatin1String(name) + QStringLiteral(" is off"));
                    return;
                }
            }
        }
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "  after confirm: editing " << ds->isEditing() << ", " << c.key << " "
                      << ds->value(QLatin1String(c.key)).toString().toStdString() << ", said "
                      << said.join(u';').toStdString() << std::endl;
        const QVariantMap afterA = storedRow(c, keyA, ds), afterB = storedRow(c, keyB, ds);
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE_ROWS"))
            for (auto it = afterB.begin(); it != afterB.end(); ++it)
                std::cout << "    " << it.key().toStdString() << "=" << it.value().toString().toStdString() << " (was "
                          << beforeB.value(it.key()).toString().toStdString() << ")" << std::endl;
        const QSet<QString> allowed = [&] {
            QSet<QString> s;
            for (const char* col : c.alsoChanging)
                s << QLatin1String(col);
            return s;
        }();
        // a text stored empty where it was none is the same text
        auto same = [](const QVariant& x, const QVariant& y) {
            return x == y || (x.toString().isEmpty() && y.toString().isEmpty());
        };
        QStringList wrong;
        // the row shown first wholly as it was: what the confirm writes of
        // itself belongs to the row it confirms
        for (auto it = beforeA.begin(); it != beforeA.end(); ++it)
            if (!same(afterA.value(it.key()), it.value()))
                wrong << QStringLiteral("the row shown first has %1 \"%2\" for \"%3\"")
                             .arg(it.key(), afterA.value(it.key()).toString(), it.value().toString());
        bool holdsChange = false;
        for (auto it = beforeB.begin(); it != beforeB.end(); ++it) {
            const QVariant now = afterB.value(it.key());
            if (same(now, it.value()) || allowed.contains(it.key()))
                continue;
            bool number = false;
            const double typedNumber = QString::fromLatin1(c.typed).toDouble(&number);
            const bool added = c.addedTo && it.key() == QLatin1String(c.addedTo) && number &&
                               std::abs(now.toDouble() - (it.value().toDouble() + typedNumber)) < 0.005;
            if (!holdsChange &&
                (added ||
                 (!c.addedTo && (now.toString().trimmed().compare(QLatin1String(c.typed), Qt::CaseInsensitive) == 0 ||
                                 (number && now.canConvert<double>() && now.toDouble() == typedNumber)))))
                holdsChange = true;
            else
                wrong << QStringLiteral("the row reached has %1 \"%2\" for its own \"%3\"")
                             .arg(it.key(), now.toString(), it.value().toString());
        }
        for (const auto& [column, figure] : c.expected)
            if (std::abs(afterB.value(QLatin1String(column)).toDouble() - figure) > 0.005)
                wrong << QStringLiteral("the row reached has %1 \"%2\", not %3")
                             .arg(QLatin1String(column), afterB.value(QLatin1String(column)).toString())
                             .arg(figure);
        if (c.documentTotal && c.rowTotal) {
            const double moved = afterB.value(QLatin1String(c.rowTotal)).toDouble() -
                                 beforeB.value(QLatin1String(c.rowTotal)).toDouble();
            const double now = boxFigure(form, c.documentTotal);
            if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
                std::cout << "  " << c.documentTotal << ": " << totalBefore << " -> " << now << std::endl;
            if (!(std::abs(now - (totalBefore + moved)) < 0.005))
                wrong << QStringLiteral("the document's total %1 is %2, not %3 (the row reached's change alone)")
                             .arg(QLatin1String(c.documentTotal))
                             .arg(now, 0, 'f', 2)
                             .arg(totalBefore + moved, 0, 'f', 2);
        }
        if (!holdsChange)
            wrong << QStringLiteral("the row reached does not hold \"%1\"%2")
                         .arg(QLatin1String(c.typed),
                              said.isEmpty() ? QString()
                                             : QStringLiteral(" (said: ") + said.join(QStringLiteral("; ")) + u')');
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "  change and confirm: " << (wrong.isEmpty() ? "sound" : "WRONG") << std::endl;
        if (!wrong.isEmpty())
            fault(where, QStringLiteral("a right-button press, then the change confirmed: ") +
                             wrong.mid(0, 3).join(QStringLiteral("; ")));
        if (list && form.isVisible())
            leftClick(list, a);
    }

    // The edit of this window open now, if any (a panel's own included).
    static const kit::ui::EditHold* openHold(QDialog& form)
    {
        for (const kit::ui::EditHold* h : kit::ui::EditHold::alive())
            if (h->active() && h->window() && (h->window() == &form || form.isAncestorOf(h->window())))
                return h;
        return nullptr;
    }

    static bool isAlive(const kit::ui::EditHold* hold)
    {
        for (const kit::ui::EditHold* h : kit::ui::EditHold::alive())
            if (h == hold)
                return true;
        return false;
    }

    // Open the edit of the row shown, move the list under it, close it.
    void editOn(QDialog& form, QAbstractItemView* list, const QString& where, const QStringList& standing,
                const EditOpen& e)
    {
        kit::db::DataSet* ds = dataSetOf(list);
        if (!ds) {
            fault(where, QStringLiteral("edit: the list has no data set"));
            return;
        }
        QPointer<QAbstractItemView> alive(list);
        const int a = 0, b = 1;
        leftClick(list, b);
        const Screen onB = screenOf(form, list);
        leftClick(list, a);
        SayingYes yes;
        PromptsInstalled installed(&yes);
        std::unique_ptr<testsupport::ScriptedModalsGuard> answering = answeredBy(e.answered);
        for (const char* name : e.begin)
            if (!press(form, name)) {
                fault(where, QStringLiteral("edit: ") + QLatin1String(name) + QStringLiteral(" is off"));
                return;
            }
        const kit::ui::EditHold* hold = openHold(form);
        const auto close = [&] {
            e.end(form);
            settle();
            if (isAlive(hold) && hold->active())
                fault(where, QStringLiteral("edit: still open once ended"));
        };
        if (!hold) {
            fault(where, QStringLiteral("edit: no edit began"));
            close();
            return;
        }
        answering.reset();
        if (e.box)
            if (const QString why = typeInto(form, e.box, QLatin1String(e.typed)); !why.isEmpty()) {
                fault(where, QStringLiteral("edit: ") + QLatin1String(e.box) + u' ' + why);
                close();
                return;
            }
        const bool held = hold->form() == kit::ui::EditForm::Held;
        const QVariant began = hold->key();
        const Screen typed = screenOf(form, list);
        ds->moveTo(dataRowOf(list, b));
        settle();
        if (!alive || !form.isVisible() || !isAlive(hold))
            return;
        const Screen reached = screenOf(form, list);
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "  edit " << (held ? "held" : "re-target") << ": list moved under it" << std::endl;
        QStringList wrong;
        for (const QString& k : standing) {
            QString want = (held ? typed : onB).value(k, QStringLiteral("(hidden)"));
            QString now = reached.value(k, QStringLiteral("(hidden)"));
            if (!held) {
                // a re-target edit's buttons are the edit's, and its boxes
                // open to typing, where browsing shows them closed
                if (form.findChild<QAbstractButton*>(k.section(u'/', -1)))
                    continue;
                want.remove(QStringLiteral(" (off)"));
                now.remove(QStringLiteral(" (off)"));
            }
            if (now != want)
                wrong << k + QStringLiteral(" shows \"") + now + QStringLiteral("\" for \"") + want + u'"';
        }
        if (!hold->active())
            wrong << QStringLiteral("the edit ended");
        else if (held && hold->key() != began)
            wrong << QStringLiteral("the edit left the row it began on");
        else if (!held && (hold->key() == began || hold->key().isNull()))
            wrong << QStringLiteral("the edit keeps the row it began on, the boxes show another");
        if (!wrong.isEmpty())
            fault(where, QStringLiteral("the list moved under an open edit: ") +
                             wrong.mid(0, 3).join(QStringLiteral("; ")) +
                             (wrong.size() > 3 ? QStringLiteral("; and %1 more").arg(wrong.size() - 3) : QString()));
        close();
        if (alive && form.isVisible())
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
    kit::db::Database& db_;
    std::vector<Stale> stale_;
    QMap<QString, QStringList> standingOf_;  // window.list: what stands for its row
    QHash<QString, int> confirmsAfter_;      // window.list: confirms after a command
    const Command* running_ = nullptr;       // the command being run
    std::list<QByteArray> typedAfter_;       // the values they typed
};

class RowFollowWalkTest : public testsupport::DbTest {};

TEST_F(RowFollowWalkTest, WhatStandsForTheRowFollowsEveryWayItBecomesCurrent)
{
    for (const char* sql : kTwoRows)
        exec(QLatin1String(sql));
    QElapsedTimer clock;
    clock.start();
    RowWalk rows(db());
    apptest::EveryWindow walk(db());
    rows.every = &walk;
    standOnOrder1300();
    // the project pictures over an O.S. of three items, the goods receipt of
    // the purchase order of two
    walk.setProjectOs(62);
    walk.setPurchaseOrder(202);
    // The client's financial situation of the sales form opens over the
    // form's document: walked there, on order 1300, and not where the
    // registry opens it alone, with no document to show.
    bool overSales = false, situationOpened = false;
    apptest::EveryWindow::Check check = [&](const QString&, QDialog& form) {
        const QString name = kit::ui::formName(form);
        if (name == QLatin1String("TF_Sitfin") && !overSales)
            return;
        rows.check(form);
        if (name == QLatin1String("TF_Vendas") && !situationOpened && form.isVisible()) {
            situationOpened = true;
            loadSales(form, 1300, false);
            overSales = true;
            walk.openFrom(&form, QStringLiteral("TF_Sitfin"), check);
            overSales = false;
        }
    };
    walk.visitEverything(check);
    // the cheques of ANA's, as "Cheques" of the collection opens them on her
    // instalment
    walk.openWith(
        QStringLiteral("TF_Cheques"),
        [] {
            finance::receivables::Instalment instalment;
            instalment.cCliente = 101;
            finance::cheques::TF_Cheques form(instalment, nullptr, registers::currentContext());
            kit::ui::execModal(form);
        },
        check);
    // the older settlement window, which the payables entry's pop-up opens
    walk.openWith(
        QStringLiteral("TF_Bpagar"),
        [] {
            finance::payables::TF_Bpagar form(nullptr, registers::currentContext());
            kit::ui::execModal(form);
        },
        check);
    for (const ListEntry& e : kLists) {
        const QString where = QLatin1String(e.window) + u'.' + QLatin1String(e.list);
        if (!rows.met.contains(where))
            rows.faults << where + QStringLiteral(": in the table, never met standing for its row");
    }
    for (const NotOfTheRow& n : kNotOfTheRow)
        if (!rows.namedMet.contains(QLatin1String(n.where)))
            rows.faults << QLatin1String(n.where) +
                               QStringLiteral(": named as the document's, and never met showing a list's row value");
    sales::consult::setCurrentConsultation(std::nullopt);
    // the documents loaded leave no mode to the windows opened after
    sales::U_Vendas = sales::SalesState{};
    shell::PesproModo.clear();
    QStringList pending;
    {
        QHash<QString, const ShortList*> known;
        for (const ShortList& k : kShortLists)
            known.insert(QLatin1String(k.where), &k);
        rows.short_.removeDuplicates();
        // a list the table still calls short that came up with two rows
        for (const ShortList& k : kShortLists)
            if (rows.walkedLists.contains(QLatin1String(k.where)) && !rows.short_.contains(QLatin1String(k.where)))
                rows.faults << QLatin1String(k.where) +
                                   QStringLiteral(": walked with two rows, and the table still names it short");
        for (const QString& where : rows.short_) {
            const ShortList* k = known.value(where);
            if (!k)
                rows.faults << where + QStringLiteral(
                                           ": shown with fewer than two rows, and the table neither "
                                           "brings it up nor says why not");
            else if (k->pending)
                pending << where;
        }
    }
    for (const Command& c : kCommands)
        if (!rows.commandsMet.contains(commandKey(QLatin1String(c.window), QString::fromUtf8(c.caption), c.button)))
            rows.faults << QLatin1String(c.window) + QStringLiteral(": the command \"") + QString::fromUtf8(c.caption) +
                               QStringLiteral("\" is in the table of commands and was never met");
    // a command of the table to run that never ran (its button always off
    // over the rows, an edit's cancel with no edit to begin)
    for (const Command& c : kCommands) {
        if (c.notRun)
            continue;
        const QString at = commandKey(QLatin1String(c.window), QString::fromUtf8(c.caption), c.button);
        bool ran = false;
        for (const QString& r : std::as_const(rows.commandsRun))
            ran = ran || r == at || r.startsWith(at + QStringLiteral(" ("));
        if (!ran)
            rows.faults << QLatin1String(c.window) + QStringLiteral(": the command \"") + QString::fromUtf8(c.caption) +
                               QStringLiteral("\" is in the table to run and never ran");
    }
    // the commands checked otherwise: a window closed, an addition saved
    for (const Command& c : kCommands) {
        const QString at = QLatin1String(c.window) + u'.' + QString::fromUtf8(c.caption);
        if (c.closes && !rows.commandsClosing.contains(at))
            rows.faults << at + QStringLiteral(": said to close the window, and never pressed");
        if (c.saved && !rows.additionsSaved.contains(at))
            rows.faults << at + QStringLiteral(": an addition its save ends, never saved");
    }
    for (const CommandDifference& d : kCommandDifferences)
        if (!rows.differencesMet.contains(allowanceKey(d.where, d.caption, d.button)))
            rows.faults << QLatin1String(d.where) + QStringLiteral(": allowed to differ after \"") +
                               QString::fromUtf8(d.caption) + QStringLiteral("\", and never differs");
    for (const TypedNotKept& k : kTypedNotKept)
        if (!rows.typedNotKeptMet.contains(allowanceKey(k.where, k.caption, k.button)))
            rows.faults << QLatin1String(k.where) + QStringLiteral(": named as refilled by \"") +
                               QString::fromUtf8(k.caption) + QStringLiteral("\", and keeps what was typed");
    rows.faults.removeDuplicates();
    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
        std::cout << "Lists with fewer than two rows: " << rows.short_.join(QStringLiteral(", ")).toStdString()
                  << std::endl;
    EXPECT_TRUE(rows.faults.isEmpty()) << rows.faults.join(u'\n').toStdString();
    std::cout << "Lists standing for their row: " << rows.lists << " in " << rows.windows.size() << " windows, "
              << clock.elapsed() << " ms; still to be brought up: " << pending.size() << std::endl;
    {
        QSet<QString> commandWindows;
        int notRun = 0;
        for (const QString& c : std::as_const(rows.commandsRun))
            commandWindows << c.section(u'.', 0, 0);
        for (const Command& c : kCommands)
            notRun += c.notRun ? 1 : 0;
        std::cout << "Commands run after a row chosen: " << rows.commandsRun.size() << " in " << commandWindows.size()
                  << " windows (" << rows.comparedWithSecond.size()
                  << " compared with a second instance of the window, the others with a click on the row), "
                  << rows.confirmedAfter.size()
                  << " followed by the window's confirm; in the table and not run yet: " << notRun << "; "
                  << rows.typedChecked.size() << " with the boxes typed before them kept" << std::endl;
        if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
            std::cout << "Compared in place: " << QStringList(rows.comparedInPlace.values()).join(u',').toStdString()
                      << std::endl;
    }
    if (qEnvironmentVariableIsSet("ROW_WALK_TRACE"))
        std::cout << "Still to be brought up: " << pending.join(QStringLiteral(", ")).toStdString() << std::endl;
}

// The commands of a document window that leave no document on it: each
// runs over a document shown with every header box filled, and the window
// then shows what it shows just opened (every box, tick and list choice,
// the special-table panel, which commands are on) and keeps no stored
// header behind the emptied boxes for a derivation, "Alterar" or a print
// to act on.
const char* const kFilledDocument[] = {
    "insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF, CLI_ENDERECO, CLI_END_COB, "
    "CLI_CEP, CLI_CEP_COB, CLI_TELEFONE) values (101, 1, '2026-01-10', 'ANA', '111.444.777-35', 'RUA A', 'RUA A', "
    "'88000-000', '88000-000', '4833330000')",
    "insert into FUNCIONARIOS (CODIGO, NOME, DTADM, SETOR, TIPO) values (101, 'JOAO', '2020-03-02', '1', '2')",
    "insert into ARQUITETO (CODIGO, DESCRICAO) values (101, 'ANA')",
    "insert into AMBIENTES (CODIGO, DESCRICAO) values (101, 'REVISTA')",
    "insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, ARQUITETO, COLOCADOR, VALOR, OBRA, "
    "ENDERECO, CIDADE, PRENTREGA, OBS, MAODEOBRA, IPI, MJM, C_ESP, COMISSAO_ARQ, IND_COMARQ) values (70, '1', "
    "current_date, '101', 'ANA', 'JOAO', 'ANA', 'REVISTA', 1000, 'CASA DA PRAIA', 'RUA DO MAR', 'FLORIPA', "
    "'30 DIAS', 'SEM RODAPE', 40, 25, 3, 'X', 30, 3)",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM) values (701, 70, '1', '2', 2, 'CUBA INOX', '202', 'SALA', 500, 1000, 'UN')",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (701, 70, 1, 101, 'ANA', current_date, current_date + 30, 1000, 0, '0')",
    // order 71, as filled, paid in cash, for its production orders
    "insert into MOVIMENTO (CODIGO, TIPO, TIPO_V, DATA, CODCLI, NOMCLI, VENDEDOR, ARQUITETO, COLOCADOR, VALOR, OBRA, "
    "ENDERECO, CIDADE, PRENTREGA, OBS, MAODEOBRA, IPI, MJM, C_ESP, COMISSAO_ARQ, IND_COMARQ) values (71, '2', '1', "
    "current_date, '101', 'ANA', 'JOAO', 'ANA', 'REVISTA', 1000, 'CASA DA PRAIA', 'RUA DO MAR', 'FLORIPA', "
    "'30 DIAS', 'SEM RODAPE', 40, 25, 3, 'X', 30, 3)",
    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, QTDE, DESCRICAO, COD_PRODUTO, AMBIENTE, "
    "PRECO_UNIT, TOTAL_VISTA, UM) values (711, 71, '2', '2', 2, 'CUBA INOX', '202', 'SALA', 500, 1000, 'UN')",
    "insert into CONTASR (CODIGO, C_VENDA, SEQU, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO) "
    "values (711, 71, 1, 101, 'ANA', current_date, current_date, 1000, 0, '0')",
    // the production order takes the items marked in the delivery list
    "update PARAM set ENTREGA = '2'",
};

// What each user's walk starts from: order 71 with no production order (the
// walk before may have written one and marked its items), another client's
// material under the number the next production order takes, which
// "Documento" then shows, and no user yet nor a seat of one in use (the walk
// signs its own in).
const char* const kEachUser[] = {
    "delete from MOVENTREGA1",
    "delete from MOVENTREGA",
    "update MOVIMENTO1 set OS = null where N_VENDAS = 71",
    "delete from MAT_CLI",
    "insert into MAT_CLI (CODIGO, PEDIDO, CODCLI, NOMCLI, AMBIENTE, DESCRICAO) select 901, "
    "gen_id(GEN_MOVENTREGA_ID, 0) + 1, 102, 'OUTRO', 'SALA', 'CUBA DO OUTRO' from RDB$DATABASE",
    "delete from CONTUSU",
    "delete from USUARIOS",
};

struct NoDocumentLeft {
    const char* window;
    const char* command;
    const char* road;  // which of the command's roads, where it has more than one
    int document;      // the document shown before it
    std::function<void(QDialog&)> run;
};

// The sales document shown as "C&onsultar" shows it.
void filledSalesDocument(QDialog& f, int document)
{
    sales::TF_Vendas& v = salesForm(f);
    sales::DocumentLoader loader(v.Transtemp, v.user());
    ASSERT_TRUE(loader.load(document));
    // the version read, which a write over the document checks
    sales::U_Vendas.VersaoCarregada = {document, loader.version(), loader.architect()};
    v.openHeader(document);
    sales::showStoredDocument(v);
}

const NoDocumentLeft kNoDocumentLeft[] = {
    // the consultation closed with nothing chosen (its list of cancelled
    // documents empty)
    {"TF_Vendas", "C&onsultar", nullptr, 70,
     [](QDialog& f) {
         testsupport::ScriptedModalsGuard forms;
         forms->expect(QStringLiteral("TF_Consped"), [](QDialog& d) {
             if (auto* cancelled = d.findChild<QRadioButton*>(QStringLiteral("RadioButton10")))
                 cancelled->setChecked(true);
             d.reject();
         });
         pressNamed(f, "BitBtn5");
     }},
    // "Cancelar" of the document's "Alterar", answered "Sim"
    {"TF_Vendas", "Cancelar", nullptr, 70,
     [](QDialog& f) {
         salesForm(f).BitBtn4Click();
         pressNamed(f, "BitBtn7");
     }},
    // the production order of the order shown, "Gravar" with no item marked
    // in the delivery list ("Não possui dados na relação de entrega")
    {"TF_Vendas", "Gravar", "nothing marked", 71,
     [](QDialog& f) {
         pressNamed(f, "GerarRomaneiodeEntrega1");
         pressNamed(f, "BitBtn2");
     }},
    // the same, every item marked: the production order written
    {"TF_Vendas", "Gravar", "written", 71,
     [](QDialog& f) {
         pressNamed(f, "GerarRomaneiodeEntrega1");
         pressNamed(f, "BitBtn29");
         pressNamed(f, "BitBtn2");
     }},
};

// Boxes that differ from the window just opened once its document is gone,
// each with why.
const struct {
    const char* where;
    const char* road;  // only after this road of a command (none: after any)
    const char* why;
} kNotAsJustOpened[] = {
    {"TF_Vendas.RealEdit1", nullptr, "the item line's quantity stands at 1 for the next item, as \"Novo\" leaves it"},
    {"TF_Vendas.Edit1", "written",
     "\"Documento\" shows the number of the production order just written; nothing reads it for a document (the "
     "client materials listed are checked with the screen)"},
};

// The client materials "Incluir Materiais do Cliente(Ex. Cubas, etc...)"
// lists, while the menu has it on (the panel closed again after): the
// materials of the document shown, none without one.
QString clientMaterialsListed(QDialog& f)
{
    auto* v = qobject_cast<sales::TF_Vendas*>(&f);
    if (!v)
        return {};
    QAction* open = v->item(QStringLiteral("IncluirMateriaisdoCliente1"));
    if (!open || !open->isEnabled())
        return QStringLiteral("(off)");
    open->trigger();
    settleAll();
    QStringList listed;
    for (const QVariantMap& row : kit::report::rowsOf(v->Qy_MatCli))
        listed << row.value(QStringLiteral("PEDIDO")).toString() + u' ' +
                      row.value(QStringLiteral("NOMCLI")).toString();
    if (printing::ClientMaterialPanel* panel = printing::clientMaterialPanelOf(*v))
        panel->BitBtn54Click();
    settleAll();
    return listed.join(QStringLiteral(", "));
}

// What a document window shows: its boxes, ticks and list choices, its
// panels shown, its buttons and menu commands on, and the stored header
// behind them.
Screen documentScreen(QDialog& f)
{
    Screen out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out.insert(name, e->text());
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            out.insert(name, p->toPlainText());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out.insert(name, c->currentText());
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            out.insert(name, b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out.insert(name + QStringLiteral(" on"),
                       button->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no"));
        else if (qobject_cast<QFrame*>(w) && name.startsWith(QLatin1String("Panel")))
            out.insert(name + QStringLiteral(" shown"), w->isVisibleTo(&f) ? QStringLiteral("yes") : QString());
    }
    // the commands of its menus (the derivations of the pop-up menu among them)
    for (QAction* a : f.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            out.insert(a->objectName() + QStringLiteral(" on"),
                       a->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no"));
    if (auto* v = qobject_cast<sales::TF_Vendas*>(&f))
        out.insert(QStringLiteral("the stored header"), v->QY_MOVIMENTO.isActive() && !v->QY_MOVIMENTO.isEmpty()
                                                            ? v->QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asString()
                                                            : QString());
    return out;
}

TEST_F(RowFollowWalkTest, ACommandThatLeavesNoDocumentShowsTheWindowAsJustOpened)
{
    for (const char* sql : kFilledDocument)
        exec(QLatin1String(sql));
    // A user who only consults (every right, 184 among them) and one who
    // works the documents (every right but 184), for whom the commands that
    // act on the document shown are on.
    QString working(198, u'S');
    working[183] = u'N';
    const struct {
        const char* name;
        QString libera;
    } users[] = {{"consulting", QString()}, {"working", working}};
    QStringList faults;
    QSet<QString> allowedMet;
    for (const auto& user : users) {
        for (const char* sql : kEachUser)
            exec(QLatin1String(sql));
        apptest::EveryWindow walk(db(), user.libera);
        for (const NoDocumentLeft& c : kNoDocumentLeft) {
            const QString window = QLatin1String(c.window);
            const QString ran = QLatin1String(user.name) + u' ' + window + QStringLiteral(" \"") +
                                QString::fromUtf8(c.command) + u'"' +
                                (c.road ? QStringLiteral(" (") + QLatin1String(c.road) + u')' : QString());
            Screen opened, after;
            walk.open(window, [&](const QString&, QDialog& f) {
                opened = documentScreen(f);
                opened.insert(QStringLiteral("the client materials listed"), clientMaterialsListed(f));
            });
            walk.open(window, [&](const QString&, QDialog& f) {
                SayingYes yes;
                PromptsInstalled installed(&yes);
                filledSalesDocument(f, c.document);
                if (documentScreen(f) == opened)
                    faults << ran + QStringLiteral(": the document did not show");
                c.run(f);
                settleAll();
                after = documentScreen(f);
                after.insert(QStringLiteral("the client materials listed"), clientMaterialsListed(f));
            });
            sales::U_Vendas = sales::SalesState{};
            for (auto it = opened.begin(); it != opened.end(); ++it) {
                if (after.value(it.key()) == it.value())
                    continue;
                bool allowed = false;
                for (const auto& n : kNotAsJustOpened)
                    if (window + u'.' + it.key() == QLatin1String(n.where) &&
                        (!n.road || (c.road && qstrcmp(n.road, c.road) == 0))) {
                        allowed = true;
                        allowedMet << QLatin1String(n.where);
                    }
                if (!allowed)
                    faults << ran + QStringLiteral(": ") + it.key() + QStringLiteral(" shows \"") +
                                  after.value(it.key()) + QStringLiteral("\" for \"") + it.value() + u'"';
            }
        }
    }
    for (const auto& n : kNotAsJustOpened)
        if (!allowedMet.contains(QLatin1String(n.where)))
            faults << QLatin1String(n.where) + QStringLiteral(": allowed to differ, and never differs");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace rowfollowwalk
