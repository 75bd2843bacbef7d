/*
 * Runs the payment side of the sales form, from the choice of cash or instalments to the confirmed
 * plan. Clicks and focus exits land in handlers that read the widgets, pass the figures to the
 * plan rules, write the scratch rows through Transtemp and then reopen the datasets that show
 * them. Generating sets TotalParcelas and BaseParcelas, which aborting resets and later grid edits
 * are measured against. The usual order is kind, panel, count, generate, optional release and
 * edits, confirm.
 */
#include "sales/plan/VendasPlan.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/discount/ReleasePassword.h"
#include "sales/form/U_Vendas.h"
#include "sales/plan/PlanEdit.h"
#include "sales/plan/PlanGrid.h"
#include "sales/plan/PlanRows.h"

#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

#include <QPushButton>

namespace sales {

using kit::text::Money;
using kit::ui::prompts;

namespace {

const QString kPlanSumMask = QStringLiteral("########,0.00");

// The box holds a real number, so the count is rounded: 2.6 gives 3, and 0.4 gives 0, which
// RealEdit14Exit treats as no plan. The exit check and request() both use this, so the count
// checked is the count generated.
int typedInstalmentCount(const kit::ui::RealEdit* e)
{
    return qRound(e->value());
}

}  // namespace

VendasPlan::VendasPlan(TF_Vendas& form) : QObject(&form), form_(form)
{
    // planOf looks the object up by this name, so the two strings must stay equal.
    setObjectName(QStringLiteral("VendasPlan"));
    Ui::TF_Vendas& u = *form_.ui;
    // A toggle reports both directions. Without the test on `on`, switching from one kind to the
    // other would run the handlers of both.
    kit::ui::onToggled(u.RadioButton4, this, [this](bool on) {
        if (on)
            RadioButton4Click();
    });
    kit::ui::onToggled(u.RadioButton3, this, [this](bool on) {
        if (on)
            RadioButton3Click();
    });
    kit::ui::onClicked(u.Button1, this, &VendasPlan::Button1Click);
    kit::ui::onClicked(u.BitBtn8, this, &VendasPlan::BitBtn8Click);
    kit::ui::onClicked(u.BitBtn10, this, &VendasPlan::BitBtn10Click);
    kit::ui::onClicked(u.BitBtn9, this, &VendasPlan::BitBtn9Click);
    kit::ui::onClicked(u.BitBtn43, this, &VendasPlan::BitBtn43Click);
    kit::ui::onClicked(u.Sbt1, this, &VendasPlan::Sbt1Click);
    kit::ui::onClicked(u.CheckBox42, this, &VendasPlan::CheckBox42Click);
    // "OK" beside the cash payment form.
    u.ComboBox3->setGeometry(8, 28, 226, 22);
    Button3 = new QPushButton(QStringLiteral("OK"), u.Panel17);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(240, 26, 52, 26);
    Button3->setAutoDefault(false);
    kit::ui::onClicked(Button3, this, &VendasPlan::Button3Click);
    // setReleased and the edit path use grid_ without a null check, so the grid is built here,
    // before the user can reach a handler.
    buildGrid();
    u.Edit9->setEchoMode(QLineEdit::Password);
    u.Sbt1->setEnabled(false);
    // The down payment's form is chosen once there is a down payment.
    u.ComboBox1->setEnabled(false);
    kit::ui::onExit(u.RealEdit14, this, &VendasPlan::RealEdit14Exit);
    kit::ui::onExit(u.MaskEdit2, this, &VendasPlan::MaskEdit2Exit);
    kit::ui::onExit(u.Edit9, this, &VendasPlan::Edit9Exit);
    kit::ui::onExit(u.RealEdit15, this, &VendasPlan::RealEdit15Exit);
    kit::ui::onExit(u.ComboBox1, this, &VendasPlan::ComboBox1Exit);
}

void VendasPlan::buildGrid()
{
    Ui::TF_Vendas& u = *form_.ui;
    grid_ = new PlanGridModel(
        &form_.tMpgto, [this](int row, int column, const QVariant& value) { return DBGrid10Edit(row, column, value); },
        this);
    // The column layout comes from the model the form had already put on the grid, so it must be
    // read before setDataSetModel replaces that model.
    if (const kit::db::DataSetModel* shown = u.DBGrid10->dataSetModel())
        grid_->setColumns(shown->columns());
    u.DBGrid10->setDataSetModel(grid_);
    // A view does not take ownership of its delegate, so the grid is made its parent and destroys
    // it.
    u.DBGrid10->setItemDelegate(new PlanGridDelegate(u.DBGrid10));
    // The cells open only where the model allows it, i.e. while released.
    u.DBGrid10->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
}

void VendasPlan::focus(QWidget* w)
{
    if (!w->isEnabled())
        return;
    // Moving the focus from code would otherwise run the exit handler of the box being left, and a
    // handler that sends the user back could set off another one's message. The hold lasts until
    // this function returns.
    const kit::ui::ExitsHeld quiet(this);
    w->setFocus();
}

// "Editar Data do Orçamento/Pedido": right 186 with CONTROLE1 position 60.
bool VendasPlan::dateFree() const
{
    return form_.context().granted(186) && form_.params().on1(60);
}

// Commits on its own, so the rows are gone for good even if the caller's next step fails. After a
// failure the exception goes on to the caller, which then skips its reread and resets.
// BitBtn8Click does not use this: there the clearing must share one commit with the new rows.
void VendasPlan::clearRows()
{
    kit::db::Transaction& tr = form_.Transtemp;
    try {
        form_.scratch.clear(ScratchTable::Instalments);
        tr.commitRetaining();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
}

// Two datasets read the same scratch rows, and tMpgto feeds the grid. Call this after each
// committed change, or the screen keeps showing the former rows.
void VendasPlan::reopenRows()
{
    form_.scratch.openInstalments(form_.tParcetemp);
    form_.scratch.openInstalments(form_.tMpgto);
}

void VendasPlan::closePanel()
{
    form_.ui->Panel4->hide();
}

// ---- the payment kind ----------------------------------------------------------

void VendasPlan::RadioButton4Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    // Loading a document shows its kind; only a document in edit is
    // sent to its plan.
    if (U_Vendas.VendaModo.isEmpty() || !u.RadioButton2->isChecked())
        return;
    u.RealEdit15->setValue(0);
    u.ComboBox1->setCurrentIndex(-1);
    u.ComboBox1->setEnabled(false);
    // With nothing received the rows are left alone here; Button1Click empties them when the panel
    // opens.
    if (u.RealEdit27->money().sign() > 0) {
        clearRows();
        reopenRows();
    }
    u.Panel17->hide();
    // Saving is off from here until BitBtn10Click confirms a plan that allows it.
    u.BitBtn2->setEnabled(false);
    u.Button1->setEnabled(true);
    focus(u.Button1);
}

void VendasPlan::RadioButton3Click()
{
    if (U_Vendas.VendaModo.isEmpty())
        return;
    Ui::TF_Vendas& u = *form_.ui;
    // The cash payment forms of TABDESH.
    if (u.ComboBox3->count() == 0 && form_.Fpgto1.isActive()) {
        u.ComboBox3->addItem(QString());
        for (int i = 0; i < form_.Fpgto1.recordCount(); ++i)
            u.ComboBox3->addItem(form_.Fpgto1.fieldAt(i, QStringLiteral("DESCRI")).asString());
    }
    u.Panel17->move(950, u.Panel17->y());
    u.Panel17->raise();
    u.Panel17->show();
    focus(u.ComboBox3);
    u.Button1->setEnabled(false);
    // In mode "2" saving is possible at once; in the other modes it waits for Button3Click.
    if (U_Vendas.VendaModo == QLatin1String("2"))
        u.BitBtn2->setEnabled(true);
}

// ---- the payment panel -----------------------------------------------------------

void VendasPlan::Button1Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    u.BitBtn2->setEnabled(false);
    u.Panel4->move(788, u.Panel4->y());
    u.Panel4->raise();
    u.Panel4->show();
    // A stored plan on terms keeps its payment form offered.
    const kit::db::DataSet& h = form_.QY_MOVIMENTO;
    if (h.isActive() && !h.isEmpty() && h.field(QStringLiteral("TIPO_V")).asString() == QLatin1String("2")) {
        // locate moves the cursor of Fpgto2, so DESCRI below is read from the row it found. A
        // TIPO_PGTO that is not a number becomes 0 and is looked up as code 0.
        kit::db::DataSet& forms = form_.Fpgto2;
        if (forms.isActive() &&
            forms.locate(QStringLiteral("CODIGO"), h.field(QStringLiteral("TIPO_PGTO")).asString().trimmed().toInt())) {
            const QString name = forms.field(QStringLiteral("DESCRI")).asString();
            // setCurrentText on a box that is not editable only selects an entry that exists, so
            // the name is added first when missing.
            if (u.ComboBox2->findText(name) < 0)
                u.ComboBox2->addItem(name);
            u.ComboBox2->setCurrentText(name);
        }
    }
    // Opening the panel discards the current rows, including those a loaded order brought, and
    // this is committed at once. The plan has to be generated again.
    clearRows();
    reopenRows();
    u.MaskEdit2->setDate(QDate::currentDate());
    u.RealEdit14->setValue(0);
    u.Label46->setText(QStringLiteral("0.00"));
    focus(u.RealEdit14);
}

