/*
 * Lists the pieces sold per service in a typed period and prints that list. A run empties the
 * list, the grid and run_ before it checks the period, then fills them again from the database.
 * The print uses only rows_ and run_, so it shows what the last run left, whatever dates the form
 * holds now.
 */
#include "reports/sales/U_Totalpc.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Totalpc.h"

#include "reports/common/RowsModel.h"
#include "reports/sales/SalesUtilities.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

namespace reports::sales {

TF_Totalpc::TF_Totalpc(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Totalpc>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    ui->MaskEdit1->setDate(ctx_.today);
    ui->MaskEdit2->setDate(ctx_.today);
    model_ = std::make_unique<RowsModel>(
        QVector<RowsColumn>{{QStringLiteral("QTDE"), QStringLiteral("QTDE"), QStringLiteral("##########,0"), true},
                            {QStringLiteral("SERVICO"), QStringLiteral("SERVICO")}});
    ui->DBGrid1->setModel(model_.get());
    kit::ui::readableTitles(*ui->DBGrid1);
    // Columns count from zero, so this is SERVICO.
    ui->DBGrid1->setColumnWidth(1, 300);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Totalpc::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Totalpc::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Totalpc::~TF_Totalpc() = default;

void TF_Totalpc::BitBtn1Click()
{
    // Each run starts from an empty list: a refused one leaves none of an
    // earlier run's pieces to print.
    rows_.clear();
    model_->setRows(rows_);
    run_.clear();
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    kit::db::Transaction tr(ctx_.database());
    bool none = false;
    rows_ = piecesPerService(tr, from, to, none);
    model_->setRows(rows_);
    // Leaves before run_ is started, so a print after an empty result carries no period in its
    // heading.
    if (none) {
        kit::ui::prompts().information(kSemServicos);
        return;
    }
    run_.start();
    run_.setPeriod(from, to);
}

ListingSpec TF_Totalpc::printSpec() const
{
    ListingSpec s;
    s.windowTitle = windowTitle();
    s.company = ctx_.companyName;
    // the period of the pieces listed; none before a run
    s.heading = QStringLiteral("Itens Vendidos no Período de:  ") + run_.periodText(QStringLiteral("%1  Até  %2"));
    // Left edge and width: the quantity takes 0 to 25, and the service starts at 30 and ends at
    // 150.
    s.columns = {{QStringLiteral("Qtde"), QStringLiteral("QTDE"), 0, 25, QStringLiteral("##########,0")},
                 {QStringLiteral("Serviço"), QStringLiteral("SERVICO"), 30, 120}};
    // The listing is built from groups, so the whole list goes in as a single one with its first
    // two fields left empty.
    s.groups << ListingGroup{{}, {}, rows_};
    return s;
}

void TF_Totalpc::BitBtn3Click()
{
    GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

}  // namespace reports::sales
