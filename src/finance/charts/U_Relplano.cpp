/*
 * Lays out the printed list of expense accounts: a page header with title, page number and
 * captions, and one detail line for each row of the source. The detail texts repeat the left
 * positions of the captions (0, 90 and 520), so the two have to be moved together.
 */
#include "finance/charts/U_Relplano.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"

namespace finance::charts {

using namespace kit::report;

TF_Relplano::TF_Relplano(const kit::db::DataSet& accounts, std::optional<int> preprintedHeader) : rows_(accounts)
{
    page = PageSetup::a4();
    title = QStringLiteral("Relação do Plano de Contas da Despesa");
    Band* header = addBand(BandKind::PageHeader, 56);
    leaveHeaderBlank(preprintedHeader);
    header->addLabel(QRectF(0, 0, 500, 20), QStringLiteral("Relação do Plano de Contas da Despesa"),
                     reportFont(12, true));
    header->add<SysData>(QRectF(600, 0, 100, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    const QFont bold = reportFont(9, true);
    header->addLabel(QRectF(0, 34, 80, 16), QStringLiteral("CÓDIGO"), bold);
    header->addLabel(QRectF(90, 34, 400, 16), QStringLiteral("DESCRIÇÃO"), bold);
    header->addLabel(QRectF(520, 34, 60, 16), QStringLiteral("C.OP."), bold);
    // The captions end at 34 + 16 = 50, so the rule at 52 falls just below them and still inside
    // the band's height of 56.
    header->add<Shape>(QRectF(0, 52, 700, 1), Shape::Kind::HorzLine);

    Band* detail = setDetail(&rows_, 18);
    detail->shading = Shading{};
    detail->add<DataText>(QRectF(0, 0, 80, 16), &rows_, QStringLiteral("PLCON"));
    detail->add<DataText>(QRectF(90, 0, 420, 16), &rows_, QStringLiteral("DESCRI"));
    detail->add<DataText>(QRectF(520, 0, 60, 16), &rows_, QStringLiteral("CL"));
}

}  // namespace finance::charts
