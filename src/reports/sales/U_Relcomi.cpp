/*
 * Builds the seller side of a form whose period, chart and row handling lie in
 * PersonAnalyticsForm. The constructor hands the base a description of the sellers and the widgets
 * to work with, and totalsOf supplies the sold values per seller. When a print is asked for,
 * printSpec reads the boxes: with CheckBox4 and CheckBox5 both off it lists commission rows,
 * otherwise it groups orders by person and marks those whose discount passes the limit in the
 * parameters.
 */
#include "reports/sales/U_Relcomi.h"

#include "sales/discount/DiscountBands.h"

#include "ui_U_Relcomi.h"

#include "kit/text/Format.h"
#include "kit/ui/CheckRules.h"

namespace reports::sales {

using kit::text::Money;

namespace {

const QString kRelcomiMoney = QStringLiteral("#########,0.00");

// Two boxes of which one is always ticked.
void pairBoxes(QCheckBox* a, QCheckBox* b, QObject* ctx)
{
    // The comparison stops the two handlers from calling each other without end. Ticking a unticks
    // b; b's handler then finds a already opposite and does nothing. Unticking a ticks b in the
    // same way.
    kit::ui::onToggled(a, ctx, [b](bool on) {
        if (b->isChecked() == on)
            b->setChecked(!on);
    });
    kit::ui::onToggled(b, ctx, [a](bool on) {
        if (a->isChecked() == on)
            a->setChecked(!on);
    });
}

PersonKind sellers()
{
    return {QStringLiteral("select * from FUNCIONARIOS where SETOR = '1' order by NOME"),
            QStringLiteral("NOME"),
            QStringLiteral("COMISSOES"),
            QStringLiteral("VENDEDOR"),
            QString(),
            sellersChart};
}

}  // namespace

TF_Relcomi::TF_Relcomi(ReportContext ctx, QWidget* parent)
    : PersonAnalyticsForm(std::move(ctx), sellers(), parent), ui(std::make_unique<Ui::TF_Relcomi>())
{
    ui->setupUi(this);
    wire({ui->MaskEdit1, ui->MaskEdit2, ui->DBGrid1, ui->Gauge1, ui->DBChart1, ui->CheckBox1, ui->BitBtn2, ui->BitBtn3,
          ui->BitBtn1});
    pairBoxes(ui->CheckBox3, ui->CheckBox2, this);
    // These two exclude each other as well, but both may be off, so neither is ticked in return.
    // Both off is the state printSpec takes as the commission rows.
    kit::ui::onToggled(ui->CheckBox4, this, [this](bool on) {
        if (on)
            ui->CheckBox5->setChecked(false);
    });
    kit::ui::onToggled(ui->CheckBox5, this, [this](bool on) {
        if (on)
            ui->CheckBox4->setChecked(false);
    });
}

TF_Relcomi::~TF_Relcomi() = default;

QVector<PersonTotal> TF_Relcomi::totalsOf(kit::db::Transaction& tr, const QDate& from, const QDate& to) const
{
    return sellerTotals(tr, from, to);
}

ListingSpec TF_Relcomi::printSpec() const
{
    const PrintFigures f = printFigures();
    if (!ui->CheckBox4->isChecked() && !ui->CheckBox5->isChecked())
        return rowsPrint(
            f, QStringLiteral("Relatório de Comissão"),
            (ui->CheckBox3->isChecked()   ? QStringLiteral("Comissão Bruta Sobre Vendas no Período de:  ")
             : ui->CheckBox2->isChecked() ? QStringLiteral("Comissão Líquida Sobre Vendas no Período de:  ")
                                          : QStringLiteral("Comissão Sobre Vendas no Período de:  ")) +
                periodText(),
            {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 20},
             {QStringLiteral("Cliente"), QStringLiteral("NOMCLI"), 22, 90},
             {QStringLiteral("Qtde"), QStringLiteral("QTDE"), 114, 15},
             {QStringLiteral("Vl. Unit."), QStringLiteral("COMISSAO_ARQ"), 130, 28, kRelcomiMoney},
             {QStringLiteral("Total"), QStringLiteral("_RUN"), 160, 30, kRelcomiMoney}},
            ui->CheckBox2->isChecked());
    // Read at each print, so a changed limit counts from the next one.
    const double limit = readParam(ctx_.database()).value(QStringLiteral("LIMITE_C5")).toDouble();
    const bool rt = ui->CheckBox5->isChecked();
    ListingSpec s = ordersPrint(f);
    s.grouped = true;
    s.redOnly = QStringLiteral("DESCONTO_TXT");
    // Without RT the client column runs from 34 to 119. With RT it ends at 89, which makes room
    // for the two extra columns at 90 and 121 before the first total at 130.
    s.columns = {{QString(), QStringLiteral("CODIGO"), 0, 14},
                 {QStringLiteral("Data"), QStringLiteral("DATA"), 15, 18},
                 {QStringLiteral("Cliente"), QStringLiteral("CLIENTE"), 34, rt ? 55.0 : 85.0}};
    if (rt)
        s.columns += {{QStringLiteral("Profissional"), QStringLiteral("ARQUITETO"), 90, 30},
                      {QStringLiteral("RT"), QStringLiteral("IND_COMARQ"), 121, 8, kRelcomiMoney}};
    s.columns += {{QStringLiteral("Total"), QStringLiteral("VALOR"), 130, 22, kRelcomiMoney},
                  {QStringLiteral("Total"), QStringLiteral("_RUN"), 153, 22, kRelcomiMoney},
                  {QStringLiteral("% D"), QStringLiteral("DESCONTO_TXT"), 176, 14, {}}};
    for (const QVariantMap& p : printedPeople()) {
        Money sv;
        // ordersOf gets sv to fill with the person's sold value; the heading below needs it
        // together with the discounts summed in sd.
        ListingGroup g = ordersOf(f, p, sv);
        Money sd;
        for (QVariantMap& r : g.rows) {
            const Money v = Money::fromVariant(r.value(QStringLiteral("VALOR")));
            const Money desc = Money::fromVariant(r.value(QStringLiteral("DESCONTO")));
            sd += desc;
            const QVariant d = r.value(QStringLiteral("DESCONTO_PCT"));
            // A row without a percentage gets an empty text and is never red. The rows are changed
            // in place, so this must be done before g is copied into s.groups.
            r.insert(
                QStringLiteral("DESCONTO_TXT"),
                d.isValid() ? kit::text::formatFloat(kRelcomiMoney, d.toDouble()) + QStringLiteral("%") : QString());
            // The discount's share of the value before it, compared exactly.
            r.insert(QStringLiteral("_RED"), d.isValid() && ::sales::DiscountShare(desc, v + desc).compare(limit) > 0);
        }
        // The percentage is taken on the value before discount: with 900 sold and 100 discounted
        // it is 100 / 1000, that is 10%. A person without discount gets no such heading.
        if (!rt && sd > Money())
            g.headingRight = QStringLiteral("Des. ") +
                             kit::text::formatFloat(QStringLiteral("########,0.00"), sd / (sv + sd) * 100.0);
        s.groups << g;
    }
    return s;
}

}  // namespace reports::sales
