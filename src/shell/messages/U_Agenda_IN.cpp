/*
 * Connects the dialog's boxes and grids to an AgendaBook, which does the database work. Showing
 * the dialog opens the book, and from then on each move in the message list refreshes the text
 * boxes. Writing a message happens in the boxes alone, with the list held still; the row is
 * created only when it is sent. A successful send releases the hold and shows the stored row,
 * while a refusal keeps both the hold and the typed text for another try.
 */
#include "shell/messages/U_Agenda_IN.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Agenda_IN.h"

#include <QDateTime>
#include <QKeyEvent>

namespace shell {

TF_Agenda_IN::TF_Agenda_IN(kit::db::Database& db, const QString& userCode, const QString& userName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Agenda_IN>()), book_(db, userCode, userName), userName_(userName)
{
    ui->setupUi(this);

    // The models point at data sets inside book_, which is declared before them and therefore
    // destroyed after them.
    messagesModel_ = std::make_unique<kit::db::DataSetModel>(&book_.Qy_Agenda);
    messagesModel_->setColumns({
        {QStringLiteral("ORIGEM_NOM"), QStringLiteral("ORIGEM"), 160},
        {QStringLiteral("DESTINO_NOM"), QStringLiteral("DESTINO"), 160},
        {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
        {QStringLiteral("HORA"), QStringLiteral("HORA"), 50},
        {QStringLiteral("LIDO"), QStringLiteral("LIDO"), 40, {}, Qt::AlignCenter},
    });
    ui->EvDBGrid3D1->setDataSetModel(messagesModel_.get());
    ui->EvDBGrid3D1->setAlternatingRowColors(true);

    usersModel_ = std::make_unique<kit::db::DataSetModel>(&book_.Qy_Usuario);
    usersModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                             {QStringLiteral("NOME"), QStringLiteral("NOME"), 200}});
    ui->EvDBGrid3D2->setDataSetModel(usersModel_.get());
    ui->Panel1->hide();

    kit::ui::onClicked(ui->BitBtn1, this, &TF_Agenda_IN::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Agenda_IN::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn4, this, &QDialog::close);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_Agenda_IN::SpeedButton1Click);
    kit::ui::onExit(ui->Edit1, this, &TF_Agenda_IN::Edit1Exit);
    // A click reads (and marks) the message; moving with the keys only shows it.
    kit::ui::onEvent(ui->EvDBGrid3D1, &QAbstractItemView::clicked, this, &TF_Agenda_IN::EvDBGrid3D1CellClick);
    kit::ui::onEvent(&book_.Qy_Agenda, &kit::db::DataSet::scrolled, this, &TF_Agenda_IN::showCurrentMessage);
    kit::ui::onEvent(ui->EvDBGrid3D2, &QAbstractItemView::doubleClicked, this, &TF_Agenda_IN::EvDBGrid3D2Choose);
    // Needed for eventFilter to see the user list lose the focus.
    ui->EvDBGrid3D2->installEventFilter(this);
}

TF_Agenda_IN::~TF_Agenda_IN()
{
    // The data sets close here, while the grids and models attached to them still exist.
    book_.close();
}

void TF_Agenda_IN::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    book_.open();
    ui->Label2->setText(userName_);
    showCurrentMessage();
    ui->BitBtn1->setFocus();
}

void TF_Agenda_IN::showCurrentMessage()
{
    const kit::db::DataSet& m = book_.Qy_Agenda;
    // a message being written keeps its boxes: a refused "Enviar" drops its
    // row, and the list standing on another one again shows nothing here
    if (!m.isActive() || m.isEmpty() || m.isEditing() || hold_.active())
        return;
    ui->Label4->setText(m.field(QStringLiteral("DATA")).asDate().toString(QStringLiteral("dd/MM/yyyy")));
    ui->Label6->setText(m.field(QStringLiteral("HORA")).asString());
    ui->Memo1->setPlainText(m.field(QStringLiteral("MENSAGEM")).asString());
}

void TF_Agenda_IN::BitBtn1Click()
{
    const QDateTime now = QDateTime::currentDateTime();
    // These labels are also the message's data: "Enviar" reads the date back from Label4 with this
    // same format and takes the time from Label6. The message so carries the moment "Incluir" was
    // pressed, not the moment it was sent.
    ui->Label4->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
    ui->Label6->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
    ui->SpeedButton1->setEnabled(true);
    ui->Edit1->setEnabled(true);
    ui->Memo1->clear();
    ui->BitBtn1->setEnabled(false);
    ui->BitBtn5->setEnabled(true);
    // From here showCurrentMessage returns early, so the list cannot overwrite the text being
    // typed.
    hold_.begin(QVariant(), {ui->EvDBGrid3D1});
    ui->Edit1->setFocus();
}

void TF_Agenda_IN::BitBtn5Click()
{
    const QDate date = QDate::fromString(ui->Label4->text(), QStringLiteral("dd/MM/yyyy"));
    try {
        const QString refused = book_.send(ui->Edit1->text(), date, ui->Label6->text(), ui->Memo1->toPlainText());
        // Returning here skips the end of the hold and the button changes, so the user can correct
        // the code and press "Enviar" again.
        if (!refused.isEmpty()) {
            kit::ui::prompts().warning(refused);
            ui->Edit1->setFocus();
            return;
        }
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
        return;
    }
    // The hold has to end before showCurrentMessage below, which would otherwise return without
    // showing the stored message.
    hold_.end();
    ui->BitBtn1->setEnabled(true);
    ui->BitBtn5->setEnabled(false);
    ui->SpeedButton1->setEnabled(false);
    ui->Edit1->setEnabled(false);
    // The message sent is the list's current row: shown as stored, its time
    // to the minute, as the list shows it when the agenda opens again.
    showCurrentMessage();
}

void TF_Agenda_IN::SpeedButton1Click()
{
    ui->Panel1->show();
    // Leaving "Para:" may have narrowed the list to one user, so all users are read again.
    book_.Qy_Usuario.close();
    book_.Qy_Usuario.setSql(QStringLiteral("select CODIGO, NOME from USUARIOS"));
    book_.Qy_Usuario.open();
    ui->EvDBGrid3D2->setFocus();
}

void TF_Agenda_IN::EvDBGrid3D2Choose()
{
    // Hiding the panel or moving the focus can make the list lose the focus, which calls this
    // method again through eventFilter. Once the panel is hidden, this test ends that second call.
    if (!ui->Panel1->isVisible())
        return;
    ui->Panel1->hide();
    // With no user in the list, the code and name already shown stay as they are.
    if (!book_.Qy_Usuario.isEmpty()) {
        ui->Edit1->setText(book_.Qy_Usuario.field(QStringLiteral("CODIGO")).asString());
        ui->Label8->setText(book_.Qy_Usuario.field(QStringLiteral("NOME")).asString());
    }
    ui->Edit1->setFocus();
}

void TF_Agenda_IN::Edit1Exit()
{
    const QString code = ui->Edit1->text();
    if (code.isEmpty())
        return;
    try {
        // An unknown code only empties the name shown; it is refused later, when the message is
        // sent.
        ui->Label8->setText(book_.recipientName(code));
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
    }
}

void TF_Agenda_IN::EvDBGrid3D1CellClick()
{
    try {
        book_.markCurrentRead();
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
    }
    // Runs after a failed mark too, so the clicked message can still be read.
    showCurrentMessage();
}

bool TF_Agenda_IN::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the user list takes the user under the cursor.
    if (watched == ui->EvDBGrid3D2 && event->type() == QEvent::FocusOut)
        EvDBGrid3D2Choose();
    // The event is only observed: the list still receives it and handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell
