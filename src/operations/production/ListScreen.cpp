/*
 * Drives the controls shared by production list screens: it checks the typed period, shows a run's
 * totals, reloads the user's lines and prepares printing. The screen passes in its controls, and
 * one data set feeds both grid and navigator. After a run, processed must come before reopen,
 * because it records which view of the lines reopen selects.
 */
#include "operations/production/ListScreen.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/ListGrid.h"
#include "operations/production/SalesProductionList.h"

#include "registers/pattern/DbNavigator.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/report/RowSource.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace operations::production {

ProductionListScreen::ProductionListScreen(const registers::Context& ctx, const Controls& c,
                                           const QVector<kit::db::GridColumn>& columns, bool salesList)
    : c_(c), user_(ctx.userCode.toInt()), company_(ctx.companyName), tr_(ctx.database())
{
    lines_ = std::make_unique<kit::db::DataSet>(tr_);
    model_ = new kit::db::DataSetModel(lines_.get(), c_.grid);
    model_->setColumns(columns);
    c_.grid->setDataSetModel(model_);
    colourProductionLines(*c_.grid, salesList);
    c_.navigator->setDataSet(lines_.get());
    // Printing starts disabled, as no lines have been opened yet.
    c_.print->setEnabled(false);
    c_.from->setDate(QDate::currentDate());
    c_.to->setDate(QDate::currentDate());
}

ProductionListScreen::~ProductionListScreen() = default;

// The period is required even when searching by order number; no value means the run must not
// start.
std::optional<ListPeriod> ProductionListScreen::typedPeriod() const
{
    ListPeriod p;
    if (c_.byOrder->isChecked()) {
        p.pedido = orderNumberTyped(c_.orderNumber->text());
        if (!p.pedido)
            return std::nullopt;
    }
    if (!periodTyped(c_.from, c_.to))
        return std::nullopt;
    p.from = c_.from->date();
    p.to = c_.to->date();
    return p;
}

void ProductionListScreen::setColumns(const QVector<kit::db::GridColumn>& columns)
{
    // The same model stays in use, so the open data set is kept while the columns change.
    model_->setColumns(columns);
    c_.grid->setDataSetModel(model_);
}

void ProductionListScreen::processed(const ListTotals& totals, bool byProduct)
{
    c_.qtdeOutros->setValue(totals.qtdeOutros.value());
    c_.qtdeM2->setValue(totals.qtdeM2.value());
    c_.valorTotal->setMoney(totals.valorTotal.money());
    byProduct_ = byProduct;
}

void ProductionListScreen::reopen(bool synthetic)
{
    lines_->close();
    // Synthetic wins over by-product, which in turn wins over the lines as written.
    lines_->setSql(linesSql(synthetic ? LineView::Synthetic : byProduct_ ? LineView::ByProduct : LineView::Written));
    lines_->bind(QStringLiteral("u"), user_);
    lines_->open();
}

bool ProductionListScreen::startPrint()
{
    // Goes off before the check, so it stays off after a refusal too.
    c_.print->setEnabled(false);
    if (!lines_->isActive() || lines_->isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui dados para impressão."));
        return false;
    }
    return true;
}

// The figures come from the boxes on screen, so the print repeats what they show.
void ProductionListScreen::completeSetup(ListPrintSetup& s) const
{
    s.company = company_;
    s.qtdeOutros = c_.qtdeOutros->value();
    s.qtdeM2 = c_.qtdeM2->value();
    s.valorTotal = c_.valorTotal->value();
}

}  // namespace operations::production
