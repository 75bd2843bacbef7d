/*
 * Lays out an A4 listing of the accounts it is given, all of it in the constructor. The page
 * header carries the captions, the detail band prints one line per row of rows_, and the summary
 * band adds up SALDO. Captions, fields and total are matched only by their x positions, so moving
 * a column means changing it in each band.
 */
#include "finance/accounts/U_Relconta.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"

namespace finance::accounts {

using namespace kit::report;

namespace {
const QString kRelcontaAmount = QStringLiteral("##########,0.00");
// The listing's lines alternate white (the first) and this pale khaki.
const QColor kRelcontaShade(223, 223, 187);
}  // namespace

TF_Relconta::TF_Relconta(const kit::db::DataSet& accounts, const QString& companyName, std::optional<int> blankHeader)
    : rows_(accounts)
{
    page = PageSetup::a4();
    title = QStringLiteral("Realção de Contas");
    Band* header = addBand(BandKind::PageHeader, 70);
    header->addLabel(QRectF(0, 0, 450, 18), companyName, reportFont(11, true));
    header->add<SysData>(QRectF(600, 0, 100, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->addLabel(QRectF(0, 22, 300, 18), QStringLiteral("SALDO DAS CONTAS"), reportFont(11, true));
    header->add<SysData>(QRectF(600, 22, 100, 16), SysData::Kind::Date);
    const QFont bold = reportFont(9, true);
    header->addLabel(QRectF(0, 50, 90, 16), QStringLiteral("CONTA"), bold);
    header->addLabel(QRectF(100, 50, 200, 16), QStringLiteral("DESCR."), bold);
    header->addLabel(QRectF(320, 50, 110, 16), QStringLiteral("SALDO"), bold);
    header->addLabel(QRectF(440, 50, 110, 16), QStringLiteral("LIMITE"), bold);
    header->addLabel(QRectF(560, 50, 90, 16), QStringLiteral("JUROS(%)"), bold);

    leaveHeaderBlank(blankHeader);

    // Detail, fields and sum take the address of rows_, which is a member so that it lives as long
    // as the bands that read it.
    Band* detail = setDetail(&rows_, 18);
    detail->shading = Shading{Qt::white, kRelcontaShade};
    detail->add<DataText>(QRectF(0, 0, 90, 16), &rows_, QStringLiteral("CONTA"));
    detail->add<DataText>(QRectF(100, 0, 200, 16), &rows_, QStringLiteral("DESCRI"));
    // The boxes are 110 wide and start 120 apart, so SALDO covers 320 to 430 and LIMITE starts at
    // 440, under the captions placed at the same x.
    for (auto [x, field] : {std::pair{320.0, "SALDO"}, {440.0, "LIMITE"}, {560.0, "JUROS"}}) {
        auto* t = detail->add<DataText>(QRectF(x, 0, 110, 16), &rows_, QString::fromLatin1(field), kRelcontaAmount);
        t->alignment = Qt::AlignRight;
        t->autoSize = false;
    }

    Band* summary = addBand(BandKind::Summary, 24);
    summary->addLabel(QRectF(220, 4, 90, 16), QStringLiteral("TOTAL:"), bold);
    // Same x and width as the SALDO box above, so the total lines up under the balances. The
    // pointer is kept for total().
    total_ = summary->add<MoneySum>(QRectF(320, 4, 110, 16), &rows_, QStringLiteral("SALDO"), kRelcontaAmount);
    total_->alignment = Qt::AlignRight;
    total_->autoSize = false;
}

}  // namespace finance::accounts
