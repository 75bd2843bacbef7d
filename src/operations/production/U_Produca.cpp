/*
 * Screen that processes service orders by production or delivery state and shows, totals and
 * prints the resulting lines. Button1Click turns the controls into AnalysisOptions, runs the
 * analysis, hands its totals to the shared list screen and reopens the lines. What shaped that run
 * is kept in run_, and Button2Click prints from it, so boxes changed after processing do not alter
 * the title. The event handlers in the constructor keep the kind boxes consistent with the chosen
 * option.
 */
#include "operations/production/U_Produca.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Produca.h"

#include "operations/production/FormBits.h"

#include "kit/db/Query.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace operations::production {

using namespace bits;

TF_Produca::TF_Produca(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Produca>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    RadioButton4 = ui->RadioButton4;
    RadioButton5 = ui->RadioButton5;
    RadioButton6 = ui->RadioButton6;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    CheckBox3 = ui->CheckBox3;
    CheckBox4 = ui->CheckBox4;
    CheckBox5 = ui->CheckBox5;
    CheckBox6 = ui->CheckBox6;
    CheckBox7 = ui->CheckBox7;
    CheckBox8 = ui->CheckBox8;
    CheckBox9 = ui->CheckBox9;
    Edit1 = ui->Edit1;
    Button1 = ui->Button1;
    Button2 = ui->Button2;
    BitBtn1 = ui->BitBtn1;
    ProgressBar1 = ui->ProgressBar1;
    ProgressBar2 = ui->ProgressBar2;
    RealEdit1 = ui->RealEdit1;
    RealEdit2 = ui->RealEdit2;
    RealEdit3 = ui->RealEdit3;
    DBGrid1 = ui->DBGrid1;
    // Built after the pointers above are assigned, because the list screen receives them here and
    // works on these same controls.
    list_ = std::make_unique<ProductionListScreen>(
        ctx_,
        ProductionListScreen::Controls{MaskEdit1, MaskEdit2, CheckBox8, Edit1, DBGrid1, ui->DBNavigator1, RealEdit1,
                                       RealEdit2, RealEdit3, Button2},
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 320},
            {QStringLiteral("CODPRO"), QStringLiteral("CODPRO"), 60},
            {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 280},
            {QStringLiteral("UN"), QStringLiteral("UN"), 35},
            {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 70, QStringLiteral("#,##0.000")},
            {QStringLiteral("VALOR_T"), QStringLiteral("VALOR_T"), 90, QStringLiteral("##########,0.00")}},
        false);

    // The starting choice is set before the handlers below are connected, so none of them runs for
    // it.
    RadioButton1->setChecked(true);
    CheckBox5->setChecked(true);
    Edit1->setEnabled(false);

    // The boxes behave like radio buttons that may all be off. The list is captured by value
    // because the handlers outlive this constructor.
    const QList<QCheckBox*> kindBoxes = {CheckBox5, CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    for (QCheckBox* b : kindBoxes)
        kit::ui::onEvent(b, &QCheckBox::toggled, this, [kindBoxes, b](bool on) {
            // Unticking the others emits toggled(false) for them, and this return stops the chain
            // there. It also lets the user untick the last box, which kindTicked() reads as every
            // kind.
            if (!on)
                return;
            for (QCheckBox* other : kindBoxes)
                if (other != b)
                    other->setChecked(false);
        });
    // The delivery options rule out kinds 3 and 4: their boxes are cleared and locked, while 1 and
    // 2 can still be ticked afterwards.
    for (auto* r : {RadioButton4, RadioButton5, RadioButton6})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this](bool on) {
            // Moving from one radio button to another toggles both; only the one switched on acts.
            if (!on)
                return;
            CheckBox3->setChecked(false);
            CheckBox4->setChecked(false);
            CheckBox3->setEnabled(false);
            CheckBox4->setEnabled(false);
            // Ticking this box also clears CheckBox1 and CheckBox2 through the handler above. If
            // it was ticked already no signal comes, but then the others were off anyway.
            CheckBox5->setChecked(true);
        });
    // Back on a production option the boxes locked by the delivery options are freed; the kind
    // ticked at that moment is kept.
    for (auto* r : {RadioButton1, RadioButton2, RadioButton3})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this, kindBoxes](bool on) {
            if (!on)
                return;
            for (QCheckBox* b : kindBoxes)
                b->setEnabled(true);
            CheckBox6->setEnabled(true);
        });
    kit::ui::onEvent(CheckBox8, &QCheckBox::toggled, this, [this](bool on) { Edit1->setEnabled(on); });
    // Only changes how the processed lines are shown; the analysis is not run again.
    kit::ui::onEvent(CheckBox6, &QCheckBox::toggled, this, [this] { reopenLines(); });
    kit::ui::onClicked(Button1, this, &TF_Produca::Button1Click);
    kit::ui::onClicked(Button2, this, &TF_Produca::Button2Click);
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
}

