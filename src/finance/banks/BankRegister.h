// The bank register (BANCO): the three-character codes and the names shown
// beside cheques and accounts. A bank a received cheque names stays.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::banks {

inline const QString kNenhumBanco = QStringLiteral("Nenhum Banco selecionado, não é possível Excluir...");
inline const QString kComMovimentacao = QStringLiteral("Banco com movimentação no sistema, não é possível Excluir...");
inline const QString kConfirmaExclusao = QStringLiteral("Deseja realmente Excluir esse Banco?");
inline const QString kLugarHistorico = QStringLiteral("Financeiro - Cadastros - Banco");
inline const QString kCaptionNome = QStringLiteral("Nome Banco");
inline const QString kCaptionCodigo = QStringLiteral("Código");
// Deleting a bank takes the supplier register's delete right.
inline constexpr int kRightExclui = 19;

enum class Missing { None, Nome, Codigo };
// "&Salvar": the trimmed name must be there, the trimmed code whole (three
// characters: spaces around it do not count).
Missing saveRefusal(const QString& code, const QString& name);
// "Campo <caption>, deve ser preenchido obrigatoriamente...".
QString missingText(const QString& caption);

// Does any received cheque name the bank?
bool hasCheques(kit::db::Transaction& tr, const QString& code);
// The history line of a deletion.
QString deletionHistory(const QString& code, const QString& name);

}  // namespace finance::banks
