/*
 * Reads figures back out of a laid-out page model and checks that they add up. The reading pass
 * turns page items into rooms, lines and totals-box entries, picking items by cell name or, in the
 * totals box, by caption and position. Each figure carries the step of its last printed decimal,
 * and the line checks use that step to allow for rounding on paper. The checking pass takes the
 * result with the expected document and returns one text per failed comparison. Rooms are matched
 * by position, so their names are compared before anything else.
 */
#include "PaperReading.h"

#include "kit/text/Format.h"

#include <QRegularExpression>
#include <cmath>

namespace paperwalk {

using kit::report::Document;
using kit::report::Item;
using kit::report::ItemKind;

// Accepts only the whole trimmed text as a number: an optional minus, digits plain or grouped by
// dots in threes, then an optional comma and decimals. "1.234,56" and "1234,56" match; "1.25" and
// "5,05 M2" do not, so callers must cut units and captions off first.
std::optional<Figure> figureOf(const QString& raw)
{
    static const QRegularExpression number(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,(\\d+))?$"));
    const QString text = raw.trimmed();
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<Money> money = Money::parse(text);
    if (!money)
        return std::nullopt;
    Figure f;
    f.money = *money;
    f.value = money->toDouble();
    // Group 4 holds the digits after the comma. Without a comma it is empty, so a plain "12" gets
    // a step of 1.
    f.step = std::pow(10.0, -double(m.captured(4).size()));
    return f;
}

namespace {

bool sameLine(const Item& a, const Item& b)
{
    return std::abs(a.rect.top() - b.rect.top()) < 1.5;
}

// "Vlr. do Conj.:     500,00" in a memo: the figure after the text.
std::optional<Figure> figureAfter(const QString& text, const QString& mark)
{
    // The last occurrence counts when the mark stands more than once in the memo.
    const qsizetype at = text.lastIndexOf(mark);
    if (at < 0)
        return std::nullopt;
    // Trimming drops the padding after the mark; without it the first word cut out below would be
    // empty.
    const QString rest = text.mid(at + mark.size()).trimmed();
    return figureOf(rest.section(u'\n', 0, 0).section(u' ', 0, 0));
}

// Takes the lines shaped like "GRANITO = 3,75 M2" and passes over the others. The first group is
// greedy, so a description may itself hold " = ". A description listed twice keeps its last
// figure, because the insert replaces.
QMap<QString, Figure> stonesOf(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^(.*) = (\\S+) M2$"));
    QMap<QString, Figure> out;
    for (const QString& l : text.split(u'\n')) {
        const QRegularExpressionMatch m = line.match(l.trimmed());
        if (!m.hasMatch())
            continue;
        if (const std::optional<Figure> f = figureOf(m.captured(2)))
            out.insert(m.captured(1).trimmed(), *f);
    }
    return out;
}

// Finds totals-box lines by caption text, not by cell name, and pairs each caption with the
// nearest figure to its right. The optional prefix narrows the captions to those of one layout. A
// caption with no figure beside it yields no entry.
void readTotals(const kit::report::Page& page, const Reading& r, std::vector<TotalsLine>& out)
{
    static const QRegularExpression caption(QStringLiteral("^(Sub-Total|\\(\\+\\)|\\(-\\)|Valor Total)"));
    for (const Item& c : page.items) {
        if (c.kind != ItemKind::Text || !caption.match(c.text).hasMatch())
            continue;
        if (!r.totalsCaptionPrefix.isEmpty() && !c.text.startsWith(r.totalsCaptionPrefix))
            continue;
        const Item* best = nullptr;
        for (const Item& v : page.items) {
            // The tops may differ by up to 3 here, wider than in sameLine, and the caption itself
            // is ruled out as its own value.
            if (v.kind != ItemKind::Text || &v == &c || std::abs(v.rect.top() - c.rect.top()) > 3)
                continue;
            if (v.rect.left() <= c.rect.left() || !figureOf(v.text))
                continue;
            // The smallest left edge wins, so a second figure further right on the same height is
            // not taken for this caption.
            if (!best || v.rect.left() < best->rect.left())
                best = &v;
        }
        if (!best)
            continue;
        TotalsLine t;
        t.caption = c.text;
        t.value = *figureOf(best->text);
        // A caption that sets one of these two flags leaves the sign at 0, which keeps it out of
        // the amounts that checkPaper adds up.
        t.subTotal = c.text.startsWith(QLatin1String("Sub-Total"));
        t.total = c.text.startsWith(QLatin1String("Valor Total"));
        if (c.text.startsWith(QLatin1String("(+)")))
            t.sign = 1;
        else if (c.text.startsWith(QLatin1String("(-)")))
            t.sign = -1;
        out.push_back(t);
    }
}

}  // namespace

// Walks the items in page order and files each figure under the last room opened. The rooms
// outlive the page loop, so a room that runs on to the next page keeps collecting lines there.
// This relies on a room's header coming before its lines in the item order.
PrintedDocument readDocument(const Document& doc, const Reading& r)
{
    PrintedDocument out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const kit::report::Page& page = doc.pages[p];
        // The quick budget: each line's description, by its top.
        const auto descriptionBeside = [&](const Item& cell) -> const Item* {
            for (const Item& d : page.items)
                if (d.name == r.lineText && sameLine(d, cell))
                    return &d;
            return nullptr;
        };
        // Tells a priced line from a title: a description with a total cell at its height is not a
        // room.
        const auto totalBeside = [&](const Item& d) {
            for (const Item& t : page.items)
                if (t.name == r.lineTotal && sameLine(t, d))
                    return true;
            return false;
        };
        for (const Item& it : page.items) {
            // Unnamed items must go first: a layout leaves the names it does not use empty in the
            // Reading, and an empty item name would match them in the plain comparisons below.
            if (it.name.isEmpty())
                continue;
            // The description cell ends here whether or not it opened a room. A text with a total
            // beside it is read later through its total cell, and one that starts with a blank is
            // a group's title.
            if (!r.lineText.isEmpty() && it.name == r.lineText) {
                if (!totalBeside(it) && !it.text.startsWith(u' ')) {
                    out.rooms.push_back({it.text.trimmed(), {}, {}, {}});
                    ++out.figures;
                }
                continue;
            }
            // In the one-band layout a total cell's meaning depends on the description beside it:
            // a group's total is dropped, a room's total becomes the subtotal, and anything else
            // falls through to be read as an ordinary line.
            if (!r.lineText.isEmpty() && it.name == r.lineTotal && !out.rooms.empty()) {
                const Item* d = descriptionBeside(it);
                if (d && d->text.contains(r.skippedTotalText))
                    continue;
                if (d && d->text.contains(r.roomTotalText)) {
                    if (const std::optional<Figure> f = figureOf(it.text)) {
                        out.rooms.back().subtotal = f;
                        ++out.figures;
                    }
                    // Leaves even when the figure could not be read, so a room's total is not
                    // tried again as a line.
                    continue;
                }
            }
            if (it.name == r.room) {
                out.rooms.push_back({it.text.trimmed(), {}, {}, {}});
                ++out.figures;
                continue;
            }
            // Figures before the first room header have no room to belong to and are dropped.
            if (out.rooms.empty())
                continue;
            PrintedRoom& room = out.rooms.back();
            // A layout gives the total in its own cell or inside a memo after a mark. Text that
            // yields no figure leaves this empty, and the item goes on to the tests below.
            std::optional<Figure> total;
            if (!r.lineTotal.isEmpty() && it.name == r.lineTotal)
                total = figureOf(it.text);
            else if (!r.lineMemo.isEmpty() && it.name == r.lineMemo)
                total = figureAfter(it.text, r.lineTotalInMemo);
            // The total anchors the line: the whole page is searched again for named cells at the
            // same height, so it does not matter whether they come before or after the total in
            // the item order.
            if (total) {
                PrintedLine line;
                line.page = p;
                line.top = it.rect.top();
                line.total = *total;
                for (const Item& c : page.items) {
                    if (c.name.isEmpty() || !sameLine(c, it))
                        continue;
                    // The unit is taken before the figure test, since a text such as "M2" is no
                    // figure and would be skipped there.
                    if (c.name == r.unit)
                        line.unit = c.text.trimmed();
                    const std::optional<Figure> f = figureOf(c.text);
                    if (!f)
                        continue;
                    // These tests are independent, so one cell name may serve two roles, for
                    // example as a quantity and as the area.
                    if (r.quantities.contains(c.name))
                        line.quantities.push_back(*f);
                    if (c.name == r.unitPrice)
                        line.unitPrice = f;
                    if (c.name == r.length)
                        line.length = f;
                    if (c.name == r.width)
                        line.width = f;
                    if (c.name == r.area)
                        line.area = f;
                }
                room.lines.push_back(line);
                ++out.figures;
                continue;
            }
            // A second subtotal cell for the same room replaces the first, though both are counted
            // in the figures.
            if (it.name == r.roomTotal) {
                if (const std::optional<Figure> f = figureOf(it.text)) {
                    room.subtotal = f;
                    ++out.figures;
                }
                continue;
            }
            // The position in roomKinds becomes the map key, the same 0 to 3 by which checkPaper
            // looks the kind up.
            if (const qsizetype k = r.roomKinds.indexOf(it.name); k >= 0) {
                // "QTDE MAT.:   5,05 M2": the figure after the colon
                const QString figure = it.text.section(u':', 1).trimmed().section(u' ', 0, 0);
                if (const std::optional<Figure> f = figureOf(figure))
                    room.kinds.insert(int(k), *f);
                continue;
            }
            // Several memos may feed one room: their lists are merged, and a repeated description
            // takes the later figure.
            if (!r.stones.isEmpty() && it.name == r.stones)
                for (auto [d, f] : stonesOf(it.text).asKeyValueRange())
                    room.stones.insert(d, f);
        }
        // Runs once per page, so a box printed on several pages adds its lines each time, in page
        // order.
        readTotals(page, r, out.totals);
    }
    return out;
}

