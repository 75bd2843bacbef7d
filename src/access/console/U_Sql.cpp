/*
 * Connects the console window's controls to the SQL runner, the statement builder and the data
 * repairs. An accepted code enables the locked buttons; the editor's text then goes to the runner,
 * whose rows fill the result grid and whose history is shown again after a run. The builder holds
 * no link to the controls: a step copies the boxes into it, runs, and copies the changed texts
 * back. The repairs work in their own transactions, and this window adds the progress, the end
 * messages and the bar on a second commission cut.
 */
#include "access/console/U_Sql.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Sql.h"

#include "access/console/ConsoleRepairs.h"
#include "access/maintenance/U_Correcao_os.h"
#include "access/maintenance/U_Corrigeos.h"
#include "access/maintenance/U_Cortabdes.h"
#include "access/maintenance/U_Lisfal.h"
#include "access/maintenance/U_Prunit.h"
#include "kit/export/Export.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DbNavigator.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/ProgressOn.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"

#include <QEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <cmath>

namespace admin::console {

// Both grid models point at data sets inside console_, so console_ has to be constructed before
// them and outlive them.
TF_Sql::TF_Sql(QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Sql>()),
      console_(shell::dm->database()),
      result_(&console_.Qy_Sql),
      journal_(&console_.Qy_Lancre)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    ui->DBGrid1->setDataSetModel(&result_);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    journal_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
                         {QStringLiteral("DTLAN"), QStringLiteral("DTLAN"), 80, QStringLiteral("dd/MM/yyyy")},
                         {QStringLiteral("HIST"), QStringLiteral("HIST"), 380},
                         {QStringLiteral("DEBIT"), QStringLiteral("DEBIT"), 90, QStringLiteral("#,##0.00"), right},
                         {QStringLiteral("CREDI"), QStringLiteral("CREDI"), 90, QStringLiteral("#,##0.00"), right},
                         {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 70}});
    ui->DBGrid2->setDataSetModel(&journal_);
    ui->ComboBox3->setCurrentIndex(-1);  // no kind chosen yet

    kit::ui::onExit(ui->Edit1, this, &TF_Sql::Edit1Exit);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Sql::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Sql::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn13, this, &TF_Sql::BitBtn13Click);
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Sql::BitBtn6Click);
    kit::ui::onClicked(ui->Button7, this, &TF_Sql::Button7Click);
    kit::ui::onClicked(ui->Button8, this, &TF_Sql::Button8Click);
    kit::ui::onClicked(ui->Button5, this, &TF_Sql::Button5Click);
    // the correction forms
    kit::ui::onClicked(ui->BitBtn4, this, [this] { kit::ui::openModal<maintenance::TF_Prunit>(this); });
    kit::ui::onClicked(ui->BitBtn8, this, [this] { kit::ui::openModal<maintenance::TF_Corrigeos>(this); });
    kit::ui::onClicked(ui->BitBtn10, this, [this] { kit::ui::openModal<maintenance::TF_Correcao_os>(this); });
    kit::ui::onClicked(ui->Button6, this, [this] { kit::ui::openModal<maintenance::TF_Cortabdes>(this); });
    kit::ui::onClicked(ui->BitBtn5, this, [this] { kit::ui::openModal<maintenance::TF_Lisfal>(this); });

    ui->DBNavigator1->setDataSet(&console_.Qy_Sql);  // the result's rows

    // the builder: its steps run on leaving a box, not when a menu or another
    // window takes the focus for a moment (a value pasted with the mouse is
    // in the box before "Chave" is written)
    kit::ui::onExit(ui->ComboBox3, this, &TF_Sql::ComboBox3Exit);
    kit::ui::onExit(ui->ComboBox1, this, &TF_Sql::ComboBox1Exit);
    kit::ui::onExit(ui->Edit2, this, &TF_Sql::Edit2Exit);
    kit::ui::onExit(ui->Edit3, this, &TF_Sql::Edit3Exit);
    // The event filter and the signal below both reload the column boxes. textActivated comes only
    // from a choice by the user, so the name ComboBox3Exit sets by code loads no columns; they
    // load when the box gets the focus.
    ui->ComboBox1->installEventFilter(this);
    kit::ui::onEvent(ui->ComboBox1, &QComboBox::textActivated, this, &TF_Sql::ComboBox1Changed);
    // The condition boxes follow CheckBox2. The casts give the list one element type, without
    // which the loop over the braces would not compile.
    kit::ui::onToggled(ui->CheckBox2, this, [this](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(ui->ComboBox2), static_cast<QWidget*>(ui->ComboBox4),
                           static_cast<QWidget*>(ui->ComboBox6), static_cast<QWidget*>(ui->Edit2),
                           static_cast<QWidget*>(ui->SpeedButton1)})
            w->setEnabled(on);
    });
    kit::ui::onClicked(ui->SpeedButton1, this, [this] { builderStep([this] { builder_.addCondition(); }); });
    kit::ui::onClicked(ui->SpeedButton3, this, [this] { builderStep([this] { builder_.orderOk(); }); });
    kit::ui::onClicked(ui->SpeedButton4, this, [this] { builderStep([this] { builder_.quoteNewValue(); }); });
    kit::ui::onClicked(ui->SpeedButton2, this, [this] { builderStep([this] { builder_.addAssignment(); }); });
    // The focus goes back to the kind box, and leaving that box starts a new statement through
    // ComboBox3Exit.
    kit::ui::onClicked(ui->BitBtn11, this, [this] {
        builderStep([this] { builder_.clear(); });
        ui->ComboBox3->setFocus();
    });
    kit::ui::onClicked(ui->BitBtn12, this, [this] {
        // the box's value, not its text: once left it shows a thousands dot
        const auto value = qint64(std::llround(ui->RealEdit1->value()));
        ui->Memo1->setPlainText(StatementBuilder::generatorText(ui->ComboBox1->currentText(), value));
    });
}