// Applies two limits. NPARC, when set, comes first: with NPARC 12, typing 13 shows the message,
// puts the box back to 0 and returns the focus, with the rows untouched. Leaving the box at 0 then
// falls under the second limit, 1 to kMaxParcelas, which clears the rows and disables generating
// without a message. A null NPARC leaves only the second limit.
void VendasPlan::RealEdit14Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    const int count = typedInstalmentCount(u.RealEdit14);
    const kit::db::DataSet& param = form_.Qy_Param;
    if (param.isActive() && !param.isEmpty() && !param.field(QStringLiteral("NPARC")).isNull() &&
        count > param.field(QStringLiteral("NPARC")).asInt()) {
        prompts().information(kParcelasExcedeu);
        u.RealEdit14->setValue(0);
        focus(u.RealEdit14);
        return;
    }
    if (count < 1 || count > kMaxParcelas) {
        clearRows();
        reopenRows();
        u.BitBtn8->setEnabled(false);
        return;
    }
    offerForms(u.ComboBox2);
    u.BitBtn8->setEnabled(true);
}

// Every payment form of TABDESH is offered.
void VendasPlan::offerForms(QComboBox* box)
{
    // Adds only names not yet in the box, so it can run on every exit and keeps what was there. Qt
    // selects the first entry added to an empty box, which RealEdit15Exit has to undo.
    const kit::db::DataSet& forms = form_.tFpgto;
    if (!forms.isActive())
        return;
    for (int i = 0; i < forms.recordCount(); ++i) {
        const QString name = forms.fieldAt(i, QStringLiteral("DESCRI")).asString();
        if (!name.trimmed().isEmpty() && box->findText(name) < 0)
            box->addItem(name);
    }
}

