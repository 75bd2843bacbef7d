/*
 * Builds the lines of an income statement in memory, gives them their colours, and stores them as
 * the user's rows. DreWriter appends lines in statement order and carries one shading state
 * between calls, so the order of calls decides both the layout and the zebra. writeLines then
 * replaces the stored rows, and storedLines reads them back in the order they were inserted.
 */
#include "reports/finance/dre/DreLines.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace reports::dre {

namespace {

QString indented(int indent, const QString& text)
{
    return QString(indent, QLatin1Char(' ')) + text;
}

using namespace mark;

}  // namespace

void DreWriter::add(int indent, const QString& text, QChar cd1, std::optional<double> vl1)
{
    DreLine l;
    l.text = indented(indent, text);
    l.cd1 = cd1;
    l.vl1 = vl1;
    lines_.append(l);
}

// A spacer has no text, values or marks, so writeLines stores null in all of those columns.
void DreWriter::spacer(int count)
{
    for (int i = 0; i < count; ++i)
        lines_.append(DreLine{});
}

// kind indexes the captions unchecked and must be 0 to 3.
void DreWriter::revenue(int kind, Money gross, Money discount, Money net)
{
    static const char* const texts[] = {"1.1 - MATERIA PRIMA ", "1.2 - PRODUTO DE REVENDA ", "1.3 - SERVIÇOS ",
                                        "1.4 - COLOCAÇÃO "};
    DreLine l;
    l.text = indented(7, QString::fromUtf8(texts[kind]));
    l.vl2 = gross.toDouble();
    l.vl3 = discount.toDouble();
    l.vl1 = net.toDouble();
    l.cd2 = revenueShade();
    lines_.append(l);
    // The state follows the kind, not the previous shade, so lines alternate strictly only when no
    // kind is skipped: kinds 0, 1, 2 give X, Y, X, but kinds 0, 2, 3 give X, Y, Y.
    state_ = kind % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0');
}

// Once account() has run, the state is "X" or "Y" and no longer "0", so a line added here gets
// shade "Y" until revenue() sets the state again.
void DreWriter::shadedTotal(int indent, const QString& text, QChar cd1, Money value)
{
    add(indent, text, cd1, value);
    lines_.last().cd2 = revenueShade();
}

void DreWriter::account(const QString& name, Money value)
{
    add(20, name, {}, value);
    // The "0" or "1" left by the revenue lines counts as not "X", so the first account is shaded
    // "Y", the second "X", the third "Y". Nothing resets this between groups.
    lines_.last().cd2 = state_ == kShadeX ? kShadeX : kShadeY;
    state_ = state_ == kShadeX ? kShadeY : kShadeX;
}

void writeRevenue(DreWriter& w, const SalesFigures& f, bool cmvTicked)
{
    w.add(0, QStringLiteral("1.0 - RECEITA BRUTA"), kHeading);
    // Every kind sold, also one sold back more than sold (a return as a
    // negative item), so the kinds printed add up to the total.
    for (int k = 0; k < 4; ++k)
        if (f.gross[k] != Money() || f.net[k] != Money())
            w.revenue(k, f.gross[k], f.discount[k], f.net[k]);
    // The total is of net values and can be zero or negative through returns: nets of 100 and -120
    // print their two lines, then stop here without a total or direct expenses.
    const Money r = f.revenue();
    if (r <= Money())
        return;
    w.add(46, QStringLiteral("- TOTAL DA RECEITA"), kGroup, r);
    const QChar direct = kDirect;
    if (f.cmv > Money())
        w.add(42, QStringLiteral("-  TOTAL DO C.M.V."), direct, f.cmv);
    if (f.commissions > Money())
        w.add(42, QStringLiteral("-  TOTAL DE COMISSÕES"), direct, f.commissions);
    if (f.rt > Money())
        w.add(42, QStringLiteral("-  TOTAL DE R.T."), direct, f.rt);
    if (f.taxes > Money())
        w.add(42, QStringLiteral("-  TOTAL DE IMPOSTOS"), direct, f.taxes);
    // The tick governs only this total; the C.M.V. line above is written whenever its figure is
    // positive.
    if (cmvTicked)
        w.shadedTotal(41, QStringLiteral("TOTAL DA DESPESA DIRETA"), kBlock, f.cmv + f.commissions + f.rt + f.taxes);
}

