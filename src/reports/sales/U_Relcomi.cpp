#include "reports/sales/U_Relcomi.h"

#include "sales/discount/DiscountBands.h"

#include "ui_U_Relcomi.h"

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

const QString kRelcomiMoney = QStringLiteral("#########,0.00");

// Two boxes of which one is always ticked.
void pairBoxes(QCheckBox* a, QCheckBox* b, QObject* ctx)
{
    kit::ui::onToggled(a, ctx, [a, b](bool on) {
        if (b->isChecked() == on)
            b->setChecked(!on);
        (void)a;
    });
    kit::ui::onToggled(b, ctx, [a, b](bool on) {
        if (a->isChecked() == on)
            a->setChecked(!on);
        (void)b;
    });
}

}  // namespace

TF_Relcomi::TF_Relcomi(ReportContext ctx, QWidget* parent)
    : QDialog(parent),
      tr_(ctx.database()),
      Qy_Funcionario(tr_),
      ui(std::make_unique<Ui::TF_Relcomi>()),
      ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Qy_Funcionario.setSql(QStringLiteral("select * from FUNCIONARIOS where SETOR = '1' order by NOME"));
    Qy_Funcionario.open();
    model_ = std::make_unique<kit::db::DataSetModel>(&Qy_Funcionario);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                        {QStringLiteral("NOME"), QStringLiteral("DESCRIÇÃO"), 200}});
    ui->DBGrid1->setDataSetModel(model_.get());
    pairBoxes(ui->CheckBox3, ui->CheckBox2, this);
    kit::ui::onToggled(ui->CheckBox4, this, [this](bool on) {
        if (on)
            ui->CheckBox5->setChecked(false);
    });
    kit::ui::onToggled(ui->CheckBox5, this, [this](bool on) {
        if (on)
            ui->CheckBox4->setChecked(false);
    });
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Relcomi::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Relcomi::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
}

TF_Relcomi::~TF_Relcomi() = default;

void TF_Relcomi::BitBtn2Click()
{
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from_, to_))
        return;
    kit::db::Transaction tr(ctx_.database());
    totals_ = sellerTotals(tr, from_, to_);
    orders_ = periodOrders(tr, from_, to_, QString());
    ui->Gauge1->setValue(ui->Gauge1->maximum());
    showChart(ui->DBChart1, personChart(totals_));
    ui->BitBtn3->setEnabled(true);
}

