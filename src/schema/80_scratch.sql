-- Tabelas de trabalho (X_): cada conexão (cada estação) vê só as suas linhas, que duram até ela sair.
-- O mesmo usuário em duas estações não esvazia nem imprime o trabalho da outra.
-- USUARIO ainda diz de quem é a linha; o índice em USUARIO serve às leituras e limpezas pelo usuário.

-- Ambientes do documento para as impressões.
create global temporary table X_AMBIENTE (
    COD1       integer not null,
    CODSERV    integer,
    NOME       varchar(200),
    USUARIO    integer,
    VALOR      double precision,
    DESCRICAO  varchar(150),
    LINHA      varchar(1),
    QTDE_M2    double precision,
    HIST1      varchar(60),
    HIST2      varchar(60),
    HIST       varchar(100),
    constraint PK_X_AMBIENTE primary key (COD1)
) on commit preserve rows;
create generator GEN_X_AMBIENTE_ID;
create index X_AMBIENTE_IDX1 on X_AMBIENTE (USUARIO);

-- Ambientes das impressões de O.S.
create global temporary table X_AMBIENTE1 (
    USUARIO  integer
) on commit preserve rows;
create index X_AMBIENTE1_IDX1 on X_AMBIENTE1 (USUARIO);

-- Ambientes do pedido para a relação de entrega.
create global temporary table X_AMBIENTE2 (
    COD1     integer not null,
    CODSERV  integer,
    NOME     varchar(200),
    USUARIO  integer,
    constraint PK_X_AMBIENTE2 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_AMBIENTE2_ID;
-- a chave vem do gerador quando o programa não a informa
set term ^ ;
create trigger X_AMBIENTE2_BI for X_AMBIENTE2
active before insert position 0
as
begin
  if (new.COD1 is null) then
    new.COD1 = gen_id(GEN_X_AMBIENTE2_ID, 1);
end^
set term ; ^
create index X_AMBIENTE2_IDX1 on X_AMBIENTE2 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_AMX_ENTRADA (
    USUARIO  integer
) on commit preserve rows;
create index X_AMX_ENTRADA_IDX1 on X_AMX_ENTRADA (USUARIO);

-- Itens da compra/entrada em edição.
create global temporary table X_AMX_ENTRADA1 (
    CODIGO           integer not null,
    N_ENTRADA        integer,
    COD_FOR          integer,
    FORNECEDOR       varchar(40),
    COD_PRO          integer,
    PRODUTO          varchar(50),
    DATA_ENTRADA     timestamp,
    DATA_LANCAMENTO  timestamp,
    QTDE             double precision,
    VALOR            double precision,
    STATUS           varchar(1),
    TIPO             varchar(1),
    PLCON_C          varchar(10),
    PLCON_S          varchar(10),
    PLCON_H          varchar(10),
    PLCON_D          varchar(60),
    N_PEDIDO         integer,
    N_FABRICANTE     varchar(15),
    COMP             double precision,
    ALTURA           double precision,
    QTDE_M2          double precision,
    USUARIO          integer,
    constraint PK_X_AMX_ENTRADA1 primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_AMX_ENTRADA1_ID;
create index X_AMX_ENTRADA1_IDX1 on X_AMX_ENTRADA1 (USUARIO);

-- Etiquetas de mala direta; também cabeçalhos de conta do relatório de pagar.
create global temporary table X_CARTA (
    COD      integer not null,
    CODCLI   varchar(7),
    NOME     varchar(40),
    ENDER    varchar(40),
    BAIRRO   varchar(30),
    CIDADE   varchar(30),
    ESTADO   varchar(2),
    CEP      varchar(10),
    TIPO     varchar(2),
    EMAIL    varchar(40),
    FONE     varchar(12),
    CELULAR  varchar(12),
    IE       varchar(2),
    DTNAS    date,
    VALOR    double precision,
    USUARIO  integer,
    constraint PK_X_CARTA primary key (COD)
) on commit preserve rows;
create generator GEN_X_CARTA_ID;
create index X_CARTA_IDX1 on X_CARTA (CODCLI);
create index X_CARTA_IDX3 on X_CARTA (NOME);
create index X_CARTA_IDX4 on X_CARTA (USUARIO);

-- Linhas do relatório de contas a pagar por conta.
create global temporary table X_CARTA1 (
    COD      integer not null,
    CODCLI   varchar(10),
    DTNAS    date,
    USUARIO  integer,
    NOME     varchar(40),
    ENDER    varchar(60),
    BAIRRO   varchar(60),
    CIDADE   varchar(60),
    ESTADO   varchar(2),
    CEP      varchar(10),
    TIPO     varchar(1),
    EMAIL    varchar(60),
    FONE     varchar(30),
    CELULAR  varchar(30),
    IE       varchar(20),
    VALOR    double precision,
    constraint PK_X_CARTA1 primary key (COD)
) on commit preserve rows;
create generator GEN_X_CARTA1_ID;
create index X_CARTA1_IDX1 on X_CARTA1 (USUARIO);

-- Cheques do recebimento em andamento.
create global temporary table X_CHEQUES (
    CODIGO     integer not null,
    CLIENTE    integer,
    BANCO      varchar(5),
    N_BANCO    varchar(30),
    AGENCIA    varchar(5),
    CONTA      varchar(10),
    EMITENTE   varchar(60),
    DATA       date,
    PRED       varchar(1),
    DTVEN      date,
    VALOR      double precision,
    DOCUMENTO  varchar(10),
    DESTINO    varchar(50),
    PEDIDO     integer,
    DTBX       date,
    BX         varchar(2),
    USUARIO    integer,
    HISTORICO  varchar(60),
    BANCO1     varchar(5),
    N_BANCO1   varchar(30),
    AGENCIA1   varchar(5),
    CONTA1     varchar(10),
    constraint PK_X_CHEQUES primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_CHEQUES_ID;
create index X_CHEQUES_IDX1 on X_CHEQUES (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_CONTHRTEMP (
    USUARIO  integer
) on commit preserve rows;
create index X_CONTHRTEMP_IDX1 on X_CONTHRTEMP (USUARIO);

-- Créditos e débitos do fluxo de caixa.
create global temporary table X_CREDEB (
    CODIGO     integer not null,
    DATA       date,
    PEDIDO     integer,
    HISTORICO  varchar(60),
    CONTA      varchar(20),
    NDOC       varchar(20),
    NPARC      varchar(10),
    CREDITO    double precision,
    DEBITO     double precision,
    USUARIO    integer,
    constraint PK_X_CREDEB primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_CREDEB_ID;
create index X_CREDEB_IDX1 on X_CREDEB (USUARIO);

-- Linhas do demonstrativo de resultado (DRE).
create global temporary table X_DEMORESUL (
    CODIGO     integer not null,
    DESCRICAO  varchar(80),
    VL1        double precision,
    VL2        double precision,
    VL3        double precision,
    CD1        varchar(1),
    CD2        varchar(1),
    CD3        varchar(1),
    CD4        varchar(1),
    CD5        varchar(1),
    USUARIO    integer,
    constraint PK_X_DEMORESUL primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_DEMORESUL_ID;
create index X_DEMORESUL_IDX1 on X_DEMORESUL (USUARIO);

-- Peças para o desenho de uma O.S.
create global temporary table X_DOS (
    COD1         integer not null,
    DESCRICAO    varchar(15),
    LARGURA      double precision,
    COMPRIMENTO  double precision,
    QTDE         integer,
    MATERIAL     varchar(60),
    ROTACIONAR   integer,
    UTILIZAR     integer,
    ESQ          integer,
    DIR          integer,
    SUP          integer,
    INF          integer,
    ITEM         varchar(40),
    USUARIO      integer,
    constraint PK_X_DOS primary key (COD1)
) on commit preserve rows;
create generator GEN_X_DOS_ID;
create index X_DOS_IDX1 on X_DOS (USUARIO);

-- Importação de planilha de preços: cada conexão (cada estação) vê só as suas linhas.
-- LINHA: a linha da planilha, para que uma recusa cite a linha que o usuário vê.
create global temporary table X_EXCEL (
    MATERIAL  varchar(30),
    VALOR     varchar(15),
    LINHA     integer
) on commit preserve rows;

-- Importação de planilha de fornecedor: cada conexão (cada estação) vê só as suas linhas.
-- IMPORTADA: 'S' depois que a importação gravou estas linhas; a mesma preparação não é
-- importada de novo.
create global temporary table X_EXCELKV (
    CODIGO        integer not null,
    GRUPO         varchar(40),
    C_FABRICANTE  varchar(15),
    DESCRICAO     varchar(60),
    MARCA         varchar(30),
    UN            varchar(5),
    FORNCEDOR     varchar(50),
    M2_CX         varchar(15),
    PC_CX         varchar(15),
    PESO          varchar(10),
    M2_PALLET     varchar(15),
    CX_PALLET     varchar(15),
    KG_PALLET     varchar(15),
    NCM           varchar(20),
    EAN           varchar(20),
    CUSTO         varchar(15),
    FRETE         varchar(15),
    IMPORTADA     varchar(1),
    constraint PK_X_EXCELKV primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_EXCELKV_ID;

-- Importação de planilha de fornecedor: cada conexão (cada estação) vê só as suas linhas.
-- IMPORTADA: como em X_EXCELKV.
create global temporary table X_EXCELS (
    CODIGO        integer not null,
    GRUPO         varchar(40),
    C_FABRICANTE  varchar(15),
    DESCRICAO     varchar(60),
    MARCA         varchar(30),
    UN            varchar(5),
    CUSTO         varchar(15),
    FORNCEDOR     varchar(50),
    EAN           varchar(20),
    NCM           varchar(20),
    PESO          varchar(10),
    IMPORTADA     varchar(1),
    constraint PK_X_EXCELS primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_EXCELS_ID;

-- Trabalho por usuário da tela principal.
create global temporary table X_FICPROTEMP (
    USUARIO  integer
) on commit preserve rows;
create index X_FICPROTEMP_IDX1 on X_FICPROTEMP (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_HISTEMP (
    USUARIO  integer
) on commit preserve rows;
create index X_HISTEMP_IDX1 on X_HISTEMP (USUARIO);

-- Textos por ambiente do documento em edição.
create global temporary table X_HIST_AMBIENTE (
    CODIGO    integer not null,
    PEDIDO    integer,
    AMBIENTE  varchar(50),
    TEXTO     blob sub_type text,
    USUARIO   integer,
    constraint PK_X_HIST_AMBIENTE primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_HIST_AMBIENTE_ID;
create index X_HIST_AMBIENTE_IDX1 on X_HIST_AMBIENTE (USUARIO);

-- Lançamentos do extrato do caixa.
create global temporary table X_LANCRE (
    CODIGO     integer not null,
    BANCO      varchar(5),
    CONTA      varchar(10),
    TITUL      varchar(30),
    RECUR      varchar(30),
    DEBIT      double precision,
    CREDI      double precision,
    DTLAN      timestamp,
    HIST       varchar(50),
    HIST1      varchar(50),
    PLCON      varchar(5),
    NUMD       varchar(10),
    PRED       timestamp,
    PC         varchar(1),
    N_CHEQUE   varchar(10),
    N_CONTA    varchar(10),
    R_BANCO    varchar(30),
    CODFOR     integer,
    NOMFOR     varchar(60),
    PEDIDO     integer,
    CODVEN     integer,
    VENDEDOR   varchar(50),
    CODREC     integer,
    VLPARC     double precision,
    DESCONTO   double precision,
    JUROS      double precision,
    DESCONTA   varchar(20),
    DESCPGTO   varchar(20),
    LB         varchar(1),
    CODPEDIDO  integer,
    DT_LB      timestamp,
    DT_DV      timestamp,
    MOTIVO_DV  varchar(40),
    C_VENDA    integer,
    USUARIO    integer,
    constraint PK_X_LANCRE primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_LANCRE_ID;
create index X_LANCRE_IDX1 on X_LANCRE (USUARIO);

-- Despesas por mês para o gráfico.
create global temporary table X_MESDEP (
    CODIGO   integer not null,
    MES      varchar(10),
    VALOR    double precision,
    USUARIO  integer,
    constraint PK_X_MESDEP primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MESDEP_ID;
create index X_MESDEP_IDX1 on X_MESDEP (USUARIO);

-- Faturamento por mês para o gráfico.
create global temporary table X_MESFAT (
    CODIGO   integer not null,
    MES      varchar(10),
    VALOR    double precision,
    USUARIO  integer,
    constraint PK_X_MESFAT primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MESFAT_ID;
create index X_MESFAT_IDX1 on X_MESFAT (USUARIO);

-- Recebimentos por mês para o gráfico.
create global temporary table X_MESREC (
    CODIGO   integer not null,
    MES      varchar(10),
    VALOR    double precision,
    USUARIO  integer,
    constraint PK_X_MESREC primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MESREC_ID;
create index X_MESREC_IDX1 on X_MESREC (USUARIO);

-- Resumo por mês para o gráfico.
create global temporary table X_MESRES (
    CODIGO   integer not null,
    HIST     varchar(15),
    VALOR    double precision,
    USUARIO  integer,
    constraint PK_X_MESRES primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MESRES_ID;
create index X_MESRES_IDX1 on X_MESRES (USUARIO);

-- Itens do módulo em edição.
create global temporary table X_MODULO1 (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(120),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    UN                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_E             double precision,
    QTDE_M2_E          double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    HIST_MOD3          blob sub_type text,
    JUNTA              varchar(2),
    ITEM_SERV          integer,
    ITEM_IND           integer,
    USUARIO            integer,
    PEDIDO             integer,
    COD2               integer,
    N_SERV             integer,
    EXCLUIR            varchar(1),
    constraint PK_X_MODULO1 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MODULO1_ID;
create index X_MODULO1_IDX1 on X_MODULO1 (USUARIO);

-- Documentos listados na consulta, para exportação.
create global temporary table X_MOVARQ (
    COD1       integer not null,
    OP         varchar(10),
    PEDIDO     integer,
    CLIENTE    varchar(60),
    VENDEDOR   varchar(40),
    DESC       double precision,
    NOMARQ     varchar(60),
    INDICE     double precision,
    VLR_RT     double precision,
    DATA       timestamp,
    VALOR      double precision,
    VL_COMI    double precision,
    MARKETING  varchar(50),
    CONTRATO   integer,
    USUARIO    integer,
    constraint PK_X_MOVARQ primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVARQ_ID;
create index X_MOVARQ_IDX1 on X_MOVARQ (USUARIO);

-- Comparativo orçado x produzido de uma O.S.
create global temporary table X_MOVCOMPARA (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(120),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    UN                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_E             double precision,
    QTDE_M2_E          double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    HIST_MOD3          blob sub_type text,
    JUNTA              varchar(2),
    ITEM_SERV          integer,
    ITEM_IND           integer,
    USUARIO            integer,
    PEDIDO             integer,
    COD2               integer,
    N_SERV             integer,
    EXCLUIR            varchar(1),
    CODMOD             integer,
    MODULO             varchar(60),
    LIB                varchar(1),
    TOTAL_PRAZO_M      double precision,
    PRECO_UNIT_M       double precision,
    TOTAL_VISTA_M      double precision,
    SOMA               blob sub_type text,
    ID_FRETE           varchar(1),
    GR_COR             varchar(30),
    PR_ORI             double precision,
    HAMB               blob sub_type text,
    constraint PK_X_MOVCOMPARA primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVCOMPARA_ID;
create index X_MOVCOMPARA_IDX1 on X_MOVCOMPARA (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVCOMPRA (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVCOMPRA_IDX1 on X_MOVCOMPRA (USUARIO);

-- Resumo por forma de pagamento do relatório de receber.
create global temporary table X_MOVDESP1 (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               date,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(60),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(30),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    USUARIO            integer,
    constraint PK_X_MOVDESP1 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVDESP1_ID;
-- a chave vem do gerador quando o programa não a informa
set term ^ ;
create trigger X_MOVDESP1_BI for X_MOVDESP1
active before insert position 0
as
begin
  if (new.COD1 is null) then
    new.COD1 = gen_id(GEN_X_MOVDESP1_ID, 1);
end^
set term ; ^
create index X_MOVDESP1_IDX1 on X_MOVDESP1 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVDESP2 (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVDESP2_IDX1 on X_MOVDESP2 (USUARIO);

-- Trabalho por usuário.
create global temporary table X_MOVDESP3 (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVDESP3_IDX1 on X_MOVDESP3 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVDESP4 (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVDESP4_IDX1 on X_MOVDESP4 (USUARIO);

-- Linhas do comparativo e do movimento do dia.
create global temporary table X_MOVDIA (
    CODIGO     integer not null,
    DATA       date,
    PLCON      varchar(10),
    HISTORICO  varchar(150),
    PARCELA    double precision,
    CREDITO    double precision,
    DEBITO     double precision,
    SALDO      double precision,
    USUARIO    integer,
    CONTA      varchar(10),
    DESCONTO   double precision,
    JUROS      double precision,
    CD1        varchar(1),
    CD2        varchar(1),
    CD3        varchar(1),
    CP1        varchar(20),
    CP2        varchar(20),
    CP3        varchar(20),
    CP4        varchar(20),
    CP5        varchar(20),
    CP6        varchar(20),
    CP7        varchar(20),
    CP8        varchar(20),
    CP9        varchar(20),
    CP0        varchar(20),
    constraint PK_X_MOVDIA primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MOVDIA_ID;
create index X_MOVDIA_IDX1 on X_MOVDIA (USUARIO);

-- Cópia de ordens de serviço para impressão.
create global temporary table X_MOVENTREGA (
    COD1            integer not null,
    CODIGO          integer,
    TIPO            varchar(1),
    TIPO_V          varchar(1),
    CODCLI          varchar(7),
    NOMCLI          varchar(60),
    DATA            timestamp,
    VENDEDOR        varchar(30),
    VALOR           double precision,
    REP_COM         varchar(40),
    ARQUITETO       varchar(40),
    TIPO_ATEND      varchar(15),
    ENTREGA         timestamp,
    DT_ENTREGA      timestamp,
    CT_ENTREGA      varchar(1),
    OBS             varchar(330),
    DESCONTO        double precision,
    MAODEOBRA       double precision,
    COMISSAO_ARQ    double precision,
    COMISSAO_VEN    double precision,
    DATA_PGTO       timestamp,
    VALOR_PGTO      double precision,
    HIST_PGTO       varchar(1),
    TIPO_PGTO       varchar(1),
    IND_COMARQ      double precision,
    DATA_COLOCACAO  timestamp,
    COD_COLO        integer,
    COLOCADOR       varchar(50),
    SITUACAO        varchar(25),
    ROMANEIO        varchar(1),
    CF              double precision,
    FINAL           varchar(1),
    DATA_INICIO     timestamp,
    MEDIDOR         varchar(30),
    COMENTARIO      varchar(250),
    OP              varchar(1),
    ENDERECO        varchar(60),
    CIDADE          varchar(30),
    BAIRRO          varchar(30),
    UF              varchar(2),
    TELEFONE        varchar(20),
    PRENTREGA       varchar(30),
    USUARIO         varchar(30),              -- nome do usuário que gravou a O.S.
    SERVICO         blob sub_type text,
    OBRA            varchar(50),
    CONTATO         varchar(40),
    ENGENHEIRO      varchar(40),
    ORC_ORIGEM      varchar(10),
    N_VENDA         integer,
    SEQUENCIA       integer,
    DT_CONCLUSAO    timestamp,
    LIBERA          varchar(1),
    AUTORIZA        varchar(1),
    LIBERANTE       varchar(40),
    DTLIBERA        timestamp,
    DTAUTORIZA      timestamp,
    LAPIDE          blob sub_type text,
    DT_PARCIAL      timestamp,
    USUARIO1        integer,                  -- código do usuário dono das linhas
    constraint PK_X_MOVENTREGA primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVENTREGA_ID;
create index X_MOVENTREGA_IDX1 on X_MOVENTREGA (USUARIO);

-- Itens de O.S. de um pedido (relação de entrega).
create global temporary table X_MOVENTREGA1 (
    COD1       integer not null,
    N_VENDAS   integer,
    AMBIENTE   varchar(50),
    DESCRICAO  varchar(60),
    QTDE_M2    numeric(9,3),
    ITEM_SERV  integer,
    USUARIO    integer,
    I_VENDAS   integer,
    constraint PK_X_MOVENTREGA1 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVENTREGA1_ID;
create index X_MOVENTREGA1_IDX1 on X_MOVENTREGA1 (USUARIO);

-- Itens de O.S. somados por produto; a chave vem do GEN_X_MOVENTREGA1_ID.
create global temporary table X_MOVENTREGA2 (
    COD1         integer not null,
    USUARIO      integer,
    COD_PRODUTO  varchar(15),
    DESCRICAO    varchar(60),
    TIPO_ITEM    varchar(1),
    N_VENDAS     integer,
    DATA         timestamp,
    QTDE         numeric(9,2),
    PR_CUSTO     double precision,
    TOTAL_ICMS   numeric(9,2),
    constraint PK_X_MOVENTREGA2 primary key (COD1)
) on commit preserve rows;
create index X_MOVENTREGA2_IDX1 on X_MOVENTREGA2 (USUARIO);

-- Itens do documento em edição na tela de vendas.
create global temporary table X_MOVITEMP (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               date,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(120),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    UN                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_E             double precision,
    QTDE_M2_E          double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    HIST_MOD3          blob sub_type text,
    JUNTA              varchar(3),
    ITEM_SERV          integer,
    ITEM_IND           integer,
    USUARIO            integer,
    PEDIDO             integer,
    COD2               integer,
    EXCLUIR            varchar(1),
    N_SERV             integer,
    CODMOD             integer,
    MODULO             varchar(60),
    LIB                varchar(1),
    TOTAL_PRAZO_M      double precision,
    PRECO_UNIT_M       double precision,
    TOTAL_VISTA_M      double precision,
    SOMA               blob sub_type text,
    ID_FRETE           double precision,
    GR_COR             varchar(1),
    PR_ORI             varchar(2),
    HAMB               blob sub_type text,
    QUALICOME          varchar(50),
    IDS                double precision,
    VALOR_I            double precision,
    FATOR              double precision,
    QTDE_M2_I          double precision,         -- área, acréscimo e total antes do multiplicador do ambiente
    TOTAL_PRAZO_I      double precision,
    TOTAL_VISTA_I      double precision,
    constraint PK_X_MOVITEMP primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVITEMP_ID;
create index X_MOVITEMP_IDX1 on X_MOVITEMP (USUARIO);

-- Cópia dos itens para impressões e relatórios.
create global temporary table X_MOVITEMP1 (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(181),      -- o nome do produto (120), ou a linha impressa de um que o cadastro não tem (181)
    DESCRICAO1         varchar(120),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    UN                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_E             double precision,
    QTDE_M2_E          double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    HIST_MOD3          blob sub_type text,
    JUNTA              varchar(3),
    ITEM_SERV          integer,
    ITEM_IND           integer,
    USUARIO            integer,
    PEDIDO             integer,
    COD2               integer,
    EXCLUIR            varchar(1),
    N_SERV             integer,
    CODMOD             integer,
    MODULO             varchar(60),
    LIB                varchar(1),
    TOTAL_PRAZO_M      double precision,
    PRECO_UNIT_M       double precision,
    TOTAL_VISTA_M      double precision,
    SOMA               blob sub_type text,
    ID_FRETE           double precision,
    GR_COR             varchar(1),
    PR_ORI             varchar(2),
    HAMB               blob sub_type text,
    QUALICOME          varchar(50),
    IDS                double precision,
    VALOR_I            double precision,
    FATOR              double precision,
    constraint PK_X_MOVITEMP1 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVITEMP1_ID;
create index X_MOVITEMP1_IDX1 on X_MOVITEMP1 (USUARIO);

-- Cópia dos itens para impressões (etiquetas, conjuntos).
create global temporary table X_MOVITEMP2 (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(181),      -- a linha: descrição do item (60), espaço, complemento (120)
    DESCRICAO1         varchar(120),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    UN                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_E             double precision,
    QTDE_M2_E          double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    HIST_MOD3          blob sub_type text,
    JUNTA              varchar(3),
    ITEM_SERV          integer,
    ITEM_IND           integer,
    USUARIO            integer,
    PEDIDO             integer,
    COD2               integer,
    EXCLUIR            varchar(1),
    N_SERV             integer,
    CODMOD             integer,
    MODULO             varchar(60),
    LIB                varchar(1),
    TOTAL_PRAZO_M      double precision,
    PRECO_UNIT_M       double precision,
    TOTAL_VISTA_M      double precision,
    SOMA               blob sub_type text,
    ID_FRETE           double precision,
    GR_COR             varchar(1),
    PR_ORI             varchar(2),
    HAMB               blob sub_type text,
    QUALICOME          varchar(50),
    IDS                double precision,
    VALOR_I            double precision,
    FATOR              double precision,
    constraint PK_X_MOVITEMP2 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVITEMP2_ID;
create index X_MOVITEMP2_IDX1 on X_MOVITEMP2 (USUARIO);

-- Cópia dos itens para relatórios de vendas.
create global temporary table X_MOVITEMP3 (
    USUARIO            integer,
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(120),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    UN                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_E             double precision,
    QTDE_M2_E          double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    HIST_MOD3          blob sub_type text,
    JUNTA              varchar(2),
    ITEM_SERV          integer,
    ITEM_IND           integer,
    PEDIDO             integer,
    COD2               integer,
    constraint PK_X_MOVITEMP3 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVITEMP3_ID;
create index X_MOVITEMP3_IDX1 on X_MOVITEMP3 (USUARIO);

-- Itens entregues de um pedido (relação de entrega).
create global temporary table X_MOVITEMP4 (
    COD1       integer not null,
    AMBIENTE   varchar(50),
    DESCRICAO  varchar(60),
    QTDE_M2    double precision,
    QTDE       double precision,
    USUARIO    integer,
    JUNTA      varchar(3),
    constraint PK_X_MOVITEMP4 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVITEMP4_ID;
create index X_MOVITEMP4_IDX1 on X_MOVITEMP4 (USUARIO);

-- Linhas de relatórios de vendas e estatísticas.
create global temporary table X_MOVPRAZO1 (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(60),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(50),               -- como o ambiente dos itens da O.S.
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    USUARIO            integer,
    constraint PK_X_MOVPRAZO1 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVPRAZO1_ID;
create index X_MOVPRAZO1_IDX1 on X_MOVPRAZO1 (AMBIENTE);
create index X_MOVPRAZO1_IDX2 on X_MOVPRAZO1 (COD1, AMBIENTE);
create index X_MOVPRAZO1_IDX3 on X_MOVPRAZO1 (COD_PRODUTO);
create index X_MOVPRAZO1_IDX4 on X_MOVPRAZO1 (CODCLI, N_VENDAS);
create index X_MOVPRAZO1_IDX5 on X_MOVPRAZO1 (DESCRICAO);
create index X_MOVPRAZO1_IDX6 on X_MOVPRAZO1 (LINHA);
create descending index X_MOVPRAZO1_IDX7 on X_MOVPRAZO1 (TOTAL_VISTA);
create index X_MOVPRAZO1_IDX8 on X_MOVPRAZO1 (USUARIO);

-- Linhas de relatórios de vendas por cliente.
create global temporary table X_MOVPRAZO2 (
    COD1               integer not null,
    N_VENDAS           integer,
    TIPO               varchar(1),
    DATA               timestamp,
    VENDEDOR           varchar(30),
    CODCLI             varchar(10),
    COND_PGTO          varchar(1),
    N_FABRICANTE       varchar(15),
    COD_PRODUTO        varchar(10),
    DESCRICAO          varchar(60),
    DESCRICAO1         varchar(60),
    MARCA              varchar(30),
    QTDE               double precision,
    QTDE_M2            double precision,
    UM                 varchar(5),
    ICMS               double precision,
    TOTAL_ICMS         double precision,
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        double precision,
    LARGURA            double precision,
    AMBIENTE           varchar(30),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    I_VENDAS           integer,
    LINHA              varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    IND_M2             double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    USUARIO            integer,
    constraint PK_X_MOVPRAZO2 primary key (COD1)
) on commit preserve rows;
create generator GEN_X_MOVPRAZO2_ID;
create index X_MOVPRAZO2_IDX1 on X_MOVPRAZO2 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVPRAZO3 (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVPRAZO3_IDX1 on X_MOVPRAZO3 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVPRAZO4 (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVPRAZO4_IDX1 on X_MOVPRAZO4 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVPRAZO5 (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVPRAZO5_IDX1 on X_MOVPRAZO5 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_MOVSERVTEMP (
    USUARIO  integer
) on commit preserve rows;
create index X_MOVSERVTEMP_IDX1 on X_MOVSERVTEMP (USUARIO);

-- Ficha de estoque: movimentos do produto.
create global temporary table X_MOV_ESTOQUE1 (
    CODIGO      integer not null,
    OE_NFE      varchar(20),
    PV          varchar(10),
    CLI_FOR     varchar(60),
    ENTRADA     double precision,
    SAIDA       double precision,
    EST_FISICO  double precision,
    VENDA       double precision,
    EST_DISPO   double precision,
    USUARIO     integer,
    CV1         varchar(1),
    CV2         varchar(1),
    DATA        timestamp,
    CODPRO      integer,
    NCM         varchar(10),
    constraint PK_X_MOV_ESTOQUE1 primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MOV_ESTOQUE1_ID;
create index X_MOV_ESTOQUE1_IDX1 on X_MOV_ESTOQUE1 (USUARIO);

-- Ficha de estoque: movimentos por cliente/fornecedor.
create global temporary table X_MOV_ESTOQUE2 (
    CODIGO      integer not null,
    OE_NFE      varchar(20),
    PV          varchar(10),
    CLI_FOR     varchar(120),
    ENTRADA     double precision,
    SAIDA       double precision,
    EST_FISICO  double precision,
    VENDA       double precision,
    EST_DISPO   double precision,
    USUARIO     integer,
    CV1         varchar(1),
    CV2         varchar(1),
    DATA        timestamp,
    constraint PK_X_MOV_ESTOQUE2 primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_MOV_ESTOQUE2_ID;
create index X_MOV_ESTOQUE2_IDX1 on X_MOV_ESTOQUE2 (USUARIO);

-- Trabalho por usuário (limpo no login e na saída).
create global temporary table X_NFE_TMP (
    USUARIO  integer
) on commit preserve rows;
create index X_NFE_TMP_IDX1 on X_NFE_TMP (USUARIO);

-- Quantidade de medições por dia da agenda; a chave vem do GEN_X_MESDEP_ID.
create global temporary table X_NMED (
    CODIGO   integer not null,
    D01      varchar(15),
    N01      integer,
    D02      varchar(15),
    N02      integer,
    D03      varchar(15),
    N03      integer,
    D04      varchar(15),
    N04      integer,
    D05      varchar(15),
    N05      integer,
    D06      varchar(15),
    N06      integer,
    D07      varchar(15),
    N07      integer,
    D08      varchar(15),
    N08      integer,
    D09      varchar(15),
    N09      integer,
    D10      varchar(15),
    N10      integer,
    D11      varchar(15),
    N11      integer,
    D12      varchar(15),
    N12      integer,
    D13      varchar(15),
    N13      integer,
    D14      varchar(15),
    N14      integer,
    D15      varchar(15),
    N15      integer,
    USUARIO  integer,
    constraint PK_X_NMED primary key (CODIGO)
) on commit preserve rows;
create index X_NMED_IDX1 on X_NMED (USUARIO);

-- Linhas da prévia do orçamento.
create global temporary table X_ORCAMENTO (
    COD1       integer not null,
    DESCRICAO  varchar(120),
    QTDE       double precision,
    COMP       double precision,
    LARG       double precision,
    QTDE_M2    double precision,
    UN         varchar(5),
    VL_UNIT    double precision,
    VL_TOTAL   double precision,
    USUARIO    integer,
    AMBIENTE   varchar(50),
    V_1        varchar(1),
    UM         varchar(5),
    constraint PK_X_ORCAMENTO primary key (COD1)
) on commit preserve rows;
create generator GEN_X_ORCAMENTO_ID;
create index X_ORCAMENTO_IDX1 on X_ORCAMENTO (USUARIO);

-- Plano de pagamento do documento em edição.
create global temporary table X_PARCETEMP (
    COD1        integer not null,
    PARCELA     varchar(3),               -- "01".."120"
    VENCIMENTO  date,
    VALOR       double precision,
    FPGTO       varchar(60),
    USUARIO     integer,
    constraint PK_X_PARCETEMP primary key (COD1)
) on commit preserve rows;
create generator GEN_X_PARCETEMP_ID;
create index X_PARCETEMP_IDX1 on X_PARCETEMP (USUARIO);

-- Parecer financeiro do cliente.
create global temporary table X_PAREC (
    CODIGO    integer not null,
    CLIENTE   varchar(60),
    PEDIDO    integer,
    DATA      timestamp,
    VCTO      timestamp,
    PARCELA   double precision,
    JUROS     double precision,
    DESCONTO  double precision,
    VL_PAGO   double precision,
    VL_PAGAR  double precision,
    DT_PGTO   timestamp,
    USUARIO   integer,
    constraint PK_X_PAREC primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_PAREC_ID;
create index X_PAREC_IDX1 on X_PAREC (USUARIO);

-- Peças de chapa de um pedido.
create global temporary table X_PECA (
    CODIGO   integer not null,
    CODSER   integer,
    SERVICO  varchar(40),
    QTDE     double precision,
    USUARIO  integer,
    constraint PK_X_PECA primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_PECA_ID;
create index X_PECA_IDX1 on X_PECA (USUARIO);

-- Linhas do relatório de produção.
create global temporary table X_PRODUCAO (
    CODIGO   integer not null,
    PEDIDO   integer,
    -- O número e a data do documento antes do nome inteiro do cliente.
    CLIENTE  varchar(100),
    CODPRO   integer,
    DESCRI   varchar(120),
    UN       varchar(5),
    QTDE     double precision,
    VALOR_U  double precision,
    VALOR_T  double precision,
    USUARIO  integer,
    GERADO   varchar(1),
    constraint PK_X_PRODUCAO primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_PRODUCAO_ID;
create index X_PRODUCAO_IDX1 on X_PRODUCAO (USUARIO);

-- Quantidades por produto das impressões de clientes.
create global temporary table X_QRT (
    COD1       integer not null,
    DESCRICAO  varchar(120),
    QTDE_M2    double precision,
    USUARIO    integer,
    CODPRO     integer,
    constraint PK_X_QRT primary key (COD1)
) on commit preserve rows;
create generator GEN_X_QRT_ID;
create index X_QRT_IDX1 on X_QRT (USUARIO);

-- Parcelas de relatórios de contas a receber.
create global temporary table X_RECTEMP (
    COD1       integer not null,
    CODIGO     integer,
    C_VENDA    integer,
    C_CLIENTE  integer,
    DTLAN      timestamp,
    DTVEN      timestamp,
    VALOR_PA   double precision,
    VALOR_PG   double precision,
    DTPGTO     timestamp,
    SEQU       integer,
    TIPO       varchar(1),
    HIST_PGTO  varchar(1),
    HIST1      varchar(40),
    FORNEC     varchar(52),
    USUARIO    integer,
    DEBIT      double precision,
    CREDI      double precision,
    CODVEN     integer,
    VENDEDOR   varchar(50),
    PARC       varchar(10),
    FORFPGTO   varchar(20),
    COD_FPGTO  integer,
    constraint PK_X_RECTEMP primary key (COD1)
) on commit preserve rows;
create generator GEN_X_RECTEMP_ID;
create index X_RECTEMP_IDX1 on X_RECTEMP (USUARIO);

-- Linhas do relatório de contas a pagar.
create global temporary table X_RELCTAP (
    CODIGO    integer not null,
    TITULO    varchar(119),
    FORNEC    varchar(60),
    DTPGTO    varchar(10),
    VALOR_PA  double precision,
    VALOR_PG  double precision,
    VALOR_AB  double precision,
    VALOR_SD  double precision,
    USUARIO   integer,
    constraint PK_X_RELCTAP primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_RELCTAP_ID;
create index X_RELCTAP_IDX1 on X_RELCTAP (USUARIO);

-- Linhas do relatório de contas a receber.
create global temporary table X_RELCTAR (
    CODIGO         integer not null,
    C_VENDA        varchar(10),
    CLIENTE        varchar(60),
    DT_VENDA       varchar(10),
    DT_VENCIMENTO  varchar(10),
    DT_PAGAMENTO   varchar(10),
    VL_PARCELA     double precision,
    VL_DESCONTO    double precision,
    VL_PAGO        double precision,
    ABERTO         double precision,
    USUARIO        integer,
    FPGTO          varchar(15),
    VENDEDOR       varchar(35),
    OBRA           varchar(50),
    constraint PK_X_RELCTAR primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_RELCTAR_ID;
-- a chave vem do gerador quando o programa não a informa
set term ^ ;
create trigger X_RELCTAR_BI for X_RELCTAR
active before insert position 0
as
begin
  if (new.CODIGO is null) then
    new.CODIGO = gen_id(GEN_X_RELCTAR_ID, 1);
end^
set term ; ^
create index X_RELCTAR_IDX1 on X_RELCTAR (USUARIO);

-- Relação de serviços a entregar.
create global temporary table X_RELENTRE (
    CODIGO  integer not null,
    DATA    timestamp,
    CODOS   varchar(20),
    PEDIDO  integer,
    CODCLI  integer,
    NOMCLI  varchar(80),
    PREVI   timestamp,
    CODUSU  integer,                  -- código do usuário dono das linhas
    NUMOS   varchar(20),
    CIDADE  varchar(30),
    UF      varchar(2),
    constraint PK_X_RELENTRE primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_RELENTRE_ID;
create index X_RELENTRE_IDX1 on X_RELENTRE (CODUSU);

-- Linhas do relatório de materiais vendidos.
create global temporary table X_RELMATV (
    CODIGO    integer not null,
    PEDIDO    integer,
    CODPR     integer,
    DESCRI    varchar(120),
    LINHA     varchar(1),
    QTDE      double precision,
    QTDE_P    double precision,
    QTDET     double precision,
    QTDET_P   double precision,
    ID        varchar(1),
    CODUSU    integer,                  -- código do usuário dono das linhas
    DATA      timestamp,
    VL_VENDA  double precision,
    constraint PK_X_RELMATV primary key (CODIGO)
) on commit preserve rows;
create generator GEN_X_RELMATV_ID;
create index X_RELMATV_IDX1 on X_RELMATV (CODUSU);
