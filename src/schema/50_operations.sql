-- Ordens de serviço/entrega, produção, medição e colocação.

-- Ordens de serviço (TIPO "1") e de entrega (TIPO "2") geradas de um pedido.
create table MOVENTREGA (
    CODIGO                 integer not null,
    TIPO                   varchar(1),               -- "1" ordem de serviço, "2" ordem de entrega
    TIPO_V                 varchar(1),
    CODCLI                 varchar(7),
    NOMCLI                 varchar(60),
    DATA                   timestamp,
    VENDEDOR               varchar(30),
    VALOR                  double precision,
    REP_COM                varchar(40),
    ARQUITETO              varchar(40),
    TIPO_ATEND             varchar(15),
    ENTREGA                timestamp,
    DT_ENTREGA             timestamp,
    CT_ENTREGA             varchar(1),
    OBS                    varchar(330),
    DESCONTO               double precision,
    MAODEOBRA              double precision,
    COMISSAO_ARQ           double precision,
    COMISSAO_VEN           double precision,
    IND_COMARQ             double precision,
    DATA_PGTO              timestamp,
    VALOR_PGTO             double precision,
    HIST_PGTO              varchar(1),
    TIPO_PGTO              varchar(1),
    DATA_COLOCACAO         timestamp,
    COD_COLO               integer,
    COLOCADOR              varchar(50),
    SITUACAO               varchar(25),
    ROMANEIO               varchar(1),
    CF                     double precision,
    FINAL                  varchar(1),
    DATA_INICIO            timestamp,
    OP                     varchar(1),
    PRENTREGA              varchar(30),
    COMENTARIO             varchar(250),
    MEDIDOR                varchar(30),
    ENDERECO               varchar(60),
    BAIRRO                 varchar(30),
    CIDADE                 varchar(30),
    UF                     varchar(2),
    TELEFONE               varchar(30),
    OBRA                   varchar(50),
    CONTATO                varchar(40),
    ENGENHEIRO             varchar(40),
    USUARIO                varchar(30),
    SERVICO                blob sub_type text,
    OBS1                   blob sub_type text,
    ORC_ORIGEM             varchar(10),
    N_VENDA                integer,
    SEQUENCIA              integer,
    DT_CONCLUSAO           timestamp,
    LIBERA                 varchar(1),
    LIBERANTE              varchar(40),
    DTLIBERA               timestamp,
    AUTORIZA               varchar(1),
    DTAUTORIZA             timestamp,
    LAPIDE                 blob sub_type text,
    DT_PARCIAL             timestamp,
    CIV                    double precision,
    CAPR                   double precision,
    CREC                   double precision,
    CSDO                   double precision,
    CIG                    double precision,
    CAPRG                  double precision,
    CRECG                  double precision,
    CSDOG                  double precision,
    SEM_CM                 varchar(1),
    IND_CM                 double precision,
    VLR_CM                 double precision,
    VPG_CM                 double precision,
    SAL_CM                 double precision,
    LIB_COMI               varchar(1),
    PCP                    varchar(5),
    CODEMP                 integer,
    DT_APEXEC              timestamp,
    CODTRANS               integer,
    NOMETRNAS              varchar(40),
    PLACA                  varchar(10),
    OCORRENCIA             varchar(50),
    PREV_CORTE             timestamp,
    PREV_EXPEDICAO         timestamp,
    DATA_CONCL_INSTALACAO  timestamp,
    DATA_CORTE             timestamp,
    PREV_PRODUCAO          timestamp,
    PREV_INSTALACAO        timestamp,
    ENTREGA_ANT            timestamp,
    ENTREGA_APEXEC         timestamp,
    constraint PK_MOVENTREGA primary key (CODIGO)
);
create generator GEN_MOVENTREGA_ID;
-- As ordens de serviço/entrega de um pedido (a gravação do pedido as lê).
create index MOVENTREGA_IDX_N_VENDA on MOVENTREGA (N_VENDA);

