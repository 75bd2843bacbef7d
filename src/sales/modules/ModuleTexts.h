// The composed services' own words and names: the messages of the module
// windows, the generators of the module tables and the rights they test.
#pragma once

#include <QString>

namespace sales::modules {

// ---- the module editor ------------------------------------------------------
inline const QString kTituloObrigatorio =
    QStringLiteral("É Obrigatório Pesquisar um Modulo que Faça Parte do Cadastro...");
inline const QString kNecessarioProduto = QStringLiteral("É Necessario Ter Produto...");
// The item an alteration began on is no longer among the module's items.
inline const QString kItemAlteradoNaoExiste =
    QStringLiteral("O item em alteração não está mais no módulo; a alteração não foi gravada.");
// The shop's own spelling of the refusal of "&Novo".
inline const QString kNovoNaoAutorizado = QStringLiteral("Usuário Não Atuorizado..., Acesso Negado...");
inline const QString kNadaAlterar = QStringLiteral("Não ha Dados à Serem Alterados...");
inline const QString kConfirmaCancelamento = QStringLiteral("Confirma o cancelamento?");
inline const QString kConfirmaExclusaoItem = QStringLiteral("Confirma a exclusão?");
inline const QString kErroExclusaoItem = QStringLiteral("Houve erro na Gravação!");
inline const QString kConfirmaInclusaoModulo = QStringLiteral(", Confirma a inclusão deste modulo?");
inline const QString kAtualizandoBanco =
    QStringLiteral("Atualizando o Banco, NÃO INTERROMPA, isto pode demorar alguns minutos.");
inline const QString kConcluindo = QStringLiteral("Aguarde, Concluindo...");

// ---- the module search and the module picker --------------------------------
inline const QString kNaoPossuiDados = QStringLiteral("Não possui dados...");
inline const QString kItemSelecionado = QStringLiteral("É Necessario Ter Pelo Menos um Item Selecionado...");
inline const QString kInformarAmbiente = QStringLiteral("Favor informar o ambiente");
inline const QString kAlturaFora = QStringLiteral("Altura não esta dentro da especificação");

// ---- the module deletion ----------------------------------------------------
inline const QString kConfirmaExclusaoModulo = QStringLiteral("Tem certeza que deseja excluir este MODULO?");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");
inline const QString kModuloJaExcluido = QStringLiteral("Este módulo já foi excluído.");

// ---- generators -----------------------------------------------------------
inline const QString kGenModulo = QStringLiteral("Gen_MODULO_ID");
inline const QString kGenModulo1 = QStringLiteral("Gen_MODULO1_ID");
inline const QString kGenXModulo1 = QStringLiteral("GEN_X_MODULO1_ID");
inline const QString kGenXMovitemp = QStringLiteral("GEN_X_MOVITEMP_ID");

// ---- rights (LIBERA) -------------------------------------------------------
inline constexpr int kDireitoNovoModulo = 49;  // "Vendas/Orçamentos": include

}  // namespace sales::modules
