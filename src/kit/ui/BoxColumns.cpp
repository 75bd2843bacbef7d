/*
 * Limits the text a form's boxes accept to the width of the database columns that text goes to.
 * The table maps a window and box to a column, sometimes under a condition; limitBoxesToColumns
 * takes the rows of one window that hold now, finds the narrowest width for each box and sets it.
 * Widths pass through a cache that belongs to the database given to setBoxColumnsDatabase, which
 * has to be called first: without a database no box is limited. Other code can walk the same table
 * and judge its conditions through boxColumnsBegin, boxColumnsEnd and boxColumnHolds.
 */
#include "kit/ui/BoxColumns.h"

#include "kit/db/ColumnWidth.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/BoxLimit.h"
#include "kit/ui/DataLink.h"

#include <QHash>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the window, then of the box; a box's
// columns in the order its text reaches them.
constexpr BoxColumn kBoxColumns[] = {
    {"TF_Acompanhamento", "Memo1", "BOLETIM", "TEXTO"},
    {"TF_Acompanhamento1", "Memo1", "BOLETIM", "TEXTO"},
    {"TF_Agenda_IN", "Memo1", "AGENDA_I", "MENSAGEM"},
    {"TF_Altcaixa", "Edit2", "CAIXA", "HIST"},
    {"TF_Altcaixa", "Edit3", "CAIXA", "HIST1"},
    {"TF_Altcaixa", "Edit4", "CAIXA", "NUMD"},
    {"TF_Boletim", "Edit3", "BOLETIM", "CLIENTE"},
    {"TF_Boletim", "Edit4", "BOLETIM", "ENDERECO"},
    {"TF_Boletim", "Edit5", "BOLETIM", "VENDEDOR"},
    {"TF_Boletim", "Memo1", "BOLETIM", "OCORRENCIA"},
    {"TF_Boletim", "Memo2", "BOLETIM", "TEXTO"},
    {"TF_Bpagar01", "Edit3", "PRED", "DOCUMENTO"},
    {"TF_Bpagar01", "Edit4", "CAIXA", "NUMD"},
    {"TF_Bpagar01", "Edit4", "CAIXA", "N_CHEQUE"},
    {"TF_Bpagar01", "Edit4", "LANDEB", "N_CHEQUE"},
    {"TF_Bpagar01", "Edit4", "CONTASP", "NUMD"},
    {"TF_Cadcheq", "Edit2", "CHEQUES", "N_BANCO"},
    {"TF_Cadcheq", "Edit3", "CHEQUES", "EMITENTE"},
    {"TF_Cadcheq", "Edit4", "CHEQUES", "BANCO"},
    {"TF_Cadcheq", "Edit5", "CHEQUES", "AGENCIA"},
    {"TF_Cadcheq", "Edit6", "CHEQUES", "CONTA"},
    {"TF_Cadcheq", "Edit7", "CHEQUES", "DOCUMENTO"},
    {"TF_Cadcheq", "Edit7", "CAIXA", "NUMD"},
    {"TF_Cadcheq", "Edit7", "LANCRE", "NUMD"},
    {"TF_Clientes", "Edit1", "CLIENTES", "CLI_VENDEDOR"},
    {"TF_Coloca1", "Memo1", "AC_COLOCA", "TEXTO"},
    {"TF_Coloca2", "Memo1", "OS_COMC", "TEXTO"},
    {"TF_Coloca2", "Memo2", "OS_COMC", "TEXTO"},
    {"TF_Coloca3", "Memo1", "AC_COLOCA", "TEXTO"},
    {"TF_Coloca4", "Memo1", "OS_COMC", "TEXTO"},
    {"TF_Coloca4", "Memo2", "OS_COMC", "TEXTO"},
    {"TF_Comprodu", "ComboBox1", "COMPRODU", "FUNCAO"},
    {"TF_Consped", "DBEdit1", "MOVIMENTO", "ENDERECO"},
    {"TF_Consped", "DBEdit1", "MOVENTREGA", "ENDERECO"},
    {"TF_Consped", "DBEdit2", "MOVIMENTO", "CIDADE"},
    {"TF_Consped", "DBEdit3", "MOVIMENTO", "BAIRRO"},
    {"TF_Consped", "DBEdit4", "MOVIMENTO", "UF"},
    {"TF_Consped", "DBEdit5", "MOVIMENTO", "TELEFONE"},
    {"TF_Consped", "DBEdit6", "MOVIMENTO", "OBRA"},
    {"TF_Consped", "DBEdit7", "MOVIMENTO", "CONTATO"},
    {"TF_Consped", "DBEdit8", "MOVIMENTO", "ENGENHEIRO"},
    {"TF_Consped", "Edit3", "MOVIMENTO", "COMENTARIO"},
    {"TF_Consped", "Edit6", "MOVIMENTO1", "COD_PRODUTO"},
    {"TF_Consped", "Edit7", "MOVIMENTO1", "DESCRICAO"},
    {"TF_Consped", "Memo1", "MOVIMENTO", "OBS", "PARAM.N_DIAS_LIM<>7"},
    {"TF_Consped", "Memo1", "MOVIMENTO", "OBS1", "PARAM.N_DIAS_LIM=7"},
    {"TF_Consped_mdf", "Edit9", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Consped_mdf", "Edit9", "MOVIMENTO1", "AMBIENTE"},
    {"TF_ContasP", "Edit2", "CONTASP", "NUMD"},
    {"TF_ContasP", "Edit3", "CONTASP", "HIST1"},
    {"TF_ContasP", "Edit4", "CONTASP", "PLCON"},
    {"TF_ContasP", "Edit5", "CONTASP", "CODFOR"},
    {"TF_Destch", "Edit1", "CHEQUES", "DESTINO"},
    {"TF_Entra", "Edit1", "ENTRADA", "N_NOTA"},
    {"TF_Entra", "edCFOP", "ENTRADA", "CFOP"},
    {"TF_Entra", "edCLASSFISCAL", "ENTRADA", "CLASSFISCAL"},
    {"TF_Entra", "edCODTRIBU", "ENTRADA", "CODTRIBU"},
    {"TF_Entra", "edIEST", "ENTRADA", "IEST"},
    {"TF_Entra", "edNAT_OPER", "ENTRADA", "NAT_OPER"},
    {"TF_Entra", "edNOMETRANS", "ENTRADA", "NOMETRANS"},
    {"TF_Entra", "edPLACA", "ENTRADA", "PLACA"},
    {"TF_Entra", "edPORCONTA", "ENTRADA", "PORCONTA"},
    {"TF_Entra", "edUF", "ENTRADA", "UF"},
    {"TF_Entrada", "DBMemo1", "OCORRENCIAS", "TEXTO"},
    {"TF_Entrada", "Edit4", "ENTRADA", "PRAZO_PGTO"},
    {"TF_Entrada", "Edit5", "ENTRADA", "CONDI_PGTO"},
    {"TF_Excels", "Edit4", "PRODUTOS", "LINHA"},
    {"TF_Extras", "Edit2", "CONTASR", "CLIENTE"},
    {"TF_Funcionarios", "ComboBox1", "FUNCIONARIOS", "EST_CIVIL"},
    {"TF_Funcionarios", "ComboBox2", "FUNCIONARIOS", "GR_ESC"},
    {"TF_Lanchec", "Edit2", "CHEQUES", "N_BANCO"},
    {"TF_Lanchec", "Edit3", "CHEQUES", "EMITENTE"},
    {"TF_Lanchec", "Edit4", "CHEQUES", "BANCO"},
    {"TF_Lanchec", "Edit5", "CHEQUES", "AGENCIA"},
    {"TF_Lanchec", "Edit6", "CHEQUES", "CONTA"},
    {"TF_Lanchec", "Edit7", "CHEQUES", "DOCUMENTO"},
    {"TF_Lancre", "Edit1", "CAIXA", "NUMD"},
    {"TF_Lancre", "Edit1", "LANCRE", "NUMD"},
    {"TF_Lancre", "Edit2", "CAIXA", "HIST"},
    {"TF_Lancre", "Edit2", "CAIXA", "HIST1"},
    {"TF_Lancre", "Edit2", "LANCRE", "HIST"},
    {"TF_Lancre", "Edit2", "LANCRE", "HIST1"},
    {"TF_Landeb", "Edit1", "CAIXA", "NUMD"},
    {"TF_Landeb", "Edit1", "LANDEB", "NUMD"},
    {"TF_Landeb", "Edit1", "LANDEB", "N_CHEQUE"},
    {"TF_Landeb", "Edit1", "CONTASP", "NUMD"},
    {"TF_Landeb", "Edit2", "CAIXA", "HIST"},
    {"TF_Landeb", "Edit2", "CAIXA", "HIST1"},
    {"TF_Landeb", "Edit2", "LANDEB", "HIST"},
    {"TF_Landeb", "Edit2", "LANDEB", "HIST1"},
    {"TF_Landeb", "Edit2", "CONTASP", "HIST1"},
    {"TF_Lanrea", "Edit3", "CONTASA", "CONTABIL"},
    {"TF_Lanrec", "Edit3", "CONTASR", "CONTABIL"},
    {"TF_Mdcontas", "Edit10", "CONTASP", "PLCON"},
    {"TF_Medicao", "Edit1", "ORDMED", "NOMCLI"},
    {"TF_Medicao", "Edit10", "ORDMED", "COMPLEMENTO"},
    {"TF_Medicao", "Edit11", "ORDMED", "CELULAR"},
    {"TF_Medicao", "Edit12", "ORDMED", "REFERENCIA"},
    {"TF_Medicao", "Edit14", "ORDMED", "ORCPED"},
    {"TF_Medicao", "Edit2", "ORDMED", "ENDERECO"},
    {"TF_Medicao", "Edit3", "ORDMED", "BAIRRO"},
    {"TF_Medicao", "Edit4", "ORDMED", "CIDADE"},
    {"TF_Medicao", "Edit5", "ORDMED", "FONE"},
    {"TF_Medicao", "Edit6", "ORDMED", "OBS"},
    {"TF_Medicao", "Edit7", "ORDMED", "MOTMED"},
    {"TF_Medicao", "Memo2", "ORDMED", "OBS_C"},
    {"TF_Medicao_01", "Edit1", "ORDMED", "NOMCLI"},
    {"TF_Medicao_01", "Edit10", "ORDMED", "COMPLEMENTO"},
    {"TF_Medicao_01", "Edit11", "ORDMED", "CELULAR"},
    {"TF_Medicao_01", "Edit12", "ORDMED", "REFERENCIA"},
    {"TF_Medicao_01", "Edit14", "ORDMED", "ORCPED"},
    {"TF_Medicao_01", "Edit2", "ORDMED", "ENDERECO"},
    {"TF_Medicao_01", "Edit3", "ORDMED", "BAIRRO"},
    {"TF_Medicao_01", "Edit4", "ORDMED", "CIDADE"},
    {"TF_Medicao_01", "Edit5", "ORDMED", "FONE"},
    {"TF_Medicao_01", "Edit6", "ORDMED", "OBS"},
    {"TF_Medicao_01", "Edit7", "ORDMED", "MOTMED"},
    {"TF_Medicao_01", "Memo2", "ORDMED", "OBS_C"},
    {"TF_Medicao_Tolmar", "DBEdit3", "MEDICAO", "RESPONSAVEL"},
    {"TF_Medicao_Tolmar", "DBEdit4", "MEDICAO", "OCORRENCIA"},
    {"TF_Medicao_Tolmar", "DBEdit5", "MEDICAO", "AMBIENTE"},
    {"TF_Medicao_Tolmar", "DBEdit5", "PROJETOS_TOLMAR", "AMBIENTE"},
    {"TF_Medicaor_01", "Edit1", "ORDMEDR", "NOMCLI"},
    {"TF_Medicaor_01", "Edit10", "ORDMEDR", "COMPLEMENTO"},
    {"TF_Medicaor_01", "Edit11", "ORDMEDR", "CELULAR"},
    {"TF_Medicaor_01", "Edit12", "ORDMEDR", "REFERENCIA"},
    {"TF_Medicaor_01", "Edit14", "ORDMEDR", "ORCPED"},
    {"TF_Medicaor_01", "Edit2", "ORDMEDR", "ENDERECO"},
    {"TF_Medicaor_01", "Edit3", "ORDMEDR", "BAIRRO"},
    {"TF_Medicaor_01", "Edit4", "ORDMEDR", "CIDADE"},
    {"TF_Medicaor_01", "Edit5", "ORDMEDR", "FONE"},
    {"TF_Medicaor_01", "Edit6", "ORDMEDR", "OBS"},
    {"TF_Medicaor_01", "Edit7", "ORDMEDR", "MOTMED"},
    {"TF_Medicaor_01", "Memo2", "ORDMEDR", "OBS_C"},
    {"TF_Modlanc", "Edit1", "CAIXA", "HIST"},
    {"TF_Modlanc", "Edit1", "LANDEB", "HIST"},
    {"TF_Modlanc", "Edit1", "LANCRE", "HIST"},
    {"TF_Modlanc", "Edit2", "CAIXA", "HIST1"},
    {"TF_Modlanc", "Edit2", "LANDEB", "HIST1"},
    {"TF_Modlanc", "Edit2", "LANCRE", "HIST1"},
    {"TF_Movestoque", "Edit4", "MOVESTOQUE", "HISTORICO"},
    {"TF_OS_COM", "Memo1", "OS_COM", "TEXTO"},
    {"TF_OS_COMI", "Memo1", "OS_COMI", "TEXTO"},
    {"TF_Ordentr", "Edit3", "MOVIPRO1", "OBS"},
    {"TF_Ordentr", "Edit3", "MOVIENTR1", "OBS"},
    {"TF_Ordprod", "Edit3", "MOVIMENTO1", "OBS"},
    {"TF_Ordprod", "Edit3", "MOVIPRO1", "OBS"},
    {"TF_Ordprod", "Edit3", "MOVIENTR1", "OBS"},
    {"TF_Parametro", "edtDOCIE", "PARAM", "DOCIE"},
    {"TF_Parametro", "edtFRASE", "PARAM", "FRASE"},
    {"TF_Parametro", "edtHIST_COB1", "PARAM", "HIST_COB1"},
    {"TF_Parametro", "edtHIST_COB2", "PARAM", "HIST_COB2"},
    {"TF_Parametro", "edtHIST_COB3", "PARAM", "HIST_COB3"},
    {"TF_Parametro", "edtHIST_COB4", "PARAM", "HIST_COB4"},
    {"TF_Parametro", "edtSKIN", "PARAM", "SKIN"},
    {"TF_Parametro", "edtTITULO_COB", "PARAM", "TITULO_COB"},
    {"TF_Pendencias", "DBEdit1", "PENDENCIAS", "DESCRICAO"},
    {"TF_Pendencias", "DBEdit2", "PENDENCIAS", "SOLUCAO"},
    {"TF_Pgarqui", "Edit1", "COMIARQ", "NOMCLI"},
    {"TF_Pgarqui", "Edit1", "CAIXA", "HIST"},
    {"TF_Pgarqui", "Edit1", "LANDEB", "HIST"},
    {"TF_Pgarqui", "Edit2", "CAIXA", "NUMD"},
    {"TF_Pgarqui", "Edit2", "LANDEB", "NUMD"},
    {"TF_Pgarqui", "Edit2", "LANDEB", "N_CHEQUE"},
    {"TF_Pginstal", "Edit1", "COMICOLO", "HISTORICO"},
    {"TF_Pginstal", "Edit1", "CAIXA", "HIST1"},
    {"TF_Pginstal", "Edit1", "LANDEB", "HIST1"},
    {"TF_Pginstal", "Edit2", "CAIXA", "NUMD"},
    {"TF_Pginstal", "Edit2", "LANDEB", "N_CHEQUE"},
    {"TF_Pgvende", "Edit1", "COMISSOES", "NOMCLI"},
    {"TF_Pgvende", "Edit1", "CAIXA", "HIST1"},
    {"TF_Pgvende", "Edit1", "LANDEB", "HIST1"},
    {"TF_Pgvende", "Edit2", "CAIXA", "NUMD"},
    {"TF_Pgvende", "Edit2", "LANDEB", "NUMD"},
    {"TF_Pgvende", "Edit2", "LANDEB", "N_CHEQUE"},
    {"TF_Projetos_Tolmar", "Edit2", "PROJETOS_TOLMAR", "RESPONSAVEL"},
    {"TF_Projetos_Tolmar", "Edit3", "PROJETOS_TOLMAR", "OCORRENCIA"},
    {"TF_Projetos_Tolmar", "Edit4", "PROJETOS_TOLMAR", "AMBIENTE"},
    {"TF_Recebimento", "Edit10", "X_CHEQUES", "DOCUMENTO"},
    {"TF_Recebimento", "Edit10", "CHEQUES", "DOCUMENTO"},
    {"TF_Recebimento", "Edit11", "X_CHEQUES", "EMITENTE"},
    {"TF_Recebimento", "Edit11", "CHEQUES", "EMITENTE"},
    {"TF_Recebimento", "Edit3", "CONTASA1", "HISTORICO"},
    {"TF_Recebimento", "Edit6", "X_CHEQUES", "BANCO"},
    {"TF_Recebimento", "Edit6", "CHEQUES", "BANCO"},
    {"TF_Recebimento", "Edit7", "X_CHEQUES", "N_BANCO"},
    {"TF_Recebimento", "Edit7", "CHEQUES", "N_BANCO"},
    {"TF_Recebimento", "Edit8", "X_CHEQUES", "AGENCIA"},
    {"TF_Recebimento", "Edit8", "CHEQUES", "AGENCIA"},
    {"TF_Recebimento", "Edit9", "X_CHEQUES", "CONTA"},
    {"TF_Recebimento", "Edit9", "CHEQUES", "CONTA"},
    {"TF_Recebimento", "Memo2", "CONTASR", "COMENTARIO"},
    {"TF_Recibos", "Edit2", "RECIBO", "CLIENTE"},
    {"TF_Recibos", "Edit5", "RECIBO", "EMITENTE"},
    {"TF_Recibos", "Edit6", "RECIBO", "CPF_CNPJ"},
    {"TF_Recibos", "Memo1", "RECIBO", "HISTORICO1"},
    {"TF_Remoto", "Edit1", "USUARIOS", "ALIAS_REMOTO"},
    {"TF_Textoorc", "edtUnidade", "TEXTOS", "UNIDADE"},
    {"TF_Textoorc", "mmBoletim", "TEXTOS", "BOLETIM"},
    {"TF_Textoorc", "mmColocacao", "TEXTOS", "COLOCACAO"},
    {"TF_Textoorc", "mmCondPgto", "TEXTOS", "COND_PGTO"},
    {"TF_Textoorc", "mmEntrega", "TEXTOS", "ENTREGA"},
    {"TF_Textoorc", "mmNormas", "TEXTOS", "NORMAS"},
    {"TF_Textoorc", "mmOrcamento", "TEXTOS", "ORCAMENTO"},
    {"TF_Textoorc", "mmPedido", "TEXTOS", "PEDIDO"},
    {"TF_Transch", "Edit1", "CAIXA", "HIST"},
    {"TF_Transch", "Edit1", "CAIXA", "HIST1"},
    {"TF_Transfere", "Edit3", "CAIXA", "HIST1"},
    {"TF_Transfere", "Edit4", "CAIXA", "NUMD"},
    {"TF_Vendas", "Edit10", "MOVIMENTO", "ENDERECO"},
    {"TF_Vendas", "Edit10", "MOVENTREGA", "ENDERECO"},
    {"TF_Vendas", "Edit10", "END_OBRA", "ENDERECO"},
    {"TF_Vendas", "Edit11", "MOVIMENTO", "BAIRRO"},
    {"TF_Vendas", "Edit11", "MOVENTREGA", "BAIRRO"},
    {"TF_Vendas", "Edit11", "END_OBRA", "BAIRRO"},
    {"TF_Vendas", "Edit12", "MOVIMENTO", "CIDADE"},
    {"TF_Vendas", "Edit12", "MOVENTREGA", "CIDADE"},
    {"TF_Vendas", "Edit12", "END_OBRA", "CIDADE"},
    {"TF_Vendas", "Edit13", "MOVIMENTO", "UF"},
    {"TF_Vendas", "Edit13", "MOVENTREGA", "UF"},
    {"TF_Vendas", "Edit13", "END_OBRA", "UF"},
    {"TF_Vendas", "Edit14", "MOVIMENTO", "TELEFONE"},
    {"TF_Vendas", "Edit14", "MOVENTREGA", "TELEFONE"},
    {"TF_Vendas", "Edit14", "END_OBRA", "TELEFONE"},
    {"TF_Vendas", "Edit15", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas", "Edit15", "MOVIMENTO1", "AMBIENTE"},
    {"TF_Vendas", "Edit15", "MOVENTREGA1", "AMBIENTE"},
    {"TF_Vendas", "Edit16", "MOVIMENTO", "PRENTREGA"},
    {"TF_Vendas", "Edit18", "MOVIMENTO", "OBRA"},
    {"TF_Vendas", "Edit18", "MOVENTREGA", "OBRA"},
    {"TF_Vendas", "Edit18", "END_OBRA", "OBRA"},
    {"TF_Vendas", "Edit19", "MOVIMENTO", "CONTATO"},
    {"TF_Vendas", "Edit19", "MOVENTREGA", "CONTATO"},
    {"TF_Vendas", "Edit19", "END_OBRA", "RESPONSAVEL"},
    {"TF_Vendas", "Edit2", "MOVIMENTO", "NOMCLI"},
    {"TF_Vendas", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas", "Edit2", "CONTASR", "CLIENTE"},
    {"TF_Vendas", "Edit20", "MOVIMENTO", "ENGENHEIRO"},
    {"TF_Vendas", "Edit20", "END_OBRA", "EMAIL"},
    {"TF_Vendas", "Edit22", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas", "Edit22", "X_HIST_AMBIENTE", "AMBIENTE"},
    {"TF_Vendas", "Edit22", "MOVIMENTO1", "AMBIENTE"},
    {"TF_Vendas", "Edit22", "HIST_AMBIENTE", "AMBIENTE"},
    {"TF_Vendas", "Edit23", "X_MOVITEMP", "JUNTA"},
    {"TF_Vendas", "Edit23", "MOVIMENTO1", "JUNTA"},
    {"TF_Vendas", "Edit25", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas", "Edit25", "MOVIMENTO1", "DESCRICAO"},
    {"TF_Vendas", "Edit27", "X_MOVITEMP", "COD_PRODUTO"},
    {"TF_Vendas", "Edit27", "MOVIMENTO1", "COD_PRODUTO"},
    {"TF_Vendas", "Edit3", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas", "Edit3", "MOVIMENTO1", "DESCRICAO"},
    {"TF_Vendas", "Edit3", "MOVENTREGA1", "DESCRICAO"},
    {"TF_Vendas", "Edit31", "MOVIMENTO", "CEP"},
    {"TF_Vendas", "Edit31", "END_OBRA", "CEP"},
    {"TF_Vendas", "Edit32", "MOVIMENTO", "COMPLEMENTO"},
    {"TF_Vendas", "Edit32", "END_OBRA", "COMPLEMENTO"},
    {"TF_Vendas", "Edit33", "MOVIMENTO", "REFERENCIA"},
    {"TF_Vendas", "Edit33", "END_OBRA", "REFERENCIA"},
    {"TF_Vendas", "Edit36", "MOVIMENTO", "TIPO_ATEND"},
    {"TF_Vendas", "Edit47", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas", "Edit47", "MOVIMENTO1", "AMBIENTE"},
    {"TF_Vendas", "Edit47", "MOVENTREGA1", "AMBIENTE"},
    {"TF_Vendas", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas", "Edit6", "MOVIMENTO1", "DESCRICAO1"},
    {"TF_Vendas", "Edit6", "MOVENTREGA1", "DESCRICAO1"},
    {"TF_Vendas", "Edit6", "MOVIMENTO1_M", "DESCRICAO1"},
    {"TF_Vendas", "Memo1", "MOVIMENTO", "OBS", "PARAM.N_DIAS_LIM<>7"},
    {"TF_Vendas", "Memo1", "MOVENTREGA", "OBS", "PARAM.N_DIAS_LIM<>7"},
    {"TF_Vendas", "Memo1", "MOVIMENTO_M", "OBS", "PARAM.N_DIAS_LIM<>7"},
    {"TF_Vendas", "Memo1", "MOVIMENTO", "OBS1", "PARAM.N_DIAS_LIM=7"},
    {"TF_Vendas", "Memo1", "MOVENTREGA", "OBS1", "PARAM.N_DIAS_LIM=7"},
    {"TF_Vendas", "Memo3", "X_MOVITEMP", "SOMA"},
    {"TF_Vendas", "Memo3", "MOVIMENTO1", "SOMA"},
    {"TF_Vendas", "Memo4", "X_HIST_AMBIENTE", "TEXTO"},
    {"TF_Vendas", "Memo4", "HIST_AMBIENTE", "TEXTO"},
    {"TF_Vendas", "Memo7", "MOVIMENTO", "SERVICO"},
    {"TF_Vendas_and", "Edit15", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas_and", "Edit15", "MOVENTREGA1", "AMBIENTE"},
    {"TF_Vendas_and", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas_and", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_and", "Edit6", "MOVENTREGA1", "DESCRICAO1"},
    {"TF_Vendas_mod", "Edit17", "X_MOVITEMP", "UN"},
    {"TF_Vendas_mod", "Edit17", "MODULO1", "UN"},
    {"TF_Vendas_mod", "Edit2", "MODULO", "DESCRICAO"},
    {"TF_Vendas_mod", "Edit3", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas_mod", "Edit3", "MODULO1", "DESCRICAO"},
    {"TF_Vendas_mod", "Edit4", "X_MOVITEMP", "UM"},
    {"TF_Vendas_mod", "Edit4", "MODULO1", "UM"},
    {"TF_Vendas_mod", "Edit5", "MODULO1", "CODCLI"},
    {"TF_Vendas_mod", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_mod", "Edit6", "MODULO1", "DESCRICAO1"},
    {"TF_Vendas_mod", "Memo1", "MODULO", "OBS"},
    {"TF_Vendas_rm", "Edit10", "MOVENTREGA", "PLACA"},
    {"TF_Vendas_rm", "Edit15", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas_rm", "Edit15", "MOVENTREGA1", "AMBIENTE"},
    {"TF_Vendas_rm", "Edit17", "X_MOVITEMP", "UN"},
    {"TF_Vendas_rm", "Edit17", "MOVENTREGA1", "UN"},
    {"TF_Vendas_rm", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas_rm", "Edit3", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas_rm", "Edit3", "MOVENTREGA1", "DESCRICAO"},
    {"TF_Vendas_rm", "Edit4", "X_MOVITEMP", "UM"},
    {"TF_Vendas_rm", "Edit4", "MOVENTREGA1", "UM"},
    {"TF_Vendas_rm", "Edit5", "MOVENTREGA", "CODCLI"},
    {"TF_Vendas_rm", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_rm", "Edit6", "MOVENTREGA1", "DESCRICAO1"},
    {"TF_Vendas_rm", "Memo2", "MOVENTREGA", "OBS", "PARAM.N_DIAS_LIM<>7"},
    {"TF_Vendas_rm", "Memo2", "MOVENTREGA", "OBS1", "PARAM.N_DIAS_LIM=7"},
    {"TF_Vendas_rm", "Memo3", "MOVENTREGA", "LAPIDE"},
    {"TF_Vendas_rmd", "Edit10", "MOVENTREGA", "PLACA"},
    {"TF_Vendas_rmd", "Edit15", "X_MOVITEMP", "AMBIENTE"},
    {"TF_Vendas_rmd", "Edit15", "MOVENTREGA1", "AMBIENTE"},
    {"TF_Vendas_rmd", "Edit17", "X_MOVITEMP", "UN"},
    {"TF_Vendas_rmd", "Edit17", "MOVENTREGA1", "UN"},
    {"TF_Vendas_rmd", "Edit2", "MOVENTREGA", "NOMCLI"},
    {"TF_Vendas_rmd", "Edit3", "X_MOVITEMP", "DESCRICAO"},
    {"TF_Vendas_rmd", "Edit3", "MOVENTREGA1", "DESCRICAO"},
    {"TF_Vendas_rmd", "Edit4", "X_MOVITEMP", "UM"},
    {"TF_Vendas_rmd", "Edit4", "MOVENTREGA1", "UM"},
    {"TF_Vendas_rmd", "Edit5", "MOVENTREGA", "CODCLI"},
    {"TF_Vendas_rmd", "Edit6", "X_MOVITEMP", "DESCRICAO1"},
    {"TF_Vendas_rmd", "Edit6", "MOVENTREGA1", "DESCRICAO1"},
    {"TF_Vendas_rmd", "Memo2", "MOVENTREGA", "OBS", "PARAM.N_DIAS_LIM<>7"},
    {"TF_Vendas_rmd", "Memo2", "MOVENTREGA", "OBS1", "PARAM.N_DIAS_LIM=7"},
    {"TF_Vendas_rmd", "Memo3", "MOVENTREGA", "LAPIDE"},
    {"TfrmCompraDados", "edtCOMCHAVENFE", "COMPRA", "COMCHAVENFE"},
    {"TfrmCompraDados", "edtCOMDOCUMENTO", "COMPRA", "COMDOCUMENTO"},
    {"TfrmCompraDados", "edtCOMEMITENTEBAIRRO", "COMPRA", "COMEMITENTEBAIRRO"},
    {"TfrmCompraDados", "edtCOMEMITENTECEP", "COMPRA", "COMEMITENTECEP"},
    {"TfrmCompraDados", "edtCOMEMITENTECODMUNICIPIO", "COMPRA", "COMEMITENTECODMUNICIPIO"},
    {"TfrmCompraDados", "edtCOMEMITENTECOMPL", "COMPRA", "COMEMITENTECOMPL"},
    {"TfrmCompraDados", "edtCOMEMITENTEENDERECO", "COMPRA", "COMEMITENTEENDERECO"},
    {"TfrmCompraDados", "edtCOMEMITENTEFANTASIA", "COMPRA", "COMEMITENTEFANTASIA"},
    {"TfrmCompraDados", "edtCOMEMITENTEMUNICIPIO", "COMPRA", "COMEMITENTEMUNICIPIO"},
    {"TfrmCompraDados", "edtCOMEMITENTENOME", "COMPRA", "COMEMITENTENOME"},
    {"TfrmCompraDados", "edtCOMEMITENTENUMERO", "COMPRA", "COMEMITENTENUMERO"},
    {"TfrmCompraDados", "edtCOMEMITENTEUF", "COMPRA", "COMEMITENTEUF"},
    {"TfrmCompraDados", "edtCOMNATOPERNFE", "COMPRA", "COMNATOPERNFE"},
    {"TfrmCompraDados", "edtCOMPROTOCOLOAUTORIZANFE", "COMPRA", "COMPROTOCOLOAUTORIZANFE"},
    {"frmCentroCustoDados", "edtDescricao", "CENTROCUSTO", "CCUDESCRICAO"},
    {"frmConfig", "edtDOCIE", "PARAM", "DOCIE"},
    {"frmConfig", "edtFRASE", "PARAM", "FRASE"},
    {"frmConfig", "edtHIST_COB1", "PARAM", "HIST_COB1"},
    {"frmConfig", "edtHIST_COB2", "PARAM", "HIST_COB2"},
    {"frmConfig", "edtHIST_COB3", "PARAM", "HIST_COB3"},
    {"frmConfig", "edtHIST_COB4", "PARAM", "HIST_COB4"},
    {"frmConfig", "edtSKIN", "PARAM", "SKIN"},
    {"frmConfig", "edtTITULO_COB", "PARAM", "TITULO_COB"},
    {"frmPagarBaixa", "edtCheque", "PRED", "DOCUMENTO"},
    {"frmPagarBaixa", "edtCheque", "CAIXA", "N_CHEQUE"},
    {"frmPagarBaixa", "edtCheque", "LANDEB", "N_CHEQUE"},
    {"frmPagarDados", "edtComentario", "CONTASP", "HISTORICO"},
    {"frmPagarDados", "edtCompetencia", "CONTASP", "COMPETENCIA"},
    {"frmPagarDados", "edtDocumento", "CONTASP", "NUMD"},
    {"frmPagarDados", "edtHistorico", "CONTASP", "HIST1"},
    {"frmPagarDadosAdd", "edtComentario", "CONTASP", "HISTORICO"},
    {"frmPagarDadosAdd", "edtCompetencia", "CONTASP", "COMPETENCIA"},
    {"frmPagarDadosAdd", "edtDocumento", "CONTASP", "NUMD"},
    {"frmPagarDadosAdd", "edtHistorico", "CONTASP", "HIST1"},
    {"frmPagarDadosAdd", "edtPlanoContas", "CONTASP", "PLCON"},
};

// Borrowed, not owned: whoever sets it must keep the database alive until another one, or null,
// takes its place. Null turns the limiting off. No lock guards this pointer or the width cache, so
// their use belongs on one thread, the one the widgets live on.
kit::db::Database* g_database = nullptr;

// The limit this table gave a box (a form shown again finds it there).
constexpr const char* kColumnLimit = "kitColumnLimit";

// Widths read once per column while the database stays the same.
QHash<QString, int>& widths()
{
    // Built on first use and kept until the program ends. The keys name a table and a column but
    // no database, which is why setBoxColumnsDatabase has to empty it when the database changes.
    static QHash<QString, int> known;
    return known;
}

// Looks the column up in the cache and asks the database on a miss. MOVIMENTO1.AMBIENTE, for
// example, is reached by Edit15, Edit22 and Edit47 of TF_Vendas, and costs one lookup for the
// three. Whatever width comes back is kept, a zero too, so a column altered while the program runs
// keeps its old width here until the database is replaced.
int widthOf(const BoxColumn& c)
{
    const QString key = QLatin1String(c.table) + u'.' + QLatin1String(c.column);
    auto it = widths().find(key);
    // A miss dereferences g_database, so the caller must have checked it for null, as
    // limitBoxesToColumns does on entry. The iterator is taken again from insert because inserting
    // can rehash the table and leave the old one invalid.
    if (it == widths().end())
        it = widths().insert(key,
                             kit::db::textColumnWidth(*g_database, QLatin1String(c.table), QLatin1String(c.column)));
    return *it;
}

// The value of a column of a one-row record (PARAM, EMPRESA), as text.
QString recordValue(kit::db::Database& db, const QString& table, const QString& column)
{
    // Table and column names cannot be bound as query parameters and go into the SQL as text, so
    // each must be a plain upper-case identifier. A name in lower case, with a space or with a
    // quote gives an empty value and no query is run.
    static const QRegularExpression name(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    if (!name.match(table).hasMatch() || !name.match(column).hasMatch())
        return {};
    // The read changes nothing, so its transaction ends in a rollback. The query is declared after
    // the transaction and is therefore destroyed before it; swapping the two lines would leave a
    // query outliving the transaction it runs in.
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    // The column fills %1 and the table %2: for PARAM and N_DIAS_LIM the text is "select first 1
    // N_DIAS_LIM from PARAM". There is no ordering, so the result is well defined only for a table
    // of one row.
    kit::db::Query q(tr, QStringLiteral("select first 1 %1 from %2").arg(column, table));
    q.open();
    // A table without rows gives an empty string, the same as a refused name, so the caller cannot
    // tell the two apart. Trimming drops the blanks that pad a fixed-width CHAR column, which
    // would otherwise spoil the comparison with the condition's value.
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

}  // namespace

// Reads a condition of the form TABLE.COLUMN=value or TABLE.COLUMN<>value and compares it with the
// record as it is now. Nothing is cached, so a changed parameter counts from the next call, at the
// price of one query per conditional row. With N_DIAS_LIM at 7, "PARAM.N_DIAS_LIM<>7" gives false
// and "PARAM.N_DIAS_LIM=7" gives true; with 30 it is the other way round.
bool boxColumnHolds(kit::db::Database& db, const BoxColumn& c)
{
    // Most rows of the table carry no condition; they hold without touching the database.
    if (!c.when || !*c.when)
        return true;
    const QString when = QString::fromLatin1(c.when);
    // These two operators are the whole language. Something like ">=" would be split at its "="
    // and leave ">" on the column name, which recordValue then refuses.
    const bool different = when.contains(QLatin1String("<>"));
    const QStringList sides = when.split(different ? QStringLiteral("<>") : QStringLiteral("="));
    const QStringList place = sides.value(0).split(u'.');
    // Both sizes are checked before the lists are indexed below; value(0) above needs no check,
    // since it gives an empty string when there is no such side. A condition with two operators or
    // without a dot counts as not holding, so its row sets no limit.
    if (sides.size() != 2 || place.size() != 2)
        return false;
    // An exact comparison of text, not of numbers: "07" does not equal "7". Only the stored value
    // is trimmed, so a condition has to be written without spaces around its operator.
    const bool same = recordValue(db, place[0], place[1]) == sides[1];
    // With no record to read, the value is empty and differs from "7": the "<>7" rows then hold
    // and the "=7" rows do not. A pair of opposite conditions thus selects one of its two columns,
    // OBS or OBS1, for any stored value.
    return different ? !same : same;
}

// The pointers lead into a constant array that lives as long as the program, so callers may keep a
// row's address and must not free it. Walking from here to boxColumnsEnd() visits each row, with
// its condition not yet judged.
const BoxColumn* boxColumnsBegin()
{
    return std::begin(kBoxColumns);
}

// One past the last row: a bound to compare with, not a row to read.
const BoxColumn* boxColumnsEnd()
{
    return std::end(kBoxColumns);
}

// Takes the database whose column widths apply from now on; null is accepted and stops the
// limiting. Boxes limited earlier keep their limits, as no form is visited here.
void setBoxColumnsDatabase(kit::db::Database* db)
{
    // Setting the same database again keeps the widths already read. Sameness is judged by address
    // alone.
    if (db == g_database)
        return;
    g_database = db;
    // Widths read from the previous database may be wrong for this one, and their keys would not
    // show it.
    widths().clear();
}

// Null until a database has been set, and again after null was set; the caller does not own it.
kit::db::Database* boxColumnsDatabase()
{
    return g_database;
}

// Works in two passes: the first gathers the narrowest width of each box from the table, the
// second applies the widths to the widgets. One box can have several rows, so its limit is known
// only once the whole table has been read; and if a read throws, no box has been changed yet. The
// window is found by `name`, not by the form's class, and the match is exact: "TF_Vendas" does not
// take the rows of "TF_Vendas_rm".
void limitBoxesToColumns(QWidget& form, const QString& name)
{
    if (!g_database)
        return;
    QHash<QString, int> narrowest;  // box -> the narrowest width its rows reach now
    for (const BoxColumn* c = boxColumnsBegin(); c != boxColumnsEnd(); ++c) {
        // The name is compared first so that conditions of other windows are not evaluated, since
        // each evaluation opens a transaction and runs a query.
        if (name != QLatin1String(c->window) || !boxColumnHolds(*g_database, *c))
            continue;
        const int width = widthOf(*c);
        const QString box = QLatin1String(c->box);
        // The text must fit every column it reaches, so the smallest width wins: if the three
        // columns of a box were 20, 15 and 30 wide, it would get 15. A width of zero or less sets
        // no limit and is left out, or it would win over the real ones.
        if (width > 0 && (!narrowest.contains(box) || narrowest.value(box) > width))
            narrowest.insert(box, width);
    }
    // Gathered once, before the loop, so the form's object tree is not searched again for each
    // box. The search covers children at any depth; a link that is not a descendant of the form is
    // not seen, and its box counts as unbound.
    const QList<DataLink*> links = form.findChildren<DataLink*>();
    for (auto it = narrowest.cbegin(); it != narrowest.cend(); ++it) {
        // Boxes are matched by object name. A row whose box this form does not have is passed
        // over, so a misspelt name in the table raises no error here.
        QWidget* box = form.findChild<QWidget*>(it.key());
        if (!box)
            continue;
        // A limit the form gives the box is its own, and the walk holds it
        // to the columns; a box with none, or only its field's (bound), or
        // only the one given here before, takes the narrowest column.
        const int limit = boxLimit(box);
        const bool bound = std::any_of(links.begin(), links.end(), [box](const DataLink* l) { return l->binds(box); });
        // A missing property reads as 0. So an unbound box found with limit 30 and no property has
        // a limit of the form's own (0 is not 30) and is left alone, while one with limit 15 and
        // property 15 was limited here before and may be narrowed again. If the form has since
        // changed that 15 to 20, the two differ and the 20 is respected.
        const bool ownLimit = limit != kNoBoxLimit && !bound && box->property(kColumnLimit).toInt() != limit;
        // Limits are only lowered: a bound box at 12 stays at 12 when its narrowest column is 20.
        // A box without a limit passes this test because kNoBoxLimit is expected to be larger than
        // a column's width.
        if (!ownLimit && limit > it.value()) {
            setBoxLimit(box, it.value());
            // Must record the same number as the limit just set. If the two drifted apart, the
            // next showing of the form would take this limit for the form's own and stop adjusting
            // the box.
            box->setProperty(kColumnLimit, it.value());
        }
    }
}

}  // namespace kit::ui
