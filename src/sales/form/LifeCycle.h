// The states of the sales form and what its commands may do in each:
// Idle (nothing loaded), Loaded (a saved document chosen in the
// consultation), New ("Novo"), Altering ("Alterar" on a budget) and Derived
// (a budget created from the loaded one). The state is the edit mode
// VendaModo together with the buttons it enables.
#pragma once

#include <QDate>
#include <QString>

namespace sales {

enum class DocumentState { Idle, Loaded, New, Altering, Derived };

// The command buttons of a state.
struct StateButtons {
    bool novo = false, alterar = false, cancelar = false, gravar = false, consultar = false, visualizar = false,
         imprimir = false, sair = false;
};

StateButtons buttonsOf(DocumentState s);

inline const QString kLocalidadeNaoInformada = QStringLiteral("Localidade Não Informada");
inline const QString kAcessoNegado = QStringLiteral("Usuário Não Autorizado..., Acesso Negado...");
// The alter right's refusal is spelled so on this screen.
inline const QString kAcessoNegadoAlterar = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
inline const QString kPedidoNaoAltera = QStringLiteral("Trata-se de Pedido, não pode ser alterado");
inline const QString kSemDadosAlterar = QStringLiteral("Não ha Dados à Serem Alterados...");
inline const QString kOrcamentoVencido = QStringLiteral(
    "Este ORÇAMENTO esta VENCIDO, \rUse a Opção(botão esquerdo do mouse): \rGerar um Orçamento a "
    "Partir Deste, Com Valores Atualizados");
inline const QString kConfirmaCancelamento = QStringLiteral("Confirma o cancelamento?");
inline const QString kPrazoInvalido = QStringLiteral("Prazo de Entrega Invalido");
inline const QString kSemCalculadora = QStringLiteral("Nenhuma calculadora configurada para este computador.");

// A budget dated `documentDate` is past its validity of `days` days on `today`.
bool budgetExpired(const QDate& documentDate, int days, const QDate& today);

}  // namespace sales
