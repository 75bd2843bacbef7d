/*
 * Assembles a report from bands, groups and sections, and lays it out into the pages of a
 * Document. generate() runs a Pass over the report, and an earlier one just to count pages when
 * the total must be known beforehand. A Pass walks the rows section by section and gives a band
 * its turn: handler, placing, drawing, then its child. place() finds the position and opens a new
 * page when needed, which in turn gives the footer and the headers their turns. What ties the
 * bands together is y_, the next free position, bodyBottom_, the limit above the page footer, and
 * pageHasBody_, which prevents page breaks on a page that holds only headers.
 */
#include "kit/report/Report.h"

#include "kit/report/BandBreak.h"
#include "kit/report/BandPlan.h"
#include "kit/report/Canvas.h"
#include "kit/report/Fonts.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace kit::report {

Report::Report() : overlay_(std::make_unique<Band>(BandKind::PageOverlay, 0.0, QStringLiteral("overlay")))
{
    installFontSubstitutes();
}

Report::~Report() = default;

double Report::columnWidth() const
{
    const double w = page.printableRect().width();
    if (columns <= 1)
        return w;
    // The gaps lie between the columns only: 700 wide with three columns and a space of 20 gives
    // (700 - 40) / 3 = 220.
    return (w - columnSpace * (columns - 1)) / columns;
}

Band* Report::newBand(BandKind kind, double height, const QString& name)
{
    // bands_ owns the band, while groups and sections keep bare pointers to it. The pointers stay
    // good as bands_ grows, because the bands themselves do not move.
    bands_.push_back(std::make_unique<Band>(kind, height, name));
    return bands_.back().get();
}

Band* Report::addBand(BandKind kind, double height, const QString& name)
{
    // The other kinds have builders of their own, which also link the band to its section or
    // group.
    Q_ASSERT(kind == BandKind::Title || kind == BandKind::PageHeader || kind == BandKind::ColumnHeader ||
             kind == BandKind::Summary || kind == BandKind::PageFooter);
    return newBand(kind, height, name);
}

Band* Report::band(BandKind kind) const
{
    // The first band of the kind wins, and a pass asks for its title, headers, summary and footer
    // this way. Null is a normal answer, which turn() accepts.
    for (const auto& b : bands_)
        if (b->kind() == kind)
            return b.get();
    return nullptr;
}

void Report::leaveHeaderBlank(std::optional<int> height)
{
    Band* header = band(BandKind::PageHeader);
    if (!header || !height)
        return;
    // The header still takes this height on the page, but draw() leaves a blank band of fixed
    // height empty. Without a height nothing changes.
    header->fixedHeight = *height;
    header->blank = true;
}

Band* Report::setDetail(RowSource* rows, double height, const QString& name)
{
    // The rows are borrowed and must outlive the report's passes. With a null source the detail
    // prints once, without a row.
    detail_.rows = rows;
    detail_.detail = newBand(BandKind::Detail, height, name);
    return detail_.detail;
}

Group& Report::addGroup(const QStringList& keyFields, double headerHeight, double footerHeight, const QString& name)
{
    return addGroup(detail_, keyFields, headerHeight, footerHeight, name);
}

Group& Report::addGroup(Section& section, const QStringList& keyFields, double headerHeight, double footerHeight,
                        const QString& name)
{
    // Groups are added from the outermost inwards, as a change in one also ends those added after
    // it. A height of 0 makes no band, yet the group still breaks.
    Group g;
    g.keyFields = keyFields;
    if (headerHeight > 0)
        g.header =
            newBand(BandKind::GroupHeader, headerHeight, name.isEmpty() ? name : name + QStringLiteral("Header"));
    if (footerHeight > 0)
        g.footer =
            newBand(BandKind::GroupFooter, footerHeight, name.isEmpty() ? name : name + QStringLiteral("Footer"));
    section.groups.push_back(g);
    return section.groups.back();
}

Section& Report::addSubDetail(RowSource* rows, double height, const QString& name)
{
    return addSubDetail(detail_, rows, height, name);
}

