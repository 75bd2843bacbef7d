// A value wider than its box takes the free width on its line before it
// prints smaller, and is cut only where nothing gives it room; a memo that
// stretches pushes down what stands under it.
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include "ReportFixtures.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace kit::report;

namespace {

const QString kValue = QStringLiteral("GRANITO BRANCO ITAUNAS POLIDO");

double widthAt(double points, const QString& text)
{
    QFont f = reportFont(8);
    f.setPointSizeF(points);
    return printMetrics().width(f, text);
}

TEST(BandRoom, AValueTakesTheFreeWidthThenPrintsSmallerThenIsCut)
{
    const double whole = widthAt(8, kValue);
    const double smallest = widthAt(6, kValue);
    ASSERT_GT(whole, 100);
    const double margin = PageSetup::a4().printableRect().width();
    enum class Size { Full, Smaller, Smallest };
    struct Case {
        const char* name;
        QRectF box;
        Qt::Alignment align;
        std::function<void(Band&, const RowSource*)> around;
        bool cut;
        Size size;
        // Where the printed text must stay (band coordinates).
        double from, to;
    };
    const auto label = [](double x, double y = 3, double w = 30) {
        return [=](Band& b, const RowSource*) { b.addLabel(QRectF(x, y, w, 13), QStringLiteral("X")); };
    };
    const Case cases[] = {
        {"a free line", {100, 3, 60, 13}, Qt::AlignLeft, nullptr, false, Size::Full, 100, 100 + whole + 1},
        {"a neighbour a little short of its width",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         label(100 + (whole + smallest) / 2),
         false,
         Size::Smaller,
         100,
         100 + (whole + smallest) / 2},
        {"a neighbour close by", {100, 3, 60, 13}, Qt::AlignLeft, label(170), true, Size::Smallest, 100, 170},
        {"an empty neighbour keeps its place",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource* rows) { b.add<DataText>(QRectF(170, 3, 60, 13), rows, "NADA"); },
         true,
         Size::Smallest,
         100,
         170},
        {"a vertical rule",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.add<Shape>(QRectF(169, 0, 2, 20), Shape::Kind::VertLine); },
         true,
         Size::Smallest,
         100,
         170},
        {"the side of a frame around it",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.addFrame(QRectF(90, 0, 80, 20)); },
         true,
         Size::Smallest,
         100,
         170},
        {"the printable margin",
         {margin - 30, 3, 20, 13},
         Qt::AlignLeft,
         nullptr,
         true,
         Size::Smallest,
         margin - 30,
         margin},
        {"a neighbour on the next line",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         label(170, 20),
         false,
         Size::Full,
         100,
         100 + whole + 1},
        {"a caption whose box runs under it",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         label(40, 3, 100),
         false,
         Size::Full,
         100,
         100 + whole + 1},
        {"a hidden neighbour",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.addLabel(QRectF(170, 3, 30, 13), QStringLiteral("X"))->enabled = false; },
         false,
         Size::Full,
         100,
         100 + whole + 1},
        {"right-aligned, room on its left",
         {400, 3, 60, 13},
         Qt::AlignRight,
         label(0, 3, 100),
         false,
         Size::Full,
         460 - whole - 1,
         460},
        {"right-aligned, a neighbour on its right only",
         {400, 3, 60, 13},
         Qt::AlignRight,
         label(200, 3, 199),
         true,
         Size::Smallest,
         399,
         460},
        {"centred, room on both sides",
         {300, 3, 60, 13},
         Qt::AlignHCenter,
         [](Band& b, const RowSource*) {
             b.addLabel(QRectF(0, 3, 200, 13), QStringLiteral("X"));
             b.addLabel(QRectF(460, 3, 40, 13), QStringLiteral("X"));
         },
         false,
         Size::Full,
         330 - whole / 2 - 1,
         330 + whole / 2 + 1},
        {"centred, a neighbour close on one side",
         {300, 3, 60, 13},
         Qt::AlignHCenter,
         label(365),
         true,
         Size::Smallest,
         295,
         365},
    };
    const QVector<QVariantMap> row{{{"NOME", kValue}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantRows rows(row);
        Report r;
        Band* d = r.setDetail(&rows, 20);
        auto* value = d->add<DataText>(c.box, &rows, "NOME");
        value->name = QStringLiteral("value");
        value->font = reportFont(8);
        value->alignment = c.align;
        if (c.around)
            c.around(*d, &rows);
        const Document doc = r.generate();
        const auto items = doc.pages.front().itemsNamed("value");
        ASSERT_EQ(items.size(), 1);
        const Item& it = *items.front();
        const double left = r.page.printableRect().left();
        EXPECT_EQ(it.text, kValue);
        EXPECT_EQ(it.clip, c.cut);
        const double points = doc.fontOf(it).pointSizeF();
        switch (c.size) {
        case Size::Full: EXPECT_EQ(points, 8); break;
        case Size::Smaller:
            EXPECT_LT(points, 8);
            EXPECT_GT(points, 6);
            break;
        case Size::Smallest: EXPECT_EQ(points, 6); break;
        }
        // The text as it prints: its box where it is cut, else its width.
        QRectF ink = it.rect;
        if (!it.clip) {
            ink.setWidth(printMetrics().width(doc.fontOf(it), it.text));
            if (c.align & Qt::AlignRight)
                ink.moveRight(it.rect.right());
        }
        EXPECT_GE(ink.left() - left, c.from - 0.5);
        EXPECT_LE(ink.right() - left, c.to + 0.5);
    }
}

// Two rows of a band: a memo of five lines, then of one. Under the memo a
// rule and a signature; a frame around the memo; a note beside it.
struct PushedBand {
    explicit PushedBand(std::optional<double> fixed = std::nullopt, bool pushes = true)
    {
        d = r.setDetail(&rows, 100);
        d->fixedHeight = fixed;
        memo = d->add<Memo>(QRectF(0, 10, 300, 20));
        memo->name = QStringLiteral("memo");
        memo->autoStretch = true;
        memo->pushesBelow = pushes;
        frame = d->addFrame(QRectF(0, 5, 310, 30));
        frame->name = QStringLiteral("frame");
        rule = d->addLine(QRectF(0, 38, 300, 1));
        rule->name = QStringLiteral("rule");
        d->addLabel(QRectF(0, 40, 100, 13), QStringLiteral("Assinatura"))->name = QStringLiteral("sign");
        d->addLabel(QRectF(400, 40, 100, 13), QStringLiteral("Nota"))->name = QStringLiteral("note");
        d->beforePrint = [this](Band&, bool&) { memo->setText(rows.value("OBS").toString()); };
    }
    double lineHeight() const { return printMetrics().lineHeight(memo->font); }

    QVector<QVariantMap> data{{{"OBS", "1\n2\n3\n4\n5"}}, {{"OBS", "1"}}};
    VariantRows rows{data};
    Report r;
    Band* d;
    Memo* memo;
    Shape* frame;
    Shape* rule;
};

TEST(BandRoom, AStretchingMemoPushesWhatStandsUnderItRowByRow)
{
    PushedBand b;
    const double grown = 5 * b.lineHeight() - 20;
    ASSERT_GT(grown, 10);
    const Document doc = b.r.generate();
    const Page& p = doc.pages.front();
    const auto tops = [&](const char* name) {
        QVector<double> out;
        for (const Item* it : p.itemsNamed(name))
            out << it->rect.top();
        return out;
    };
    const double top = b.r.page.printableRect().top();
    const double second = top + 100 + grown;  // the first row's band grew with its memo
    ASSERT_EQ(tops("sign").size(), 2);
    EXPECT_NEAR(tops("sign")[0], top + 40 + grown, 0.01);
    EXPECT_NEAR(tops("sign")[1], second + 40, 0.01);  // not pushed twice
    EXPECT_NEAR(tops("rule")[0], top + 38.5 + grown, 0.01);
    EXPECT_NEAR(tops("note")[0], top + 40, 0.01);  // beside the memo: stays
    const auto frames = p.itemsNamed("frame");
    EXPECT_NEAR(frames[0]->rect.bottom(), top + 35 + grown, 0.01);
    EXPECT_NEAR(frames[1]->rect.bottom(), second + 35, 0.01);
}

TEST(BandRoom, NoPushInABandOfFixedHeightNorUnderAMemoTheLayoutPlacesItself)
{
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed height" : "placed by the layout");
        PushedBand b(fixed ? std::optional<double>(100) : std::nullopt, fixed);
        const Document doc = b.r.generate();
        const Page& p = doc.pages.front();
        const double top = b.r.page.printableRect().top();
        EXPECT_NEAR(p.itemsNamed("sign").front()->rect.top(), top + 40, 0.01);
        EXPECT_NEAR(p.itemsNamed("frame").front()->rect.bottom(), top + 35, 0.01);
    }
}

}  // namespace
