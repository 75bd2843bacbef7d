#include "shell/Session.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "shell/ScratchTables.h"
#include "shell/routines/SeatSettings.h"

namespace shell {

namespace {

Session* g_current = nullptr;

// The code that opens the user register on a new installation. It works only
// while no master user exists, so it bootstraps the first master and opens
// nothing afterwards.
QString firstAccessCode()
{
    return seat::text(seat::kFirstAccessCode);
}

}  // namespace

Session* currentSession()
{
    return g_current;
}

QDate seatToday()
{
    return g_current ? g_current->clock().date() : QDate::currentDate();
}

Session::Session(Tdm& dataModule, QObject* parent)
    : QObject(parent),
      IBTransaction1(dataModule.database()),
      IB_Abertura(dataModule.database()),
      contusu(dataModule.database()),
      Qy_Usuario(IBTransaction1),
      tEmpresa(IBTransaction1),
      Qy_Param(IB_Abertura),
      Qy_Abertura(IB_Abertura),
      Qy_Contusu(contusu),
      Qy_Quegal(IBTransaction1),
      dm_(dataModule),
      record_(Qy_Contusu)
{
    g_current = this;
    dm_.attachSession(this);
}

Session::~Session()
{
    if (g_current == this)
        g_current = nullptr;
    dm_.attachSession(nullptr);
}

void Session::setState(SessionState s)
{
    if (state_ == s)
        return;
    state_ = s;
    Q_EMIT stateChanged(s);
}

// ---- start --------------------------------------------------------------------

void Session::start()
{
    hashClearPasswords(dm_.database());
    tEmpresa.setSql(QStringLiteral("select * from EMPRESA order by CODIGO"));
    tEmpresa.open();
    tEmpresa.first();
    // nobody is logged in yet: no user row, so nothing reads a right from it
    Qy_Usuario.setSql(QStringLiteral("select * from USUARIOS where 1 = 0"));
    Qy_Usuario.open();
    Qy_Param.setSql(QStringLiteral("select * from PARAM"));
    Qy_Param.open();
    Qy_Abertura.setSql(QStringLiteral("select * from USUARIOS order by CODIGO"));
    Qy_Abertura.open();
    // The rows of nobody are committed at once: nothing is held open while
    // the login panel waits for a password.
    {
        kit::db::Transaction tr(dm_.database());
        clearOrphanScratchRows(tr);
        tr.commit();
    }
    setState(SessionState::Started);
}

// ---- login --------------------------------------------------------------------

bool Session::firstAccessAllowed()
{
    kit::db::Transaction tr(dm_.database(), kit::db::EndAction::Rollback);
    return kit::db::scalar(tr, QStringLiteral("select count(*) from USUARIOS where MASTER = 'S'")).toInt() == 0;
}

void Session::openUser(kit::db::DataSet& ds, const QString& code)
{
    ds.close();
    ds.setSql(QStringLiteral("select * from USUARIOS where CODIGO = :codigo"));
    ds.bind(QStringLiteral("codigo"), code);
    ds.open();
}

LoginOutcome Session::login(const QString& typed, const LoginSteps& steps)
{
    if (state_ != SessionState::Started)
        return LoginOutcome::Failed;  // the login panel is gone after a login
    const auto progress = [&](int p) {
        if (steps.progress)
            steps.progress(p);
    };
    const QDateTime now = clock();
    const QString password = normalisePassword(typed);

    progress(0);
    progress(10);
    progress(20);

    // Closing steps, on every path that reaches them.
    const auto closing = [&](const QString& code) {
        progress(100);
        tEmpresa.close();
        tEmpresa.open();
        tEmpresa.first();
        openUser(Qy_Abertura, code);
        openUser(Qy_Usuario, code);
        if (steps.closed)
            steps.closed();
    };

    if (password == normalisePassword(firstAccessCode()) && firstAccessAllowed()) {
        setState(SessionState::FirstAccess);
        closing(QString());
        return LoginOutcome::FirstAccess;
    }

    progress(30);
    // The users as they are now, not as the window found them when it
    // opened: a password changed or a user deleted at another seat since
    // counts at once.
    Qy_Abertura.close();
    Qy_Abertura.open();
    QStringList hashes;
    for (int row = 0; row < Qy_Abertura.recordCount(); ++row)
        hashes << Qy_Abertura.fieldAt(row, QStringLiteral("SENHA_HASH")).asString();
    const int found = firstMatchingHash(hashes, password);
    if (found < 0) {
        kit::ui::prompts().information(QStringLiteral("Usuario não localizado"));
        return LoginOutcome::NotFound;
    }
    const QString code = Qy_Abertura.fieldAt(found, QStringLiteral("CODIGO")).asString();
    const QString name = Qy_Abertura.fieldAt(found, QStringLiteral("NOME")).asString();

    try {
        openUser(Qy_Usuario, code);
        if (Qy_Usuario.isEmpty()) {
            // deleted by another seat this very moment
            kit::ui::prompts().information(QStringLiteral("Usuario não localizado"));
            openUser(Qy_Usuario, QString());
            return LoginOutcome::NotFound;
        }
        const int number = Qy_Usuario.field(QStringLiteral("CODIGO")).asInt();

        if (record_.open(code, number, name, now.date()) == SessionRecord::Opened::Declined) {
            Qy_Usuario.close();
            setState(SessionState::Declined);
            closing(code);
            if (steps.beforeHistory)
                steps.beforeHistory();
            dm_.gravaHistorico(code, QStringLiteral("Abertura do Sistema"),
                               QStringLiteral("Iniciou o Sistema Normalmente"));
            return LoginOutcome::Declined;
        }

        progress(40);
        clearUserScratchRows(IBTransaction1, number, [&](const QString& table) {
            if (table == QLatin1String("X_MOVSERVTEMP"))
                progress(60);
            else if (table == QLatin1String("X_RECTEMP"))
                progress(80);
        });
        progress(85);
        if (steps.fixUps)
            steps.fixUps();
        progress(90);

        // The login row. Its commit also makes the start's and this login's
        // scratch deletions and the fix-ups permanent; if it fails, the login
        // stops here: nothing of it stays and the panel waits for another try.
        try {
            Qy_Quegal.close();
            Qy_Quegal.setSql(QStringLiteral("select * from QUEGAL where 1 = 0"));
            Qy_Quegal.setUpdateTable(QStringLiteral("QUEGAL"), {QStringLiteral("CODIGO")});
            Qy_Quegal.open();
            Qy_Quegal.append();
            Qy_Quegal.setValue(QStringLiteral("DESCRICAO"), name);
            Qy_Quegal.setValue(QStringLiteral("DATA"), now.date());
            Qy_Quegal.setValue(QStringLiteral("AMBIENTE"), now.time().toString(QStringLiteral("HH:mm:ss")));
            Qy_Quegal.post();
            IBTransaction1.commit();
        } catch (const kit::db::DbError& e) {
            qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
            Qy_Quegal.close();
            IBTransaction1.rollback();
            contusu.rollback();
            undoSessionRecord();
            openUser(Qy_Usuario, QString());
            kit::ui::prompts().information(kit::ui::failureText(kit::ui::kSaveFailed, e));
            return LoginOutcome::Failed;
        }
        kit::ui::commitOrTell(contusu);  // the session record; the login goes on
        setState(SessionState::LoggedIn);
        refreshHash(dm_.database(), hashes[found], password,
                    QStringLiteral("update USUARIOS set SENHA_HASH = :h where CODIGO = :c and SENHA_HASH = :velho"),
                    {{QStringLiteral("c"), code}});
    } catch (...) {
        // an error of a statement ends the login; what it had done is undone
        try {
            IBTransaction1.rollback();
            contusu.rollback();
        } catch (...) {}
        if (state_ != SessionState::LoggedIn) {
            undoSessionRecord();
            Qy_Usuario.close();
            Qy_Usuario.setSql(QStringLiteral("select * from USUARIOS where 1 = 0"));
            Qy_Usuario.open();
            setState(SessionState::Started);
        }
        throw;
    }

    if (steps.loggedIn)
        steps.loggedIn();
    closing(code);
    if (steps.beforeHistory)
        steps.beforeHistory();
    dm_.gravaHistorico(code, QStringLiteral("Abertura do Sistema"), QStringLiteral("Iniciou o Sistema Normalmente"));
    return LoginOutcome::LoggedIn;
}

// A login that stops after the day's session row was committed leaves it as
// it found it; a failure here is only logged, the login's own is told.
void Session::undoSessionRecord()
{
    try {
        record_.undo();
    } catch (const kit::db::DbError& e) {
        qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
    }
}

// ---- closing --------------------------------------------------------------------

void Session::close()
{
    if (state_ == SessionState::Closed)
        return;
    const auto guarded = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const kit::db::DbError& e) {
            kit::ui::prompts().error(e.message());
        }
    };
    if (state_ == SessionState::LoggedIn) {
        const QString code = userCode();
        guarded([&] {
            const SessionRecord::Closing c = record_.close();
            if (!c.found)
                return;
            clearUserScratchRows(IBTransaction1, c.userCode);
            if (c.wasWorking)
                dm_.gravaHistorico(code, QStringLiteral("Encerramento do Sistema"),
                                   QStringLiteral("Encerrou o Sistema Normalmente"));
        });
    }
    if (state_ != SessionState::Declined) {
        kit::ui::commitOrTell(IBTransaction1);
        kit::ui::commitOrTell(contusu);
    }
    for (kit::db::DataSet* ds : {&Qy_Usuario, &Qy_Param, &Qy_Quegal, &Qy_Abertura, &Qy_Contusu, &tEmpresa})
        ds->close();
    // what is still pending in the window's transactions is kept, as the
    // connection's closing always did
    for (kit::db::Transaction* tr : {&IBTransaction1, &IB_Abertura, &contusu})
        guarded([tr] { tr->commit(); });
    setState(SessionState::Closed);
}