Section& Report::addSubDetail(Section& master, RowSource* rows, double height, const QString& name)
{
    // Allocated on its own, so the reference returned stays good when the master gets more
    // sub-details.
    auto s = std::make_unique<Section>();
    s->rows = rows;
    s->detail = newBand(BandKind::Detail, height, name);
    master.subDetails.push_back(std::move(s));
    return *master.subDetails.back();
}

Band* Report::addSectionHeader(Section& section, double height, const QString& name)
{
    section.header = newBand(BandKind::SectionHeader, height, name);
    return section.header;
}

Band* Report::addSectionFooter(Section& section, double height, const QString& name)
{
    section.footer = newBand(BandKind::SectionFooter, height, name);
    return section.footer;
}

namespace {
bool bandNeedsPageCount(const Band* b)
{
    for (; b; b = b->child())
        for (const auto& c : b->controls())
            if (auto* s = dynamic_cast<const SysData*>(c.get()); s && s->needsPageCount())
                return true;
    return false;
}
}  // namespace

bool Report::needsPageCount() const
{
    // The overlay is not in bands_, so it is looked at apart.
    if (bandNeedsPageCount(overlay_.get()))
        return true;
    for (const auto& b : bands_)
        if (bandNeedsPageCount(b.get()))
            return true;
    return false;
}

// ---- one pass over the report --------------------------------------------------

class Pass {
public:
    Pass(Report& r, Document& doc, FontMetricsCache& metrics, bool countOnly = false)
        : r_(r), doc_(doc), canvas_(doc, metrics), area_(r.page.printableRect())
    {
        canvas_.printed = r.printed_;
        canvas_.pageCount = r.pageCount_;
        canvas_.setDiscard(countOnly);
        // Child chains are followed too, so a sum in a child band is found. Detail bands and their
        // children are noted as lines of a list, which decides in place() how their values may
        // grow.
        for (const auto& b : r_.bands_) {
            collectSums(b.get());
            if (b->kind() == BandKind::Detail)
                for (const Band* line = b.get(); line; line = line->child())
                    listBands_.insert(line);
        }
        collectSums(r_.overlay_.get());
    }

    void run()
    {
        r_.pageNumber_ = 0;
        for (MoneySum* s : sums_)
            s->reset();
        if (r_.beforePrint)
            r_.beforePrint(r_);
        // With no rows and printIfEmpty off the pass ends before any page is started, so the
        // document has no pages. Both report handlers still run.
        if (!r_.printIfEmpty && r_.detail_.rows) {
            r_.detail_.rows->reset();
            if (r_.detail_.rows->rowCount() == 0) {
                if (r_.afterPrint)
                    r_.afterPrint(r_);
                return;
            }
        }
        // The title's handler runs before the first page header is drawn; the
        // title itself prints under it.
        Band* title = r_.band(BandKind::Title);
        bool titlePrint = false;
        // Kept apart from titlePrint so that afterPrint also runs when the handler refused the
        // title, as turn() does for other bands.
        const bool titleTurn = title && title->enabled;
        if (titleTurn) {
            titlePrint = true;
            if (title->beforePrint)
                title->beforePrint(*title, titlePrint);
            titlePrint = titlePrint && title->enabled;
        }
        startPage(true);
        if (title) {
            if (titlePrint)
                place(*title, Mode::Flow);
            if (titleTurn && title->afterPrint)
                title->afterPrint(*title, titlePrint);
            turn(title->child());
        }
        // Placing the column header marks the page as having a body. The former value is put back,
        // or a first detail with forceNewPage would leave a page holding nothing but headers.
        const bool hadBody = pageHasBody_;
        turn(r_.band(BandKind::ColumnHeader));
        pageHasBody_ = hadBody;

        runSection(r_.detail_, true);
        closeColumns();
        turn(r_.band(BandKind::Summary));
        finishPage(true);
        if (r_.afterPrint)
            r_.afterPrint(r_);
    }

private:
    // Flow stacks bands down the page, Cell puts a label in its column, and Bottom sets the page
    // footer against the lower edge.
    enum class Mode { Flow, Cell, Bottom };

