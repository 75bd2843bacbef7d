/*
 * Moves cost centres between an offered and a chosen list by double click. Each move writes to the
 * database through choose or unchoose and then queries both lists again, so the grids show what is
 * stored and no second copy of the choice is kept here. A derived dialog must call attach once its
 * widgets exist, and reopen before the first move, because the handlers do nothing while the lists
 * are closed.
 */
#include "finance/costcentres/CentreChoiceForm.h"

#include "finance/costcentres/CentreChoice.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"

namespace finance::costcentres {

namespace {

void openStatement(kit::db::DataSet& ds, const Statement& st)
{
    ds.close();
    ds.setSql(st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        ds.bind(it.key(), it.value());
    ds.open();
}

}  // namespace

CentreChoiceForm::CentreChoiceForm(kit::db::Database& db, QWidget* parent)
    : QDialog(parent), tr_(db), qrCentroCusto(tr_), qrTempCentroCusto(tr_), db_(db)
{}

CentreChoiceForm::~CentreChoiceForm() = default;

void CentreChoiceForm::attach(kit::ui::DbGrid* offered, kit::ui::DbGrid* chosen)
{
    const QList<kit::db::GridColumn> cols{{QStringLiteral("CCUNIVEL"), QStringLiteral("Nível"), 45},
                                          {QStringLiteral("CCUDESCRICAO"), QStringLiteral("Descrição"), 220}};
    offeredModel_ = std::make_unique<kit::db::DataSetModel>(&qrCentroCusto);
    offeredModel_->setColumns(cols);
    offered->setDataSetModel(offeredModel_.get());
    chosenModel_ = std::make_unique<kit::db::DataSetModel>(&qrTempCentroCusto);
    chosenModel_->setColumns(cols);
    chosen->setDataSetModel(chosenModel_.get());
    kit::ui::onEvent(offered, &QAbstractItemView::doubleClicked, this, &CentreChoiceForm::gridCentroCustoDblClick);
    kit::ui::onEvent(chosen, &QAbstractItemView::doubleClicked, this, &CentreChoiceForm::gridTempCentroCustoDblClick);
}

void CentreChoiceForm::reopen()
{
    // Both lists are read again because one move changes both: a chosen centre also takes the
    // other centres of its level out of the offered list.
    openStatement(qrTempCentroCusto, chosenStatement());
    openStatement(qrCentroCusto, availableStatement(descricao_));
}

void CentreChoiceForm::gridCentroCustoDblClick()
{
    if (!qrCentroCusto.isActive() || qrCentroCusto.isEmpty())
        return;
    // The key comes from the current row, so it has to be read before reopen replaces the rows.
    choose(db_, qrCentroCusto.field(QStringLiteral("CCUCODIGO")).asInt());
    reopen();
}

void CentreChoiceForm::gridTempCentroCustoDblClick()
{
    if (!qrTempCentroCusto.isActive() || qrTempCentroCusto.isEmpty())
        return;
    unchoose(db_, qrTempCentroCusto.field(QStringLiteral("CCUCODIGO")).asInt());
    reopen();
}

}  // namespace finance::costcentres
