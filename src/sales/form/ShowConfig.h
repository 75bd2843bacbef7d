// How the sales form looks for this installation and user, decided when it
// is shown: the switches of the parameter record, the user's rights and the
// customer firm (the company's CNPJ). A pure function of those, so each row
// of the table can be checked without a window.
#pragma once

#include "sales/form/SalesParams.h"

#include "registers/pattern/RegisterContext.h"

#include <QString>

namespace sales {

struct ShowConfig {
    QString architectCaption = QStringLiteral("Arquiteto");  // or "INDICAÇÃO"
    bool consultOnly = false;                                // right 184: no values shown
    bool addressSearch = false;                              // "? End.Cliente:" enabled
    // The print boxes checked by the parameter record.
    bool medidas = false, totItem = false, un = false, m2 = false, qtdes = false, vUnit = false, texto = false,
         logo = false, qtdeAmb = false;
    bool composedService = false;  // "S. Comp." shown
    bool dateEditable = false;     // the date box enabled at show
    bool priceChangeBox = false;   // CheckBox57 shown
    QString substitutionCaption = QStringLiteral("Substituir Material / Multiplicação  de Qtdes");
    bool montagemDireta = false;
    bool downPayment = false;         // "Entrada:" and "F. Pgto:" of the plan
    bool locality = false;            // "Localidade:" and its box
    bool severalArchitects = false;   // "Inclusão de Arquitetos" instead of the architect box
    bool negativeEntry = false;       // "Lançar com Valor Negativo"
    bool deriveWithoutUpdate = true;  // "Gerar Um Orçamento a Partir Deste"
    int memoLimit = 250;              // observations; 0: no limit
    bool comparativo = false;
    bool lineDiscount = true;                          // "Efetuar (Desconto/Acréscimo)  Em Linha"
    bool switchEnabled = true;                         // the "%"/"$" switch of the surcharge
    bool switchPercent = false;                        // it reads "%"
    bool commission = false;                           // "Comissão" and its box
    bool rt = false;                                   // "R.T.=", the RT total, "R.T." and the item's RT box
    bool profile = false;                              // "Perfil:", its box and "Ocultar"
    bool markup = false;                               // "M.M.(%)", its box and "OK"
    bool preparation = false;                          // "Preparação"
    bool installationBudget = false;                   // "Gerar Orçamento de Instalação"
    QString roomCaption = QStringLiteral("Ambiente");  // or "Item/Amb."
    bool productionOrder = true;                       // "Gerar Ordem de Produção"
    QString productionCaption = QStringLiteral("Gerar Ordem de Produção");
    bool summaryPrint = true;  // "Imprimir Resumo:"
    int areaDecimals = 3;      // the working area boxes
    bool romaneio = false;     // "Impressão de Romaneio [sem ordem de produção]"
    bool zeroValues = false;   // "Alterar Valores para R$ 0.00"
    bool sInform = false;      // "S/Inform." enabled
    bool deleteItems = false;  // "Exclusão de Itens"
    int workSiteHeight = 218;  // the job-site panel
    bool companyData = false;  // "Dados Empr."
    // The IPI box of the totals, and the installation box beside it.
    QString ipiCaption = QStringLiteral("IPI");
    bool ipi = false;
    QString installationCaption = QStringLiteral("COLOCAÇÃO:");
    bool installation = false;
    // The firm whose installation box is a freight discount, deducted.
    bool freightDiscount = false;

    static ShowConfig compute(const SalesParams& p, const registers::Context& ctx);
};

// Customer firms with rules of their own in this form.
namespace firms {
inline const QString kIndicacao = QStringLiteral("90.000.010/0001-10");
inline const QString kTabRt = QStringLiteral("90.000.002/0001-02");
inline const QString kFreteDesconto = QStringLiteral("90.000.009/0001-09");
inline const QString kFrete14 = QStringLiteral("90.000.014/0001-14");
inline const QString kFrete15 = QStringLiteral("90.000.015/0001-15");
inline const QString kFrete19 = QStringLiteral("90.000.019/0001-19");
inline const QString kComparativo = QStringLiteral("90.000.027/0001-27");
inline const QString kMarkup = QStringLiteral("90.000.028/0001-28");
inline const QString kPreparacao = QStringLiteral("90.000.029/0001-29");
inline const QString kInstalacao = QStringLiteral("90.000.001/0001-01");
inline const QString kSemNumeroItens = QStringLiteral("90.000.022/0001-22");
}  // namespace firms

// How many characters a document's observations take ("Obs/Cond. Pgto." of
// the form, the consultation's "Alterar Obs/Forma de Pagamento"): 250, 330
// for the firm whose prints have room for more, and no limit (0) with print
// model 7, whose observations are a memo.
int observationsLimit(const QString& companyCnpj, int nDiasLim);

}  // namespace sales
