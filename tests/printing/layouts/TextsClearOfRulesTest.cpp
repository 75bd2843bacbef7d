// The order and budget layouts on paper: no text touches a line or a frame
// (the totals beside their frames, the quick budget's dotted rule under its
// totals), with a document that fills every money line.
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"

#include "customer/CustomerFixture.h"

#include "kit/report/Fonts.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace layouttest;
using namespace printing::layouts;
using namespace kit::report;

namespace {

// The strokes of a page: every line, and the four sides of every outlined
// frame, each as the band of paper its pen covers.
QVector<QRectF> strokesOf(const Page& page)
{
    QVector<QRectF> out;
    const auto stroke = [&out](QPointF a, QPointF b, double pen) {
        out << QRectF(a, b).normalized().adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
    };
    for (const Item& it : page.items) {
        if (it.penWidth <= 0)
            continue;
        if (it.kind == ItemKind::Line) {
            stroke(it.rect.topLeft(), it.rect.bottomRight(), it.penWidth);
        } else if (it.kind == ItemKind::Rect) {
            const QRectF& r = it.rect;
            stroke(r.topLeft(), r.topRight(), it.penWidth);
            stroke(r.bottomLeft(), r.bottomRight(), it.penWidth);
            stroke(r.topLeft(), r.bottomLeft(), it.penWidth);
            stroke(r.topRight(), r.bottomRight(), it.penWidth);
        }
    }
    return out;
}

// Where each printed line of a text stands: its width in its font from the
// first to the last mark (blanks around it take no ink), one line high,
// placed as the control aligns it; cut at the box where the text is cut.
QVector<QRectF> inkOf(const Document& doc, const Item& it)
{
    QVector<QRectF> out;
    const QFont& font = doc.fontOf(it);
    FontMetricsCache& m = printMetrics();
    const double step = it.lineHeight > 0 ? it.lineHeight : m.lineHeight(font);
    double top = it.rect.top();
    for (const QString& line : it.lines()) {
        const double whole = m.width(font, line);
        double x = it.rect.left();
        if (it.align & Qt::AlignRight)
            x = it.rect.right() - whole;
        else if (it.align & Qt::AlignHCenter)
            x = it.rect.center().x() - whole / 2;
        const QString marks = line.trimmed();
        if (!marks.isEmpty()) {
            const double lead = m.width(font, line.left(line.indexOf(marks)));
            QRectF ink(x + lead, top, m.width(font, marks), step);
            if (it.clip)
                ink &= it.rect;
            if (!ink.isEmpty())
                out << ink;
        }
        top += step;
    }
    return out;
}

// The texts a stroke runs through, by the control that printed them.
QStringList textsOnStrokes(const Document& doc)
{
    QStringList out;
    for (const Page& page : doc.pages) {
        const QVector<QRectF> strokes = strokesOf(page);
        const auto touches = [&](const Item& it) {
            for (const QRectF& ink : inkOf(doc, it))
                for (const QRectF& s : strokes)
                    if (ink.intersects(s))
                        return true;
            return false;
        };
        for (const Item& it : page.items)
            if (it.kind == ItemKind::Text && touches(it))
                out << QStringLiteral("%1 \"%2\" p%3").arg(it.name, it.text).arg(page.number);
    }
    return out;
}

class TextsClearOfRulesTest : public customertest::CustomerTest {
protected:
    void SetUp() override
    {
        CustomerTest::SetUp();
        // Every money line with the widest amounts a shop prints.
        ctx.RealEdit10 = 123456.78;
        ctx.RealEdit13 = 12345.67;
        ctx.RealEdit23 = 1234.56;
        ctx.RealEdit26 = 1234.56;
        ctx.RealEdit11 = 113580.23;
        ctx.RealEdit15 = 10000;
        // Past twelve instalments: the plan's two summary lines.
        for (int i = 1; i <= 13; ++i)
            instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 1234.56);
        room(QStringLiteral("Cozinha"));
        item(QStringLiteral("Cozinha"), {{"DESCRICAO", "GRANITO PRETO SAO GABRIEL"},
                                         {"DESCRICAO1", "BANCADA"},
                                         {"QTDE", 2.0},
                                         {"COMPRIMENTO", 2.5},
                                         {"LARGURA", 0.6},
                                         {"QTDE_M2", 3.0},
                                         {"UM", "M2"},
                                         {"PRECO_UNIT", 41152.26},
                                         {"TOTAL_VISTA", 123456.78}});
    }
};

TEST_F(TextsClearOfRulesTest, TheOrderAndTheBudgetModels)
{
    ctx.RadioButton2 = true;
    const std::pair<const char*, std::function<std::unique_ptr<Report>()>> layouts[] = {
        {"TF_Impevenda", [this] { return std::make_unique<TF_Impevenda>(ctx); }},
        {"TF_Impedido", [this] { return std::make_unique<TF_Impedido>(ctx); }},
        {"TF_Impedido_a", [this] { return std::make_unique<TF_Impedido_a>(ctx); }},
        {"TF_Impedido_b", [this] { return std::make_unique<TF_Impedido_b>(ctx); }},
        {"TF_impedido_c", [this] { return std::make_unique<TF_impedido_c>(ctx); }},
        {"TF_impedido_d", [this] { return std::make_unique<TF_impedido_d>(ctx); }},
        {"TF_Impedido_e", [this] { return std::make_unique<TF_Impedido_e>(ctx); }},
        {"TF_Impedido_f", [this] { return std::make_unique<TF_Impedido_f>(ctx); }},
    };
    for (const auto& [name, make] : layouts) {
        SCOPED_TRACE(name);
        EXPECT_EQ(textsOnStrokes(make()->generate()), QStringList{});
    }
}

TEST_F(TextsClearOfRulesTest, TheFirmsLayouts)
{
    for (customertest::Member m : customertest::kAllMembers) {
        SCOPED_TRACE(customertest::memberName(m));
        EXPECT_EQ(textsOnStrokes(print(m)), QStringList{});
    }
}

TEST_F(TextsClearOfRulesTest, TheQuickBudgets)
{
    // The title row sets the 10-point face the rows after it keep.
    previewRow("2", "Cozinha", 0);
    previewRow("1", "     GRANITO PRETO", 123456.78, 1.8);
    previewRow("3", "                        TOTAL DO ITEM:", 123456.78);
    previewRow("4", "                        TOTAL DO AMBIENTE:", 123456.78);
    EXPECT_EQ(textsOnStrokes(TF_Impedido_nuvar(ctx).generate()), QStringList{});
    EXPECT_EQ(textsOnStrokes(TF_Impedido_Quildes(ctx).generate()), QStringList{});
}

}  // namespace