// Defined here because the unique_ptr needs the complete Ui::TF_Sql to delete it, and that type
// comes from ui_U_Sql.h.
TF_Sql::~TF_Sql() = default;

// The buttons that Edit1Exit enables once the code is accepted. A new button that has to wait for
// the code belongs in this list.
QList<QWidget*> TF_Sql::lockedControls() const
{
    return {ui->BitBtn1,  ui->BitBtn2, ui->BitBtn4, ui->BitBtn6, ui->BitBtn8, ui->BitBtn10,
            ui->BitBtn13, ui->Button5, ui->Button6, ui->Button7, ui->Button8};
}

void TF_Sql::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time the window is shown again; the starting value and the first
    // load of the history are wanted once.
    if (shown_)
        return;
    shown_ = true;
    ui->RealEdit1->setText(QStringLiteral("0"));
    // Qt does not support exceptions passing through its event handlers, so a failing database
    // read must not leave this one.
    kit::ui::guarded([this] { showHistory(); });
}

// Entries are stored with CR LF and shown with plain line feeds. The newest entry is the last one,
// hence the scroll to the bottom.
void TF_Sql::showHistory()
{
    ui->Memo2->setPlainText(console_.history().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ui->Memo2->verticalScrollBar()->setValue(ui->Memo2->verticalScrollBar()->maximum());
}

// Once unlocked, unlock() answers true for whatever the box holds, so leaving it later with
// another text locks nothing.
void TF_Sql::Edit1Exit()
{
    if (!console_.unlock(ui->Edit1->text()))
        return;  // a wrong code says nothing
    for (QWidget* w : lockedControls())
        w->setEnabled(true);
}

void TF_Sql::BitBtn1Click()
{
    // The old columns go first because the new statement may return others; they are built again
    // from the opened result. When the run throws, the grid stays without columns and the history
    // is not read again.
    result_.setColumns({});
    // The text is kept apart from the editor, which may be changed before the rows are exported
    // with their statement.
    lastQuery_ = ui->Memo1->toPlainText();
    console_.runQuery(lastQuery_);
    result_.setAllColumns();
    showHistory();
}

void TF_Sql::BitBtn2Click()
{
    // A failed commit returns false and skips the success message, but the history is still read
    // again. A refused statement throws past both.
    if (console_.runScript(ui->Memo1->toPlainText()))
        kit::ui::prompts().information(QStringLiteral("Operação realizada com sucesso..."));
    showHistory();
}

// Exports the rows of the last query with the titles, alignment and formats the grid uses, so what
// is exported matches what is shown. The counter is set to 0 before the export starts reporting to
// it.
void TF_Sql::BitBtn13Click()
{
    QVector<kit::xport::Column> columns;
    for (const kit::db::GridColumn& c : result_.columns()) {
        kit::xport::Column x;
        x.title = c.title;
        x.field = c.field;
        x.alignment = c.alignment;
        x.format = c.format;
        columns << x;
    }
    const kit::xport::Table table = kit::xport::Table::fromDataSet(console_.Qy_Sql, columns);
    kit::xport::Options o = exportOptions(windowTitle(), lastQuery_);
    o.progress = [this](int done, int) { exportProgress = done; };
    exportProgress = 0;
    exported_ = kit::xport::exportToView(table, o, this);
}

kit::xport::Options TF_Sql::exportOptions(const QString& header, const QString& statement)
{
    kit::xport::Options o;
    // simplified() turns line breaks and runs of blanks into single blanks, so a statement of
    // several lines fits on one footer line.
    o.header = header;
    // the statement whose rows these are, under them
    o.footer = statement.simplified();
    o.exportDate = true;
    o.pageFooter = QStringLiteral("&P");
    o.columnWidth = 20;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    o.timeFormat = QStringLiteral("hh:mm");
    o.dateTimeFormat = QStringLiteral("hh:mm dd/MM/yyyy");
    o.progressWindow = true;
    return o;
}

void TF_Sql::BitBtn6Click()
{
    ui->Panel2->setVisible(true);
    ui->ProgressBar1->setValue(0);
    kit::db::DataSet& journal = console_.Qy_Lancre;
    // Set up before the journal opens, so the panel is hidden and the journal closed on every way
    // out, including an exception from the open or the fill.
    const auto hide = qScopeGuard([this, &journal] {
        ui->Panel2->setVisible(false);
        journal.close();
    });
    journal.open();
    const auto bar = kit::ui::progressOn(ui->ProgressBar1);
    // The row position holds because Qy_Lancre and backfillOrderCodes() both read LANCRE ordered
    // by CODIGO; change one order and the grid would follow the wrong row. `done` counts from 1
    // and moveTo() from 0, so the first report selects row 0.
    backfillOrderCodes(shell::dm->database(), [&](int done, int total) {
        bar(done, total);
        // the grid follows the row being worked
        if (done > 0 && done <= total)
            journal.moveTo(done - 1);
    });
    // The codes are written in the fill's own transaction: the grid reads
    // them now, so the end is told over the rows as they are stored.
    journal.refresh();
    kit::ui::prompts().information(QStringLiteral("Operação Concluida"));
}

// A second press writes the same dates again as long as the deadline texts have not changed.
void TF_Sql::Button7Click()
{
    deliveryDatesFromDeadlines(shell::dm->database());
}

void TF_Sql::Button8Click()
{
    // once per opening of the console: a second press cuts nothing more
    if (commissionsCut_)
        return;
    cutArchitectCommissions(shell::dm->database());
    // Set only after the cut returns: if it throws, nothing was cut and the button can be pressed
    // again.
    commissionsCut_ = true;
}

void TF_Sql::Button5Click()
{
    // Tests whether there is a result, not how many clients it counts. On none, importClientList()
    // has already shown its own message.
    if (importClientList(shell::dm->database(), ui->Edit8->text()))
        kit::ui::prompts().information(QStringLiteral("Arquivo importado com sucesso."));
}

// ---- the builder ----------------------------------------------------------------

void TF_Sql::readBuilder()
{
    // The editor is read along with the boxes, so text typed by hand between two steps is kept and
    // built upon.
    builder_.editor = ui->Memo1->toPlainText();
    builder_.kind = ui->ComboBox3->currentText();
    builder_.table = ui->ComboBox1->currentText();
    builder_.where = ui->CheckBox2->isChecked();
    builder_.column = ui->ComboBox2->currentText();
    builder_.varchar = ui->RadioButton1->isChecked();
    builder_.op = ui->ComboBox4->currentText();
    builder_.value = ui->Edit2->text();
    builder_.order = ui->CheckBox3->isChecked();
    builder_.desc = ui->CheckBox4->isChecked();
    builder_.orderColumn = ui->ComboBox6->currentText();
    builder_.setColumn = ui->ComboBox5->currentText();
    builder_.newValue = ui->Edit3->text();
}

// Only the texts a step can change are written back. Setting the editor's text this way also
// clears its undo history.
void TF_Sql::showBuilder()
{
    ui->Memo1->setPlainText(builder_.editor);
    ui->Edit2->setText(builder_.value);
    ui->Edit3->setText(builder_.newValue);
}

// Builder changes go through this order: fresh input, the step, then the output. A step that
// throws leaves the controls as they were.
void TF_Sql::builderStep(const std::function<void()>& step)
{
    readBuilder();
    step();
    showBuilder();
}

// Starts a statement of the chosen kind: the editor is emptied, the tables are listed again, and
// only the controls that fit the kind stay usable. Ordering is enabled for "Select", and the
// assignment controls are visible for "Update".
void TF_Sql::ComboBox3Exit()
{
    readBuilder();
    const QStringList tables = builder_.kindLeft(shell::dm->database(), ui->CheckBox5->isChecked());
    showBuilder();
    ui->ComboBox1->clear();
    QStringList sorted = tables;
    sorted.sort();
    ui->ComboBox1->addItems(sorted);
    // The list is sorted, but the table chosen is the first the catalogue returned: for PARAM,
    // CLIENTES the box lists CLIENTES first and shows PARAM. Without tables, value(0) is an empty
    // string instead of an access out of range.
    ui->ComboBox1->setCurrentText(tables.value(0));
    const QString kind = ui->ComboBox3->currentText();
    const bool select = kind == QLatin1String("Select");
    for (QWidget* w : {static_cast<QWidget*>(ui->CheckBox3), static_cast<QWidget*>(ui->CheckBox4),
                       static_cast<QWidget*>(ui->ComboBox6), static_cast<QWidget*>(ui->SpeedButton3)})
        w->setEnabled(select);
    const bool update = kind == QLatin1String("Update");
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Label8), static_cast<QWidget*>(ui->ComboBox5), static_cast<QWidget*>(ui->Label9),
          static_cast<QWidget*>(ui->Label10), static_cast<QWidget*>(ui->Edit3), static_cast<QWidget*>(ui->SpeedButton4),
          static_cast<QWidget*>(ui->SpeedButton2)})
        w->setVisible(update);
}