TF_Produca::~TF_Produca() = default;

// The position in the array is the kind number, so CheckBox3 ticked gives 3. Position 0 is skipped
// by the loop because it means no restriction, the same result as no tick at all.
int TF_Produca::kindTicked() const
{
    const QCheckBox* boxes[] = {CheckBox5, CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    for (int k = 1; k <= 4; ++k)
        if (boxes[k]->isChecked())
            return k;
    return 0;  // "Todos", or none ticked: every kind
}

// Reads the controls into one value for a run. Without a valid period it returns nullopt, and the
// caller leaves the lines and run_ of the previous run untouched.
std::optional<AnalysisOptions> TF_Produca::options()
{
    const std::optional<ListPeriod> p = list_->typedPeriod();
    if (!p)
        return std::nullopt;
    AnalysisOptions o;
    o.from = p->from;
    o.to = p->to;
    o.pedido = p->pedido;
    using Option = AnalysisOptions::Option;
    // NotProduced is the fallback of the chain, so RadioButton1 needs no test of its own.
    o.option = RadioButton2->isChecked()   ? Option::Produced
               : RadioButton3->isChecked() ? Option::AllProduction
               : RadioButton4->isChecked() ? Option::ToDeliver
               : RadioButton5->isChecked() ? Option::Delivered
               : RadioButton6->isChecked() ? Option::AllDelivery
                                           : Option::NotProduced;
    o.kind = kindTicked();
    o.perProduct = CheckBox7->isChecked();
    o.consDesc = CheckBox9->isChecked();
    return o;
}

void TF_Produca::Button1Click()
{
    const std::optional<AnalysisOptions> o = options();
    if (!o)
        return;
    ServiceOrderAnalysis analysis(ctx_.database(), ctx_.userCode.toInt());
    analysis.setProgress(bits::progressOn(ProgressBar2), bits::progressOn(ProgressBar1));
    // Cleared before processing, so the title of the previous run cannot stay beside a run that
    // fails.
    run_.clear();
    const bool done = analysis.process(*o);
    // Totals and lines are refreshed whether or not the run succeeded, so the screen follows what
    // the analysis left behind.
    list_->processed(analysis.totals(), o->perProduct);
    reopenLines();
    if (!done) {
        // A run the database refused left the earlier lines, with no title
        // and no totals of theirs: nothing of it is printed.
        Button2->setEnabled(false);
        return;
    }
    // The print names what these lines hold: the option, the kind and the
    // dates as typed now, and shows the gratification for the services run.
    run_.start();
    run_.setPeriod(o->from, o->to);
    const QString title = analysisTitle(o->option, o->kind) + QStringLiteral("     Período De:  ") + MaskEdit1->text() +
                          QStringLiteral("    Até  ") + MaskEdit2->text();
    // Kept as finished text: Button2Click prints this string and does not read the date boxes
    // again.
    run_.set(QStringLiteral("titulo"), title);
    // Records whether this run was for kind 3, as the box may be changed before printing.
    run_.set(QStringLiteral("servicos"), CheckBox3->isChecked());
    Button2->setEnabled(true);
}

// Shared by Button1Click and the CheckBox6 handler, so a new run comes up in the view already
// selected.
void TF_Produca::reopenLines()
{
    // "Sintético": the order headers and kind subtotals only.
    list_->reopen(CheckBox6->isChecked());
}

// Prints the lines of the last run; startPrint() can refuse, and then nothing is read or
// previewed.
void TF_Produca::Button2Click()
{
    if (!list_->startPrint())
        return;
    ListPrintSetup s;
    s.title = run_.text(QStringLiteral("titulo"));
    // The percentage is read at print time, not at processing time, and only for a run of
    // services; other runs keep the default of ListPrintSetup.
    if (run_.value(QStringLiteral("servicos")).toBool()) {
        kit::db::Transaction tr(ctx_.database());
        const double grat = kit::db::scalar(tr, QStringLiteral("select first 1 GRATPRO from PARAM")).toDouble();
        // A negative setting counts as none: 2.5 stays 2.5, while -1 becomes 0.
        s.gratPercent = grat > 0 ? grat : 0;
    }
    // The setup is moved into the preview, so s must not be used after this call.
    list_->preview<TF_Produca1>(std::move(s), this);
}

}  // namespace operations::production
