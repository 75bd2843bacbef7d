/*
 * Puts the menu table on the main window and connects its entries to what the window can do. The
 * constructor chains host, controller and bar, each built on the one before, then fills the host's
 * callbacks, through which a menu action reaches the window. The start, login and first-access
 * rules share one path: they change the kept MenuState, then the bar applies it to the items. They
 * reach the menu through the window, so it has to be built first.
 */
#include "shell/MainMenu.h"

#include "shell/BuiltInCodes.h"
#include "shell/Dm.h"
#include "shell/U_Abertura.h"
#include "shell/check/SupportMode.h"
#include "shell/menu/MenuBuilder.h"
#include "shell/menu/MenuController.h"
#include "shell/menu/MenuState.h"
#include "shell/menu/MenuVariants.h"
#include "shell/menu/SessionMenuHost.h"
#include "shell/messages/MessageIndicator.h"
#include "ui_U_Abertura.h"

#include <QAction>
#include <QDialog>
#include <QProgressBar>

namespace shell {

namespace {

// Hides the busy indicator as soon as a window opens over the main window:
// the sales form, or the box that says a function is not in this version.
class BusyIndicatorWatch : public QObject {
public:
    // The indicator's action is the parent, so the watch is deleted with it.
    explicit BusyIndicatorWatch(QAction* indicator) : QObject(indicator), indicator_(indicator) {}

    // Qt keeps one entry per filter object, so switching on twice still needs only one switching
    // off.
    void watch(bool on)
    {
        if (on)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The filter sees the events of the whole application; isWindow() leaves out a dialog
        // embedded in another widget.
        if (e->type() == QEvent::Show && qobject_cast<QDialog*>(watched) &&
            static_cast<QWidget*>(watched)->isWindow()) {
            indicator_->setVisible(false);
            // One window is enough: the filter takes itself off until the indicator is next shown.
            watch(false);
        }
        // False lets the event go on to its receiver; the watch only looks.
        return false;
    }

private:
    QAction* indicator_;
};

}  // namespace

MainMenu::MainMenu(TF_Abertura& w)
    : host_(std::make_unique<menu::SessionMenuHost>(w.session(), &w)),
      controller_(std::make_unique<menu::MenuController>(*host_)),
      bar_(std::make_unique<menu::MenuBar>(*w.ui->MainMenu1, *w.ui->sPanel1, *controller_)),
      state_(std::make_unique<menu::MenuState>(menu::MenuState::initial()))
{
    // The busy indicator rides after the left group of buttons, hidden until
    // the "VENDAS" button shows it while the sales form is created.
    auto* marcador = new QProgressBar(w.ui->sPanel1);
    marcador->setObjectName(QStringLiteral("Marcador1"));
    // An empty range makes Qt draw a moving bar with no percentage.
    marcador->setRange(0, 0);
    marcador->setTextVisible(false);
    marcador->setMaximumWidth(60);
    QAction* marcadorAction = bar_->rightEdge() ? w.ui->sPanel1->insertWidget(bar_->rightEdge(), marcador)
                                                : w.ui->sPanel1->addWidget(marcador);
    // A widget in a tool bar is shown and hidden through its action, not through the widget
    // itself.
    marcadorAction->setVisible(false);

    menu::MenuBar* bar = bar_.get();
    // A name with no button on the bar is ignored. The plain pointer holds because host_ is
    // declared before bar_ and so is destroyed after it.
    host_->buttonEnabled = [bar](const QString& button, bool enabled) {
        if (QAction* a = bar->action(button))
            a->setEnabled(enabled);
    };
    auto* busyWatch = new BusyIndicatorWatch(marcadorAction);
    host_->busy = [marcadorAction, busyWatch](bool on) {
        marcadorAction->setVisible(on);
        busyWatch->watch(on);
        // Lets the change be painted before the caller's long work starts; clicks and keys are
        // held back, so no second action can begin meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    host_->messages = [&w](const QString& openedBy) { w.openMessages(openedBy); };
    host_->supportMode = [&w] { toggleSupportMode(w.dataModule().database()); };
    host_->close = [&w] { w.closeNow(); };
}

MainMenu::~MainMenu() = default;

void MainMenu::activate(const QString& name)
{
    controller_->activate(name);
}

void MainMenu::setBusy(bool on)
{
    host_->setBusy(on);
}

void setBusyIndicator(bool on)
{
    if (F_Abertura)
        F_Abertura->mainMenu().setBusy(on);
}

std::unique_ptr<MainMenu> buildMainMenu(TF_Abertura& w)
{
    return std::make_unique<MainMenu>(w);
}

void applyStartRules(TF_Abertura& w)
{
    MainMenu& m = w.mainMenu();
    menu::applyStartRules(m.state(), menu::installationOf(w.session()));
    m.bar().applyState(m.state());
}

void applyLoginRules(TF_Abertura& w, const QString& typed)
{
    MainMenu& m = w.mainMenu();
    menu::LoginUser user;
    // Read from the session, which must therefore already hold the user who logged in.
    user.rights = w.session().rights();
    user.maintenancePassword = typed == maintenancePassword();
    menu::applyLoginRules(m.state(), menu::installationOf(w.session()), user);
    m.bar().applyState(m.state());
}

void applyFirstAccessRules(TF_Abertura& w)
{
    MainMenu& m = w.mainMenu();
    menu::applyFirstAccess(m.state());
    m.bar().applyState(m.state());
}

}  // namespace shell