// Fills the boxes for the condition, ordering and assignment columns with the same sorted names.
// Each call puts them back on the first column, or on none when the table has no columns, so an
// earlier choice there is not kept.
void TF_Sql::ComboBox1Changed()
{
    const QStringList columns = StatementBuilder::columnsOf(shell::dm->database(), ui->ComboBox1->currentText());
    QStringList sorted = columns;
    sorted.sort();
    for (QComboBox* c : {ui->ComboBox2, ui->ComboBox6, ui->ComboBox5}) {
        c->clear();
        c->addItems(sorted);
        c->setCurrentIndex(sorted.isEmpty() ? -1 : 0);
    }
}

void TF_Sql::ComboBox1Exit()
{
    // The columns are loaded before the statement is written, so the column boxes fit the table
    // named in the editor. For "Select" and "Delete" the step replaces whatever the editor held.
    ComboBox1Changed();
    builderStep([this] { builder_.tableLeft(); });
}

void TF_Sql::Edit2Exit()
{
    builderStep([this] { builder_.conditionLeft(); });
}

void TF_Sql::Edit3Exit()
{
    builderStep([this] { builder_.newValueLeft(); });
}

// Reloads the columns when the table box gets the focus or a key is released in it. The event is
// passed on to the base class, so the box still handles it as usual.
bool TF_Sql::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ComboBox1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyRelease))
        kit::ui::guarded([this] { ComboBox1Changed(); });
    return QDialog::eventFilter(watched, event);
}

}  // namespace admin::console
