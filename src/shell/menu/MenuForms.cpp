/*
 * Registers two modal forms as functions that build them on demand with the shared database.
 */
#include "shell/menu/MenuForms.h"

#include "kit/ui/FormLaunch.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/Session.h"
#include "shell/audit/U_Arqlog.h"
#include "shell/messages/U_Agenda_IN.h"

namespace shell {

void registerMenuForms()
{
    registerForm(QStringLiteral("TF_Arqlog"), LaunchStyle::Modal,
                 [](QWidget* owner) { return kit::ui::openModal<TF_Arqlog>(dm->database(), owner); });
    registerForm(QStringLiteral("TF_Agenda_IN"), LaunchStyle::Modal, [](QWidget* owner) {
        // Read when the form is opened, not at registration; without a session the form gets an
        // empty user code and name.
        const Session* s = currentSession();
        return kit::ui::openModal<TF_Agenda_IN>(dm->database(), s ? s->userCode() : QString(),
                                                s ? s->userName() : QString(), owner);
    });
}

}  // namespace shell
