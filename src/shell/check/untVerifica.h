// The database check dialog shown at every start before the login. Showing it
// runs the whole check (shell/check/DatabaseCheck.h); one second after the
// last step it closes itself. A failing step shows the error and the dialog
// stays until the user closes it.
#pragma once

#include "shell/check/DatabaseCheck.h"

#include <QDialog>
#include <QTimer>
#include <memory>

namespace kit::db {
class Database;
}
namespace Ui {
class TfrmVerifica;
}

namespace shell {

class TfrmVerifica : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVerifica(kit::db::Database& db, QWidget* parent = nullptr);
    ~TfrmVerifica() override;

    // Runs the check (the show does it once); true when it ran to its end.
    bool runCheck();
    const CheckOutcome& outcome() const { return outcome_; }

    std::unique_ptr<Ui::TfrmVerifica> ui;
    QTimer tmrFechar;  // closes the dialog one second after the check

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::Database& db_;
    CheckOutcome outcome_;
    bool ran_ = false;
};

// The main window's show: the check dialog (owned by the application),
// shown modally; returns when it has closed: false when the check refused
// the start (a column it could not add or widen).
bool showDatabaseCheck(kit::db::Database& db);

}  // namespace shell
