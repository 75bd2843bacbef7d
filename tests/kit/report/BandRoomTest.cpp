// A value wider than its box takes the free width on its line before it
// prints smaller; stopped by a neighbour it is cut there, and at the band's
// side it goes on to the next lines where its band can grow; on a line of a
// list it keeps its column in its own face; a memo that stretches, and a
// value that goes on, push down what stands under them.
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

TEST(BandRoom, AValueTakesTheFreeWidthThenPrintsSmallerThenIsCutOrGoesOn)
{
    const double whole = widthAt(8, kValue);
    const double smallest = widthAt(6, kValue);
    ASSERT_GT(whole, 100);
    const double margin = PageSetup::a4().printableRect().width();
    // Smallest: cut in the smallest face; OnLines: whole, on more lines in its own face.
    enum class Size { Full, Smaller, Smallest, OnLines };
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
        {"the side of a frame around it, which stretches with it",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.addFrame(QRectF(90, 0, 80, 20)); },
         false,
         Size::OnLines,
         100,
         169.5},
        {"the printable margin",
         {margin - 100, 3, 20, 13},
         Qt::AlignLeft,
         nullptr,
         false,
         Size::OnLines,
         margin - 100,
         margin},
        {"right-aligned, the printable margin on its left",
         {40, 3, 60, 13},
         Qt::AlignRight,
         label(110),
         false,
         Size::OnLines,
         0,
         100},
        {"the band's frame",
         {margin - 100, 3, 20, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.frame.right = true; },
         false,
         Size::OnLines,
         margin - 100,
         margin - 0.5},
        {"a frame beside it",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.addFrame(QRectF(170, 0, 80, 20)); },
         true,
         Size::Smallest,
         100,
         170},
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
        {"centred, the margin the nearer end of its line",
         {margin - 60, 3, 50, 13},
         Qt::AlignHCenter,
         label(margin - 150),
         false,
         Size::OnLines,
         margin - 70,
         margin},
    };
    const QVector<QVariantMap> row{{{"NOME", kValue}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantRows rows(row);
        Report r;
        // A group's heading: a band that is no line of a list.
        r.setDetail(&rows, 0);
        Band* d = r.addGroup({"NOME"}, 20, 0).header;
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
        // Every word prints, whether on one line or on several.
        EXPECT_EQ(it.lines().join(QLatin1Char(' ')), kValue);
        EXPECT_EQ(it.lines().size() > 1, c.size == Size::OnLines);
        EXPECT_EQ(it.clip, c.cut);
        const double points = doc.fontOf(it).pointSizeF();
        switch (c.size) {
        case Size::Full:
        case Size::OnLines: EXPECT_EQ(points, 8); break;
        case Size::Smaller:
            EXPECT_LT(points, 8);
            EXPECT_GT(points, 6);
            break;
        case Size::Smallest: EXPECT_EQ(points, 6); break;
        }
        // The lines as they print: the box where the text is cut, else each
        // line's width placed by its alignment.
        for (const QString& line : it.lines()) {
            QRectF ink = it.rect;
            if (!it.clip) {
                const double w = printMetrics().width(doc.fontOf(it), line.trimmed());
                ink.setWidth(w);
                if (c.align & Qt::AlignRight)
                    ink.moveRight(it.rect.right());
                else if (c.align & Qt::AlignHCenter)
                    ink.moveLeft(it.rect.center().x() - w / 2);
            }
            EXPECT_GE(ink.left() - left, c.from - 0.5) << line.toStdString();
            EXPECT_LE(ink.right() - left, c.to + 0.5) << line.toStdString();
        }
    }
}

