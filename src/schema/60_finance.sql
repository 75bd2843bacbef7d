-- Financeiro: receber, comissões, pagar, caixa e contas.

-- Contas a receber: uma parcela por linha (C_VENDA = pedido).
create table CONTASR (
    CODIGO       integer not null,
    C_VENDA      integer,
    C_CLIENTE    integer,
    CLIENTE      varchar(60),
    DTLAN        date,
    DTVEN        date,
    DATAD        date,
    VALOR_PA     double precision,
    VALOR_PG     double precision,
    DTPGTO       date,
    SEQU         integer,
    TIPO         varchar(1),
    HIST_PGTO    varchar(1),               -- "0" aberta, "1" quitada, "3" protestada
    PLCON        varchar(4),
    CONTABIL     varchar(35),
    MULTA        double precision,
    JUROS        double precision,
    CARTORIO     double precision,
    TARIFA       double precision,
    PARCELA      integer,
    IE_B         varchar(1),
    IE_D         varchar(1),
    CONTA        varchar(10),
    BANCO        varchar(5),
    DESCRI       varchar(20),
    FPGTO        varchar(10),
    HISTORICO    varchar(60),
    COMENTARIO   blob sub_type text,
    T_ESP        varchar(1),
    C_OBRA       integer,
    CODEMP       integer,
    CONTA_BANCO  varchar(40),
    INTEGRACAO   varchar(15),
    QUITADO      double precision,         -- parte de VALOR_PG dada por "Quitar", sem dinheiro
    APOS_QUITADO double precision,         -- parte de VALOR_PG recebida depois de um "Quitar" ainda de pé
    constraint PK_CONTASR primary key (CODIGO)
);
create generator GEN_CONTASR_ID;

-- Comissões de vendedores: créditos por parcela, pagamentos e ajustes.
create table COMISSOES (
    CODIGO           integer not null,
    C_PARCELA        integer,
    C_VENDA          integer,
    TIPO             varchar(1),
    CODCLI           varchar(7),
    NOMCLI           varchar(60),
    DATA             timestamp,
    CODVEN           varchar(7),
    VENDEDOR         varchar(30),
    VALOR            double precision,
    REP_COM          varchar(40),
    ARQUITETO        varchar(40),
    TIPO_ATEND       varchar(15),
    ENTREGA          timestamp,
    OBS              varchar(330),
    DESCONTO         double precision,
    MAODEOBRA        double precision,
    COMISSAO_ARQ     double precision,
    DATA_PGTO        timestamp,
    VALOR_PGTO       double precision,
    HIST_PGTO        varchar(1),
    DATA_VENCIMENTO  timestamp,
    SEQ              integer,
    CODEMP           integer,
    PARCELA          varchar(10),
    VL_PARC          double precision,
    INDCOMI          double precision,
    PERFIL           varchar(10),
    BAIXA_MANUAL     varchar(1),               -- "S": liberada à mão no controle manual, não pelo caixa
    constraint PK_COMISSOES primary key (CODIGO)
);
create generator GEN_COMISSOES_ID;

-- RT de arquitetos: créditos por parcela, pagamentos e ajustes.
create table COMIARQ (
    CODIGO           integer not null,
    C_PARCELA        integer,
    C_VENDA          integer,
    TIPO             varchar(1),
    CODCLI           varchar(7),
    NOMCLI           varchar(60),
    DATA             timestamp,
    CODVEN           varchar(7),
    VENDEDOR         varchar(30),
    VALOR            double precision,
    REP_COM          varchar(40),
    ARQUITETO        varchar(40),
    TIPO_ATEND       varchar(15),
    ENTREGA          timestamp,
    DESCONTO         double precision,
    COMISSAO_ARQ     double precision,
    DATA_PGTO        timestamp,
    VALOR_PGTO       double precision,
    HIST_PGTO        varchar(1),
    DATA_VENCIMENTO  timestamp,
    SEQ              integer,
    CODEMP           integer,
    BAIXA_MANUAL     varchar(1),               -- "S": liberada à mão no controle manual, não pelo caixa
    constraint PK_COMIARQ primary key (CODIGO)
);
create generator GEN_COMIARQ_ID;

