/*
 * Counts the documents of a period per marketing modality, or sums their rounded values, and
 * prepares the chart and the heading that go with the result. marketingStats reads the rows sorted
 * by modality and folds neighbours into one entry; marketingChart then turns those entries into
 * bars. Nothing is kept between calls.
 */
#include "reports/sales/MarketingStats.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

namespace reports::sales {

using kit::text::Money;

MarketingStats marketingStats(kit::db::Transaction& tr, const QDate& from, const QDate& to, MarketingKind kind,
                              bool byValue, const std::function<void(int, int)>& progress)
{
    // The coalesce puts documents with a null COLOCADOR together with those holding an empty text.
    // VALOR > 0 drops null values as well as zero ones.
    QString sql = QStringLiteral(
        "select coalesce(COLOCADOR, '') as MODALIDADE, VALOR from MOVIMENTO "
        "where DATA >= :d1 and DATA < :d2 and VALOR > 0");
    if (kind == MarketingKind::Pedido)
        sql += QStringLiteral(" and TIPO = '2'");
    else if (kind == MarketingKind::Orcamento)
        sql += QStringLiteral(" and TIPO = '1'");
    // "1" is the first selected column, the modality. The loop compares only with the last entry,
    // so this sort is what keeps a modality from being listed twice.
    sql += QStringLiteral(" order by 1, CODIGO");
    const QVector<QVariantMap> docs =
        kit::report::queryRows(tr, sql,
                               {{QStringLiteral("d1"), QDateTime(from, QTime(0, 0))},
                                {QStringLiteral("d2"), QDateTime(to.addDays(1), QTime(0, 0))}});
    MarketingStats s;
    int done = 0;
    for (const QVariantMap& d : docs) {
        // Texts that differ in letter case are modalities apart.
        const QString modality = d.value(QStringLiteral("MODALIDADE")).toString();
        if (s.modalities.isEmpty() || s.modalities.last().name != modality) {
            PersonTotal p;
            p.name = modality;
            s.modalities << p;
        }
        // Each value is rounded before it is added: two of 10,40 make 20.
        const Money n = byValue
                            ? Money::fromVariant(d.value(QStringLiteral("VALOR"))).rounded(kit::text::kWholeHalfEven)
                            : Money(1);
        // Counting uses the same sum as valuing, with 1 per document: three documents give a total
        // of 3.
        s.modalities.last().total += n;
        s.total += n;
        // Runs from 1 to the number of documents; with no documents it is not called.
        if (progress)
            progress(++done, int(docs.size()));
    }
    return s;
}

kit::report::ChartSpec marketingChart(const MarketingStats& s)
{
    kit::report::ChartSpec spec = personChart(s.modalities);
    // The bars stand side by side over one unnamed place.
    if (!spec.categories.isEmpty())
        spec.categories = QStringList{QStringLiteral(" ")};
    spec.legendAt = Qt::AlignBottom;
    return spec;
}

QString marketingHeading(MarketingKind kind, const QString& fromTyped, const QString& toTyped)
{
    const QString what = kind == MarketingKind::Pedido      ? QStringLiteral("PEDIDO")
                         : kind == MarketingKind::Orcamento ? QStringLiteral("ORÇAMENTO")
                                                            : QStringLiteral("PEDIDO e ORÇAMENTOS");
    // The typed texts are appended after arg() has run, so a % in them is not taken for a
    // placeholder.
    return QStringLiteral("Estatística de Marketing em %1 no Período de:  ").arg(what) + fromTyped +
           QStringLiteral("    Até   ") + toTyped;
}

QString marketingHeading()
{
    return QStringLiteral("Estatística de Marketing no Período de:  ");
}

}  // namespace reports::sales
