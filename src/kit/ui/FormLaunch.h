// The two ways the program opens a form.
//
// Older forms: the opener creates the form, shows it modally and releases it
// when the modal loop returns.
//     kit::ui::openModal<TF_Clientes>(this);
//
// Newer forms: if one is already open it is brought to the front; otherwise
// it is created with no owner but the application, shown modally, and
// releases itself when it closes.
//     kit::ui::openNewer<TfrmPagar>();
//
// Both go through execModal(), so tests script them like any modal form.
#pragma once

#include "kit/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <memory>

namespace kit::ui {

// Shows `form` modally and deletes it afterwards (unless it already deleted
// itself). Returns the modal result.
inline int execAndRelease(std::unique_ptr<QDialog> form)
{
    QPointer<QDialog> alive(form.get());
    const int result = execModal(*form);
    if (!alive)
        (void)form.release();  // it deleted itself on close
    return result;
}

// Older style: creates F with `args` (usually the owner), shows it modally,
// releases it. Returns the modal result.
template <class F, class... Args>
int openModal(Args&&... args)
{
    return execAndRelease(std::make_unique<F>(std::forward<Args>(args)...));
}

// The open window of class F, if any (a form that was closed and waits for
// its deferred deletion does not count).
template <class F>
F* findOpen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (F* f = qobject_cast<F*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Brings a window to the front (restored when minimised).
void bringToFront(QWidget* w);

// Newer style. When an F is open it is brought to the front and the call
// returns QDialog::Rejected at once (nothing was chosen); otherwise a new F is
// made from `args` (no parent: the application owns it), marked to delete
// itself on close and shown modally; returns its result.
template <class F, class... Args>
int openNewer(Args&&... args)
{
    if (F* open = findOpen<F>()) {
        bringToFront(open);
        return QDialog::Rejected;
    }
    auto* form = new F(std::forward<Args>(args)...);
    form->setAttribute(Qt::WA_DeleteOnClose);
    return execModal(*form);
}

}  // namespace kit::ui
