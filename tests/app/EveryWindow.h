// Every window the main menu opens, for the checks every window must pass
// alike. On the test's database a master user holding every right logs in
// through the main window; then each form of the registry is opened by its
// name, as the menu opens it, shown offscreen and handed to the check:
//
//   class EveryWindowTest : public testsupport::DbTest {};
//   TEST_F(EveryWindowTest, Something)
//   {
//       apptest::EveryWindow walk(db());
//       walk.visit([&](const QString& name, QDialog& form) {
//           ... act on the shown form; walk.takeAsked() says what it asked ...
//       });
//       EXPECT_TRUE(walk.notOpened().isEmpty()) << walk.notOpened().join(", ").toStdString();
//   }
//
// Nothing a window asks waits for an answer: every prompt gets the cautious
// one (No, Cancel) and every form a window opens in turn is refused at once;
// both are recorded, for takeAsked(). The window is closed (as its close box
// closes it) when the check returns, unless the check closed it.
#pragma once

#include "kit/ui/Modal.h"
#include "kit/ui/ScriptedModals.h"
#include "kit/ui/ScriptedPrompts.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;

namespace kit::db {
class Database;
}
namespace shell {
class TF_Abertura;
class Tdm;
}  // namespace shell

namespace apptest {

class EveryWindow : public kit::ui::ModalHandler {
public:
    using Check = std::function<void(const QString& name, QDialog& form)>;

    // Registers every area's forms and logs the master user in, holding the
    // rights of `libera` (every right when empty).
    explicit EveryWindow(kit::db::Database& db, const QString& libera = {});
    ~EveryWindow() override;
    EveryWindow(const EveryWindow&) = delete;
    EveryWindow& operator=(const EveryWindow&) = delete;

    // The registered names, in alphabetical order.
    QStringList names() const;
    // Opens each window in `names` (all by default) and runs `check` on it.
    void visit(const Check& check, const QStringList& names = {});
    // Opens one window by its registered name.
    void open(const QString& name, const Check& check);
    // Opens a window as `opener` opens it (a dialog no menu item opens, made
    // by hand over a fixture) and runs `check` on it; `name` is what the walk
    // calls it.
    void openWith(const QString& name, const std::function<void()>& opener, const Check& check);
    // Inside a check: opens the registered `name` with `owner` (the window
    // being checked) as its owner, as the windows that read where their
    // opener stands are opened, and runs `check` on it.
    void openFrom(QWidget* owner, const QString& name, const Check& check);
    // From now on, a form a walked window opens is walked too, the first time
    // it opens (a picker a search opens), and refused after its check.
    void walkDialogsOpened(bool on) { walkOpened_ = on; }
    // The O.S. the project pictures open over (a fixture's own; 1 by default).
    void setProjectOs(int codigo) { projectOs_ = codigo; }
    // The purchase order the goods receipt opens on (a fixture's own; by
    // default the one of one item the dialogs' walk adds).
    void setPurchaseOrder(int codigo) { purchaseOrder_ = codigo; }
    // Every window: those the menu opens, those that open over the
    // service-order search, the project pictures over a fixture's O.S., the
    // dialogs only a command of another window opens, and every dialog those
    // windows open as the check works them (a picker an Enter opens).
    void visitEverything(const Check& check);
    // The dialogs only a command of another window opens, each built as its
    // opener builds it.
    void visitDialogsOfCommands(const Check& check);

    // Every form the walk ran its check on, by form name.
    const QSet<QString>& walked() const { return walked_; }

    // What was asked since the last call: "information: Nenhum registro
    // encontrado!", "form: TF_PesqCli", ... (the windows walked not counted).
    QStringList takeAsked();
    // The names whose opening showed no window, each with what happened
    // (an error, or nothing at all).
    const QStringList& notOpened() const { return notOpened_; }

    shell::TF_Abertura& mainWindow() { return *main_; }

    int exec(QDialog& form) override;

private:
    QStringList asked() const;

    kit::ui::ScriptedPrompts prompts_;
    kit::ui::ScriptedModals modals_;
    kit::ui::Prompts* previousPrompts_;
    kit::ui::ModalHandler* previousModals_;
    kit::db::Database& db_;
    std::unique_ptr<shell::Tdm> dm_;
    std::unique_ptr<shell::TF_Abertura> main_;
    const Check* check_ = nullptr;
    QString current_;
    bool inWindow_ = false;
    bool opened_ = false;
    qsizetype seenPrompts_ = 0;
    qsizetype seenForms_ = 0;
    QStringList formsAsked_;
    QStringList notOpened_;
    bool walkOpened_ = false;
    int projectOs_ = 1;
    int purchaseOrder_ = 1;
    QSet<QString> walked_;
    int checkOpened(QDialog& form, const QString& name);
};

}  // namespace apptest