-- Cheques recebidos de clientes.
create table CHEQUES (
    CODIGO     integer not null,
    CLIENTE    integer,
    BANCO      varchar(5),
    N_BANCO    varchar(30),
    AGENCIA    varchar(5),
    CONTA      varchar(10),
    EMITENTE   varchar(60),
    DOCUMENTO  varchar(10),
    DATA       date,
    DTVEN      date,
    VALOR      double precision,
    PEDIDO     integer,
    DESTINO    varchar(50),
    BX         varchar(1),
    DTBX       date,
    PRED       varchar(1),
    DEVOLUCAO  date,
    MOTIVO     varchar(30),
    ALINEA     varchar(3),
    CODEMP     integer,
    CODCAIXA   integer,
    constraint PK_CHEQUES primary key (CODIGO)
);
create generator GEN_CHEQUES_ID;

-- Recibos emitidos.
create table RECIBO (
    NUMERO      integer not null,
    DATA        date,
    HISTORICO   varchar(200),
    HISTORICO1  blob sub_type text,
    VALORE      varchar(200),
    VALOR       double precision,
    CODCLI      integer,
    CLIENTE     varchar(60),
    ENDERECO1   varchar(124),
    ENDERECO2   varchar(66),
    EMITENTE    varchar(30),
    CPF_CNPJ    varchar(20),
    USUARIO     varchar(35),
    CODEMP      integer,
    CLI_CPF     varchar(20),
    constraint PK_RECIBO primary key (NUMERO)
);
create generator GEN_RECIBO_ID;

-- Formas de pagamento.
create table TABDESH (
    CODIGO     integer not null,
    DESCRI     varchar(60),
    PLCON      varchar(4),
    PLCONC     varchar(8),
    PLCONH     varchar(3),
    CODEMP     integer,
    FPGTO_NFE  varchar(2),
    constraint PK_TABDESH primary key (CODIGO)
);
create generator GEN_TABDESH_ID;

-- Contas a receber avulsas (lançamento manual).
create table CONTASA (
    CODIGO      integer not null,
    C_VENDA     integer,
    C_CLIENTE   integer,
    CLIENTE     varchar(60),
    DTLAN       date,
    DTVEN       date,
    DATAD       date,
    VALOR_PA    double precision,
    VALOR_PG    double precision,
    DTPGTO      date,
    SEQU        integer,
    TIPO        varchar(1),
    HIST_PGTO   varchar(1),
    PLCON       varchar(4),
    CONTABIL    varchar(35),
    MULTA       double precision,
    JUROS       double precision,
    CARTORIO    double precision,
    TARIFA      double precision,
    PARCELA     integer,
    IE_B        varchar(1),
    IE_D        varchar(1),
    BANCO       varchar(5),
    CONTA       varchar(10),
    DESCRI      varchar(20),
    FPGTO       varchar(10),
    HISTORICO   varchar(50),
    COMENTARIO  blob sub_type text,
    T_ESP       varchar(1),
    constraint PK_CONTASA primary key (CODIGO)
);
create generator GEN_CONTASA_ID;

-- Pedidos ligados a uma conta a receber avulsa.
create table CONTASA1 (
    CODIGO     integer not null,
    C_VENDA    integer,
    N_PEDIDO   integer,
    CODCLI     integer,
    NOMCLI     varchar(60),
    DATA       date,
    HISTORICO  varchar(60),
    DEBIT      double precision,
    CREDI      double precision,
    C_PARCELA  integer,                   -- parcela (CONTASR) paga com o adiantamento
    CONTA      varchar(10),               -- conta em cujo LANCRE o uso foi lançado
    constraint PK_CONTASA1 primary key (CODIGO)
);
create generator GEN_CONTASA1_ID;