void VendasPlan::MaskEdit2Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (dateFree() || !u.MaskEdit2->date().isValid())
        return;
    // Today itself is accepted. An earlier date is only warned about and stays in the box, so
    // BitBtn8Click passes dateFree() on for generation to judge the date again.
    if (u.MaskEdit2->date() < QDate::currentDate()) {
        prompts().warning(kVencimentoInvalido);
        focus(u.MaskEdit2);
    }
}

PlanRequest VendasPlan::request() const
{
    Ui::TF_Vendas& u = *form_.ui;
    PlanRequest r;
    r.grandTotal = u.RealEdit11->money();
    r.received = u.RealEdit27->money();
    r.downPayment = u.RealEdit15->money();
    r.count = typedInstalmentCount(u.RealEdit14);
    r.firstDue = u.MaskEdit2->date();
    r.today = QDate::currentDate();
    r.sameMonth = u.CheckBox45->isChecked();
    r.noRounding = form_.params().on1(13);
    // Without a parameter row, the interest and the free days keep the defaults of PlanRequest.
    const kit::db::DataSet& param = form_.Qy_Param;
    if (param.isActive() && !param.isEmpty()) {
        r.interestPerDay = param.field(QStringLiteral("PAR1")).asDouble();
        r.daysFree = param.field(QStringLiteral("PAR2")).asDouble();
    }
    return r;
}

