/*
 * Describes the printed movement as a landscape listing of six columns and passes the description
 * to GroupedListing, which TF_Movdia1 extends with nothing but its constructor.
 */
#include "reports/finance/movement/U_Movdia1.h"

namespace reports::financial {

namespace {

const QString kMask = QStringLiteral("###########,0.00");

ListingSpec spec(const QVector<QVariantMap>& lines, const QString& company, std::optional<int> preprintedHeader)
{
    ListingSpec s;
    s.preprintedHeader = preprintedHeader;
    s.windowTitle = QStringLiteral("Movimento Financeiro por Período");
    s.company = company;
    s.heading = s.windowTitle;
    s.landscape = true;
    s.shading = kit::report::Shading{};
    // The two numbers are start and width: Crédito begins at 210 and takes 22, so it ends at 232,
    // just before Débito at 233. Widening a column means moving those after it.
    s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 16},
                 {QStringLiteral("PL.CTA"), QStringLiteral("PLCON"), 17, 12},
                 {QStringLiteral("Histórico"), QStringLiteral("HISTORICO"), 30, 179},
                 {QStringLiteral("Crédito"), QStringLiteral("CREDITO"), 210, 22, kMask},
                 {QStringLiteral("Débito"), QStringLiteral("DEBITO"), 233, 22, kMask},
                 {QStringLiteral("Saldo"), QStringLiteral("SALDO"), 255, 22, kMask}};
    // A single group holds all the lines, so they keep the order in which they were passed.
    ListingGroup g;
    g.rows = lines;
    s.groups << g;
    return s;
}

}  // namespace

TF_Movdia1::TF_Movdia1(const QVector<QVariantMap>& lines, const QString& company, std::optional<int> preprintedHeader)
    : GroupedListing(spec(lines, company, preprintedHeader))
{}

}  // namespace reports::financial