    // A band's turn: its handler, then the band if it still prints, then its child.
    void turn(Band* b, Mode mode = Mode::Flow)
    {
        if (!b)
            return;
        if (b->enabled) {
            bool print = true;
            // Chosen before the handler, which can still override the colour. Only lines that
            // print are counted below, so the colours alternate on paper even when some rows are
            // refused.
            if (b->shading)
                b->color = shadedLines_[b] % 2 == 0 ? b->shading->first : b->shading->second;
            if (b->beforePrint)
                b->beforePrint(*b, print);
            // A handler can refuse the band by clearing print or by disabling the band; afterPrint
            // then learns that it did not print.
            print = print && b->enabled;
            if (print) {
                place(*b, mode);
                if (b->shading)
                    ++shadedLines_[b];
            }
            if (b->afterPrint)
                b->afterPrint(*b, print);
        }
        // Comes after afterPrint, so that handler can still read the total. It happens even when
        // the band was disabled or refused.
        if (!sums_.empty())
            for (const auto& c : b->controls())
                if (auto* s = dynamic_cast<MoneySum*>(c.get()); s && s->resetAfterPrint)
                    s->reset();
        // The child gets its turn even if its parent did not print.
        turn(b->child(), mode == Mode::Bottom ? Mode::Flow : mode);
    }

    // ---- sums --------------------------------------------------------------

    void collectSums(Band* b)
    {
        for (; b; b = b->child())
            for (const auto& c : b->controls())
                if (auto* s = dynamic_cast<MoneySum*>(c.get()))
                    sums_.push_back(s);
    }

    // After a row's detail turn, so a page total leaves out a row that moved
    // on to the next page.
    void addToSums(const RowSource* rows)
    {
        for (MoneySum* s : sums_)
            if (s->source == rows)
                s->addCurrentRow();
    }

    // The band's controls worked out for this turn, `width` wide; returns
    // how tall the band prints.
    double prepare(Band& b, double width, bool mayGrow, bool list)
    {
        // The results stay in the controls and draw() uses those of the last call, so a trial with
        // other settings must be followed by a call with the settings chosen.
        BandPlan& plan = plans_[&b];
        plan.update(b, 0, width, mayGrow, list);
        // The band is as tall as designed or as its lowest enabled control, whichever is more, and
        // then as the plan's push leaves it. A fixed height overrides that.
        double h = b.height;
        for (const auto& c : b.controls())
            if (c->enabled) {
                c->prepare(canvas_);
                h = std::max(h, c->bottom());
            }
        h = plan.push(b, h);
        return b.fixedHeight ? std::max(0.0, *b.fixedHeight) : h;
    }

    // A band of fixed height draws only what stands within it.
    static bool within(const Band& b, const Control& c, double h) { return !b.fixedHeight || c.bottom() <= h + 0.01; }

