/*
 * Holds the sales form's menu entries as one constant table, which callers read through a single
 * accessor. Each row pairs the key by which code finds the action with the text shown and the menu
 * it belongs to. The key and the caption are independent: installGenerated looks up
 * "GerarRomaneiodeEntrega1", while the user reads "Gerar Ordem de Produção". A caption can
 * therefore be reworded freely, but a changed key must be changed in every lookup too.
 */
#include "sales/form/VendasMenus.h"

namespace sales {

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid.
const QVector<VendasMenuItem>& vendasMenuItems()
{
    // Values go by position, and the first three are all plain strings, so swapping two of them
    // still compiles. A row with three values takes separatorAbove = false from the struct. The
    // flag sits on the first row of a group: the one on "CopiarAmbiente1" opens a group of six
    // that runs to "ExclusodeItens1", because "LanarcomValorNegativo1" carries the next flag. When
    // a group's first row is moved or removed, its flag has to pass to the new first row.
    static const QVector<VendasMenuItem> items = {
        {"CadastrodeClientes1", "Cadastro de Clientes", "Cadastros"},
        {"CadastrodeServios1", "Cadastro de Serviços", "Cadastros"},
        {"InformarCadastrarObra1", "Informar/Cadastrar Obra.", "Cadastros", true},

        {"GerarUmOramentoaPartirDeste1", "Gerar Um Orçamento a Partir Deste", "PopupMenu1"},
        {"GerarumOramentoaPartirDesteComValoresAtualizados1",
         "Gerar um Orçamento a Partir Deste, Com Valores Atualizados", "PopupMenu1"},
        {"GerarOramentodeInstalao1", "Gerar Orçamento de Instalação", "PopupMenu1"},
        {"GerarRomaneiodeEntrega1", "Gerar Ordem de Produção", "PopupMenu1", true},
        {"InformarIndicedeDescontoemOrdemdeProduo1", "Informar Indice de Desconto em Ordem de Produção", "PopupMenu1"},
        {"Refazerformadepagamento1", "Refazer forma de pagamento", "PopupMenu1", true},
        {"CopiarAmbiente1", "Copiar Ambiente / Subst. Nome do Ambiente", "PopupMenu1", true},
        {"SubstituirMaterial1", "Substituir Material / Multiplicação  de Qtdes", "PopupMenu1"},
        {"ExcluirAmbiente1", "Excluir Ambiente", "PopupMenu1"},
        {"OrdenarosItensDentro1", "Ordenar os Itens  Dentro do Ambiente", "PopupMenu1"},
        {"AlterarValoresparaR0001", "Alterar Valores para R$ 0.00", "PopupMenu1"},
        {"ExclusodeItens1", "Exclusão de Itens", "PopupMenu1"},
        {"LanarcomValorNegativo1", "Lançar com Valor Negativo", "PopupMenu1", true},
        {"IncluirMateriaisdoCliente1", "Incluir Materiais do Cliente(Ex. Cubas, etc...)", "PopupMenu1", true},
        {"EfetuarDescontoparaTotosoItensdoOramento1", "Efetuar (Desconto/Acréscimo)  Em Linha", "PopupMenu1", true},
        {"MarjorarOramento1", "Majorar Orçamento", "PopupMenu1"},
        {"Normasparaexecuodopedido1", "Normas para execução do pedido", "PopupMenu1", true},
        {"Inclusodeitensnasnormasparaexecuodopedido1", "Inclusão de itens nas normas para execução do pedido",
         "PopupMenu1"},
        {"Comparativo1", "Comparativo", "PopupMenu1"},
        {"ChecklistdeColocao1", "Check-list de Colocação", "PopupMenu1"},
        {"FormpMedicodeColocao1", "Planilha para Medição", "PopupMenu1"},
        {"menVendasPlanilhaMedicaoArq", "Planilha para Medição [com Arquiteto]", "PopupMenu1"},
        {"ImpressodoResumoCompleto1", "Impressão do Resumo Completo", "PopupMenu1", true},
        {"ImpressodoResumoSimples1", "Impressão do Resumo Simples", "PopupMenu1"},
        {"ResumoSimplesMateriasPerdaXVlVenda1", "Resumo Simples - [Materias + Perda  X  Vl. Venda]", "PopupMenu1"},
        {"ResumoSimplesSemValoresdeVenda1", "Resumo Simples [Sem Valores de Venda]", "PopupMenu1"},
        {"ResumoSimplesSomenteInstalao1", "Resumo Simples  - Somente Instalação [Considerando Desconto]", "PopupMenu1"},
        {"ImpressodeRomaneiosemordemdeproduo1", "Impressão de Romaneio [sem ordem de produção]", "PopupMenu1"},
        {"Acompanhamento1", "Acompanhamento", "PopupMenu1", true},
        {"SituaoFinanceira1", "Situação Financeira", "PopupMenu1"},
        {"MensagemInterna1", "Mensagem Interna", "PopupMenu1"},
        {"GerarEndereodeCobrana1", "Gerar/Consultar Endereço de Cobrança", "PopupMenu1", true},
        {"abeladePreos1", "Tabela de Preços", "PopupMenu1", true},
        {"ConsultadeProdutosPreos1", "Consulta de Produtos/Preços", "PopupMenu1"},
    };
    return items;
}

}  // namespace sales
