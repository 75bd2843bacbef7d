/*
 * Builds the fixed description of the main window's menus and tool bar and answers lookups on it.
 * Functions grouped by menu area chain calls on a Builder: the first call of a chain appends an
 * Entry, the later ones fill in that last Entry. entries() runs them once, on first use, and keeps
 * the result until the program ends, so the pointers from findEntry() and childrenOf() stay valid.
 * The tree exists only as parent names, which makes unique names essential. Separators are not
 * entries: their names are derived from an item or menu, and MenuState stores them beside the
 * entries' own.
 */
#include "shell/menu/MenuTable.h"

#include "shell/CallerCodes.h"

#include <QHash>
#include <QSet>

namespace shell::menu {

namespace {

// Writes the table one entry per line:
//   b.item("Arquiteto1", "CadastrosPessoais1", "Arquiteto").right(48).modal("TF_Arquiteto");
class Builder {
public:
    // Only a reference is kept, so the vector must outlive the Builder; build() therefore declares
    // the vector first.
    explicit Builder(QVector<Entry>& out) : out_(out) {}

    // A menu gets the SubMenu action at once. Since act() overwrites, a later call in the chain
    // can still replace that action, as Sair1 does with special().
    Builder& menu(const char* name, const char* caption) { return add(name, "", caption, EntryKind::Menu).sub(); }
    Builder& item(const char* name, const char* parent, const char* caption)
    {
        return add(name, parent, caption, EntryKind::Item);
    }
    // Sets no action, so the chain has to name one. Menus and buttons are given the same parent,
    // so childrenOf() called with it returns both, and kind is what tells them apart.
    Builder& button(const char* name, const char* caption) { return add(name, "", caption, EntryKind::Button); }

    // Separators above the item, top to bottom: 'L' a visible line, 'h' a
    // line hidden from the start.
    Builder& sep(const char* pattern)
    {
        // Any character other than 'L' gives a hidden line, and a second sep() in a chain would
        // add to the list, not replace it. "hL" becomes {false, true}; MenuState::initial() turns
        // these flags into the starting visibility of each line.
        for (const char* p = pattern; *p; ++p)
            last().separators.append(*p == 'L');
        return *this;
    }

    // The gates share one field, so the last of right(), rightOrMaster() and master() in a chain
    // wins. An entry with none of them keeps the gate of a default Entry.
    Builder& right(int position, Refusal r = Refusal::Standard) { return gate(Gate::right(position), r); }
    Builder& rightOrMaster(int position, Refusal r = Refusal::Standard)
    {
        return gate(Gate::rightOrMaster(position), r);
    }
    Builder& master(Refusal r = Refusal::Standard) { return gate(Gate::master(), r); }

    // modal() and newer() differ only in the Launch value. Both record a form and the Form action,
    // so formsOpened() finds either kind.
    Builder& modal(const char* form) { return opens(form, Launch::Modal); }
    Builder& newer(const char* form) { return opens(form, Launch::Newer); }
    Builder& sub() { return act(Action::SubMenu); }
    Builder& testOnly() { return act(Action::TestOnly); }
    Builder& nothing() { return act(Action::Nothing); }
    Builder& noHandler() { return act(Action::NoHandler); }
    // Records which handler applies but no form. A form opened by such a handler can't be derived
    // from the table, so it has to stand in the fixed list in formsOpened().
    Builder& special(Special s)
    {
        last().special = s;
        return act(Action::Special);
    }

    // Like sep(), these accumulate: one chain can carry several assignments, kept in call order.
    // Nothing is assigned while the table is built; only the variable, the value and the moment
    // are recorded.
    Builder& before(QString& code, const char* v) { return sets(code, v, When::BeforeGate); }
    Builder& after(QString& code, const char* v) { return sets(code, v, When::AfterGrant); }
    Builder& afterRelease(QString& code, const char* v) { return sets(code, v, When::AfterRelease); }

    Builder& hidden()
    {
        last().visible = false;
        return *this;
    }
    Builder& disabled()
    {
        last().enabled = false;
        return *this;
    }
    Builder& atRightEdge()
    {
        last().atRightEdge = true;
        return *this;
    }
    Builder& hint(const char* text)
    {
        last().hint = QString::fromUtf8(text);
        return *this;
    }

private:
    // Nothing checks the name for duplicates, yet it is the key in indexByName() and in MenuState,
    // where a second entry of the same name would displace the first. The parent isn't checked
    // either: a misspelt one leaves the entry in the table but out of childrenOf() for its menu.
    // Captions contain accented letters, so the literals must reach fromUtf8() as UTF-8.
    Builder& add(const char* name, const char* parent, const char* caption, EntryKind kind)
    {
        Entry e;
        e.name = QString::fromUtf8(name);
        e.parent = QString::fromUtf8(parent);
        e.caption = QString::fromUtf8(caption);
        e.kind = kind;
        out_.append(e);
        return *this;
    }
    Builder& opens(const char* form, Launch l)
    {
        last().form = QString::fromUtf8(form);
        last().launch = l;
        return act(Action::Form);
    }
    Builder& act(Action a)
    {
        last().action = a;
        return *this;
    }
    Builder& gate(Gate g, Refusal r)
    {
        last().gate = g;
        last().refusal = r;
        return *this;
    }
    // Stores the address of the variable, not its text, so the variable must live as long as the
    // table, which is until the program ends. A local QString must not be passed here.
    Builder& sets(QString& code, const char* v, When w)
    {
        last().sets.append({&code, QString::fromUtf8(v), w});
        return *this;
    }
    // Fetched anew on each call because append() may move the elements, which would leave a stored
    // reference dangling. The vector must not be empty, so a chain has to begin with menu(),
    // item() or button().
    Entry& last() { return out_.last(); }

