/*
 * Lists in a grid the cash-book postings of a typed period and amount range, and exports what is
 * listed. The buttons are wired in the constructor; selecionar checks the period first, then the
 * two amounts, and only then hands the SQL and its parameters to the CashListGrid, which the
 * export button uses too. A failed check returns before the grid is touched, so the rows listed
 * earlier stay.
 */
#include "finance/maintenance/U_Financa.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/maintenance/CashBookLists.h"
#include "finance/maintenance/CashListGrid.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Financa.h"

namespace finance::maintenance {

TF_Financa::TF_Financa(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Financa>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    list_ = std::make_unique<CashListGrid>(
        ctx_.database(), ui->DBGrid1,
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("BANCO"), QStringLiteral("CONTA"), QStringLiteral("RECUR"),
                    QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("DTLAN"), QStringLiteral("HIST"),
                    QStringLiteral("HIST1"), QStringLiteral("PLCON"), QStringLiteral("NUMD")},
        this);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { selecionar(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { list_->exportRows(windowTitle(), this); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
}

TF_Financa::~TF_Financa() = default;

bool TF_Financa::selecionar()
{
    QDate from;
    QDate to;
    if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    // Both bounds are amounts before anything is read.
    const auto range = parseAmountRange(ui->Edit1->text(), ui->Edit2->text());
    if (!range) {
        kit::ui::prompts().warning(kInformeFaixa);
        (ui->Edit1->text().trimmed().isEmpty() ? ui->Edit1 : ui->Edit2)->setFocus();
        return false;
    }
    // Either is the fallback when neither RadioButton2 nor RadioButton3 is checked. The side
    // chooses only the SQL text; period and range are passed in the same way for all three.
    const AmountSide side = ui->RadioButton2->isChecked()   ? AmountSide::Debit
                            : ui->RadioButton3->isChecked() ? AmountSide::Credit
                                                            : AmountSide::Either;
    list_->list(amountListSql(side), amountListParams(from, to, *range));
    return true;
}

}  // namespace finance::maintenance
