// The production order generated from a saved order on the sales form: the
// item grid's menu command "Gerar Ordem de Produção" prepares the form
// (GeraDocModo "1", the delivery list Panel18 where the shop's model marks
// items) and the next "Gravar" writes the order's production order through
// ProductionOrderWriter instead of saving the order again.
//
// The form calls installGenerated(*this) once, when it is built. The save
// calls generateProductionOrder(form) from "Gravar" while GeraDocModo is "1".
#pragma once

#include <QString>

namespace sales {

class TF_Vendas;

inline const QString kNaoEPedido = QStringLiteral("Não se trada de pedido...");
inline const QString kOrdemJaFeita =
    QStringLiteral("Já foi feito ordem de produção para este pedido, Deseja fazer outro?");
inline const QString kErroGravacaoOrdem = QStringLiteral("Houve erro na Gravação!");

void installGenerated(TF_Vendas& form);

// "Gerar Ordem de Produção" (GerarRomaneiodeEntrega1).
void GerarRomaneiodeEntrega1Click(TF_Vendas& form);
// The delivery list: a double click toggles the item's mark, "Marcar
// Todos" and "Marcar este ambiente" mark the unmarked ones.
void DBGrid6DblClick(TF_Vendas& form);
void BitBtn29Click(TF_Vendas& form);
void BitBtn30Click(TF_Vendas& form);

// "Gravar" while GeraDocModo is "1": writes the production order of the
// loaded order, empties the form and leaves the new number in "Documento".
// false when nothing was written (a refusal or a database error, each told
// to the user; the error rolls every row back).
bool generateProductionOrder(TF_Vendas& form);

}  // namespace sales