    QVector<Entry>& out_;
};

using S = Special;

// Only the menu itself starts disabled here; its items keep the default. Lines with the same
// parent must be written in the order wanted, since childrenOf() returns them that way. Lines of
// another parent may lie between them, as those of CadastrodeGrupos1 do.
void cadastro(Builder& b)
{
    b.menu("Cadastros", "&Cadastro").disabled();
    b.item("CadastrosPessoais1", "Cadastros", "Cadastros Pessoais").sub();
    b.item("Arquiteto1", "CadastrosPessoais1", "Arquiteto").right(48).modal("TF_Arquiteto");
    b.item("menCadPessoa", "CadastrosPessoais1", "&Pessoas").nothing();
    // PesqfunModo gets 2 here and 1 from Funcionarios1, so the two items leave different values in
    // one shared variable. before() marks the assignment for the time ahead of the gate, so it
    // doesn't wait for right 23 to be granted.
    b.item("ManutenodeRuas1", "CadastrosPessoais1", "Clientes").right(23).modal("TF_Clientes").before(PesqfunModo, "2");
    b.item("menCadCliente", "CadastrosPessoais1", "&Cliente (novo)").newer("frmCliente").hidden();
    b.item("ContatosExternos1", "CadastrosPessoais1", "Contatos").right(98).modal("TF_Contatos");
    b.item("Fornecedores1", "CadastrosPessoais1", "Fornecedores")
        .right(25)
        .modal("TF_Fornecedores")
        .after(PesqforModo, "1")
        .hidden();
    // Shares right 25 with Fornecedores1 just above, which starts hidden and opens another form.
    // Each has its own name and state, so showing one doesn't hide the other, and a new right
    // number has to be entered on both to keep them equal.
    b.item("menCadastrosFornecedores", "CadastrosPessoais1", "&Fornecedores")
        .right(25, Refusal::Silent)
        .newer("frmFornecedor");
    b.item("Funcionarios1", "CadastrosPessoais1", "Funcionários")
        .right(24)
        .modal("TF_Funcionarios")
        .before(PesqfunModo, "1");
    b.item("FuncionriosdaProduo1", "CadastrosPessoais1", "Funcionários da Produção")
        .right(113)
        .modal("TF_Comprodu")
        .hidden();
    b.item("MestredeObrasPredreiros1", "CadastrosPessoais1", "Mestre de Obras/Predreiros")
        .right(94)
        .modal("TF_Pedreiro")
        .hidden();
    b.item("ERCEIROS1", "CadastrosPessoais1", "Colocadores Terceirizados").right(108).modal("TF_Terceiros");
    b.item("ransportador1", "CadastrosPessoais1", "Transportador").modal("TF_Transporte");
    // hidden() touches only the entry. The line above it has a state of its own and starts visible
    // because of "L". Ambientes1 below is the reverse: a visible item under a hidden line.
    // MenuState::setVisibleWithSeparator() is the call that switches an item and its line
    // together.
    b.item("CotaodoDolar1", "Cadastros", "Cotação do Dolar").sep("L").right(89).modal("TF_Dolar").hidden();
    b.item("CadastrodeGrupos1", "Cadastros", "Grupos").sub();
    b.item("Marcas1", "CadastrodeGrupos1", "Marcas").right(36).modal("TF_Marcas");
    b.item("Produtos1", "CadastrodeGrupos1", "Produtos").right(26).modal("TF_Grupos");
    b.item("Servios1", "CadastrodeGrupos1", "Serviços").right(27).modal("TF_Servico");
    b.item("itulosModulos1", "CadastrodeGrupos1", "Titulos Modulos").right(27).modal("TF_Tmodulo");
    b.item("abeladeMajorao1", "CadastrodeGrupos1", "Tabela de Majoração").master().modal("TF_Majora");
    b.item("ComplInstalao1", "Cadastros", "Compl. Instalação").sep("L").modal("TF_Cpinst").hidden();
    b.item("Ambientes1", "Cadastros", "Modalidades de Marketing").sep("h").right(32).modal("TF_Ambientes");
    b.item("InclusodeImagens1", "Cadastros", "Inclusão de Imagens").sep("L").right(44).modal("TF_Imagem");
    b.item("ProdutoseServios1", "Cadastros", "Produtos e Serviços").sep("L").right(40).modal("TF_Produto");
    b.item("Modulos1", "Cadastros", "Composição de Serviços").sep("L").sub();
    b.item("InclusoeManuteno1", "Modulos1", "Inclusão e Manutenção").rightOrMaster(155).modal("TF_Vendas_mod");
    b.item("InclusodeImagens2", "Modulos1", "Inclusão de Imagens").rightOrMaster(155).modal("TF_Imagem_mod");
    b.item("Localidades1", "Cadastros", "Localidades").sep("L").rightOrMaster(171).modal("TF_Localidades");
}

void rotinaDiaria(Builder& b)
{
    // The name is held once and serves both as the menu's name and as the parent of its items, so
    // the two can't drift apart. Submenus further down use the same pattern.
    const char* m = "RotinaDiaria1";
    b.menu(m, "Rotina Diária").disabled();
    // A testOnly() entry has a gate but names no form, so formsOpened() gets nothing from it.
    // Every such entry in this table starts hidden.
    b.item("LanamentodaDatadeEntrega1", m, "Controle de Entrega e Colocação").right(79).testOnly().hidden();
    b.item("EmissodeRecibos1", m, "Emissão de Recibos").sep("h").right(112).modal("TF_Recibos").after(RecibosModo, "2");
    b.item("ConfirmaodareadeProduo1", m, "Lançamento de Comissão Pós Venda").sep("L").right(106).testOnly().hidden();
    // The upper line starts hidden and is named "-LanamentodeRTComisses1-1"; the lower one starts
    // visible and is named "-LanamentodeRTComisses1". setVisibleWithSeparator() reaches only the
    // lower one.
    b.item("LanamentodeRTComisses1", m, "Lançamento de RT/Comissões").sep("hL").right(117).modal("TF_DistRtc");
    b.item("MalaDireta1", m, "Mala Direta e Marketing").sep("L").right(70).modal("TF_Mdireta1");
    b.item("LanamentodeCompras1", m, "Ordem de Compra").sep("L").right(53).modal("TF_Entrada").before(PesproModo, "2");
    b.item("GerarNotaFiscalContribuinte1", m, "Vendas/Orçamentos").sep("L").right(52).modal("TF_Vendas");
    b.item("OrdemdeServioInterna1", m, "Ordem de Serviço Interna").sep("h").right(118).testOnly().hidden();
    b.item("AgendadeColocao1", m, "Ordem de Colocação").sep("L").right(119).modal("TF_Agencol");
    b.item("AgendadeMedio1", m, "Agenda de Medição").sep("L").right(119).special(S::MeasurementAgenda);
    b.item("a2", m, "Agenda de Medição (RUA)").right(119).modal("TF_Medicaor_01");
    b.item("RelaodaOrdemdeMedio1", m, "Relação da Ordem de Medição").sep("L").right(120).modal("TF_Impmed");
    b.item("r1", m, "Relação de Ordem de Medição (RUA)").right(120).modal("TF_Impmedr");
    b.item("OrdemdeProduoServio1", m, "Ordem de Produção(Serviço)").sep("L").right(118).special(S::ProductionOrder);
    b.item("NF1", m, "Andamento de O.S.").sep("L").rightOrMaster(118).modal("TF_Movos");
    // Gates aren't passed down from a submenu in the table: each item of PCP1 names 178 itself,
    // and a new one without a gate call would get the default gate, not 178.
    b.item("PCP1", m, "PCP").sep("L").sub();
    b.item("Lanamento1", "PCP1", "Lançamento").rightOrMaster(178).modal("TF_PCP_Inicio");
    b.item("RelatrioPCP1", "PCP1", "Relatório - P C P").sep("L").rightOrMaster(178).modal("TF_PCP_Rela");
    b.item("menRotPCPrelResumo", "PCP1", "Relatório PCP - Resumo").rightOrMaster(178).newer("frmRelResumoPCP");
    b.item("RelOSNoGeradosPCPs1", "PCP1", "Relação de O.S. Gerados e Não Gerados PCP(s)")
        .sep("L")
        .rightOrMaster(178)
        .modal("TF_Npcp");
    b.item("ControledeQualidade1", m, "Controle de Qualidade").sep("L").rightOrMaster(187).modal("TF_Consped_cq");
    b.item("OrdemdeEntrega1", m, "Ordem de Entrega").sep("L").right(121).special(S::DeliveryOrder);
    b.item("OrdemdeProduoModeloInicial1", m, "Ordem de Produção - (Mod. Antigo)").right(118).modal("TF_Ordprod");
    b.item("OrdemdeEntregaModeloInicial1", m, "Ordem de Entrega - (Mod. Antigo)").right(118).modal("TF_Ordentr");
}

void colocacao(Builder& b)
{
    const char* sub = "LanamentodePagamentodeColocador1";
    b.menu("menColocacao", "C&olocação").disabled();
    // Because of this extra level, childrenOf("menColocacao") returns just this submenu. The items
    // that open forms come from a second call with the submenu's name.
    b.item(sub, "menColocacao", "Lançamento de Colocação").sub();
    b.item("LanamentodeColocaoAtravsdoPedido1", sub, "Lançamento de Colocação Através do Pedido")
        .right(117)
        .modal("TF_Lancol");
    b.item("LanamentodeColocaoAtravsdasOrdensdeEntrega1", sub, "Lançamento de Colocação Através das Ordens de Entrega")
        .right(117)
        .modal("TF_Lancolos");
    b.item("AlteraodeColocadores1", sub, "Alteração de Colocadores").right(117).modal("TF_Altcolo");
}

void relatorios(Builder& b)
{
    const char* m = "Relatrios1";
    b.menu(m, "Relatórios").disabled();
    // Entries marked noHandler() start both hidden and disabled throughout this table, so
    // setVisible() alone would bring up an item that is still disabled.
    b.item("RelatriodosCadastros1", m, "Relatório dos Cadastros").noHandler().hidden().disabled();
    b.item("AnliseGrfica1", m, "Análise Gráfica").sub();
    const char* g = "AnliseGrfica1";
    b.item("MovimentoPorAquiteto1", g, "Analítico Arquiteto").right(75).modal("TF_Relarqui");
    b.item("ComissosVendas1", g, "Analítico Vendedor").right(59).modal("TF_Relcomi");
    b.item("MovimentaodeVendas1", g, "Vendas Por Grupo").right(99).modal("TF_Relvenda");
    b.item("EstatsticadeMarketing1", g, "Estatística de Marketing").right(99).modal("TF_Relvendam");
    b.item("MovimentodeVendasporProdutos1", g, "Detalhamento Geral de Vendas").right(99).modal("TF_Relvenp");
    b.item("MovimentaodoEstoque1", g, "Movimentação do Estoque").noHandler().hidden().disabled();
    b.item("AnalisedeProduo1", g, "Analise de Produção").right(99).modal("TF_Relprodu");
    b.item("esteFaturamento1", g, "Grafico - Faturamento/Recebimento/Despesa").rightOrMaster(190).modal("TF_Fatura");
    const char* cp = "RelatriosdeCadastros1";
    b.item(cp, m, "Cadastros Pessoais").sep("L").sub();
    b.item("Arquitetos1", cp, "Arquitetos").right(104).modal("TF_Relarquiteto").before(PesqfunModo, "2");
    b.item("Clientes1", cp, "Clientes").right(102).modal("TF_Relcli");
    b.item("Contatos1", cp, "Contatos").right(105).modal("TF_Relcont");
    b.item("Fornecedores2", cp, "Fornecedores").right(103).modal("TF_Relfor");
    // Right numbers aren't unique to one entry: 24 also gates Funcionarios1, and the 108 of the
    // next line also gates ERCEIROS1. Granting or withdrawing such a right therefore affects two
    // menus.
    b.item("Funcionarios2", cp, "Funcionarios").right(24).modal("TF_Relfun");
    b.item("ercerizados1", cp, "Tercerizados").right(108).modal("TF_Relter").hidden();
    b.item("RelatriodeComissodareadeProduo1", m, "Comissão da Área de Produção")
        .sep("L")
        .right(106)
        .testOnly()
        .hidden();
    b.item("RelatriodeControledeEntregas1", m, "Controle de Entregas").sep("h").right(78).testOnly().hidden();
    b.item("ExtratodeArquiteto1", m, "Extrato de RT- Arquitetos").sep("h").right(83).modal("TF_Relexarque");
    b.item("ExtratodeVendedor1", m, "Extrato de Vendedor")
        .sep("L")
        .right(82)
        .modal("TF_Relextraven")
        .after(PesqvenModo, "1");
    // The doubled backslash is a C++ escape; the caption holds a single one.
    b.item("ControledeColocao1", m, "Extrato de Colocador\\Obra").sep("L").right(117).modal("TF_Relcolo");
    const char* mv = "VendasporPerodo1";
    b.item(mv, m, "Movimentação de Vendas").sep("L").sub();
    b.item("VendasDiariasporPerodo1", mv, "Vendas Diarias por Período").right(58).modal("TF_Relven");
    b.item("VendasporProdutos1", mv, "Vendas por Produtos").right(58).modal("TF_Vendia");
    b.item("V1", mv, "Vendas totalizadas por cliente").right(58).modal("TF_Vencli");
    b.item("VendasPorClientesTotalizadasporProdutos1", mv, "Vendas Por Clientes Totalizadas por Produtos")
        .right(58)
        .modal("TF_Proven")
        .hidden();
    b.item("otalizaodePeasProduzidas1", mv, "Totalização de Peças Vendidas").sep("L").right(58).modal("TF_Totalpc");
    b.item("RelaodeMateriaisProdutosporPeriodo1", mv, "Relação de Materiais/Produtos por Periodo")
        .sep("L")
        .right(58)
        .modal("TF_RelMatv");
    b.item("menuRelChapavendidas", mv, "&Relação de chapas/ret vendidas").sep("L").newer("frmRelChapasVendidas");
    // A parent whose own click handler does nothing.
    b.item("SituaodoEstoque1", m, "Análise do Estoque").nothing();
    // The parent's action is Nothing, not SubMenu, and it still has children, because childrenOf()
    // compares names only. menCadPessoa has the same action and no children. So the action can't
    // tell whether an entry has a submenu; childrenOf() can.
    b.item("SituaodoEstoque2", "SituaodoEstoque1", "Situação do Estoque").right(88).modal("TF_Relestoque");
    b.item("MovimentodoEstoque1", "SituaodoEstoque1", "Movimento do Estoque").right(88).modal("TF_Movestoque");
    b.item("Relaa1", "SituaodoEstoque1", "Relação de Materias/Estoque").right(88).modal("TF_Movestoquel");
    b.item("CadastrodeAcabamento1", m, "Tabela de Colocação").sep("Lh").right(28).testOnly().hidden();
    // With "hh" the item and both lines above it start hidden, each under its own name: showing
    // the item alone brings back neither line. PesqvenModo gets 2 here, while ExtratodeVendedor1
    // sets it to 1.
    b.item("RelatriodeProduoporMedidor1", m, "Relatório de Produção por Medidor")
        .sep("hh")
        .modal("TF_Relmed")
        .before(PesqvenModo, "2")
        .hidden();
    b.item("ControledeNF1", m, "Tabela de Preços/NCM").sep("h").right(57).modal("TF_Precos");
    b.item("AnalticodeObra1", m, "Analítico de Obra").right(126).modal("TF_Relobra");
    b.item("ServiosnoEnviadosparaProduo1", m, "Relatório para Análise de Produção/Pedido")
        .sep("L")
        .modal("TF_Producao");
    b.item("RelatrioparaAnlisedaProduoeEntrega1", m, "Relatório para Análise da Produção e Entrega")
        .sep("L")
        .modal("TF_Produca");
    b.item("RelatriodeSaidaContbil1", m, "Relatório de Entrada (Contábil)")
        .sep("L")
        .rightOrMaster(180)
        .modal("TF_Relsai");
}

void financeiro(Builder& b)
{
    const char* m = "Financeiro1";
    b.menu(m, "Financeiro").disabled();
    b.item("AberturaFechamentodeCaixa1", m, "Abertura/Fechamento de Caixa").sub();
    b.item("Abertura1", "AberturaFechamentodeCaixa1", "Abertura").rightOrMaster(183).modal("TF_CaCaixa");
    b.item("Fechamento1", "AberturaFechamentodeCaixa1", "Fechamento").rightOrMaster(183).modal("TF_CfCaixa");
    b.item("BaixadeContasaPagar1", m, "Pagamentos").sep("L").right(3).modal("TF_Bpagar01").before(BpagarModo, "2");
    b.item("menFinLanContasPagar", m, "Contas a Pagar").right(2, Refusal::Box).newer("frmPagar");
    const char* cad = "Cadastros1";
    // This submenu must not be called "Cadastros": that name belongs to the first menu, and names
    // are looked up across the whole table, not within a parent. Relatrios2 below differs from
    // Relatrios1 for the same reason.
    b.item(cad, m, "Cadastros").sep("L").sub();
    b.item("ContasCorrentes1", cad, "Contas Correntes").right(66).modal("TF_Conta");
    b.item("PlanodeContas1", cad, "Plano de Contas").sub();
    b.item("Receita1", "PlanodeContas1", "Plano de Contas da Receita").right(65).modal("TF_PlconR");
    b.item("GrupoPlanodeContas1", "PlanodeContas1", "Grupo-Plano de Contas da Despesa")
        .sep("L")
        .right(65)
        .modal("TF_PlconDG");
    b.item("Despesa1", "PlanodeContas1", "Plano de Contas da Despesa").right(65).modal("TF_PlconD");
    b.item("FormasdePagamentos1", cad, "Formas de Pagamentos").right(65).modal("TF_Fpgto");
    b.item("menFinCadBancos", cad, "Bancos").rightOrMaster(195).newer("frmBanco");
    b.item("menFinCadCentroCusto", cad, "&Centro de Custo").sep("L").newer("frmCentroCusto");
    b.item("menFinCadContaCat", cad, "C&onta de Categorização").newer("frmCentroCustoConta").hidden();
    const char* ch = "ControledeChequesRecebidos1";
    b.item(ch, m, "Controle de Cheques Recebidos").sep("L").sub();
    b.item("Entrada1", ch, "Entrada").right(101).modal("TF_Cadcheq");
    b.item("Destino1", ch, "Destino/Baixa").right(101).modal("TF_Destch");
    b.item("Baixa1", ch, "Baixa").right(101).modal("TF_Baixach").hidden();
    b.item("Consulta1", ch, "Consulta").right(101).modal("TF_Consch");
    b.item("ransferencia1", ch, "Transferencia").right(86).modal("TF_Transch");
    b.item("ControledeChequesPrEmitidos1", m, "Controle de Cheques Pré - Emitidos")
        .sep("L")
        .right(3)
        .modal("TF_Chequepre");
    const char* l = "Lanamentos1";
    b.item(l, m, "Lançamentos").sep("L").sub();
    b.item("LanamentosdeCrdito1", l, "Crédito").right(115).modal("TF_Lancre");
    // PesqforModo gets 2 here and 1 from Fornecedores1, both marked for after the grant, so the
    // value belongs to an accepted click. The visible menFinLanContasPagar asks for the same
    // right, 2, but opens another form and assigns nothing.
    b.item("LanamentosdeContasaPagar1", l, "Contas a Pagar")
        .sep("L")
        .right(2)
        .modal("TF_ContasP")
        .after(PesqforModo, "2")
        .hidden();
    b.item("ContasaReceber1", l, "Contas a Receber").sep("L").right(116).modal("TF_Lanrec");
    b.item("Adiantamentos1", l, "Adiantamentos").sep("L").rightOrMaster(172).modal("TF_Lanrea");
    b.item("LanamentosdeDbito1", l, "Débito").sep("L").right(84).modal("TF_Landeb");
    // Assignments are independent of the action, so a special() entry can carry them just as a
    // form entry does. PesclirecModo gets 2 here and 1 from Recebimento1.
    b.item("LanamentodeDbitosParaoCliente1", l, "Débitos Para o Cliente")
        .sep("h")
        .right(84)
        .special(S::ClientDebits)
        .after(PesclirecModo, "2")
        .hidden();
    b.item("PagamentodeArquiteto1", l, "Pagamento de RT - Arquitetos").sep("L").right(81).modal("TF_Pgarqui");
    b.item("PagamentodeComisso1", l, "Pagamento de Vendedor").sep("L").right(80).modal("TF_Pgvende");
    b.item("PagamentodeModeObra1", l, "Pagamento de Mão de Obra").sep("L").right(81).modal("TF_Pginstal");
    b.item("ransferncias1", l, "Transferências").sep("L").right(86).modal("TF_Transfere");
    b.item("AlterarLanamentosdeCaixa1", l, "Alterar Lançamentos de Caixa").sep("L").master().modal("TF_Altcaixa");
    // Both assignments are kept, RecibosModo first and PesclirecModo second. EmissodeRecibos1
    // gives RecibosModo 2 where this item gives it 1. "LL" puts two visible lines above the item:
    // "-Recebimento1-1" on top and "-Recebimento1" next to it.
    b.item("Recebimento1", m, "Recebimento")
        .sep("LL")
        .right(68)
        .modal("TF_Recebimento")
        .after(RecibosModo, "1")
        .after(PesclirecModo, "1");
    // Visible and enabled are separate flags, so bringing this item into use takes both
    // setVisible() and setEnabled(). It names right 68 like Recebimento1, but through
    // rightOrMaster().
    b.item("menFinContasReceber", m, "Contas a Receber / Recebimento")
        .rightOrMaster(68, Refusal::Box2)
        .newer("frmReceber")
        .hidden()
        .disabled();
    const char* r = "Relatrios2";
    b.item(r, m, "Relatórios do Financeiro").sep("L").sub();
    b.item("ContasaRecebereRecebidas1", r, "Contas a Receber e Recebidas").right(69).modal("TF_Ctarec");
    b.item("RelaodeCrditos1", r, "Relação de Créditos").sep("L").right(69).modal("TF_Relcre");
    b.item("ContasaPagarePagas1", r, "Contas a Pagar e Pagas").sep("L").right(4).modal("TF_Relctap");
    b.item("RelaodeDbitoeCrdito1", r, "Relação de Débito e Crédito").sep("L").right(133).modal("TF_Relan");
    b.item("RelaodeRecebimentosporVendedor1", r, "Relação de Recebimentos por Vendedor")
        .sep("L")
        .rightOrMaster(169)
        .modal("TF_Recfun");
    b.item("ExtratosdeContasCorrentes1", r, "Extratos de Contas Correntes").sep("L").right(67).modal("TF_Extcon");
    b.item("RelaodeLanamentonoFinanceiro1", r, "Relação de Lançamento no Financeiro")
        .sep("L")
        .right(67)
        .modal("TF_Financa");
    b.item("Movimentaoporperdo1", r, "Movimentação por período").sep("L").rightOrMaster(156).modal("TF_Movdia");
    b.item("DemonstrativodeResultadosporPerodo1", r, "Demonstrativo de Resultados do Exercício - D. R. E.")
        .sep("L")
        .rightOrMaster(156)
        .special(S::IncomeStatement);
    b.item("SaldodasContas1", r, "Saldo das Contas").sep("L").right(100).modal("TF_Disponibilidade");
    b.item("RelaodeAdiantamentos1", r, "Relação de Adiantamentos").sep("L").rightOrMaster(172).modal("TF_Reland");
    b.item("RelaodeExtras1", r, "Relação de Extras").sep("L").rightOrMaster(181).modal("TF_Extras");
    // TF_Result_dre also stands in the fixed list in formsOpened(), where the set keeps one copy.
    // Removing this entry would therefore not remove the form from that result.
    b.item("DE1", r, "D.R.E").sep("h").rightOrMaster(156).modal("TF_Result_dre").hidden();
    b.item("Patrimonio1", m, "Patrimônio").sep("L").right(74).modal("TF_Patrimonio");
    b.item("A1", m, "Alterar Lançamentos do Caixa").sep("L").master(Refusal::Misspelt).modal("TF_Modlanc");
}

void compras(Builder& b)
{
    // State isn't passed between parent and child. To offer menComControle, a rule has to show and
    // enable menCompras and also show the item, which is hidden by its own flag but not disabled.
    b.menu("menCompras", "Co&mpras").hidden().disabled();
    b.item("menComControle", "menCompras", "&Controle").rightOrMaster(197, Refusal::Box2).newer("frmCompra").hidden();
    b.item("menComImportacaoXML", "menCompras", "&Importação XML").noHandler().hidden().disabled();
    b.menu("menRecursosHumanos", "&Recursos Humanos").hidden().disabled();
    b.item("menRecFuncionarios", "menRecursosHumanos", "&Funcionários").noHandler().hidden().disabled();
}

void utilitarios(Builder& b)
{
    const char* m = "Utilitrios1";
    b.menu(m, "Utilitários").disabled();
    // Shares the Messages value with the tool bar's BitBtn1, so a change to that handler affects
    // both. Their states aren't linked: the item starts hidden, the button visible.
    b.item("AgendaInterna1", m, "Agenda Interna").special(S::Messages).hidden();
    b.item("Amoxarifado1", m, "Impressão de Etiquetas Avulsas").sep("L").sub();
    b.item("EitquetaModelo11", "Amoxarifado1", "Etiqueta Modelo -1").modal("TF_Impetia");
    b.item("EtiquetaModelo21", "Amoxarifado1", "Etiqueta Modelo - 2").modal("TF_Impetio");
    b.item("BoletimdeOcorrncia1", m, "Boletim de Ocorrência").sep("L").right(96).modal("TF_Boletim");
    b.item("ContratodeVenda1", m, "Editor de Contratos (formato RTF)").sep("h").right(113).testOnly().hidden();
    b.item("Catlogos2", m, "Catálogos").modal("TF_Catalogo").hidden();
    b.item("CorreodePreos1", m, "Atualização de Moeda").sep("L").sub();
    // Opens the same form under the same right, 89, as CotaodoDolar1, which starts hidden. The
    // refusal differs between them, since it is stored with the entry and not with the right.
    b.item("Dolar1", "CorreodePreos1", "Dolar").right(89, Refusal::Misspelt).modal("TF_Dolar");
    b.item("Euro1", "CorreodePreos1", "Euro").right(89, Refusal::Misspelt).modal("TF_Euro");
    b.item("CorreodeSaldos2", m, "Correção de Saldos").sep("L").right(97).modal("TF_Corconta");
    b.item("ExclusodeOramentoPedidos1", m, "Exclusão de Orçamento/Pedidos")
        .sep("L")
        .rightOrMaster(127)
        .modal("TF_Excluped");
    const char* am = "ExportarparaArquivoMortoOramentosPedidos1";
    b.item(am, m, "Exportação de Orçamentos/Pedidos para Arquivo Morto").sep("L").sub();
    b.item("Exportar1", am, "Exportar").rightOrMaster(160).modal("TF_Arqmorto");
    b.item("Restaurar1", am, "Restaurar").rightOrMaster(160).modal("TF_Arqmortor");
    b.item("ExclusodeOrdemdeProduo1", m, "Exclusão de Ordem de Produção")
        .sep("L")
        .rightOrMaster(130)
        .modal("TF_Excluped_rm");
    b.item("ExclusodeModulos1", m, "Exclusão de Modulos").sep("L").rightOrMaster(95).modal("TF_Excluped_mod");
    b.item("GerarBackup1", m, "Gerar Backup").sep("L").special(S::Backup).hidden();
    b.item("ManutenoeAcertodeEstoque1", m, "Manutenção do Estoque").sep("h").right(85).modal("TF_Estoque");
    // ExclusodeModulos1 also uses 95, but through rightOrMaster(). The number and the kind of gate
    // are chosen per entry, so equal numbers don't mean equal access.
    b.item("ParametrodeCodificaes1", m, "Parametro de Codificações")
        .sep("L")
        .right(95)
        .modal("TF_Codificacao")
        .hidden();
    b.item("ParametrosdoSistema1", m, "Parâmetros do Sistema").sep("h").rightOrMaster(123).modal("TF_Parametro");
    b.item("QG1", m, "QG").sep("L").nothing().hidden();
    // The console runs any statement: only a master opens it.
    b.item("CorreodoArquivodeProduo1", m, "SQL").master().modal("TF_Sql");
    b.item("ExportarExcel1", m, "Exportar Excel").sep("h").special(S::SpreadsheetImport).hidden();
    b.item("CorreodeVendedornoArquivodeMovimento1", m, "Correção de Vendedor no Arquivo de Movimento")
        .right(97)
        .modal("TF_Corfun");
    b.item("CorreodoCentrodeCusto1", m, "Correção de Preços").sep("L").right(77).modal("TF_Correcao");
    b.item("CorreodeComisses1", m, "Correção de Comissões/RT").master().modal("TF_Corcomi");
    b.item("rocadeColocadoresnaTabeladeColocao1", m, "Troca de Colocadores na Tabela de Colocação")
        .sep("L")
        .master()
        .modal("TF_Trocac");
    b.item("AjustedeContasaPagarcomPlanodeContas1", m, "Ajuste de Contas a Pagar com Plano de Contas")
        .sep("L")
        .master()
        .modal("TF_Mdcontas");
    b.item("MarcarItensdoPedidoqueForamGeradosOS1", m,
           "Codificar itens O.S/Entrega para relacionar com Pedido - / Retornar Valor Original da O.S.")
        .sep("L")
        .master()
        .modal("TF_Marcos");
    b.item("DadosdaOSparaExcel1", m, "Dados da O.S. para Excel").sep("L").modal("TF_DOS");
    b.item("DadosdaEmpresa1", m, "Dados da Empresa").sep("L").master().modal("TF_Empresa");
    b.item("Conferir1", m, "Conferir Falhas no Contas a Receber em Relação as Vendas").sep("L").modal("TF_Relrec");
    b.item("CorrigirDATAdosItensdoPedido1", m, "Corrigir DATA dos Itens do Pedido")
        .sep("L")
        .master()
        .modal("TF_Relmov");
    b.item("ControleManualdeComisseseRTs1", m, "Controle Manual de  Comissões e RT(s)")
        .sep("L")
        .master()
        .modal("TF_Concomi");
}

void sistema(Builder& b)
{
    b.menu("Eventuais1", "Manutenção do Sistema").hidden().disabled();
    b.item("ReconstruodeArquivosTemporrios1", "Eventuais1", "Reconstrução de Arquivos Temporários").modal("TFrmIndexa");
    // This menu is hidden but not disabled. Showing it is enough to offer menSisHistorico, which
    // has neither flag turned off, while AbrirArquivo1 stays away until it is shown and enabled
    // itself.
    b.menu("ArquivodeLOG1", "Arquivo de LOG ").hidden();
    b.item("AbrirArquivo1", "ArquivodeLOG1", "Abrir Arquivo").master().modal("TF_Arqlog").hidden().disabled();
    b.item("menSisHistorico", "ArquivodeLOG1", "&Histórico - LOG").newer("frmHistorico");
    b.menu("CadastrodeUsurios1", "Cadastro de Usuários").disabled();
    b.item("ManutenodoCadastrodeUsurios1", "CadastrodeUsurios1", "Manutenção do Cadastro de Usuários")
        .modal("TF_Usuario");
    // Item and line both start hidden, so one call of setVisibleWithSeparator() brings up the
    // pair.
    b.item("InformarALIASparaacessoremoto1", "CadastrodeUsurios1", "Informar ALIAS para acesso remoto")
        .sep("h")
        .master(Refusal::Short)
        .modal("TF_Remoto")
        .hidden();
    // Together with Sair1 this is the only menu that starts both visible and enabled; the others
    // wait for a later change of state.
    b.menu("menSistema", "&Sistema");
    b.item("menSisConfig", "menSistema", "&Configurações").master(Refusal::Box2).newer("frmConfig");
    // The system offers no update command: the item stays disabled for good.
    b.item("menSisAtualizacao", "menSistema", "&Atualização").sep("L").master(Refusal::Box2).nothing().disabled();
    // special() must come after menu(), which has just set SubMenu: the entry keeps the Menu kind
    // but acts on its own click. The tool bar's SpeedButton4 uses ExitNow, a separate value, so
    // the two ways out can behave differently.
    b.menu("Sair1", "Sair").special(S::Exit);
}

void toolBar(Builder& b)
{
    b.button("SpeedButton1", "VENDAS")
        .right(52)
        .special(S::SalesButton)
        .after(PesproModo, "1")
        .after(PesproConsulta, "")
        .disabled();
    // The order of the codes matters for the variable they share: PesproModo goes to 2 after the
    // grant and back to 1 at the AfterRelease step. 1 is also what SpeedButton1 sets, so the value
    // of this button doesn't linger.
    b.button("SpeedButton2", "PRODUTOS")
        .right(125)
        .special(S::ProductsButton)
        .after(PesproConsulta, "1")
        .after(PesproModo, "2")
        .afterRelease(PesproModo, "1")
        .afterRelease(PesproConsulta, "")
        .disabled();
    // Repeats ManutenodeRuas1: right 23, TF_Clientes and PesqfunModo 2. The next two buttons
    // likewise repeat the right and form of Arquiteto1 and ContatosExternos1. Nothing ties a
    // button to its menu item, so a change to one has to be made to the other by hand.
    b.button("SpeedButton3", "CLIENTES").right(23).modal("TF_Clientes").before(PesqfunModo, "2").disabled();
    b.button("SpeedButton5", "ARQUITETOS").right(48).modal("TF_Arquiteto").disabled();
    b.button("SpeedButton6", "CONTATOS").right(98).modal("TF_Contatos").disabled();
    b.button("btnDashboard", "DASHBOARD").right(191).newer("frmDashboard");
    // From here on the buttons have no gate call and start enabled, unlike SpeedButton1, 2, 3, 5
    // and 6, which start disabled.
    b.button("BitBtn1", "MENSAGEM").special(S::Messages).atRightEdge();
    b.button("SpeedButton4", "SAIR").special(S::ExitNow).atRightEdge();
    b.button("btnModoSuporte", "").special(S::SupportMode).hint("Acesso Modo Suporte");
}

// The order of these calls is the order of the top-level entries, and the buttons come last.
// Nothing called from here may use entries(), findEntry() or childrenOf(): the static in entries()
// is still being initialized, and entering it again is undefined behaviour.
QVector<Entry> build()
{
    QVector<Entry> all;
    Builder b(all);
    cadastro(b);
    rotinaDiaria(b);
    colocacao(b);
    relatorios(b);
    financeiro(b);
    compras(b);
    utilitarios(b);
    sistema(b);
    toolBar(b);
    return all;
}

// Maps each name to its position, built once on first use: "Cadastros" gives 0,
// "CadastrosPessoais1" 1 and "Arquiteto1" 2. With a duplicate name, insert() would keep the later
// position, and findEntry() could no longer reach the earlier entry.
const QHash<QString, int>& indexByName()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& all = entries();
        for (int i = 0; i < all.size(); ++i)
            h.insert(all[i].name, i);
        return h;
    }();
    return index;
}

}  // namespace

