#include "finance/commissions/statements/U_Relexarque.h"

#include "finance/commissions/statements/StatementLayouts.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "ui_U_Relexarque.h"

namespace finance::commissions::statements {

namespace {
constexpr int kNoteLength = 150;
}  // namespace

TF_Relexarque::TF_Relexarque(QWidget* parent, const registers::Context& ctx)
    : StatementForm(Payee::Architect, parent, ctx), ui(std::make_unique<Ui::TF_Relexarque>())
{
    ui->setupUi(this);
    ui->MaskEdit1->setDate(QDate::currentDate().addDays(-7));
    ui->MaskEdit2->setDate(QDate::currentDate());
    wire(ui->MaskEdit1, ui->MaskEdit2, ui->Edit1, ui->Label4, ui->BitBtn1, ui->BitBtn2, ui->SpeedButton1);
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) { CheckBox1Toggled(on); });
    // At most one of the list's filters is ticked: ticking one unticks the others.
    const std::array<QCheckBox*, 3> filters{ui->CheckBox2, ui->CheckBox3, ui->CheckBox4};
    for (QCheckBox* box : filters)
        kit::ui::onToggled(box, this, [box, filters](bool on) {
            if (!on)
                return;
            for (QCheckBox* other : filters)
                if (other != box)
                    other->setChecked(false);
        });
    // The note prints under the statement: at most 150 characters.
    kit::ui::onEvent(ui->Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = ui->Memo1->toPlainText();
        if (t.size() > kNoteLength) {
            ui->Memo1->setPlainText(t.left(kNoteLength));
            ui->Memo1->moveCursor(QTextCursor::End);
        }
    });
}

TF_Relexarque::~TF_Relexarque() = default;

// Ticking the list makes "&Imprimir" usable; unticking gives the button back
// what the statement had: usable only for an architect found and not yet
// printed, never live with nothing to print.
void TF_Relexarque::CheckBox1Toggled(bool on)
{
    ui->CheckBox2->setChecked(on);
    ui->CheckBox3->setChecked(false);
    ui->CheckBox4->setChecked(false);
    ui->BitBtn1->setEnabled(on || statementPending_);
}

// With none of the three ticked the list shows every architect, as "Todos".
RtFilter TF_Relexarque::filter() const
{
    if (ui->CheckBox3->isChecked())
        return RtFilter::Positivos;
    if (ui->CheckBox4->isChecked())
        return RtFilter::Negativos;
    return RtFilter::Todos;
}

StatementPrint TF_Relexarque::printOptions() const
{
    StatementPrint p = StatementForm::printOptions();
    p.showIndex = !ui->CheckBox5->isChecked();
    p.note = ui->Memo1->toPlainText();
    return p;
}

void TF_Relexarque::print(const QDate& from, const QDate& to)
{
    if (!ui->CheckBox1->isChecked()) {
        StatementForm::print(from, to);
        return;
    }
    kit::db::Transaction tr(ctx_.database());
    const QVector<RtBalance> list = rtPayable(tr, to, filter(), byReleaseDate(tr, Payee::Architect));
    ui->ProgressBar1->setMaximum(std::max<int>(1, int(list.size())));
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    TF_RelRTpg layout(list, to, ctx_.companyName, ctx_.preprintedHeader());
    kit::report::preview(layout, this);
}

}  // namespace finance::commissions::statements