-- Itens das ordens de serviço/entrega (N_VENDAS = MOVENTREGA.CODIGO).
create table MOVENTREGA1 (
    I_VENDAS           integer not null,
    N_VENDAS           integer,
    NUMERO             varchar(15),
    SEQUENCIA          integer,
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
    QTDE               numeric(9,2),
    QTDE_M2            numeric(9,3),
    UM                 varchar(5),
    ICMS               numeric(9,2),
    TOTAL_ICMS         numeric(9,2),
    PRECO_UNIT         double precision,
    PRECO_VISTA        double precision,
    PRECO_PRAZO        double precision,
    DESCONTO           double precision,
    TOTAL_VISTA        double precision,
    TOTAL_PRAZO        double precision,
    GL                 double precision,
    COMISSAO_VISTA     double precision,
    COMISSAO_PRAZO     double precision,
    COMPRIMENTO        numeric(9,3),
    LARGURA            numeric(9,3),
    AMBIENTE           varchar(50),
    MAODEOBRA          double precision,
    GRUPO              varchar(40),
    TIPO_ITEM          varchar(1),
    LIQUIDACAO         varchar(1),
    ROMANEIO           varchar(1),
    PR_FRETE           double precision,
    PR_ICMS_D          double precision,
    PR_CUSTO_PRODUCAO  double precision,
    PR_CUSTO_FIXO      double precision,
    PR_CUSTO_INSUMOS   double precision,
    PR_GANHO_LIQ       double precision,
    PR_CUSTO           double precision,
    M2_SAIDA           double precision,
    M2_SALDO           double precision,
    M2_COL             double precision,
    M2_SAL             double precision,
    QTDE_SAIDA         double precision,
    QTDE_PR            double precision,
    FINAL              varchar(1),
    IND_M2             numeric(9,2),
    CON_ENTR           varchar(1),
    OS                 varchar(1),
    CODEMP             integer,
    OBS1               blob sub_type text,
    UN                 varchar(5),
    QTDE_E             double precision,
    COMPRIMENTO_E      double precision,
    LARGURA_E          double precision,
    QTDE_M2_E          double precision,
    COD_ITEM           integer,
    ITEM_SERV          integer,
    ITEM_OS            integer,
    LIB                varchar(1),
    DT_CONCLUSAO       timestamp,
    PARCIAL            varchar(1),
    COD_ENT            integer,
    DTENTREGA          timestamp,
    CODCOL             integer,
    COLOCADOR          varchar(40),
    METRAGEM           double precision,
    ID_COL             varchar(1),
    DTCOL              timestamp,
    QUALICOME          varchar(50),
    QTDE_BAIXA         numeric(15,4),            -- o que a autorização da O.S. tirou do estoque por este item (nulo: item anterior)
    constraint PK_MOVENTREGA1 primary key (I_VENDAS)
);
create generator GEN_MOVENTREGA1_ID;
-- Os itens de uma ordem são sempre lidos pela ordem.
create index MOVENTREGA1_IDX_N_VENDAS on MOVENTREGA1 (N_VENDAS);
-- As linhas de entrega de um item da O.S. são somadas a cada nova ordem de entrega.
create index MOVENTREGA1_IDX_ITEM_OS on MOVENTREGA1 (ITEM_OS);

-- Ordens de instalação; numeradas pelo mesmo gerador das ordens de serviço.
create table MOVCOLOCA (
    CODIGO  integer not null,
    constraint PK_MOVCOLOCA primary key (CODIGO)
);

-- Itens das ordens de instalação; numerados pelo gerador dos itens de O.S.
create table MOVCOLOCA1 (
    I_VENDAS  integer not null,
    constraint PK_MOVCOLOCA1 primary key (I_VENDAS)
);

-- Extras e abonos do comparativo orçado x produzido de um pedido.
create table EXTRA (
    CODIGO      integer not null,
    PEDIDO      integer,
    DESCRI      varchar(80),
    VLR_PEDIDO  double precision,
    VLR_EXECUC  double precision,
    VLR_DIFERE  double precision,
    STATUS      varchar(20),
    DATA        date,
    VLR_FINANC  double precision,
    VLR_EXTRA   double precision,
    VLR_ABONO   double precision,
    ATIVO       varchar(1),
    constraint PK_EXTRA primary key (CODIGO)
);
create generator GEN_EXTRA_ID;

