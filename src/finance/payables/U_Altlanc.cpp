/*
 * Lists the whole of Caixa by date and code and moves to the last row. The constructor does all
 * the work: the grid gets its model and columns before the query opens, and the transaction ends
 * in a rollback because nothing is written.
 */
#include "finance/payables/U_Altlanc.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "ui_U_Altlanc.h"

namespace finance::payables {

TF_Altlanc::TF_Altlanc(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Altlanc>())
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx.database(), kit::db::EndAction::Rollback);
    Qy_Conta_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Qy_Conta_.get(), this);
    const QString amount = QStringLiteral("#########,0.00");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns({{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
                       {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("HIST1"), QStringLiteral("HISTORICO"), 300},
                       {QStringLiteral("DEBIT"), QStringLiteral("DEBITO"), 100, amount, right},
                       {QStringLiteral("CREDI"), QStringLiteral("CREDITO"), 100, amount, right}});
    model->setRowBackground([](const kit::db::DataSet&, int row) -> std::optional<QColor> {
        // Rows count from 0, so the second, fourth and so on are shaded.
        if (row % 2)
            return QColor(238, 238, 224);
        return std::nullopt;
    });
    ui->EvDBGrid3D1->setDataSetModel(model);
    kit::ui::onEvent(ui->EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
    Qy_Conta_->setSql(QStringLiteral("Select * from Caixa Order By Dtlan, Codigo"));
    Qy_Conta_->open();
    // The order is ascending, so the newest entry comes last; an empty table has no row to move
    // to.
    if (!Qy_Conta_->isEmpty())
        Qy_Conta_->last();
}

// Defined here because unique_ptr needs the complete types, which the header only declares.
TF_Altlanc::~TF_Altlanc() = default;

}  // namespace finance::payables
