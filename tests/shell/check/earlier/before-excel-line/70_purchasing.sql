-- Compras, estoque e cotações.

-- Cotações do dólar; a de DATA mais recente vale.
create table DOLAR (
    CODIGO   integer not null,
    DATA     timestamp,
    VALOR    double precision,
    CONFERE  varchar(1),
    constraint PK_DOLAR primary key (CODIGO)
);
create generator GEN_DOLAR_ID;

-- Orçamentos/pedidos de compra e entradas de mercadoria.
create table ENTRADA (
    CODIGO            integer not null,
    N_ENTRADA         integer,
    COD_FOR           integer,
    FORNECEDOR        varchar(40),
    DATA_ENTRADA      timestamp,
    DATA_MOVIMENTO    timestamp,
    QTDE              numeric(9,2),
    VALOR             double precision,
    STATUS            varchar(1),
    TIPO              varchar(1),
    DATA_CONFIRMACAO  timestamp,
    CONFIRMACAO       varchar(1),
    APROVADO          varchar(2),
    VLR_FRETE         double precision,
    VLR_IMPOSTOS      double precision,
    VLR_OUTROS        double precision,
    TIPO_FRETE        varchar(20),
    N_NOTA            varchar(15),
    PRAZO_PGTO        varchar(100),
    CONDI_PGTO        varchar(100),
    USUARIO           varchar(30),
    APROVADOR         varchar(30),
    NAT_OPER          varchar(30),
    CFOP              varchar(10),
    IEST              varchar(30),
    DTEMISSAO         timestamp,
    DTSAIDA           timestamp,
    BASEICMS          double precision,
    VLICMS            double precision,
    BASEICMSSUB       double precision,
    VLSUBS            double precision,
    VLTOTAL           double precision,
    VLFRETE           double precision,
    VLSEGURO          double precision,
    ACESS             double precision,
    VLIPI             double precision,
    VLNOTA            double precision,
    NOMETRANS         varchar(60),
    PORCONTA          varchar(15),
    PLACA             varchar(10),
    UF                varchar(10),
    CODTRIBU          varchar(30),
    CLASSFISCAL       varchar(30),
    constraint PK_ENTRADA primary key (CODIGO)
);
create generator GEN_ENTRADA_ID;

-- Itens das compras/entradas (N_ENTRADA = ENTRADA.CODIGO).
create table ENTRADA1 (
    CODIGO          integer not null,
    N_ENTRADA       integer,
    COD_FOR         integer,
    FORNECEDOR      varchar(40),
    COD_PRO         integer,
    PRODUTO         varchar(50),
    DATA_ENTRADA    timestamp,
    DATA_MOVIMENTO  timestamp,
    QTDE            numeric(9,2),
    VALOR           double precision,
    STATUS          varchar(1),
    TIPO            varchar(1),
    PLCON_C         varchar(10),
    PLCON_S         varchar(10),
    PLCON_H         varchar(10),
    PLCON_D         varchar(60),
    N_FABRICANTE    varchar(15),
    QTDE_ENTRADA    double precision,
    VLR_ENTRADA     double precision,
    ENTRADA         varchar(2),
    VLR_LANC        double precision,
    N_PEDIDO        integer,
    DT_ENTRADA      timestamp,
    N_OBRA          integer,
    N_CHAPAS        integer,
    COMP            double precision,
    ALTURA          double precision,
    QTDE_M2         double precision,
    OBS             varchar(100),
    COTACAO         double precision,
    VL_UNIT_D       double precision,
    VL_TOTAL        double precision,
    FRETE_TOTAL     double precision,
    FRETE_UNIT      double precision,
    constraint PK_ENTRADA1 primary key (CODIGO)
);
create generator GEN_ENTRADA1_ID;

-- Ocorrências de uma compra.
create table OCORRENCIAS (
    CODIGO     integer not null,
    N_ENTRADA  integer,
    CODFOR     integer,
    NOMFOR     varchar(50),
    TEXTO      blob sub_type text,
    STATUS     varchar(1),
    constraint PK_OCORRENCIAS primary key (CODIGO)
);
create generator GEN_OCORRENCIAS_ID;

-- Movimentos manuais de estoque.
create table MOVESTOQUE (
    CODIGO     integer not null,
    DATA       timestamp,
    CODPRO     integer,
    NOMPRO     varchar(60),
    HISTORICO  varchar(60),
    QTDE       double precision,
    IE         varchar(1),
    QTDE_F     double precision,
    constraint PK_MOVESTOQUE primary key (CODIGO)
);
create generator GEN_MOVESTOQUE_ID;

