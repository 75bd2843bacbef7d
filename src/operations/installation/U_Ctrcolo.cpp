/*
 * Builds and fills a landscape report with a detail line per installation item, setting what was
 * contracted against what is installed and what remains. The constructor keeps its own rows, lays
 * out the header, detail and summary bands from one column table, and stores a pointer to each
 * detail label. During printing, detailBeforePrint rewrites the captions of those same labels from
 * the current row, so they hold one row at a time. Without values the money columns are disabled
 * but still computed.
 */
#include "operations/installation/U_Ctrcolo.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace operations::installation {

using namespace kit::report;
using kit::text::Money;

namespace {
const QString kCtrcoloMask = QStringLiteral("#########,0.00");
}

TF_Ctrcolo::TF_Ctrcolo(QVector<QVariantMap> items, const QString& obra, const QString& companyName, bool withValues,
                       ItemSource source)
    : rows_(std::move(items)), installerColumn_(installerColumn(source))
{
    // The columns take 285 mm: the sheet keeps 6 mm margins so that the
    // last one stays on the paper.
    page = PageSetup::a4Landscape(6);
    title = QStringLiteral("Controle de Colocação");
    // The first row gives the number for the whole sheet, as the rows belong to one document. With
    // no rows the number stays empty instead of being read from a row that does not exist.
    const QString number = rows_.rowCount() > 0 ? rows_.value(0, QStringLiteral("N_VENDAS")).toString() : QString();

    // Columns: left edge and width in millimetres.
    struct Col {
        double x, w;
        const char* title;
        bool value;
    };
    // Each column starts 1 mm after the one before it ends: 38 + 88 = 126, so the next is at 127.
    // The last, 255 + 30, ends at 285, the full width.
    const Col cols[] = {{0, 20, "Data", false},          {21, 16, "Ped.:", false},
                        {38, 88, "Descrição:", false},   {127, 20, "Qtde. Cont.", false},
                        {148, 20, "Qtde. Lanç.", false}, {169, 22, "Vlr. Contr.", true},
                        {192, 22, "Vlr. Inst.", true},   {215, 18, "Qtde. Rest", false},
                        {234, 20, "Vlr. Rest.", true},   {255, 30, "Colocador", false}};

    Band* head = addBand(BandKind::PageHeader, mm(26), QStringLiteral("QRBand1"));
    head->addLabel(QRectF(0, 0, mm(150), mm(6)), companyName, reportFont(12, true));
    Label* t =
        head->addLabel(QRectF(0, mm(7), mm(230), mm(6)),
                       QStringLiteral("Controle de Colocaçao do Pedido:  ") + number + QStringLiteral("  -  ") + obra,
                       reportFont(11, true));
    t->name = QStringLiteral("QRLabelTitulo");
    head->add<SysData>(QRectF(mm(250), 0, mm(35), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    head->add<SysData>(QRectF(mm(250), mm(5), mm(35), mm(5)), SysData::Kind::Date);
    for (const Col& c : cols) {
        Label* l =
            head->addLabel(QRectF(mm(c.x), mm(19), mm(c.w), mm(5)), QString::fromUtf8(c.title), reportFont(8, true));
        l->name = QStringLiteral("Titulo ") + QString::fromUtf8(c.title);
        // A disabled title leaves its gap: the positions are fixed, so the columns after it do not
        // move.
        l->enabled = !c.value || withValues;
    }
    head->addLine(QRectF(0, mm(25), mm(285), 1));

    // The band is given the address of rows_, so the rows have to live as long as the report.
    Band* detail = setDetail(&rows_, mm(6), QStringLiteral("QRBand2"));
    // Same order as cols: the loop below pairs the two by position, so a column added or moved in
    // one must be in the other too.
    Label** const cells[] = {&data_,    &ped_,    &descricao_, &qtdeCont_, &qtdeLanc_,
                             &vlContr_, &vlInst_, &qtdeRest_,  &vlRest_,   &colocador_};
    int k = 0;
    for (const Col& c : cols) {
        Label* l = detail->addLabel(QRectF(mm(c.x), mm(0.5), mm(c.w), mm(5)), {}, reportFont(8));
        l->name = QString::fromUtf8(c.title);
        l->autoSize = false;
        // The left edge picks the numeric columns, from 127 (Qtde. Cont.) to 234 (Vlr. Rest.). A
        // column moved across these bounds changes its alignment.
        if (c.x >= 127 && c.x < 255)
            l->alignment = Qt::AlignRight;
        l->enabled = !c.value || withValues;
        *cells[k++] = l;
    }
    detail->onBeforePrint(this, &TF_Ctrcolo::detailBeforePrint);

    Band* summary = addBand(BandKind::Summary, mm(3), QStringLiteral("QRBand3"));
    summary->addLine(QRectF(0, mm(1), mm(285), 1));
}

void TF_Ctrcolo::detailBeforePrint(Band&, bool&)
{
    auto v = [this](const char* f) { return rows_.value(QLatin1String(f)); };
    const Money qtde = Money::fromVariant(v("QTDE"));
    const Money installed = Money::fromVariant(v("METRAGEM"));
    const Money unit = Money::fromVariant(v("PR_CUSTO"));
    // Goes below zero when more was installed than contracted; nothing here holds it at zero.
    const Money rest = qtde - installed;
    data_->caption = kit::text::formatDate(v("DTCOL").toDate());
    ped_->caption = v("N_VENDAS").toString();
    descricao_->caption = v("DESCRICAO").toString() + QStringLiteral(" - ") + v("AMBIENTE").toString();
    qtdeCont_->caption = kit::text::formatFloat(kCtrcoloMask, qtde);
    qtdeLanc_->caption = kit::text::formatFloat(kCtrcoloMask, installed);
    // The installed value is the installed quantity at the unit value, not
    // what was credited. What remains is the contract less what is installed,
    // as printed: each rounded on its own, the two halves of a value ending
    // in half a cent would print a cent more than the contract.
    const Money contracted = unit.times(qtde.toDouble(), kit::text::kCents);
    const Money installedValue = unit.times(installed.toDouble(), kit::text::kCents);
    vlContr_->caption = kit::text::formatFloat(kCtrcoloMask, contracted);
    vlInst_->caption = kit::text::formatFloat(kCtrcoloMask, installedValue);
    qtdeRest_->caption = kit::text::formatFloat(kCtrcoloMask, rest);
    // With 1,00 contracted at 10,01 and 0,50 installed, 5,005 prints as 5,01 and the rest as 5,00,
    // which add up to 10,01.
    vlRest_->caption = kit::text::formatFloat(kCtrcoloMask, contracted - installedValue);
    colocador_->caption = rows_.value(installerColumn_).toString();
}

}  // namespace operations::installation
