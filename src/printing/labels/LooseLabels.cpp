/*
 * Supplies the SQL, the search pattern and the label text for loose product labels, touching
 * neither forms nor the database. The search SQL and the pattern belong together: the pattern is
 * bound to the parameter the SQL names.
 */
#include "printing/labels/LooseLabels.h"

#include "kit/text/Format.h"

namespace printing {

namespace {

const QString kLabelColumns =
    QStringLiteral("select CODIGO, C_FABRICANTE, DESCRICAO, UN, VL_VENDA, MARCA, UNM2 from PRODUTOS");

}  // namespace

QString labelCatalogueSql()
{
    return kLabelColumns + QStringLiteral(" order by DESCRICAO");
}

QString labelSearchSql(LabelSearchBy by)
{
    // Indexed by the enum's value, so the order must stay that of LabelSearchBy: Marca is 2 and
    // picks upper(MARCA). The code is cast to text so that part of it can match.
    static const char* const columns[] = {"cast(CODIGO as varchar(12))", "upper(DESCRICAO)", "upper(MARCA)",
                                          "upper(C_FABRICANTE)"};
    return kLabelColumns + QStringLiteral(" where ") + QLatin1String(columns[int(by)]) +
           QStringLiteral(" like :N order by DESCRICAO");
}

QVariant labelSearchPattern(const QString& typed)
{
    // Capitals here match the upper() of the columns: "gran" becomes "%GRAN%". An empty text gives
    // "%%", which matches every row whose column is not null.
    return QString(u'%' + typed.toUpper() + u'%');
}

QStringList looseLabelLines(const QVariantMap& product, bool withValues, bool volume)
{
    const QString codigo = product.value(QStringLiteral("CODIGO")).toString();
    const QString descricao = product.value(QStringLiteral("DESCRICAO")).toString();
    // Without values the volume flag has no effect.
    if (!withValues)
        return {codigo, descricao};
    const QString valor = kit::text::formatFloat(QStringLiteral("###########,0.00"),
                                                 product.value(QStringLiteral("VL_VENDA")).toDouble());
    QString price = QStringLiteral("Valor R$  ") + valor;
    if (volume)
        price =
            QStringLiteral("Qtde/Vol.:  ") +
            kit::text::formatFloat(QStringLiteral("########,0.000"), product.value(QStringLiteral("UNM2")).toDouble()) +
            QStringLiteral("          ") + price;
    return {codigo, descricao, QStringLiteral("  "), price};
}

}  // namespace printing
