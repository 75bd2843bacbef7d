/*
 * Builds a printed cheque list from the columns and totals the caller describes. One pass over the
 * columns places each caption above its detail text and remembers where VALOR falls, and the
 * summary then sets its totals by that position. listRows prepares the rows beforehand, and a
 * column it adds can be named as a field like the others.
 */
#include "finance/cheques/ChequeListLayout.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"

namespace finance::cheques {

using namespace kit::report;

ChequeListLayout::ChequeListLayout(QVector<QVariantMap> rows, const QString& companyName, const QString& heading,
                                   const QVector<ListColumn>& cols, const QVector<ListTotal>& totals, bool landscape,
                                   std::optional<int> preprintedHeader)
    : rows_(std::move(rows))
{
    page = landscape ? PageSetup::a4Landscape() : PageSetup::a4();
    title = heading;
    const double width = landscape ? 1040 : 720;
    Band* header = addBand(BandKind::PageHeader, 76);
    header->addLabel(QRectF(0, 0, width - 130, 18), companyName, reportFont(11, true));
    header->add<SysData>(QRectF(width - 120, 0, 120, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    Label* head = header->addLabel(QRectF(0, 22, width - 130, 18), heading, reportFont(10, true));
    head->name = QStringLiteral("Titulo");
    header->add<SysData>(QRectF(width - 120, 22, 120, 16), SysData::Kind::DateTime);
    const QFont bold = reportFont(8, true);
    const QFont plain = reportFont(8);
    Band* detail = setDetail(&rows_, 16);
    detail->shading = Shading{};
    // Left edge of the current column: widths of 80 and 100 put the first three columns at 0, 80
    // and 180. Texts are 4 narrower than their column to leave a gap, and the widths together
    // should stay within `width`.
    double x = 0;
    double valueX = -1;
    double valueWidth = 0;
    for (const ListColumn& c : cols) {
        Label* cap = header->addLabel(QRectF(x, 56, c.width - 4, 14), c.caption, bold);
        auto* t = detail->add<DataText>(QRectF(x, 0, c.width - 4, 14), &rows_, c.field, c.format);
        t->font = plain;
        t->autoSize = false;
        if (c.right) {
            cap->alignment = Qt::AlignRight;
            cap->autoSize = false;
            t->alignment = Qt::AlignRight;
        }
        if (c.field == QLatin1String("VALOR")) {
            valueX = x;
            valueWidth = c.width - 4;
        }
        x += c.width;
    }
    header->add<Shape>(QRectF(0, 72, width, 1), Shape::Kind::HorzLine);
    leaveHeaderBlank(preprintedHeader);

    // Each total takes 18 in height: two of them give a band of 44, with lines at 6 and 24, the
    // last ending at 40.
    Band* summary = addBand(BandKind::Summary, 8 + 18 * totals.size());
    double y = 6;
    for (const ListTotal& t : totals) {
        // With VALOR at 400 the caption runs from 250 to 396 and the amount starts at 400. The
        // lower bound of 0 keeps a caption on the page when the column starts left of 150.
        summary->addLabel(QRectF(std::max(0.0, valueX - 150), y, 146, 16), t.caption, bold);
        auto* sum = summary->add<MoneySum>(QRectF(std::max(0.0, valueX), y, valueWidth, 16), &rows_,
                                           QStringLiteral("VALOR"), QStringLiteral("#########,0.00"));
        sum->name = t.caption;
        sum->amount = t.amount;
        sum->alignment = Qt::AlignRight;
        sum->autoSize = false;
        sum->font = bold;
        y += 18;
    }
}

// `extra` changes the collected rows in place, one at a time. An empty one is skipped, since
// calling an empty std::function throws.
QVector<QVariantMap> listRows(const kit::db::DataSet& ds, const std::function<void(QVariantMap&)>& extra)
{
    QVector<QVariantMap> rows = rowsOf(ds);
    if (extra)
        for (QVariantMap& r : rows)
            extra(r);
    return rows;
}

}  // namespace finance::cheques
