#include "reports/sales/PersonAnalyticsForm.h"

#include "reports/common/ChartHost.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"

#include <QCheckBox>
#include <QProgressBar>

namespace reports::sales {

using kit::text::Money;

namespace {
const QString kSummaryMask = QStringLiteral("##########,0.00");
}  // namespace

PersonAnalyticsForm::PersonAnalyticsForm(ReportContext ctx, PersonKind kind, QWidget* parent)
    : QDialog(parent), tr_(ctx.database()), Qy_Funcionario(tr_), ctx_(std::move(ctx)), kind_(std::move(kind))
{
    Qy_Funcionario.setSql(kind_.peopleSql);
    Qy_Funcionario.open();
}

PersonAnalyticsForm::~PersonAnalyticsForm() = default;

void PersonAnalyticsForm::wire(const Widgets& w)
{
    w_ = w;
    kit::ui::installArrowNavigation(this);
    model_ = std::make_unique<kit::db::DataSetModel>(&Qy_Funcionario);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60},
                        {kind_.nameColumn, QStringLiteral("DESCRIÇÃO"), 200}});
    w_.grid->setDataSetModel(model_.get());
    kit::ui::onClicked(w_.process, this, &PersonAnalyticsForm::BitBtn2Click);
    kit::ui::onClicked(w_.print, this, &PersonAnalyticsForm::BitBtn3Click);
    kit::ui::onClicked(w_.close, this, [this] { close(); });
}

void PersonAnalyticsForm::BitBtn2Click()
{
    if (!typedPeriod(w_.from, w_.to, from_, to_))
        return;
    kit::db::Transaction tr(ctx_.database());
    totals_ = totalsOf(tr, from_, to_);
    orders_ = periodOrders(tr, from_, to_, kind_.missingClient);
    w_.gauge->setValue(w_.gauge->maximum());
    showChart(w_.chart, kind_.formChart(totals_));
    w_.print->setEnabled(true);
}

void PersonAnalyticsForm::BitBtn3Click()
{
    // the lines are read for the period typed now, which the title prints
    QDate from, to;
    if (!typedPeriod(w_.from, w_.to, from, to))
        return;
    GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

QVector<QVariantMap> PersonAnalyticsForm::printedPeople() const
{
    if (onlyOnePrinted())
        return {kit::report::rowOf(Qy_Funcionario, Qy_Funcionario.recNo())};
    return kit::report::rowsOf(Qy_Funcionario);
}

bool PersonAnalyticsForm::onlyOnePrinted() const
{
    return w_.onlyOne->isChecked() && !Qy_Funcionario.isEmpty();
}

QString PersonAnalyticsForm::periodText() const
{
    return w_.from->text() + QStringLiteral("    Até   ") + w_.to->text();
}

namespace {

QString headingOf(const QVariantMap& person, const QString& nameColumn)
{
    return person.value(QStringLiteral("CODIGO")).toString() + QStringLiteral("  ") +
           person.value(nameColumn).toString();
}

}  // namespace

ListingSpec PersonAnalyticsForm::rowsPrint(const QString& windowTitle, const QString& heading,
                                           QVector<ListingColumn> columns, bool byPayment) const
{
    const QVector<QVariantMap> people = printedPeople();
    ListingSpec s;
    s.company = ctx_.companyName;
    s.windowTitle = windowTitle;
    s.heading = heading;
    s.grouped = true;
    s.columns = std::move(columns);
    const QString dateCol = byPayment ? QStringLiteral("DATA_PGTO") : QStringLiteral("DATA");
    const QString sql = QStringLiteral("select * from ") + kind_.rowsTable + QStringLiteral(" where CODVEN = :c and ") +
                        dateCol + QStringLiteral(" >= :d1 and ") + dateCol +
                        QStringLiteral(" <= :d2 and TIPO <> '0' ") + QStringLiteral("order by ") + dateCol +
                        QStringLiteral(", CODIGO");
    // the period typed at the print, as its title shows, not the one of the
    // last "Processar"
    const QDate from = w_.from->date().isValid() ? w_.from->date() : from_;
    const QDate to = w_.to->date().isValid() ? w_.to->date() : to_;
    kit::db::Transaction tr(ctx_.database());
    Money grand;
    for (const QVariantMap& p : people) {
        ListingGroup g;
        g.heading = headingOf(p, kind_.nameColumn);
        g.rows = kit::report::queryRows(tr, sql,
                                        {{QStringLiteral("c"), p.value(QStringLiteral("CODIGO"))},
                                         {QStringLiteral("d1"), from},
                                         {QStringLiteral("d2"), to}});
        Money run;
        for (QVariantMap& r : g.rows) {
            run += Money::fromVariant(r.value(QStringLiteral("COMISSAO_ARQ")));
            r.insert(QStringLiteral("_RUN"), QVariant(run));
        }
        grand += run;
        s.groups << g;
    }
    if (!onlyOnePrinted())
        s.chart = personChart(totals_);
    s.summaryCaption = QStringLiteral("TOTAL....:");
    s.summaryValue = kit::text::formatFloat(kSummaryMask, grand);
    return s;
}

ListingSpec PersonAnalyticsForm::ordersPrint() const
{
    ListingSpec s;
    s.company = ctx_.companyName;
    s.windowTitle = QStringLiteral("Serviços por funcionarios.");
    s.heading = QStringLiteral("Vendas no Período de: ") + periodText();
    s.chart = personChart(totals_);
    return s;
}

ListingGroup PersonAnalyticsForm::ordersOf(const QVariantMap& person, Money& run) const
{
    const QString name = person.value(kind_.nameColumn).toString();
    ListingGroup g;
    g.heading = headingOf(person, kind_.nameColumn);
    run = Money();
    for (QVariantMap r : orders_) {
        if (r.value(kind_.ordersColumn).toString() != name)
            continue;
        run += Money::fromVariant(r.value(QStringLiteral("VALOR")));
        r.insert(QStringLiteral("_RUN"), QVariant(run));
        g.rows << r;
    }
    return g;
}

}  // namespace reports::sales
