// The running program over a busy shop (bench/ShopDatabase.h): how long a
// seat waits from the start to the login panel and from "Entrar" to the main
// window (with the summary after login, as the last of 20 users), and how much memory it holds with
// the sales form open on an order of 100 items and after opening and closing
// every form of the "Cadastro" menu ten times (once each, over a small shop of
// its own, in the tests' run once: bench/BenchRun.h).
//
//   xvfb-run -s "-screen 0 1600x900x24" start_memory SHOP.fdb [SHOTS_FOLDER]
//
// SHOP.fdb is made first when it does not exist (shop_database makes it too).
// The program is built as main() builds it: every area's forms registered,
// the data module over a folder whose CONFIG.INI names the database, the
// main window shown maximised. Forms open from the menu's own actions; each
// modal form is shown for real (its own modal loop), painted, and closed as
// the close box closes it. Prompts are written to the error output and take
// their cautious answer. Times are from the process's start (the kernel's
// start time, 10 ms steps) and between stages; memory is the resident set
// (VmRSS) and its peak (VmHWM) from /proc/self/status, and again after
// malloc_trim(0), which hands the allocator's kept freed memory back.
#include "ShopDatabase.h"

#include "app/AreaForms.h"
#include "app/HeadlessPrompts.h"
#include "kit/core/Memory.h"
#include "kit/ui/GuardedApplication.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/Translations.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "shell/U_Abertura.h"
#include "shell/menu/MenuTable.h"

#include <malloc.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Milliseconds since the process started, by the kernel's start time.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // the fields after the command's closing parenthesis; starttime is field 22
    const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = f.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

struct Memory {
    double rssMb = 0;
    double hwmMb = 0;
};

Memory memory()
{
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kb = [&] { return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0; };
        if (line.startsWith("VmRSS:"))
            m.rssMb = kb();
        else if (line.startsWith("VmHWM:"))
            m.hwmMb = kb();
    }
    return m;
}

QElapsedTimer clock_;
double mainAt = 0;

void stage(const char* what)
{
    const Memory m = memory();
    std::printf("%-52s %9.1f ms since start %9.1f ms since main  RSS %7.1f MB  peak %7.1f MB\n", what,
                mainAt + double(clock_.nsecsElapsed()) / 1e6, double(clock_.nsecsElapsed()) / 1e6, m.rssMb, m.hwmMb);
    std::fflush(stdout);
}

// Deferred deletions done and the screen painted.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void memoryLine(const char* what)
{
    settle();
    const Memory before = memory();
    malloc_trim(0);
    const Memory after = memory();
    std::printf("%-52s RSS %7.1f MB, after malloc_trim(0) %7.1f MB, peak %7.1f MB\n", what, before.rssMb, after.rssMb,
                after.hwmMb);
    std::fflush(stdout);
}

QString shotsFolder;