-- Comissão de produção por O.S.
create table OS_COM (
    CODIGO  integer not null,
    PEDIDO  integer,
    DATA    timestamp,
    TEXTO   blob sub_type text,
    N_OS    varchar(20),
    constraint PK_OS_COM primary key (CODIGO)
);
create generator GEN_OS_COM_ID;

-- Comissão de produção por pedido.
create table OS_COMI (
    CODIGO  integer not null,
    PEDIDO  integer,
    DATA    timestamp,
    TEXTO   blob sub_type text,
    N_OS    varchar(20),
    CODEMP  integer,
    constraint PK_OS_COMI primary key (CODIGO)
);
create generator GEN_OS_COMI_ID;

-- Desenhos/projetos anexados a uma O.S.
create table PROJETOS (
    CODIGO     integer not null,
    OS         integer,
    PEDIDO     integer,
    DESCRICAO  varchar(60),
    DESENHO    blob sub_type binary,
    constraint PK_PROJETOS primary key (CODIGO)
);
create generator GEN_PROJETOS_ID;

-- Ordens de serviço internas (imagem por pedido).
create table OSI (
    CODIGO        integer not null,
    PEDIDO        integer,
    CODCLI        integer,
    CLIENTE       varchar(50),
    PROFISSIONAL  varchar(50),
    MATERIAL      varchar(50),
    IMAGEM        blob sub_type binary,
    ACABAMENTO    blob sub_type binary,
    OBS           varchar(100),
    constraint PK_OSI primary key (CODIGO)
);

-- Funções de produção de um pedido (N_VENDA = pedido/linha).
create table PRODUCAO (
    N_VENDA      varchar(15),
    CODIGO       integer not null,
    SERRADOR     double precision,
    AJ_SERRA     double precision,
    ACABADOR     double precision,
    MOTORISTA    double precision,
    POLIDOR      double precision,
    POLIDORBOR   double precision,
    AJ_GERAL     double precision,
    AJ_ENTREGA   double precision,
    MEDIDOR      double precision,
    GERENTE      double precision,
    ALMOXARIFE   double precision,
    OPERADOR     double precision,
    GERENTEOB    double precision,
    TELEFONISTA  double precision,
    FINANCEIRO   double precision,
    AUXILIARSE   double precision,
    constraint PK_PRODUCAO primary key (CODIGO)
);

-- Planos de produção (PCP), um por O.S.
create table PCP (
    CODIGO    integer not null,
    TIPO      varchar(1),
    OP        integer,
    OPD       varchar(30),
    CODCLI    integer,
    -- O nome do cliente inteiro, como a O.S. o guarda.
    NOMCLI    varchar(60),
    DATA      date,
    TCERRA    integer,
    TACABA    integer,
    TEXECUTA  integer,
    LANCADO   varchar(1),
    constraint PK_PCP primary key (CODIGO)
);
create generator GEN_PCP_ID;

-- Linhas de serviço de cada plano de produção.
create table PCP1 (
    CODIGO    integer not null,
    OP        integer,
    OPD       varchar(30),
    CPCP      integer,
    CODCLI    integer,
    NOMCLI    varchar(60),
    TCERRA    integer,
    TACABA    integer,
    TEXECUTA  integer,
    LINHA     varchar(1),
    SERVICO   integer,
    -- "SERRADA DE " e o grupo, ou a descrição inteira do produto.
    DSERVICO  varchar(120),
    QTDE      double precision,
    DATA      date,
    CODEMP    integer,
    COMP      double precision,
    LARG      double precision,
    UN        varchar(4),
    VALOR     double precision,
    constraint PK_PCP1 primary key (CODIGO)
);
create generator GEN_PCP1_ID;

-- Apontamentos de produção sobre as linhas do plano.
create table PCP_MOV (
    CODIGO      integer not null,
    OP          integer,
    OPD         varchar(30),
    CPCP        integer,
    DATA        date,
    CODEXEC     integer,
    EXEC        varchar(50),
    TIPO        varchar(1),
    TCERRA      integer,
    TACABA      integer,
    TEXECUTA    integer,
    CODEMP      integer,
    LINHA       varchar(1),
    SERVICO     integer,
    DSERVICO    varchar(120),
    QTDE_CERRA  double precision,
    QTDE_ACABA  double precision,
    QTDE_SE_UN  double precision,
    VALOR       double precision,
    constraint PK_PCP_MOV primary key (CODIGO)
);
create generator GEN_PCP_MOV_ID;

