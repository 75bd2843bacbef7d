// The internal messages dialog "Agenda Interna": the messages the user sent
// and received, newest current; "Incluir" starts a new one, "Enviar" sends
// it to the user whose code is in "Para:"; a click on a received message
// marks it read. What it writes is committed when the dialog is released.
#pragma once

#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "shell/messages/Agenda.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
class DataSetModel;
}  // namespace kit::db
namespace Ui {
class TF_Agenda_IN;
}

namespace shell {

class TF_Agenda_IN;
inline kit::ui::FormGlobal<TF_Agenda_IN> F_Agenda_IN;

class TF_Agenda_IN : public QDialog {
    Q_OBJECT
public:
    TF_Agenda_IN(kit::db::Database& db, const QString& userCode, const QString& userName, QWidget* parent = nullptr);
    ~TF_Agenda_IN() override;

    void BitBtn1Click();          // "Incluir"
    void BitBtn5Click();          // "Enviar"
    void SpeedButton1Click();     // the user list
    void Edit1Exit();             // leaving "Para:"
    void EvDBGrid3D1CellClick();  // a click on a message
    void EvDBGrid3D2Choose();     // a user chosen in the list

    AgendaBook& book() { return book_; }
    std::unique_ptr<Ui::TF_Agenda_IN> ui;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrentMessage();

    AgendaBook book_;
    QString userName_;
    std::unique_ptr<kit::db::DataSetModel> messagesModel_;
    std::unique_ptr<kit::db::DataSetModel> usersModel_;
    // While a new message is typed the list of messages stands still: a
    // click there would show (and mark) another message in the text box and
    // "Enviar" would send that text.
    kit::ui::EditHold hold_{this};
    kit::ui::FormGlobalBinding<TF_Agenda_IN> global_{F_Agenda_IN, this};
};

}  // namespace shell