// The window as it paints itself (a grab of the X screen can find a large
// window not yet mapped).
void screenshot(const char* name, QWidget& window)
{
    if (shotsFolder.isEmpty())
        return;
    settle();
    const QPixmap shot = window.grab();
    const QString path = QDir(shotsFolder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    shot.save(path);
    std::printf("screenshot %s\n", qPrintable(path));
}

// Shows each modal form for real; when it is on screen runs the script
// queued for its name (none: the form is only looked at), then closes it as
// the close box does, unless the script says it closes by itself.
class DriverModals : public kit::ui::ModalHandler {
public:
    using Script = std::function<bool(QDialog&)>;  // true: leave it open

    std::map<QString, Script> scripts;
    std::function<void(const QString&)> onClosed;
    int opened = 0;

    int exec(QDialog& form) override
    {
        const QString name = kit::ui::formName(form);
        ++opened;
        act(QPointer<QDialog>(&form), name, QThread::currentThread()->loopLevel());
        const int result = form.exec();
        if (onClosed)
            onClosed(name);
        return result;
    }

private:
    // Acts once the form's own modal loop runs: a form whose show handler
    // lets events through would otherwise be closed before its loop starts,
    // and that loop would then wait for ever.
    void act(QPointer<QDialog> alive, const QString& name, int outerLevel)
    {
        QTimer::singleShot(0, alive.data(), [this, alive, name, outerLevel] {
            if (!alive)
                return;
            if (QThread::currentThread()->loopLevel() <= outerLevel) {
                act(alive, name, outerLevel);
                return;
            }
            settle();
            bool leaveOpen = false;
            if (const auto it = scripts.find(name); it != scripts.end() && alive)
                leaveOpen = it->second(*alive);
            if (leaveOpen || !alive || !alive->isVisible())
                return;
            alive->close();
            if (alive && alive->isVisible()) {
                std::printf("%s refused to close; closed with done()\n", qPrintable(name));
                alive->done(QDialog::Rejected);
            }
        });
    }
};

QAction* action(shell::TF_Abertura& w, const QString& name)
{
    QAction* a = w.item(name);
    if (!a)
        qFatal("menu item %s not found", qPrintable(name));
    return a;
}

// The forms of the "Cadastro" menu a logged-in master can open: every item
// under it that opens a form and is shown and enabled.
QStringList registerItems(shell::TF_Abertura& w)
{
    QStringList items;
    std::function<void(const QString&)> walk = [&](const QString& parent) {
        for (const shell::menu::Entry* e : shell::menu::childrenOf(parent)) {
            if (e->action == shell::menu::Action::SubMenu)
                walk(e->name);
            QAction* a = w.item(e->name);
            if (e->action == shell::menu::Action::Form && a && a->isVisible() && a->isEnabled())
                items << e->name;
        }
    };
    walk(QStringLiteral("Cadastros"));
    return items;
}

void run(shell::TF_Abertura& w, DriverModals& modals)
{
    stage("login panel waiting for the password");
    screenshot("login-panel", w);
    memoryLine("memory at the login panel");

    // ---- login: "Entrar" with the summary after login, as the last of the
    // users by code. The login checks the typed password against the users'
    // salted hashes: one check's cost first, the floor of the whole.
    const QString typed = shell::normalisePassword(QString::fromLatin1(benchshop::kShopPassword));
    const QString hash = shell::hashPassword(typed);
    const auto passwordCheck = [&] {
        std::vector<double> ms;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            if (!shell::verifyPassword(hash, typed))
                qFatal("the password does not match its hash");
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        return ms[1];
    };
    const double checkBefore = passwordCheck();
    w.findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QString::fromLatin1(benchshop::kShopPassword));
    QElapsedTimer login;
    login.start();
    stage("\"Entrar\" pressed");
    w.findChild<QAbstractButton*>(QStringLiteral("sBitBtn1"))->click();
    const double loggedIn = double(login.nsecsElapsed()) / 1e6;
    settle();
    const double painted = double(login.nsecsElapsed()) / 1e6;
    stage("main window after login, painted");
    const double check = (checkBefore + passwordCheck()) / 2;
    if (w.session().userCode() != QLatin1String(benchshop::kManagerCode))
        qFatal("the login did not find the manager, the last user by code");
    std::printf(
        "LOGIN among %d users, the matching one last: \"Entrar\" to the menu enabled %.1f ms, to the window "
        "painted %.1f ms (user %s %s); one password check (median of 3, before and after) %.1f ms; peak memory "
        "(VmHWM) %.1f MB\n",
        benchshop::kUsers, loggedIn, painted, qPrintable(w.session().userCode()), qPrintable(w.session().userName()),
        check, memory().hwmMb);
    screenshot("main-window", w);
    memoryLine("memory after login");

    // ---- every register opened and closed ten times
    const QStringList items = registerItems(w);
    std::printf("registers of the menu: %s\n", qPrintable(items.join(QStringLiteral(", "))));
    QStringList names;
    modals.onClosed = [&](const QString& name) {
        if (!names.contains(name))
            names << name;
    };
    for (int round = 1; round <= benchrun::times(10); ++round) {
        QElapsedTimer t;
        t.start();
        for (const QString& item : items)
            action(w, item)->trigger();
        const QByteArray what = QStringLiteral("after round %1 of the registers (%2 ms)")
                                    .arg(round)
                                    .arg(double(t.nsecsElapsed()) / 1e6, 0, 'f', 0)
                                    .toUtf8();
        if (round == 1)
            std::printf("forms shown in a round: %s\n", qPrintable(names.join(QStringLiteral(", "))));
        memoryLine(what.constData());
    }
    modals.onClosed = nullptr;

    // ---- the sales form opened and closed on no document
    action(w, QStringLiteral("SpeedButton1"))->trigger();  // "VENDAS"
    memoryLine("memory after the empty sales form closed");

    // ---- the sales form on the order of 100 items
    modals.scripts[QStringLiteral("TF_Consped")] = [](QDialog& f) {
        f.findChild<QRadioButton*>(QStringLiteral("RadioButton6"))->setChecked(true);  // "Todos"
        f.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();           // by number
        f.findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QString::number(benchshop::kBigOrder));
        settle();
        f.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
        return true;  // it closed itself, loading the order
    };
    modals.scripts[QStringLiteral("TF_Vendas")] = [](QDialog& f) {
        stage("sales form on screen");
        f.findChild<QAbstractButton*>(QStringLiteral("BitBtn5"))->click();  // "C&onsultar"
        settle();
        stage("sales form on the order of 100 items");
        memoryLine("MEMORY with the sales form on the 100-item order");
        screenshot("sales-form", f);
        return false;
    };
    action(w, QStringLiteral("SpeedButton1"))->trigger();  // "VENDAS"
    memoryLine("memory after the sales form closed");
    std::printf("modal forms shown in all: %d\n", modals.opened);
    std::fflush(stdout);

    w.closeNow();
}

}  // namespace

