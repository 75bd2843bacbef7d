/*
 * Logs a master user into the main window and then opens windows one after another, running a
 * caller's check on each while it is shown. The object installs itself as the kit's modal handler,
 * so a dialog a window runs arrives in exec(), which decides by check_, opened_ and inWindow_
 * whether it is the awaited window, a dialog opened by that window, or part of the start. The
 * awaited one goes through checkOpened(), which runs the check and puts the form away. Prompts and
 * refused forms pile up in lists, and two markers say how much of them has already been taken.
 */
#include "EveryWindow.h"

#include "app/AreaForms.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "operations/osside/OsSearchView.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "sales/form/SalesState.h"
#include "shell/CallerCodes.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/Passwords.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace apptest {

namespace {

const QString kPassword = QStringLiteral("WALK01");

// The windows that open from another one and read where it stands: the
// service-order search hands its list to these.
const char* const kOverTheServiceOrderSearch[] = {"TF_OS_COM", "TF_OS_COMI", "TF_Relentrega"};

// Commits in its own transaction, so the row is there before the constructor types the password.
// The hash is taken of the normalised password, while the login box gets the raw text. An empty
// `libera` becomes 198 letters S; a given one is stored as it is.
void addMaster(kit::db::Database& db, const QString& libera)
{
    kit::db::Transaction tr(db);
    kit::db::execute(tr,
                     QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) "
                                    "values ('00001', 'MESTRE', :h, :l, 'S')"),
                     {{QStringLiteral("h"), shell::hashPassword(shell::normalisePassword(kPassword))},
                      {QStringLiteral("l"), libera.isEmpty() ? QString(198, QLatin1Char('S')) : libera}});
    tr.commit();
}

// Marks the walk inside a window for as long as its check runs (a window
// walked inside another leaves the walk inside the first).
struct InWindow {
    explicit InWindow(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~InWindow() { flag_ = was_; }
    bool& flag_;
    bool was_;
};

}  // namespace

// Members initialise in the order the header declares them, so both scripted handlers exist before
// they are installed, and the previous ones are kept for the destructor. check_ stays null until
// the first opening, which is how exec() knows the start-up phase.
EveryWindow::EveryWindow(kit::db::Database& db, const QString& libera)
    : prompts_([](const QString&) {}),
      modals_([this](const QString& m) { notOpened_ << current_ + QStringLiteral(": ") + m; }),
      previousPrompts_(kit::ui::installPrompts(&prompts_)),
      previousModals_(kit::ui::installModalHandler(this)),
      db_(db)
{
    // A program starts with no caller's code and no sales document: a window
    // walked earlier in the same test run leaves none to the windows here.
    for (QString* code : {&shell::PesqvenModo, &shell::PesqfunModo, &shell::PesproModo, &shell::PesproConsulta,
                          &shell::RecibosModo, &shell::BpagarModo, &shell::PesclirecModo, &shell::PesqforModo})
        code->clear();
    sales::U_Vendas = sales::SalesState{};
    app::registerAreaForms();
    addMaster(db, libera);
    dm_ = std::make_unique<shell::Tdm>(db);
    main_ = std::make_unique<shell::TF_Abertura>(*dm_);
    main_->show();
    QApplication::processEvents();  // the window's show handler, with the database check
    main_->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(kPassword);
    main_->findChild<QAbstractButton*>(QStringLiteral("sBitBtn1"))->click();
    // Moves the markers past whatever the login asked, so it is not counted against the first
    // window.
    takeAsked();
}

EveryWindow::~EveryWindow()
{
    // The main window was built on *dm_, so it goes first. The handlers are put back last, so a
    // question raised while the two are torn down still reaches the walk.
    main_.reset();
    dm_.reset();
    kit::ui::installModalHandler(previousModals_);
    kit::ui::installPrompts(previousPrompts_);
}

QStringList EveryWindow::names() const
{
    return shell::registeredForms();
}

void EveryWindow::visit(const Check& check, const QStringList& names)
{
    for (const QString& name : names.isEmpty() ? this->names() : names)
        open(name, check);
}

void EveryWindow::visitEverything(const Check& check)
{
    // Stays on after this call; nothing here turns it off again.
    walkDialogsOpened(true);
    QStringList fromTheMenu = names();
    for (const char* over : kOverTheServiceOrderSearch)
        fromTheMenu.removeAll(QLatin1String(over));
    fromTheMenu.removeAll(QStringLiteral("TF_OsBS"));
    visit(check, fromTheMenu);
    // Run modally here so that, while the search's check is under way, openFrom can open the
    // dependent windows with the live search as their owner.
    openWith(
        QStringLiteral("TF_Consped_rm"),
        [this] {
            operations::serviceorders::TF_Consped_rm search(main_.get());
            kit::ui::execModal(search);
        },
        [&](const QString& name, QDialog& form) {
            check(name, form);
            for (const char* over : kOverTheServiceOrderSearch)
                openFrom(&form, QLatin1String(over), check);
        });
    openWith(
        QStringLiteral("TF_OsBS"), [this] { operations::osside::openProjeto(db_, projectOs_, main_.get()); }, check);
    visitDialogsOfCommands(check);
}

void EveryWindow::open(const QString& name, const Check& check)
{
    openWith(
        name, [this, &name] { shell::openForm(name, main_.get()); }, check);
}

