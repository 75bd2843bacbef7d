/*
 * Lays out an A4 page that lists the given client rows with code, name and open amount, and closes
 * with the sum of those amounts. The constructor does the whole job: it takes over the rows, then
 * builds a page header, a detail band and a summary band that refer to them by column name. The
 * column names are plain text, so a renamed key in the rows is not caught by the compiler.
 */
#include "reports/receivables/U_Ctarec3.h"

#include "kit/report/Units.h"

namespace reports::receivables {

using namespace kit::report;

// The rows are moved into rows_ before the body runs, because the detail band, its texts and the
// total are handed &rows_; the parameter is empty of use from then on.
TF_Ctarec3::TF_Ctarec3(const QString& fromText, const QString& toText, QVector<QVariantMap> lines)
    : rows_(std::move(lines))
{
    title = QStringLiteral("Relatorio de Contas a Receber Totalizado por Cliente");
    page = PageSetup::a4();
    QFont bold = reportFont(10, true);
    Band* header = addBand(BandKind::PageHeader, mm(16));
    Label* t = header->addLabel(
        QRectF(0, 0, mm(160), mm(5)),
        QStringLiteral("Contas a Receber no Período de: ") + fromText + QStringLiteral("  Até  ") + toText, bold);
    t->name = QStringLiteral("QRTitulo");
    header->addLabel(QRectF(mm(165), 0, mm(10), mm(4)), QStringLiteral("Pag.:"), reportFont(8));
    header->add<SysData>(QRectF(mm(176), 0, mm(14), mm(4)), SysData::Kind::PageNumber)->font = reportFont(8);
    header->addLine(QRectF(0, mm(7), mm(190), 0));
    header->addLabel(QRectF(0, mm(9), mm(20), mm(5)), QStringLiteral("Código"), reportFont(9, true));
    header->addLabel(QRectF(mm(22), mm(9), mm(120), mm(5)), QStringLiteral("Nome"), reportFont(9, true));
    // The box ends at 150 + 40 = 190 mm, where the ruled line ends. ABERTO and the total use the
    // same left edge and width, so caption and figures share their right edge.
    Label* v = header->addLabel(QRectF(mm(150), mm(9), mm(40), mm(5)), QStringLiteral("Valor"), reportFont(9, true));
    v->alignment = Qt::AlignRight;
    v->autoSize = false;

    // The band is 6 mm high: 5 mm of text, then the rule at 5.5 mm, still inside the band.
    Band* detail = setDetail(&rows_, mm(6));
    detail->add<DataText>(QRectF(0, 0, mm(20), mm(5)), &rows_, QStringLiteral("C_VENDA"))->name =
        QStringLiteral("C_VENDA");
    detail->add<DataText>(QRectF(mm(22), 0, mm(120), mm(5)), &rows_, QStringLiteral("CLIENTE"))->name =
        QStringLiteral("CLIENTE");
    auto* ab = detail->add<DataText>(QRectF(mm(150), 0, mm(40), mm(5)), &rows_, QStringLiteral("ABERTO"),
                                     QStringLiteral("##########,0.00"));
    ab->name = QStringLiteral("ABERTO");
    ab->alignment = Qt::AlignRight;
    ab->autoSize = false;
    detail->addLine(QRectF(0, mm(5.5), mm(190), 0));

    Band* summary = addBand(BandKind::Summary, mm(8));
    summary->addLabel(QRectF(mm(120), mm(1), mm(25), mm(5)), QStringLiteral("TOTAL:"), reportFont(9, true));
    auto* total = summary->add<MoneySum>(QRectF(mm(150), mm(1), mm(40), mm(5)), &rows_, QStringLiteral("ABERTO"),
                                         QStringLiteral("##########,0.00"));
    total->name = QStringLiteral("QRTotal");
    total->alignment = Qt::AlignRight;
    total->autoSize = false;
    total->font = reportFont(9, true);
}

}  // namespace reports::receivables
