/*
 * Runs the viewer's searches through one query, which feeds the grid, the text beside it, the
 * print and the export. Each handler checks its dates, takes a statement from the logSearch
 * functions and gives it to run(), which replaces the rows and notes in run_ whether they came
 * from a period. The query's opened, scrolled and closed events lead to showText(), so no handler
 * fills that memo itself. The text search differs: it copies its rows into the reading panel and
 * closes the query again.
 */
#include "shell/audit/U_Arqlog.h"
#include "kit/ui/EnterNavigation.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLogExport.h"
#include "shell/audit/U_Arqlog1.h"
#include "ui_U_Arqlog.h"

#include <QEvent>

namespace shell {

TF_Arqlog::TF_Arqlog(kit::db::Database& db, QWidget* parent)
    : QDialog(parent), tr_(db), Qy_Arqlog(tr_), ui(std::make_unique<Ui::TF_Arqlog>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    model_ = std::make_unique<kit::db::DataSetModel>(&Qy_Arqlog);
    model_->setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 90, QStringLiteral("dd/MM/yyyy")},
                        {QStringLiteral("USUARIO"), QStringLiteral("USUÁRIO"), 220}});
    ui->DBGrid1->setDataSetModel(model_.get());
    // The second date stays hidden until CheckBox2Click shows it, and the reading panel until a
    // text search has run.
    ui->MaskEdit2->hide();
    ui->Panel1->hide();

    kit::ui::onClicked(ui->CheckBox1, this, &TF_Arqlog::CheckBox1Click);
    kit::ui::onClicked(ui->CheckBox2, this, &TF_Arqlog::CheckBox2Click);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_Arqlog::SpeedButton1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Arqlog::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Arqlog::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Arqlog::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &QDialog::close);
    kit::ui::onEvent(&Qy_Arqlog, &kit::db::DataSet::scrolled, this, &TF_Arqlog::showText);
    kit::ui::onEvent(&Qy_Arqlog, &kit::db::DataSet::opened, this, &TF_Arqlog::showText);
    kit::ui::onEvent(&Qy_Arqlog, &kit::db::DataSet::closed, this, &TF_Arqlog::showText);
    // Leaving a date edit runs its search.
    ui->MaskEdit1->installEventFilter(this);
    ui->MaskEdit2->installEventFilter(this);
}

TF_Arqlog::~TF_Arqlog()
{
    // Closed while the members still exist: closing runs showText(), which reaches DBMemo1 through
    // ui.
    Qy_Arqlog.close();
}

void TF_Arqlog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again; the flag keeps the later ones from
    // resetting the dates and the rows.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool TF_Arqlog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->MaskEdit1)
            MaskEdit1Exit();
        else if (watched == ui->MaskEdit2)
            MaskEdit2Exit();
    }
    // The event is only watched, not consumed, so the edit still does its own work on losing
    // focus.
    return QDialog::eventFilter(watched, event);
}

void TF_Arqlog::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->MaskEdit1->setDate(today);
    ui->MaskEdit3->setDate(today);
    ui->MaskEdit4->setDate(today);
    run(logSearchToday(today));
}

// The text must be a real date in full: "31/02/2024" gives the message and an invalid date.
// Callers must test isValid() before they search.
QDate TF_Arqlog::typedDate(const QString& text) const
{
    const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        kit::ui::prompts().error(QStringLiteral("Data inválida: ") + text.trimmed());
    return d;
}

// A refused open is shown to the user and not thrown on, so a caller that needs the rows must ask
// isActive() afterwards. run_ is cleared first and started only after a successful open, so a
// failed search leaves no earlier period behind for the print.
void TF_Arqlog::run(const LogSearch& s, const QDate& periodFrom, const QDate& periodTo)
{
    run_.clear();
    Qy_Arqlog.close();
    Qy_Arqlog.setSql(s.sql);
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
        Qy_Arqlog.bind(it.key(), it.value());
    try {
        Qy_Arqlog.open();
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
        return;
    }
    // What the print names: the period of a period search; a day's rows
    // name their own day.
    run_.start();
    // Only the period search passes dates; the defaults are invalid and leave the selection
    // without a period.
    if (periodFrom.isValid())
        run_.setPeriod(periodFrom, periodTo);
}

