// The bulk item tools on the sales form: the material panel (Panel15, the
// unit-price change and the room multiplier) and the room copy panel
// (Panel9), opened from the item grid's menu ("Substituir Material /
// Multiplicação  de Qtdes", "Copiar Ambiente / Subst. Nome do Ambiente").
//
// The form calls installItemTools(*this) once, when it is built. The tools'
// panels then stand where the form draws Panel15 and Panel9, and the form's
// `ui` names their controls (ui->Panel15, ui->Edit26, ui->Edit28 …), so the
// form and every other reader of F_Vendas reach the live ones.
#pragma once

#include <QString>

namespace sales {

class TF_Vendas;
class MaterialPanel;
class RoomCopyPanel;

inline const QString kOrcamentoMajorado =
    QStringLiteral("Este ORÇAMENTO esta MAJORADO, \nÉ NECESSÁRIO DESFAZER O MAJORAMENTO");
// A tool that rewrites items while an item is in the line ("Inc&luir" or
// "&Alterar" not yet confirmed).
inline const QString kItemNaLinha =
    QStringLiteral("Existe um item em edição, confirme ou cancele o item antes desta operação.");
inline const QString kArquivoNaoEmEdicao = QStringLiteral("O arquivo não esta em edição");
inline const QString kAmbienteForaDeEdicao = QStringLiteral("Este orçamento não esta em edição");

void installItemTools(TF_Vendas& form);
// What the tools hold over the form's transactions goes first, while the
// form's data sets still live (the form's destructor calls it).
void releaseItemTools(TF_Vendas& form);

// The panels installed on a form (null before installItemTools).
MaterialPanel* materialPanelOf(const TF_Vendas& form);
RoomCopyPanel* roomCopyPanelOf(const TF_Vendas& form);

// "Substituir Material / Multiplicação  de Qtdes": the material panel on the
// selected item, while a saved budget is being altered.
void SubstituirMaterial1Click(TF_Vendas& form);
// "Copiar Ambiente / Subst. Nome do Ambiente": the room panel, while a
// document is being edited.
void CopiarAmbiente1Click(TF_Vendas& form);

}  // namespace sales
