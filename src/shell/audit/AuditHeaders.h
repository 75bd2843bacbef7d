// The area headers the older forms write into the audit log, one per kind of
// logged action (the first line of every entry). Each writing form uses its
// own; the texts are the shop's and stay exactly as they are.
#pragma once

#include <QString>

namespace shell::audit {

// Being inline, the constants are single objects shared by the files that include them, not one
// copy for each. The leading hyphen is part of the text; the line end is not, so the constant is
// the bare first line of an entry.
inline const QString kFinanceiroPagamentos = QStringLiteral("-FINANCEIRO - PAGAMENTOS");
inline const QString kFinanceiroContasAPagar = QStringLiteral("-FINANCEIRO - CONTAS A PAGAR");
inline const QString kCadastrosFornecedores = QStringLiteral("-CADASTROS PESSOAIS - FORNECEDORES");
inline const QString kVendasPedido = QStringLiteral("-VENDAS - PEDIDO");
inline const QString kVendasOrcamento = QStringLiteral("-VENDAS - ORÇAMENTO");
inline const QString kOrdemProducaoRomaneio = QStringLiteral("-ORDEM DE PRODUÇÃO E ROMANEIO DE ENTREGA");
// This is the text of kPlanoContas followed by " - DESPESA". A viewer search for the shorter
// header therefore finds the entries of both, and only the longer one narrows the result to this
// header.
inline const QString kPlanoContasDespesa = QStringLiteral("-FINANCEIRO - CADASTRO DE PLANO DE CONTAS - DESPESA");
inline const QString kPlanoContas = QStringLiteral("-FINANCEIRO - CADASTRO DE PLANO DE CONTAS");
inline const QString kFinanceiroRecebimento = QStringLiteral("-FINANCEIRO - RECEBIMENTO");
inline const QString kFinanceiroPatrimonio = QStringLiteral("-FINANCEIRO - PATRIMÔNIO");
inline const QString kParametrosDoSistema = QStringLiteral("-UTILITARIOS - MODIFICAÇÃO NOS PARAMETROS DO SISTEMA");
// COMISSOES is written without the tilde here, while the two headers below have COMISSÕES. The
// text search compares as typed, so a change of spelling would separate new entries from those
// already stored.
inline const QString kPagamentoComissoes = QStringLiteral("-FINANCEIRO - PAGAMENTO DE COMISSOES");
// The debit and credit headers differ only in their ending, so a search for the part up to EXTRA
// CAIXA lists both sides.
inline const QString kComissoesExtraCaixaDebito =
    QStringLiteral("-FINANCEIRO - LANÇAMENTO DE COMISSÕES EXTRA CAIXA - (DEBITO)");
inline const QString kComissoesExtraCaixaCredito =
    QStringLiteral("-FINANCEIRO - LANÇAMENTO DE COMISSÕES EXTRA CAIXA - (CREDITO)");
inline const QString kPagamentoArquiteto = QStringLiteral("-FINANCEIRO - PAGAMENTO DE ARQUITETO");
// EXTRA CAIXA stands in five headers: the two for commissions, these two for RT and the credit one
// for COLOCADORES. Searching for it alone mixes them.
inline const QString kRtExtraCaixaDebito = QStringLiteral("-FINANCEIRO - LANÇAMENTO DE RT EXTRA CAIXA - (DEBITO)");
inline const QString kRtExtraCaixaCredito = QStringLiteral("-FINANCEIRO - LANÇAMENTO DE RT EXTRA CAIXA - (CREDITO)");
inline const QString kTransferenciasEntreContas = QStringLiteral("-FINANCEIRO - TRANSFERÊNCIAS ENTRE CONTAS");
inline const QString kExclusaoOrcamentosPedidos =
    QStringLiteral("-UTILITARIOS - EXCLUSÃO DEFINITIVO DE ORÇAMENTOS/PEDIDOS");
inline const QString kCadastrosContatos = QStringLiteral("-CADASTROS PESSOAIS - CONTATOS");
// This header and the next two all end in CHEQUES RECEBIDOS, which finds the three kinds of entry
// with one search.
inline const QString kCadastramentoCheques = QStringLiteral("-FINANCEIRO - CADASTRAMENTO DE CHEQUES RECEBIDOS");
inline const QString kDestinoCheques = QStringLiteral("-FINANCEIRO - DESTINO DE CHEQUES RECEBIDOS");
inline const QString kBaixaCheques = QStringLiteral("-FINANCEIRO - BAIXA DE CHEQUES RECEBIDOS");
inline const QString kCadastrosTerceiros = QStringLiteral("-CADASTROS PESSOAIS - TERCEIROS (COLOCADORES)");
inline const QString kFinanceiroContasAReceber = QStringLiteral("-FINANCEIRO - CONTAS A RECEBER");
inline const QString kFinanceiroAdiantamentos = QStringLiteral("-FINANCEIRO - ADIANTAMENTOS");
inline const QString kOrdemDeMedicao = QStringLiteral("-ROTINA DIARIA - ORDEM DE MEDIÇÃO");
// Also the beginning of kPagamentoColocadoresCredito, so searching for this header brings those
// entries too.
inline const QString kPagamentoColocadores = QStringLiteral("-FINANCEIRO - PAGAMENTO DE COLOCADORES");
// The closing parenthesis is missing in the shop's own text.
inline const QString kPagamentoColocadoresCredito =
    QStringLiteral("-FINANCEIRO - PAGAMENTO DE COLOCADORES (A CRÉDITO - EXTRA CAIXA");
inline const QString kOrdemDeCompra = QStringLiteral("-ROTINA DIARIA - ORDEM DE COMPRA");
inline const QString kExclusaoOrdensProducao = QStringLiteral("-UTILITARIOS - EXCLUSÃO DE ORDENS DE PRODUÇÃO/ENTREGA");
inline const QString kFormasDePagamento = QStringLiteral("-FINANCEIRO - CADASTRO DE FORMAS DE PAGAMENTO");
inline const QString kExclusaoModulos = QStringLiteral("-UTILITARIOS - EXCLUSÃO DE MODULOS");
inline const QString kExportacaoArquivoMorto =
    QStringLiteral("-UTILITARIOS - EXPORTAÇÃO DE ORÇAMENTOS/PEDIDOS PARA ARQUIVO MORTO");
inline const QString kRestauracaoOrcamentos = QStringLiteral("-UTILITARIOS - RESTAURAÇÃO DE ORÇAMENTOS/PEDIDOS");
// Not a longer form of the header above: it has DOS where that one has DE, so a search for either
// full header leaves out the other.
inline const QString kRestauracaoSelecionados =
    QStringLiteral("-UTILITARIOS - RESTAURAÇÃO DOS ORÇAMENTOS/PEDIDOS SELECIONADOS");
// Shares the ending "PLANO DE CONTAS - DESPESA" with kPlanoContasDespesa; the words NO GRUPO DO
// tell the two apart.
inline const QString kGrupoPlanoContasDespesa =
    QStringLiteral("-FINANCEIRO - CADASTRO NO GRUPO DO PLANO DE CONTAS - DESPESA");

}  // namespace shell::audit
