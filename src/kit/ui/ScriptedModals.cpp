/*
 * Answers modal forms from a queue, so code that opens them runs without a user. expect() adds
 * entries, exec() takes the front one for the form being opened, and run() shows the form, calls
 * the script and returns the result it left. A form that does not fit the script goes to the
 * failure hook and counts as Rejected.
 */
#include "kit/ui/ScriptedModals.h"

#include <QDialog>
#include <QPointer>

namespace kit::ui {

ScriptedModals& ScriptedModals::expect(const QString& name, Script script)
{
    queue_.push_back({name, std::move(script)});
    return *this;
}

ScriptedModals& ScriptedModals::expect(const QString& name, int result)
{
    // done() stores the result and hides the form, so run() finds it closed.
    return expect(name, [result](QDialog& form) { form.done(result); });
}

ScriptedModals& ScriptedModals::openOthersBy(Script script)
{
    others_ = std::move(script);
    return *this;
}

QStringList ScriptedModals::pending() const
{
    QStringList out;
    for (const Expected& e : queue_)
        out << e.name;
    return out;
}

int ScriptedModals::exec(QDialog& form)
{
    const QString name = formName(form);
    const QString className = QString::fromLatin1(form.metaObject()->className());
    opened_ << name;
    // The rule is asked only once the queue is empty; a queued entry that does not match fails and
    // never falls back to it.
    if (queue_.empty() && others_) {
        const Script rule = others_;  // the rule may open forms (and change it) while it runs
        return run(form, name, rule);
    }
    if (queue_.empty()) {
        reportFailure(onFailure_, QStringLiteral("unexpected modal form \"%1\": nothing was queued").arg(name));
        return QDialog::Rejected;
    }
    // Taken off the queue before its script runs, so a form opened inside the script meets the
    // entry after it. A mismatch uses up the entry too.
    Expected next = std::move(queue_.front());
    queue_.pop_front();
    if (next.name != name && next.name != className) {
        reportFailure(onFailure_,
                      QStringLiteral("unexpected modal form \"%1\"; the script expected \"%2\"").arg(name, next.name));
        return QDialog::Rejected;
    }
    return run(form, name, next.script);
}

int ScriptedModals::run(QDialog& form, const QString& name, const Script& script)
{
    // As QDialog::exec(): a form marked delete-on-close is deleted only after
    // its result has been read.
    const bool deleteOnClose = form.testAttribute(Qt::WA_DeleteOnClose);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    const bool wasShowModal = form.testAttribute(Qt::WA_ShowModal);
    form.setAttribute(Qt::WA_ShowModal, true);
    // A form shown before may still carry its old result; one hidden without done() must read as
    // Rejected.
    form.setResult(QDialog::Rejected);
    form.show();

    // The script may delete the form; the pointer then turns null and the form is not touched
    // again.
    QPointer<QDialog> alive(&form);
    if (script)
        script(form);
    if (!alive)
        return QDialog::Rejected;
    if (form.isVisible()) {
        reportFailure(onFailure_, QStringLiteral("modal form \"%1\" still open after its script").arg(name));
        form.done(QDialog::Rejected);
    }
    form.setAttribute(Qt::WA_ShowModal, wasShowModal);
    const int result = form.result();
    if (deleteOnClose)
        delete &form;
    return result;
}

// onFailure_ is declared before scripted_, so it is copied before the hook is moved away.
ScriptedModalsScope::ScriptedModalsScope(FailureHook onFailure)
    : onFailure_(onFailure), scripted_(std::move(onFailure)), previous_(installModalHandler(&scripted_))
{}

ScriptedModalsScope::~ScriptedModalsScope()
{
    // The previous handler goes back before scripted_ is destroyed.
    installModalHandler(previous_);
    const QStringList left = scripted_.pending();
    if (!left.isEmpty())
        reportFailure(onFailure_,
                      QStringLiteral("queued modal forms never opened: ") + left.join(QStringLiteral(", ")));
}

}  // namespace kit::ui
