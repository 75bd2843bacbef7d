// Paper adds up on the service-order layouts too: the document's items under
// their rooms, every item read, and where the layout prints values (the
// service order "com valores", the delivery order) the item values add up to
// "VALOR TOTAL", their square metres to "TOTAL M2", and the discount and the
// value with it follow from that total; the materials' pieces the lines
// print add up to the pieces' total ("QT.PÇ.MAT", "UNIDADES"). The same
// document as the sales walk: two rooms, a stone and its polishing, a set of
// two stones, a skirting sold by the metre, a profile without a length, a
// kitchen whose installation comes first; and a stone of a piece and a half
// and one sold by area at 1 x 1.
#include "PaperReading.h"

#include "printing/serviceorders/U_Impedido_bs.h"
#include "printing/serviceorders/U_Impedido_bs1.h"
#include "printing/serviceorders/U_Impedido_bs2.h"
#include "printing/serviceorders/U_Impedido_bsd1.h"
#include "printing/serviceorders/U_Impedido_bsd2.h"
#include "printing/serviceorders/U_Impedido_dkt.h"
#include "printing/serviceorders/U_Impedido_rm.h"

#include "../serviceorders/ServiceOrderFixture.h"

#include <cstdio>
#include <functional>

using namespace sotest;
using namespace paperwalk;
using namespace printing::serviceorders;

namespace {

struct SoItem {
    const char* room;
    const char* kind;
    const char* description;
    const char* um;
    double qtde, comprimento, largura, qtdeM2, total;
};

const SoItem kSoItems[] = {
    {"BANHEIRO", "1", "GRANITO PRETO", "M2", 2, 1.50, 1.25, 3.75, 750},
    {"BANHEIRO", "3", "POLIMENTO", "UN", 1, 0, 0, 0, 50},
    {"BANHEIRO", "1", "MARMORE BRANCO", "M2", 1, 1.00, 0.60, 0.60, 180},
    {"BANHEIRO", "1", "GRANITO VERDE", "M2", 1, 0.80, 0.50, 0.40, 120},
    {"BANHEIRO", "1", "RODAPE GRANITO", "ML", 2, 1.50, 0.10, 0.30, 300},
    {"BANHEIRO", "2", "PERFIL ALUMINIO", "ML", 3, 0, 0, 0, 90},
    {"COZINHA", "3", "INSTALACAO", "UN", 1, 0, 0, 0, 200},
    {"COZINHA", "1", "GRANITO PRETO", "M2", 1, 2.00, 1.00, 2.00, 800},
    {"COZINHA", "2", "CUBA INOX", "UN", 1, 0, 0, 0, 250},
    // three slabs of 0,555 x 0,600: 0,333 m² each, printed 0,33
    {"COZINHA", "1", "MARMORE TRAVERTINO", "M2", 1, 0.555, 0.600, 0.333, 99.90},
    {"COZINHA", "1", "MARMORE TRAVERTINO", "M2", 1, 0.555, 0.600, 0.333, 99.90},
    {"COZINHA", "1", "MARMORE TRAVERTINO", "M2", 1, 0.555, 0.600, 0.333, 99.90},
    // fractions of a piece: 1,50 and 3,25
    {"COZINHA", "1", "GRANITO CINZA", "M2", 1.5, 1.00, 0.60, 0.90, 270},
    {"COZINHA", "1", "MARMORE CARRARA", "M2", 3.25, 1.00, 1.00, 3.25, 650},
};

// Which items a layout lists: all, the goods (kinds "1" and "2": the
// delivery romaneio), or the goods unless the service order prints its
// values (the client copies of model 2 and D.A.).
enum class Listed { All, Goods, GoodsUnlessValues };

struct SoLayout {
    const char* name;
    std::function<kit::report::Document(ServiceOrderPrintContext)> print;
    bool values;  // prints the items' values and their totals
    Listed listed;
    const char* pieces;  // the control of the materials' pieces total, if any
};

template <class L>
kit::report::Document generated(ServiceOrderPrintContext ctx)
{
    L layout(std::move(ctx));
    layout.setPrintDateTime(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    return layout.generate();
}

const std::vector<SoLayout>& soLayouts()
{
    static const std::vector<SoLayout> all{
        {"TF_Impedido_bs", generated<TF_Impedido_bs>, false, Listed::All, "lbPecas"},
        {"TF_impedido_bs1", generated<TF_impedido_bs1>, false, Listed::All, "ftMat"},
        {"TF_Impedido_bs2", generated<TF_Impedido_bs2>, true, Listed::GoodsUnlessValues, "ftMat"},
        {"TF_Impedido_dkt", generated<TF_Impedido_dkt>, false, Listed::All, "lbPecas"},
        {"TF_Impedido_rm", generated<TF_Impedido_rm>, false, Listed::Goods, nullptr},
        {"TF_Impedido_bsd1", generated<TF_Impedido_bsd1>, false, Listed::All, "ftMat"},
        {"TF_Impedido_bsd2", generated<TF_Impedido_bsd2>, true, Listed::GoodsUnlessValues, "ftMat"},
    };
    return all;
}

class ServiceOrderPaperWalk : public ServiceOrderTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ServiceOrderTest::SetUp();
        // The plain O.S. prints its totals box with the client's materials.
        ctx.CheckBox14 = true;
        for (const char* r : {"BANHEIRO", "COZINHA"})
            room(QString::fromLatin1(r));
        for (const SoItem& it : kSoItems)
            item(QString::fromLatin1(it.room), {{"LINHA", it.kind},
                                                {"DESCRICAO", it.description},
                                                {"UM", it.um},
                                                {"QTDE", it.qtde},
                                                {"COMPRIMENTO", it.comprimento},
                                                {"LARGURA", it.largura},
                                                {"QTDE_M2", it.qtdeM2},
                                                {"TOTAL_VISTA", it.total}});
    }
};

