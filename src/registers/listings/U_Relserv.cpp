/*
 * Builds a printed list with one line per dataset row. The constructor takes the rows into rows_
 * and keeps the saved ones, then walks a single column table to create each heading in the page
 * header and the matching field in the detail band. The fields are bound to rows_, which therefore
 * has to live as long as the report.
 */
#include "registers/listings/U_Relserv.h"

#include "kit/report/Units.h"

namespace registers {

using namespace kit::report;

TF_Relserv::TF_Relserv(const kit::db::DataSet& servicos) : rows_(servicos)
{
    // A group being typed is not on the list until it is saved.
    rows_.keepSavedRowsOnly(servicos);
    title = QStringLiteral("Impressão da Relação de Serviços");
    page = PageSetup::a4();

    QFont bold = reportFont();
    bold.setBold(true);
    Band* header = addBand(BandKind::PageHeader, mm(16));
    header->addLabel(QRectF(mm(0), mm(0), mm(120), mm(6)), QStringLiteral("RELAÇÃO DE SERVIÇOS"), bold);
    header->addLabel(QRectF(mm(160), mm(0), mm(14), mm(5)), QStringLiteral("Pag.:"));
    header->add<SysData>(QRectF(mm(175), mm(0), mm(15), mm(5)), SysData::Kind::PageNumber);
    struct Col {
        const char* heading;
        const char* field;
        double x, w;
        bool number;
    };
    // Heading and field are separate because they can differ: UN shows UM and NIM shows Q_MIN.
    // Positions and widths are in millimetres; INDICE ends at 114 + 24 = 138, 2 mm before the next
    // column.
    const Col cols[] = {{"CODIGO", "CODIGO", 0, 16, false}, {"DESCRICAO", "DESCRICAO", 18, 80, false},
                        {"UN", "UM", 100, 12, false},       {"INDICE", "INDICE", 114, 24, true},
                        {"NIM", "Q_MIN", 140, 24, true},    {"MAX", "Q_MAX", 166, 24, true}};
    Band* detail = setDetail(&rows_, mm(5));
    for (const Col& c : cols) {
        Label* h = header->addLabel(QRectF(mm(c.x), mm(9), mm(c.w), mm(5)), QLatin1String(c.heading), bold);
        auto* d = detail->add<DataText>(QRectF(mm(c.x), 0, mm(c.w), mm(5)), &rows_, QLatin1String(c.field),
                                        c.number ? QStringLiteral("##########,0.00") : QString());
        d->name = QLatin1String(c.field);
        // Numbers share two decimals, so aligning them right lines up their decimal marks under
        // the heading. Turning autoSize off keeps the box at the column's width.
        if (c.number) {
            h->alignment = Qt::AlignRight;
            d->alignment = Qt::AlignRight;
            d->autoSize = false;
        }
    }
    header->addLine(QRectF(0, mm(15), mm(190), 0));
}

}  // namespace registers