-- Comissões de produção lançadas por funcionário.
create table COMPRODU (
    CODIGO    integer not null,
    NOME      varchar(50),
    FUNCAO    varchar(30),
    ENDERECO  varchar(50),
    BAIRRO    varchar(40),
    CIDADE    varchar(40),
    UF        varchar(2),
    TELEFONE  varchar(20),
    CELULAR   varchar(20),
    constraint PK_COMPRODU primary key (CODIGO)
);
create generator GEN_COMPRODU_ID;

-- Medições de um pedido.
create table MEDICAO (
    CODIGO       integer not null,
    PEDIDO       integer,
    DATA         date,
    RESPONSAVEL  varchar(40),
    OCORRENCIA   varchar(80),
    AMBIENTE     varchar(50),
    constraint PK_MEDICAO primary key (CODIGO)
);
create generator GEN_MEDICAO_ID;

-- Projetos de execução de um pedido.
create table PROJETOS_TOLMAR (
    CODIGO       integer not null,
    PEDIDO       integer,
    DATA         date,
    EXECUCAO     date,
    APROVACAO    date,
    APROVADO     date,
    RESPONSAVEL  varchar(40),
    OCORRENCIA   varchar(80),
    AMBIENTE     varchar(50),
    constraint PK_PROJETOS_TOLMAR primary key (CODIGO)
);
create generator GEN_PROJETOS_TOLMAR_ID;

-- Pendências de um pedido.
create table PENDENCIAS (
    CODIGO     integer not null,
    PEDIDO     integer,
    DATA       date,
    DESCRICAO  varchar(50),
    SOLUCAO    varchar(20),
    DTSOLUCAO  date,
    constraint PK_PENDENCIAS primary key (CODIGO)
);
create generator GEN_PENDENCIAS_ID;

-- Ordens de produção do modelo antigo (por pedido).
create table MOVIPRO (
    CODIGO         integer not null,
    N_VENDA        integer,
    SEQUENCIA      integer,
    DESCRICAO      varchar(60),
    QTDE           numeric(15,2),
    DATA           timestamp,
    DATA_PREVISAO  timestamp,
    DATA_PRODUCAO  timestamp,
    DATA_DESENHO   timestamp,
    DATA_REMESSA   timestamp,
    DATA_TERMINO   timestamp,
    N_ITEM         integer,
    FINAL          varchar(1),
    CODCLI         integer,
    VENDEDOR       varchar(50),
    MEDIDOR        varchar(50),
    VALOR          double precision,
    CODCOL         integer,
    COLOCA         varchar(40),
    constraint PK_MOVIPRO primary key (CODIGO)
);
create generator GEN_MOVIPRO_ID;
-- As ordens de produção de um pedido (a gravação do pedido as lê).
create index MOVIPRO_IDX_N_VENDA on MOVIPRO (N_VENDA);

-- Itens das ordens de produção do modelo antigo.
create table MOVIPRO1 (
    CODIGO        integer not null,
    N_VENDA       integer,
    SEQUENCIA     integer,
    DESCRICAO     varchar(50),
    QTDE          numeric(15,2),
    M2_SAIDA      double precision,
    M2_SALDO      double precision,
    M2_LANC       double precision,
    DATA_DESENHO  timestamp,
    DATA          timestamp,
    N_ITEM        integer,
    OE            varchar(1),
    AMBIENTE      varchar(30),
    COD_PRODUTO   integer,
    PR            varchar(1),
    CL            varchar(1),
    QTDE_VEN      double precision,
    COMPRIMENTO   double precision,
    LARGURA       double precision,
    JUNTA         varchar(2),
    OBS           varchar(150),
    constraint PK_MOVIPRO1 primary key (CODIGO)
);
create generator GEN_MOVIPRO1_ID;

