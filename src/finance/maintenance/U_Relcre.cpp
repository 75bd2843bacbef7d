/*
 * Lists the cash-book postings of one revenue code within a typed period, and exports the rows
 * listed. The combo box holds only descriptions, read once from TABREC when the form is built, so
 * selecionar turns the chosen text back into a code on each run. The period is checked first, then
 * the description; if either fails, the grid keeps its earlier rows.
 */
#include "finance/maintenance/U_Relcre.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/maintenance/CashBookLists.h"
#include "finance/maintenance/CashListGrid.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Relcre.h"

namespace finance::maintenance {

TF_Relcre::TF_Relcre(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relcre>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    list_ = std::make_unique<CashListGrid>(
        ctx_.database(), ui->DBGrid1,
        QStringList{QStringLiteral("DTLAN"), QStringLiteral("BANCO"), QStringLiteral("CONTA"), QStringLiteral("DEBIT"),
                    QStringLiteral("CREDI"), QStringLiteral("HIST"), QStringLiteral("HIST1"), QStringLiteral("PLCON"),
                    QStringLiteral("NUMD")},
        this);
    {
        // This transaction lives only for the block: the combo box keeps copies of the
        // descriptions, and nothing reads from it afterwards.
        kit::db::Transaction tr(ctx_.database());
        for (const QVariantMap& r :
             kit::report::queryRows(tr, QStringLiteral("select DESCRI from TABREC order by CODIGO")))
            ui->ComboBox1->addItem(r.value(QStringLiteral("DESCRI")).toString());
    }
    kit::ui::onClicked(ui->BitBtn1, this, [this] { selecionar(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { list_->exportRows(windowTitle(), this); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
}

TF_Relcre::~TF_Relcre() = default;

bool TF_Relcre::selecionar()
{
    QDate from;
    QDate to;
    if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    std::optional<QString> code;
    {
        // The code is looked up afresh, so a description removed from the table since the form
        // opened is refused here instead of being searched with an old code.
        kit::db::Transaction tr(ctx_.database());
        code = revenueCode(tr, ui->ComboBox1->currentText());
    }
    // A text that is no revenue's description lists nothing in its place.
    if (!code) {
        kit::ui::prompts().warning(kReceitaInexistente);
        ui->ComboBox1->setFocus();
        return false;
    }
    list_->list(kRevenuePostingsSql,
                {{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to}, {QStringLiteral("p"), *code}});
    return true;
}

}  // namespace finance::maintenance
