/*
 * Lays the page out once in the constructor, then fills it row by row while the report runs. The
 * group header handler names the installer and clears balance_, and the detail handler adds the
 * current row to it and writes the cells. Both read the current row of rows_ and share balance_,
 * so a block's header must run before its first line. Blocks follow the BLOCO column, so rows of
 * one block must arrive together.
 */
#include "operations/installation/statements/U_impcolo.h"

#include "operations/installation/statements/StatementColumns.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace operations::installation {

using namespace kit::report;

namespace {
const QString kImpcoloMask = QStringLiteral("#########,0.00");
}

// s_ is declared before rows_ in the class, so it is already filled when rows_ reads s_.rows. The
// parameter has been moved from by then: the body must read s_, not statement.
TF_impcolo::TF_impcolo(OrderStatement statement, const QString& companyName, const QByteArray& logo)
    : s_(std::move(statement)), rows_(s_.rows)
{
    page = PageSetup::a4();
    title = QStringLiteral("Extrato de Colocação do Pedido");

    Band* head = addBand(BandKind::PageHeader, mm(30), QStringLiteral("QRBand1"));
    Image* img = head->add<Image>(QRectF(0, 0, mm(50), mm(22)));
    img->loadData(logo);
    head->addLabel(QRectF(mm(55), 0, mm(100), mm(6)), companyName, reportFont(12, true));
    head->addLabel(QRectF(mm(55), mm(8), mm(30), mm(6)), QStringLiteral("PEDIDO"), reportFont(12, true));
    Label* numero =
        head->addLabel(QRectF(mm(55), mm(15), mm(60), mm(5)), QStringLiteral("Numero.: ") + QString::number(s_.order));
    numero->name = QStringLiteral("QRLabelNumero");
    head->addLabel(QRectF(mm(55), mm(21), mm(90), mm(5)), QStringLiteral("Digitador: ") + s_.typist);
    head->add<SysData>(QRectF(mm(150), mm(8), mm(40), mm(5)), SysData::Kind::Date, QStringLiteral("Dt.Imp."));
    head->add<SysData>(QRectF(mm(150), mm(14), mm(40), mm(5)), SysData::Kind::Time, QStringLiteral("Hora:"));
    head->add<SysData>(QRectF(mm(150), mm(20), mm(40), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    head->addLine(QRectF(0, mm(28), mm(190), 1));

    // Each column starts 1 mm after the one before it ends: 107 + 20 = 127, the next at 128. The
    // last ends at 190, the width of the header line. The order must match the label list given to
    // addColumnCells, or values land under the wrong caption.
    const StatementColumn cols[] = {{0, 75, "Descrição:", false}, {76, 30, "Compl.", false},
                                    {107, 20, "Metragem", true},  {128, 20, "Credito", true},
                                    {149, 20, "Débito", true},    {170, 20, "Saldo", true}};

    Group& g = addGroup({QStringLiteral("BLOCO")}, mm(13), 0, QStringLiteral("QRGroup1"));
    installer_ = g.header->addLabel(QRectF(0, mm(1), mm(150), mm(5)), {}, reportFont(10, true));
    installer_->name = QStringLiteral("QRLabelColocador");
    addColumnCaptions(g.header, cols, 7);
    g.header->onBeforePrint(this, &TF_impcolo::groupBeforePrint);

    Band* detail = setDetail(&rows_, mm(5), QStringLiteral("QRBand2"));
    addColumnCells(detail, cols, {&historico_, &compl_, &metragem_, &credito_, &debito_, &saldo_}, reportFont(8));
    detail->onBeforePrint(this, &TF_impcolo::detailBeforePrint);
}

void TF_impcolo::groupBeforePrint(Band&, bool&)
{
    installer_->caption = rows_.value(QStringLiteral("COLOCADOR")).toString();
    balance_ = Money();
}

void TF_impcolo::detailBeforePrint(Band&, bool&)
{
    const Money credi = Money::fromVariant(rows_.value(QStringLiteral("CREDI")));
    const Money debit = Money::fromVariant(rows_.value(QStringLiteral("DEBIT")));
    // The running balance includes the line being printed: from 0, a credit of 100 shows 100, and
    // a debit of 30 on the next line shows 70.
    balance_ = balance_ + credi - debit;
    historico_->caption = rows_.value(QStringLiteral("HISTORICO")).toString();
    compl_->caption = rows_.value(QStringLiteral("COPINS")).toString();
    metragem_->caption = kit::text::formatFloat(kImpcoloMask, rows_.value(QStringLiteral("METRAGEM")).toDouble());
    credito_->caption = kit::text::formatFloat(kImpcoloMask, credi);
    debito_->caption = kit::text::formatFloat(kImpcoloMask, debit);
    saldo_->caption = kit::text::formatFloat(kImpcoloMask, balance_);
}

}  // namespace operations::installation