-- Ordens de entrega do modelo antigo (por pedido).
create table MOVIENTR (
    CODIGO         integer not null,
    N_VENDA        integer,
    SEQUENCIA      integer,
    DESCRICAO      varchar(60),
    QTDE           numeric(15,2),
    QTDE_ENTR      double precision,
    QTDE_SALDO     double precision,
    DATA           timestamp,
    DATA_PREVISAO  timestamp,
    DATA_DESENHO   timestamp,
    DATA_REMESSA   timestamp,
    DATA_ENTREGA   timestamp,
    DATA_TERMINO   timestamp,
    N_ITEM         integer,
    FINAL          varchar(1),
    CODCLI         integer,
    constraint PK_MOVIENTR primary key (CODIGO)
);
create generator GEN_MOVIENTR_ID;

-- Itens das ordens de entrega do modelo antigo.
create table MOVIENTR1 (
    CODIGO        integer not null,
    N_VENDA       integer,
    SEQUENCIA     integer,
    DESCRICAO     varchar(50),
    QTDE          numeric(15,2),
    DATA_DESENHO  timestamp,
    DATA          timestamp,
    N_ITEM        integer,
    OE            varchar(1),
    COD_PRODUTO   integer,
    COMPRIMENTO   double precision,
    LARGURA       double precision,
    OBS           varchar(150),
    constraint PK_MOVIENTR1 primary key (CODIGO)
);
create generator GEN_MOVIENTR1_ID;

-- Agenda de medição: uma linha por medição marcada.
create table ORDMED (
    CODIGO       integer not null,
    CODUSU       integer,
    USUARIO      varchar(30),
    CODMED       integer,
    NOMEDI       varchar(30),
    CODVEN       integer,
    NOMVEN       varchar(30),
    ORCPED       varchar(10),
    DTANOT       timestamp,
    DTMARC       timestamp,
    DTMEDI       timestamp,
    OBS          varchar(50),
    CODCLI       integer,
    NOMCLI       varchar(60),
    ENDERECO     varchar(62),
    FONE         varchar(30),
    BAIRRO       varchar(30),
    CIDADE       varchar(30),
    MOTMED       varchar(120),
    IE           varchar(1),
    CODPER       integer,
    PERFIL       varchar(60),
    COMPLEMENTO  varchar(60),
    REFERENCIA   varchar(100),
    CELULAR      varchar(20),
    CODCOL       integer,
    NOMCOL       varchar(50),
    DTCL         timestamp,
    CONCLUSAO    blob sub_type text,
    CODEMP       integer,
    ARQUITETO    varchar(50),
    FONE_AR      varchar(73),
    OBS_C        blob sub_type text,
    constraint PK_ORDMED primary key (CODIGO)
);
create generator GEN_ORDMED_ID;

-- Agenda de medição de rua (mesmas colunas da ORDMED).
create table ORDMEDR (
    CODIGO       integer not null,
    CODUSU       integer,
    USUARIO      varchar(30),
    CODMED       integer,
    NOMEDI       varchar(30),
    CODVEN       integer,
    NOMVEN       varchar(30),
    ORCPED       varchar(10),
    DTANOT       timestamp,
    DTMARC       timestamp,
    DTMEDI       timestamp,
    OBS          varchar(50),
    CODCLI       integer,
    NOMCLI       varchar(60),
    ENDERECO     varchar(62),
    FONE         varchar(30),
    BAIRRO       varchar(30),
    CIDADE       varchar(30),
    MOTMED       varchar(120),
    IE           varchar(1),
    CODPER       integer,
    PERFIL       varchar(60),
    COMPLEMENTO  varchar(60),
    REFERENCIA   varchar(100),
    CELULAR      varchar(20),
    CODCOL       integer,
    NOMCOL       varchar(50),
    DTCL         timestamp,
    CONCLUSAO    blob sub_type text,
    CODEMP       integer,
    ARQUITETO    varchar(50),
    FONE_AR      varchar(73),
    OBS_C        blob sub_type text,
    constraint PK_ORDMEDR primary key (CODIGO)
);
create generator GEN_ORDMEDR_ID;

