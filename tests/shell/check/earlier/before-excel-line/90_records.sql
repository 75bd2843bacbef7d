-- Registros únicos criados com o banco novo. Usuário nenhum: o primeiro acesso
-- entra pelo código de primeiro acesso do cadastro de usuários.

-- Parâmetros: todas as opções desligadas ("F"; na posição 1 de CONTROLE "V" =
-- nenhum código nas compras), flags "0", nenhum modelo escolhido, versão 1646.
-- As correções de dados de bancos antigos (V_xx) não têm o que corrigir num
-- banco novo: ficam marcadas como feitas.
-- SENHAMASTER fica vazia: na partida o programa grava nela o hash da senha
-- padrão do modo suporte, que vem da configuração (nunca em claro no banco).
insert into PARAM (CODIGO, TABDEF, CONTROLE, CONTROLE1,
                   ENTREGA, N_DIAS_LIM, C_JUROS, JUROS, PAR2, COLOCA, LANCCHEQUECAIXA)
    values (1, 1646,
            'VFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF',
            'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF',
            '0', 0, '0', 0, 0, '0', ' ');
-- flags: "1" ligado, "0" desligado (RT liga com "X")
update PARAM set
    OD_PRODUCAO = '0', FICHA_CONTROLE = '0', VERRT = '0', VERCOMISSAO = '0',
    CM_VENDEDOR = '0', CM_ARQUITETO = '0', FORMA = '0', CHECK_L = '0', CHECK_LP = '0',
    PEDIDO = '0', ROMANEIO = '0', CONFERENCIA = '0', RESUMO = '0', CONTRATO = '0',
    VERCOLO = '0', OSI = '0', TAB_FINANCA = '0', CL = '0', RT = '0', ACRESCIMO = '0',
    PESQUISA = '0', IND_SER = '0'
where CODIGO = 1;
update PARAM set
    V_01 = 'E', V_02 = 'E', V_03 = 'E', V_04 = 'E', V_06 = 'E', V_07 = 'E', V_08 = 'E',
    V_09 = 'E'
where CODIGO = 1;

-- Dados da empresa: preenchidos na instalação.
insert into EMPRESA (CODIGO) values (1);

-- Contadores: último número entregue, zero no banco novo.
insert into CODIFICADOR (CODIGO) values (1);
update CODIFICADOR set
    ARQUITETO = 0, CLIENTES = 0, FORNECEDORES = 0, FUNCIONARIOS = 0, G_PRODUTO = 0,
    G_SERVICO = 0, G_AMBIENTE = 0, MARCAS = 0, PEDREIRO = 0, PATRIMONIO = 0,
    PRODUTOS = 0, COLOCACAO = 0, VENDAS = 0, VENDAS1 = 0, COMPRAS = 0, COMPRAS1 = 0,
    AGENDA = 0, CONTATOS = 0, TERCEIROS = 0, BOLETIM = 0, CONTASP = 0, CONTASR = 0,
    COMIARQ = 0, COMISSOES = 0, CAIXA = 0, DOLAR = 0, COMPRODU = 0, CHEQUE = 0
where CODIGO = 1;

-- Textos das impressões: vazios, cada impressão usa o seu texto padrão.
insert into TEXTOS (CODIGO) values (1);

-- Índices de financiamento: a linha única que o editor de parâmetros altera.
insert into TAB_FINANCA (CODIGO) values (1);
