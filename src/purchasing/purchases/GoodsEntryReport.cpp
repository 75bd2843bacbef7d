/*
 * Lists the order items posted to stock in a period and lays them out as a landscape report with
 * totals. goodsEntryRows runs the query and adds two computed columns, MATERIAL and TOTAL, to each
 * row. The constructor of TF_Relsai1 puts those rows in items_, sums them at once and then builds
 * the page header, detail and summary bands. One column table places both captions and values,
 * which keeps them aligned.
 */
#include "purchasing/purchases/GoodsEntryReport.h"

#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace purchasing::purchases {

using namespace kit::report;

QVector<QVariantMap> goodsEntryRows(kit::db::Database& db, const GoodsEntryFilter& f)
{
    // The whole last day counts: receipts carry their time.
    // "Qtde M2" is what came in of the item (what the stock took), not what
    // was ordered: an order settled without the adjustment keeps the
    // ordered quantity in QTDE.
    QString sql = QStringLiteral(
        "select i.DATA_MOVIMENTO, i.COD_PRO, i.PRODUTO, i.VALOR, coalesce(i.QTDE_ENTRADA, i.QTDE) as QTDE, h.VLICMS, "
        "h.N_NOTA, h.CFOP, "
        "h.FORNECEDOR as FORN from ENTRADA1 i left join ENTRADA h on h.CODIGO = i.N_ENTRADA "
        "where i.DATA_MOVIMENTO >= :d1 and i.DATA_MOVIMENTO < :d2 and i.TIPO = '2' and i.ENTRADA = 'OK' ");
    // The upper limit is exclusive: for a period ending on 31 March, d2 is 1 April, and a receipt
    // at 18:00 on the 31st is included.
    QVariantMap p{{"d1", f.de}, {"d2", f.ate.addDays(1)}};
    if (f.porFornecedor) {
        // the chosen supplier's items, whatever the tick says
        sql += QStringLiteral("and i.COD_FOR = :f ");
        // With no supplier chosen -1 is bound and the condition stays, so a missing choice cannot
        // widen the report to all suppliers.
        p.insert(QStringLiteral("f"), f.fornecedor.value_or(-1));
    } else if (f.somenteSelecionado) {
        // Without the tick no condition is added, and the items of every product are listed.
        sql += QStringLiteral("and i.COD_PRO = :p ");
        p.insert(QStringLiteral("p"), f.produto.value_or(-1));
    }
    // CODIGO settles the order of items that share the same date and time.
    sql += QStringLiteral("order by i.DATA_MOVIMENTO, i.CODIGO");
    kit::db::Transaction tr(db);
    QVector<QVariantMap> rows = queryRows(tr, sql, p);
    // Rows are changed in place. TOTAL is stored as a Money inside the variant, and the
    // constructor takes it out as that same type; the two must change together. A price of 12.50
    // and a quantity of 3 give 37.50.
    for (QVariantMap& r : rows) {
        r.insert(QStringLiteral("MATERIAL"),
                 QString(r.value(QStringLiteral("COD_PRO")).toString() + QStringLiteral(" - ") +
                         r.value(QStringLiteral("PRODUTO")).toString()));
        // To the cent, as it prints: "TOTAIS:" sums these very values.
        r.insert(QStringLiteral("TOTAL"),
                 QVariant::fromValue(kit::text::Money::fromDouble(r.value(QStringLiteral("VALOR")).toDouble())
                                         .times(r.value(QStringLiteral("QTDE")).toDouble(), kit::text::kCents)));
    }
    return rows;
}