ListingSpec TF_Relcomi::printSpec() const
{
    const bool one = ui->CheckBox1->isChecked() && !Qy_Funcionario.isEmpty();
    QVector<QVariantMap> people;
    if (one)
        people << kit::report::rowOf(Qy_Funcionario, Qy_Funcionario.recNo());
    else
        people = kit::report::rowsOf(Qy_Funcionario);
    const double limit = readParam(ctx_.database()).value(QStringLiteral("LIMITE_C5")).toDouble();
    const QString period = ui->MaskEdit1->text() + QStringLiteral("    Até   ") + ui->MaskEdit2->text();
    ListingSpec s;
    s.company = ctx_.companyName;
    s.grouped = true;
    const bool byOrders = ui->CheckBox4->isChecked() || ui->CheckBox5->isChecked();
    if (!byOrders) {
        s.windowTitle = QStringLiteral("Relatório de Comissão");
        s.heading = (ui->CheckBox3->isChecked()   ? QStringLiteral("Comissão Bruta Sobre Vendas no Período de:  ")
                     : ui->CheckBox2->isChecked() ? QStringLiteral("Comissão Líquida Sobre Vendas no Período de:  ")
                                                  : QStringLiteral("Comissão Sobre Vendas no Período de:  ")) +
                    period;
        s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 20},
                     {QStringLiteral("Cliente"), QStringLiteral("NOMCLI"), 22, 90},
                     {QStringLiteral("Qtde"), QStringLiteral("QTDE"), 114, 15},
                     {QStringLiteral("Vl. Unit."), QStringLiteral("COMISSAO_ARQ"), 130, 28, kRelcomiMoney},
                     {QStringLiteral("Total"), QStringLiteral("_RUN"), 160, 30, kRelcomiMoney}};
        const QString dateCol = ui->CheckBox2->isChecked() ? QStringLiteral("DATA_PGTO") : QStringLiteral("DATA");
        kit::db::Transaction tr(ctx_.database());
        Money grand;
        for (const QVariantMap& p : people) {
            ListingGroup g;
            g.heading = p.value(QStringLiteral("CODIGO")).toString() + QStringLiteral("  ") +
                        p.value(QStringLiteral("NOME")).toString();
            g.rows = kit::report::queryRows(tr,
                                            QStringLiteral("select * from COMISSOES where CODVEN = :c and ") + dateCol +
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
        s.summaryValue = kit::text::formatFloat(QStringLiteral("##########,0.00"), grand);
        return s;
    }
    const bool rt = ui->CheckBox5->isChecked();
    s.windowTitle = QStringLiteral("Serviços por funcionarios.");
    s.heading = QStringLiteral("Vendas no Período de: ") + period;
    s.chart = personChart(totals_);
    s.redOnly = QStringLiteral("DESCONTO_TXT");
    s.columns = {{QString(), QStringLiteral("CODIGO"), 0, 14},
                 {QStringLiteral("Data"), QStringLiteral("DATA"), 15, 18},
                 {QStringLiteral("Cliente"), QStringLiteral("CLIENTE"), 34, rt ? 55.0 : 85.0}};
    if (rt)
        s.columns += {{QStringLiteral("Profissional"), QStringLiteral("ARQUITETO"), 90, 30},
                      {QStringLiteral("RT"), QStringLiteral("IND_COMARQ"), 121, 8, QStringLiteral("######,0")}};
    s.columns += {{QStringLiteral("Total"), QStringLiteral("VALOR"), 130, 22, kRelcomiMoney},
                  {QStringLiteral("Total"), QStringLiteral("_RUN"), 153, 22, kRelcomiMoney},
                  {QStringLiteral("% D"), QStringLiteral("DESCONTO_TXT"), 176, 14, {}}};
    for (const QVariantMap& p : people) {
        const QString name = p.value(QStringLiteral("NOME")).toString();
        ListingGroup g;
        g.heading = p.value(QStringLiteral("CODIGO")).toString() + QStringLiteral("  ") + name;
        Money run;
        Money sv;
        Money sd;
        for (QVariantMap r : orders_) {
            if (r.value(QStringLiteral("VENDEDOR")).toString() != name)
                continue;
            const Money v = Money::fromVariant(r.value(QStringLiteral("VALOR")));
            run += v;
            sv += v;
            sd += Money::fromVariant(r.value(QStringLiteral("DESCONTO")));
            r.insert(QStringLiteral("_RUN"), QVariant(run));
            const QVariant d = r.value(QStringLiteral("DESCONTO_PCT"));
            r.insert(
                QStringLiteral("DESCONTO_TXT"),
                d.isValid() ? kit::text::formatFloat(kRelcomiMoney, d.toDouble()) + QStringLiteral("%") : QString());
            // The discount's share of the value before it, compared exactly.
            const Money desc = Money::fromVariant(r.value(QStringLiteral("DESCONTO")));
            r.insert(QStringLiteral("_RED"), d.isValid() && ::sales::DiscountShare(desc, v + desc).compare(limit) > 0);
            g.rows << r;
        }
        if (!rt && sd > Money())
            g.headingRight = QStringLiteral("Des. ") +
                             kit::text::formatFloat(QStringLiteral("########,0.00"), sd / (sv + sd) * 100.0);
        s.groups << g;
    }
    return s;
}

void TF_Relcomi::BitBtn3Click()
{
    GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