namespace {

QString amount(const Money& m)
{
    return kit::text::money(m);
}

// |q x u - t| within half the printed steps of q and u, and half a cent.
bool fits(double q, double dq, double u, double du, double t)
{
    // With 2,50 x 100,00 both steps are 0,01, so the allowance is (0,025 + 1) / 2 + 0,005, about
    // 0,52: a total of 250,50 passes and 250,60 fails. The tiny last term absorbs floating-point
    // error.
    return std::abs(q * u - t) <= (std::abs(q) * du + std::abs(u) * dq) / 2 + 0.005 + 1e-9;
}

// One line's own figures: quantity x unit price = total (an "ML" line whose
// length prints beside its quantity: quantity x length x unit price); the
// square metres are whole pieces x length x width; with "M.M.(%)" a layout
// that lengthens prints the lengthened length.
template <class Check>
void checkLine(const QString& room, const PrintedLine& l, const Expected& e, Check& check)
{
    const QString at = QStringLiteral("%1, line of %2").arg(room, amount(l.total.money));
    // A line with money and a quantity prints the price that makes it: never
    // a quantity (of 0,00 or of pieces) beside a total with no price.
    if (!l.total.money.isZero() && !l.quantities.empty() && !l.unitPrice) {
        QStringList seen;
        for (const Figure& q : l.quantities)
            seen << QString::number(q.value);
        // Runs only when the rule is broken, so a line that keeps it adds nothing to the count of
        // checks.
        check(false, QStringLiteral("%1: quantity %2 printed with no unit price").arg(at, seen.join(u'/')));
    }
    if (l.unitPrice) {
        std::vector<Figure> qs = l.quantities;
        // The area counts as one more quantity, for lines charged as square metres times the unit
        // price.
        if (l.area)
            qs.push_back(*l.area);
        // A unit price with neither a quantity nor an area beside it has nothing to multiply and
        // is not checked.
        if (!qs.empty()) {
            bool ok = false;
            QStringList seen;
            // A quantity, or a count times a length printed beside it (in its
            // own cell, or in a second quantity column).
            std::vector<Figure> lengths = qs;
            if (l.length)
                lengths.push_back(*l.length);
            const double u = l.unitPrice->value, du = l.unitPrice->step, t = l.total.value;
            // One combination that fits is enough. The length list starts as a copy of the
            // quantities, so equal indexes mean the same cell and are skipped, while the length
            // cell sits past the end and is tried with each quantity. The product's step combines
            // both: 2,00 x 1,50 gives 2 x 0,01 + 1,5 x 0,01 = 0,035.
            for (std::size_t i = 0; i < qs.size(); ++i) {
                const Figure& q = qs[i];
                ok = ok || fits(q.value, q.step, u, du, t);
                for (std::size_t j = 0; j < lengths.size(); ++j)
                    if (j != i)
                        ok = ok || fits(q.value * lengths[j].value,
                                        q.value * lengths[j].step + lengths[j].value * q.step, u, du, t);
                seen << QString::number(q.value);
            }
            check(ok, QStringLiteral("%1: no quantity printed (%2%3) times the unit price %4 makes the total")
                          .arg(at, seen.join(u'/'),
                               l.length ? QStringLiteral(", length %1").arg(l.length->value) : QString(),
                               QString::number(l.unitPrice->value)));
        }
    }
    if (l.length && l.width && l.area && l.unit == QLatin1String("M2")) {
        bool ok = false;
        // The piece count is not read from the line, so 1 to 10 are tried. An area of 3,75 with
        // 2,50 x 0,75 fails for one piece (1,875) and fits for two. The allowance for the measures
        // grows with the count.
        for (int n = 1; n <= 10 && !ok; ++n)
            ok = std::abs(l.area->value - n * l.length->value * l.width->value) <=
                 n * (l.width->value * l.length->step + l.length->value * l.width->step) / 2 + l.area->step / 2 + 1e-9;
        check(ok, QStringLiteral("%1: %2 m² for pieces of %3 x %4")
                      .arg(at, QString::number(l.area->value), QString::number(l.length->value),
                           QString::number(l.width->value)));
    }
    // The line is not tied to a particular material, so any entered length that gives the printed
    // one will do: 2,00 with a markup of 10 must print as 2,20. An empty list of lengths fails the
    // check.
    if (e.appliesMarkup && e.markup > 0 && l.length && l.length->value > 0) {
        bool ok = false;
        for (double c : e.materialLengths)
            ok = ok || std::abs(l.length->value - c * (1 + e.markup / 100)) <= l.length->step / 2 + 1e-9;
        check(ok, QStringLiteral("%1: length %2 printed without the M.M. of %3%")
                      .arg(at, QString::number(l.length->value), QString::number(e.markup)));
    }
}

}  // namespace