    // Measures the band, settles where it goes, then draws it. The measuring may be repeated with
    // less freedom to grow, and once more if the band lands on another page.
    void place(Band& b, Mode mode)
    {
        const bool cell = mode == Mode::Cell && r_.columns > 1;
        const double width = cell ? r_.columnWidth() : area_.width();
        // The page footer's place is kept on every page at its height, and a
        // label stays the size of its stock: their values do not go on.
        bool mayGrow = mode == Mode::Flow && b.kind() != BandKind::PageFooter;
        // A line of a list keeps each value in its column; labels side by
        // side are no list.
        bool list = mode == Mode::Flow && listBands_.count(&b) > 0;
        double h = prepare(b, width, mayGrow, list);
        // The room a page has under its headers. With freshTop_ 100 and bodyBottom_ 1000 it is
        // 900, and a taller band fits on no page.
        const double wholePage = bodyBottom_ - freshTop_ + 0.01;
        // A sheet printed per row (a client's form) that its columns going on
        // would make taller than a page is no line of a list: its values take
        // the room beside them as a document's do.
        if (mayGrow && list && h > wholePage) {
            const double asSheet = prepare(b, width, true, false);
            if (asSheet <= wholePage) {
                list = false;
                h = asSheet;
            } else {
                // The trial did not help, so the controls are prepared again as a list line.
                h = prepare(b, width, true, true);
            }
        }
        // Nor does a band its values would make taller than a page: a label
        // as tall as its paper keeps its size and cuts them.
        if (mayGrow && h > wholePage) {
            const double asDesigned = prepare(b, width, false, list);
            if (asDesigned <= wholePage) {
                mayGrow = false;
                h = asDesigned;
            } else {
                h = prepare(b, width, true, list);
            }
        }
        QPointF origin;
        const int pageBefore = r_.pageNumber_;
        if (mode == Mode::Bottom) {
            // Measured up from the lower edge; y_ is left alone, since the body already ends above
            // this place.
            origin = QPointF(area_.left(), area_.bottom() - h);
            if (Page* page = canvas_.page())
                page->footer = QRectF(origin, QSizeF(width, h));
        } else if (cell) {
            origin = cellOrigin(h, b.forceNewPage);
        } else {
            closeColumns();
            // With freshTop_ 100 and bodyBottom_ 1000, a band of 300 at y_ 800 moves to a new
            // page, while one of 950 starts at 800 and is broken. pageHasBody_ keeps a break from
            // leaving a page with only its headers.
            if (b.forceNewPage && pageHasBody_)
                newPage();
            // A band that no page could hold whole starts here and goes on
            // over the next pages; any other moves on to a new page.
            if (y_ + h > bodyBottom_ + 0.01 && pageHasBody_ && h <= bodyBottom_ - freshTop_ + 0.01)
                newPage();
            origin = QPointF(area_.left(), y_);
            y_ += h;
        }
        if (r_.pageNumber_ != pageBefore) {
            // Page numbers and the like belong to the page the band landed on.
            const double h2 = prepare(b, width, mayGrow, list);
            // y_ has already moved by the first height, so only the difference is added: 40 that
            // became 55 adds 15.
            if (mode != Mode::Cell)
                y_ += h2 - h;
            h = h2;
        }
        // Only flowing bands are broken over pages; labels and the page footer are drawn whole.
        if (mode == Mode::Flow && origin.y() + h > bodyBottom_ + 0.01) {
            drawOverPages(b, origin, QSizeF(width, h), list);
            pageHasBody_ = true;
            return;
        }
        draw(b, origin, QSizeF(width, h), list);
        if (mode != Mode::Bottom)
            pageHasBody_ = true;
    }

    void draw(Band& b, QPointF origin, QSizeF size, bool list)
    {
        // place() has already taken the band's room, so leaving here keeps the space and draws
        // nothing.
        if (b.fixedHeight && (b.blank || size.height() <= 0))
            return;
        canvas_.setListLine(list);
        const QRectF r(origin, size);
        // Items are painted in the order they are added, so the fill goes in first, under the
        // frame and the controls.
        if (b.color.isValid()) {
            Item fill;
            fill.kind = ItemKind::Rect;
            fill.rect = r;
            fill.penWidth = 0;
            fill.fill = b.color;
            canvas_.add(std::move(fill));
        }
        auto edge = [&](QPointF a, QPointF z) {
            Item l;
            l.kind = ItemKind::Line;
            // The rectangle only carries the line's two end points, so it is flat in one
            // direction.
            l.rect = QRectF(a, z);
            l.penWidth = b.frame.width;
            l.color = b.frame.color;
            canvas_.add(std::move(l));
        };
        if (b.frame.top)
            edge(r.topLeft(), r.topRight());
        if (b.frame.bottom)
            edge(r.bottomLeft(), r.bottomRight());
        if (b.frame.left)
            edge(r.topLeft(), r.bottomLeft());
        if (b.frame.right)
            edge(r.topRight(), r.bottomRight());
        for (const auto& c : b.controls())
            if (c->enabled && within(b, *c, size.height()))
                c->draw(canvas_, origin + QPointF(0, c->pushedDown));
        canvas_.setListLine(false);
    }

    static void shiftDown(QVector<Item>& items, double dy)
    {
        for (Item& it : items) {
            it.rect.translate(0, dy);
            // Bars have page coordinates of their own and do not follow the item's rectangle.
            for (QRectF& bar : it.bars)
                bar.translate(0, dy);
        }
    }