-- Contas a pagar.
create table CONTASP (
    CODIGO       integer not null,
    BANCO        varchar(5),
    CONTA        varchar(10),
    CODFOR       varchar(5),
    NOMFOR       varchar(45),
    TITUL        varchar(52),
    RECUR        varchar(30),
    DEBIT        double precision,
    CREDI        double precision,
    DTLAN        date,
    DATAD        date,
    DTPAG        date,
    HIST         varchar(50),
    HIST1        varchar(50),
    PLCON        varchar(5),
    NUMD         varchar(10),
    PRED         date,
    PC           varchar(1),
    MULTA        double precision,
    JUROS        double precision,
    CARTORIO     double precision,
    TARIFA       double precision,
    PLCONC       varchar(8),
    HISTPL       varchar(60),
    BX           varchar(1),
    PEDIDO       integer,
    FC           varchar(1),
    PLCONH       varchar(10),
    PLCONHS      varchar(10),
    HISTORICO    blob sub_type text,
    CODFPGTO     varchar(3),
    FORPGTO      varchar(20),
    CONTACH      varchar(15),
    NUMEROCH     varchar(10),
    DATACH       date,
    VCTOCH       date,
    VALORCH      double precision,
    CODRT        integer,
    TRV          varchar(1),
    MOD          varchar(1),
    SEQ          integer,
    IE           varchar(1),
    AGENCIA      varchar(10),
    FAVORECIDO   varchar(60),
    NBANCO       varchar(30),
    NCONTA       varchar(15),
    FPGTO        varchar(30),
    NSEQ         integer,
    NPAR         integer,
    PARC         varchar(10),
    CODEMP       integer,
    COD_FPGTO    integer,
    INTEGRACAO   varchar(15),
    COMPETENCIA  varchar(30),
    constraint PK_CONTASP primary key (CODIGO)
);
create generator GEN_ContasP_ID;

-- Movimento de caixa e bancos (débito/crédito por conta).
create table CAIXA (
    CODIGO    integer not null,
    BANCO     varchar(5),
    CONTA     varchar(10),
    TITUL     varchar(30),
    RECUR     varchar(30),
    DEBIT     double precision,
    CREDI     double precision,
    DTLAN     date,
    HIST      varchar(50),
    HIST1     varchar(50),
    PLCON     varchar(5),
    NUMD      varchar(10),
    PRED      date,
    PC        varchar(1),
    N_CHEQUE  varchar(10),
    N_CONTA   varchar(10),
    R_BANCO   varchar(30),
    HIST_CP   varchar(60),
    PARC      varchar(10),
    CODEMP    integer,
    COD_DESP  integer,
    COD_RECE  integer,
    ID_DR     varchar(1),
    constraint PK_CAIXA primary key (CODIGO)
);
create generator GEN_Caixa_ID;

-- Lançamentos de crédito (receitas) do livro-caixa.
create table LANCRE (
    CODIGO     integer not null,
    BANCO      varchar(5),
    CONTA      varchar(10),
    TITUL      varchar(30),
    RECUR      varchar(30),
    DEBIT      double precision,
    CREDI      double precision,
    DTLAN      date,
    HIST       varchar(50),
    HIST1      varchar(50),
    PLCON      varchar(5),
    NUMD       varchar(10),
    PRED       date,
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
    DT_LB      date,
    DT_DV      date,
    MOTIVO_DV  varchar(40),
    C_VENDA    integer,
    CODEMP     integer,
    constraint PK_LANCRE primary key (CODIGO)
);
create generator GEN_LANCRE_ID;

-- Lançamentos de débito (despesas) do livro-caixa.
create table LANDEB (
    CODIGO    integer not null,
    BANCO     varchar(5),
    CONTA     varchar(10),
    TITUL     varchar(30),
    RECUR     varchar(30),
    DEBIT     double precision,
    CREDI     double precision,
    DTLAN     date,
    HIST      varchar(50),
    HIST1     varchar(50),
    PLCON     varchar(5),
    NUMD      varchar(10),
    PRED      date,
    PC        varchar(1),
    N_CHEQUE  varchar(10),
    N_CONTA   varchar(10),
    R_BANCO   varchar(30),
    CODFOR    integer,
    NOMFOR    varchar(60),
    CODEMP    integer,
    constraint PK_LANDEB primary key (CODIGO)
);
create generator GEN_LanDeb_ID;

-- Contas de caixa e bancárias com o SALDO atual.
create table CONTAS (
    CONTA     varchar(10) not null,
    BANCO     varchar(5),
    DESCRI    varchar(20),
    AGENCIA   varchar(10),
    TITUL     varchar(30),
    RECUR     varchar(20),
    SALDO     double precision,
    CODEMP    integer,
    FPGTO     varchar(20),
    CONTABIL  varchar(1),
    LIMITE    double precision,
    JUROS     double precision,
    ATIVA     varchar(1),
    constraint PK_CONTAS primary key (CONTA)
);

