// The program: one copy per seat; the data module (connection files and the
// database, created from the schema on a new installation's first run); the
// main window with the login; the message loop until the main window closes,
// or until the system asks the program to end (a logout, a shutdown).
#include "app/AreaForms.h"
#include "app/HeadlessPrompts.h"
#include "kit/core/Memory.h"
#include "kit/db/Error.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/GuardedApplication.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/Translations.h"
#include "shell/Dm.h"
#include "shell/HeadlessLogin.h"
#include "shell/SignalEnding.h"
#include "shell/SingleInstance.h"
#include "shell/U_Abertura.h"

#include <memory>

int main(int argc, char** argv)
{
    // before any thread starts (see SignalEnding.h)
    shell::SignalEnding::holdSignals();
    kit::core::keepFreedMemory();
    kit::ui::preparePortugueseLocale();
    // An exception no handler caught is shown where Qt delivers the event,
    // and the seat goes on.
    kit::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marmoraria"));
    kit::ui::installPortuguese(app);

    app::HeadlessPrompts headless;
    if (app::isHeadless())
        kit::ui::installPrompts(&headless);
    // Until the main window exists (its own ending closes the session), a
    // logout or Ctrl+C ends the program also while a start-up question or
    // message waits on the screen.
    auto early = std::make_unique<shell::SignalEnding>([&](int signal) { shell::endBeforeSession(headless, signal); });

    shell::SingleInstance instance;
    if (!instance.isFirst()) {
        kit::ui::prompts().error(QStringLiteral("Este programa já está em execução!"), QString());
        instance.askFirstToRaise();
        return 0;
    }

    app::registerAreaForms();

    shell::Tdm dm;
    try {
        dm.DataModuleCreate(QCoreApplication::applicationDirPath());
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
    } catch (const std::exception& e) {
        kit::ui::prompts().error(QString::fromUtf8(e.what()));
    }

    shell::TF_Abertura w(dm);
    // a logout, a shutdown, Ctrl+C: the program ends as "Sair" ends it (a
    // signal between the two endings waits, held, for the second)
    early.reset();
    shell::SignalEnding ending([&](int signal) { shell::endWithoutAsking(w, headless, signal); });
    std::unique_ptr<shell::HeadlessLogin> login;
    if (app::isHeadless())
        login = std::make_unique<shell::HeadlessLogin>(w);
    instance.onRaiseRequested = [&w] {
        kit::ui::bringToFront(&w);
        // the other copy's request is in the seat's log
        qInfo("Outra cópia pediu a janela principal: trazida à frente.");
    };
    w.showMaximized();
    return app.exec();
}
