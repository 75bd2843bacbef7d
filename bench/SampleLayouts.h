// Layouts the benchmark and the sample renderer share: a listing of sales
// grouped by seller (group footer with the seller's total, summary with the
// grand total) and a sheet of product labels three across.
#pragma once

#include "kit/report/Report.h"
#include "kit/text/Format.h"

#include <QRandomGenerator>

namespace samples {

using namespace kit::report;

// `rows` sales, sorted by seller, about `perSeller` a seller.
inline QVector<QVariantMap> salesRows(int rows, int perSeller)
{
    // salesRows indexes this table with i % 6, so the 6 has to follow the number of names.
    static const char* products[] = {"Granito Preto São Gabriel", "Mármore Travertino Romano", "Quartzo Branco Prime",
                                     "Granito Verde Ubatuba",     "Soleira em Mármore Branco", "Instalação de bancada"};
    QVector<QVariantMap> out;
    out.reserve(rows);
    // The fixed seed gives the same amounts in every run, so two runs lay out the same listing.
    QRandomGenerator rnd(42);
    for (int i = 0; i < rows; ++i) {
        // Integer division keeps each seller's rows together: with perSeller 40, rows 0 to 39
        // belong to VENDEDOR 001 and row 40 starts VENDEDOR 002. The listing's groups need that
        // order, and perSeller must not be 0.
        const int seller = i / perSeller;
        // Only VALOR is random, from 50.00 to 5049.99; it is not worked out from QTDE, which
        // cycles from 0.5 to 12.5. The dates repeat after 300 rows.
        out.append({{"VENDEDOR", QStringLiteral("VENDEDOR %1").arg(seller + 1, 3, 10, QLatin1Char('0'))},
                    {"CODIGO", 100000 + i},
                    {"PRODUTO", QString::fromUtf8(products[i % 6])},
                    {"QTDE", 0.5 + (i % 17) * 0.75},
                    {"VALOR", 50.0 + rnd.bounded(500000) / 100.0},
                    {"DATA", QDate(2024, 1, 1).addDays(i % 300)}});
    }
    return out;
}

// The constructor only lays out the bands; the totals come while printing, through the hooks. Each
// detail row adds to both sums, a group footer writes and clears the seller's sum, and the summary
// writes the grand one. Bands and hooks are given the addresses of rows_ and of the report itself,
// so the object has to stay where it was built.
class SalesListing : public Report {
public:
    // With pageOfPages the header shows "Página N de M" (two passes).
    explicit SalesListing(QVector<QVariantMap> data, bool pageOfPages = true) : rows_(std::move(data))
    {
        page = PageSetup::a4();
        title = QStringLiteral("Vendas por Vendedor");

        Band* header = addBand(BandKind::PageHeader, 52, QStringLiteral("QRBand1"));
        header->frame.bottom = true;
        header->addLabel(QRectF(0, 0, 400, 20), QStringLiteral("Marmoraria Exemplo Ltda"), reportFont(14, true));
        header->addLabel(QRectF(0, 24, 400, 16), QStringLiteral("Vendas por Vendedor"), reportFont(11, true));
        auto* pag = header->add<SysData>(QRectF(560, 4, 150, 16),
                                         pageOfPages ? SysData::Kind::PageNofM : SysData::Kind::PageNumber,
                                         QStringLiteral("Página "));
        pag->alignment = Qt::AlignRight;
        auto* date =
            header->add<SysData>(QRectF(560, 24, 150, 16), SysData::Kind::Date, QStringLiteral("Impresso em "));
        date->alignment = Qt::AlignRight;

        // These headings repeat the left edges and widths of the detail fields below (4, 70, 400,
        // 500, 620); move a column in both bands or they drift apart.
        Band* heading = addBand(BandKind::ColumnHeader, 20, QStringLiteral("QRBand6"));
        heading->color = QColor(0xEE, 0xEE, 0xEE);
        const QFont head = reportFont(8, true, true);
        heading->addLabel(QRectF(4, 3, 60, 14), QStringLiteral("Código"), head);
        heading->addLabel(QRectF(70, 3, 300, 14), QStringLiteral("Produto"), head);
        auto* q = heading->addLabel(QRectF(400, 3, 80, 14), QStringLiteral("Qtde."), head);
        q->alignment = Qt::AlignRight;
        auto* v = heading->addLabel(QRectF(500, 3, 100, 14), QStringLiteral("Valor"), head);
        v->alignment = Qt::AlignRight;
        heading->addLabel(QRectF(620, 3, 90, 14), QStringLiteral("Data"), head);

        Band* detail = setDetail(&rows_, 16, QStringLiteral("QRBand2"));
        const QFont body = reportFont(8);
        detail->add<DataText>(QRectF(4, 1, 60, 14), &rows_, QStringLiteral("CODIGO"))->font = body;
        detail->add<DataText>(QRectF(70, 1, 300, 14), &rows_, QStringLiteral("PRODUTO"))->font = body;
        auto* qt =
            detail->add<DataText>(QRectF(400, 1, 80, 14), &rows_, QStringLiteral("QTDE"), QStringLiteral("#,##0.00"));
        qt->font = body;
        qt->alignment = Qt::AlignRight;
        auto* val =
            detail->add<DataText>(QRectF(500, 1, 100, 14), &rows_, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
        val->font = body;
        val->alignment = Qt::AlignRight;
        detail->add<DataText>(QRectF(620, 1, 90, 14), &rows_, QStringLiteral("DATA"))->font = body;
        detail->onBeforePrint(this, &SalesListing::detailBeforePrint);

        // A group ends where VENDEDOR changes from one row to the next, so unsorted rows would
        // give one seller several groups and partial totals.
        Group& g = addGroup({QStringLiteral("VENDEDOR")}, 22, 24, QStringLiteral("grupo"));
        g.header->add<DataText>(QRectF(0, 4, 300, 16), &rows_, QStringLiteral("VENDEDOR"))->font = reportFont(10, true);
        g.footer->addLine(QRectF(400, 0, 310, 2));
        // Created empty and filled by the footer's hook. Its right edge, 300 + 300 = 600, is that
        // of the Valor column (500 + 100), so the total stands under the amounts.
        sellerTotal_ = g.footer->addLabel(QRectF(300, 5, 300, 16), QString(), reportFont(9, true));
        sellerTotal_->alignment = Qt::AlignRight;
        g.footer->onBeforePrint(this, &SalesListing::groupFooterBeforePrint);

        Band* summary = addBand(BandKind::Summary, 40, QStringLiteral("QRBand5"));
        summary->frame.top = true;
        grandTotal_ = summary->addLabel(QRectF(300, 10, 300, 18), QString(), reportFont(11, true));
        grandTotal_->alignment = Qt::AlignRight;
        summary->onBeforePrint(this, &SalesListing::summaryBeforePrint);

        Band* footer = addBand(BandKind::PageFooter, 20, QStringLiteral("QRBand3"));
        footer->frame.top = true;
        auto* addr = footer->addLabel(
            QRectF(0, 4, 718, 14), QStringLiteral("Rua das Pedras, 100 - Centro - São Paulo-SP - Fone: (11) 5555-0000"),
            reportFont(8));
        addr->alignment = Qt::AlignHCenter;

        onBeforePrint(this, &SalesListing::start);
    }

private:
    // Without this, printing the same object again would add to the last grand total, which
    // nothing else clears.
    void start() { sellerSum_ = grandSum_ = 0; }
    // The sums grow here, as each row is about to print, so they cover just the rows met so far:
    // after rows of 100 and 250 for one seller, sellerSum_ is 350.
    void detailBeforePrint(Band&, bool&)
    {
        const double v = rows_.value(QStringLiteral("VALOR")).toDouble();
        sellerSum_ += v;
        grandSum_ += v;
    }
    // The seller's name is read from rows_ at this moment, so the caption relies on the current
    // row still being one of the group that ends.
    void groupFooterBeforePrint(Band&, bool&)
    {
        sellerTotal_->caption = QStringLiteral("Total ") + rows_.value(QStringLiteral("VENDEDOR")).toString() +
                                QStringLiteral(":  ") + kit::text::money(sellerSum_);
        // Cleared only after the caption has taken it; otherwise the next seller would start with
        // this one's total. The grand sum runs on.
        sellerSum_ = 0;
    }
    void summaryBeforePrint(Band&, bool&)
    {
        grandTotal_->caption = QStringLiteral("Total Geral:  ") + kit::text::money(grandSum_);
    }

    VariantRows rows_;
    // Set in the constructor to labels inside the bands; the hooks change only their captions, and
    // nothing here deletes them.
    Label* sellerTotal_;
    Label* grandTotal_;
    double sellerSum_ = 0, grandSum_ = 0;
};

// Product labels, 3 across on an A4 sheet of 63.5 x 38.1 mm labels.
class ProductLabels : public Report {
public:
    explicit ProductLabels(QVector<QVariantMap> data) : rows_(std::move(data))
    {
        // The margins are what let the labels fit A4: across, 3 x 63.5 + 2 x 2.5 = 195.5 mm in the
        // 195.6 left; down, 7 x 38.1 = 266.7 mm in the 266.8 left. That makes 21 labels a page,
        // with 0.1 mm to spare each way.
        page = PageSetup::a4().margins(7.2, 15.1, 7.2, 15.1);
        title = QStringLiteral("Etiquetas de Produtos");
        columns = 3;
        columnSpace = mm(2.5);
        Band* label = setDetail(&rows_, mm(38.1), QStringLiteral("etiqueta"));
        label->add<Shape>(QRectF(0, 0, mm(63.5), mm(38.1)), Shape::Kind::Rectangle)->pen = QColor(0xCC, 0xCC, 0xCC);
        auto* name = label->add<DataText>(QRectF(mm(3), mm(2.5), mm(57.5), 30), &rows_, QStringLiteral("DESCRICAO"));
        name->font = reportFont(8, true);
        // A long description wraps inside its fixed box instead of reaching the price below.
        name->wordWrap = true;
        name->autoSize = false;
        auto* price = label->add<DataText>(QRectF(mm(3), mm(13), mm(57.5), 18), &rows_, QStringLiteral("VL_VENDA"),
                                           QStringLiteral("\"R$ \"#,##0.00"));
        price->font = reportFont(12, true);
        bars_ = label->add<Barcode>(QRectF(mm(3), mm(19.5), 134, 36));
        bars_->barHeight = 30;
        auto* code = label->add<DataText>(QRectF(mm(3), mm(31), 134, 12), &rows_, QStringLiteral("CODIGO"));
        code->font = reportFont(7);
        // The barcode is not tied to rows_ as the DataText fields are, so its value is set before
        // each label, from the same CODIGO that is printed under the bars.
        label->beforePrint = [this](Band&, bool&) { bars_->value = rows_.value(QStringLiteral("CODIGO")).toString(); };
    }

private:
    VariantRows rows_;
    Barcode* bars_;
};

// Codes step by 37 and so never repeat: P1000, P1037, P1074. Prices rise by 12.35 from 89.90. An n
// of 0 gives no rows.
inline QVector<QVariantMap> labelRows(int n)
{
    static const char* names[] = {
        "Granito Preto São Gabriel 2cm polido", "Mármore Carrara",    "Quartzo Branco Prime 3cm",
        "Soleira Mármore Branco 15x90",         "Cuba de inox 40x34", "Granito Verde Ubatuba"};
    QVector<QVariantMap> out;
    for (int i = 0; i < n; ++i)
        out.append({{"CODIGO", QStringLiteral("P%1").arg(1000 + i * 37)},
                    {"DESCRICAO", QString::fromUtf8(names[i % 6])},
                    {"VL_VENDA", 89.9 + i * 12.35}});
    return out;
}

}  // namespace samples