-- Compras importadas de XML de NF-e.
create table COMPRA (
    COMCODIGO                integer not null,
    COMDATA                  timestamp,
    COMDATALANC              timestamp,
    COMDOCUMENTO             varchar(15),
    COMCODIGOUFNFE           varchar(4),
    COMCODIGONUMERONFE       integer,
    COMCHAVENFE              varchar(80),
    COMCHAVENFEDV            integer,
    COMPROTOCOLOAUTORIZANFE  varchar(20),
    COMNATOPERNFE            varchar(20),
    COMMODELONFE             integer,
    COMSERIENFE              integer,
    COMNUMERONFE             integer,
    COMDATAEMISSAONFE        timestamp,
    COMDATASAIDANFE          timestamp,
    COMTIPONFE               integer,
    COMMUNICIPIONFE          varchar(10),
    COMAMBIENTENFE           integer,
    PESDOCUMENTO             varchar(20),
    COMDESTINDOC             varchar(20),
    COMDESTINNOME            varchar(80),
    COMDESTINENDERECO        varchar(80),
    COMDESTINNUMERO          varchar(60),
    COMDESTINCOMPL           varchar(60),
    COMDESTINBAIRRO          varchar(60),
    COMDESTINCODMUNICIPIO    varchar(10),
    COMDESTINMUNICIPIO       varchar(80),
    COMDESTINUF              varchar(2),
    COMDESTINCEP             varchar(8),
    COMDESTINCODPAIS         varchar(4),
    COMDESTINPAIS            varchar(4),
    COMDESTINTELEFONE        varchar(20),
    COMDESTINMAIL            varchar(150),
    COMDESTININSCREST        varchar(20),
    COMDESTININSCRESTST      varchar(20),
    COMDESTININSCRMUN        varchar(20),
    COMBASECALCULOICMS       double precision,
    COMVALORICMS             double precision,
    COMBASECALCULOICMSST     double precision,
    COMVALORICMSST           double precision,
    COMVALORPROD             double precision,
    COMFRETE                 double precision,
    COMSEGURO                double precision,
    COMDESCONTO              double precision,
    COMVALORIPI              double precision,
    COMVALORPIS              double precision,
    COMVALORCOFINS           double precision,
    COMVALOROUTROIMP         double precision,
    COMVALORNF               double precision,
    FORCODIGO                integer,
    FPGCODIGO                integer,
    COMEMITENTENOME          varchar(80),
    COMEMITENTETELEFONE      varchar(20),
    COMEMITENTEDOC           varchar(20),
    COMEMITENTEMUNICIPIO     varchar(80),
    COMEMITENTEUF            varchar(2),
    COMEMITENTEFANTASIA      varchar(80),
    COMEMITENTEENDERECO      varchar(80),
    COMEMITENTECOMPL         varchar(60),
    COMEMITENTENUMERO        varchar(60),
    COMEMITENTECEP           varchar(8),
    COMEMITENTEBAIRRO        varchar(60),
    COMEMITENTECODMUNICIPIO  varchar(10),
    COMNOTATOTALNFE          double precision,
    COMNOTABASEICMS          double precision,
    COMNOTAVALORICMS         double precision,
    COMNOTABASEICMSST        double precision,
    COMNOTAVALORICMSST       double precision,
    COMNOTADESC              double precision,
    COMNOTASEGURO            double precision,
    COMNOTAFRETE             double precision,
    COMNOTAIPI               double precision,
    constraint PK_COMPRA primary key (COMCODIGO)
);
create generator GEN_COMPRA_ID;

-- Emitentes das NF-e de compra (chave: CPF/CNPJ).
create table PESSOA (
    PESDOCUMENTO     varchar(20) not null,
    PESNOME          varchar(80),
    PESFANTASIA      varchar(80),
    PESENDERECO      varchar(80),
    PESNUMERO        varchar(60),
    PESCOMPL         varchar(80),
    PESBAIRRO        varchar(80),
    PESCODMUNICIPIO  varchar(10),
    PESMUNICIPIO     varchar(80),
    PESUF            varchar(2),
    PESCEP           varchar(8),
    PESCODPAIS       varchar(4),
    PESPAIS          varchar(4),
    PESTELEFONE      varchar(20),
    PESINSCREST      varchar(20),
    PESINSCRESTST    varchar(20),
    PESINSCRMUN      varchar(20),
    PESCNAE          varchar(10),
    PESREGTRIB       integer,
    FORCODIGO        integer,
    constraint PK_PESSOA primary key (PESDOCUMENTO)
);

-- Chapas em estoque.
create table CHAPA (
    CODIGO       integer,
    NUMERO       varchar(30),
    DESCRICAO    varchar(60),
    COMP         double precision,
    ALTURA       double precision,
    QTDE_M2      double precision,
    VL_CUSTO     double precision,
    VL_IMPOSTOS  double precision,
    VL_VENDA     double precision,
    CODPRO       integer,
    CODFOR       integer,
    NLOTE        integer,
    ENTRADA      integer,
    DATA         timestamp,
    MOEDA        varchar(10),
    STATUS       varchar(1),
    SEQU         varchar(10),
    CONT         integer
);

-- Documentos de compra do modelo antigo.
create table MOVCOMPRA (
    SEQUENCIA  integer not null,
    constraint PK_MOVCOMPRA primary key (SEQUENCIA)
);

-- Itens dos documentos de compra do modelo antigo.
create table MOVCOMPRA1 (
    SEQUENCIA  integer not null,
    constraint PK_MOVCOMPRA1 primary key (SEQUENCIA)
);

-- Saídas do almoxarifado por pedido.
create table AMX_SAIDA1 (
    N_PEDIDO    integer,
    N_SAIDA     integer,
    COD_PRO     integer,
    PRODUTO     varchar(60),
    DATA_SAIDA  date,
    QTDE        numeric(9,2)
);

-- Produtos do almoxarifado.
create table AMX_PRODUTO (
    CODIGO  integer not null,
    VALOR   double precision,
    constraint PK_AMX_PRODUTO primary key (CODIGO)
);
