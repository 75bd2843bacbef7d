/*
 * Holds the fixed table of user rights and answers from it what a form needs for its boxes: page,
 * caption and register row by position, the list of distinct rows, component names and which boxes
 * stay out of sight. The raw UTF-8 lines are turned into Qt strings once, on first use, and the
 * row list is derived from that result. Component names and the hidden set are worked out from the
 * position alone, apart from the table. The position is the key throughout, so a change to one has
 * to be carried through all of these.
 */
#include "access/RightsTable.h"

#include <QSet>

namespace admin {

namespace {

// One table line as plain C strings, in the field order of RightBox, so that no QString is built
// at program start. A text that does not apply is "" and not a null pointer.
struct Raw {
    // Counts from 1 and equals the line's index plus one; rightBox depends on that and does not
    // search.
    int position;
    // Spelled exactly as in rightsPages, case included: "Compras" is the one page not in capitals.
    const char* page;
    // On a register row this is a letter or whole words, as at 53 to 55, 154, 162 and 184.
    const char* caption;
    // Equal text joins boxes into one register row: 5, 11, 17, 23, 102 and 154 carry the same
    // "Cadastro de Clientes" label. One dot more or less in any of them would make rightsRows list
    // a second row.
    const char* row;
    // Filled for 105 and 147 to 153 only. 105 has the caption "R" as well but no row, so it stays
    // outside the register rows.
    const char* beside;
    // Above 0 exactly where row is filled, and different for each box of a row: Clientes has 5,
    // 11, 17, 23, 102 and 154 in columns 1 to 6.
    int column;
};

// The lines run from 1 to 198 without a gap, and the same number is the character's place in the
// rights string that RightsBoxes loads and saves. Moving or inserting a line would break the index
// in rightBox and give stored users other rights than before, so a new position can only go at the
// end, together with shell::kRightsPositions. RightsBoxes also names positions by number in its
// rules (129, 136, 191 to 194): a caption may be reworded, but its number has to keep its meaning.
const Raw kRaw[] = {
    {1, "OUTROS", "Lançamentos de Créditos", "", "", 0},
    {2, "FINANCEIRO", "Lançamentos de Contas a  Pagar", "", "", 0},
    {3, "FINANCEIRO", "Pagamento de Contas e Cont. Ch. Pré. Emitidos", "", "", 0},
    {4, "FINANCEIRO", "Relação de Contas Pagas e a Pagar", "", "", 0},
    {5, "CADASTROS", "I", "Cadastro de Clientes.............:", "", 1},
    {6, "CADASTROS", "I", "Cadastro de Funcionarios.....:", "", 1},
    {7, "CADASTROS", "I", "Cadastro de Fornecedores...:", "", 1},
    {8, "CADASTROS", "I", "Cad.  Grupos de Produtos:...:", "", 1},
    {9, "CADASTROS", "I", "Cad.  Grupos de Serviços....:", "", 1},
    {10, "CADASTROS", "I", "Grupos de Colocação.................:", "", 1},
    {11, "CADASTROS", "A", "Cadastro de Clientes.............:", "", 2},
    {12, "CADASTROS", "A", "Cadastro de Funcionarios.....:", "", 2},
    {13, "CADASTROS", "A", "Cadastro de Fornecedores...:", "", 2},
    {14, "CADASTROS", "A", "Cad.  Grupos de Produtos:...:", "", 2},
    {15, "CADASTROS", "A", "Cad.  Grupos de Serviços....:", "", 2},
    {16, "CADASTROS", "A", "Grupos de Colocação.................:", "", 2},
    {17, "CADASTROS", "E", "Cadastro de Clientes.............:", "", 3},
    {18, "CADASTROS", "E", "Cadastro de Funcionarios.....:", "", 3},
    {19, "CADASTROS", "E", "Cadastro de Fornecedores...:", "", 3},
    {20, "CADASTROS", "E", "Cad.  Grupos de Produtos:...:", "", 3},
    {21, "CADASTROS", "E", "Cad.  Grupos de Serviços....:", "", 3},
    {22, "CADASTROS", "E", "Grupos de Colocação.................:", "", 3},
    {23, "CADASTROS", "C", "Cadastro de Clientes.............:", "", 4},
    {24, "CADASTROS", "C", "Cadastro de Funcionarios.....:", "", 4},
    {25, "CADASTROS", "C", "Cadastro de Fornecedores...:", "", 4},
    {26, "CADASTROS", "C", "Cad.  Grupos de Produtos:...:", "", 4},
    {27, "CADASTROS", "C", "Cad.  Grupos de Serviços....:", "", 4},
    {28, "CADASTROS", "C", "Grupos de Colocação.................:", "", 4},
    {29, "CADASTROS", "I", "Modalidades de Marketing.........:", "", 1},
    {30, "CADASTROS", "A", "Modalidades de Marketing.........:", "", 2},
    {31, "CADASTROS", "E", "Modalidades de Marketing.........:", "", 3},
    {32, "CADASTROS", "C", "Modalidades de Marketing.........:", "", 4},
    {33, "CADASTROS", "I", "Cadastro de Marcas..................:", "", 1},
    {34, "CADASTROS", "A", "Cadastro de Marcas..................:", "", 2},
    {35, "CADASTROS", "E", "Cadastro de Marcas..................:", "", 3},
    {36, "CADASTROS", "C", "Cadastro de Marcas..................:", "", 4},
    {37, "CADASTROS", "I", "Produtos e Serviços...................:", "", 1},
    {38, "CADASTROS", "A", "Produtos e Serviços...................:", "", 2},
    {39, "CADASTROS", "E", "Produtos e Serviços...................:", "", 3},
    {40, "CADASTROS", "C", "Produtos e Serviços...................:", "", 4},
    {41, "CADASTROS", "I", "Inclusão de Imagens...................:", "", 1},
    {42, "CADASTROS", "A", "Inclusão de Imagens...................:", "", 2},
    {43, "CADASTROS", "E", "Inclusão de Imagens...................:", "", 3},
    {44, "CADASTROS", "C", "Inclusão de Imagens...................:", "", 4},
    {45, "CADASTROS", "I", "Cadastro de Arquitetos................:", "", 1},
    {46, "CADASTROS", "A", "Cadastro de Arquitetos................:", "", 2},
    {47, "CADASTROS", "E", "Cadastro de Arquitetos................:", "", 3},
    {48, "CADASTROS", "C", "Cadastro de Arquitetos................:", "", 4},
    {49, "ROTINA DIARIA", "I", "Vendas/Orçamentos...................:", "", 1},
    {50, "ROTINA DIARIA", "A", "Vendas/Orçamentos...................:", "", 2},
    {51, "ROTINA DIARIA", "E", "Vendas/Orçamentos...................:", "", 3},
    {52, "ROTINA DIARIA", "C", "Vendas/Orçamentos...................:", "", 4},
    {53, "ROTINA DIARIA", "Incluir", "Movimento de Compras...............:", "", 1},
    {54, "ROTINA DIARIA", "Aprovar", "Movimento de Compras...............:", "", 2},
    {55, "ROTINA DIARIA", "Transf. Orçamento em Pedido", "Movimento de Compras...............:", "", 3},
    {56, "ROTINA DIARIA", "C", "Movimento de Compras...............:", "", 4},
    {57, "RELATÓRIOS", "Tabela de Preços", "", "", 0},
    {58, "RELATÓRIOS", "Movimentação de Vendas", "", "", 0},
    {59, "RELATÓRIOS", "Relatório Análitico de Vendedor", "", "", 0},
    {60, "OUTROS", "Sugestão de Compras", "", "", 0},
    {61, "OUTROS", "Resumo Financeiro do Estoque", "", "", 0},
    {62, "OUTROS", "Movimentação do Estoque", "", "", 0},
    {63, "FINANCEIRO", "Movimento de Vendas Por Período", "", "", 0},
    {64, "OUTROS", "Relatório de Cadastros", "", "", 0},
    {65, "FINANCEIRO", "Cadastro de Plano de Grupos/Contas e Formas Pgto", "", "", 0},
    {66, "FINANCEIRO", "Contas Correntes", "", "", 0},
    {67, "FINANCEIRO", "Extrato de Contas Correntes", "", "", 0},
    {68, "FINANCEIRO", "Recebimento de Contas", "", "", 0},
    {69, "FINANCEIRO", "Relação de  Contas a Receber e Recebidas", "", "", 0},
    {70, "ROTINA DIARIA", "Mala Direta - Aniversariantes", "", "", 0},
    {71, "CADASTROS", "I", "Patrimonio....................................", "", 1},
    {72, "CADASTROS", "A", "Patrimonio....................................", "", 2},
    {73, "CADASTROS", "E", "Patrimonio....................................", "", 3},
    {74, "CADASTROS", "C", "Patrimonio....................................", "", 4},
    {75, "RELATÓRIOS", "Relatório Analítico Arquiteto", "", "", 0},
    {76, "OUTROS", "Acesso à Todos Orç. e Pedidos", "", "", 0},
    {77, "UTILITÁRIOS", "Correçao de Preços e Indices na Tabela de Produtos", "", "", 0},
    {78, "RELATÓRIOS", "Relatório - Controle de Entrega", "", "", 0},
    {79, "ROTINA DIARIA", "Lançamento de Entrega", "", "", 0},
    {80, "FINANCEIRO", "Lançar Pagamento de Comissão de Vendedor", "", "", 0},
    {81, "FINANCEIRO", "Lançar Pagamento de Comissão de Arquiteto/MO", "", "", 0},
    {82, "RELATÓRIOS", "Emissão de Extrato de Vendedor", "", "", 0},
    {83, "RELATÓRIOS", "Emissão de Extrato de Arquiteto", "", "", 0},
    {84, "FINANCEIRO", "Lançamentos de Débitos", "", "", 0},
    {85, "UTILITÁRIOS", "Manutenção e Acerto do Estoque", "", "", 0},
    {86, "FINANCEIRO", "Transferencias de Valores Entre Contas Correntes", "", "", 0},
    {87, "OUTROS", "Situação Financeira", "", "", 0},
    {88, "RELATÓRIOS", "Controle e Relatórios do Estoque", "", "", 0},
    {89, "UTILITÁRIOS", "Modificação do Valor de Moeda (Dolar/Euro)", "", "", 0},
    {90, "OUTROS", "Aterar data de entrega", "", "", 0},
    {91, "CADASTROS", "I", "Mestre de Obras/Pedreiro............", "", 1},
    {92, "CADASTROS", "A", "Mestre de Obras/Pedreiro............", "", 2},
    {93, "CADASTROS", "E", "Mestre de Obras/Pedreiro............", "", 3},
    {94, "CADASTROS", "C", "Mestre de Obras/Pedreiro............", "", 4},
    {95, "UTILITÁRIOS", "Exclusão de Modulos", "", "", 0},
    {96, "UTILITÁRIOS", "Boletim de Ocorrências", "", "", 0},
    {97, "UTILITÁRIOS", "Correção de Saldo das Contas", "", "", 0},
    {98, "CADASTROS", "Manutenção do Cadastro de Contatos", "", "", 0},
    {99, "RELATÓRIOS", "Relatório Analitico Detalhados de Vendas - Vendas por Grupo - Estatística de Ruderor", "", "",
     0},
    {100, "FINANCEIRO", "Disponibilidades das Contas Correntes", "", "", 0},
    {101, "FINANCEIRO", "Controle de Cheques Recebidos", "", "", 0},
    {102, "CADASTROS", "R", "Cadastro de Clientes.............:", "", 5},
    {103, "CADASTROS", "R", "Cadastro de Fornecedores...:", "", 5},
    {104, "CADASTROS", "R", "Cadastro de Arquitetos................:", "", 5},
    {105, "CADASTROS", "R", "", "Manutenção do Cadastro de Contatos", 0},
    {106, "ROTINA DIARIA", "Lançamento e Relatório da Área de Produção", "", "", 0},
    {107, "OUTROS", "Acesso Ao Resumo do Orçamento", "", "", 0},
    {108, "CADASTROS", "Manut. Cadastro de Colocadores Terceirizados", "", "", 0},
    {109, "ROTINA DIARIA", "I", "Manutenção de Recibos.............:", "", 1},
    {110, "ROTINA DIARIA", "A", "Manutenção de Recibos.............:", "", 2},
    {111, "ROTINA DIARIA", "E", "Manutenção de Recibos.............:", "", 3},
    {112, "ROTINA DIARIA", "C", "Manutenção de Recibos.............:", "", 4},
    {113, "CADASTROS", "Funcionários de Produção", "", "", 0},
    {114, "", "MODULOS ESPECIAIS - NFE - AMOXARIFADO", "", "", 0},
    {115, "FINANCEIRO", "Lançamento de Créditos", "", "", 0},
    {116, "FINANCEIRO", "Lançamento de Contas a Receber", "", "", 0},
    {117, "ROTINA DIARIA", "Ordem de Colocação e Lançamentos de Colocação", "", "", 0},
    {118, "ROTINA DIARIA", "Ordem de Serviço (Produção)", "", "", 0},
    {119, "ROTINA DIARIA", "Agenda de Medição", "", "", 0},
    {120, "ROTINA DIARIA", "Relação da Ordem de Medição", "", "", 0},
    {121, "ROTINA DIARIA", "Ordem de Entrega - Modelo Inicial", "", "", 0},
    {122, "RELATÓRIOS", "Relação da Ordem de Medição", "", "", 0},
    {123, "OUTROS", "Autorizar Acesso ao Parâmetro do Sistema", "", "", 0},
    {124, "ROTINA DIARIA", "Exclusão da Ordem de Produção - Modelo Inicial", "", "", 0},
    {125, "CADASTROS", "Consulta de Tabela de Produtos", "", "", 0},
    {126, "RELATÓRIOS", "Relatório Analítico de Obra", "", "", 0},
    {127, "UTILITÁRIOS", "Exclusão de Orçamentos/Pedidos", "", "", 0},
    {128, "FINANCEIRO", "Modificar a forma de pagamento em pedido e Modificação no valor das parcelas", "", "", 0},
    {129, "ROTINA DIARIA", "Autorizar a opção Desconto/Acrécimo (Em linha)", "", "", 0},
    {130, "ROTINA DIARIA", "Autorizar a Exclusão de Ordem de Produção", "", "", 0},
    {131, "OUTROS", "Trabalhar com tabela especial", "", "", 0},
    {132, "ROTINA DIARIA", "Excluir Ordem de Entrega - Modelo Inicial", "", "", 0},
    {133, "FINANCEIRO", "Relação de Créditos e Débitos", "", "", 0},
    {134, "OUTROS", "Desabilitar datas no financeiro para senhas não MASTER", "", "", 0},
    {135, "ROTINA DIARIA", "Somente Consultar Ordem de Produção", "", "", 0},
    {136, "ROTINA DIARIA", "Apenas Acrécimo", "", "", 0},
    {137, "OUTROS", "Alterar o valor da colocação no pedido", "", "", 0},
    {138, "OUTROS", "Autorizar zerar o valor de Materiais, Revenda e Serviços", "", "", 0},
    {139, "ALMOXARIFADO", "I", "Grupo de Materiais.....................:", "", 1},
    {140, "ALMOXARIFADO", "A", "Grupo de Materiais.....................:", "", 2},
    {141, "ALMOXARIFADO", "E", "Grupo de Materiais.....................:", "", 3},
    {142, "ALMOXARIFADO", "C", "Grupo de Materiais.....................:", "", 4},
    {143, "ALMOXARIFADO", "I", "Materiais....................................:", "", 1},
    {144, "ALMOXARIFADO", "A", "Materiais....................................:", "", 2},
    {145, "ALMOXARIFADO", "E", "Materiais....................................:", "", 3},
    {146, "ALMOXARIFADO", "C", "Materiais....................................:", "", 4},
    {147, "ALMOXARIFADO", "", "", "Orçamento/Pedido", 0},
    {148, "ALMOXARIFADO", "", "", "Aprovar", 0},
    {149, "ALMOXARIFADO", "", "", "Converter em Pedido", 0},
    {150, "ALMOXARIFADO", "", "", "Entrada", 0},
    {151, "ALMOXARIFADO", "", "", "Saida/Requisição", 0},
    {152, "ALMOXARIFADO", "", "", "Devolução", 0},
    {153, "ALMOXARIFADO", "", "", "Relatórios", 0},
    {154, "CADASTROS", "Tabela Especial", "Cadastro de Clientes.............:", "", 6},
    {155, "CADASTROS", "Manutenção de Modulos", "", "", 0},
    {156, "FINANCEIRO", "Impressão de Movimentação por Período", "", "", 0},
    {157, "ROTINA DIARIA", "Autorizar o Cancelamento de Pedido", "", "", 0},
    {158, "ROTINA DIARIA", "Conferência", "", "", 0},
    {159, "ROTINA DIARIA", "Autorização", "", "", 0},
    {160, "UTILITÁRIOS", "Autorizar Envio e Restauração - Arquivo Morto", "", "", 0},
    {161, "ROTINA DIARIA", "Autorizar Efetuar Desconto Acima do Limite", "", "", 0},
    {162, "CADASTROS", "Desativar", "Produtos e Serviços...................:", "", 6},
    {163, "FINANCEIRO", "Modificar forma de pagamento em Recebimento de Contas", "", "", 0},
    {164, "ROTINA DIARIA", "Retornar Pedido para Orçamento (Esta opção deverá estar marcada no parâmetro)", "", "", 0},
    {165, "FINANCEIRO", "Alterar Contas a Receber (Rotina Recebimento de Contas)", "", "", 0},
    {166, "RELATÓRIOS",
     "Impressão da Relação de Orçamentos/Pedidos    ***  (Botão Direito do Mouse em Consulta de Orçamento/Pedidos).",
     "", "", 0},
    {167, "ROTINA DIARIA", "Retornar Ordem de Produção Autorizada para Conferida e Conferida Para Não Conferida", "",
     "", 0},
    {168, "ROTINA DIARIA", "Majorar valores de orçamento", "", "", 0},
    {169, "FINANCEIRO", "Relatório de Recebimentos por Vendedor", "", "", 0},
    {170, "ROTINA DIARIA", "Extornar Lanç. de Colocação", "", "", 0},
    {171, "CADASTROS", "Localidades", "", "", 0},
    {172, "FINANCEIRO", "Lançamento de Adiantamentos", "", "", 0},
    {173, "MODULO ESTOQUE", "Cadastro de Solicitante", "", "", 0},
    {174, "MODULO ESTOQUE", "Compra/Entrada de Chapas", "", "", 0},
    {175, "MODULO ESTOQUE", "Saida de Chapas", "", "", 0},
    {176, "MODULO ESTOQUE", "Movimento de Saidas", "", "", 0},
    {177, "MODULO ESTOQUE", "Relação de Chapas", "", "", 0},
    {178, "ROTINA DIARIA", "MODULO  -   P C P", "", "", 0},
    {179, "ROTINA DIARIA", "Alterar Data do Orçamento", "", "", 0},
    {180, "RELATÓRIOS", "Relação de Entradas (Contábil)", "", "", 0},
    {181, "RELATÓRIOS", "Relação de Extras", "", "", 0},
    {182, "OUTROS", "Desconto de Frete", "", "", 0},
    {183, "FINANCEIRO", "Abertura e Fechamento de Caixa", "", "", 0},
    {184, "ROTINA DIARIA", "Consultar Orçamentos/Pedidos sem valores", "Vendas/Orçamentos...................:", "", 6},
    {185, "ROTINA DIARIA", "Informar Conclusão do Pedido", "", "", 0},
    {186, "OUTROS", "Editar Data do Orçamento/Pedido", "", "", 0},
    {187, "ROTINA DIARIA", "Controle de Qualidade", "", "", 0},
    {188, "ROTINA DIARIA", "Autorizar Medição Acima do Limite", "", "", 0},
    {189, "OUTROS", "Acesso a Toda Agenda de Medição", "", "", 0},
    {190, "FINANCEIRO", "Gráfico Faturamento/Recebimento/Despesa", "", "", 0},
    {191, "UTILITÁRIOS", "Acesso ao Dashboard", "", "", 0},
    {192, "UTILITÁRIOS", "Financeiro", "", "", 0},
    {193, "UTILITÁRIOS", "Gastos", "", "", 0},
    {194, "UTILITÁRIOS", "Comercial", "", "", 0},
    {195, "FINANCEIRO", "Cadastro de Bancos", "", "", 0},
    {196, "OUTROS", "Autorizar a inclusão de itens em O.S.", "", "", 0},
    {197, "Compras", "Controle de Compras", "", "", 0},
    {198, "FINANCEIRO", "Notificação de Resumo do Contas a Pagar", "", "", 0},
};

}  // namespace

// The list is built on the first call and kept until the program ends, so the returned reference,
// and references to its elements, stay valid between calls.
const QVector<RightBox>& rightBoxes()
{
    static const QVector<RightBox> boxes = [] {
        QVector<RightBox> v;
        // Table order is kept, so index 0 is position 1 and index 197 is position 198. The texts
        // go through fromUtf8 because they hold accented letters: read as Latin-1, the "ç" of
        // "Lançamentos" would become two wrong characters.
        for (const Raw& r : kRaw)
            v.append({r.position, QString::fromUtf8(r.page), QString::fromUtf8(r.caption), QString::fromUtf8(r.row),
                      QString::fromUtf8(r.beside), r.column});
        return v;
    }();
    return boxes;
}

// Goes straight to the index: position 154 reads index 153, the "Tabela Especial" box. The caller
// must pass 1 to 198, since 0 would ask for index -1.
const RightBox& rightBox(int position)
{
    return rightBoxes().at(position - 1);
}

// Listed by hand because this order is not that of the table, which meets OUTROS first, at
// position 1. A new page name in kRaw needs an entry here as well.
const QStringList& rightsPages()
{
    static const QStringList pages{
        QStringLiteral("CADASTROS"),    QStringLiteral("ROTINA DIARIA"),  QStringLiteral("RELATÓRIOS"),
        QStringLiteral("FINANCEIRO"),   QStringLiteral("UTILITÁRIOS"),    QStringLiteral("OUTROS"),
        QStringLiteral("ALMOXARIFADO"), QStringLiteral("MODULO ESTOQUE"), QStringLiteral("Compras"),
    };
    return pages;
}

// Derives the register rows from the boxes: the first box with a given label adds the row and
// later ones with that label add nothing. Position 5 adds "Cadastro de Clientes", 6 adds "Cadastro
// de Funcionarios", and 11 is skipped because its label was met at 5.
const QVector<RightsRow>& rightsRows()
{
    static const QVector<RightsRow> rows = [] {
        QVector<RightsRow> v;
        // Serves only to tell whether a label was met; a QSet has no fixed order, so the order
        // comes from the vector.
        QSet<QString> seen;
        for (const RightBox& b : rightBoxes()) {
            // Boxes outside the register rows have an empty label; without the first test they
            // would add a row with no name.
            if (b.row.isEmpty() || seen.contains(b.row))
                continue;
            seen.insert(b.row);
            // Compared by the start of the label, so the dotted leader need not be repeated. The
            // two names cover 10, 16, 22, 28 and 91 to 94. isHiddenRight lists the same eight
            // boxes, and both places have to agree, or a label could stand without its boxes.
            const bool hidden = b.row.startsWith(QStringLiteral("Grupos de Colocação")) ||
                                b.row.startsWith(QStringLiteral("Mestre de Obras"));
            // The page of the first box holds for the whole row, because boxes sharing a label are
            // on one page.
            v.append({b.row, b.page, hidden});
        }
        return v;
    }();
    return rows;
}

// Named cases come first, then a number shifted by how many numbers are passed over below it. No
// two positions from 1 to 198 get the same name, and none gets CheckBox99, which is the "MASTER"
// box.
QString rightBoxName(int position)
{
    // These eight leave the numbering, so they are settled before it: 195 would otherwise become
    // CheckBox197.
    switch (position) {
    case 191: return QStringLiteral("chkDashboardAcesso");
    case 192: return QStringLiteral("chkDashboardFinanceiro");
    case 193: return QStringLiteral("chkDashboardGastos");
    case 194: return QStringLiteral("chkDashboardComercial");
    case 195: return QStringLiteral("chkCadBanco");
    // Takes the number after the run below, which ends with 190 at CheckBox192; the shift alone
    // would give CheckBox198.
    case 196: return QStringLiteral("CheckBox193");
    case 197: return QStringLiteral("chkCompraControle");
    case 198: return QStringLiteral("chkNotificacaoPagar");
    default: break;
    }
    // Up to here the number is the position itself: 98 is CheckBox98.
    if (position <= 98)
        return QStringLiteral("CheckBox%1").arg(position);
    // With 99 taken by "MASTER", the numbers move up by one: 99 is CheckBox100 and 101 is
    // CheckBox102.
    if (position <= 101)
        return QStringLiteral("CheckBox%1").arg(position + 1);
    // Number 103 is passed over too, which makes the shift two: 102 is CheckBox104 and 190 is
    // CheckBox192.
    return QStringLiteral("CheckBox%1").arg(position + 2);
}

// Concerns showing only. RightsBoxes does not ask it, so ticking "MASTER" also ticks hidden boxes
// such as 1 and 79, while 131 is unticked by its own rule there. 182 and 196, shown for one firm,
// are not in the set and give false.
bool isHiddenRight(int position)
{
    // Besides the two rows hidden whole, 51, 56 and 110 are single boxes on rows that stay
    // visible: "E" of Vendas/Orçamentos, "C" of Movimento de Compras and "A" of Manutenção de
    // Recibos. The other five are on no register row.
    static const QSet<int> hidden{1, 10, 16, 22, 28, 51, 56, 79, 91, 92, 93, 94, 106, 110, 113, 131};
    return hidden.contains(position);
}

}  // namespace admin