    // A band that does not fit on the page even alone goes on over the next
    // pages, broken between lines (see BandBreak.h).
    void drawOverPages(Band& b, QPointF origin, QSizeF size, bool list)
    {
        // The band is drawn whole onto a scratch page and its items are then dealt out to the real
        // pages. Discarding is switched off meanwhile, because a counting pass needs the items to
        // find the same breaks and so the same number of pages.
        Page drawn;
        Page* page = canvas_.page();
        const bool discarding = canvas_.discards();
        canvas_.setPage(&drawn);
        canvas_.setDiscard(false);
        draw(b, origin, size, list);
        canvas_.setPage(page);
        canvas_.setDiscard(discarding);
        const auto step = [this](const Item& it) {
            return it.lineHeight > 0 ? it.lineHeight : canvas_.metrics().lineHeight(doc_.fonts[it.font]);
        };
        QVector<Item> items = std::move(drawn.items);
        // end is where the band's bottom will lie; it moves with the items at each break and
        // becomes y_ at the finish.
        double top = origin.y(), end = origin.y() + size.height();
        // On each page it goes on to, its lines keep the gap the band gives
        // above its first one, clear of the rule that ends a page header.
        double lead = size.height();
        // Starts at the band's height for a band without items. A background fill begins at the
        // top and makes it 0.
        for (const Item& it : items)
            lead = std::min(lead, it.rect.top() - top);
        lead = std::max(0.0, lead);
        for (;;) {
            BandPieces pieces = breakBand(items, top + lead, bodyBottom_, step);
            if (pieces.nothingFits && pageHasBody_) {
                // Not even its first line fits under what the page holds.
                newPage();
                // The whole remainder moves to the new page and is tried again. newPage() clears
                // pageHasBody_, so this cannot repeat without end.
                const double dy = y_ - top;
                shiftDown(items, dy);
                top = y_;
                end += dy;
                continue;
            }
            for (Item& it : pieces.here)
                canvas_.add(std::move(it));
            // A page whose header leaves no room at all takes the rest as it is.
            if (pieces.rest.isEmpty() || (pieces.here.isEmpty() && pieces.breakAt <= top + lead + 0.01)) {
                for (Item& it : pieces.rest)
                    canvas_.add(std::move(it));
                break;
            }
            newPage();
            items = std::move(pieces.rest);
            // The break point lands just under the headers, plus the lead. With y_ 120, lead 5 and
            // a break at 980, dy is -855: a line at 980 goes to 125, and an end of 1400 to 545.
            const double dy = y_ + lead - pieces.breakAt;
            shiftDown(items, dy);
            top = y_;
            end += dy;
        }
        y_ = end;
    }

    // ---- labels side by side ---------------------------------------------

    QPointF cellOrigin(double h, bool forceNewPage)
    {
        const double cw = r_.columnWidth();
        // The first label opens the grid where the flow had got to.
        if (!inColumns_) {
            inColumns_ = true;
            col_ = 0;
            rowTop_ = colTop_ = cellY_ = y_;
            rowHeight_ = 0;
            colBottom_ = y_;
        }
        if (forceNewPage && pageHasBody_) {
            newPage();
            // Asked again on the new page, where newPage() has restarted the grid; false keeps it
            // from breaking twice.
            return cellOrigin(h, false);
        }
        if (r_.columnOrder == ColumnOrder::AcrossThenDown) {
            // The row is full, so the next one starts below its tallest label.
            if (col_ >= r_.columns) {
                rowTop_ += rowHeight_;
                rowHeight_ = 0;
                col_ = 0;
            }
            // A label taller than the page is placed anyway when nothing stands before it;
            // otherwise this would open pages without end.
            if (rowTop_ + h > bodyBottom_ + 0.01 && (pageHasBody_ || col_ > 0)) {
                newPage();
                return cellOrigin(h, false);
            }
            // With columns 220 wide and a space of 20, the third one starts 480 from the left
            // edge.
            const QPointF o(area_.left() + col_ * (cw + r_.columnSpace), rowTop_);
            rowHeight_ = std::max(rowHeight_, h);
            ++col_;
            colBottom_ = std::max(colBottom_, rowTop_ + rowHeight_);
            return o;
        }
        // Goes to the next column, and after the last to a new page. The second test keeps a label
        // too tall for an empty column where it is.
        if (cellY_ + h > bodyBottom_ + 0.01 && cellY_ > colTop_) {
            ++col_;
            cellY_ = colTop_;
            if (col_ >= r_.columns) {
                newPage();
                return cellOrigin(h, false);
            }
        }
        const QPointF o(area_.left() + col_ * (cw + r_.columnSpace), cellY_);
        cellY_ += h;
        colBottom_ = std::max(colBottom_, cellY_);
        return o;
    }

