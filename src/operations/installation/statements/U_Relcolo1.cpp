/*
 * Lays out one installer's statement on landscape A4 and computes its running figures while
 * printing. The constructor fixes the bands and texts; start then sets the totals,
 * detailBeforePrint adds each row to them and fills the cells, and summaryBeforePrint prints what
 * has accumulated. The balances are therefore right only if the rows pass once each, in the order
 * of the statement.
 */
#include "operations/installation/statements/U_Relcolo1.h"

#include "operations/installation/statements/StatementColumns.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace operations::installation {

using namespace kit::report;

namespace {
const QString kRelcoloMask = QStringLiteral("#########,0.00");
}

// rows_ reads s_.rows because the parameter has already been moved from. Landscape A4 is 297 mm
// wide, and two margins of 6 leave the 285 that the columns and rules use.
TF_Relcolo1::TF_Relcolo1(InstallerStatement statement, const QString& companyName, const QString& observation)
    : s_(std::move(statement)), rows_(s_.rows)
{
    // The columns take 285 mm: the sheet keeps 6 mm margins so that the
    // last one stays on the paper.
    page = PageSetup::a4Landscape(6);
    title = QStringLiteral("Extrato de Movimento de Colocador");
    // The totals are set when printing starts and not in this constructor, so printing the same
    // object again does not add to the figures of the run before.
    onBeforePrint(this, &TF_Relcolo1::start);

    // A right-aligned column keeps a gap before the left-aligned one after it.
    const StatementColumn cols[] = {
        {0, 17, "Data", false},     {18, 12, "Pedido", true},     {33, 15, "O.S.", false},
        {49, 45, "Cliente", false}, {95, 60, "Histórico", false}, {156, 28, "Ambiente", false},
        {185, 13, "Met.", true},    {199, 14, "Vl.Un.", true},    {214, 17, "Crédito", true},
        {232, 17, "Débito", true},  {250, 15, "Saldo", true},     {268, 17, "Digitador", false}};

    Band* head = addBand(BandKind::PageHeader, mm(30), QStringLiteral("QRBand1"));
    head->addLabel(QRectF(0, 0, mm(160), mm(6)), companyName, reportFont(12, true));
    Label* periodo =
        head->addLabel(QRectF(0, mm(7), mm(200), mm(5)),
                       QStringLiteral("Extrato de Movimento do Período de:  ") + kit::text::formatDate(s_.from) +
                           QStringLiteral("    Até   ") + kit::text::formatDate(s_.to),
                       reportFont(10, true));
    periodo->name = QStringLiteral("QRLabelPeriodo");
    Label* colocador =
        head->addLabel(QRectF(0, mm(13), mm(160), mm(5)), QStringLiteral("Colocador:  ") + s_.installer.name);
    colocador->name = QStringLiteral("QRLabelColocador");
    head->addLabel(QRectF(mm(170), mm(13), mm(30), mm(5)), QStringLiteral("Saldo Anterior:"));
    Label* anterior = head->addLabel(QRectF(mm(200), mm(13), mm(30), mm(5)),
                                     kit::text::formatFloat(QStringLiteral("##########,0.00"), s_.previousBalance));
    anterior->name = QStringLiteral("QRLabelSaldoAnterior");
    head->add<SysData>(QRectF(mm(245), 0, mm(40), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    head->add<SysData>(QRectF(mm(245), mm(5), mm(40), mm(5)), SysData::Kind::DateTime);
    addColumnCaptions(head, cols, 23);
    head->addLine(QRectF(0, mm(29), mm(285), 1));

    Band* detail = setDetail(&rows_, mm(5), QStringLiteral("QRBand2"));
    // The pointers are matched to `cols` by position: twelve columns, twelve cells. Inserting or
    // moving a column means changing both lists together, or values print under the wrong caption.
    addColumnCells(detail, cols,
                   {&data_, &pedido_, &os_, &cliente_, &historico_, &ambiente_, &met_, &unit_, &credito_, &debito_,
                    &saldo_, &digitador_},
                   reportFont(7));
    detail->onBeforePrint(this, &TF_Relcolo1::detailBeforePrint);

    Band* summary = addBand(BandKind::Summary, mm(20), QStringLiteral("QRBand3"));
    summary->addLine(QRectF(0, mm(0.5), mm(285), 1));
    summary->addLabel(QRectF(mm(190), mm(2), mm(20), mm(5)), QStringLiteral("TOTAIS:"), reportFont(8, true));
    // Makes an empty right-aligned total. The x and width passed below repeat those of the
    // Crédito, Débito and Saldo columns, so they must move with them.
    auto total = [summary](double x, const char* name, double w = 17) {
        Label* l = summary->addLabel(QRectF(mm(x), mm(2), mm(w), mm(5)), {}, reportFont(8, true));
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
        l->name = QLatin1String(name);
        return l;
    };
    totalCredito_ = total(214, "TotalCredito");
    totalDebito_ = total(232, "TotalDebito");
    totalSaldo_ = total(250, "TotalSaldo", 15);
    Memo* obs = summary->add<Memo>(QRectF(0, mm(8), mm(285), mm(10)));
    obs->setText(observation);
    obs->name = QStringLiteral("QRMemoObs");
    summary->onBeforePrint(this, &TF_Relcolo1::summaryBeforePrint);
}

// The balance starts from the amount carried into the period, while credits and debits start from
// zero and cover the period alone.
void TF_Relcolo1::start()
{
    balance_ = s_.previousBalance;
    credits_ = debits_ = Money();
}

// Fills the cells for the current row. The balance is updated before its caption is set, so Saldo
// includes the row's own movement: 100.00 carried, with a credit of 50.00 and a debit of 30.00,
// shows 120.00.
void TF_Relcolo1::detailBeforePrint(Band&, bool&)
{
    auto v = [this](const char* f) { return rows_.value(QLatin1String(f)); };
    const Money credi = Money::fromVariant(v("CREDI"));
    const Money debit = Money::fromVariant(v("DEBIT"));
    const double metragem = v("METRAGEM").toDouble();
    // A null VENDA reads as 0. The order cell then stays blank, and a row that also has no NOMCLI
    // shows dashes as its client.
    const int venda = v("VENDA").toInt();
    balance_ = balance_ + credi - debit;
    credits_ = credits_ + credi;
    debits_ = debits_ + debit;
    data_->caption = kit::text::formatDate(v("DATA").toDate());
    pedido_->caption = venda == 0 ? QString() : QString::number(venda);
    os_->caption = v("NUMOS").toString();
    // The client of the row, else its order's, else none.
    if (!v("NOMCLI").isNull())
        cliente_->caption = v("NOMCLI").toString();
    else if (venda > 0)
        cliente_->caption = v("NOMCLI_PEDIDO").toString();
    else
        cliente_->caption = QStringLiteral("---");
    historico_->caption = v("HISTORICO").toString() + QStringLiteral(" - ") + v("CLIENTE").toString();
    // This column prints CLIENTE, the same field that ends the Histórico cell.
    ambiente_->caption = v("CLIENTE").toString();
    met_->caption = kit::text::formatFloat(kRelcoloMask, metragem);
    // The unit price is derived from the credit: 150.00 over 12.5 gives 12.00. Without a positive
    // measure the cell stays blank, which also avoids dividing by zero.
    unit_->caption = metragem > 0 ? kit::text::formatFloat(QStringLiteral("########,0.00"),
                                                           credi.dividedBy(metragem, kit::text::kCents))
                                  : QString();
    credito_->caption = kit::text::formatFloat(kRelcoloMask, credi);
    debito_->caption = kit::text::formatFloat(kRelcoloMask, debit);
    saldo_->caption = kit::text::formatFloat(kRelcoloMask, balance_);
    digitador_->caption = v("NOMFUN").toString();
}

// Runs after the last row. The balance total includes the amount carried in, so it differs from
// credits minus debits: with 100.00 carried, 50.00 credited and 30.00 debited it prints 120.00,
// not 20.00.
void TF_Relcolo1::summaryBeforePrint(Band&, bool&)
{
    totalCredito_->caption = kit::text::formatFloat(kRelcoloMask, credits_);
    totalDebito_->caption = kit::text::formatFloat(kRelcoloMask, debits_);
    totalSaldo_->caption = kit::text::formatFloat(kRelcoloMask, balance_);
}

}  // namespace operations::installation
