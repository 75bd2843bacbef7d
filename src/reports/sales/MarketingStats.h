// "Estatísticas de Marketing": where the business of a period came from —
// the orders, the budgets or every document with a value, counted by their
// marketing modality (MOVIMENTO.COLOCADOR), or their values summed, each
// rounded to whole reais first. The rows are held in memory: nothing is
// written, so a document open in the sales form keeps its scratch items.
#pragma once

#include "reports/sales/SellerAnalytics.h"

#include <functional>

namespace reports::sales {

enum class MarketingKind { Pedido, Orcamento, Todos };

struct MarketingStats {
    // One per modality, in modality order (an empty one for documents
    // without): name (the modality) and total (the count or the value).
    QVector<PersonTotal> modalities;
    kit::text::Money total;  // "Total de Informações:"
};

MarketingStats marketingStats(kit::db::Transaction& tr, const QDate& from, const QDate& to, MarketingKind kind,
                              bool byValue, const std::function<void(int, int)>& progress = {});

// One coloured bar per modality, named in the legend under the chart.
kit::report::ChartSpec marketingChart(const MarketingStats& s);

// The print's period line; with no kind (before any run) it names neither
// a kind nor a period.
QString marketingHeading(MarketingKind kind, const QString& fromTyped, const QString& toTyped);
QString marketingHeading();

}  // namespace reports::sales