// Compares room by room first, then the counts of what was read, then the totals box. The counter
// is added to, not reset, so a caller can sum it over several documents. Most failures let the
// later checks run; an early return comes where these would have nothing to compare.
QStringList checkPaper(const PrintedDocument& paper, const Expected& e, int& checks)
{
    QStringList fail;
    // Hands the result back so that a check can also guard the code that depends on it.
    const auto check = [&](bool ok, const QString& what) {
        ++checks;
        if (!ok)
            fail << what;
        return ok;
    };

    // The rooms, in order, each under its own header.
    QStringList names, expectedNames;
    for (const PrintedRoom& r : paper.rooms)
        names << r.name;
    for (const Expected::Room& r : e.rooms)
        expectedNames << r.name;
    // Must stop here on a mismatch: the loop below indexes the expected rooms by the printed
    // room's position, which holds only when both lists have the same length and order.
    if (!check(
            names == expectedNames,
            QStringLiteral("rooms printed [%1], the document's [%2]").arg(names.join(u','), expectedNames.join(u','))))
        return fail;

    int lines = 0;
    Money subtotals, running;
    for (std::size_t i = 0; i < paper.rooms.size(); ++i) {
        const PrintedRoom& room = paper.rooms[i];
        const Expected::Room& want = e.rooms[i];
        Money sum;
        for (const PrintedLine& l : room.lines)
            sum += l.total.money;
        running += sum;
        lines += int(room.lines.size());
        if (e.money)
            check(sum == want.total, QStringLiteral("%1: its lines add up to %2, its items to %3")
                                         .arg(room.name, amount(sum), amount(want.total)));
        // The block is entered only with a subtotal present, as its value is read inside. With
        // hidden values a missing one is accepted silently; otherwise the check records it as a
        // failure.
        if (e.money && want.subtotal &&
            (e.valuesHidden
                 ? room.subtotal.has_value()
                 : check(room.subtotal.has_value(), QStringLiteral("%1: no room subtotal read").arg(room.name)))) {
            // For rooms of 100,00 and 50,00 the second prints 150,00 when subtotals run on, and
            // 50,00 when they do not.
            const Money under = e.runningSubtotals ? running : sum;
            check(room.subtotal->money == under, QStringLiteral("%1: subtotal %2 printed under lines of %3")
                                                     .arg(room.name, amount(room.subtotal->money), amount(under)));
            subtotals += room.subtotal->money;
        }
        for (const PrintedLine& l : room.lines)
            checkLine(room.name, l, e, check);
        if (want.squareMetres) {
            // A line sold by the square metre (a set's too) prints the square
            // metres it charges: the room's add up to its stones'.
            double area = 0, step = 0;
            bool every = true, any = false;
            for (const PrintedLine& l : room.lines) {
                if (l.unit != QLatin1String("M2"))
                    continue;
                any = true;
                every = every && l.area.has_value();
                if (l.area) {
                    area += l.area->value;
                    // Each line may be off by half its last decimal, so the allowances add up:
                    // three lines with two decimals give 0,015.
                    step += l.area->step / 2;
                }
            }
            // One M2 line without an area would leave the sum short, so the comparison needs an
            // area on every such line.
            if (any && every)
                check(std::abs(area - *want.squareMetres) <= step + 1e-9,
                      QStringLiteral("%1: the lines sold by M2 print %2 m², its stones sold by M2 are %3")
                          .arg(room.name, QString::number(area), QString::number(*want.squareMetres)));
        }
        if (want.kinds) {
            // The footer's quantities are the room's items by kind, whatever
            // lines the boxes print them in.
            static const char* const kKinds[] = {"material", "resale", "service", "labour"};
            for (int k = 0; k < 4; ++k) {
                const double expected = (*want.kinds)[std::size_t(k)];
                const auto got = room.kinds.constFind(k);
                // A kind that was not read fails here, and testing for it first keeps the missing
                // entry from being read. A printed 5,05 accepts values from 5,045 to 5,055.
                check(got != room.kinds.cend() && std::abs(got->value - expected) <= got->step / 2 + 1e-9,
                      QStringLiteral("%1: %2 quantity printed %3, its items %4")
                          .arg(room.name, QLatin1String(kKinds[k]),
                               got == room.kinds.cend() ? QStringLiteral("nothing") : QString::number(got->value),
                               QString::number(expected, 'f', 2)));
            }
        }
        if (e.listsStones) {
            QMap<QString, double> got;
            for (auto [d, f] : room.stones.asKeyValueRange())
                got.insert(d, f.value);
            // Both maps iterate in key order, so the order on paper does not matter. Values are
            // compared as text with two decimals, which also makes a missing or extra stone show
            // up.
            QStringList gotText, wantText;
            for (auto [d, v] : got.asKeyValueRange())
                gotText << d + QStringLiteral(" = ") + QString::number(v, 'f', 2);
            for (auto [d, v] : want.stones.asKeyValueRange())
                wantText << d + QStringLiteral(" = ") + QString::number(v, 'f', 2);
            check(gotText == wantText,
                  QStringLiteral("%1: stones listed [%2], the room's [%3]")
                      .arg(room.name, gotText.join(QStringLiteral("; ")), wantText.join(QStringLiteral("; "))));
        }
    }
    int subtotalsWanted = 0;
    for (const Expected::Room& r : e.rooms)
        subtotalsWanted += e.money && r.subtotal && !e.valuesHidden ? 1 : 0;
    // Guards against a reading that found too little and so had little to fail on. Two rooms with
    // subtotals and five lines need at least 2 + 2 + 5 = 9 figures; more is accepted.
    check(paper.figures >= int(e.rooms.size()) + subtotalsWanted + e.lines,
          QStringLiteral("read %1 figures (rooms, lines, subtotals); the document has %2 rooms and %3 lines")
              .arg(paper.figures)
              .arg(e.rooms.size())
              .arg(e.lines));
    // Lines are also counted alone, so that extra figures of another sort cannot make up for
    // missing lines.
    check(lines >= e.lines, QStringLiteral("read %1 lines of %2").arg(lines).arg(e.lines));

    if (!e.totalsBox || !e.money)
        return fail;
    // The totals box.
    const TotalsLine* sub = nullptr;
    const TotalsLine* total = nullptr;
    std::vector<const TotalsLine*> amounts;
    // A repeated sub-total or total keeps the last one read, while signed lines are all collected.
    for (const TotalsLine& t : paper.totals) {
        if (t.subTotal)
            sub = &t;
        else if (t.total)
            total = &t;
        else if (t.sign != 0)
            amounts.push_back(&t);
    }
    // A freight line prints in the shop's own words, to the dot.
    static const QStringList freightWords{QStringLiteral("(+)Frete......................:"),
                                          QStringLiteral("(+)Frete:"), QStringLiteral("(-)Desc. Frete.............:"),
                                          QStringLiteral("(-)Desc. Frete:")};
    for (const TotalsLine* t : amounts)
        if (t->caption.startsWith(QLatin1String("(+)Frete")) || t->caption.startsWith(QLatin1String("(-)Desc. Frete")))
            check(freightWords.contains(t->caption), QStringLiteral("the freight line reads \"%1\"").arg(t->caption));
    // Values hidden: a box without its total has nothing to add up to.
    if (e.valuesHidden && total == nullptr)
        return fail;
    if (check(sub != nullptr, QStringLiteral("no \"Sub-Total\" read"))) {
        // With hidden values some room subtotals may not have printed, so their sum says nothing
        // about the box; the comparison with the items' total still applies.
        if (!e.valuesHidden)
            check(sub->value.money == subtotals, QStringLiteral("\"Sub-Total\" %1, the rooms' subtotals %2")
                                                     .arg(amount(sub->value.money), amount(subtotals)));
        check(sub->value.money == e.itemsTotal,
              QStringLiteral("\"Sub-Total\" %1, the items %2").arg(amount(sub->value.money), amount(e.itemsTotal)));
    }
    // The total is tested first so that its absence is recorded even when the sub-total is missing
    // too. Both pointers are needed from here on.
    if (!check(total != nullptr, QStringLiteral("no \"Valor Total\" read")) || !sub)
        return fail;
    check(total->value.money == e.documentTotal, QStringLiteral("\"Valor Total\" %1, the document's %2")
                                                     .arg(amount(total->value.money), amount(e.documentTotal)));
    Money added = sub->value.money;
    QStringList printed;
    for (const TotalsLine* t : amounts) {
        // Subtracting from a default Money negates the value. A sub-total of 1.000,00 with "(+)"
        // 50,00 and "(-)" 30,00 must give 1.020,00.
        added += t->sign > 0 ? t->value.money : Money() - t->value.money;
        printed << t->caption + u' ' + amount(t->value.money);
    }
    check(added == total->value.money,
          QStringLiteral("the totals box adds up to %1 ([%2]), prints %3")
              .arg(amount(added), printed.join(QStringLiteral("; ")), amount(total->value.money)));
    // Each amount of the document once: on its own line, or folded into the
    // line the layout names for it, with the firm's sign.
    struct Effect {
        QString what;
        Money value;  // as it changes the total
    };
    std::vector<Effect> effects;
    // Amounts of zero are not expected on the paper, so they make no entry in the list.
    if (!e.discount.isZero())
        effects.push_back({QStringLiteral("discount"), Money() - e.discount});
    // The sign is settled once here: an installation of 200,00 counts as -200,00 when it is
    // deducted. Folding, by contrast, depends on the installation as entered being negative.
    const Money installationEffect = e.installationDeducted ? Money() - e.installation : e.installation;
    const bool fold = e.foldsNegativeInstallation && e.installation < Money();
    if (fold) {
        // A freight the installation takes back whole is no amount: no line.
        if (!(e.ipi + installationEffect).isZero())
            effects.push_back({QStringLiteral("freight with the installation"), e.ipi + installationEffect});
    } else {
        // Without folding, each amount needs a line of its own. With it, a freight of 80,00 and an
        // installation of -30,00 that is not deducted are looked for as a single 50,00.
        if (!e.ipi.isZero())
            effects.push_back({QStringLiteral("IPI/freight"), e.ipi});
        if (!e.installation.isZero())
            effects.push_back({QStringLiteral("installation"), installationEffect});
    }
    // A working copy from which matched lines are removed, so two equal amounts need two lines and
    // one line cannot answer for both.
    std::vector<const TotalsLine*> left = amounts;
    for (const Effect& eff : effects) {
        // Matches by signed value, not by caption: a discount of 20,00 is found as "(-)" 20,00,
        // whatever words follow the sign.
        auto it = std::find_if(left.begin(), left.end(), [&](const TotalsLine* t) {
            return (t->sign > 0 ? t->value.money : Money() - t->value.money) == eff.value;
        });
        if (check(it != left.end(), QStringLiteral("the %1 (%2) is on no line of the totals box [%3]")
                                        .arg(eff.what, amount(eff.value), printed.join(QStringLiteral("; ")))))
            left.erase(it);
    }
    // What is left matched no amount of the document, so it may stand in the box only with a value
    // of zero.
    for (const TotalsLine* t : left)
        check(t->value.money.isZero(),
              QStringLiteral("\"%1\" %2 is no amount of the document").arg(t->caption, amount(t->value.money)));
    return fail;
}

}  // namespace paperwalk
