/*
 * Runs a dialog that lists sold items for a typed period or order and prints the result. The check
 * boxes and radio buttons constrain one another through signal handlers, and `options()` turns
 * their state into one `SalesListOptions`. `Button1Click` hands that to a `SalesProductionList`,
 * passes the totals to the shared `list_`, has the lines re-read and records in `run_` what shaped
 * them. `Button2Click` prints from `run_` rather than from the boxes, so it depends on a run that
 * finished.
 */
#include "operations/production/U_Producao.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Producao.h"

#include "operations/production/FormBits.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace operations::production {

using namespace bits;
using kit::db::GridColumn;

namespace {

// Columns appear in the order they are appended: seven normally, eight with `sentSplit`, when
// VALOR_U goes in between GERADO and QTDE. VALOR_T keeps its field in both layouts and only its
// heading changes.
QVector<GridColumn> salesListColumns(bool sentSplit)
{
    QVector<GridColumn> c = {{QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 300},
                             {QStringLiteral("CODPRO"), QStringLiteral("CODPRO"), 60},
                             {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 260},
                             {QStringLiteral("UN"), QStringLiteral("UN"), 35},
                             {QStringLiteral("GERADO"), QStringLiteral("OS"), 30}};
    if (sentSplit)
        c.push_back({QStringLiteral("VALOR_U"), QStringLiteral("N/ENV."), 90, QStringLiteral("##########,0.00")});
    c.push_back({QStringLiteral("QTDE"), QStringLiteral("QTDE"), 70, QStringLiteral("#,##0.00")});
    c.push_back({QStringLiteral("VALOR_T"), sentSplit ? QStringLiteral("ENVIADOS") : QStringLiteral("VALOR_T"), 90,
                 QStringLiteral("##########,0.00")});
    return c;
}

}  // namespace

TF_Producao::TF_Producao(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Producao>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    CheckBox3 = ui->CheckBox3;
    CheckBox4 = ui->CheckBox4;
    CheckBox5 = ui->CheckBox5;
    CheckBox6 = ui->CheckBox6;
    CheckBox7 = ui->CheckBox7;
    CheckBox8 = ui->CheckBox8;
    CheckBox9 = ui->CheckBox9;
    CheckBox10 = ui->CheckBox10;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    RadioButton4 = ui->RadioButton4;
    Edit1 = ui->Edit1;
    Button1 = ui->Button1;
    Button2 = ui->Button2;
    BitBtn1 = ui->BitBtn1;
    ProgressBar1 = ui->ProgressBar1;
    RealEdit1 = ui->RealEdit1;
    RealEdit2 = ui->RealEdit2;
    RealEdit3 = ui->RealEdit3;
    DBGrid1 = ui->DBGrid1;
    // Must come after `setupUi` and the assignments above, because the screen receives these
    // pointers by value.
    list_ = std::make_unique<ProductionListScreen>(
        ctx_,
        ProductionListScreen::Controls{MaskEdit1, MaskEdit2, CheckBox9, Edit1, DBGrid1, ui->DBNavigator1, RealEdit1,
                                       RealEdit2, RealEdit3, Button2},
        salesListColumns(false), true);
    // Digits and commas in any arrangement, including an empty text, pass this filter, so the text
    // still has to be parsed in `typedPeriod()`. Edit1 owns the validator.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edit1));

    // Initial state.
    RadioButton1->setChecked(true);
    // Set before the handlers are connected, so none of them runs during construction.
    CheckBox5->setChecked(true);
    CheckBox8->setVisible(false);
    CheckBox10->setVisible(false);
    Edit1->setVisible(false);

    // Interplay of the boxes.
    kit::ui::onEvent(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            for (auto* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
                b->setChecked(false);
    });
    for (auto* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        kit::ui::onEvent(b, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                CheckBox5->setChecked(false);
        });
    for (auto* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this, r](bool on) {
            // One click toggles two radio buttons, the one left and the one chosen; only the
            // chosen one may set the boxes.
            if (!on)
                return;
            const bool partial = r == RadioButton4;
            if (partial)
                CheckBox5->setChecked(true);
            // RadioButton4 forces CheckBox5 on, clears the other four and locks all five. Choosing
            // another radio button unlocks them but does not bring back the earlier ticks.
            for (auto* b : {CheckBox5, CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
                if (partial && b != CheckBox5)
                    b->setChecked(false);
                b->setEnabled(!partial);
            }
            // Only the visibility changes here: a tick in CheckBox8 survives a move to another
            // radio button and still reaches `options()`.
            CheckBox8->setVisible(r == RadioButton3);
        });
    kit::ui::onEvent(CheckBox8, &QCheckBox::toggled, this, [this](bool on) {
        // CheckBox6 is locked while the split is on, as `Button1Click` sets it from CheckBox8.
        // CheckBox10 starts unticked at every switch, in either direction.
        CheckBox6->setEnabled(!on);
        CheckBox10->setChecked(false);
        CheckBox10->setVisible(on);
        list_->setColumns(salesListColumns(on));
    });
    kit::ui::onEvent(CheckBox9, &QCheckBox::toggled, this, [this](bool on) { Edit1->setVisible(on); });
    kit::ui::onEvent(CheckBox6, &QCheckBox::toggled, this, [this] {
        list_->setByProduct(false);
        reopenLines();
    });
    kit::ui::onClicked(Button1, this, &TF_Producao::Button1Click);
    kit::ui::onClicked(Button2, this, &TF_Producao::Button2Click);
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
}

