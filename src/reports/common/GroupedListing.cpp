/*
 * Turns a ListingSpec into a printable report. The constructor flattens the groups into one row
 * set and lays out the header, the optional chart, group headings, detail line and summary, with
 * positions in millimetres. While printing, detailBeforePrint() adjusts the same detail controls
 * for each row, guided by row keys that start with an underscore. Totals arrive as finished text
 * in the spec; none is added up here.
 */
#include "reports/common/GroupedListing.h"

#include <algorithm>

#include "kit/report/Units.h"

namespace reports {

using namespace kit::report;

GroupedListing::GroupedListing(ListingSpec spec) : spec_(std::move(spec))
{
    title = spec_.windowTitle;
    // An explicit paper wins over the landscape flag. The usable width follows from it: 210 mm
    // paper with 10 mm margins at both sides leaves 190.
    page = spec_.paper.value_or(spec_.landscape ? PageSetup::a4Landscape() : PageSetup::a4());
    const double width = page.paperMm.width() - page.marginsMm.left() - page.marginsMm.right();

    QVector<QVariantMap> rows;
    for (int g = 0; g < spec_.groups.size(); ++g) {
        const ListingGroup& grp = spec_.groups[g];
        QVector<QVariantMap> lines = grp.rows;
        if (lines.isEmpty() && spec_.grouped)
            lines << QVariantMap{{QStringLiteral("_SKIP"), true}};
        for (QVariantMap r : lines) {
            // The break key is the group's index, not its heading, so two neighbouring groups with
            // the same heading stay apart.
            r.insert(QStringLiteral("_G"), g);
            r.insert(QStringLiteral("_H"), grp.heading);
            r.insert(QStringLiteral("_H2"), grp.headingRight);
            rows << r;
        }
        // Without grouping, just the first group's rows are printed and later groups are ignored.
        if (!spec_.grouped)
            break;
    }
    rows_.setRows(rows);

    const QFont small = reportFont(8);
    const QFont bold = reportFont(8, true);
    // A period on a line of its own pushes the rest down.
    const double down = spec_.period.isEmpty() ? 0 : 4.5;
    // The logo stands before the company, the texts after it.
    const double left = spec_.logo.isEmpty() ? 0 : 32;
    // A bare header ends under its heading, at the first rule.
    Band* header = addBand(BandKind::PageHeader, mm((spec_.bareHeader ? 15 : 22) + down));
    leaveHeaderBlank(spec_.preprintedHeader);
    if (!spec_.logo.isEmpty()) {
        Image* logo = header->add<Image>(QRectF(0, 0, mm(30), mm(13 + down)));
        logo->loadData(spec_.logo);
        logo->name = QStringLiteral("QRLogo");
    }
    // The 40 mm taken off keep the company clear of the 38 mm page block at the right, with a gap
    // of 2. At width 190 and with a logo, 118 mm remain.
    header->addLabel(QRectF(mm(left), 0, mm(width - 40 - left), mm(6)), spec_.company, spec_.companyFont)->name =
        QStringLiteral("QREmpresa");
    // Caption and number share 38 mm: a caption of more than five characters gets 14 and leaves 24
    // for the number, a shorter one gets 12 and leaves 26.
    const double pageWidth = spec_.pageCaption.size() > 5 ? 14 : 12;
    header->addLabel(QRectF(mm(width - 38), 0, mm(pageWidth), mm(4)), spec_.pageCaption, small)->name =
        QStringLiteral("QRPaginaCaption");
    header->add<SysData>(QRectF(mm(width - 38 + pageWidth), 0, mm(38 - pageWidth), mm(4)), SysData::Kind::PageNumber)
        ->font = small;
    if (!spec_.bareHeader) {
        header
            ->add<SysData>(QRectF(mm(width - 38), mm(4), mm(38), mm(4)), SysData::Kind::Date, QStringLiteral("Data: "))
            ->font = small;
        header
            ->add<SysData>(QRectF(mm(width - 38), mm(8), mm(38), mm(4)), SysData::Kind::Time, QStringLiteral("Hora: "))
            ->font = small;
    }
    // The title carries what the listing is of (the period, a chosen group)
    // and stands left of the date and time: a long one prints whole in a
    // smaller size, never over "Data:" and "Hora:", and never cut before the
    // name it ends with.
    Label* heading =
        header->addLabel(QRectF(mm(left), mm(7), mm(width - 40 - left), mm(5)), spec_.heading, reportFont(9, true));
    heading->name = QStringLiteral("QRTitulo");
    heading->overflow = TextControl::Overflow::Shrink;
    if (!spec_.period.isEmpty())
        header->addLabel(QRectF(mm(left), mm(11.5), mm(width - 40 - left), mm(4.5)), spec_.period, reportFont(9))
            ->name = QStringLiteral("QRPeriodo");
    // The column captions stand between this rule and the next, from 16 to 20 mm. With a period
    // everything moves by 4.5, so the rules go from 14 and 21 to 18.5 and 25.5.
    header->addLine(QRectF(0, mm(14 + down), mm(width), 0));
    if (!spec_.bareHeader)
        header->addLine(QRectF(0, mm(21 + down), mm(width), 0));

    if (spec_.chart) {
        Band* t = addBand(BandKind::Title, mm(62));
        t->add<ChartBox>(QRectF(0, mm(1), mm(width), mm(60)), *spec_.chart)->name = QStringLiteral("DBChart1");
    }
    if (spec_.grouped) {
        Group& g = addGroup({QStringLiteral("_G")}, mm(6), 0);
        // The heading ends 1 mm before the leftmost column title repeated in the group line. At
        // width 190 it starts from 140, and a title at 100 cuts it to 99.
        double headingWidth = width - 50;
        for (const ListingColumn& c : spec_.columns)
            if (spec_.groupTitles.contains(c.field))
                headingWidth = std::min(headingWidth, c.x - 1);
        auto* groupHeading =
            g.header->add<DataText>(QRectF(0, mm(1), mm(headingWidth), mm(4.5)), &rows_, QStringLiteral("_H"));
        groupHeading->font = reportFont(9, true);
        groupHeading->autoSize = false;
        auto* right =
            g.header->add<DataText>(QRectF(mm(width - 48), mm(1), mm(48), mm(4.5)), &rows_, QStringLiteral("_H2"));
        right->alignment = Qt::AlignRight;
        right->autoSize = false;
        right->font = bold;
        // Must run before the column titles are added below, as it names every control in the band
        // and they carry a name of their own.
        for (auto& c : g.header->controls())
            c->name = QStringLiteral("QRGrupo");
        for (const ListingColumn& c : spec_.columns) {
            if (!spec_.groupTitles.contains(c.field))
                continue;
            Label* t = g.header->addLabel(QRectF(mm(c.x), mm(1), mm(c.w), mm(4.5)), c.caption, bold);
            t->name = QStringLiteral("QRGrupoTitulo");
            if (!c.mask.isEmpty()) {
                t->alignment = Qt::AlignRight;
                t->autoSize = false;
            }
        }
    }
    const double line = spec_.lineHeight;
    Band* detail = setDetail(&rows_, mm(line));
    for (const ListingColumn& c : spec_.columns) {
        // A bare header has no column captions, so h is null there and has to be tested before
        // use.
        Label* h = spec_.bareHeader ? nullptr
                                    : header->addLabel(QRectF(mm(c.x), mm(16 + down), mm(c.w), mm(4)), c.caption, bold);
        // A picture column gets no text control. It is kept in pictures_ with its field, and
        // detailBeforePrint() loads the image of the row.
        if (c.picture) {
            Image* p = detail->add<Image>(QRectF(mm(c.x), mm(0.3), mm(c.w), mm(line - 0.5)));
            p->name = c.field;
            p->keepAspect = true;
            pictures_.emplace_back(p, c.field);
            continue;
        }
        auto* d = detail->add<DataText>(QRectF(mm(c.x), mm(0.3), mm(c.w), mm(4)), &rows_, c.field, c.mask);
        d->name = c.field;
        d->font = small;
        d->autoSize = false;
        // A mask also decides alignment: masked values and their captions stand at the right.
        if (!c.mask.isEmpty()) {
            if (h) {
                h->alignment = Qt::AlignRight;
                h->autoSize = false;
            }
            d->alignment = Qt::AlignRight;
        }
        // Both lists grow together, since detailBeforePrint() pairs them by index.
        texts_.push_back(d);
        boldTexts_.push_back(c.bold);
    }
    rule_ = detail->addLine(QRectF(0, mm(line - 0.1), mm(width), 0));
    detail->shading = spec_.shading;
    detail->onBeforePrint(this, &GroupedListing::detailBeforePrint);

    if (!spec_.summaryCaption.isEmpty()) {
        Band* s = addBand(BandKind::Summary, mm(8));
        s->addLine(QRectF(0, mm(0.5), mm(width), 0));
        // Unless placed, the caption stands beside the summary value, and
        // before the first total printed under a column.
        double captionAt = spec_.summaryCaptionAt;
        // A negative position means not placed. At width 190 the caption starts at 100; a total
        // under a column at 120 pulls it to 75, and one under a column at 30 would give -15, which
        // is raised to 0.
        if (captionAt < 0) {
            captionAt = width - 90;
            for (const auto& under : spec_.summaryUnder)
                for (const ListingColumn& c : spec_.columns)
                    if (c.field == under.first)
                        captionAt = std::min(captionAt, c.x - 45);
            captionAt = std::max(0.0, captionAt);
        }
        s->addLabel(QRectF(mm(captionAt), mm(1.5), mm(45), mm(5)), spec_.summaryCaption, reportFont(9, true));
        Label* v = s->addLabel(QRectF(mm(width - 45), mm(1.5), mm(45), mm(5)), spec_.summaryValue, reportFont(9, true));
        v->name = QStringLiteral("QRTotal");
        v->alignment = Qt::AlignRight;
        v->autoSize = false;
        // A total whose field matches no column is not printed.
        for (const auto& [field, text] : spec_.summaryUnder) {
            for (const ListingColumn& c : spec_.columns) {
                if (c.field != field)
                    continue;
                Label* f = s->addLabel(QRectF(mm(c.x), mm(1.5), mm(c.w), mm(5)), text, reportFont(8, true));
                f->name = QStringLiteral("Total_") + field;
                f->alignment = Qt::AlignRight;
                f->autoSize = false;
            }
        }
    }
}

void GroupedListing::detailBeforePrint(Band& band, bool& print)
{
    const QVariantMap& r = rows_.allRows().at(rows_.currentRow());
    if (r.value(QStringLiteral("_SKIP")).toBool()) {
        print = false;
        return;
    }
    // A missing key reads as false, so plain rows need none of these marks.
    const bool red = r.value(QStringLiteral("_RED")).toBool();
    const bool isBold = r.value(QStringLiteral("_BOLD")).toBool();
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        TextControl* c = texts_[i];
        // An empty redOnly colours the whole row; otherwise just the column with that field name,
        // which the constructor gave the control as its name.
        const bool colour = red && (spec_.redOnly.isEmpty() || c->name == spec_.redOnly);
        // Colour and weight are set in both directions, because a red or bold row would otherwise
        // pass its look on to the next.
        c->color = colour ? Qt::red : Qt::black;
        c->font.setBold(isBold || boldTexts_[i]);
    }
    // A row without an image yields a null one, which replaces the picture of the row before.
    for (const auto& [image, field] : pictures_)
        image->picture = r.value(field).value<QImage>();
    rule_->enabled = r.value(QStringLiteral("_RULE")).toBool();
}

}  // namespace reports
