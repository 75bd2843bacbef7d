/*
 * Fits the shared person analytics form to architects: it supplies the register query and field
 * names, hands over its widgets, and adds its own tick rules, totals and print. CheckBox4 steers
 * both halves, deciding which orders count in the totals and whether the print lists commission
 * rows or sold values. RadioButton1 then chooses between one line per architect and one group of
 * orders per architect.
 */
#include "reports/sales/U_Relarqui.h"

#include "ui_U_Relarqui.h"

#include "kit/text/Format.h"
#include "kit/ui/CheckRules.h"

namespace reports::sales {

using kit::text::Money;

namespace {

const QString kRelarquiLine = QStringLiteral("#########,0.00");
const QString kRelarquiTotal = QStringLiteral("##########,0.00");

PersonKind architects()
{
    return {QStringLiteral("select * from ARQUITETO order by DESCRICAO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("COMIARQ"), QStringLiteral("ARQUITETO"), kClienteNaoLocalizado};
}

}  // namespace

// The base is constructed before `ui` exists, so it cannot reach the widgets by itself; wire()
// hands them over and must follow setupUi, which creates them.
TF_Relarqui::TF_Relarqui(ReportContext ctx, QWidget* parent)
    : PersonAnalyticsForm(std::move(ctx), architects(), parent), ui(std::make_unique<Ui::TF_Relarqui>())
{
    ui->setupUi(this);
    wire({ui->MaskEdit1, ui->MaskEdit2, ui->DBGrid1, ui->Gauge1, ui->DBChart1, ui->CheckBox1, ui->BitBtn2, ui->BitBtn3,
          ui->BitBtn1});
    // CheckBox3 and CheckBox2 are kept opposite. Unticking CheckBox3 ticks CheckBox2, whose
    // handler finds the two already different and stops, so the handlers do not chase each other.
    kit::ui::onToggled(ui->CheckBox3, this, [this](bool on) {
        if (on) {
            ui->CheckBox2->setChecked(false);
            ui->CheckBox4->setChecked(false);
        } else {
            ui->CheckBox2->setChecked(true);
        }
    });
    // Acts only when both boxes stand alike, that is, when the user clicked this one. Unticking
    // CheckBox2 while CheckBox3 is off ticks CheckBox3, which in turn clears CheckBox4.
    kit::ui::onToggled(ui->CheckBox2, this, [this](bool on) {
        if (ui->CheckBox3->isChecked() == on)
            ui->CheckBox3->setChecked(!on);
    });
    // Ticking this one unticks CheckBox3, and that ticks CheckBox2; unticking it changes neither.
    // RadioButton1 keeps its state while hidden, which does no harm as printSpec reads it only
    // with CheckBox4 ticked.
    kit::ui::onToggled(ui->CheckBox4, this, [this](bool on) {
        if (on)
            ui->CheckBox3->setChecked(false);
        ui->RadioButton1->setVisible(on);
    });
}

TF_Relarqui::~TF_Relarqui() = default;

// Ticked, every sold order counts; unticked, just those with COMISSAO_ARQ above zero.
QVector<PersonTotal> TF_Relarqui::totalsOf(kit::db::Transaction& tr, const QDate& from, const QDate& to) const
{
    return architectTotals(tr, from, to, ui->CheckBox4->isChecked());
}

ListingSpec TF_Relarqui::printSpec() const
{
    // the totals follow "Por Valor Vendido" as it stands now, like the rest
    const PrintFigures f = printFigures();
    if (!ui->CheckBox4->isChecked())
        return rowsPrint(f, QStringLiteral("Relatório de Vendas por Arquiteto"),
                         QStringLiteral("Analítico Por Arquiteto No Período de:  ") + periodText(),
                         {{QStringLiteral("Código"), QStringLiteral("C_VENDA"), 0, 16},
                          {QStringLiteral("Data"), QStringLiteral("DATA"), 17, 18},
                          {QStringLiteral("Descrição"), QStringLiteral("ARQUITETO"), 36, 70},
                          {QStringLiteral("Venda"), QStringLiteral("VALOR"), 107, 26, kRelarquiTotal},
                          {QStringLiteral("Comissão"), QStringLiteral("COMISSAO_ARQ"), 134, 26, kRelarquiTotal},
                          {QStringLiteral("Total"), QStringLiteral("_RUN"), 161, 29, kRelarquiTotal}},
                         // The RT rows go by their date: "Comissão Liquida" is never
                         // shown here, and the untick of "Relação de R.T." or "Por
                         // Valor Vendido" ticked and unticked leave it ticked, which
                         // would list by payment date under a title naming the
                         // period alone.
                         false);
    ListingSpec s = ordersPrint(f);
    Money grand;
    // Both layouts add into `grand`, so the summary at the end is the same step for either.
    if (ui->RadioButton1->isChecked()) {
        // "Totalizado": one line per architect, largest first, as the chart.
        s.columns = {{QStringLiteral("Data"), QStringLiteral("CODCLI"), 0, 20},
                     {QStringLiteral("Cliente"), QStringLiteral("VENDEDOR"), 22, 120},
                     {QStringLiteral("Total"), QStringLiteral("TOTAL_VISTA"), 150, 40, kRelarquiLine}};
        ListingGroup g;
        for (const PersonTotal& p : f.totals) {
            // The keys are only slots matching the columns above, not what their names say: CODCLI
            // carries the architect's code, VENDEDOR the name. The line for orders without an
            // architect normally shows code "0".
            g.rows << QVariantMap{{QStringLiteral("CODCLI"), p.code},
                                  {QStringLiteral("VENDEDOR"), p.name},
                                  {QStringLiteral("TOTAL_VISTA"), QVariant(p.total)}};
            grand += p.total;
        }
        s.groups << g;
    } else {
        s.grouped = true;
        s.columns = {{QStringLiteral("Data"), QStringLiteral("CODIGO"), 0, 16},
                     {QString(), QStringLiteral("DATA"), 17, 18},
                     {QStringLiteral("Cliente"), QStringLiteral("CLIENTE"), 36, 100},
                     {QStringLiteral("Total"), QStringLiteral("VALOR"), 137, 26, kRelarquiLine},
                     {QStringLiteral("Total"), QStringLiteral("_RUN"), 164, 26, kRelarquiLine}};
        for (const QVariantMap& p : printedPeople()) {
            // Declared inside the loop so each architect starts from zero. ordersOf adds up the
            // group's orders in it: groups of 100.00 and 250.50 bring `grand` to 350.50.
            Money run;
            s.groups << ordersOf(f, p, run);
            grand += run;
        }
    }
    s.summaryCaption = QStringLiteral("TOTAL....:");
    s.summaryValue = kit::text::formatFloat(kRelarquiTotal, grand);
    return s;
}

}  // namespace reports::sales