// Defined here because the header only forward-declares `Ui::TF_Producao`, and `unique_ptr` needs
// the complete type to delete it.
TF_Producao::~TF_Producao() = default;

std::optional<SalesListOptions> TF_Producao::options()
{
    const std::optional<ListPeriod> p = list_->typedPeriod();
    if (!p)
        return std::nullopt;
    SalesListOptions o;
    o.from = p->from;
    o.to = p->to;
    o.pedido = p->pedido;
    o.todos = CheckBox5->isChecked();
    o.materia = CheckBox1->isChecked();
    o.revenda = CheckBox2->isChecked();
    o.servicos = CheckBox3->isChecked();
    o.maoDeObra = CheckBox4->isChecked();
    // With none of the three tested buttons checked, the choice falls to `NotSent`, which is the
    // RadioButton1 case.
    o.radio = RadioButton2->isChecked()   ? SalesListOptions::Radio::Sent
              : RadioButton3->isChecked() ? SalesListOptions::Radio::All
              : RadioButton4->isChecked() ? SalesListOptions::Radio::Partial
                                          : SalesListOptions::Radio::NotSent;
    // A hidden ticked box keeps its effect.
    o.sentSplit = CheckBox8->isChecked();
    o.onlyPending = CheckBox10->isChecked();
    o.perProduct = CheckBox7->isChecked();
    return o;
}

void TF_Producao::Button1Click()
{
    const std::optional<SalesListOptions> o = options();
    if (!o)
        return;
    SalesProductionList list(ctx_.database(), ctx_.userCode.toInt());
    list.setProgress(bits::progressOn(ProgressBar1));
    // Cleared before processing, so a refused run cannot leave the previous run's title and period
    // behind.
    run_.clear();
    const bool done = list.process(*o);
    list_->processed(list.totals(), list.view() == LineView::ByProduct);
    // `toggled` fires only on a real change. If the two boxes differ, `setChecked` triggers the
    // re-read through its handler; if they already agree, no signal comes and the lines are
    // re-read explicitly.
    if (CheckBox6->isChecked() != CheckBox8->isChecked()) {
        CheckBox6->setChecked(CheckBox8->isChecked());  // re-reads the lines
    } else {
        reopenLines();
    }
    if (!done) {
        // A refused run prints nothing: its lines, if any, are no run's.
        Button2->setEnabled(false);
        return;
    }
    // The print names what these lines hold (the kinds, the sent choice and
    // the dates as typed now) and splits them as this run did.
    run_.start();
    run_.setPeriod(o->from, o->to);
    run_.set(QStringLiteral("titulo"), printTitle());
    run_.set(QStringLiteral("sentSplit"), o->sentSplit);
    Button2->setEnabled(true);
}

void TF_Producao::reopenLines()
{
    list_->reopen(CheckBox6->isChecked());
}

// Reads the widgets as they stand at the call, which is why `Button1Click` stores the text.
// RadioButton4 returns early with a fixed heading that needs no kind words. Otherwise the parts
// are joined: with RadioButton2 it reads "Relação de ", the kind words, ", Enviados para Produção
// no Período de: " and the two dates. If `kindChoice` yields nothing, the kind words are left
// empty.
QString TF_Producao::printTitle() const
{
    SalesListOptions o;
    o.todos = CheckBox5->isChecked();
    o.materia = CheckBox1->isChecked();
    o.revenda = CheckBox2->isChecked();
    o.servicos = CheckBox3->isChecked();
    o.maoDeObra = CheckBox4->isChecked();
    const QString a = MaskEdit1->text();
    const QString b = MaskEdit2->text();
    if (RadioButton4->isChecked())
        return QStringLiteral("SALDO DE PEDIDOS NÃO ENVIADOS PARA A PRODUÇÃO NO PERÍODO DE: ") + a +
               QStringLiteral("  ATÉ  ") + b;
    const std::optional<KindChoice> k = kindChoice(o);
    const QString middle = RadioButton1->isChecked() ? QStringLiteral(", não Enviados para Produção no Período de: ")
                           : RadioButton2->isChecked() ? QStringLiteral(", Enviados para Produção no Período de: ")
                                                       : QStringLiteral(", no Período de: ");
    return QStringLiteral("Relação de ") + (k ? k->titleWords : QString()) + middle + a + QStringLiteral("  Até  ") + b;
}

void TF_Producao::Button2Click()
{
    if (!list_->startPrint())
        return;
    // Title and split come from the stored run, so boxes changed since then do not alter the
    // print.
    ListPrintSetup s;
    s.title = run_.text(QStringLiteral("titulo"));
    s.sentSplit = run_.value(QStringLiteral("sentSplit")).toBool();
    list_->preview<TF_Producao1>(std::move(s), this);
}

}  // namespace operations::production