int main(int argc, char** argv)
{
    clock_.start();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // every line, also when the run is cut short
    mainAt = sinceProcessStart();
    kit::core::keepFreedMemory();
    kit::ui::preparePortugueseLocale();
    kit::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marmoraria"));
    kit::ui::installPortuguese(app);
    // A run once (the tests') makes a small shop of its own and measures it
    // at once.
    QTemporaryDir ownShop;
    if (argc < 2 && !benchrun::once()) {
        std::fprintf(stderr, "usage: start_memory SHOP.fdb [SHOTS_FOLDER]\n");
        return 2;
    }
    const QString database = benchrun::once() ? ownShop.filePath(QStringLiteral("loja.fdb"))
                                              : QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (argc > 2)
        shotsFolder = QString::fromLocal8Bit(argv[2]);
    if (!QFileInfo::exists(database)) {
        std::fprintf(stderr, "Criando a loja em %s...\n", qPrintable(database));
        benchshop::makeShopDatabase(database);
        if (!benchrun::once()) {
            std::fprintf(stderr, "Loja criada; rode de novo para medir.\n");
            return 0;
        }
    }
    stage("application made");

    app::HeadlessPrompts prompts;  // each prompt to stderr, cautious answer
    kit::ui::installPrompts(&prompts);
    DriverModals modals;
    kit::ui::installModalHandler(&modals);

    // The seat's folder: CONFIG.INI naming the shop's database.
    QTemporaryDir seat;
    {
        QFile cfg(seat.filePath(QStringLiteral("CONFIG.INI")));
        if (!cfg.open(QIODevice::WriteOnly) || cfg.write((database + QStringLiteral("\n\n")).toUtf8()) <= 0)
            qFatal("CONFIG.INI not written");
    }
    QDir::setCurrent(seat.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(seat.filePath(QStringLiteral("config"))));

    app::registerAreaForms();
    stage("forms registered");

    shell::Tdm dm;
    dm.DataModuleCreate(seat.path());
    stage("data module: database open");

    shell::TF_Abertura w(dm);
    stage("main window made");
    // The database check is shown for a second after its work; when it
    // closes the show handler ends and the panel waits for the password.
    modals.scripts[QStringLiteral("frmVerifica")] = [&](QDialog&) {
        stage("  database check on screen");
        return true;
    };
    modals.onClosed = [&](const QString& name) {
        if (name != QStringLiteral("frmVerifica"))
            return;
        stage("  database check closed (one second after its work)");
        modals.onClosed = nullptr;
        QTimer::singleShot(0, &w, [&] { run(w, modals); });
    };
    w.showMaximized();
    stage("main window shown");
    return app.exec();
}
