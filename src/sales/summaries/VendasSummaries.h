// The summaries and sheets the sales form starts from its item grid's menu:
// each command checks the document, fills the user's work copies
// (X_MOVITEMP1, X_MOVITEMP2, X_AMBIENTE), sets the mode the layout reads
// (U_Vendas.ResumoModo, U_Vendas.PlanilhaMedicaoModo) and opens the layout by
// its name in the form registry, which creates it, previews its report
// modally and releases it. A layout not yet in the registry answers with the
// registry's "not available" message; the work copies are ready all the same.
//
// The form calls installSummaries(*this) once, when it is built.
#pragma once

#include <QString>

namespace sales {

class TF_Vendas;
class RuleItemsPanel;

// The layouts, by their names in the form registry.
inline const QString kLayoutResumo = QStringLiteral("TF_Resumo");
inline const QString kLayoutNormas = QStringLiteral("TF_Normas");
inline const QString kLayoutCheckList = QStringLiteral("TF_Check_L");
inline const QString kLayoutPlanilhaMedicao = QStringLiteral("TfrmPlanilhaMedicao");
inline const QString kLayoutComparativo = QStringLiteral("TF_Comparativo");
inline const QString kLayoutPlanmed = QStringLiteral("TF_Planmed");

inline const QString kNaoSeTrataDePedido = QStringLiteral("Não se trata de pedido");
inline const QString kErroPlanilhaMedicao = QStringLiteral("Houve erro ao gerar a planilha de medição.");

void installSummaries(TF_Vendas& form);

// The rule-items panel installed on a form (null before installSummaries).
RuleItemsPanel* ruleItemsPanelOf(const TF_Vendas& form);

// What the save writes into the header's SERVICO: the memo as the seller
// left it when he opened the panel on this document, otherwise the header's
// own SERVICO (a new document: empty), so a save never carries another
// document's rule items nor wipes the ones the seller did not look at.
QString ruleItemsToSave(const TF_Vendas& form);

// "Resumo Simples [Sem Valores de Venda]"
void ResumoSimplesSemValoresdeVenda1Click(TF_Vendas& form);
// "Resumo Simples  - Somente Instalação [Considerando Desconto]"
void ResumoSimplesSomenteInstalao1Click(TF_Vendas& form);
// "Normas para execução do pedido"
void Normasparaexecuodopedido1Click(TF_Vendas& form);
// "Inclusão de itens nas normas para execução do pedido"
void Inclusodeitensnasnormasparaexecuodopedido1Click(TF_Vendas& form);
// "Check-list de Colocação"
void ChecklistdeColocao1Click(TF_Vendas& form);
// "Planilha para Medição [com Arquiteto]"
void menVendasPlanilhaMedicaoArqClick(TF_Vendas& form);
// "Impressão do Resumo Simples" (ResumoModo "2") and "Resumo Simples -
// [Materias + Perda  X  Vl. Venda]" ("3": the raw materials with their loss).
void ImpressodoResumoSimples1Click(TF_Vendas& form);
void ResumoSimplesMateriasPerdaXVlVenda1Click(TF_Vendas& form);
// "Comparativo" (an order) and "Planilha para Medição" (the stored
// document): the room list of the document, then the layout.
void Comparativo1Click(TF_Vendas& form);
void FormpMedicodeColocao1Click(TF_Vendas& form);

}  // namespace sales
