/*
 * Puts the pickers' opening and closing hooks around QDialog's own showing and finishing.
 */
#include "sales/pickers/ChoosingDialog.h"

#include "kit/ui/Guarded.h"

namespace sales::pickers {

using kit::ui::guarded;

void ChoosingDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    guarded([this] { FormShow(); });
    shown_ = true;
    afterShow();
}

void ChoosingDialog::done(int result)
{
    if (!closed_) {
        // Set before the hooks run, so a done() reached from inside FormClose() goes straight to
        // QDialog.
        closed_ = true;
        if (shown_)
            guarded([this] { FormClose(); });
        guarded([this] { closeLists(); });
    }
    QDialog::done(result);
}

}  // namespace sales::pickers
