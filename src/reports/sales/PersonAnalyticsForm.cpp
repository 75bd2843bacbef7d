/*
 * Runs the shared part of an analytics window: it shows the people, computes a period's totals and
 * orders on request, and builds the pieces of the prints. A derived window creates its widgets and
 * passes them to wire(), which connects the buttons. BitBtn2Click fills totals_, orders_ and the
 * chart and enables printing; BitBtn3Click then asks the derived printSpec() for a listing. The
 * print helpers read the database again through printFigures() instead of using the stored
 * results, because the period boxes may have changed since the run.
 */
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

// Members are initialised in the order of their declaration: tr_ and Qy_Funcionario come before
// ctx_, so ctx.database() is read before ctx is moved away. The body uses kind_, since the
// parameter has been moved from by then.
PersonAnalyticsForm::PersonAnalyticsForm(ReportContext ctx, PersonKind kind, QWidget* parent)
    : QDialog(parent), tr_(ctx.database()), Qy_Funcionario(tr_), ctx_(std::move(ctx)), kind_(std::move(kind))
{
    Qy_Funcionario.setSql(kind_.peopleSql);
    Qy_Funcionario.open();
}

// Defined here because the header only forward-declares DataSetModel, and destroying the
// unique_ptr needs the complete type.
PersonAnalyticsForm::~PersonAnalyticsForm() = default;

// The widgets must exist before this call, as their pointers are copied and used at once. model_
// owns the grid's model; the grid gets the bare pointer.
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
    QDate from, to;
    // An unusable period ends the run here, leaving the earlier chart, totals and orders in place.
    if (!typedPeriod(w_.from, w_.to, from, to))
        return;
    kit::db::Transaction tr(ctx_.database());
    totals_ = totalsOf(tr, from, to);
    orders_ = periodOrders(tr, from, to, kind_.missingClient);
    // The run is recorded only after both reads have returned, so BitBtn3Click finds it set for a
    // period that was really processed.
    run_.start();
    run_.setPeriod(from, to);
    w_.gauge->setValue(w_.gauge->maximum());
    showChart(w_.chart, kind_.formChart(totals_));
    w_.print->setEnabled(true);
}

void PersonAnalyticsForm::BitBtn3Click()
{
    // The method is public and can be called without the button, so it checks for a run itself.
    if (!run_.isSet())
        return;
    // the page is read for the period typed now, which the title prints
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

// A ticked box counts only while the grid has people, so printedPeople() does not ask for the
// current row of an empty set.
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

PersonAnalyticsForm::PrintFigures PersonAnalyticsForm::printFigures() const
{
    PrintFigures f;
    f.from = w_.from->date();
    f.to = w_.to->date();
    // With an invalid date the figures come back without totals or orders, and the database is not
    // read.
    if (!f.from.isValid() || !f.to.isValid())
        return f;
    kit::db::Transaction tr(ctx_.database());
    f.totals = totalsOf(tr, f.from, f.to);
    f.orders = periodOrders(tr, f.from, f.to, kind_.missingClient);
    return f;
}

ListingSpec PersonAnalyticsForm::rowsPrint(const PrintFigures& f, const QString& windowTitle, const QString& heading,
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
    // Table and column names cannot be bound as parameters, so they are joined into the text; the
    // person and the dates are bound. The chosen date column serves for both the filter and the
    // sort, so the running total follows the printed dates.
    const QString sql = QStringLiteral("select * from ") + kind_.rowsTable + QStringLiteral(" where CODVEN = :c and ") +
                        dateCol + QStringLiteral(" >= :d1 and ") + dateCol + QStringLiteral(" < :d2 and TIPO <> '0' ") +
                        QStringLiteral("order by ") + dateCol + QStringLiteral(", CODIGO");
    kit::db::Transaction tr(ctx_.database());
    Money grand;
    for (const QVariantMap& p : people) {
        ListingGroup g;
        g.heading = headingOf(p, kind_.nameColumn);
        g.rows = kit::report::queryRows(tr, sql,
                                        {{QStringLiteral("c"), p.value(QStringLiteral("CODIGO"))},
                                         {QStringLiteral("d1"), f.from},
                                         {QStringLiteral("d2"), f.to.addDays(1)}});
        // Restarts for each person, while `grand` goes on over all printed people. Commissions of
        // 30,00 and 20,00 give _RUN 30,00 and 50,00, and add 50,00 to the grand total.
        Money run;
        for (QVariantMap& r : g.rows) {
            run += Money::fromVariant(r.value(QStringLiteral("COMISSAO_ARQ")));
            r.insert(QStringLiteral("_RUN"), QVariant(run));
        }
        grand += run;
        s.groups << g;
    }
    // The totals cover everybody, so the chart is left out when the page shows a single person.
    if (!onlyOnePrinted())
        s.chart = personChart(f.totals);
    s.summaryCaption = QStringLiteral("TOTAL....:");
    s.summaryValue = kit::text::formatFloat(kSummaryMask, grand);
    return s;
}

// Fills the frame only; the groups stay empty for the caller to add, for example from ordersOf().
ListingSpec PersonAnalyticsForm::ordersPrint(const PrintFigures& f) const
{
    ListingSpec s;
    s.company = ctx_.companyName;
    s.windowTitle = QStringLiteral("Serviços por funcionarios.");
    s.heading = QStringLiteral("Vendas no Período de: ") + periodText();
    s.chart = personChart(f.totals);
    return s;
}

// Picks the person's orders by name, since the order's column holds the name and not the code. The
// loop variable is a copy, so _RUN is added to the printed row and f.orders stays as read.
ListingGroup PersonAnalyticsForm::ordersOf(const PrintFigures& f, const QVariantMap& person, Money& run) const
{
    const QString name = person.value(kind_.nameColumn).toString();
    ListingGroup g;
    g.heading = headingOf(person, kind_.nameColumn);
    run = Money();
    for (QVariantMap r : f.orders) {
        if (r.value(kind_.ordersColumn).toString() != name)
            continue;
        run += Money::fromVariant(r.value(QStringLiteral("VALOR")));
        r.insert(QStringLiteral("_RUN"), QVariant(run));
        g.rows << r;
    }
    return g;
}

}  // namespace reports::sales
