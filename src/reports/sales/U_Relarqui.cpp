#include "reports/sales/U_Relarqui.h"

#include "ui_U_Relarqui.h"

#include "reports/common/ChartHost.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"

namespace reports::sales {

using kit::text::Money;

namespace {
const QString kRelarquiLine = QStringLiteral("#########,0.00");
const QString kRelarquiTotal = QStringLiteral("##########,0.00");
}  // namespace

TF_Relarqui::TF_Relarqui(ReportContext ctx, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      Qy_Funcionario(tr_),
      ui(std::make_unique<Ui::TF_Relarqui>()),
      ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Qy_Funcionario.setSql(QStringLiteral("select * from ARQUITETO order by DESCRICAO"));
    Qy_Funcionario.open();
    model_ = std::make_unique<kit::db::DataSetModel>(&Qy_Funcionario);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 200}});
    ui->DBGrid1->setDataSetModel(model_.get());
    kit::ui::onToggled(ui->CheckBox3, this, [this](bool on) {
        if (on) {
            ui->CheckBox2->setChecked(false);
            ui->CheckBox4->setChecked(false);
        } else {
            ui->CheckBox2->setChecked(true);
        }
    });
    kit::ui::onToggled(ui->CheckBox2, this, [this](bool on) {
        if (ui->CheckBox3->isChecked() == on)
            ui->CheckBox3->setChecked(!on);
    });
    kit::ui::onToggled(ui->CheckBox4, this, [this](bool on) {
        if (on)
            ui->CheckBox3->setChecked(false);
        ui->RadioButton1->setVisible(on);
    });
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Relarqui::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Relarqui::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Relarqui::~TF_Relarqui() = default;

void TF_Relarqui::BitBtn2Click()
{
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from_, to_))
        return;
    kit::db::Transaction tr(ctx_.database());
    totals_ = architectTotals(tr, from_, to_, ui->CheckBox4->isChecked());
    orders_ = periodOrders(tr, from_, to_, kClienteNaoLocalizado);
    ui->Gauge1->setValue(ui->Gauge1->maximum());
    showChart(ui->DBChart1, personChart(totals_));
    ui->BitBtn3->setEnabled(true);
}

ListingSpec TF_Relarqui::printSpec() const
{
    const bool one = ui->CheckBox1->isChecked() && !Qy_Funcionario.isEmpty();
    QVector<QVariantMap> people;
    if (one)
        people << kit::report::rowOf(Qy_Funcionario, Qy_Funcionario.recNo());
    else
        people = kit::report::rowsOf(Qy_Funcionario);
    const QString period = ui->MaskEdit1->text() + QStringLiteral("    Até   ") + ui->MaskEdit2->text();
    ListingSpec s;
    s.company = ctx_.companyName;
    if (!ui->CheckBox4->isChecked()) {
        s.windowTitle = QStringLiteral("Relatório de Vendas por Arquiteto");
        s.heading = QStringLiteral("Analítico Por Arquiteto No Período de:  ") + period;
        s.grouped = true;
        s.columns = {{QStringLiteral("Código"), QStringLiteral("C_VENDA"), 0, 16},
                     {QStringLiteral("Data"), QStringLiteral("DATA"), 17, 18},
                     {QStringLiteral("Descrição"), QStringLiteral("ARQUITETO"), 36, 70},
                     {QStringLiteral("Venda"), QStringLiteral("VALOR"), 107, 26, kRelarquiTotal},
                     {QStringLiteral("Comissão"), QStringLiteral("COMISSAO_ARQ"), 134, 26, kRelarquiTotal},
                     {QStringLiteral("Total"), QStringLiteral("_RUN"), 161, 29, kRelarquiTotal}};
        const QString dateCol = ui->CheckBox2->isChecked() ? QStringLiteral("DATA_PGTO") : QStringLiteral("DATA");
        kit::db::Transaction tr(ctx_.database());
        Money grand;
        for (const QVariantMap& p : people) {
            ListingGroup g;
            g.heading = p.value(QStringLiteral("CODIGO")).toString() + QStringLiteral("  ") +
                        p.value(QStringLiteral("DESCRICAO")).toString();
            g.rows = kit::report::queryRows(tr,
                                            QStringLiteral("select * from COMIARQ where CODVEN = :c and ") + dateCol +
                                                QStringLiteral(" >= :d1 and ") + dateCol +
                                                QStringLiteral(" <= :d2 and TIPO <> '0' order by ") + dateCol +
                                                QStringLiteral(", CODIGO"),
                                            {{QStringLiteral("c"), p.value(QStringLiteral("CODIGO"))},
                                             {QStringLiteral("d1"), from_},
                                             {QStringLiteral("d2"), to_}});
            Money run;
            for (QVariantMap& r : g.rows) {
                run += Money::fromVariant(r.value(QStringLiteral("COMISSAO_ARQ")));
                r.insert(QStringLiteral("_RUN"), QVariant(run));
            }
            grand += run;
            s.groups << g;
        }
        if (!one)
            s.chart = personChart(totals_);
        s.summaryCaption = QStringLiteral("TOTAL....:");
        s.summaryValue = kit::text::formatFloat(kRelarquiTotal, grand);
        return s;
    }
    s.windowTitle = QStringLiteral("Serviços por funcionarios.");
    s.heading = QStringLiteral("Vendas no Período de: ") + period;
    s.chart = personChart(totals_);
    Money grand;
    if (ui->RadioButton1->isChecked()) {
        s.columns = {{QStringLiteral("Data"), QStringLiteral("CODCLI"), 0, 20},
                     {QStringLiteral("Cliente"), QStringLiteral("VENDEDOR"), 22, 120},
                     {QStringLiteral("Total"), QStringLiteral("TOTAL_VISTA"), 150, 40, kRelarquiLine}};
        ListingGroup g;
        for (const PersonTotal& p : totals_) {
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
        for (const QVariantMap& p : people) {
            const QString name = p.value(QStringLiteral("DESCRICAO")).toString();
            ListingGroup g;
            g.heading = p.value(QStringLiteral("CODIGO")).toString() + QStringLiteral("  ") + name;
            Money run;
            for (QVariantMap r : orders_) {
                if (r.value(QStringLiteral("ARQUITETO")).toString() != name)
                    continue;
                run += Money::fromVariant(r.value(QStringLiteral("VALOR")));
                r.insert(QStringLiteral("_RUN"), QVariant(run));
                g.rows << r;
            }
            grand += run;
            s.groups << g;
        }
    }
    s.summaryCaption = QStringLiteral("TOTAL....:");
    s.summaryValue = kit::text::formatFloat(kRelarquiTotal, grand);
    return s;
}

void TF_Relarqui::BitBtn3Click()
{
    GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
