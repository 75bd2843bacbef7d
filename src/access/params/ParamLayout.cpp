/*
 * Holds a catalogue of the boxes and input fields of a parameters screen: the position or column
 * behind each one, its caption, page, group, hint and visibility. makeBoxes() and makeEdits()
 * build the two lists; boxSpecs() and editSpecs() run them once, on the first call, and hand out
 * the same constant vector from then on. A box is looked up by its widget name, which is worked
 * out from its kind with its position or column, while an edit is looked up by its column.
 * hasBox(), showsBox() and hasEdit() then tell a caller what a given Editor has to deal with,
 * since the answer differs between editors. Nothing here reads or writes parameter values.
 */
#include "access/params/ParamLayout.h"

#include <QStringList>

namespace admin::params {

namespace {

// Headings of the groups the boxes sit in.
const QString kOcultar = QStringLiteral("Ocultar:");
// The text doubles as the key of the group: entries belong together only by carrying the same
// string, and groupTitle() hands that string back as the heading. Changing the constant renames
// the group for Controle1 positions 2 to 5 at once, while a different literal typed into one entry
// would split it off.
const QString kDescontoEmLinha = QStringLiteral("Desconto Em Linha");
// The spaces at both ends are part of the key and of the title, since groupTitle() returns the
// text untrimmed.
const QString kFornecedores = QStringLiteral("  Fornecedores ");
const QString kPcp = QStringLiteral("P C P");
const QString kOrdensServico = QStringLiteral("Ordens de Serviço");
const QString kCompra = QStringLiteral("Imprimir Orçamento/Pedido de Compra");
// Boxes that stand together without a heading (groupTitle() shows none).
const QString kEtiqueta = QStringLiteral("#etiqueta");
// Ties together boxes of two kinds, Controle positions 40 and 42 and Controle1 position 39. They
// stand far apart in the list, so the group has to be gathered by this key and not by kind or by
// neighbouring entries.
const QString kPlanilha = QStringLiteral("#planilha");
const QString kModelos = QStringLiteral("#modelos");
const QString kImpressoes = QStringLiteral("#impressoes");

// Used by Controle position 13. The line breaks are written into the text, so a change of wording
// has to place them again.
const QString kHintPrazo =
    QStringLiteral("Quando esta opção estiver marcada,\nna impressão do pedido não aparecera a descrição\nDias Úteis");
const QString kHintCheques = QStringLiteral(
    "Quando a forma de pagamento selecionada for Cheque ou Cheque-Pré,\nLançar os cheques no fechamento do Pedido.");
// Belongs to Controle1 position 85, which hasBox() withholds from Editor::Config. The catalogue
// only carries the warning; it does not enforce the rule the text announces.
const QString kHintNfe = QStringLiteral("Se confirmar esta opção, ela fica irreversível.");

// A flag is identified by its column, so position stays 0 and name() goes through flagBox(): OSI
// becomes chkOSI. Captions need fromUtf8() because they hold accented letters, which take two
// bytes in UTF-8 and would come out as two characters each under fromLatin1(). Column names are
// plain ASCII, where both conversions agree. The group is left empty, and a caller that wants one
// sets it on the result.
BoxSpec flag(const char* column, const char* caption, Page page, bool hidden = false)
{
    // The values go by member order: kind, position, column, caption, page, group, hidden, hint.
    // The long table in makeBoxes() relies on the same order. Several members are strings, so
    // swapping two of them in BoxSpec would still compile and put texts in the wrong place.
    return {BoxKind::Flag, 0, QString::fromLatin1(column), QString::fromUtf8(caption), page, {}, hidden, {}};
}

// Appends the numbered boxes first, then the flags, the document prints, the budget models, the
// service order models and last the cheque box. This is the order callers iterate in and the order
// findBox() searches. Call boxSpecs() instead of this function, which would build a second copy of
// the whole list.
QVector<BoxSpec> makeBoxes()
{
    // The 1 and 2 of the PurchaseCode boxes number two alternatives for a single setting, which is
    // why the Controle entries start at position 2. Controle then runs to 50 and Controle1 from 1
    // to 86, each number used once. The position links a caption to its stored value and is part
    // of the widget name, so a new entry takes the next free number and an existing one keeps its
    // own. Renumbering would tie a caption to another setting.
    QVector<BoxSpec> b{
        // CONTROLE position 1: the code printed on purchase budgets and orders
        {BoxKind::PurchaseCode,
         1,
         {},
         QStringLiteral("Com Codigo de Cadastro"),
         Page::ComprasEntradas,
         kCompra,
         false,
         {}},
        {BoxKind::PurchaseCode,
         2,
         {},
         QStringLiteral("Com Codigo do Fabricante"),
         Page::ComprasEntradas,
         kCompra,
         false,
         {}},
        {BoxKind::Controle,
         2,
         {},
         QStringLiteral("Habilitar Botão de Busca de Endereço do Cliente, Qdo. digitar Endereço da Obra"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle,
         3,
         {},
         QStringLiteral("Autorizar utilizar o campo acréscimo de serviços, pelos vendedores, para desconto"),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle,
         4,
         {},
         QStringLiteral("Dar entrada na compra atraves do orçamento, convertendo em pedido, sem passar por aprovação"),
         Page::ComprasEntradas,
         {},
         false,
         {}},
        {BoxKind::Controle,
         5,
         {},
         QStringLiteral("Deixar o valor de venda em edição"),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle,
         6,
         {},
         QStringLiteral("O. S. - Mod. B/C - Imprimir Mod. 2"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         7,
         {},
         QStringLiteral("Impressão da Logomarca na Impressão de Recibos"),
         Page::Recibos,
         {},
         false,
         {}},
        {BoxKind::Controle,
         8,
         {},
         QStringLiteral("Usar o acréscimo de serviços em Reais (a opção acima deverá estar desmarcada)."),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle,
         9,
         {},
         QStringLiteral("Qtde M2, com duas casas decimais - Ex: 10.00 M2"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle,
         10,
         {},
         QStringLiteral("Efetuar o lançamento de cheques recebidos a partir da criação do pedido"),
         Page::MontagemGeral,
         {},
         false,
         kHintCheques},
        {BoxKind::Controle,
         11,
         {},
         QStringLiteral("Trabalhar com situações especiais de preços. (separação de tabela de preços)"),
         Page::Outros,
         {},
         true,
         {}},
        {BoxKind::Controle,
         12,
         {},
         QStringLiteral("Gravar desenho na ordem de produção (Modelo Padrão)"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         13,
         {},
         QStringLiteral("Em prazo de entrega, não apresentar a descrição (Dias Úteis)"),
         Page::MontagemGeral,
         {},
         false,
         kHintPrazo},
        {BoxKind::Controle,
         14,
         {},
         QStringLiteral("Relatórios em formulários prontos"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle,
         15,
         {},
         QStringLiteral("Gerar Ordem de Produção Sem os Itens"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         16,
         {},
         QStringLiteral("Imprimir Orçamentos e Pedidos em Impressora Matricial"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle,
         17,
         {},
         QStringLiteral("Imprimir Orçamento no Mod. 6 com fonte 10"),
         Page::Relatorios,
         {},
         true,
         {}},
        {BoxKind::Controle, 18, {}, QStringLiteral("Medidas"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle, 19, {}, QStringLiteral("Tot.p/Item"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle, 20, {}, QStringLiteral("Un"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle, 21, {}, QStringLiteral("M2"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle, 22, {}, QStringLiteral("Qtdes"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle, 23, {}, QStringLiteral("V. Unit."), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle, 24, {}, QStringLiteral("Texto"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle,
         25,
         {},
         QStringLiteral("Imprimir Endereço da Empresa que consta no cadastro do funcionario(vendedor) no rodapé dos "
                        "orçamentos/pedidos"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle, 26, {}, QStringLiteral("Não Utilizar formatação de tela."), Page::Outros, {}, false, {}},
        {BoxKind::Controle, 27, {}, QStringLiteral("Pagar RT Sob. Acréscimos"), Page::MontagemRT, {}, false, {}},
        {BoxKind::Controle,
         28,
         {},
         QStringLiteral("Imprimir movimento Caixa Geral, considerando o saldo das contas de acordo com a data final"),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle,
         29,
         {},
         QStringLiteral("Imprimir CPF do cliente no cabeçalho do romaneio."),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle, 30, {}, QStringLiteral("Não usar o endereço da obra"), Page::MontagemGeral, {}, false, {}},
        {BoxKind::Controle, 31, {}, QStringLiteral("Logotipo"), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle,
         32,
         {},
         QStringLiteral("Escrever Orçamento no lugar de pedido."),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle,
         33,
         {},
         QStringLiteral("Em Agenda de Medição: Imprimir Ponto de Referência e Celular, quando a opção for Pesquisar "
                        "Pelo Endereço do Cliente"),
         Page::AgendaMedicao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         34,
         {},
         QStringLiteral("Substituir - Ambiente por Item"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle,
         35,
         {},
         QStringLiteral("Não usar o acrescimo de serviços no comparativo"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle, 36, {}, QStringLiteral("Adicionar itens na O.S."), Page::OrdensProducao, {}, false, {}},
        {BoxKind::Controle,
         37,
         {},
         QStringLiteral("Usar Acréscimo de Serviços na Ordem de Produção"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         38,
         {},
         QStringLiteral(
             "Não aceitar transformação de orçamento em pedido com CPF/CNPJ invalido, mesmo quando for à vista"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle,
         39,
         {},
         QStringLiteral("Deixar a opção impressão de etique habilitada quando for imprimir romaneio de entrega"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         40,
         {},
         QStringLiteral("Imprimir Planilha de Medição sem Escala."),
         Page::AgendaMedicao,
         kPlanilha,
         false,
         {}},
        {BoxKind::Controle,
         41,
         {},
         QStringLiteral("Habilitar a forma inicial de Ordem de Serviço Juntamente com os Modelos B e C."),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         42,
         {},
         QStringLiteral("Imprimir Planilha de Medição com Escala - MOD2 (Com Logomarca)"),
         Page::AgendaMedicao,
         kPlanilha,
         false,
         {}},
        {BoxKind::Controle,
         43,
         {},
         QStringLiteral(
             "Usar limitador de altura p/ orçamento na seleção de tipos de serviços quando a unidade for ML"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle, 44, {}, QStringLiteral("Qtde Amb."), Page::Relatorios, kOcultar, false, {}},
        {BoxKind::Controle,
         45,
         {},
         QStringLiteral("Trabalhar usando a opção SERVIÇO COMPOSTO na montagem do Orçamento"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle,
         46,
         {},
         QStringLiteral("Imprimir Ordem de Produção somente dos itens liberados"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle,
         47,
         {},
         QStringLiteral("Aparecer a palavra ORÇAMENTO, na margem Esquerda do Orçamento."),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle,
         48,
         {},
         QStringLiteral("Criar pastas com o N° do Pedido"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle,
         49,
         {},
         QStringLiteral("Fazer baixa do estoque considerando a perda"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle,
         50,
         {},
         QStringLiteral("Imprimir o Resumo sem a M2 liquida."),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         1,
         {},
         QStringLiteral("Trabalhar com as opções de Conferência e Autorização de Ordens de Serviços"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         2,
         {},
         QStringLiteral("Somente Materiais"),
         Page::MontagemDescontos,
         kDescontoEmLinha,
         false,
         {}},
        {BoxKind::Controle1,
         3,
         {},
         QStringLiteral("Somente Produtos Revenda"),
         Page::MontagemDescontos,
         kDescontoEmLinha,
         false,
         {}},
        {BoxKind::Controle1,
         4,
         {},
         QStringLiteral("Somente Serviços"),
         Page::MontagemDescontos,
         kDescontoEmLinha,
         false,
         {}},
        {BoxKind::Controle1,
         5,
         {},
         QStringLiteral("Somente Mão de Obra"),
         Page::MontagemDescontos,
         kDescontoEmLinha,
         false,
         {}},
        {BoxKind::Controle1,
         6,
         {},
         QStringLiteral("Habilitar a opção NÃO  AUTORIZADO na O.S."),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         7,
         {},
         QStringLiteral("Fazer anotações de Lápide em O.S."),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1, 8, {}, QStringLiteral("Informar Perfil no Pedido"), Page::MontagemGeral, {}, false, {}},
        {BoxKind::Controle1,
         9,
         {},
         QStringLiteral("Não utilizar o (Desc/Acres) em Linha"),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         10,
         {},
         QStringLiteral("Informar o Valor da Colocação Manualmente"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         11,
         {},
         QStringLiteral("Baixa no Estoque na Autorização da Ordem de Serviço"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         12,
         {},
         QStringLiteral("Imprimir Qtde de Peças em Orçamento e Pedidos, Conf. Tabela de Produtos"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         13,
         {},
         QStringLiteral("Não fazer o arredondamento das parcelas em forma de pagamento"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         14,
         {},
         QStringLiteral("Ref. formas de pgto / Ret.Ped p/ Orç."),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         15,
         {},
         QStringLiteral("Lançar Quantidade Negativa no Orçamento"),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         16,
         {},
         QStringLiteral("Não deixar a opção de desconto no recebimento"),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         17,
         {},
         QStringLiteral("Em peças calculadas em ML, utilizar a largura no preenchimento do orçamento"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         18,
         {},
         QStringLiteral("Descontar o indice de RT da Comissão do Vendedor"),
         Page::MontagemRT,
         {},
         false,
         {}},
        {BoxKind::Controle1, 19, {}, QStringLiteral("Não pagar RT sobre M.O."), Page::MontagemRT, {}, false, {}},
        {BoxKind::Controle1,
         20,
         {},
         QStringLiteral("Desabilitar a opção de Acrescimos de Serviços"),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         21,
         {},
         QStringLiteral("Usar localidade para Adicionar Valor do Frete"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         22,
         {},
         QStringLiteral("Obrigar indice de RT para Arquiteto quando informado"),
         Page::MontagemRT,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         23,
         {},
         QStringLiteral("Imprimir orçamento com o formato zebrado"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         24,
         {},
         QStringLiteral("Imprimir Pedido valor unitário com duas casas decimais"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         25,
         {},
         QStringLiteral("Trabalhar com Cadastro de Obra"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1, 26, {}, QStringLiteral("Não Fazer Recebimento Parcial"), Page::Financeiro, {}, false, {}},
        {BoxKind::Controle1,
         27,
         {},
         QStringLiteral("Somente Gerar Romaneio e Etiquetas em O.S. Autorizadas."),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1, 28, {}, QStringLiteral("Com Arredondamento"), Page::MontagemGeral, {}, false, {}},
        {BoxKind::Controle1,
         29,
         {},
         QStringLiteral("Não autorizar soma das parc. > pedido"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         30,
         {},
         QStringLiteral("Usar Etiqueta de 90.3 X 29.0 MM (Com Nome de Fantazia)"),
         Page::OrdensProducao,
         kEtiqueta,
         false,
         {}},
        {BoxKind::Controle1,
         31,
         {},
         QStringLiteral("CALCULAR O SERVIÇO COM PORCENTAGEM SOBRE O VALOR DO MATERIAL"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         32,
         {},
         QStringLiteral("Obrigatoriedade de Marketing"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         33,
         {},
         QStringLiteral("Gerar Planilha do PCP detalhada"),
         Page::OrdensProducao,
         kPcp,
         false,
         {}},
        {BoxKind::Controle1,
         34,
         {},
         QStringLiteral("Nome da Empresa na Assinatura (Padrão é do Vendedor)"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         35,
         {},
         QStringLiteral("Controle Manual de Comissões e RT(s)"),
         Page::Outros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         36,
         {},
         QStringLiteral("Considerar validade do orçamento"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         37,
         {},
         QStringLiteral("Quando Refazer as Formas de Pagamento Mostrar as Parcelas em Aberto."),
         Page::Financeiro,
         {},
         true,
         {}},
        {BoxKind::Controle1,
         38,
         {},
         QStringLiteral("Imprimir modalidade de marketing no orçamento e pedido"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         39,
         {},
         QStringLiteral("Imprimir Planilha de Medição com Escala (Informações na Lateral - MOD3 (Com Logomarca)"),
         Page::AgendaMedicao,
         kPlanilha,
         false,
         {}},
        {BoxKind::Controle1,
         40,
         {},
         QStringLiteral("Informar Cliente com Parcelas Vencidas na Confecção do Orçamento."),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         41,
         {},
         QStringLiteral("Usar Etiqueta de 100.0 X 20.0 MM"),
         Page::OrdensProducao,
         kEtiqueta,
         false,
         {}},
        {BoxKind::Controle1,
         42,
         {},
         QStringLiteral("Deixar Fazer Alteração em Lançamentos do Caixa (Isto pode deixar o caixa inconsistente)."),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         43,
         {},
         QStringLiteral("USAR TABELA ESPECIAL COM CONTROLE POR VENDEDOR"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         44,
         {},
         QStringLiteral("Trabalhar com Abertura e Fechamento de Caixa"),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         45,
         {},
         QStringLiteral("Não Ocultar Informações no Pedido"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         46,
         {},
         QStringLiteral("Gerar Orçamentos a Partir de Outro Somente Com Valores Atualizados"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         47,
         {},
         QStringLiteral("TRABALHAR COM MONTAGEM DIRETA DE ORÇAMENTO (NA MESMA TELA)"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         48,
         {},
         QStringLiteral("Ocultar Dados da Empresa no Resumo."),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         49,
         {},
         QStringLiteral("Habilitar em Recebimentos a Prazo a opão de Entrada."),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1, 50, {}, QStringLiteral("Nome de Abertura em Normas"), Page::Relatorios, {}, false, {}},
        {BoxKind::Controle1,
         51,
         {},
         QStringLiteral("Relação de Serviços a Serem entregues (Por pedido)"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1, 52, {}, QStringLiteral("Definir Tamanho"), Page::OrdensProducao, kEtiqueta, false, {}},
        {BoxKind::Controle1,
         53,
         {},
         QStringLiteral("Controlar o Estoque Fisico pela Ordem de Entrega a ENTREGAR"),
         Page::Outros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         54,
         {},
         QStringLiteral("Não Imprimir Forma de Pagamento no Período"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         55,
         {},
         QStringLiteral("DEIXAR EDITAR DATA DE ORÇAMENTO/PEDIDO (NÃO RECOMENDADO)"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         56,
         {},
         QStringLiteral("Fazer lançamentos de COLOCAÇÃO somente de O.S. AUTORIZADAS"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         57,
         {},
         QStringLiteral("Deixar EDITAR dados nos Lançamentos de COLOCAÇÃO"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         58,
         {},
         QStringLiteral("Controlar o Estoque Fisíco Pela Ordem de Produção Concluida"),
         Page::Outros,
         {},
         false,
         {}},
        {BoxKind::Controle1, 59, {}, QStringLiteral("Controlar Estoque Manualmente"), Page::Outros, {}, false, {}},
        {BoxKind::Controle1, 60, {}, QStringLiteral("Editar Data do Orçamento/Pedido"), Page::Outros, {}, false, {}},
        {BoxKind::Controle1,
         61,
         {},
         QStringLiteral("Não utilizar a opção prazo de entraga do Orçamento/Pedido (Orçamento Mod. 4)"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         62,
         {},
         QStringLiteral("Fonte tamanho  10 - Normas para Execução do Pedido"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         63,
         {},
         QStringLiteral("NÃO APRESENTAR DADOS DE COLOCAÇÃO NO COMPARATIVO"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         64,
         {},
         QStringLiteral("Deixar o valor de venda em edição quando Valor do Produto For Menor que R$ 2,00 e Valor Maior "
                        "que R$ 0.00"),
         Page::MontagemDescontos,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         65,
         {},
         QStringLiteral("Considerar o Limite de Desconto no Recebimento"),
         Page::ContComissoes,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         66,
         {},
         QStringLiteral("Lançamento de Colocação Através das Ordens de Entrega"),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1, 67, {}, QStringLiteral("Calcular Serrada em ML"), Page::OrdensProducao, {}, false, {}},
        {BoxKind::Controle1,
         68,
         {},
         QStringLiteral("Não Sair a Palavra Comissão no Resumo Completo"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         69,
         {},
         QStringLiteral("Não Imprimir Arquiteto(Profissional) em Pedido e Normas Para Realização do Pedido."),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         70,
         {},
         QStringLiteral("MODIFICAR O.S. AUTORIZADA SOMENTE NA SENHA MASTER"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         71,
         {},
         QStringLiteral("Vendedor/Colaborador com função de Medidor"),
         Page::AgendaMedicao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         72,
         {},
         QStringLiteral("Controle de Usuário no Lançamento da Agenda de Medição"),
         Page::AgendaMedicao,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         73,
         {},
         QStringLiteral("Na pesquisa de Itens, Produtos e Serviços para Orçamento - Utilizar somente descrição"),
         Page::MontagemOutros,
         {},
         false,
         {}},
        {BoxKind::Controle1, 74, {}, QStringLiteral("BANCO DE DADOS NA WEB"), Page::MontagemGeral, {}, false, {}},
        {BoxKind::Controle1,
         75,
         {},
         QStringLiteral("Autorizar Alterações nos Lançamentos do Caixa"),
         Page::Financeiro,
         {},
         true,
         {}},
        {BoxKind::Controle1,
         76,
         {},
         QStringLiteral("Imprimir Obs/Cond. Pgto em Vermelho"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         77,
         {},
         QStringLiteral("Imprimir Obs. Padrão em Orçamento/Pedido em Vermelho"),
         Page::Relatorios,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         78,
         {},
         QStringLiteral("Trabalhar com data de competência no lançamento de contas a pagar"),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         79,
         {},
         QStringLiteral("Não imprimir em Orçamentos/Pedidos endereço da Obra"),
         Page::MontagemGeral,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         80,
         {},
         QStringLiteral("Habilitar digitação da data de lançamento no Contas a Pagar"),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         81,
         {},
         QStringLiteral("Usar Modelo 1 no Lançamento de Contas a Pagar"),
         Page::Financeiro,
         {},
         false,
         {}},
        {BoxKind::Controle1,
         82,
         {},
         QStringLiteral("Permitir Adicionar Serviços na O.S."),
         Page::OrdensProducao,
         {},
         false,
         {}},
        {BoxKind::Controle1, 83, {}, QStringLiteral("Cadastrar Fornecedores no modelo 1"), Page::Outros, {}, false, {}},
        {BoxKind::Controle1,
         84,
         {},
         QStringLiteral("Colocar endereço sempre em letras maiusculas após pesquisa de CEP ou CNPJ"),
         Page::Cadastros,
         kFornecedores,
         false,
         {}},
        {BoxKind::Controle1,
         85,
         {},
         QStringLiteral("Gerar contas a receber à partir da emissão da NFe"),
         Page::Outros,
         {},
         false,
         kHintNfe},
        {BoxKind::Controle1,
         86,
         {},
         QStringLiteral("Trabalhar com inclusão de vários arquitetos(RT)"),
         Page::MontagemRT,
         {},
         false,
         {}},
    };
    // Options with a column of their own instead of a numbered position. A final true marks the
    // box as hidden: showsBox() then refuses it for every editor, yet hasBox() still returns true,
    // so the option stays part of what an editor has. Removing an entry to hide it would lose
    // that, and findBox() would no longer know its name.
    const BoxSpec flags[] = {
        flag("OD_PRODUCAO", "Lançamento da Comissão Pós Venda", Page::MontagemComissoes, true),
        flag("FICHA_CONTROLE", "Informar Comissão No Controle de Venda", Page::MontagemComissoes, true),
        flag("VERRT", "Mostrar Reserva Técnica na Tela de Venda", Page::MontagemComissoes),
        flag("VERCOMISSAO", "Mostrar Comissão do Vendedor na Venda", Page::MontagemComissoes),
        flag("CM_VENDEDOR", "Pagar Comissão do Vendedor Somente Após Liquidação", Page::MontagemComissoes),
        flag("CM_ARQUITETO", "Pagar Reserva Técnica  Somente Após Liquidação", Page::MontagemComissoes),
        flag("OSI", "Pagar comissão cheia quando venda a vista", Page::ContComissoes),
        flag("CL", "Não adicionar RT no valor da venda", Page::MontagemRT),
        flag("RT", "Pagar RT Sobre Produtos de Revenda", Page::MontagemRT),
        flag("IND_SER", "Usar indice da tabela de grupo de serviços para calculo de orçamento.", Page::MontagemGeral),
        flag("ACRESCIMO", "Habilitar a opção acrescimos em Insumos e Serviços", Page::MontagemDescontos, true),
        flag("PESQUISA", "Ordernar pesquisa por descrição na execução do orçamento", Page::MontagemGeral, true),
        flag("C_JUROS", "Cobrar Juros Diários", Page::MontagemOutros),
        flag("FORMA", "Controle de Qualidade", Page::OrdensProducao, true),
        flag("CHECK_L", "Check List de Colocação", Page::OrdensProducao),
        flag("CHECK_LP", "Comparativo entre orçado e produzido", Page::OrdensProducao, true),
        flag("VERCOLO", "Mostrar o Valor da Colocação (Parte do Colocador) no Controle de Qualidade",
             Page::OrdensProducao, true),
        flag("COLOCA", "Ordem de Colocação Mod. 2", Page::OrdensProducao, true),
        flag("TAB_FINANCA", "Apagado 1", Page::Relatorios, true),
    };
    for (const BoxSpec& f : flags)
        b << f;
    // the prints offered with a document
    for (const auto& [column, caption] : {std::pair{"PEDIDO", "Impressão do Orçamento/Pedido"},
                                          {"ROMANEIO", "Romaneio de Entrega [sem ordem de produção]"},
                                          {"CONFERENCIA", "Relatório de Conferência"},
                                          {"RESUMO", "Resumo"},
                                          {"CONTRATO", "Normas para Execução do Pedido"}}) {
        // Both names are const char* here, as flag() expects: std::pair deduces decayed pointers
        // from the literals of the first element, and the bare braces after it convert to that
        // same pair type. The first element must therefore keep its explicit std::pair, or the
        // type of the list could not be deduced.
        BoxSpec f = flag(column, caption, Page::Relatorios);
        // flag() has no parameter for a group, so it is filled in on the copy before the box joins
        // the list. The key starts with #, which means the five prints stand together without a
        // title.
        f.group = kImpressoes;
        b << f;
    }
    // The model number goes into position, and name() derives the widget name from it: m = 3 gives
    // the caption "Orç. Mod. 3" and the name chkOrcMod3. Raising the upper bound is enough to add
    // a box to this list, since caption and name both follow from the number.
    for (int m = 1; m <= 7; ++m) {
        BoxSpec s{BoxKind::BudgetModel, m,        {},    QStringLiteral("Orç. Mod. %1").arg(m),
                  Page::Relatorios,     kModelos, false, {}};
        // Model 7 alone gets a hint; models 1 to 6 keep the empty one from the initialiser above.
        if (m == 7)
            s.hint = QStringLiteral("Orçamento com  Obs. livre (Sem restrição de Tamanho).");
        b << s;
    }
    // These models have letters for captions, with positions 1, 2 and 3 standing for A, B and C.
    // name() depends on that mapping, so the numbers are not free to change.
    b << BoxSpec{BoxKind::ServiceOrderModel,
                 1,
                 {},
                 QStringLiteral("Mod. A"),
                 Page::OrdensProducao,
                 kOrdensServico,
                 false,
                 QStringLiteral("Gera Somente Romaneio de  Entrega")};
    b << BoxSpec{
        BoxKind::ServiceOrderModel, 2, {}, QStringLiteral("Mod. B"), Page::OrdensProducao, kOrdensServico, false, {}};
    b << BoxSpec{
        BoxKind::ServiceOrderModel, 3, {}, QStringLiteral("Mod. C"), Page::OrdensProducao, kOrdensServico, false, {}};
    // Has a column like a flag but a kind of its own, which is what lets hasBox() single it out
    // for Editor::Config. The position is unused and stays 0, and name() returns a fixed name
    // without looking at the column.
    b << BoxSpec{BoxKind::LancChequeCaixa,
                 0,
                 QStringLiteral("LANCCHEQUECAIXA"),
                 QStringLiteral("Lançar pagamento com Cheque próprio no Caixa"),
                 Page::Outros,
                 {},
                 false,
                 {}};
    return b;
}

// Sets the members common to the fields. locked(), hidden() and grouped() add marks to the result,
// and rarer members such as hint, after and maxLength are set by hand in makeEdits(). Without the
// last two arguments the field is a number with two decimals.
EditSpec edit(const char* column, const char* caption, Page page, EditKind kind = EditKind::Number, int decimals = 2)
{
    EditSpec e;
    e.column = QString::fromLatin1(column);
    e.caption = QString::fromUtf8(caption);
    e.page = page;
    e.kind = kind;
    // Decimals count for EditKind::Number alone. Any other kind gets 0 whatever was passed, so an
    // Integer field ends up with 0 even though the default argument is 2.
    e.decimals = kind == EditKind::Number ? decimals : 0;
    return e;
}

// Takes the entry by value and returns the changed copy, so the helpers can be nested, as in
// grouped(hidden(edit(...)), title). The order of nesting does not matter, because none of them
// undoes what another has set.
EditSpec locked(EditSpec e)
{
    e.lockedUntilAlterar = true;
    return e;
}

// The entry stays in the list: findEdit() still finds it and hasEdit() does not look at the mark.
// Keeping the field off the screen is up to the caller that reads the hidden member.
EditSpec hidden(EditSpec e)
{
    e.hidden = true;
    // A hidden field is locked as well and needs no locked() around it. The reverse does not hold,
    // since locked() leaves hidden as it was.
    e.lockedUntilAlterar = true;
    return e;
}

// The string plays the same part as in BoxSpec, both key and heading, so a key that starts with #
// gives a group without a title. Boxes and edits can share a key, as those under kEtiqueta do.
EditSpec grouped(EditSpec e, const QString& group)
{
    e.group = group;
    return e;
}

// Adds the fields page by page. Each column has to be unique, because findEdit() returns the first
// match and name() builds the widget name from it; a repeated column would leave the second entry
// out of reach for a lookup.
QVector<EditSpec> makeEdits()
{
    QVector<EditSpec> e;
    // the production commissions (a page never shown)
    const std::pair<const char*, const char*> roles[] = {
        {"COMISSAO_SERRADOR", "Serrador................:"},
        {"COMISSAO_AJSERRA", "Aj. Serra................:"},
        {"COMISSAO_ACABADOR", "Acabador..............:"},
        {"COMISSAO_MOTORISTA", "Motorista...............:"},
        {"COMISSAO_POLIDOR", "Polidor...................:"},
        {"COMISSAO_POLIDORBOR", "Polidor de Borda...:"},
        {"COMISSAO_AJUDANTEG", "Ajudante Geral....................:"},
        {"COMISSAO_AJUDANTEE", "Ajudante de Entrega...........:"},
        {"COMISSAO_MEDIDOR", "Medidor...............................:"},
        {"COMISSAO_GERENTE", "Gerente de Produção.........:"},
        {"COMISSAO_ALMOXARIFE", "Almoxarife...........................:"},
        {"COMISSAO_OPERADOR", "Operador de Ponte Rolante:"},
        {"COMISSAO_GERENTEOB", "Gerente de Obra......:"},
        {"COMISSAO_TELEFONISTA", "Telefonista...............:"},
        {"COMISSAO_FINANCEIRO", "Financeiro................:"},
        {"COMISSAO_AUXILIARSE", "Auxiliar de Serviços.:"},
    };
    // These fields are kept off the screen twice: hidden() marks each one, and isHiddenPage()
    // reports their page as hidden. Showing them takes a change in both places, and they would
    // still be locked.
    for (const auto& [column, caption] : roles)
        e << grouped(hidden(edit(column, caption, Page::ComProducao)), QStringLiteral("Percentual de Comissão"));

    // "Cont. Comissões": the commission table, five rows
    const QString table = QStringLiteral("Primeira Opção para Desconto de Comissão");
    // Each pass makes one row of the table as a pair of fields: n = 1 gives the columns LIMITE_C1
    // and REDUTOR_1, n = 5 gives LIMITE_C5 and REDUTOR_5. The captions are the same in each row,
    // so only the column tells the rows apart.
    for (int n = 1; n <= 5; ++n) {
        // edit() takes the column as const char*, so it is called with an empty one and the
        // numbered column is set right after. Without that assignment the five rows would share an
        // empty column, and findEdit() could not tell them apart.
        EditSpec limit = locked(edit("", "DESCONTO DE", Page::ContComissoes));
        limit.column = QStringLiteral("LIMITE_C%1").arg(n);
        EditSpec reducer = locked(edit("", "REDUÇÃO DE", Page::ContComissoes));
        reducer.column = QStringLiteral("REDUTOR_%1").arg(n);
        // Limit and reduction are appended alternately, so code that walks the list meets the
        // table row by row and not column by column.
        e << grouped(limit, table) << grouped(reducer, table);
    }
    e << locked(edit("LIMIRT", "LIMITE RT", Page::ContComissoes));
    // LIMITE_C without a number is a field of its own and not a row of the table above. Unlike the
    // rows it is neither locked nor grouped. findEdit() compares the whole column, so it cannot be
    // taken for LIMITE_C1.
    e << edit("LIMITE_C", "LIMITE DE DESCONTO", Page::ContComissoes);
    const QString admin = QStringLiteral("DADOS PARA CALCULO DO CUSTO ADMIN. NO ORÇAMENTO");
    e << grouped(edit("DESP_ADM", "Despesas Administrativas Mensais:", Page::ContComissoes), admin);
    // Hours and head count are whole numbers. EditKind::Integer makes edit() drop the two default
    // decimals, which the monthly amount above keeps.
    e << grouped(edit("NHT", "Qtde de Horas Mensais/Produção:", Page::ContComissoes, EditKind::Integer), admin);
    e << grouped(edit("QTDE_FUN", "Qtde de Funcionários da Produção:", Page::ContComissoes, EditKind::Integer), admin);
    // The heading is typed out both here and for INDFRETE. The two literals must stay equal, as
    // the equal text is all that puts these fields in one group.
    e << grouped(edit("VLFRETE", "Mínimo", Page::ContComissoes), QStringLiteral("FRETE"));
    EditSpec freightIndex = grouped(edit("INDFRETE", "Indice:", Page::ContComissoes), QStringLiteral("FRETE"));
    // Gives the unit that goes with the value. No helper sets this member, so the entry is held in
    // a local variable until the text is in place; PAR2 further down does the same with "Dias".
    freightIndex.after = QStringLiteral("%");
    e << freightIndex;
    // Each field under this heading is hidden and locked, so the group has nothing to show while
    // that stays so. The entries can still be found by column. REDUTOR is a separate field here,
    // distinct from REDUTOR_1 to REDUTOR_5 in the table.
    const QString formula = QStringLiteral("Formula usada para pagamento de comissão pelo ");
    e << grouped(hidden(edit("DESC_VISTA", "MAX. DESC. A VISTA:", Page::ContComissoes)), formula);
    e << grouped(hidden(edit("DESC_PRAZO", "MAX. DESC. A PRAZO:", Page::ContComissoes)), formula);
    e << grouped(hidden(edit("REDUTOR", "REDUÇÃO - Ñ Cump. Param.", Page::ContComissoes)), formula);
    e << grouped(hidden(edit("VENDAS_A", "VALOR MIN. VENDIDO - T1", Page::ContComissoes)), formula);
    e << grouped(hidden(edit("VENDAS_B", "VALOR MIN. VENDIDO - T2", Page::ContComissoes)), formula);
    e << grouped(hidden(edit("VENDAS_C", "VALOR MIN. VENDIDO - T3", Page::ContComissoes)), formula);
    e << grouped(hidden(edit("IND_VEN", "INDICE PARA VENDEDOR", Page::ContComissoes)), formula);

    // "Montagem " > "Outros"
    e << locked(edit("IND_MED", "And.Gravação....................:", Page::MontagemOutros, EditKind::Number, 0));
    EditSpec ipi = locked(edit("IPI", "Indice do IPI......................:", Page::MontagemOutros));
    ipi.hint = QStringLiteral("Este campos somente pode ser informado\nquando for adicionar o valor do IPI na venda");
    e << ipi;
    EditSpec adminCost = locked(edit("INDICE_COLOCACAO", "Custos Administrativos p/M2", Page::MontagemOutros));
    // The sum in the hint makes clear that a cost per square metre is wanted and not the monthly
    // total. 20.000,00 divided by 300 is 66,666..., entered as 66,67, which fits the two decimals
    // this field has by default.
    adminCost.hint = QStringLiteral(
        "Este campos é para ser informado a Média do Custo Administrativo por M2\n"
        "Ex.: Custo Administrativo = R$ 20.000,00\n"
        "     Media de M2 produzidos no Mes = 300\n"
        "     Então 20.000,00 / 300 = 66,67");
    e << adminCost;
    // Marked as text although the caption speaks of a number, so this entry asks for no numeric
    // format and its decimals are 0.
    e << locked(edit("NPARC", "N. Parcelas Venda Prazo", Page::MontagemOutros, EditKind::Text));
    // A Number with 0 decimals is still EditKind::Number, so code that switches on the kind treats
    // it like the amounts. PZ_ENTREGA below also counts days but is an Integer and takes the other
    // branch.
    e << locked(edit("DIAS_ENTREGA", "Validade do Orçamento   (Dias)..:", Page::MontagemOutros, EditKind::Number, 0));
    // The caption is empty, so the column is all that identifies this field in the list.
    e << locked(edit("JUROS", "", Page::MontagemOutros));
    // Caption, value and the trailing "Dias" are meant to be read as one phrase, so a change to
    // one text has to fit the other.
    EditSpec days = locked(edit("PAR2", "Calcular o Custo Operacional a Partir de", Page::MontagemOutros));
    days.after = QStringLiteral("Dias");
    e << days;
    // This field and DOCIE are not wrapped in locked(), unlike the visible fields above them on
    // the same page.
    e << edit("PZ_ENTREGA", "N. Dias p/ Entrega:", Page::MontagemOutros, EditKind::Integer);
    e << edit("DOCIE", "Caminho onde serão criadas as pastas (Caso seja no servidor, deverá estar mapeado)",
              Page::MontagemOutros, EditKind::Text);
    e << hidden(edit("PESO", "Peso p/ M2 do Material...........................:", Page::MontagemOutros));
    e << hidden(edit("PAR1", "Custo Operacional", Page::MontagemOutros));

    // "Relatórios"
    EditSpec frase = edit("FRASE", "Frase p/ Orçamento:", Page::Relatorios, EditKind::Text);
    // The only length limit set in this list. The other entries keep the default that EditSpec
    // declares.
    frase.maxLength = 121;
    e << frase;
    e << edit("NVIAS", "Definição de Topo:", Page::Relatorios, EditKind::Integer);
    const QString instalments = QStringLiteral("Indices para composição de valor das parcelas");
    // Makes twelve index fields, of which the first six are visible. n = 3 gives the column I3 and
    // the caption "03 Mes:"; n = 7 gives I7 and "07 Parcela:" with hidden set.
    for (int n = 1; n <= 12; ++n) {
        EditSpec index = locked(edit("", "", Page::Relatorios));
        index.column = QStringLiteral("I%1").arg(n);
        // arg(n, 2, 10, '0') writes the number in base 10, padded with a zero to two digits. Only
        // the caption is padded; the column takes n as it is, so it is I1 and not I01.
        index.caption = n <= 6 ? QStringLiteral("%1 Mes:").arg(n, 2, 10, QLatin1Char('0'))
                               : QStringLiteral("%1 Parcela:").arg(n, 2, 10, QLatin1Char('0'));
        // The entry is locked already, so setting this member leaves indices 7 to 12 in the same
        // state that hidden() would give.
        index.hidden = n > 6;
        e << grouped(index, instalments);
    }
    // Hidden, yet in the same group as the indices. A group can mix shown and hidden entries, so
    // whether its heading has anything under it depends on the hidden members and not on the group
    // being in the list.
    e << grouped(hidden(edit("TAC", "TAC:", Page::Relatorios)), instalments);

    // production orders
    e << edit("GRATPRO", "Indice para Gratificar Produção (%)", Page::OrdensProducao);
    e << edit("NDIASEXEC", "Dias Corridos p/Entrega após Aprovação do Projeto de Execução:", Page::OrdensProducao,
              EditKind::Integer);
    // Shares its key with three boxes, Controle1 positions 30, 41 and 52, the last of which is
    // captioned "Definir Tamanho". The whole group therefore comes from both lists, boxSpecs() and
    // editSpecs().
    e << grouped(edit("ETI_COMP", "Comp.", Page::OrdensProducao), kEtiqueta);
    e << grouped(edit("ETI_ALTU", "Altu.", Page::OrdensProducao), kEtiqueta);

    // "Agenda de Medição"
    e << edit("LIM_MED", "Limite de Medição por dia", Page::AgendaMedicao, EditKind::Integer);
    e << edit("LIM_MEDR", "Limite de Medição (RUA)  por dia", Page::AgendaMedicao, EditKind::Integer);

    // "Dados do Boleto" (a page never shown)
    for (int n = 1; n <= 4; ++n) {
        // These four fields and TITULO_COB carry no hidden mark of their own. Only isHiddenPage()
        // tells that they stay off the screen, so checking the hidden member alone is not enough
        // for edits. n = 2 gives the column HIST_COB2 and the caption "HISTORICO - LINHA 2".
        EditSpec line = edit("", "", Page::DadosBoleto, EditKind::Text);
        line.column = QStringLiteral("HIST_COB%1").arg(n);
        line.caption = QStringLiteral("HISTORICO - LINHA %1").arg(n);
        e << line;
    }
    e << edit("TITULO_COB", "TITULO - CABEÇALHO.", Page::DadosBoleto, EditKind::Text);

    // "Outros"
    const QString chart = QStringLiteral("Gráfico de Faturamento/Despesas");
    e << grouped(edit("ANOI", "Ano Inicial", Page::Outros, EditKind::Text), chart);
    e << grouped(edit("ANOF", "Ano Final", Page::Outros, EditKind::Text), chart);
    // The only Combo entry. No choices are stored with it, so the code that fills the field has to
    // supply them; skinNames() below offers a list of skin names.
    e << edit("SKIN", "Design", Page::Outros, EditKind::Combo);
    // This column is treated apart in two places below: name() gives it a fixed widget name, and
    // hasEdit() grants it to Editor::Config alone. Both compare the column text, so renaming it
    // here means changing them too.
    e << edit("TABDEF", "TabDef", Page::Outros, EditKind::Text);
    return e;
}

}  // namespace

// Captions are not unique: MontagemOutros and Outros both give "Outros", so a page cannot be found
// again from its caption. The Montagem pages have short captions such as "Geral" or "R.T.", which
// make sense only beneath the Montagem heading.
QString pageCaption(Page page)
{
    // There is no default case, which lets compilers warn when a Page value is added without a
    // caption.
    switch (page) {
    case Page::ComProducao: return QStringLiteral("Com. Produção");
    case Page::ContComissoes: return QStringLiteral("Cont. Comissões");
    case Page::MontagemGeral: return QStringLiteral("Geral");
    case Page::MontagemComissoes: return QStringLiteral("Comissoes");
    case Page::MontagemRT: return QStringLiteral("R.T.");
    case Page::MontagemDescontos: return QStringLiteral("Descontos/Acrescimos");
    case Page::MontagemOutros: return QStringLiteral("Outros");
    case Page::Relatorios: return QStringLiteral("Relatórios");
    case Page::OrdensProducao: return QStringLiteral("Ordens de Produção/Romaneio de Entrega/Colocação");
    case Page::ComprasEntradas: return QStringLiteral("Compras/Entradas");
    case Page::Recibos: return QStringLiteral("Recibos");
    case Page::AgendaMedicao: return QStringLiteral("Agenda de Medição");
    case Page::DadosBoleto: return QStringLiteral("Dados do Boleto");
    case Page::Financeiro: return QStringLiteral("Financeiro");
    case Page::Outros: return QStringLiteral("Outros");
    case Page::Cadastros: return QStringLiteral("Cadastros");
    }
    // Reached only by a value without a case above; the caller then gets an empty caption instead
    // of undefined behaviour.
    return {};
}

// Turns a group key into the text to show. "Ocultar:" comes back unchanged, "#modelos" gives an
// empty string because of its first character, and an entry without a group also gives an empty
// string. An empty title can thus mean an untitled group or no group at all; compare the key
// itself to tell them apart.
QString groupTitle(const QString& group)
{
    return group.startsWith(QLatin1Char('#')) ? QString() : group;
}

// Rules out a whole page whatever its entries say. showsBox() applies it to boxes, but no box in
// the list sits on either page, so in practice it decides about edits. There is no matching
// function for edits, and a caller combines this test with the hidden member.
bool isHiddenPage(Page page)
{
    return page == Page::ComProducao || page == Page::DadosBoleto;
}

// Works the name out on each call, so no stored copy can fall out of step with kind, position or
// column. Controle position 7 gives chkControle7, Controle1 position 7 gives chkControle1_7 and
// the flag RT gives chkRT. The names have to differ from one another, because findBox() identifies
// a box by nothing else.
QString BoxSpec::name() const
{
    switch (kind) {
    case BoxKind::Controle: return controleBox(position);
    case BoxKind::Controle1: return controle1Box(position);
    case BoxKind::Flag: return flagBox(column);
    case BoxKind::BudgetModel: return budgetModelBox(position);
    // Any position other than 1 or 2 ends up as Mod. C. A fourth model would need its own name
    // here, or findBox() would return Mod. C for it. The line below works the same way, with any
    // position other than 1 taken as the manufacturer's code.
    case BoxKind::ServiceOrderModel: return position == 1 ? kModA : position == 2 ? kModB : kModC;
    case BoxKind::PurchaseCode: return position == 1 ? kCodCadastro : kCodFabricante;
    case BoxKind::LancChequeCaixa: return kLancChequeCaixa;
    }
    return {};
}

// The list is built on the first call and kept until the program ends. C++ lets one thread run the
// initialiser while others wait. Since the vector is constant, references to it and pointers to
// its entries stay valid after the call, which findBox() depends on.
const QVector<BoxSpec>& boxSpecs()
{
    static const QVector<BoxSpec> all = makeBoxes();
    return all;
}

// Searches from the front and builds the name of each entry to compare it, so the cost grows with
// the list. An unknown name gives nullptr, which callers have to check for. A pointer returned
// leads into the shared list, so it must not be deleted.
const BoxSpec* findBox(const QString& name)
{
    for (const BoxSpec& b : boxSpecs())
        if (b.name() == name)
            return &b;
    return nullptr;
}

// Tells whether an editor deals with a box at all, which is not the same as showing it: the hidden
// member plays no part here. In Editor::Config, Controle1 position 84 passes and 85 does not,
// while other editors have both. A position added after 86 is left out of Editor::Config in the
// same way, without further change.
bool hasBox(Editor editor, const BoxSpec& box)
{
    // Settles this kind completely, for the editor that has it and for those that do not, so the
    // position test below never applies to it.
    if (box.kind == BoxKind::LancChequeCaixa)
        return editor == Editor::Config;
    // The dialog leaves what is stored from position 85 on as it is.
    if (editor == Editor::Config && box.kind == BoxKind::Controle1 && box.position > 84)
        return false;
    return true;
}

// A box is shown only if the editor has it, so hasBox() is asked first and a false there is final.
// Controle1 position 85 is therefore not shown in Editor::Config although the table does not mark
// it hidden. Controle position 11 passes hasBox() but is hidden in the table, so no editor shows
// it.
bool showsBox(Editor editor, const BoxSpec& box)
{
    if (!hasBox(editor, box))
        return false;
    // "Autorizar Alterações nos Lançamentos do Caixa": only the dialog shows it.
    if (box.kind == BoxKind::Controle1 && box.position == 75)
        return editor == Editor::Config;
    // Controle1 position 75 is marked hidden in the table and would fail this test. Its exception
    // has to stay above this line, or Editor::Config would lose the box too.
    return !box.hidden && !isHiddenPage(box.page);
}

QString controleBox(int position)
{
    return QStringLiteral("chkControle%1").arg(position);
}

// The underscore keeps the two numbered series apart. Without it Controle1 position 7 would be
// chkControle17, the name that controleBox() already gives to Controle position 17, and findBox()
// would return the wrong entry.
QString controle1Box(int position)
{
    return QStringLiteral("chkControle1_%1").arg(position);
}

// The column is used as it stands, capitals and underscores included, so CHECK_L gives chkCHECK_L.
// Renaming a column therefore renames its widget.
QString flagBox(const QString& column)
{
    return QStringLiteral("chk") + column;
}

QString budgetModelBox(int model)
{
    return QStringLiteral("chkOrcMod%1").arg(model);
}

// IPI gives edtIPI and LIMITE_C1 gives edtLIMITE_C1. TABDEF is the one column whose widget name
// does not repeat it letter for letter, so code that goes from a widget name back to a column
// cannot simply cut off the prefix.
QString EditSpec::name() const
{
    return column == QLatin1String("TABDEF") ? QStringLiteral("edtTabDef") : QStringLiteral("edt") + column;
}

// Works like boxSpecs(): one constant list, built on the first call and shared by all callers, so
// the pointers from findEdit() stay valid.
const QVector<EditSpec>& editSpecs()
{
    static const QVector<EditSpec> all = makeEdits();
    return all;
}

// Takes the column and not the widget name, unlike findBox(): pass IPI, not edtIPI. The comparison
// is exact and case-sensitive, and an unknown column gives nullptr.
const EditSpec* findEdit(const QString& column)
{
    for (const EditSpec& e : editSpecs())
        if (e.column == column)
            return &e;
    return nullptr;
}

// TABDEF belongs to Editor::Config alone; the other columns belong to all editors. Hidden fields
// and those on hidden pages count as well, so this does not tell whether a field is visible.
bool hasEdit(Editor editor, const EditSpec& edit)
{
    return edit.column != QLatin1String("TABDEF") || editor == Editor::Config;
}

// Built once and shared, in alphabetical order. An index into it is tied to that order, with
// AlterMetro at 0 and Zest at 15, so inserting a name shifts the ones after it.
const QStringList& skinNames()
{
    static const QStringList names{
        QStringLiteral("AlterMetro"),     QStringLiteral("Desert"),  QStringLiteral("Elegant"),
        QStringLiteral("Golden"),         QStringLiteral("IOS4"),    QStringLiteral("Ledenets"),
        QStringLiteral("LigtBoards"),     QStringLiteral("MacOS2"),  QStringLiteral("Material Light"),
        QStringLiteral("Material Paper"), QStringLiteral("MetroUI"), QStringLiteral("Nautilus"),
        QStringLiteral("Notes Leather"),  QStringLiteral("Sand"),    QStringLiteral("Vienna"),
        QStringLiteral("Zest"),
    };
    return names;
}

}  // namespace admin::params