// ---- readers ----------------------------------------------------------------------

Rights Session::rights() const
{
    if (!isLoggedIn())
        return {};
    return historyUserRights();
}

Rights Session::historyUserRights() const
{
    if (!Qy_Usuario.isActive() || Qy_Usuario.isEmpty())
        return {};
    return {Qy_Usuario.field(QStringLiteral("LIBERA")).asString(),
            Qy_Usuario.field(QStringLiteral("MASTER")).asString()};
}

Switches Session::switches() const
{
    if (!Qy_Param.isActive() || Qy_Param.isEmpty())
        return {};
    return {Qy_Param.field(QStringLiteral("CONTROLE")).asString(),
            Qy_Param.field(QStringLiteral("CONTROLE1")).asString()};
}

QString Session::userCode() const
{
    return isLoggedIn() ? historyUserCode() : QString();
}

int Session::userNumber() const
{
    return userCode().toInt();
}

QString Session::userName() const
{
    if (!isLoggedIn() || !Qy_Usuario.isActive() || Qy_Usuario.isEmpty())
        return {};
    return Qy_Usuario.field(QStringLiteral("NOME")).asString();
}

QString Session::historyUserCode() const
{
    if (!Qy_Usuario.isActive() || Qy_Usuario.isEmpty())
        return {};
    return Qy_Usuario.field(QStringLiteral("CODIGO")).asString();
}

QString Session::companyCnpj() const
{
    if (!tEmpresa.isActive() || tEmpresa.isEmpty())
        return {};
    return tEmpresa.field(QStringLiteral("CNPJ")).asString();
}

}  // namespace shell