// The static is initialized on the first call, and concurrent first calls wait for it. It is
// const, so its elements don't move afterwards, which is what lets others keep pointers into it.
const QVector<Entry>& entries()
{
    static const QVector<Entry> all = build();
    return all;
}

// Returns null for an unknown name, where MenuState::at() throws, so the caller must check. The
// table owns the entry; the pointer must not be deleted. Separator names aren't in this index.
const Entry* findEntry(const QString& name)
{
    const auto it = indexByName().constFind(name);
    return it == indexByName().cend() ? nullptr : &entries()[*it];
}

// Scans the whole table and returns direct children only, in table order; walking a full menu
// takes one call per submenu. An unknown name gives an empty list, just like an entry without
// children.
QVector<const Entry*> childrenOf(const QString& name)
{
    QVector<const Entry*> out;
    for (const Entry& e : entries())
        if (e.parent == name)
            out.append(&e);
    return out;
}

// The nearest line has no number and the others count upwards from it: for Recebimento1, 0 gives
// "-Recebimento1" and 1 gives "-Recebimento1-1". The item is filled in first, so a name containing
// a place marker such as %2 would be altered by the second arg(); no name in the table has one.
QString separatorAbove(const QString& item, int fromNearest)
{
    return fromNearest == 0 ? QStringLiteral("-") + item : QStringLiteral("-%1-%2").arg(item).arg(fromNearest);
}

