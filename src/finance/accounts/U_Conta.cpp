/*
 * Edits the accounts of CONTAS on top of the shared RegisterForm: the constructor binds the boxes
 * and the grid, then hangs this form's own rules on core(). A changed account code is checked
 * twice against the postings that name the old one, first in a short transaction before the save,
 * then in the save's own. The old code travels to the second check in renaming_. Deleting and the
 * two marks also go through core(), and their results through refreshed().
 */
#include "finance/accounts/U_Conta.h"

#include "finance/accounts/AccountUse.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DbGrid.h"
#include "ui_U_Conta.h"

namespace finance::accounts {

namespace {

const QString kContaAmount = QStringLiteral("##########,0.00");

// Flips a one-character mark between "X" and null.
void flip(kit::db::DataSet& ds, const QString& column)
{
    // Anything other than "X" counts as off, so a stray "N" would become "X" and then null, never
    // "N" again.
    const bool on = ds.field(column).asString() == QLatin1String("X");
    ds.setValue(column, on ? QVariant() : QVariant(QStringLiteral("X")));
}

// The code an alteration is about to give up: the row's code as read, when
// the box now holds another; empty for a new row or an unchanged code.
QString codeGivenUp(const kit::db::DataSet& ds)
{
    if (ds.state() != kit::db::DataSet::State::Edit)
        return {};
    const QString old = ds.oldValue(QStringLiteral("CONTA")).toString();
    // Changing CONTA from "10" to "11" gives "10"; changing only the bank gives an empty string,
    // which the callers take as nothing to check.
    return old == ds.field(QStringLiteral("CONTA")).asString() ? QString() : old;
}

}  // namespace

// Static because the constructor passes the result to the base class before this object's own
// members exist.
registers::RegisterSpec TF_Conta::registerSpec()
{
    registers::RegisterSpec s;
    s.table = QStringLiteral("CONTAS");
    s.listSql = QStringLiteral("select * from CONTAS");
    s.keyFields = {QStringLiteral("CONTA")};
    s.alterByState = true;
    return s;
}

TF_Conta::TF_Conta(QWidget* parent, const registers::Context& ctx)
    : RegisterForm(registerSpec(), parent, ctx), ui(std::make_unique<Ui::TF_Conta>())
{
    // The widgets exist only after this call, so each binding and hook below has to follow it.
    ui->setupUi(this);
    link().bind(ui->DBEdit1, QStringLiteral("CONTA"));
    link().bind(ui->DBEdit2, QStringLiteral("BANCO"));
    link().bind(ui->DBEdit3, QStringLiteral("DESCRI"));
    link().bind(ui->DBEdit4, QStringLiteral("AGENCIA"));
    link().bind(ui->DBEdit5, QStringLiteral("TITUL"));
    link().bind(ui->DBEdit6, QStringLiteral("RECUR"));
    link().bind(ui->DBEdit7, QStringLiteral("LIMITE"));
    link().bind(ui->DBEdit8, QStringLiteral("JUROS"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // SALDO appears in the grid but has no bound box above. ATIVA stands under the heading
    // "INATIVA" because its "X" marks an inactive account.
    showInGrid(ui->DBGrid1, {{QStringLiteral("ATIVA"), QStringLiteral("INATIVA"), 60},
                             {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 90},
                             {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
                             {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 160},
                             {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 80},
                             {QStringLiteral("SALDO"), QStringLiteral("SALDO"), 100, kContaAmount, right},
                             {QStringLiteral("LIMITE"), QStringLiteral("LIMITE"), 100, kContaAmount, right},
                             {QStringLiteral("JUROS"), QStringLiteral("JUROS"), 70, kContaAmount, right}});
    useNavigator(ui->DBNavigator1);
    setArrowNavigation(true);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { toggleActive(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { toggleAccounting(); });
    setupPattern({.first = ui->DBEdit1,
                  .editable = {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6,
                               ui->DBEdit7, ui->DBEdit8}});

    // An account whose code its postings name keeps it: told before the
    // question, with what was typed kept, and asked again inside the save
    // for a posting another seat wrote meanwhile.
    core().checkBeforeSave = [this] {
        // The row is not yet posted here, so the data set still holds both the stored code and the
        // typed one.
        const QString old = codeGivenUp(query());
        if (old.isEmpty())
            return true;
        bool used = false;
        // When guarded returns false the question has no answer, so the save is refused rather
        // than let through.
        if (!kit::ui::guarded([&] {
                kit::db::Transaction tr(context().database());
                used = accountHasPostings(tr, old);
            }))
            return false;
        if (!used)
            return true;
        kit::ui::prompts().information(kContaCodigoComMovimento);
        ui->DBEdit1->setFocus();
        return false;
    };
    core().withinSave = [this](kit::db::Transaction& tr) {
        // The row can no longer tell its old code at this point, so the one kept before the post
        // is used.
        const QString old = renaming_;
        // This hook returns nothing, so it refuses by throwing, with the same message as the
        // earlier check.
        if (!old.isEmpty() && accountHasPostings(tr, old))
            throw kit::db::DbError(kContaCodigoComMovimento);
    };
    // Assigned at each post, also with an empty string, so that a code kept from an earlier rename
    // cannot be checked against a later save.
    core().fillBeforePost = [this](kit::db::DataSet& ds) { renaming_ = codeGivenUp(ds); };
}

TF_Conta::~TF_Conta() = default;

std::vector<QWidget*> TF_Conta::editMovers() const
{
    // Adds to the base class's list instead of replacing it, so the shared controls go on waiting
    // too.
    std::vector<QWidget*> out = RegisterForm::editMovers();
    out.push_back(ui->BitBtn1);
    return out;
}

bool TF_Conta::bt_excluirClick()
{
    const bool done = core().excluiUnlessUsed(
        [this](kit::db::Transaction& tr) {
            // The query selects the constant 1, which is never null, so a valid result means that
            // a row was found.
            return kit::db::scalar(tr, QStringLiteral("select first 1 1 from CAIXA where CONTA = :c"),
                                   {{QStringLiteral("c"), query().field(QStringLiteral("CONTA")).asString()}})
                .isValid();
        },
        kContaComMovimento);
    return refreshed(done);
}

bool TF_Conta::toggleActive()
{
    return refreshed(
        core().quickChange(registers::TagNone, [](kit::db::DataSet& ds) { flip(ds, QStringLiteral("ATIVA")); }));
}

// Works as toggleActive does, on another column. The connection drops the index of the double
// click, so the row changed is the one quickChange hands to the lambda.
bool TF_Conta::toggleAccounting()
{
    return refreshed(
        core().quickChange(registers::TagNone, [](kit::db::DataSet& ds) { flip(ds, QStringLiteral("CONTABIL")); }));
}

}  // namespace finance::accounts