// On a line of a list a value stopped by its neighbour keeps its column, a
// gap short of the neighbour's, in the layout's own face: it goes on to the
// next lines within the column, moving down what stands under it while its
// neighbours keep their places. Where the band cannot grow it prints smaller
// if that keeps it whole in its column, else it is cut there in its own face.
// Never shrunk and cut against the next column ("…ALBUQUERQUE I341").
TEST(BandRoom, AValueOfAListLineKeepsItsColumnInItsOwnFace)
{
    const double whole = widthAt(8, kValue);
    const double smallest = widthAt(6, kValue);
    struct Case {
        const char* name;
        QRectF box;
        Qt::Alignment align;
        std::function<void(Band&, const RowSource*)> around;
        // OnLines: its band grows; Cut and Smaller: its band cannot.
        enum { OnLines, Cut, Smaller } prints;
        // The column the printed lines keep to (band coordinates).
        double from, to;
    };
    const auto label = [](double x, double w = 30) {
        return [=](Band& b, const RowSource*) {
            b.addLabel(QRectF(x, 3, w, 13), QStringLiteral("341"))->name = QStringLiteral("neighbour");
        };
    };
    // Two labels on their stock: the value starts in the first and its box
    // runs under the second, whose line begins at 200.
    const auto labels = [](Band& b, const RowSource* rows) {
        for (const QRectF& edge : {QRectF(0, 0, 200, 20), QRectF(200, 0, 300, 20)})
            b.addFrame(edge)->penWidth = 0;
        b.add<DataText>(QRectF(230, 3, 60, 13), rows, "NADA")->name = QStringLiteral("neighbour");
    };
    const double between = (whole + smallest) / 2;
    const Case cases[] = {
        {"a neighbour a little short of its width",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         label(100 + between),
         Case::OnLines,
         100,
         100 + between - 3},
        {"a neighbour close by", {100, 3, 60, 13}, Qt::AlignLeft, label(170), Case::OnLines, 100, 167},
        {"an empty neighbour keeps its place",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource* rows) { b.add<DataText>(QRectF(170, 3, 60, 13), rows, "NADA"); },
         Case::OnLines,
         100,
         167},
        {"a vertical rule",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         [](Band& b, const RowSource*) { b.add<Shape>(QRectF(169, 0, 2, 20), Shape::Kind::VertLine); },
         Case::OnLines,
         100,
         166.5},
        {"its box running up to the neighbour's", {100, 3, 70, 13}, Qt::AlignLeft, label(170), Case::OnLines, 100, 167},
        {"right-aligned, a neighbour on its left",
         {400, 3, 60, 13},
         Qt::AlignRight,
         label(200, 199),
         Case::OnLines,
         402,
         460},
        {"its own label, its box under the next one's",
         {200 - between, 3, between + 5, 13},
         Qt::AlignLeft,
         labels,
         Case::OnLines,
         200 - between,
         197},
        {"a band of fixed height", {100, 3, 60, 13}, Qt::AlignLeft, label(170), Case::Cut, 100, 167},
        {"a band of fixed height, a smaller face holding it",
         {100, 3, 60, 13},
         Qt::AlignLeft,
         label(103 + between),
         Case::Smaller,
         100,
         100 + between},
        {"a band of fixed height, its own label, its box under the next one's",
         {197 - between, 3, between + 8, 13},
         Qt::AlignLeft,
         labels,
         Case::Smaller,
         197 - between,
         197},
    };
    const QVector<QVariantMap> row{{{"NOME", kValue}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantRows rows(row);
        Report r;
        Band* d = r.setDetail(&rows, 20);
        if (c.prints != Case::OnLines)
            d->fixedHeight = 20;
        auto* value = d->add<DataText>(c.box, &rows, "NOME");
        value->name = QStringLiteral("value");
        value->font = reportFont(8);
        value->alignment = c.align;
        c.around(*d, &rows);
        d->addLabel(QRectF(0, 16, 300, 13), QStringLiteral("Obs.:"))->name = QStringLiteral("under");
        const Document doc = r.generate();
        const Page& p = doc.pages.front();
        const auto items = p.itemsNamed("value");
        ASSERT_EQ(items.size(), 1);
        const Item& it = *items.front();
        const double left = r.page.printableRect().left(), top = r.page.printableRect().top();
        const double points = doc.fontOf(it).pointSizeF();
        EXPECT_EQ(it.clip, c.prints == Case::Cut);
        if (c.prints == Case::Cut) {
            EXPECT_EQ(points, 8);
            EXPECT_EQ(it.lines().size(), 1);
            EXPECT_NEAR(it.rect.right() - left, c.to, 0.01);
        } else if (c.prints == Case::Smaller) {
            // Whole on its line, in the column.
            EXPECT_LT(points, 8);
            EXPECT_GE(points, 6);
            EXPECT_EQ(it.lines(), QStringList{kValue});
            const double w = printMetrics().width(doc.fontOf(it), kValue);
            EXPECT_NEAR(it.rect.left() - left, c.from, 0.01);
            EXPECT_LE(it.rect.left() + w - left, c.to + 0.01);
        } else {
            EXPECT_EQ(points, 8);
            // Every word prints, on as many lines as its column takes.
            EXPECT_GT(it.lines().size(), 1);
            EXPECT_EQ(it.lines().join(QLatin1Char(' ')), kValue);
            for (const QString& line : it.lines()) {
                const double w = printMetrics().width(doc.fontOf(it), line.trimmed());
                const double x = c.align & Qt::AlignRight ? it.rect.right() - w : it.rect.left();
                EXPECT_GE(x - left, c.from - 0.01) << line.toStdString();
                EXPECT_LE(x + w - left, c.to + 0.01) << line.toStdString();
            }
            // What stands under it moves down by the lines it gained, and
            // keeps the distance the design gives it under the first.
            const double grown = (it.lines().size() - 1) * it.lineHeight;
            const Item& under = *p.itemsNamed("under").front();
            EXPECT_NEAR(under.rect.top(), top + 16 + grown, 0.01);
            EXPECT_GE(under.rect.top(), it.rect.bottom());
        }
        for (const Item* n : p.itemsNamed("neighbour"))
            EXPECT_NEAR(n->rect.top(), top + 3, 0.01);  // beside it: stays
    }
}