-- Abertura e fechamento do caixa do dia.
create table CA_CAIXA (
    CODIGO  integer not null,
    DATA    date,
    DTABE   date,
    DTFEC   date,
    SALDOA  double precision,
    SALDOB  double precision,
    CODUSU  integer,
    constraint PK_CA_CAIXA primary key (CODIGO)
);
create generator GEN_CA_CAIXA_ID;

-- Cheques pré-datados emitidos pela empresa.
create table PRED (
    CODIGO      integer not null,
    CLIENTE     integer,
    BANCO       varchar(5),
    N_BANCO     varchar(30),
    AGENCIA     varchar(5),
    CONTA       varchar(10),
    EMITENTE    varchar(40),
    DATA        date,
    PRED        varchar(1),
    DTVEN       date,
    VALOR       double precision,
    DOCUMENTO   varchar(10),
    DESTINO     varchar(50),
    INCREMENTE  integer,
    BAIXA       varchar(1),
    DTBAIXA     date,
    CODEMP      integer,
    CODCONTASP  integer,
    DTESTORNO   date,
    constraint PK_PRED primary key (CODIGO)
);
create generator GEN_Pred_ID;

-- Cada pagamento de um título a pagar enquanto está de pé (ESTORNADO abaixo
-- de VALOR): o que tirou da conta (SALDO 'S' baixou o saldo, 'N' um cheque
-- próprio o deixou), as linhas que escreveu e o cheque próprio que emitiu,
-- para que o estorno devolva exatamente esse pagamento.
create table BAIXAPAGAR (
    CODIGO      integer not null,
    CODCONTASP  integer not null,
    VALOR       double precision,
    ESTORNADO   double precision,
    SALDO       varchar(1),
    CONTA       varchar(10),
    DATA        date,
    CODCAIXA    integer,
    CODLANDEB   integer,
    CODPRED     integer,
    -- O documento que o título tinha quando o pagamento o trocou pelo número
    -- do cheque (vários títulos da janela antiga); o estorno o devolve.
    NUMD        varchar(10),
    constraint PK_BAIXAPAGAR primary key (CODIGO)
);
create generator GEN_BAIXAPAGAR_ID;

-- Os cheques recebidos que um pagamento entregou, com o destino que tinham
-- antes: o estorno do pagamento inteiro os devolve à mão.
create table BAIXAPAGARCHEQUE (
    CODBAIXA   integer not null,
    CODCHEQUE  integer not null,
    DESTINO    varchar(50),
    constraint PK_BAIXAPAGARCHEQUE primary key (CODBAIXA, CODCHEQUE)
);

-- O que cada cheque recebido no painel de cheques do recebimento pagou de
-- cada parcela: o estorno da parcela devolve ao cliente o cheque que ainda
-- está em mão quando já não paga nada.
create table RECEBECHEQUE (
    CODCHEQUE   integer not null,
    CODPARCELA  integer not null,
    VALOR       double precision,
    constraint PK_RECEBECHEQUE primary key (CODCHEQUE, CODPARCELA)
);

-- Plano de contas de despesas.
create table TABDES (
    CODIGO   integer not null,
    DESCRI   varchar(40),
    PLCON    varchar(5),
    CL       varchar(1),
    RT       varchar(1),
    CM       varchar(1),
    COD_GRU  integer,
    DES_GRU  varchar(50),
    CODEMP   integer,
    EADRE    varchar(1),
    constraint PK_TABDES primary key (CODIGO)
);
create generator GEN_TABDES_ID;

-- Grupos do plano de contas de despesas (DRE).
create table TABDES_GRU (
    CODIGO     integer not null,
    DESCRICAO  varchar(50),
    DA         varchar(1) default '0',
    CODEMP     integer,
    constraint PK_TABDES_GRU primary key (CODIGO)
);
create generator GEN_TABDES_GRU_ID;

