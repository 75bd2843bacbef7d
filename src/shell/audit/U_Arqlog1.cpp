/*
 * Lays out the printed log and fills it while it prints. The constructor builds a page header and
 * a detail band tied to rows_, and keeps pointers to the labels and the memo. The two before-print
 * handlers then write into them from the current row, with byPeriod_ deciding where the date
 * appears: in the page header for a day, in each block for a period.
 */
#include "shell/audit/U_Arqlog1.h"

#include "kit/db/DataSet.h"
#include "kit/report/Fonts.h"

namespace shell {

namespace {

// A value that is no date gives an empty string, since an invalid QDate formats to nothing.
QString dayOf(const QVariant& v)
{
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TF_Arqlog1::TF_Arqlog1(const kit::db::DataSet& rows, bool byPeriod, QString periodFrom, QString periodTo)
    : rows_(rows), byPeriod_(byPeriod), from_(std::move(periodFrom)), to_(std::move(periodTo))
{
    page = kit::report::PageSetup::a4();
    title = QStringLiteral("Arquivo de LOG");
    const double width = page.printableRect().width();

    kit::report::Band* header = addBand(kit::report::BandKind::PageHeader, 30, QStringLiteral("PageHeaderBand1"));
    QRLabel1 = header->addLabel(QRectF(0, 5, width, 20), QString(), kit::report::reportFont(12, true));
    QRLabel1->name = QStringLiteral("QRLabel1");
    header->onBeforePrint(this, &TF_Arqlog1::PageHeaderBeforePrint);
    header->frame.bottom = true;

    kit::report::Band* detail = setDetail(&rows_, 45, QStringLiteral("DetailBand1"));
    QRLabel2 = detail->addLabel(QRectF(0, 4, width, 16), QString(), kit::report::reportFont(10, true));
    QRLabel2->name = QStringLiteral("QRLabel2");
    QRMemo1 = detail->add<kit::report::Memo>(QRectF(0, 22, width, 18));
    QRMemo1->name = QStringLiteral("QRMemo1");
    QRMemo1->font = kit::report::reportFont(10);
    // The width is fixed and the height is not: long lines wrap and the memo stretches, because a
    // day's text grows with every logged action.
    QRMemo1->wordWrap = true;
    QRMemo1->autoStretch = true;
    QRMemo1->autoSize = false;
    detail->onBeforePrint(this, &TF_Arqlog1::DetailBeforePrint);
}

void TF_Arqlog1::PageHeaderBeforePrint(kit::report::Band&, bool&)
{
    // Without a period the rows all share one day, so the current row can name it for the whole
    // page.
    if (byPeriod_)
        QRLabel1->caption = QStringLiteral("Execuções realizadas no Sistema Veltrum$³ no período de: ") + from_ +
                            QStringLiteral("   Até   ") + to_;
    else
        QRLabel1->caption = QStringLiteral("Execuções realizadas no Sistema Veltrum$³ no dia: ") +
                            dayOf(rows_.value(QStringLiteral("DATA")));
}

void TF_Arqlog1::DetailBeforePrint(kit::report::Band&, bool&)
{
    QString who = rows_.value(QStringLiteral("CODUSU")).toString() + QStringLiteral(" - ") +
                  rows_.value(QStringLiteral("USUARIO")).toString();
    // A period may list one user on several days, so the block needs its date: "1 - MARIA
    // EM  14/12/2024".
    if (byPeriod_)
        who += QStringLiteral("          EM  ") + dayOf(rows_.value(QStringLiteral("DATA")));
    QRLabel2->caption = who;
    QString text = rows_.value(QStringLiteral("TEXTO")).toString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QRMemo1->setText(text);
}

}  // namespace shell