    void closeColumns()
    {
        if (!inColumns_)
            return;
        inColumns_ = false;
        // The flow goes on below the lowest label of any column, not below the last one placed.
        y_ = std::max(y_, colBottom_);
    }

    // ---- pages ---------------------------------------------------------------

    void startPage(bool first)
    {
        Page p;
        p.number = ++r_.pageNumber_;
        p.size = r_.page.pageSize();
        p.printable = area_;
        // Pages of a report hold about as many items as the page before.
        if (!doc_.pages.isEmpty() && !canvas_.discards())
            p.items.reserve(doc_.pages.last().items.size() + 16);
        // The canvas gets its pointer after the append, which may move the pages in memory.
        doc_.pages.append(std::move(p));
        canvas_.setPage(&doc_.pages.last());
        canvas_.pageNumber = r_.pageNumber_;
        y_ = area_.top();
        inColumns_ = false;
        Band* footer = r_.band(BandKind::PageFooter);
        // Reserved at the footer's designed height, and before the headers take their turns,
        // because place() needs the limit.
        bodyBottom_ = area_.bottom() - (footer && footer->enabled ? footer->height : 0.0);
        // Cleared before the headers so that the page header cannot ask for another page from
        // inside this one's start, and again after them because placing them sets it.
        pageHasBody_ = false;
        if (!first || r_.firstPageHeader)
            turn(r_.band(BandKind::PageHeader));
        // On the first page run() prints the column header itself, under the title.
        if (!first)
            turn(r_.band(BandKind::ColumnHeader));
        pageHasBody_ = false;
        freshTop_ = y_;
    }

    void finishPage(bool last)
    {
        closeColumns();
        if (!last || r_.lastPageFooter)
            turn(r_.band(BandKind::PageFooter), Mode::Bottom);
        Band* overlay = r_.overlay_.get();
        // The overlay's controls stand in page coordinates and are added last, so they paint over
        // the body and the footer. No handlers run for it.
        plans_[overlay].update(*overlay, area_.left(), area_.right(), false);
        for (const auto& c : overlay->controls())
            if (c->enabled) {
                c->prepare(canvas_);
                c->draw(canvas_, QPointF(0, 0));
            }
    }

    void newPage()
    {
        // Saved first, since finishing and starting a page both clear it. The grid then starts
        // again under the new headers.
        const bool cols = inColumns_;
        finishPage(false);
        startPage(false);
        if (cols) {
            inColumns_ = true;
            col_ = 0;
            rowTop_ = colTop_ = cellY_ = colBottom_ = y_;
            rowHeight_ = 0;
        }
    }

    // ---- rows ------------------------------------------------------------------

    QVariant groupKey(const Group& g, const RowSource& src, int row) const
    {
        // A key function takes precedence over the fields. Several fields are compared as one
        // list, so a change in any of them breaks the group.
        if (g.key)
            return g.key(src, row);
        if (g.keyFields.size() == 1)
            return src.value(row, g.keyFields.front());
        QVariantList k;
        for (const QString& f : g.keyFields)
            k << src.value(row, f);
        return k;
    }

