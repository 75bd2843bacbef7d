/*
 * Lists one order's measurements in a grid and edits the current one in the boxes beside it.
 * Moving in the list refills the boxes through showCurrent, and after each write here reload reads
 * the list again. An edit runs from LancarClick to GravarClick or CancelarClick, with hold_
 * keeping the code of the row it began on. That save goes through the list's own transaction,
 * while generating, adding and typing in a cell go through the context's database.
 */
#include "operations/production/perorder/U_Medicao_Tolmar.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Medicao_Tolmar.h"

#include "operations/production/FormBits.h"
#include "operations/production/perorder/OrderFollowUp.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QLineEdit>
#include <QPushButton>

namespace operations::production {

using kit::ui::prompts;

// The order is taken once, here, so each later read and write of the window concerns the order
// that was consulted when it opened.
TF_Medicao_Tolmar::TF_Medicao_Tolmar(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Medicao_Tolmar>()),
      ctx_(ctx),
      order_(consultedOrder()),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    DBEdit1 = ui->DBEdit1;
    DBEdit2 = ui->DBEdit2;
    DBEdit3 = ui->DBEdit3;
    DBEdit4 = ui->DBEdit4;
    DBEdit5 = ui->DBEdit5;
    DBGrid1 = ui->DBGrid1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn3 = ui->BitBtn3;
    BitBtn4 = ui->BitBtn4;
    BitBtn5 = ui->BitBtn5;
    BitBtn6 = ui->BitBtn6;
    Button1 = ui->Button1;
    DBEdit1->setReadOnly(true);
    DBEdit3->setMaxLength(40);
    DBEdit4->setMaxLength(80);
    DBEdit5->setMaxLength(50);
    Qy_Medicao = new kit::db::DataSet(*tr_, this);
    bits::showIn(DBGrid1, Qy_Medicao,
                 {{QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 200, {}},
                  {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                  {QStringLiteral("RESPONSAVEL"), QStringLiteral("RESPONSAVEL"), 180, {}},
                  {QStringLiteral("OCORRENCIA"), QStringLiteral("OCORRENCIA"), 260, {}}});
    // The grid is typed in place as well, each cell written as it is left.
    DBGrid1->dataSetModel()->setEditableColumns(
        {0, 1, 2, 3}, [this](int row, int column, const QString& typed) { return typeInCell(row, column, typed); });
    // A single click is left out of the triggers, so choosing a row for "Lançar" does not open a
    // cell editor.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    kit::ui::onEvent(Qy_Medicao, &kit::db::DataSet::scrolled, this, &TF_Medicao_Tolmar::showCurrent);
    kit::ui::onClicked(BitBtn1, this, &TF_Medicao_Tolmar::GerarClick);
    kit::ui::onClicked(BitBtn6, this, &TF_Medicao_Tolmar::IncluirClick);
    kit::ui::onClicked(BitBtn2, this, &TF_Medicao_Tolmar::LancarClick);
    kit::ui::onClicked(Button1, this, [this] { DBEdit4->setText(kMeasurementDone); });
    kit::ui::onClicked(BitBtn3, this, &TF_Medicao_Tolmar::GravarClick);
    kit::ui::onClicked(BitBtn5, this, &TF_Medicao_Tolmar::CancelarClick);
    kit::ui::onClicked(BitBtn4, this, [this] { close(); });
    // The list must be open before the next step, which decides from its being empty whether the
    // table can still be generated.
    reload(0);
    // The table is made once, for an order without measurements.
    BitBtn1->setEnabled(Qy_Medicao->isEmpty());
    Button1->setEnabled(false);
    setEditing(false);
}

TF_Medicao_Tolmar::~TF_Medicao_Tolmar() = default;

// `keep` is the CODIGO to stand on again after the list is read; 0 leaves the cursor where opening
// puts it. The boxes are refilled in either case, so they are also cleared when the list is empty.
void TF_Medicao_Tolmar::reload(int keep)
{
    openMeasurements(*Qy_Medicao, order_.code);
    if (keep)
        Qy_Medicao->locate(QStringLiteral("CODIGO"), keep);
    showCurrent();
}

bool TF_Medicao_Tolmar::typeInCell(int row, int column, const QString& typed)
{
    // Indexed by grid column, so the order must match the columns given to showIn: column 2 writes
    // RESPONSAVEL. A column added there needs its name here and a new upper limit in the check
    // below.
    static const char* const fields[] = {"AMBIENTE", "DATA", "RESPONSAVEL", "OCORRENCIA"};
    if (!Qy_Medicao->isActive() || row < 0 || row >= Qy_Medicao->recordCount() || column < 0 || column > 3)
        return false;
    QVariant value = typed;
    if (column == 1) {
        const QString text = typed.trimmed();
        // An emptied cell becomes a present but invalid QDate, which passes the check below and
        // stores no date. Text that gives no valid date is refused, and nothing is written.
        const std::optional<QDate> d = text.isEmpty() ? std::optional<QDate>(QDate()) : kit::text::parseDate(text);
        if (!d || (!text.isEmpty() && !d->isValid())) {
            prompts().error(kit::text::notADate(text));
            return false;
        }
        value = *d;
    }
    // The row is remembered by its code, not its number: the list is ordered by room, so a new
    // AMBIENTE can move it when the list is read again.
    const int code = Qy_Medicao->fieldAt(row, QStringLiteral("CODIGO")).asInt();
    return kit::ui::guarded([&] {
        setMeasurementColumn(ctx_.database(), code, QLatin1String(fields[column]), value);
        // Re-read once the cell's editor has closed.
        QMetaObject::invokeMethod(
            this, [this, code] { kit::ui::guarded([&] { reload(code); }); }, Qt::QueuedConnection);
    });
}

// Overwrites whatever the boxes hold with the current row, or clears them when there is none. A
// null DATA becomes an invalid QDate, shown the same way as no row's date.
void TF_Medicao_Tolmar::showCurrent()
{
    const bool has = Qy_Medicao->isActive() && !Qy_Medicao->isEmpty();
    DBEdit1->setText(has ? Qy_Medicao->field(QStringLiteral("PEDIDO")).asString() : QString());
    DBEdit2->setDate(has ? Qy_Medicao->value(QStringLiteral("DATA")).toDate() : QDate());
    DBEdit3->setText(has ? Qy_Medicao->field(QStringLiteral("RESPONSAVEL")).asString() : QString());
    DBEdit4->setText(has ? Qy_Medicao->field(QStringLiteral("OCORRENCIA")).asString() : QString());
    DBEdit5->setText(has ? Qy_Medicao->field(QStringLiteral("AMBIENTE")).asString() : QString());
}

void TF_Medicao_Tolmar::setEditing(bool on)
{
    BitBtn3->setEnabled(on);
    BitBtn5->setEnabled(on);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit4),
                       static_cast<QWidget*>(DBEdit5)})
        w->setEnabled(on);
    // Only switched off here: LancarClick switches it on itself after setEditing(true).
    if (!on)
        Button1->setEnabled(false);
}

