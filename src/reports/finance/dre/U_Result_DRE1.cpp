/*
 * Lays out the printed income statement and fills it row by row. The constructor builds a page
 * header and one detail band over the rows, and keeps pointers to the labels that change. Before
 * each detail line prints, QRBand2BeforePrint puts the current row's texts and colours into those
 * labels. The colours live in members because they carry over from one line to the next.
 */
#include "reports/finance/dre/U_Result_DRE1.h"

#include "reports/finance/dre/DreLines.h"

#include "kit/text/Format.h"

namespace reports::dre {

using namespace kit::report;

namespace {

constexpr double kWidth = 718;  // A4 within its margins
const QString kValueMask = QStringLiteral("###########,0.00");

QChar markOf(const QVariant& v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QChar() : s.at(0);
}

}  // namespace

TF_Result_DRE1::TF_Result_DRE1(QVector<QVariantMap> lines, const DrePrintHeading& h, const QString& caption)
    : rows_(std::move(lines))
{
    title = caption;
    page = PageSetup::a4();
    const QFont cap = reportFont(8, true);
    const QFont v = reportFont(8);

    Band* header = addBand(BandKind::PageHeader, 70, QStringLiteral("QRBand1"));
    leaveHeaderBlank(h.preprintedHeader);
    header->addLabel(QRectF(0, 0, 560, 18), h.company, reportFont(11, true))->name = QStringLiteral("QRLabel1");
    header
        ->addLabel(QRectF(0, 22, 600, 16),
                   QStringLiteral("DEMONSTRATIVO DE RESULTADO DO PERÍODO DE ") +
                       (h.fromTyped.isEmpty() && h.toTyped.isEmpty()  // lines of no known period
                            ? QString()
                            : h.fromTyped + QStringLiteral("  ATÉ  ") + h.toTyped),
                   reportFont(10, true))
        ->name = QStringLiteral("QRLabel2");
    header->add<SysData>(QRectF(620, 0, 98, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font = v;
    header->addLine(QRectF(0, 48, kWidth, 1));
    // Text, left edge, width and whether it is right-aligned. The left edges 390, 500 and 610
    // match those of the figures in the detail band below, so a column has to be moved in both
    // lists.
    const std::tuple<const char*, double, double, bool> titles[] = {
        {"Descrição", 0, 380, false}, {"Venda", 390, 100, true}, {"Desc.", 500, 100, true}, {"Valor", 610, 108, true}};
    for (const auto& [text, x, w, right] : titles) {
        Label* l = header->addLabel(QRectF(x, 52, w, 14), QString::fromUtf8(text), cap);
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
    }
    header->addLine(QRectF(0, 68, kWidth, 1));

    // The band reads from the rows_ member by address, so the rows must live as long as the report
    // does.
    Band* line = setDetail(&rows_, 16, QStringLiteral("QRBand2"));
    description_ = line->addLabel(QRectF(2, 1, 386, 14), {}, v);
    description_->name = QStringLiteral("DESCRICAO");
    description_->autoSize = false;
    // This sequence fixes the places in values_: 0 is VL2, 1 is VL3 and 2 is VL1.
    // QRBand2BeforePrint lists the fields in the same sequence and must change with it.
    const std::tuple<const char*, double, double> figures[] = {{"VL2", 390, 100}, {"VL3", 500, 100}, {"VL1", 610, 106}};
    int i = 0;
    for (const auto& [field, x, w] : figures) {
        Label* l = line->addLabel(QRectF(x, 1, w, 14), {}, v);
        l->name = QString::fromLatin1(field);
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
        values_[i++] = l;
    }
    line->onBeforePrint(this, &TF_Result_DRE1::QRBand2BeforePrint);
    onBeforePrint(this, &TF_Result_DRE1::QuickRep1BeforePrint);
}

// Without this reset, unmarked lines at the top would take the colours left by the last line of an
// earlier printing.
void TF_Result_DRE1::QuickRep1BeforePrint()
{
    background_ = Qt::white;
    text_ = Qt::black;
}

void TF_Result_DRE1::QRBand2BeforePrint(Band& band, bool&)
{
    // A line with no mark keeps the colours of the line before it.
    if (const auto c =
            printColours(markOf(rows_.value(QStringLiteral("CD1"))), markOf(rows_.value(QStringLiteral("CD2"))))) {
        background_ = c->background;
        text_ = c->text;
    }
    band.color = background_;
    description_->caption = rows_.value(QStringLiteral("DESCRICAO")).toString();
    description_->color = text_;
    const char* fields[] = {"VL2", "VL3", "VL1"};
    for (int i = 0; i < 3; ++i) {
        const QVariant value = rows_.value(QString::fromLatin1(fields[i]));
        // A null prints as blank, while a stored 0 still goes through the mask. This keeps a
        // percentage that could not be worked out apart from one that is zero.
        values_[i]->caption = value.isNull() ? QString() : kit::text::formatFloat(kValueMask, value.toDouble());
        values_[i]->color = text_;
    }
}

}  // namespace reports::dre
