/*
 * Runs the revenue account register on the shared register pattern, with the account's number
 * given when the row is posted. The hook before the post notes in including_ whether this is an
 * inclusion, and the hook after the save reads that note to decide whether a history line is
 * written. Deletions write their line without looking at it.
 */
#include "finance/charts/U_PlconR.h"

#include "finance/charts/ChartForms.h"
#include "kit/ui/DataLink.h"
#include "shell/TableKeys.h"
#include "ui_U_PlconR.h"

namespace finance::charts {

registers::RegisterSpec TF_PlconR::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("TABREC");
    s.listSql = QStringLiteral("select * from TABREC Order By PLCON");
    s.alterByState = true;
    return s;
}

TF_PlconR::TF_PlconR(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_PlconR>())
{
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("PLCON"));
    link().bind(ui->DBEdit2, QStringLiteral("DESCRI"));
    showInGrid(ui->DBGrid1, {{QStringLiteral("PLCON"), QStringLiteral("CÓDIGO"), 80},
                             {QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 380}});
    useNavigator(ui->DBNavigator1);

    core().fillBeforePost = [this](kit::db::DataSet& row) {
        // Noted on every post, so an alteration that follows an inclusion sets it back to false.
        // The number is worked out in core's own transaction, the one it is given here, and is put
        // straight into the row about to be posted.
        including_ = core().cadastroModo == QLatin1String("1");
        if (including_)
            numberNewAccount(core().transaction(), row, shell::kPlanoReceitaKey, Chart::Revenue);
    };
    // The history follows the commit, and tells only of new accounts.
    core().afterSave = [this] {
        if (including_)
            history(QStringLiteral("Inclusão/Alteração no cadastro de plano de contas de Receita."));
    };
    core().afterDelete = [this] { history(QStringLiteral("Exclusão no cadastro de plano de contas de Receita.")); };

    setupPattern({.code = ui->DBEdit1, .first = ui->DBEdit2, .editable = {ui->DBEdit2}, .blank = {}},
                 {.sair = ui->Bt_Sair});
    setArrowNavigation(true);
}

TF_PlconR::~TF_PlconR() = default;

void TF_PlconR::history(const QString& text)
{
    chartHistory(context(), kHistoricoReceita, text);
}

}  // namespace finance::charts