void VendasPlan::BitBtn8Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    const PlanRequest r = request();
    const QString paymentForm = u.ComboBox2->currentText().trimmed();
    QString warning;
    const QString refusal = checkGenerate(paymentForm, r, dateFree(), u.CheckBox44->isChecked(), &warning);
    // Warning and refusal are independent. A warning alone does not stop the generation; when both
    // are set, both are shown and nothing is written.
    if (!warning.isEmpty()) {
        prompts().warning(warning);
        focus(u.MaskEdit2);
    }
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    const GeneratedPlan plan = generatePlan(r);
    kit::db::Transaction& tr = form_.Transtemp;
    // Clearing and inserting share this commit, so a failure at any row rolls back to the previous
    // plan instead of leaving half of a new one.
    try {
        writePlanRows(form_.scratch, plan, paymentForm);
        tr.commitRetaining();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
    reopenRows();
    u.Label46->setText(kit::text::formatFloat(kPlanSumMask, plan.amount));
    u.RealEdit57->setMoney(plan.amount);
    // TotalParcelas is the sum later grid edits are compared with, and BaseParcelas records the
    // grand total this plan was made for.
    U_Vendas.TotalParcelas = plan.amount;
    U_Vendas.BaseParcelas = r.grandTotal;
    focus(u.ComboBox2);
}

void VendasPlan::BitBtn10Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    PlanConfirmInput in;
    // The sum is read from the rows, not from TotalParcelas, so values edited in the grid after
    // generating count.
    in.instalments = planRowsSum(form_.scratch);
    in.downPayment = u.RealEdit15->money();
    in.grandTotal = u.RealEdit11->money();
    in.received = u.RealEdit27->money();
    in.paymentForm = u.ComboBox2->currentText();
    in.refuseAbove = form_.params().on1(29);
    // Both an empty mode and "0" count as not editing.
    in.editing = !U_Vendas.VendaModo.isEmpty() && U_Vendas.VendaModo != QLatin1String("0");
    in.rows = form_.scratch.count(ScratchTable::Instalments);
    const PlanConfirmResult r = checkConfirm(in);
    if (!r.refusal.isEmpty()) {
        prompts().information(r.refusal);
        return;
    }
    // Unlike a refusal, a warning does not stop the confirmation.
    if (!r.warning.isEmpty())
        prompts().warning(r.warning);
    u.CheckBox42->setChecked(false);
    setReleased(false);  // the confirmed plan's grid is read-only again
    if (r.enableSave) {
        u.BitBtn2->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{u.SpeedButton1, u.Edit2, u.Edit36})
            w->setEnabled(false);
    } else {
        u.BitBtn16->hide();
    }
    closePanel();
}

void VendasPlan::BitBtn9Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    u.RadioButton3->setEnabled(true);
    // Done before the totals are reset: if clearing throws, the panel stays open and the totals
    // still stand.
    clearRows();
    reopenRows();
    U_Vendas.TotalParcelas = 0;
    U_Vendas.BaseParcelas.reset();
    u.RealEdit57->setValue(0);
    u.Label46->setText(QStringLiteral("0.00"));
    closePanel();
}

// ---- the release of the instalment grid ------------------------------------------

void VendasPlan::BitBtn43Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (!u.BitBtn7->isEnabled())
        return;
    u.Panel11->raise();
    u.Panel11->show();
    // Leaving this box is what submits the password, through Edit9Exit, so it must start empty and
    // hold the focus.
    u.Edit9->clear();
    focus(u.Edit9);
}

void VendasPlan::Edit9Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    // An exit that arrives once the panel is hidden must not count as another password attempt.
    if (!u.Panel11->isVisible())
        return;
    const QString typed = u.Edit9->text();
    // Emptied before the check, so the password does not stay in the box while a message is up. A
    // failed attempt also locks a grid that an earlier release had opened.
    u.Edit9->clear();
    const Release who = checkRelease(form_.IBTransaction1, typed, kModificarPagamento);
    if (who == Release::Unknown) {
        prompts().information(kUsuarioNaoLocalizadoSenha);
        setReleased(false);
    } else if (who == Release::Refused) {
        prompts().information(kModificacaoNaoAutorizada);
        setReleased(false);
    } else {
        setReleased(true);
    }
    u.Panel11->hide();
}

void VendasPlan::Sbt1Click()
{
    setReleased(false);
}

// The release is held in three places: EdicaoParcelas, which DBGrid10Edit tests, the model, which
// decides whether cells open, and the lock button. Change it only through here, or they disagree.
void VendasPlan::setReleased(bool on)
{
    EdicaoParcelas = on ? QStringLiteral("L") : QString();
    grid_->setReleased(on);
    form_.ui->Sbt1->setEnabled(on);
}

