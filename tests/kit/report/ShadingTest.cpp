// A listing's lines alternating their background: the first line of a run in
// the first colour, every line that prints counting once, a second printing
// starting as the first did, and a run starting again at each group or each
// sub-detail run where the listing asks for it.
#include "ReportFixtures.h"

#include "kit/report/Report.h"

using namespace kit::report;
using namespace reporttest;

namespace {

const QColor kShadingGrey(0xEE, 0xEE, 0xEE);

// The background under the line that printed `text`: the fill of the band
// behind it, white paper where there is none.
QColor shadeBehind(const Document& doc, const QString& text)
{
    for (const Page& p : doc.pages) {
        const Item* t = nullptr;
        for (const Item& it : p.items)
            if (it.kind == ItemKind::Text && it.text == text)
                t = &it;
        if (!t)
            continue;
        QColor fill(Qt::white);
        for (const Item& it : p.items)
            if (it.kind == ItemKind::Rect && it.fill.isValid() && it.rect.contains(t->rect.center()))
                fill = it.fill;
        return fill;
    }
    ADD_FAILURE() << "no line printed " << text.toStdString();
    return {};
}

QStringList shadesOf(const Document& doc, const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        out << shadeBehind(doc, t).name();
    return out;
}

struct ShadingCase {
    const char* rule;
    Shading shading;
    bool grouped;              // the rows in two groups, by VENDEDOR
    bool skipSecond;           // the second line's handler stops it printing
    QVector<QColor> expected;  // the lines that print, in order
};

}  // namespace

TEST(Shading, LinesAlternateFromTheFirstColourCountingOnlyThoseThatPrint)
{
    const QColor w(Qt::white);
    const ShadingCase cases[] = {
        {"white first", Shading{}, false, false, {w, kShadingGrey, w, kShadingGrey, w}},
        {"grey first", Shading{kShadingGrey, w}, false, false, {kShadingGrey, w, kShadingGrey, w, kShadingGrey}},
        {"a line that does not print takes no turn", Shading{}, false, true, {w, kShadingGrey, w, kShadingGrey}},
        {"through the groups", Shading{}, true, false, {w, kShadingGrey, w, kShadingGrey, w}},
        {"each group starts again", Shading{w, kShadingGrey, true}, true, false, {w, kShadingGrey, w, w, kShadingGrey}},
    };
    for (const ShadingCase& c : cases) {
        SCOPED_TRACE(c.rule);
        VariantRows rows(
            salesRows({{"ANA", "L1", 1}, {"ANA", "L2", 2}, {"ANA", "L3", 3}, {"BIA", "L4", 4}, {"BIA", "L5", 5}}));
        Report r;
        Band* d = r.setDetail(&rows, 20);
        d->add<DataText>(QRectF(10, 2, 200, 16), &rows, "NOME");
        d->shading = c.shading;
        if (c.skipSecond)
            d->beforePrint = [&](Band&, bool& print) { print = rows.value("NOME").toString() != "L2"; };
        if (c.grouped)
            r.addGroup({"VENDEDOR"}, 20, 0).header->add<DataText>(QRectF(0, 2, 200, 16), &rows, "VENDEDOR");
        QStringList expected;
        for (const QColor& e : c.expected)
            expected << e.name();
        const QStringList lines =
            c.skipSecond ? QStringList{"L1", "L3", "L4", "L5"} : QStringList{"L1", "L2", "L3", "L4", "L5"};
        EXPECT_EQ(shadesOf(r.generate(), lines), expected);
        // A second printing of the same layout starts as the first did.
        EXPECT_EQ(shadesOf(r.generate(), lines), expected);
    }
}

TEST(Shading, AHandlerMayStillPaintItsOwnLine)
{
    VariantRows rows(salesRows({{"ANA", "L1", 1}, {"ANA", "L2", -2}, {"ANA", "L3", 3}}));
    Report r;
    Band* d = r.setDetail(&rows, 20);
    d->add<DataText>(QRectF(10, 2, 200, 16), &rows, "NOME");
    d->shading = Shading{};
    d->beforePrint = [&](Band& b, bool&) {
        if (rows.value("VALOR").toDouble() < 0)
            b.color = Qt::yellow;
    };
    EXPECT_EQ(shadesOf(r.generate(), {"L1", "L2", "L3"}),
              (QStringList{QColor(Qt::white).name(), QColor(Qt::yellow).name(), QColor(Qt::white).name()}));
}

TEST(Shading, ASubDetailRunStartsAgainWhenAsked)
{
    VariantRows masters(salesRows({{"ANA", "M1", 0}, {"BIA", "M2", 0}}));
    VariantRows lines(
        salesRows({{"ANA", "A1", 0}, {"ANA", "A2", 0}, {"ANA", "A3", 0}, {"BIA", "B1", 0}, {"BIA", "B2", 0}}));
    lines.setFilter([&](const QVariantMap& l) { return l.value("VENDEDOR") == masters.value("VENDEDOR"); });
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "each run starts again" : "one run through");
        Report r;
        r.setDetail(&masters, 20)->add<DataText>(QRectF(0, 2, 200, 16), &masters, "NOME");
        Section& sub = r.addSubDetail(&lines, 20);
        sub.detail->add<DataText>(QRectF(10, 2, 200, 16), &lines, "NOME");
        sub.detail->shading = Shading{Qt::white, kShadingGrey, restart};
        const QString w = QColor(Qt::white).name(), g = kShadingGrey.name();
        EXPECT_EQ(shadesOf(r.generate(), {"A1", "A2", "A3", "B1", "B2"}),
                  restart ? (QStringList{w, g, w, w, g}) : (QStringList{w, g, w, g, w}));
    }
}
