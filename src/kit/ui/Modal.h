// Every form shown modally goes through execModal(), so a test can take the
// place of the user: instead of running the dialog's own event loop, a
// scripted handler acts on the form (choose a row, click OK) and returns.
#pragma once

class QDialog;
class QString;

namespace kit::ui {

// What shows a modal form. The program's handler is QDialog::exec().
class ModalHandler {
public:
    virtual ~ModalHandler() = default;
    // Shows `form` modally and returns its result, as QDialog::exec() does
    // (including deleting a form marked WA_DeleteOnClose before returning).
    virtual int exec(QDialog& form) = 0;
};

// Shows `form` modally through the installed handler; returns the result
// (QDialog::Accepted, QDialog::Rejected or what the form passed to done()).
// Before that, Enter is made to press no button by itself
// (prepareEnterKey(), EnterNavigation.h), the speed buttons take no focus
// (SpeedButtons.h), the boxes a save writes take no more than their columns
// hold (BoxColumns.h), the masked boxes are typed over (MaskedBoxes.h) and the
// focus is put on the form's first box unless the form put it elsewhere
// (placeFirstFocus(), FirstFocus.h).
int execModal(QDialog& form);

// Installs `h` (nullptr: back to QDialog::exec) and returns the previous one.
// The caller keeps ownership.
ModalHandler* installModalHandler(ModalHandler* h);

// The name a script uses for a form: its objectName, or its class name when it
// has none (the two are the same for forms made from a .ui file).
QString formName(const QDialog& form);

}  // namespace kit::ui
