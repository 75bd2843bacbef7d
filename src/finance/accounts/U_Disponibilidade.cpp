/*
 * Shows the rows of CONTAS in a grid and prints those same rows. The constructor sets up one
 * transaction, a dataset on it and the grid's model, connects the controls and runs the first
 * query. Each toggle of the radio button runs list() again, and Button1Click hands the open
 * dataset to the report. Grid and print share that dataset, so the print follows the selection
 * listed last.
 */
#include "finance/accounts/U_Disponibilidade.h"

#include "finance/accounts/U_Relconta.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "ui_U_Disponibilidade.h"

namespace finance::accounts {

TF_Disponibilidade::TF_Disponibilidade(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Disponibilidade>()), ctx_(ctx)
{
    ui->setupUi(this);
    // The dataset is built on *tr_, so the transaction has to exist first.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    Qy_Contas_ = std::make_unique<kit::db::DataSet>(*tr_);
    auto* model = new kit::db::DataSetModel(Qy_Contas_.get(), this);
    const QString amount = QStringLiteral("##########,0.00");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns({{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 90},
                       {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
                       {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 160},
                       {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 80},
                       {QStringLiteral("SALDO"), QStringLiteral("SALDO"), 100, amount, right},
                       {QStringLiteral("LIMITE"), QStringLiteral("LIMITE"), 100, amount, right},
                       {QStringLiteral("JUROS"), QStringLiteral("JUROS"), 70, amount, right}});
    ui->DBGrid1->setDataSetModel(model);
    // The handler ignores the new state because list() reads the button itself, so checking and
    // unchecking both lead to a fresh query.
    kit::ui::onToggled(ui->RadioButton1, this, [this] { list(); });
    kit::ui::onClicked(ui->Button1, this, [this] { Button1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    list();
}

TF_Disponibilidade::~TF_Disponibilidade() = default;

void TF_Disponibilidade::list()
{
    Qy_Contas_->close();
    Qy_Contas_->setSql(ui->RadioButton1->isChecked()
                           ? QStringLiteral("Select * from CONTAS Order By CONTA")
                           : QStringLiteral("Select * from CONTAS where CONTABIL is null Order By CONTA"));
    Qy_Contas_->open();
}

void TF_Disponibilidade::Button1Click()
{
    // The layout is a local that refers to the window's own dataset, so both must outlive the
    // preview() call.
    TF_Relconta layout(*Qy_Contas_, ctx_.companyName, ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::accounts