// The figures a page prints under each room: every line's quantity, value and
// square metres, in order.
struct SoRoom {
    QString name;
    int lines = 0;
    Money values;
    double m2 = 0;
    QStringList descriptions;        // each line's
    std::vector<double> quantities;  // each line's, as printed
};

std::vector<SoRoom> soRooms(const kit::report::Document& doc)
{
    std::vector<SoRoom> rooms;
    for (const kit::report::Page& p : doc.pages)
        for (const kit::report::Item& it : p.items) {
            if (it.name == QLatin1String("lbAmbiente")) {
                rooms.push_back({it.text.trimmed()});
                continue;
            }
            if (rooms.empty())
                continue;
            const std::optional<Figure> f = figureOf(it.text);
            if (it.name == QLatin1String("lbDescricao"))
                rooms.back().descriptions << it.text;
            if (it.name == QLatin1String("lbQtde") && f) {
                ++rooms.back().lines;
                rooms.back().quantities.push_back(f->value);
            } else if (it.name == QLatin1String("lbValor") && f)
                rooms.back().values += f->money;
            else if (it.name == QLatin1String("lbM2Item") && f)
                rooms.back().m2 += f->value;
        }
    return rooms;
}

std::optional<Figure> soFigure(const kit::report::Document& doc, const char* name)
{
    for (const kit::report::Page& p : doc.pages)
        for (const kit::report::Item* it : p.itemsNamed(QString::fromLatin1(name)))
            return figureOf(it->text);
    return std::nullopt;
}

// The last one printed: a running footer's totals.
std::optional<Figure> soLastFigure(const kit::report::Document& doc, const char* name)
{
    std::optional<Figure> last;
    for (const kit::report::Page& p : doc.pages)
        for (const kit::report::Item* it : p.itemsNamed(QString::fromLatin1(name)))
            last = figureOf(it->text);
    return last;
}

// The materials' pieces the lines print, each line known by its description.
std::optional<double> materialPieces(const std::vector<SoRoom>& rooms)
{
    QStringList materials;
    for (const SoItem& it : kSoItems)
        if (QLatin1String(it.kind) == QLatin1String("1"))
            materials << QString::fromLatin1(it.description);
    double pieces = 0;
    for (const SoRoom& r : rooms) {
        if (r.descriptions.size() != qsizetype(r.quantities.size()))
            return std::nullopt;
        for (qsizetype i = 0; i < r.descriptions.size(); ++i)
            if (materials.contains(r.descriptions[i].trimmed()))
                pieces += r.quantities[size_t(i)];
    }
    return pieces;
}

