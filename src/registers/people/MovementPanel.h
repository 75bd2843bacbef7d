// The "Movimento:" panel of the employee and architect registers: a saved
// change carries the name into the orders and commission rows, which may be
// many; the panel is on screen while they are rewritten, and gone again
// however the rewriting ends.
//
//   {
//       MovementPanel shown(ui->Panel1);
//       renameArchitect(tr, oldName, newName);
//   }
#pragma once

#include <QWidget>

namespace registers {

class MovementPanel {
public:
    explicit MovementPanel(QWidget* panel) : panel_(panel)
    {
        panel_->show();
        // The rows are rewritten before the event loop runs again.
        panel_->repaint();
    }
    ~MovementPanel() { panel_->hide(); }
    MovementPanel(const MovementPanel&) = delete;
    MovementPanel& operator=(const MovementPanel&) = delete;

private:
    QWidget* panel_;
};

}  // namespace registers
