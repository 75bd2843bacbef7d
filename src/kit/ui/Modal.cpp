/*
 * Prepares a form and then runs it, through the installed handler if there is one and otherwise
 * through the dialog's own loop, so a scripted form gets the same preparation as one on screen.
 */
#include "kit/ui/Modal.h"

#include "kit/ui/BoxColumns.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/MaskedBoxes.h"
#include "kit/ui/SpeedButtons.h"

#include <QDialog>
#include <QString>

namespace kit::ui {

namespace {
ModalHandler* g_handler = nullptr;
}

int execModal(QDialog& form)
{
    keepSpeedButtonsOutOfFocus(form);
    limitBoxesToColumns(form, formName(form));
    typeOverMaskedBoxes(form);
    prepareEnterKey(form);
    placeFirstFocus(form);
    if (g_handler)
        return g_handler->exec(form);
    return form.exec();
}

ModalHandler* installModalHandler(ModalHandler* h)
{
    ModalHandler* previous = g_handler;
    // Only the pointer is kept, so the handler must outlive its installation.
    g_handler = h;
    return previous;
}

QString formName(const QDialog& form)
{
    if (!form.objectName().isEmpty())
        return form.objectName();
    return QString::fromLatin1(form.metaObject()->className());
}

}  // namespace kit::ui
