/*
 * Runs the history browser over the data module's shared history query. Each search closes the
 * query, reads the controls into a HistoryFilter, applies it and opens the query again, and the
 * grid shows the result through model_. The first show fills the user list and makes a first
 * search. The details dialog reads the same query's current row, so it needs the query open and
 * not empty. Closing, done() and the destructor all end in finish(), which takes the filter off
 * the shared query and closes it once.
 */
#include "shell/untHistorico.h"

#include "ui_untHistorico.h"

#include "kit/db/Error.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"
#include "shell/untHistoricoDados.h"

#include <QCloseEvent>

namespace shell {

namespace {
const QString kTodos = QStringLiteral("Todos");
}

TfrmHistorico::TfrmHistorico(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHistorico>()), model_(&dm->qrHistorico)
{
    ui->setupUi(this);
    model_.setColumns({
        {QStringLiteral("HISDATA"), QStringLiteral("Data"), 140, QStringLiteral("dd/MM/yyyy hh:mm:ss"),
         Qt::AlignCenter},
        {QStringLiteral("NOME"), QStringLiteral("Usuário"), 160, QString()},
        {QStringLiteral("HISLOCAL"), QStringLiteral("Local"), 220, QString()},
        {QStringLiteral("HISTEXTO"), QStringLiteral("Histórico"), 400, QString()},
    });
    ui->gridDados->setDataSetModel(&model_);
    ui->gridDados->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    kit::ui::installEnterNavigation(this);
    // Both edits run the search on returnPressed, so Enter has to stay with them instead of moving
    // the focus.
    kit::ui::keepEnterInWidget(ui->edtLocal);
    kit::ui::keepEnterInWidget(ui->edtHistorico);
    kit::ui::onEvent(ui->edtLocal, &QLineEdit::returnPressed, this, [this] {
        btnPesquisarClick();
        ui->edtHistorico->setFocus();
    });
    kit::ui::onEvent(ui->edtHistorico, &QLineEdit::returnPressed, this, &TfrmHistorico::btnPesquisarClick);
    kit::ui::onClicked(ui->btnPesquisar, this, &TfrmHistorico::btnPesquisarClick);
    kit::ui::onClicked(ui->btnVisualizar, this, &TfrmHistorico::btnVisualizarClick);
    kit::ui::onEvent(ui->gridDados, &QAbstractItemView::doubleClicked, this, &TfrmHistorico::btnVisualizarClick);
    kit::ui::onClicked(ui->btnFechar, this, &QDialog::close);
    kit::ui::onEvent(ui->chkData, &QCheckBox::toggled, this, &TfrmHistorico::chkDataClick);
}

TfrmHistorico::~TfrmHistorico()
{
    finish();
}

void TfrmHistorico::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event again whenever a hidden window reappears; shown_ keeps the list and
    // the filter from being set up twice.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmHistorico::FormShow()
{
    try {
        SharedQuery& users = dm->qrUsuario;
        users.close();
        users.open();
        ui->cmbUsuario->clear();
        ui->cmbUsuario->addItem(kTodos);
        for (int row = 0; row < users.recordCount(); ++row)
            ui->cmbUsuario->addItem(users.fieldAt(row, QStringLiteral("NOME")).asString());
        ui->cmbUsuario->setCurrentIndex(0);
        users.close();
    } catch (const kit::db::DbError& e) {
        // A failed user list is reported but does not stop the form: the search below still runs.
        kit::ui::prompts().error(e.message());
    }
    ui->edtHistorico->clear();
    btnPesquisarClick();
    ui->edtHistorico->setFocus();
}

HistoryFilter TfrmHistorico::filter() const
{
    HistoryFilter f;
    f.text = ui->edtHistorico->text();
    // free text typed into the box counts as a choice too
    if (ui->cmbUsuario->currentText() != kTodos || ui->cmbUsuario->currentIndex() > 0)
        f.user = ui->cmbUsuario->currentText();
    f.place = ui->edtLocal->text();
    if (ui->chkData->isChecked()) {
        f.from = kit::text::strToDate(ui->edtDataIni->text());
        f.to = kit::text::strToDate(ui->edtDataFim->text());
        // The message quotes the first date that is not valid. It travels as UTF-8, which is how
        // btnPesquisarClick() reads it back.
        if (!f.from->isValid() || !f.to->isValid())
            throw std::invalid_argument(QStringLiteral("'%1' não é uma data válida")
                                            .arg(!f.from->isValid() ? ui->edtDataIni->text() : ui->edtDataFim->text())
                                            .toStdString());
    }
    return f;
}

void TfrmHistorico::btnPesquisarClick()
{
    SharedQuery& q = dm->qrHistorico;
    q.close();
    try {
        // filter() is evaluated before applyHistoryFilter() starts, so a bad date leaves the query
        // with its former filter, but closed.
        applyHistoryFilter(q, filter());
        q.open();
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
    } catch (const std::invalid_argument& e) {
        kit::ui::prompts().error(QString::fromUtf8(e.what()));
    }
}

void TfrmHistorico::btnVisualizarClick()
{
    if (!dm->qrHistorico.isActive() || dm->qrHistorico.isEmpty())
        return;
    // The constructor reads the current row straight away, so the check above has to come first.
    auto* details = new TfrmHistoricoDados();
    details->setAttribute(Qt::WA_DeleteOnClose);
    kit::ui::execModal(*details);
}

void TfrmHistorico::chkDataClick(bool checked)
{
    // Today in both boxes makes the period valid as soon as it is switched on. When it is off,
    // filter() ignores the boxes.
    if (checked) {
        ui->edtDataIni->setDate(QDate::currentDate());
        ui->edtDataFim->setDate(QDate::currentDate());
        ui->edtDataIni->setFocus();
    } else {
        ui->edtDataIni->setText(QString());
        ui->edtDataFim->setText(QString());
        ui->edtHistorico->setFocus();
    }
}

void TfrmHistorico::finish()
{
    // One close can pass here several times: closeEvent(), then done() through QDialog's own close
    // handling, then the destructor. The data module may also be gone by then.
    if (finished_ || !dm)
        return;
    finished_ = true;
    resetHistoryFilter(dm->qrHistorico);
    dm->qrHistorico.close();
}

void TfrmHistorico::closeEvent(QCloseEvent* e)
{
    finish();
    QDialog::closeEvent(e);
}

void TfrmHistorico::done(int r)
{
    finish();
    QDialog::done(r);
}

}  // namespace shell