TEST_P(ServiceOrderPaperWalk, EveryItemUnderItsRoomAndTheValuesAddUp)
{
    const SoLayout& l = soLayouts().at(GetParam());
    int checks = 0;
    QStringList failures;
    const auto check = [&](bool ok, const QString& what) {
        ++checks;
        if (!ok)
            failures << what;
        return ok;
    };

    // The service order with and without its values, the delivery order.
    const struct {
        const char* what;
        QString tipo;
        bool values;
        bool discount;
    } roads[] = {{"O.S.", QStringLiteral("1"), false, false},
                 {"O.S. com valores", QStringLiteral("1"), true, true},
                 {"entrega", QStringLiteral("2"), true, false}};
    int prints = 0;
    for (const auto& road : roads) {
        ctx.TIPO = road.tipo;
        ctx.CheckBox9 = road.values && road.tipo == QLatin1String("1");
        ctx.CheckBox5 = road.values && road.tipo == QLatin1String("2");
        ctx.CheckBox11 = road.discount;
        // What the layout lists of the document, and what that adds up to.
        const bool goods = l.listed == Listed::Goods || (l.listed == Listed::GoodsUnlessValues && !ctx.CheckBox9);
        int items = 0;
        Money itemsTotal;
        double itemsM2 = 0;
        for (const SoItem& it : kSoItems) {
            if (goods && QLatin1String(it.kind) > QLatin1String("2"))
                continue;
            ++items;
            itemsTotal += Money::fromDouble(it.total);
            itemsM2 += it.qtdeM2;
        }
        const kit::report::Document doc = l.print(ctx);
        ++prints;
        const QString where = QStringLiteral("%1, %2").arg(QString::fromLatin1(l.name), QString::fromLatin1(road.what));
        const std::vector<SoRoom> rooms = soRooms(doc);
        QStringList names;
        for (const SoRoom& r : rooms)
            names << r.name;
        check(names == QStringList{"BANHEIRO", "COZINHA"},
              where + QStringLiteral(": rooms [%1]").arg(names.join(u',')));
        int lines = 0;
        Money values;
        double m2 = 0;
        for (const SoRoom& r : rooms) {
            lines += r.lines;
            values += r.values;
            m2 += r.m2;
        }
        check(lines >= items, where + QStringLiteral(": read %1 lines of %2 items").arg(lines).arg(items));
        // The pieces' total is the materials' lines as they print: 1,50 and
        // 3,25 among them make a fraction, never a piece more.
        if (l.pieces) {
            const std::optional<double> printed = materialPieces(rooms);
            const std::optional<Figure> total = soLastFigure(doc, l.pieces);
            if (check(printed && total, where + QStringLiteral(": no pieces read")))
                check(std::abs(total->value - *printed) < 0.0005,
                      where + QStringLiteral(": pieces' total %1 under material lines of %2")
                                  .arg(total->value)
                                  .arg(*printed));
        }
        if (!l.values || !road.values)
            continue;
        check(values == itemsTotal, where + QStringLiteral(": the lines' values add up to %1, the items to %2")
                                                .arg(kit::text::money(values), kit::text::money(itemsTotal)));
        const std::optional<Figure> total = soFigure(doc, "lbValorTotal");
        if (check(total.has_value(), where + QStringLiteral(": no \"VALOR TOTAL\" read")))
            check(total->money == values, where + QStringLiteral(": \"VALOR TOTAL\" %1 under lines of %2")
                                                      .arg(kit::text::money(total->money), kit::text::money(values)));
        // "TOTAL M2" is the sum of the lines as they print; each line is
        // its item's m² to the hundredth.
        const std::optional<Figure> totalM2 = soFigure(doc, "lbTotalM2");
        if (check(totalM2.has_value(), where + QStringLiteral(": no \"TOTAL M2\" read")))
            check(std::abs(totalM2->value - m2) < 0.0005 && std::abs(m2 - itemsM2) < 0.005 * lines,
                  where + QStringLiteral(": \"TOTAL M2\" %1, the lines %2, the items %3")
                              .arg(totalM2->value)
                              .arg(m2)
                              .arg(itemsM2));
        if (road.discount && total) {
            const std::optional<Figure> desconto = soFigure(doc, "lbDesconto");
            const std::optional<Figure> comDesc = soFigure(doc, "lbComDesc");
            if (check(desconto && comDesc, where + QStringLiteral(": no discount read")))
                check(desconto->money == total->money.percent(10, kit::text::kCents) &&
                          comDesc->money == total->money - desconto->money,
                      where + QStringLiteral(": discount %1 and %2 with it, of %3")
                                  .arg(kit::text::money(desconto->money), kit::text::money(comDesc->money),
                                       kit::text::money(total->money)));
        }
    }
    std::printf("[ walk ] %s: %d prints, %d checks\n", l.name, prints, checks);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, ServiceOrderPaperWalk, ::testing::Range(0, int(soLayouts().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(soLayouts().at(i.param).name);
                         });

}  // namespace
