// The main window (instance F_Abertura): the only window that lives for the
// whole run. It holds the session (shell::Session: the user, company and
// parameter records), shows the password login inside itself, carries the
// main menu and the status bar, and closing it ends the program after the
// session is closed.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "shell/CallerCodes.h"
#include "shell/Session.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace Ui {
class TF_Abertura;
}

namespace shell {

class Tdm;
class TF_Abertura;
class MainMenu;
class MessageIndicator;

// The main window of the running program (null before it exists).
inline kit::ui::FormGlobal<TF_Abertura> F_Abertura;

class TF_Abertura : public QMainWindow {
    Q_OBJECT
public:
    explicit TF_Abertura(Tdm& dataModule, QWidget* parent = nullptr);
    ~TF_Abertura() override;

    Session& session() { return *session_; }
    Tdm& dataModule() { return dm_; }

    // The session datasets, as every form reads them.
    kit::db::DataSet& Qy_Usuario() { return session_->Qy_Usuario; }
    kit::db::DataSet& tEmpresa() { return session_->tEmpresa; }
    kit::db::DataSet& Qy_Param() { return session_->Qy_Param; }

    // A menu item or tool-bar action by its component name; a top-level menu
    // by its name through menu().
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // Status-bar panel 0..4.
    QLabel* statusPanel(int index) const;

    MainMenu& mainMenu() { return *mainMenu_; }
    MessageIndicator& messageIndicator() { return *messages_; }
    // The internal messages dialog, opened by `openedBy` (the "Mensagens"
    // button pauses the unread-message check while it is open).
    void openMessages(const QString& openedBy);

    // ---- handlers -------------------------------------------------------------
    // Show of the window (once): the session records, the skin, the company's texts,
    // the start rules, logo.jpg, the scratch rows of nobody, the focus.
    void FormShow();
    void sBitBtn1Click();      // "Entrar"
    void sBitBtn2Click();      // "Cancelar": closes
    void Sair1Click();         // menu "Sair": asks, then closes
    void SpeedButton4Click();  // tool bar "SAIR": closes
    // Closes without the question the window's close box asks (the exit
    // commands that close at once, or after their own question).
    void closeNow();
    void SpeedButton10Click();  // the maker's web site
    void Timer1Timer();         // status bar clock

    QTimer Timer1;
    std::unique_ptr<Ui::TF_Abertura> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showCompany();
    void setProgress(int value);
    void hideLoginPanel();

    Tdm& dm_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<MessageIndicator> messages_;
    QVector<QLabel*> panels_;
    bool shown_ = false;
    bool closed_ = false;
    bool exitAsked_ = false;  // an exit command closes: the close box's question is not asked
    kit::ui::FormGlobalBinding<TF_Abertura> global_;
};

}  // namespace shell