-- Plano de contas de receitas.
create table TABREC (
    CODIGO  integer not null,
    DESCRI  varchar(40),
    PLCON   varchar(5),
    constraint PK_TABREC primary key (CODIGO)
);
create generator GEN_TABREC_ID;

-- Bens do patrimônio.
create table PATRIMONIO (
    CODIGO           integer not null,
    DESCRICAO        varchar(40) not null,
    DATA             date not null,
    VALOR_AQUISICAO  double precision,
    VALOR_ATUAL      double precision,
    NUMERO_NF        varchar(20),
    constraint PK_PATRIMONIO primary key (CODIGO)
);
create generator GEN_PATRIMONIO_ID;

-- Bancos (código e nome).
create table BANCO (
    BANCODIGO  varchar(3) not null,
    BANNOME    varchar(50) not null,
    constraint PK_BANCO primary key (BANCODIGO)
);

-- Contas de categorização e centros de custo.
create table CENTROCUSTO (
    CCUCODIGO     integer not null,
    CCUDESCRICAO  varchar(100),
    CCUNIVEL      integer not null,
    constraint PK_CENTROCUSTO primary key (CCUCODIGO)
);
create generator GEN_CENTROCUSTO_ID;

-- Rateio de uma conta a pagar por centro de custo.
create table PAGARCENTROCUSTO (
    PCCCODIGO  integer not null,
    PAGCODIGO  integer not null,
    CCUCODIGO  integer not null,
    constraint PK_PAGARCENTROCUSTO primary key (PCCCODIGO)
);
create generator GEN_PAGARCENTROCUSTO_ID;

-- Lista de trabalho dos centros de custo escolhidos: cada conexão (cada
-- estação) vê só as suas linhas.
create global temporary table TEMPCENTROCUSTO (
    CCUCODIGO     integer not null,
    CCUDESCRICAO  varchar(100),
    CCUNIVEL      integer not null,
    constraint PK_TEMPCENTROCUSTO primary key (CCUCODIGO)
) on commit preserve rows;

-- Valores anteriores dos lançamentos de caixa alterados.
create table MOD_CAIXA (
    CODIGO       integer not null,
    BANCO        varchar(5),
    CONTA        varchar(10),
    TITUL        varchar(30),
    RECUR        varchar(30),
    DEBIT        double precision,
    CREDI        double precision,
    DTLAN        timestamp,
    HIST         varchar(50),
    HIST1        varchar(50),
    PLCON        varchar(5),
    NUMD         varchar(10),
    PRED         timestamp,
    PC           varchar(1),
    N_CHEQUE     varchar(10),
    N_CONTA      varchar(10),
    R_BANCO      varchar(30),
    HIST_CP      varchar(60),
    PARC         varchar(10),
    CODEMP       integer,
    COD_DESP     integer,
    COD_RECE     integer,
    ID_DR        varchar(1),
    COD_USUARIO  integer,
    USUARIO      varchar(15),
    DATA         timestamp,
    STATUS       varchar(15),
    COD_CAIXA    integer,
    constraint PK_MOD_CAIXA primary key (CODIGO)
);
create generator GEN_MOD_CAIXA_ID;

-- One cash day per date, whatever seat opens it.
create unique index UQ_CA_CAIXA_DTABE on CA_CAIXA (DTABE);

-- Due dates: the summary after login and the receivables report select by them.
create index CONTASR_DTVEN on CONTASR (DTVEN);
create index CONTASP_PRED on CONTASP (PRED);
create index BAIXAPAGAR_CODCONTASP on BAIXAPAGAR (CODCONTASP);

-- Cash-book movements of a period (the income statement reads every
-- expense code of a period in one pass), and of one expense code in a
-- period (the sums per code, the chart-code adjustment).
create index CAIXA_DTLAN on CAIXA (DTLAN);
create index CAIXA_PLCON_DTLAN on CAIXA (PLCON, DTLAN);
-- One account's rows by day (its statement, its balance at a day).
create index CAIXA_CONTA_DTLAN on CAIXA (CONTA, DTLAN);
-- What client advances paid of one instalment (its reversal gives it back).
create index CONTASA1_C_PARCELA on CONTASA1 (C_PARCELA);
create index RECEBECHEQUE_CODPARCELA on RECEBECHEQUE (CODPARCELA);