TF_Relsai1::TF_Relsai1(const Context& ctx, const GoodsEntryFilter& f)
{
    title = QStringLiteral("Relatório de Saida (Contabil)");
    page = PageSetup::a4Landscape();
    const QVector<QVariantMap> rows = goodsEntryRows(ctx.database(), f);
    // The detail band and its fields keep the address of items_, so the rows live in the member
    // and not in a local of this constructor.
    items_.setRows(rows);
    kit::text::Money qtde;
    kit::text::Money total;
    for (const QVariantMap& r : rows) {
        qtde += kit::text::Money::fromDouble(r.value(QStringLiteral("QTDE")).toDouble());
        total += r.value(QStringLiteral("TOTAL")).value<kit::text::Money>();
    }
    const QFont small = reportFont(8);
    const QFont bold = reportFont(8, true);
    const QString mask = QStringLiteral("#######,0.00");
    // Positions and widths are in millimetres. A null field marks a column with fixed text, and
    // number selects the mask and the right alignment.
    struct Col {
        double x, w;
        const char* caption;
        const char* field;
        bool number;
    };
    // The last column ends at 238 + 39 = 277, the length of the ruled lines; widening one column
    // means moving those after it.
    const Col cols[] = {{0, 20, "Data", "DATA_MOVIMENTO", false}, {21, 80, "Material", "MATERIAL", false},
                        {102, 10, "Un", nullptr, false},          {113, 22, "Vl. Unit.", "VALOR", true},
                        {136, 20, "Qtde M2", "QTDE", true},       {157, 24, "Vl. Total", "TOTAL", true},
                        {182, 20, "ICMS", "VLICMS", true},        {204, 18, "NF", "N_NOTA", false},
                        {223, 14, "CFOP", "CFOP", false},         {238, 39, "Fornecedor", "FORN", false}};

    Band* top = addBand(BandKind::PageHeader, mm(22));
    top->addLabel(QRectF(0, 0, mm(150), mm(5)), ctx.companyName, reportFont(10, true));
    top->addLabel(QRectF(mm(230), 0, mm(12), mm(4)), QStringLiteral("Pag.:"), small);
    top->add<SysData>(QRectF(mm(242), 0, mm(20), mm(4)), SysData::Kind::PageNumber)->font = small;
    top->addLabel(
        QRectF(0, mm(7), mm(200), mm(6)),
        QStringLiteral("Relatório de Entrada do período de: ") + f.deText + QStringLiteral("  Até  ") + f.ateText,
        reportFont(11, true));
    top->addLine(QRectF(0, mm(15), mm(277), 0));
    for (const Col& c : cols) {
        Label* l = top->addLabel(QRectF(mm(c.x), mm(16), mm(c.w), mm(4)), QString::fromUtf8(c.caption), bold);
        // A fixed width gives the caption the same right edge as the figures below it.
        if (c.number) {
            l->alignment = Qt::AlignRight;
            l->autoSize = false;
        }
    }
    top->addLine(QRectF(0, mm(21), mm(277), 0));

    Band* line = setDetail(&items_, mm(5));
    for (const Col& c : cols) {
        const QRectF at(mm(c.x), 0, mm(c.w), mm(4));
        if (!c.field) {
            line->addLabel(at, QStringLiteral("M2"), small);
            continue;
        }
        const QString field = QString::fromLatin1(c.field);
        // Only numeric columns take the mask. The invoice number and CFOP are printed as they
        // come, without separators or decimals.
        auto* d = c.number                     ? line->add<DataText>(at, &items_, field, mask)
                  : field == u"DATA_MOVIMENTO" ? line->add<DataText>(at, &items_, field, QStringLiteral("dd/MM/yyyy"))
                                               : line->add<DataText>(at, &items_, field);
        d->font = small;
        d->name = field;
        if (c.number) {
            d->alignment = Qt::AlignRight;
            d->autoSize = false;
        }
    }

    Band* sum = addBand(BandKind::Summary, mm(8));
    sum->addLine(QRectF(0, mm(1), mm(277), 0));
    sum->addLabel(QRectF(mm(80), mm(2), mm(30), mm(4)), QStringLiteral("TOTAIS:"), bold);
    // The positions and widths repeat those of "Qtde M2" and "Vl. Total" in the table above, so
    // they must move with them. ICMS gets no total: it belongs to the order header and repeats on
    // each of its items, so a plain sum would count it more than once.
    for (auto [x, value, name] : {std::tuple{136.0, qtde, "QRTotalQtde"}, {157.0, total, "QRTotalValor"}}) {
        Label* l = sum->addLabel(QRectF(mm(x), mm(2), mm(x == 136.0 ? 20 : 24), mm(4)),
                                 kit::text::formatFloat(mask, value), bold);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        l->name = QString::fromLatin1(name);
    }
}

}  // namespace purchasing::purchases
