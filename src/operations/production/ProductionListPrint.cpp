/*
 * Prints a production list on landscape A4 from rows and totals prepared by the caller. The
 * constructor builds a page header, one detail band over the rows and a summary, and registers the
 * handlers that fill in the figures while the report prints. A row with CLIENTE text prints as an
 * order heading; in the other rows a null VALOR_U marks an item or product line and a set one a
 * subtotal. The three list totals arrive ready in the setup, while the grat total grows line by
 * line and is read in the summary.
 */
#include "operations/production/ProductionListPrint.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"

#include <cmath>

namespace operations::production {

using namespace kit::report;

namespace {

const QString kListMask = QStringLiteral("############,0.00");
const QString kListTotalMask = QStringLiteral("#############,0.00");

}  // namespace

// The body reads setup_ because the parameter has already been moved from. The detail band and its
// texts are given the address of rows_, so the rows have to live as long as the report does.
ProductionListPrint::ProductionListPrint(QVector<QVariantMap> lines, ListPrintSetup setup)
    : rows_(std::move(lines)), setup_(std::move(setup))
{
    page = PageSetup::a4Landscape();
    title = QStringLiteral("Relação de Serviços a Serem Produzidos");
    Band* head = addBand(BandKind::PageHeader, 64);
    head->addLabel(QRectF(0, 0, 700, 18), setup_.company, reportFont(12, true));
    head->addLabel(QRectF(0, 20, 1040, 18), setup_.title, reportFont(10, true))->name = QStringLiteral("QRLabelTitulo");
    const bool grat = setup_.gratPercent > 0;
    struct Head {
        double x, w;
        QString text;
        bool show;
    };
    // With sentSplit the VALOR column is headed ENV/PROD. and the column for the not-sent value
    // appears to its left.
    const Head heads[] = {{0, 330, QStringLiteral("PEDIDO"), true},
                          {335, 60, QStringLiteral("COD.PR."), true},
                          {400, 280, QStringLiteral("DESCRIÇÃO"), true},
                          {685, 35, QStringLiteral("UN"), true},
                          {722, 110, QStringLiteral("N/ENV.PROD."), setup_.sentSplit},
                          {835, 70, QStringLiteral("QTDE"), true},
                          {908, 90, setup_.sentSplit ? QStringLiteral("ENV/PROD.") : QStringLiteral("VALOR"), true},
                          {1000, 45, QStringLiteral("VL. P/ GRAT."), grat}};
    // A heading is read whole: one wider than its column ("VL. P/ GRAT.")
    // prints smaller instead of past the paper's edge.
    for (const Head& h : heads)
        if (h.show)
            head->addLabel(QRectF(h.x, 46, h.w, 14), h.text, reportFont(8, true))->overflow = Label::Overflow::Shrink;

    Band* det = setDetail(&rows_, 15);
    // The column headed PEDIDO prints CLIENTE, whose text already joins the order's number, date
    // and customer.
    det->add<DataText>(QRectF(0, 0, 330, 15), &rows_, QStringLiteral("CLIENTE"))->font = reportFont(8);
    det->add<DataText>(QRectF(335, 0, 60, 15), &rows_, QStringLiteral("CODPRO"))->font = reportFont(8);
    det->add<DataText>(QRectF(400, 0, 280, 15), &rows_, QStringLiteral("DESCRI"))->font = reportFont(8);
    det->add<DataText>(QRectF(685, 0, 35, 15), &rows_, QStringLiteral("UN"))->font = reportFont(8);
    auto number = [&](double x, double w, const char* name) {
        Label* l = det->addLabel(QRectF(x, 0, w, 15), {}, reportFont(8));
        l->alignment = Qt::AlignRight;
        l->name = QLatin1String(name);
        return l;
    };
    QRLabelNEnv = number(722, 70, "QRLabelNEnv");
    QRLabelNEnvPct = number(792, 40, "QRLabelNEnvPct");
    QRLabelQtde = number(835, 70, "QRLabelQtde");
    QRLabelValor = number(908, 90, "QRLabelValor");
    // This label and QRLabelGrat take nearly the same strip of the line. The kind lines of the
    // sent/not-sent list carry a VALOR_U, which keeps QRLabelGrat blank on them.
    QRLabelEnvPct = number(998, 45, "QRLabelEnvPct");
    QRLabelGrat = number(1000, 45, "QRLabelGrat");
    det->onBeforePrint(this, &ProductionListPrint::lineBeforePrint);

    Band* sum = addBand(BandKind::Summary, 40);
    // The sent/not-sent print ends without a summary, so the grat total is left out along with the
    // three list totals.
    sum->enabled = !setup_.sentSplit;
    const std::tuple<double, QString, double> totals[] = {{0, QStringLiteral("Qtde Outros:"), setup_.qtdeOutros},
                                                          {300, QStringLiteral("Qtde_M2:"), setup_.qtdeM2},
                                                          {600, QStringLiteral("Valor Total:"), setup_.valorTotal}};
    int n = 0;
    for (const auto& [x, caption, value] : totals) {
        sum->addLabel(QRectF(x, 8, 90, 16), caption, reportFont(9, true));
        Label* v = sum->addLabel(QRectF(x + 90, 8, 150, 16), kit::text::formatFloat(kListTotalMask, value),
                                 reportFont(9, true));
        v->alignment = Qt::AlignRight;
        v->name = QStringLiteral("QRLabelTotal%1").arg(++n);
    }
    // Created empty, as the sum is known only once the detail lines have gone through
    // lineBeforePrint.
    QRLabelGratTotal = sum->addLabel(QRectF(900, 8, 140, 16), {}, reportFont(9, true));
    QRLabelGratTotal->alignment = Qt::AlignRight;
    QRLabelGratTotal->name = QStringLiteral("QRLabelGratTotal");
    sum->onBeforePrint(this, &ProductionListPrint::summaryBeforePrint);
    onBeforePrint(this, &ProductionListPrint::start);
}

// Runs before printing starts. Without it a second run of the same report would add to the first
// run's grat total and might begin on the other stripe colour.
void ProductionListPrint::start()
{
    plainLines_ = 0;
    grat_ = {};
}

void ProductionListPrint::lineBeforePrint(Band& band, bool&)
{
    const bool header = !rows_.value(QStringLiteral("CLIENTE")).toString().isEmpty();
    const QVariant valorU = rows_.value(QStringLiteral("VALOR_U"));
    const kit::text::Money valorT = kit::text::Money::fromVariant(rows_.value(QStringLiteral("VALOR_T")));
    const double qtde = rows_.value(QStringLiteral("QTDE")).toDouble();
    // The same labels serve every row, so a heading would otherwise repeat the figures of the line
    // before it.
    for (Label* l : {QRLabelNEnv, QRLabelNEnvPct, QRLabelQtde, QRLabelValor, QRLabelEnvPct, QRLabelGrat})
        l->caption.clear();
    if (header) {
        band.color = QColor(232, 232, 208);
        return;
    }
    // Only plain lines advance the counter, so headings and subtotals in between do not upset the
    // alternation.
    if (valorU.isNull())
        band.color = (plainLines_++ % 2 == 0) ? QColor(247, 247, 247) : QColor(Qt::white);
    else
        band.color = QColor(255, 255, 176);
    QRLabelQtde->caption = kit::text::formatFloat(kListMask, qtde);
    QRLabelValor->caption = kit::text::formatFloat(kListMask, valorT);
    if (setup_.sentSplit) {
        const kit::text::Money notSent = kit::text::Money::fromVariant(valorU);
        QRLabelNEnv->caption = kit::text::formatFloat(kListMask, notSent);
        // With 40,00 not sent and 100,00 sent the share is 40 / 140, or 28,57. The sign test also
        // keeps a line with both values at zero from dividing by zero.
        const double share = notSent.sign() > 0 ? kit::text::roundHalfUp(notSent / (valorT + notSent) * 100.0, 2) : 0.0;
        QRLabelNEnvPct->caption = kit::text::formatFloat(QStringLiteral("0.##"), share) + QStringLiteral("%");
        // Taken from 100 rather than computed from the values, so the two printed shares add up to
        // 100: 28,57 and 71,43.
        QRLabelEnvPct->caption =
            kit::text::formatFloat(QStringLiteral("0.##"), kit::text::roundHalfUp(100.0 - share, 2)) +
            QStringLiteral("%");
    }
    // Subtotals repeat the value of the items above them, so counting them too would double the
    // grat total. At 10 percent an item of 150,00 adds 15,00.
    if (setup_.gratPercent > 0 && valorT.sign() > 0 && valorU.isNull()) {
        const kit::text::Money g = valorT.percent(setup_.gratPercent, kit::text::kCents);
        QRLabelGrat->caption = kit::text::formatFloat(kListMask, g);
        grat_ += g;
    }
}

void ProductionListPrint::summaryBeforePrint(Band&, bool&)
{
    QRLabelGratTotal->caption = grat_ > kit::text::Money{} ? kit::text::formatFloat(kListMask, grat_) : QString();
}

}  // namespace operations::production
