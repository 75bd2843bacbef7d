/*
 * Shows a master query and its detail query in two grids. The constructor sets the SQL, the link
 * between the sets and the grid models once; each run of BitBtn1Click then closes both sets, binds
 * a new period and opens them again, master first. Both sets read through the dialog's own
 * transaction.
 */
#include "sales/consult/lists/U_Pedorc.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Pedorc.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"

namespace sales::consult {

TF_Pedorc::TF_Pedorc(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), tr_(ctx.database()), Qy_Movimento(tr_), tContasr(tr_), ui(std::make_unique<Ui::TF_Pedorc>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // A returned order is a budget marked HIST_PGTO "1" (the return marks it).
    Qy_Movimento.setSql(
        QStringLiteral("select * from MOVIMENTO where HIST_PGTO = '1' and TIPO = '1' and "
                       "DATA >= :de and DATA < :ate order by CODIGO"));
    tContasr.setSql(QStringLiteral("select * from CONTASR where C_VENDA = :CODIGO order by CODIGO"));
    // The link feeds :CODIGO from the current MOVIMENTO row; nothing else here binds it.
    tContasr.setMaster(&Qy_Movimento, {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")}});
    for (auto [grid, ds] : {std::pair{ui->DBGrid1, &Qy_Movimento}, std::pair{ui->DBGrid2, &tContasr}}) {
        auto* model = new kit::db::DataSetModel(ds, grid);
        grid->setDataSetModel(model);
        // Every column, whatever the set reads.
        kit::ui::onEvent(ds, &kit::db::DataSet::opened, this, [model] { model->setAllColumns(); });
    }
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Pedorc::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Pedorc::~TF_Pedorc() = default;

void TF_Pedorc::BitBtn1Click()
{
    // Closed before the period is read, so a refused period leaves no earlier result open.
    tContasr.close();
    Qy_Movimento.close();
    QDate from, to;
    if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return;
    // A period of 01/03 to 31/03 reads from 01/03 00:00 up to, but not including, 01/04 00:00.
    Qy_Movimento.bind(QStringLiteral("de"), QDateTime(from, QTime(0, 0)));
    // The last day counts whole.
    Qy_Movimento.bind(QStringLiteral("ate"), QDateTime(to.addDays(1), QTime(0, 0)));
    Qy_Movimento.open();
    tContasr.open();
}

}  // namespace sales::consult