std::optional<LineColours> gridColours(QChar cd1, QChar cd2)
{
    // The zebra mark is applied after the style, so it wins where both are set.
    if (cd2 == kShadeX)
        return LineColours{QColor(0xE2, 0xE2, 0xC5), Qt::black};
    if (cd2 == kShadeY)
        return LineColours{Qt::white, Qt::black};
    // A null mark converts to 0 and falls to the default, so the caller gets no colours for an
    // unmarked line.
    switch (cd1.toLatin1()) {
    case 'X': return LineColours{QColor(0x40, 0x80, 0x80), Qt::white};
    case 'S': return LineColours{QColor(0xA9, 0xA9, 0x54), Qt::white};
    case 'D': return LineColours{QColor(0xFF, 0xFF, 0x00), Qt::black};
    case 'Y': return LineColours{QColor(0x00, 0x40, 0x00), Qt::white};
    case 'T': return LineColours{QColor(0x00, 0x40, 0x40), Qt::white};
    case 'A': return LineColours{QColor(0x80, 0x80, 0x40), Qt::white};
    case 'F': return LineColours{QColor(0x00, 0x00, 0xA0), Qt::white};
    default: return std::nullopt;
    }
}

std::optional<LineColours> printColours(QChar cd1, QChar cd2)
{
    // These print colours apply only to unshaded lines. The direct-expense total has mark "Y" but
    // also a shade, so it skips them and takes the zebra colours from gridColours.
    if (cd2.isNull()) {
        switch (cd1.toLatin1()) {
        case 'D':
        case 'Y': return LineColours{QColor(0xFF, 0xFF, 0xCA), Qt::black};
        case 'A': return LineColours{QColor(0x00, 0x80, 0x00), Qt::white};
        default: break;
        }
    }
    return gridColours(cd1, cd2);
}

void writeLines(kit::db::Transaction& tr, int user, const QVector<DreLine>& lines)
{
    // The delete and the inserts share the caller's transaction, so the old rows are lost only if
    // the new ones are committed with it.
    kit::db::execute(tr, QStringLiteral("delete from X_DEMORESUL where USUARIO = :u"), {{QStringLiteral("u"), user}});
    // CODIGO comes from a generator that rises with each insert, and storedLines sorts by it, so
    // the loop must insert in statement order.
    kit::db::Query ins(tr,
                       QStringLiteral("insert into X_DEMORESUL (CODIGO, DESCRICAO, VL1, VL2, VL3, CD1, CD2, USUARIO) "
                                      "values (gen_id(GEN_X_DEMORESUL_ID, 1), :d, :v1, :v2, :v3, :c1, :c2, :u)"));
    auto value = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    auto markValue = [](QChar c) { return c.isNull() ? QVariant() : QVariant(QString(c)); };
    // The one prepared insert is reused, so every value is bound on each pass, nulls included;
    // otherwise a line could keep a value of the line before.
    for (const DreLine& l : lines) {
        ins.bind(QStringLiteral("d"), l.text.isEmpty() ? QVariant() : QVariant(l.text));
        ins.bind(QStringLiteral("v1"), value(l.vl1));
        ins.bind(QStringLiteral("v2"), value(l.vl2));
        ins.bind(QStringLiteral("v3"), value(l.vl3));
        ins.bind(QStringLiteral("c1"), markValue(l.cd1));
        ins.bind(QStringLiteral("c2"), markValue(l.cd2));
        ins.bind(QStringLiteral("u"), user);
        ins.exec();
    }
}

QVector<QVariantMap> storedLines(kit::db::Database& db, int user)
{
    // Reads in a transaction of its own, so rows from writeLines are seen only after its caller
    // has committed.
    kit::db::Transaction tr(db);
    return kit::report::queryRows(tr, QStringLiteral("select * from X_DEMORESUL where USUARIO = :u order by CODIGO"),
                                  {{QStringLiteral("u"), user}});
}

}  // namespace reports::dre