// The bands whose height is not theirs to change: a value at their side is
// cut there as before, in its smallest face, and the band keeps its height.
TEST(BandRoom, AValueAtTheSideOfABandThatCannotGrowIsCut)
{
    const QString longer = kValue + QStringLiteral(" ") + kValue;
    struct Case {
        const char* name;
        std::function<Band*(Report&, VariantRows&)> band;
        int pages;
    };
    const Case cases[] = {
        {"a band of fixed height",
         [](Report& r, VariantRows& rows) {
             Band* d = r.setDetail(&rows, 20);
             d->fixedHeight = 20;
             return d;
         },
         1},
        {"the page footer",
         [](Report& r, VariantRows& rows) {
             r.setDetail(&rows, 20);
             return r.addBand(BandKind::PageFooter, 20);
         },
         1},
        {"labels side by side",
         [](Report& r, VariantRows& rows) {
             r.columns = 2;
             return r.setDetail(&rows, 20);
         },
         1},
        {"a label as tall as its paper",
         [](Report& r, VariantRows& rows) {
             r.page = PageSetup::custom(100, 30, 2);
             return r.setDetail(&rows, mm(26) - 0.5);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantRows rows(QVector<QVariantMap>{{{"NOME", longer}}, {{"NOME", longer}}});
        Report r;
        Band* b = c.band(r, rows);
        const double right = r.columns > 1 ? r.columnWidth() : r.page.printableRect().width();
        auto* value = b->add<DataText>(QRectF(right - 60, 3, 50, 13), &rows, "NOME");
        value->name = QStringLiteral("value");
        value->font = reportFont(8);
        const Document doc = r.generate();
        EXPECT_EQ(doc.pageCount(), c.pages);
        const Item& it = *doc.pages.front().itemsNamed("value").front();
        EXPECT_TRUE(it.clip);
        EXPECT_EQ(it.lines().size(), 1);
        EXPECT_EQ(doc.fontOf(it).pointSizeF(), 6);
        EXPECT_NEAR(it.rect.right() - r.page.printableRect().left(), right, 0.5);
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

// A client block in a frame, a row of a long address and a short one: the
// address at the frame's side goes on to more lines and the rows under its
// line move down together, captions and values alike.
TEST(BandRoom, AValueThatGoesOnMovesDownTheRowsUnderItsLine)
{
    const QString address = QStringLiteral(
        "RUA DOUTOR WANDERLEY DE ALBUQUERQUE MEDEIROS MONTEIRO, 1234, "
        "COMPL.: TORRE MAR AZUL CONDOMINIO RESIDENCIAL - MONTE ALEGRE/MG");
    const QVector<QVariantMap> data{{{"ENDERECO", address}, {"BAIRRO", "CENTRO"}, {"CEP", "37000-000"}},
                                    {{"ENDERECO", "RUA A, 1"}, {"BAIRRO", "CENTRO"}, {"CEP", "37000-000"}}};
    VariantRows rows(data);
    Report r;
    Band* d = r.setDetail(&rows, 60);
    d->addFrame(QRectF(0, 0, 500, 40))->name = QStringLiteral("frame");
    const auto caption = [d](const char* name, double x, double y, const char* text) {
        d->addLabel(QRectF(x, y, 60, 13), QString::fromUtf8(text))->name = QString::fromLatin1(name);
    };
    const auto value = [d, &rows](const char* field, double x, double y, double w) {
        auto* t = d->add<DataText>(QRectF(x, y, w, 13), &rows, QString::fromLatin1(field));
        t->name = QString::fromLatin1(field);
        t->font = reportFont(8);
    };
    caption("capEndereco", 4, 4, "Endereço:");
    value("ENDERECO", 64, 4, 300);
    caption("capBairro", 4, 20, "Bairro:");
    value("BAIRRO", 64, 20, 150);
    caption("capCep", 300, 20, "CEP:");
    value("CEP", 340, 20, 80);
    caption("obs", 4, 44, "Obs.:");

    const Document doc = r.generate();
    const Page& p = doc.pages.front();
    const double top = r.page.printableRect().top();
    const Item& street = *p.itemsNamed("ENDERECO")[0];
    ASSERT_GT(street.lines().size(), 1);
    EXPECT_EQ(street.lines().join(QLatin1Char(' ')), address);  // nothing after it is lost
    EXPECT_FALSE(street.clip);
    EXPECT_NEAR(street.rect.top(), top + 4, 0.01);
    EXPECT_NEAR(p.itemsNamed("capEndereco")[0]->rect.top(), top + 4, 0.01);  // its caption beside its first line
    const double grown = street.rect.bottom() - (top + 4 + 13);
    ASSERT_GT(grown, 0);
    // The row under it, and what stands under the frame, keep together.
    for (const char* name : {"capBairro", "BAIRRO", "capCep", "CEP"}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(p.itemsNamed(name)[0]->rect.top(), top + 20 + grown, 0.01);
        EXPECT_NEAR(p.itemsNamed(name)[1]->rect.top(), top + 60 + grown + 20, 0.01);  // the next row: its own place
    }
    EXPECT_NEAR(p.itemsNamed("obs")[0]->rect.top(), top + 44 + grown, 0.01);
    EXPECT_NEAR(p.itemsNamed("frame")[0]->rect.bottom(), top + 40 + grown, 0.01);
    EXPECT_NEAR(p.itemsNamed("frame")[1]->rect.bottom(), top + 60 + grown + 40, 0.01);
    EXPECT_EQ(p.itemsNamed("ENDERECO")[1]->lines().size(), 1);
}

// Three signatures at the foot of a document, each a centred name over its
// rule and a line under it: the client's long name goes on to more lines and
// moves its own rule and line down; the other two stay where they are.
TEST(BandRoom, ASignaturesNameThatGoesOnMovesOnlyItsOwnColumn)
{
    const QString client = QStringLiteral("WANDERLEY DE ALBUQUERQUE MEDEIROS MONTEIRO SALVADORE DOS SANTOS");
    Report r;
    Band* d = r.addBand(BandKind::Summary, 40);
    const double margin = r.page.printableRect().width();
    const double xs[] = {10, 254, margin - 220};
    const QStringList names{QStringLiteral("PEDRO"), QString(), client};
    for (int i = 0; i < 3; ++i) {
        Label* name = d->addLabel(QRectF(xs[i], 0, 210, 13), names[i]);
        name->name = QStringLiteral("name%1").arg(i);
        name->font = reportFont(8);
        name->alignment = Qt::AlignHCenter;
        name->autoSize = false;
        d->addLine(QRectF(xs[i], 14, 210, 1))->name = QStringLiteral("rule%1").arg(i);
        Label* under = d->addLabel(QRectF(xs[i], 17, 210, 13), QStringLiteral("Departamento Comercial"));
        under->name = QStringLiteral("under%1").arg(i);
        under->alignment = Qt::AlignHCenter;
        under->autoSize = false;
    }
    const Document doc = r.generate();
    const Page& p = doc.pages.front();
    const double top = r.page.printableRect().top();
    const Item& name = *p.itemsNamed("name2").front();
    ASSERT_GT(name.lines().size(), 1);
    EXPECT_EQ(name.lines().join(QLatin1Char(' ')), client);
    EXPECT_FALSE(name.clip);
    const double grown = name.rect.bottom() - (top + 13);
    ASSERT_GT(grown, 0);
    EXPECT_NEAR(p.itemsNamed("rule2").front()->rect.top(), top + 14.5 + grown, 0.01);
    EXPECT_NEAR(p.itemsNamed("under2").front()->rect.top(), top + 17 + grown, 0.01);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p.itemsNamed(QStringLiteral("rule%1").arg(i)).front()->rect.top(), top + 14.5, 0.01);
        EXPECT_NEAR(p.itemsNamed(QStringLiteral("under%1").arg(i)).front()->rect.top(), top + 17, 0.01);
    }
}

// A payment box beside the delivery forecast: the payment form's long name,
// given its cell, goes on within the box and moves down the down payment's
// row and all under the box, while the forecast beside it keeps its place;
// without a cell the same name is cut at the forecast.
TEST(BandRoom, AValueOfACellGoesOnWithinItAndWhatStandsBesideKeepsItsPlace)
{
    const QString forma = QStringLiteral("BOLETO BANCARIO COM VENCIMENTO EM TRINTA DIAS DA DATA DA ENTREGA");
    for (const bool inCell : {true, false}) {
        SCOPED_TRACE(inCell);
        Report r;
        Band* d = r.addBand(BandKind::Summary, 60);
        const auto label = [d](const char* name, const QRectF& rect, const QString& text) {
            Label* l = d->addLabel(rect, text);
            l->name = QString::fromLatin1(name);
            l->font = reportFont(8);
            return l;
        };
        label("capForma", QRectF(0, 0, 40, 13), QStringLiteral("Forma:"));
        Label* value = label("forma", QRectF(44, 0, 100, 13), forma);
        value->overflow = TextControl::Overflow::Cut;
        if (inCell)
            value->cell = QRectF(0, 0, 200, 40);
        label("capEntrada", QRectF(0, 16, 40, 13), QStringLiteral("Entrada:"));
        d->addLine(QRectF(0, 32, 200, 1))->name = QStringLiteral("rule");
        label("capPrev", QRectF(210, 0, 80, 13), QStringLiteral("Prev. Entrega"));
        label("prev", QRectF(210, 16, 80, 13), QStringLiteral("20 Dias"));
        label("obs", QRectF(0, 44, 300, 13), QStringLiteral("Obs.:"));

        const Document doc = r.generate();
        const Page& p = doc.pages.front();
        const double top = r.page.printableRect().top();
        const double left = r.page.printableRect().left();
        const Item& name = *p.itemsNamed("forma").front();
        EXPECT_EQ(name.clip, !inCell);
        const double grown = inCell ? name.rect.bottom() - (top + 13) : 0;
        if (inCell) {
            ASSERT_GT(name.lines().size(), 1);
            EXPECT_EQ(name.lines().join(QLatin1Char(' ')), forma);
            EXPECT_LE(name.rect.right(), left + 200 + 0.01);  // within its cell, short of the forecast
        }
        EXPECT_NEAR(p.itemsNamed("capEntrada").front()->rect.top(), top + 16 + grown, 0.01);
        EXPECT_NEAR(p.itemsNamed("rule").front()->rect.top(), top + 32.5 + grown, 0.01);
        EXPECT_NEAR(p.itemsNamed("obs").front()->rect.top(), top + 44 + grown, 0.01);
        EXPECT_NEAR(p.itemsNamed("capPrev").front()->rect.top(), top, 0.01);
        EXPECT_NEAR(p.itemsNamed("prev").front()->rect.top(), top + 16, 0.01);
    }
}

// A value that goes on breaks at its spaces: a word wider than the cell in
// the value's face takes a smaller face, down to the smallest, rather than
// being broken; only a word wider than the cell even then is broken.
TEST(BandRoom, AValueThatGoesOnBreaksAtSpacesAndBreaksOnlyAWordWiderThanItsCell)
{
    const double cellWidth = widthAt(8, QStringLiteral("BANCARIO")) - 2;
    ASSERT_LT(widthAt(6, QStringLiteral("BANCARIO")), cellWidth);
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {QStringLiteral("BOLETO BANCARIO"), {QStringLiteral("BOLETO"), QStringLiteral("BANCARIO")}},
        {QStringLiteral("BOLETO BANCARIOBANCARIOBANCARIO"), {}},  // no face holds the word: it is broken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Report r;
        Band* d = r.addBand(BandKind::Summary, 60);
        Label* value = d->addLabel(QRectF(0, 0, cellWidth, 11), c.text);
        value->name = QStringLiteral("forma");
        value->font = reportFont(8);
        value->autoSize = false;
        value->overflow = TextControl::Overflow::Cut;
        value->smallestPoints = 6;
        value->cell = QRectF(0, 0, cellWidth, 60);
        const Document doc = r.generate();
        const Item& item = *doc.pages.front().itemsNamed("forma").front();
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(item.lines(), c.lines);
        } else {
            ASSERT_GT(item.lines().size(), 2);
            EXPECT_EQ(item.lines().front(), QStringLiteral("BOLETO"));
            EXPECT_EQ(item.lines().join(QString()), QStringLiteral("BOLETOBANCARIOBANCARIOBANCARIO"));
        }
    }
}
