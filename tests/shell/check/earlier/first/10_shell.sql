-- Sessão, históricos e recados internos.

-- Histórico de eventos do sistema: quem fez o quê, onde e quando.
create table HISTORICO (
    HISCODIGO  integer not null,
    HISDATA    timestamp,                -- data e hora do evento
    HISLOCAL   varchar(600),
    HISTEXTO   varchar(2000),
    USUCODIGO  varchar(5) not null,
    constraint PK_HISTORICO primary key (HISCODIGO)
);

-- Log de auditoria: uma linha por usuário e dia, com o texto acumulado das alterações.
create table ARQLOG (
    CODIGO   integer not null,
    DATA     date,
    TEXTO    blob sub_type text,
    CODUSU   integer,
    USUARIO  varchar(40),
    CODEMP   integer,
    constraint PK_ARQLOG primary key (CODIGO)
);
create generator GEN_ARQLOG_ID;

-- Recados internos entre usuários (origem, destino, lido/não lido).
create table AGENDA_I (
    CODIGO       integer not null,
    ORIGEM       varchar(5),
    ORIGEM_NOM   varchar(30),
    DESTINO      varchar(5),
    DESTINO_NOM  varchar(30),
    DATA         date,
    HORA         varchar(5),
    DATA_A       date,
    HORA_A       varchar(5),
    MENSAGEM     blob sub_type text,
    LIDO         varchar(1),
    constraint PK_AGENDA_I primary key (CODIGO)
);
create generator GEN_AGENDA_I_ID;

-- Registro de sessão: um por usuário e dia, STATUS "1" trabalhando, "2" saiu normalmente.
create table CONTUSU (
    CODIGO  integer not null,
    CODUSU  integer,
    NOME    varchar(60),
    DATA    date,
    STATUS  varchar(1),
    constraint PK_CONTUSU primary key (CODIGO)
);
create generator GEN_CONTUSU_ID;
-- a chave vem do gerador quando o programa não a informa
set term ^ ;
create trigger CONTUSU_BI for CONTUSU
active before insert position 0
as
begin
  if (new.CODIGO is null) then
    new.CODIGO = gen_id(GEN_CONTUSU_ID, 1);
end^
set term ; ^

-- Uma linha por login bem-sucedido (nome, dia e hora).
create table QUEGAL (
    CODIGO     integer not null,
    DESCRICAO  varchar(50),
    DATA       date,
    AMBIENTE   varchar(30),
    constraint PK_QUEGAL primary key (CODIGO)
);
create generator GEN_QUEGAL_ID;
-- a chave vem do gerador quando o programa não a informa
set term ^ ;
create trigger QUEGAL_BI for QUEGAL
active before insert position 0
as
begin
  if (new.CODIGO is null) then
    new.CODIGO = gen_id(GEN_QUEGAL_ID, 1);
end^
set term ; ^