    void runSection(Section& s, bool master)
    {
        RowSource* src = s.rows;
        if (src)
            src->reset();
        // A section without a source runs once, with no row and no groups. With a source but no
        // rows, its header and footer are left out too, unless printIfEmpty is set.
        const int n = src ? src->rowCount() : 1;
        if (n == 0 && !s.printIfEmpty)
            return;
        restartShading(s, !master);
        turn(s.header);
        const int levels = src ? int(s.groups.size()) : 0;
        // The keys of the current row and of the one after it.
        QVector<QVariant> cur(levels), next(levels);
        int breakLevel = 0;  // headers from this level inwards print before the row
        for (int i = 0; i < n; ++i) {
            if (src)
                src->moveTo(i);
            if (i == 0)
                for (int l = 0; l < levels; ++l)
                    cur[l] = groupKey(s.groups[size_t(l)], *src, 0);
            restartShading(s, breakLevel < levels);
            for (int l = breakLevel; l < levels; ++l)
                turn(s.groups[size_t(l)].header);

            // Only the main detail goes into label columns; sub-details flow at full width.
            turn(s.detail, master && r_.columns > 1 ? Mode::Cell : Mode::Flow);
            if (src)
                addToSums(src);
            // Runs while the master's row is current, so a sub-detail can follow it, and resets
            // its own rows each time.
            for (auto& sub : s.subDetails)
                runSection(*sub, false);

            // Footers print while the group's last row is still current.
            int endLevel = 0;
            if (i < n - 1) {
                endLevel = levels;
                // Finds the outermost key that changes. With groups city and street, (A, x) to (A,
                // y) gives 1 and ends the street alone; (A, x) to (B, x) gives 0 and ends both.
                // The loop goes on past the change because all the keys become the current ones.
                for (int l = 0; l < levels; ++l) {
                    next[l] = groupKey(s.groups[size_t(l)], *src, i + 1);
                    if (endLevel == levels && !(next[l] == cur[l]))
                        endLevel = l;
                }
            }
            // Footers close from the inside out, and the headers of the next row open from the
            // outside in. After the last row endLevel is 0, so all groups close.
            for (int l = levels - 1; l >= endLevel; --l)
                turn(s.groups[size_t(l)].footer);
            breakLevel = endLevel;
            std::swap(cur, next);
        }
        turn(s.footer);
    }

    // A shaded detail that starts again at each group (or each run of a
    // sub-detail) takes its first colour there.
    void restartShading(const Section& s, bool atStart)
    {
        if (atStart && s.detail && s.detail->shading && s.detail->shading->restartEachGroup)
            shadedLines_[s.detail] = 0;
    }

    Report& r_;
    Document& doc_;
    Canvas canvas_;
    QRectF area_;
    // The next free position of the flow, in page coordinates.
    double y_ = 0;
    double bodyBottom_ = 0;
    double freshTop_ = 0;  // where the body of the last page started, under its headers
    bool pageHasBody_ = false;

    bool inColumns_ = false;
    // The next column to fill when going across, the current one when going down.
    int col_ = 0;
    // Going across: the top of the current row and its tallest label so far.
    double rowTop_ = 0, rowHeight_ = 0;
    // Going down: where the columns start and the next free place in the current one. colBottom_
    // is the lowest point reached in either order.
    double colTop_ = 0, cellY_ = 0, colBottom_ = 0;

    // Bare pointers into the report's bands, collected once, so no sum may be added or removed
    // during a pass.
    std::vector<MoneySum*> sums_;
    std::unordered_map<const Band*, BandPlan> plans_;
    std::unordered_map<const Band*, int> shadedLines_;
    std::unordered_set<const Band*>
        listBands_;  // the detail bands and their children  // lines printed in this pass, by shaded band
};

Document Report::generate()
{
    FontMetricsCache* metrics = &printMetrics();
    metrics->forgetWidths();
    // Taken once, so both passes print the same time.
    printed_ = fixedPrinted_.isValid() ? fixedPrinted_ : QDateTime::currentDateTime();
    pageCount_ = 0;
    // The counting pass still makes pages but discards their items. It runs the handlers and reads
    // the rows as the real one does, so a handler that keeps totals must clear them in
    // beforePrint.
    if (twoPass || needsPageCount()) {
        Document first;
        Pass(*this, first, *metrics, true).run();
        pageCount_ = first.pageCount();
    }
    Document doc;
    doc.title = title;
    Pass(*this, doc, *metrics).run();
    pageNumber_ = 0;
    pageCount_ = doc.pageCount();
    return doc;
}

}  // namespace kit::report
