/*
 * Builds a printed list with one line per employee under a header with the company's name. The
 * constructor keeps the saved rows in rows_, then uses one column table for both the headings and
 * the fields bound to rows_, so the two stay aligned.
 */
#include "registers/listings/U_Rexame.h"

#include "kit/report/Units.h"

namespace registers {

using namespace kit::report;

TF_Rexame::TF_Rexame(const kit::db::DataSet& funcionarios, const QString& companyName) : rows_(funcionarios)
{
    // An employee being typed is not on the list until saved; one being
    // altered is listed as stored.
    rows_.keepSavedRowsOnly(funcionarios);
    title = QStringLiteral("Relação de Exames Períodicos");
    page = PageSetup::a4();

    QFont bold = reportFont();
    bold.setBold(true);
    Band* header = addBand(BandKind::PageHeader, mm(22));
    header->addLabel(QRectF(0, 0, mm(190), mm(6)), companyName, bold);
    header->addLabel(QRectF(0, mm(7), mm(190), mm(6)), QStringLiteral("Relação de Exames Períodicos dos Funcionários"),
                     bold);
    struct Col {
        const char* heading;
        const char* field;
        double x, w;
    };
    // Positions and widths are in millimetres, with 2 mm between columns: NOME ends at 17 + 65 =
    // 82 and FUNCAO starts at 84. The last column ends at 190, like the rule under the header.
    const Col cols[] = {{"Cod.", "CODIGO", 0, 15},
                        {"Nome", "NOME", 17, 65},
                        {"Função", "FUNCAO", 84, 50},
                        {"Ultimo Exame", "ULTIMO_EXAME", 136, 26},
                        {"Próximo Exame", "PROXIMO_EXAME", 164, 26}};
    Band* detail = setDetail(&rows_, mm(5));
    for (const Col& c : cols) {
        // The headings have accents and must be decoded as UTF-8; the field names are plain ASCII,
        // for which QLatin1String is enough.
        header->addLabel(QRectF(mm(c.x), mm(15), mm(c.w), mm(5)), QString::fromUtf8(c.heading), bold);
        auto* d = detail->add<DataText>(QRectF(mm(c.x), 0, mm(c.w), mm(5)), &rows_, QLatin1String(c.field));
        d->name = QLatin1String(c.field);
    }
    header->addLine(QRectF(0, mm(21), mm(190), 0));
}

}  // namespace registers
