// The session of this seat: the logged-in user's row, the company record and
// the parameter record, opened when the main window is shown and at login and
// never refreshed afterwards; the day's session record; the scratch rows
// cleared at start, login and exit; the login and the closing themselves.
// The main window owns one and every form reads it (F_Abertura->session(),
// or shell::currentSession() where no window is needed).
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "shell/Rights.h"
#include "shell/SessionRecord.h"
#include "shell/Switches.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

namespace shell {

class Tdm;

enum class SessionState {
    Started,      // shown, nobody logged in
    LoggedIn,     // a user logged in with their password
    FirstAccess,  // the first-access code: only the user register
    Declined,     // the user declined to take over an open session
    Closed,
};

enum class LoginOutcome { NotFound, FirstAccess, LoggedIn, Declined, Failed };

// What the main window does around the session's own steps of the login.
struct LoginSteps {
    std::function<void(int)> progress;  // the progress bar, 0..100
    std::function<void()> fixUps;       // one-time data fix-ups (after the scratch rows)
    // The login is permanent (login row and session record committed): the
    // menu rules, the timers, the user's internal messages.
    std::function<void()> loggedIn;
    // The closing steps are done (a login, the first-access code, a declined
    // take-over): the login panel and the progress bar go now, before the
    // summary and the history row, whose failure leaves nothing to try again.
    std::function<void()> closed;
    // Just before the history row "Iniciou o Sistema Normalmente" (the
    // summary of payables and receivables opens here).
    std::function<void()> beforeHistory;
};

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(Tdm& dataModule, QObject* parent = nullptr);
    ~Session() override;

    // ---- the moments of the main window ------------------------------------
    // Show: the company record (first row), the parameter record, the users
    // for the login; clear-text passwords hashed once; the scratch rows of
    // nobody deleted (committed at once).
    void start();
    // "Entrar". Messages go through the prompts. A password no user has:
    // "Usuario não localizado", nothing changes.
    LoginOutcome login(const QString& typed, const LoginSteps& steps = {});
    // Closing of the main window: the session record closed, the user's
    // scratch rows deleted, "Encerrou o Sistema Normalmente", everything
    // committed, the datasets closed. The connection itself is the data
    // module's to close.
    void close();

    // ---- what every form reads -----------------------------------------------
    SessionState state() const { return state_; }
    bool isLoggedIn() const { return state_ == SessionState::LoggedIn; }
    // The logged-in user's rights; nobody's (nothing granted) before a login,
    // at the first access or after a declined take-over.
    Rights rights() const;
    Switches switches() const;
    // The session user's code ("00001") and name; empty before a login.
    QString userCode() const;
    int userNumber() const;  // the code as the scratch tables keep it
    QString userName() const;
    // The user the history rows carry: the row Qy_Usuario holds after a
    // login (also a declined one); empty otherwise.
    QString historyUserCode() const;
    // That same user's rights: also read after a declined take-over, whose
    // session has no rights of its own.
    Rights historyUserRights() const;
    // EMPRESA.CNPJ as stored (punctuated, 18 characters).
    QString companyCnpj() const;
    // A customer switch: the company's CNPJ equals the literal, character for
    // character, punctuation included.
    bool isCustomer(const QString& cnpjLiteral) const { return companyCnpj() == cnpjLiteral; }
    std::optional<qint64> sessionRecordKey() const { return record_.key(); }

    // The seat's clock (tests set another).
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // ---- transactions and datasets (the main window's components) ------------
    // The session's rows are read in short read-only transactions; the login
    // writes in IBTransaction1 and contusu and commits both before it ends,
    // and the closing does the same, so nothing is held open in between.
    kit::db::Transaction IBTransaction1;  // session datasets, scratch statements, login row
    kit::db::Transaction IB_Abertura;     // Qy_Param, Qy_Abertura
    kit::db::Transaction contusu;         // the session record
    kit::db::DataSet Qy_Usuario;          // the logged-in user's USUARIOS row
    kit::db::DataSet tEmpresa;            // the EMPRESA row (first by CODIGO)
    kit::db::DataSet Qy_Param;            // the PARAM row
    kit::db::DataSet Qy_Abertura;         // the users, for the login
    kit::db::DataSet Qy_Contusu;          // the session record
    kit::db::DataSet Qy_Quegal;           // the login row

Q_SIGNALS:
    void stateChanged(shell::SessionState state);

private:
    void setState(SessionState s);
    void undoSessionRecord();
    void openUser(kit::db::DataSet& ds, const QString& code);
    bool firstAccessAllowed();

    Tdm& dm_;
    SessionState state_ = SessionState::Started;
    SessionRecord record_;
};

// The session of the running program (null before the main window made one).
Session* currentSession();

// The seat's day: the session's clock (tests set it), else the machine's.
QDate seatToday();

}  // namespace shell
