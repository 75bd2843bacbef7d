/*
 * Turns the parameter record, the user's rights and the company's CNPJ into the captions, flags
 * and limits that the form applies. compute() starts from the struct's defaults and overwrites
 * them, so a rule that does not fire leaves the default standing. The freight, IPI and
 * installation boxes are settled last, where the firm is tested before the parameters.
 */
#include "sales/form/ShowConfig.h"

#include "shell/Switches.h"

namespace sales {

int observationsLimit(const QString& companyCnpj, int nDiasLim)
{
    // Tested before the firm, so kFrete19 gets no limit either when its remarks are a memo.
    if (shell::observationsInMemo(nDiasLim))
        return 0;
    return companyCnpj == firms::kFrete19 ? 330 : 250;
}

ShowConfig ShowConfig::compute(const SalesParams& p, const registers::Context& ctx)
{
    ShowConfig c;
    const QString& cnpj = ctx.companyCnpj;
    const bool consultOnly = ctx.granted(184);
    if (cnpj == firms::kIndicacao)
        c.architectCaption = QStringLiteral("INDICAÇÃO");
    c.consultOnly = consultOnly;
    c.addressSearch = p.on(2);
    c.medidas = p.on(18);
    c.totItem = p.on(19);
    c.un = p.on(20);
    c.m2 = p.on(21);
    c.qtdes = p.on(22);
    c.vUnit = p.on(23);
    c.texto = p.on(24);
    c.logo = p.on(31);
    c.qtdeAmb = p.on(44);
    c.composedService = p.on(45);
    c.dateEditable = p.on1(55);
    c.priceChangeBox = p.on1(64);
    if (c.priceChangeBox)
        c.substitutionCaption = QStringLiteral("Substituir Material / Alterar Perço Unitário");
    c.montagemDireta = p.on1(47);
    c.downPayment = p.on1(49);
    c.locality = p.on1(21);
    c.severalArchitects = p.on1(86);
    c.negativeEntry = p.on1(15);
    // Inverted switch: a "V" at position 46 takes the command away, and a blank or missing
    // position leaves it.
    c.deriveWithoutUpdate = !p.on1(46);
    c.memoLimit = observationsLimit(cnpj, p.nDiasLim);
    c.comparativo = p.on(41) || p.entrega == QLatin1String("3") || cnpj == firms::kComparativo;
    c.lineDiscount = !p.on1(9);
    // Position 31 fixes the switch on "%" and locks it. Otherwise position 3 only picks the
    // starting sign.
    if (p.on1(31)) {
        c.switchPercent = true;
        c.switchEnabled = false;
    } else {
        c.switchEnabled = true;
        c.switchPercent = p.on(3);
    }
    c.commission = p.verComissao == QLatin1String("1");
    // Right 184 wins over VERRT, so a user who only consults never gets the RT boxes.
    c.rt = !consultOnly && p.verRt == QLatin1String("1");
    c.profile = p.on1(8);
    c.markup = cnpj == firms::kMarkup;
    c.preparation = cnpj == firms::kPreparacao || cnpj == firms::kInstalacao;
    c.installationBudget = cnpj == firms::kInstalacao;
    if (p.on(34))
        c.roomCaption = QStringLiteral("Item/Amb.");
    // ENTREGA below "1" offers no production order.
    c.productionOrder = p.entrega >= QLatin1String("1");
    if (p.entrega == QLatin1String("3"))
        c.productionCaption = QStringLiteral("Romaneio de Entrega");
    c.summaryPrint = ctx.granted(107);
    c.areaDecimals = p.on(9) ? 2 : 3;
    c.romaneio = p.romaneio == QLatin1String("1");
    c.zeroValues = ctx.master || ctx.granted(138);
    c.sInform = p.nDiasLim == 4;
    c.deleteItems = ctx.master;
    c.workSiteHeight = p.on1(25) ? 402 : 218;
    c.companyData = cnpj == firms::kFrete14 || cnpj == firms::kFrete15;

    if (cnpj == firms::kFreteDesconto) {
        c.freightDiscount = true;
        c.ipiCaption = QStringLiteral("Frete");
        c.ipi = p.indFrete > 0;
        c.installationCaption = QStringLiteral("Desc.Frete:");
        c.installation = true;
    } else {
        // These firms show the box as freight even with an IPI of 0; other firms need an IPI above
        // 0.
        if (cnpj == firms::kFrete14 || cnpj == firms::kFrete19 || cnpj == firms::kFrete15) {
            c.ipiCaption = QStringLiteral("Frete");
            c.ipi = true;
        } else if (p.ipi > 0) {
            c.ipi = true;
            c.installationCaption = QStringLiteral("Desc.Frete:");
        }
        // Visibility is separate from the caption: with an IPI of 5 and no "V" at position 10, the
        // caption reads "Desc.Frete:" but stays hidden.
        c.installation = p.on1(10);
    }
    return c;
}

}  // namespace sales