void EveryWindow::openFrom(QWidget* owner, const QString& name, const Check& check)
{
    // The host's check is still running, so its opening state is set aside. Clearing inWindow_ and
    // opened_ makes exec() take the next dialog as the awaited window rather than refuse it. The
    // markers are left alone, so what the inner window asked and nobody took remains for the host.
    const QString hostName = current_;
    const Check* hostCheck = check_;
    const bool wasOpened = opened_;
    const bool wasInWindow = inWindow_;
    current_ = name;
    check_ = &check;
    opened_ = false;
    inWindow_ = false;
    try {
        shell::openForm(name, owner);
    } catch (const std::exception& e) {
        notOpened_ << name + QStringLiteral(": ") + QString::fromUtf8(e.what());
        // Keeps the failure from being listed a second time as no window shown.
        opened_ = true;
    }
    if (!opened_)
        notOpened_ << name + QStringLiteral(": no window shown over ") + hostName;
    current_ = hostName;
    check_ = hostCheck;
    opened_ = wasOpened;
    inWindow_ = wasInWindow;
    QApplication::setActiveWindow(owner->window());
}

void EveryWindow::openWith(const QString& name, const std::function<void()>& opener, const Check& check)
{
    // what this opening asks, for the reason it showed no window
    seenPrompts_ = prompts_.shown().size();
    seenForms_ = formsAsked_.size();
    current_ = name;
    check_ = &check;
    opened_ = false;
    try {
        opener();
    } catch (const std::exception& e) {
        notOpened_ << name + QStringLiteral(": ") + QString::fromUtf8(e.what());
        opened_ = true;  // said above
    }
    // With check_ null again, a dialog that appears between two openings falls into the start-up
    // branch of exec() and is refused unless it is frmVerifica.
    check_ = nullptr;
    if (!opened_) {
        const QStringList said = asked();
        notOpened_ << name + QStringLiteral(": no window shown") +
                          (said.isEmpty() ? QString() : QStringLiteral(" (") + said.join(QStringLiteral("; ")) + u')');
    }
    // Objects left to deleteLater are destroyed now, before the next window opens.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int EveryWindow::exec(QDialog& form)
{
    const QString name = kit::ui::formName(form);
    // An opening gets one awaited window; further dialogs are recorded and refused. Example: a
    // search's button runs a picker while the check works it. inWindow_ is true, so the picker is
    // noted as a form, checked if walking is on and its name is new, and the search gets Rejected
    // either way.
    if (inWindow_ || (check_ && opened_)) {
        formsAsked_ << QStringLiteral("form: ") + name;
        if (walkOpened_ && inWindow_ && check_ && !walked_.contains(name)) {
            // what the nested check takes stays to be taken by the window
            // that opened it
            const qsizetype prompts = seenPrompts_;
            const qsizetype forms = seenForms_;
            QPointer<QWidget> opener = QApplication::activeWindow();
            checkOpened(form, name);
            seenPrompts_ = prompts;
            seenForms_ = forms;
            if (opener)
                QApplication::setActiveWindow(opener);
            return QDialog::Rejected;
        }
        return QDialog::Rejected;
    }
    if (!check_) {
        // the main window's start: the database check passes, nothing else opens
        if (name != QLatin1String("frmVerifica")) {
            formsAsked_ << QStringLiteral("form: ") + name;
            return QDialog::Rejected;
        }
        modals_.expect(name, [](QDialog& f) {
            static_cast<shell::TfrmVerifica&>(f).runCheck();
            f.accept();
        });
        return modals_.exec(form);
    }
    opened_ = true;
    return checkOpened(form, current_);
}

int EveryWindow::checkOpened(QDialog& form, const QString& walkName)
{
    // Entered in walked_ before it runs, so a dialog that opens itself again during its own check
    // is refused instead of walked without end.
    const QString name = kit::ui::formName(form);
    // by its name and by its classes, down to the one its designer file made
    walked_ << name;
    for (const QMetaObject* m = form.metaObject(); m && m != &QDialog::staticMetaObject; m = m->superClass())
        walked_ << QString::fromLatin1(m->className()).section(QStringLiteral("::"), -1);
    // Bound now, because openFrom points check_ at another check while this one may still be
    // running.
    const Check& check = *check_;
    const QString outer = current_;
    current_ = walkName;
    modals_.expect(name, [this, &check](QDialog& f) {
        InWindow in(inWindow_);
        QPointer<QDialog> alive(&f);
        QApplication::setActiveWindow(&f);
        check(current_, f);
        // The check may have closed or even destroyed the form, hence the guarded pointer before
        // each step. A close handler can refuse, so done() follows.
        if (alive && f.isVisible())
            f.close();
        if (alive && f.isVisible())
            f.done(QDialog::Rejected);
        // a window that keeps itself open (a room still to be chosen) is
        // put away all the same
        if (alive && f.isVisible())
            f.hide();
    });
    const int result = modals_.exec(form);
    current_ = outer;
    return result;
}

QStringList EveryWindow::asked() const
{
    QStringList out;
    const auto& shown = prompts_.shown();
    for (qsizetype i = seenPrompts_; i < shown.size(); ++i)
        out << kit::ui::describe(shown[i].kind) + QStringLiteral(": ") + shown[i].text;
    for (qsizetype i = seenForms_; i < formsAsked_.size(); ++i)
        out << formsAsked_[i];
    return out;
}

QStringList EveryWindow::takeAsked()
{
    // Moving both markers to the end makes the next call return only what is asked from here on.
    const QStringList out = asked();
    seenPrompts_ = prompts_.shown().size();
    seenForms_ = formsAsked_.size();
    return out;
}

}  // namespace apptest
