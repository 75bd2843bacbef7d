/*
 * Lays out the printed asset list: a page header with the company name, a detail line for each row
 * and a summary with two totals. The constructor only places controls; the values come from rows_
 * when the report runs, and the detail texts and the sums share that one source, so the totals
 * cover the rows printed.
 */
#include "finance/assets/U_Relpatri.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"

namespace finance::assets {

using namespace kit::report;

namespace {
const QString kRelpatriLine = QStringLiteral("###########,0.00");
const QString kRelpatriTotal = QStringLiteral("#############,0.00");
}  // namespace

TF_Relpatri::TF_Relpatri(const kit::db::DataSet& assets, const QString& companyName,
                         std::optional<int> preprintedHeader)
    : rows_(assets)
{
    page = PageSetup::a4();
    title = QStringLiteral("Relação de Patrimonio.");
    Band* header = addBand(BandKind::PageHeader, 78);
    leaveHeaderBlank(preprintedHeader);
    QFont name = reportFont(26, true);
    name.setItalic(true);
    name.setUnderline(true);
    // A long company name stops short of the page number beside it; the
    // line under it starts below the 26-point line's descent.
    header->addLabel(QRectF(0, 0, 560, 34), companyName, name)->overflow = TextControl::Overflow::Cut;
    header->addLabel(QRectF(0, 40, 300, 18), QStringLiteral("Relação Patrimonial"), reportFont(12, true));
    header->add<SysData>(QRectF(600, 0, 100, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->add<SysData>(QRectF(600, 16, 100, 14), SysData::Kind::Date);
    const QFont bold = reportFont(8, true);
    // Each x is repeated by the detail text of the same column below, and for the two values by
    // the totals as well; move a column in all of these places together.
    const std::pair<double, const char*> caps[] = {{0, "Código"}, {50, "Descrição"},      {330, "Data"},
                                                   {400, "N.F."}, {490, "Vl. Aquisicao"}, {600, "Vl. Atual"}};
    for (const auto& [x, text] : caps)
        header->addLabel(QRectF(x, 60, 90, 14), QString::fromUtf8(text), bold);
    // The captions end at 74 (60 + 14), so the line at 76 clears them and still fits the band's
    // height of 78.
    header->add<Shape>(QRectF(0, 76, 700, 1), Shape::Kind::HorzLine);

    Band* detail = setDetail(&rows_, 15);
    detail->shading = Shading{};
    const QFont f = reportFont(8);
    // Only the amounts are given a format, and that is what right-aligns them.
    auto text = [&](double x, double w, const char* field, const QString& format = {}) {
        auto* t = detail->add<DataText>(QRectF(x, 0, w, 14), &rows_, QString::fromLatin1(field), format);
        t->name = QString::fromLatin1(field);
        t->font = f;
        t->autoSize = false;
        if (!format.isEmpty())
            t->alignment = Qt::AlignRight;
    };
    text(0, 45, "CODIGO");
    text(50, 275, "DESCRICAO");
    text(330, 65, "DATA");
    text(400, 85, "NUMERO_NF");
    text(490, 95, "VALOR_AQUISICAO", kRelpatriLine);
    text(600, 95, "VALOR_ATUAL", kRelpatriLine);

    Band* summary = addBand(BandKind::Summary, 22);
    summary->addLabel(QRectF(330, 4, 120, 16), QStringLiteral("Totais.......:"), bold);
    // Same x and width as the detail amounts, so right edges meet: 490 + 95 = 585 for both line
    // and total. Keep the decimals in 490.0 and 600.0: both pairs must deduce one type for the
    // list to compile.
    for (const auto& [x, field] : {std::pair{490.0, "VALOR_AQUISICAO"}, std::pair{600.0, "VALOR_ATUAL"}}) {
        auto* sum = summary->add<MoneySum>(QRectF(x, 4, 95, 16), &rows_, QString::fromLatin1(field), kRelpatriTotal);
        sum->font = bold;
        sum->autoSize = false;
        sum->alignment = Qt::AlignRight;
    }
}

}  // namespace finance::assets