void TF_Arqlog::showText()
{
    // Also reached through the closed event, when there is no current row to read.
    if (!Qy_Arqlog.isActive() || Qy_Arqlog.isEmpty()) {
        ui->DBMemo1->clear();
        return;
    }
    QString text = Qy_Arqlog.field(QStringLiteral("TEXTO")).asString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui->DBMemo1->setPlainText(text);
}

void TF_Arqlog::MaskEdit1Exit()
{
    // With the period ticked the first date is only half of the search, which then waits for
    // MaskEdit2Exit.
    if (ui->CheckBox2->isChecked())
        return;
    const QDate day = typedDate(ui->MaskEdit1->text());
    if (!day.isValid()) {
        Qy_Arqlog.close();
        return;
    }
    run(logSearchDay(day, ui->Edit1->text()));
}

void TF_Arqlog::MaskEdit2Exit()
{
    const QDate from = typedDate(ui->MaskEdit1->text());
    // The second date is looked at only when the first is good, so two bad dates give one message,
    // not two.
    const QDate to = from.isValid() ? typedDate(ui->MaskEdit2->text()) : QDate();
    if (!from.isValid() || !to.isValid()) {
        Qy_Arqlog.close();
        return;
    }
    run(logSearchPeriod(from, to, ui->Edit1->text()), from, to);
}

// Only shows or hides the second date; the rows in the grid stay until a date edit is left or
// another search runs.
void TF_Arqlog::CheckBox2Click()
{
    ui->MaskEdit2->setVisible(ui->CheckBox2->isChecked());
}

// The user has to be read before run(), which closes the query and with it the selected row.
void TF_Arqlog::CheckBox1Click()
{
    // The user of the row selected before the click.
    const QVariant codusu =
        Qy_Arqlog.isActive() && !Qy_Arqlog.isEmpty() ? Qy_Arqlog.value(QStringLiteral("CODUSU")) : QVariant();
    const QDate day = typedDate(ui->MaskEdit1->text());
    if (!day.isValid()) {
        Qy_Arqlog.close();
        return;
    }
    run(logSearchUser(day, codusu, ui->CheckBox1->isChecked()));
}

void TF_Arqlog::SpeedButton1Click()
{
    ui->Memo1->clear();
    const QDate from = typedDate(ui->MaskEdit3->text());
    const QDate to = from.isValid() ? typedDate(ui->MaskEdit4->text()) : QDate();
    if (!from.isValid() || !to.isValid())
        return;
    // No period is handed over, although the search has one: the query is closed below, so these
    // rows never reach the print.
    run(logSearchText(ui->Edit1->text(), from, to));
    if (!Qy_Arqlog.isActive())
        return;
    QStringList texts;
    for (Qy_Arqlog.first(); !Qy_Arqlog.eof(); Qy_Arqlog.next())
        texts.append(Qy_Arqlog.field(QStringLiteral("TEXTO")).asString());
    // When nothing matched, the list is empty and the panel opens blank.
    ui->Memo1->setPlainText(readingPanelText(texts));
    ui->Panel1->show();
    // The grid stays empty until the next search.
    Qy_Arqlog.close();
}

void TF_Arqlog::BitBtn2Click()
{
    ui->Memo1->clear();
    ui->Panel1->hide();
}

void TF_Arqlog::BitBtn6Click()
{
    if (!Qy_Arqlog.isActive() || Qy_Arqlog.isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não Existe lançamento nesta data"));
        return;
    }
    // A period search's rows print under its period, whatever "Por Período"
    // and the dates say now; any other search's under each row's day.
    TF_Arqlog1 F_Arqlog1(Qy_Arqlog, run_.hasPeriod(), run_.fromText(), run_.toText());
    kit::report::preview(F_Arqlog1, this);
}

void TF_Arqlog::BitBtn1Click()
{
    if (!Qy_Arqlog.isActive() || Qy_Arqlog.isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui registros para exportar"));
        return;
    }
    exportAuditGrid(*model_, this);
}

}  // namespace shell