void TF_Medicao_Tolmar::GerarClick()
{
    generateMeasurements(ctx_.database(), order_.code, QDate::currentDate());
    BitBtn1->setEnabled(false);
    reload(0);
}

// The room comes from DBEdit5, which is disabled outside an edit and so shows the current row's
// AMBIENTE: the new visit is to the room the cursor stands on.
void TF_Medicao_Tolmar::IncluirClick()
{
    if (!prompts().confirm(QStringLiteral("Confirma a inclusão desta Medição?")))
        return;
    addMeasurement(ctx_.database(), order_.code, DBEdit5->text(), QDate::currentDate());
    reload(0);
}

void TF_Medicao_Tolmar::LancarClick()
{
    if (!Qy_Medicao->isActive() || Qy_Medicao->isEmpty())
        return;
    // A finished measurement is not opened, and "Gravar" stays off: saving
    // it again would add its room's project a second time.
    if (Qy_Medicao->field(QStringLiteral("OCORRENCIA")).asString() == kMeasurementDone) {
        prompts().information(kMeasurementConcluded);
        return;
    }
    // The key is fixed now, and GravarClick saves under it rather than under wherever the cursor
    // is by then.
    hold_.begin(Qy_Medicao->value(QStringLiteral("CODIGO")), {DBGrid1, BitBtn2, BitBtn6, BitBtn1});
    setEditing(true);
    Button1->setEnabled(true);
    // Must follow setEditing(true), as a disabled box cannot take the focus.
    DBEdit3->setFocus();
}

void TF_Medicao_Tolmar::GravarClick()
{
    // An empty date is accepted and saved as none; only text that is not a date stops the save.
    if (!DBEdit2->isEmpty() && !DBEdit2->date().isValid()) {
        prompts().error(DBEdit2->refusal());
        DBEdit2->setFocus();
        return;
    }
    if (!hold_.active())
        return;
    Measurement m;
    m.codigo = hold_.key().toInt();
    m.data = DBEdit2->date();
    m.responsavel = DBEdit3->text();
    m.ocorrencia = DBEdit4->text();
    m.ambiente = DBEdit5->text();
    // Refused (another seat changed what this one changed), the boxes keep
    // what was typed and the measurement stays in editing.
    if (!kit::ui::writeOrTell(
            *tr_, [&] { saveMeasurement(*Qy_Medicao, order_.code, m); }, kit::ui::KeepOpen::Yes))
        return;
    // The hold is released only after the write succeeded. The reload then uses the code copied
    // into `m`, and finds the row even if its new room moved it in the list.
    hold_.end();
    setEditing(false);
    reload(m.codigo);
}

void TF_Medicao_Tolmar::CancelarClick()
{
    // A save refused left the row in editing: read again as stored.
    if (Qy_Medicao->isEditing())
        Qy_Medicao->cancel();
    // The list is not read again: showCurrent puts the row's values back over what was typed.
    // Cancelling the row has to come first, or the boxes would be filled from the refused edit.
    hold_.end();
    setEditing(false);
    showCurrent();
}

}  // namespace operations::production
