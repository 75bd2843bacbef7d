/*
 * Translates between the stored LINHA and ORIGEM texts and their enums, and answers what each kind
 * of item may edit, shows as captions and loses on a change of kind. The functions keep no state;
 * the register calls them with its current kind and applies the answers to the row. The rules for
 * one kind are spread over several switches, so a new kind has to be considered in each of them.
 */
#include "registers/products/ProductKind.h"

namespace registers {

QString linhaOf(ProductKind k)
{
    // The enum's number is the stored text, so renumbering the enum would change the meaning of
    // rows already saved.
    return k == ProductKind::None ? QString() : QString::number(int(k));
}

ProductKind kindOfLinha(const QString& linha)
{
    const QString t = linha.trimmed();
    // The size is tested first, so t[0] is never read from an empty text. " 3 " is trimmed to "3"
    // and gives 3, Servico; "12", "0" and "6" give None.
    if (t.size() != 1 || t[0] < u'1' || t[0] > u'5')
        return ProductKind::None;
    return ProductKind(t[0].unicode() - u'0');
}

QString origemOf(CostCurrency c)
{
    return QString::number(int(c));
}

CostCurrency currencyOfOrigem(const QString& origem)
{
    const QString t = origem.trimmed();
    if (t == u"2")
        return CostCurrency::Dolar;
    if (t == u"3")
        return CostCurrency::Euro;
    return CostCurrency::Real;
}

QString currencySymbol(CostCurrency c)
{
    switch (c) {
    case CostCurrency::Dolar: return QStringLiteral("US$");
    case CostCurrency::Euro: return QStringLiteral("€");
    case CostCurrency::Real: break;
    }
    return QStringLiteral("R$");
}

bool kindIsBought(ProductKind k)
{
    return k == ProductKind::MateriaPrima || k == ProductKind::Revenda;
}

QStringList columnsResetByKind(ProductKind k)
{
    // The older composition terms no longer take part in the price; any kind
    // change clears them along with the terms the new kind does not use.
    const QStringList older{QStringLiteral("IPI"), QStringLiteral("POLIMENTO"), QStringLiteral("CUSTO_FIXO"),
                            QStringLiteral("CUSTO_PRODUCAO"), QStringLiteral("CUSTO_INSUMOS")};
    // Revenda keeps FRETE and ICMS_D, which services and labour lose; those two keep COMISSAO1. So
    // a row turned from raw material to Servico and then to Revenda can get its FRETE back in
    // chooseKind, while its PERDA stays at 0.
    switch (k) {
    case ProductKind::Revenda:
        return QStringList{QStringLiteral("PERDA"), QStringLiteral("GANHO"), QStringLiteral("OUTROS"),
                           QStringLiteral("COMISSAO1"), QStringLiteral("AD_DESCONTO")} +
               older;
    case ProductKind::Servico:
    case ProductKind::MaoDeObra:
        return QStringList{QStringLiteral("FRETE"), QStringLiteral("PERDA"),  QStringLiteral("ICMS_D"),
                           QStringLiteral("GANHO"), QStringLiteral("OUTROS"), QStringLiteral("AD_DESCONTO")} +
               older;
    // With an empty list chooseKind clears nothing and only gives back what an earlier choice
    // zeroed.
    default: return {};
    }
}

QStringList columnsZeroedOnInclude()
{
    // This covers every column columnsResetByKind can name and every one the change history lists.
    // CUSTO is absent because checkSave writes it from the register's cost box.
    return {QStringLiteral("IPI"),        QStringLiteral("AD_DESCONTO"), QStringLiteral("ICMS_D"),
            QStringLiteral("POLIMENTO"),  QStringLiteral("CUSTO_FIXO"),  QStringLiteral("CUSTO_PRODUCAO"),
            QStringLiteral("GANHO"),      QStringLiteral("OUTROS"),      QStringLiteral("CUSTO_INSUMOS"),
            QStringLiteral("FRETE"),      QStringLiteral("PERDA"),       QStringLiteral("COMISSAO1"),
            QStringLiteral("PR_VENDA_E"), QStringLiteral("COMISSAO"),    QStringLiteral("VL_VENDA"),
            QStringLiteral("GANHO_LIQ"),  QStringLiteral("PR_COMPRA"),   QStringLiteral("PR_ICMS_C"),
            QStringLiteral("PR_IPI"),     QStringLiteral("PR_OUTROS")};
}

KindCaptions captionsOf(ProductKind k)
{
    switch (k) {
    case ProductKind::Servico:
        // The values are positional: peso, custo, perda.
        return {QStringLiteral("Tempo (Minutos)"), QStringLiteral("Custo Unitário do Produto"),
                QStringLiteral("Perdas (%)")};
    case ProductKind::MaoDeObra:
        return {QStringLiteral("-.-"), QStringLiteral("Custo de Colocação"), QStringLiteral("Custo-Ajudante:")};
    case ProductKind::MateriaPrima:
    case ProductKind::Revenda:
        return {QStringLiteral("Qtde/Peso"), QStringLiteral("Custo Unitário do Produto"), QStringLiteral("Perdas (%)")};
    default: return {QStringLiteral("Qtde/Peso"), QStringLiteral("Vlr.Compra c/custos"), QStringLiteral("Perdas (%)")};
    }
}

KindBoxes boxesOf(ProductKind k)
{
    // All boxes start closed and each case opens its own, so Servico opens none. purchase and
    // currency open for the same kinds that kindIsBought accepts; keep the two in step, since the
    // save stores the chosen currency only for those kinds.
    KindBoxes b;
    switch (k) {
    case ProductKind::MateriaPrima: b.stock = b.purchase = b.currency = b.freight = b.loss = true; break;
    case ProductKind::Revenda: b.stock = b.unm2 = b.purchase = b.currency = b.freight = true; break;
    case ProductKind::MaoDeObra: b.loss = true; break;
    default: break;
    }
    return b;
}

}  // namespace registers