-- Conta corrente dos colocadores: valores a pagar e pagamentos.
create table COMICOLO (
    CODIGO     integer not null,
    VENDA      integer,
    CLIENTE    varchar(50),
    HISTORICO  varchar(60),
    DATA       timestamp,
    DEBIT      double precision,
    CREDI      double precision,
    CODCOL     integer,
    COLOCADOR  varchar(50),
    METRAGEM   double precision,
    I_VENDA    integer,
    COPINS     varchar(30),
    CODEMP     integer,
    NOMCLI     varchar(60),
    NUMOS      varchar(10),
    CODITEM    integer,
    CODFUN     integer,
    NOMFUN     varchar(30),
    constraint PK_COMICOLO primary key (CODIGO)
);
create generator GEN_COMICOLO_ID;
-- Os lançamentos de colocação de um pedido (a gravação do pedido os toma).
create index COMICOLO_IDX_VENDA on COMICOLO (VENDA);

-- Estornos de lançamentos de colocação.
create table ESTCOLO (
    CODIGO     integer not null,
    VENDA      integer,
    CLIENTE    varchar(64),
    HISTORICO  varchar(60),
    DATA       timestamp,
    DEBIT      double precision,
    CREDI      double precision,
    CODCOL     integer,
    COLOCADOR  varchar(50),
    METRAGEM   double precision,
    I_VENDA    integer,
    constraint PK_ESTCOLO primary key (CODIGO)
);
create generator GEN_ESTCOLO_ID;

-- Controle de instalação por pedido.
create table CPINST (
    CODIGO  integer not null,
    PEDIDO  integer,
    DESCRI  varchar(30),
    constraint PK_CPINST primary key (CODIGO)
);
create generator GEN_CPINST_ID;

-- Acompanhamento de colocação (ocorrências por pedido ou O.S.).
create table AC_COLOCA (
    CODIGO       integer not null,
    PEDIDO       integer,
    DATA         timestamp,
    CODCLI       integer,
    CLIENTE      varchar(50),
    ENDERECO     varchar(70),
    CODVEN       integer,
    VENDEDOR     varchar(30),
    OCORRENCIA   blob sub_type text,
    TEXTO        blob sub_type text,
    CODCOL       integer,
    CPD          integer,
    COLOCADOR    varchar(50),
    VISTORIADOR  varchar(30),
    constraint PK_AC_COLOCA primary key (CODIGO)
);
create generator GEN_AC_COLOCA_ID;

-- Comissão de colocação por item; numerada pelo gerador da AC_COLOCA.
create table OS_COMC (
    CODIGO  integer not null,
    PEDIDO  integer,
    DATA    timestamp,
    TEXTO   blob sub_type text,
    N_OS    varchar(20),
    CODEMP  integer,
    constraint PK_OS_COMC primary key (CODIGO)
);

-- Colocadores terceirizados.
create table TERCERIZADO (
    CODIGO    integer not null,
    NOME      varchar(50),
    ENDERECO  varchar(60),
    CIDADE    varchar(30),
    UF        varchar(2),
    BAIRRO    varchar(30),
    CEP       varchar(10),
    TELEFONE  varchar(35),
    CELULAR   varchar(30),
    EMAIL     varchar(40),
    RG        varchar(20),
    CPF       varchar(15),
    DTNASC    timestamp,
    VEICULO   varchar(50),
    PLACAS    varchar(20),
    BANCO     varchar(40),
    AGENCIA   varchar(10),
    CONTA     varchar(10),
    TERPIX    varchar(200),
    CODEMP    integer,
    ATIVO     varchar(1),
    constraint PK_TERCERIZADO primary key (CODIGO)
);

-- Boletins de ocorrência e notas de acompanhamento de pedidos.
create table BOLETIM (
    CODIGO       integer not null,
    PEDIDO       integer,
    DATA         timestamp,
    CODCLI       integer,
    CLIENTE      varchar(60),
    ENDERECO     varchar(202),
    CODVEN       integer,
    VENDEDOR     varchar(30),
    OCORRENCIA   blob sub_type text,
    TEXTO        blob sub_type text,
    CODCOL       integer,
    CPD          integer,
    COLOCADOR    varchar(50),
    VISTORIADOR  varchar(30),
    CODEMP       integer,
    constraint PK_BOLETIM primary key (CODIGO)
);
create generator GEN_BOLETIM_ID;