// The hyphen stands at the end here and at the front in separatorAbove(), which keeps the two
// kinds of line apart. There is no counter, so a menu can have only one line at its end: with two
// flags, MenuState::initial() would store both under one key and the last would win.
QString separatorAtEnd(const QString& menu)
{
    return menu + QStringLiteral("-");
}

// Each flag is the starting visibility of a line: for RotinaDiaria1, MenuState::initial() stores
// "RotinaDiaria1-" as hidden. The names are repeated here by hand, so renaming either menu in the
// table means changing it here too.
QVector<bool> trailingSeparators(const QString& menu)
{
    // "Rotina Diária" ends with a hidden line, "Financeiro > Lançamentos"
    // with a visible one.
    if (menu == QLatin1String("RotinaDiaria1"))
        return {false};
    if (menu == QLatin1String("Lanamentos1"))
        return {true};
    // Any other name gives an empty list, so the caller's loop adds no line.
    return {};
}

// Collects the form names from two sources, the Form entries and the fixed list below. The set
// drops repeats, such as TF_Clientes, which both a menu item and a button open.
QStringList formsOpened()
{
    QSet<QString> forms;
    for (const Entry& e : entries())
        if (e.action == Action::Form)
            forms.insert(e.form);
    // Forms chosen by the items with handlers of their own.
    for (const char* f : {"TF_Vendas", "TF_Pespro", "TF_Ordprod", "TF_Vendas_rm", "TF_Vendas_rmd", "TF_Vendas_and",
                          "TF_Ordentr", "TF_Medicao", "TF_Medicao_01", "TF_Result_dre", "TF_Result_dreg", "TF_Excel",
                          "TF_ExcelKv", "TF_ExcelQD", "TF_Excels", "TF_Agenda_IN"})
        forms.insert(QString::fromUtf8(f));
    // A QSet has no defined order, so the names are sorted to give the same list on every run.
    QStringList out(forms.begin(), forms.end());
    out.sort();
    return out;
}

}  // namespace shell::menu
