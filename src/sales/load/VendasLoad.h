// Loading a saved document into the sales form ("C&onsultar") and the
// budgets derived from it (the item grid's menu: "Gerar Um Orçamento a
// Partir Deste", "… Com Valores Atualizados", "Gerar Orçamento de
// Instalação", "Criar Novo Juntando Este a Outro" with its panel "JUNTAR
// ORÇAMENTOS").
//
// The form calls installLoad(*this) once, when it is built. "C&onsultar"
// opens the consultation window "TF_Consped" through the form registry;
// while no such window is registered it asks for the document's number and
// loads it with DocumentLoader. Every derivation leaves the form as a new
// budget (VendaModo "1", OrcamentoDerivado "1", NumeroOrigem the loaded
// number) for "Gravar" to number as a derivation.
#pragma once

#include <QString>

namespace sales {

class TF_Vendas;
class JoinPanel;

inline const QString kConsultaCaption = QStringLiteral("Consultar");
inline const QString kConsultaNumero = QStringLiteral("Número do Orçamento/Pedido:");
inline const QString kNaoPossuiDados = QStringLiteral("Não possui dados...");
inline const QString kManutencaoCaption = QStringLiteral("Manutenção de Orçamentos/Pedidos");
inline const QString kDerivadoVencido = QStringLiteral(
    "Este ORÇAMENTO esta VENCIDO, \rUse a Opção: \rGerar um Orçamento a Partir Deste, Com Valores Atualizados");
inline const QString kJuntarVencido =
    QStringLiteral("Este ORÇAMENTO esta VENCIDO, \rUse a Opção: \rNão pode ser juntado");
inline const QString kMajoradoGerar = QStringLiteral(
    "= Este ORÇAMENTO esta MAJORADO = \r= CONFIRMA GERAR UM ORÇAMENTO MESMO ASSIM? =\r<< O ORÇAMENTO GERADO, NÃO "
    "SERÁ MAJORADO >> ");
inline const QString kMajoradoAtualizados = QStringLiteral(
    "= Este ORÇAMENTO esta MAJORADO = \r= CONFIRMA GERAR UM ORÇAMENTO COM \r  VALORES ATUALIZADOS MESMO ASSIM? =, "
    "\r<< O ORÇAMENTO GERADO, NÃO SERÁ MAJORADO >> ");
inline const QString kMajoradoJuntarOrcamento = QStringLiteral(
    "= Este ORÇAMENTO esta MAJORADO = \r= CONFIRMA GERAR UM ORÇAMENTO MESMO ASSIM? =\r<< O NOVO ORÇAMENTO "
    "JUNTADO, NÃO SERÁ MAJORADO >> ");
inline const QString kMajoradoJuntarPedido = QStringLiteral(
    "= Este ORÇAMENTO esta MAJORADO = \r= CONFIRMA GERAR UM ORÇAMENTO MESMO ASSIM? =\r<< O NOVO ORÇAMENTO "
    "GERADO, NÃO SERÁ MAJORADO >> ");
inline const QString kConfirmaInstalacao =
    QStringLiteral("= CONFIRMA GERAR UM ORÇAMENTO DE INSTALAÇÃO A PARTIR DESTE ");

void installLoad(TF_Vendas& form);

// The commands, as the buttons and menu items run them.
void BitBtn5Click(TF_Vendas& form);  // "C&onsultar"
void GerarUmOramentoaPartirDeste1Click(TF_Vendas& form);
void GerarumOramentoaPartirDesteComValoresAtualizados1Click(TF_Vendas& form);
void GerarOramentodeInstalao1Click(TF_Vendas& form);
void CriarNovoJuntandoEsteaOutro1Click(TF_Vendas& form);
void Edit56Exit(TF_Vendas& form);     // "N.Orçamento:" left
void BitBtn59Click(TF_Vendas& form);  // "Juntar"

// The four derivations on (as the user's rights allow) or off: off while a
// production order is prepared on the loaded order, whose "Gravar" would
// otherwise write a production order in place of the derived budget.
void enableDerivations(TF_Vendas& form, bool on);

// Ends a production order prepared on the loaded order (GeraDocModo "1"),
// whatever ends it ("Novo", "Alterar", "C&onsultar", "Cancelar"): the
// derivations it held off come back.
void endPreparation(TF_Vendas& form);

// The consultation window's load: document `codigo` into the form, all or
// nothing (items, room texts, header, totals). A failure leaves the form
// empty and goes on to the caller, who shows it. "C&onsultar" completes the
// plan and the rest of the header once the window has closed.
void loadConsulted(TF_Vendas& form, int codigo);

// The header the form has open shown as a load shows it (what "C&onsultar"
// shows once its window has closed): the form after a save shows the stored
// document so.
void showStoredDocument(TF_Vendas& form);

// The join panel installed on a form (null before installLoad).
JoinPanel* joinPanelOf(const TF_Vendas& form);

}  // namespace sales