// "Manual": the values typed in the grid stand as typed, and "Confirmar"
// weighs their sum against the value sold; only for whoever may change the
// instalments' values.
void VendasPlan::CheckBox42Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    // Unticking needs no right; only a tick is checked, and it is taken back when refused.
    if (!u.CheckBox42->isChecked() || form_.context().master || form_.context().granted(kModificarPagamento))
        return;
    u.CheckBox42->setChecked(false);
    prompts().information(kModificacaoNaoAutorizada);
}

bool VendasPlan::DBGrid10Edit(int row, int column, const QVariant& value)
{
    Ui::TF_Vendas& u = *form_.ui;
    kit::db::DataSet& ds = form_.tMpgto;
    // Tested again here because the grid may have been locked or reread since the editor opened.
    // With three rows, only 0 to 2 pass.
    if (EdicaoParcelas != QLatin1String("L") || !ds.isActive() || row < 0 || row >= ds.recordCount() ||
        (column != kPlanColumnVencimento && column != kPlanColumnValor))
        return false;
    // The key is taken before the write because reopenRows rereads the rows, after which a row
    // number may point at another instalment.
    const qint64 cod1 = ds.fieldAt(row, QStringLiteral("COD1")).asInt64();
    // Where the cursor went after the edit (Enter: the next row).
    const qint64 standing = ds.recNo() >= 0 ? ds.fieldAt(ds.recNo(), QStringLiteral("COD1")).asInt64() : cod1;
    // The sum the plan was generated with, exactly (the hidden box keeps cents).
    const Money planned = U_Vendas.TotalParcelas;
    const bool manual = u.CheckBox42->isChecked();
    // The edit runs from the event loop, after the editor has closed: the
    // reread of the rows is guarded with the write, or a failure there would
    // escape the event loop.
    return kit::ui::guarded([&] {
        PlanEditResult r;
        kit::db::Transaction& tr = form_.Transtemp;
        try {
            r = column == kPlanColumnValor
                    ? editInstalmentValue(form_.scratch, cod1, Money::fromVariant(value), planned, manual)
                    : editInstalmentDue(form_.scratch, cod1, value.toDate(), planned, manual);
            tr.commitRetaining();
        } catch (...) {
            tr.rollbackRetaining();
            // Passing the exception on skips the reread and the totals below and leaves the
            // failure to guarded.
            throw;
        }
        reopenRows();
        // The cursor stands on the instalment that took the difference, or
        // stays where the key took it.
        ds.locate(QStringLiteral("COD1"), QVariant::fromValue(r.adjusted.value_or(standing)));
        // Only the displayed sums change. TotalParcelas keeps the generated sum, so a series of
        // edits is measured against the same plan and does not drift.
        u.RealEdit56->setMoney(r.sum);
        u.Label46->setText(kit::text::formatFloat(kPlanSumMask, r.sum));
    });
}

// ---- the payment form of a cash sale -----------------------------------------------

void VendasPlan::Button3Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    // The blank entry counts as no choice: the panel stays open and saving is not enabled.
    if (u.ComboBox3->currentText().trimmed().isEmpty()) {
        focus(u.ComboBox3);
        return;
    }
    u.Panel17->hide();
    u.BitBtn2->setEnabled(true);
}

// ---- the down payment -------------------------------------------------------------

void VendasPlan::RealEdit15Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (u.RealEdit15->money().sign() > 0) {
        // Offered, not chosen: the seller picks the form.
        const QString chosen = u.ComboBox1->currentText();
        offerForms(u.ComboBox1);
        if (chosen.isEmpty())
            u.ComboBox1->setCurrentIndex(-1);
        u.ComboBox1->setEnabled(true);
        focus(u.ComboBox1);
        return;
    }
    // A zero or negative down payment drops any form chosen for it.
    u.ComboBox1->setCurrentIndex(-1);
    u.ComboBox1->setEnabled(false);
}

void VendasPlan::ComboBox1Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    // The form is required only with a positive down payment. Each attempt to leave without one
    // repeats the message and returns the focus.
    if (u.RealEdit15->money().sign() <= 0 || !u.ComboBox1->currentText().trimmed().isEmpty())
        return;
    prompts().information(kFormaPagamentoEntrada);
    focus(u.ComboBox1);
}

void installPlan(TF_Vendas& form)
{
    // The form becomes the parent and destroys the object, so the pointer is not kept. A second
    // call would connect every handler twice.
    new VendasPlan(form);
}

VendasPlan* planOf(const TF_Vendas& form)
{
    return form.findChild<VendasPlan*>(QStringLiteral("VendasPlan"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
