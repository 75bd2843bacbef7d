// Modal forms for tests. Each form the code opens must have been queued, in
// order, with what the user would do there:
//
//   ScriptedModalsScope forms(onFailure);
//   forms->expect("TF_PesqCli", [](QDialog& f) {
//       auto& pesq = static_cast<TF_PesqCli&>(f);
//       pesq.ui->DBGrid1->selectRow(3);
//       pesq.ui->bt_ok->click();
//   });
//
// The form is shown (so its show handlers run and its widgets are visible),
// the script acts on it, and the result is what the form's done() set. A form
// opened inside a script (a picker opening another) takes the next queued
// script. A form that was not queued, or whose name is not the next queued
// name, goes to the failure hook and is not shown (Rejected); a form still
// open after its script is reported and rejected.
//
// A walk that opens many windows gives a rule instead: with
// `openOthersBy(script)` a form with nothing queued is shown and handed to
// that script (a queued form still comes first and must match).
#pragma once

#include "kit/ui/FailureHook.h"
#include "kit/ui/Modal.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace kit::ui {

class ScriptedModals : public ModalHandler {
public:
    using Script = std::function<void(QDialog&)>;

    explicit ScriptedModals(FailureHook onFailure = {}) : onFailure_(std::move(onFailure)) {}

    // `name`: the form's objectName or class name.
    ScriptedModals& expect(const QString& name, Script script);
    // The form is closed at once with `result` (QDialog::Accepted, ...).
    ScriptedModals& expect(const QString& name, int result);
    // What happens in a form nobody queued, from now on (an empty script:
    // back to failing).
    ScriptedModals& openOthersBy(Script script);

    // Names of the forms opened so far, in order.
    const QStringList& opened() const { return opened_; }
    // Queued forms not opened yet.
    QStringList pending() const;

    void setFailureHook(FailureHook hook) { onFailure_ = std::move(hook); }

    int exec(QDialog& form) override;

private:
    struct Expected {
        QString name;
        Script script;
    };
    FailureHook onFailure_;
    // Shows `form` as exec() does and runs `script` on it; the form's result.
    int run(QDialog& form, const QString& name, const Script& script);

    std::deque<Expected> queue_;
    QStringList opened_;
    Script others_;
};

// Installs a ScriptedModals for the life of the scope; at its end puts the
// previous handler back and reports queued forms that never opened.
class ScriptedModalsScope {
public:
    explicit ScriptedModalsScope(FailureHook onFailure);
    ~ScriptedModalsScope();
    ScriptedModalsScope(const ScriptedModalsScope&) = delete;
    ScriptedModalsScope& operator=(const ScriptedModalsScope&) = delete;

    ScriptedModals& modals() { return scripted_; }
    ScriptedModals* operator->() { return &scripted_; }

private:
    FailureHook onFailure_;
    ScriptedModals scripted_;
    ModalHandler* previous_;
};

}  // namespace kit::ui
