// The architect's RT of the document: the checks of the RT percentage
// ("Comissão - Arquiteto (%)"), its release by a master's password when it
// passes PARAM.LIMIRT, and the split among several architects (RTPED).
#pragma once

#include "sales/form/SalesParams.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kit::db {
class Transaction;
}

namespace sales {

inline const QString kArquitetoObrigatorio = QStringLiteral("É Obrigatório Informar o Nome do Arquiteto");
inline const QString kRtNegativo = QStringLiteral("O índice de RT não pode ser negativo");
inline const QString kRtNaoEncontrado = QStringLiteral("Indice de RT não encontrado");
inline const QString kRtObrigatorio = QStringLiteral("É obrigatório informar o indice de RT");
inline const QString kOrcamentoNaoEmEdicao = QStringLiteral("Orçamento não está em edição");
inline const QString kIndiceInvalido = QStringLiteral("Indice Invalido");
inline const QString kConfirmaExcluirRt = QStringLiteral("Confirma excluir este lançamento de RT?");
inline const QString kIndiceNaoAutorizado = QStringLiteral("Indice Não Autorizado...Continuar com indice = 0.00");
inline const QString kUsuarioNaoLocalizado = QStringLiteral("Usuario Não Localizado");
inline const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");
inline const QString kArquitetoOutroDocumento = QStringLiteral("Este arquiteto pertence a outro documento.");

// What leaving the RT percentage leads to.
struct RtCheck {
    QString refusal;       // shown; the percentage goes back to the user
    bool zero = false;     // the refusal also sets the percentage to 0
    bool release = false;  // above the limit: the release panel asks a password
    bool done = false;     // accepted: the RT panel closes
};

// A password typed in the release panel.
enum class RtRelease {
    Kept,     // a master user's password: the percentage stands
    AskZero,  // another user's: "continue with 0?"
    Unknown,  // nobody's: the percentage becomes 0
};

class ArchitectRt {
public:
    // `tabRt`: the INDICE values of TAB_RT (read for the one firm that has
    // the table); `editing`: a document is being edited (VendaModo set);
    // `noRtArchitect`: the chosen architect is marked IE = "X".
    static RtCheck checkPercent(double percent, const SalesParams& p, const QString& companyCnpj,
                                const QList<double>& tabRt, bool editing, bool noRtArchitect);

    // Whose password was typed. The password is matched against the users'
    // hashes as the login does; it never goes into SQL.
    static RtRelease release(kit::db::Transaction& tr, const QString& typed);

    // "+" of the several architects: refused when the launched RT and the new
    // one pass the total RT of the document, or the new one is below zero.
    static bool addAccepted(double total, double launched, double index);

    // "-" of the several architects on a row whose document is `rowDocument`
    // (RTPED.C_VENDA; null: given on this edit, not yet saved). A row of
    // another document is that document's share and stays. `numberBox` is
    // the document being edited as its box shows it; on a budget derived
    // and not saved yet it still shows the origin's number, whose listed
    // rows the new budget's save copies: "-" leaves one out of the copy.
    static bool removeAllowed(const QVariant& rowDocument, const QString& numberBox);
};

}  // namespace sales
